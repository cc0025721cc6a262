#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

#include "platform/audio/PcmClip.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/TypeRegistry.h"

namespace audio {

// Which of the game's synthesised sounds a clip is. Configured by name:
// "marimbaLead", "pluckLead", "shakerPercussion", "handDrumPercussion",
// "tileClick0", "tileClick1", "tileClick2".
struct SynthSound {
    enum class Kind { None, MarimbaLead, PluckLead, ShakerPercussion, HandDrumPercussion, TileClick };
    Kind kind = Kind::None;
    int variant = 0;  // for tile clicks

    bool IsMusicLoop() const;
    static engine::Setter ParseFrom(const engine::Json& v, engine::LoadContext& c, const std::string& path);
};

// A sound an audio source can play: one of the synthesised sounds, rendered
// on first use (the window's audio output renders them on a worker thread)
// and kept for the whole run.
class AudioClip : public engine::DataAsset {
public:
    SynthSound synth;

    // The samples; rendered now if they were not yet. Safe from any thread:
    // one renders, the others wait for it.
    const PcmClip& Pcm();
    bool Rendered() const { return rendered_.load(std::memory_order_acquire); }
    // The length in seconds, without rendering the music loops.
    double Seconds();

    static void Register(engine::TypeRegistry& registry);

private:
    std::once_flag renderOnce_;
    std::atomic<bool> rendered_{false};
    std::unique_ptr<PcmClip> pcm_;  // set once, before rendered_
};

}  // namespace audio
