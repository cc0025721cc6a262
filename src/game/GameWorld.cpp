/*
 * Turns a configuration folder into a playable world in three steps: read the files into
 * documents, load and check them in a fresh world, then enable the assets. Reading and checking
 * fill the errors list, and the functions that make a world return null when it holds anything.
 * Documents are kept apart from worlds so that one reading can be checked, filtered and used for
 * several worlds.
 */
#include "game/GameWorld.h"

#include <algorithm>

#include "ai/ComputerPlayersCheck.h"
#include "game/MatchReviewSettingsSO.h"
#include "game/RegisterGameTypes.h"
#include "game/art/GamePictures.h"
#include "settings/Localization.h"

namespace {

// True for a folder to read. A missing one holds nothing; anything else in
// its place (a file, a path that cannot be looked at) is reported, so that
// it does not read as a folder with no files.
bool PresentFolder(const std::filesystem::path& dir, std::vector<engine::ConfigError>& errors) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_status status = fs::status(dir, ec);
    if (fs::is_directory(status)) return true;
    // The missing case is told by its type and not by ec, which can be set for a missing path as
    // well.
    if (status.type() == fs::file_type::not_found) return false;
    errors.push_back({dir.string(), "", ec ? "cannot look at the folder: " + ec.message() : "not a folder"});
    return false;
}

// Every check of the configuration, with no asset enabled yet (enabling
// reads the settings file and the device).
std::unique_ptr<engine::World> LoadCheckedWorld(const std::vector<engine::ConfigDocument>& documents, uint64_t seed,
                                                std::vector<engine::ConfigError>& errors) {
    // The picture source and the game types are in place before the documents are loaded. Each
    // later stage runs only if the one before found nothing. Assigning to errors replaces what the
    // list held, so callers must look at their own reading errors before they come here.
    auto world = std::make_unique<engine::World>(seed);
    world->SetService<art::PictureSource>(std::make_shared<GamePictures>());
    RegisterGameTypes(world->Registry());
    errors = engine::ConfigLoader::LoadDocuments(*world, documents);
    if (!errors.empty()) return nullptr;
    errors = CheckLocalizationTables(*world);
    if (!errors.empty()) return nullptr;
    errors = CheckComputerPlayers(*world);
    // Problems of the computer players and of the review settings are gathered in one list, so
    // both are reported together.
    for (const auto& asset : world->Assets())
        if (const auto* review = dynamic_cast<const MatchReviewSettingsSO*>(asset.get()))
            for (auto& e : review->ConfigProblems()) errors.push_back(std::move(e));
    if (!errors.empty()) return nullptr;
    return world;
}

}  // namespace

std::vector<engine::ConfigDocument> ReadWorldDocuments(const std::filesystem::path& configDirectory,
                                                       std::vector<engine::ConfigError>& errors) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::is_directory(configDirectory, ec)) {
        errors.push_back({configDirectory.string(), "", "not a configuration folder"});
        return {};
    }
    std::vector<engine::ConfigDocument> docs;
    // Each text table becomes a LocalizationDataSO asset "texts_<code>".
    if (const fs::path dir = configDirectory / "localization"; PresentFolder(dir, errors)) {
        std::vector<fs::path> tables;
        fs::directory_iterator it(dir, ec);
        // A failure to open the folder or to move to the next entry ends the loop and is reported
        // below, so that a partial list is not taken for the whole. entryError is separate so that
        // one entry whose type cannot be read is passed over without ending the listing.
        for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
            std::error_code entryError;
            if (it->is_regular_file(entryError) && it->path().extension() == ".json") tables.push_back(it->path());
        }
        if (ec) {
            errors.push_back({dir.string(), "", "cannot list the folder: " + ec.message()});
            return {};
        }
        // Directory iteration has no specified order; sorting makes the order of the documents
        // repeatable.
        std::sort(tables.begin(), tables.end());
        for (const fs::path& table : tables)
            if (auto doc = LocalizationTableDocument(table, errors)) docs.push_back(std::move(*doc));
    }
    for (const char* folder : {"assets", "templates", "ai", "scenes"}) {
        const fs::path dir = configDirectory / folder;
        if (!PresentFolder(dir, errors)) continue;
        std::vector<engine::ConfigDocument> part = engine::ConfigLoader::ReadDirectory(dir, {}, errors);
        docs.insert(docs.end(), part.begin(), part.end());
    }
    return docs;
}

std::vector<engine::ConfigDocument> LogicOnlyWorldDocuments(const std::filesystem::path& configDirectory,
                                                            std::vector<engine::ConfigError>& errors) {
    namespace fs = std::filesystem;
    std::vector<engine::ConfigDocument> docs = ReadWorldDocuments(configDirectory, errors);
    if (!errors.empty()) return {};
    // Read once for the check, the split and every table's world.
    engine::ConfigLoader::Parse(docs);
    // The files left out are checked all the same, so that a fault in one
    // stops these tables as it stops the game.
    if (!LoadCheckedWorld(docs, 1, errors)) return {};
    // Filtering has to follow the check, which needs the full set. The world built for the check
    // is already gone, and only the parsed documents go on.
    std::erase_if(docs, [](const engine::ConfigDocument& doc) { return engine::ConfigLoader::IsPresentation(doc); });
    const fs::path arena = configDirectory / "arena";
    std::error_code ec;
    if (!fs::is_directory(arena, ec)) {
        errors.push_back({arena.string(), "", "the arena's logic-only scene files are missing"});
        return {};
    }
    std::vector<engine::ConfigDocument> part = engine::ConfigLoader::ReadDirectory(arena, {}, errors);
    if (!errors.empty()) return {};
    engine::ConfigLoader::Parse(part);
    docs.insert(docs.end(), part.begin(), part.end());
    return docs;
}

std::unique_ptr<engine::World> CreateGameWorld(const std::filesystem::path& configDirectory, uint64_t seed,
                                               std::vector<engine::ConfigError>& errors,
                                               const std::vector<engine::ConfigDocument>& extraDocuments) {
    std::vector<engine::ConfigDocument> docs = ReadWorldDocuments(configDirectory, errors);
    if (!errors.empty()) return nullptr;
    docs.insert(docs.end(), extraDocuments.begin(), extraDocuments.end());
    std::unique_ptr<engine::World> world = CreateGameWorldFromDocuments(docs, seed, errors);
    // Set here and not in CreateGameWorldFromDocuments, which is given no folder to name.
    if (world) world->SetService(std::make_shared<GameConfigFolder>(GameConfigFolder{configDirectory}));
    return world;
}

std::unique_ptr<engine::World> CreateGameWorldFromDocuments(const std::vector<engine::ConfigDocument>& documents,
                                                            uint64_t seed, std::vector<engine::ConfigError>& errors) {
    std::unique_ptr<engine::World> world = LoadCheckedWorld(documents, seed, errors);
    if (world) world->EnableAssets();
    return world;
}

std::filesystem::path DefaultConfigDirectory(const char* argv0) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // Links are resolved, so the search starts where the program really lies. A null argv0 becomes
    // an empty path, which cannot be resolved and leads to the fallback below.
    const fs::path exe = fs::canonical(argv0 ? fs::path(argv0) : fs::path(), ec);
    if (!ec) {
        // Climbs from the program's folder and takes the nearest match. For /opt/game/build/app it
        // tries config/scenes and then share/dominoes/config under /opt/game/build, then the same
        // two under /opt/game and under /opt; the root itself is not tried.
        for (fs::path dir = exe.parent_path(); !dir.empty() && dir != dir.root_path(); dir = dir.parent_path()) {
            if (fs::is_directory(dir / "config" / "scenes", ec)) return dir / "config";
            if (fs::is_directory(dir / "share" / "dominoes" / "config", ec))
                return dir / "share" / "dominoes" / "config";
        }
    }
#ifdef DOMINOES_DEFAULT_CONFIG
    return DOMINOES_DEFAULT_CONFIG;
#else
    return "config";
#endif
}
