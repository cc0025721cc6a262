#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class SceneObject;

// Slots of live scene objects with a generation per slot: a handle names a
// slot and the generation it saw, so it reads as empty once the object is gone
// even if the slot was reused.
class ObjectTable {
public:
    struct Slot {
        SceneObject* object = nullptr;
        uint32_t generation = 1;
    };

    // Every object built and destroyed takes and gives back a slot: inline.
    uint32_t Acquire(SceneObject* object) {
        if (free_.empty()) return Append(object);
        const uint32_t slot = free_.back();
        free_.pop_back();
        slots_[slot].object = object;
        return slot;
    }
    void Release(uint32_t slot) {
        slots_[slot].object = nullptr;
        ++slots_[slot].generation;
        free_.push_back(slot);
        if (holds_ > 0)
            unpublished_ = true;
        else
            ++releases_;
    }
    SceneObject* Lookup(uint32_t slot, uint32_t generation) const {
        return slot < slots_.size() && slots_[slot].generation == generation ? slots_[slot].object : nullptr;
    }
    uint32_t Generation(uint32_t slot) const { return slots_[slot].generation; }
    size_t LiveCount() const { return slots_.size() - free_.size(); }
    // Changes when objects are gone: holders of many references look at them
    // again only then. Within a hold (a scene torn down, the frame's
    // destructions) it changes once, at the end: the dying objects' memory
    // lives until after it, and a holder walks its list once, not once per object.
    uint64_t Releases() const { return releases_; }
    void HoldReleases() { ++holds_; }
    void PublishReleases() {
        if (--holds_ == 0 && unpublished_) {
            ++releases_;
            unpublished_ = false;
        }
    }

private:
    uint32_t Append(SceneObject* object);

    std::vector<Slot> slots_;
    std::vector<uint32_t> free_;
    uint64_t releases_ = 0;
    int holds_ = 0;
    bool unpublished_ = false;
};

// A reference to a scene object that reads as empty once the object is
// destroyed or when it was never set.
class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(const ObjectTable* table, uint32_t slot, uint32_t generation)
        : table_(table), slot_(slot), generation_(generation) {}

    SceneObject* Get() const { return table_ ? table_->Lookup(slot_, generation_) : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    SceneObject* operator->() const { return Get(); }
    // The table the object lives in; null for a reference never set.
    const ObjectTable* Table() const { return table_; }
    friend bool operator==(const ObjectRef& a, const ObjectRef& b) {
        return a.table_ == b.table_ && a.slot_ == b.slot_ && a.generation_ == b.generation_;
    }

private:
    const ObjectTable* table_ = nullptr;
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

// A reference to a component, empty once its scene object is destroyed.
template <class T>
class ComponentRef {
public:
    ComponentRef() = default;
    ComponentRef(ObjectRef owner, T* component) : owner_(owner), component_(component) {}
    template <class U>
    ComponentRef(const ComponentRef<U>& other) : owner_(other.Owner()), component_(other.Raw()) {}

    T* Get() const { return owner_ ? component_ : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    const ObjectRef& Owner() const { return owner_; }
    T* Raw() const { return component_; }
    friend bool operator==(const ComponentRef& a, const ComponentRef& b) { return a.Get() == b.Get(); }

private:
    ObjectRef owner_;
    T* component_ = nullptr;
};

}  // namespace engine
