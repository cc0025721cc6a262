/*
 * Raises event channels and checks which listeners hear them, in what order, and what happens when
 * the list changes during a raise. A listener joins its channel on being enabled, so the setup
 * disables it, assigns channel and callback, then enables it. The untyped channel calls the newest
 * registration first, while the typed one keeps registration order and passes a payload. The last
 * test covers references that hold either their own constant or a shared variable.
 */
#include "model/GameEventSO.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/ChannelListeners.h"
#include "model/GameEventListener.h"
#include "model/PlayerTeamEnumSO.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"

namespace {

// The world is declared last so that it goes first: its teardown disables
// the listeners, which unregister from the channel.
struct Fixture {
    GameEventSO channel;
    std::vector<std::string> calls;
    engine::World world;

    GameEventListener* Listen(const std::string& name) {
        auto* l = world.CreateObject(name)->AddComponent<GameEventListener>();
        // Registration happens on enabling, so the channel has to be assigned while the component
        // is off.
        l->SetEnabled(false);
        l->gameEvent = &channel;
        l->callback.AddListener([this, name] { calls.push_back(name); });
        l->SetEnabled(true);
        return l;
    }
};

}  // namespace

TEST(GameEventSO, CallsListenersLastRegisteredFirst) {
    Fixture f;
    f.Listen("A");
    f.Listen("B");
    f.Listen("C");
    f.channel.Raise();
    EXPECT_EQ(f.calls, (std::vector<std::string>{"C", "B", "A"}));
}

TEST(GameEventSO, RaisingWithNoListenersDoesNothing) {
    GameEventSO channel;
    channel.Raise();
    EXPECT_TRUE(channel.listeners.empty());
}

TEST(GameEventSO, DoubleRegistrationCallsTwiceAndOneUnregisterRemovesOne) {
    Fixture f;
    GameEventListener* a = f.Listen("A");
    // Listen has already registered A once, so the list now holds it twice; one unregister must
    // take out a single entry, not both.
    f.channel.RegisterListener(a);
    f.channel.Raise();
    EXPECT_EQ(f.calls.size(), 2u);
    f.channel.UnregisterListener(a);
    f.calls.clear();
    f.channel.Raise();
    EXPECT_EQ(f.calls.size(), 1u);
}

TEST(GameEventSO, ListenerDisablingItselfDoesNotStopEarlierOnes) {
    Fixture f;
    f.Listen("A");
    f.Listen("B");
    GameEventListener* c = f.Listen("C");
    // C sits last in the list and is called first. Its removal in mid-raise must not make the
    // raise skip B or A, which are still waiting.
    c->callback.AddListener([c] { c->SetEnabled(false); });
    f.channel.Raise();
    EXPECT_EQ(f.calls, (std::vector<std::string>{"C", "B", "A"}));
    f.calls.clear();
    f.channel.Raise();
    EXPECT_EQ(f.calls, (std::vector<std::string>{"B", "A"}));
}

TEST(GameEventSO, ListenerRegisteredDuringRaiseWaitsForNextRaise) {
    Fixture f;
    GameEventListener* a = f.Listen("A");
    bool added = false;
    a->callback.AddListener([&] {
        if (!added) {
            added = true;
            f.Listen("late");
        }
    });
    f.channel.Raise();
    EXPECT_EQ(f.calls, std::vector<std::string>{"A"});
}

TEST(GameEventSO, EnablingTheAssetForgetsRegistrations) {
    Fixture f;
    f.Listen("A");
    // The component itself stays enabled, so teardown later unregisters a listener the channel no
    // longer holds, and that has to be harmless.
    f.channel.OnEnable();
    f.channel.Raise();
    EXPECT_TRUE(f.calls.empty());
}

TEST(TypedGameEventSO, CallsListenersFirstRegisteredFirstWithThePayload) {
    PlayerTeamEnumGameEventSO channel;
    PlayerTeamEnumSO team;
    std::vector<std::string> calls;
    engine::World world;  // torn down first, while the channel still exists
    for (const char* name : {"A", "B", "C"}) {
        auto* l = world.CreateObject(name)->AddComponent<PlayerTeamEnumGameEventListener>();
        l->SetEnabled(false);
        l->gameEvent = &channel;
        l->callBack.AddListener([&calls, name, &team](PlayerTeamEnumSO* const& t) {
            EXPECT_EQ(t, &team);
            calls.push_back(name);
        });
        l->SetEnabled(true);
    }
    channel.Raise(&team);
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "B", "C"}));
}

TEST(ValueReferences, ConstantIgnoresVariableAndSharedVariableIsSeenByAll) {
    IntVariableSO shared;
    shared.value = 4;
    IntReference a(&shared), b(&shared), own(7);
    // Writing through a changes the shared variable, so b reads 11 too, while own keeps its
    // constant 7.
    a.SetValue(11);
    EXPECT_EQ(b.Value(), 11);
    EXPECT_EQ(own.Value(), 7);
    own.SetValue(8);
    EXPECT_EQ(shared.value, 11);
    EXPECT_EQ(own.Value(), 8);
    EXPECT_EQ(ColorReference().Value(), (engine::Rgba{1, 1, 1, 1}));
}
