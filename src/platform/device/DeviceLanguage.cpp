/*
 * Reduces locale names to a bare language code and picks the first usable one from several
 * sources. Choose works on its arguments alone, so its result can be checked with made-up values;
 * Detect supplies the environment. An empty string means "no language" throughout and moves the
 * search on.
 */
#include "platform/device/DeviceLanguage.h"

#include <cstdlib>

namespace {

// Plain comparisons, because the C library's letter tests depend on the current locale.
bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

char ToLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string_view Environment(const char* name) {
    const char* value = std::getenv(name);
    // An unset variable reads as an empty one; a string_view must not be built from a null
    // pointer.
    return value != nullptr ? std::string_view(value) : std::string_view();
}

}  // namespace

std::string DeviceLanguage::FromLocaleName(std::string_view locale) {
    // language[_territory][.codeset][@modifier], or language-Region as in BCP 47.
    const std::size_t end = locale.find_first_of("_-.@");
    // Without a separator `end` is npos and the whole name is taken, as for "FR".
    const std::string_view language = locale.substr(0, end);
    if (language.size() < 2 || language.size() > 3) return "";  // also "C" and "POSIX"
    std::string code;
    for (const char c : language) {
        // One other character rejects the whole name: "e1_US" gives "".
        if (!IsAsciiLetter(c)) return "";
        code += ToLower(c);
    }
    return code;
}

std::string DeviceLanguage::Choose(std::string_view overrideName, const std::vector<std::string>& preferredLocales,
                                   std::string_view lcAll, std::string_view lang) {
    if (std::string code = FromLocaleName(overrideName); !code.empty()) return code;
    for (const std::string& locale : preferredLocales)
        if (std::string code = FromLocaleName(locale); !code.empty()) return code;
    return FromLocaleName(!lcAll.empty() ? lcAll : lang);
}

std::string DeviceLanguage::Detect(std::string_view overrideName, const std::vector<std::string>& preferredLocales) {
    return Choose(overrideName, preferredLocales, Environment("LC_ALL"), Environment("LANG"));
}
