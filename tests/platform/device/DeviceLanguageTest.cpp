/*
 * Covers how a language code is picked from an override, a list of preferred locales and the
 * LC_ALL and LANG variables. FromLocaleName reduces one locale name to its language, Choose
 * applies the precedence to given strings, and Detect does the same with the real environment.
 * Tests of Detect change the process environment and put it back through ScopedVariable.
 */
#include "platform/device/DeviceLanguage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

TEST(DeviceLanguage, LanguagePartOfALocaleName) {
    // The language part must be two or three letters and comes back in lower case. "engl" is too
    // long, "e1" has a digit, and C and POSIX name no language, so these give an empty string.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"es_ES.UTF-8", "es"}, {"pt-BR", "pt"}, {"FR", "fr"},    {"fr_CA@euro", "fr"}, {"en", "en"}, {"ast_ES", "ast"},
        {"sr@latin", "sr"},    {"C", ""},       {"C.UTF-8", ""}, {"POSIX", ""},        {"", ""},     {"e", ""},
        {"engl_US", ""},       {"e1_US", ""},   {"_ES", ""},
    };
    for (const auto& [locale, code] : cases) EXPECT_EQ(DeviceLanguage::FromLocaleName(locale), code) << locale;
}

struct ChooseCase {
    const char* what;
    std::string overrideName;
    std::vector<std::string> preferred;
    std::string lcAll;
    std::string lang;
    std::string expected;
};

TEST(DeviceLanguage, FirstSourceThatNamesALanguageWins) {
    // An override or preferred locale without a language is passed over, but a set LC_ALL ends the
    // search even if it names none: LC_ALL=C with a French LANG gives "".
    const std::vector<ChooseCase> cases = {
        {"override beats everything", "pt", {"fr_FR"}, "es_ES.UTF-8", "en_GB.UTF-8", "pt"},
        {"override that names no language is passed over", "C", {"fr_FR"}, "", "", "fr"},
        {"preferred locales in order", "", {"de-DE", "fr"}, "es_ES", "", "de"},
        {"unusable preferred locale skipped", "", {"C", "fr"}, "es_ES", "", "fr"},
        {"LC_ALL before LANG", "", {}, "es_ES.UTF-8", "fr_FR.UTF-8", "es"},
        {"LANG when LC_ALL is unset", "", {}, "", "fr_FR.UTF-8", "fr"},
        {"LC_ALL=C means no language even with LANG", "", {}, "C", "fr_FR.UTF-8", ""},
        {"nothing anywhere", "", {}, "", "", ""},
    };
    for (const ChooseCase& c : cases)
        EXPECT_EQ(DeviceLanguage::Choose(c.overrideName, c.preferred, c.lcAll, c.lang), c.expected) << c.what;
}

// Sets or clears one environment variable and restores it afterwards.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : name_(name) {
        // Copied before the change, since setenv and unsetenv may invalidate the pointer from
        // getenv.
        if (const char* old = std::getenv(name)) previous_ = old;
        if (value != nullptr)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    // A copy would restore the variable a second time, possibly over a later value.
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;
    ~ScopedVariable() {
        if (previous_)
            ::setenv(name_, previous_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

private:
    // Just the pointer is kept, so the name must outlive the object; string literals do.
    const char* name_;
    // Empty when the variable was not set, which differs from being set to an empty string.
    std::optional<std::string> previous_;
};

TEST(DeviceLanguage, DetectReadsLcAllThenLangFromTheEnvironment) {
    const ScopedVariable lang("LANG", "fr_FR.UTF-8");
    {
        // Removes any LC_ALL of the machine running the test, which would otherwise win over LANG.
        const ScopedVariable lcAll("LC_ALL", nullptr);
        EXPECT_EQ(DeviceLanguage::Detect("", {}), "fr");
    }
    const ScopedVariable lcAll("LC_ALL", "es_MX.UTF-8");
    EXPECT_EQ(DeviceLanguage::Detect("", {}), "es");
    EXPECT_EQ(DeviceLanguage::Detect("pt", {}), "pt");
}

}  // namespace
