/*
 * Brings a saved match back by playing it again from its seed. ContinueSavedMatch applies the
 * saved players and target, seeds the world, puts the journal into replay and steps the world
 * frame by frame. Whenever seat 0 has to move, the journal's next move goes through PlayHumanMove,
 * while the journal checks what comes out.
 */
#include "game/MatchResumer.h"

#include <algorithm>

#include "flow/HumanTurnPlayStrategySO.h"
#include "flow/PlayerTurnPlayProcessorSO.h"
#include "game/MatchChoicesSO.h"
#include "game/MatchJournalSO.h"
#include "model/DominoesRuntimeSetSO.h"
#include "model/GameEventSO.h"
#include "model/TableSideEnumSO.h"
#include "model/TileNumbers.h"
#include "platform/engine/World.h"

namespace {

// Far more frames than a whole match takes at the configured delays.
constexpr long kReplayFrameCap = 2'000'000;

}  // namespace

// Looks the tile up in the waiting player's hand and plays it only if it carries the number
// showing on that end. The error lists the hand, so a replay that went astray can be traced.
bool PlayHumanMove(HumanTurnPlayStrategySO& human, const PlayerTurnPlayProcessorSO& seat0, DominoValues tileValues,
                   int endIndex, std::string& error) {
    DominoesRuntimeSetSO* hand = human.StandByPlayerHand();
    DominoTileValues* tile = hand ? hand->GetDominoTileFromSetWithValues(tileValues) : nullptr;
    const std::vector<TableSideEnumSO*>& ends = seat0.TableSides();
    TableSideEnumSO* end =
        endIndex >= 0 && static_cast<size_t>(endIndex) < ends.size() ? ends[static_cast<size_t>(endIndex)] : nullptr;
    if (!tile || !end || !tile_numbers::HasValue(tile, end->tableSideValue.Value())) {
        std::string held;
        if (hand)
            for (const DominoTileValues* t : hand->items)
                held += (held.empty() ? "" : " ") + tile_numbers::Values(t).ToString();
        error = tileValues.ToString() + " on end " + std::to_string(endIndex) +
                ": seat 0 cannot play it (hand: " + held + ")";
        return false;
    }
    human.processTurnPlay(tile_numbers::Values(tile), end);
    return true;
}

std::string ContinueSavedMatch(engine::World& world, const MatchJournal& saved, const std::string& path,
                               float frameSeconds, const std::function<void()>& onLastMove) {
    auto* journal = world.Asset<MatchJournalSO>("matchJournal");
    auto* choices = world.Asset<MatchChoicesSO>("matchChoices");
    auto* seat0 = world.Asset<PlayerTurnPlayProcessorSO>("seat0TurnProcessor");
    auto* newMatch = world.Asset<GameEventSO>("startNewMatch");
    auto* human = seat0 ? dynamic_cast<HumanTurnPlayStrategySO*>(seat0->TurnPlayAlgorithm()) : nullptr;
    if (!journal || !choices || !newMatch || !human)
        return "the configuration lacks the match journal, the choices, the new-match event or a human seat 0";
    // Checked before anything in the world is changed, so an unknown level leaves the current
    // state alone.
    for (const std::string& level : {saved.partner, saved.opponents}) {
        const std::vector<std::string> levels = choices->Levels();
        if (std::find(levels.begin(), levels.end(), level) == levels.end())
            return "\"" + level + "\" is not a computer player of this configuration";
    }
    // The overrides are there for this one ApplyChoices and are cleared right after it.
    choices->SetOverrides(saved.partner, saved.opponents, saved.target);
    choices->ApplyChoices();
    choices->SetOverrides("", "", 0);
    // Seed and replay must both be in place before the event starts the match, or the deal and the
    // first moves would escape them.
    world.GetRandom().Seed(saved.seed);
    journal->BeginReplay(path, saved, {}, onLastMove);
    newMatch->Raise();
    std::string error;
    for (long frame = 0; journal->Replaying() && frame < kReplayFrameCap; ++frame) {
        world.Step(frameSeconds);
        if (!journal->ReplayError().empty()) break;
        // Null once the last saved move was seen but its turn has not ended; the loop then goes on
        // stepping without playing for the human.
        const JournalMove* move = journal->NextReplayedMove();
        if (human->TurnPending() && move) {
            if (move->seat != 0 || move->pass) return "seat 0's turn came where the saved match has none";
            if (!PlayHumanMove(*human, *seat0, move->tile, move->end, error)) return "saved move " + error;
        }
    }
    // A mismatch leaves the loop with the replay still running, so it has to be reported ahead of
    // the general message below.
    if (!journal->ReplayError().empty()) return journal->ReplayError();
    if (journal->Replaying()) return "the saved match never came back to its last turn";
    return "";
}
