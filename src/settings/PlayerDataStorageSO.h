#pragma once

#include <string>
#include <string_view>

#include "model/ValueReferences.h"
#include "platform/engine/DataAsset.h"
#include "settings/PlayerDataStructure.h"

// Copies the player's five settings between their shared bool variables and
// the settings file in the persistent data folder. The scenes decide when to
// load and save.
//
// A file that exists but cannot be read as a settings record leaves the five
// values as they are and logs one error naming the file and what was wrong. A
// save never destroys such a file: one that cannot be read at all (permissions,
// an I/O error) is not replaced, and one that was read but is damaged is first
// kept beside the new one as "playerData.dat.damaged". A save that cannot be
// written (no folder service, a folder that cannot be created or written, an
// unreadable file in the way) logs one error, and no further error until a
// save succeeds again; the values stay in memory.
class PlayerDataStorageSO : public engine::DataAsset {
public:
    BoolReference EUConsentGiven;
    BoolReference displayingAds;
    BoolReference showingSpecificAds;
    BoolReference musicEnabled;
    BoolReference soundFXsEnabled;

    static constexpr std::string_view binaryFileNameForAddress = "/playerData.dat";

    // Writes the five current values to the file, replacing it.
    void SaveData();
    // Reads the file when it exists and sets the five values from it.
    void LoadData();
    // Sets the five references from a record, in field order.
    void SetFieldsValueWithData(PlayerDataStructure playerData);

    // The five current values as a record.
    PlayerDataStructure CurrentData() const;
    // The persistent data folder followed by the file name; "" without a
    // folder service.
    std::string FilePath() const;
    // The outcome of the last save: empty when it was written.
    const std::string& LastSaveError() const { return lastSaveError_; }

    static void Register(engine::TypeRegistry& registry);

private:
    // Saves unless the file in the way cannot be read; keeps a damaged one.
    // Returns "" or the error.
    std::string SaveOverWhatIsThere(const std::string& path, const PlayerDataStructure& data);

    std::string lastSaveError_;
    bool saveFailureReported_ = false;
};
