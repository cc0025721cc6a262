/*
 * Shows or changes the player's stored settings without starting a game. The names fall into two
 * groups with a file each: the true/false settings in kSettings and the match choices, which
 * RunChoices handles. RunSettingsCommand builds a world from the game's configuration and gives it
 * the data folder, which must be in place before a file path is asked for. A change then goes to
 * one group, while a show prints both. Bad options or configuration end with 2, a file that cannot
 * be read or saved with 1.
 */
#include "SettingsCommand.h"

#include <array>
#include <cstdio>
#include <memory>

#include "game/GameWorld.h"
#include "game/MatchChoicesSO.h"
#include "model/ValueReferences.h"
#include "platform/device/PersistentDataFolder.h"
#include "platform/device/RegularFileReader.h"
#include "settings/MatchChoices.h"
#include "settings/PlayerDataFile.h"
#include "settings/PlayerDataStorageSO.h"

namespace {

// Ties a setting's name to a member of the storage, so that one table serves the lookup, the
// listing and the change.
struct NamedSetting {
    const char* name;
    BoolReference PlayerDataStorageSO::*reference;
};

// In the order of the settings file.
constexpr std::array<NamedSetting, 5> kSettings{{
    {"EUConsentGiven", &PlayerDataStorageSO::EUConsentGiven},
    {"displayingAds", &PlayerDataStorageSO::displayingAds},
    {"showingSpecificAds", &PlayerDataStorageSO::showingSpecificAds},
    {"musicEnabled", &PlayerDataStorageSO::musicEnabled},
    {"soundFXsEnabled", &PlayerDataStorageSO::soundFXsEnabled},
}};

bool IsChoice(const std::string& name) {
    for (std::string_view c : match_choices::kNames)
        if (name == c) return true;
    return false;
}

// `show` and `set` of the match choices, kept in their own file. A file that
// cannot be read is left alone; one that is not a choices file is replaced
// by a `set` with the defaults and the change.
int RunChoices(const SettingsCommand& settings, engine::World& world) {
    auto* choices = world.Asset<MatchChoicesSO>("matchChoices");
    if (choices == nullptr) {
        std::fprintf(stderr, "The configuration has no MatchChoicesSO \"matchChoices\"\n");
        return 2;
    }
    const bool setting = settings.change;
    // Checked before the file is touched, so a refused value changes nothing on disk.
    if (setting) {
        if (const std::string why = match_choices::CheckValue(settings.name, settings.value, choices->Levels());
            !why.empty()) {
            std::fprintf(stderr, "Bad value \"%s\" for %s: %s\n", settings.value.c_str(), settings.name.c_str(),
                         why.c_str());
            return 2;
        }
    }
    const std::string path = choices->FilePath();
    // Read here for the status alone, since the error text of ReadFile does not tell the two cases
    // apart. An error with status Read means the bytes arrived but are not valid choices, so a
    // `set` may replace them. With another status the content is unknown and the file stays.
    const RegularFileReader::Status status = RegularFileReader::Read(path, match_choices::kMaxFileSize).status;
    MatchChoices loaded;
    bool found = false;
    if (const std::string error = match_choices::ReadFile(path, choices->Levels(), loaded, found); !error.empty()) {
        std::fprintf(stderr, "%s\n", error.c_str());
        if (!setting) return 1;
        if (status != RegularFileReader::Status::Read) {
            std::fprintf(stderr, "The file is left as it is and nothing is saved.\n");
            return 1;
        }
        std::fprintf(stderr, "The file is replaced with the default choices and the change.\n");
        // Drops whatever was filled in before the error, so that the change is made on the plain
        // defaults.
        loaded = MatchChoices{};
    }
    if (!setting) {
        for (std::string_view name : match_choices::kNames)
            std::printf("%s=%s\n", std::string(name).c_str(), match_choices::ValueOf(loaded, name).c_str());
        return 0;
    }
    // The change goes into the full set just read, so the other choices are saved with the values
    // they had.
    match_choices::SetValue(loaded, settings.name, settings.value);
    choices->SetChoices(loaded);
    choices->SaveChoices();
    if (!choices->LastSaveError().empty()) {
        std::fprintf(stderr, "%s\n", choices->LastSaveError().c_str());
        return 1;
    }
    return 0;
}

// Looks by type, not by asset name: the first storage in the world's order is used, and null means
// there is none.
PlayerDataStorageSO* FindStorage(engine::World& world) {
    for (const auto& asset : world.Assets())
        if (auto* storage = dynamic_cast<PlayerDataStorageSO*>(asset.get())) return storage;
    return nullptr;
}

}  // namespace

std::string SettingNames() {
    std::string names;
    // The first name gets no comma. The second loop can always put one in front, because kSettings
    // is not empty.
    for (const NamedSetting& s : kSettings) names += std::string(names.empty() ? "" : ", ") + s.name;
    for (std::string_view c : match_choices::kNames) names += ", " + std::string(c);
    return names;
}

// The option wins over the environment. The result can be empty when neither names a folder, so a
// caller has to test it.
std::string ResolveDataFolder(const std::string& dataDirectoryOption) {
    if (!dataDirectoryOption.empty()) return PersistentDataFolder::Normalised(dataDirectoryOption);
    return PersistentDataFolder::XdgFolderFromEnvironment();
}

int RunSettingsCommand(const SettingsCommand& settings, const std::filesystem::path& configDirectory) {
    const NamedSetting* chosen = nullptr;
    bool value = false;
    // Stays false for a show, which covers both groups. For a choice the value is not checked here
    // but in RunChoices, because the allowed player names come from the loaded world.
    const bool choice = settings.change && IsChoice(settings.name);
    if (settings.change && !choice) {
        for (const NamedSetting& s : kSettings)
            if (settings.name == s.name) chosen = &s;
        if (chosen == nullptr) {
            std::fprintf(stderr, "Unknown setting \"%s\"; the settings are %s\n", settings.name.c_str(),
                         SettingNames().c_str());
            return 2;
        }
        // Just these two spellings are accepted: "True" or "1" ends with status 2 before anything
        // is loaded.
        if (settings.value != "true" && settings.value != "false") {
            std::fprintf(stderr, "Expected true or false for %s, found \"%s\"\n", chosen->name, settings.value.c_str());
            return 2;
        }
        value = settings.value == "true";
    }

    const std::string folder = ResolveDataFolder(settings.dataDirectory);
    if (folder.empty()) {
        std::fprintf(stderr, "No data folder: set HOME or XDG_DATA_HOME, or give --data-dir\n");
        return 2;
    }

    // The game's own configuration supplies the variables and their first-start values.
    std::vector<engine::ConfigError> errors;
    // No match is played, so a fixed seed will do.
    std::unique_ptr<engine::World> world = CreateGameWorld(configDirectory, 1, errors);
    if (!world) {
        std::fprintf(stderr, "The configuration has %zu error(s):\n", errors.size());
        for (const auto& e : errors) std::fprintf(stderr, "  %s\n", e.ToString().c_str());
        return 2;
    }
    PlayerDataStorageSO* storage = FindStorage(*world);
    if (storage == nullptr) {
        std::fprintf(stderr, "The configuration in %s has no PlayerDataStorageSO asset\n",
                     configDirectory.string().c_str());
        return 2;
    }
    world->SetService(std::make_shared<PersistentDataFolder>(PersistentDataFolder{folder}));

    if (choice) {
        world->GetLog().SetEcho(false);
        return RunChoices(settings, *world);
    }
    // Read the file directly as well, so that a damaged or unreadable one is
    // told apart from a missing one; the game itself only logs it.
    const PlayerDataFile::ReadResult read = PlayerDataFile::Read(storage->FilePath());
    if (read.status == PlayerDataFile::ReadStatus::Unreadable) {
        // It may hold good settings: never replaced.
        std::fprintf(stderr, "%s\n", read.error.c_str());
        if (chosen) std::fprintf(stderr, "The file is left as it is and nothing is saved.\n");
        return 1;
    }
    if (read.status == PlayerDataFile::ReadStatus::Damaged) {
        std::fprintf(stderr, "%s\n", read.error.c_str());
        // A show stops at a damaged file and prints no values; only a change goes on to replace
        // it.
        if (!chosen) return 1;
        std::fprintf(stderr,
                     "The file is kept as %s%s and replaced with the game's first-start values and the change.\n",
                     storage->FilePath().c_str(), PlayerDataFile::kDamagedSuffix);
    }
    // Trouble with the file has been reported above, so the echo goes off before LoadData, or the
    // game's log would tell it a second time.
    world->GetLog().SetEcho(false);
    // Must come before SetValue: it fills in the settings that are not being changed, which
    // SaveData then writes along with the new one.
    storage->LoadData();

    if (chosen == nullptr) {
        for (const NamedSetting& s : kSettings)
            std::printf("%s=%s\n", s.name, (storage->*s.reference).Value() ? "true" : "false");
        // The match choices follow the settings in the same listing, and their status becomes the
        // command's.
        return RunChoices(settings, *world);
    }
    (storage->*chosen->reference).SetValue(value);
    storage->SaveData();
    // A failed save is known only from this text, so it has to be looked at after each SaveData.
    if (!storage->LastSaveError().empty()) {
        std::fprintf(stderr, "%s\n", storage->LastSaveError().c_str());
        return 1;
    }
    return 0;
}
