#pragma once

#include <array>
#include <vector>

#include "ai/expert/DealSampler.h"
#include "ai/expert/RoundObservation.h"
#include "model/DominoTileValues.h"
#include "model/DominoesRuntimeSetSO.h"

// Deals the tiles `seat` cannot see again among the other three hands, in a
// way that agrees with everything the table showed (hand sizes, numbers
// passed on), for as long as it lives; the hands are put back when it goes.
// Tests of players that must not read hidden hands ask the seat before and
// while one is alive.
class HiddenHandsRedeal {
public:
    HiddenHandsRedeal(const std::array<DominoesRuntimeSetSO*, 4>& hands, int seat, const expert::PublicRound& known,
                      expert::SearchRandom& random)
        : hands_(hands) {
        std::array<int, 3> others{}, counts{};
        std::array<uint8_t, 3> lacks{};
        std::vector<DominoTileValues*> pool;
        expert::TileMask hidden = 0;
        for (int i = 0; i < 3; ++i) {
            const int s = (seat + 1 + i) % 4;
            others[static_cast<size_t>(i)] = s;
            counts[static_cast<size_t>(i)] = hands[static_cast<size_t>(s)]->ItemsCount();
            lacks[static_cast<size_t>(i)] = known.lacks[static_cast<size_t>(s)];
            for (DominoTileValues* t : hands[static_cast<size_t>(s)]->items) {
                pool.push_back(t);
                hidden |= Bit(t);
            }
        }
        expert::DealSampler sampler;
        if (!sampler.Prepare(hidden, others, counts, lacks)) return;
        ok_ = true;
        std::array<expert::TileMask, 4> deal{};
        sampler.Sample(random, deal);
        for (int s : others) {
            DominoesRuntimeSetSO* hand = hands[static_cast<size_t>(s)];
            saved_[static_cast<size_t>(s)] = hand->items;
            std::vector<DominoTileValues*> moved;
            for (DominoTileValues* t : pool)
                if (deal[static_cast<size_t>(s)] & Bit(t)) moved.push_back(t);
            changed_ += moved != hand->items;
            hand->items = moved;
        }
        others_ = others;
    }
    ~HiddenHandsRedeal() {
        if (ok_)
            for (int s : others_) hands_[static_cast<size_t>(s)]->items = saved_[static_cast<size_t>(s)];
    }
    HiddenHandsRedeal(const HiddenHandsRedeal&) = delete;
    HiddenHandsRedeal& operator=(const HiddenHandsRedeal&) = delete;

    // False when the real hands break the table's constraints (nothing was dealt).
    bool Ok() const { return ok_; }
    // How many of the three hands came out different.
    int Changed() const { return changed_; }

private:
    static expert::TileMask Bit(const DominoTileValues* t) {
        return expert::Bit(expert::TileIndex(t->firstValue.Value(), t->secondValue.Value()));
    }

    std::array<DominoesRuntimeSetSO*, 4> hands_;
    std::array<std::vector<DominoTileValues*>, 4> saved_;
    std::array<int, 3> others_{};
    bool ok_ = false;
    int changed_ = 0;
};
