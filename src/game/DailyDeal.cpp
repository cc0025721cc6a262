/*
 * Turns a moment into its UTC day, the day into digits and the digits into a seed, with no state
 * kept.
 */
#include "game/DailyDeal.h"

#include <cstdio>

namespace daily_deal {

std::string DateOf(std::chrono::system_clock::time_point when) {
    const std::chrono::year_month_day day{std::chrono::floor<std::chrono::days>(when)};
    char text[16];
    std::snprintf(text, sizeof text, "%04d%02u%02u", static_cast<int>(day.year()), static_cast<unsigned>(day.month()),
                  static_cast<unsigned>(day.day()));
    return text;
}

uint64_t SeedOf(std::string_view yyyymmdd) {
    uint64_t hash = 14695981039346656037ull;  // FNV-1a offset basis
    for (const char c : yyyymmdd) {
        // The cast keeps bytes above 127 from being sign-extended into the upper bits of the hash,
        // which would change the seed.
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;  // FNV prime
    }
    return hash;
}

uint64_t TodaysSeed() { return SeedOf(DateOf(std::chrono::system_clock::now())); }

}  // namespace daily_deal
