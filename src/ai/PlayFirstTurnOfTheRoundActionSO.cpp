/*
 * Chooses an opening tile from the owner's two leading numbers and how many tiles of each the hand
 * holds. The indicator gates the work, PlayOpening picks a number, and its small helpers look up
 * the tile and turn it into a decision.
 */
#include "ai/PlayFirstTurnOfTheRoundActionSO.h"

#include "ai/SeatedPlayerMemorySO.h"
#include "ai/TurnDecisionContext.h"
#include "model/DominoesRuntimeSetSO.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"

[[gnu::hot]] std::optional<TurnPlayDecision> PlayFirstTurnOfTheRoundActionSO::Act(TurnDecisionContext& turn) {
    if (!FirstTurnOfRoundIndicator.Value()) return std::nullopt;
    return PlayOpening(turn);
}

std::optional<TurnPlayDecision> PlayFirstTurnOfTheRoundActionSO::PlayOpening(TurnDecisionContext& turn) {
    const DominoesRuntimeSetSO& hand = turn.Hand();
    SeatedPlayerMemorySO& memory = turn.Memory();
    const PlayerPriorityList& own = memory.OwnerMemory()->prioritiesList;
    const int top = own.getTopNumber();
    const int topCount = hand.GetAmountOfDominoesInSetWithNumber(top);

    // A hand that does not hold the chosen tile (the priorities do not
    // describe this hand) gives no decision rather than a play without a tile.
    auto play = [&](DominoTileValues* tile) -> std::optional<TurnPlayDecision> {
        if (!tile) return std::nullopt;
        return TurnPlayDecision(tile, turn.Ends()[0]);
    };
    auto playDouble = [&](int number) { return play(hand.GetDominoTileFromSetWithValues(number, number)); };
    auto playComplementary = [&] {
        // The hand itself names the partner number for top; a failed lookup comes back through
        // play as no decision.
        return play(hand.GetDominoTileFromSetWithValues(top, hand.GetBestComplementaryNumberForTilesWithNumber(top)));
    };

    // With three tiles of top, for instance, its double is played if held, and the second number
    // is never consulted.
    if (topCount < 4) return hand.SetContainsDoubleForNumber(top) ? playDouble(top) : playComplementary();
    const int second = own.getSecondNumber();
    // Reached with four or more of top. Two tiles of second, one being its double, are enough to
    // put that double ahead of top's.
    if (hand.GetAmountOfDominoesInSetWithNumber(second) >= 2 && hand.SetContainsDoubleForNumber(second))
        return playDouble(second);
    if (topCount >= 5) {
        // The coin is tossed only when the double is there to play.
        if (hand.SetContainsDoubleForNumber(top) && GetWorld().GetRandom().Range(0, 2) == 1) return playDouble(top);
        // Taken when top's double is absent or the toss goes against it.
        return playComplementary();
    }
    // Only a topCount of exactly four gets here, and the double is then played without a toss.
    return hand.SetContainsDoubleForNumber(top) ? playDouble(top) : playComplementary();
}

void PlayFirstTurnOfTheRoundActionSO::Register(engine::TypeRegistry& registry) {
    using Self = PlayFirstTurnOfTheRoundActionSO;
    registry.Asset<Self>("PlayFirstTurnOfTheRoundActionSO")
        .Base<StateActionSO>()
        .Field("FirstTurnOfRoundIndicator", &Self::FirstTurnOfRoundIndicator);
}
