/*
 * Holds the current match choices and carries them between the choices file, the new-match buttons
 * and the match itself. Loading a file, setting and stepping all change choices_ and then raise
 * onChoicesChanged, but touch neither rules nor seats; that waits for ApplyChoices. Stepping does
 * not save either, so SaveChoices has to follow, except for fullscreen, which saves itself.
 * Overrides are kept apart from choices_ and come in only through ChosenPlayers, so they never
 * reach the file.
 */
#include "game/MatchChoicesSO.h"

#include <algorithm>

#include "flow/PlayerTurnPlayProcessorSO.h"
#include "flow/TurnPlayStrategySO.h"
#include "game/MatchTable.h"
#include "model/Variables.h"
#include "platform/device/PersistentDataFolder.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"

// An empty path means there is no persistent data folder: LoadChoices then returns quietly, while
// SaveChoices reports an error.
std::string MatchChoicesSO::FilePath() const {
    const auto* folder = GetWorld().Service<PersistentDataFolder>();
    if (folder == nullptr || folder->path.empty()) return "";
    return folder->path + "/" + std::string(match_choices::kFileName);
}

void MatchChoicesSO::LoadChoices() {
    const std::string path = FilePath();
    fileFound_ = false;
    if (path.empty()) return;
    // Reads into a copy, so a file that fails halfway leaves choices_ untouched. Listeners are
    // told only when a file was found and read.
    MatchChoices loaded = choices_;
    const std::string error = match_choices::ReadFile(path, Levels(), loaded, fileFound_);
    if (!error.empty()) {
        GetWorld().GetLog().Error(error + " (the current choices are kept)");
        return;
    }
    if (fileFound_) SetChoices(loaded);
}

void MatchChoicesSO::SaveChoices() {
    const std::string path = FilePath();
    // Assigned on every save, so a successful one clears the error of an earlier failure.
    lastSaveError_ = path.empty() ? "cannot save the choices: the game has no persistent data folder"
                                  : match_choices::WriteFile(path, choices_);
    if (!lastSaveError_.empty())
        GetWorld().GetLog().Error(lastSaveError_ + " (the choices are kept for this run only)");
}

void MatchChoicesSO::ApplyRules(int target, const std::string& pace) {
    if (matchWinningScore) matchWinningScore->SetValue(target);
    std::vector<int> bonuses;
    for (const IntVariableSO* b : bonusPoints)
        if (b) bonuses.push_back(b->Value());
    if (bonusLimitScore) bonusLimitScore->SetValue(match_choices::BonusLimitFor(target, bonuses));
    // The configured durations are captured before the first scaling, and each later call scales
    // from them. With a base of 2 and a factor of 0.5, applying twice gives 1 both times and not
    // 0.5. A null entry is stored as 0 to keep both lists in step by index.
    if (baseDurations_.size() != pacedDurations.size()) {
        baseDurations_.clear();
        for (const FloatVariableSO* d : pacedDurations) baseDurations_.push_back(d ? d->Value() : 0);
    }
    const float factor = match_choices::PaceFactor(pace);
    for (size_t i = 0; i < pacedDurations.size(); ++i)
        if (pacedDurations[i]) pacedDurations[i]->SetValue(baseDurations_[i] * factor);
}

// Each override replaces its own choice alone: with only a partner override, opponents and target
// still come from choices_. Pace has no override.
MatchChoicesSO::Players MatchChoicesSO::ChosenPlayers() const {
    return {partnerOverride_.empty() ? choices_.partner : partnerOverride_,
            opponentsOverride_.empty() ? choices_.opponents : opponentsOverride_,
            targetOverride_ > 0 ? targetOverride_ : choices_.target};
}

void MatchChoicesSO::ApplyChoices() {
    const Players players = ChosenPlayers();
    ApplyRules(players.target, choices_.pace);
    const auto seat = [this](const std::vector<PlayerTurnPlayProcessorSO*>& processors, const std::string& level) {
        // A level is the name of a strategy asset. If none is found, the seats keep the strategy
        // they have, and the rules set above still hold.
        auto* player = GetWorld().Asset<TurnPlayStrategySO>(level);
        if (player == nullptr) return;  // checked when the choice was made
        for (PlayerTurnPlayProcessorSO* p : processors)
            if (p) p->SetTurnPlayAlgorithm(player);
    };
    seat(partnerTurnProcessors, players.partner);
    seat(opponentTurnProcessors, players.opponents);
}

void MatchChoicesSO::SetChoices(const MatchChoices& choices) {
    choices_ = choices;
    Changed();
}

// Replaces all three at once, so an empty name or 0 removes an earlier override. No event is
// raised and Choices() still returns the stored values; the change takes effect at the next
// ApplyChoices.
void MatchChoicesSO::SetOverrides(const std::string& partner, const std::string& opponents, int target) {
    partnerOverride_ = partner;
    opponentsOverride_ = opponents;
    targetOverride_ = target;
}

std::vector<std::string> MatchChoicesSO::Levels() const { return ComputerPlayerNames(GetWorld()); }

// Follows levelOrder and drops names with no configured player; an empty levelOrder offers all
// known levels.
std::vector<std::string> MatchChoicesSO::OfferedLevels() const {
    const std::vector<std::string> known = Levels();
    std::vector<std::string> offered;
    for (const std::string& l : levelOrder)
        if (std::find(known.begin(), known.end(), l) != known.end()) offered.push_back(l);
    if (levelOrder.empty()) offered = known;
    return offered;
}

// Steps in a circle: with A, B and C offered, C leads back to A. A current level that is not
// offered also leads to the first, and with nothing offered the level stays.
std::string MatchChoicesSO::NextLevel(const std::string& current) const {
    const std::vector<std::string> offered = OfferedLevels();
    if (offered.empty()) return current;
    const auto at = std::find(offered.begin(), offered.end(), current);
    if (at == offered.end() || at + 1 == offered.end()) return offered.front();
    return *(at + 1);
}

void MatchChoicesSO::NextOpponents() {
    choices_.opponents = NextLevel(choices_.opponents);
    Changed();
}

void MatchChoicesSO::NextPartner() {
    choices_.partner = NextLevel(choices_.partner);
    Changed();
}

void MatchChoicesSO::NextTarget() {
    const auto& targets = match_choices::kTargets;
    const auto at = std::find(targets.begin(), targets.end(), choices_.target);
    // The end test must come first, since at + 1 is not valid for a target that was not found.
    // Such a target, like the last one, leads to the first.
    choices_.target = (at == targets.end() || at + 1 == targets.end()) ? targets.front() : *(at + 1);
    Changed();
}

void MatchChoicesSO::NextPace() {
    const auto& paces = match_choices::kPaces;
    const auto at = std::find(paces.begin(), paces.end(), choices_.pace);
    choices_.pace = (at == paces.end() || at + 1 == paces.end()) ? paces.front() : *(at + 1);
    Changed();
}

void MatchChoicesSO::ToggleFullscreen() {
    choices_.fullscreen = !choices_.fullscreen;
    // Writes the whole of choices_, so other choices stepped but not yet saved go to the file too.
    // The events follow even if saving fails.
    SaveChoices();
    onFullscreenChanged.Invoke();
    Changed();
}

void MatchChoicesSO::Changed() { onChoicesChanged.Invoke(); }

void MatchChoicesSO::Register(engine::TypeRegistry& registry) {
    using Self = MatchChoicesSO;
    registry.Asset<Self>("MatchChoicesSO")
        .Field("partnerTurnProcessors", &Self::partnerTurnProcessors)
        .Field("opponentTurnProcessors", &Self::opponentTurnProcessors)
        .Field("matchWinningScore", &Self::matchWinningScore)
        .Field("bonusLimitScore", &Self::bonusLimitScore)
        .Field("bonusPoints", &Self::bonusPoints)
        .Field("pacedDurations", &Self::pacedDurations)
        .Field("levelOrder", &Self::levelOrder)
        .Event("onChoicesChanged", &Self::onChoicesChanged)
        .Event("onFullscreenChanged", &Self::onFullscreenChanged)
        .Operation("LoadChoices", &Self::LoadChoices)
        .Operation("SaveChoices", &Self::SaveChoices)
        .Operation("ApplyChoices", &Self::ApplyChoices)
        .Operation("NextOpponents", &Self::NextOpponents)
        .Operation("NextPartner", &Self::NextPartner)
        .Operation("NextTarget", &Self::NextTarget)
        .Operation("NextPace", &Self::NextPace)
        .Operation("ToggleFullscreen", &Self::ToggleFullscreen);
}
