#pragma once

#include <string>
#include <string_view>
#include <vector>

// The device's language as a lower-case language code ("es"), or "" when no
// source names one. The code is what localization sets are matched against.
class DeviceLanguage {
public:
    // The language part of a locale name: "es_ES.UTF-8" gives "es", "pt-BR"
    // gives "pt", "FR" gives "fr"; "C", "POSIX", "" and anything whose first
    // part is not two or three letters give "".
    static std::string FromLocaleName(std::string_view locale);

    // The first source that names a language: the override (a `--lang` value),
    // then the preferred locales in order (from the windowing library), then
    // the environment's LC_ALL and LANG values as given. Like the C library,
    // the first of LC_ALL and LANG that is set and non-empty decides, so
    // LC_ALL=C gives no language even when LANG names one. An override that
    // names no language is passed over; the caller reports it.
    static std::string Choose(std::string_view overrideName, const std::vector<std::string>& preferredLocales,
                              std::string_view lcAll, std::string_view lang);

    // Choose with LC_ALL and LANG read from the environment now.
    static std::string Detect(std::string_view overrideName, const std::vector<std::string>& preferredLocales);
};

// The device language of one world, as DeviceLanguage chose it at start: a
// world service, so tests and the `--lang` option can set it. Without one the
// language is read from the environment.
struct SystemLanguage {
    std::string code;  // "es", or "" when no source names a language
};
