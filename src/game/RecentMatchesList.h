#pragma once

#include <set>
#include <string>
#include <vector>

#include "game/MatchArchive.h"
#include "platform/engine/CallbackList.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace engine {
class TypeRegistry;
class UIText;
}  // namespace engine
class LocalizationManagerSO;
class MatchReviewSO;

// The list of recent matches: the finished matches kept in the data folder,
// newest first, a page of rows at a time. Each row tells the date, the
// result and score, the opponents' level and the deal's seed; opening a row
// starts the review of that match. A record that cannot be read is left out,
// with one message in the log for it.
class RecentMatchesList : public engine::Component {
public:
    MatchReviewSO* matchReview = nullptr;
    LocalizationManagerSO* localizationManager = nullptr;
    // The row buttons, top to bottom; each shows its match on the first UI
    // text found on the row or its children. Rows without a match are hidden.
    std::vector<engine::ObjectRef> rows;
    // The page buttons and "2 / 5", hidden while one page holds every match;
    // and the text shown instead of the rows when none is kept.
    engine::ObjectRef pager;
    engine::UIText* pageText = nullptr;
    engine::UIText* emptyText = nullptr;
    // After a row was opened (the review of its match has started).
    engine::CallbackList<> onMatchOpened;

    // Reads the kept matches again; the page shown stays while it exists
    // (back from a review, the list is where it was).
    void Refresh();
    void NextPage();
    void PreviousPage();
    // Opens the match of row `row` (0 at the top) of the page shown.
    void Open(int row);

    const std::vector<match_archive::KeptMatch>& Matches() const { return matches_; }
    int Page() const { return page_; }
    int PageCount() const;

    static void Register(engine::TypeRegistry& registry);

protected:
    // The list lives on across rounds: each round starts on the first page,
    // and names a damaged record again, as a list built with the round does.
    void OnSceneRebuilt() override;

private:
    void ShowPage();
    std::string RowText(const match_archive::KeptMatch& match) const;
    std::string Localized(const std::string& key, const std::string& fallback) const;

    std::vector<match_archive::KeptMatch> matches_;
    int page_ = 0;
    std::set<std::string> reported_;  // damaged records already named in the log
};
