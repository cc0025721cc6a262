#pragma once

#include "ai/StateActionSO.h"

// Steers the line towards a priority number of the owner or of its partner:
// on the suggested or the discouraged end, the earliest hand tile that leaves
// the chosen number open there. One that holds unique tiles back never plays
// the last carrier of one of the hand's numbers. One algorithm with four
// parameters; each of its eighteen configuration names (the owner's six, the
// partner's six, the partner's six KeepingUniques) fixes them.
class PriorityNumberPlayActionSO : public AnalyserStateActionSO {
public:
    enum class Whose { Owner, Partner };
    enum class Rank { Top, Second, Third };
    enum class End { Suggested, Discouraged };

    std::optional<TurnPlayDecision> Act(TurnDecisionContext& turn) override;

    // Registers the eighteen names, each a type of its own for the registry.
    static void Register(engine::TypeRegistry& registry);

protected:
    PriorityNumberPlayActionSO(Whose whose, Rank rank, End end, bool holdsUniquesBack)
        : whose_(whose), rank_(rank), end_(end), holdsUniquesBack_(holdsUniquesBack) {}

private:
    Whose whose_;
    Rank rank_;
    End end_;
    bool holdsUniquesBack_;
};
