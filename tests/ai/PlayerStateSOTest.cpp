/*
 * Checks how a computer seat arrives at its move, from one state up to a whole turn. A state's
 * transitions choose the current state, which lives in the seat's memory, and its actions are
 * tried for a play; the brain does the first and then the second on each turn. The strategy wraps
 * the brain: it announces the play, takes the tile out of the hand, raises the turn-end event, and
 * picks a playable tile itself when the brain gives no legal one. Stub decisions and actions count
 * their calls, so the tests can tell what ran and what was skipped.
 */
#include "ai/PlayerStateSO.h"

#include <gtest/gtest.h>

#include "ai/AIBrainSO.h"
#include "ai/AITurnPlayStrategySO.h"
#include "ai/AiFixture.h"
#include "ai/GameLeadStateDecisionSO.h"
#include "ai/StateActionSO.h"
#include "ai/StateDecisionSO.h"
#include "ai/TeamLeadStateDecisionSO.h"
#include "ai/TurnDecisionContext.h"
#include "model/GameEventListener.h"
#include "model/GameEventSO.h"
#include "platform/engine/SceneObject.h"

#include <algorithm>

namespace {
class FixedDecision : public StateDecisionSO {
public:
    explicit FixedDecision(bool a) : answer(a) {}
    bool Decide(SeatedPlayerMemorySO*) override {
        ++calls;
        return answer;
    }
    bool answer;
    int calls = 0;
};

class FixedAction : public StateActionSO {
public:
    // Without an argument the stub makes no play, which lets a state go on to its next action.
    explicit FixedAction(std::optional<TurnPlayDecision> r = std::nullopt) : result(r) {}
    std::optional<TurnPlayDecision> Act(TurnDecisionContext&) override {
        ++calls;
        return result;
    }
    std::optional<TurnPlayDecision> result;
    int calls = 0;
};
}  // namespace

TEST(PlayerStateSO, TransitionsAreAllEvaluatedAndTheLastRealTargetWins) {
    AiTable t;
    PlayerStateSO* remain = t.memory->RemainInStateState();
    PlayerStateSO s, x, y;
    FixedDecision yes(true), no(false);
    struct Case {
        const char* name;
        std::vector<StatesTransition> transitions;
        PlayerStateSO* expected;
    };
    // A transition reads {decision, target on yes, target on no}. In the third case yes sets x and
    // then no sets y, so y wins; stopping after the first transition would leave x. In the fourth,
    // the second answer names the remain marker, which does not undo the move to x.
    const Case cases[] = {
        {"no transitions", {}, &s},
        {"yes leads to the remain marker", {{&yes, remain, &x}}, &s},
        {"A to X then B to Y", {{&yes, &x, remain}, {&no, remain, &y}}, &y},
        {"A to X then B to the remain marker", {{&yes, &x, remain}, {&yes, remain, &y}}, &x},
    };
    for (const Case& c : cases) {
        s.transitions = c.transitions;
        // Set again for each case, because the update before it may have moved the memory on to x
        // or y.
        t.memory->stateMachineCurrentState = &s;
        s.UpdateState(t.memory);
        EXPECT_EQ(t.memory->stateMachineCurrentState, c.expected) << c.name;
    }
}

TEST(PlayerStateSO, FirstActionThatPlaysDecidesAndLaterOnesAreNotCalled) {
    AiTable t;
    t.Hand(0, {{5, 1}, {4, 4}});
    // The decisions point at tiles held in the hand, so the hand has to be dealt first.
    const TurnPlayDecision d(t.hand[0]->items[0], t.side[0]), e(t.hand[0]->items[1], t.side[1]);
    FixedAction none1, none2, playD(d), playE(e);
    PlayerStateSO s;
    s.actions = {&none1, &none2, &playD, &playE};
    TurnDecisionRoom room;
    TurnDecisionContext turn(*t.hand[0], t.ends, *t.memory, room);
    const auto result = s.Perform(turn);
    EXPECT_EQ(Describe(t, result), "5-1@0");
    // One call each: two actions that pass, then the one that plays.
    EXPECT_EQ(none1.calls + none2.calls + playD.calls, 3);
    EXPECT_EQ(playE.calls, 0);

    // Running out of actions, or having none, gives an empty result rather than an error, and the
    // caller has to deal with it.
    s.actions = {&none1, &none2};
    EXPECT_FALSE(s.Perform(turn).has_value());
    s.actions = {};
    EXPECT_FALSE(s.Perform(turn).has_value());
}

TEST(AIBrainSO, NewStateActsThisTurnButChecksItsTransitionsNextTurn) {
    AiTable t(
        {R"({"format": 1, "assets": [{"id": "brain", "type": "AIBrainSO", "tableSides": ["@side0", "@side1"]}]})"});
    auto* brain = t.world->Asset<AIBrainSO>("brain");
    t.Hand(0, {{5, 1}, {4, 4}});
    FixedAction playFirst(TurnPlayDecision(t.hand[0]->items[0], t.side[0]));
    FixedAction playSecond(TurnPlayDecision(t.hand[0]->items[1], t.side[1]));
    FixedDecision yes(true);
    PlayerStateSO start, next, third;
    start.actions = {&playFirst};
    // Both targets are the same state, so the transition moves on whatever the decision answers.
    start.transitions = {{&yes, &next, &next}};
    next.actions = {&playSecond};
    next.transitions = {{&yes, &third, &third}};

    t.memory->stateMachineCurrentState = &start;
    // The transition from start to next comes before any action, so the play is next's 4-4 and not
    // start's 5-1.
    EXPECT_EQ(Describe(t, brain->ProcessTurnForPlayer(t.hand[0], t.memory)), "4-4@1");
    EXPECT_EQ(t.memory->stateMachineCurrentState, &next);
    // The same decision also guards next's transition. A count of 2 would mean that next had been
    // left again in the turn that entered it.
    EXPECT_EQ(yes.calls, 1);
    EXPECT_EQ(playFirst.calls, 0);
    // Next turn: next's transition moves on to `third`, which has no actions.
    EXPECT_FALSE(brain->ProcessTurnForPlayer(t.hand[0], t.memory).has_value());
    EXPECT_EQ(t.memory->stateMachineCurrentState, &third);
}

TEST(AIBrainSO, EachTurnAsksTheAnalyserAfresh) {
    AiTable t(
        {R"({"format": 1, "assets": [{"id": "brain", "type": "AIBrainSO", "tableSides": ["@side0", "@side1"]}]})"});
    auto* brain = t.world->Asset<AIBrainSO>("brain");
    // Records the end the analyser suggests and makes no play.
    class AskingAction : public StateActionSO {
    public:
        explicit AskingAction(SeatedPlayerMemoryAnalizerSO* a) : analyser(a) {}
        std::optional<TurnPlayDecision> Act(TurnDecisionContext& turn) override {
            asked.push_back(turn.SuggestedEnd(*analyser));
            return std::nullopt;
        }
        SeatedPlayerMemoryAnalizerSO* analyser;
        std::vector<TableSideEnumSO*> asked;
    } ask(t.analyser);
    PlayerStateSO state;
    // The action is listed twice and never plays, so each turn asks for the suggested end twice.
    state.actions = {&ask, &ask};
    t.memory->stateMachineCurrentState = &state;
    t.Hand(0, {{4, 1}});
    t.Ends(1, 4);

    brain->ProcessTurnForPlayer(t.hand[0], t.memory);  // nothing known: the second end
    t.Count(0, {4});                                   // the owner now likes 4
    brain->ProcessTurnForPlayer(t.hand[0], t.memory);
    // Two answers per turn. With ends 1 and 4 and nothing known, the first turn gives side 1
    // twice. Once the owner likes 4, that end is to stay open, so the second turn gives side 0
    // twice; an answer kept from the first turn would repeat side 1.
    EXPECT_EQ(ask.asked, (std::vector<TableSideEnumSO*>{t.side[1], t.side[1], t.side[0], t.side[0]}));
}

TEST(GameLeadStateDecisionSO, AnswersWhetherTheOwnerIsOnLead) {
    AiTable t({R"({"format": 1, "assets": [
        {"id": "gameLead", "type": "GameLeadStateDecisionSO", "leadObserver": "@leadObserver"},
        {"id": "teamLead", "type": "TeamLeadStateDecisionSO", "leadObserver": "@leadObserver"}]})"});
    auto* gameLead = t.world->Asset<GameLeadStateDecisionSO>("gameLead");
    auto* teamLead = t.world->Asset<TeamLeadStateDecisionSO>("teamLead");
    struct Case {
        std::vector<int> sizes;
        bool game, team;
    };
    // Sizes are listed by seat: 0 is the owner, 2 its partner, 1 and 3 the opponents. Fewer tiles
    // means being ahead, so in the third case 4 beats the partner's 5 but not seat 1's 2.
    const Case cases[] = {
        {{2, 5, 4, 3}, true, true},    // fewest of all
        {{4, 5, 3, 2}, false, false},  // the partner has fewer
        {{4, 2, 5, 3}, false, true},   // ahead of the partner, not of an opponent
        {{4, 4, 4, 4}, true, true},    // ties go to the current turn player (seat 0)
    };
    for (const Case& c : cases) {
        for (int s = 0; s < 4; ++s) t.HandSize(s, c.sizes[static_cast<size_t>(s)]);
        EXPECT_EQ(gameLead->Decide(t.memory), c.game);
        EXPECT_EQ(teamLead->Decide(t.memory), c.team);
    }
}

namespace {
// A computer seat's turn through the strategy, with its events observed.
struct StrategyTable : AiTable {
    // The strategy refers to the brain and to start as its starting state. No asset here refers to
    // other, which is how a test gets a state foreign to this strategy.
    StrategyTable()
        : AiTable({R"({"format": 1, "assets": [
            {"id": "brain", "type": "AIBrainSO", "tableSides": ["@side0", "@side1"]},
            {"id": "turnEnd", "type": "GameEventSO"},
            {"id": "start", "type": "PlayerStateSO"},
            {"id": "other", "type": "PlayerStateSO"},
            {"id": "strategy", "type": "AITurnPlayStrategySO", "strategyAITurnProcessor": "@brain", "startingState": "@start"}
          ]})"}) {
        strategy = world->Asset<AITurnPlayStrategySO>("strategy");
        start = world->Asset<PlayerStateSO>("start");
        other = world->Asset<PlayerStateSO>("other");
        turnEnd = world->Asset<GameEventSO>("turnEnd");
        auto* listener = world->CreateObject("turnEndListener")->AddComponent<GameEventListener>();
        listener->gameEvent = turnEnd;
        // Both callbacks capture this, so a table must stay where it was built and must not be
        // copied or moved.
        listener->callback.AddListener([this] { ++turnEnds; });
        turnEnd->RegisterListener(listener);
        strategy->onTurnPlayDecided.AddListener([this](const TurnPlayDecision& d) {
            played.push_back(Describe(*this, d));
            const auto& items = hand[0]->items;
            // Looked up during the announcement itself, because after the turn the tile is gone
            // from the hand and the order could no longer be seen.
            tileWasInHandWhenAnnounced = std::find(items.begin(), items.end(), d.DominoTile()) != items.end();
        });
        memory->stateMachineCurrentState = start;
    }
    void Play() { strategy->handleTurnPlay(hand[0], memory, turnEnd); }
    int Errors() const { return world->GetLog().ErrorCount(); }

    AITurnPlayStrategySO* strategy;
    PlayerStateSO* start;
    PlayerStateSO* other;
    GameEventSO* turnEnd;
    int turnEnds = 0;
    std::vector<std::string> played;
    // Starts false, so a test that expects true also fails when no play is announced.
    bool tileWasInHandWhenAnnounced = false;
};
}  // namespace

TEST(AITurnPlayStrategySO, AnnouncesRemovesAndEndsTheTurn) {
    StrategyTable t;
    t.Hand(0, {{5, 1}, {6, 6}});
    t.Ends(6, 3);
    FixedAction play(TurnPlayDecision(t.hand[0]->items[1], t.side[0]));
    t.start->actions = {&play};
    t.Play();
    EXPECT_EQ(t.played, std::vector<std::string>{"6-6@0"});
    EXPECT_TRUE(t.tileWasInHandWhenAnnounced);
    EXPECT_EQ(t.hand[0]->ItemsCount(), 1);
    EXPECT_EQ(t.turnEnds, 1);
    EXPECT_EQ(t.Errors(), 0);
}

TEST(AITurnPlayStrategySO, NeverLeavesATurnWithoutAMove) {
    // No decision, or a decision that does not fit: an error naming the state
    // and the first playable tile (5-1 on the end showing 1).
    struct Case {
        const char* name;
        bool illegal;
    };
    for (const Case& c : {Case{"no decision", false}, Case{"illegal decision", true}}) {
        StrategyTable t;
        // 4-4 fits neither 3 nor 1, while 5-1 and 6-1 both fit the end showing 1. Getting 5-1
        // therefore shows that the first playable tile in hand order is taken.
        t.Hand(0, {{4, 4}, {5, 1}, {6, 1}});
        t.Ends(3, 1);
        FixedAction action(c.illegal ? std::optional<TurnPlayDecision>(TurnPlayDecision(t.hand[0]->items[0], t.side[0]))
                                     : std::nullopt);
        t.start->actions = {&action};
        t.Play();
        EXPECT_EQ(t.played, std::vector<std::string>{"5-1@1"}) << c.name;
        EXPECT_EQ(t.turnEnds, 1) << c.name;
        // A fatal check, so that the log's last line is read only after an error is known to be
        // there.
        ASSERT_EQ(t.Errors(), 1) << c.name;
        EXPECT_NE(t.world->GetLog().Lines().back().text.find("state \"start\""), std::string::npos)
            << t.world->GetLog().Lines().back().text;
    }
}

TEST(AITurnPlayStrategySO, SeatsWithAnotherConfigurationsStateStartAtThisOne) {
    StrategyTable t;
    t.Hand(0, {{5, 1}});
    t.Ends(5, 5);
    FixedAction fromStart(TurnPlayDecision(t.hand[0]->items[0], t.side[1]));
    t.start->actions = {&fromStart};
    // The cast gives both list elements one type; a bare nullptr would keep the list's type from
    // being deduced.
    for (PlayerStateSO* current : {t.other, static_cast<PlayerStateSO*>(nullptr)}) {
        t.memory->stateMachineCurrentState = current;
        t.Hand(0, {{5, 1}});
        // The turn before took the tile out of the hand, so the hand is dealt again and the stub
        // is pointed at the newly dealt tile.
        fromStart.result = TurnPlayDecision(t.hand[0]->items[0], t.side[1]);
        t.Play();
        EXPECT_EQ(t.memory->stateMachineCurrentState, t.start);
        // The counter runs on across both passes: 1 after the foreign state, 2 after the null one.
        EXPECT_EQ(fromStart.calls, current ? 1 : 2);
    }
    EXPECT_EQ(t.Errors(), 0);
}
