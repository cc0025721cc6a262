/*
 * Looks for a play after which the ends that show a number from a wanted set still do. Each action
 * supplies that set as a bit mask built from the pass numbers remembered for other seats, and the
 * shared Act does the search. It tries candidates in a fixed order and returns the first that
 * works, or nothing.
 */
#include "ai/ForcePassPlayActionSO.h"

#include "ai/SeatedPlayerMemorySO.h"
#include "ai/TurnDecisionContext.h"
#include "model/TileNumbers.h"
#include "platform/engine/TypeRegistry.h"

namespace {
// Bit n stands for number n, so 0b0010100 holds 2 and 4. The range test comes before the shift,
// which would be undefined for a negative n.
bool Contains(uint8_t numbers, int n) { return n >= 0 && n <= 6 && (numbers & (1u << n)) != 0; }

uint8_t PassNumbersOf(const PlayerEntityMemory* entry) { return entry->playedTilesMap.PassNumbersMask(); }
}  // namespace

[[gnu::hot]] std::optional<TurnPlayDecision> ForcePassPlayActionSO::Act(TurnDecisionContext& turn) {
    const uint8_t numbers = NumbersToLeaveOpen(&turn.Memory());
    const bool firstInSet = Contains(numbers, turn.EndNumber(0));
    const bool secondInSet = Contains(numbers, turn.EndNumber(1));
    // An action never opens a wanted number from scratch: with ends 1 and 6 and only 3 wanted, it
    // makes no play even if the hand holds 1-3.
    if (!firstInSet && !secondInSet) return std::nullopt;

    // The candidates are the tiles that fit each end, end by end (a tile that
    // fits both ends comes twice), without the unique ones when those are
    // held back.
    const HandNumbers& hand = turn.Numbers();
    // The complement of the unique tiles' mask keeps the others; the complement of zero has every
    // bit set and so excludes nothing.
    const HandNumbers::Mask allowed = HoldsUniquesBack() ? ~hand.Uniques() : ~HandNumbers::Mask{0};
    const std::vector<TableSideEnumSO*>& ends = turn.Ends();
    auto leavesOpen = [numbers](const HandNumbers::Tile& candidate, int endNumber) {
        return Contains(numbers, candidate.ResultingSideNumber(endNumber));
    };

    if (firstInSet && secondInSet) {
        // Both ends already show such numbers: any play that keeps it so.
        for (size_t listed = 0; listed < ends.size(); ++listed) {
            // Clearing the lowest set bit each round visits every candidate once: 0b0110 becomes
            // 0b0100, then 0.
            for (HandNumbers::Mask m = turn.EndFits(listed) & allowed; m; m &= m - 1) {
                const HandNumbers::Tile& candidate = hand.FirstOf(m);
                // A double leaves its own number open, so the end keeps its wanted number without
                // a further test. With ends 2 and 4, the 4-4 does not fit ends[0] and goes on
                // ends[1].
                if (candidate.IsDouble())
                    return TurnPlayDecision(
                        candidate.tile,
                        tile_numbers::Fits(candidate.first, candidate.second, turn.EndNumber(0)) ? ends[0] : ends[1]);
                // With ends 2 and 4 and numbers 2, 4 and 5 wanted, tile 2-5 played on the 2 leaves
                // a 5, so both ends still show wanted numbers.
                for (size_t e = 0; e < ends.size(); ++e)
                    if (leavesOpen(candidate, turn.EndNumber(e))) return TurnPlayDecision(candidate.tile, ends[e]);
            }
        }
        return std::nullopt;
    }
    // Only the end already showing such a number is played on.
    for (size_t e = 0; e < ends.size(); ++e) {
        // The other end stays as it is, so the play only has to keep this one in the set: on a 2
        // with 2 and 3 wanted, tile 2-3 leaves a 3.
        if (!Contains(numbers, turn.EndNumber(e))) continue;
        for (size_t listed = 0; listed < ends.size(); ++listed)
            for (HandNumbers::Mask m = turn.EndFits(listed) & allowed; m; m &= m - 1)
                if (leavesOpen(hand.FirstOf(m), turn.EndNumber(e)))
                    return TurnPlayDecision(hand.FirstOf(m).tile, ends[e]);
    }
    return std::nullopt;
}

[[gnu::hot]] uint8_t PlayToForcePassNextPlayerActionSO::NumbersToLeaveOpen(SeatedPlayerMemorySO* playerData) const {
    return PassNumbersOf(playerData->NextOpponentMemory());
}

// The wanted numbers are the same as for the action above; holding unique tiles back is applied in
// Act and does not alter this mask.
[[gnu::hot]] uint8_t PlayToForcePassNextPlayerKeepingUniquesActionSO::NumbersToLeaveOpen(
    SeatedPlayerMemorySO* playerData) const {
    return PassNumbersOf(playerData->NextOpponentMemory());
}

[[gnu::hot]] uint8_t PlayToForceARoundPassActionSO::NumbersToLeaveOpen(SeatedPlayerMemorySO* playerData) const {
    // Only numbers present in all three masks remain: 0b0010110, 0b0010100 and 0b1010000 leave
    // 0b0010000, the number 4. If one seat has no pass numbers the result is 0 and Act makes no
    // play.
    return PassNumbersOf(playerData->NextOpponentMemory()) & PassNumbersOf(playerData->PartnerMemory()) &
           PassNumbersOf(playerData->FurtherOpponentMemory());
}

void PlayToForcePassNextPlayerActionSO::Register(engine::TypeRegistry& registry) {
    registry.Asset<PlayToForcePassNextPlayerActionSO>("PlayToForcePassNextPlayerActionSO").Base<StateActionSO>();
}

void PlayToForcePassNextPlayerKeepingUniquesActionSO::Register(engine::TypeRegistry& registry) {
    registry.Asset<PlayToForcePassNextPlayerKeepingUniquesActionSO>("PlayToForcePassNextPlayerKeepingUniquesActionSO")
        .Base<StateActionSO>();
}

void PlayToForceARoundPassActionSO::Register(engine::TypeRegistry& registry) {
    registry.Asset<PlayToForceARoundPassActionSO>("PlayToForceARoundPassActionSO").Base<StateActionSO>();
}
