#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/PcmClip.h"

namespace audio {

// Makes the sounds clips name. The platform has no sounds of its own: the
// game hands its source to the audio types when it registers them, a clip
// names one of its sounds in the configuration, and the source renders it the
// first time the clip is played. The source outlives every clip naming it;
// Render may be called from the clip render worker's thread.
class ClipSource {
public:
    virtual ~ClipSource() = default;
    // The sound's number, or -1 for a name the source does not know.
    virtual int Find(std::string_view name) const = 0;
    // Every name, for the message about an unknown one.
    virtual std::vector<std::string> Names() const = 0;
    // The sound's length when the source knows it without rendering (long
    // sounds, such as music loops); nothing otherwise.
    virtual std::optional<double> KnownSeconds(int sound) const = 0;
    // The samples, in the output format (kOutputSampleRate, kOutputChannels).
    virtual PcmClip Render(int sound) const = 0;
};

// Which sound of which source a clip plays; empty until configured.
struct ClipSound {
    const ClipSource* source = nullptr;
    int sound = -1;
};

}  // namespace audio
