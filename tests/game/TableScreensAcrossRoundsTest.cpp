// The table's own screens that live on across rounds (the score panel, the
// other seats' pass marks, the bonus notices, the round-end and match-end
// screens), the adverts' start-up checks and round counter, and the table's
// controls renewed in place: a player who plays several rounds and matches by
// keyboard, with the house adverts shown, sees in every frame exactly what a
// table that builds them anew for every round shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "flow/HumanTurnPlayStrategySO.h"
#include "game/GameWorld.h"
#include "model/Variables.h"
#include "platform/ads/HouseAdsSdk.h"
#include "platform/device/DeviceLanguage.h"
#include "platform/device/PersistentDataFolder.h"
#include "platform/engine/SceneObject.h"
#include "platform/input/HeadlessInput.h"
#include "platform/render/DrawList.h"
#include "platform/render/Screen.h"
#include "platform/ui/UIGraphic.h"
#include "support/GameTable.h"
#include "support/RunProgram.h"
#include "support/ShippedDocuments.h"
#include "support/TableBuiltEveryRound.h"
#include "support/TestWorld.h"

namespace {

struct Drawn {
    std::string command;
    int order;
    engine::PixelRect bounds;
};

bool Overlap(const engine::PixelRect& a, const engine::PixelRect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// The same picture: the same commands, and where two of one drawing order
// overlap, drawn in the same order (apart, their order shows nowhere).
std::string Difference(const std::vector<Drawn>& a, const std::vector<Drawn>& b) {
    std::vector<std::string> sa, sb;
    for (const Drawn& d : a) sa.push_back(d.command);
    for (const Drawn& d : b) sb.push_back(d.command);
    std::sort(sa.begin(), sa.end());
    std::sort(sb.begin(), sb.end());
    if (sa != sb) {
        std::string out = "different commands:";
        for (const std::string& c : sa)
            if (!std::binary_search(sb.begin(), sb.end(), c)) out += "\n  kept only: " + c;
        for (const std::string& c : sb)
            if (!std::binary_search(sa.begin(), sa.end(), c)) out += "\n  built only: " + c;
        return out;
    }
    const auto indexIn = [](const std::vector<Drawn>& list, const std::string& c) {
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i].command == c) return i;
        return list.size();
    };
    for (size_t i = 0; i < a.size(); ++i)
        for (size_t j = i + 1; j < a.size(); ++j)
            if (a[i].order == a[j].order && Overlap(a[i].bounds, a[j].bounds) &&
                indexIn(b, a[i].command) > indexIn(b, a[j].command))
                return "drawn the other way round: " + a[i].command + " / " + a[j].command;
    return "";
}

struct Table {
    std::unique_ptr<engine::World> world;
    std::shared_ptr<engine::HeadlessInput> input = std::make_shared<engine::HeadlessInput>();
    std::filesystem::path data;
    HumanTurnPlayStrategySO* human = nullptr;
    std::vector<Drawn> seen;  // the last frame drawn

    Table(const std::vector<engine::ConfigDocument>& documents, const std::string& name) : data(TempPath(name)) {
        std::filesystem::remove_all(data);
        std::vector<engine::ConfigError> errors;
        world = CreateGameWorldFromDocuments(documents, 11, errors);
        for (auto& e : errors) ADD_FAILURE() << e.ToString();
        if (!world) return;
        world->GetLog().SetEcho(false);
        world->SetService(std::make_shared<SystemLanguage>(SystemLanguage{"en"}));
        world->SetService(std::make_shared<PersistentDataFolder>(PersistentDataFolder{data.string()}));
        engine::Input::Install(*world, input);
        engine::Screen::Of(*world).SetSize(540, 960);
        ads::InstallHouseAds(*world);
        world->Asset<IntVariableSO>("matchWinningScore")->value = 60;
        human = world->Asset<HumanTurnPlayStrategySO>("humanPlayer");
        // Seen where the window draws it: at the end of every frame.
        world->AddFrameEndHook([this] { seen = Seen(); });
        world->LoadScene("Game");
    }
    ~Table() { std::filesystem::remove_all(data); }

    bool Shows(const std::string& path) const {
        engine::SceneObject* o = world->FindObject(path.substr(0, path.find('/')));
        if (o && path.find('/') != std::string::npos) o = FindByPath(*world, path);
        if (!o || !o->ActiveInHierarchy()) return false;
        const auto* g = o->GetComponent<engine::UIGraphic>();
        return !g || g->GetColor().a >= 1;
    }

    // The player: plays the hand by keyboard, presses Next round and Play
    // again once they show, and answers the advert consent and adverts.
    void Play() {
        const uint64_t frame = world->GetTime().FrameCount();
        if (frame % 4 != 0) return;
        const char* key = nullptr;
        if (Shows("ConsentScreen"))
            key = frame % 8 == 0 ? "Tab" : "Return";
        else if (human->TurnPending())
            key = "Return";
        else if (Shows("RoundEndButtons/NextRoundButton") || Shows("NewMatchScreen") || Shows("Interstitial"))
            key = "Return";
        else if (Shows("MatchEndButtons/PlayAgainButton"))
            key = frame % 8 == 0 ? "Tab" : "Return";
        if (key) input->ScheduleKey(frame + 1, key);
    }

    // What the player sees: every command drawn, in drawing order.
    std::vector<Drawn> Seen() const {
        std::vector<Drawn> drawn;
        const engine::DrawList list = engine::DrawList::Build(*world);
        for (const engine::DrawCommand& c : list.Commands()) {
            std::ostringstream line;
            line << static_cast<int>(c.kind) << " " << c.sortingOrder << " " << c.picture << " '" << c.text << "' "
                 << c.box.x << "," << c.box.y << "," << c.box.w << "," << c.box.h << " " << c.center.x << ","
                 << c.center.y << " " << c.rotationDegrees << " " << c.color.r << "," << c.color.g << "," << c.color.b
                 << "," << c.color.a;
            drawn.push_back({line.str(), c.sortingOrder, c.Bounds()});
        }
        return drawn;
    }
};

}  // namespace

TEST(TableScreensAcrossRounds, KeptScreensShowInEveryFrameWhatScreensBuiltEveryRoundShow) {
    const std::vector<engine::ConfigDocument> documents = ShippedDocuments();
    Table kept(documents, "kept-screens");
    Table built(TableBuiltEveryRound(documents), "built-screens");
    ASSERT_TRUE(kept.world && built.world);
    auto* scoreA = kept.world->Asset<IntVariableSO>("teamAScore");
    int matches = 0, scoreChanges = 0, advertFrames = 0;
    int lastScore = 0;
    for (int frame = 0; frame < 60 * 60 * 12 && matches < 3; ++frame) {
        kept.Play();
        built.Play();
        kept.world->Step(kFrame);
        built.world->Step(kFrame);
        ASSERT_EQ(Difference(kept.seen, built.seen), "") << "frame " << frame << ", match " << matches;
        if (scoreA->value < lastScore) ++matches;
        scoreChanges += scoreA->value != lastScore;
        lastScore = scoreA->value;
        advertFrames += kept.Shows("Interstitial");
    }
    // The player got through rounds, adverts between them and new matches.
    EXPECT_GE(matches, 2);
    EXPECT_GE(scoreChanges, 4);
    EXPECT_GT(advertFrames, 0);
}
