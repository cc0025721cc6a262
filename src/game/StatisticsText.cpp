#include "game/StatisticsText.h"

#include <cstdio>

#include "game/PlayerStatisticsSO.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/UIText.h"
#include "settings/Localization.h"

namespace {

std::string Text(const LocalizationManagerSO* texts, const std::string& key, const std::string& fallback) {
    if (!texts) return fallback;
    const std::string t = texts->GetLocalizedValue(key);
    return t == texts->missingTextString ? fallback : t;
}

}  // namespace

void StatisticsText::Update() {
    auto* text = Owner().GetComponent<engine::UIText>();
    if (!text || !playerStatistics) return;
    const PlayerStatistics& s = playerStatistics->Statistics();
    char average[32];
    std::snprintf(average, sizeof average, "%.1f", s.AverageRoundPoints());
    const std::pair<const char*, std::string> rows[] = {
        {"stats.played", std::to_string(s.matchesPlayed)},
        {"stats.won", std::to_string(s.matchesWon)},
        {"stats.lost", std::to_string(s.matchesLost)},
        {"stats.streak", std::to_string(s.currentStreak)},
        {"stats.bestStreak", std::to_string(s.bestStreak)},
        {"stats.roundsWon", std::to_string(s.roundsWon)},
        {"stats.capicuas", std::to_string(s.capicuas)},
        {"stats.lockedWon", std::to_string(s.lockedWon)},
        {"stats.averagePoints", average},
        {"stats.largestWin", std::to_string(s.largestWin)},
        {"stats.dailyPlayed", std::to_string(s.daily.played)},
        {"stats.dailyWon", std::to_string(s.daily.won)},
    };
    std::string shown;
    for (const auto& [key, value] : rows) shown += Text(localizationManager, key, key) + ": " + value + "\n";
    for (const auto& [level, l] : s.byLevel)
        shown += Text(localizationManager, "stats.against", "Against") + " " +
                 Text(localizationManager, "level." + level, level) + ": " + std::to_string(l.won) + " - " +
                 std::to_string(l.lost) + "\n";
    if (!shown.empty()) shown.pop_back();
    if (text->GetText() != shown) text->SetText(std::move(shown));
}

void StatisticsText::Register(engine::TypeRegistry& registry) {
    using Self = StatisticsText;
    registry.Component<Self>("StatisticsText")
        .Field("playerStatistics", &Self::playerStatistics)
        .Field("localizationManager", &Self::localizationManager);
}
