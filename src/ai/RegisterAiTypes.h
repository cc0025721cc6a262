/*
 * Declares the one function that registers the computer players' types.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

void RegisterAiTypes(engine::TypeRegistry& registry);
