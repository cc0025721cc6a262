/*
 * Runs the reviews of one match, with a job for each seat group, and keeps the step shown. The
 * review operations lead to Start, which retires the old jobs and launches the first group;
 * JudgeSeats launches another group when it is first asked for. Results reach the asset only
 * through Poll, which hands finished jobs to Take, so it has to be called until the state settles.
 * The steps are shared by all jobs, while decisions are kept per job.
 */
#include "game/MatchReviewSO.h"

#include <algorithm>
#include <chrono>
#include <system_error>

#include "game/GameWorld.h"
#include "game/MatchArchive.h"
#include "game/MatchJournalSO.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"

#include <nlohmann/json.hpp>

namespace {

// May run on another thread, so it works from its arguments alone and reports trouble in the
// returned review. Logging is left to Take, on the thread that polls.
MatchReview ReviewFromConfig(const std::filesystem::path& configDirectory, const ReviewedMatch& match,
                             const std::string& group) {
    std::vector<engine::ConfigError> errors;
    const std::vector<engine::ConfigDocument> documents = LogicOnlyWorldDocuments(configDirectory, errors);
    if (!errors.empty()) {
        MatchReview failed;
        failed.error = "the configuration cannot be read: " + errors.front().ToString();
        return failed;
    }
    ReviewOptions options;
    ReviewSeatsNamed(group, options.seats);
    return ReviewMatch(documents, match, options);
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

bool Done(const std::future<MatchReview>& f) {
    // A deferred future answers neither ready nor timeout and counts as done, so that get() in
    // Take makes the review on the spot.
    return f.wait_for(std::chrono::seconds(0)) != std::future_status::timeout;
}

}  // namespace

engine::Setter ReviewSeatGroup::ParseFrom(const engine::Json& v, engine::LoadContext& c, const std::string& path) {
    if (v.is_string()) {
        // The setter below captures the name by value, so it does not need the JSON to be there
        // still when it runs.
        const std::string& name = v.get_ref<const std::string&>();
        for (const char* group : MatchReviewSO::kGroups)
            if (name == group)
                return
                    [name](void* field, engine::BuildContext&) { static_cast<ReviewSeatGroup*>(field)->name = name; };
    }
    std::string expected = "one of";
    for (const char* group : MatchReviewSO::kGroups) expected += std::string(" \"") + group + "\"";
    c.Error(path, "expected " + expected + ", found " + engine::codec::Describe(v));
    return nullptr;
}

MatchReviewSO::~MatchReviewSO() {
    for (Job& job : jobs_)
        if (job.pending.valid()) job.pending.wait();
    for (auto& f : retired_) f.wait();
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

void MatchReviewSO::Retire() {
    for (Job& job : jobs_) {
        // Destroying the future of a running async task blocks until the task ends. Moved aside,
        // it lets the reset on the next line return at once.
        if (job.pending.valid()) retired_.push_back(std::move(job.pending));
        job = Job{};
    }
    steps_.clear();
    step_ = 0;
}

void MatchReviewSO::Fail(std::string why) {
    // Comes first, since it resets every job and would wipe the error stored below.
    Retire();
    chosen_ = 0;
    group_ = kGroups[0];
    jobs_[0].review.error = std::move(why);
    jobs_[0].state = State::Failed;
}

void MatchReviewSO::Start(ReviewedMatch match) {
    const State state = jobs_[0].state;
    // Asking again for the match at hand keeps the step and the seat group. A failed review passes
    // this test, so the same match can be tried again.
    if ((state == State::Working || state == State::Ready) && SameMatch(match, match_)) return;
    match_ = std::move(match);
    if (!GetWorld().Service<GameConfigFolder>()) {
        Fail("the game does not know its configuration folder");
        return;
    }
    Retire();
    chosen_ = 0;
    group_ = kGroups[0];
    Launch(jobs_[0], group_);
}

void MatchReviewSO::Launch(Job& job, const std::string& group) {
    const auto* config = GetWorld().Service<GameConfigFolder>();
    if (!config) return;
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    // The WebAssembly build has no threads: the review is made when first
    // polled, in that frame.
    constexpr std::launch kPolicy = std::launch::deferred;
#else
    const std::launch kPolicy = config->reviewsInFrame ? std::launch::deferred : std::launch::async;
#endif
    try {
        // std::async copies the path, the match and the group, so a later Start may replace match_
        // while this review runs.
        job.pending = std::async(kPolicy, ReviewFromConfig, config->path, match_, group);
    } catch (const std::system_error&) {
        // No thread to be had: made when polled, as where there are none.
        job.pending = std::async(std::launch::deferred, ReviewFromConfig, config->path, match_, group);
    }
    job.state = State::Working;
}

void MatchReviewSO::JudgeSeats(const ReviewSeatGroup& group) {
    const auto it = std::find(kGroups.begin(), kGroups.end(), group.name);
    if (it == kGroups.end() || jobs_[0].state == State::Idle) return;
    chosen_ = static_cast<int>(it - kGroups.begin());
    group_ = group.name;
    Job& job = jobs_[static_cast<size_t>(chosen_)];
    // A group asked for before keeps its job, running or finished. step_ is untouched, so the
    // table stays where it was.
    if (job.state == State::Idle) Launch(job, group_);
}

void MatchReviewSO::Take(Job& job) {
    // A deferred review is made here, inside get(). Afterwards the future is no longer valid, so
    // from here on the state tells what the job holds.
    job.review = job.pending.get();
    job.state = job.review.error.empty() ? State::Ready : State::Failed;
    if (!job.review.error.empty()) GetWorld().GetLog().Error("The match cannot be reviewed: " + job.review.error);
    // The steps do not depend on whose decisions were judged: the first
    // review to finish gives them.
    if (steps_.empty() && !job.review.steps.empty()) {
        steps_ = std::move(job.review.steps);
        step_ = 0;
    }
    job.review.steps.clear();
}

MatchReviewSO::State MatchReviewSO::Poll() {
    // A retired deferred review counts as done too and is dropped without being made.
    std::erase_if(retired_, [](const std::future<MatchReview>& f) { return Done(f); });
    for (size_t i = 0; i < jobs_.size(); ++i) {
        Job& job = jobs_[i];
        if (job.state != State::Working || !job.pending.valid()) continue;
        // A deferred review (no threads) is made only when it is the one shown.
        if (static_cast<int>(i) != chosen_ &&
            job.pending.wait_for(std::chrono::seconds(0)) == std::future_status::deferred)
            continue;
        if (Done(job.pending)) Take(job);
    }
    return Chosen().state;
}

// The board uses the result as an index into the review's decisions and takes -1 to mean that this
// step has no judged decision.
int MatchReviewSO::Current() const {
    for (const JudgedDecision& d : Review().decisions)
        if (d.step == step_) return d.index;
    return -1;
}

void MatchReviewSO::ShowStep(int step) {
    // A step out of range is ignored, not clamped, which lets Next and Previous stop at the two
    // ends without checks of their own.
    if (step >= 0 && step < static_cast<int>(steps_.size())) step_ = step;
}

void MatchReviewSO::Next() { ShowStep(step_ + 1); }

void MatchReviewSO::Previous() { ShowStep(step_ - 1); }

void MatchReviewSO::NextDecision() {
    // Relies on the decisions being in step order, so that the first later one is the nearest:
    // with decisions at steps 4, 9 and 15 and step 9 shown, this goes to 15.
    for (const JudgedDecision& d : Review().decisions)
        if (d.step > step_) return ShowStep(d.step);
}

void MatchReviewSO::PreviousDecision() {
    const std::vector<JudgedDecision>& decisions = Review().decisions;
    // Walks from the back to meet the nearest earlier decision first: step 4 in the same example.
    // With none earlier, the step stays.
    for (auto it = decisions.rbegin(); it != decisions.rend(); ++it)
        if (it->step < step_) return ShowStep(it->step);
}

void MatchReviewSO::ShowCostliest(int rank) {
    const MatchReview& review = Review();
    const std::vector<int>& costliest = review.match.costliest;
    // The rank counts from 0 and leads to an index into decisions: with costliest {5, 2}, rank 1
    // shows the step of decision 2, and rank 2 does nothing.
    if (rank >= 0 && rank < static_cast<int>(costliest.size()))
        ShowStep(review.decisions[static_cast<size_t>(costliest[static_cast<size_t>(rank)])].step);
}

void MatchReviewSO::Register(engine::TypeRegistry& registry) {
    using Self = MatchReviewSO;
    registry.Asset<Self>("MatchReviewSO")
        .Field("matchJournal", &Self::matchJournal)
        .Operation("ReviewLastMatch", &Self::ReviewLastMatch)
        .Operation("ReviewArchivedMatch", &Self::ReviewArchivedMatch)
        .Operation("JudgeSeats", &Self::JudgeSeats)
        .Operation("Next", &Self::Next)
        .Operation("Previous", &Self::Previous)
        .Operation("NextDecision", &Self::NextDecision)
        .Operation("PreviousDecision", &Self::PreviousDecision)
        .Operation("ShowCostliest", &Self::ShowCostliest);
}
