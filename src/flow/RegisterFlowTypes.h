/*
 * Declares the single entry point that registers the flow types.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

void RegisterFlowTypes(engine::TypeRegistry& registry);
