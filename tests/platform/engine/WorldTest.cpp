#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Blueprint.h"
#include "platform/engine/World.h"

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

// Reads the hierarchy state of another object from inside its own hooks.
class HierarchyWatcher : public engine::Component {
public:
    engine::SceneObject* watched = nullptr;
    std::vector<bool> seen;

protected:
    void OnDisable() override {
        if (watched) seen.push_back(watched->ActiveInHierarchy());
    }
    void OnEnable() override {
        if (watched) seen.push_back(watched->ActiveInHierarchy());
    }
};

TEST(World, HierarchyStateFollowsActiveFlagsAndParentsThroughTheWholeSubtree) {
    World world;
    auto* root = world.CreateObject("root");
    auto* middle = world.CreateObject("middle", root);
    auto* leaf = world.CreateObject("leaf", middle);
    auto* watcher = middle->AddComponent<HierarchyWatcher>();
    watcher->watched = leaf;

    root->SetActive(false);
    EXPECT_FALSE(middle->ActiveInHierarchy());
    EXPECT_FALSE(leaf->ActiveInHierarchy());
    EXPECT_EQ(watcher->seen, std::vector<bool>{false}) << "the leaf already reads inactive in the middle's OnDisable";

    leaf->SetActive(false);
    root->SetActive(true);
    EXPECT_TRUE(middle->ActiveInHierarchy());
    EXPECT_FALSE(leaf->ActiveInHierarchy()) << "its own flag is still off";
    leaf->SetActive(true);
    EXPECT_TRUE(leaf->ActiveInHierarchy());

    // Moving under an inactive parent and out again.
    auto* off = world.CreateObject("off");
    off->SetActive(false);
    middle->SetParent(off);
    EXPECT_FALSE(leaf->ActiveInHierarchy());
    EXPECT_FALSE(watcher->IsActiveAndEnabled());
    middle->SetParent(nullptr);
    EXPECT_TRUE(leaf->ActiveInHierarchy());
    EXPECT_TRUE(watcher->IsActiveAndEnabled());
    EXPECT_EQ(watcher->seen, (std::vector<bool>{false, false, false, true}));
}

// Only FixedUpdate, and a component that adds a recorder during its Update.
class FixedOnly : public engine::Component {
public:
    int fixed = 0;

protected:
    void FixedUpdate() override { ++fixed; }
};
class Spawner : public engine::Component {
public:
    std::vector<std::string>* journal = nullptr;
    Recorder* spawned = nullptr;

protected:
    void Update() override {
        if (spawned) return;
        spawned = AddRecorder(GetWorld(), *journal, "late");
        spawned->SetEnabled(false);
    }
};

// The registry tells a class with frame calls of its own from one that keeps
// the empty ones, whatever the access of the override and however far up it is.
class PublicUpdate : public engine::Component {
public:
    void Update() override {}
};
class InheritedHooks final : public FixedOnly {};
static_assert(!engine::FrameHooks<HierarchyWatcher>::kStarts && !engine::FrameHooks<HierarchyWatcher>::kUpdates &&
              !engine::FrameHooks<HierarchyWatcher>::kFixedUpdates);
static_assert(engine::FrameHooks<Recorder>::kStarts && engine::FrameHooks<Recorder>::kUpdates &&
              engine::FrameHooks<Recorder>::kFixedUpdates);
static_assert(!engine::FrameHooks<FixedOnly>::kStarts);
static_assert(engine::FrameHooks<PublicUpdate>::kUpdates && !engine::FrameHooks<PublicUpdate>::kFixedUpdates);
static_assert(!engine::FrameHooks<InheritedHooks>::kUpdates && engine::FrameHooks<InheritedHooks>::kFixedUpdates);

// A configured component gets its own frame calls, and only those.
TEST(World, AConfiguredComponentGetsTheFrameCallsItsClassHas) {
    std::vector<std::string> journal;
    World world;
    world.GetTime().SetFixedDeltaTime(0.02f);
    world.Registry().Component<Recorder>("Recorder");
    world.Registry().Component<InheritedHooks>("InheritedHooks");
    engine::ObjectTemplate both;
    both.group.roots.emplace_back();
    for (const char* type : {"Recorder", "InheritedHooks"}) {
        engine::ComponentBlueprint cb;
        cb.cls = world.Registry().Find(type);
        both.group.roots.back().components.push_back(cb);
    }
    engine::SceneObject* made = both.Instantiate(world, {}, 0);
    auto* recorder = made->GetComponent<Recorder>();
    recorder->journal = &journal;
    recorder->name = "r";
    for (int i = 0; i < 3; ++i) world.Step(0.02f);
    EXPECT_EQ(journal, (std::vector<std::string>{"r.Start", "r.Update", "r.FixedUpdate", "r.Update", "r.FixedUpdate",
                                                 "r.Update"}));
    EXPECT_EQ(made->GetComponent<InheritedHooks>()->fixed, 2);
}

TEST(World, ComponentsWithoutFrameHooksCostNothingAndLateComponentsStartWhenEnabled) {
    std::vector<std::string> journal;
    World world;
    world.GetTime().SetFixedDeltaTime(0.02f);
    auto* fixedOnly = world.CreateObject("f")->AddComponent<FixedOnly>();
    world.CreateObject("idle")->AddComponent<HierarchyWatcher>();
    auto* spawner = world.CreateObject("s")->AddComponent<Spawner>();
    spawner->journal = &journal;
    for (int i = 0; i < 3; ++i) world.Step(0.02f);
    EXPECT_EQ(fixedOnly->fixed, 2) << "FixedUpdate from the second frame, after Start";
    ASSERT_NE(spawner->spawned, nullptr);
    journal.clear();
    world.Step(0.02f);
    EXPECT_TRUE(journal.empty()) << "a disabled component is not started";
    spawner->spawned->SetEnabled(true);
    journal.clear();
    world.Step(0.02f);
    EXPECT_EQ(journal, (std::vector<std::string>{"late.Start", "late.Update"}));
    journal.clear();
    world.Step(0.02f);
    EXPECT_EQ(journal, (std::vector<std::string>{"late.FixedUpdate", "late.Update"}));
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

namespace {

class Mixin {
public:
    virtual ~Mixin() = default;
};
class FinalRecorder final : public Mixin, public Recorder {};
class OtherFinal final : public engine::Component {};

}  // namespace

// The exact type answers at once; a base class is still found through its
// derived components, at its own address when it is not the first base.
TEST(World, GetComponentFindsTheExactTypeAndEveryBaseClass) {
    World world;
    auto* object = world.CreateObject("o");
    auto* other = object->AddComponent<OtherFinal>();
    auto* derived = object->AddComponent<FinalRecorder>();
    EXPECT_EQ(object->GetComponent<OtherFinal>(), other);
    EXPECT_EQ(object->GetComponent<FinalRecorder>(), derived);
    EXPECT_EQ(object->GetComponent<Recorder>(), derived);
    EXPECT_EQ(object->GetComponent<engine::Component>(), other);
    EXPECT_EQ(world.CreateObject("empty")->AddComponent<Recorder>()->Owner().GetComponent<FinalRecorder>(), nullptr);
}

TEST(World, AnObjectMadeAfterADestroyedOneStartsFresh) {
    // Destroyed objects may be reused: nothing of the old one may show.
    World world;
    std::vector<std::string> journal;
    auto* parent = world.CreateObject("parent");
    parent->SetTag("Player");
    parent->SetLayer("UI");
    parent->SetLocalPosition({1, 2, 3});
    parent->SetLocalRotation(90.0f);
    parent->SetLocalScale(2.0f);
    parent->SetPersistent(true);
    world.CreateObject("child", parent);
    AddRecorder(world, journal, "r")->Owner().SetParent(parent);
    parent->SetActive(false);
    const engine::ObjectRef oldRef = parent->Ref();
    world.Destroy(parent);
    world.Step(0.016f);
    EXPECT_FALSE(oldRef);

    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        auto* fresh = world.CreateObject("fresh");
        EXPECT_EQ(fresh->Name(), "fresh");
        EXPECT_EQ(fresh->Tag(), "Untagged");
        EXPECT_EQ(fresh->Layer(), "Default");
        EXPECT_TRUE(fresh->ActiveSelf());
        EXPECT_TRUE(fresh->ActiveInHierarchy());
        EXPECT_FALSE(fresh->Persistent());
        EXPECT_FALSE(fresh->Destroyed());
        EXPECT_EQ(fresh->Parent(), nullptr);
        EXPECT_TRUE(fresh->Children().empty());
        EXPECT_TRUE(fresh->Components().empty());
        EXPECT_EQ(fresh->LocalPosition().x, 0.0f);
        EXPECT_EQ(fresh->LocalRotation(), 0.0f);
        EXPECT_EQ(fresh->LocalScale().y, 1.0f);
        EXPECT_FALSE(oldRef);
        EXPECT_EQ(fresh->Ref().Get(), fresh);
    }
    EXPECT_EQ(world.AllObjects().size(), 4u);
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

// A persistent root of a scene lives on when the scene is built again: it
// is not made a second time, its components get no hooks again, and the
// rebuilt objects' references reach it.
TEST(World, APersistentRootOfASceneIsKeptWhenTheSceneIsBuiltAgain) {
    World world;
    world.Registry().Component<Recorder>("Recorder");
    const engine::ClassInfo* recorder = world.Registry().Find<Recorder>();
    ASSERT_NE(recorder, nullptr);
    std::vector<std::string> journal;
    auto scene = std::make_shared<engine::SceneBlueprint>();
    scene->name = "Round";
    engine::ObjectBlueprint music;
    music.name = "music";
    music.persistent = true;
    music.slot = 0;
    engine::ComponentBlueprint player;
    player.cls = recorder;
    player.slot = 0;
    music.components.push_back(player);
    engine::ObjectBlueprint table;
    table.name = "table";
    engine::ComponentBlueprint user;
    user.cls = recorder;
    // A reference to the music's component, as "#player" would be written.
    engine::Object* reached = nullptr;
    const engine::FieldInfo reference{"player", nullptr, [](void* self) { return self; }};
    user.fields.push_back({&reference, [&reached](void*, engine::BuildContext& b) { reached = b.components[0]; }});
    table.components.push_back(user);
    scene->group.roots = {music, table};
    scene->group.objectSlots = 1;
    scene->group.componentSlots = 1;
    world.AddScene(scene);

    world.LoadScene("Round");
    auto journalOf = [&journal](engine::SceneObject* o) {
        auto* r = o->GetComponent<Recorder>();
        r->journal = &journal;
        r->name = o->Name();
    };
    engine::SceneObject* kept = world.FindObject("music");
    ASSERT_NE(kept, nullptr);
    journalOf(kept);
    journalOf(world.FindObject("table"));
    const engine::ObjectRef keptRef = kept->Ref();
    world.Step(0.016f);
    journal.clear();

    world.ChangeToScene("Round");
    world.Step(0.016f);
    EXPECT_EQ(keptRef.Get(), kept);
    int musics = 0;
    for (engine::SceneObject* o : world.AllObjects()) musics += o->Name() == "music";
    EXPECT_EQ(musics, 1);
    std::erase_if(journal, [](const std::string& hook) { return hook.ends_with("Update"); });
    EXPECT_EQ(journal, (std::vector<std::string>{"table.OnDisable", "table.OnDestroy"}))
        << "the music's components saw no lifecycle hook again";
    EXPECT_EQ(reached, kept->GetComponent<Recorder>());

    // Destroyed, it is built afresh by the next build.
    world.Destroy(kept);
    world.ChangeToScene("Round");
    world.Step(0.016f);
    EXPECT_EQ(keptRef.Get(), nullptr);
    ASSERT_NE(world.FindObject("music"), nullptr);
    EXPECT_NE(world.FindObject("music")->GetComponent<Recorder>(), nullptr);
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

namespace {

// A component that notes its hooks, with what it holds, in the world's
// journal: `configured` comes from the blueprint, `runtime` only from play.
struct Journal {
    std::vector<std::string> lines;
};
class Holder : public engine::Component {
public:
    int configured = 0;
    int runtime = 0;
    std::string State() const { return std::to_string(configured) + "/" + std::to_string(runtime); }

protected:
    void Note(const char* hook) {
        if (auto* j = GetWorld().Service<Journal>()) j->lines.push_back(Owner().Name() + "." + hook + " " + State());
    }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

engine::ObjectBlueprint HolderObject(const engine::ClassInfo* holder, const char* name, int configured) {
    engine::ObjectBlueprint bp;
    bp.name = name;
    bp.position = {static_cast<float>(configured), 0, 0};
    engine::ComponentBlueprint cb;
    cb.cls = holder;
    static engine::FieldInfo field{"configured", nullptr, [](void* self) { return self; }};
    cb.fields.push_back({&field, [configured](void* self, engine::BuildContext&) {
                             static_cast<Holder*>(self)->configured = configured;
                         }});
    bp.components.push_back(cb);
    return bp;
}

// Holder registered in `world`, whose hooks write to `journal`.
const engine::ClassInfo* JournalledHolders(World& world, const std::shared_ptr<Journal>& journal) {
    world.SetService(journal);
    world.Registry().Component<Holder>("Holder");
    return world.Registry().Find<Holder>();
}

// Every live object: name, parent, active flag, place and what its holder holds.
std::vector<std::string> Snapshot(World& world) {
    std::vector<std::string> out;
    for (engine::SceneObject* o : world.AllObjects()) {
        auto* h = o->GetComponent<Holder>();
        out.push_back(o->Name() + " in " + (o->Parent() ? o->Parent()->Name() : "-") +
                      (o->ActiveSelf() ? " on" : " off") + " x" + std::to_string(o->LocalPosition().x) + " " +
                      (h ? h->State() : "none"));
    }
    return out;
}

struct RoundPlay {
    std::vector<std::string> journal, before, after;
    std::vector<const void*> memoryBefore, memoryAfter;  // the table, its holder, the clone
    bool oldReferencesEmpty = false;
    bool tableKept = false;  // the last round's reference to the table reaches it
};

// Builds a scene, plays on it (changed fields, a re-parented child, a
// shown object, objects made at run time, a template's clone), then asks
// for the same scene again. `tableInPlace`: the table root is renewed in
// place; `moveHand`: its child is moved elsewhere during play.
RoundPlay PlayTwoRounds(bool renew, bool tableInPlace = false, bool moveHand = true) {
    RoundPlay play;
    World world;
    world.SetRenewScenesInPlace(renew);
    auto journal = std::make_shared<Journal>();
    const engine::ClassInfo* holder = JournalledHolders(world, journal);
    auto scene = std::make_shared<engine::SceneBlueprint>();
    scene->name = "Round";
    // Slots numbered in build order, as the loader numbers them.
    engine::ObjectBlueprint table = HolderObject(holder, "table", 3);
    table.slot = 0;
    table.children.push_back(HolderObject(holder, "hand", 5));
    table.children.back().slot = 1;
    table.renewedInPlace = tableInPlace;
    engine::ObjectBlueprint music = HolderObject(holder, "music", 1);
    music.slot = 2;
    music.persistent = true;
    engine::ObjectBlueprint shelf = HolderObject(holder, "shelf", 7);
    shelf.slot = 3;
    shelf.active = false;
    scene->group.roots = {table, music, shelf};
    scene->group.objectSlots = 4;
    world.AddScene(scene);
    engine::ObjectTemplate tile;
    tile.group.roots.push_back(HolderObject(holder, "tile", 11));
    tile.group.roots.back().slot = 0;
    tile.group.objectSlots = 1;

    world.LoadScene("Round");
    world.Step(0.02f);
    engine::SceneObject* t = world.FindObject("table");
    auto* clone = tile.Instantiate(world, {2, 0, 0}, 0, t);
    play.memoryBefore = {t, t->GetComponent<Holder>(), clone};
    t->GetComponent<Holder>()->configured = 42;
    t->GetComponent<Holder>()->runtime = 9;
    t->SetLocalPosition({-1, -1, 0});
    engine::SceneObject* loose = world.CreateObject("loose");
    if (moveHand) world.FindObject("hand")->SetParent(loose);
    world.FindObject("shelf")->SetActive(true);
    world.CreateObject("extra", t);
    clone->GetComponent<Holder>()->runtime = 4;
    const std::vector<engine::ObjectRef> old = {t->Ref(), loose->Ref(), clone->Ref()};
    play.before = Snapshot(world);
    journal->lines.clear();

    world.ChangeToScene("Round");
    world.Step(0.02f);
    t = world.FindObject("table");
    clone = tile.Instantiate(world, {2, 0, 0}, 0, t);
    world.Step(0.02f);
    play.memoryAfter = {t, t->GetComponent<Holder>(), clone};
    play.after = Snapshot(world);
    play.journal = journal->lines;
    play.oldReferencesEmpty = !old[0] && !old[1] && !old[2];
    play.tableKept = old[0].Get() == t;
    world.UnloadScene();
    return play;
}

}  // namespace

// The next round renews the scene in the memory it has: every hook runs as
// for a scene built anew, in the same order, and everything comes out as a
// fresh build makes it (fields, parents, active flags, places, objects made
// at run time gone, references to the old round empty).
TEST(World, ASceneChangedToItselfIsRenewedInPlaceAsAFreshBuildWouldMakeIt) {
    const RoundPlay rebuilt = PlayTwoRounds(false);
    const RoundPlay renewed = PlayTwoRounds(true);
    EXPECT_EQ(renewed.before, rebuilt.before);
    EXPECT_EQ(renewed.journal, rebuilt.journal);
    EXPECT_EQ(renewed.after, rebuilt.after);
    EXPECT_TRUE(renewed.oldReferencesEmpty);
    EXPECT_TRUE(rebuilt.oldReferencesEmpty);
    EXPECT_EQ(renewed.after, (std::vector<std::string>{"music in - on x1.000000 1/0", "table in - on x3.000000 3/0",
                                                       "hand in table on x5.000000 5/0", "shelf in - off x7.000000 7/0",
                                                       "tile in table on x-1.000000 11/0"}));
    EXPECT_EQ(renewed.memoryAfter, renewed.memoryBefore) << "the table, its component and the clone kept their memory";
}

// A root renewed in place starts the next round where it is: its objects
// and components keep their memory and handles, and everything else comes
// out as a rebuild makes it (the same hooks in the same order, fields back
// to the configured values, places and flags, what was made under it at run
// time gone). A root whose objects were changed at run time (its child moved
// away) is built anew instead.
TEST(World, ARootRenewedInPlaceStartsAgainWhereItIs) {
    for (const bool moveHand : {false, true}) {
        SCOPED_TRACE(moveHand ? "child moved away" : "as built");
        const RoundPlay rebuilt = PlayTwoRounds(false, true, moveHand);
        const RoundPlay renewed = PlayTwoRounds(true, true, moveHand);
        EXPECT_EQ(renewed.before, rebuilt.before);
        EXPECT_EQ(renewed.journal, rebuilt.journal);
        EXPECT_EQ(renewed.after, rebuilt.after);
        EXPECT_EQ(renewed.tableKept, !moveHand);
        EXPECT_FALSE(rebuilt.tableKept);
    }
    EXPECT_EQ(PlayTwoRounds(true, true, false).after, PlayTwoRounds(true, false, false).after);
}

// A template of one object is built without the lists of a group build: it
// must come out as the group build makes it (hooks and their order, fields,
// flags, place, frame order), when made anew and when a renewal of the scene
// takes back the last round's clones.
TEST(World, ATemplateOfOneObjectIsBuiltAsTheGroupBuildMakesIt) {
    for (const bool active : {true, false}) {
        SCOPED_TRACE(active ? "active" : "built inactive");
        auto play = [active](bool throughTemplate) {
            World world;
            auto journal = std::make_shared<Journal>();
            const engine::ClassInfo* holder = JournalledHolders(world, journal);
            auto scene = std::make_shared<engine::SceneBlueprint>();
            scene->name = "Round";
            scene->group.roots = {HolderObject(holder, "table", 3)};
            scene->group.roots.back().slot = 0;
            scene->group.objectSlots = 1;
            world.AddScene(scene);
            engine::ObjectTemplate tile;
            engine::ObjectBlueprint root = HolderObject(holder, "tile", 11);
            root.components.push_back(HolderObject(holder, "-", 12).components.front());
            root.components.back().enabled = false;
            root.active = active;
            root.slot = 0;
            tile.group.roots.push_back(root);
            tile.group.objectSlots = 1;
            std::vector<std::string> placed;
            auto deal = [&](engine::SceneObject* table) {
                for (int i = 0; i < 3; ++i) {
                    const engine::RootPlacement at{{static_cast<float>(i), 1, 0}, 90};
                    engine::SceneObject* clone = throughTemplate ? tile.Instantiate(world, at.position, 90, table)
                                                                 : engine::BuildGroup(world, tile.group, table, &at);
                    const auto& components = clone->Components();
                    placed.push_back(std::to_string(clone->Position().x) + " " + std::to_string(clone->Rotation()) +
                                     (components[1]->Enabled() ? " on" : " off") + " " +
                                     std::to_string(components.size()));
                }
            };
            world.LoadScene("Round");
            deal(world.FindObject("table"));
            world.Step(0.02f);
            world.ChangeToScene("Round");
            world.Step(0.02f);
            deal(world.FindObject("table"));
            world.Step(0.02f);
            std::vector<std::string> out = journal->lines;
            for (const auto& lines : {Snapshot(world), placed}) out.insert(out.end(), lines.begin(), lines.end());
            return out;
        };
        EXPECT_EQ(play(true), play(false));
    }
}

namespace {
// Shows an object when it updates.
class Shower : public Recorder {
public:
    engine::SceneObject* toShow = nullptr;

protected:
    void Update() override {
        Recorder::Update();
        if (toShow) toShow->SetActive(true);
    }
};
}  // namespace

// Hidden objects' components are not called; one shown during a frame's
// Update gets its calls as if it had been in its place all along: in this
// frame when it comes after the one that showed it, from the next when before.
TEST(World, AComponentShownDuringAFrameIsCalledInTheOrderItWasMade) {
    std::vector<std::string> journal;
    World world;
    Recorder* early = AddRecorder(world, journal, "early");
    auto* shower = world.CreateObject("shower")->AddComponent<Shower>();
    shower->journal = &journal;
    shower->name = "shower";
    Recorder* late = AddRecorder(world, journal, "late");
    auto step = [&] {
        world.Step(0.016f);
        std::erase_if(journal, [](const std::string& hook) { return hook.ends_with("FixedUpdate"); });
    };
    step();  // all started
    early->Owner().SetActive(false);
    late->Owner().SetActive(false);
    journal.clear();
    step();
    EXPECT_EQ(journal, (std::vector<std::string>{"shower.Update"}));
    journal.clear();
    shower->toShow = &late->Owner();
    step();
    EXPECT_EQ(journal, (std::vector<std::string>{"shower.Update", "late.OnEnable", "late.Update"}));
    journal.clear();
    shower->toShow = &early->Owner();
    step();
    EXPECT_EQ(journal, (std::vector<std::string>{"shower.Update", "early.OnEnable", "late.Update"}));
    journal.clear();
    shower->toShow = nullptr;
    step();
    EXPECT_EQ(journal, (std::vector<std::string>{"early.Update", "shower.Update", "late.Update"}));
}

namespace {
struct FirstService {
    int value = 0;
};
struct SecondService {
    int value = 0;
};
struct NeverSetService {};
}  // namespace

// Each world has its own service of each type, a new one replaces the old,
// and a cleared or never set one is none.
TEST(World, ServicesAreKeptByTypeAndWorld) {
    World a, b;
    auto first = std::make_shared<FirstService>(FirstService{1});
    auto second = std::make_shared<SecondService>(SecondService{2});
    a.SetService(first);
    a.SetService(second);
    b.SetService(std::make_shared<SecondService>(SecondService{3}));
    EXPECT_EQ(a.Service<FirstService>(), first.get());
    EXPECT_EQ(a.Service<SecondService>()->value, 2);
    EXPECT_EQ(b.Service<FirstService>(), nullptr);
    EXPECT_EQ(b.Service<SecondService>()->value, 3);
    EXPECT_EQ(a.Service<NeverSetService>(), nullptr);

    const uint64_t version = a.ServicesVersion();
    a.SetService(std::make_shared<FirstService>(FirstService{4}));
    EXPECT_EQ(a.Service<FirstService>()->value, 4);
    EXPECT_EQ(first.use_count(), 1);  // the world let the old one go
    a.SetService(std::shared_ptr<SecondService>());
    EXPECT_EQ(a.Service<SecondService>(), nullptr);
    EXPECT_GT(a.ServicesVersion(), version);
    EXPECT_EQ(b.Service<SecondService>()->value, 3);
}
