#include "game/MatchReviewSO.h"

#include <chrono>
#include <system_error>

#include "game/GameWorld.h"
#include "game/MatchArchive.h"
#include "game/MatchJournalSO.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"

namespace {

MatchReview ReviewFromConfig(const std::filesystem::path& configDirectory, const ReviewedMatch& match) {
    std::vector<engine::ConfigError> errors;
    const std::vector<engine::ConfigDocument> documents = LogicOnlyWorldDocuments(configDirectory, errors);
    if (!errors.empty()) {
        MatchReview failed;
        failed.error = "the configuration cannot be read: " + errors.front().ToString();
        return failed;
    }
    return ReviewMatch(documents, match, ReviewOptions{});
}

}  // namespace

MatchReviewSO::~MatchReviewSO() {
    if (pending_.valid()) pending_.wait();
}

void MatchReviewSO::ReviewLastMatch() {
    if (!matchJournal) return;
    const MatchJournal& journal = matchJournal->Journal();
    if (state_ != State::Idle && journal.seed == reviewedSeed_ && journal.moves.size() == reviewedMoves_) return;
    if (pending_.valid()) pending_.wait();  // a review of an older match, about done
    const auto* config = GetWorld().Service<GameConfigFolder>();
    reviewedSeed_ = journal.seed;
    reviewedMoves_ = journal.moves.size();
    current_ = 0;
    review_ = MatchReview{};
    if (!config || journal.moves.empty()) {
        review_.error = !config ? "the game does not know its configuration folder" : "the match has no moves";
        state_ = State::Failed;
        return;
    }
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    // The WebAssembly build has no threads: the review is made when first
    // polled, in that frame.
    constexpr std::launch kPolicy = std::launch::deferred;
#else
    constexpr std::launch kPolicy = std::launch::async;
#endif
    ReviewedMatch match = match_archive::ToReviewedMatch(journal);
    try {
        pending_ = std::async(kPolicy, ReviewFromConfig, config->path, match);
    } catch (const std::system_error&) {
        // No thread to be had: made when polled, as where there are none.
        pending_ = std::async(std::launch::deferred, ReviewFromConfig, config->path, std::move(match));
    }
    state_ = State::Working;
}

MatchReviewSO::State MatchReviewSO::Poll() {
    if (state_ != State::Working || !pending_.valid()) return state_;
    if (pending_.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) return state_;
    review_ = pending_.get();
    state_ = review_.error.empty() ? State::Ready : State::Failed;
    if (!review_.error.empty()) GetWorld().GetLog().Error("The match cannot be reviewed: " + review_.error);
    return state_;
}

void MatchReviewSO::Next() {
    if (current_ + 1 < static_cast<int>(review_.decisions.size())) ++current_;
}

void MatchReviewSO::Previous() {
    if (current_ > 0) --current_;
}

void MatchReviewSO::ShowCostliest(int rank) {
    const std::vector<int>& costliest = review_.match.costliest;
    if (rank >= 0 && rank < static_cast<int>(costliest.size())) current_ = costliest[static_cast<size_t>(rank)];
}

void MatchReviewSO::Register(engine::TypeRegistry& registry) {
    using Self = MatchReviewSO;
    registry.Asset<Self>("MatchReviewSO")
        .Field("matchJournal", &Self::matchJournal)
        .Operation("ReviewLastMatch", &Self::ReviewLastMatch)
        .Operation("Next", &Self::Next)
        .Operation("Previous", &Self::Previous)
        .Operation("ShowCostliest", &Self::ShowCostliest);
}
