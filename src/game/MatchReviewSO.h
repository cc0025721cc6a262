#pragma once

#include <array>
#include <future>
#include <string>

#include "game/MatchReview.h"
#include "platform/engine/DataAsset.h"

namespace engine {
class TypeRegistry;
}
class MatchJournalSO;

// The review for the review screen, of the match just played or of a kept
// one: worked out on a thread of its own (the expert weighs every decision,
// up to a couple of seconds), so the window goes on drawing, and then
// stepped through one judged decision at a time. Kept by the world, not the
// scene, so that a new round or match never waits for a review still being
// made.
class MatchReviewSO : public engine::DataAsset {
public:
    MatchJournalSO* matchJournal = nullptr;

    enum class State { Idle, Working, Ready, Failed };

    // Starts reviewing the journal's match (nothing when it is already
    // reviewed or being reviewed).
    void ReviewLastMatch();
    // Starts reviewing a kept match by the path of its record (the list of
    // recent matches); a record that cannot be read fails the review with
    // the reason.
    void ReviewArchivedMatch(const std::string& recordPath);
    // The same for a match already read.
    void ReviewMatchRecord(const ReviewedMatch& match);
    // The judged decision shown: the next, the previous, or one of the
    // costliest three (0 to 2).
    void Next();
    void Previous();
    void ShowCostliest(int rank);

    // Takes the result once the review thread is done; the state after.
    State Poll();
    const MatchReview& Review() const { return review_; }
    // The match under review (its seed for the screen).
    const ReviewedMatch& Match() const { return match_; }
    int Current() const { return current_; }

    ~MatchReviewSO() override;
    static void Register(engine::TypeRegistry& registry);

private:
    void Start(ReviewedMatch match);
    void Fail(std::string why);

    State state_ = State::Idle;
    std::future<MatchReview> pending_;
    MatchReview review_;
    ReviewedMatch match_;
    int current_ = 0;
};
