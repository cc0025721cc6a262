#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class LoadContext;

// Scene objects placed from templates. Where a scene lists an object as
//   {"instance": "@template", "overrides": {"/json/pointer": value, ...}}
// the template's object is copied in its place and each override replaces
// the value its pointer (into the template's object) names: the ids and
// numbers that differ from one instance to the next. A pointer must name a
// place the template has, or a field the template leaves at its default (a
// field the component's class registers, or a key of a scene object).
//
// A placed object is read as if it were written out where the instance is:
// its "#id"s are the scene's, so they must be made unique by overrides. A
// template that some scene places and no field clones is checked there, not
// on its own (its "#id"s may name the scene's components).
class TemplateInstances {
public:
    // Takes a copy of every template of a parsed document (entries of its
    // "templates" with a string id and an object); faulty entries are left
    // to the loader to report.
    void AddTemplates(const nlohmann::json& document, const std::string& file);
    // Replaces every instance among the objects of the document's scenes
    // (children too) by its placed object, reporting faults through `c`,
    // which reads `file` now. An instance in error is replaced by an empty
    // object, so that nothing else reports it again.
    void PlaceInstances(nlohmann::json& document, const std::string& file, LoadContext& c);
    // Whether PlaceInstances has anything to place in `document`.
    static bool HasInstances(const nlohmann::json& document);
    bool IsPlaced(const std::string& templateId) const;

    // A JSON pointer of `file` as its reader finds it: inside a placed
    // object, the instance's path and then the override, or the template's
    // place (its file named when it is another), that the value came from:
    //   /scenes/0/objects/3 (instance of "seat", override /components/1/seat)
    //   /scenes/0/objects/3 (instance of "seat", templates.json: /templates/0/object/name)
    std::string Locate(const std::string& file, const std::string& path) const;

private:
    struct Template {
        nlohmann::json object;
        std::string file;
        std::string path;
        size_t values = 0;  // JSON values in `object`, counted once
        bool placed = false;
    };
    // One placed object: where it is and what it is made of.
    struct Placement {
        std::string file;
        std::string path;
        std::string templateId;
        const Template* from;
        std::vector<std::string> overrides;
    };

    void PlaceIn(nlohmann::json& object, const std::string& path, const std::string& file, LoadContext& c);
    // Turns the instance at `slot` into its placed object; false on a fault
    // (reported).
    bool Place(nlohmann::json& slot, const std::string& path, const std::string& file, LoadContext& c);
    // Applies one override to `placed`, or reports why it cannot be.
    void Override(nlohmann::json& placed, const std::string& pointer, const nlohmann::json& value,
                  const std::string& at, LoadContext& c);

    std::unordered_map<std::string, Template> templates_;
    std::vector<Placement> placements_;
    size_t placedValues_ = 0;
};

}  // namespace engine
