#pragma once

namespace engine {
class TypeRegistry;
}

// Registers the data model, channels and scene glue, in dependency order.
void RegisterModelTypes(engine::TypeRegistry& registry);
