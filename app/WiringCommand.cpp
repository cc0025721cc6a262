/*
 * Loads the configuration into a world that is never stepped, builds a WiringMap from the placed
 * documents and connections the loader hands back, and prints the lines that pass the filters.
 * Errors from reading or loading end the run before any line is printed.
 */
#include "WiringCommand.h"

#include <cstdio>
#include <string>
#include <vector>

#include "game/GameWorld.h"
#include "game/RegisterGameTypes.h"
#include "game/WiringMap.h"
#include "platform/engine/ConfigLoader.h"
#include "platform/engine/World.h"

int RunWiringCommand(const WiringCommand& wiring, const std::filesystem::path& configDirectory) {
    std::vector<engine::ConfigError> errors;
    std::vector<engine::ConfigDocument> docs = ReadWorldDocuments(configDirectory, errors);
    std::vector<engine::ConfigConnection> connections;
    std::vector<engine::ConfigDocument> placed;
    engine::World world;
    world.GetLog().SetEcho(false);
    RegisterGameTypes(world.Registry());
    // Loading is skipped when reading already failed, so the errors printed are those of the first
    // stage that had some.
    if (errors.empty()) errors = engine::ConfigLoader::LoadDocuments(world, docs, &connections, &placed);
    if (!errors.empty()) {
        for (const auto& e : errors) std::fprintf(stderr, "%s\n", e.ToString().c_str());
        return 2;
    }
    // A misspelt scene is an error here; otherwise it would look like a scene without connections.
    if (!wiring.scene.empty() && !world.HasScene(wiring.scene)) {
        std::fprintf(stderr, "The configuration has no scene named \"%s\"\n", wiring.scene.c_str());
        return 2;
    }
    const WiringMap map(placed, connections);
    const WiringMap::Filter filter{wiring.from, wiring.to, wiring.channel};
    for (const WiringMap::Line& line : map.Lines()) {
        // A scene's own connections are those whose source is written under
        // a "scenes" entry of a file that declares or extends it.
        if (!wiring.scene.empty()) {
            const WiringMap::Where& at = line.where.front();
            // rfind with position 0 is a prefix test.
            if (at.path.rfind("/scenes/", 0) != 0) continue;
            const std::string file = std::filesystem::path(at.file).filename().string();
            // The dot ends the scene's name: for "Game", "Game.json" and "Game.extra.json" pass,
            // but "GameOver.json" doesn't.
            if (file.rfind(wiring.scene + ".", 0) != 0) continue;
        }
        if (!WiringMap::Matches(line, filter)) continue;
        std::printf("%s\n", WiringMap::Format(line, configDirectory.string()).c_str());
    }
    return 0;
}
