/*
 * Connects a world's seats to outside programs. Create checks the team names and the configuration
 * first, then attaches this object to the strategies of the outside seats and subscribes to the
 * match trace. After that Start launches the processes, and round and match ends reach them
 * through the trace listener. The strategies and the listener hold plain pointers to this object,
 * so the destructor has to undo both links.
 */
#include "game/OutsideSeats.h"

#include "game/ExecTurnPlayStrategySO.h"
#include "game/MatchTraceSO.h"
#include "platform/engine/World.h"

namespace {

// Ids the outside seats rely on in the configuration.
constexpr const char* kTrace = "matchTrace";
constexpr const char* kSeatPlayers[4] = {"execSeat0", "execSeat1", "execSeat2", "execSeat3"};

}  // namespace

std::unique_ptr<OutsideSeats> OutsideSeats::Create(engine::World& world, const std::array<std::string, 2>& teamNames,
                                                   int timeoutMs, std::vector<std::string>& errors, int humanSeat) {
    // This test comes first, so a match without outside teams needs neither the trace nor the seat
    // strategies in its configuration.
    if (!OutsidePlayer::IsOutsideName(teamNames[0]) && !OutsidePlayer::IsOutsideName(teamNames[1])) return nullptr;
    std::unique_ptr<OutsideSeats> seats(new OutsideSeats());
    // The caller's list may already hold errors; comparing with this size tells whether this call
    // added one.
    const size_t before = errors.size();
    seats->trace_ = world.Asset<MatchTraceSO>(kTrace);
    if (!seats->trace_) errors.push_back(std::string("the configuration has no MatchTraceSO \"") + kTrace + "\"");
    for (int seat = 0; seat < 4; ++seat) {
        const std::string& name = teamNames[static_cast<size_t>(seat % 2)];
        if (!OutsidePlayer::IsOutsideName(name)) continue;
        if (OutsidePlayer::CommandWords(name).empty()) {
            // Seats 0 and 2 share team A's name, and 1 and 3 team B's, so reporting only below
            // seat 2 names a malformed team once. This runs before the human seat is skipped, so a
            // bad name is caught there too.
            if (seat < 2)
                errors.push_back("team " + std::string(seat == 0 ? "A" : "B") + ": \"" + name +
                                 "\" names no program (expected exec:PROGRAM ARG...)");
            continue;
        }
        if (seat == humanSeat) continue;
        auto* strategy = world.Asset<ExecTurnPlayStrategySO>(kSeatPlayers[seat]);
        if (!strategy) {
            errors.push_back(std::string("the configuration has no ExecTurnPlayStrategySO \"") + kSeatPlayers[seat] +
                             "\" for an outside player of seat " + std::to_string(seat));
            continue;
        }
        seats->strategies_[static_cast<size_t>(seat)] = strategy;
        seats->players_[static_cast<size_t>(seat)] = std::make_unique<OutsidePlayer>(seat, name, timeoutMs);
    }
    if (errors.size() != before) return nullptr;

    // Nothing is attached until every check has passed, so a failed Create leaves no strategy
    // pointing at an object about to be destroyed.
    for (ExecTurnPlayStrategySO* strategy : seats->strategies_)
        if (strategy) strategy->Attach(seats.get());
    // The object lives on the heap, so this address stays valid when the unique_ptr is handed to
    // the caller.
    OutsideSeats* self = seats.get();
    seats->listener_ = seats->trace_->AddListener([self](const MatchEvent& e) {
        switch (e.kind) {
            case MatchEvent::Kind::RoundEnd:
            case MatchEvent::Kind::MatchEnd: {
                // The trace's own line, with the protocol's type in front.
                nlohmann::ordered_json line = nlohmann::ordered_json::parse(self->trace_->EventJson(e));
                nlohmann::ordered_json message;
                // Insertion order is kept, so "type" leads the line; the loop below leaves out
                // "event" because its value is already here.
                message["type"] = line["event"];
                if (e.kind == MatchEvent::Kind::RoundEnd) message["round"] = e.round;
                for (auto& [key, value] : line.items())
                    if (key != "event") message[key] = value;
                const std::string text = message.dump();
                for (auto& player : self->players_)
                    if (player) player->Inform(text);
                return;
            }
            default: return;
        }
    });
    return seats;
}

OutsideSeats::~OutsideSeats() {
    // After a failed Create listener_ is still 0 and there is nothing to remove.
    if (trace_ && listener_) trace_->RemoveListener(listener_);
    for (ExecTurnPlayStrategySO* strategy : strategies_)
        if (strategy) strategy->Attach(nullptr);
}

bool OutsideSeats::Start(std::string& error) {
    // Programs started before the one that fails keep running until this object goes.
    for (auto& player : players_)
        if (player && !player->Running() && !player->Start(error)) return false;
    return true;
}

TurnPlayStrategySO* OutsideSeats::SeatPlayer(int seat) const { return strategies_[static_cast<size_t>(seat)]; }

std::string OutsideSeats::Failure() const {
    // Seats are asked in order, so when two programs have failed the lower seat's failure is told.
    for (const auto& player : players_)
        if (player && player->Failed()) return player->Failure();
    return "";
}

OutsideFaultCounts OutsideSeats::Faults() const {
    OutsideFaultCounts counts;
    for (const auto& player : players_)
        if (player)
            for (size_t k = 0; k < kOutsideFaultKinds; ++k)
                counts.counts[static_cast<size_t>(player->Seat() % 2)][k] += player->Faults()[k];
    return counts;
}
