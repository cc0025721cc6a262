/*
 * Tests the parser and the decision of the zone rules without a world or a scene. Many zones are
 * written out by hand as an offset, two names and a daylight-saving flag, so each condition can be
 * varied alone; a parameterised suite then applies the shipped timezones.json to zones read from
 * the C library. The parser tests expect a bad document to give no rules and a single error with
 * file, path and message. A zone passes when its whole-hour offset lies in the window and one of
 * its usable names is listed.
 */
#include "ads/EuropeanZoneRules.h"

#include "platform/device/LocalTimeZone.h"
#include "support/ScopedTimeZone.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const char* const kFile = "rules.json";

// Joins the errors one per line for failure messages, so a parse that should have succeeded
// explains itself in the test output.
std::string All(const std::vector<engine::ConfigError>& errors) {
    std::string text;
    for (const engine::ConfigError& e : errors) text += e.ToString() + "\n";
    return text;
}

TEST(EuropeanZoneRules, ParsesWindowAndNameLists) {
    const auto result = EuropeanZoneRules::Parse(kFile, R"({
        // comments are allowed
        "format": 1,
        "minimumTimeHourUTCToCheckFor": -1,
        "maximumTimeHourUTCToCheckFor": 3,
        "EuropeanTimeZoneNameIdentifiers": ["CET", "GMT"],
        "EuropeanDaylightTimezoneNameIdentifiers": ["CEST"]
    })");
    // ASSERT rather than EXPECT, because the lines below dereference the optional rules, which
    // must not be done when it is empty.
    ASSERT_TRUE(result.rules) << All(result.errors);
    EXPECT_EQ(result.rules->minimumTimeHourUTCToCheckFor, -1);
    EXPECT_EQ(result.rules->maximumTimeHourUTCToCheckFor, 3);
    EXPECT_EQ(result.rules->EuropeanTimeZoneNameIdentifiers, (std::vector<std::string>{"CET", "GMT"}));
    EXPECT_EQ(result.rules->EuropeanDaylightTimezoneNameIdentifiers, (std::vector<std::string>{"CEST"}));
}

// A zone spelled out field by field with its expected verdict. Offsets are seconds east of UTC, so
// -3600 is hour -1, the opposite sign to a POSIX TZ string.
struct DecisionCase {
    const char* what;
    int offsetSeconds;
    const char* standardName;
    const char* daylightName;
    bool observesDaylightSaving;
    bool european;
};

TEST(EuropeanZoneRules, NeedsTheOffsetInTheWindowAndAListedName) {
    const EuropeanZoneRules rules{-1, 3, {"CET", "GMT"}, {"CEST", "BST"}};
    // Seconds are cut toward zero to whole hours before the window applies: -1800 gives 0, -5400
    // gives -1 and passes, -9000 gives -2 and fails, and 12600 gives 3 and passes although 3.5
    // hours lies above the bound. A listed standard name is enough alone; the daylight name counts
    // when the zone observes daylight saving. Names must match whole and in case, so CE, CESTX and
    // cet are refused.
    const std::vector<DecisionCase> cases = {
        {"lower bound is inside", -3600, "GMT", "", false, true},
        {"upper bound is inside", 3 * 3600, "CET", "", false, true},
        {"listed name below the window", -2 * 3600, "CET", "CEST", true, false},
        {"listed name above the window", 4 * 3600, "CET", "CEST", true, false},
        {"listed standard name, whatever the daylight name", 3600, "CET", "XYZ", true, true},
        {"unlisted standard name, daylight saving, listed daylight name", 3600, "XYZ", "CEST", true, true},
        {"the same without daylight saving", 3600, "XYZ", "CEST", false, false},
        {"unlisted standard and daylight names", 3600, "XYZ", "XYZT", true, false},
        {"a daylight name in the standard list does not count", 3600, "CEST", "GMT", true, false},
        {"names compare case-sensitively", 3600, "cet", "cest", true, false},
        {"names compare whole", 3600, "CE", "CESTX", true, false},
        {"-0:30 has hour 0", -1800, "GMT", "", false, true},
        {"-1:30 has hour -1", -5400, "GMT", "", false, true},
        {"-2:30 has hour -2", -9000, "GMT", "", false, false},
        {"+3:30 has hour 3", 12600, "CET", "", false, true},
    };
    for (const DecisionCase& c : cases) {
        // Built straight from the case's values, so the verdict does not depend on the time zone
        // or zone database of the machine.
        const LocalTimeZone zone{c.offsetSeconds, c.standardName, c.daylightName, c.observesDaylightSaving};
        EXPECT_EQ(rules.IsEuropean(zone), c.european) << c.what;
    }
}

// The flag picks the name and its list together: false compares the standard name with the
// standard list, true the daylight name with the daylight list. In swapped, BST and GMT are each
// listed, but under the other heading, so both checks fail; one search through the two lists
// combined would wrongly accept them.
TEST(EuropeanZoneRules, EachNameCheckConsultsItsOwnList) {
    const EuropeanZoneRules rules{0, 0, {"GMT"}, {"BST"}};
    const LocalTimeZone london{0, "GMT", "BST", true};
    const LocalTimeZone swapped{0, "BST", "GMT", true};
    EXPECT_TRUE(rules.NameIsListed(london, false));
    EXPECT_TRUE(rules.NameIsListed(london, true));
    EXPECT_FALSE(rules.NameIsListed(swapped, false));
    EXPECT_FALSE(rules.NameIsListed(swapped, true));
}

// The shipped configuration against real zones as the C library reports them.
struct ShippedCase {
    // A zone name or a POSIX rule, given to ScopedTimeZone and also turned into the name of the
    // test.
    const char* tz;
    bool european;
};

// GoogleTest finds this overload by argument-dependent lookup when it prints a parameter, so it
// must stay in the namespace of ShippedCase; without it the struct would be printed as raw bytes.
void PrintTo(const ShippedCase& c, std::ostream* os) {
    *os << "TZ=" << c.tz;
}

class ShippedTimeZones : public testing::TestWithParam<ShippedCase> {
protected:
    // A bad file fails the EXPECT and then yields default rules, so the test goes on without
    // dereferencing an empty optional. ASSERT cannot be used here, because it returns without a
    // value and this function must return rules.
    static EuropeanZoneRules Rules() {
        const auto result = EuropeanZoneRules::ReadFile(DOMINOES_CONFIG_DIR "/timezones.json");
        EXPECT_TRUE(result.errors.empty()) << All(result.errors);
        return result.rules.value_or(EuropeanZoneRules{});
    }
};

TEST_P(ShippedTimeZones, DecideLikeTheirCountries) {
    // Must come before Read, which takes the zone in force at that moment; the verdict then rests
    // on this snapshot.
    const ScopedTimeZone tz(GetParam().tz);
    const LocalTimeZone zone = LocalTimeZone::Read();
    EXPECT_EQ(Rules().IsEuropean(zone), GetParam().european)
        << zone.BaseUtcOffsetHours() << " " << zone.standardName << "/" << zone.daylightName
        << (zone.observesDaylightSaving ? " with" : " without") << " daylight saving";
}

// The lambda at the end derives each test's name from its zone, since GoogleTest names cannot hold
// characters such as the slash in Europe/Madrid or the minus in CET-1. The names must also stay
// distinct, as for XYZ-1 and XYZ-1CEST.
INSTANTIATE_TEST_SUITE_P(
    Zones, ShippedTimeZones,
    testing::Values(ShippedCase{"Europe/Madrid", true}, ShippedCase{"Atlantic/Canary", true},
                    ShippedCase{"Europe/London", true}, ShippedCase{"Europe/Lisbon", true},
                    ShippedCase{"Europe/Dublin", true}, ShippedCase{"Europe/Helsinki", true},
                    ShippedCase{"Europe/Moscow", true},    // upper bound
                    ShippedCase{"Atlantic/Azores", true},  // lower bound, numeric names
                    ShippedCase{"Atlantic/Reykjavik", true},
                    ShippedCase{"CET-1", true},       // listed, no daylight saving
                    ShippedCase{"XYZ-1CEST", true},   // only the daylight name is listed
                    ShippedCase{"XYZ-1", false},      // unlisted, no daylight saving
                    ShippedCase{"CET-4CEST", false},  // listed names, offset above the window
                    ShippedCase{"Atlantic/Cape_Verde", false}, ShippedCase{"Asia/Jerusalem", false},
                    ShippedCase{"Europe/Samara", false}, ShippedCase{"America/New_York", false},
                    ShippedCase{"Asia/Tokyo", false}, ShippedCase{"Asia/Kolkata", false},
                    ShippedCase{"UTC", false}),
    [](const auto& param) { return ScopedTimeZone::TestName(param.param.tz); });

// A bad document with the one error it must give. An empty path means the error concerns the
// document as a whole. The message is compared as a prefix, so a case can leave out detail that
// follows, as after "not valid JSON: ".
struct BrokenCase {
    const char* what;
    std::string text;
    std::string path;
    std::string message;
};

// Pastes its arguments in as raw JSON text, so a caller can supply a value of the wrong type: a
// string bound needs its own escaped quotes, and [1] makes a list holding a number. The extra text
// lands just before the closing brace and must begin with a comma.
std::string Document(const std::string& minimum, const std::string& maximum, const std::string& standard,
                     const std::string& daylight, const std::string& extra = "") {
    return R"({"format": 1, "minimumTimeHourUTCToCheckFor": )" + minimum +
           R"(, "maximumTimeHourUTCToCheckFor": )" + maximum + R"(, "EuropeanTimeZoneNameIdentifiers": )" +
           standard + R"(, "EuropeanDaylightTimezoneNameIdentifiers": )" + daylight + extra + "}";
}

TEST(EuropeanZoneRules, BrokenDocumentsNameFilePathAndWhatWasExpected) {
    // Each document breaks one rule and keeps the others, because the loop accepts a single error.
    // The value 4294967296 is a whole number but equals 2 to the power of 32, so it would turn
    // into 0 if narrowed unchecked to a 32-bit int. An inverted window is reported at the maximum,
    // and a bad list entry at its zero-based index, so /1 is the second name.
    const std::vector<BrokenCase> cases = {
        {"not JSON", "{\"format\": 1,", "", "not valid JSON: "},
        {"not an object", "[1]", "", "expected a JSON object at the top, found an array"},
        {"no format", R"({"minimumTimeHourUTCToCheckFor": 0, "maximumTimeHourUTCToCheckFor": 0,
                         "EuropeanTimeZoneNameIdentifiers": [], "EuropeanDaylightTimezoneNameIdentifiers": []})",
         "/format", "expected \"format\": 1"},
        {"missing bound",
         R"({"format": 1, "maximumTimeHourUTCToCheckFor": 0, "EuropeanTimeZoneNameIdentifiers": [],
             "EuropeanDaylightTimezoneNameIdentifiers": []})",
         "/minimumTimeHourUTCToCheckFor", "expected a whole number of hours east of UTC, found nothing"},
        {"bound as a string", Document("\"1\"", "3", "[]", "[]"), "/minimumTimeHourUTCToCheckFor",
         "expected a whole number of hours east of UTC, found the string \"1\""},
        {"fractional bound", Document("0", "2.5", "[]", "[]"), "/maximumTimeHourUTCToCheckFor",
         "expected a whole number of hours east of UTC, found the number 2.5"},
        {"bound beyond int", Document("0", "4294967296", "[]", "[]"), "/maximumTimeHourUTCToCheckFor",
         "expected a whole number of hours east of UTC, found the integer 4294967296"},
        {"inverted window", Document("3", "-1", "[]", "[]"), "/maximumTimeHourUTCToCheckFor",
         "expected at least minimumTimeHourUTCToCheckFor (3), found -1"},
        {"list not an array", Document("0", "1", "\"CET\"", "[]"), "/EuropeanTimeZoneNameIdentifiers",
         "expected an array of time-zone names, found the string \"CET\""},
        {"empty name", Document("0", "1", "[]", "[\"CEST\", \"\"]"),
         "/EuropeanDaylightTimezoneNameIdentifiers/1",
         "expected a non-empty time-zone name, found the string \"\""},
        {"name not a string", Document("0", "1", "[1]", "[]"), "/EuropeanTimeZoneNameIdentifiers/0",
         "expected a non-empty time-zone name, found the integer 1"},
        {"unknown key", Document("0", "1", "[]", "[]", R"(, "minimumHour": 0)"), "/minimumHour",
         "unknown key \"minimumHour\""},
        {"duplicate key", Document("0", "1", "[]", "[]", R"(, "maximumTimeHourUTCToCheckFor": 5)"),
         "/maximumTimeHourUTCToCheckFor", "duplicate key \"maximumTimeHourUTCToCheckFor\""},
    };
    for (const BrokenCase& c : cases) {
        const auto result = EuropeanZoneRules::Parse(kFile, c.text);
        EXPECT_FALSE(result.rules) << c.what;
        // Guards the index 0 used below, and also rejects follow-on errors caused by the first
        // one.
        ASSERT_EQ(result.errors.size(), 1u) << c.what << ": " << All(result.errors);
        EXPECT_EQ(result.errors[0].file, kFile) << c.what;
        EXPECT_EQ(result.errors[0].path, c.path) << c.what;
        // With a start position of 0, rfind tries a match at the beginning alone, so it returns 0
        // exactly when the message starts with the expected text.
        EXPECT_EQ(result.errors[0].message.rfind(c.message, 0), 0u)
            << c.what << ": " << result.errors[0].message;
    }
}

TEST(EuropeanZoneRules, MissingFileIsReportedUnderItsPath) {
    // A file that cannot be read comes back through the same kind of result as a parse error, so
    // one check of rules covers both.
    const auto result = EuropeanZoneRules::ReadFile("/nonexistent/timezones.json");
    EXPECT_FALSE(result.rules);
    ASSERT_EQ(result.errors.size(), 1u);
    EXPECT_EQ(result.errors[0].file, "/nonexistent/timezones.json");
    EXPECT_EQ(result.errors[0].message.rfind("cannot read the file", 0), 0u) << result.errors[0].message;
}

}  // namespace
