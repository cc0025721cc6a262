/*
 * Plays a tile that leaves a favoured number open on one analysed end. A single Act serves the
 * whole family of actions: its settings choose the end, whose priority list is read, which rank of
 * that list is wanted and whether unique tiles are held back. The number comes from the acting
 * seat's memory, and the hand is then searched for a tile that turns the end into it. The rest
 * registers each concrete action type under its own name.
 */
#include "ai/PriorityNumberActions.h"

#include "ai/PlayableTiles.h"
#include "ai/SeatedPlayerMemoryAnalizerSO.h"
#include "ai/SeatedPlayerMemorySO.h"
#include "model/DominoesRuntimeSetSO.h"
#include "model/TableSideEnumSO.h"
#include "platform/engine/TypeRegistry.h"

// Tries one end and one number only; when that pair gives no tile the result is empty and the
// choice passes to whatever action the state lists next. The hand, the memory and the analyser are
// used without a null check, so they must be set before the call.
std::optional<TurnPlayDecision> PriorityNumberPlayActionSO::Act(DominoesRuntimeSetSO* playerHand,
                                                                const std::vector<TableSideEnumSO*>& tableSides,
                                                                SeatedPlayerMemorySO* playerData) {
    // The end is judged from the acting seat's memory even when the number wanted is the
    // partner's.
    TableSideEnumSO* end = end_ == End::Suggested
                               ? playerMemoryAnalizerSO->GetSuggestedSideToPlayOnForPlayer(playerData, tableSides)
                               : playerMemoryAnalizerSO->GetDiscouragedSideToPlayOnForPlayer(playerData, tableSides);
    // Either way the list is read from playerData, so a partner's list is what this seat has
    // recorded about the partner, not the partner's own memory.
    PlayerSeatEnumSO* seat = whose_ == Whose::Owner ? playerData->identifyingPlayerSeat : playerData->partnerPlayerSeat;
    // A list shorter than the rank asked for repeats its last number: with only 4 counted, top,
    // second and third all give 4, so the three ranks then look for the same tile.
    const PlayerPriorityList& list = playerData->GetMemoryForPlayerSeat(seat)->prioritiesList;
    // An empty list gives the no-number value, which no tile leaves open.
    const int number = rank_ == Rank::Top      ? list.getTopNumber()
                       : rank_ == Rank::Second ? list.getSecondNumber()
                                               : list.getThirdNumber();

    // The earliest tile of the hand that fits the end and leaves the number
    // open there; uniqueness is asked only of those.
    const int endNumber = EndNumber(end);
    const HandNumbers& hand = playerData->ReadHand(*playerHand);
    for (const HandNumbers::Tile& t : hand.Tiles()) {
        // A tile that does not fit gives -1: only a number of -1 needs the fit asked.
        const int resulting = t.ResultingSideNumber(endNumber);
        // With 3 on the end and 5 wanted, 3-5 leaves 5 and passes, while 3-6 leaves 6 and is
        // skipped. If -1 were wanted, the first test alone would accept every tile that does not
        // fit.
        if (resulting != number || (resulting == -1 && !DominoTileValues::Fits(t.first, t.second, endNumber))) continue;
        // With 3 on the end, 5 wanted and a hand of 3-5 and 5-6, the 3-5 is the only carrier of 3,
        // so it is held back and nothing is played. Adding 3-1 to the hand frees it, as 3 and 5
        // then each have another carrier.
        if (holdsUniquesBack_ && hand.IsLastOfANumber(t)) continue;
        return TurnPlayDecision(t.tile, end);
    }
    return std::nullopt;
}

// The word "template" before Base is required because the type of Asset<T>(name) depends on T. No
// fields are added here, so the settings Act reads are not registered by this call.
template <class T>
void PriorityNumberPlayActionSO::RegisterAs(engine::TypeRegistry& registry, const char* name) {
    registry.Asset<T>(name).template Base<AnalyserStateActionSO>();
}

// The registered name is a literal, separate from the template argument: renaming the class alone
// leaves the old name in the registry, and a copied pair must have both parts changed.
void PlayTopNumberOnSuggestedSideActionSO::Register(engine::TypeRegistry& registry) {
    RegisterAs<PlayTopNumberOnSuggestedSideActionSO>(registry, "PlayTopNumberOnSuggestedSideActionSO");
}
void PlayTopNumberOnDiscouragedSideActionSO::Register(engine::TypeRegistry& registry) {
    RegisterAs<PlayTopNumberOnDiscouragedSideActionSO>(registry, "PlayTopNumberOnDiscouragedSideActionSO");
}
void PlaySecondNumberOnSuggestedSideActionSO::Register(engine::TypeRegistry& registry) {
    RegisterAs<PlaySecondNumberOnSuggestedSideActionSO>(registry, "PlaySecondNumberOnSuggestedSideActionSO");
}
void PlaySecondNumberOnDiscouragedSideActionSO::Register(engine::TypeRegistry& registry) {
    RegisterAs<PlaySecondNumberOnDiscouragedSideActionSO>(registry, "PlaySecondNumberOnDiscouragedSideActionSO");
}
void PlayThirdNumberOnSuggestedSideActionSO::Register(engine::TypeRegistry& registry) {
    RegisterAs<PlayThirdNumberOnSuggestedSideActionSO>(registry, "PlayThirdNumberOnSuggestedSideActionSO");
}
void PlayThirdNumberOnDiscouragedSideActionSO::Register(engine::TypeRegistry& registry) {
    RegisterAs<PlayThirdNumberOnDiscouragedSideActionSO>(registry, "PlayThirdNumberOnDiscouragedSideActionSO");
}
void PlayPartnerTopNumberOnSuggestedSideActionSO::Register(engine::TypeRegistry& registry) {
    RegisterAs<PlayPartnerTopNumberOnSuggestedSideActionSO>(registry, "PlayPartnerTopNumberOnSuggestedSideActionSO");
}
void PlayPartnerTopNumberOnDiscouragedSideActionSO::Register(engine::TypeRegistry& registry) {
    RegisterAs<PlayPartnerTopNumberOnDiscouragedSideActionSO>(registry,
                                                              "PlayPartnerTopNumberOnDiscouragedSideActionSO");
}
void PlayPartnerSecondNumberOnSuggestedSideActionSO::Register(engine::TypeRegistry& registry) {
    RegisterAs<PlayPartnerSecondNumberOnSuggestedSideActionSO>(registry,
                                                               "PlayPartnerSecondNumberOnSuggestedSideActionSO");
}
void PlayPartnerSecondNumberOnDiscouragedSideActionSO::Register(engine::TypeRegistry& registry) {
    RegisterAs<PlayPartnerSecondNumberOnDiscouragedSideActionSO>(registry,
                                                                 "PlayPartnerSecondNumberOnDiscouragedSideActionSO");
}
void PlayPartnerThirdNumberOnSuggestedSideActionSO::Register(engine::TypeRegistry& registry) {
    RegisterAs<PlayPartnerThirdNumberOnSuggestedSideActionSO>(registry,
                                                              "PlayPartnerThirdNumberOnSuggestedSideActionSO");
}
void PlayPartnerThirdNumberOnDiscouragedSideActionSO::Register(engine::TypeRegistry& registry) {
    RegisterAs<PlayPartnerThirdNumberOnDiscouragedSideActionSO>(registry,
                                                                "PlayPartnerThirdNumberOnDiscouragedSideActionSO");
}
void PlayPartnerTopNumberOnSuggestedSideKeepingUniquesActionSO::Register(engine::TypeRegistry& registry) {
    RegisterAs<PlayPartnerTopNumberOnSuggestedSideKeepingUniquesActionSO>(
        registry, "PlayPartnerTopNumberOnSuggestedSideKeepingUniquesActionSO");
}
void PlayPartnerTopNumberOnDiscouragedSideKeepingUniquesActionSO::Register(engine::TypeRegistry& registry) {
    RegisterAs<PlayPartnerTopNumberOnDiscouragedSideKeepingUniquesActionSO>(
        registry, "PlayPartnerTopNumberOnDiscouragedSideKeepingUniquesActionSO");
}
void PlayPartnerSecondNumberOnSuggestedSideKeepingUniquesActionSO::Register(engine::TypeRegistry& registry) {
    RegisterAs<PlayPartnerSecondNumberOnSuggestedSideKeepingUniquesActionSO>(
        registry, "PlayPartnerSecondNumberOnSuggestedSideKeepingUniquesActionSO");
}
void PlayPartnerSecondNumberOnDiscouragedSideKeepingUniquesActionSO::Register(engine::TypeRegistry& registry) {
    RegisterAs<PlayPartnerSecondNumberOnDiscouragedSideKeepingUniquesActionSO>(
        registry, "PlayPartnerSecondNumberOnDiscouragedSideKeepingUniquesActionSO");
}
void PlayPartnerThirdNumberOnSuggestedSideKeepingUniquesActionSO::Register(engine::TypeRegistry& registry) {
    RegisterAs<PlayPartnerThirdNumberOnSuggestedSideKeepingUniquesActionSO>(
        registry, "PlayPartnerThirdNumberOnSuggestedSideKeepingUniquesActionSO");
}
// Each Register covers its own type alone, so a new action needs its own call as well as its own
// definition.
void PlayPartnerThirdNumberOnDiscouragedSideKeepingUniquesActionSO::Register(engine::TypeRegistry& registry) {
    RegisterAs<PlayPartnerThirdNumberOnDiscouragedSideKeepingUniquesActionSO>(
        registry, "PlayPartnerThirdNumberOnDiscouragedSideKeepingUniquesActionSO");
}
