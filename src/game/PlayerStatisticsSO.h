#pragma once

#include <string>
#include <vector>

#include "game/PlayerStatistics.h"
#include "platform/engine/DataAsset.h"

namespace engine {
class TypeRegistry;
}
class DominoesRuntimeSetSO;
class IntVariableSO;
class MatchJournalSO;
class PlayerTeamEnumSO;
class RoundEndInformationContainerSO;

// Counts the rounds and matches the person plays into the statistics file of
// the data folder, saved at every round's and match's end. Counts nothing
// until the program says a person plays seat 0 (computer-only runs count
// nothing), nor while a saved match is replayed (those rounds were counted
// when they were played).
class PlayerStatisticsSO : public engine::DataAsset {
public:
    RoundEndInformationContainerSO* roundEndInformation = nullptr;
    PlayerTeamEnumSO* playerTeam = nullptr;
    std::vector<DominoesRuntimeSetSO*> hands;
    IntVariableSO* playerTeamScore = nullptr;
    IntVariableSO* otherTeamScore = nullptr;
    // The match's opponents' level comes from its journal.
    MatchJournalSO* matchJournal = nullptr;

    // After a round's points were added; `kind` is normal, capicua or locked.
    void RecordRoundEnd(const std::string& kind);
    void RecordMatchEnd();
    // Forgets everything (the statistics screen's reset, after its question).
    void Reset();

    // Counts from now on, into `path` ("": in memory only), starting from the file.
    void Enable(const std::string& path);
    const PlayerStatistics& Statistics() const { return stats_; }
    const std::string& LastError() const { return lastError_; }

    static void Register(engine::TypeRegistry& registry);

private:
    bool Counting() const;
    void Save();

    bool enabled_ = false;
    std::string path_;
    PlayerStatistics stats_;
    std::string lastError_;
};
