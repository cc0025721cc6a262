#include "platform/audio/RegisterAudioTypes.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"

namespace audio {

void RegisterAudioTypes(engine::TypeRegistry& registry) {
    AudioClip::Register(registry);
    AudioSource::Register(registry);
}

}  // namespace audio
