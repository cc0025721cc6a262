#include "platform/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/Synth.h"

namespace sdl {

namespace {

// One mixer channel per voice; chunks point into the clips' samples, which
// live as long as the world's assets.
class SdlAudioBackend : public audio::AudioBackend {
public:
    SdlAudioBackend() = default;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;
    ~SdlAudioBackend() override {
        Mix_HaltChannel(-1);
        for (auto& [clip, chunk] : chunks_) Mix_FreeChunk(chunk);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    Voice CreateVoice() override {
        for (size_t i = 0; i < used_.size(); ++i)
            if (!used_[i]) {
                used_[i] = true;
                return static_cast<Voice>(i);
            }
        used_.push_back(true);
        const int needed = static_cast<int>(used_.size());
        if (needed > Mix_AllocateChannels(-1)) Mix_AllocateChannels(needed * 2);
        return needed - 1;
    }

    void ReleaseVoice(Voice voice) override {
        if (!Valid(voice)) return;
        Mix_HaltChannel(voice);
        used_[static_cast<size_t>(voice)] = false;
    }

    void Play(Voice voice, audio::AudioClip& clip, bool loop) override {
        if (!Valid(voice)) return;
        Mix_Chunk* chunk = ChunkOf(clip);
        if (chunk == nullptr) return;
        Mix_PlayChannel(voice, chunk, loop ? -1 : 0);
    }

    void Stop(Voice voice) override {
        if (Valid(voice)) Mix_HaltChannel(voice);
    }

    bool IsPlaying(Voice voice) override { return Valid(voice) && Mix_Playing(voice) != 0; }

    void SetGain(Voice voice, float gain) override {
        if (Valid(voice))
            Mix_Volume(voice, static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    }

private:
    bool Valid(Voice voice) const {
        return voice >= 0 && static_cast<size_t>(voice) < used_.size() && used_[static_cast<size_t>(voice)];
    }

    Mix_Chunk* ChunkOf(audio::AudioClip& clip) {
        if (auto it = chunks_.find(&clip); it != chunks_.end()) return it->second;
        const audio::PcmClip& pcm = clip.Pcm();
        if (pcm.samples.empty() || pcm.sampleRate != audio::kSynthSampleRate || pcm.channels != audio::kSynthChannels)
            return nullptr;
        auto* bytes = reinterpret_cast<Uint8*>(const_cast<int16_t*>(pcm.samples.data()));
        Mix_Chunk* chunk = Mix_QuickLoad_RAW(bytes, static_cast<Uint32>(pcm.samples.size() * sizeof(int16_t)));
        chunks_[&clip] = chunk;
        return chunk;
    }

    std::vector<bool> used_;
    std::unordered_map<audio::AudioClip*, Mix_Chunk*> chunks_;
};

}  // namespace

std::shared_ptr<audio::AudioBackend> OpenSdlAudio(std::string& why) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        why = std::string("no audio: ") + SDL_GetError();
        return nullptr;
    }
    // No format changes allowed: SDL converts to the device, and our
    // samples can be handed to the mixer as they are.
    if (Mix_OpenAudioDevice(audio::kSynthSampleRate, AUDIO_S16SYS, audio::kSynthChannels, 1024, nullptr, 0) != 0) {
        why = std::string("no audio: ") + Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(8);
    return std::make_shared<SdlAudioBackend>();
}

}  // namespace sdl
