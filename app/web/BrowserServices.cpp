#include "web/BrowserServices.h"

#include <emscripten.h>

#include <cstdlib>

#include <nlohmann/json.hpp>

namespace {

// Names as tzdata abbreviates them: ICU's English short names agree for most
// of Europe ("CET", "BST"); elsewhere ICU writes "GMT+3" where tzdata has a
// name of its own or a number ("+03").
// The body is JavaScript: the formatter leaves it as written.
// clang-format off
EM_JS(char*, dominoes_browser_zone, (), {
    var zone = "";
    try { zone = Intl.DateTimeFormat().resolvedOptions().timeZone || ""; } catch (e) {}
    var year = new Date().getFullYear();
    var dates = [new Date(year, 0, 1, 12), new Date(year, 6, 1, 12)];
    var offsets = dates.map(function(d) { return -d.getTimezoneOffset() * 60; });
    var names = dates.map(function(d) {
        try {
            var parts = new Intl.DateTimeFormat("en-GB", {timeZone: zone || undefined, timeZoneName: "short"})
                            .formatToParts(d);
            for (var i = 0; i < parts.length; ++i)
                if (parts[i].type === "timeZoneName") return parts[i].value;
        } catch (e) {}
        return "";
    });
    var numeric = function(name, offset) {
        var generic = name === "GMT" || name === "UTC";
        if (name && !generic && !/^(GMT|UTC)[+-]/.test(name)) return name;
        if (offset === 0 && generic) return name;
        var sign = offset < 0 ? "-" : "+";
        var minutes = Math.abs(offset) / 60;
        var text = sign + String(Math.floor(minutes / 60)).padStart(2, "0");
        if (minutes % 60) text += String(minutes % 60).padStart(2, "0");
        return text;
    };
    var named = {
        "Europe/Moscow": ["MSK", "MSK"], "Europe/Simferopol": ["MSK", "MSK"], "Europe/Kirov": ["MSK", "MSK"],
        "Europe/Volgograd": ["MSK", "MSK"], "Europe/Kaliningrad": ["EET", "EET"], "Europe/Dublin": ["GMT", "IST"]
    };
    var std = offsets[0] <= offsets[1] ? 0 : 1;
    var result = {
        zone: zone, offset: offsets[std], observes: offsets[0] !== offsets[1],
        standard: numeric(names[std], offsets[std]), daylight: numeric(names[1 - std], offsets[1 - std])
    };
    if (named[zone]) { result.standard = named[zone][0]; result.daylight = named[zone][1]; }
    var json = JSON.stringify(result);
    var size = lengthBytesUTF8(json) + 1;
    var text = _malloc(size);
    stringToUTF8(json, text, size);
    return text;
});
// clang-format on

// The body is JavaScript: the formatter leaves it as written.
// clang-format off
EM_JS(void, dominoes_open_tab, (const char* address), {
    window.open(UTF8ToString(address), "_blank", "noopener,noreferrer");
});
// clang-format on

}  // namespace

namespace web {

LocalTimeZone BrowserTimeZone(std::string& ianaName) {
    LocalTimeZone zone;
    char* text = dominoes_browser_zone();
    const nlohmann::json found = nlohmann::json::parse(text, nullptr, false);
    std::free(text);
    if (!found.is_object()) return zone;
    ianaName = found.value("zone", "");
    zone.baseUtcOffsetSeconds = found.value("offset", 0);
    zone.standardName = found.value("standard", "");
    zone.daylightName = found.value("daylight", "");
    zone.observesDaylightSaving = found.value("observes", false);
    return zone;
}

engine::WebAddressOpener::Result BrowserTabOpener::Open(const std::string& address) {
    if (!IsOpenable(address)) return Result::Refused;
    dominoes_open_tab(address.c_str());
    return Result::Opened;
}

}  // namespace web
