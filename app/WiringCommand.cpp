#include "WiringCommand.h"

#include "CommandLineValues.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <string>
#include <vector>

#include "game/GameWorld.h"
#include "game/RegisterGameTypes.h"
#include "platform/engine/ConfigLoader.h"
#include "platform/engine/World.h"

void AddWiringCommand(CLI::App& app, WiringCommand& wiring) {
    wiring.command = app.add_subcommand("wiring", "List every connection of the configuration, for review");
    command_line::AddText(*wiring.command, "--scene", wiring.scene, "Only the connections inside this scene, e.g. Game");
}

int RunWiringCommand(const WiringCommand& wiring, const std::filesystem::path& configDirectory) {
    std::vector<engine::ConfigError> errors;
    std::vector<engine::ConfigDocument> docs = ReadWorldDocuments(configDirectory, errors);
    std::vector<engine::ConfigConnection> connections;
    engine::World world;
    world.GetLog().SetEcho(false);
    RegisterGameTypes(world.Registry());
    if (errors.empty()) errors = engine::ConfigLoader::LoadDocuments(world, docs, &connections);
    if (!errors.empty()) {
        for (const auto& e : errors) std::fprintf(stderr, "%s\n", e.ToString().c_str());
        return 2;
    }
    if (!wiring.scene.empty() && !world.HasScene(wiring.scene)) {
        std::fprintf(stderr, "The configuration has no scene named \"%s\"\n", wiring.scene.c_str());
        return 2;
    }
    const std::filesystem::path base = configDirectory;
    for (const auto& c : connections) {
        // A scene's own connections are those written under a "scenes" entry
        // of a file that declares or extends it.
        if (!wiring.scene.empty()) {
            if (c.path.rfind("/scenes/", 0) != 0) continue;
            const std::string file = std::filesystem::path(c.file).filename().string();
            if (file.rfind(wiring.scene + ".", 0) != 0) continue;
        }
        const std::string file = std::filesystem::path(c.file).lexically_relative(base).generic_string();
        std::printf("%s %s -> %s%s%s\n", file.c_str(), c.path.c_str(), c.call.c_str(), c.arg.empty() ? "" : " ",
                    c.arg.c_str());
    }
    return 0;
}
