#include "game/WiringMap.h"

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <unordered_map>

namespace {

using Json = nlohmann::json;

std::string StringMember(const Json& node, const char* key) {
    if (!node.is_object()) return "";
    auto it = node.find(key);
    return it != node.end() && it->is_string() ? it->get<std::string>() : "";
}

std::string ObjectLabel(const Json& object) {
    std::string label = StringMember(object, "id");
    if (label.empty()) label = StringMember(object, "name");
    return label.empty() ? "(object)" : label;
}

std::string ComponentLabel(const Json& component) {
    std::string label = StringMember(component, "id");
    return label.empty() ? StringMember(component, "type") : label;
}

// The scope "#id" calls resolve in: a scene (by name, across every file
// that declares or extends it) or a template.
std::string SceneScope(const Json& sceneEntry) {
    std::string name = StringMember(sceneEntry, "name");
    if (name.empty()) name = StringMember(sceneEntry, "extend");
    return "scene " + name;
}

// Component id -> the label of the object that holds it, per scope.
using OwnerIndex = std::unordered_map<std::string, std::unordered_map<std::string, std::string>>;

void IndexObject(const Json& object, std::unordered_map<std::string, std::string>& owners) {
    if (!object.is_object()) return;
    const std::string label = ObjectLabel(object);
    if (auto it = object.find("components"); it != object.end() && it->is_array())
        for (const Json& component : *it)
            if (std::string id = StringMember(component, "id"); !id.empty()) owners[id] = label;
    if (auto it = object.find("children"); it != object.end() && it->is_array())
        for (const Json& child : *it) IndexObject(child, owners);
}

void IndexDocument(const Json& doc, OwnerIndex& index) {
    if (auto it = doc.find("scenes"); it != doc.end() && it->is_array())
        for (const Json& scene : *it)
            if (auto objects = scene.find("objects"); objects != scene.end() && objects->is_array())
                for (const Json& object : *objects) IndexObject(object, index[SceneScope(scene)]);
    if (auto it = doc.find("templates"); it != doc.end() && it->is_array())
        for (const Json& entry : *it)
            if (entry.is_object() && entry.contains("object"))
                IndexObject(entry["object"], index["template " + StringMember(entry, "id")]);
}

// One connection as written: where its list is, what it calls.
struct Connection {
    std::string source;
    std::vector<std::string> sourceIds;
    std::string target;
    std::vector<std::string> targetIds;
    std::string arg;
    WiringMap::Where where;
    std::string raises;     // the channel a "@K.Raise" call raises
    std::string listensTo;  // the channel the source component listens to
};

// Walks the connection's JSON pointer down its document to name the list's
// owner and the scope its "#id" calls resolve in.
Connection Resolve(const Json& doc, const engine::ConfigConnection& c, const OwnerIndex& index) {
    Connection out;
    out.where = {c.file, c.where.empty() ? c.path : c.where};
    out.arg = c.arg;

    std::vector<std::string> tokens;
    for (size_t at = 1; at <= c.path.size();) {
        const size_t next = c.path.find('/', at);
        const size_t end = next == std::string::npos ? c.path.size() : next;
        tokens.push_back(c.path.substr(at, end - at));
        at = end + 1;
    }
    const Json* node = &doc;
    const Json* object = nullptr;
    const Json* component = nullptr;
    const Json* asset = nullptr;
    std::string scope, field;
    for (size_t i = 0; i < tokens.size() && node; ++i) {
        const std::string& key = tokens[i];
        const std::string parent = i > 0 ? tokens[i - 1] : "";
        if (node->is_array()) {
            size_t k = 0;
            for (char ch : key) k = ch >= '0' && ch <= '9' ? k * 10 + static_cast<size_t>(ch - '0') : node->size();
            node = !key.empty() && k < node->size() ? &(*node)[k] : nullptr;
            if (!node) break;
            if (i == 1 && parent == "scenes") scope = SceneScope(*node);
            if (i == 1 && parent == "templates") scope = "template " + StringMember(*node, "id");
            if (i == 1 && parent == "assets") asset = node;
            if (parent == "objects" || parent == "children") object = node, component = nullptr;
            if (parent == "components") component = node;
        } else if (node->is_object() && node->contains(key)) {
            if (i + 2 == tokens.size()) field = key;
            node = &(*node)[key];
            if (key == "object" && tokens[0] == "templates") object = node, component = nullptr;
        } else {
            node = nullptr;
        }
    }
    if (component && object) {
        const std::string objectLabel = ObjectLabel(*object);
        out.source = objectLabel + "/" + ComponentLabel(*component) + "." + field;
        out.sourceIds = {objectLabel, StringMember(*object, "name"), StringMember(*component, "id")};
        const std::string channel = StringMember(*component, "gameEvent");
        if (channel.size() > 1 && channel[0] == '@') out.listensTo = channel.substr(1);
    } else if (asset) {
        const std::string id = StringMember(*asset, "id");
        out.source = "@" + id + "." + field;
        out.sourceIds = {id};
    } else {
        out.source = c.path;
    }

    const size_t dot = c.call.rfind('.');
    const char prefix = c.call.empty() ? 0 : c.call[0];
    const std::string id = dot == std::string::npos ? c.call.substr(1) : c.call.substr(1, dot - 1);
    const std::string operation = dot == std::string::npos ? "" : c.call.substr(dot + 1);
    if (prefix == '#') {
        std::string owner = "(object)";
        if (auto s = index.find(scope); s != index.end())
            if (auto o = s->second.find(id); o != s->second.end()) owner = o->second;
        out.target = owner + "/" + id + "." + operation;
        out.targetIds = {owner, id};
    } else {
        out.target = c.call;
        out.targetIds = {id};
        if (operation == "Raise") out.raises = id;
    }
    return out;
}

std::string WithoutPrefix(const std::string& id) {
    return !id.empty() && (id[0] == '@' || id[0] == '#') ? id.substr(1) : id;
}

bool Contains(const std::vector<std::string>& ids, const std::string& id) {
    for (const std::string& x : ids)
        if (!x.empty() && x == id) return true;
    return false;
}

}  // namespace

WiringMap::WiringMap(const std::vector<engine::ConfigDocument>& documents,
                     const std::vector<engine::ConfigConnection>& connections) {
    std::map<std::string, Json> docs;
    OwnerIndex index;
    for (const engine::ConfigDocument& d : documents) {
        Json json = Json::parse(d.text, nullptr, false, true);
        if (json.is_discarded()) continue;
        IndexDocument(json, index);
        docs[d.file] = std::move(json);
    }
    static const Json kNone = Json::object();
    std::vector<Connection> all;
    for (const engine::ConfigConnection& c : connections) {
        auto doc = docs.find(c.file);
        all.push_back(Resolve(doc == docs.end() ? kNone : doc->second, c, index));
    }

    std::map<std::string, std::vector<const Connection*>> listeners;
    std::set<std::string> raised;
    for (const Connection& c : all) {
        if (!c.listensTo.empty()) listeners[c.listensTo].push_back(&c);
        if (!c.raises.empty()) raised.insert(c.raises);
    }
    for (const Connection& c : all) {
        if (!c.raises.empty()) {
            const auto& heard = listeners[c.raises];
            if (heard.empty()) lines_.push_back({c.source, c.raises, "", "", {c.where}, c.sourceIds, {}});
            for (const Connection* l : heard)
                lines_.push_back(
                    {c.source, c.raises, l->target, l->arg, {c.where, l->where}, c.sourceIds, l->targetIds});
        } else if (c.listensTo.empty()) {
            lines_.push_back({c.source, "", c.target, c.arg, {c.where}, c.sourceIds, c.targetIds});
        }
        // A channel raised only from code: its listeners' calls on their own.
        if (!c.listensTo.empty() && !raised.count(c.listensTo))
            lines_.push_back({"", c.listensTo, c.target, c.arg, {c.where}, {}, c.targetIds});
    }
}

std::string WiringMap::Format(const Line& line, const std::string& base) {
    std::string out = line.source;
    if (!line.channel.empty()) out += (out.empty() ? "@" : " -> @") + line.channel;
    if (!line.target.empty()) out += " -> " + line.target;
    if (!line.arg.empty()) out += " " + line.arg;
    out += "  (";
    for (size_t i = 0; i < line.where.size(); ++i) {
        std::string file = line.where[i].file;
        if (!base.empty()) file = std::filesystem::path(file).lexically_relative(base).generic_string();
        out += (i ? "; " : "") + file + " " + line.where[i].path;
    }
    return out + ")";
}

bool WiringMap::Matches(const Line& line, const Filter& filter) {
    if (!filter.from.empty() && !Contains(line.sourceIds, WithoutPrefix(filter.from))) return false;
    if (!filter.to.empty() && !Contains(line.targetIds, WithoutPrefix(filter.to))) return false;
    if (!filter.channel.empty() && line.channel != WithoutPrefix(filter.channel)) return false;
    return true;
}
