/*
 * Declares the single registration entry point, needing only a forward-declared registry.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

void RegisterSettingsTypes(engine::TypeRegistry& registry);
