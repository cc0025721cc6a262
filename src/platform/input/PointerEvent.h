#pragma once

#include "platform/engine/Math.h"

namespace engine {

// One thing the player did with the mouse or a finger. Positions are screen
// pixels with the origin at the bottom-left corner and y up, the convention
// of Camera::ScreenToWorldPoint.
struct PointerEvent {
    enum class Kind { Press, Move, Release, TouchDown, TouchMove, TouchUp, TouchCancel };
    Kind kind = Kind::Move;
    Vec2 position;
    int fingerId = 0;  // touches only
};

}  // namespace engine
