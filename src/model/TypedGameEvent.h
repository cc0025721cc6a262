#pragma once

#include <algorithm>
#include <vector>

#include "platform/engine/DataAsset.h"

// What a typed channel calls when it is raised: its listener components
// (model/TypedGameEventListener.h). Kept apart from them so that the
// channels' users need not see the component machinery.
template <class T>
class TypedGameEventReceiver {
public:
    virtual void OnEventRaised(const T& element) = 0;

protected:
    ~TypedGameEventReceiver() = default;
};

// An event channel with one payload. Raising calls the listeners in the
// order they registered, each with the same element. The list is kept for the
// asset's whole life (no enable handler). Listeners must not register or
// unregister on this channel during its raise; if one does anyway, the raise
// walks by index and stays memory-safe.
template <class T>
class TypedGameEventSO : public engine::DataAsset {
public:
    void RegisterListener(TypedGameEventReceiver<T>* listener) { listeners.push_back(listener); }
    void UnregisterListener(TypedGameEventReceiver<T>* listener) {
        auto it = std::find(listeners.begin(), listeners.end(), listener);
        if (it != listeners.end()) listeners.erase(it);
    }
    void Raise(const T& element) {
        for (size_t i = 0; i < listeners.size(); ++i) listeners[i]->OnEventRaised(element);
    }
    size_t ListenerCount() const { return listeners.size(); }

private:
    std::vector<TypedGameEventReceiver<T>*> listeners;
};
