#pragma once

namespace engine {
class TypeRegistry;
}

// Registers every configurable class of the game, folder by folder, in a
// fixed order (a folder may build on the ones before it).
void RegisterGameTypes(engine::TypeRegistry& registry);
