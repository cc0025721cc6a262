#pragma once

#include <array>
#include <future>
#include <string>
#include <vector>

#include "game/MatchReview.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/FieldSetter.h"

namespace engine {
class TypeRegistry;
}
class MatchJournalSO;

// A group of seats whose decisions the review judges, as the configuration
// names it: "human", "partner", "opponents" or "all" (checked at load).
struct ReviewSeatGroup {
    std::string name = "human";
    static engine::Setter ParseFrom(const engine::Json& v, engine::LoadContext& c, const std::string& path);
};

// The review for the review screen, of the match just played or of a kept
// one: worked out on a thread of its own (the expert weighs every decision,
// up to a couple of seconds), so the window goes on drawing, and then
// stepped through turn by turn. The decisions of one group of seats are
// judged at a time (the person's first); each other group is worked out the
// first time it is asked for, on a thread too. Kept by the world, not the
// scene, so that a new round or match never waits for a review still being
// made.
class MatchReviewSO : public engine::DataAsset {
public:
    MatchJournalSO* matchJournal = nullptr;

    enum class State { Idle, Working, Ready, Failed };
    // The groups of seats, in the order of ReviewSeatsNamed's names.
    static constexpr std::array<const char*, 4> kGroups{"human", "partner", "opponents", "all"};

    // Starts reviewing the journal's match (nothing when it is already
    // reviewed or being reviewed).
    void ReviewLastMatch();
    // Starts reviewing a kept match by the path of its record (the list of
    // recent matches); a record that cannot be read fails the review with
    // the reason.
    void ReviewArchivedMatch(const std::string& recordPath);
    // The same for a match already read.
    void ReviewMatchRecord(const ReviewedMatch& match);
    // Whose decisions are judged from now on (nothing before a review starts).
    void JudgeSeats(const ReviewSeatGroup& group);

    // The step shown: the next or previous turn, the next or previous judged
    // decision, or the step of one of the match's costliest three (0 to 2).
    void Next();
    void Previous();
    void NextDecision();
    void PreviousDecision();
    void ShowCostliest(int rank);

    // Takes the results of finished review threads; the state of the chosen
    // group's review after.
    State Poll();
    const MatchReview& Review() const { return Chosen().review; }
    const std::string& Seats() const { return group_; }
    // The match under review (its seed for the screen).
    const ReviewedMatch& Match() const { return match_; }
    // The match step by step, once a review of it is done (whichever group's).
    const std::vector<ReviewStep>& Steps() const { return steps_; }
    int Step() const { return step_; }
    // The chosen group's judged decision at the step shown; -1 for none.
    int Current() const;

    ~MatchReviewSO() override;
    static void Register(engine::TypeRegistry& registry);

private:
    struct Job {
        State state = State::Idle;
        std::future<MatchReview> pending;
        MatchReview review;
    };
    const Job& Chosen() const { return jobs_[static_cast<size_t>(chosen_)]; }
    void Start(ReviewedMatch match);
    void Launch(Job& job, const std::string& group);
    void Take(Job& job);
    void Fail(std::string why);
    void Retire();
    void ShowStep(int step);

    std::array<Job, kGroups.size()> jobs_;
    // Reviews of a match no longer shown, kept until their threads end (a
    // future of std::async waits for its thread when destroyed).
    std::vector<std::future<MatchReview>> retired_;
    int chosen_ = 0;
    std::string group_ = kGroups[0];
    ReviewedMatch match_;
    std::vector<ReviewStep> steps_;
    int step_ = 0;
};
