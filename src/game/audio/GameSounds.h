#pragma once

#include "platform/audio/ClipSource.h"

// The game's sounds (see Synth.h) by the names clips give them:
// "marimbaLead", "pluckLead", "shakerPercussion", "handDrumPercussion",
// "tileClick0", "tileClick1", "tileClick2". The music loops' length is known
// without rendering them.
class GameSounds : public audio::ClipSource {
public:
    int Find(std::string_view name) const override;
    std::vector<std::string> Names() const override;
    std::optional<double> KnownSeconds(int sound) const override;
    audio::PcmClip Render(int sound) const override;

    // The one the game registers its types with; it holds nothing.
    static const GameSounds& Instance();
};
