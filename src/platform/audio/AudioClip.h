#pragma once

#include <memory>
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
// on first use (the program renders every clip at start-up when it has real
// audio output) and kept for the whole run.
class AudioClip : public engine::DataAsset {
public:
    SynthSound synth;

    // The samples; rendered now if they were not yet.
    const PcmClip& Pcm();
    bool Rendered() const { return pcm_ != nullptr; }
    // The length in seconds, without rendering the music loops.
    double Seconds();

    static void Register(engine::TypeRegistry& registry);

private:
    std::unique_ptr<PcmClip> pcm_;
};

}  // namespace audio
