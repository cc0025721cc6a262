/*
 * Declares the single call that registers the advert types, with TypeRegistry forward-declared.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

void RegisterAdsTypes(engine::TypeRegistry& registry);
