/*
 * Registers each typed channel together with its listener through one template, so the three pairs
 * expose the same operations and fields under their own names.
 */
#include "model/ChannelListeners.h"

#include "model/PlayerTeamEnumSO.h"
#include "model/TableSideEnumSO.h"
#include "platform/engine/TypeRegistry.h"

namespace {
// T cannot be deduced from the arguments and must be named by the caller. It has to be the payload
// of both Channel and Listener, since Raise and OnEventRaised are taken from their base templates
// for T.
template <class Channel, class Listener, class T>
void RegisterTypedChannel(engine::TypeRegistry& registry, const char* channelName, const char* listenerName) {
    registry.Asset<Channel>(channelName).Operation("Raise", &TypedGameEventSO<T>::Raise);
    registry.Component<Listener>(listenerName)
        .Field("gameEvent", &Listener::gameEvent)
        .Event("callBack", &Listener::callBack)
        .Operation("OnEventRaised", &TypedGameEventListener<T>::OnEventRaised)
        .KeptAsBuilt();
}
}  // namespace

// The two strings must follow the same order as the types: channel first, then listener.
void RegisterChannelTypes(engine::TypeRegistry& registry) {
    RegisterTypedChannel<DominoTilePlayGameEventSO, DominoTilePlayGameEventListener, DominoTilePlay>(
        registry, "DominoTilePlayGameEventSO", "DominoTilePlayGameEventListener");
    RegisterTypedChannel<PlayerTeamEnumGameEventSO, PlayerTeamEnumGameEventListener, PlayerTeamEnumSO*>(
        registry, "PlayerTeamEnumGameEventSO", "PlayerTeamEnumGameEventListener");
    RegisterTypedChannel<TurnPlayDecisionGameEventSO, TurnPlayDecisionGameEventListener, TurnPlayDecision>(
        registry, "TurnPlayDecisionGameEventSO", "TurnPlayDecisionGameEventListener");
}
