#pragma once

namespace engine {
class TypeRegistry;
}

namespace audio {
class ClipSource;

// The clips name the sounds of `sounds`, which outlives the registry.
void RegisterAudioTypes(engine::TypeRegistry& registry, const ClipSource& sounds);
}  // namespace audio
