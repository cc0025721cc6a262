/*
 * Turns the score sheet's items into two strings, labels and points, that are read side by side as
 * columns. ShowSheet adds one line to both for each item it shows and ends both with the total
 * line, so the rows match only while every step adds to the two strings alike.
 */
#include "ui/RoundScoreSheetText.h"

#include "flow/RoundScoreSheetSO.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/UIText.h"
#include "settings/Localization.h"

namespace {

// The localization key of an item's label.
std::string LabelKey(const std::string& kind) {
    if (kind == "pips") return "round.pipsWon";
    if (kind == "opening_pass") return "round.bonusOpeningPass";
    if (kind == "all_pass") return "round.bonusAllPass";
    // Any kind not named above gets this label.
    return "round.bonusCapicua";
}

}  // namespace

// Without a manager the key itself is shown.
std::string RoundScoreSheetText::Text(const std::string& key) const {
    return localizationManager ? localizationManager->GetLocalizedValue(key) : key;
}

std::string RoundScoreSheetText::TeamName(int team) const {
    // A team outside the key list gets an empty name.
    if (team < 0 || static_cast<size_t>(team) >= teamNameKeys.size()) return "";
    return Text(teamNameKeys[static_cast<size_t>(team)]);
}

void RoundScoreSheetText::ShowSheet() {
    if (!scoreSheet) return;
    // Found in a pass of its own, because a bonus may stand before the pips in the list. It stays
    // -1 without a pips item, and then each bonus names its team.
    int pipsTeam = -1;
    for (const RoundScoreSheetSO::Item& item : scoreSheet->Items())
        if (item.kind == "pips") pipsTeam = item.team;
    std::string labels, points;
    for (const RoundScoreSheetSO::Item& item : scoreSheet->Items()) {
        if (item.team < 0) continue;  // nothing was received (a round with no pips left)
        std::string label = Text(LabelKey(item.kind));
        // A bonus names its team only when that is not the team that won the pips: with pips for
        // team 0, a bonus for team 1 carries team 1's name.
        if (item.kind != "pips" && item.team != pipsTeam) label += " (" + TeamName(item.team) + ")";
        labels += label + "\n";
        // Pips appear as a bare number and a bonus with a plus: 35, then +25.
        points += (item.kind == "pips" ? "" : "+") + std::to_string(item.points) + "\n";
    }
    std::string total;
    for (int team = 0; team < static_cast<int>(scoreSheet->teams.size()); ++team) {
        // Looks for an item and not at the sum, so a team whose items are worth 0 is still listed.
        bool received = false;
        for (const RoundScoreSheetSO::Item& item : scoreSheet->Items()) received |= item.team == team;
        if (!received) continue;
        total += (total.empty() ? "" : "  ") + TeamName(team) + " +" + std::to_string(scoreSheet->TeamTotal(team));
    }
    labels += Text("round.total");
    // With no receiving team the total reads 0, which keeps the last row filled.
    points += total.empty() ? "0" : total;
    if (labelsText) labelsText->SetText(labels);
    if (pointsText) pointsText->SetText(points);
}

void RoundScoreSheetText::Register(engine::TypeRegistry& registry) {
    using Self = RoundScoreSheetText;
    registry.Component<Self>("RoundScoreSheetText")
        .Field("scoreSheet", &Self::scoreSheet)
        .Field("localizationManager", &Self::localizationManager)
        .Field("labelsText", &Self::labelsText)
        .Field("pointsText", &Self::pointsText)
        .Field("teamNameKeys", &Self::teamNameKeys)
        .Operation("ShowSheet", &Self::ShowSheet);
}
