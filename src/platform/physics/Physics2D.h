#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Shape2D.h"

namespace engine {

class Collider2D;
class World;

// The world's 2D physics: the enabled colliders, point tests and trigger
// contacts. There is no motion; objects are moved by the game and the
// physics step only notices what now overlaps.
//
// At every physics step, after every FixedUpdate, the pairs that stopped
// overlapping get OnTriggerExit2D, then the pairs that started get
// OnTriggerEnter2D, each in the order of the colliders' serials; within a
// pair, the components of the first collider's object hear first. A pair
// counts when at least one collider is a trigger and the two sit on different
// objects. A collider that is disabled (or whose object is deactivated) ends
// its contacts: both sides hear OnTriggerExit2D at the next step, before the
// other exits. A destroyed collider's contacts end silently, as there is no
// collider left to name. Only enabled components hear.
class Physics2D {
public:
    explicit Physics2D(World& world) : world_(world) {}
    Physics2D(const Physics2D&) = delete;
    Physics2D& operator=(const Physics2D&) = delete;

    // The world's physics, made and hooked into the physics step on first use.
    static Physics2D& Of(World& world);

    // The collider on top at a world point among the mask's layers: nearest
    // the camera (smallest world z), then the one enabled last. Null if none.
    Collider2D* OverlapPoint(Vec2 point, const LayerMask& mask) const;
    // Every collider at the point, top first.
    std::vector<Collider2D*> OverlapPointAll(Vec2 point, const LayerMask& mask) const;

    // Finds what overlaps now and sends the trigger notifications.
    void Step();

    // Called by colliders as they are enabled and disabled.
    void Add(Collider2D& collider);
    void Remove(Collider2D& collider);

    size_t ColliderCount() const { return colliders_.size(); }
    size_t ContactCount() const { return contacts_.size(); }

private:
    struct Contact {
        ComponentRef<Collider2D> a, b;
        uint64_t serialA = 0, serialB = 0;  // serialA < serialB
        friend bool operator<(const Contact& x, const Contact& y) {
            return x.serialA != y.serialA ? x.serialA < y.serialA : x.serialB < y.serialB;
        }
    };
    void Notify(bool enter, const Contact& contact);
    bool HasContact(const Contact& contact) const;

    World& world_;
    std::vector<Collider2D*> colliders_;  // enabled colliders, by serial
    std::vector<Contact> contacts_;       // overlapping pairs, sorted
    std::vector<Contact> pendingExits_;   // ended by a disable, told at the next step
    uint64_t nextSerial_ = 1;
};

}  // namespace engine
