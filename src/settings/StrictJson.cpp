#include "settings/StrictJson.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>

namespace {

using Json = nlohmann::json;

// Walks the text once, keeping the JSON pointer of every open object or
// array, and reports each key that its object already has.
class DuplicateKeyFinder : public nlohmann::json_sax<Json> {
public:
    DuplicateKeyFinder(const std::string& file, std::vector<engine::ConfigError>& errors)
        : file_(file), errors_(errors) {}

    bool null() override { return Value(); }
    bool boolean(bool) override { return Value(); }
    bool number_integer(number_integer_t) override { return Value(); }
    bool number_unsigned(number_unsigned_t) override { return Value(); }
    bool number_float(number_float_t, const string_t&) override { return Value(); }
    bool string(string_t&) override { return Value(); }
    bool binary(binary_t&) override { return Value(); }
    bool start_object(std::size_t) override { return Open(false); }
    bool start_array(std::size_t) override { return Open(true); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(string_t& name) override {
        Container& object = open_.back();
        if (!object.keys.insert(name).second) {
            errors_.push_back({file_, object.path + "/" + StrictJson::PointerToken(name),
                               "duplicate key \"" + name + "\" (expected each key once in an object)"});
            found_ = true;
        }
        object.key = name;
        return true;
    }

    // The text was checked by the DOM parse before; stop quietly if not.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }

    bool Found() const { return found_; }

private:
    struct Container {
        bool isArray = false;
        std::size_t nextIndex = 0;  // arrays: index of the next element
        std::string key;            // objects: the key whose value comes next
        std::set<std::string> keys;
        std::string path;
    };

    // Pointer of the value that starts now, in the innermost open container.
    std::string NextPath() {
        if (open_.empty()) return "";
        Container& parent = open_.back();
        if (parent.isArray) return parent.path + "/" + std::to_string(parent.nextIndex++);
        return parent.path + "/" + StrictJson::PointerToken(parent.key);
    }
    bool Value() {
        NextPath();
        return true;
    }
    bool Open(bool isArray) {
        Container c;
        c.isArray = isArray;
        c.path = NextPath();
        open_.push_back(std::move(c));
        return true;
    }
    bool Close() {
        open_.pop_back();
        return true;
    }

    const std::string& file_;
    std::vector<engine::ConfigError>& errors_;
    std::vector<Container> open_;
    bool found_ = false;
};

}  // namespace

bool StrictJson::Parse(const std::string& file, std::string_view text, Json& out,
                       std::vector<engine::ConfigError>& errors) {
    Json parsed;
    try {
        parsed = Json::parse(text, nullptr, true, true);
    } catch (const Json::parse_error& e) {
        // Drop the library's "[json.exception.parse_error.101] " prefix.
        const std::string what = e.what();
        const std::size_t cut = what.find("] ");
        errors.push_back(
            {file, "", "not valid JSON: " + (cut == std::string::npos ? what : what.substr(cut + 2))});
        return false;
    }
    DuplicateKeyFinder finder(file, errors);
    Json::sax_parse(text, &finder, nlohmann::detail::input_format_t::json, true, true);
    if (finder.Found()) return false;
    out = std::move(parsed);
    return true;
}

bool StrictJson::ReadFile(const std::filesystem::path& path, Json& out,
                          std::vector<engine::ConfigError>& errors) {
    const std::string file = path.string();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        errors.push_back({file, "", "cannot read the file: " + (ec ? ec.message() : "not a regular file")});
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in && !in.eof()) {
        errors.push_back({file, "", std::string("cannot read the file: ") + std::strerror(errno)});
        return false;
    }
    return Parse(file, text, out, errors);
}

std::string StrictJson::PointerToken(std::string_view key) {
    std::string token;
    for (const char c : key) {
        if (c == '~')
            token += "~0";
        else if (c == '/')
            token += "~1";
        else
            token += c;
    }
    return token;
}

std::string StrictJson::Describe(const Json& value) {
    switch (value.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::boolean:
            return "a boolean";
        case Json::value_t::string:
            return "the string \"" + value.get<std::string>() + "\"";
        case Json::value_t::array:
            return "an array";
        case Json::value_t::object:
            return "an object";
        case Json::value_t::number_float:
            return "the number " + value.dump();
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
            return "the integer " + value.dump();
        default:
            return "a value of another kind";
    }
}
