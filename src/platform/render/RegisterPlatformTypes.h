#pragma once

namespace engine {

class TypeRegistry;

// Registers the configurable platform classes (sprites, renderers, colliders,
// UI elements, audio sources, ...). Called before the game's own types.
void RegisterPlatformTypes(TypeRegistry& registry);

}  // namespace engine
