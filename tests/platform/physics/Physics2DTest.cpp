/*
 * Places box and circle colliders in a world and checks two things: which object a point query
 * returns under a layer mask, and which trigger notifications arrive as objects move, switch off
 * or are destroyed. Queries answer from the current state without a step, whereas contacts change
 * just when a physics step runs. The listeners on all objects append to one shared log, so tests
 * compare its exact contents, including order, and clear it between phases.
 */
#include "platform/physics/Physics2D.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/LayerMask.h"

namespace {

// Writes down the trigger notifications its object hears.
class TriggerLog : public engine::Component {
public:
    // Not owned, and dereferenced without a check, so it must be set before a step can report a
    // contact.
    std::vector<std::string>* log = nullptr;
    void OnTriggerEnter2D(engine::Collider2D& other) override { log->push_back(Owner().Name() + "+" + other.Tag()); }
    void OnTriggerExit2D(engine::Collider2D& other) override { log->push_back(Owner().Name() + "-" + other.Tag()); }
};

// The tag is set to the object's name, so a log entry reads as listener, sign, other:
// "area+marker" means area heard marker enter.
struct PhysicsWorld {
    engine::SceneObject* Box(const std::string& name, const std::string& layer, engine::Vec3 at, engine::Vec2 size,
                             bool trigger = false) {
        engine::SceneObject* o = world.CreateObject(name);
        o->SetLayer(layer);
        o->SetTag(name);
        o->SetPosition(at);
        auto* box = o->AddComponent<engine::BoxCollider2D>();
        box->size = size;
        box->isTrigger = trigger;
        o->AddComponent<TriggerLog>()->log = &log;
        return o;
    }
    // Sets no layer, so the object keeps the one it was created with.
    engine::SceneObject* Circle(const std::string& name, engine::Vec3 at, float radius) {
        engine::SceneObject* o = world.CreateObject(name);
        o->SetTag(name);
        o->SetPosition(at);
        o->AddComponent<engine::CircleCollider2D>()->radius = radius;
        o->AddComponent<TriggerLog>()->log = &log;
        return o;
    }
    // Returns the owner, so tests compare scene objects instead of colliders; null means nothing
    // was hit.
    const engine::SceneObject* Hit(engine::Vec2 p, const engine::LayerMask& mask) const {
        const engine::Collider2D* c = engine::Physics2D::Of(const_cast<engine::World&>(world)).OverlapPoint(p, mask);
        return c ? &c->Owner() : nullptr;
    }
    // Long enough for a physics step to run, unlike the 0.001 second frame used in the last test.
    void Step() { world.Step(0.02f); }

    engine::World world;
    std::vector<std::string> log;
};

// Also used inverted: ~kUi selects every layer but this one.
const engine::LayerMask kUi = engine::LayerMask::GetMask({"UI"});

}  // namespace

TEST(Physics2D, APointTestFindsTheTopColliderOnTheMasksLayers) {
    PhysicsWorld w;
    engine::SceneObject* zone = w.Box("zone", "UI", {0, 0, 0}, {4, 2});
    engine::SceneObject* low = w.Box("low", "Tiles", {0, 0, 0}, {1, 1});
    engine::SceneObject* high = w.Box("high", "Tiles", {0.2f, 0, -1}, {1, 1});  // nearer the camera
    engine::SceneObject* later = w.Box("later", "Tiles", {1.5f, 0, 0}, {1, 1});
    engine::SceneObject* last = w.Box("last", "Table", {1.5f, 0, 0}, {1, 1});
    EXPECT_EQ(w.Hit({0, 0}, kUi), zone);
    // low spans x from -0.5 to 0.5 and high from -0.3 to 0.7, so both contain 0 and the lower z
    // wins. At -0.45 there is just low.
    EXPECT_EQ(w.Hit({0, 0}, ~kUi), high);
    EXPECT_EQ(w.Hit({-0.45f, 0}, ~kUi), low);
    EXPECT_EQ(w.Hit({1.5f, 0}, ~kUi), last);  // same z: the one enabled last
    EXPECT_EQ(w.Hit({1.5f, 0}, engine::LayerMask::GetMask({"Tiles"})), later);
    EXPECT_EQ(w.Hit({3, 3}, engine::LayerMask::Everything()), nullptr);
    EXPECT_EQ(w.Hit({0, 0}, engine::LayerMask{}), nullptr);
    // Deactivation affects queries at once, while Destroy below takes a step to remove the object.
    high->SetActive(false);
    EXPECT_EQ(w.Hit({0, 0}, ~kUi), low);
    w.world.Destroy(low);
    w.Step();
    EXPECT_EQ(w.Hit({0, 0}, ~kUi), nullptr);
}

TEST(Physics2D, ShapesFollowTheObjectsScaleAndRotation) {
    PhysicsWorld w;
    engine::SceneObject* box = w.Box("box", "Default", {0, 0, 0}, {2, 1});
    box->SetLocalScale({1, 2, 1});
    // Scale has to apply before rotation: 2 by 1 becomes 2 by 2, reaching 1 unit each way.
    // Rotating first would give 1 by 4, and the point at x 0.95 would miss.
    box->SetRotation(90);  // 2 by 2 once scaled, turned a quarter
    const engine::LayerMask all = engine::LayerMask::Everything();
    EXPECT_EQ(w.Hit({0.95f, 0}, all), box);
    EXPECT_EQ(w.Hit({0, 0.95f}, all), box);
    EXPECT_EQ(w.Hit({1.05f, 0}, all), nullptr);
    engine::SceneObject* circle = w.Circle("circle", {5, 0, 0}, 0.5f);
    // Radius 0.5 times 3 is 1.5 in every direction, so the shape stays a circle and reaches x 6.5
    // although the x scale is 1.
    circle->SetLocalScale({1, 3, 1});  // the larger axis scales the radius
    EXPECT_EQ(w.Hit({5, 1.45f}, all), circle);
    EXPECT_EQ(w.Hit({6.45f, 0}, all), circle);
    EXPECT_EQ(w.Hit({6.55f, 0}, all), nullptr);
}

TEST(Physics2D, TriggersHearEnterAndExitOnceAndSeeTheOthersTag) {
    PhysicsWorld w;
    engine::SceneObject* area = w.Box("area", "Table", {0, 0, 0}, {1, 1}, true);
    engine::SceneObject* marker = w.Circle("marker", {3, 0, 0}, 0.1f);
    w.Circle("plain", {-3, 0, 0}, 0.1f);
    w.Box("solid", "Default", {-3, 0, 0}, {1, 1});  // two non-triggers: no contact
    w.Step();
    EXPECT_TRUE(w.log.empty());
    // The marker's centre now sits on the area's right edge, so they overlap. One trigger in the
    // pair is enough for both sides to be told.
    marker->SetPosition({0.5f, 0, 0});
    w.Step();
    // The overlap persists through a second step and must not be reported again.
    w.Step();
    EXPECT_EQ(w.log, (std::vector<std::string>{"area+marker", "marker+area"}));
    w.log.clear();
    marker->SetPosition({2, 0, 0});
    w.Step();
    EXPECT_EQ(w.log, (std::vector<std::string>{"area-marker", "marker-area"}));
    EXPECT_EQ(engine::Physics2D::Of(w.world).ContactCount(), 0u);  // plain and solid overlap, neither a trigger
    (void)area;
}

TEST(Physics2D, ASwitchedOffColliderEndsItsContactsAtTheNextStep) {
    PhysicsWorld w;
    w.Box("area", "Table", {0, 0, 0}, {1, 1}, true);
    engine::SceneObject* marker = w.Circle("marker", {0, 0, 0}, 0.1f);
    w.Step();
    // They overlap from the start, so the first step logged their enter messages; drop those.
    w.log.clear();
    marker->SetActive(false);
    // SetActive itself sends nothing; the exit waits for the step.
    EXPECT_TRUE(w.log.empty());
    w.Step();
    EXPECT_EQ(w.log, (std::vector<std::string>{"area-marker"}));  // only enabled components hear
    w.log.clear();
    // The old contact has ended, so overlapping again counts as a new one and both sides hear an
    // enter.
    marker->SetActive(true);
    w.Step();
    EXPECT_EQ(w.log, (std::vector<std::string>{"area+marker", "marker+area"}));
    w.log.clear();
    w.world.Destroy(marker);
    w.world.Step(0.001f);  // destroyed at the frame's end, with no step in it
    w.Step();
    EXPECT_TRUE(w.log.empty());  // a destroyed collider's contacts end silently
}
