#pragma once

#include <cstdint>

#include "ai/StateActionSO.h"

class SeatedPlayerMemorySO;

// Actions that leave open a number that the next opponent (or all three other
// seats) is known not to hold, so that it must pass. They read the memory's
// tally maps: with no pass recorded yet they never play.
class ForcePassPlayActionSO : public StateActionSO {
public:
    std::optional<TurnPlayDecision> Act(TurnDecisionContext& turn) override;

protected:
    // The numbers to leave open (bit n for number n), read from the memory.
    virtual uint8_t NumbersToLeaveOpen(SeatedPlayerMemorySO* playerData) const = 0;
    virtual bool HoldsUniquesBack() const { return false; }
};

// The next opponent's pass numbers.
class PlayToForcePassNextPlayerActionSO : public ForcePassPlayActionSO {
public:
    static void Register(engine::TypeRegistry& registry);

protected:
    uint8_t NumbersToLeaveOpen(SeatedPlayerMemorySO* playerData) const override;
};

// As above, never a unique tile.
class PlayToForcePassNextPlayerKeepingUniquesActionSO : public ForcePassPlayActionSO {
public:
    static void Register(engine::TypeRegistry& registry);

protected:
    uint8_t NumbersToLeaveOpen(SeatedPlayerMemorySO* playerData) const override;
    bool HoldsUniquesBack() const override { return true; }
};

// The numbers that the next opponent, the partner and the further opponent
// all lack: the whole round passes.
class PlayToForceARoundPassActionSO : public ForcePassPlayActionSO {
public:
    static void Register(engine::TypeRegistry& registry);

protected:
    uint8_t NumbersToLeaveOpen(SeatedPlayerMemorySO* playerData) const override;
};
