/*
 * Declares the single call that registers the table's types.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

void RegisterTableTypes(engine::TypeRegistry& registry);
