// The screens of the Game scene as configured (config/scenes/Game.ui.json):
// the round's end is set up by hand on a table where nobody moves, then the
// flow's channel is raised and the screens are read back, from their
// elements and from the frame's draw list.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <sstream>

#include "flow/RoundEndWait.h"
#include "flow/RoundScoreSheetSO.h"
#include "game/GameWorld.h"
#include "model/DominoesRuntimeSetSO.h"
#include "model/GameEventSO.h"
#include "model/PlayerSeatEnumSO.h"
#include "model/PlayerTeamEnumSO.h"
#include "model/RoundEndInformationContainerSO.h"
#include "model/TurnOrderRecordSO.h"
#include "model/Variables.h"
#include "platform/device/DeviceLanguage.h"
#include "platform/device/WebAddressOpener.h"
#include "platform/engine/SceneObject.h"
#include "platform/input/HeadlessInput.h"
#include "platform/render/DrawList.h"
#include "platform/render/Screen.h"
#include "platform/render/Sprite.h"
#include "platform/ui/KeyboardButtonFocus.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "support/GameTable.h"
#include "support/RunProgram.h"
#include "support/ShippedDocuments.h"
#include "support/TableBuiltEveryRound.h"
#include "support/TestWorld.h"
#include "ui/AboutPanelText.h"
#if DOMINOES_HAS_SDL
#include "model/DominoTileValues.h"
#include "platform/sdl/SdlBackend.h"
#endif

namespace {

struct RecordingOpener : engine::WebAddressOpener {
    std::vector<std::string> opened;
    Result Open(const std::string& address) override {
        opened.push_back(address);
        return Result::Opened;
    }
};

class Screens {
public:
    std::unique_ptr<engine::World> world;
    std::shared_ptr<RecordingOpener> opener = std::make_shared<RecordingOpener>();
    std::shared_ptr<engine::HeadlessInput> input = std::make_shared<engine::HeadlessInput>();
#if DOMINOES_HAS_SDL
    std::unique_ptr<sdl::OffscreenRenderer> renderer;
#endif

    // From the shipped configuration, or from `documents`.
    explicit Screens(const std::string& language = "en", int width = 540, int height = 960,
                     const std::vector<engine::ConfigDocument>* documents = nullptr) {
        std::vector<engine::ConfigError> errors;
        world = documents ? CreateGameWorldFromDocuments(*documents, 7, errors)
                          : CreateGameWorld(DOMINOES_CONFIG_DIR, 7, errors);
        for (auto& e : errors) ADD_FAILURE() << e.ToString();
        if (!world) return;
        world->GetLog().SetEcho(false);
        world->SetService(std::make_shared<SystemLanguage>(SystemLanguage{language}));
        engine::WebAddressOpener::Install(*world, opener);
        engine::Input::Install(*world, input);
        engine::Screen::Of(*world).SetSize(width, height);
#if DOMINOES_HAS_SDL
        // Texts are laid out with the font they are drawn with.
        std::string error;
        renderer = sdl::OffscreenRenderer::Create(width, height, error, world.get());
        if (renderer) renderer->InstallTextMetrics(*world);
#endif
        // Nobody moves: the test decides how the round ended.
        world->Asset<FloatVariableSO>("turnDelaySeconds")->value = 1e6f;
        world->LoadScene("Game");
        Run(0.2f);
    }

    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(std::lround(seconds / kFrame)); ++i) world->Step(kFrame);
    }
    template <class T>
    T* Asset(const std::string& id) const {
        T* t = world->Asset<T>(id);
        EXPECT_NE(t, nullptr) << id;
        return t;
    }
    // An object by its path of names: "RoundEndScreen/Row1/Total".
    engine::SceneObject* Find(const std::string& path) const { return FindByPath(*world, path); }
    engine::UIText* Text(const std::string& path) const { return Find(path)->GetComponent<engine::UIText>(); }
    engine::UIImage* Image(const std::string& path) const { return Find(path)->GetComponent<engine::UIImage>(); }
    float Alpha(const std::string& path) const {
        engine::SceneObject* o = Find(path);
        auto* g = o->GetComponent<engine::UIGraphic>();
        return g ? g->GetColor().a : -1;
    }

    // Leaves hand i with its first `n` tiles.
    void LeaveInHand(int i, int n) {
        auto* hand = Asset<DominoesRuntimeSetSO>("hand" + std::to_string(i));
        while (hand->ItemsCount() > n) hand->RemoveAtIndex(hand->ItemsCount() - 1);
    }
    int Pips(int i) { return Asset<DominoesRuntimeSetSO>("hand" + std::to_string(i))->GetCurrentSetTotalScore(); }

    void EndRound(const std::string& channel, int winnerSeat, int currentSeat) {
        auto* info = Asset<RoundEndInformationContainerSO>("roundEnd");
        info->roundWinnerPlayerSeat = Asset<PlayerSeatEnumSO>("seat" + std::to_string(winnerSeat));
        info->roundWinningTeam = Asset<PlayerTeamEnumSO>(winnerSeat % 2 == 0 ? "teamA" : "teamB");
        Asset<TurnOrderRecordSO>("turnOrder")
            ->RecordCurrentTurnPlayer(Asset<PlayerSeatEnumSO>("seat" + std::to_string(currentSeat)));
        Asset<GameEventSO>(channel)->Raise();
        // The flow's own part of a round end: the round-end wait, when the match goes on.
        if (!Asset<BoolVariableSO>("matchIsOver")->value) Find("RoundEnd")->GetComponent<RoundEndWait>()->BeginWait();
    }

    // Presses and releases the pointer on the middle of a graphic.
    void Tap(const std::string& path) {
        const engine::UIRect r = Find(path)->GetComponent<engine::UIGraphic>()->ScreenRect();
        const engine::Vec2 at{r.x + r.width / 2, r.y + r.height / 2};
        const uint64_t frame = world->GetTime().FrameCount() + 1;
        input->Schedule(frame, {engine::PointerEvent::Kind::Press, at});
        input->Schedule(frame + 1, {engine::PointerEvent::Kind::Release, at});
        Run(3 * kFrame);
    }

    int CheckLines() const {
        int n = 0;
        for (const auto& line : world->GetLog().Lines())
            n += line.text == "Functioning call, should have been called at round end";
        return n;
    }

    // Saves the frame as a picture for people to look at; returns the path.
    std::string Screenshot(const std::string& name) {
#if DOMINOES_HAS_SDL
        if (!renderer) return "";
        engine::DrawList list = engine::DrawList::Build(*world);
        renderer->Draw(list);
        const std::filesystem::path dir = std::filesystem::temp_directory_path() / "dominoes-screens";
        std::filesystem::create_directories(dir);
        const std::string path = (dir / (name + ".png")).string();
        EXPECT_EQ(art::WritePng(renderer->Pixels(), path), "");
        return path;
#else
        (void)name;
        return "";
#endif
    }
};

constexpr const char* kRows[4] = {"RoundEndScreen/Row0", "RoundEndScreen/Row1", "RoundEndScreen/Row2",
                                  "RoundEndScreen/Row3"};

}  // namespace

TEST(GameScreens, RoundEndShowsOutcomeLeftoverTilesTotalsAndNewScores) {
    struct Case {
        const char* name;
        const char* channel;
        int winnerSeat, currentSeat;
        int leftInHands[4];
        std::vector<std::string> shown, hidden;  // outcome texts
    };
    const Case cases[] = {
        {"normal, we win",
         "roundEndedNormally",
         0,
         0,
         {0, 5, 2, 7},
         {"OutcomeWon"},
         {"OutcomeLost", "OutcomeKindCapicua", "OutcomeKindLocked"}},
        {"capicua, they win",
         "roundEndedWithCapicua",
         3,
         3,
         {6, 1, 4, 0},
         {"OutcomeLost", "OutcomeKindCapicua"},
         {"OutcomeWon", "OutcomeKindLocked"}},
        // Seat 1 is on turn at the lock, seat 2 comes next and holds fewer pips.
        {"locked, partner wins",
         "roundEndedLocked",
         2,
         1,
         {3, 3, 2, 4},
         {"OutcomeWon", "OutcomeKindLocked"},
         {"OutcomeLost", "OutcomeKindCapicua"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Screens s;
        for (int i = 0; i < 4; ++i) s.LeaveInHand(i, c.leftInHands[i]);
        s.Asset<IntVariableSO>("teamAScore")->value = 48;
        s.Asset<IntVariableSO>("teamBScore")->value = 125;
        const bool locked = std::string(c.channel) == "roundEndedLocked";
        const bool capicua = std::string(c.channel) == "roundEndedWithCapicua";
        // The flow's scoring: the round's pips to the winners, and the capicua bonus.
        auto* sheet = s.Asset<RoundScoreSheetSO>("roundScoreSheet");
        sheet->BeginRound();
        int roundPips = 0;
        for (int i = 0; i < 4; ++i) roundPips += s.Pips(i);
        IntVariableSO* winners = s.Asset<IntVariableSO>(c.winnerSeat % 2 == 0 ? "teamAScore" : "teamBScore");
        winners->value += roundPips;
        sheet->RecordRoundPoints();
        if (capicua) {
            winners->value += 25;
            sheet->RecordBonus("capicua");
        }
        s.EndRound(c.channel, c.winnerSeat, c.currentSeat);
        s.Run(4);

        EXPECT_EQ(s.CheckLines(), 1);
        for (const std::string& t : c.shown) EXPECT_GT(s.Alpha("RoundEndScreen/" + t), 0.95f) << t;
        for (const std::string& t : c.hidden) EXPECT_EQ(s.Alpha("RoundEndScreen/" + t), 0.0f) << t;

        int total = 0;
        for (int i = 0; i < 4; ++i) {
            const int n = c.leftInHands[i];
            total += s.Pips(i);
            const std::string pips = std::to_string(s.Pips(i));
            EXPECT_EQ(s.Text(std::string(kRows[i]) + "/Total")->GetText(), n == 0 ? "" : locked ? pips : "+" + pips);
            const auto* hand = s.Asset<DominoesRuntimeSetSO>("hand" + std::to_string(i));
            const auto& slots = s.Find(std::string(kRows[i]) + "/Tiles")->Children();
            ASSERT_EQ(slots.size(), 7u);
            for (int slot = 0; slot < 7; ++slot) {
                const auto* image = slots[static_cast<size_t>(slot)]->GetComponent<engine::UIImage>();
                const int tile = slot - (7 - n) / 2;
                if (tile < 0 || tile >= n) {
                    EXPECT_EQ(image->GetColor().a, 0.0f) << "row " << i << " slot " << slot;
                    continue;
                }
                ASSERT_NE(image->sprite, nullptr) << "row " << i << " slot " << slot;
                const DominoValues v = hand->items[static_cast<size_t>(tile)]->tileValues();
                EXPECT_EQ(image->sprite->picture, "face:" + v.ToString());
                EXPECT_EQ(image->GetColor().a, 1.0f);
            }
            // In a lock only the two seats involved are marked, as winner or loser.
            const bool involved = locked && (i == c.currentSeat || i == (c.currentSeat + 1) % 4);
            EXPECT_EQ(s.Alpha(std::string(kRows[i]) + "/LockWin") > 0.9f, involved && i == c.winnerSeat) << i;
            EXPECT_EQ(s.Alpha(std::string(kRows[i]) + "/LockLoss") > 0.9f, involved && i != c.winnerSeat) << i;
            EXPECT_EQ(s.Alpha(kRows[i]) > 0.2f, involved) << i;
        }
        // The sheet: the pips, the bonus, and what the winners received.
        const std::string team = c.winnerSeat % 2 == 0 ? "Us" : "Them";
        EXPECT_EQ(s.Text("RoundEndScreen/ScoreSheet/Labels")->GetText(),
                  capicua ? "Pips won\nCapicua\nRound total" : "Pips won\nRound total");
        EXPECT_EQ(s.Text("RoundEndScreen/ScoreSheet/Points")->GetText(),
                  std::to_string(total) + (capicua ? "\n+25" : "") + "\n" + team + " +" +
                      std::to_string(total + (capicua ? 25 : 0)));
        EXPECT_GT(s.Alpha("RoundEndScreen/ScoreSheet/Points"), 0.95f);
        EXPECT_EQ(s.Text("RoundEndScreen/UsNewScore")->GetText(),
                  std::to_string(s.Asset<IntVariableSO>("teamAScore")->value));
        EXPECT_EQ(s.Text("RoundEndScreen/ThemNewScore")->GetText(),
                  std::to_string(s.Asset<IntVariableSO>("teamBScore")->value));
        EXPECT_EQ(s.Alpha("RoundEndScreen/LockReasonFewerPips") > 0.95f, locked) << "partner wins on fewer pips";
        EXPECT_EQ(s.Alpha("RoundEndScreen/LockReasonTie"), 0.0f);
        EXPECT_GT(s.Alpha("RoundEndButtons/NextRoundButton"), 0.95f);
        EXPECT_EQ(s.Alpha("MatchEndScreen/Shade"), 0.0f);
        const std::string shot = s.Screenshot(std::string("round-end-") + c.channel);
        if (!shot.empty()) std::printf("round-end screen: %s\n", shot.c_str());
    }
}

// Every text of the round-end and match-end screens stays inside the screen
// in every language, and the leftover tiles sit centred in their row: an odd
// number of tiles around the middle slot, an even one half a slot to the left.
TEST(GameScreens, TextsStayOnScreenAndLeftoverTilesAreCentredInEveryLanguage) {
    for (const char* language : {"en", "es", "pt", "fr"}) {
        for (auto [width, height] :
             {std::pair{540, 960}, std::pair{720, 1280}, std::pair{600, 800}, std::pair{540, 1260}, std::pair{960, 720},
              std::pair{400, 1300}, std::pair{1000, 560}, std::pair{360, 1400}}) {
            SCOPED_TRACE(std::string(language) + " " + std::to_string(width) + "x" + std::to_string(height));
            Screens s(language, width, height);
            const int left[4] = {1, 6, 3, 2};
            for (int i = 0; i < 4; ++i) s.LeaveInHand(i, left[i]);
            s.Asset<BoolVariableSO>("matchIsOver")->value = true;
            s.Asset<BoolVariableSO>("usWonMatch")->value = true;
            s.EndRound("roundEndedLocked", 2, 1);
            s.Run(3);

            const engine::DrawList list = engine::DrawList::Build(*s.world);
            const engine::TextMetrics& metrics = engine::TextMetrics::Of(*s.world);
            int texts = 0;
            for (const auto& c : list.Commands()) {
                if (c.kind != engine::DrawCommand::Kind::Text) continue;
                ++texts;
                EXPECT_TRUE(list.Surface().Contains(c.box)) << c.text;
                EXPECT_LE(metrics.LineWidth(c.text, c.pixelSize), c.box.w + 1) << c.text;
                EXPECT_NE(c.text, "Localized text not found");
            }
            EXPECT_GT(texts, 15);

            const float point = engine::UIGraphic::PixelsPerPoint(*s.world);
            for (int i = 0; i < 4; ++i) {
                float sum = 0;
                int n = 0;
                for (engine::SceneObject* slot : s.Find(std::string(kRows[i]) + "/Tiles")->Children()) {
                    const auto* image = slot->GetComponent<engine::UIImage>();
                    if (image->GetColor().a <= 0) continue;
                    const engine::UIRect r = image->PictureRect();
                    sum += r.x + r.width / 2;
                    ++n;
                }
                ASSERT_EQ(n, left[i]);
                const float expected = static_cast<float>(width) / 2 - (n % 2 == 0 ? 18 * point : 0);
                EXPECT_NEAR(sum / static_cast<float>(n), expected, 0.5f) << "row " << i;
            }

            // And the match-end screen that follows.
            s.Run(4);
            EXPECT_GT(s.Alpha("MatchEndScreen/MatchWon"), 0.95f);
            const engine::DrawList end = engine::DrawList::Build(*s.world);
            for (const auto& c : end.Commands())
                if (c.kind == engine::DrawCommand::Kind::Text && c.sortingOrder >= 300) {
                    EXPECT_TRUE(end.Surface().Contains(c.box)) << c.text;
                    EXPECT_LE(metrics.LineWidth(c.text, c.pixelSize), c.box.w + 1) << c.text;
                }
            if (width == 540 && height == 960) {
                const std::string shot = s.Screenshot(std::string("match-end-") + language);
                if (!shot.empty()) std::printf("match-end screen: %s\n", shot.c_str());
            }
        }
    }
}

TEST(GameScreens, NextRoundReloadsTheGameScene) {
    Screens s;
    s.EndRound("roundEndedNormally", 1, 1);
    s.Tap("RoundEndButtons/NextRoundButton");  // not shown yet: the tap is not taken
    s.Run(1);
    EXPECT_GT(s.Alpha("RoundEndScreen/Shade"), 0.5f);
    s.Run(2.5f);
    s.Tap("RoundEndButtons/NextRoundButton");
    EXPECT_EQ(s.world->CurrentScene(), "Game");
    EXPECT_EQ(s.Alpha("RoundEndScreen/Shade"), 0.0f);  // a fresh scene
    EXPECT_EQ(s.Alpha("RoundEndButtons/NextRoundButton"), 0.0f);
}

TEST(GameScreens, MatchEndShowsTheResultAndPlayAgainStartsANewMatch) {
    for (bool usWon : {true, false}) {
        SCOPED_TRACE(usWon ? "won" : "lost");
        Screens s;
        s.Asset<IntVariableSO>("teamAScore")->value = usWon ? 211 : 150;
        s.Asset<IntVariableSO>("teamBScore")->value = usWon ? 36 : 204;
        s.Asset<BoolVariableSO>("matchIsOver")->value = true;
        s.Asset<BoolVariableSO>("usWonMatch")->value = usWon;
        s.Asset<BoolVariableSO>("isFirstTurnOfMatch")->value = false;
        s.EndRound("roundEndedNormally", usWon ? 0 : 1, 0);
        s.Run(3.5f);
        EXPECT_EQ(s.Alpha("RoundEndButtons/NextRoundButton"), 0.0f);  // the match is over: no next round
        s.Run(3);
        EXPECT_GT(s.Alpha(usWon ? "MatchEndScreen/MatchWon" : "MatchEndScreen/MatchLost"), 0.95f);
        EXPECT_EQ(s.Alpha(usWon ? "MatchEndScreen/MatchLost" : "MatchEndScreen/MatchWon"), 0.0f);
        EXPECT_EQ(s.Text("MatchEndScreen/UsFinal")->GetText(), usWon ? "211" : "150");
        EXPECT_EQ(s.Text("MatchEndScreen/ThemFinal")->GetText(), usWon ? "36" : "204");
        EXPECT_EQ(s.Text("MatchEndButtons/PlayAgainButton/Label")->GetText(), "Play again");

        // No web page is configured: About shows the game's own panel.
        s.Tap("MatchEndButtons/AboutButton");
        EXPECT_TRUE(s.opener->opened.empty());
        ASSERT_TRUE(s.Find("AboutScreen")->ActiveSelf());
        const std::string about = s.Text("AboutScreen/Text")->GetText();
        EXPECT_NE(about.find(std::string("Version ") + AboutPanelText::GameVersion()), std::string::npos) << about;
        EXPECT_NE(about.find("SDL2"), std::string::npos) << about;
        EXPECT_NE(about.find("MIT licence"), std::string::npos) << about;
        if (usWon) {
            const std::string shot = s.Screenshot("about");
            if (!shot.empty()) std::printf("about panel: %s\n", shot.c_str());
        }
        s.Tap("AboutScreen/AboutBackButton");
        EXPECT_FALSE(s.Find("AboutScreen")->ActiveSelf());

        // Play again opens the new-match screen; its Play starts the match.
        s.Tap("MatchEndButtons/PlayAgainButton");
        EXPECT_TRUE(s.Find("NewMatchScreen")->ActiveSelf());
        s.Tap("NewMatchScreen/PlayButton");
        EXPECT_EQ(s.Asset<IntVariableSO>("teamAScore")->value, 0);
        EXPECT_EQ(s.Asset<IntVariableSO>("teamBScore")->value, 0);
        EXPECT_TRUE(s.Asset<BoolVariableSO>("isFirstTurnOfMatch")->value);
        EXPECT_FALSE(s.Asset<BoolVariableSO>("matchIsOver")->value);
        EXPECT_EQ(s.Alpha("MatchEndScreen/Shade"), 0.0f);
    }
}

TEST(GameScreens, ScorePanelShowsLocalizedTeamsScoresAndTheTeamOnTurn) {
    struct Case {
        const char* language;
        const char* us;
        const char* them;
    };
    for (const Case& c : {Case{"en", "Us", "Them"}, Case{"es", "Nosotros", "Ellos"}}) {
        Screens s(c.language);
        EXPECT_EQ(s.Text("ScorePanel/UsLabel")->GetText(), c.us);
        EXPECT_EQ(s.Text("ScorePanel/ThemLabel")->GetText(), c.them);
        s.Asset<IntVariableSO>("teamBScore")->value = 75;
        s.Run(2 * kFrame);
        EXPECT_EQ(s.Text("ScorePanel/ThemScore")->GetText(), "75");
        for (int seat : {1, 2, 3, 0}) {
            s.Asset<GameEventSO>("seat" + std::to_string(seat) + "TurnStart")->Raise();
            const bool us = seat % 2 == 0;
            EXPECT_EQ(s.Alpha("ScorePanel/UsTurnBar") == 1.0f, us) << seat;
            EXPECT_EQ(s.Alpha("ScorePanel/ThemTurnBar") == 1.0f, !us) << seat;
        }
    }
}

TEST(GameScreens, BonusNoticesFadeInAndOut) {
    for (const char* bonus : {"OpeningPass", "AllPass", "Capicua"}) {
        SCOPED_TRACE(bonus);
        Screens s;
        std::string channel = std::string(bonus) + "BonusGranted";
        channel[0] = static_cast<char>(std::tolower(channel[0]));
        const std::string text = std::string("BonusNotices/") + bonus + "Notice/" + bonus + "NoticeText";
        s.Asset<GameEventSO>(channel)->Raise();
        s.Run(0.6f);
        EXPECT_GE(s.Alpha(text), 1.0f);
        EXPECT_NE(s.Text(text)->GetText().find("Bonus"), std::string::npos);
        const std::string shot = s.Screenshot(std::string("bonus-") + bonus);
        if (!shot.empty()) std::printf("bonus notice: %s\n", shot.c_str());
        s.Run(3);
        EXPECT_LE(s.Alpha(text), 0.0f);
    }
}

// A whole headless match: one readable line per round, then the result; the
// round-end check line is a debug line, written once for every round (the
// last one included) only with --verbose.
TEST(GameScreens, EveryRoundEndWritesTheCheckLine) {
    const std::string line = "Functioning call, should have been called at round end";
    auto count = [](const std::string& text, const std::string& what) {
        int n = 0;
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
        return n;
    };
    const ProgramRun quiet = RunDominoes("--headless --seed 3");
    ASSERT_EQ(quiet.status, 0) << quiet.output;
    EXPECT_EQ(count(quiet.output, line), 0) << quiet.output;
    const size_t after = quiet.output.find(" after ");
    ASSERT_NE(after, std::string::npos) << quiet.output;
    const int rounds = std::stoi(quiet.output.substr(after + 7));
    EXPECT_EQ(count(quiet.output, "\nRound "), rounds - 1) << quiet.output;
    EXPECT_EQ(quiet.output.rfind("Round 1: team ", 0), 0u) << quiet.output;
    EXPECT_NE(quiet.output.find("Round " + std::to_string(rounds) + ": team "), std::string::npos);

    const ProgramRun verbose = RunDominoes("--headless --seed 3 --verbose");
    ASSERT_EQ(verbose.status, 0) << verbose.output;
    EXPECT_EQ(count(verbose.output, line), rounds) << verbose.output;
}

// Turns are readable: a pass shows "Pass" at the seat for more than a second,
// and "Your turn" shows while the human must move.
TEST(GameScreens, APassIsMarkedAtItsSeatAndYourTurnShowsWhileTheHumanMoves) {
    Screens s;
    // The human's mark is built with the round, the others' live on.
    const auto markOf = [](int seat) {
        return std::string(seat == 0 ? "TurnNotices" : "OtherSeatsPassNotices") + "/Seat" + std::to_string(seat) +
               "Pass/Text";
    };
    for (int seat = 0; seat < 4; ++seat) {
        SCOPED_TRACE(seat);
        const std::string mark = markOf(seat);
        s.Asset<TurnOrderRecordSO>("turnOrder")
            ->RecordCurrentTurnPlayer(s.Asset<PlayerSeatEnumSO>("seat" + std::to_string(seat)));
        s.Asset<GameEventSO>("turnPassed")->Raise();
        s.Run(0.3f);
        EXPECT_GT(s.Alpha(mark), 0.95f);
        EXPECT_EQ(s.Text(mark)->GetText(), "Pass");
        for (int other = 0; other < 4; ++other)
            if (other != seat) {
                EXPECT_LE(s.Alpha(markOf(other)), 0.0f);
            }
        if (seat == 1) {
            const std::string shot = s.Screenshot("pass-mark");
            if (!shot.empty()) std::printf("pass mark: %s\n", shot.c_str());
        }
        s.Run(0.8f);
        EXPECT_GT(s.Alpha(mark), 0.95f) << "still shown a second after the pass";
        s.Run(1.0f);
        EXPECT_LE(s.Alpha(mark), 0.0f);
    }
    s.Asset<GameEventSO>("humanInputRequested")->Raise();
    s.Run(0.5f);
    EXPECT_GT(s.Alpha("TurnNotices/YourTurn"), 0.95f);
    EXPECT_EQ(s.Text("TurnNotices/YourTurn")->GetText(), "Your turn");
    s.Asset<GameEventSO>("seat0TurnEnd")->Raise();
    s.Run(0.5f);
    EXPECT_LE(s.Alpha("TurnNotices/YourTurn"), 0.0f);
}

namespace {

// Everything of the round-end and match-end screens a player could see or a
// later step could read, frame by frame: each object's active flag and scale,
// each graphic's colour, text and picture, and the keyboard focus.
void NoteScreen(const engine::SceneObject& object, std::ostringstream& out) {
    const engine::Vec3 scale = object.LocalScale();
    out << object.Name() << (object.ActiveSelf() ? "" : " off") << " " << scale.x << "," << scale.y << "\n";
    for (const auto& c : object.Components()) {
        if (const auto* g = dynamic_cast<const engine::UIGraphic*>(c.get()))
            out << "  " << g->color.r << "," << g->color.g << "," << g->color.b << "," << g->color.a << "\n";
        if (const auto* t = dynamic_cast<const engine::UIText*>(c.get())) out << "  '" << t->text << "'\n";
        if (const auto* i = dynamic_cast<const engine::UIImage*>(c.get()))
            out << "  " << (i->sprite ? i->sprite->picture : "-") << "\n";
        if (const auto* f = dynamic_cast<const engine::KeyboardButtonFocus*>(c.get()))
            out << "  focus " << f->FocusIndex() << "\n";
    }
    for (const engine::SceneObject* child : object.Children()) NoteScreen(*child, out);
}

// The table's screens that live on across rounds.
constexpr const char* kKeptScreens[] = {"ScorePanel", "OtherSeatsPassNotices", "BonusNotices", "RoundEndScreen",
                                        "MatchEndScreen"};

std::string ScreensState(Screens& s) {
    std::ostringstream out;
    for (const char* screen : kKeptScreens) NoteScreen(*s.Find(screen), out);
    // Their buttons, built with every round, are faded in and out with them.
    for (const char* buttons : {"RoundEndButtons", "MatchEndButtons"}) NoteScreen(*s.Find(buttons), out);
    return out.str();
}

// One round's end as the flow makes it: hands left with some tiles, the
// round's pips to the winners on the sheet, then the channel.
void EndRoundWithScores(Screens& s, const char* channel, int winnerSeat, int currentSeat, int left) {
    for (int i = 0; i < 4; ++i) s.LeaveInHand(i, (left + 2 * i) % 7);
    auto* sheet = s.Asset<RoundScoreSheetSO>("roundScoreSheet");
    sheet->BeginRound();
    int pips = 0;
    for (int i = 0; i < 4; ++i) pips += s.Pips(i);
    s.Asset<IntVariableSO>(winnerSeat % 2 == 0 ? "teamAScore" : "teamBScore")->value += pips;
    sheet->RecordRoundPoints();
    s.EndRound(channel, winnerSeat, currentSeat);
}

// The match won (by us or them, at `score`) before the round's end comes.
void SetMatchOver(Screens& s, const char* scoreOf, int score, bool usWon) {
    s.Asset<IntVariableSO>(scoreOf)->value = score;
    s.Asset<BoolVariableSO>("matchIsOver")->value = true;
    s.Asset<BoolVariableSO>("usWonMatch")->value = usWon;
}

// A bonus notice, a seat's turn bar and a pass mark under way.
void RaiseBonusTurnAndPass(Screens& s, const char* bonus, const char* turnStart, const char* passingSeat) {
    s.Asset<GameEventSO>(bonus)->Raise();
    s.Asset<GameEventSO>(turnStart)->Raise();
    s.Asset<TurnOrderRecordSO>("turnOrder")->RecordCurrentTurnPlayer(s.Asset<PlayerSeatEnumSO>(passingSeat));
    s.Asset<GameEventSO>("turnPassed")->Raise();
}

}  // namespace

// The score panel, the other seats' pass marks, the bonus notices and the
// round-end and match-end screens live on across rounds. Whatever a round
// left on them (a sequence cut short, fades under way, timers due, revealed
// tiles, totals, the turn bar, the keyboard focus), the next round's screens
// are, frame by frame, what screens built anew for that round are, in the
// language the next round reads.
TEST(GameScreens, KeptScreensShowInTheNextRoundWhatScreensBuiltAnewShow) {
    struct Case {
        const char* name;
        const char* firstEnd;
        float firstSeconds;  // of the first round's sequence before the next round
        bool firstEndsMatch;
        const char* nextEnd;
        bool nextEndsMatch;
    };
    const Case cases[] = {
        {"cut short at the reveal", "roundEndedNormally", 0.7f, false, "roundEndedWithCapicua", false},
        {"cut short at the new scores", "roundEndedWithCapicua", 1.6f, false, "roundEndedLocked", false},
        {"after the whole sequence", "roundEndedLocked", 4.0f, false, "roundEndedNormally", false},
        {"a new match after the match end", "roundEndedNormally", 7.0f, true, "roundEndedLocked", true},
    };
    const std::vector<engine::ConfigDocument> builtEveryRound = TableBuiltEveryRound(ShippedDocuments());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same table twice; the second builds the screens anew every round.
        std::vector<std::string> seen[2];
        for (const bool rebuilt : {false, true}) {
            Screens s("en", 540, 960, rebuilt ? &builtEveryRound : nullptr);
            engine::SceneObject* roundEnd = s.Find("RoundEndScreen");
            if (c.firstEndsMatch) SetMatchOver(s, "teamAScore", 190, true);
            // A bonus notice, the turn bar and a pass mark under way too.
            RaiseBonusTurnAndPass(s, "openingPassBonusGranted", "seat1TurnStart", "seat3");
            s.Run(0.5f);
            EndRoundWithScores(s, c.firstEnd, 0, 3, 3);
            s.Run(c.firstSeconds);
            s.input->ScheduleKey(s.world->GetTime().FrameCount() + 1, "Tab");  // moves the focus when shown
            s.Run(3 * kFrame);
            s.Run(kFrame);
            s.world->SetService(std::make_shared<SystemLanguage>(SystemLanguage{"es"}));
            if (c.firstEndsMatch)
                s.Asset<GameEventSO>("startNewMatch")->Raise();
            else
                s.world->ChangeToScene("Game");
            s.Run(0.2f);
            if (!rebuilt) {
                EXPECT_EQ(s.Find("RoundEndScreen"), roundEnd);
            }

            if (c.nextEndsMatch) SetMatchOver(s, "teamBScore", 180, false);
            RaiseBonusTurnAndPass(s, "capicuaBonusGranted", "seat2TurnStart", "seat1");
            EndRoundWithScores(s, c.nextEnd, 1, 0, 1);
            for (int frame = 0; frame < 400; frame += 5) {
                seen[rebuilt].push_back(ScreensState(s));
                s.Run(5 * kFrame);
            }
            if (!rebuilt) {
                const std::string shot =
                    s.Screenshot(std::string("kept-") + (c.nextEndsMatch ? "match-end" : c.nextEnd));
                if (!shot.empty()) std::printf("kept screen in a later round: %s\n", shot.c_str());
            }
            if (!c.nextEndsMatch) {
                // Next round still reaches this round's wait: the round after starts.
                s.Tap("RoundEndButtons/NextRoundButton");
                EXPECT_EQ(s.Alpha("RoundEndScreen/Shade"), 0.0f);
                seen[rebuilt].push_back(ScreensState(s));
            }
        }
        ASSERT_EQ(seen[0].size(), seen[1].size());
        for (size_t i = 0; i < seen[0].size(); ++i) ASSERT_EQ(seen[0][i], seen[1][i]) << "frame " << i * 5;
        // The sequence did run: the outcome shows in the next round's language.
        EXPECT_NE(seen[0].back().find(c.nextEndsMatch ? "'Perdiste la partida'" : "'Siguiente ronda'"),
                  std::string::npos)
            << seen[0].back();
    }
}
