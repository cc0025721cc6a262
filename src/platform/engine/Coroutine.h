#pragma once

// The standard coroutine types. Emscripten's libc++ (clang 14) ships them only
// as <experimental/coroutine>, where the compiler also looks for them; the
// names used by the engine are brought into std from there.
#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
