/*
 * Checks the sound player, the mute settings and the mute icons against small scenes written as
 * JSON. SoundScene builds the document, SoundWorld loads it with a silent audio backend and runs
 * one frame, and the tests then step the virtual clock and read volumes, mute flags, clips and
 * play counts. Nothing depends on real time, so fades and clip lengths can be checked by counting
 * frames. The icon test builds its own scene and needs no audio.
 */
#include "settings/SoundPlayManager.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "model/Variables.h"
#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/SceneObject.h"
#include "settings/SoundManagerConfigurer.h"
#include "settings/SoundMuteOptionsIconsUpdater.h"
#include "support/TestWorld.h"

// Forwards to the two music controls for the tests. It stands outside the unnamed namespace below,
// so its name has external linkage and a friend declaration in another header can refer to it.
class SoundPlayManagerTestAccess {
public:
    static void StopMusic(SoundPlayManager& m) { m.StopMusic(); }
    static void ResumeMusic(SoundPlayManager& m) { m.ResumeMusic(); }
};

namespace {

// A sound object like the game's, with the clip lists given.
std::string SoundScene(const std::string& lead, const std::string& percussion, const std::string& tiles,
                       bool music = true, bool fx = true) {
    // The three lists are pasted in unquoted, so each must be a complete JSON array such as
    // ["@lead1"]. "@" refers to an asset id and "#" to a component id. The order of the three
    // sources matters, because one test finds a backend voice by creation order. Both music
    // sources start at volume 0, which makes the fade measurable from its first step.
    return R"({"format": 1, "assets": [
      {"id": "lead1", "type": "AudioClip", "synth": "marimbaLead"},
      {"id": "lead2", "type": "AudioClip", "synth": "pluckLead"},
      {"id": "perc1", "type": "AudioClip", "synth": "shakerPercussion"},
      {"id": "click0", "type": "AudioClip", "synth": "tileClick0"},
      {"id": "click1", "type": "AudioClip", "synth": "tileClick1"},
      {"id": "click2", "type": "AudioClip", "synth": "tileClick2"},
      {"id": "music", "type": "BoolVariableSO", "value": )" +
           std::string(music ? "true" : "false") + R"(},
      {"id": "fx", "type": "BoolVariableSO", "value": )" +
           std::string(fx ? "true" : "false") + R"(}],
     "scenes": [{"name": "S", "objects": [{"name": "Sound", "components": [
       {"type": "AudioSource", "id": "tile"},
       {"type": "AudioSource", "id": "lead", "loop": true, "volume": 0},
       {"type": "AudioSource", "id": "perc", "loop": true, "volume": 0},
       {"type": "SoundPlayManager", "tileSoundSource": "#tile", "leadMusicSource": "#lead",
        "percussionMusicSource": "#perc", "leadClips": )" +
           lead + R"(, "percussionClips": )" + percussion + R"(, "tileSounds": )" + tiles + R"(},
       {"type": "SoundManagerConfigurer", "soundManagerShouldPlayFXs": "@fx", "soundManagerShouldPlayBGMusic": "@music",
        "FXsAudioSources": ["#tile"], "BGMusicAudioSources": ["#lead", "#perc"]}]}]}]})";
}

// Holds a loaded sound scene that has already run one frame, a step the frame counts in the tests
// must include. The player and configurer pointers are borrowed from the world and are valid only
// while it lives.
struct SoundWorld {
    explicit SoundWorld(const std::string& doc, uint64_t seed = 1) : world(MakeTestWorld({doc}, seed)) {
        backend = std::make_shared<audio::SilentAudioBackend>(world->GetTime());
        // The backend is registered before the scene loads, so it is already in place when the
        // scene's sources come to life.
        world->SetService<audio::AudioBackend>(backend);
        world->LoadScene("S");
        world->Step(kFrame);
        auto* object = world->FindObject("Sound");
        player = object->GetComponent<SoundPlayManager>();
        configurer = object->GetComponent<SoundManagerConfigurer>();
    }
    audio::AudioSource* Source(int index) const {  // 0 tile, 1 lead, 2 percussion
        return index == 0   ? player->tileSoundSource
               : index == 1 ? player->leadMusicSource
                            : player->percussionMusicSource;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world->Step(kFrame);
    }

    std::unique_ptr<engine::World> world;
    std::shared_ptr<audio::SilentAudioBackend> backend;
    SoundPlayManager* player = nullptr;
    SoundManagerConfigurer* configurer = nullptr;
};

}  // namespace

TEST(SoundPlayManager, PlaysOneLeadAndOnePercussionFadedInOverOneSecond) {
    // With one clip in each list, the choice must come out the same whatever the random seed is.
    for (uint64_t seed = 1; seed <= 5; ++seed) {
        SoundWorld s(SoundScene(R"(["@lead1"])", R"(["@perc1"])", "[]"), seed);
        EXPECT_EQ(s.Source(1)->GetClip(), s.world->Asset<audio::AudioClip>("lead1"));
        EXPECT_EQ(s.Source(2)->GetClip(), s.world->Asset<audio::AudioClip>("perc1"));
        EXPECT_TRUE(s.Source(1)->IsPlaying());
        EXPECT_TRUE(s.Source(2)->IsPlaying());
    }
    // Two leads to choose from here, but the fade checks below hold whichever one is picked.
    SoundWorld s(SoundScene(R"(["@lead1", "@lead2"])", R"(["@perc1"])", "[]"));
    // The first step is taken in the scene's first frame.
    EXPECT_FLOAT_EQ(s.Source(1)->GetVolume(), kFrame);
    EXPECT_FLOAT_EQ(s.Source(2)->GetVolume(), kFrame);
    // The constructor's frame plus these 29 make 30 steps, half of the one-second fade, hence a
    // volume near 0.5.
    s.Frames(29);
    EXPECT_NEAR(s.Source(1)->GetVolume(), 0.5f, 1e-4);
    // This makes 61 steps, one more than the fade needs, so the exact 1.0 below also shows that
    // the volume stops at full.
    s.Frames(31);
    EXPECT_FLOAT_EQ(s.Source(1)->GetVolume(), 1.0f);
    EXPECT_FLOAT_EQ(s.Source(2)->GetVolume(), 1.0f);
    EXPECT_TRUE(s.Source(1)->IsPlaying()) << "the music loops";
}

TEST(SoundPlayManager, AnEmptyLeadOrPercussionListMeansNoMusic) {
    // Each pair leaves one list empty and fills the other: a track without its partner must not
    // start. The zero play count also rules out a track that started and was stopped again.
    for (const auto& [lead, percussion] :
         std::vector<std::pair<std::string, std::string>>{{"[]", R"(["@perc1"])"}, {R"(["@lead1"])", "[]"}}) {
        SoundWorld s(SoundScene(lead, percussion, "[]"));
        EXPECT_FALSE(s.Source(1)->IsPlaying());
        EXPECT_FALSE(s.Source(2)->IsPlaying());
        EXPECT_EQ(s.backend->PlayCount(), 0);
    }
}

TEST(SoundPlayManager, MutedMusicFadesInSilentlyAndIsHeardAtItsPositionWhenUnmuted) {
    SoundWorld s(SoundScene(R"(["@lead1"])", R"(["@perc1"])", "[]", /*music=*/false));
    EXPECT_TRUE(s.Source(1)->GetMute());
    EXPECT_TRUE(s.Source(2)->GetMute());
    // About a second and a half, well past the end of the fade.
    s.Frames(90);
    EXPECT_TRUE(s.Source(1)->IsPlaying());
    EXPECT_FLOAT_EQ(s.Source(1)->GetVolume(), 1.0f) << "the fade ran while muted";
    const auto voice = 1;  // the lead source's voice: voices are made in creation order
    EXPECT_FLOAT_EQ(s.backend->Gain(voice), 0.0f);
    // No frame runs between this reading and the one after unmuting, so the two positions can be
    // compared exactly.
    const double before = s.backend->Position(voice);

    // Writing the setting is followed by an explicit update call, which brings the sources' mute
    // flags in line with it.
    s.world->Asset<BoolVariableSO>("music")->value = true;
    s.configurer->UpdateAudioSourcesStatus();
    EXPECT_FALSE(s.Source(1)->GetMute());
    EXPECT_FLOAT_EQ(s.backend->Gain(voice), 1.0f);
    EXPECT_DOUBLE_EQ(s.backend->Position(voice), before) << "unmuting does not restart the music";
    // One play for the lead and one for the percussion, both from the scene's start; a restart on
    // unmuting would raise the count.
    EXPECT_EQ(s.backend->PlayCount(), 2);
}

TEST(SoundPlayManager, ResumeDoesNothingWhileEitherTrackPlays) {
    SoundWorld s(SoundScene(R"(["@lead1"])", R"(["@perc1"])", "[]"));
    // Stopping the lead alone leaves a half-playing state, in which resuming must change nothing:
    // the lead stays silent and the play count stays at the two initial plays.
    s.Source(1)->Stop();
    SoundPlayManagerTestAccess::ResumeMusic(*s.player);
    EXPECT_FALSE(s.Source(1)->IsPlaying()) << "only the percussion was playing";
    EXPECT_EQ(s.backend->PlayCount(), 2);

    // Now both tracks are stopped, the one state in which resuming starts them again.
    SoundPlayManagerTestAccess::StopMusic(*s.player);
    EXPECT_FALSE(s.Source(2)->IsPlaying());
    SoundPlayManagerTestAccess::ResumeMusic(*s.player);
    EXPECT_TRUE(s.Source(1)->IsPlaying());
    EXPECT_TRUE(s.Source(2)->IsPlaying());
}

TEST(SoundPlayManager, TileSoundsAreRandomAndAnEmptyListIsSilent) {
    SoundWorld silent(SoundScene("[]", "[]", "[]"));
    silent.player->PlayTileSound();
    EXPECT_FALSE(silent.Source(0)->IsPlaying());

    SoundWorld s(SoundScene("[]", "[]", R"(["@click0", "@click1", "@click2"])"));
    std::set<audio::AudioClip*> heard;
    // No frame runs inside the loop, so each call comes while the previous click is still
    // sounding. With even odds, 40 picks would miss one of the three clips about 3 times in 10
    // million, and the fixed seed makes the result repeatable.
    for (int i = 0; i < 40; ++i) {
        s.player->PlayTileSound();
        EXPECT_TRUE(s.Source(0)->IsPlaying());
        heard.insert(s.Source(0)->GetClip());
    }
    EXPECT_EQ(heard.size(), 3u);
    s.Frames(12);  // a click is shorter than a fifth of a second
    EXPECT_FALSE(s.Source(0)->IsPlaying());
}

// Goes through all four combinations to show that the settings act independently: effects govern
// the tile source, music governs both lead and percussion. The clip lists are empty, so muting is
// shown not to depend on anything playing.
TEST(SoundManagerConfigurer, MutesEachListBySetting) {
    for (const bool music : {false, true})
        for (const bool fx : {false, true}) {
            SoundWorld s(SoundScene("[]", "[]", "[]", music, fx));
            EXPECT_EQ(s.Source(0)->GetMute(), !fx);
            EXPECT_EQ(s.Source(1)->GetMute(), !music);
            EXPECT_EQ(s.Source(2)->GetMute(), !music);
        }
}

// The icon shown is the opposite of the current setting. With music on and effects off, for
// example, musicOff and fxOn are active while musicOn and fxOff are hidden.
TEST(SoundMuteOptionsIconsUpdater, ShowsTheIconOfWhatATapWouldDo) {
    for (const bool music : {false, true})
        for (const bool fx : {false, true}) {
            auto world = MakeTestWorld({R"({"format": 1, "assets": [
              {"id": "music", "type": "BoolVariableSO", "value": )" +
                                        std::string(music ? "true" : "false") + R"(},
              {"id": "fx", "type": "BoolVariableSO", "value": )" +
                                        std::string(fx ? "true" : "false") + R"(}],
             "scenes": [{"name": "S", "objects": [
               {"id": "musicOn", "name": "musicOn"}, {"id": "musicOff", "name": "musicOff"},
               {"id": "fxOn", "name": "fxOn"}, {"id": "fxOff", "name": "fxOff"},
               {"name": "Icons", "components": [{"type": "SoundMuteOptionsIconsUpdater",
                 "musicToOnIconObject": "#musicOn", "musicToOffIconObject": "#musicOff", "playMusicPreferenceState": "@music",
                 "fxsToOnIconObject": "#fxOn", "fxsToOffIconObject": "#fxOff", "playFXsPreferenceState": "@fx"}]}]}]})"});
            world->LoadScene("S");
            // The update is called directly and no frame is stepped, so the checks see its result
            // at once.
            world->FindObject("Icons")
                ->GetComponent<SoundMuteOptionsIconsUpdater>()
                ->UpdateSoundControlIconsBasedOnConfigValues();
            EXPECT_EQ(world->FindObject("musicOff")->ActiveSelf(), music);
            EXPECT_EQ(world->FindObject("musicOn")->ActiveSelf(), !music);
            EXPECT_EQ(world->FindObject("fxOff")->ActiveSelf(), fx);
            EXPECT_EQ(world->FindObject("fxOn")->ActiveSelf(), !fx);
        }
}
