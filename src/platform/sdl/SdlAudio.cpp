#include "platform/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/ClipRenderWorker.h"
#include "platform/engine/World.h"

namespace sdl {

namespace {

// One mixer channel per voice; chunks point into the clips' samples, which
// live as long as the world's assets.
//
// Clips are rendered on the worker, never in a frame. A voice asked to play a
// clip that is not rendered yet waits (and counts as playing); the waiting
// voices start together once every clip they wait for is ready, so the lead
// and percussion loops asked for in one frame start in step.
class SdlAudioBackend : public audio::AudioBackend {
public:
    SdlAudioBackend() = default;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;
    ~SdlAudioBackend() override {
        renderer_.reset();  // no clip is rendered while the output closes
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
        Stop(voice);
        used_[static_cast<size_t>(voice)] = false;
    }

    void Play(Voice voice, audio::AudioClip& clip, bool loop) override {
        if (!Valid(voice)) return;
        Stop(voice);
        if (!clip.Rendered()) {
            renderer_->Request(clip);
            waiting_.push_back({voice, &clip, loop});
            return;
        }
        PlayNow(voice, clip, loop);
    }

    void Stop(Voice voice) override {
        if (!Valid(voice)) return;
        std::erase_if(waiting_, [voice](const Waiting& w) { return w.voice == voice; });
        Mix_HaltChannel(voice);
    }

    bool IsPlaying(Voice voice) override {
        if (!Valid(voice)) return false;
        for (const Waiting& w : waiting_)
            if (w.voice == voice) return true;
        return Mix_Playing(voice) != 0;
    }

    void SetGain(Voice voice, float gain) override {
        if (Valid(voice))
            Mix_Volume(voice, static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    }

    // At the start of every frame: from the second on the worker may run
    // (the first frame is drawn before any clip is rendered), and the
    // waiting voices start once all their clips are ready.
    void BeginFrame() {
        if (++frames_ == 2) renderer_->Start();
        renderer_->Pump();
        if (waiting_.empty()) return;
        for (const Waiting& w : waiting_)
            if (!w.clip->Rendered()) return;
        std::vector<Waiting> due;
        due.swap(waiting_);
        for (const Waiting& w : due) PlayNow(w.voice, *w.clip, w.loop);
    }

private:
    struct Waiting {
        Voice voice;
        audio::AudioClip* clip;
        bool loop;
    };

    bool Valid(Voice voice) const {
        return voice >= 0 && static_cast<size_t>(voice) < used_.size() && used_[static_cast<size_t>(voice)];
    }

    void PlayNow(Voice voice, audio::AudioClip& clip, bool loop) {
        Mix_Chunk* chunk = ChunkOf(clip);
        if (chunk == nullptr) return;
        Mix_PlayChannel(voice, chunk, loop ? -1 : 0);
    }

    Mix_Chunk* ChunkOf(audio::AudioClip& clip) {
        if (auto it = chunks_.find(&clip); it != chunks_.end()) return it->second;
        const audio::PcmClip& pcm = clip.Pcm();
        if (pcm.samples.empty() || pcm.sampleRate != audio::kOutputSampleRate || pcm.channels != audio::kOutputChannels)
            return nullptr;
        auto* bytes = reinterpret_cast<Uint8*>(const_cast<int16_t*>(pcm.samples.data()));
        Mix_Chunk* chunk = Mix_QuickLoad_RAW(bytes, static_cast<Uint32>(pcm.samples.size() * sizeof(int16_t)));
        chunks_[&clip] = chunk;
        return chunk;
    }

    std::vector<bool> used_;
    std::vector<Waiting> waiting_;
    std::unordered_map<audio::AudioClip*, Mix_Chunk*> chunks_;
    long frames_ = 0;
    std::unique_ptr<audio::ClipRenderWorker> renderer_ = std::make_unique<audio::ClipRenderWorker>();
};

}  // namespace

bool InstallSdlAudio(engine::World& world, std::string& why) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        why = std::string("no audio: ") + SDL_GetError();
        return false;
    }
    // No format changes allowed: SDL converts to the device, and our
    // samples can be handed to the mixer as they are.
    if (Mix_OpenAudioDevice(audio::kOutputSampleRate, AUDIO_S16SYS, audio::kOutputChannels, 1024, nullptr, 0) != 0) {
        why = std::string("no audio: ") + Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(8);
    auto backend = std::make_shared<SdlAudioBackend>();
    world.AddFrameStartHook([weak = std::weak_ptr<SdlAudioBackend>(backend)] {
        if (auto b = weak.lock()) b->BeginFrame();
    });
    world.SetService<audio::AudioBackend>(std::move(backend));
    return true;
}

}  // namespace sdl
