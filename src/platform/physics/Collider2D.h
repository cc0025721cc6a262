#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/physics/Shape2D.h"

namespace engine {

class TypeRegistry;

// A 2D collider on a scene object: its shape follows the object's world
// transform, and its layer and tag are the object's. While enabled on an
// active object it is known to the world's Physics2D: point tests find it,
// and at every physics step the components of both objects hear
// OnTriggerEnter2D / OnTriggerExit2D when it starts or stops overlapping
// another collider, as long as one of the two is a trigger.
class Collider2D : public Component {
public:
    bool isTrigger = false;
    Vec2 offset{0, 0};  // centre of the shape in the object's local space

    const std::string& Tag() const;
    const std::string& Layer() const;

    virtual Shape2D WorldShape() const = 0;
    bool OverlapPoint(Vec2 worldPoint) const { return WorldShape().Contains(worldPoint); }

    // Order in which colliders were first enabled; ties among query results
    // and the order of trigger notifications follow it.
    uint64_t Serial() const { return serial_; }

    static void Register(TypeRegistry& registry);

protected:
    void OnEnable() override;
    void OnDisable() override;
    Vec2 WorldCenter() const;

private:
    friend class Physics2D;
    uint64_t serial_ = 0;  // 0 until first enabled
};

}  // namespace engine
