/*
 * Expands the template instances of parsed scene JSON into full objects. AddTemplates fills the
 * shared templates_ map, and PlaceInstances then walks the scenes: PlaceIn descends through
 * children, Place copies the template's object into the slot, and Override writes one value at a
 * time into that copy. A template must be added before an instance naming it is placed, or it is
 * reported as unknown. Each copy made is noted in placements_, from which Locate later traces a
 * path back to its template or override. placedValues_ limits the total over all documents.
 */
#include "platform/engine/TemplateInstances.h"

#include <algorithm>

#include "platform/engine/ConfigCodecs.h"
#include "platform/engine/ConfigText.h"
#include "platform/engine/TypeRegistry.h"

namespace engine {

namespace {

using codec::Quote;

// A pointer quoted whole in a message unless it is far longer than any a
// template needs.
std::string Shown(const std::string& pointer) {
    return "\"" + (pointer.size() <= 160 ? pointer : Excerpt(pointer)) + "\"";
}

// What a node of a scene object is, for the keys an override may add.
enum class Node { Object, Components, Component, Children, Other };

// Follows a pointer one step down. "/children/0/components/1" goes Object, Children, Object,
// Components, Component. Below a component everything is Other, where Override adds no new keys.
Node Enter(Node at, const std::string& key) {
    switch (at) {
        case Node::Object:
            return key == "components" ? Node::Components : key == "children" ? Node::Children : Node::Other;
        case Node::Components: return Node::Component;
        case Node::Children: return Node::Object;
        default: return Node::Other;
    }
}

// The keys a scene object may have besides its components and children.
bool IsObjectKey(const std::string& key) {
    for (const char* k :
         {"id", "name", "tag", "layer", "active", "persistent", "renewedInPlace", "position", "rotation", "scale"})
        if (key == k) return true;
    return false;
}

// Splits "/a/b~1c" into {"a", "b/c"}; false when `pointer` is not a JSON
// pointer to a place inside an object.
bool Tokens(const std::string& pointer, std::vector<std::string>& out) {
    // Two characters at least, so neither "" nor "/" can replace the whole object.
    if (pointer.size() < 2 || pointer[0] != '/') return false;
    std::string token;
    for (size_t i = 1; i <= pointer.size(); ++i) {
        // The end of the string counts as a closing slash, so the last token is stored too and a
        // successful call yields at least one.
        if (i == pointer.size() || pointer[i] == '/') {
            out.push_back(token);
            token.clear();
        } else if (pointer[i] == '~') {
            if (i + 1 >= pointer.size() || (pointer[i + 1] != '0' && pointer[i + 1] != '1')) return false;
            // The decoded character is not looked at again: "~01" gives "~1", not "/".
            token += pointer[++i] == '0' ? '~' : '/';
        } else {
            token += pointer[i];
        }
    }
    return true;
}

// The element `token` names in an array, or null: a plain index within it.
nlohmann::json* Element(nlohmann::json& array, const std::string& token) {
    // Nine digits at most keep the index from overflowing, and a leading zero is refused so that
    // each element has one spelling.
    if (token.empty() || token.size() > 9 || (token.size() > 1 && token[0] == '0')) return nullptr;
    size_t index = 0;
    for (char ch : token) {
        if (ch < '0' || ch > '9') return nullptr;
        index = index * 10 + static_cast<size_t>(ch - '0');
    }
    return index < array.size() ? &array[index] : nullptr;
}

// Counts containers as well as what they hold, but not keys: {"a": [1, 2]} is 4, the object, the
// array and two numbers.
size_t CountValues(const nlohmann::json& v) {
    size_t n = 1;
    if (v.is_structured())
        for (const nlohmann::json& e : v) n += CountValues(e);
    return n;
}

// Looks only where PlaceIn does, at the object and its children, so an "instance" key inside a
// component does not count.
bool HoldsInstance(const nlohmann::json& object) {
    if (!object.is_object()) return false;
    if (object.contains("instance")) return true;
    const auto children = object.find("children");
    if (children != object.end() && children->is_array())
        for (const nlohmann::json& child : *children)
            if (HoldsInstance(child)) return true;
    return false;
}

}  // namespace

void TemplateInstances::AddTemplates(const nlohmann::json& document, const std::string& file) {
    const auto list = document.find("templates");
    if (list == document.end() || !list->is_array()) return;
    for (size_t i = 0; i < list->size(); ++i) {
        const nlohmann::json& entry = (*list)[i];
        if (!entry.is_object() || !entry.contains("object")) continue;
        const auto id = entry.find("id");
        if (id == entry.end() || !id->is_string() || id->get_ref<const std::string&>().empty()) continue;
        const nlohmann::json& object = entry["object"];
        // The first template with an id is kept and later duplicates are ignored. The index in the
        // path counts skipped entries too, so it matches the document.
        templates_.try_emplace(
            id->get<std::string>(),
            Template{object, file, "/templates/" + std::to_string(i) + "/object", CountValues(object)});
    }
}

void TemplateInstances::PlaceInstances(nlohmann::json& document, const std::string& file, LoadContext& c) {
    const auto scenes = document.find("scenes");
    if (scenes == document.end() || !scenes->is_array()) return;
    for (size_t i = 0; i < scenes->size(); ++i) {
        nlohmann::json& scene = (*scenes)[i];
        if (!scene.is_object() || !scene.contains("objects") || !scene["objects"].is_array()) continue;
        nlohmann::json& objects = scene["objects"];
        for (size_t k = 0; k < objects.size(); ++k)
            PlaceIn(objects[k], "/scenes/" + std::to_string(i) + "/objects/" + std::to_string(k), file, c);
    }
}

bool TemplateInstances::HasInstances(const nlohmann::json& document) {
    const auto scenes = document.find("scenes");
    if (scenes == document.end() || !scenes->is_array()) return false;
    for (const nlohmann::json& scene : *scenes) {
        if (!scene.is_object() || !scene.contains("objects") || !scene["objects"].is_array()) continue;
        const nlohmann::json& objects = scene["objects"];
        if (std::any_of(objects.begin(), objects.end(), HoldsInstance)) return true;
    }
    return false;
}

// True once a copy was started, even if its overrides then failed.
bool TemplateInstances::IsPlaced(const std::string& templateId) const {
    const auto it = templates_.find(templateId);
    return it != templates_.end() && it->second.placed;
}

void TemplateInstances::PlaceIn(nlohmann::json& object, const std::string& path, const std::string& file,
                                LoadContext& c) {
    if (!object.is_object()) return;
    if (object.contains("instance")) {
        // The slot is emptied rather than erased, so the objects after it keep their indexes and
        // paths.
        if (!Place(object, path, file, c)) object = nlohmann::json::object();
        // The placed object's children need no walk, since Place refuses a result that still holds
        // an instance.
        return;
    }
    const auto children = object.find("children");
    if (children == object.end() || !children->is_array()) return;
    for (size_t i = 0; i < children->size(); ++i)
        PlaceIn((*children)[i], path + "/children/" + std::to_string(i), file, c);
}

bool TemplateInstances::Place(nlohmann::json& slot, const std::string& path, const std::string& file, LoadContext& c) {
    // Faults of the instance as written are reported at its own keys, before
    // its placement makes paths under it read as the placed object's.
    bool ok = true;
    for (auto it = slot.begin(); it != slot.end(); ++it)
        if (it.key() != "instance" && it.key() != "overrides") {
            c.Error(path + "/" + PointerToken(it.key()),
                    "unknown key " + Quote(it.key()) + " of an instance (expected \"instance\" and \"overrides\")");
            ok = false;
        }
    // PlaceIn has checked that the key exists; on a non-const object this lookup would otherwise
    // insert a null.
    const nlohmann::json& name = slot["instance"];
    // A lone "@" is refused here, so the id below is never empty.
    if (!name.is_string() || name.get_ref<const std::string&>().size() < 2 ||
        name.get_ref<const std::string&>()[0] != '@') {
        codec::Expected(c, path + "/instance", "\"@id\" of a template", name);
        return false;
    }
    const std::string id = name.get<std::string>().substr(1);
    const auto found = templates_.find(id);
    if (found == templates_.end()) {
        c.Error(path + "/instance", "unknown template \"@" + Excerpt(id) + "\"");
        return false;
    }
    static const nlohmann::json kNone = nlohmann::json::object();
    const auto given = slot.find("overrides");
    const nlohmann::json& overrides = given == slot.end() ? kNone : *given;
    if (!overrides.is_object()) {
        codec::Expected(c, path + "/overrides", "an object of JSON pointers into the template and their values",
                        overrides);
        return false;
    }
    std::vector<std::string> pointers;
    for (auto it = overrides.begin(); it != overrides.end(); ++it) {
        std::vector<std::string> tokens;
        if (!Tokens(it.key(), tokens)) {
            c.Error(path + "/overrides/" + PointerToken(it.key()),
                    "expected a JSON pointer into the template (\"/components/1/field\"), found " + Quote(it.key()));
            ok = false;
        }
        pointers.push_back(it.key());
    }
    // Unknown keys and malformed pointers have all been reported by now, and nothing has been
    // counted or recorded yet.
    if (!ok) return false;

    Template& from = found->second;
    // Subtracting from the limit avoids overflow in a sum, and the first test keeps the
    // subtraction from wrapping. With a limit of 100 and 90 placed, a template of 10 values fits
    // and one of 11 does not.
    if (placedValues_ > ConfigLimits::kMaxPlacedValues ||
        from.values > ConfigLimits::kMaxPlacedValues - placedValues_) {
        // Reported once: the instances after it are left out too.
        if (placedValues_ <= ConfigLimits::kMaxPlacedValues)
            c.Error(path, "the instances place more than " + std::to_string(ConfigLimits::kMaxPlacedValues) +
                              " values in all; place fewer or smaller templates");
        // One past the limit marks the total as used up: every later instance fails the first test
        // above, without another message.
        placedValues_ = ConfigLimits::kMaxPlacedValues + 1;
        return false;
    }
    // Only the template's own values count, not those its overrides bring in.
    placedValues_ += from.values;
    from.placed = true;
    // Must come before the overrides are applied, because Override takes its placement from the
    // back of this list. The pointer to the template stays valid as templates_ grows, since an
    // unordered_map does not move its elements.
    placements_.push_back({file, path, id, &from, pointers});
    nlohmann::json placed = from.object;
    // Pointers are applied in key order, so an override inside a value that
    // another override replaces applies to the new value.
    for (auto it = overrides.begin(); it != overrides.end(); ++it)
        Override(placed, it.key(), it.value(), path + it.key(), c);
    // Checked after the overrides, because one of them may bring in an instance, for example in a
    // new "/children" value.
    if (HoldsInstance(placed)) {
        c.Error(path, "a template cannot place another template");
        return false;
    }
    // This destroys the instance as written, and `overrides` refers into it, so it has to be the
    // last step.
    slot = std::move(placed);
    return true;
}

void TemplateInstances::Override(nlohmann::json& placed, const std::string& pointer, const nlohmann::json& value,
                                 const std::string& at, LoadContext& c) {
    const Placement& placement = placements_.back();
    std::vector<std::string> tokens;
    // The result can be ignored: Place has already refused pointers that do not split.
    Tokens(pointer, tokens);
    nlohmann::json* node = &placed;
    Node kind = Node::Object;
    std::string walked;
    // Names the path only as far as the step that failed, not the whole pointer.
    auto missing = [&]() {
        c.Error(at, Shown(walked) + " is not in the template \"" + Excerpt(placement.templateId) + "\" (" +
                        placement.from->file + ": " + placement.from->path + ")");
    };
    // Stops before the last token: for "/components/1/speed" it ends at the component, with
    // "speed" left to set.
    for (size_t i = 0; i + 1 < tokens.size(); ++i) {
        walked += "/" + PointerToken(tokens[i]);
        nlohmann::json* next = nullptr;
        if (node->is_array()) {
            next = Element(*node, tokens[i]);
        } else if (node->is_object()) {
            const auto it = node->find(tokens[i]);
            if (it != node->end()) next = &*it;
        }
        if (!next) return missing();
        kind = Enter(kind, tokens[i]);
        node = next;
    }
    const std::string& last = tokens.back();
    walked += "/" + PointerToken(last);
    // Array elements can only be replaced. An index equal to the size is refused, so a longer list
    // needs an override of the whole array.
    if (node->is_array()) {
        nlohmann::json* element = Element(*node, last);
        if (!element) return missing();
        *element = value;
        return;
    }
    if (!node->is_object()) return missing();
    // An existing value is replaced whole, not merged, and its type is not compared with the new
    // one.
    if (node->contains(last)) {
        (*node)[last] = value;
        return;
    }
    // A field the template leaves at its default may be given.
    if (kind == Node::Object) {
        // "components" and "children" are not among these keys, so an override can replace them
        // but not add them to an object without them.
        if (!IsObjectKey(last))
            return c.Error(at, "unknown key " + Quote(last) + " of a scene object in the template \"" +
                                   Excerpt(placement.templateId) + "\"");
    } else if (kind == Node::Component) {
        // Read from the copy, so a "type" set by an override applied earlier decides which fields
        // are accepted.
        const auto type = node->find("type");
        const ClassInfo* cls =
            type != node->end() && type->is_string() ? c.Registry().Find(type->get<std::string>()) : nullptr;
        if (!cls || cls->kind != ClassKind::Component) return missing();
        // "id" and "enabled" are accepted for every component class, registered as fields or not.
        if (last != "id" && last != "enabled" && !cls->FindField(last))
            return c.Error(
                at, "unknown field " + Quote(last) + " of " + cls->name + " (fields: " + codec::FieldNames(*cls) + ")");
    } else {
        // Inside a field's own value only keys the template already has can be set.
        return missing();
    }
    (*node)[last] = value;
}

std::string TemplateInstances::Locate(const std::string& file, const std::string& path) const {
    const Placement* in = nullptr;
    for (const Placement& p : placements_) {
        if (p.file != file || path.compare(0, p.path.size(), p.path) != 0) continue;
        // The match must end at a whole token, or "/objects/1" would claim "/objects/12".
        if (path.size() > p.path.size() && path[p.path.size()] != '/') continue;
        if (!in || p.path.size() > in->path.size()) in = &p;
    }
    if (!in) return path;
    const std::string rest = path.substr(in->path.size());
    const std::string* by = nullptr;
    for (const std::string& o : in->overrides) {
        const bool covers = rest.compare(0, o.size(), o) == 0 && (rest.size() == o.size() || rest[o.size()] == '/');
        // The longest pointer wins: it sorts after its own prefixes, so it was applied last and
        // its value is the one in place.
        if (covers && (!by || o.size() > by->size())) by = &o;
    }
    std::string out = in->path + " (instance of \"" + Excerpt(in->templateId) + "\", ";
    if (by) {
        out += "override " + (by->size() <= 160 ? *by : Excerpt(*by));
        // What is left of the path lies inside the override's value.
        if (rest.size() > by->size()) out += ", at " + rest.substr(by->size());
    } else {
        out += (in->from->file == file ? "" : in->from->file + ": ") + in->from->path + rest;
    }
    return out + ")";
}

}  // namespace engine
