#pragma once

#include <string>

namespace engine {

class World;

// The keys pressed in the current frame that something has already acted
// on: a press is acted on once, by whichever component's turn in the frame
// comes first (a screen's focus, a shortcut, the hand), so that a key that
// closes one screen does not also work the one it uncovers.
class KeyClaims {
public:
    static bool Claimed(World& world, const std::string& key);
    static void Claim(World& world, const std::string& key);
};

}  // namespace engine
