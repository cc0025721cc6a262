/*
 * Merges the fits of the ends into one mask, isolates its lowest bit and finds the end that bit
 * came from.
 */
#include "ai/PlayFirstThingActionSO.h"

#include "ai/TurnDecisionContext.h"
#include "platform/engine/TypeRegistry.h"

[[gnu::hot]] std::optional<TurnPlayDecision> PlayFirstThingActionSO::Act(TurnDecisionContext& turn) {
    HandNumbers::Mask fitting = 0;
    for (size_t e = 0; e < turn.Ends().size(); ++e) fitting |= turn.EndFits(e);
    // The end search below has no bound of its own; a non-empty mask guarantees that it stops.
    if (!fitting) return std::nullopt;
    // The earliest tile, on the first end it fits.
    const HandNumbers::Mask first = fitting & (~fitting + 1);
    size_t e = 0;
    while (!(turn.EndFits(e) & first)) ++e;
    return TurnPlayDecision(turn.Numbers().FirstOf(first).tile, turn.Ends()[e]);
}

void PlayFirstThingActionSO::Register(engine::TypeRegistry& registry) {
    registry.Asset<PlayFirstThingActionSO>("PlayFirstThingActionSO").Base<StateActionSO>();
}
