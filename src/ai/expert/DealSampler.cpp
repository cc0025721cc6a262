/*
 * Draws random deals of the hidden tiles to three seats, each deal that meets the constraints
 * being equally likely if the random numbers are even. Prepare must succeed first: it groups the
 * tiles by the seats that may hold them and fills completions_ from the last group back to the
 * first. Sample then walks the groups forwards, using that table to choose how many tiles each
 * seat takes and a shuffle to choose which. It changes nothing in the sampler, so one preparation
 * serves many deals.
 */
#include "ai/expert/DealSampler.h"

#include <algorithm>

namespace expert {

namespace {

constexpr std::array<double, 22> MakeFactorials() {
    // Three hands of at most 7 hold 21 tiles, so 21! is the largest needed. It is beyond a 64-bit
    // integer but exact in a double.
    std::array<double, 22> f{};
    f[0] = 1;
    for (size_t i = 1; i < f.size(); ++i) f[i] = f[i - 1] * static_cast<double>(i);
    return f;
}
constexpr std::array<double, 22> kFactorial = MakeFactorials();

// Ways to split k distinct tiles into groups of a, b and c.
double Multinomial(int k, int a, int b, int c) {
    // The parts must add up to k. Four tiles split 2, 1 and 1 give 24 / 2 = 12 ways.
    return kFactorial[static_cast<size_t>(k)] /
           (kFactorial[static_cast<size_t>(a)] * kFactorial[static_cast<size_t>(b)] *
            kFactorial[static_cast<size_t>(c)]);
}

// Calls f(a, b, c) for every split of `size` tiles among three seats that
// the group allows and the room (ra, rb, rc) takes.
template <class F>
void ForEachSplit(int size, uint8_t allowed, int ra, int rb, int rc, F&& f) {
    const int maxA = (allowed & 1) ? std::min(size, ra) : 0;
    for (int a = 0; a <= maxA; ++a) {
        const int maxB = (allowed & 2) ? std::min(size - a, rb) : 0;
        for (int b = 0; b <= maxB; ++b) {
            // The third seat takes what the first two leave. With 3 tiles, only the first and
            // third seats allowed and room for 2 each, a = 0 would need c = 3 and is skipped,
            // which leaves (1, 0, 2) and (2, 0, 1).
            const int c = size - a - b;
            if (c > rc || (c > 0 && !(allowed & 4))) continue;
            f(a, b, c);
        }
    }
}

}  // namespace

bool DealSampler::Prepare(TileMask hidden, const std::array<int, 3>& seats, const std::array<int, 3>& counts,
                          const std::array<uint8_t, 3>& lacks) {
    seats_ = seats;
    counts_ = counts;
    groupCount_ = 0;
    int total = 0;
    for (int c : counts) {
        // The counts index completions_, which has places for 0 to kMaxHand only.
        if (c < 0 || c > kMaxHand) return false;
        total += c;
    }
    if (std::popcount(hidden) != total) return false;

    std::array<int8_t, 8> groupOf;
    groupOf.fill(-1);
    for (TileMask tiles = hidden; tiles; tiles &= tiles - 1) {
        const int t = std::countr_zero(tiles);
        uint8_t allowed = 0;
        // If the first seat lacks 3, tile 5-3 gets allowed = 6, the other two seats. With 0
        // refused below, the values are 1 to 7, so seven groups are enough.
        for (int i = 0; i < 3; ++i)
            if (!(NumbersOf(t) & lacks[static_cast<size_t>(i)])) allowed |= uint8_t(1u << i);
        if (!allowed) return false;
        if (groupOf[allowed] < 0) {
            groupOf[allowed] = int8_t(groupCount_);
            groups_[static_cast<size_t>(groupCount_++)] = Group{allowed, 0, {}};
        }
        Group& g = groups_[static_cast<size_t>(groupOf[allowed])];
        g.tiles[static_cast<size_t>(g.size++)] = int8_t(t);
    }

    remaining_[static_cast<size_t>(groupCount_)] = 0;
    for (int g = groupCount_ - 1; g >= 0; --g)
        remaining_[static_cast<size_t>(g)] =
            remaining_[static_cast<size_t>(g + 1)] + groups_[static_cast<size_t>(g)].size;
    for (auto& plane : completions_[groupCount_])
        for (double& v : plane) v = 0;
    // After the last group there is one way to finish, and only if no seat has room left.
    completions_[groupCount_][0][0] = 1;
    for (int g = groupCount_ - 1; g >= 0; --g) {
        const Group& group = groups_[static_cast<size_t>(g)];
        const int left = remaining_[static_cast<size_t>(g)];
        for (int ra = 0; ra <= kMaxHand; ++ra) {
            for (int rb = 0; rb <= kMaxHand; ++rb) {
                // The third seat's room follows from the tiles left, so the table needs just two
                // room indexes.
                const int rc = left - ra - rb;
                double sum = 0;
                if (rc >= 0 && rc <= kMaxHand)
                    ForEachSplit(group.size, group.seatsAllowed, ra, rb, rc, [&](int a, int b, int c) {
                        sum += Multinomial(group.size, a, b, c) * completions_[g + 1][ra - a][rb - b];
                    });
                completions_[g][ra][rb] = sum;
            }
        }
    }
    return completions_[0][counts[0]][counts[1]] > 0;
}

void DealSampler::Sample(SearchRandom& random, std::array<TileMask, 4>& hands) const {
    std::array<TileMask, 3> dealt{};
    int ra = counts_[0], rb = counts_[1], rc = counts_[2];
    for (int g = 0; g < groupCount_; ++g) {
        const Group& group = groups_[static_cast<size_t>(g)];
        // Choose how many of the group's tiles each seat gets, in proportion
        // to the deals that complete the choice.
        double pick = random.Unit() * completions_[g][ra][rb];
        int sa = -1, sb = -1, sc = -1;
        ForEachSplit(group.size, group.seatsAllowed, ra, rb, rc, [&](int a, int b, int c) {
            const double w = Multinomial(group.size, a, b, c) * completions_[g + 1][ra - a][rb - b];
            // The pick drops by each weight until it is below zero: with weights 3 and 1, a pick
            // of 3.2 passes the first choice and stops at the second. A choice of weight zero is
            // one the later groups cannot complete, so it is skipped.
            if (w <= 0 || (sa >= 0 && pick < 0)) return;
            sa = a, sb = b, sc = c;  // the last choice with weight catches rounding at the top
            pick -= w;
        });
        // Then which tiles: a random arrangement of the group, cut in three.
        std::array<int8_t, kTileCount> tiles = group.tiles;
        for (int i = 0; i < group.size; ++i) {
            const int j = i + random.Below(group.size - i);
            std::swap(tiles[static_cast<size_t>(i)], tiles[static_cast<size_t>(j)]);
            dealt[i < sa ? 0 : i < sa + sb ? 1 : 2] |= Bit(tiles[static_cast<size_t>(i)]);
        }
        // The next group's table lookup goes by the room still left.
        ra -= sa, rb -= sb, rc -= sc;
    }
    for (int i = 0; i < 3; ++i)
        hands[static_cast<size_t>(seats_[static_cast<size_t>(i)])] = dealt[static_cast<size_t>(i)];
}

}  // namespace expert
