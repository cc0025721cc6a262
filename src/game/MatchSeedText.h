#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/engine/Component.h"

namespace engine {
class TypeRegistry;
}
class LocalizationManagerSO;
class MatchJournalSO;
class MatchReviewSO;

// Shows the seed of the match being played or just finished on the UI text
// of its object, after the localized label `key` ("Deal: 1234"), so that a
// player can note a deal and start it again (--seed). Follows the journal
// every frame while shown; with `matchReview` set, the match under review
// (which may be a kept one) instead.
class MatchSeedText : public engine::Component {
public:
    MatchJournalSO* matchJournal = nullptr;
    MatchReviewSO* matchReview = nullptr;
    LocalizationManagerSO* localizationManager = nullptr;
    std::string key = "match.seed";

    std::string Text() const;

    static void Register(engine::TypeRegistry& registry);

protected:
    void Update() override;

private:
    // Text() as last worked out, and what it was worked out from: it is
    // worked out again when the match, the key or the texts changed.
    struct Shown {
        std::string text;
        const MatchJournalSO* journal = nullptr;
        const MatchReviewSO* review = nullptr;
        uint64_t seed = 0;
        std::string key;
        const LocalizationManagerSO* manager = nullptr;
        uint64_t tableVersion = 0;
        std::string missingText;
    };
    bool ShownIsCurrent(uint64_t seed) const;
    const std::string& CurrentText();
    std::optional<Shown> shown_;
};
