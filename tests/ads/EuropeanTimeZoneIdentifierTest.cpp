/*
 * Checks the time-zone component against a small scene with a known window and name lists, against
 * the shipped game configuration with real zones, and through the trace of a whole program run. In
 * the tests that stay in this process, a ScopedTimeZone has to be alive while the zone is read, so
 * it is created before the scene loads or the zone is fetched. The small scene's two outcome
 * events write 1 into separate variables, which shows which of them fired. The last test supplies
 * a stored zone as a service instead.
 */
#include "ads/EuropeanTimeZoneIdentifier.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/GameWorld.h"
#include "model/GameTrace.h"
#include "model/Variables.h"
#include "platform/engine/SceneObject.h"
#include "support/RunProgram.h"
#include "support/ScopedTimeZone.h"
#include "support/TestWorld.h"

namespace {

// A window of -1 to +3 hours with a few names, and both events counted.
constexpr const char* kScene = R"({"format": 1, "assets": [
  {"id": "european", "type": "IntVariableSO", "value": 0},
  {"id": "outside", "type": "IntVariableSO", "value": 0}],
 "scenes": [{"name": "S", "objects": [{"name": "Z", "components": [
   {"type": "EuropeanTimeZoneIdentifier", "minimumTimeHourUTCToCheckFor": -1, "maximumTimeHourUTCToCheckFor": 3,
    "EuropeanTimeZoneNameIdentifiers": ["CET", "GMT", "-0030"],
    "EuropeanDaylightTimezoneNameIdentifiers": ["CEST", "BST"],
    "onDeviceFoundToBeInEuropeanZone": [{"call": "@european.SetValue", "arg": 1}],
    "onDeviceIsOutsideOfEuropeanTerritory": [{"call": "@outside.SetValue", "arg": 1}]}]}]}]})";

// One zone with its expected verdict; the text in what is printed beside tz when an expectation
// fails.
struct Case {
    const char* tz;  // POSIX rules: "CET-1CEST" is CET one hour east of UTC with CEST in summer
    bool european;
    const char* what;
};

}  // namespace

TEST(EuropeanTimeZoneIdentifier, NeedsTheOffsetInTheWindowAndAListedNameAndRaisesOneEvent) {
    // POSIX offsets are positive to the west, so the sign flips: GMT+1 is hour -1 and inside the
    // window, GMT+2 is hour -2 and below it, CET-4CEST is hour 4 and above it. GMT1:30 is -90
    // minutes, cut to hour -1, while GMT2:30 is -150 minutes, cut to hour -2. Angle brackets let a
    // POSIX name contain a sign and digits.
    const std::vector<Case> cases = {
        {"GMT+1", true, "lower bound -1 is inside"},
        {"CET-3", true, "upper bound +3 is inside"},
        {"GMT+2", false, "listed name below the window"},
        {"CET-4CEST", false, "listed names above the window"},
        {"CET-1XYZ", true, "listed standard name, whatever the daylight name"},
        {"XYZ-1CEST", true, "unlisted standard name, daylight saving, listed daylight name"},
        {"XYZ-1", false, "the same zone without daylight saving"},
        {"XYZ-1XYZT", false, "no name listed"},
        {"CEST-1", false, "a daylight name in the standard list does not count"},
        {"cet-1cest", false, "names compare case-sensitively"},
        {"<-0030>0:30", true, "-0:30 has hour 0"},
        {"GMT1:30", true, "-1:30 has hour -1: minutes are dropped toward zero"},
        {"GMT2:30", false, "-2:30 has hour -2"},
    };
    for (const Case& c : cases) {
        const ScopedTimeZone tz(c.tz);
        auto world = MakeTestWorld({kScene});
        world->LoadScene("S");
        world->FindObject("Z")->GetComponent<EuropeanTimeZoneIdentifier>()->ProcessTimeZoneIdentification();
        // Both variables are checked, so a case that raises both events, or neither, fails too.
        EXPECT_EQ(world->Asset<IntVariableSO>("european")->value, c.european ? 1 : 0) << c.tz << ": " << c.what;
        EXPECT_EQ(world->Asset<IntVariableSO>("outside")->value, c.european ? 0 : 1) << c.tz << ": " << c.what;
    }
}

TEST(EuropeanTimeZoneIdentifier, ShippedListsDecideRealZonesLikeTheirCountries) {
    std::vector<engine::ConfigError> errors;
    auto world = CreateGameWorld(DOMINOES_CONFIG_DIR, 1, errors);
    ASSERT_TRUE(world) << (errors.empty() ? "" : errors[0].ToString());
    world->GetLog().SetEcho(false);
    world->LoadScene("Game");
    EuropeanTimeZoneIdentifier* identifier = nullptr;
    // Searches by component type, so the test does not depend on the name of the object that holds
    // it; if several did, the last one found would be used.
    for (engine::SceneObject* o : world->AllObjects())
        if (auto* found = o->GetComponent<EuropeanTimeZoneIdentifier>()) identifier = found;
    ASSERT_NE(identifier, nullptr);
    // The Azores and Cape Verde share a base offset of -1 hour, but only the Azores observe
    // daylight saving, so the daylight name tells them apart. UTC has an offset of 0 and still
    // expects false, because its name has to be listed as well.
    const std::vector<std::pair<const char*, bool>> zones = {
        {"Europe/Madrid", true},      {"Atlantic/Canary", true},
        {"Europe/London", true},      {"Europe/Lisbon", true},
        {"Europe/Dublin", true},      {"Europe/Helsinki", true},
        {"Europe/Moscow", true},      {"Atlantic/Azores", true},
        {"Atlantic/Reykjavik", true}, {"Atlantic/Cape_Verde", false},
        {"Asia/Jerusalem", false},    {"Europe/Samara", false},
        {"America/New_York", false},  {"Asia/Tokyo", false},
        {"Asia/Kolkata", false},      {"UTC", false}};
    for (const auto& [name, european] : zones) {
        const ScopedTimeZone tz(name);
        const LocalTimeZone zone = LocalTimeZone::Read();
        EXPECT_EQ(identifier->IsEuropean(zone), european)
            << name << ": " << zone.BaseUtcOffsetHours() << " " << zone.standardName << "/" << zone.daylightName;
    }
}

TEST(EuropeanTimeZoneIdentifier, TheGameTracesTheCheckOnceAtTheStartOfARun) {
    const auto trace = TempPath("timezone.jsonl");
    const auto data = TempPath("timezone-data");
    struct Run {
        const char* tz;
        const char* line;
    };
    for (
        const Run& run :
        {Run{"Europe/Madrid",
             R"({"event":"timezone","offset_hours":1,"standard":"CET","daylight":"CEST","observes_daylight":true,"european":true})"},
         Run{"America/New_York",
             R"({"event":"timezone","offset_hours":-5,"standard":"EST","daylight":"EDT","observes_daylight":true,"european":false})"}}) {
        // The zone reaches the program through the TZ setting given for that run, and a nonzero
        // exit status ends the test before the trace is read.
        ASSERT_EQ(RunDominoes("--headless --seed 5 --data-dir " + data.string() + " --trace " + trace.string(),
                              std::string("TZ=") + run.tz)
                      .status,
                  0);
        const std::string text = ReadTextFile(trace);
        const size_t at = text.find(run.line);
        EXPECT_NE(at, std::string::npos) << text.substr(0, 400);
        // The search starts behind the expected line and looks just for the event's name, so a
        // second timezone event fails the test whatever its other fields say.
        EXPECT_EQ(text.find("\"timezone\"", at + std::string(run.line).size()), std::string::npos)
            << "once per run, not per round";
    }
    std::filesystem::remove(trace);
    std::filesystem::remove_all(data);
}

// A world given its zone once (the arena's tables, which run on several
// threads) decides from that zone, not from the C library's current one.
TEST(EuropeanTimeZoneIdentifier, AWorldWithAZoneReadOnceUsesIt) {
    LocalTimeZone madrid;
    {
        // The inner scope ends this zone before EST5EDT is set, so the copy in madrid is what
        // remains of it when the component runs.
        const ScopedTimeZone tz("CET-1CEST");
        madrid = LocalTimeZone::Read();
    }
    const ScopedTimeZone tz("EST5EDT");
    auto world = MakeTestWorld({kScene});
    // Using the current zone instead would give hour -5, outside the window of -1 to 3, and would
    // set outside rather than european.
    world->SetService(std::make_shared<SystemTimeZone>(SystemTimeZone{madrid}));
    world->LoadScene("S");
    world->FindObject("Z")->GetComponent<EuropeanTimeZoneIdentifier>()->ProcessTimeZoneIdentification();
    EXPECT_EQ(world->Asset<IntVariableSO>("european")->value, 1);
    EXPECT_EQ(world->Asset<IntVariableSO>("outside")->value, 0);
}
