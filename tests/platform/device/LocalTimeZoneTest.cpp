/*
 * Reads the local time zone under a series of TZ values and compares offset, names and daylight
 * flag with the expected ones. ScopedTimeZone sets TZ for the length of a scope, and it must be in
 * place before LocalTimeZone::Read runs. The zone file cases need the system's time zone database.
 */
#include "platform/device/LocalTimeZone.h"

#include "support/ScopedTimeZone.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

struct ZoneCase {
    std::string tz;
    // The sign is opposite to the one in POSIX TZ strings: "CET-1" lies east of UTC and gives
    // 3600.
    int offsetSeconds;  // east positive
    int offsetHours;
    std::string standardName;
    std::string daylightName;
    bool observesDaylightSaving;
};

// GoogleTest finds this by overload and prints the TZ string for a failing case instead of raw
// bytes.
void PrintTo(const ZoneCase& c, std::ostream* os) { *os << "TZ=" << c.tz; }

class LocalTimeZoneReads : public testing::TestWithParam<ZoneCase> {};

TEST_P(LocalTimeZoneReads, OffsetEastOfUtcNamesAndDaylightFromTheCLibrary) {
    const ZoneCase& c = GetParam();
    const ScopedTimeZone tz(c.tz);
    const LocalTimeZone zone = LocalTimeZone::Read();
    EXPECT_EQ(zone.baseUtcOffsetSeconds, c.offsetSeconds);
    EXPECT_EQ(zone.BaseUtcOffsetHours(), c.offsetHours);
    EXPECT_EQ(zone.standardName, c.standardName);
    EXPECT_EQ(zone.daylightName, c.daylightName);
    EXPECT_EQ(zone.observesDaylightSaving, c.observesDaylightSaving);
}

// Hours come from dividing the seconds: 20700 / 3600 = 5.75 gives 5, -12600 / 3600 = -3.5 gives
// -3, and -1800 gives 0. The name function is needed because test names cannot hold characters
// such as "/" or "<".
INSTANTIATE_TEST_SUITE_P(Zones, LocalTimeZoneReads,
                         testing::Values(
                             // Zone files: the base offset is the standard time's, whatever the date.
                             ZoneCase{"Europe/Madrid", 3600, 1, "CET", "CEST", true},
                             ZoneCase{"America/New_York", -18000, -5, "EST", "EDT", true},
                             ZoneCase{"Asia/Kathmandu", 20700, 5, "+0545", "+0545", false},
                             ZoneCase{"UTC", 0, 0, "UTC", "UTC", false},
                             // Dublin writes its winter time as the daylight time.
                             ZoneCase{"Europe/Dublin", 3600, 1, "IST", "GMT", true},
                             // POSIX rules: minutes are dropped toward zero on both sides of UTC.
                             ZoneCase{"NST3:30NDT", -12600, -3, "NST", "NDT", true},
                             ZoneCase{"<-0030>0:30", -1800, 0, "-0030", "-0030", false},
                             ZoneCase{"CET-1", 3600, 1, "CET", "CET", false}),
                         [](const auto& param) { return ScopedTimeZone::TestName(param.param.tz); });

TEST(LocalTimeZone, ReadingAgainFollowsAChangedTz) {
    {
        // This scope ends before the second zone is set, so a value cached from the first read
        // would show up as a wrong name below.
        const ScopedTimeZone tz("Asia/Tokyo");
        EXPECT_EQ(LocalTimeZone::Read().BaseUtcOffsetHours(), 9);
    }
    const ScopedTimeZone tz("Europe/Helsinki");
    EXPECT_EQ(LocalTimeZone::Read().standardName, "EET");
}

}  // namespace
