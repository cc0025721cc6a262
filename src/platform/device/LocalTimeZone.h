#pragma once

#include <string>

// The device's local time zone as the C library reports it: from the TZ
// environment variable when set, else from the system's zone file.
struct LocalTimeZone {
    // Offset of the zone's standard time (without daylight saving) from UTC,
    // in seconds, east of UTC positive: Madrid +3600, New York -18000.
    int baseUtcOffsetSeconds = 0;
    std::string standardName;  // e.g. "CET"
    // e.g. "CEST"; for a zone without daylight saving the C library repeats
    // the standard name or leaves it empty.
    std::string daylightName;
    // The C library's `daylight`: the zone's rules have a daylight-saving
    // time. The C library judges this from the zone's latest transitions, so a
    // zone that dropped daylight saving (Moscow, Tokyo) may still report it.
    bool observesDaylightSaving = false;

    // Whole hours of the base offset, minutes dropped toward zero:
    // +5:45 gives 5, -3:30 gives -3, -0:30 gives 0.
    int BaseUtcOffsetHours() const { return baseUtcOffsetSeconds / 3600; }

    // Calls tzset() and reads the result. The C library keeps the zone in
    // process-wide state, so call this from one thread at a time.
    static LocalTimeZone Read();
};

// The device time zone of one world, read once before its scenes run: a
// world service, for worlds that play on several threads at once (the C
// library's zone is process-wide state that reading it rewrites). Without one
// the zone is read from the C library each time it is asked for.
struct SystemTimeZone {
    LocalTimeZone zone;
};
