/*
 * Checks that template instances in the JSON configuration become scene objects with their
 * overrides applied, and that faults are reported at the right place. Most tests load two
 * documents, the templates and a scene built by SceneWith, and look at the world or the errors
 * that result. A placed seat is tried by evaluating its branch: the flag is true, so it notifies a
 * ready check, whose call sets the "count" asset to a number telling which values were used. The
 * final tests cover the origins of connections and the limit on placed values.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/WiringMap.h"
#include "model/AllSeatsReadyChecker.h"
#include "model/BoolReferenceEvent.h"
#include "model/Variables.h"
#include "platform/engine/SceneObject.h"
#include "support/TestWorld.h"

namespace {

// A seat template: a ready check that stores its number, and a branch that
// calls it or, when the flag is false, the scene's own "#outside" check (an
// id the template alone cannot resolve, so it is only checked where placed).
constexpr const char* kTemplates = R"({
  "format": 1,
  "assets": [
    {"id": "flag", "type": "BoolVariableSO", "value": true},
    {"id": "count", "type": "IntVariableSO", "value": 0}
  ],
  "templates": [
    {"id": "seat", "object": {"id": "seat0", "name": "Seat0", "components": [
      {"type": "AllSeatsReadyChecker", "id": "ready0", "numberOfSeatsToCheck": 1,
       "onAllSeatsReady": [{"call": "@count.SetValue", "arg": 10}]},
      {"type": "BoolReferenceEvent", "id": "check0", "valueToEvaluate": "@flag",
       "onValueIsTrue": ["#ready0.NotifySeatReady"], "onValueIsFalse": ["#outside.NotifySeatReady"]}
    ]}}
  ]
})";

// A scene with `instances` placed after an object holding "#outside".
std::string SceneWith(const std::string& instances) {
    // The text is spliced in as it is, so it must be valid JSON array elements and may hold
    // several objects parted by commas.
    return R"({"format": 1, "scenes": [{"name": "S", "objects": [
      {"id": "outer", "components": [{"type": "AllSeatsReadyChecker", "id": "outside", "numberOfSeatsToCheck": 1}]},
      )" + instances +
           "]}]}";
}

// Component ids must differ within a scene, so the second seat renames both components. Its true
// branch names the ready check by id and needs an override too; the false branch is left as the
// template has it and still goes to "#outside".
const std::string kSeat1 = R"({"instance": "@seat", "overrides": {
    "/id": "seat1", "/name": "Seat1", "/position": [3, 4],
    "/components/0/id": "ready1", "/components/0/onAllSeatsReady/0/arg": 20,
    "/components/1/id": "check1", "/components/1/onValueIsTrue/0": "#ready1.NotifySeatReady"}})";

}  // namespace

TEST(TemplateInstances, DocumentsReadOnceArePlacedByEveryLoad) {
    std::vector<engine::ConfigDocument> docs = {{"templates.json", kTemplates},
                                                {"scene.json", SceneWith(R"({"instance": "@seat"}, )" + kSeat1)}};
    engine::ConfigLoader::Parse(docs);
    ASSERT_TRUE(docs[0].parsed && docs[1].parsed);
    // A deep copy taken before the loads, so a load that wrote overrides into the shared reading
    // would show in the comparison at the end.
    const nlohmann::json asRead = *docs[1].parsed;
    for (int load = 0; load < 2; ++load) {
        auto world = MakeTestWorldFrom(docs);
        world->LoadScene("S");
        auto* seat1 = world->FindObject("Seat1");
        ASSERT_NE(seat1, nullptr) << "load " << load;
        EXPECT_EQ(seat1->Position(), (engine::Vec3{3, 4, 0})) << "load " << load;
    }
    EXPECT_EQ(*docs[1].parsed, asRead) << "the reading kept with a document is not placed into";
}

TEST(TemplateInstances, PlaceTheTemplateWithEachInstancesOverrides) {
    auto world = MakeTestWorld({kTemplates, SceneWith(R"({"instance": "@seat"}, )" + kSeat1)});
    world->LoadScene("S");
    auto* seat0 = world->FindObject("Seat0");
    auto* seat1 = world->FindObject("Seat1");
    ASSERT_NE(seat0, nullptr);
    ASSERT_NE(seat1, nullptr);
    EXPECT_EQ(seat0->Position(), (engine::Vec3{0, 0, 0}));
    EXPECT_EQ(seat1->Position(), (engine::Vec3{3, 4, 0})) << "a key the template leaves out can be given";
    auto* count = world->Asset<IntVariableSO>("count");
    // The flag is true and one notification completes a check for one seat, so the call runs at
    // once. Had the branch still named "#ready0", count would be 10.
    seat1->GetComponent<BoolReferenceEvent>()->EvaluateBoolValue();
    EXPECT_EQ(count->value, 20) << "the overridden call reached the instance's own check";
    // A 20 here would mean that the other instance's override had been written into the shared
    // template.
    seat0->GetComponent<BoolReferenceEvent>()->EvaluateBoolValue();
    EXPECT_EQ(count->value, 10) << "the first instance kept the template's values";
}

TEST(TemplateInstances, ATemplateNothingPlacesIsStillCheckedOnItsOwn) {
    // The scene does hold "#outside", but no instance puts the template there, so the id is looked
    // up within the template alone. "#ready0" and "@flag" do resolve, which leaves one error.
    const auto errors = ConfigErrorsOf({kTemplates, SceneWith(R"({"name": "Plain"})")});
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0],
              "test0.json: /templates/0/object/components/1/onValueIsFalse/0: unknown component id \"#outside\" in "
              "this scene");
}

// One faulty list of instances, spliced in by SceneWith, and the message it must give.
struct InstanceFault {
    const char* name;
    std::string instances;
    std::string error;  // the first error, whole
};

// GoogleTest finds this by argument-dependent lookup; without it a failing case would be printed
// as raw bytes.
void PrintTo(const InstanceFault& c, std::ostream* os) { *os << c.name; }

class TemplateInstanceFaults : public ::testing::TestWithParam<InstanceFault> {};

TEST_P(TemplateInstanceFaults, NameTheInstanceAndTheOverrideOrTemplatePlace) {
    const auto errors = ConfigErrorsOf({kTemplates, SceneWith(GetParam().instances)});
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors[0], GetParam().error);
}

// Object 0 is "outer" from SceneWith, so the first instance stands at index 1 of the second
// document.
const std::string kAt = "test1.json: /scenes/0/objects/1";

// The place in a message depends on where the faulty value came from. One from an override is
// named by the override's path, with "at /0" added when the fault lies inside an overriding array.
// One from the template is named by its place in test0.json. Faults in the instance entry itself,
// such as an extra key, get a plain path. In the last case the second seat changes only the
// object's id, so its component id "ready0" repeats the first seat's and the error is at
// objects/2.
INSTANTIATE_TEST_SUITE_P(
    Kinds, TemplateInstanceFaults,
    ::testing::Values(
        InstanceFault{"override of the wrong type",
                      R"({"instance": "@seat", "overrides": {"/components/0/onAllSeatsReady/0/arg": "ten"}})",
                      kAt + " (instance of \"seat\", override /components/0/onAllSeatsReady/0/arg): expected a whole "
                            "number from -2147483648 to 2147483647, found the string \"ten\""},
        InstanceFault{"override out of its field's range, checked once assets are set",
                      R"({"instance": "@seat", "overrides": {"/components/0/numberOfSeatsToCheck": 99}})",
                      kAt + " (instance of \"seat\", override /components/0/numberOfSeatsToCheck): expected a whole "
                            "number from 1 to 4, found 99"},
        InstanceFault{"fault inside an overriding value",
                      R"({"instance": "@seat", "overrides": {"/components/0/onAllSeatsReady": ["@count.Nope"]}})",
                      kAt + " (instance of \"seat\", override /components/0/onAllSeatsReady, at /0): unknown "
                            "operation \"Nope\" of IntVariableSO (operations: SetValue)"},
        InstanceFault{"unknown field", R"({"instance": "@seat", "overrides": {"/components/0/numberOfSeats": 2}})",
                      kAt + " (instance of \"seat\", override /components/0/numberOfSeats): unknown field "
                            "\"numberOfSeats\" of AllSeatsReadyChecker (fields: numberOfSeatsToCheck, "
                            "onAllSeatsReady)"},
        InstanceFault{"unknown key of the placed object", R"({"instance": "@seat", "overrides": {"/colour": 2}})",
                      kAt + " (instance of \"seat\", override /colour): unknown key \"colour\" of a scene object in "
                            "the template \"seat\""},
        InstanceFault{"path the template does not have",
                      R"({"instance": "@seat", "overrides": {"/components/5/id": "x"}})",
                      kAt + " (instance of \"seat\", override /components/5/id): \"/components/5\" is not in the "
                            "template \"seat\" (test0.json: /templates/0/object)"},
        InstanceFault{"override that is not a pointer", R"({"instance": "@seat", "overrides": {"id": "x"}})",
                      kAt + "/overrides/id: expected a JSON pointer into the template (\"/components/1/field\"), "
                            "found \"id\""},
        InstanceFault{"unknown template", R"({"instance": "@nope"})", kAt + "/instance: unknown template \"@nope\""},
        InstanceFault{"key beside the instance", R"({"instance": "@seat", "id": "x"})",
                      kAt + "/id: unknown key \"id\" of an instance (expected \"instance\" and \"overrides\")"},
        InstanceFault{"fault in a value the template gives",
                      R"({"instance": "@seat"}, {"instance": "@seat", "overrides": {"/id": "seat1"}})",
                      "test1.json: /scenes/0/objects/2 (instance of \"seat\", test0.json: "
                      "/templates/0/object/components/0/id): duplicate id \"#ready0\" in this scene"}));

// The wiring map reads a placed object as written out, and says where each
// connection comes from.
TEST(TemplateInstances, WiringListsPlacedConnectionsWithTheirOrigin) {
    engine::World world;
    RegisterGameTypes(world.Registry());
    const std::vector<engine::ConfigDocument> docs = {{"t.json", kTemplates}, {"s.json", SceneWith(kSeat1)}};
    std::vector<engine::ConfigConnection> connections;
    std::vector<engine::ConfigDocument> placed;
    const auto errors = engine::ConfigLoader::LoadDocuments(world, docs, &connections, &placed);
    // The message is built only when the assertion fails, so front() is not called on an empty
    // list.
    ASSERT_TRUE(errors.empty()) << errors.front().ToString();
    std::vector<std::string> lines;
    // The map takes the documents as placed, since the scene in `docs` holds just the instance and
    // its overrides, not the connections that come from the template.
    const WiringMap map(placed, connections);
    for (const WiringMap::Line& line : map.Lines())
        if (WiringMap::Matches(line, {"check1", "", ""})) lines.push_back(WiringMap::Format(line));
    // The false branch is the template's, so its origin is a place in t.json; the true branch was
    // given by kSeat1, so its origin is the override.
    const std::vector<std::string> expected = {
        "seat1/check1.onValueIsFalse -> outer/outside.NotifySeatReady  (s.json /scenes/0/objects/1 (instance of "
        "\"seat\", t.json: /templates/0/object/components/1/onValueIsFalse/0))",
        "seat1/check1.onValueIsTrue -> seat1/ready1.NotifySeatReady  (s.json /scenes/0/objects/1 (instance of "
        "\"seat\", override /components/1/onValueIsTrue/0))"};
    EXPECT_EQ(lines, expected);
}

// Many instances of a large template in a small file are refused, not copied.
TEST(TemplateInstances, PlacingMoreThanTheLimitIsAnError) {
    std::string children, instances;
    for (int i = 0; i < 3000; ++i) children += std::string(i ? "," : "") + "{}";
    for (int i = 0; i < 100; ++i) instances += std::string(i ? "," : "") + R"({"instance": "@big"})";
    const auto errors =
        ConfigErrorsOf({R"({"format": 1, "templates": [{"id": "big", "object": {"children": [)" + children + "]}}]}",
                        R"({"format": 1, "scenes": [{"name": "S", "objects": [)" + instances + "]}]}"});
    // The twelve instances after the refused one add no errors of their own.
    ASSERT_EQ(errors.size(), 1u);
    // Index 87 is the 88th instance: 88 * 3000 = 264000 children alone pass 262144, while 87 *
    // 3000 = 261000 leave room for the few values around them.
    EXPECT_EQ(errors[0],
              "test1.json: /scenes/0/objects/87: the instances place more than 262144 values in all; "
              "place fewer or smaller templates");
}
