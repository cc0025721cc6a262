#pragma once

// The shipped configuration, read once per call for a test; a reading error
// fails the test that asked for it.
#include <gtest/gtest.h>

#include <vector>

#include "game/GameWorld.h"
#include "platform/engine/ConfigLoader.h"

// The whole game, presentation included.
inline std::vector<engine::ConfigDocument> ShippedDocuments() {
    std::vector<engine::ConfigError> errors;
    auto documents = ReadWorldDocuments(DOMINOES_CONFIG_DIR, errors);
    for (const auto& e : errors) ADD_FAILURE() << e.ToString();
    return documents;
}

// The rules and the players only, as the arena builds its tables.
inline std::vector<engine::ConfigDocument> ShippedLogicOnlyDocuments() {
    std::vector<engine::ConfigError> errors;
    auto documents = LogicOnlyWorldDocuments(DOMINOES_CONFIG_DIR, errors);
    for (const auto& e : errors) ADD_FAILURE() << e.ToString();
    return documents;
}
