/*
 * Makes the game's types known to one registry, starting with the platform's, going on to those of
 * the game's folders, and ending with the single classes of this folder. A type left out here is
 * not registered by this function, so a new class needs both its include and its call.
 */
#include "game/RegisterGameTypes.h"

#include "ads/RegisterAdsTypes.h"
#include "ai/RegisterAiTypes.h"
#include "flow/RegisterFlowTypes.h"
#include "game/ExecTurnPlayStrategySO.h"
#include "game/KeyboardHandPlay.h"
#include "game/MatchChoiceText.h"
#include "game/MatchChoicesSO.h"
#include "game/MatchJournalSO.h"
#include "game/MatchReviewBoard.h"
#include "game/MatchReviewSO.h"
#include "game/MatchReviewSeatsMark.h"
#include "game/MatchReviewSettingsSO.h"
#include "game/MatchReviewText.h"
#include "game/MatchSeedText.h"
#include "game/MatchTraceSO.h"
#include "game/PlayerStatisticsSO.h"
#include "game/RecentMatchesList.h"
#include "game/SeedEntry.h"
#include "game/StatisticsText.h"
#include "game/TurnHintSO.h"
#include "game/audio/GameSounds.h"
#include "input/RegisterInputTypes.h"
#include "model/RegisterModelTypes.h"
#include "platform/audio/RegisterAudioTypes.h"
#include "platform/render/RegisterPlatformTypes.h"
#include "platform/ui/RegisterPlatformUiTypes.h"
#include "settings/RegisterSettingsTypes.h"
#include "table/RegisterTableTypes.h"
#include "ui/RegisterUiTypes.h"

void RegisterGameTypes(engine::TypeRegistry& registry) {
    // The platform's types go in first, since the game's components and assets are built on them.
    engine::RegisterPlatformTypes(registry);
    engine::RegisterPlatformUiTypes(registry);
    // The audio types also take the game's own sounds, handed in from here so that the platform
    // code need not include a game header.
    audio::RegisterAudioTypes(registry, GameSounds::Instance());
    RegisterModelTypes(registry);
    RegisterFlowTypes(registry);
    RegisterAiTypes(registry);
    RegisterTableTypes(registry);
    RegisterInputTypes(registry);
    RegisterUiTypes(registry);
    RegisterSettingsTypes(registry);
    RegisterAdsTypes(registry);
    // From here on each class of this folder registers itself through its static Register, which
    // lists its fields and operations.
    MatchTraceSO::Register(registry);
    MatchChoicesSO::Register(registry);
    MatchChoiceText::Register(registry);
    MatchSeedText::Register(registry);
    MatchReviewSO::Register(registry);
    MatchReviewText::Register(registry);
    MatchReviewBoard::Register(registry);
    MatchReviewSeatsMark::Register(registry);
    MatchJournalSO::Register(registry);
    // Holds a pointer to MatchJournalSO, which the line above has already registered.
    PlayerStatisticsSO::Register(registry);
    StatisticsText::Register(registry);
    MatchReviewSettingsSO::Register(registry);
    TurnHintSO::Register(registry);
    RecentMatchesList::Register(registry);
    SeedEntry::Register(registry);
    KeyboardHandPlay::Register(registry);
    ExecTurnPlayStrategySO::Register(registry);
}
