/*
 * Registers the clip and source types in one call; only clips need `sounds`, to look up names.
 */
#include "platform/audio/RegisterAudioTypes.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"

namespace audio {

void RegisterAudioTypes(engine::TypeRegistry& registry, const ClipSource& sounds) {
    AudioClip::Register(registry, sounds);
    AudioSource::Register(registry);
}

}  // namespace audio
