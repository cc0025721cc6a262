/*
 * Counts, keeps and forwards log lines, in that order, so the debug filter affects only what goes
 * out.
 */
#include "platform/engine/Log.h"

#include <cstdio>

namespace engine {

namespace {
constexpr size_t kMaxKeptLines = 1000;
}

void Log::Write(Level level, std::string_view text) {
    if (level == Level::Error) ++errorCount_;
    // Once 1000 lines are kept, later ones are still counted and sent out but not stored.
    if (lines_.size() < kMaxKeptLines) lines_.push_back({level, std::string(text)});
    if (level == Level::Debug && !verbose_) return;
    if (sink_) {
        sink_(level, text);
    } else if (echo_) {
        std::fprintf(stderr, "%s%.*s\n",
                     level == Level::Error   ? "error: "
                     : level == Level::Debug ? "debug: "
                                             : "",
                     static_cast<int>(text.size()), text.data());
    }
}

}  // namespace engine
