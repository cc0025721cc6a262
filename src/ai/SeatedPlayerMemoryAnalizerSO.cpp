#include "ai/SeatedPlayerMemoryAnalizerSO.h"

#include "ai/PlayerEntityMemory.h"
#include "ai/SeatedPlayerMemorySO.h"
#include "flow/LeadObserverSO.h"
#include "model/TableSideEnumSO.h"
#include "platform/engine/TypeRegistry.h"

namespace {
int NumberOf(const TableSideEnumSO* side) { return side->tableSideValue.Value(); }

// The top and second numbers of two seats, as
// PlayerEntityMemory::NumberIsWithinPrioritiesForAssignedPlayer asks of each.
struct FriendlyNumbers {
    int numbers[4];

    FriendlyNumbers(const PlayerEntityMemory& one, const PlayerEntityMemory& other)
        : numbers{one.prioritiesList.getTopNumber(), one.prioritiesList.getSecondNumber(),
                  other.prioritiesList.getTopNumber(), other.prioritiesList.getSecondNumber()} {}
    // Compared without a branch between them.
    bool Holds(int number) const {
        return (number == numbers[0]) | (number == numbers[1]) | (number == numbers[2]) | (number == numbers[3]);
    }
};
}  // namespace

[[gnu::hot]] TableSideEnumSO* SeatedPlayerMemoryAnalizerSO::GetSuggestedSideToPlayOnForPlayer(
    SeatedPlayerMemorySO* seatedPlayer, const std::vector<TableSideEnumSO*>& tableSides) const {
    if (tableSides.size() == 1) return tableSides[0];
    return GetSuggestedSideToPlayOnForPlayer(seatedPlayer, tableSides[0], tableSides[1]);
}

TableSideEnumSO* SeatedPlayerMemoryAnalizerSO::GetDiscouragedSideToPlayOnForPlayer(
    SeatedPlayerMemorySO* seatedPlayer, const std::vector<TableSideEnumSO*>& tableSides) const {
    if (tableSides.size() == 1) return tableSides[0];
    return GetDiscouragedSideToPlayOnForPlayer(seatedPlayer, tableSides[0], tableSides[1]);
}

TableSideEnumSO* SeatedPlayerMemoryAnalizerSO::GetDiscouragedSideToPlayOnForPlayer(
    SeatedPlayerMemorySO* seatedPlayer, TableSideEnumSO* firstTableSide, TableSideEnumSO* secondTableSide) const {
    return GetSuggestedSideToPlayOnForPlayer(seatedPlayer, firstTableSide, secondTableSide) == firstTableSide
               ? secondTableSide
               : firstTableSide;
}

[[gnu::hot]] TableSideEnumSO* SeatedPlayerMemoryAnalizerSO::GetSuggestedSideToPlayOnForPlayer(
    SeatedPlayerMemorySO* seatedPlayer, TableSideEnumSO* a, TableSideEnumSO* b) const {
    if (NumberOf(a) == NumberOf(b)) return a;
    return SuggestSide(seatedPlayer, a, b);
}

[[gnu::hot]] TableSideEnumSO* SeatedPlayerMemoryAnalizerSO::SuggestSide(SeatedPlayerMemorySO* seatedPlayer,
                                                                        TableSideEnumSO* a, TableSideEnumSO* b) const {
    PlayerSeatEnumSO* const owner = seatedPlayer->identifyingPlayerSeat;
    PlayerSeatEnumSO* const partner = seatedPlayer->partnerPlayerSeat;
    PlayerSeatEnumSO* const next = seatedPlayer->immediateNextOpponentPlayerSeat;
    PlayerSeatEnumSO* const further = seatedPlayer->furtherOpponentPlayerSeat;

    // An end is friendly when it shows the owner's or the partner's top or
    // second number: the two lists' leaders are read once for both ends.
    const int numberA = NumberOf(a), numberB = NumberOf(b);
    const FriendlyNumbers friendly(*seatedPlayer->OwnerMemory(), *seatedPlayer->PartnerMemory());
    const bool friendlyA = friendly.Holds(numberA);
    const bool friendlyB = friendly.Holds(numberB);
    if (friendlyA != friendlyB) return friendlyA ? b : a;

    // A seat's levels of the two ends' numbers, worked out once for the
    // questions asked of them: the same levels, or the end of the greater
    // (lower level) or the lesser priority; both give b on equal levels.
    struct Levels {
        int a, b;
        bool Same() const { return a == b; }
    };
    const auto levelsOf = [numberA, numberB](const PlayerEntityMemory* memory) {
        return Levels{LevelOf(memory->prioritiesList, numberA), LevelOf(memory->prioritiesList, numberB)};
    };
    const auto greater = [a, b](Levels l) { return l.a < l.b ? a : b; };
    const auto lesser = [a, b](Levels l) { return l.a > l.b ? a : b; };

    if (friendlyA) {
        // Whichever of the team is on lead keeps the number it likes more,
        // unless the next opponent is on lead: then its favourite is covered.
        PlayerSeatEnumSO* const teamLead = leadObserver->GetPlayerOnLeadBetween(owner, partner);
        const Levels teamLeadLevels = levelsOf(seatedPlayer->GetMemoryForPlayerSeat(teamLead));
        if (!teamLeadLevels.Same()) return lesser(teamLeadLevels);
        if (leadObserver->GetPlayerOnLeadBetween(teamLead, next) == next)
            return greater(levelsOf(seatedPlayer->GetMemoryForPlayerSeat(next)));
        return lesser(levelsOf(seatedPlayer->GetMemoryForPlayerSeatPartner(teamLead)));
    }

    // Neither end is liked: cover what the leading opponent (then the other
    // one) likes more; failing any difference the team's own levels decide.
    PlayerSeatEnumSO* const opponentLead = leadObserver->GetPlayerOnLeadBetween(next, further);
    const Levels opponentLeadLevels = levelsOf(seatedPlayer->GetMemoryForPlayerSeat(opponentLead));
    if (!opponentLeadLevels.Same()) return greater(opponentLeadLevels);
    const Levels otherOpponentLevels = levelsOf(seatedPlayer->GetMemoryForPlayerSeatPartner(opponentLead));
    if (!otherOpponentLevels.Same()) return greater(otherOpponentLevels);
    PlayerSeatEnumSO* const teamLead = leadObserver->GetPlayerOnLeadBetween(owner, partner);
    const Levels teamLeadLevels = levelsOf(seatedPlayer->GetMemoryForPlayerSeat(teamLead));
    if (teamLeadLevels.Same()) return lesser(levelsOf(seatedPlayer->GetMemoryForPlayerSeatPartner(teamLead)));
    return lesser(teamLeadLevels);
}

void SeatedPlayerMemoryAnalizerSO::Register(engine::TypeRegistry& registry) {
    using Self = SeatedPlayerMemoryAnalizerSO;
    registry.Asset<Self>("SeatedPlayerMemoryAnalizerSO").Field("leadObserver", &Self::leadObserver);
}
