# Before the libraries, for the web build: C++ exceptions on (the
# configuration loader reports errors through them; emscripten drops them
# unless asked; its clang 14 warns on the only coroutine header its libc++
# has), and the header-only libraries from scripts/web's prefix
# instead of the system's include folder.
add_compile_options(-fexceptions -Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions)
add_library(nlohmann_json INTERFACE)
add_library(nlohmann_json::nlohmann_json ALIAS nlohmann_json)
target_include_directories(nlohmann_json SYSTEM INTERFACE ${DOMINOES_WEB_PREFIX}/include)
