#pragma once

namespace engine {

class TypeRegistry;

// The on-screen UI elements: image, text and button.
void RegisterPlatformUiTypes(TypeRegistry& registry);

}  // namespace engine
