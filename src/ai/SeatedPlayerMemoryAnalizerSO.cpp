#include "ai/SeatedPlayerMemoryAnalizerSO.h"

#include "ai/PlayerEntityMemory.h"
#include "ai/SeatedPlayerMemorySO.h"
#include "flow/LeadObserverSO.h"
#include "model/TableSideEnumSO.h"
#include "platform/engine/TypeRegistry.h"

using Level = SeatedPlayerMemoryAnalizerSO::NumberPriorityLevel;

namespace {
int NumberOf(const TableSideEnumSO* side) { return side->tableSideValue.Value(); }
}  // namespace

TableSideEnumSO* SeatedPlayerMemoryAnalizerSO::GetSuggestedSideToPlayOnForPlayer(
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

TableSideEnumSO* SeatedPlayerMemoryAnalizerSO::GetSuggestedSideToPlayOnForPlayer(SeatedPlayerMemorySO* seatedPlayer,
                                                                                 TableSideEnumSO* a,
                                                                                 TableSideEnumSO* b) const {
    if (NumberOf(a) == NumberOf(b)) return a;
    return SuggestSide(seatedPlayer, a, b);
}

TableSideEnumSO* SeatedPlayerMemoryAnalizerSO::SuggestSide(SeatedPlayerMemorySO* seatedPlayer, TableSideEnumSO* a,
                                                           TableSideEnumSO* b) const {
    PlayerSeatEnumSO* const owner = seatedPlayer->identifyingPlayerSeat;
    PlayerSeatEnumSO* const partner = seatedPlayer->partnerPlayerSeat;
    PlayerSeatEnumSO* const next = seatedPlayer->immediateNextOpponentPlayerSeat;
    PlayerSeatEnumSO* const further = seatedPlayer->furtherOpponentPlayerSeat;

    const bool friendlyA = TableSideIsFriendlyToPlayOnForPlayer(seatedPlayer, a);
    const bool friendlyB = TableSideIsFriendlyToPlayOnForPlayer(seatedPlayer, b);
    if (friendlyA != friendlyB) return friendlyA ? b : a;

    if (friendlyA) {
        // Whichever of the team is on lead keeps the number it likes more,
        // unless the next opponent is on lead: then its favourite is covered.
        PlayerSeatEnumSO* const teamLead = leadObserver->GetPlayerOnLeadBetween(owner, partner);
        const PlayerEntityMemory* teamLeadMemory = seatedPlayer->GetMemoryForPlayerSeat(teamLead);
        if (!TableSidesHaveSamePriorityForPlayer(teamLeadMemory, a, b))
            return GetTableSideWithLesserPriorityForPlayer(teamLeadMemory, a, b);
        if (leadObserver->GetPlayerOnLeadBetween(teamLead, next) == next)
            return GetTableSideWithGreaterPriorityForPlayer(seatedPlayer->GetMemoryForPlayerSeat(next), a, b);
        return GetTableSideWithLesserPriorityForPlayer(seatedPlayer->GetMemoryForPlayerSeatPartner(teamLead), a, b);
    }

    // Neither end is liked: cover what the leading opponent (then the other
    // one) likes more; failing any difference the team's own levels decide.
    PlayerSeatEnumSO* const opponentLead = leadObserver->GetPlayerOnLeadBetween(next, further);
    const PlayerEntityMemory* opponentLeadMemory = seatedPlayer->GetMemoryForPlayerSeat(opponentLead);
    if (!TableSidesHaveSamePriorityForPlayer(opponentLeadMemory, a, b))
        return GetTableSideWithGreaterPriorityForPlayer(opponentLeadMemory, a, b);
    const PlayerEntityMemory* otherOpponentMemory = seatedPlayer->GetMemoryForPlayerSeatPartner(opponentLead);
    if (!TableSidesHaveSamePriorityForPlayer(otherOpponentMemory, a, b))
        return GetTableSideWithGreaterPriorityForPlayer(otherOpponentMemory, a, b);
    PlayerSeatEnumSO* const teamLead = leadObserver->GetPlayerOnLeadBetween(owner, partner);
    const PlayerEntityMemory* teamLeadMemory = seatedPlayer->GetMemoryForPlayerSeat(teamLead);
    if (TableSidesHaveSamePriorityForPlayer(teamLeadMemory, a, b))
        return GetTableSideWithLesserPriorityForPlayer(seatedPlayer->GetMemoryForPlayerSeatPartner(teamLead), a, b);
    return GetTableSideWithLesserPriorityForPlayer(teamLeadMemory, a, b);
}

bool SeatedPlayerMemoryAnalizerSO::TableSideIsFriendlyToPlayOnForPlayer(SeatedPlayerMemorySO* seatedPlayer,
                                                                        TableSideEnumSO* tableSide) const {
    const int number = NumberOf(tableSide);
    return seatedPlayer->GetMemoryForPlayerSeat(seatedPlayer->identifyingPlayerSeat)
               ->NumberIsWithinPrioritiesForAssignedPlayer(number) ||
           seatedPlayer->GetMemoryForPlayerSeat(seatedPlayer->partnerPlayerSeat)
               ->NumberIsWithinPrioritiesForAssignedPlayer(number);
}

bool SeatedPlayerMemoryAnalizerSO::TableSidesHaveSamePriorityForPlayer(const PlayerEntityMemory* memoryOfPlayer,
                                                                       TableSideEnumSO* firstTableSide,
                                                                       TableSideEnumSO* secondTableSide) const {
    return GetPriorityLevelOnNumberForPlayer(memoryOfPlayer, NumberOf(firstTableSide)) ==
           GetPriorityLevelOnNumberForPlayer(memoryOfPlayer, NumberOf(secondTableSide));
}

TableSideEnumSO* SeatedPlayerMemoryAnalizerSO::GetTableSideWithGreaterPriorityForPlayer(
    const PlayerEntityMemory* memoryOfPlayer, TableSideEnumSO* firstTableSide, TableSideEnumSO* secondTableSide) const {
    return GetPriorityLevelOnNumberForPlayer(memoryOfPlayer, NumberOf(firstTableSide)) <
                   GetPriorityLevelOnNumberForPlayer(memoryOfPlayer, NumberOf(secondTableSide))
               ? firstTableSide
               : secondTableSide;
}

TableSideEnumSO* SeatedPlayerMemoryAnalizerSO::GetTableSideWithLesserPriorityForPlayer(
    const PlayerEntityMemory* memoryOfPlayer, TableSideEnumSO* firstTableSide, TableSideEnumSO* secondTableSide) const {
    return GetPriorityLevelOnNumberForPlayer(memoryOfPlayer, NumberOf(firstTableSide)) >
                   GetPriorityLevelOnNumberForPlayer(memoryOfPlayer, NumberOf(secondTableSide))
               ? firstTableSide
               : secondTableSide;
}

void SeatedPlayerMemoryAnalizerSO::Register(engine::TypeRegistry& registry) {
    using Self = SeatedPlayerMemoryAnalizerSO;
    registry.Asset<Self>("SeatedPlayerMemoryAnalizerSO").Field("leadObserver", &Self::leadObserver);
}
