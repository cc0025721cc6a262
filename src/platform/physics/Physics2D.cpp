#include "platform/physics/Physics2D.h"

#include <algorithm>
#include <memory>

#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"
#include "platform/physics/Collider2D.h"

namespace engine {

Physics2D& Physics2D::Of(World& world) {
    if (Physics2D* existing = world.Service<Physics2D>()) return *existing;
    auto physics = std::make_shared<Physics2D>(world);
    world.SetService(physics);
    World* w = &world;
    world.AddPhysicsStepHook([w] {
        if (Physics2D* p = w->Service<Physics2D>()) p->Step();
    });
    return *physics;
}

Collider2D* Physics2D::OverlapPoint(Vec2 point, const LayerMask& mask) const {
    Collider2D* best = nullptr;
    float bestZ = 0;
    for (Collider2D* c : colliders_) {
        if (!mask.Contains(c->Layer()) || !c->OverlapPoint(point)) continue;
        const float z = c->Owner().Position().z;
        // Later serials win ties: colliders are kept in serial order.
        if (!best || z <= bestZ) {
            best = c;
            bestZ = z;
        }
    }
    return best;
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 point, const LayerMask& mask) const {
    std::vector<std::pair<float, Collider2D*>> hits;
    for (Collider2D* c : colliders_)
        if (mask.Contains(c->Layer()) && c->OverlapPoint(point)) hits.emplace_back(c->Owner().Position().z, c);
    std::stable_sort(hits.begin(), hits.end(), [](const auto& x, const auto& y) {
        return x.first != y.first ? x.first < y.first : x.second->Serial() > y.second->Serial();
    });
    std::vector<Collider2D*> out;
    out.reserve(hits.size());
    for (auto& h : hits) out.push_back(h.second);
    return out;
}

void Physics2D::Add(Collider2D& collider) {
    if (collider.serial_ == 0) collider.serial_ = nextSerial_++;
    auto at = std::lower_bound(colliders_.begin(), colliders_.end(), collider.serial_,
                               [](const Collider2D* c, uint64_t serial) { return c->Serial() < serial; });
    if (at != colliders_.end() && *at == &collider) return;
    colliders_.insert(at, &collider);
}

void Physics2D::Remove(Collider2D& collider) {
    // Listed once, at its serial (see Add): a renewal removes dozens.
    auto at = std::lower_bound(colliders_.begin(), colliders_.end(), collider.serial_,
                               [](const Collider2D* c, uint64_t serial) { return c->Serial() < serial; });
    if (at != colliders_.end() && *at == &collider) colliders_.erase(at);
    if (contacts_.empty()) return;
    // Told at the next step rather than now: this runs inside OnDisable, maybe
    // in the middle of tearing an object down.
    std::erase_if(contacts_, [&](const Contact& k) {
        const bool involved = k.a.Raw() == &collider || k.b.Raw() == &collider;
        if (involved) pendingExits_.push_back(k);
        return involved;
    });
}

void Physics2D::Step() {
    std::vector<Contact> ended = std::move(pendingExits_);
    pendingExits_.clear();
    for (const Contact& k : ended) Notify(false, k);

    // Only a pair with a trigger in it can touch: with no trigger and no
    // contact to end, there is nothing to test (most steps of a match).
    const bool anyTrigger =
        std::any_of(colliders_.begin(), colliders_.end(), [](const Collider2D* c) { return c->isTrigger; });
    if (!anyTrigger && contacts_.empty()) return;

    // Snapshot: notifications may enable, disable or make colliders.
    const std::vector<Collider2D*> colliders = colliders_;
    std::vector<Shape2D> shapes;
    shapes.reserve(colliders.size());
    for (Collider2D* c : colliders) shapes.push_back(c->WorldShape());

    std::vector<Contact> now;
    for (size_t i = 0; i < colliders.size(); ++i) {
        for (size_t j = i + 1; j < colliders.size(); ++j) {
            Collider2D* a = colliders[i];
            Collider2D* b = colliders[j];
            if (!a->isTrigger && !b->isTrigger) continue;
            if (&a->Owner() == &b->Owner()) continue;
            if (!Shape2D::Overlap(shapes[i], shapes[j])) continue;
            now.push_back({MakeComponentRef(a), MakeComponentRef(b), a->Serial(), b->Serial()});
        }
    }
    // Both lists are sorted by serial pair: walk them together.
    std::vector<Contact> exits, enters;
    size_t i = 0, j = 0;
    while (i < contacts_.size() || j < now.size()) {
        if (j == now.size() || (i < contacts_.size() && contacts_[i] < now[j])) {
            exits.push_back(contacts_[i++]);
        } else if (i == contacts_.size() || now[j] < contacts_[i]) {
            enters.push_back(now[j++]);
        } else {
            ++i;
            ++j;
        }
    }
    contacts_ = std::move(now);
    for (const Contact& k : exits) Notify(false, k);
    // A contact ended meanwhile (a collider switched off by a notification)
    // has already said its exit and must not enter afterwards.
    for (const Contact& k : enters)
        if (HasContact(k)) Notify(true, k);
}

bool Physics2D::HasContact(const Contact& contact) const {
    return std::binary_search(contacts_.begin(), contacts_.end(), contact);
}

void Physics2D::Notify(bool enter, const Contact& contact) {
    auto tell = [enter](const ComponentRef<Collider2D>& self, const ComponentRef<Collider2D>& other) {
        if (!self || !other) return;
        std::vector<Component*> listeners;
        for (auto& c : self->Owner().Components()) listeners.push_back(c.get());
        for (Component* listener : listeners) {
            // A notification may tear objects down; stop once either side is gone.
            if (!self || !other) return;
            if (!listener->IsActiveAndEnabled()) continue;
            if (enter)
                listener->OnTriggerEnter2D(*other.Get());
            else
                listener->OnTriggerExit2D(*other.Get());
        }
    };
    tell(contact.a, contact.b);
    tell(contact.b, contact.a);
}

}  // namespace engine
