#include "platform/audio/AudioClip.h"

#include <nlohmann/json.hpp>

#include <array>

#include "platform/audio/Synth.h"

namespace audio {

namespace {

struct SoundName {
    const char* name;
    SynthSound value;
};

constexpr std::array<SoundName, 7> kSounds{{
    {"marimbaLead", {SynthSound::Kind::MarimbaLead, 0}},
    {"pluckLead", {SynthSound::Kind::PluckLead, 0}},
    {"shakerPercussion", {SynthSound::Kind::ShakerPercussion, 0}},
    {"handDrumPercussion", {SynthSound::Kind::HandDrumPercussion, 0}},
    {"tileClick0", {SynthSound::Kind::TileClick, 0}},
    {"tileClick1", {SynthSound::Kind::TileClick, 1}},
    {"tileClick2", {SynthSound::Kind::TileClick, 2}},
}};
static_assert(kTileClickVariants == 3, "one name per tile click variant");

PcmClip Render(const SynthSound& sound) {
    switch (sound.kind) {
        case SynthSound::Kind::MarimbaLead: return SynthMarimbaLead();
        case SynthSound::Kind::PluckLead: return SynthPluckLead();
        case SynthSound::Kind::ShakerPercussion: return SynthShakerPercussion();
        case SynthSound::Kind::HandDrumPercussion: return SynthHandDrumPercussion();
        case SynthSound::Kind::TileClick: return SynthTileClick(sound.variant);
        case SynthSound::Kind::None: break;
    }
    return PcmClip{};
}

}  // namespace

bool SynthSound::IsMusicLoop() const { return kind != Kind::None && kind != Kind::TileClick; }

engine::Setter SynthSound::ParseFrom(const engine::Json& v, engine::LoadContext& c, const std::string& path) {
    if (v.is_string()) {
        const std::string& name = v.get_ref<const std::string&>();
        for (const SoundName& s : kSounds)
            if (name == s.name)
                return
                    [value = s.value](void* field, engine::BuildContext&) { *static_cast<SynthSound*>(field) = value; };
    }
    std::string expected = "one of";
    for (const SoundName& s : kSounds) expected += std::string(" \"") + s.name + "\"";
    c.Error(path, "expected " + expected + ", found " + engine::codec::Describe(v));
    return nullptr;
}

const PcmClip& AudioClip::Pcm() {
    std::call_once(renderOnce_, [this] {
        pcm_ = std::make_unique<PcmClip>(Render(synth));
        rendered_.store(true, std::memory_order_release);
    });
    return *pcm_;
}

double AudioClip::Seconds() {
    if (!Rendered() && synth.IsMusicLoop()) return static_cast<double>(MusicLoopFrameCount()) / kSynthSampleRate;
    return Pcm().Seconds();
}

void AudioClip::Register(engine::TypeRegistry& registry) {
    registry.Asset<AudioClip>("AudioClip").Field("synth", &AudioClip::synth);
}

}  // namespace audio
