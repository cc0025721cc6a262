/*
 * Turns JSON configuration documents into data assets, object templates and scene blueprints in a
 * World, and gathers faults as a list with file and path instead of stopping at the first.
 * Loader::Run drives the steps in a fixed order: read and check the documents, place template
 * instances, create assets, set their fields, compile scenes, compile templates, run the deferred
 * checks. Assets exist before fields are parsed, and a scene's ids are collected before its
 * objects are compiled, so references may point forward and across files. The Loader is also the
 * LoadContext given to field parsers, so its current file and id scope must be set before a parser
 * runs. The ConfigLoader functions at the end read folders, parse ahead of time and wrap one
 * Loader per load.
 */
#include "platform/engine/ConfigLoader.h"

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <unordered_map>
#include <unordered_set>

#include "platform/engine/Blueprint.h"
#include "platform/engine/ConfigCodecs.h"
#include "platform/engine/ConfigText.h"
#include "platform/engine/TemplateInstances.h"
#include "platform/engine/World.h"

namespace engine {

// Gives "a.json: /scenes/0/name: message"; with an empty path the middle part is left out, as for
// faults that concern the whole file.
std::string ConfigError::ToString() const {
    std::string s = file;
    if (!path.empty()) s += ": " + path;
    return s + ": " + message;
}

namespace {

using codec::CheckRequired;
using codec::Describe;
using codec::Expected;
using codec::FieldNames;
using codec::Quote;

// GroupRoot, PendingAsset and the loader's maps hold pointers into this JSON for the rest of Run,
// so the tree must not change once its instances are placed.
struct ParsedDocument {
    std::string file;
    // The reading kept with the document, when nothing is placed into it; or
    // the loader's own copy, which template instances are placed into.
    std::shared_ptr<const Json> shared;
    Json own;
    const Json& json() const { return shared ? *shared : own; }
};

// One top-level object of a scene or template, with where it was written.
struct GroupRoot {
    const Json* json;
    std::string path;
    // Kept per root, since the roots of one scene can come from several files and an error must
    // name the right one.
    std::string file;
};

// Serves a single run: the pending lists and maps are filled as Run goes and are not cleared, and
// they point into documents that live only as long as Run does.
class Loader : public LoadContext {
public:
    Loader(World& world, std::vector<ConfigError>& errors, std::vector<ConfigConnection>* wiring)
        : world_(world), errors_(errors), wiring_(wiring) {}

    TypeRegistry& Registry() override { return world_.Registry(); }
    // Past kMaxErrors a fault is only counted. With 130 faults, 100 are listed and LoadDocuments
    // closes the list with "and 30 more error(s)".
    void Error(const std::string& path, const std::string& what) override {
        if (errors_.size() < kMaxErrors)
            errors_.push_back({file_, instances_.Locate(file_, path), what});
        else
            ++unlisted_;
    }
    Object* FindAsset(const std::string& id) override { return world_.FindAsset(id); }
    // Does more than look up: it also records, for the field being parsed, what sort of root the
    // id lies under, and marks slots that a build keeping its root must map. Gives null outside
    // CompileGroup. The pointer leads into the scope's map, so it must not be held beyond the
    // group's compilation.
    const SceneId* FindSceneId(const std::string& id) override {
        if (!scope_) return nullptr;
        auto it = scope_->ids.find(id);
        if (it == scope_->ids.end()) return nullptr;
        // An id under a persistent root sets neither flag. An id is never both in place and kept,
        // because InPlaceRoot is false for a persistent root.
        if (it->second.inPlace)
            reachesInPlace_ = true;
        else if (!it->second.kept)
            reachesRenewed_ = true;
        // Named by what every build sets again: a build keeping its root
        // must note where it is.
        if (!compilingKept_ && it->second.kept) {
            // Objects and components are numbered separately, so slot 3 can be one of each; a
            // single list of marks would mix them up.
            std::vector<char>& named = it->second.isObject ? namedObjects_ : namedComponents_;
            const size_t at = static_cast<size_t>(it->second.slot);
            // Grown on demand: naming slot 5 first makes six entries. NoteKeptMapping reads a slot
            // past the end as not named.
            if (named.size() <= at) named.resize(at + 1, 0);
            named[at] = 1;
        }
        return &it->second;
    }
    bool InScene() const override { return scope_ != nullptr; }
    // Makes one object per class on first request and keeps it for the whole load. Gives null for
    // a null class and for one without a create function.
    Object* Prototype(const ClassInfo* cls) override {
        auto& slot = prototypes_[cls];
        if (!slot && cls && cls->create) slot = cls->create();
        return slot.get();
    }
    // Reads the template's JSON rather than its blueprint, which may not be compiled yet. Only the
    // root object's own components count, not those of its children; entries without a known type
    // are passed over. An asset that has no template object gives an empty list.
    std::vector<const ClassInfo*> TemplateRootClasses(Object* templateAsset) override {
        std::vector<const ClassInfo*> out;
        auto it = templateObjects_.find(templateAsset);
        if (it == templateObjects_.end()) return out;
        // Only a field that clones the template asks: it is built on its own.
        cloned_.insert(templateAsset);
        const Json& obj = *it->second;
        if (obj.is_object() && obj.contains("components") && obj["components"].is_array())
            for (const Json& comp : obj["components"])
                if (comp.is_object() && comp.contains("type") && comp["type"].is_string())
                    if (const ClassInfo* cls = Registry().Find(comp["type"].get<std::string>())) out.push_back(cls);
        return out;
    }

    // Keeps the path twice, as parsed and as located by instances_. Without a wiring list the call
    // does nothing.
    void NoteConnection(const std::string& path, const std::string& call, const std::string& arg) override {
        if (wiring_) wiring_->push_back({file_, path, call, arg, instances_.Locate(file_, path)});
    }
    // The file is stored with the check because file_ has moved on by the time Run calls it.
    void Defer(std::function<void(LoadContext&)> check) override { deferred_.emplace_back(file_, std::move(check)); }

    void Run(const std::vector<ConfigDocument>& documents, std::vector<ConfigDocument>* placed);
    const std::string& CurrentFile() const { return file_; }
    size_t Unlisted() const { return unlisted_; }

    // A broken file can hold thousands of faults; the first ones are enough
    // to mend it, and the list stays readable.
    static constexpr size_t kMaxErrors = 100;

private:
    // The ids and slot counts of one scene or one template. It lives inside a single CompileGroup
    // call, so the same "#id" can be used in two scenes.
    struct Scope {
        std::unordered_map<std::string, SceneId> ids;
        int componentSlots = 0;
        int objectSlots = 0;
    };
    // An asset that exists but whose fields are not set yet. Nothing here is owned: the world has
    // the asset and the document has the JSON.
    struct PendingAsset {
        const ParsedDocument* doc;
        const Json* json;
        std::string path;
        Object* asset;
    };

    bool CheckDocument(ParsedDocument& doc);
    void CreateAssets(const ParsedDocument& doc);
    void SetAssetFields(const PendingAsset& pending);
    void CollectIds(const Json& obj, const std::string& path, Scope& scope, bool kept, bool inPlace);
    void CompileObject(const Json& obj, const std::string& path, ObjectBlueprint& out, int& nextObject,
                       int& nextComponent, bool kept, bool inPlace);
    void CompileGroup(const std::vector<GroupRoot>& roots, BlueprintGroup& group, bool scene);
    void RefuseInPlaceChildren(ObjectBlueprint& object, const std::string& path);
    // Notes under a persistent root what a later build keeping it must map;
    // true when anything below `object` needs it.
    bool NoteKeptMapping(ObjectBlueprint& object);
    void CompileTemplates();

    World& world_;
    std::vector<ConfigError>& errors_;
    std::vector<ConfigConnection>* wiring_;
    // The file that errors, connections and deferred checks are booked under. Each step sets it
    // before it turns to another document or root; a missed assignment would blame the wrong file.
    std::string file_;
    size_t unlisted_ = 0;
    // Set only while CompileGroup compiles objects, for templates as well as scenes. While asset
    // fields are parsed it is null, so "#id" lookups find nothing there.
    Scope* scope_ = nullptr;
    std::unordered_map<const ClassInfo*, std::unique_ptr<Object>> prototypes_;
    // Holds only templates that have an "object" key; the pointers lead into the parsed documents.
    std::unordered_map<Object*, const Json*> templateObjects_;
    std::vector<PendingAsset> pendingAssets_;
    std::vector<std::pair<std::string, std::function<void(LoadContext&)>>> deferred_;
    std::vector<std::pair<const ParsedDocument*, ObjectTemplate*>> pendingTemplates_;
    std::unordered_set<Object*> cloned_;
    TemplateInstances instances_;
    // Set when a field being parsed names an object or component of the
    // scene that is not kept across its builds.
    bool reachesRenewed_ = false;
    // Set when it names one of a root renewed in place.
    bool reachesInPlace_ = false;
    // While a persistent root is compiled; and the slots of kept objects and
    // components that the rest of the scene names.
    bool compilingKept_ = false;
    // Indexed by slot and emptied for each group, since slots start again at 0 there.
    std::vector<char> namedObjects_, namedComponents_;
};

// Checks only the top level and reports all its faults before answering. A document that fails is
// left out of the rest of the run, while the others go on.
bool Loader::CheckDocument(ParsedDocument& doc) {
    file_ = doc.file;
    const Json& j = doc.json();
    if (!j.is_object()) {
        Error("", "expected a JSON object at the top, found " + Describe(j));
        return false;
    }
    bool ok = true;
    // Compared as a JSON number, so the string "1" is refused.
    if (!j.contains("format") || j["format"] != 1) {
        Error("/format", "expected \"format\": 1");
        ok = false;
    }
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& k = it.key();
        if (k == "format") continue;
        // Only the kind of value matters here; the mark itself is read by IsPresentation.
        if (k == "presentation") {
            if (!it.value().is_boolean()) {
                Expected(*this, "/" + PointerToken(k), "true or false", it.value());
                ok = false;
            }
            continue;
        }
        // CreateAssets and Run index these sections as arrays without asking again, so a section
        // of another kind has to keep the document out.
        if (k != "assets" && k != "templates" && k != "scenes") {
            Error("/" + PointerToken(k), "unknown section " + Quote(k) +
                                             " (expected \"assets\", \"templates\", \"scenes\" or \"presentation\")");
            ok = false;
        } else if (!it.value().is_array()) {
            Expected(*this, "/" + PointerToken(k), "an array", it.value());
            ok = false;
        }
    }
    return ok;
}

// Creates the assets and templates without their fields and puts them into the world. Run does
// this for all documents before it sets a single field, which lets an asset in the first file
// refer to one in the last.
void Loader::CreateAssets(const ParsedDocument& doc) {
    file_ = doc.file;
    // Returns a plain pointer that owns nothing, or null once the fault has been reported.
    auto create = [&](const Json& def, const std::string& path, bool isTemplate) -> Object* {
        if (!def.is_object()) {
            Expected(*this, path, "an object", def);
            return nullptr;
        }
        if (!def.contains("id") || !def["id"].is_string() || def["id"].get<std::string>().empty()) {
            Error(path + "/id", "expected a non-empty string id");
            return nullptr;
        }
        const std::string id = def["id"].get<std::string>();
        if (id.find_first_of("@#.") != std::string::npos) {
            Error(path + "/id", "ids may not contain '@', '#' or '.'");
            return nullptr;
        }
        // Assets and templates share one set of ids, and the world may hold some from earlier
        // documents, so a data asset and a template with the same id clash even across files. The
        // first one stays.
        if (world_.FindAsset(id)) {
            Error(path + "/id", "duplicate asset id \"@" + Excerpt(id) + "\"");
            return nullptr;
        }
        std::unique_ptr<Object> made;
        const ClassInfo* cls = nullptr;
        if (isTemplate) {
            // Relies on LoadDocuments having registered ObjectTemplate before the run.
            cls = Registry().Find<ObjectTemplate>();
            made = std::make_unique<ObjectTemplate>();
        } else {
            if (!def.contains("type") || !def["type"].is_string()) {
                Error(path + "/type", "expected the asset's type name");
                return nullptr;
            }
            const std::string type = def["type"].get<std::string>();
            cls = Registry().Find(type);
            if (!cls || cls->kind != ClassKind::Asset) {
                Error(path + "/type", "unknown data asset type " + Quote(type));
                return nullptr;
            }
            if (!cls->create) {
                Error(path + "/type", Quote(type) + " is abstract; name one of its concrete types");
                return nullptr;
            }
            made = cls->create();
        }
        // SetAssetFields gets the class back from the asset to look up its fields, so it must be
        // set here.
        made->SetClass(cls);
        made->SetId(id);
        // The cast holds because the class was checked to be of the Asset kind, or the object was
        // made as an ObjectTemplate. Ownership passes on to the world.
        auto* asset = static_cast<DataAsset*>(made.release());
        asset->SetSource(file_, path);
        world_.AddAsset(std::unique_ptr<DataAsset>(asset));
        return asset;
    };
    const Json& j = doc.json();
    if (j.contains("assets"))
        for (size_t i = 0; i < j["assets"].size(); ++i) {
            const std::string path = "/assets/" + std::to_string(i);
            if (Object* a = create(j["assets"][i], path, false))
                pendingAssets_.push_back({&doc, &j["assets"][i], path, a});
        }
    if (j.contains("templates"))
        for (size_t i = 0; i < j["templates"].size(); ++i) {
            const std::string path = "/templates/" + std::to_string(i);
            const Json& def = j["templates"][i];
            if (Object* a = create(def, path, true)) {
                // The template is already in the world at this point; without an object it is only
                // left out of the lists to compile.
                if (!def.contains("object")) {
                    Error(path + "/object", "expected the template's object");
                    continue;
                }
                // The address itself matters later: CompileTemplates compares against it to work
                // out the template's index for error paths.
                templateObjects_[a] = &def["object"];
                pendingTemplates_.emplace_back(&doc, static_cast<ObjectTemplate*>(a));
            }
        }
}

// Runs each parsed setter at once on the finished asset, whereas a component's setters are stored
// in its blueprint for later builds.
void Loader::SetAssetFields(const PendingAsset& pending) {
    file_ = pending.doc->file;
    const ClassInfo* cls = pending.asset->Class();
    // An empty context, as these setters run during loading and not as part of a build.
    BuildContext none;
    for (auto it = pending.json->begin(); it != pending.json->end(); ++it) {
        if (it.key() == "id" || it.key() == "type") continue;
        const std::string path = pending.path + "/" + PointerToken(it.key());
        const FieldInfo* f = cls->FindField(it.key());
        if (!f) {
            Error(path,
                  "unknown field " + Quote(it.key()) + " of " + cls->name + " (fields: " + FieldNames(*cls) + ")");
            continue;
        }
        // The setter may be empty; the field then keeps the value it had when the asset was
        // created.
        Setter s = f->parse(it.value(), *this, path);
        if (s) s(f->access(cls->fromObject(pending.asset)), none);
    }
    // Looks at what was written, not at the asset, because a default left in the asset cannot be
    // told from a value that was given.
    CheckRequired(*cls, *pending.json, *this, pending.path);
}

// First pass over a scene: enters each id with its slot before any field is parsed. It counts in
// the order CompileObject does, the object, then its components, then its children, and the two
// must stay in step because setters get their slots from here. A root with two components and a
// child with one gives objects 0 and 1, and components 0, 1 and 2.
void Loader::CollectIds(const Json& obj, const std::string& path, Scope& scope, bool kept, bool inPlace) {
    if (!obj.is_object()) return;
    const int objectSlot = scope.objectSlots++;
    if (obj.contains("id")) {
        if (!obj["id"].is_string() || obj["id"].get<std::string>().empty()) {
            // Objects and components share this map, so an object and a component with the same id
            // clash too. On a duplicate, emplace leaves the first entry in place and references go
            // to that one.
            Error(path + "/id", "expected a non-empty string id");
        } else if (!scope.ids.emplace(obj["id"].get<std::string>(), SceneId{objectSlot, true, nullptr, kept, inPlace})
                        .second) {
            Error(path + "/id", "duplicate id \"#" + Excerpt(obj["id"].get<std::string>()) + "\" in this scene");
        }
    }
    if (obj.contains("components") && obj["components"].is_array()) {
        const Json& comps = obj["components"];
        for (size_t i = 0; i < comps.size(); ++i) {
            // Taken before the checks below, so a component without an id or with a fault still
            // uses up its number, as it does in CompileObject.
            const int slot = scope.componentSlots++;
            const Json& comp = comps[i];
            const std::string cpath = path + "/components/" + std::to_string(i);
            if (!comp.is_object() || !comp.contains("id")) continue;
            if (!comp["id"].is_string() || comp["id"].get<std::string>().empty()) {
                Error(cpath + "/id", "expected a non-empty string id");
                continue;
            }
            const ClassInfo* cls = comp.contains("type") && comp["type"].is_string()
                                       ? Registry().Find(comp["type"].get<std::string>())
                                       : nullptr;
            // The id is not entered in this case, so references to it find nothing either.
            if (!cls || cls->kind != ClassKind::Component) continue;  // reported when compiled
            if (!scope.ids.emplace(comp["id"].get<std::string>(), SceneId{slot, false, cls, kept, inPlace}).second)
                Error(cpath + "/id", "duplicate id \"#" + Excerpt(comp["id"].get<std::string>()) + "\" in this scene");
        }
    }
    if (obj.contains("children") && obj["children"].is_array())
        for (size_t i = 0; i < obj["children"].size(); ++i)
            CollectIds(obj["children"][i], path + "/children/" + std::to_string(i), scope, kept, inPlace);
}

// Second pass: fills the blueprint and parses the component fields, which is when "#id" references
// are resolved, so scope_ must be set. Here `kept` is also true under a root renewed in place,
// unlike the `kept` given to CollectIds, which means persistent only.
void Loader::CompileObject(const Json& obj, const std::string& path, ObjectBlueprint& out, int& nextObject,
                           int& nextComponent, bool kept, bool inPlace) {
    out.slot = nextObject++;
    if (!obj.is_object()) {
        Expected(*this, path, "a scene object", obj);
        return;
    }
    BuildContext none;
    // Runs the setter straight on the blueprint's own member, so the target must have the type the
    // codec writes. An empty setter leaves the blueprint's default.
    auto read = [&](const Setter& s, void* target) {
        if (s) s(target, none);
    };
    for (auto it = obj.begin(); it != obj.end(); ++it) {
        const std::string& k = it.key();
        const Json& v = it.value();
        const std::string at = path + "/" + PointerToken(k);
        if (k == "id") {
            // A value that is not a string is passed over quietly, since CollectIds has already
            // reported it.
            if (v.is_string()) out.id = v.get<std::string>();
        } else if (k == "name") {
            read(codec::String(v, *this, at), &out.name);
        } else if (k == "tag") {
            read(codec::String(v, *this, at), &out.tag);
        } else if (k == "layer") {
            read(codec::String(v, *this, at), &out.layer);
        } else if (k == "active") {
            read(codec::Bool(v, *this, at), &out.active);
        } else if (k == "persistent") {
            read(codec::Bool(v, *this, at), &out.persistent);
        } else if (k == "renewedInPlace") {
            read(codec::Bool(v, *this, at), &out.renewedInPlace);
        } else if (k == "position") {
            read(codec::Vector3(v, *this, at), &out.position);
        } else if (k == "rotation") {
            read(codec::Float(v, *this, at), &out.rotation);
        } else if (k == "scale") {
            // One number scales all axes alike: 2 becomes {2, 2, 2}.
            if (v.is_number()) {
                const float s = v.get<float>();
                out.scale = {s, s, s};
            } else {
                read(codec::Vector3(v, *this, at), &out.scale);
            }
        } else if (k != "components" && k != "children") {
            Error(
                at,
                "unknown key " + Quote(k) +
                    " of a scene object (expected id, name, tag, layer, active, persistent, renewedInPlace, position, "
                    "rotation, scale, components, children)");
        }
    }
    // With id "door" and no name the object is called "door"; with neither it is called "Object".
    if (out.name.empty()) out.name = out.id.empty() ? "Object" : out.id;

    // Components, then children, are handled after the key loop and not in the order the JSON
    // yields its keys, since the slots must come out as CollectIds counted them.
    if (obj.contains("components")) {
        const Json& comps = obj["components"];
        if (!comps.is_array()) {
            Expected(*this, path + "/components", "an array of components", comps);
        } else {
            for (size_t i = 0; i < comps.size(); ++i) {
                const std::string cpath = path + "/components/" + std::to_string(i);
                const Json& comp = comps[i];
                ComponentBlueprint cb;
                // Counted before the checks: the `continue`s below drop a faulty component from
                // the blueprint, but its number stays used and later components keep theirs.
                cb.slot = nextComponent++;
                if (!comp.is_object() || !comp.contains("type") || !comp["type"].is_string()) {
                    Error(cpath + "/type", "expected the component's type name");
                    continue;
                }
                const std::string type = comp["type"].get<std::string>();
                cb.cls = Registry().Find(type);
                if (!cb.cls || cb.cls->kind != ClassKind::Component) {
                    Error(cpath + "/type", "unknown component type " + Quote(type));
                    continue;
                }
                // The check also guarantees that Prototype has something to create when the field
                // offsets are measured below.
                if (!cb.cls->create) {
                    Error(cpath + "/type", Quote(type) + " is abstract; name one of its concrete types");
                    continue;
                }
                for (auto it = comp.begin(); it != comp.end(); ++it) {
                    const std::string& k = it.key();
                    const std::string at = cpath + "/" + PointerToken(k);
                    if (k == "type") continue;
                    if (k == "id") {
                        if (it.value().is_string()) cb.id = it.value().get<std::string>();
                        continue;
                    }
                    if (k == "enabled") {
                        read(codec::Bool(it.value(), *this, at), &cb.enabled);
                        continue;
                    }
                    const FieldInfo* f = cb.cls->FindField(k);
                    if (!f) {
                        Error(at, "unknown field " + Quote(k) + " of " + cb.cls->name +
                                      " (fields: " + FieldNames(*cb.cls) + ")");
                        continue;
                    }
                    // Every object of the class has its fields at the
                    // prototype's places.
                    Object* prototype = Prototype(cb.cls);
                    // The distance in bytes from the start of the Object to the field. With the
                    // prototype at 1000 and its field at 1048 the offset is 48, and the same 48
                    // fits every other object of the class.
                    const std::ptrdiff_t offset = static_cast<char*>(f->access(cb.cls->fromObject(prototype))) -
                                                  reinterpret_cast<char*>(prototype);
                    // FindSceneId sets these during parse, so they are cleared right before it;
                    // otherwise a reference in one field would be charged to the next.
                    reachesRenewed_ = reachesInPlace_ = false;
                    // Added even when the setter is empty, so the indices noted below always mean
                    // the entry just pushed.
                    cb.fields.push_back({f, f->parse(it.value(), *this, at), offset});
                    // The lists hold positions in cb.fields: for the third field, 2 is noted. One
                    // field can be in both lists if it names objects of both sorts.
                    if (kept && reachesRenewed_) cb.renewedReferences.push_back(cb.fields.size() - 1);
                    if (kept && reachesInPlace_) cb.inPlaceReferences.push_back(cb.fields.size() - 1);
                }
                // Under a root renewed in place, a callback list is carried over only if it names
                // nothing that is renewed. One that does is already in renewedReferences and must
                // stay out of carriedLists.
                if (inPlace)
                    for (size_t k = 0; k < cb.fields.size(); ++k)
                        if (cb.fields[k].field->callbackList &&
                            std::find(cb.renewedReferences.begin(), cb.renewedReferences.end(), k) ==
                                cb.renewedReferences.end())
                            cb.carriedLists.push_back(k);
                CheckRequired(*cb.cls, comp, *this, cpath);
                out.components.push_back(std::move(cb));
            }
        }
    }
    if (obj.contains("children")) {
        const Json& children = obj["children"];
        if (!children.is_array()) {
            Expected(*this, path + "/children", "an array of scene objects", children);
        } else {
            for (size_t i = 0; i < children.size(); ++i) {
                // The new child is added before the recursion fills it. The reference stays good
                // because the call adds only to the child's own lists, never to this one.
                out.children.emplace_back();
                CompileObject(children[i], path + "/children/" + std::to_string(i), out.children.back(), nextObject,
                              nextComponent, kept, inPlace);
            }
        }
    }
    // The numbers are spent, not handed back, so setting -1 here does not shift the slots of later
    // objects. This has to come after the children and components have been counted.
    if (kept) {
        // Only an id is looked up by the setters: under a kept root the rest
        // take no slot (what a later build keeping the root must note is
        // worked out once the whole scene is compiled, see CompileGroup).
        if (out.id.empty()) out.slot = -1;
        for (ComponentBlueprint& cb : out.components)
            if (cb.id.empty()) cb.slot = -1;
    }
}

// A scene's persistent root is kept by its later builds (see BuildGroup);
// a template's clones keep nothing.
bool RootFlag(const Json& root, bool scene, const char* key) {
    // Read from the JSON because CollectIds needs the answer before a blueprint exists. A value
    // that is not a boolean counts as false, and a template's root is always false.
    return scene && root.is_object() && root.contains(key) && root[key].is_boolean() && root[key].get<bool>();
}
bool KeptRoot(const Json& root, bool scene) { return RootFlag(root, scene, "persistent"); }
// A scene's root renewed in place keeps its objects across builds too, but
// they start again at every build (see World::PrepareRenewalInPlace).
bool InPlaceRoot(const Json& root, bool scene) {
    // When a root sets both flags, "persistent" wins; CompileGroup reports the clash.
    return RootFlag(root, scene, "renewedInPlace") && !KeptRoot(root, scene);
}

// Only a root says it is renewed in place; its objects go along.
void Loader::RefuseInPlaceChildren(ObjectBlueprint& object, const std::string& path) {
    // Goes down the whole tree and also clears the flag, so that after the error no object below
    // the root is still marked.
    for (size_t i = 0; i < object.children.size(); ++i) {
        ObjectBlueprint& child = object.children[i];
        const std::string at = path + "/children/" + std::to_string(i);
        if (child.renewedInPlace) {
            Error(at + "/renewedInPlace", "only a scene's root object can be renewed in place");
            child.renewedInPlace = false;
        }
        RefuseInPlaceChildren(child, at);
    }
}

// Collects the ids of all roots before compiling the first, so roots can refer to each other in
// either direction, even from different files. A scene passes all its roots together; a template
// passes one.
void Loader::CompileGroup(const std::vector<GroupRoot>& roots, BlueprintGroup& group, bool scene) {
    Scope scope;
    for (const GroupRoot& r : roots) {
        file_ = r.file;
        CollectIds(*r.json, r.path, scope, KeptRoot(*r.json, scene), InPlaceRoot(*r.json, scene));
    }
    scope_ = &scope;
    namedObjects_.clear();
    namedComponents_.clear();
    // Root i of this call ends up at firstRoot + i, which the loop at the end uses to pair
    // blueprints with their JSON.
    const size_t firstRoot = group.roots.size();
    int nextObject = 0, nextComponent = 0;
    for (const GroupRoot& r : roots) {
        file_ = r.file;
        group.roots.emplace_back();
        ObjectBlueprint& root = group.roots.back();
        const bool inPlace = InPlaceRoot(*r.json, scene);
        const bool kept = KeptRoot(*r.json, scene);
        // Set for persistent roots only. A root renewed in place is set up again at each build, so
        // what it names under a persistent root must be marked, just as for an ordinary root.
        compilingKept_ = kept;
        CompileObject(*r.json, r.path, root, nextObject, nextComponent, kept || inPlace, inPlace);
        compilingKept_ = false;
        // After compiling, the blueprint holds what was written and `inPlace` what is allowed.
        // They differ for a persistent root and for a template's root.
        if (root.renewedInPlace && !inPlace)
            Error(r.path + "/renewedInPlace",
                  scene ? "a persistent root is kept as it is; it cannot also be renewed in place"
                        : "only a scene's root object can be renewed in place");
        root.renewedInPlace = inPlace;
        // Only roots whose objects last across builds reserve an index; the others keep the
        // blueprint's default.
        if (inPlace || kept) root.keptIndex = world_.ReserveKeptIndex();
        RefuseInPlaceChildren(root, r.path);
    }
    // The scope is a local of this call, so the pointer must not outlive it.
    scope_ = nullptr;
    // The totals count used numbers, including those of objects whose slot was set to -1, so they
    // bound every slot given out.
    group.objectSlots = nextObject;
    group.componentSlots = nextComponent;
    // Has to wait until all roots are compiled, because a later root may name something in an
    // earlier persistent one.
    for (size_t i = 0; i < roots.size() && firstRoot + i < group.roots.size(); ++i)
        if (KeptRoot(*roots[i].json, scene)) NoteKeptMapping(group.roots[firstRoot + i]);
}

// A build keeping a persistent root notes only the places of what the rest
// of the scene names in it; a subtree with nothing to note is passed over.
bool Loader::NoteKeptMapping(ObjectBlueprint& object) {
    // False for slot -1, which means no id to name, and for slots past the end of the marks.
    const auto named = [](const std::vector<char>& marks, int slot) {
        return slot >= 0 && static_cast<size_t>(slot) < marks.size() && marks[static_cast<size_t>(slot)];
    };
    object.mappedWhenKept = named(namedObjects_, object.slot);
    bool mapping = object.mappedWhenKept;
    for (ComponentBlueprint& cb : object.components) {
        cb.mappedWhenKept = named(namedComponents_, cb.slot);
        // Besides being named, a component needs the mapping when its class sets `rebuilds` or
        // when its own fields refer to objects that are renewed or renewed in place.
        mapping = mapping || cb.mappedWhenKept || (cb.cls && cb.cls->rebuilds) || !cb.renewedReferences.empty() ||
                  !cb.inPlaceReferences.empty();
    }
    // The call stands on the left of || on purpose of evaluation: the other way round, a true
    // `mapping` would skip the remaining children and leave their marks unset.
    for (ObjectBlueprint& child : object.children) mapping = NoteKeptMapping(child) || mapping;
    object.keptMapping = mapping;
    return mapping;
}

// The order of the steps is what makes references resolve, so a step must not be moved ahead of
// one that creates what it looks up. Faults from CheckDocument onwards do not end the run.
void Loader::Run(const std::vector<ConfigDocument>& documents, std::vector<ConfigDocument>* placed) {
    // Held by pointer so that the documents keep their addresses while the vector grows and other
    // lists point into them.
    std::vector<std::unique_ptr<ParsedDocument>> docs;
    bool unreadable = false;
    for (const ConfigDocument& d : documents) {
        file_ = d.file;
        auto doc = std::make_unique<ParsedDocument>();
        doc->file = d.file;
        if (d.parsed) {
            // Placing instances changes the JSON, so a document that has some is copied; the
            // shared reading stays as it was for its other users.
            if (TemplateInstances::HasInstances(*d.parsed))
                doc->own = *d.parsed;
            else
                doc->shared = d.parsed;
        } else if (!ParseConfigText(d.file, d.text, doc->own, errors_)) {
            // The loop goes on, so that all unreadable files are reported together.
            unreadable = true;
            continue;
        }
        if (CheckDocument(*doc)) docs.push_back(std::move(doc));
    }
    // Without a file's ids every reference to them would be reported too:
    // the texts that cannot be read are the errors to show.
    if (unreadable) return;
    // Templates of all files are known before the first instance is placed, so an instance may use
    // a template from a later file.
    for (auto& doc : docs) instances_.AddTemplates(doc->json(), doc->file);
    for (auto& doc : docs) {
        file_ = doc->file;
        if (!doc->shared) instances_.PlaceInstances(doc->own, doc->file, *this);
        // Hands back the documents as compiled, with instances already placed, written out as text
        // again.
        if (placed) placed->push_back({doc->file, doc->json().dump()});
    }
    for (auto& doc : docs) CreateAssets(*doc);
    for (auto& pending : pendingAssets_) SetAssetFields(pending);
    // A scene is declared once with "name"; other files may add objects to it
    // with "extend", so each area of the game keeps its own file. Ids resolve
    // across all of a scene's files.
    struct SceneParts {
        std::vector<GroupRoot> roots;
        // Looking up a name creates its entry, even when the scene is then refused because the
        // world already has it. This flag tells such an entry from a real declaration.
        bool declared = false;
    };
    // The map below has no order of its own; this list makes scenes compile in the order they were
    // declared.
    std::vector<std::string> order;
    std::unordered_map<std::string, SceneParts> parts;
    // Set aside until all documents are read, so a file may extend a scene that a later file
    // declares.
    std::vector<std::pair<std::string, GroupRoot>> extensions;
    for (auto& doc : docs) {
        file_ = doc->file;
        if (!doc->json().contains("scenes")) continue;
        const Json& scenes = doc->json()["scenes"];
        for (size_t i = 0; i < scenes.size(); ++i) {
            const std::string path = "/scenes/" + std::to_string(i);
            const Json& def = scenes[i];
            const bool extends = def.is_object() && def.contains("extend");
            const char* key = extends ? "extend" : "name";
            // "extend" and "name" together are refused, as it would be unclear whether the entry
            // adds to a scene or declares one.
            if (!def.is_object() || !def.contains(key) || !def[key].is_string() || (extends && def.contains("name"))) {
                Error(path + "/" + key,
                      extends ? "expected the extended scene's name (and no \"name\")" : "expected the scene's name");
                continue;
            }
            const std::string name = def[key].get<std::string>();
            for (auto it = def.begin(); it != def.end(); ++it)
                if (it.key() != key && it.key() != "objects")
                    Error(path + "/" + PointerToken(it.key()), "unknown key " + Quote(it.key()) + " of a scene");
            std::vector<GroupRoot> roots;
            if (def.contains("objects")) {
                if (!def["objects"].is_array()) {
                    Expected(*this, path + "/objects", "an array of scene objects", def["objects"]);
                } else {
                    for (size_t k = 0; k < def["objects"].size(); ++k)
                        roots.push_back({&def["objects"][k], path + "/objects/" + std::to_string(k), doc->file});
                }
            }
            if (extends) {
                for (auto& r : roots) extensions.emplace_back(name, r);
                // Without objects there would be no root to carry the name, and a misspelt scene
                // would go unnoticed.
                if (roots.empty()) extensions.emplace_back(name, GroupRoot{nullptr, path + "/extend", doc->file});
                continue;
            }
            SceneParts& p = parts[name];
            if (p.declared || world_.HasScene(name)) {
                Error(path + "/name", "duplicate scene " + Quote(name));
                continue;
            }
            p.declared = true;
            order.push_back(name);
            p.roots.insert(p.roots.end(), roots.begin(), roots.end());
        }
    }
    for (auto& [name, root] : extensions) {
        auto it = parts.find(name);
        if (it == parts.end() || !it->second.declared) {
            file_ = root.file;
            // Cuts the root's path back to its entry: "/scenes/2/objects/5" becomes
            // "/scenes/2/extend".
            const std::string at =
                root.json ? root.path.substr(0, root.path.rfind("/objects/")) + "/extend" : root.path;
            Error(at, "no scene named " + Quote(name) + " to extend");
            continue;
        }
        // Added roots follow the scene's own, in the order of the documents.
        if (root.json) it->second.roots.push_back(root);
    }
    for (const std::string& name : order) {
        auto scene = std::make_shared<SceneBlueprint>();
        scene->name = name;
        CompileGroup(parts[name].roots, scene->group, true);
        world_.AddScene(std::move(scene));
    }
    // Comes after assets and scenes because parsing their fields can add to cloned_, which decides
    // what is built here.
    CompileTemplates();
    // Runs last, when assets, scenes and templates are all in place, with the file restored that
    // each check was noted under.
    for (auto& [file, check] : deferred_) {
        file_ = file;
        check(*this);
    }
}

void Loader::CompileTemplates() {
    // A template only placed in scenes was checked there, where its "#id"s
    // resolve; one that a field clones, or that nothing places, is built on
    // its own. A template may clone another, so this runs until no template
    // is left to build.
    std::unordered_set<ObjectTemplate*> built;
    // If A clones B, and B is listed first and also placed in a scene, the first pass skips B and
    // builds A, which marks B as cloned; the second builds B and the third finds nothing. It ends
    // because each further pass needs a newly built template.
    for (bool more = true; more;) {
        more = false;
        for (auto& [doc, tmpl] : pendingTemplates_) {
            if (built.count(tmpl) || (instances_.IsPlaced(tmpl->Id()) && !cloned_.count(tmpl))) continue;
            built.insert(tmpl);
            more = true;
            file_ = doc->file;
            const Json* obj = templateObjects_[tmpl];
            std::string path;
            const Json& list = doc->json()["templates"];
            for (size_t i = 0; i < list.size(); ++i)
                if (&list[i]["object"] == obj) path = "/templates/" + std::to_string(i) + "/object";
            CompileGroup({{obj, path, doc->file}}, tmpl->group, false);
        }
    }
}

}  // namespace

// An empty result means success. Faults do not undo what was already added to the world, so the
// caller must look at the list before using it. Both `wiring` and `placed` may be null.
std::vector<ConfigError> ConfigLoader::LoadDocuments(World& world, const std::vector<ConfigDocument>& documents,
                                                     std::vector<ConfigConnection>* wiring,
                                                     std::vector<ConfigDocument>* placed) {
    std::vector<ConfigError> errors;
    if (!world.Registry().Find<ObjectTemplate>()) world.Registry().Asset<ObjectTemplate>("ObjectTemplate");
    Loader loader(world, errors, wiring);
    try {
        loader.Run(documents, placed);
    } catch (const Json::exception& e) {
        // Every value is checked before it is converted; this only keeps a
        // check that was missed from ending the program.
        errors.push_back({loader.CurrentFile(), "",
                          std::string("unexpected configuration value: ") + std::string(e.what()).substr(0, 200)});
    }
    if (loader.Unlisted() > 0)
        errors.push_back({loader.CurrentFile(), "", "and " + std::to_string(loader.Unlisted()) + " more error(s)"});
    return errors;
}

// Reads the .json files below a folder, in sorted order. Faults are added to `errors`, and the
// caller has to look there, as an empty result can also mean there were no files.
std::vector<ConfigDocument> ConfigLoader::ReadDirectory(const std::filesystem::path& directory,
                                                        const std::vector<std::string>& skipFolders,
                                                        std::vector<ConfigError>& errors) {
    namespace fs = std::filesystem;
    std::vector<ConfigDocument> docs;
    std::error_code ec;
    if (!fs::is_directory(directory, ec)) {
        errors.push_back({directory.string(), "", "not a configuration folder"});
        return docs;
    }
    std::vector<fs::path> files;
    // The folder being listed, for a message if listing fails.
    fs::path listing = directory;
    // With the error code, a failed listing ends the loop instead of throwing, so the check of ec
    // after the loop is what tells a failure from a normal end.
    for (auto it = fs::recursive_directory_iterator(directory, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        std::error_code entryError;
        // The next step goes down into this folder, so it is the likeliest one to name if that
        // step fails.
        if (it->is_directory(entryError)) listing = it->path();
        if (!it->is_regular_file(entryError) || it->path().extension() != ".json") continue;
        const std::string rel = it->path().lexically_relative(directory).generic_string();
        // Tests only the start of the relative path, with the slash included: "old" skips
        // "old/a.json" but not "older/a.json".
        const bool skipped = std::any_of(skipFolders.begin(), skipFolders.end(),
                                         [&](const std::string& f) { return rel.rfind(f + "/", 0) == 0; });
        if (!skipped) files.push_back(it->path());
    }
    if (ec) {
        // A folder that cannot be listed must not read as one with no files.
        errors.push_back({listing.string(), "", "cannot list the folder: " + ec.message()});
        return docs;
    }
    // The directory iterator promises no order; sorting fixes the order of loading, and with it
    // which of two duplicates is the one reported.
    std::sort(files.begin(), files.end());
    for (const fs::path& f : files) {
        std::string text;
        // A file that cannot be read is left out while the rest are still read.
        if (ReadConfigFile(f, text, errors)) docs.push_back({f.string(), std::move(text)});
    }
    return docs;
}

bool ConfigLoader::IsPresentation(const ConfigDocument& document) {
    // Unreadable texts count as logic, so the loader reports them.
    if (!document.parsed) return ConfigTextMarks(document.text, "presentation");
    // Anything but a boolean true, including a mark of the wrong kind, counts as not presentation.
    const Json& json = *document.parsed;
    if (!json.is_object()) return false;
    const auto mark = json.find("presentation");
    return mark != json.end() && mark->is_boolean() && mark->get<bool>();
}

// Fills in `parsed` so that later loads can share the reading instead of parsing the text again.
// Documents that already have one are left alone.
void ConfigLoader::Parse(std::vector<ConfigDocument>& documents) {
    // Thrown away: a text that fails keeps a null `parsed`, and LoadDocuments then parses it again
    // and reports the fault.
    std::vector<ConfigError> unread;
    for (ConfigDocument& d : documents) {
        if (d.parsed) continue;
        auto json = std::make_shared<Json>();
        if (ParseConfigText(d.file, d.text, *json, unread)) d.parsed = std::move(json);
    }
}

// Stops before touching the world if any file or folder could not be read, because the missing ids
// would only cause further errors.
std::vector<ConfigError> ConfigLoader::LoadDirectory(World& world, const std::filesystem::path& directory,
                                                     const std::vector<std::string>& skipFolders) {
    std::vector<ConfigError> errors;
    std::vector<ConfigDocument> docs = ReadDirectory(directory, skipFolders, errors);
    if (!errors.empty()) return errors;
    return LoadDocuments(world, docs);
}

}  // namespace engine
