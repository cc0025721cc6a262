#pragma once

#include <algorithm>
#include <vector>

#include "platform/engine/CallbackList.h"
#include "platform/engine/Component.h"
#include "platform/engine/DataAsset.h"

template <class T>
class TypedGameEventListener;

// An event channel with one payload. Raising calls the listeners in the
// order they registered, each with the same element. The list is kept for the
// asset's whole life (no enable handler). Listeners must not register or
// unregister on this channel during its raise; if one does anyway, the raise
// walks by index and stays memory-safe.
template <class T>
class TypedGameEventSO : public engine::DataAsset {
public:
    void RegisterListener(TypedGameEventListener<T>* listener) { listeners.push_back(listener); }
    void UnregisterListener(TypedGameEventListener<T>* listener) {
        auto it = std::find(listeners.begin(), listeners.end(), listener);
        if (it != listeners.end()) listeners.erase(it);
    }
    void Raise(const T& element) {
        for (size_t i = 0; i < listeners.size(); ++i) listeners[i]->OnEventRaised(element);
    }
    size_t ListenerCount() const { return listeners.size(); }

private:
    std::vector<TypedGameEventListener<T>*> listeners;
};

// A listener component of a typed channel; registered exactly while enabled.
template <class T>
class TypedGameEventListener : public engine::Component {
public:
    virtual TypedGameEventSO<T>* TargetGameEvent() const = 0;
    virtual const engine::CallbackList<T>& ListenerCallback() const = 0;

    void OnEventRaised(const T& element) { ListenerCallback().Invoke(element); }

protected:
    void OnEnable() override {
        if (auto* e = TargetGameEvent()) e->RegisterListener(this);
    }
    void OnDisable() override {
        if (auto* e = TargetGameEvent()) e->UnregisterListener(this);
    }
};
