#pragma once

#include <memory>

#include "platform/engine/DataAsset.h"
#include "platform/engine/PausableClock.h"

namespace engine {
class TypeRegistry;
}

// How many screens cover the table now (the settings, the consent screen, an
// advert, a menu). While one does, the game holds: waits on Clock() (turn
// delays, the round-end wait) stand still, and the next deal waits until the
// table is uncovered. Each screen raises the count once when it appears and
// lowers it once when it goes (TableCoverer does both for a screen object).
class TableCoverSO : public engine::DataAsset {
public:
    void Cover();
    // Never below 0: a lowering without its raising is ignored.
    void Uncover();
    // Covered by at least one screen, in a game someone is watching.
    bool IsCovered() const { return count_ > 0 && attended_; }
    int CoverCount() const { return count_; }
    // Seconds of game time during which the table was not covered.
    const engine::PausableClock& Clock() const;

    // With nobody at the screen (computer-only headless runs) nothing would
    // ever close a cover, so covers then hold nothing. Attended by default.
    void SetAttended(bool attended);
    bool Attended() const { return attended_; }

    static void Register(engine::TypeRegistry& registry);

private:
    void Follow();
    engine::PausableClock& OwnClock() const;

    int count_ = 0;
    bool attended_ = true;
    mutable std::unique_ptr<engine::PausableClock> clock_;  // made on first use, from the world's time
};
