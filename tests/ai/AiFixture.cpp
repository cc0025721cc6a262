/*
 * Builds one world from the shared table document plus the caller's extra ones, then looks the
 * assets up by id once, so tests use plain pointers. The remaining functions put new tiles into
 * the sets those pointers name and turn a decision into short text for comparison. Clearing a set
 * drops only its pointers to tiles.
 */
#include "ai/AiFixture.h"

#include "model/DominoTileValues.h"
#include "platform/engine/SceneObject.h"
#include "support/TestWorld.h"

AiTable::AiTable(std::vector<std::string> extraDocuments, uint64_t seed) {
    // The shared document goes ahead of the extras, which refer to its assets by id, such as
    // "@side0".
    extraDocuments.insert(extraDocuments.begin(), kAiTableJson);
    world = MakeTestWorld(extraDocuments, seed);
    memory = world->Asset<SeatedPlayerMemorySO>("memory");
    analyser = world->Asset<SeatedPlayerMemoryAnalizerSO>("analyser");
    lead = world->Asset<LeadObserverSO>("leadObserver");
    turns = world->Asset<TurnOrderRecordSO>("turnOrder");
    for (int i = 0; i < 4; ++i) {
        seat[i] = world->Asset<PlayerSeatEnumSO>("seat" + std::to_string(i));
        hand[i] = world->Asset<DominoesRuntimeSetSO>("hand" + std::to_string(i));
    }
    for (int i = 0; i < 2; ++i) {
        side[i] = world->Asset<TableSideEnumSO>("side" + std::to_string(i));
        sideValue[i] = world->Asset<IntVariableSO>("side" + std::to_string(i) + "Value");
    }
    ends = {side[0], side[1]};
    table = world->Asset<DominoesRuntimeSetSO>("tableSet");
    full = world->Asset<DominoesRuntimeSetSO>("fullSet");
}

DominoTileValues* AiTable::Tile(int first, int second) {
    auto* t = world->CreateObject("tile")->AddComponent<DominoTileValues>();
    t->firstValue = IntReference(first);
    t->secondValue = IntReference(second);
    return t;
}

void AiTable::Fill(DominoesRuntimeSetSO* set, std::initializer_list<std::pair<int, int>> tiles) {
    set->items.clear();
    for (auto [a, b] : tiles) set->items.push_back(Tile(a, b));
}

void AiTable::HandSize(int s, int count) {
    // Every filler tile is 0-0, so only the size of such a hand means anything.
    hand[s]->items.clear();
    for (int i = 0; i < count; ++i) hand[s]->items.push_back(Tile(0, 0));
}

void AiTable::FillFullSet() {
    full->items.clear();
    // Keeping b at or below a gives each pair once: 1 + 2 + ... + 7 = 28 tiles, with 5-2 made but
    // not 2-5.
    for (int a = 0; a <= 6; ++a)
        for (int b = 0; b <= a; ++b) full->items.push_back(Tile(a, b));
}

std::string Describe(const AiTable& t, const std::optional<TurnPlayDecision>& d) {
    if (!d) return "none";
    // A side that is neither of the table's two ends gives "@-1", so it cannot pass for a play on
    // end 0 or 1.
    const int end = d->TableSide() == t.side[0] ? 0 : d->TableSide() == t.side[1] ? 1 : -1;
    return d->DominoTile()->tileValues().ToString() + "@" + std::to_string(end);
}
