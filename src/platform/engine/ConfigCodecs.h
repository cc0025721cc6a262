#pragma once

#include <string>

#include "platform/engine/TypeRegistry.h"

namespace engine::codec {

// The checks and messages the value codecs share with the loader, so that a
// fault reads the same wherever it is found.

// A key or value quoted for a message, cut short.
std::string Quote(const std::string& s);
// Reports "expected <what>, found <v>" at `path`.
void Expected(LoadContext& c, const std::string& path, const std::string& what, const Json& v);
// The field names of a class, for "unknown field" messages.
std::string FieldNames(const ClassInfo& cls);
// Reports each required field of `cls` that `given` (the object written in
// the configuration) leaves out or sets to null.
void CheckRequired(const ClassInfo& cls, const Json& given, LoadContext& c, const std::string& path);

}  // namespace engine::codec
