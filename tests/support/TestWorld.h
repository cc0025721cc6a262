/*
 * Turns JSON text into worlds that tests can step and inspect. MakeTestWorld wraps its strings as
 * documents and passes them to MakeTestWorldFrom, which loads them and turns each configuration
 * error into a test failure. ConfigErrorsOf loads the same way but returns the errors, for tests
 * that expect them. No scene is entered here: a test calls LoadScene itself.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/RegisterGameTypes.h"
#include "game/art/GamePictures.h"
#include "platform/engine/ConfigLoader.h"
#include "platform/engine/World.h"

// A world with every game type registered and the game's pictures, loaded from inline JSON
// documents. Fails the test on configuration errors.
inline std::unique_ptr<engine::World> MakeTestWorldFrom(const std::vector<engine::ConfigDocument>& docs,
                                                        uint64_t seed = 1) {
    auto world = std::make_unique<engine::World>(seed);
    world->GetLog().SetEcho(false);
    world->SetService<art::PictureSource>(std::make_shared<GamePictures>());
    // Comes before loading, because the documents name their component and asset types as text.
    RegisterGameTypes(world->Registry());
    auto errors = engine::ConfigLoader::LoadDocuments(*world, docs);
    // ADD_FAILURE does not stop the test, so the caller gets a world even after errors.
    for (auto& e : errors) ADD_FAILURE() << e.ToString();
    world->EnableAssets();
    return world;
}

inline std::unique_ptr<engine::World> MakeTestWorld(const std::vector<std::string>& documents, uint64_t seed = 1) {
    std::vector<engine::ConfigDocument> docs;
    for (size_t i = 0; i < documents.size(); ++i) docs.push_back({"test" + std::to_string(i) + ".json", documents[i]});
    return MakeTestWorldFrom(docs, seed);
}

// The errors a set of documents produces, as text.
inline std::vector<std::string> ConfigErrorsOf(const std::vector<std::string>& documents) {
    engine::World world;
    RegisterGameTypes(world.Registry());
    std::vector<engine::ConfigDocument> docs;
    for (size_t i = 0; i < documents.size(); ++i) docs.push_back({"test" + std::to_string(i) + ".json", documents[i]});
    std::vector<std::string> out;
    for (auto& e : engine::ConfigLoader::LoadDocuments(world, docs)) out.push_back(e.ToString());
    return out;
}

// Seconds per step; thirty of them make half a second.
inline constexpr float kFrame = 1.0f / 60.0f;
