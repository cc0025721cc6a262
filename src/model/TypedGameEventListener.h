/*
 * Links a typed channel to a component's callback list: enabling registers the component with the
 * channel, a raise then comes in through OnEventRaised, and that passes the element on to the
 * callbacks.
 */
#pragma once

#include "model/TypedGameEvent.h"
#include "platform/engine/CallbackList.h"
#include "platform/engine/Component.h"

// A listener component of a typed channel; registered exactly while enabled.
template <class T>
class TypedGameEventListener : public engine::Component, public TypedGameEventReceiver<T> {
public:
    virtual TypedGameEventSO<T>* TargetGameEvent() const = 0;
    virtual const engine::CallbackList<T>& ListenerCallback() const = 0;

    void OnEventRaised(const T& element) final { ListenerCallback().Invoke(element); }

protected:
    void OnEnable() override {
        if (auto* e = TargetGameEvent()) e->RegisterListener(this);
    }
    void OnDisable() override {
        // TargetGameEvent must still give the channel it gave on enable, or the registration would
        // stay behind there.
        if (auto* e = TargetGameEvent()) e->UnregisterListener(this);
    }
};
