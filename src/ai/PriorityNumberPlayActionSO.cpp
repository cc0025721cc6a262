#include "ai/PriorityNumberPlayActionSO.h"

#include <iterator>
#include <utility>

#include "ai/PlayableTiles.h"
#include "ai/SeatedPlayerMemoryAnalizerSO.h"
#include "ai/SeatedPlayerMemorySO.h"
#include "model/DominoesRuntimeSetSO.h"
#include "model/TableSideEnumSO.h"
#include "model/TileNumbers.h"
#include "platform/engine/TypeRegistry.h"

std::optional<TurnPlayDecision> PriorityNumberPlayActionSO::Act(DominoesRuntimeSetSO* playerHand,
                                                                const std::vector<TableSideEnumSO*>& tableSides,
                                                                SeatedPlayerMemorySO* playerData) {
    TableSideEnumSO* end = end_ == End::Suggested
                               ? playerMemoryAnalizerSO->GetSuggestedSideToPlayOnForPlayer(playerData, tableSides)
                               : playerMemoryAnalizerSO->GetDiscouragedSideToPlayOnForPlayer(playerData, tableSides);
    PlayerSeatEnumSO* seat = whose_ == Whose::Owner ? playerData->identifyingPlayerSeat : playerData->partnerPlayerSeat;
    const PlayerPriorityList& list = playerData->GetMemoryForPlayerSeat(seat)->prioritiesList;
    // An empty list gives the no-number value, which no tile leaves open.
    const int number = rank_ == Rank::Top      ? list.getTopNumber()
                       : rank_ == Rank::Second ? list.getSecondNumber()
                                               : list.getThirdNumber();

    // The earliest tile of the hand that fits the end and leaves the number
    // open there; uniqueness is asked only of those.
    const int endNumber = EndNumber(end);
    const HandNumbers& hand = playerData->ReadHand(*playerHand);
    for (const HandNumbers::Tile& t : hand.Tiles()) {
        // A tile that does not fit gives -1: only a number of -1 needs the fit asked.
        const int resulting = t.ResultingSideNumber(endNumber);
        if (resulting != number || (resulting == -1 && !tile_numbers::Fits(t.first, t.second, endNumber))) continue;
        if (holdsUniquesBack_ && hand.IsLastOfANumber(t)) continue;
        return TurnPlayDecision(t.tile, end);
    }
    return std::nullopt;
}

namespace {

using Whose = PriorityNumberPlayActionSO::Whose;
using Rank = PriorityNumberPlayActionSO::Rank;
using End = PriorityNumberPlayActionSO::End;

struct Variant {
    const char* name;
    Whose whose;
    Rank rank;
    End end;
    bool holdsUniquesBack;
};
// In the order they are registered.
constexpr Variant kVariants[] = {
    {"PlayTopNumberOnSuggestedSideActionSO", Whose::Owner, Rank::Top, End::Suggested, true},
    {"PlayTopNumberOnDiscouragedSideActionSO", Whose::Owner, Rank::Top, End::Discouraged, true},
    {"PlaySecondNumberOnSuggestedSideActionSO", Whose::Owner, Rank::Second, End::Suggested, true},
    {"PlaySecondNumberOnDiscouragedSideActionSO", Whose::Owner, Rank::Second, End::Discouraged, true},
    {"PlayThirdNumberOnSuggestedSideActionSO", Whose::Owner, Rank::Third, End::Suggested, true},
    {"PlayThirdNumberOnDiscouragedSideActionSO", Whose::Owner, Rank::Third, End::Discouraged, true},
    {"PlayPartnerTopNumberOnSuggestedSideActionSO", Whose::Partner, Rank::Top, End::Suggested, false},
    {"PlayPartnerTopNumberOnDiscouragedSideActionSO", Whose::Partner, Rank::Top, End::Discouraged, false},
    {"PlayPartnerSecondNumberOnSuggestedSideActionSO", Whose::Partner, Rank::Second, End::Suggested, false},
    {"PlayPartnerSecondNumberOnDiscouragedSideActionSO", Whose::Partner, Rank::Second, End::Discouraged, false},
    {"PlayPartnerThirdNumberOnSuggestedSideActionSO", Whose::Partner, Rank::Third, End::Suggested, false},
    {"PlayPartnerThirdNumberOnDiscouragedSideActionSO", Whose::Partner, Rank::Third, End::Discouraged, false},
    {"PlayPartnerTopNumberOnSuggestedSideKeepingUniquesActionSO", Whose::Partner, Rank::Top, End::Suggested, true},
    {"PlayPartnerTopNumberOnDiscouragedSideKeepingUniquesActionSO", Whose::Partner, Rank::Top, End::Discouraged, true},
    {"PlayPartnerSecondNumberOnSuggestedSideKeepingUniquesActionSO", Whose::Partner, Rank::Second, End::Suggested,
     true},
    {"PlayPartnerSecondNumberOnDiscouragedSideKeepingUniquesActionSO", Whose::Partner, Rank::Second, End::Discouraged,
     true},
    {"PlayPartnerThirdNumberOnSuggestedSideKeepingUniquesActionSO", Whose::Partner, Rank::Third, End::Suggested, true},
    {"PlayPartnerThirdNumberOnDiscouragedSideKeepingUniquesActionSO", Whose::Partner, Rank::Third, End::Discouraged,
     true},
};

// The registry makes assets by type: each row is a type of its own.
template <size_t I>
class FixedPriorityNumberPlayActionSO final : public PriorityNumberPlayActionSO {
public:
    FixedPriorityNumberPlayActionSO()
        : PriorityNumberPlayActionSO(kVariants[I].whose, kVariants[I].rank, kVariants[I].end,
                                     kVariants[I].holdsUniquesBack) {}
};

template <size_t... I>
void RegisterVariants(engine::TypeRegistry& registry, std::index_sequence<I...>) {
    (registry.Asset<FixedPriorityNumberPlayActionSO<I>>(kVariants[I].name).template Base<AnalyserStateActionSO>(), ...);
}

}  // namespace

void PriorityNumberPlayActionSO::Register(engine::TypeRegistry& registry) {
    RegisterVariants(registry, std::make_index_sequence<std::size(kVariants)>());
}
