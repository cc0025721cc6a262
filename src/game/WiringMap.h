#pragma once

#include <string>
#include <vector>

#include "platform/engine/ConfigLoader.h"

// The configuration's connections as a map a reader can follow: who calls
// whom, and through which channel.
//
// A connection is written in a callback list: its source is the object and
// field the list belongs to, its target the object (or asset) and operation it
// calls. A call of "@K.Raise" raises the channel K; a component with
// "gameEvent": "@K" listens to it, and its calls run on every raise. Each
// raise is joined with each listening call, so a line reads
//   turnHandler/PlayerTurnHandler.onTurnEnd -> @turnEnded -> flow/nextTurn.Start
// Objects are named by id (else name), components by id (else type), assets
// as @id.
class WiringMap {
public:
    struct Where {
        std::string file;
        std::string path;
    };
    struct Line {
        std::string source;        // "object/component.field" or "@asset.field"; empty when only code raises
        std::string channel;       // "K" for a line through @K, else empty
        std::string target;        // "object/component.Operation" or "@asset.Operation"; empty when nobody listens
        std::string arg;           // the fixed argument as JSON, or empty
        std::vector<Where> where;  // the connections the line is made of
        // The ids a filter matches: the source's object, component or asset,
        // and the target's.
        std::vector<std::string> sourceIds;
        std::vector<std::string> targetIds;
    };
    struct Filter {
        std::string from;
        std::string to;
        std::string channel;
    };

    // `documents` are the texts the connections were loaded from, with their
    // template instances placed (ConfigLoader::LoadDocuments gives them).
    WiringMap(const std::vector<engine::ConfigDocument>& documents,
              const std::vector<engine::ConfigConnection>& connections);

    const std::vector<Line>& Lines() const { return lines_; }
    // "source -> @channel -> target arg  (file path; ...)", with file names
    // relative to `base` when given.
    static std::string Format(const Line& line, const std::string& base = "");
    static bool Matches(const Line& line, const Filter& filter);

private:
    std::vector<Line> lines_;
};
