#pragma once

#include <functional>
#include <string>

#include "game/MatchJournal.h"
#include "model/DominoValues.h"

namespace engine {
class World;
}
class HumanTurnPlayStrategySO;
class PlayerTurnPlayProcessorSO;

// Makes the human seat's move `tile` on end `end` (0 or 1); false with
// `error` when seat 0 does not hold it or it does not fit there.
bool PlayHumanMove(HumanTurnPlayStrategySO& human, const PlayerTurnPlayProcessorSO& seat0, DominoValues tile, int end,
                   std::string& error);

// Continues a saved match in a world that shows the Game scene (the window):
// a fresh match from the saved seed with the saved players and winning
// score, replayed unseen at full speed, seat 0's moves taken from the
// journal, until its last saved turn has ended; recording into `path` goes
// on from there. `onLastMove` runs once the last saved move is made again:
// from there on the match is new to the player. Returns "" when caught up,
// else why it could not be done (the world then holds a fresh match that
// nobody has played).
std::string ContinueSavedMatch(engine::World& world, const MatchJournal& saved, const std::string& path,
                               float frameSeconds, const std::function<void()>& onLastMove);
