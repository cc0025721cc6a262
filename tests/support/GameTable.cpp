/*
 * Sets up the Game scene with scripted input and its own data folder, and lets tests drive it as a
 * player would. The constructor installs the services, loads the scene and lets it settle; after
 * that, lookups by path feed the visibility, text and tap helpers. Taps go through the pointer
 * input and take effect as frames are stepped. With SDL built in, an offscreen renderer supplies
 * text metrics and pictures.
 */
#include "support/GameTable.h"

#include <sstream>

#include "game/GameWorld.h"
#include "platform/device/DeviceLanguage.h"
#include "platform/device/PersistentDataFolder.h"
#include "platform/engine/SceneObject.h"
#include "platform/input/HeadlessInput.h"
#include "platform/render/DrawList.h"
#include "platform/render/Screen.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIGraphic.h"
#include "platform/ui/UIText.h"
#include "support/RunProgram.h"
#if DOMINOES_HAS_SDL
#include "platform/art/Image.h"
#include "platform/sdl/SdlBackend.h"
#endif

GameTable::GameTable(const std::string& name, const std::string& language, int width, int height, uint64_t seed)
    : input(std::make_shared<engine::HeadlessInput>()), data(TempPath("table-" + name)) {
    // Clears whatever an earlier table of the same name left behind, so each one starts with no
    // stored data. Two tables alive at once therefore need different names.
    std::filesystem::remove_all(data);
    std::vector<engine::ConfigError> errors;
    world = CreateGameWorld(DOMINOES_CONFIG_DIR, seed, errors);
    for (auto& e : errors) ADD_FAILURE() << e.ToString();
    // The configuration errors have already failed the test; the other methods need a world.
    if (!world) return;
    world->GetLog().SetEcho(false);
    world->SetService(std::make_shared<SystemLanguage>(SystemLanguage{language}));
    world->SetService(std::make_shared<PersistentDataFolder>(PersistentDataFolder{data.string()}));
    engine::Input::Install(*world, input);
    engine::Screen::Of(*world).SetSize(width, height);
#if DOMINOES_HAS_SDL
    std::string error;
    renderer = sdl::OffscreenRenderer::Create(width, height, error, world.get());
    // Installed before the scene loads, so its texts are measured with the renderer's metrics from
    // the start.
    if (renderer) renderer->InstallTextMetrics(*world);
#endif
    world->LoadScene("Game");
    Run(0.1f);
}

GameTable::~GameTable() { std::filesystem::remove_all(data); }

// The first name is looked up in the whole world, each later one only among the direct children of
// the object found so far. Where siblings share a name, the last one wins.
engine::SceneObject* FindByPath(engine::World& world, const std::string& path) {
    std::stringstream parts(path);
    std::string name;
    std::getline(parts, name, '/');
    engine::SceneObject* object = world.FindObject(name);
    while (object && std::getline(parts, name, '/')) {
        engine::SceneObject* next = nullptr;
        for (engine::SceneObject* child : object->Children())
            if (child->Name() == name) next = child;
        object = next;
    }
    EXPECT_NE(object, nullptr) << path;
    return object;
}

engine::SceneObject* GameTable::Find(const std::string& path) const { return FindByPath(*world, path); }

// Asks about the whole chain of parents, so an active object under a hidden screen counts as not
// shown.
bool GameTable::Shown(const std::string& path) const {
    engine::SceneObject* o = Find(path);
    return o && o->ActiveInHierarchy();
}

std::string GameTable::Text(const std::string& path) const {
    engine::SceneObject* o = Find(path);
    auto* t = o ? o->GetComponent<engine::UIText>() : nullptr;
    // An object without a text component gives "" just as an empty text does.
    return t ? t->GetText() : "";
}

void GameTable::Tap(const std::string& path) {
    engine::SceneObject* o = Find(path);
    if (!o) return;
    const engine::UIRect r = o->GetComponent<engine::UIGraphic>()->ScreenRect();
    const engine::Vec2 at{r.x + r.width / 2, r.y + r.height / 2};
    // Press and release fall on consecutive frames. At frame 10, the press is set for 11 and the
    // release for 12, and the three frames run below leave one more for the scene to react.
    const uint64_t frame = world->GetTime().FrameCount() + 1;
    input->Schedule(frame, {engine::PointerEvent::Kind::Press, at});
    input->Schedule(frame + 1, {engine::PointerEvent::Kind::Release, at});
    Frames(3);
}

int GameTable::CheckTextsFit(int sortingOrder) const {
    const engine::DrawList list = engine::DrawList::Build(*world);
    const engine::TextMetrics& metrics = engine::TextMetrics::Of(*world);
    int texts = 0;
    for (const auto& c : list.Commands()) {
        // Skips lower layers, such as the table behind an open screen.
        if (c.kind != engine::DrawCommand::Kind::Text || c.sortingOrder < sortingOrder) continue;
        ++texts;
        EXPECT_TRUE(list.Surface().Contains(c.box)) << c.text;
        // One pixel of slack absorbs rounding in the measured width.
        EXPECT_LE(metrics.LineWidth(c.text, c.pixelSize), c.box.w + 1) << c.text;
        EXPECT_NE(c.text, "Localized text not found");
    }
    // Callers can check the count, since a screen with no texts would pass every check above.
    return texts;
}

std::string GameTable::Screenshot(const std::string& name) {
#if DOMINOES_HAS_SDL
    if (!renderer) return "";
    renderer->Draw(engine::DrawList::Build(*world));
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "dominoes-screens";
    std::filesystem::create_directories(dir);
    const std::string path = (dir / (name + ".png")).string();
    // WritePng returns an error message, empty on success.
    EXPECT_EQ(art::WritePng(renderer->Pixels(), path), "");
    return path;
#else
    (void)name;
    return "";
#endif
}
