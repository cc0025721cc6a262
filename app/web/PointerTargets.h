#pragma once

#include <string>

namespace engine {
class World;
}

namespace web {

// What a player could tap or drag right now, in the canvas's pixels (origin
// top-left), as JSON: the canvas size, whether the human's turn waits for a
// drag, the human's playable tiles, the glowing ends a held tile fits, and
// the buttons that would take a tap. Read by the page's browser test, which
// plays by synthesised touches as a player would.
std::string PointerTargetsJson(engine::World& world);

}  // namespace web
