/*
 * Decides a play in two steps: it reads the wanted number from the owner's or partner's priority
 * list, then narrows the hand, as bit masks, to tiles that leave that number on the chosen end.
 * The turn context supplies the memory, the hand's masks and the ends. Below that, a constant
 * table lists the eighteen parameter sets, and a template turns each row into a registered type.
 */
#include "ai/PriorityNumberPlayActionSO.h"

#include <iterator>
#include <utility>

#include "ai/SeatedPlayerMemorySO.h"
#include "ai/TurnDecisionContext.h"
#include "platform/engine/TypeRegistry.h"

[[gnu::hot]] std::optional<TurnPlayDecision> PriorityNumberPlayActionSO::Act(TurnDecisionContext& turn) {
    // Both lists come from the deciding seat's own memory: the partner's holds what this seat has
    // counted from the partner's plays, not the partner's hand.
    SeatedPlayerMemorySO& memory = turn.Memory();
    const PlayerPriorityList& list =
        (whose_ == Whose::Owner ? memory.OwnerMemory() : memory.PartnerMemory())->prioritiesList;
    // An empty list gives the no-number value, which no tile leaves open.
    // Read by place: consecutive rules ask for different ranks.
    const int leaders[] = {list.getTopNumber(), list.getSecondNumber(), list.getThirdNumber()};
    // The enumerators of Rank serve as indexes here (Top 0, Second 1, Third 2), so their order
    // must match the array's.
    const int number = leaders[static_cast<size_t>(rank_)];

    // The earliest tile of the hand that fits the end and leaves the number
    // open there; the end is asked for only when some end has one.
    const HandNumbers& hand = turn.Numbers();
    // Without holding back, all bits are set and the mask filters nothing. Bits that stand for no
    // tile may be set too, which is harmless because both uses AND it with a mask of fitting
    // tiles.
    const HandNumbers::Mask kept = holdsUniquesBack_ ? ~hand.Uniques() : ~HandNumbers::Mask{0};
    // Passing this test does not settle the chosen end: with ends 6 and 3, number 5 and only 6-5
    // in hand it passes, yet if the 3 is chosen the candidates below come out empty.
    if (!(turn.LeavingOnSomeEnd(number) & kept)) return std::nullopt;
    // The analyser is dereferenced whichever end is wanted, so it must be set by the time a tile
    // gets this far.
    TableSideEnumSO* end = end_ == End::Suggested ? turn.SuggestedEnd(*playerMemoryAnalizerSO)
                                                  : turn.DiscouragedEnd(*playerMemoryAnalizerSO);
    const HandNumbers::Mask candidates = hand.Leaving(turn.NumberOf(end), number) & kept;
    // FirstOf needs at least one bit to pick from, so an empty mask has to leave here.
    if (!candidates) return std::nullopt;
    return TurnPlayDecision(hand.FirstOf(candidates).tile, end);
}

namespace {

using Whose = PriorityNumberPlayActionSO::Whose;
using Rank = PriorityNumberPlayActionSO::Rank;
using End = PriorityNumberPlayActionSO::End;

// One row: the registered name followed by the constructor's arguments in the same order.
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
    // Takes no arguments, so the type alone fixes the behaviour: I = 6 gives the partner's top
    // number on the suggested end with uniques not held back.
    FixedPriorityNumberPlayActionSO()
        : PriorityNumberPlayActionSO(kVariants[I].whose, kVariants[I].rank, kVariants[I].end,
                                     kVariants[I].holdsUniquesBack) {}
};

// The fold over the comma operator runs left to right, which keeps the table's order. Each type
// names AnalyserStateActionSO as its base, not PriorityNumberPlayActionSO.
template <size_t... I>
void RegisterVariants(engine::TypeRegistry& registry, std::index_sequence<I...>) {
    (registry.Asset<FixedPriorityNumberPlayActionSO<I>>(kVariants[I].name).template Base<AnalyserStateActionSO>(), ...);
}

}  // namespace

void PriorityNumberPlayActionSO::Register(engine::TypeRegistry& registry) {
    // The count comes from the table, so a new row is registered without a change here.
    RegisterVariants(registry, std::make_index_sequence<std::size(kVariants)>());
}
