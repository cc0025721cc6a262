#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/ConfigLoader.h"
#include "platform/engine/World.h"

// The world's documents: every file under the configuration folder's
// assets/, templates/, ai/ and scenes/, and one asset document per text table
// in localization/ (read by its own reader, see settings/Localization.h).
std::vector<engine::ConfigDocument> ReadWorldDocuments(const std::filesystem::path& configDirectory,
                                                       std::vector<engine::ConfigError>& errors);

// The world's documents for computer-only matches (the arena): the same minus
// the files marked "presentation" (UI, screens, adverts, sound, table
// animation, input, the tile's face and collider), plus config/arena/: the
// bare tile. Match results are the same as with the full documents; building
// the scene of every round costs far less. The full documents are loaded and
// checked first: a fault in a file left out is reported here as the game
// reports it.
std::vector<engine::ConfigDocument> LogicOnlyWorldDocuments(const std::filesystem::path& configDirectory,
                                                            std::vector<engine::ConfigError>& errors);

// The configuration folder a world was made from (a world service), for work
// that builds worlds of its own from it, such as the match review.
struct GameConfigFolder {
    std::filesystem::path path;
    // Reviews are made in the frame that first asks for them instead of on a
    // thread of their own: for runs on a virtual clock, where a thread's
    // real time would make the frame a review shows up in vary from run to run.
    bool reviewsInFrame = false;
};

// Makes a world ready to play: every game type registered, the configuration
// folder loaded and validated, the data assets enabled. Returns null with the
// errors filled when the configuration is broken.
std::unique_ptr<engine::World> CreateGameWorld(const std::filesystem::path& configDirectory, uint64_t seed,
                                               std::vector<engine::ConfigError>& errors,
                                               const std::vector<engine::ConfigDocument>& extraDocuments = {});

// The same from documents already read (one reading serves many worlds).
std::unique_ptr<engine::World> CreateGameWorldFromDocuments(const std::vector<engine::ConfigDocument>& documents,
                                                            uint64_t seed, std::vector<engine::ConfigError>& errors);

// The checked-out configuration folder, found next to the program or from the
// build's source tree.
std::filesystem::path DefaultConfigDirectory(const char* argv0);
