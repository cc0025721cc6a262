#include "platform/device/LocalTimeZone.h"

#include <ctime>

LocalTimeZone LocalTimeZone::Read() {
    ::tzset();
    LocalTimeZone zone;
    // `timezone` counts seconds west of UTC; we count east.
    zone.baseUtcOffsetSeconds = static_cast<int>(-::timezone);
    zone.standardName = ::tzname[0] != nullptr ? ::tzname[0] : "";
    zone.daylightName = ::tzname[1] != nullptr ? ::tzname[1] : "";
    zone.observesDaylightSaving = ::daylight != 0;
    return zone;
}
