#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

// The day's deal: every player who starts the daily deal on the same day (in
// UTC) gets the same match. Its seed is the 64-bit FNV-1a hash of the date
// written YYYYMMDD ("20261225"), so the seed of any day can be worked out by
// hand and a day's deal shared by its number.
namespace daily_deal {

// The date of `when` in UTC, as YYYYMMDD.
std::string DateOf(std::chrono::system_clock::time_point when);
// The seed of the day written YYYYMMDD.
uint64_t SeedOf(std::string_view yyyymmdd);
// Today's seed.
uint64_t TodaysSeed();

}  // namespace daily_deal
