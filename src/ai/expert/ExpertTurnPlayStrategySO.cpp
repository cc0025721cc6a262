/*
 * Runs a computer player's turn by turning the live table into an index-based observation,
 * searching it, and mapping the chosen move back to a tile and table side. The turn handler and
 * the hint both go through Decide, which loads the settings once, builds the observation and calls
 * ChooseMove. When Decide gives nothing, the turn handler falls back to the first playable tile,
 * while SuggestTurnPlay hands the empty result to its caller. settings_ holds a raw pointer into
 * the table chances_ owns, so the two must change together.
 */
#include "ai/expert/ExpertTurnPlayStrategySO.h"

#include "ai/ComputerTurn.h"
#include "ai/PlayableTiles.h"
#include "ai/SeatedPlayerMemorySO.h"
#include "ai/expert/PublicRoundRecordSO.h"
#include "model/DominoesRuntimeSetSO.h"
#include "model/GameEventSO.h"
#include "model/PlayerTeamEnumSO.h"
#include "model/TableSideEnumSO.h"
#include "model/TileNumbers.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"

namespace {
// ReadSettings clamps to these limits and ConfigProblems checks against them, so a value that
// passes the check is used unchanged.
constexpr int kMaxSamples = 100'000;
constexpr int kMaxBudget = 10'000'000;  // ten seconds
}  // namespace

void ExpertTurnPlayStrategySO::handleTurnPlay(DominoesRuntimeSetSO* playerHand, SeatMemorySO* seatMemory,
                                              GameEventSO* turnEndEvent) {
    // The memory tells whose turn this is; any other kind counts as none.
    const auto* playerMemory = dynamic_cast<const SeatedPlayerMemorySO*>(seatMemory);
    // A seat of -1, from a missing record or a seat the record does not list, makes Observe fail,
    // so Decide logs the reason and returns nothing. Without a seated player's memory, the turn
    // order decides whose hand this is.
    const int seat = !roundRecord   ? -1
                     : playerMemory ? roundRecord->SeatIndex(playerMemory->identifyingPlayerSeat)
                                    : roundRecord->CurrentSeat();
    // Decide dereferences the hand, so a null one has to be stopped here.
    std::optional<TurnPlayDecision> decision = playerHand ? Decide(playerHand, seat) : std::nullopt;
    // The fallback needs only the hand and the two table sides, so it still works when the
    // observation fails or the searched move cannot be mapped back to the table.
    if (!decision && playerHand && roundRecord) decision = FirstPlayableTile(*playerHand, roundRecord->TableSides());
    if (!decision) {
        // Only reached when called against the contract (nothing fits) or
        // without a record; end the turn rather than hang the round.
        GetWorld().GetLog().Error("ExpertTurnPlayStrategySO \"" + Id() +
                                  "\": no playable tile in the hand; the turn ends without a play.");
        if (turnEndEvent) turnEndEvent->Raise();
        return;
    }
    CompleteComputerTurn(onTurnPlayDecided, *decision, playerHand, turnEndEvent);
}

std::optional<TurnPlayDecision> ExpertTurnPlayStrategySO::SuggestTurnPlay(DominoesRuntimeSetSO* playerHand,
                                                                          const PlayerSeatEnumSO* seat) {
    // SeatIndex is called on the record before Decide could notice that it is missing, hence the
    // check here. This exit logs nothing, unlike a failed observation inside Decide.
    if (!playerHand || !roundRecord) return std::nullopt;
    return Decide(playerHand, roundRecord->SeatIndex(seat));
}

// The record fills in the hand, moves, ends and hand sizes; scores and rules are added afterwards
// from this asset's own references. They are read anew on each call, so a score changed between
// turns is seen. After a false return, `out` may be partly filled and must not be used.
bool ExpertTurnPlayStrategySO::Observe(int seat, const DominoesRuntimeSetSO& playerHand, expert::RoundObservation& out,
                                       std::string& error) const {
    if (!roundRecord) {
        error = "no roundRecord";
        return false;
    }
    if (!roundRecord->Observe(seat, playerHand, out, error)) return false;
    // A team missing from the list counts as 0 points instead of failing the observation.
    for (size_t t = 0; t < 2; ++t)
        out.scores[t] = int16_t(t < teams.size() && teams[t] ? teams[t]->teamScore.Value() : 0);
    out.rules.matchWinningScore = matchWinningScore.Value();
    out.rules.bonusLimitScore = bonusLimitScore.Value();
    out.rules.openingPassBonus = openingPassBonusPoints.Value();
    out.rules.allPassBonus = allPassBonusPoints.Value();
    out.rules.capicuaBonus = capicuaBonusPoints.Value();
    return true;
}

// An empty result means that the observation failed, the search gave no tile, or the tile is not
// in the hand or does not fit the chosen end. Only the first of these logs an error here.
std::optional<TurnPlayDecision> ExpertTurnPlayStrategySO::Decide(DominoesRuntimeSetSO* playerHand, int seat) {
    ReadSettings();
    expert::RoundObservation observation;
    std::string error;
    if (!Observe(seat, *playerHand, observation, error)) {
        GetWorld().GetLog().Error("ExpertTurnPlayStrategySO \"" + Id() + "\": " + error +
                                  "; playing the first playable tile.");
        return std::nullopt;
    }
    // The table has one entry per pair of scores, so a target of 200 means 40,000 entries; it is
    // kept between decisions and rebuilt when the target differs. The pointer in settings_ has to
    // be renewed with it, because the assignment frees the old table. With "points", matchChances
    // stays null and the search weighs points and matchWinWeight instead.
    if (evaluation == "match" && (!chances_ || chances_->WinningScore() != observation.rules.matchWinningScore)) {
        chances_ = std::make_unique<expert::MatchWinChances>(observation.rules.matchWinningScore);
        settings_.matchChances = chances_.get();
    }
    expert::SearchReport report;
    const expert::Move move = expert::ChooseMove(observation, settings_, &report);
    if (report.inconsistent)
        GetWorld().GetLog().Error(
            "ExpertTurnPlayStrategySO \"" + Id() +
            "\": the round record does not match the table; the move was chosen without a search.");
    if (report.budgetHit)
        GetWorld().GetLog().Error(
            "ExpertTurnPlayStrategySO \"" + Id() + "\": a decision reached timeBudgetMicroseconds (" +
            std::to_string(settings_.timeBudgetMicroseconds) + ") after " + std::to_string(report.samples) + " of " +
            std::to_string(settings_.samples) + " deals; this match may not replay from its seed.");
    // A negative tile stands for no move and would be an invalid subscript into kTilePips once
    // cast to size_t.
    if (move.tile < 0) return std::nullopt;
    const expert::TilePips pips = expert::kTilePips[static_cast<size_t>(move.tile)];
    // The search knows tiles only by index, while the turn needs the tile object from this hand,
    // so it is looked up by its two numbers.
    DominoTileValues* tile = playerHand->GetDominoTileFromSetWithValues(DominoValues(pips.hi, pips.lo));
    TableSideEnumSO* end = roundRecord->TableSides()[static_cast<size_t>(move.end)];
    // The fit is tested against the side's current value, not the observation's copy, before the
    // move is handed out.
    if (!tile || !tile_numbers::HasValue(tile, end->tableSideValue.Value())) return std::nullopt;
    return TurnPlayDecision(tile, end);
}

// Later edits to the configured fields have no effect once this has run, whether through Decide or
// Settings(). It leaves matchChances alone, which Decide sets.
void ExpertTurnPlayStrategySO::ReadSettings() {
    if (settingsRead_) return;
    settingsRead_ = true;
    // The configuration check rejects values out of range before the first
    // frame; a world built without it still gets sane ones.
    settings_.samples = std::clamp(samples, 1, kMaxSamples);
    // Any unrecognised name falls through to the heuristic.
    settings_.policy = playoutPolicy == "random"     ? expert::PlayoutPolicy::Random
                       : playoutPolicy == "informed" ? expert::PlayoutPolicy::Informed
                                                     : expert::PlayoutPolicy::Heuristic;
    settings_.timeBudgetMicroseconds = std::clamp(timeBudgetMicroseconds, 1, kMaxBudget);
    // The upper limit equals the number of candidate slots in SearchReport.
    settings_.keepAfterHalf = std::clamp(keepAfterHalf, 0, 14);
    // The order of arguments matters: std::max returns its first one when the comparison is false,
    // so a NaN weight becomes 0 as a negative one does.
    settings_.matchWinWeight = std::max(0.0f, matchWinWeight);
    // Going through uint32_t keeps a negative seed from being sign-extended: -1 becomes
    // 4294967295, with the upper 32 bits clear.
    settings_.salt = static_cast<uint64_t>(static_cast<uint32_t>(seed));
}

// Collects every problem instead of stopping at the first, so one run of the check reports them
// all.
std::vector<engine::ConfigError> ExpertTurnPlayStrategySO::ConfigProblems() const {
    std::vector<engine::ConfigError> errors;
    const std::string where = "asset \"" + Id() + "\" (ExpertTurnPlayStrategySO)";
    if (!roundRecord) errors.push_back({where, "/roundRecord", "needs a reference (\"@id\")"});
    // The size test comes first, so the two subscripts are reached only when both entries exist.
    if (teams.size() != 2 || !teams[0] || !teams[1]) errors.push_back({where, "/teams", "needs the two teams"});
    if (samples < 1 || samples > kMaxSamples)
        errors.push_back({where, "/samples", "must be from 1 to " + std::to_string(kMaxSamples)});
    if (playoutPolicy != "heuristic" && playoutPolicy != "informed" && playoutPolicy != "random")
        errors.push_back({where, "/playoutPolicy", "must be \"heuristic\", \"informed\" or \"random\""});
    if (keepAfterHalf < 0 || keepAfterHalf > 14)
        errors.push_back({where, "/keepAfterHalf", "must be from 0 (keep every candidate) to 14"});
    if (timeBudgetMicroseconds < 1 || timeBudgetMicroseconds > kMaxBudget)
        errors.push_back({where, "/timeBudgetMicroseconds", "must be from 1 to " + std::to_string(kMaxBudget)});
    if (evaluation != "match" && evaluation != "points")
        errors.push_back({where, "/evaluation", "must be \"match\" or \"points\""});
    // Written as a negated range so that NaN, which fails both comparisons, is reported too.
    if (!(matchWinWeight >= 0 && matchWinWeight <= 10'000))
        errors.push_back({where, "/matchWinWeight", "must be from 0 to 10000"});
    return errors;
}

void ExpertTurnPlayStrategySO::Register(engine::TypeRegistry& registry) {
    using Self = ExpertTurnPlayStrategySO;
    // ConfigProblems repeats these field names in its paths, so renaming one means changing both
    // places.
    registry.Asset<Self>("ExpertTurnPlayStrategySO")
        .Base<TurnPlayStrategySO>()
        .Field("roundRecord", &Self::roundRecord)
        .Field("teams", &Self::teams)
        .Field("matchWinningScore", &Self::matchWinningScore)
        .Field("bonusLimitScore", &Self::bonusLimitScore)
        .Field("openingPassBonusPoints", &Self::openingPassBonusPoints)
        .Field("allPassBonusPoints", &Self::allPassBonusPoints)
        .Field("capicuaBonusPoints", &Self::capicuaBonusPoints)
        .Field("samples", &Self::samples)
        .Field("playoutPolicy", &Self::playoutPolicy)
        .Field("keepAfterHalf", &Self::keepAfterHalf)
        .Field("timeBudgetMicroseconds", &Self::timeBudgetMicroseconds)
        .Field("evaluation", &Self::evaluation)
        .Field("matchWinWeight", &Self::matchWinWeight)
        .Field("seed", &Self::seed)
        .Event("onTurnPlayDecided", &Self::onTurnPlayDecided);
}
