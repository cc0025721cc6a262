#pragma once

#include <string>

#include "model/DominoTileValues.h"
#include "model/ValueReferences.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"

// A tile object made in code, with its two numbers as written.
inline DominoTileValues* MakeTile(engine::World& world, int firstValue, int secondValue,
                                  engine::SceneObject* parent = nullptr) {
    engine::SceneObject* object =
        world.CreateObject("Tile" + std::to_string(firstValue) + std::to_string(secondValue), parent);
    auto* tile = object->AddComponent<DominoTileValues>();
    tile->firstValue = IntReference(firstValue);
    tile->secondValue = IntReference(secondValue);
    return tile;
}

// The two open ends with their sets and numbers, as the game configures them.
inline const char* kTableSidesJson = R"({"format": 1, "assets": [
  {"id": "side0Value", "type": "IntVariableSO", "value": -1},
  {"id": "side1Value", "type": "IntVariableSO", "value": -1},
  {"id": "side0Set", "type": "DominoesRuntimeSetSO"},
  {"id": "side1Set", "type": "DominoesRuntimeSetSO"},
  {"id": "tableSet", "type": "DominoesRuntimeSetSO"},
  {"id": "side0", "type": "TableSideEnumSO", "tableSideValue": "@side0Value", "sidePlayedDominoes": "@side0Set"},
  {"id": "side1", "type": "TableSideEnumSO", "tableSideValue": "@side1Value", "sidePlayedDominoes": "@side1Set"}
]})";

// The calculator of the worked example: L = 1, W = 0.5, centre at the origin,
// vertical boundary V and horizontal boundary H as given.
inline std::string CalculatorJson(float vertical = 2.2f, float horizontal = 1.0f, float centerY = 0.0f) {
    return R"({"format": 1, "assets": [
      {"id": "calculator", "type": "VerticalTablePlacementCalculatorSO",
       "dominoTileWidth": 0.5, "dominoTileLenght": 1.0, "playedDominoTilesScale": 1.0,
       "tableCenterPoint": [0, )" +
           std::to_string(centerY) + R"(, 0],
       "tableVerticalBoundary": )" +
           std::to_string(vertical) + R"(,
       "tableHorizontalBoundary": )" +
           std::to_string(horizontal) + R"(,
       "firstTableSide": "@side0", "secondTableSide": "@side1"}
    ]})";
}
