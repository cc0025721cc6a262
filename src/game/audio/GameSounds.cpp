/*
 * Maps the names of sounds to the functions that synthesise them, through one constant table. A
 * sound's number is its index in that table: Find turns a name into the number, and KnownSeconds
 * and Render turn it back into a row through At. Nothing is cached, so each Render call
 * synthesises the clip again.
 */
#include "game/audio/GameSounds.h"

#include <array>

#include "game/audio/Synth.h"

namespace {

struct Sound {
    const char* name;
    audio::PcmClip (*render)();
    // Its length is known without rendering it: a silent output plays every
    // tile's click, and the clicks need not be made for that.
    size_t (*frames)();
};

constexpr std::array<Sound, 7> kSounds{{
    {"marimbaLead", audio::SynthMarimbaLead, audio::MusicLoopFrameCount},
    {"pluckLead", audio::SynthPluckLead, audio::MusicLoopFrameCount},
    {"shakerPercussion", audio::SynthShakerPercussion, audio::MusicLoopFrameCount},
    {"handDrumPercussion", audio::SynthHandDrumPercussion, audio::MusicLoopFrameCount},
    {"tileClick0", [] { return audio::SynthTileClick(0); }, audio::TileClickFrameCount},
    {"tileClick1", [] { return audio::SynthTileClick(1); }, audio::TileClickFrameCount},
    {"tileClick2", [] { return audio::SynthTileClick(2); }, audio::TileClickFrameCount},
}};
static_assert(audio::kTileClickVariants == 3, "one name per tile click variant");

// Null for a number outside the table, including the -1 that Find returns for an unknown name, so
// Find's result can be passed on unchecked.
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
    if (!s) return std::nullopt;
    // Frames divided by frames per second; nothing is rendered for this.
    return static_cast<double>(s->frames()) / audio::kSynthSampleRate;
}

audio::PcmClip GameSounds::Render(int sound) const {
    const Sound* s = At(sound);
    // An unknown number gives an empty clip.
    return s ? s->render() : audio::PcmClip{};
}

const GameSounds& GameSounds::Instance() {
    static const GameSounds sounds;
    return sounds;
}
