/*
 * Shows the kept matches page by page and opens one for review. Refresh reads the archive into
 * matches_, and ShowPage lays the slice chosen by page_ over the fixed row objects. Paging only
 * moves page_ and draws again, without reading the disk. Open uses the same index formula as
 * ShowPage, so the match opened is the one the row displays; the two must be changed together.
 */
#include "game/RecentMatchesList.h"

#include <algorithm>
#include <ctime>

#include "game/MatchReviewSO.h"
#include "platform/device/PersistentDataFolder.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"
#include "platform/ui/UIText.h"
#include "settings/Localization.h"

namespace {

// The row's own text wins over a child's, and only direct children are searched, so a text nested
// deeper is not found.
engine::UIText* TextOf(engine::SceneObject* row) {
    if (!row) return nullptr;
    if (auto* text = row->GetComponent<engine::UIText>()) return text;
    for (engine::SceneObject* child : row->Children())
        if (auto* text = child->GetComponent<engine::UIText>()) return text;
    return nullptr;
}

// The local date and time, written the same way in every language.
std::string DateText(std::time_t when) {
    std::tm local{};
    char text[32] = "";
    // A time of 0 or less, or one that cannot be converted, gives an empty string, and RowText
    // then drops the date and its separator.
    if (when > 0 && localtime_r(&when, &local)) std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
    return text;
}

}  // namespace

std::string RecentMatchesList::Localized(const std::string& key, const std::string& fallback) const {
    if (!localizationManager) return fallback;
    const std::string text = localizationManager->GetLocalizedValue(key);
    // The manager answers an unknown key with its missing-text string, so that answer is swapped
    // for the fallback.
    return text == localizationManager->missingTextString ? fallback : text;
}

int RecentMatchesList::PageCount() const {
    const int perPage = static_cast<int>(rows.size());
    const int count = static_cast<int>(matches_.size());
    // Rounds up: 11 matches on 5 rows give (11 + 4) / 5 = 3 pages. An empty list still has one
    // page, so the page text reads "1 / 1", and having no rows cannot divide by zero.
    return perPage == 0 || count == 0 ? 1 : (count + perPage - 1) / perPage;
}

void RecentMatchesList::Refresh() {
    // Cleared first, so without a data folder the list comes out empty instead of showing old
    // matches.
    matches_.clear();
    const auto* folder = GetWorld().Service<PersistentDataFolder>();
    if (folder && !folder->path.empty()) {
        std::vector<std::string> skipped;
        matches_ = match_archive::ReadNewestFirst(folder->path, skipped);
        // insert reports whether the message is new, so refreshing repeatedly does not log the
        // same record again.
        for (const std::string& why : skipped)
            if (reported_.insert(why).second) GetWorld().GetLog().Error("A kept match is left out of the list: " + why);
    }
    ShowPage();
}

void RecentMatchesList::OnSceneRebuilt() {
    matches_.clear();
    page_ = 0;
    reported_.clear();
}

void RecentMatchesList::NextPage() {
    // On the last page this does nothing but draw the page again.
    if (page_ + 1 < PageCount()) ++page_;
    ShowPage();
}

void RecentMatchesList::PreviousPage() {
    if (page_ > 0) --page_;
    ShowPage();
}

void RecentMatchesList::Open(int row) {
    // With 5 rows, row 2 of the second page (page_ 1) is match 1 * 5 + 2 = 7. A negative row wraps
    // to a huge index here, but the test below refuses it before the index is used.
    const size_t index = static_cast<size_t>(page_) * rows.size() + static_cast<size_t>(row);
    if (row < 0 || index >= matches_.size() || !matchReview) return;
    matchReview->ReviewMatchRecord(match_archive::ToReviewedMatch(matches_[index].journal));
    onMatchOpened.Invoke();
}

std::string RecentMatchesList::RowText(const match_archive::KeptMatch& match) const {
    const MatchJournal& j = match.journal;
    // Score 0 is taken as the person's side and score 1 as the opponents'.
    const bool won = j.scores[0] > j.scores[1];
    const std::string level = Localized("level." + j.opponents, j.opponents);
    const std::string date = DateText(match.written);
    return (date.empty() ? "" : date + "  ·  ") + Localized(won ? "recent.won" : "recent.lost", won ? "Won" : "Lost") +
           " " + std::to_string(j.scores[0]) + " - " + std::to_string(j.scores[1]) + "\n" +
           Localized("newMatch.opponents", "Opponents") + ": " + level + "\n" + Localized("match.seed", "Deal") + ": " +
           std::to_string(j.seed);
}

void RecentMatchesList::ShowPage() {
    for (size_t i = 0; i < rows.size(); ++i) {
        engine::SceneObject* row = rows[i].Get();
        if (!row) continue;
        const size_t index = static_cast<size_t>(page_) * rows.size() + i;
        // A last page that is not full hides its spare rows; their old text stays but is not seen.
        row->SetActive(index < matches_.size());
        if (engine::UIText* text = TextOf(row); text && index < matches_.size())
            text->SetText(RowText(matches_[index]));
    }
    if (engine::SceneObject* o = pager.Get()) o->SetActive(PageCount() > 1);
    if (pageText) pageText->SetText(std::to_string(page_ + 1) + " / " + std::to_string(PageCount()));
    // The text's whole object is switched, so anything else on that object appears and disappears
    // with it.
    if (emptyText) emptyText->Owner().SetActive(matches_.empty());
}

void RecentMatchesList::Register(engine::TypeRegistry& registry) {
    using Self = RecentMatchesList;
    // matchReview is the one field marked required; the code checks the localization manager,
    // pager and texts for null and does without them.
    registry.Component<Self>("RecentMatchesList")
        .Field("matchReview", &Self::matchReview)
        .Required()
        .Field("localizationManager", &Self::localizationManager)
        .Field("rows", &Self::rows)
        .Field("pager", &Self::pager)
        .Field("pageText", &Self::pageText)
        .Field("emptyText", &Self::emptyText)
        .Event("onMatchOpened", &Self::onMatchOpened)
        .Operation("Refresh", &Self::Refresh)
        .Operation("NextPage", &Self::NextPage)
        .Operation("PreviousPage", &Self::PreviousPage)
        .Operation("Open", &Self::Open);
}
