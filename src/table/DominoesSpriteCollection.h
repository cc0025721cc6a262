#pragma once

#include <vector>

namespace engine {
class Sprite;
class TypeRegistry;
}  // namespace engine

// The face pictures of the tiles whose larger number is this collection's
// index, indexed by the smaller number (collection a holds 0 … a).
struct DominoesSpriteCollection {
    std::vector<engine::Sprite*> dominoesNumberSprites;

    static void Register(engine::TypeRegistry& registry);
};
