/*
 * Declares the single entry point that registers the input types.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

void RegisterInputTypes(engine::TypeRegistry& registry);
