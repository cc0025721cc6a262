#pragma once

#include <memory>
#include <string>

#include "platform/device/LocalTimeZone.h"
#include "platform/device/WebAddressOpener.h"

// What the page asks the browser for, the web's device services.
namespace web {

// The browser's time zone (its IANA zone through Intl) as the C library
// would report it for that zone, so the European check works as on the
// desktop: base offset, standard and daylight names ("CET"/"CEST"), whether
// the zone keeps daylight saving. `ianaName` receives the zone's name.
LocalTimeZone BrowserTimeZone(std::string& ianaName);

// Opens addresses in a new tab of the browser.
class BrowserTabOpener : public engine::WebAddressOpener {
public:
    Result Open(const std::string& address) override;
};

// The folder the page keeps in IndexedDB (mounted and filled before main).
inline constexpr const char* kDataFolder = "/data";

}  // namespace web
