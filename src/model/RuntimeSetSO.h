#pragma once

#include <algorithm>
#include <vector>

#include "model/GameEventSO.h"
#include "platform/engine/DataAsset.h"

// An ordered set of references shared by data assets and scene components.
// It owns none of its items; the change channel is raised after each change.
template <class T>
class RuntimeSetSO : public engine::DataAsset {
public:
    GameEventSO* onRuntimeSetChanged = nullptr;
    bool clearOnEnabled = false;
    std::vector<T*> items;

    int ItemsCount() const { return static_cast<int>(items.size()); }

    virtual void Add(T* t) {
        items.push_back(t);
        raiseOnSetChangedEvent();
    }
    // Appends all in order and raises once, also for an empty array.
    virtual void Add(const std::vector<T*>& t) {
        items.insert(items.end(), t.begin(), t.end());
        raiseOnSetChangedEvent();
    }
    // Removes the first occurrence; an absent item changes and raises nothing.
    virtual void Remove(T* t) {
        auto it = std::find(items.begin(), items.end(), t);
        if (it == items.end()) return;
        items.erase(it);
        raiseOnSetChangedEvent();
    }
    virtual void RemoveAtIndex(int i) {
        if (i < ItemsCount()) Remove(items[static_cast<size_t>(i)]);
    }
    virtual void RemoveAll() {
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
