#pragma once

#include <atomic>
#include <memory>
#include <mutex>

#include "platform/audio/ClipSource.h"
#include "platform/audio/PcmClip.h"
#include "platform/engine/DataAsset.h"
namespace engine {
class TypeRegistry;
}

namespace audio {

// A sound an audio source can play: one of the clip source's sounds, named in
// the configuration ("synth": the sound's name), rendered on first use (the
// window's audio output renders them on a worker thread) and kept for the
// whole run.
class AudioClip : public engine::DataAsset {
public:
    ClipSound sound;

    // The samples; rendered now if they were not yet. Safe from any thread:
    // one renders, the others wait for it.
    const PcmClip& Pcm();
    bool Rendered() const { return rendered_.load(std::memory_order_acquire); }
    // The length in seconds, without rendering a sound whose source knows it.
    double Seconds();

    // The configuration names the sounds of `sounds`, which must outlive the
    // registry and every clip.
    static void Register(engine::TypeRegistry& registry, const ClipSource& sounds);

private:
    std::once_flag renderOnce_;
    std::atomic<bool> rendered_{false};
    std::unique_ptr<PcmClip> pcm_;  // set once, before rendered_
};

}  // namespace audio
