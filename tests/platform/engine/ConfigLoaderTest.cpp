/*
 * Feeds small JSON texts to the configuration loader and checks the worlds they build, the
 * connections they list and the errors they give. Most tests pass kAssets first and the text under
 * test second, so `@` ids resolve across the two and errors about the second begin with
 * test1.json. Tests that build a world load a scene, set off its connections by calling
 * EvaluateBoolValue on a component bound to the true `@flag`, and read the outcome from assets,
 * which outlive the scene. A new round is a ChangeToScene followed by a Step, and objects are
 * looked up again after it.
 */
#include "platform/engine/ConfigLoader.h"

#include <gtest/gtest.h>

#include "game/GameWorld.h"
#include "model/AllSeatsReadyChecker.h"
#include "model/BoolReferenceEvent.h"
#include "model/DominoTileValues.h"
#include "model/DominoesRuntimeSetSO.h"
#include "model/GameEventSO.h"
#include "model/SceneStartEvent.h"
#include "model/TableCoverSO.h"
#include "model/Variables.h"
#include "platform/engine/SceneObject.h"
#include "settings/ScreenVisibility.h"
#include "support/TestWorld.h"

namespace {

// The values matter to the tests: `flag` is true, so evaluating it takes the onValueIsTrue branch,
// and `count` starts at 3, which differs from the 5, 7 and 9 that connections write, so a changed
// value proves that a call arrived.
constexpr const char* kAssets = R"({
  "format": 1,
  "assets": [
    {"id": "flag", "type": "BoolVariableSO", "value": true},
    {"id": "count", "type": "IntVariableSO", "value": 3},
    {"id": "hand", "type": "DominoesRuntimeSetSO"},
    {"id": "changed", "type": "GameEventSO"}
  ]
})";

}  // namespace

// `@count` plays two parts here: the checker reads its number of seats from it, and the checker's
// own connection writes 9 into it. A connection is either a plain string, for a call without an
// argument, or an object with `call` and `arg`; the list mixes both forms.
TEST(ConfigLoader, BuildsAssetsAndScenesWithConnections) {
    auto world = MakeTestWorld({kAssets, R"({
      "format": 1,
      // comments are allowed
      "scenes": [{"name": "S", "objects": [
        {"id": "root", "name": "Root", "position": [1, 2], "components": [
          {"type": "AllSeatsReadyChecker", "id": "ready", "numberOfSeatsToCheck": "@count",
           "onAllSeatsReady": [{"call": "@count.SetValue", "arg": 9}, "@changed.Raise"]},
          {"type": "BoolReferenceEvent", "id": "branch", "valueToEvaluate": "@flag",
           "onValueIsTrue": ["#ready.NotifySeatReady"]}
        ]}
      ]}]
    })"});
    world->LoadScene("S");
    auto* root = world->FindObject("Root");
    ASSERT_NE(root, nullptr);
    // The text gives only two coordinates, so the third has to come out as 0.
    EXPECT_EQ(root->Position(), (engine::Vec3{1, 2, 0}));
    auto* branch = root->GetComponent<BoolReferenceEvent>();
    // Each evaluation finds `@flag` true and notifies the checker once. The third notification
    // reaches the 3 held by `@count`, and only then does onAllSeatsReady run and set it to 9;
    // fewer calls would leave it at 3.
    for (int i = 0; i < 3; ++i) branch->EvaluateBoolValue();
    EXPECT_EQ(world->Asset<IntVariableSO>("count")->value, 9) << "fixed argument reached the variable";
}

// A call on an asset is bound once, but one whose argument names a scene
// component gets the component of the build it belongs to, round after
// round, whether the scene is renewed in place or built anew.
TEST(ConfigLoader, AnAssetCallWithASceneArgumentTakesEachBuildsComponent) {
    for (const bool renew : {true, false}) {
        // The two calls differ in what their argument depends on. `#tile` is a component of the
        // scene, so its address belongs to one build, while 7 is the same for every build. Both
        // targets are assets that stay across the rounds.
        auto world = MakeTestWorld({kAssets, R"({"format": 1, "scenes": [{"name": "S", "objects": [
          {"name": "Tile", "components": [{"type": "DominoTileValues", "id": "tile"}]},
          {"name": "Root", "components": [{"type": "BoolReferenceEvent", "valueToEvaluate": "@flag",
            "onValueIsTrue": [{"call": "@hand.Add", "arg": "#tile"}, {"call": "@count.SetValue", "arg": 7}]}]}]}]})"});
        world->SetRenewScenesInPlace(renew);
        auto* hand = world->Asset<DominoesRuntimeSetSO>("hand");
        world->LoadScene("S");
        for (int round = 0; round < 3; ++round) {
            SCOPED_TRACE(std::string(renew ? "renewed" : "rebuilt") + ", round " + std::to_string(round));
            // Clears the 7 written in the round before, so that the check below can pass only if
            // the fixed-argument call ran again in this round.
            world->Asset<IntVariableSO>("count")->value = 0;
            world->FindObject("Root")->GetComponent<BoolReferenceEvent>()->EvaluateBoolValue();
            // Exactly one item is expected: a tile kept from an earlier round would make it two,
            // and a connection still bound to the first build would add a pointer other than the
            // one FindObject leads to now.
            ASSERT_EQ(hand->items.size(), 1u);
            EXPECT_EQ(hand->items[0], world->FindObject("Tile")->GetComponent<DominoTileValues>());
            EXPECT_EQ(world->Asset<IntVariableSO>("count")->value, 7);
            world->ChangeToScene("S");
            // Even a step of zero length has to carry out the requested change. The hand is then
            // checked before the next evaluation could put a new tile into it.
            world->Step(0);
            EXPECT_TRUE(hand->items.empty()) << "the last round's tile is gone";
        }
    }
}

// The second text adds a root to the scene named by `extend` and refers to `#ready`, which only
// the first text declares, so component ids have to be shared by all texts that make up one scene.
// Here the number of seats is a plain 1 instead of an `@` reference, so a single notification is
// enough to turn `@count` from 3 into 5.
TEST(ConfigLoader, SceneExtendedFromAnotherFileSharesItsIds) {
    auto world = MakeTestWorld({kAssets, R"({"format": 1, "scenes": [{"name": "S", "objects": [
        {"name": "Root", "components": [{"type": "AllSeatsReadyChecker", "id": "ready", "numberOfSeatsToCheck": 1,
                                         "onAllSeatsReady": [{"call": "@count.SetValue", "arg": 5}]}]}]}]})",
                                R"({"format": 1, "scenes": [{"extend": "S", "objects": [
        {"name": "Other", "components": [{"type": "BoolReferenceEvent", "valueToEvaluate": "@flag",
                                          "onValueIsTrue": ["#ready.NotifySeatReady"]}]}]}]})"});
    world->LoadScene("S");
    ASSERT_NE(world->FindObject("Other"), nullptr);
    world->FindObject("Other")->GetComponent<BoolReferenceEvent>()->EvaluateBoolValue();
    EXPECT_EQ(world->Asset<IntVariableSO>("count")->value, 5) << "the extension reached the declared scene's component";
}

// Persistent roots live on across the builds of their scene, renewed in place
// or built anew: their references to the objects and components built with
// the scene reach the new ones, and a screen left open is closed, as a fresh
// build shows it.
TEST(ConfigLoader, APersistentRootReachesWhatTheNextBuildMakesAndAnOpenScreenCloses) {
    for (const bool renew : {true, false}) {
        SCOPED_TRACE(renew ? "renewed in place" : "built anew");
        // Zone and Round belong to one build each, while Control and Panel are persistent. Control
        // holds both kinds of reference that have to be led to the new build: an object in
        // `screenObject` and a component in a connection. Zone and Panel start inactive, so that
        // showing the one and closing the other are visible changes.
        auto world = MakeTestWorld({kAssets, R"({"format": 1,
          "assets": [{"id": "cover", "type": "TableCoverSO"}],
          "scenes": [{"name": "S", "objects": [
            {"id": "zone", "name": "Zone", "active": false},
            {"name": "Round", "components": [
              {"type": "AllSeatsReadyChecker", "id": "ready", "numberOfSeatsToCheck": 1,
               "onAllSeatsReady": [{"call": "@count.SetValue", "arg": 5}]}]},
            {"name": "Control", "persistent": true, "components": [
              {"type": "ScreenVisibility", "screenObject": "#zone"},
              {"type": "BoolReferenceEvent", "valueToEvaluate": "@flag", "onValueIsTrue": ["#ready.NotifySeatReady"]}]},
            {"name": "Panel", "persistent": true, "active": false, "components": [
              {"type": "TableCoverer", "tableCover": "@cover"}]}
          ]}]})"});
        world->SetRenewScenesInPlace(renew);
        world->LoadScene("S");
        world->Step(kFrame);
        // These pointers are kept across the change on purpose: the checks after it compare them
        // with a fresh lookup to prove that the persistent roots are the same objects. Zone and
        // Round get no such pointer, as theirs would not outlast their build.
        engine::SceneObject* control = world->FindObject("Control");
        engine::SceneObject* panel = world->FindObject("Panel");
        auto* cover = world->Asset<TableCoverSO>("cover");
        // Activating the panel is what covers the table through its TableCoverer. Asserting it
        // here makes the later uncovered state a real change, not one that held from the start.
        panel->SetActive(true);
        ASSERT_TRUE(cover->IsCovered());

        world->ChangeToScene("S");
        world->Step(kFrame);
        EXPECT_EQ(world->FindObject("Control"), control) << "kept, not built again";
        EXPECT_EQ(world->FindObject("Panel"), panel);
        EXPECT_FALSE(panel->ActiveSelf()) << "left open, it closed with the scene";
        EXPECT_FALSE(cover->IsCovered());
        // Nothing in this test has called EvaluateBoolValue before, so the checker of the new
        // round gets its first notification here. One seat is all it waits for, and `@count` goes
        // to 5.
        control->GetComponent<BoolReferenceEvent>()->EvaluateBoolValue();
        EXPECT_EQ(world->Asset<IntVariableSO>("count")->value, 5) << "the connection reached the new round's component";
        control->GetComponent<ScreenVisibility>()->Show();
        EXPECT_TRUE(world->FindObject("Zone")->ActiveSelf()) << "the reference reached the new round's object";
    }
}

// Roots renewed in place keep their objects across the builds of their
// scene and start every round afresh; their connections to each other stay,
// those to what is built anew reach the new objects, and so do a persistent
// root's; what was put under them at run time goes. One destroyed at run
// time is built anew, together with the others, and every reference follows;
// so are they all when a persistent root they name was destroyed.
TEST(ConfigLoader, RootsRenewedInPlaceReachWhatEachBuildMakes) {
    for (const bool renew : {true, false}) {
        SCOPED_TRACE(renew ? "renewed in place" : "built anew");
        // Three lifetimes meet in this scene. Zone and Panel are built for every round, Ready and
        // Caller are renewed in place, and Control and PanelControl are persistent. The references
        // cross between them: Caller names a component in Zone and one in Ready, Control names one
        // in Ready, Ready names one in PanelControl, and PanelControl names Panel. `zoneReady`
        // waits for one notification and `ready` for two, so the value of `@count` tells which of
        // them has fired.
        auto world = MakeTestWorld({kAssets, R"({"format": 1, "scenes": [{"name": "S", "objects": [
            {"id": "zone", "name": "Zone", "active": false, "components": [
              {"type": "AllSeatsReadyChecker", "id": "zoneReady", "numberOfSeatsToCheck": 1,
               "onAllSeatsReady": [{"call": "@count.SetValue", "arg": 9}]}]},
            {"name": "Ready", "renewedInPlace": true, "components": [
              {"type": "AllSeatsReadyChecker", "id": "ready", "numberOfSeatsToCheck": 2,
               "onAllSeatsReady": [{"call": "@count.SetValue", "arg": 5}, "#panelShow.Show"]}]},
            {"name": "Caller", "renewedInPlace": true, "components": [
              {"type": "BoolReferenceEvent", "valueToEvaluate": "@flag",
               "onValueIsTrue": ["#zoneReady.NotifySeatReady", "#ready.NotifySeatReady"]},
              {"type": "ScreenVisibility", "screenObject": "#zone"}]},
            {"name": "Control", "persistent": true, "components": [
              {"type": "BoolReferenceEvent", "valueToEvaluate": "@flag", "onValueIsTrue": ["#ready.NotifySeatReady"]}]},
            {"id": "panel", "name": "Panel", "active": false},
            {"name": "PanelControl", "persistent": true, "components": [
              {"type": "ScreenVisibility", "id": "panelShow", "screenObject": "#panel"}]}
          ]}]})"});
        world->SetRenewScenesInPlace(renew);
        world->LoadScene("S");
        // A reference, not a raw pointer, because the caller is destroyed in some rounds. It
        // yields null once its object is gone, whereas a raw pointer could compare equal to a new
        // object placed at the same address.
        const engine::ObjectRef firstCaller = world->FindObject("Caller")->Ref();
        engine::ObjectRef lastCaller;
        for (int round = 0; round < 5; ++round) {
            SCOPED_TRACE("round " + std::to_string(round));
            engine::SceneObject* caller = world->FindObject("Caller");
            ASSERT_NE(caller, nullptr);
            // Round 1 puts an object under the caller, round 2 destroys it:
            // round 3 builds the roots anew; round 4 does after the
            // persistent panel control was destroyed in round 3.
            const bool sameCaller = firstCaller.Get() == caller;
            // With renewal on, the first caller is still there in rounds 0, 1 and 2 and gone in 3
            // and 4; with renewal off, it is there in round 0 only. The child added in round 1
            // does not cost the caller its place in round 2.
            EXPECT_EQ(sameCaller, round == 0 || (renew && round < 3));
            // By round 4 the first caller has been gone for a round or more, so the comparison
            // above can no longer tell whether round 3's caller was replaced. `lastCaller` still
            // refers to that one and has to be empty, so it must be read before the next line but
            // one overwrites it.
            if (round == 4) {
                EXPECT_FALSE(lastCaller) << "built anew";
            }
            lastCaller = caller->Ref();
            // Matters most in round 2 with renewal on, where the caller is the same object that
            // was given the child Extra at the end of round 1.
            EXPECT_EQ(caller->Children().size(), 0u);
            auto* count = world->Asset<IntVariableSO>("count");
            count->value = 0;
            // The caller notifies both checkers. `zoneReady` has its one seat and writes 9, while
            // `ready` has one of two and stays quiet. Had `ready` fired as well, its 5 would have
            // replaced the 9, since it is notified second.
            caller->GetComponent<BoolReferenceEvent>()->EvaluateBoolValue();
            EXPECT_EQ(count->value, 9) << "the caller reached this round's zone, and its checker counts from nothing";
            // This is the second notification for `ready`, now from a persistent root. It
            // completes the pair, so 5 replaces 9 and `#panelShow.Show` activates Panel. The order
            // of the two evaluations matters, because the 9 can be seen only between them.
            world->FindObject("Control")->GetComponent<BoolReferenceEvent>()->EvaluateBoolValue();
            EXPECT_EQ(count->value, 5) << "both reached this round's checker";
            EXPECT_TRUE(world->FindObject("Panel")->ActiveSelf()) << "the checker reached the panel control";
            caller->GetComponent<ScreenVisibility>()->Show();
            EXPECT_TRUE(world->FindObject("Zone")->ActiveSelf()) << "the reference reached this round's object";
            // Each of these acts just before the scene change, so its effect is judged in the next
            // round. PanelControl is persistent, yet after its destruction in round 3 the panel
            // has to open again in round 4. That takes a new PanelControl, and a Ready whose
            // connection leads to it.
            if (round == 1) world->CreateObject("Extra", caller);
            if (round == 2) world->Destroy(caller);
            if (round == 3) world->Destroy(world->FindObject("PanelControl"));
            world->ChangeToScene("S");
            world->Step(kFrame);
        }
    }
}

TEST(ConfigLoader, ListsEveryConnectionWithWhereItIsWritten) {
    engine::World world;
    // This test uses a bare World to get at the wiring list and to choose the file names itself,
    // so it has to register the game's types first: the loader looks up names such as
    // SceneStartEvent in that registry.
    RegisterGameTypes(world.Registry());
    std::vector<engine::ConfigConnection> wiring;
    const auto errors = engine::ConfigLoader::LoadDocuments(
        world, {{"a.json", kAssets}, {"b.json", R"({"format": 1, "scenes": [{"name": "S", "objects": [{"components": [
            {"type": "SceneStartEvent", "onSceneStarted": ["@changed.Raise", {"call": "@count.SetValue", "arg": 4}]}]}]}]})"}},
        &wiring);
    ASSERT_TRUE(errors.empty());
    // kAssets holds no connections, so both entries come from b.json, in the order written. An
    // argument is reported as text, the number 4 as "4", and a call without one gives an empty
    // string.
    ASSERT_EQ(wiring.size(), 2u);
    EXPECT_EQ(wiring[0].file, "b.json");
    // The path leads from the top of the text to the connection, with list positions counted from
    // 0. The last 0 is the place in onSceneStarted, so the second connection would end in 1.
    EXPECT_EQ(wiring[0].path, "/scenes/0/objects/0/components/0/onSceneStarted/0");
    EXPECT_EQ(wiring[0].call, "@changed.Raise");
    EXPECT_EQ(wiring[0].arg, "");
    EXPECT_EQ(wiring[1].call, "@count.SetValue");
    EXPECT_EQ(wiring[1].arg, "4");
}

TEST(ConfigLoader, ExtendingAnUnknownSceneIsAnError) {
    std::vector<std::string> errors =
        ConfigErrorsOf({R"({"format": 1, "scenes": [{"extend": "Nowhere", "objects": [{"name": "A"}]}]})"});
    // The count is asserted before errors[0] is read, since indexing an empty vector is undefined.
    // The full text of the error shows its form: file name, path within the text, then the
    // message.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "test0.json: /scenes/0/extend: no scene named \"Nowhere\" to extend");
}

// One text with a mistake and the parts its error has to contain. An empty expectedPath is found
// in every string, so such a case rests on the file name and the message alone; it serves errors
// that concern the text as a whole, such as broken syntax.
struct BrokenCase {
    const char* name;
    const char* document;
    const char* expectedPath;
    const char* expectedMessage;
};

// googletest finds this function through the type's namespace and uses it to print the parameter.
// Without it, a failure would show the raw bytes of the struct.
void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }

class ConfigLoaderErrors : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(ConfigLoaderErrors, NameFilePathAndWhatWasExpected) {
    const BrokenCase& c = GetParam();
    std::vector<std::string> errors = ConfigErrorsOf({kAssets, c.document});
    ASSERT_FALSE(errors.empty()) << c.name;
    bool found = false;
    // File, path and message have to occur in the same error, so a right message at a wrong place
    // does not count. Other errors may stand beside it, because a text can hold more than one
    // mistake. The text under test is the second one passed, hence test1.json.
    for (const std::string& e : errors)
        if (e.find("test1.json") == 0 && e.find(c.expectedPath) != std::string::npos &&
            e.find(c.expectedMessage) != std::string::npos)
            found = true;
    std::string all;
    for (auto& e : errors) all += e + "\n";
    EXPECT_TRUE(found) << c.name << ": got\n" << all;
}

// The paths name the exact spot: a misspelled key itself, the place where a missing field belongs,
// or the list element at fault. The number cases sit just past different limits. 1e999 does not
// fit a double and fails while the text is parsed, so it has no path; -1e300 fits a double but not
// a float; 1e39 is above the largest float, about 3.4e38; 2147483648 is one more than the largest
// 32-bit int; and 18446744073709551615 is 2 to the 64th minus 1, whose low 32 bits read as -1.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ConfigLoaderErrors,
    ::testing::Values(
        BrokenCase{"syntax", R"({"format": 1, "assets": [)", "", "not valid JSON"},
        BrokenCase{"format", R"({"assets": []})", "/format", "expected \"format\": 1"},
        BrokenCase{"presentation flag not a boolean", R"({"format": 1, "presentation": "yes"})", "/presentation",
                   "expected true or false"},
        BrokenCase{"unknown section", R"({"format": 1, "asets": []})", "/asets", "unknown section \"asets\""},
        BrokenCase{"unknown type", R"({"format": 1, "assets": [{"id": "x", "type": "NoSuchSO"}]})", "/assets/0/type",
                   "unknown data asset type \"NoSuchSO\""},
        BrokenCase{"abstract type", R"({"format": 1, "assets": [{"id": "x", "type": "DominoesShufflingAlgorithmSO"}]})",
                   "/assets/0/type", "is abstract"},
        BrokenCase{"duplicate id", R"({"format": 1, "assets": [{"id": "flag", "type": "BoolVariableSO"}]})",
                   "/assets/0/id", "duplicate asset id \"@flag\""},
        BrokenCase{"unknown field", R"({"format": 1, "assets": [{"id": "x", "type": "IntVariableSO", "valu": 1}]})",
                   "/assets/0/valu", "unknown field \"valu\" of IntVariableSO"},
        BrokenCase{
            "wrong value type", R"({"format": 1, "assets": [{"id": "x", "type": "IntVariableSO", "value": "three"}]})",
            "/assets/0/value", "expected a whole number from -2147483648 to 2147483647, found the string \"three\""},
        BrokenCase{
            "dangling asset",
            R"({"format": 1, "assets": [{"id": "s", "type": "PlayerSeatEnumSO", "referenceDominoesHand": "@nope"}]})",
            "/assets/0/referenceDominoesHand", "unknown asset \"@nope\""},
        BrokenCase{
            "asset of wrong type",
            R"({"format": 1, "assets": [{"id": "s", "type": "PlayerSeatEnumSO", "referenceDominoesHand": "@flag"}]})",
            "/assets/0/referenceDominoesHand", "\"@flag\" is a BoolVariableSO, expected DominoesRuntimeSetSO"},
        BrokenCase{
            "reference to wrong variable",
            R"({"format": 1, "scenes": [{"name": "S", "objects": [{"components": [{"type": "AllSeatsReadyChecker", "numberOfSeatsToCheck": "@flag"}]}]}]})",
            "/scenes/0/objects/0/components/0/numberOfSeatsToCheck", "expected IntVariableSO"},
        BrokenCase{
            "unknown operation",
            R"({"format": 1, "scenes": [{"name": "S", "objects": [{"components": [{"type": "SceneStartEvent", "onSceneStarted": ["@hand.Shuffle"]}]}]}]})",
            "/scenes/0/objects/0/components/0/onSceneStarted/0",
            "unknown operation \"Shuffle\" of DominoesRuntimeSetSO"},
        BrokenCase{
            "dangling scene id",
            R"({"format": 1, "scenes": [{"name": "S", "objects": [{"components": [{"type": "SceneStartEvent", "onSceneStarted": ["#ghost.Go"]}]}]}]})",
            "/scenes/0/objects/0/components/0/onSceneStarted/0", "unknown component id \"#ghost\""},
        BrokenCase{
            "argument that does not fit",
            R"({"format": 1, "scenes": [{"name": "S", "objects": [{"components": [{"type": "SceneStartEvent", "onSceneStarted": [{"call": "@count.SetValue", "arg": "x"}]}]}]}]})",
            "/scenes/0/objects/0/components/0/onSceneStarted/0/arg", "expected a whole number"},
        BrokenCase{
            "missing argument",
            R"({"format": 1, "scenes": [{"name": "S", "objects": [{"components": [{"type": "SceneStartEvent", "onSceneStarted": ["@count.SetValue"]}]}]}]})",
            "/scenes/0/objects/0/components/0/onSceneStarted/0", "takes int but this list passes nothing"},
        BrokenCase{
            "argument to an operation without one",
            R"({"format": 1, "scenes": [{"name": "S", "objects": [{"components": [{"type": "SceneStartEvent", "onSceneStarted": [{"call": "@changed.Raise", "arg": 1}]}]}]}]})",
            "/scenes/0/objects/0/components/0/onSceneStarted/0/arg", "takes no argument"},
        BrokenCase{
            "asset calling a scene component",
            R"({"format": 1, "assets": [{"id": "h", "type": "HumanTurnPlayStrategySO", "onTurnPlayDecided": ["#x.Go"]}]})",
            "/assets/0/onTurnPlayDecided/0", "cannot call the scene component"},
        BrokenCase{
            "component of wrong type",
            R"({"format": 1, "scenes": [{"name": "S", "objects": [{"components": [{"type": "SceneStartEvent", "id": "start"}, {"type": "GameEventListener", "gameEvent": "#start"}]}]}]})",
            "/scenes/0/objects/0/components/1/gameEvent", "expected \"@id\" of GameEventSO"},
        BrokenCase{"unknown component type",
                   R"({"format": 1, "scenes": [{"name": "S", "objects": [{"components": [{"type": "Nope"}]}]}]})",
                   "/scenes/0/objects/0/components/0/type", "unknown component type \"Nope\""},
        BrokenCase{"unknown object key",
                   R"({"format": 1, "scenes": [{"name": "S", "objects": [{"postion": [0, 0]}]}]})",
                   "/scenes/0/objects/0/postion", "unknown key \"postion\""},
        BrokenCase{"a child renewed in place",
                   R"({"format": 1, "scenes": [{"name": "S", "objects": [{"children": [{"renewedInPlace": true}]}]}]})",
                   "/scenes/0/objects/0/children/0/renewedInPlace",
                   "only a scene's root object can be renewed in place"},
        BrokenCase{
            "a persistent root renewed in place",
            R"({"format": 1, "scenes": [{"name": "S", "objects": [{"persistent": true, "renewedInPlace": true}]}]})",
            "/scenes/0/objects/0/renewedInPlace", "cannot also be renewed in place"},
        BrokenCase{
            "a template renewed in place",
            R"({"format": 1, "templates": [{"id": "t", "object": {"renewedInPlace": true, "components": [{"type": "DominoTileValues"}]}}],
                      "scenes": [{"name": "S", "objects": [{"components": [{"type": "DominoTilesInstancer", "dominoesRuntimeSet": "@hand", "dominoTileObjectTemplate": "@t"}]}]}]})",
            "/templates/0/object/renewedInPlace", "only a scene's root object can be renewed in place"},
        // Values the JSON library cannot convert, and lists in error, are load
        // errors like the others, never an exception or a call of nothing.
        BrokenCase{"number beyond a double",
                   R"({"format": 1, "assets": [{"id": "x", "type": "IntVariableSO", "value": 1e999}]})", "",
                   "the number 1e999 at line 1, column"},
        BrokenCase{"number beyond a float",
                   R"({"format": 1, "assets": [{"id": "x", "type": "FloatVariableSO", "value": -1e300}]})",
                   "/assets/0/value", "expected a number, found the number -1e+300"},
        BrokenCase{"integer beyond an int",
                   R"({"format": 1, "assets": [{"id": "x", "type": "IntVariableSO", "value": 2147483648}]})",
                   "/assets/0/value", "expected a whole number from -2147483648 to 2147483647"},
        BrokenCase{"unsigned integer that would wrap to -1",
                   R"({"format": 1, "assets": [{"id": "x", "type": "IntVariableSO", "value": 18446744073709551615}]})",
                   "/assets/0/value", "found the integer 18446744073709551615"},
        BrokenCase{"vector element beyond a float",
                   R"({"format": 1, "scenes": [{"name": "S", "objects": [{"position": [0, 1e39]}]}]})",
                   "/scenes/0/objects/0/position", "expected [x, y] or [x, y, z]"},
        BrokenCase{
            "asset's callback list given as null",
            R"({"format": 1, "assets": [{"id": "h", "type": "HumanTurnPlayStrategySO", "onTurnPlayDecided": null}]})",
            "/assets/0/onTurnPlayDecided", "expected an array of connections, found null"},
        BrokenCase{
            "component's callback list given as a number",
            R"({"format": 1, "scenes": [{"name": "S", "objects": [{"components": [{"type": "SceneStartEvent", "onSceneStarted": 7}]}]}]})",
            "/scenes/0/objects/0/components/0/onSceneStarted", "expected an array of connections, found the integer 7"},
        BrokenCase{
            "list with an element in error",
            R"({"format": 1, "scenes": [{"name": "S", "objects": [{"components": [{"type": "DominoesToHandDistributor", "playerHandSets": ["@hand", 3]}]}]}]})",
            "/scenes/0/objects/0/components/0/playerHandSets/1", "expected \"@id\" of DominoesRuntimeSetSO"},
        BrokenCase{
            "list given as an object",
            R"({"format": 1, "scenes": [{"name": "S", "objects": [{"components": [{"type": "DominoesToHandDistributor", "playerHandSets": {}}]}]}]})",
            "/scenes/0/objects/0/components/0/playerHandSets", "expected an array, found an object"},
        // A reference the class uses unchecked must be given.
        BrokenCase{
            "required reference left out",
            R"({"format": 1, "scenes": [{"name": "S", "objects": [{"components": [{"type": "TableTurnsPlaysObserver", "turnRecords": "@nope"}]}]}]})",
            "/scenes/0/objects/0/components/0/playerMemories",
            "TableTurnsPlaysObserver needs \"playerMemories\" (missing)"},
        BrokenCase{
            "required reference given as null",
            R"({"format": 1, "assets": [{"id": "f", "type": "FirstTurnPlayDesignatorSO", "roundEndInformationContainer": null}]})",
            "/assets/0/roundEndInformationContainer", "needs \"roundEndInformationContainer\" (null)"},
        BrokenCase{"key written twice",
                   R"({"format": 1, "assets": [{"id": "x", "type": "IntVariableSO", "value": 1, "value": 2}]})",
                   "/assets/0/value", "duplicate key \"value\""}),
    [](const ::testing::TestParamInfo<BrokenCase>& param) {
        // Test names may not hold spaces or punctuation, so "unknown type" becomes unknown_type.
        // The results must stay unique, so two cases may not differ in punctuation alone. The cast
        // is needed because isalnum is undefined for negative char values.
        std::string n = param.param.name;
        for (char& ch : n)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

// Texts past a limit are refused before anything walks them, with a message
// that quotes only an excerpt.
TEST(ConfigLoader, TextsBeyondTheLimitsAreErrorsWithShortMessages) {
    // Wraps `inner` in n pairs of brackets, so nested("[", "1", "]", 2) gives [[1]]. It works with
    // loops, so the depth of the text costs the test itself no stack.
    const auto nested = [](const std::string& open, const std::string& inner, const std::string& close, int n) {
        std::string s;
        for (int i = 0; i < n; ++i) s += open;
        s += inner;
        for (int i = 0; i < n; ++i) s += close;
        return s;
    };
    const std::string longName(100000, 'k');
    struct Case {
        const char* name;
        std::string document;
        const char* expectedPath;
        const char* expectedMessage;
    };
    // Each text breaks a single limit. The long string and key have 100000 bytes against 16 KiB,
    // which is 16384. The large text is valid JSON followed by 2 MiB of spaces, so only its size
    // is at fault. The 5000-byte field name stays below the key limit and gets as far as the check
    // for unknown fields, where the message has to shorten it.
    const Case cases[] = {
        // Deep enough to overflow the stack of a walk that recursed unchecked.
        {"children nested deep in a scene extension",
         R"({"format": 1, "scenes": [{"name": "S", "objects": [)" +
             nested(R"({"name": "a", "children": [)", "{}", "]}", 30000) + "]}]}",
         "/scenes/0/objects/0/children/0/children/0", "nested deeper than 64 levels"},
        {"connection argument nested deep",
         R"({"format": 1, "scenes": [{"name": "S", "objects": [{"components": [{"type": "SceneStartEvent", "onSceneStarted": [{"call": "@count.SetValue", "arg": )" +
             nested("[", "1", "]", 100000) + "}]}]}]}]}",
         "/scenes/0/objects/0/components/0/onSceneStarted/0/arg", "nested deeper than 64 levels"},
        {"string too long",
         R"({"format": 1, "assets": [{"id": "x", "type": "IntVariableSO", "value": ")" + longName + "\"}]}",
         "/assets/0/value", "a string of 100000 bytes, over the limit of 16 KiB: \"kkkk"},
        {"key too long", R"({"format": 1, ")" + longName + "\": 1}", "", "a key of 100000 bytes"},
        {"text too large", "{\"format\": 1, \"assets\": []}" + std::string(2 << 20, ' '), "",
         "bytes, over the limit of 1 MiB"},
        {"unknown field with a long name",
         R"({"format": 1, "assets": [{"id": "x", "type": "IntVariableSO", ")" + std::string(5000, 'q') + "\": 1}]}",
         "/assets/0/qqqq", "unknown field \"qqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqq...\""},
    };
    for (const Case& c : cases) {
        std::vector<std::string> errors = ConfigErrorsOf({kAssets, c.document});
        // One error for each text: a refused text must not bring further complaints about its
        // contents, and the unknown field is the only mistake in the last one.
        ASSERT_EQ(errors.size(), 1u) << c.name;
        EXPECT_EQ(errors[0].find("test1.json"), 0u) << c.name;
        EXPECT_NE(errors[0].find(c.expectedPath), std::string::npos) << c.name << ": " << errors[0].substr(0, 300);
        // Each level of `children` adds an object and an array to the depth, so 64 levels leave
        // roughly 30 steps of 11 characters in the path, well within the length checked below. A
        // failure prints only the first 300 characters, in case a message did quote the whole
        // text.
        EXPECT_NE(errors[0].find(c.expectedMessage), std::string::npos) << c.name << ": " << errors[0].substr(0, 300);
        // The path of a deep value is long; nothing quoted from the text is.
        EXPECT_LT(errors[0].size(), 1000u) << c.name;
    }
}

TEST(ConfigLoader, ListsAtMostAHundredErrors) {
    std::string doc = R"({"format": 1, "assets": [{"id": "x", "type": "IntVariableSO")";
    // The names run from f0 to f4999 and are all different, so each one counts as an unknown field
    // and none as a duplicate key.
    for (int i = 0; i < 5000; ++i) doc += ", \"f" + std::to_string(i) + "\": 1";
    doc += "}]}";
    std::vector<std::string> errors = ConfigErrorsOf({kAssets, doc});
    // 5000 errors give 100 listed ones and a last line for the rest, hence 101 entries and 5000 -
    // 100 = 4900 in the summary. That line carries the file name like the others.
    ASSERT_EQ(errors.size(), 101u);
    EXPECT_EQ(errors.back(), "test1.json: and 4900 more error(s)");
}

TEST(ConfigLoader, AnUnreadableTextIsTheOnlyErrorShown) {
    // The other file refers to the broken one's asset: only the cause is listed.
    std::vector<std::string> errors = ConfigErrorsOf(
        {R"({"format": 1, "assets": [{"id": "count", "type": "IntVariableSO", "value": 1e400}]})",
         R"({"format": 1, "scenes": [{"name": "S", "objects": [{"components": [{"type": "AllSeatsReadyChecker", "numberOfSeatsToCheck": "@count"}]}]}]})"});
    // 1e400 does not fit a double, so the first text fails as a whole and `@count` is never
    // declared. The second text is correct in itself, and a complaint about its unknown asset
    // would only hide the cause. The broken text comes first here, so the error names test0.json.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("test0.json: not valid JSON: the number 1e400"), std::string::npos) << errors[0];
}

TEST(ConfigLoader, IsPresentationReadsOnlyATrueMarker) {
    struct Case {
        const char* text;
        bool presentation;
    };
    // The marker counts only as a single literal true at the top level of a text that parses to
    // its end. A string, an array, a marker inside an asset or a section, and one written twice
    // all give false, and so does a text that breaks off after a good marker. Comments before the
    // object do no harm.
    const Case cases[] = {{R"({"format": 1, "presentation": true})", true},
                          {"// shows only\n{\"format\": 1, \"presentation\": true, \"scenes\": []}", true},
                          {R"({"format": 1, "presentation": false})", false},
                          {R"({"format": 1})", false},
                          {R"({"format": 1, "presentation": "true"})", false},
                          {R"({"format": 1, "presentation": tr)", false},
                          {R"({"format": 1, "presentation": true, "scenes": [})", false},
                          {R"({"format": 1, "presentation": true, "presentation": true})", false},
                          {R"({"format": 1, "assets": [{"presentation": true}], "x": {"presentation": true}})", false},
                          {R"({"presentation": [true], "format": 1})", false},
                          {"[1, 2]", false},
                          {"[true]", false}};
    for (const Case& c : cases) {
        EXPECT_EQ(engine::ConfigLoader::IsPresentation({"f.json", c.text}), c.presentation) << c.text;
        // The same answer from the reading kept with a document.
        std::vector<engine::ConfigDocument> read = {{"f.json", c.text}};
        // Parse works on the vector it is given, so the second question has to go to read[0] and
        // not to a new document. The table includes texts that do not parse, so Parse has to take
        // those without throwing, and both ways have to agree on them too.
        engine::ConfigLoader::Parse(read);
        EXPECT_EQ(engine::ConfigLoader::IsPresentation(read[0]), c.presentation) << "read first: " << c.text;
    }
}

TEST(ConfigLoader, RealConfigurationLoadsWithoutErrors) {
    std::vector<engine::ConfigError> errors;
    auto world = CreateGameWorld(DOMINOES_CONFIG_DIR, 1, errors);
    // ADD_FAILURE does not end the test, so every error of the configuration is reported before
    // the next line stops on a missing world. That stop is needed, since HasScene is called
    // through the pointer.
    for (auto& e : errors) ADD_FAILURE() << e.ToString();
    ASSERT_TRUE(world);
    EXPECT_TRUE(world->HasScene("Game"));
}
