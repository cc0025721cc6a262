#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace engine {

using Json = nlohmann::json;

class LoadContext;
class BuildContext;

// Writes a value parsed from configuration into a field (given as a pointer
// to it). Parsing happens once, at load; the setter runs for each build, so
// scene references (#id) resolve against the objects of that build.
using Setter = std::function<void(void* field, BuildContext& build)>;
using FieldParser = std::function<Setter(const Json& value, LoadContext& context, const std::string& path)>;

}  // namespace engine
