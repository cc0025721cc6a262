#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/engine/Handle.h"

namespace engine {

// An ordered list of components, kept by holders that outlive scenes (data
// assets), that drops each component once its object is destroyed: reading it
// never yields a pointer to a destroyed component, whatever the configuration
// forgot to clear. It reads like a std::vector<T*>.
//
// The check costs one comparison per read while no object was destroyed;
// after a destruction, the next read drops the dead entries. Destruction
// happens at frame end (or when a scene is unloaded), never while game code
// walks a list. A component made without an object (in a test) counts as live.
template <class T>
class LiveComponentList {
public:
    using const_iterator = typename std::vector<T*>::const_iterator;

    const_iterator begin() const {
        Prune();
        return items_.begin();
    }
    const_iterator end() const {
        Prune();
        return items_.end();
    }
    size_t size() const {
        Prune();
        return items_.size();
    }
    bool empty() const { return size() == 0; }
    T* operator[](size_t i) const {
        Prune();
        return items_[i];
    }
    T* front() const {
        Prune();
        return items_.front();
    }
    T* back() const {
        Prune();
        return items_.back();
    }
    operator const std::vector<T*>&() const {
        Prune();
        return items_;
    }

    friend bool operator==(const LiveComponentList& a, const std::vector<T*>& b) {
        return static_cast<const std::vector<T*>&>(a) == b;
    }

    LiveComponentList& operator=(const std::vector<T*>& items) {
        clear();
        append(items);
        return *this;
    }

    void push_back(T* item) {
        Prune();
        const ObjectRef owner = item ? item->OwnerRef() : ObjectRef{};
        if (!table_ && owner.Table()) {
            table_ = owner.Table();
            seen_ = table_->Releases();
        }
        items_.push_back(item);
        owners_.push_back(owner);
    }
    void append(const std::vector<T*>& items) {
        for (T* item : items) push_back(item);
    }
    const_iterator erase(const_iterator at) {
        Prune();
        const auto index = at - items_.cbegin();
        owners_.erase(owners_.begin() + index);
        return items_.erase(at);
    }
    void clear() {
        items_.clear();
        owners_.clear();
    }

private:
    // Every read comes here: the check stays inline, the rare walk does not.
    void Prune() const {
        if (table_ && table_->Releases() != seen_) DropDestroyed();
    }
    [[gnu::noinline]] void DropDestroyed() const {
        seen_ = table_->Releases();
        size_t kept = 0;
        for (size_t i = 0; i < items_.size(); ++i) {
            // Unowned entries (no table) stay; owned ones stay while their object lives.
            if (owners_[i].Table() && !owners_[i]) continue;
            items_[kept] = items_[i];
            owners_[kept] = owners_[i];
            ++kept;
        }
        items_.resize(kept);
        owners_.resize(kept);
    }

    mutable std::vector<T*> items_;
    mutable std::vector<ObjectRef> owners_;  // beside items_, the object of each
    const ObjectTable* table_ = nullptr;     // the world's, from the first owned item
    mutable uint64_t seen_ = 0;              // table_->Releases() when last pruned
};

}  // namespace engine
