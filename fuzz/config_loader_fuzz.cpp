// Feeds arbitrary text to the configuration loader in place of one shipped
// file, among all the others, so that references into the rest resolve and
// the loader's deeper checks are reached. The input's first line names the
// file it replaces ("scenes/Game.json"); a name no file has adds the text as
// one more file. Besides the sanitizers' checks: every fault must be a
// checked load error (the loader's last-resort catch of a JSON library
// exception means a check is missing), and no message may quote more than a
// short excerpt of the text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "ai/ComputerPlayersCheck.h"
#include "game/GameWorld.h"
#include "game/RegisterGameTypes.h"
#include "platform/engine/ConfigLoader.h"
#include "platform/engine/World.h"
#include "settings/Localization.h"

namespace {

const std::vector<engine::ConfigDocument>& ShippedDocuments() {
    static const std::vector<engine::ConfigDocument> documents = [] {
        std::vector<engine::ConfigError> errors;
        std::vector<engine::ConfigDocument> docs = ReadWorldDocuments(DOMINOES_CONFIG_DIR, errors);
        if (!errors.empty()) std::abort();
        return docs;
    }();
    return documents;
}

bool EndsWith(std::string_view s, std::string_view end) {
    return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

void CheckMessages(const std::vector<engine::ConfigError>& errors) {
    for (const engine::ConfigError& e : errors) {
        if (e.message.find("unexpected configuration value") != std::string::npos) std::abort();
        // A key or value is quoted as an excerpt; paths are bounded by the nesting limit.
        if (e.message.size() > 1000 || e.path.size() > 4000) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t newline = input.find('\n');
    const std::string_view name = newline == std::string_view::npos ? std::string_view() : input.substr(0, newline);
    const std::string_view text = newline == std::string_view::npos ? input : input.substr(newline + 1);

    std::vector<engine::ConfigDocument> documents = ShippedDocuments();
    bool replaced = false;
    for (engine::ConfigDocument& d : documents)
        if (!name.empty() && EndsWith(d.file, "/" + std::string(name))) {
            d.text = std::string(text);
            replaced = true;
        }
    if (!replaced) documents.push_back({"fuzz.json", std::string(text)});

    engine::World world;
    world.GetLog().SetEcho(false);
    RegisterGameTypes(world.Registry());
    std::vector<engine::ConfigError> errors = engine::ConfigLoader::LoadDocuments(world, documents);
    CheckMessages(errors);
    if (!errors.empty()) return 0;
    // The checks made after loading read what the loader accepted.
    CheckMessages(CheckLocalizationTables(world));
    CheckMessages(CheckComputerPlayers(world));
    return 0;
}
