// The whole game headless, with someone at the screen tapping by the scripted
// pointer: what happens between two rounds and while a screen covers the
// table. The computer plays seat 0 so that rounds end without drags; every
// game event is noted with the frame it happened in.
#include <gtest/gtest.h>

#include <functional>

#include "game/GameWorld.h"
#include "game/MatchTable.h"
#include "platform/ads/HouseAdsSdk.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"
#include "platform/input/HeadlessInput.h"
#include "platform/ui/UIGraphic.h"
#include "support/TestWorld.h"

namespace {

using Kind = MatchEvent::Kind;

struct Noted {
    Kind kind;
    int round;
    int seat;
    uint64_t frame;
};

class BetweenRounds : public ::testing::Test {
protected:
    void SetUp() override {
        events.clear();
        onEvent = nullptr;
        input = std::make_shared<engine::HeadlessInput>();
        std::vector<engine::ConfigError> configErrors;
        const auto documents = ReadWorldDocuments(DOMINOES_CONFIG_DIR, configErrors);
        ASSERT_TRUE(configErrors.empty());
        std::vector<std::string> errors;
        MatchSetup setup;
        setup.zeroDelays = false;  // the game's own delays, as a player meets them
        table = MatchTable::Create(documents, setup, errors);
        ASSERT_TRUE(table) << (errors.empty() ? "" : errors[0]);
        engine::World& world = table->World();
        world.GetLog().SetEcho(false);
        sdk = ads::InstallHouseAds(world);
        engine::Input::Install(world, input);
        table->Trace().SetObserver([this](const MatchEvent& e) {
            const uint64_t frame = table->World().GetTime().FrameCount();
            events.push_back({e.kind, e.round, e.seat, frame});
            if (onEvent) onEvent(events.back());
        });
    }

    // Plays `frames` frames of seed 3 (a few rounds) with someone at the screen.
    void Play(long frames) {
        MatchRunOptions run;
        run.seed = 3;
        run.maxFrames = frames;
        run.attended = true;
        table->PlayMatch(run);
    }

    uint64_t Frame() const { return table->World().GetTime().FrameCount(); }
    // A tap on the middle of the named object's graphic: pressed at `frame`,
    // released at the next.
    void TapAt(const char* name, uint64_t frame) {
        engine::SceneObject* object = table->World().FindObject(name);
        ASSERT_NE(object, nullptr) << name;
        const engine::UIRect r = object->GetComponent<engine::UIGraphic>()->ScreenRect();
        const engine::Vec2 at{r.x + r.width / 2, r.y + r.height / 2};
        input->Schedule(frame, {engine::PointerEvent::Kind::Press, at});
        input->Schedule(frame + 1, {engine::PointerEvent::Kind::Release, at});
    }
    std::vector<Noted> Of(Kind kind) const {
        std::vector<Noted> found;
        for (const Noted& e : events)
            if (e.kind == kind) found.push_back(e);
        return found;
    }
    int Calls(ads::AdsSdkCall::Kind kind) const {
        int n = 0;
        for (const auto& call : sdk->Calls()) n += call.kind == kind;
        return n;
    }

    std::unique_ptr<MatchTable> table;
    std::shared_ptr<ads::HouseAdsSdk> sdk;
    std::shared_ptr<engine::HeadlessInput> input = std::make_shared<engine::HeadlessInput>();
    std::vector<Noted> events;
    std::function<void(const Noted&)> onEvent;
};

constexpr uint64_t kSecond = 60;  // frames

}  // namespace

TEST_F(BetweenRounds, AnAdvertHoldsTheNextDealUntilItIsClosedWhateverEndedTheWait) {
    // An interstitial follows every second round. The wait after round 2 ends
    // by the Next round button or by its own 9 s; the advert then stays up
    // well past the round-end wait before the player closes it.
    for (bool tapNextRound : {true, false}) {
        SCOPED_TRACE(tapNextRound ? "Next round tapped" : "the wait ran out");
        SetUp();
        uint64_t closeFrame = 0;
        onEvent = [&](const Noted& e) {
            if (e.kind != Kind::RoundEnd || e.round != 2) return;
            const uint64_t shown = e.frame + (tapNextRound ? 4 : 10) * kSecond;  // the button is up after 3.1 s
            if (tapNextRound) TapAt("NextRoundButton", e.frame + 4 * kSecond);
            closeFrame = shown + 8 * kSecond;
            TapAt("CloseButton", closeFrame);
        };
        Play(static_cast<long>(150 * kSecond));
        const auto ends = Of(Kind::RoundEnd);
        ASSERT_GE(ends.size(), 2u);
        ASSERT_GT(closeFrame, 0u);
        EXPECT_GE(Calls(ads::AdsSdkCall::Kind::InterstitialShow), 1);
        std::vector<Noted> deals;
        for (const Noted& d : Of(Kind::Deal))
            if (d.frame <= closeFrame + 2 * kSecond) deals.push_back(d);
        ASSERT_EQ(deals.size(), 3u) << "exactly one deal after the advert";
        EXPECT_GT(deals[2].frame, closeFrame) << "no round is dealt behind the advert";
        EXPECT_LE(deals[2].frame, closeFrame + 5);
        for (const Noted& e : events)
            if (e.frame > ends[1].frame && e.frame <= closeFrame) ADD_FAILURE() << "event in frame " << e.frame;
        // Every dealt round but the one under way has its round end.
        for (size_t i = 0; i + 1 < deals.size(); ++i) EXPECT_EQ(ends[i].round, deals[i].round);
    }
}

TEST_F(BetweenRounds, NoTurnIsPlayedWhileTheSettingsAreOpen) {
    // Opened during a computer seat's turn delay, kept open 5 s, closed.
    uint64_t openFrame = 0, closeFrame = 0;
    int seat = -1;
    onEvent = [&](const Noted& e) {
        if (e.kind != Kind::Turn || e.seat == 0 || openFrame != 0 || Of(Kind::Play).size() < 3) return;
        seat = e.seat;
        openFrame = e.frame + 2;
        closeFrame = openFrame + 5 * kSecond;
        TapAt("GearButton", openFrame);  // the menu, then its Settings
        TapAt("MenuSettingsButton", openFrame + 3);
        TapAt("BackButton", closeFrame);
    };
    Play(static_cast<long>(30 * kSecond));
    ASSERT_GT(openFrame, 0u);
    std::vector<Noted> after;
    for (const Noted& e : events) {
        EXPECT_FALSE(e.frame > openFrame && e.frame <= closeFrame + 1) << "a game event while the settings were open";
        if (e.frame > closeFrame + 1) after.push_back(e);
    }
    // The round goes on where it stood: the same seat's turn, about its delay later.
    ASSERT_FALSE(after.empty());
    EXPECT_TRUE(after[0].kind == Kind::Play || after[0].kind == Kind::Pass);
    EXPECT_EQ(after[0].seat, seat);
    EXPECT_LE(after[0].frame, closeFrame + kSecond);
}

TEST_F(BetweenRounds, TheAdvertNeverOpensOverTheSettingsAndTheWaitGoesOnAfterThem) {
    // Round 2's end: the settings are opened at once and kept open past the
    // round-end wait; the advert (and the next deal) come only after they close.
    uint64_t closeFrame = 0;
    onEvent = [&](const Noted& e) {
        if (e.kind != Kind::RoundEnd || e.round != 2) return;
        TapAt("GearButton", e.frame + kSecond);  // the menu, then its Settings
        TapAt("MenuSettingsButton", e.frame + kSecond + 3);
        closeFrame = e.frame + 15 * kSecond;
        TapAt("BackButton", closeFrame);
    };
    bool shownUnderSettings = false;
    uint64_t shownFrame = 0;
    table->World().AddFrameEndHook([&] {
        engine::SceneObject* settings = table->World().FindObject("SettingsScreen");
        if (!sdk->InterstitialShowing()) return;
        if (settings && settings->ActiveSelf()) shownUnderSettings = true;
        if (shownFrame == 0) shownFrame = Frame();
    });
    Play(static_cast<long>(150 * kSecond));
    ASSERT_GT(closeFrame, 0u);
    EXPECT_FALSE(shownUnderSettings);
    // 1 s of the 9 s wait had run when the settings opened: 8 s are left after the close.
    EXPECT_GE(shownFrame, closeFrame + 7 * kSecond);
    EXPECT_LE(shownFrame, closeFrame + 9 * kSecond);
    EXPECT_EQ(Calls(ads::AdsSdkCall::Kind::InterstitialShow), 1);
    EXPECT_EQ(Of(Kind::Deal).size(), 2u) << "the advert (never closed) holds the next deal";
}
