#pragma once

namespace engine {
class TypeRegistry;
}

namespace audio {
void RegisterAudioTypes(engine::TypeRegistry& registry);
}
