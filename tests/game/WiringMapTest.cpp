/*
 * Loads two small configuration documents into a world and checks the text lines that WiringMap
 * derives from them, each telling which event reaches which target, by way of which channel, and
 * where in the documents that is written. Both tests go through Listing, which loads the
 * documents, hands the connections reported by the loader to the map, and formats the lines a
 * filter lets through. The expected paths and counts follow the order of entries in the documents,
 * so an entry added or moved there changes them.
 */
#include "game/WiringMap.h"

#include <gtest/gtest.h>

#include "game/RegisterGameTypes.h"
#include "platform/engine/World.h"

namespace {

// A start event raises a channel and calls a check; a listener of the channel
// calls the check and sets a flag; the check raises a channel nobody hears;
// another listener hears a channel only code raises.
const std::vector<engine::ConfigDocument> kDocuments = {
    {"a.json", R"({"format": 1, "assets": [
      {"id": "changed", "type": "GameEventSO"}, {"id": "quiet", "type": "GameEventSO"},
      {"id": "fromCode", "type": "GameEventSO"}, {"id": "flag", "type": "BoolVariableSO", "value": false}]})"},
    {"s.json", R"({"format": 1, "scenes": [{"name": "S", "objects": [
      {"id": "starter", "name": "Starter", "components": [
        {"type": "SceneStartEvent", "onSceneStarted": ["@changed.Raise", "#check.EvaluateBoolValue"]}]},
      {"id": "watcher", "components": [
        {"type": "GameEventListener", "gameEvent": "@changed",
         "callback": ["#check.EvaluateBoolValue", {"call": "@flag.SetSOValue", "arg": true}]},
        {"type": "BoolReferenceEvent", "id": "check", "valueToEvaluate": "@flag", "onValueIsTrue": ["@quiet.Raise"]},
        {"type": "GameEventListener", "gameEvent": "@fromCode", "callback": ["#check.EvaluateBoolValue"]}]}]}]})"}};

// The game types are registered before loading because the documents name their components and
// assets by type. A default filter lets every line through. Each call builds its own world, so the
// cases share nothing.
std::vector<std::string> Listing(const WiringMap::Filter& filter = {}) {
    engine::World world;
    RegisterGameTypes(world.Registry());
    std::vector<engine::ConfigConnection> connections;
    const auto errors = engine::ConfigLoader::LoadDocuments(world, kDocuments, &connections);
    EXPECT_TRUE(errors.empty()) << errors.front().ToString();
    std::vector<std::string> out;
    const WiringMap map(kDocuments, connections);
    for (const WiringMap::Line& line : map.Lines())
        if (WiringMap::Matches(line, filter)) out.push_back(WiringMap::Format(line));
    return out;
}

const std::string kStart = "s.json /scenes/0/objects/0/components/0/onSceneStarted/";
const std::string kWatcher = "s.json /scenes/0/objects/1/components/";

}  // namespace

TEST(WiringMap, NamesSourceFieldChannelAndTargetOfEveryConnection) {
    // A raise is joined to its listeners: @changed has one listener with two calls, hence two
    // lines, each with the path of the raise and of the call. @quiet has no listener, so its line
    // ends at the channel; @fromCode has no raiser, so its line starts there.
    const std::vector<std::string> expected = {
        "starter/SceneStartEvent.onSceneStarted -> @changed -> watcher/check.EvaluateBoolValue  (" + kStart + "0; " +
            kWatcher + "0/callback/0)",
        "starter/SceneStartEvent.onSceneStarted -> @changed -> @flag.SetSOValue true  (" + kStart + "0; " + kWatcher +
            "0/callback/1)",
        "starter/SceneStartEvent.onSceneStarted -> watcher/check.EvaluateBoolValue  (" + kStart + "1)",
        "watcher/check.onValueIsTrue -> @quiet  (" + kWatcher + "1/onValueIsTrue/0)",
        "@fromCode -> watcher/check.EvaluateBoolValue  (" + kWatcher + "2/callback/0)",
    };
    EXPECT_EQ(Listing(), expected);
}

TEST(WiringMap, FiltersBySourceTargetAndChannel) {
    struct Case {
        WiringMap::Filter filter;
        size_t lines;
    };
    // Filters are {from, to, channel}; ids may carry their @ or #.
    const Case cases[] = {
        {{"starter", "", ""}, 3},     {{"Starter", "", ""}, 3}, {{"#check", "", ""}, 1},  {{"", "check", ""}, 3},
        {{"", "watcher", ""}, 3},     {{"", "@flag", ""}, 1},   {{"", "", "changed"}, 2}, {{"", "", "@fromCode"}, 1},
        {{"starter", "flag", ""}, 1}, {{"", "", "nowhere"}, 0},
    };
    // Parts of a filter narrow each other: "starter" alone gives three lines, and with "flag" as
    // target only the SetSOValue line is left.
    for (const Case& c : cases)
        EXPECT_EQ(Listing(c.filter).size(), c.lines)
            << "from " << c.filter.from << " to " << c.filter.to << " channel " << c.filter.channel;
}
