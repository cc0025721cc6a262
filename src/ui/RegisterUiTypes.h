/*
 * Declares the single entry point for registering the UI types.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

void RegisterUiTypes(engine::TypeRegistry& registry);
