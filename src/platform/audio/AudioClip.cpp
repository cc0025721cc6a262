/*
 * Ties a configured sound name to a source and a sound number, and renders the samples once, on
 * whichever thread asks first. Seconds prefers the length the source knows and otherwise renders
 * through Pcm, so it can be slow on first use.
 */
#include "platform/audio/AudioClip.h"

#include <nlohmann/json.hpp>

#include "platform/engine/TypeRegistry.h"

namespace audio {

const PcmClip& AudioClip::Pcm() {
    std::call_once(renderOnce_, [this] {
        // Without a source the clip becomes an empty PcmClip, so the dereference below is valid
        // and the length is 0.
        pcm_ = std::make_unique<PcmClip>(sound.source ? sound.source->Render(sound.sound) : PcmClip{});
        // Stored after pcm_ with release order: a thread that reads true in Rendered also sees the
        // finished samples.
        rendered_.store(true, std::memory_order_release);
    });
    return *pcm_;
}

double AudioClip::Seconds() {
    if (!Rendered() && sound.source)
        if (std::optional<double> known = sound.source->KnownSeconds(sound.sound)) return *known;
    return Pcm().Seconds();
}

void AudioClip::Register(engine::TypeRegistry& registry, const ClipSource& sounds) {
    // A sound is named by a string the source knows.
    registry.Record<ClipSound>("ClipSound")
        .Parse([&sounds](const engine::Json& v, engine::LoadContext& c, const std::string& path) -> engine::Setter {
            // A value that is not a string counts as an unknown name and gets the same error.
            const int found = v.is_string() ? sounds.Find(v.get_ref<const std::string&>()) : -1;
            if (found >= 0)
                return [value = ClipSound{&sounds, found}](void* field, engine::BuildContext&) {
                    *static_cast<ClipSound*>(field) = value;
                };
            std::string expected = "one of";
            for (const std::string& name : sounds.Names()) expected += " \"" + name + "\"";
            c.Error(path, "expected " + expected + ", found " + engine::codec::Describe(v));
            return nullptr;
        });
    registry.Asset<AudioClip>("AudioClip").Field("synth", &AudioClip::sound);
}

}  // namespace audio
