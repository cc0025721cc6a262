#pragma once

#include <algorithm>
#include <vector>

#include "model/GameEventSO.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/LiveComponentList.h"

// An ordered set of references shared by data assets and scene components.
// It owns none of its items; the change channel is raised after each change.
// The set outlives the scene its items belong to: an item whose object is
// destroyed leaves the set (without a change event), so a set that the
// configuration does not clear between rounds holds no dead tile.
// Its changes are not virtual: nothing overrides them, and a virtual one is
// instantiated wherever the set is, which needs the item's class whole even
// in files that only name the set.
template <class T>
class RuntimeSetSO : public engine::DataAsset {
public:
    GameEventSO* onRuntimeSetChanged = nullptr;
    bool clearOnEnabled = false;
    engine::LiveComponentList<T> items;

    int ItemsCount() const { return static_cast<int>(items.size()); }

    void Add(T* t) {
        items.push_back(t);
        raiseOnSetChangedEvent();
    }
    // Appends all in order and raises once, also for an empty array.
    void Add(const std::vector<T*>& t) {
        items.append(t);
        raiseOnSetChangedEvent();
    }
    // Removes the first occurrence; an absent item changes and raises nothing.
    void Remove(T* t) {
        auto it = std::find(items.begin(), items.end(), t);
        if (it == items.end()) return;
        items.erase(it);
        raiseOnSetChangedEvent();
    }
    void RemoveAtIndex(int i) {
        if (i < ItemsCount()) Remove(items[static_cast<size_t>(i)]);
    }
    void RemoveAll() {
        if (items.empty()) return;
        items.clear();
        raiseOnSetChangedEvent();
    }

    void OnEnable() override {
        if (clearOnEnabled) items.clear();
    }

protected:
    void raiseOnSetChangedEvent() {
        if (onRuntimeSetChanged) onRuntimeSetChanged->Raise();
    }
};
