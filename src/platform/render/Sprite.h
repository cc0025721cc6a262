#pragma once

#include <string>

#include "platform/engine/DataAsset.h"
#include "platform/engine/Math.h"

namespace engine {

class TypeRegistry;

// A picture the renderer can draw. `picture` names one of the generated
// pictures (for example "face:6-4", "back", "felt"); `size` is its extent in
// world units before the object's scale.
class Sprite : public DataAsset {
public:
    std::string picture;
    Vec2 size{1, 1};

    static void Register(TypeRegistry& registry);
};

}  // namespace engine
