#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/engine/Callback.h"

namespace engine {

struct CallbackListBase {
    std::vector<Callback> calls;
    size_t Count() const { return calls.size(); }
    void Clear() { calls.clear(); }
    void AddCallback(Callback c) { calls.push_back(std::move(c)); }

protected:
    void InvokeWith(const void* argument) const {
        // By place, read afresh at every step: a call may append listeners to
        // this very list, which may move it.
        for (size_t i = 0; calls.data() + i < calls.data() + calls.size(); ++i) calls.data()[i](argument);
    }
};

// A configured, ordered list of operations; Invoke runs them in list order.
// CallbackList<> takes no argument, CallbackList<T> passes one T on.
template <class T = void>
class CallbackList : public CallbackListBase {
public:
    using Argument = T;
    void Invoke(const T& argument) const { InvokeWith(&argument); }
    void AddListener(std::function<void(const T&)> f) {
        calls.push_back([f = std::move(f)](const void* a) { f(*static_cast<const T*>(a)); });
    }
};

template <>
class CallbackList<void> : public CallbackListBase {
public:
    using Argument = void;
    void Invoke() const { InvokeWith(nullptr); }
    void AddListener(std::function<void()> f) {
        calls.push_back([f = std::move(f)](const void*) { f(); });
    }
};

}  // namespace engine
