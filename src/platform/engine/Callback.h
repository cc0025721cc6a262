#pragma once

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace engine {

// One bound connection: calls an operation, given the list's argument (or
// null for a list without one). Like std::function, but a bound operation
// (object, member function, owner handle and a small fixed argument) is held
// in place: scenes are renewed every round and wire dozens of these, so
// binding one must not allocate.
class Callback {
public:
    // Room for an object, a member function, an owner handle and a string.
    static constexpr size_t kInlineSize = 80;

    Callback() = default;
    template <class F>
    requires(!std::is_same_v<std::decay_t<F>, Callback> && std::is_invocable_v<std::decay_t<F>&, const void*>)
        Callback(F&& f) {  // NOLINT: converts like std::function
        using T = std::decay_t<F>;
        if constexpr (kFitsInline<T>) {
            ::new (static_cast<void*>(buffer_)) T(std::forward<F>(f));
        } else {
            *reinterpret_cast<T**>(buffer_) = new T(std::forward<F>(f));
        }
        ops_ = &kOps<T>;
        call_ = kOps<T>.call;
    }
    Callback(const Callback& other) : ops_(other.ops_), call_(other.call_) {
        if (ops_) ops_->copy(buffer_, other.buffer_);
    }
    Callback(Callback&& other) noexcept : ops_(other.ops_), call_(other.call_) {
        if (ops_) ops_->move(buffer_, other.buffer_);
        other.ops_ = nullptr;
        other.call_ = nullptr;
    }
    Callback& operator=(const Callback& other) {
        if (this != &other) *this = Callback(other);
        return *this;
    }
    Callback& operator=(Callback&& other) noexcept {
        if (this == &other) return *this;
        Reset();
        ops_ = other.ops_;
        call_ = other.call_;
        if (ops_) ops_->move(buffer_, other.buffer_);
        other.ops_ = nullptr;
        other.call_ = nullptr;
        return *this;
    }
    ~Callback() { Reset(); }

    explicit operator bool() const { return ops_ != nullptr; }
    // Calling an empty callback does nothing.
    void operator()(const void* argument) const {
        if (call_) call_(const_cast<unsigned char*>(buffer_), argument);
    }

private:
    struct Ops {
        void (*call)(void* self, const void* argument);
        void (*copy)(void* to, const void* from);
        void (*move)(void* to, void* from);  // leaves `from` destroyed
        void (*destroy)(void* self);
    };

    template <class T>
    static constexpr bool kFitsInline =
        sizeof(T) <= kInlineSize && alignof(T) <= alignof(std::max_align_t) && std::is_nothrow_move_constructible_v<T>;

    template <class T>
    static T& Target(void* buffer) {
        if constexpr (kFitsInline<T>)
            return *std::launder(reinterpret_cast<T*>(buffer));
        else
            return **reinterpret_cast<T**>(buffer);
    }

    template <class T>
    static constexpr Ops kOps{[](void* self, const void* argument) { Target<T>(self)(argument); },
                              [](void* to, const void* from) {
                                  const T& source = Target<T>(const_cast<void*>(from));
                                  if constexpr (kFitsInline<T>)
                                      ::new (to) T(source);
                                  else
                                      *reinterpret_cast<T**>(to) = new T(source);
                              },
                              [](void* to, void* from) {
                                  if constexpr (kFitsInline<T>) {
                                      T& source = Target<T>(from);
                                      ::new (to) T(std::move(source));
                                      source.~T();
                                  } else {
                                      *reinterpret_cast<T**>(to) = *reinterpret_cast<T**>(from);
                                  }
                              },
                              [](void* self) {
                                  if constexpr (kFitsInline<T>)
                                      Target<T>(self).~T();
                                  else
                                      delete &Target<T>(self);
                              }};

    void Reset() {
        if (ops_) ops_->destroy(buffer_);
        ops_ = nullptr;
        call_ = nullptr;
    }

    alignas(std::max_align_t) unsigned char buffer_[kInlineSize];
    const Ops* ops_ = nullptr;
    // ops_->call, held beside it: a call is the one operation raising makes,
    // so it costs one load fewer.
    void (*call_)(void* self, const void* argument) = nullptr;
};

}  // namespace engine
