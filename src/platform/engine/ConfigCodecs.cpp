/*
 * Parses JSON configuration values into setters, closures that write an already checked value into
 * a field when an object is built. The work is split in two: parsing resolves names, checks types
 * and reports errors to the LoadContext with the path of the bad value, and running a setter
 * stores or binds the result. A scene component is known by its slot while parsing, and
 * Connections turns the slot into an object through the BuildContext at build time. Record and
 * Connections carry on after a bad entry, so one load can report several mistakes.
 */
#include "platform/engine/ConfigCodecs.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/engine/Component.h"
#include "platform/engine/ConfigText.h"

namespace engine {

namespace {

// A JSON number that a float holds (finite, within the float's range).
bool FloatOf(const Json& v, float& out) {
    if (!v.is_number()) return false;
    const double d = v.get<double>();
    // The range is tested on the double, before the cast: 1e39 is finite as a double but larger
    // than any float, so it is refused here instead of being converted out of range.
    if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) return false;
    out = static_cast<float>(d);
    return true;
}

// `out` must have room for maxCount floats. Elements past the end of a shorter array are left
// untouched, so the caller's initial values act as defaults; on failure the leading elements may
// already be overwritten.
bool FloatsOf(const Json& v, size_t minCount, size_t maxCount, float* out) {
    if (!v.is_array() || v.size() < minCount || v.size() > maxCount) return false;
    for (size_t i = 0; i < v.size(); ++i)
        if (!FloatOf(v[i], out[i])) return false;
    return true;
}

// Splits "@id.Operation" / "#id.Operation".
bool SplitCall(const std::string& call, char& prefix, std::string& id, std::string& op) {
    if (call.size() < 4 || (call[0] != '@' && call[0] != '#')) return false;
    // The last dot splits, so an id may itself hold dots: "@a.b.Go" gives id "a.b" and operation
    // "Go". A dot below index 2 would mean an empty id, and a dot at the end an empty operation.
    const size_t dot = call.rfind('.');
    if (dot == std::string::npos || dot < 2 || dot + 1 >= call.size()) return false;
    prefix = call[0];
    id = call.substr(1, dot - 1);
    op = call.substr(dot + 1);
    return true;
}

// True when a value names a scene object or component somewhere ("#id"):
// what it sets then differs from one build to the next.
bool MentionsSceneId(const Json& v) {
    if (v.is_string()) {
        const std::string& s = v.get_ref<const std::string&>();
        // A colour such as "#ff8000" counts as well. That only costs Connections a fresh bind in
        // each build, while missing a real scene id would bind its call against an empty
        // BuildContext.
        return !s.empty() && s[0] == '#';
    }
    if (v.is_structured())
        for (const Json& e : v)
            if (MentionsSceneId(e)) return true;
    return false;
}

std::string OperationNames(const ClassInfo& cls) {
    std::string s;
    for (auto& o : cls.operations) s += (s.empty() ? "" : ", ") + o.name;
    return s.empty() ? "none" : s;
}

}  // namespace

// ---------------------------------------------------------------------------
// Leaf codecs

namespace codec {

std::string Quote(const std::string& s) { return "\"" + Excerpt(s) + "\""; }

void Expected(LoadContext& c, const std::string& path, const std::string& what, const Json& v) {
    c.Error(path, "expected " + what + ", found " + Describe(v));
}

std::string FieldNames(const ClassInfo& cls) {
    std::string s;
    for (auto& f : cls.fields) s += (s.empty() ? "" : ", ") + f.name;
    return s.empty() ? "none" : s;
}

void CheckRequired(const ClassInfo& cls, const Json& given, LoadContext& c, const std::string& path) {
    for (const FieldInfo& f : cls.fields) {
        if (!f.required) continue;
        // An explicit null counts as missing, and the message says which of the two it was. The
        // path names the absent field itself, not the record.
        const auto it = given.find(f.name);
        if (it == given.end() || it->is_null())
            c.Error(path + "/" + f.name,
                    cls.name + " needs \"" + f.name + "\" (" + (it == given.end() ? "missing" : "null") + ")");
    }
}

Setter Bool(const Json& v, LoadContext& c, const std::string& path) {
    if (!v.is_boolean()) {
        Expected(c, path, "true or false", v);
        return nullptr;
    }
    return detail::Assign<bool>(v.get<bool>());
}

Setter Int(const Json& v, LoadContext& c, const std::string& path) {
    // An unsigned JSON integer above INT64_MAX must not wrap to a negative one.
    const bool fits = v.is_number_unsigned()
                          ? v.get<uint64_t>() <= static_cast<uint64_t>(INT32_MAX)
                          : v.is_number_integer() && v.get<int64_t>() >= INT32_MIN && v.get<int64_t>() <= INT32_MAX;
    // A JSON float such as 4.0 is refused too, since neither integer test accepts it; 3000000000
    // fails the unsigned one.
    if (!fits) {
        Expected(c, path, "a whole number from -2147483648 to 2147483647", v);
        return nullptr;
    }
    return detail::Assign<int>(static_cast<int>(v.get<int64_t>()));
}

Setter Float(const Json& v, LoadContext& c, const std::string& path) {
    float f = 0;
    if (!FloatOf(v, f)) {
        Expected(c, path, "a number", v);
        return nullptr;
    }
    return detail::Assign<float>(f);
}

Setter String(const Json& v, LoadContext& c, const std::string& path) {
    if (!v.is_string()) {
        Expected(c, path, "a string", v);
        return nullptr;
    }
    return detail::Assign<std::string>(v.get<std::string>());
}

Setter StringList(const Json& v, LoadContext& c, const std::string& path) {
    std::vector<std::string> out;
    if (!v.is_array()) {
        Expected(c, path, "an array of strings", v);
        return nullptr;
    }
    for (size_t i = 0; i < v.size(); ++i) {
        if (!v[i].is_string()) {
            Expected(c, path + "/" + std::to_string(i), "a string", v[i]);
            return nullptr;
        }
        out.push_back(v[i].get<std::string>());
    }
    return detail::Assign(std::move(out));
}

Setter Vector2(const Json& v, LoadContext& c, const std::string& path) {
    float f[2] = {0, 0};
    if (!FloatsOf(v, 2, 2, f)) {
        Expected(c, path, "[x, y]", v);
        return nullptr;
    }
    return detail::Assign(engine::Vec2{f[0], f[1]});
}

Setter Vector3(const Json& v, LoadContext& c, const std::string& path) {
    // z stays 0 when only two numbers are given: [3, 4] sets (3, 4, 0).
    float f[3] = {0, 0, 0};
    if (!FloatsOf(v, 2, 3, f)) {
        Expected(c, path, "[x, y] or [x, y, z]", v);
        return nullptr;
    }
    return detail::Assign(engine::Vec3{f[0], f[1], f[2]});
}

Setter Color(const Json& v, LoadContext& c, const std::string& path) {
    float f[4] = {1, 1, 1, 1};
    if (v.is_string()) {
        const std::string s = v.get<std::string>();
        // Seven characters give red, green and blue, nine add alpha. The digit test comes first so
        // that std::stoi below gets two hex digits at each step and cannot throw.
        const bool ok = (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
                        s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
        if (ok) {
            // For "#ff8000" the pairs start at 1, 3 and 5, giving 1, 128/255 (about 0.5) and 0;
            // the loop ends at 7 and alpha keeps its initial 1.
            for (size_t i = 0; i * 2 + 1 < s.size(); ++i)
                f[i] = static_cast<float>(std::stoi(s.substr(1 + i * 2, 2), nullptr, 16)) / 255.0f;
            return detail::Assign(engine::Rgba{f[0], f[1], f[2], f[3]});
        }
    } else if (FloatsOf(v, 3, 4, f)) {
        return detail::Assign(engine::Rgba{f[0], f[1], f[2], f[3]});
    }
    Expected(c, path, "a colour as [r, g, b, a] from 0 to 1 or \"#rrggbb[aa]\"", v);
    return nullptr;
}

bool IsNull(const Json& v) { return v.is_null(); }

std::string Describe(const Json& v) { return DescribeJson(v); }

bool IsAssetName(const Json& v) {
    return v.is_string() && !v.get_ref<const std::string&>().empty() && v.get_ref<const std::string&>()[0] == '@';
}

// A value that is no object gives null with no error, so the caller has to report that case or try
// another form. An unknown key is an error but does not hide the wanted one, whose value is still
// returned.
const Json* OnlyMember(const Json& v, const char* key, LoadContext& c, const std::string& path) {
    if (!v.is_object()) return nullptr;
    const Json* found = nullptr;
    for (auto it = v.begin(); it != v.end(); ++it) {
        if (it.key() == key)
            found = &it.value();
        else
            c.Error(path + "/" + PointerToken(it.key()),
                    "unknown key " + Quote(it.key()) + " (expected " + Quote(key) + ")");
    }
    if (!found) c.Error(path, std::string("expected {\"") + key + "\": value}");
    return found;
}

int ArraySize(const Json& v, LoadContext& c, const std::string& path, const std::string& expected) {
    if (!v.is_array()) {
        Expected(c, path, expected, v);
        return -1;
    }
    return static_cast<int>(v.size());
}

const Json& ArrayAt(const Json& v, int index) { return v[static_cast<size_t>(index)]; }

Object* AssetRef(const Json& v, LoadContext& c, const std::string& path, const std::string& expected,
                 const std::function<bool(Object*)>& fits) {
    if (!v.is_string() || v.get<std::string>().size() < 2 || v.get<std::string>()[0] != '@') {
        Expected(c, path, "\"@id\" of " + expected, v);
        return nullptr;
    }
    const std::string id = v.get<std::string>().substr(1);
    Object* o = c.FindAsset(id);
    if (!o) {
        c.Error(path, "unknown asset \"@" + Excerpt(id) + "\" (expected " + expected + ")");
        return nullptr;
    }
    if (!fits(o)) {
        c.Error(path, "\"@" + Excerpt(id) + "\" is " + (o->Class() ? "a " + o->Class()->name : "of another type") +
                          ", expected " + expected);
        return nullptr;
    }
    return o;
}

// Gives the component's slot, not a pointer, because a parsed value is used for build after build
// and the object in the slot differs from one to the next. `cls`, if given, is written only on
// success; -1 follows each reported error.
int SceneComponentRef(const Json& v, LoadContext& c, const std::string& path, const std::string& expected,
                      const std::function<bool(Object*)>& fits, const ClassInfo** cls) {
    if (!v.is_string() || v.get<std::string>().size() < 2 || v.get<std::string>()[0] != '#') {
        Expected(c, path, "\"#id\" of a " + expected + " component", v);
        return -1;
    }
    const std::string id = v.get<std::string>().substr(1);
    if (!c.InScene()) {
        c.Error(path, "\"#" + Excerpt(id) + "\": data assets cannot refer to scene components");
        return -1;
    }
    const LoadContext::SceneId* sid = c.FindSceneId(id);
    if (!sid) {
        c.Error(path, "unknown id \"#" + Excerpt(id) + "\" in this scene (expected a " + expected + " component)");
        return -1;
    }
    if (sid->isObject) {
        c.Error(path, "\"#" + Excerpt(id) + "\" is an object, expected a " + expected + " component");
        return -1;
    }
    // `fits` wants an object to test, so it gets the class's prototype in place of the component,
    // which is known here only by class and slot.
    if (!fits(c.Prototype(sid->cls))) {
        c.Error(path, "\"#" + Excerpt(id) + "\" is a " + sid->cls->name + ", expected a " + expected);
        return -1;
    }
    if (cls) *cls = sid->cls;
    return sid->slot;
}

int SceneObjectRef(const Json& v, LoadContext& c, const std::string& path) {
    if (!v.is_string() || v.get<std::string>().size() < 2 || v.get<std::string>()[0] != '#') {
        Expected(c, path, "\"#id\" of a scene object", v);
        return -1;
    }
    const std::string id = v.get<std::string>().substr(1);
    if (!c.InScene()) {
        c.Error(path, "\"#" + Excerpt(id) + "\": data assets cannot refer to scene objects");
        return -1;
    }
    const LoadContext::SceneId* sid = c.FindSceneId(id);
    if (!sid || !sid->isObject) {
        c.Error(path, "unknown object id \"#" + Excerpt(id) + "\" in this scene");
        return -1;
    }
    return sid->slot;
}

// The setter keeps pointers to the FieldInfo of `cls`, so the class description must outlive it.
// Fields that are not given are left as the record had them.
Setter Record(const ClassInfo& cls, const Json& v, LoadContext& c, const std::string& path) {
    if (!v.is_object()) {
        Expected(c, path, "an object with the fields of " + cls.name, v);
        return nullptr;
    }
    std::vector<std::pair<const FieldInfo*, Setter>> fields;
    for (auto it = v.begin(); it != v.end(); ++it) {
        const FieldInfo* f = cls.FindField(it.key());
        if (!f) {
            c.Error(path + "/" + PointerToken(it.key()),
                    "unknown field " + Quote(it.key()) + " of " + cls.name + " (fields: " + FieldNames(cls) + ")");
            continue;
        }
        // A field whose parse fails is kept with its null setter; the loop in the returned setter
        // skips it, and the record's other fields are still set.
        fields.emplace_back(f, f->parse(it.value(), c, path + "/" + PointerToken(it.key())));
    }
    CheckRequired(cls, v, c, path);
    return [fields = std::move(fields)](void* record, BuildContext& b) {
        for (auto& [f, setter] : fields)
            if (setter) setter(f->access(record), b);
    };
}

// Each array item goes through the same steps: read its form, split the call, find the target's
// class, find the operation, settle the argument. A failure drops that item alone and goes on to
// the next, so the returned setter wires the remaining connections in array order.
Setter Connections(std::type_index argument, const std::string& argumentName, const Json& v, LoadContext& c,
                   const std::string& path) {
    struct Entry {
        const OperationInfo* op = nullptr;
        Object* asset = nullptr;
        const ClassInfo* cls = nullptr;
        int slot = -1;
        Setter fixed;
        // A call on an asset with nothing of the scene in its argument is the
        // same in every build: bound once here, copied into each build's list.
        Callback bound;
    };
    if (!v.is_array()) {
        Expected(c, path, "an array of connections", v);
        return nullptr;
    }
    std::vector<Entry> entries;
    for (size_t i = 0; i < v.size(); ++i) {
        const std::string at = path + "/" + std::to_string(i);
        const Json& item = v[i];
        const Json* call = nullptr;
        const Json* arg = nullptr;
        if (item.is_string()) {
            call = &item;
        } else if (item.is_object()) {
            for (auto it = item.begin(); it != item.end(); ++it) {
                if (it.key() == "call")
                    call = &it.value();
                else if (it.key() == "arg")
                    arg = &it.value();
                else
                    c.Error(at + "/" + PointerToken(it.key()),
                            "unknown key " + Quote(it.key()) + " (expected \"call\" or \"arg\")");
            }
        }
        char prefix = 0;
        std::string id, opName;
        // `call` is still null for an item that is neither a string nor an object and for an
        // object without "call", so this one test covers them along with a malformed text.
        if (!call || !call->is_string() || !SplitCall(call->get<std::string>(), prefix, id, opName)) {
            c.Error(at, "expected a connection \"@id.Operation\" or {\"call\": \"#id.Operation\", \"arg\": value}");
            continue;
        }
        const std::string callPath = item.is_object() ? at + "/call" : at;
        Entry e;
        if (prefix == '@') {
            e.asset = c.FindAsset(id);
            if (!e.asset) {
                c.Error(callPath, "unknown asset \"@" + Excerpt(id) + "\"");
                continue;
            }
            e.cls = e.asset->Class();
        } else {
            if (!c.InScene()) {
                c.Error(callPath, "a data asset's callback list cannot call the scene component \"#" + Excerpt(id) +
                                      "\"; connect it through an event channel");
                continue;
            }
            const LoadContext::SceneId* sid = c.FindSceneId(id);
            if (!sid || sid->isObject) {
                c.Error(callPath, "unknown component id \"#" + Excerpt(id) + "\" in this scene");
                continue;
            }
            e.cls = sid->cls;
            e.slot = sid->slot;
        }
        if (!e.cls) {
            c.Error(callPath, Quote(std::string(1, prefix) + id) + " has no registered class");
            continue;
        }
        e.op = e.cls->FindOperation(opName);
        if (!e.op) {
            c.Error(callPath, "unknown operation " + Quote(opName) + " of " + e.cls->name +
                                  " (operations: " + OperationNames(*e.cls) + ")");
            continue;
        }
        // Three cases: an operation without an argument fits a list of any type but refuses a
        // fixed "arg"; a fixed "arg" takes precedence, so the list's own type is not compared;
        // otherwise the two types must be identical, with no conversion such as int to float.
        if (!e.op->hasArgument) {
            if (arg) {
                c.Error(at + "/arg", e.cls->name + "." + opName + " takes no argument");
                continue;
            }
        } else if (arg) {
            e.fixed = e.op->parseArgument(*arg, c, at + "/arg");
            if (!e.fixed) continue;
        } else if (argument != e.op->argumentType) {
            c.Error(callPath, e.cls->name + "." + opName + " takes " + e.op->argumentTypeName +
                                  " but this list passes " + argumentName + "; give a fixed \"arg\"");
            continue;
        }
        // Noted only after the checks above have passed, so a dropped item leaves no record. For a
        // fixed argument the note has its JSON text, otherwise an empty string.
        c.NoteConnection(at, std::string(1, prefix) + id + "." + opName, arg ? arg->dump() : std::string());
        // A scene target needs its built object, and an argument naming a scene id needs the real
        // BuildContext, so both wait for the setter; the empty `none` is enough for the rest.
        if (e.asset && !(arg && MentionsSceneId(*arg))) {
            CallTarget target;
            target.self = e.cls->fromObject(e.asset);
            BuildContext none;
            e.bound = e.op->bind(target, e.fixed ? &e.fixed : nullptr, none);
        }
        entries.push_back(std::move(e));
    }
    return [entries = std::move(entries)](void* field, BuildContext& b) {
        auto& calls = *static_cast<std::vector<Callback>*>(field);
        // Emptying first makes a repeated run replace the calls; appending would wire each
        // connection twice.
        calls.clear();
        calls.reserve(entries.size());
        for (const Entry& e : entries) {
            if (e.bound) {
                calls.push_back(e.bound);
                continue;
            }
            CallTarget target;
            if (e.asset) {
                target.self = e.cls->fromObject(e.asset);
            } else {
                Object* o = b.components[e.slot];
                // A slot may be empty in this build; its connection is then left out, and the list
                // ends up shorter than `entries`.
                if (!o) continue;
                target.self = e.cls->fromObject(o);
                target.owner = static_cast<Component*>(o)->OwnerRef();
                target.scene = true;
            }
            calls.push_back(e.op->bind(target, e.fixed ? &e.fixed : nullptr, b));
        }
    };
}

}  // namespace codec

namespace detail {

// Both bounds are included, and NaN fails both comparisons, so it is reported too. Nothing is
// returned: the check only adds an error, and a caller cannot tell the outcome from the call
// itself.
void CheckRange(double value, Range range, bool whole, const DataAsset* variable, LoadContext& c,
                const std::string& path) {
    if (value >= range.low && value <= range.high) return;
    // Whole numbers go through long long because a stream prints a double of 1000000 as 1e+06. A
    // range of 1 to 10 with the value 12 then reads "from 1 to 10, found 12".
    auto number = [whole](double x) {
        if (whole) return std::to_string(static_cast<long long>(x));
        std::ostringstream s;
        s << x;
        return s.str();
    };
    // With `variable` set, the message also names that asset, and its file and path when the file
    // is known, since the number out of range stands there and not at `path`.
    c.Error(path, std::string("expected ") + (whole ? "a whole number" : "a number") + " from " + number(range.low) +
                      " to " + number(range.high) + ", found " + number(value) +
                      (variable ? " (the value of \"@" + Excerpt(variable->Id()) + "\"" +
                                      (variable->SourceFile().empty()
                                           ? std::string()
                                           : ", " + variable->SourceFile() + ": " + variable->SourcePath()) +
                                      ")"
                                : std::string()));
}

}  // namespace detail

}  // namespace engine
