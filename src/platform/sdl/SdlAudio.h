#pragma once

#include <memory>
#include <string>

namespace audio {
class AudioBackend;
}

namespace sdl {

// Opens the sound output through SDL2_mixer in the synthesiser's format
// (44.1 kHz, 16-bit stereo; SDL converts for the device). Null with `why`
// filled when there is no audio device; the game then plays silently.
std::shared_ptr<audio::AudioBackend> OpenSdlAudio(std::string& why);

}  // namespace sdl
