#pragma once

#include <string>

namespace engine {
class World;
}

namespace sdl {

// Opens the sound output through SDL2_mixer in the clips' format (16-bit
// stereo at audio::kOutputSampleRate, 44.1 kHz; SDL converts for the device)
// and makes it the world's audio backend. Clips are rendered on a worker thread, started once
// the first frame is shown; a voice asked to play a clip still rendering
// waits for it (see the backend). False with `why` filled when there is no
// audio device; the game then plays silently.
bool InstallSdlAudio(engine::World& world, std::string& why);

}  // namespace sdl
