/*
 * Walks the world's assets and collects an error for each rule a computer player's configuration
 * breaks. Each asset is matched to a type by dynamic_cast, and that type's rules are tested.
 * Missing words the error for an absent reference and passes it to Report, which adds the asset's
 * location. Nothing is changed and the walk does not stop at an error, so one call returns the
 * problems of all assets together.
 */
#include "ai/ComputerPlayersCheck.h"

#include <string>

#include "ai/AIBrainSO.h"
#include "ai/AITurnPlayStrategySO.h"
#include "ai/PlayerStateSO.h"
#include "ai/SeatedPlayerMemoryAnalizerSO.h"
#include "ai/SeatedPlayerMemorySO.h"
#include "ai/StateActionSO.h"
#include "ai/StateDecisionSO.h"
#include "ai/expert/ExpertTurnPlayStrategySO.h"
#include "ai/expert/PublicRoundRecordSO.h"
#include "platform/engine/World.h"

namespace {
// An error at the asset's definition (its file and JSON path) or, for an
// asset made in code, at its id.
void Report(std::vector<engine::ConfigError>& errors, const engine::DataAsset& asset, const char* type,
            const std::string& path, const std::string& what) {
    // The type text is supplied by the caller, since several concrete actions or decisions share
    // one label such as "play action".
    const std::string name = "asset \"" + asset.Id() + "\" (" + type + ")";
    if (asset.SourceFile().empty())
        errors.push_back({name, path, what});
    else
        errors.push_back({asset.SourceFile(), asset.SourcePath() + path, name + ": " + what});
}
// The field name becomes the last part of the path: "leadObserver" gives "/leadObserver", added to
// the asset's own path when it came from a file.
void Missing(std::vector<engine::ConfigError>& errors, const engine::DataAsset& asset, const char* type,
             const char* field) {
    Report(errors, asset, type, std::string("/") + field, "needs a reference (\"@id\")");
}
}  // namespace

std::vector<engine::ConfigError> CheckComputerPlayers(const engine::World& world) {
    std::vector<engine::ConfigError> errors;
    for (const auto& owned : world.Assets()) {
        const engine::DataAsset* asset = owned.get();
        // The first cast that succeeds decides which rules apply, so a class derived from one
        // tested earlier would never reach its own branch. An asset that matches no branch adds no
        // error.
        if (const auto* action = dynamic_cast<const StateActionSO*>(asset)) {
            // MissingReference names one field at a time, so an asset that lacks two references
            // gets one error here and the next once that is filled in.
            if (const char* field = action->MissingReference()) Missing(errors, *asset, "play action", field);
        } else if (const auto* decision = dynamic_cast<const StateDecisionSO*>(asset)) {
            if (const char* field = decision->MissingReference()) Missing(errors, *asset, "state decision", field);
        } else if (const auto* analyser = dynamic_cast<const SeatedPlayerMemoryAnalizerSO*>(asset)) {
            if (!analyser->LeadObserver()) Missing(errors, *asset, "SeatedPlayerMemoryAnalizerSO", "leadObserver");
        } else if (const auto* brain = dynamic_cast<const AIBrainSO*>(asset)) {
            // The size is tested first, so the two elements are read only when they exist.
            if (brain->TableSides().size() != 2 || !brain->TableSides()[0] || !brain->TableSides()[1])
                Report(errors, *asset, "AIBrainSO", "/tableSides", "needs the two open ends");
        } else if (const auto* strategy = dynamic_cast<const AITurnPlayStrategySO*>(asset)) {
            if (!strategy->Brain()) Missing(errors, *asset, "AITurnPlayStrategySO", "strategyAITurnProcessor");
        } else if (const auto* expertPlayer = dynamic_cast<const ExpertTurnPlayStrategySO*>(asset)) {
            for (const auto& e : expertPlayer->ConfigProblems())
                Report(errors, *asset, "ExpertTurnPlayStrategySO", e.path, e.message);
        } else if (const auto* record = dynamic_cast<const PublicRoundRecordSO*>(asset)) {
            if (const char* field = record->MissingReference()) Missing(errors, *asset, "PublicRoundRecordSO", field);
        } else if (const auto* state = dynamic_cast<const PlayerStateSO*>(asset)) {
            // Each incomplete transition gives one error, however many of its three references are
            // null. The index counts from 0, so the second one is reported at "/transitions/1". A
            // state without transitions passes.
            for (size_t i = 0; i < state->transitions.size(); ++i) {
                const StatesTransition& t = state->transitions[i];
                if (!t.decision || !t.trueState || !t.falseState)
                    Report(errors, *asset, "PlayerStateSO", "/transitions/" + std::to_string(i),
                           "needs a decision, a trueState and a falseState");
            }
        } else if (const auto* memory = dynamic_cast<const SeatedPlayerMemorySO*>(asset)) {
            if (const char* field = memory->MissingReference()) {
                Missing(errors, *asset, "SeatedPlayerMemorySO", field);
                // The tests below compare the seats and dereference the marker, so they run only
                // when no reference is reported missing. Two null seats would otherwise also count
                // as the same seat.
                continue;
            }
            const PlayerSeatEnumSO* seats[] = {memory->identifyingPlayerSeat, memory->partnerPlayerSeat,
                                               memory->immediateNextOpponentPlayerSeat,
                                               memory->furtherOpponentPlayerSeat};
            // Compares each of the six pairs once. Every equal pair adds an error, so three fields
            // that name one seat give three.
            for (int a = 0; a < 4; ++a)
                for (int b = a + 1; b < 4; ++b)
                    if (seats[a] == seats[b])
                        Report(errors, *asset, "SeatedPlayerMemorySO", "",
                               "the four seat fields must name four different seats");
            const PlayerStateSO* marker = memory->RemainInStateState();
            if (!marker->actions.empty() || !marker->transitions.empty())
                Report(errors, *asset, "SeatedPlayerMemorySO", "/remainInStateState",
                       "the remain marker must be a state without actions or transitions");
            // The marker has neither actions nor transitions, so a seat that started in it could
            // neither play nor move on to another state.
            if (memory->stateMachineCurrentState == marker)
                Report(errors, *asset, "SeatedPlayerMemorySO", "/stateMachineCurrentState",
                       "the starting state must not be the remain marker");
        }
    }
    return errors;
}
