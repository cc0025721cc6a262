#pragma once

#include <filesystem>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace engine {

class World;

struct ConfigError {
    std::string file;
    std::string path;  // JSON pointer into the file, "" for the whole file
    std::string message;
    std::string ToString() const;
};

// One configuration text and the name it is reported under.
struct ConfigDocument {
    std::string file;
    std::string text;
    // `text` read and checked by ConfigLoader::Parse, so that each load and
    // question after it does not read the text again; empty until then, and
    // for a text that does not read. Whoever changes `text` empties it.
    std::shared_ptr<const nlohmann::json> parsed = nullptr;
};

// One checked connection of a callback list: where it is written and what it
// calls ("#dealer.DistributeTilesToHands"), with its fixed argument as JSON.
// Inside a placed template `path` leads through the placed documents and
// `where` says where a reader finds it (see TemplateInstances::Locate).
struct ConfigConnection {
    std::string file;
    std::string path;
    std::string call;
    std::string arg;
    std::string where;
};

// Reads the game's configuration into a world whose types are registered.
//
// A document is a JSON object (comments allowed) with "format": 1 and any of
//   "assets":    [{"id": "fullSet", "type": "DominoesRuntimeSetSO", <fields>}]
//   "templates": [{"id": "dominoTile", "object": <object>}]
//   "scenes":    [{"name": "Game", "objects": [<object>, ...]}]
//   "presentation": true   (the file only shows, sounds or takes input;
//                           computer-only tables leave it out)
// An object is {"id", "name", "tag", "layer", "active", "persistent",
// "renewedInPlace" (a scene's root: see ObjectBlueprint), "position": [x, y, z], "rotation": degrees, "scale": s or [x,
// y, z], "components": [{"type", "id", "enabled", <fields>}], "children": [...]}, or a template placed with the values
// that differ:
// {"instance": "@template", "overrides": {"/components/1/field": value}}
// (see TemplateInstances). A field left out keeps the value its class is
// made with.
// Field values: plain JSON for numbers, strings, booleans and vectors;
// "@id" names a data asset or template, "#id" an object or component of the
// same scene or template; value references take a constant or "@variable";
// callback lists are arrays of {"call": "@id.Operation" | "#id.Operation",
// "arg": fixed argument} or the plain string "@id.Operation".
//
// Everything is checked before anything runs; on errors the world must not be
// used. Assets are created but not enabled (World::EnableAssets does that).
class ConfigLoader {
public:
    // `wiring`, when given, receives every connection in the order read;
    // `placed`, the documents with every template instance placed (as JSON
    // text), where the connections' paths lead.
    static std::vector<ConfigError> LoadDocuments(World& world, const std::vector<ConfigDocument>& documents,
                                                  std::vector<ConfigConnection>* wiring = nullptr,
                                                  std::vector<ConfigDocument>* placed = nullptr);
    // Every *.json under `directory`, recursively, in path order. Files under
    // a folder named in `skipFolders` (relative paths) are left out.
    static std::vector<ConfigError> LoadDirectory(World& world, const std::filesystem::path& directory,
                                                  const std::vector<std::string>& skipFolders = {});
    // True for a document marked "presentation": true.
    static bool IsPresentation(const ConfigDocument& document);
    // Reads the text of each document not yet read into its `parsed`. A text
    // that does not read is left as it is: loading it reports why.
    static void Parse(std::vector<ConfigDocument>& documents);
    static std::vector<ConfigDocument> ReadDirectory(const std::filesystem::path& directory,
                                                     const std::vector<std::string>& skipFolders,
                                                     std::vector<ConfigError>& errors);
};

}  // namespace engine
