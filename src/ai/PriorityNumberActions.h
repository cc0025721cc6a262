/*
 * Gives each combination of whose number, which rank, which end and whether uniques are held back
 * a class of its own, whose default constructor passes the four values to one shared base. The
 * base keeps them in private fields and decides for all of them in its Act override; the
 * subclasses add no state and only a static Register. The classes differ just in those constructor
 * values, so a wrong value changes a rule without a compile error.
 */
#pragma once

#include "ai/StateActionSO.h"

// Eighteen actions that steer the line towards a priority number of the owner
// or of its partner: on the suggested or the discouraged end, the earliest
// hand tile that leaves the chosen number open there. Those that hold unique
// tiles back (the owner's six, and the partner's KeepingUniques six) never
// play the last carrier of one of the hand's numbers. One algorithm, four
// parameters fixed by each class.
class PriorityNumberPlayActionSO : public AnalyserStateActionSO {
public:
    // Picks whose priority list supplies the number; the tile still comes from the deciding seat's
    // own hand.
    enum class Whose { Owner, Partner };
    // Place in the priority list. Short lists fall back to the rank before, so for a list holding
    // only 5 all three ranks ask for 5.
    enum class Rank { Top, Second, Third };
    // The discouraged end is the other one of the pair judged for the suggestion. With a single
    // end on the table both values mean that end; when two ends show the same number, Suggested is
    // the first and Discouraged the second.
    enum class End { Suggested, Discouraged };

    // An empty result means this rule has nothing to play. A tile leaves open the number that does
    // not touch the end: 3-6 played on a 3 leaves 6, and 6-6 on a 6 leaves 6 again.
    std::optional<TurnPlayDecision> Act(DominoesRuntimeSetSO* playerHand,
                                        const std::vector<TableSideEnumSO*>& tableSides,
                                        SeatedPlayerMemorySO* playerData) override;

protected:
    PriorityNumberPlayActionSO(Whose whose, Rank rank, End end, bool holdsUniquesBack)
        : whose_(whose), rank_(rank), end_(end), holdsUniquesBack_(holdsUniquesBack) {}

    // A static function has no object whose type it could ask for, so the concrete class comes in
    // as T together with its name.
    template <class T>
    static void RegisterAs(engine::TypeRegistry& registry, const char* name);

private:
    Whose whose_;
    Rank rank_;
    End end_;
    // Example: when set, only 6-4 may go from a hand of 6-4, 6-2 and 4-1, since 2 and 1 each have
    // a single carrier.
    bool holdsUniquesBack_;
};

// When exactly one end shows a top or second number of the owner or partner, the suggested end is
// the other one. With 6 as the owner's top number, ends 6 and 3, and a team that does not favour
// 3, the tile 3-6 goes on the 3 and leaves 6 at both ends.
class PlayTopNumberOnSuggestedSideActionSO : public PriorityNumberPlayActionSO {
public:
    PlayTopNumberOnSuggestedSideActionSO()
        : PriorityNumberPlayActionSO(Whose::Owner, Rank::Top, End::Suggested, true) {}
    static void Register(engine::TypeRegistry& registry);
};

// If the discouraged end already shows the top number, only that number's double can leave it open
// there.
class PlayTopNumberOnDiscouragedSideActionSO : public PriorityNumberPlayActionSO {
public:
    PlayTopNumberOnDiscouragedSideActionSO()
        : PriorityNumberPlayActionSO(Whose::Owner, Rank::Top, End::Discouraged, true) {}
    static void Register(engine::TypeRegistry& registry);
};

class PlaySecondNumberOnSuggestedSideActionSO : public PriorityNumberPlayActionSO {
public:
    PlaySecondNumberOnSuggestedSideActionSO()
        : PriorityNumberPlayActionSO(Whose::Owner, Rank::Second, End::Suggested, true) {}
    static void Register(engine::TypeRegistry& registry);
};

// With top 6, second 2 and the 6 as discouraged end, 6-2 is the tile that fits: it covers the top
// number with the second.
class PlaySecondNumberOnDiscouragedSideActionSO : public PriorityNumberPlayActionSO {
public:
    PlaySecondNumberOnDiscouragedSideActionSO()
        : PriorityNumberPlayActionSO(Whose::Owner, Rank::Second, End::Discouraged, true) {}
    static void Register(engine::TypeRegistry& registry);
};

// Third numbers do not make an end friendly when the ends are judged; only top and second numbers
// do.
class PlayThirdNumberOnSuggestedSideActionSO : public PriorityNumberPlayActionSO {
public:
    PlayThirdNumberOnSuggestedSideActionSO()
        : PriorityNumberPlayActionSO(Whose::Owner, Rank::Third, End::Suggested, true) {}
    static void Register(engine::TypeRegistry& registry);
};

class PlayThirdNumberOnDiscouragedSideActionSO : public PriorityNumberPlayActionSO {
public:
    PlayThirdNumberOnDiscouragedSideActionSO()
        : PriorityNumberPlayActionSO(Whose::Owner, Rank::Third, End::Discouraged, true) {}
    static void Register(engine::TypeRegistry& registry);
};

// The false lets this class give up the hand's last carrier of a number for the partner's sake.
class PlayPartnerTopNumberOnSuggestedSideActionSO : public PriorityNumberPlayActionSO {
public:
    PlayPartnerTopNumberOnSuggestedSideActionSO()
        : PriorityNumberPlayActionSO(Whose::Partner, Rank::Top, End::Suggested, false) {}
    static void Register(engine::TypeRegistry& registry);
};

class PlayPartnerTopNumberOnDiscouragedSideActionSO : public PriorityNumberPlayActionSO {
public:
    PlayPartnerTopNumberOnDiscouragedSideActionSO()
        : PriorityNumberPlayActionSO(Whose::Partner, Rank::Top, End::Discouraged, false) {}
    static void Register(engine::TypeRegistry& registry);
};

class PlayPartnerSecondNumberOnSuggestedSideActionSO : public PriorityNumberPlayActionSO {
public:
    PlayPartnerSecondNumberOnSuggestedSideActionSO()
        : PriorityNumberPlayActionSO(Whose::Partner, Rank::Second, End::Suggested, false) {}
    static void Register(engine::TypeRegistry& registry);
};

class PlayPartnerSecondNumberOnDiscouragedSideActionSO : public PriorityNumberPlayActionSO {
public:
    PlayPartnerSecondNumberOnDiscouragedSideActionSO()
        : PriorityNumberPlayActionSO(Whose::Partner, Rank::Second, End::Discouraged, false) {}
    static void Register(engine::TypeRegistry& registry);
};

class PlayPartnerThirdNumberOnSuggestedSideActionSO : public PriorityNumberPlayActionSO {
public:
    PlayPartnerThirdNumberOnSuggestedSideActionSO()
        : PriorityNumberPlayActionSO(Whose::Partner, Rank::Third, End::Suggested, false) {}
    static void Register(engine::TypeRegistry& registry);
};

class PlayPartnerThirdNumberOnDiscouragedSideActionSO : public PriorityNumberPlayActionSO {
public:
    PlayPartnerThirdNumberOnDiscouragedSideActionSO()
        : PriorityNumberPlayActionSO(Whose::Partner, Rank::Third, End::Discouraged, false) {}
    static void Register(engine::TypeRegistry& registry);
};

// Differs from PlayPartnerTopNumberOnSuggestedSideActionSO in the last argument alone, so in the
// same position it finds a tile only where that class does.
class PlayPartnerTopNumberOnSuggestedSideKeepingUniquesActionSO : public PriorityNumberPlayActionSO {
public:
    PlayPartnerTopNumberOnSuggestedSideKeepingUniquesActionSO()
        : PriorityNumberPlayActionSO(Whose::Partner, Rank::Top, End::Suggested, true) {}
    static void Register(engine::TypeRegistry& registry);
};

class PlayPartnerTopNumberOnDiscouragedSideKeepingUniquesActionSO : public PriorityNumberPlayActionSO {
public:
    PlayPartnerTopNumberOnDiscouragedSideKeepingUniquesActionSO()
        : PriorityNumberPlayActionSO(Whose::Partner, Rank::Top, End::Discouraged, true) {}
    static void Register(engine::TypeRegistry& registry);
};

class PlayPartnerSecondNumberOnSuggestedSideKeepingUniquesActionSO : public PriorityNumberPlayActionSO {
public:
    PlayPartnerSecondNumberOnSuggestedSideKeepingUniquesActionSO()
        : PriorityNumberPlayActionSO(Whose::Partner, Rank::Second, End::Suggested, true) {}
    static void Register(engine::TypeRegistry& registry);
};

class PlayPartnerSecondNumberOnDiscouragedSideKeepingUniquesActionSO : public PriorityNumberPlayActionSO {
public:
    PlayPartnerSecondNumberOnDiscouragedSideKeepingUniquesActionSO()
        : PriorityNumberPlayActionSO(Whose::Partner, Rank::Second, End::Discouraged, true) {}
    static void Register(engine::TypeRegistry& registry);
};

class PlayPartnerThirdNumberOnSuggestedSideKeepingUniquesActionSO : public PriorityNumberPlayActionSO {
public:
    PlayPartnerThirdNumberOnSuggestedSideKeepingUniquesActionSO()
        : PriorityNumberPlayActionSO(Whose::Partner, Rank::Third, End::Suggested, true) {}
    static void Register(engine::TypeRegistry& registry);
};

// A single domino joins two given numbers, so a held-back tile has no substitute: with 5 on the
// end and 1 wanted, holding 5-1 back means no play.
class PlayPartnerThirdNumberOnDiscouragedSideKeepingUniquesActionSO : public PriorityNumberPlayActionSO {
public:
    PlayPartnerThirdNumberOnDiscouragedSideKeepingUniquesActionSO()
        : PriorityNumberPlayActionSO(Whose::Partner, Rank::Third, End::Discouraged, true) {}
    static void Register(engine::TypeRegistry& registry);
};
