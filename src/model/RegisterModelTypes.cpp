/*
 * Gathers the registration of the data model in one function, which passes a single registry to
 * each type's own Register and to RegisterChannelTypes. Variables and event channels come first,
 * then the game's assets and records, then the scene components, with the table cover pair last. A
 * new type belongs below the types its fields refer to.
 */
#include "model/RegisterModelTypes.h"

#include "model/AllSeatsReadyChecker.h"
#include "model/BoolReferenceEvent.h"
#include "model/Channels.h"
#include "model/DominoTileValues.h"
#include "model/DominoesRuntimeSetSO.h"
#include "model/GameEventListener.h"
#include "model/GameEventSO.h"
#include "model/PlayerSeatEnumSO.h"
#include "model/PlayerSeatItem.h"
#include "model/PlayerTeamEnumSO.h"
#include "model/RoundEndInformationContainerSO.h"
#include "model/SceneChange.h"
#include "model/SceneDisposeEvents.h"
#include "model/SceneStartEvent.h"
#include "model/SeatMemorySO.h"
#include "model/TableCoverSO.h"
#include "model/TableCoverer.h"
#include "model/TableSideEnumSO.h"
#include "model/TimedScriptCallEvent.h"
#include "model/TurnOrderRecordSO.h"
#include "model/Variables.h"

void RegisterModelTypes(engine::TypeRegistry& registry) {
    BoolVariableSO::Register(registry);
    IntVariableSO::Register(registry);
    FloatVariableSO::Register(registry);
    ColorVariableSO::Register(registry);
    Vector3VariableSO::Register(registry);
    GameEventSO::Register(registry);
    // Follows GameEventSO because its gameEvent field points to one.
    GameEventListener::Register(registry);
    RegisterChannelTypes(registry);
    DominoTileValues::Register(registry);
    // Comes before the seat, table side and seat item types, whose fields point to this set.
    DominoesRuntimeSetSO::Register(registry);
    // Comes before the team, seat item, round-end and turn order types, which refer to seats.
    PlayerSeatEnumSO::Register(registry);
    PlayerTeamEnumSO::Register(registry);
    TableSideEnumSO::Register(registry);
    PlayerSeatItem::Register(registry);
    RoundEndInformationContainerSO::Register(registry);
    TurnOrderRecordSO::Register(registry);
    SeatMemorySO::Register(registry);
    SceneStartEvent::Register(registry);
    SceneDisposeEvents::Register(registry);
    SceneChange::Register(registry);
    TimedScriptCallEvent::Register(registry);
    BoolReferenceEvent::Register(registry);
    AllSeatsReadyChecker::Register(registry);
    // Comes before TableCoverer, whose only field points to this asset.
    TableCoverSO::Register(registry);
    TableCoverer::Register(registry);
}
