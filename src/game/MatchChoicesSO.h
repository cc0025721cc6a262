#pragma once

#include <string>
#include <vector>

#include "platform/engine/CallbackList.h"
#include "platform/engine/DataAsset.h"
#include "settings/MatchChoices.h"

namespace engine {
class TypeRegistry;
}
class FloatVariableSO;
class IntVariableSO;
class PlayerTurnPlayProcessorSO;

// The player's choices for a match (levels, winning score, pace, fullscreen)
// in the running game: read from and saved to the choices file of the data
// folder, stepped through by the new-match screen, and applied to the match
// rules and the computer seats when a match starts.
class MatchChoicesSO : public engine::DataAsset {
public:
    // The computer seats of the player's team and of the other team.
    std::vector<PlayerTurnPlayProcessorSO*> partnerTurnProcessors;
    std::vector<PlayerTurnPlayProcessorSO*> opponentTurnProcessors;
    IntVariableSO* matchWinningScore = nullptr;
    IntVariableSO* bonusLimitScore = nullptr;
    std::vector<IntVariableSO*> bonusPoints;
    // Durations that the pace scales from their configured values.
    std::vector<FloatVariableSO*> pacedDurations;
    // The order the new-match screen offers the levels in; levels that are
    // not configured are left out, configured ones not listed come last.
    std::vector<std::string> levelOrder;
    engine::CallbackList<> onChoicesChanged;
    engine::CallbackList<> onFullscreenChanged;

    // Reads the choices file; a missing file keeps the defaults, a bad one
    // keeps the current choices and logs an error naming it.
    void LoadChoices();
    // Writes the choices file; a failure is logged (and kept in LastSaveError).
    void SaveChoices();
    // Sets the rules and the computer players of the next match from the
    // choices (and the overrides of the command line).
    void ApplyChoices();
    // The new-match screen's buttons: the next value of one choice.
    void NextOpponents();
    void NextPartner();
    void NextTarget();
    void NextPace();
    // Switches fullscreen, saves the choice and tells the window.
    void ToggleFullscreen();

    // Winning score and pace only: the rules of a match whose players are set
    // elsewhere (headless tables).
    void ApplyRules(int target, const std::string& pace);

    const MatchChoices& Choices() const { return choices_; }
    // Who plays the next match and to what score: the choices with the
    // overrides over them.
    struct Players {
        std::string partner, opponents;
        int target = 0;
    };
    Players ChosenPlayers() const;
    void SetChoices(const MatchChoices& choices);
    // For one run: the players of a team, or the winning score, instead of
    // the stored choice (empty or 0: none).
    void SetOverrides(const std::string& partner, const std::string& opponents, int target);
    // Every configured computer player, by name: the accepted levels.
    std::vector<std::string> Levels() const;
    // The levels in the screen's order.
    std::vector<std::string> OfferedLevels() const;
    // Whether the choices file existed when it was last read.
    bool FileFound() const { return fileFound_; }
    std::string FilePath() const;
    const std::string& LastSaveError() const { return lastSaveError_; }

    static void Register(engine::TypeRegistry& registry);

private:
    void Changed();
    std::string NextLevel(const std::string& current) const;

    MatchChoices choices_;
    std::string partnerOverride_, opponentsOverride_;
    int targetOverride_ = 0;
    std::vector<float> baseDurations_;  // the configured values, read once
    bool fileFound_ = false;
    std::string lastSaveError_;
};
