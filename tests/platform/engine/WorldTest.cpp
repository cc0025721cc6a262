#include "platform/engine/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Blueprint.h"

using engine::World;

namespace {

// Records every hook it receives into a shared journal.
class Recorder : public engine::Component {
public:
    std::vector<std::string>* journal = nullptr;
    std::string name;
    bool disableSelfInUpdate = false;

    void Note(const char* hook) {
        if (journal) journal->push_back(name + "." + hook);
    }

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        Note("Update");
        if (disableSelfInUpdate) SetEnabled(false);
    }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

Recorder* AddRecorder(World& world, std::vector<std::string>& journal, const std::string& name) {
    auto* r = world.CreateObject(name)->AddComponent<Recorder>();
    r->journal = &journal;
    r->name = name;
    return r;
}

}  // namespace

TEST(World, RunsLifecycleHooksInDocumentedOrder) {
    std::vector<std::string> journal;  // outlives the world, whose teardown still notes hooks
    World world;
    Recorder* a = AddRecorder(world, journal, "a");
    // The journal is attached after Awake/OnEnable ran inside AddComponent.
    EXPECT_TRUE(journal.empty());
    AddRecorder(world, journal, "b");
    journal.clear();
    world.GetTime().SetFixedDeltaTime(0.02f);
    world.Step(0.02f);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Start", "b.Start", "a.Update", "b.Update"}))
        << "no FixedUpdate before Start; Start of all before any Update";
    journal.clear();
    world.Step(0.02f);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.FixedUpdate", "b.FixedUpdate", "a.Update", "b.Update"}));
    journal.clear();
    world.Destroy(&a->Owner());
    EXPECT_TRUE(journal.empty()) << "destruction waits for the end of the frame";
    world.Step(0.02f);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.FixedUpdate", "b.FixedUpdate", "a.Update", "b.Update",
                                                 "a.OnDisable", "a.OnDestroy"}));
}

TEST(World, DisablingInsideUpdateStopsFurtherCalls) {
    std::vector<std::string> journal;  // outlives the world, whose teardown still notes hooks
    World world;
    Recorder* r = AddRecorder(world, journal, "r");
    r->disableSelfInUpdate = true;
    world.Step(0.016f);
    journal.clear();
    world.Step(0.016f);
    EXPECT_TRUE(journal.empty());
}

TEST(World, DeactivatingParentDisablesChildrenAndReactivatingEnables) {
    std::vector<std::string> journal;  // outlives the world, whose teardown still notes hooks
    World world;
    auto* parent = world.CreateObject("parent");
    Recorder* child = AddRecorder(world, journal, "child");
    child->Owner().SetParent(parent);
    journal.clear();
    parent->SetActive(false);
    EXPECT_EQ(journal, std::vector<std::string>{"child.OnDisable"});
    EXPECT_FALSE(child->IsActiveAndEnabled());
    parent->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"child.OnDisable", "child.OnEnable"}));
}

TEST(World, ReferencesReadEmptyAfterDestruction) {
    World world;
    auto* object = world.CreateObject("tile");
    auto* recorder = object->AddComponent<Recorder>();
    engine::ObjectRef ref = object->Ref();
    engine::ComponentRef<Recorder> cref = recorder->RefTo(recorder);
    EXPECT_EQ(ref.Get(), object);
    EXPECT_EQ(cref.Get(), recorder);
    world.Destroy(object);
    world.Step(0.016f);
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_EQ(cref.Get(), nullptr);
    // A new object may reuse the slot; the old handle still reads empty.
    auto* other = world.CreateObject("other");
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_NE(other->Ref().Get(), nullptr);
    EXPECT_FALSE(engine::ObjectRef{});
}

TEST(World, TransformsComposeAndReparentingKeepsWorldPlacement) {
    World world;
    auto* parent = world.CreateObject("parent");
    parent->SetLocalPosition({10, 0, 0});
    parent->SetLocalRotation(90.0f);
    parent->SetLocalScale(2.0f);
    auto* child = world.CreateObject("child", parent);
    child->SetLocalPosition({1, 0, 0});
    const engine::Vec3 p = child->Position();
    EXPECT_NEAR(p.x, 10, 1e-4);
    EXPECT_NEAR(p.y, 2, 1e-4);
    EXPECT_NEAR(child->Rotation(), 90, 1e-4);
    const engine::Vec3 back = parent->InverseTransformPoint(p);
    EXPECT_NEAR(back.x, 1, 1e-4);
    EXPECT_NEAR(back.y, 0, 1e-4);

    auto* other = world.CreateObject("other");
    other->SetLocalPosition({-3, 5, 0});
    other->SetLocalRotation(-30.0f);
    child->SetParent(other, true);
    EXPECT_NEAR(child->Position().x, 10, 1e-3);
    EXPECT_NEAR(child->Position().y, 2, 1e-3);
    EXPECT_NEAR(child->Rotation(), 90, 1e-3);
    EXPECT_NEAR(child->LossyScale().x, 2, 1e-4);
    child->SetParent(nullptr, false);
    EXPECT_EQ(child->Parent(), nullptr);
}

TEST(World, ChangeToSceneReplacesSceneAtEndOfFrame) {
    World world;
    auto scene = std::make_shared<engine::SceneBlueprint>();
    scene->name = "Next";
    engine::ObjectBlueprint bp;
    bp.name = "fromNext";
    scene->group.roots.push_back(bp);
    scene->group.objectSlots = 1;
    world.AddScene(scene);
    auto* old = world.CreateObject("old");
    auto* keeper = world.CreateObject("keeper");
    keeper->SetPersistent(true);
    engine::ObjectRef oldRef = old->Ref();
    world.ChangeToScene("Next");
    EXPECT_NE(oldRef.Get(), nullptr) << "still there until the frame ends";
    world.Step(0.016f);
    EXPECT_EQ(oldRef.Get(), nullptr);
    EXPECT_NE(world.FindObject("fromNext"), nullptr);
    EXPECT_NE(world.FindObject("keeper"), nullptr) << "persistent objects survive";
    EXPECT_EQ(world.CurrentScene(), "Next");
}

TEST(World, UnknownSceneIsLoggedNotFatal) {
    World world;
    world.GetLog().SetEcho(false);
    world.ChangeToScene("Nowhere");
    world.Step(0.016f);
    EXPECT_EQ(world.GetLog().ErrorCount(), 1);
}

TEST(World, SeveralWorldsKeepSeparateRandomStreams) {
    World a(42), b(42), c(43);
    std::vector<int> ra, rb, rc;
    for (int i = 0; i < 50; ++i) {
        ra.push_back(a.GetRandom().Range(0, 1000));
        rb.push_back(b.GetRandom().Range(0, 1000));
        rc.push_back(c.GetRandom().Range(0, 1000));
    }
    EXPECT_EQ(ra, rb);
    EXPECT_NE(ra, rc);
}

TEST(Random, IntegerRangeExcludesUpperBoundAndEqualBoundsGiveLower) {
    engine::Random r(7);
    for (int i = 0; i < 10000; ++i) {
        const int v = r.Range(-3, 4);
        ASSERT_GE(v, -3);
        ASSERT_LT(v, 4);
    }
    EXPECT_EQ(r.Range(5, 5), 5);
    EXPECT_EQ(r.Range(0, 0), 0);
    EXPECT_EQ(r.Range(9, 2), 9);
    int seen[3] = {0, 0, 0};
    for (int i = 0; i < 3000; ++i) ++seen[r.Range(0, 3)];
    for (int s : seen) EXPECT_GT(s, 800);
}

TEST(Random, FloatRangeStaysWithinBounds) {
    engine::Random r(3);
    for (int i = 0; i < 10000; ++i) {
        const float v = r.Range(-1.5f, 2.5f);
        ASSERT_GE(v, -1.5f);
        ASSERT_LE(v, 2.5f);
    }
}
