/*
 * Passes one registry to the Register function of each UI type, so that a single call makes them
 * known. Records are registered ahead of the components that hold them, and a new type has to be
 * added to the matching block as well as to the includes.
 */
#include "ui/RegisterUiTypes.h"

#include "ui/AboutPanelText.h"
#include "ui/CurrentTurnPlayerEvents.h"
#include "ui/KeptScreenRestorer.h"
#include "ui/LockedGameReasonEvents.h"
#include "ui/LockedGameTurnPlayerAndNextPlayerBasedEvents.h"
#include "ui/PlayerIdentifierWithEvent.h"
#include "ui/PlayerTeamWithVictoryEvent.h"
#include "ui/RoundEndScreenHandler.h"
#include "ui/RoundEndTotalScoreTextSetter.h"
#include "ui/RoundScoreSheetText.h"
#include "ui/ScoreTotalTextSetter.h"
#include "ui/ScoreUIIntValueRefresher.h"
#include "ui/UIElementsAlphaFader.h"
#include "ui/UIGraphicTimedDisplay.h"
#include "ui/UIHandTotalTextSetter.h"
#include "ui/UIHiddenWhileTableCovered.h"
#include "ui/UIImageColorSetter.h"
#include "ui/UIImageNullImageSourceEventFilter.h"
#include "ui/UIInsetFollower.h"
#include "ui/UILeftOverTilesRevealer.h"
#include "ui/UITextColorSetter.h"
#include "ui/UIWorldPointFollower.h"
#include "ui/URLOpener.h"
#include "ui/WinningTeamBasedEvents.h"

void RegisterUiTypes(engine::TypeRegistry& registry) {
    // Records before the components whose fields hold them.
    PlayerTeamWithVictoryEvent::Register(registry);
    UIHiddenWhileTableCovered::Register(registry);
    // Held in the playerIdentifiers lists of CurrentTurnPlayerEvents and
    // LockedGameTurnPlayerAndNextPlayerBasedEvents, both registered further down.
    PlayerIdentifierWithEvent::Register(registry);
    // Held in the screenItems list of RoundEndScreenHandler and declared in that class's header,
    // so it has no include of its own.
    RoundEndScreenItem::Register(registry);

    // A component with a list of records belongs from here on, below its record.
    UIGraphicTimedDisplay::Register(registry);
    UIElementsAlphaFader::Register(registry);
    ScoreUIIntValueRefresher::Register(registry);
    ScoreTotalTextSetter::Register(registry);
    RoundEndTotalScoreTextSetter::Register(registry);
    UIHandTotalTextSetter::Register(registry);
    UILeftOverTilesRevealer::Register(registry);
    WinningTeamBasedEvents::Register(registry);
    LockedGameTurnPlayerAndNextPlayerBasedEvents::Register(registry);
    UIImageNullImageSourceEventFilter::Register(registry);
    UIImageColorSetter::Register(registry);
    UITextColorSetter::Register(registry);
    URLOpener::Register(registry);
    RoundEndScreenHandler::Register(registry);
    RoundScoreSheetText::Register(registry);
    LockedGameReasonEvents::Register(registry);
    CurrentTurnPlayerEvents::Register(registry);
    AboutPanelText::Register(registry);
    UIInsetFollower::Register(registry);
    UIWorldPointFollower::Register(registry);
    // Registers no fields: it collects what it needs from its object tree in Awake.
    KeptScreenRestorer::Register(registry);
}
