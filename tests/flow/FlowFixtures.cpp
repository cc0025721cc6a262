/*
 * Lets the flow tests write hands and expected sets as short strings and hook plain callbacks to
 * event channels.
 */
#include "flow/FlowFixtures.h"

#include <sstream>

#include "model/DominoTileValues.h"
#include "model/GameEventListener.h"
#include "platform/engine/SceneObject.h"
#include "table/TableFixtures.h"

// Characters 0 and 2 are the numbers, so each must be one digit.
void FlowTable::Give(int seat, const std::string& tiles) const {
    std::istringstream in(tiles);
    std::string tile;
    while (in >> tile) Hand(seat)->Add(MakeTile(*world, tile[0] - '0', tile[2] - '0'));
}

void FlowTable::Listen(GameEventSO* channel, std::function<void()> f) const {
    auto* listener = world->CreateObject("Listener")->AddComponent<GameEventListener>();
    listener->callback.AddListener(std::move(f));
    listener->gameEvent = channel;
    channel->RegisterListener(listener);
}

std::string Tiles(const DominoesRuntimeSetSO* set) {
    std::string out;
    // A space goes only between tiles; an empty set gives an empty string.
    for (const DominoTileValues* t : set->items) out += (out.empty() ? "" : " ") + t->tileValues().ToString();
    return out;
}
