/*
 * Takes the settings through one file path in both directions, with the shared references as the
 * source of a save and the target of a load. A save takes a snapshot, makes sure the folder
 * exists, then reads the file already there to choose between writing, setting it aside first and
 * refusing. A load changes the references only after a complete, valid read. Save errors travel as
 * text, where an empty string means success, and the last one stays in lastSaveError_.
 */
#include "settings/PlayerDataStorageSO.h"

#include <filesystem>
#include <system_error>

#include "platform/device/PersistentDataFolder.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"
#include "settings/PlayerDataFile.h"

// The file name starts with a slash, so plain concatenation joins the parts: "/data" gives
// "/data/playerData.dat". Joining with the filesystem "/" operator would treat the name as rooted
// and drop the folder.
std::string PlayerDataStorageSO::FilePath() const {
    const auto* folder = GetWorld().Service<PersistentDataFolder>();
    if (folder == nullptr || folder->path.empty()) return "";
    return folder->path + std::string(binaryFileNameForAddress);
}

PlayerDataStructure PlayerDataStorageSO::CurrentData() const {
    PlayerDataStructure data;
    data.SetAdsData(EUConsentGiven.Value(), displayingAds.Value(), showingSpecificAds.Value());
    data.SetSoundPreferenceData(musicEnabled.Value(), soundFXsEnabled.Value());
    return data;
}

void PlayerDataStorageSO::SaveData() {
    const PlayerDataStructure data = CurrentData();
    const std::string path = FilePath();
    if (path.empty()) {
        lastSaveError_ = "cannot save settings: the game has no persistent data folder";
    } else {
        // The folder is ours; on a first start it does not exist yet.
        std::error_code ec;
        // create_directories also returns false when the folder already exists, so success is
        // judged by the error code and not by the return value.
        const std::filesystem::path folder = std::filesystem::path(path).parent_path();
        std::filesystem::create_directories(folder, ec);
        if (ec) {
            lastSaveError_ = "cannot save settings to \"" + path + "\": cannot create the folder \"" + folder.string() +
                             "\": " + ec.message();
        } else {
            lastSaveError_ = SaveOverWhatIsThere(path, data);
        }
    }
    // One error is logged per run of failures: fail, fail, success, fail logs the first and the
    // last. Only a successful save clears the flag.
    if (lastSaveError_.empty()) {
        saveFailureReported_ = false;
    } else if (!saveFailureReported_) {
        saveFailureReported_ = true;
        GetWorld().GetLog().Error(lastSaveError_ + " (the settings are kept for this run only)");
    }
}

std::string PlayerDataStorageSO::SaveOverWhatIsThere(const std::string& path, const PlayerDataStructure& data) {
    // What is there now decides, not what the last load found: the file may
    // have changed since, and a save may come without a load.
    const PlayerDataFile::ReadResult there = PlayerDataFile::Read(path);
    // Returns before anything is touched, so the file stays exactly as it was.
    if (there.status == PlayerDataFile::ReadStatus::Unreadable)
        return "not saving settings over a file that cannot be read, " + there.error;
    // Keeping the damaged file must succeed before the new one is written; otherwise the save
    // would overwrite the only copy. Missing and valid files go straight to the write.
    if (there.status == PlayerDataFile::ReadStatus::Damaged) {
        if (std::string error = PlayerDataFile::KeepDamaged(path); !error.empty()) return error;
        GetWorld().GetLog().Message("The damaged settings file is kept as \"" + path + PlayerDataFile::kDamagedSuffix +
                                    "\"");
    }
    return PlayerDataFile::Save(path, data).error;
}

// Only the Loaded case sets values. A missing file is the normal first start, so it returns
// without logging.
void PlayerDataStorageSO::LoadData() {
    const std::string path = FilePath();
    if (path.empty()) return;
    const PlayerDataFile::ReadResult read = PlayerDataFile::Read(path);
    switch (read.status) {
        case PlayerDataFile::ReadStatus::Missing: return;
        case PlayerDataFile::ReadStatus::Unreadable:
            GetWorld().GetLog().Error(read.error + " (the current settings are kept, and the file is not replaced)");
            return;
        case PlayerDataFile::ReadStatus::Damaged:
            GetWorld().GetLog().Error(read.error + " (the current settings are kept; a save keeps the file as \"" +
                                      path + PlayerDataFile::kDamagedSuffix + "\")");
            return;
        case PlayerDataFile::ReadStatus::Loaded: SetFieldsValueWithData(read.data); return;
    }
}

void PlayerDataStorageSO::SetFieldsValueWithData(PlayerDataStructure playerData) {
    EUConsentGiven.SetValue(playerData.EUConsentGiven);
    displayingAds.SetValue(playerData.displayingAds);
    showingSpecificAds.SetValue(playerData.showingSpecificAds);
    musicEnabled.SetValue(playerData.musicEnabled);
    soundFXsEnabled.SetValue(playerData.soundFXsEnabled);
}

void PlayerDataStorageSO::Register(engine::TypeRegistry& registry) {
    using Self = PlayerDataStorageSO;
    registry.Asset<Self>("PlayerDataStorageSO")
        .Field("EUConsentGiven", &Self::EUConsentGiven)
        .Field("displayingAds", &Self::displayingAds)
        .Field("showingSpecificAds", &Self::showingSpecificAds)
        .Field("musicEnabled", &Self::musicEnabled)
        .Field("soundFXsEnabled", &Self::soundFXsEnabled)
        .Operation("SaveData", &Self::SaveData)
        .Operation("LoadData", &Self::LoadData);
}
