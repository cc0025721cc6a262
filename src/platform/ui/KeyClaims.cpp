/*
 * Keeps the claimed key names in a service of the world, stamped with a frame number. Both calls
 * go through one lookup that empties the list when the frame has changed, so nothing has to clear
 * it at a frame's end.
 */
#include "platform/ui/KeyClaims.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/World.h"

namespace engine {

namespace {

struct ClaimedKeys {
    // The largest value, so the first lookup finds a different frame and stamps the list.
    uint64_t frame = ~uint64_t{0};
    std::vector<std::string> keys;
};

// The claims of the world's current frame (older ones are dropped).
ClaimedKeys& Current(World& world) {
    auto* claims = world.Service<ClaimedKeys>();
    if (!claims) {
        world.SetService(std::make_shared<ClaimedKeys>());
        claims = world.Service<ClaimedKeys>();
    }
    const uint64_t frame = world.GetTime().FrameCount();
    if (claims->frame != frame) {
        claims->frame = frame;
        claims->keys.clear();
    }
    return *claims;
}

}  // namespace

bool KeyClaims::Claimed(World& world, const std::string& key) {
    const std::vector<std::string>& keys = Current(world).keys;
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

void KeyClaims::Claim(World& world, const std::string& key) {
    if (!Claimed(world, key)) Current(world).keys.push_back(key);
}

}  // namespace engine
