// The shipped Game scene's settings, consent and advert wiring, driven the
// way a player would: taps are the buttons' onClick lists.
#include <gtest/gtest.h>

#include <filesystem>

#include "flow/RoundEndWait.h"
#include "game/GameWorld.h"
#include "game/MatchTable.h"
#include "model/GameTrace.h"
#include "model/TableCoverSO.h"
#include "model/Variables.h"
#include "platform/ads/HouseAdsSdk.h"
#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioSource.h"
#include "platform/device/DeviceLanguage.h"
#include "platform/device/PersistentDataFolder.h"
#include "platform/engine/SceneObject.h"
#include "platform/input/HeadlessInput.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "settings/PlayerDataFile.h"
#include "settings/SoundPlayManager.h"
#include "support/PlayerDataRecords.h"
#include "support/RunProgram.h"
#include "support/ScopedTimeZone.h"
#include "support/TestWorld.h"

namespace {

using Kind = ads::AdsSdkCall::Kind;

// Runs the game's own configuration with a test folder, time zone, language and adverts SDK. SetUp
// does not start the game: a test calls Start, since the zone and a stored file must be in place
// before the scene loads. Screens are then judged by which scene objects are active, and choices
// by the file they leave behind.
class SettingsScenes : public ::testing::Test {
protected:
    void SetUp() override {
        folder = TempPath(std::string("scenes-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // Starts the game in the given zone, optionally over a stored settings file.
    void Start(const std::string& tz, const PlayerDataStructure* stored = nullptr) {
        zone.reset();  // puts the process zone back before the next one is set
        zone = std::make_unique<ScopedTimeZone>(tz);
        if (stored) {
            std::filesystem::create_directories(folder);
            // Written before the world exists, so the game meets it as a file from an earlier run.
            // A failed ASSERT leaves Start, not the calling test.
            ASSERT_TRUE(PlayerDataFile::Save((folder / "playerData.dat").string(), *stored).saved);
        }
        std::vector<engine::ConfigError> errors;
        world = CreateGameWorld(DOMINOES_CONFIG_DIR, 3, errors);
        ASSERT_TRUE(world) << (errors.empty() ? "" : errors[0].ToString());
        world->GetLog().SetEcho(false);
        // The services and the SDK go in before LoadScene, so the scene finds them when it starts,
        // and settings are read from and saved to the test's folder.
        world->SetService(std::make_shared<PersistentDataFolder>(PersistentDataFolder{folder.string()}));
        world->SetService(std::make_shared<SystemLanguage>(SystemLanguage{"en"}));
        sdk = ads::InstallHouseAds(*world);
        world->LoadScene("Game");
        Frames(3);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world->Step(kFrame);
    }
    engine::SceneObject* Object(const char* name) const { return world->FindObject(name); }
    bool Shown(const char* name) const { return Object(name)->ActiveInHierarchy(); }
    // Invokes the button's list directly and sends no input, so it checks that the button is
    // active but not whether something covers it; TakesTap answers that.
    void Tap(const char* name) {
        ASSERT_TRUE(Shown(name)) << name << " is not on the screen";
        Object(name)->GetComponent<engine::UIButton>()->onClick.Invoke();
    }
    // Whether a tap at the centre of the object's button would reach it.
    bool TakesTap(const char* name) const {
        const engine::UIRect r = Object(name)->GetComponent<engine::UIImage>()->ScreenRect();
        return Object(name)->GetComponent<engine::UIButton>()->TakesPressAt({r.x + r.width / 2, r.y + r.height / 2});
    }
    bool Flag(const char* id) const { return world->Asset<BoolVariableSO>(id)->value; }
    // Reads the file from disk and not the variables, so it shows what was really saved. A missing
    // or bad file fails the test through the status.
    PlayerDataStructure Stored() const {
        const auto read = PlayerDataFile::Read((folder / "playerData.dat").string());
        EXPECT_EQ(read.status, PlayerDataFile::ReadStatus::Loaded) << read.error;
        return read.data;
    }
    // Keeps the order of the SDK's calls, so index 0 is the first banner asked for since Start.
    std::vector<ads::AdRequest> BannerRequests() const {
        std::vector<ads::AdRequest> requests;
        for (const auto& call : sdk->Calls())
            if (call.kind == Kind::BannerLoadAd) requests.push_back(call.request);
        return requests;
    }

    std::filesystem::path folder;
    // Declared before world, so world is destroyed first and the test's time zone holds until
    // then.
    std::unique_ptr<ScopedTimeZone> zone;
    std::unique_ptr<engine::World> world;
    std::shared_ptr<ads::HouseAdsSdk> sdk;
};

}  // namespace

TEST_F(SettingsScenes, AEuropeanFirstStartAsksForConsentBeforeAnyAdvert) {
    Start("Europe/Madrid");
    EXPECT_TRUE(Shown("ConsentScreen"));
    EXPECT_FALSE(Shown("HumanHandPressZone")) << "no drag under the screen";
    EXPECT_FALSE(TakesTap("GearButton")) << "the shade takes taps meant for buttons under it";
    EXPECT_TRUE(sdk->Calls().empty());
    EXPECT_TRUE(world->Asset<TableCoverSO>("tableCover")->IsCovered()) << "the game waits for the choice";

    world->ChangeToScene("Game");  // the next round asks again until the player chooses
    Frames(3);
    EXPECT_TRUE(Shown("ConsentScreen"));

    Tap("NonPersonalisedAdverts");
    Frames(2);
    EXPECT_FALSE(Shown("ConsentScreen"));
    EXPECT_FALSE(world->Asset<TableCoverSO>("tableCover")->IsCovered());
    EXPECT_TRUE(Shown("HumanHandPressZone"));
    EXPECT_TRUE(TakesTap("GearButton"));
    // Consent is stored as given for this choice too; the refusal of personalised adverts is the
    // false in third place, and the banner request carries it as npa = 1. The sound flags keep
    // their first values.
    EXPECT_EQ(Stored(), Record(true, true, false, true, true));
    ASSERT_EQ(BannerRequests().size(), 1u);
    EXPECT_EQ(BannerRequests()[0].extras, (std::vector<std::pair<std::string, std::string>>{{"npa", "1"}}));
    EXPECT_TRUE(Shown("Banner"));
}

TEST_F(SettingsScenes, EachConsentChoiceSetsAndSavesTheThreeAdvertisingSettings) {
    struct Case {
        const char* button;
        PlayerDataStructure saved;
        bool banner;
    };
    for (const Case& c : {Case{"PersonalisedAdverts", Record(true, true, true, true, true), true},
                          Case{"NoAdverts", Record(true, false, false, true, true), false}}) {
        // The file saved by the previous case holds a consent choice, and with it the screen would
        // not come up again.
        std::filesystem::remove_all(folder);
        Start("Europe/Paris");
        Tap(c.button);
        Frames(2);
        EXPECT_EQ(Stored(), c.saved) << c.button;
        EXPECT_EQ(Shown("Banner"), c.banner) << c.button;
        if (!c.banner) {
            EXPECT_TRUE(sdk->Calls().empty()) << "no adverts, no SDK call";
        }
    }
}

TEST_F(SettingsScenes, OutsideEuropeOrWithConsentStoredTheAdvertsFollowTheSettings) {
    // An American zone brings no question. Nothing is stored, so the advert flags keep their
    // first-start values and the request has no npa extra.
    Start("America/New_York");
    EXPECT_FALSE(Shown("ConsentScreen"));
    ASSERT_EQ(BannerRequests().size(), 1u);
    EXPECT_TRUE(BannerRequests()[0].extras.empty()) << "first-start values allow personalised adverts";
    EXPECT_TRUE(Shown("Banner"));
    // The default 540-pixel screen is one pixel per point: a full-width banner 540 / 8 high.
    EXPECT_FLOAT_EQ(world->Asset<FloatVariableSO>("bannerHeightInPoints")->value, 67.0f);

    // Berlin alone would bring up the consent screen; the stored consent prevents it. The false
    // displayingAds keeps the SDK from being called at all.
    const PlayerDataStructure noAdverts = Record(true, false, false, true, true);
    std::filesystem::remove_all(folder);
    Start("Europe/Berlin", &noAdverts);
    EXPECT_FALSE(Shown("ConsentScreen"));
    EXPECT_TRUE(sdk->Calls().empty());
}

TEST_F(SettingsScenes, TheSettingsScreenSwitchesMusicAtOnceAndSavesIt) {
    Start("UTC");
    EXPECT_FALSE(Shown("SettingsScreen"));
    Tap("GearButton");  // the menu, then its Settings
    Tap("MenuSettingsButton");
    EXPECT_TRUE(Shown("SettingsScreen"));
    // The icon shows what a tap will do: the one for switching off is active while music is on.
    EXPECT_TRUE(Shown("MusicToOffIcon"));
    EXPECT_FALSE(Shown("MusicToOnIcon"));
    // Belongs to the world now running. After the second Start below, the source is looked up
    // again because the world is a new one.
    audio::AudioSource* lead = Object("Sound")->GetComponent<SoundPlayManager>()->leadMusicSource;
    EXPECT_FALSE(lead->GetMute());

    Tap("MusicToOffIcon");
    EXPECT_FALSE(Flag("musicEnabled"));
    EXPECT_TRUE(lead->GetMute());
    EXPECT_TRUE(lead->IsPlaying()) << "muted music keeps running";
    EXPECT_TRUE(Shown("MusicToOnIcon"));
    EXPECT_FALSE(Shown("MusicToOffIcon"));
    // Consent stays false because no choice has been made in this run, while the two advert flags
    // still have their first-start values of true.
    EXPECT_EQ(Stored(), Record(false, true, true, false, true));

    Tap("SoundEffectsToOffIcon");
    EXPECT_TRUE(Object("Sound")->GetComponent<SoundPlayManager>()->tileSoundSource->GetMute());
    EXPECT_EQ(Stored(), Record(false, true, true, false, false));

    // The choice of adverts can be changed later from here.
    Tap("AdvertisingButton");
    EXPECT_FALSE(Shown("SettingsScreen"));
    Tap("NoAdverts");
    Frames(1);
    EXPECT_FALSE(Shown("Banner")) << "the banner goes with the adverts";
    // The advert choice sets the first three flags; the music and sound effects switched off
    // earlier must survive this save.
    EXPECT_EQ(Stored(), Record(true, false, false, false, false));
    EXPECT_EQ(sdk->Calls().back().kind, Kind::InterstitialDestroy);

    // The next run starts from the saved file.
    Start("UTC");
    EXPECT_TRUE(Object("Sound")->GetComponent<SoundPlayManager>()->leadMusicSource->GetMute());
    EXPECT_TRUE(sdk->Calls().empty());
}

TEST_F(SettingsScenes, AnInterstitialFollowsEverySecondRoundAndTheNextRoundWaitsForItsClose) {
    // Rounds are told apart by the scene's builds: a new round renews much
    // of the last one where it is.
    Start("UTC");
    // Looks the object up at each call, because a scene change may replace it and leave a kept
    // pointer behind.
    auto endWait = [this] { return Object("RoundEnd")->GetComponent<RoundEndWait>(); };
    const uint64_t firstRound = world->SceneBuilds();
    endWait()->BeginWait();  // the first round's end: no advert
    endWait()->EndWaitNow();
    Frames(1);
    EXPECT_EQ(world->SceneBuilds(), firstRound + 1) << "the next round started";
    EXPECT_NE(Object("RoundEnd"), nullptr);
    EXPECT_FALSE(Shown("Interstitial"));

    const uint64_t secondRound = world->SceneBuilds();
    endWait()->BeginWait();
    endWait()->EndWaitNow();
    // No frame has run since EndWaitNow, so the SDK's own state is accepted as well as the visible
    // object.
    EXPECT_TRUE(Shown("Interstitial") || sdk->InterstitialShowing());
    EXPECT_TRUE(world->Asset<TableCoverSO>("tableCover")->IsCovered());
    Frames(12 * 60);  // longer than the round-end wait
    EXPECT_TRUE(Shown("Interstitial"));
    EXPECT_FALSE(TakesTap("GearButton"));
    EXPECT_EQ(world->SceneBuilds(), secondRound) << "the round waits while the advert is shown";

    // Closed from the keyboard: the advert's focus is on its Close button.
    auto input = std::make_shared<engine::HeadlessInput>();
    engine::Input::Install(*world, input);
    // Scheduled for the coming frame, which Frames(1) then runs.
    input->ScheduleKey(world->GetTime().FrameCount() + 1, "Return");
    Frames(1);
    EXPECT_FALSE(Shown("Interstitial"));
    Frames(2);  // the closed notification arrives with the next frame, then the scene changes
    EXPECT_EQ(world->SceneBuilds(), secondRound + 1);
    EXPECT_NE(Object("RoundEnd"), nullptr);
    EXPECT_FALSE(world->Asset<TableCoverSO>("tableCover")->IsCovered());
    int created = 0;
    // Adds 1 for each matching call. The total of 2 is the advert that was shown and the one
    // created after it closed.
    for (const auto& call : sdk->Calls()) created += call.kind == Kind::CreateInterstitialAd;
    EXPECT_EQ(created, 2) << "a closed advert is replaced by a fresh one";
    EXPECT_EQ(world->Asset<IntVariableSO>("roundsSinceInterstitial")->value, 0) << "each round counted once";
}

TEST(SettingsScenesSound, EveryTilePlayedOnTheTableClacks) {
    std::vector<engine::ConfigError> configErrors;
    const auto documents = ReadWorldDocuments(DOMINOES_CONFIG_DIR, configErrors);
    ASSERT_TRUE(configErrors.empty());
    std::vector<std::string> errors;
    auto table = MatchTable::Create(documents, MatchSetup{}, errors);
    ASSERT_TRUE(table) << (errors.empty() ? "" : errors[0]);
    table->World().GetLog().SetEcho(false);
    auto backend = std::make_shared<audio::SilentAudioBackend>(table->World().GetTime());
    // The type is named so that the service is registered as AudioBackend and not as the deduced
    // SilentAudioBackend.
    table->World().SetService<audio::AudioBackend>(backend);
    auto trace = std::make_shared<GameTrace>();
    // Lines are counted after the match, so keeping them has to be switched on before it.
    trace->KeepLines(true);
    table->World().SetService(trace);
    MatchRunOptions run;
    run.untilRound = true;
    ASSERT_EQ(table->PlayMatch(run).end, MatchOutcome::End::Round);
    int plays = 0;
    // rfind with position 0 can match at the start of the line alone, so a line counts when it
    // begins with the play event.
    for (const auto& line : trace->Lines()) plays += line.rfind(R"({"event":"play")", 0) == 0;
    // Guards against a round too short to prove much. With 10 plays, for example, the backend must
    // have started 12 sounds.
    ASSERT_GT(plays, 4);
    // The two music tracks, then one click per play.
    EXPECT_EQ(backend->PlayCount(), 2 + plays);
}
