#pragma once

#include <string>
#include <utility>

#include "platform/engine/Object.h"

namespace engine {

class World;

// A shared data object ("SO" classes): made when the world starts, enabled
// once then, alive for the whole run, compared by identity, never copied.
class DataAsset : public Object {
public:
    World& GetWorld() const { return *world_; }
    void SetWorld(World& world) { world_ = &world; }

    // Called when the world starts (after every asset's fields were set).
    virtual void OnEnable() {}

    // Where the configuration defines the asset, for messages of checks made
    // after loading: the file and the JSON pointer ("/assets/3"); empty for
    // an asset made in code.
    const std::string& SourceFile() const { return sourceFile_; }
    const std::string& SourcePath() const { return sourcePath_; }
    void SetSource(std::string file, std::string path) {
        sourceFile_ = std::move(file);
        sourcePath_ = std::move(path);
    }

private:
    World* world_ = nullptr;
    std::string sourceFile_, sourcePath_;
};

}  // namespace engine
