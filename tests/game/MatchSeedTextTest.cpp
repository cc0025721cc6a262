/*
 * Checks that the component writes the localized label and the journal's seed into its UIText as
 * the world steps. The journal and the language are set before the scene loads; then the seed, the
 * language and the text itself are changed in turn, with one step before each look.
 */
#include "game/MatchSeedText.h"

#include <gtest/gtest.h>

#include "game/MatchJournalSO.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/UIText.h"
#include "settings/Localization.h"
#include "support/TestWorld.h"

TEST(MatchSeedText, FollowsTheMatchsSeedAndTheTextTable) {
    auto world = MakeTestWorld({R"({"format": 1, "assets": [
      {"id": "journal", "type": "MatchJournalSO"},
      {"id": "texts", "type": "LocalizationManagerSO"},
      {"id": "english", "type": "LocalizationDataSO", "items": [{"key": "match.seed", "value": "Deal"}]},
      {"id": "spanish", "type": "LocalizationDataSO", "items": [{"key": "match.seed", "value": "Partida"}]}],
      "scenes": [{"name": "S", "objects": [{"name": "Seed", "components": [
        {"type": "UIText"},
        {"type": "MatchSeedText", "matchJournal": "@journal", "localizationManager": "@texts"}]}]}]})"});
    auto* journal = world->Asset<MatchJournalSO>("journal");
    auto* texts = world->Asset<LocalizationManagerSO>("texts");
    texts->SetLocalizedText(world->Asset<LocalizationDataSO>("english"));
    MatchJournal match;
    match.seed = 12;
    journal->BeginRecording("", match);
    world->LoadScene("S");
    auto* text = world->FindObject("Seed")->GetComponent<engine::UIText>();

    world->Step(kFrame);
    EXPECT_EQ(text->GetText(), "Deal: 12");
    match.seed = 99;
    // Starting a new recording is how the journal learns of the changed seed; altering the local
    // `match` alone would not show.
    journal->BeginRecording("", match);
    world->Step(kFrame);
    EXPECT_EQ(text->GetText(), "Deal: 99");
    texts->SetLocalizedText(world->Asset<LocalizationDataSO>("spanish"));
    world->Step(kFrame);
    EXPECT_EQ(text->GetText(), "Partida: 99");
    // The text is overwritten from outside while seed and language stay the same, so an update
    // made only when those change would leave "elsewhere" standing.
    text->SetText("elsewhere");
    world->Step(kFrame);
    EXPECT_EQ(text->GetText(), "Partida: 99");
}
