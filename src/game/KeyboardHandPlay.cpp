/*
 * Turns the key presses of a frame into focus moves, a question about the end, or a played tile.
 * Update does this in order: it checks that the turn is open, claims the keys, finds the focused
 * tile in the sorted hand, then handles the keys one by one. Focus is the one place that changes
 * the focused tile, and it also closes an open question, so Play and the arrow keys both go
 * through it. choosing_ and chosenEnd_ carry the question from one frame to the next.
 */
#include "game/KeyboardHandPlay.h"

#include <algorithm>
#include <string>
#include <vector>

#include "flow/HumanTurnPlayStrategySO.h"
#include "flow/PlayerTurnPlayProcessorSO.h"
#include "game/MatchResumer.h"
#include "model/DominoTileValues.h"
#include "model/DominoesRuntimeSetSO.h"
#include "model/TableCoverSO.h"
#include "model/TableSideEnumSO.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"
#include "platform/input/Input.h"
#include "platform/ui/KeyClaims.h"
#include "platform/ui/KeyboardButtonFocus.h"

// Lowers the old tile before reading the new one's position, so focusing the same tile twice does
// not lift it twice. The old tile goes back only if it still stands exactly where the lift put it;
// one that was moved meanwhile keeps its new place.
void KeyboardHandPlay::Focus(DominoTileValues* tile) {
    if (DominoTileValues* old = focused_.Get()) {
        engine::SceneObject& o = old->Owner();
        const engine::Vec3 p = o.LocalPosition();
        if (p.x == restingPosition_.x && p.y == restingPosition_.y + focusLift) o.SetLocalPosition(restingPosition_);
    }
    focused_ = tile ? engine::MakeComponentRef(tile) : engine::ComponentRef<DominoTileValues>{};
    // Runs before choosing_ is cleared, so a listener that asks ChosenEnd() still gets the end
    // named last.
    if (choosing_) onEndChoiceEnded.Invoke();
    choosing_ = false;
    // The mark rides on the focused tile; back here, hidden, without one.
    if (engine::SceneObject* mark = focusMark.Get()) {
        mark->SetParent(tile ? &tile->Owner() : &Owner(), false);
        mark->SetLocalPosition({0, 0, 0});
        mark->SetActive(tile != nullptr);
    }
    if (!tile) return;
    engine::SceneObject& o = tile->Owner();
    restingPosition_ = o.LocalPosition();
    o.SetLocalPosition({restingPosition_.x, restingPosition_.y + focusLift, restingPosition_.z});
}

// Stores the end before raising the event, so listeners find ChosenEnd() already up to date. An
// end beyond the listed ones is stored but not announced.
void KeyboardHandPlay::AskForEnd(int end) {
    const std::vector<TableSideEnumSO*>& ends = humanTurnProcessor->TableSides();
    choosing_ = true;
    chosenEnd_ = end;
    if (static_cast<size_t>(end) < ends.size()) onEndChoiceShown.Invoke(TurnPlayDecision(focused_.Get(), ends[end]));
}

void KeyboardHandPlay::Play(DominoTileValues* tile, int end) {
    // The values are copied first because Focus(nullptr) drops the reference to the tile; it also
    // lowers the tile and closes the question before the move is made.
    const DominoValues values = tile->tileValues();
    Focus(nullptr);
    std::string error;
    PlayHumanMove(*humanPlayer, *humanTurnProcessor, values, end, error);
}

void KeyboardHandPlay::Update() {
    if (!humanPlayer || !humanTurnProcessor) return;
    // A screen over the table (the round's end, a question) has the keys.
    const bool open = humanPlayer->TurnPending() && humanPlayer->StandByPlayerHand() &&
                      !(tableCover && tableCover->IsCovered()) && !engine::KeyboardButtonFocus::AnyShown(GetWorld());
    if (!open) {
        // A covered table during the person's turn keeps the focus and any open question; only a
        // turn that is no longer pending clears them.
        if (focused_.Get() && !humanPlayer->TurnPending()) Focus(nullptr);
        return;
    }
    // The hand's keys of this frame that nothing else has acted on.
    engine::World& world = GetWorld();
    std::vector<std::string> keys;
    for (const std::string& k : engine::Input::Of(world).KeysDown())
        if ((k == "Left" || k == "Right" || k == "Return" || k == "Space" || k == "1" || k == "2") &&
            !engine::KeyClaims::Claimed(world, k)) {
            // Claimed even if the key turns out to do nothing below, such as 1 with no question
            // open. Keys pressed while the table is not open are left unclaimed by the return
            // above.
            engine::KeyClaims::Claim(world, k);
            keys.push_back(k);
        }
    if (keys.empty()) return;

    // The hand from left to right, as the person sees it.
    std::vector<DominoTileValues*> hand = humanPlayer->StandByPlayerHand()->items;
    // Sorts a copy, so the order of the hand's own set stays as it is.
    std::sort(hand.begin(), hand.end(), [](DominoTileValues* a, DominoTileValues* b) {
        return a->Owner().Position().x < b->Owner().Position().x;
    });
    const std::vector<TableSideEnumSO*>& ends = humanTurnProcessor->TableSides();
    const auto fits = [&ends](const DominoTileValues* t, size_t end) {
        return end < ends.size() && t->hasValue(ends[end]->tableSideValue.Value());
    };
    DominoTileValues* focused = focused_.Get();
    auto at = std::find(hand.begin(), hand.end(), focused);
    // Reached with no focus yet, or when the focused tile has left the hand. Focus then also ends
    // a question about the old tile, and the pressed key is still handled below, so Return can
    // play at once.
    if (at == hand.end()) {
        // The focus starts on the first tile that can be played.
        at = std::find_if(hand.begin(), hand.end(), [&](DominoTileValues* t) { return fits(t, 0) || fits(t, 1); });
        if (at == hand.end()) at = hand.begin();
        if (at == hand.end()) return;
        Focus(*at);
        focused = *at;
    }

    for (const std::string& key : keys) {
        // Keys of one frame count in order: Return, Right, Return on a tile that fits two
        // different ends asks, names end 1 and plays there.
        if (choosing_) {
            if ((key == "Left" || key == "1") && chosenEnd_ != 0) AskForEnd(0);
            if ((key == "Right" || key == "2") && chosenEnd_ != 1) AskForEnd(1);
            if (key == "Return" || key == "Space") {
                Play(focused, chosenEnd_);
                // Later keys are dropped, since hand and at describe the table before the move.
                return;
            }
            continue;
        }
        if (key == "Left" && at != hand.begin()) Focus(*--at);
        if (key == "Right" && at + 1 != hand.end()) Focus(*++at);
        focused = *at;
        if (key == "Return" || key == "Space") {
            const bool first = fits(focused, 0), second = fits(focused, 1);
            // With ends 6 and 6, tile 6-3 goes on end 0 unasked; with ends 6 and 3 it asks. With
            // ends 6 and 2, tile 2-5 goes straight to end 1, and with 6 and 1 nothing happens.
            const bool sameNumber =
                ends.size() > 1 && ends[0]->tableSideValue.Value() == ends[1]->tableSideValue.Value();
            if (first && second && !sameNumber) {
                AskForEnd(0);
            } else if (first || second) {
                Play(focused, first ? 0 : 1);
                return;
            }
        }
    }
}

void KeyboardHandPlay::Register(engine::TypeRegistry& registry) {
    using Self = KeyboardHandPlay;
    registry.Component<Self>("KeyboardHandPlay")
        .Field("humanPlayer", &Self::humanPlayer)
        .Field("humanTurnProcessor", &Self::humanTurnProcessor)
        .Field("tableCover", &Self::tableCover)
        .Field("focusLift", &Self::focusLift)
        .Field("focusMark", &Self::focusMark)
        .Event("onEndChoiceShown", &Self::onEndChoiceShown)
        .Event("onEndChoiceEnded", &Self::onEndChoiceEnded);
}
