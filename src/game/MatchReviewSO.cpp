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

// The same match: the same deal and every play the same.
bool SameMatch(const ReviewedMatch& a, const ReviewedMatch& b) {
    if (a.seed != b.seed || a.teamA != b.teamA || a.teamB != b.teamB || a.target != b.target ||
        a.plays.size() != b.plays.size() || a.humanMoves.moves.size() != b.humanMoves.moves.size())
        return false;
    for (size_t i = 0; i < a.plays.size(); ++i)
        if (a.plays[i].seat != b.plays[i].seat || !(a.plays[i].tile == b.plays[i].tile) ||
            a.plays[i].end != b.plays[i].end)
            return false;
    return true;
}

}  // namespace

MatchReviewSO::~MatchReviewSO() {
    if (pending_.valid()) pending_.wait();
}

void MatchReviewSO::ReviewLastMatch() {
    if (!matchJournal) return;
    const MatchJournal& journal = matchJournal->Journal();
    if (journal.moves.empty()) {
        match_ = ReviewedMatch{};
        match_.seed = journal.seed;
        Fail("the match has no moves");
        return;
    }
    Start(match_archive::ToReviewedMatch(journal));
}

void MatchReviewSO::ReviewArchivedMatch(const std::string& recordPath) {
    ReviewedMatch match;
    std::string error;
    if (!match_archive::Read(recordPath, match, error)) {
        match_ = ReviewedMatch{};
        GetWorld().GetLog().Error("The match cannot be reviewed: " + error);
        Fail(error);
        return;
    }
    Start(std::move(match));
}

void MatchReviewSO::ReviewMatchRecord(const ReviewedMatch& match) { Start(match); }

void MatchReviewSO::Fail(std::string why) {
    if (pending_.valid()) pending_.wait();
    pending_ = {};
    current_ = 0;
    review_ = MatchReview{};
    review_.error = std::move(why);
    state_ = State::Failed;
}

void MatchReviewSO::Start(ReviewedMatch match) {
    if ((state_ == State::Working || state_ == State::Ready) && SameMatch(match, match_)) return;
    if (pending_.valid()) pending_.wait();  // a review of another match, about done
    match_ = std::move(match);
    const auto* config = GetWorld().Service<GameConfigFolder>();
    if (!config) {
        Fail("the game does not know its configuration folder");
        return;
    }
    current_ = 0;
    review_ = MatchReview{};
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    // The WebAssembly build has no threads: the review is made when first
    // polled, in that frame.
    constexpr std::launch kPolicy = std::launch::deferred;
#else
    constexpr std::launch kPolicy = std::launch::async;
#endif
    try {
        pending_ = std::async(kPolicy, ReviewFromConfig, config->path, match_);
    } catch (const std::system_error&) {
        // No thread to be had: made when polled, as where there are none.
        pending_ = std::async(std::launch::deferred, ReviewFromConfig, config->path, match_);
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
        .Operation("ReviewArchivedMatch", &Self::ReviewArchivedMatch)
        .Operation("Next", &Self::Next)
        .Operation("Previous", &Self::Previous)
        .Operation("ShowCostliest", &Self::ShowCostliest);
}
