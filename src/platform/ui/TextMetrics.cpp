#include "platform/ui/TextMetrics.h"

#include <atomic>

#include "platform/engine/World.h"

namespace engine {

uint64_t TextMetrics::NextSerial() {
    static std::atomic<uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

const TextMetrics& TextMetrics::Of(World& world) {
    if (TextMetrics* installed = world.Service<TextMetrics>()) return *installed;
    auto headless = std::make_shared<HeadlessTextMetrics>();
    world.SetService<TextMetrics>(headless);
    return *headless;
}

void TextMetrics::Install(World& world, std::shared_ptr<TextMetrics> metrics) {
    world.SetService<TextMetrics>(std::move(metrics));
}

float HeadlessTextMetrics::LineWidth(std::string_view utf8, float pixelSize) const {
    // Em fractions of DejaVu Sans: space 0.318, digits 0.636, capitals about
    // 0.70, small letters about 0.60, narrow punctuation about 0.40.
    float ems = 0;
    for (size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if ((c & 0xC0) == 0x80) continue;  // continuation byte: counted with its lead byte
        if (c == ' ')
            ems += 0.318f;
        else if (c >= '0' && c <= '9')
            ems += 0.636f;
        else if (c >= 'A' && c <= 'Z')
            ems += 0.70f;
        else if (c >= 'a' && c <= 'z')
            ems += 0.60f;
        else if (c < 0x80)
            ems += 0.40f;
        else
            ems += 0.62f;  // accented letters and other scripts
    }
    return ems * pixelSize;
}

}  // namespace engine
