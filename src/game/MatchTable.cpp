/*
 * Sets up a game world with chosen players in its four seats and plays matches in it frame by
 * frame. Create checks the configuration and the team names and settles who sits where; PlayMatch
 * then seeds the world, seats the players, starts or renews the scene and steps it until the match
 * ends, something fails or the frames run out. Seat 0's human moves come from a journal being
 * replayed or from a script. One table can play several matches, so each start clears what the one
 * before may have left.
 */
#include "game/MatchTable.h"

#include <sstream>
#include <typeinfo>

#include "flow/HumanTurnPlayStrategySO.h"
#include "flow/PlayerTurnPlayProcessorSO.h"
#include "flow/TurnPlayStrategySO.h"
#include "game/ExecTurnPlayStrategySO.h"
#include "game/GameWorld.h"
#include "game/MatchJournalSO.h"
#include "game/MatchResumer.h"
#include "game/OutsideSeats.h"
#include "model/DominoesRuntimeSetSO.h"
#include "model/GameEventSO.h"
#include "model/TableCoverSO.h"
#include "model/TableSideEnumSO.h"
#include "model/TileNumbers.h"
#include "model/Variables.h"
#include "platform/engine/ConfigLoader.h"
#include "platform/engine/World.h"

namespace {

// Ids the table relies on in the configuration.
constexpr const char* kScene = "Game";
constexpr const char* kTrace = "matchTrace";
constexpr const char* kNewMatch = "startNewMatch";
constexpr const char* kTableCover = "tableCover";
constexpr const char* kProcessors[4] = {"seat0TurnProcessor", "seat1TurnProcessor", "seat2TurnProcessor",
                                        "seat3TurnProcessor"};
constexpr const char* kDelays[] = {"turnDelaySeconds", "nextRoundDelaySeconds", "tilePlayAnimationSeconds"};

// Far more frames than any match takes (a computer-only match takes a few
// thousand), so a run always ends; reaching it means the match is stuck.
constexpr long kSafetyFrameCap = 5'000'000;

// Compares the exact class, so a strategy derived from the human one does not count as human.
bool IsHumanPlayer(const TurnPlayStrategySO* strategy) {
    return strategy && typeid(*strategy) == typeid(HumanTurnPlayStrategySO);
}

// Players a name may pick: neither the human seat nor a seat of a program.
bool IsNamedComputerPlayer(const TurnPlayStrategySO* strategy) {
    return strategy && !IsHumanPlayer(strategy) && !dynamic_cast<const ExecTurnPlayStrategySO*>(strategy);
}

std::string HandText(const DominoesRuntimeSetSO& hand) {
    std::string text;
    for (const DominoTileValues* t : hand.items) text += (text.empty() ? "" : " ") + tile_numbers::Values(t).ToString();
    return text;
}

}  // namespace

// Reads one move a line, as in "6-4 0 # opening", and appends it to the script. The first bad line
// stops the reading with its number in the error, and the moves read before it stay in the script.
bool ParseMoveScript(const std::string& text, MoveScript& script, std::string& error) {
    std::istringstream in(text);
    std::string raw;
    int lineNumber = 0;
    while (std::getline(in, raw)) {
        ++lineNumber;
        // Without a '#' find gives npos, and substr then takes the whole line.
        const std::string line = raw.substr(0, raw.find('#'));
        std::istringstream words(line);
        std::string tile, extra;
        int end = -1;
        if (!(words >> tile)) continue;  // blank or comment
        int a = -1, b = -1;
        char dash = 0, rest = 0;
        std::istringstream tileWords(tile);
        // The tile must be two numbers from 0 to 6 around a dash and nothing more: "6-4x" is
        // refused for its last letter, "6-7" for its range.
        const bool tileOk = (tileWords >> a >> dash >> b) && dash == '-' && !(tileWords >> rest) && a >= 0 && a <= 6 &&
                            b >= 0 && b <= 6;
        if (!tileOk) {
            error = "line " + std::to_string(lineNumber) + ": \"" + tile + "\" is not a tile (expected like 6-4)";
            return false;
        }
        // The failed read is tested first, because a word that is no number leaves 0 in end, which
        // would otherwise pass as an end. A third word is refused too.
        if (!(words >> end) || (end != 0 && end != 1) || (words >> extra)) {
            error = "line " + std::to_string(lineNumber) + ": expected the tile and the end 0 or 1, as in \"" + tile +
                    " 0\"";
            return false;
        }
        // The line number is kept so that a move refused during play can be traced back to the
        // script.
        script.moves.push_back({DominoValues(a, b), end, lineNumber});
    }
    return true;
}

std::vector<std::string> ComputerPlayerNames(const engine::World& world) {
    std::vector<std::string> names;
    for (const auto& asset : world.Assets()) {
        const auto* strategy = dynamic_cast<const TurnPlayStrategySO*>(asset.get());
        // A strategy without an id could not be picked by name, so it is not offered.
        if (IsNamedComputerPlayer(strategy) && !strategy->Id().empty()) names.push_back(strategy->Id());
    }
    return names;
}

MatchTable::~MatchTable() = default;

// Gathers problems in stages, so that one run can report several, and stops after a stage whose
// results the next one needs. The list of errors must be empty on entry, since any message in it
// makes the checks below return null.
std::unique_ptr<MatchTable> MatchTable::Create(const std::vector<engine::ConfigDocument>& documents,
                                               const MatchSetup& setup, std::vector<std::string>& errors) {
    std::vector<engine::ConfigError> configErrors;
    auto world = CreateGameWorldFromDocuments(documents, 1, configErrors);
    if (!world) {
        for (const auto& e : configErrors) errors.push_back(e.ToString());
        return nullptr;
    }
    std::unique_ptr<MatchTable> table(new MatchTable());
    table->trace_ = world->Asset<MatchTraceSO>(kTrace);
    if (!table->trace_) errors.push_back(std::string("the configuration has no MatchTraceSO \"") + kTrace + "\"");
    if (!world->HasScene(kScene)) errors.push_back(std::string("the configuration has no scene \"") + kScene + "\"");
    for (size_t i = 0; i < 4; ++i) {
        table->processors_[i] = world->Asset<PlayerTurnPlayProcessorSO>(kProcessors[i]);
        if (!table->processors_[i])
            errors.push_back(std::string("the configuration has no PlayerTurnPlayProcessorSO \"") + kProcessors[i] +
                             "\"");
    }
    // The processors are dereferenced from here on, so a missing one must end the setup now.
    if (!errors.empty()) return nullptr;

    // Null when seat 0 is configured with another kind of player; that matters only to a match
    // that needs the human seat.
    table->human_ = dynamic_cast<HumanTurnPlayStrategySO*>(table->processors_[0]->TurnPlayAlgorithm());
    // A team without a name keeps its configured computer player.
    const std::optional<std::string> names[2] = {setup.teamA, setup.teamB};
    // The configured computer players of the two teams: seat 2's and seat 1's.
    TurnPlayStrategySO* configured[2] = {table->processors_[2]->TurnPlayAlgorithm(),
                                         table->processors_[1]->TurnPlayAlgorithm()};
    table->outside_ =
        OutsideSeats::Create(*world, {names[0].value_or(""), names[1].value_or("")}, setup.botTimeoutMs, errors);
    for (int team = 0; team < 2; ++team) {
        if (names[team] && OutsidePlayer::IsOutsideName(*names[team])) {
            // Partners sit two seats apart: team 0 has seats 0 and 2, team 1 has seats 1 and 3. An
            // outside player is asked for seat by seat.
            for (int seat = team; seat < 4; seat += 2)
                table->seatPlayers_[static_cast<size_t>(seat)] =
                    table->outside_ ? table->outside_->SeatPlayer(seat) : nullptr;
            table->teamNames_[static_cast<size_t>(team)] = *names[team];
            continue;
        }
        TurnPlayStrategySO* player = configured[team];
        if (names[team]) player = world->Asset<TurnPlayStrategySO>(*names[team]);
        if (!IsNamedComputerPlayer(player)) {
            std::string known;
            for (const std::string& n : ComputerPlayerNames(*world)) known += (known.empty() ? "" : ", ") + n;
            const std::string who = names[team] ? "\"" + *names[team] + "\""
                                                : "the configured player of seat " + std::string(team == 0 ? "2" : "1");
            errors.push_back("team " + std::string(team == 0 ? "A" : "B") + ": " + who +
                             " is not a computer player (known: " + known + ")");
            // Going on to the next team lets the errors of both be reported together.
            continue;
        }
        // Both partners share the one strategy asset, so anything it stores is common to the two
        // seats.
        table->seatPlayers_[static_cast<size_t>(team)] = table->seatPlayers_[static_cast<size_t>(team + 2)] = player;
        table->teamNames_[static_cast<size_t>(team)] = player->Id();
    }
    if (!errors.empty()) return nullptr;

    // A delay that the configuration lacks is passed over, unlike the ids checked above.
    if (setup.zeroDelays)
        for (const char* id : kDelays)
            if (auto* delay = world->Asset<FloatVariableSO>(id)) delay->SetValue(0);
    // The trace, the processors and the players are plain pointers to assets of this world, so the
    // table has to keep it for as long as it uses them.
    table->world_ = std::move(world);
    return table;
}

// Plays one match from its seed. A problem found before the first frame returns at once with an
// empty tally; every way out of the frame loop ends in the same place, where the tally and the
// scores are copied.
MatchOutcome MatchTable::PlayMatch(const MatchRunOptions& options) {
    MatchOutcome outcome;
    engine::World& world = *world_;
    // Seeded before the scene is loaded or renewed, so that what the start of the match draws
    // follows from this seed and not from matches played earlier.
    world.GetRandom().Seed(options.seed);

    const bool scripted = options.script != nullptr;
    MatchJournalSO* journal = options.journal;
    // Seat 0 is the human's for a script, for play by pointer, and while a journal replays a match
    // that had a human in it.
    const bool humanSeat =
        scripted || options.humanByPointer || (journal && journal->Replaying() && journal->Journal().human);
    // Set anew for every match, since the last one, or PlaySeatZeroByComputer, may have left
    // another player in the seat.
    processors_[0]->SetTurnPlayAlgorithm(humanSeat && human_ ? human_ : seatPlayers_[0]);
    for (size_t seat = 1; seat < 4; ++seat) processors_[seat]->SetTurnPlayAlgorithm(seatPlayers_[seat]);
    // From here on a scripted match has a human player, which the loop relies on when it asks for
    // a pending turn.
    if (humanSeat && !human_) {
        outcome.end = MatchOutcome::End::ScriptError;
        outcome.error = "seat 0 has no human player to take the script's moves";
        return outcome;
    }
    if (outside_ && !outside_->Start(outcome.error)) {
        outcome.end = MatchOutcome::End::OutsidePlayerFailed;
        return outcome;
    }

    // In a run with nobody at the screen nothing would close a cover.
    if (auto* cover = world.Asset<TableCoverSO>(kTableCover))
        cover->SetAttended(options.attended || options.humanByPointer);

    // A match that stopped early can leave seat 0's turn open; it is given up before the next
    // start, because the loop acts on any pending turn.
    if (human_) human_->AbandonTurn();
    if (!sceneLoaded_) {
        world.LoadScene(kScene);
        sceneLoaded_ = true;
    } else if (auto* newMatch = world.Asset<GameEventSO>(kNewMatch)) {
        // The reset renews the scene at the end of a frame, which is not
        // counted: the match starts, as on a fresh table, with its scene.
        newMatch->Raise();
        world.Step(options.frameSeconds);
    }

    // A negative limit means no limit of the caller's: the safety cap applies, and reaching it
    // counts as stalled. With a limit of 0 no frame of the loop runs.
    const long cap = options.maxFrames >= 0 ? options.maxFrames : kSafetyFrameCap;
    if (options.maxFrames < 0) outcome.end = MatchOutcome::End::Stalled;  // unless it ends below
    size_t nextMove = 0;
    for (outcome.frames = 0; outcome.frames < cap;) {
        world.Step(options.frameSeconds);
        // Counted right after the step, so the frame that ends the match is included and the
        // callback sees 1 on the first.
        ++outcome.frames;
        if (options.afterFrame) options.afterFrame(world, outcome.frames);
        if (journal && !journal->ReplayError().empty()) {
            outcome.end = MatchOutcome::End::ResumeFailed;
            outcome.error = journal->ReplayError();
            break;
        }
        // While the journal replays, it alone supplies seat 0's moves; the script is not asked
        // until the replay is over.
        if (journal && journal->Replaying()) {
            if (human_ && human_->TurnPending()) {
                // The saved move must be a play by seat 0. If it is missing, a pass or another
                // seat's, nothing is applied and the error stays empty, which brings in the
                // general message below; a refused move keeps its own reason.
                const JournalMove* move = journal->NextReplayedMove();
                if (!move || move->seat != 0 || move->pass ||
                    !ApplyMove(move->tile, move->end, "saved move " + (move ? move->ToString() : ""), outcome.error)) {
                    outcome.end = MatchOutcome::End::ResumeFailed;
                    if (outcome.error.empty()) outcome.error = "seat 0's turn came where the saved match has none";
                    break;
                }
            }
        } else if (scripted && human_->TurnPending() && !ApplyScriptedMove(*options.script, nextMove, outcome.error)) {
            outcome.end = MatchOutcome::End::ScriptError;
            break;
        }
        if (outside_) {
            // Overwritten every frame, with an empty string for no failure. Nothing is lost by it,
            // since the errors above have already left the loop.
            outcome.error = outside_->Failure();
            if (!outcome.error.empty()) {
                outcome.end = MatchOutcome::End::OutsidePlayerFailed;
                break;
            }
        }
        // Read after the failure checks, so a failure in the same frame takes precedence over the
        // end of the match.
        const MatchTally& tally = trace_->Tally();
        if (tally.matchOver) {
            outcome.end = MatchOutcome::End::Match;
            break;
        }
        // Asked after the end of the match, so a first round that also ends the match is reported
        // as Match.
        if (options.untilRound && tally.rounds >= 1) {
            outcome.end = MatchOutcome::End::Round;
            break;
        }
    }
    outcome.tally = trace_->Tally();
    outcome.scores = trace_->Scores();
    return outcome;
}

OutsideFaultCounts MatchTable::OutsideFaults() const { return outside_ ? outside_->Faults() : OutsideFaultCounts{}; }

void MatchTable::EnableDecisionTiming() {
    // A second call keeps the clock and the times it has gathered.
    if (decisionClock_) return;
    // The clock is given the processors, which stay the same while PlayMatch changes the players
    // in them.
    decisionClock_ = std::make_shared<DecisionClock>(std::array<const PlayerTurnPlayProcessorSO*, 4>{
        processors_[0], processors_[1], processors_[2], processors_[3]});
    world_->SetService(decisionClock_);
}

DecisionTimes MatchTable::DecisionTimesOfTeam(int team) const {
    return decisionClock_ ? decisionClock_->Team(team) : DecisionTimes{};
}

// Lasts until the next PlayMatch, which chooses seat 0's player again.
void MatchTable::PlaySeatZeroByComputer() { processors_[0]->SetTurnPlayAlgorithm(seatPlayers_[0]); }

bool MatchTable::ApplyMove(DominoValues tileValues, int endIndex, const std::string& what, std::string& error) {
    // The reason for a refusal is written by PlayHumanMove; what is put in front of it tells which
    // move was meant.
    if (PlayHumanMove(*human_, *processors_[0], tileValues, endIndex, error)) return true;
    error = what + ": " + error;
    return false;
}

// Checks that a move is left, that the hand holds its tile and that the tile fits the end, in that
// order, so the error names the first thing wrong. Moves are stored from 0 but counted from 1 in
// messages: next 4 is "move 5".
bool MatchTable::ApplyScriptedMove(const MoveScript& script, size_t& next, std::string& error) {
    const std::string where = "round " + std::to_string(trace_->Round());
    DominoesRuntimeSetSO* hand = human_->StandByPlayerHand();
    if (next >= script.moves.size()) {
        error = "the script has no move for seat 0's turn in " + where + " (move " + std::to_string(next + 1) +
                "; hand: " + (hand ? HandText(*hand) : "") + ")";
        return false;
    }
    const ScriptedMove& move = script.moves[next];
    const std::string what = "move " + std::to_string(next + 1) + " (line " + std::to_string(move.line) + ", " + where +
                             "), " + move.tile.ToString() + " on end " + std::to_string(move.end) + ": ";
    DominoTileValues* tile = hand ? hand->GetDominoTileFromSetWithValues(move.tile) : nullptr;
    if (!tile) {
        error = what + "seat 0 does not hold that tile (hand: " + (hand ? HandText(*hand) : "") + ")";
        return false;
    }
    const std::vector<TableSideEnumSO*>& ends = processors_[0]->TableSides();
    TableSideEnumSO* end = static_cast<size_t>(move.end) < ends.size() ? ends[static_cast<size_t>(move.end)] : nullptr;
    // An end value of -2 is worded as taking only the double six; others are given as numbers,
    // with -1 when the table has no such end.
    if (!end || !tile_numbers::HasValue(tile, end->tableSideValue.Value())) {
        const int shows = end ? end->tableSideValue.Value() : -1;
        error = what + "the tile does not fit that end, which " +
                (shows == -2 ? std::string("takes only the double six") : "shows " + std::to_string(shows));
        return false;
    }
    // Reached only once all checks have passed, so a refused move is not used up.
    ++next;
    human_->processTurnPlay(tile_numbers::Values(tile), end);
    return true;
}
