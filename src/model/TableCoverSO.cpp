/*
 * Counts the screens over the table and keeps a pausable clock in step with that count.
 */
#include "model/TableCoverSO.h"

#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"

void TableCoverSO::Cover() {
    ++count_;
    Follow();
}

// After two covers, one Uncover leaves the count at 1 and the clock paused.
void TableCoverSO::Uncover() {
    if (count_ > 0) --count_;
    Follow();
}

void TableCoverSO::SetAttended(bool attended) {
    attended_ = attended;
    Follow();
}

const engine::PausableClock& TableCoverSO::Clock() const { return OwnClock(); }

// Const because Clock() may be the first to need the clock.
engine::PausableClock& TableCoverSO::OwnClock() const {
    if (!clock_) clock_ = std::make_unique<engine::PausableClock>(GetWorld().GetTime());
    return *clock_;
}

// Must run after each change of count_ or attended_, or the clock keeps its old state.
void TableCoverSO::Follow() {
    if (IsCovered())
        OwnClock().Pause();
    else
        OwnClock().Resume();
}

void TableCoverSO::Register(engine::TypeRegistry& registry) {
    registry.Asset<TableCoverSO>("TableCoverSO")
        .Operation("Cover", &TableCoverSO::Cover)
        .Operation("Uncover", &TableCoverSO::Uncover);
}
