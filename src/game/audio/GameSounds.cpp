#include "game/audio/GameSounds.h"

#include <array>

#include "game/audio/Synth.h"

namespace {

struct Sound {
    const char* name;
    audio::PcmClip (*render)();
    bool musicLoop;
};

constexpr std::array<Sound, 7> kSounds{{
    {"marimbaLead", audio::SynthMarimbaLead, true},
    {"pluckLead", audio::SynthPluckLead, true},
    {"shakerPercussion", audio::SynthShakerPercussion, true},
    {"handDrumPercussion", audio::SynthHandDrumPercussion, true},
    {"tileClick0", [] { return audio::SynthTileClick(0); }, false},
    {"tileClick1", [] { return audio::SynthTileClick(1); }, false},
    {"tileClick2", [] { return audio::SynthTileClick(2); }, false},
}};
static_assert(audio::kTileClickVariants == 3, "one name per tile click variant");

const Sound* At(int sound) {
    return sound >= 0 && static_cast<size_t>(sound) < kSounds.size() ? &kSounds[static_cast<size_t>(sound)] : nullptr;
}

}  // namespace

int GameSounds::Find(std::string_view name) const {
    for (size_t i = 0; i < kSounds.size(); ++i)
        if (name == kSounds[i].name) return static_cast<int>(i);
    return -1;
}

std::vector<std::string> GameSounds::Names() const {
    std::vector<std::string> names;
    for (const Sound& s : kSounds) names.emplace_back(s.name);
    return names;
}

std::optional<double> GameSounds::KnownSeconds(int sound) const {
    const Sound* s = At(sound);
    if (!s || !s->musicLoop) return std::nullopt;
    return static_cast<double>(audio::MusicLoopFrameCount()) / audio::kSynthSampleRate;
}

audio::PcmClip GameSounds::Render(int sound) const {
    const Sound* s = At(sound);
    return s ? s->render() : audio::PcmClip{};
}

const GameSounds& GameSounds::Instance() {
    static const GameSounds sounds;
    return sounds;
}
