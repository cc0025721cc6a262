#include "HeadlessRunner.h"

#include <cstdio>
#include <memory>

#include "game/GameTrace.h"
#include "game/GameWorld.h"

namespace {
constexpr int kDefaultFrameLimit = 600;
}

int RunHeadless(const HeadlessOptions& options) {
    std::vector<engine::ConfigError> errors;
    std::unique_ptr<engine::World> world = CreateGameWorld(options.configDirectory, options.seed, errors);
    if (!world) {
        std::fprintf(stderr, "The configuration has %zu error(s):\n", errors.size());
        for (const auto& e : errors) std::fprintf(stderr, "  %s\n", e.ToString().c_str());
        return 2;
    }
    std::FILE* traceFile = nullptr;
    if (!options.tracePath.empty()) {
        traceFile = std::fopen(options.tracePath.c_str(), "w");
        if (!traceFile) {
            std::fprintf(stderr, "Cannot write the trace file %s\n", options.tracePath.c_str());
            return 2;
        }
    }
    auto trace = std::make_shared<GameTrace>(traceFile);
    world->SetService(trace);
    InstallDeviceServices(*world, options.device);
    if (!world->HasScene(options.startScene)) {
        std::fprintf(stderr, "The configuration has no scene named \"%s\"\n", options.startScene.c_str());
        if (traceFile) std::fclose(traceFile);
        return 2;
    }
    world->LoadScene(options.startScene);
    const int frames = options.frames >= 0 ? options.frames : kDefaultFrameLimit;
    for (int i = 0; i < frames; ++i) world->Step(options.frameSeconds);
    world.reset();
    if (traceFile) std::fclose(traceFile);
    return 0;
}
