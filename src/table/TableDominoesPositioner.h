#pragma once

#include <vector>

#include "model/Channels.h"
#include "model/TurnPlayDecision.h"
#include "platform/engine/Component.h"

class DominoTileValues;
class DominoesRuntimeSetSO;
class TableDominoesPlacementCalculatorSO;
class TableSideEnumSO;

// Puts each played tile on the table: shows its face, updates the open end
// and the table sets, and announces the play. With a placement calculator it
// also gives the tile its place on the line of play: asks the calculator
// where it goes, local to the played-tiles holder, and announces that place;
// the tile itself stays where it is (the hand) for the play's presentation
// to move (DominoTilePlayAnimator). Without one (a computer-only table, which
// shows nothing) the play is announced without a place. The first play of the
// round becomes the centre tile whatever side it names. Serves one round: the
// centre tile is never cleared, so each round needs a fresh positioner.
class TableDominoesPositioner : public engine::Component {
public:
    // Optional; replaceable at run time (SetCustomPlacementCalculator): the
    // table's presentation sets it after every deal.
    TableDominoesPlacementCalculatorSO* dominoPlacementCalculator = nullptr;
    // Element 0 takes the centre tile's first value as its open number and is
    // expected to be the calculator's first side; element 1 the second value.
    std::vector<TableSideEnumSO*> tableSides;
    // Every tile on the table in the order played, centre tile first.
    DominoesRuntimeSetSO* dominoesPlayedOnTable = nullptr;
    // Empty until the first play of the round.
    DominoTileValues* centerInitialDominoPlayed = nullptr;

    // Once per play, after the open end and the sets are up to date.
    DominoTilePlayEvent onDominoTilePlayed;

    // Plays the decision's tile on the decision's side. Trusts the decision:
    // the tile is not checked against the open number.
    void SetDominoOnSide(TurnPlayDecision turnPlayDecision);
    void SetCustomPlacementCalculator(TableDominoesPlacementCalculatorSO* placementCalculator);

    static void Register(engine::TypeRegistry& registry);

protected:
    // Reports the settings a play cannot do without.
    void Awake() override;

private:
    void SetDominoOnSide(DominoTileValues* dominoTileRepresentation, TableSideEnumSO* playingSide);
    void PlayOnCenter(DominoTileValues* dominoTile);
    void PlayOnSide(DominoTileValues* dominoTile, TableSideEnumSO* tableSide);
    DominoTilePlay SetupDominoTilePlay(DominoTileValues* dominoTile, TableSideEnumSO* tableSide, bool isCenterDomino);
    // The first setting a play cannot do without that is absent, else null.
    const char* MissingSetting() const;
};
