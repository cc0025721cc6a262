// Feeds arbitrary bytes to the settings file reader. Besides the sanitizers'
// checks, whatever the reader accepts must survive a write and a read back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "settings/PlayerDataFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const PlayerDataFormat::ParseResult parsed = PlayerDataFormat::Parse(std::span<const uint8_t>(data, size));
    if (parsed.data.has_value() == !parsed.error.empty()) std::abort();  // exactly one of the two
    if (parsed.data) {
        const PlayerDataFormat::ParseResult again = PlayerDataFormat::Parse(PlayerDataFormat::Serialize(*parsed.data));
        if (!again.data || !(*again.data == *parsed.data)) std::abort();
    }
    return 0;
}
