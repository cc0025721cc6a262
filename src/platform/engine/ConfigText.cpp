/*
 * Turns configuration text into a JSON document in one pass of the library's SAX parser. One base
 * handler applies the depth, string and duplicate key rules; one handler derived from it passes
 * each accepted event on to the library's document builder, another builds nothing and watches a
 * single top-level key. A handler method that returns false ends the parse at that point. A
 * duplicate key is recorded without ending it, so callers ask Failed() as well as the parser's own
 * result.
 */
#include "platform/engine/ConfigText.h"

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/device/RegularFileReader.h"

namespace engine {

namespace {

using Json = nlohmann::json;

// Picks a unit only when it divides n exactly, so no limit is rounded: 16384 gives "16 KiB", 1500
// gives "1500 bytes".
std::string Bytes(size_t n) {
    if (n >= (1u << 20) && n % (1u << 20) == 0) return std::to_string(n >> 20) + " MiB";
    if (n >= (1u << 10) && n % (1u << 10) == 0) return std::to_string(n >> 10) + " KiB";
    return std::to_string(n) + " bytes";
}

// Walks the text once before it is turned into a document: stops at the
// first container nested too deep or string too long (so nothing deep or huge
// is ever built), reports keys written twice, and turns the library's syntax
// and number errors into messages.
class TextChecker : public nlohmann::json_sax<Json> {
public:
    TextChecker(const std::string& file, std::string_view text, std::vector<ConfigError>& errors)
        : file_(file), text_(text), errors_(errors) {}

    bool null() override { return Value(); }
    bool boolean(bool) override { return Value(); }
    bool number_integer(number_integer_t) override { return Value(); }
    bool number_unsigned(number_unsigned_t) override { return Value(); }
    bool number_float(number_float_t, const string_t&) override { return Value(); }
    // TooLong returns false, so an oversized string ends the parse. It runs before Value() counts
    // the string, hence Here(false).
    bool string(string_t& s) override { return (Fits(s) || TooLong(s, "a string", Here(false))) && Value(); }
    bool binary(binary_t&) override { return Value(); }
    bool start_object(std::size_t) override { return Open(false); }
    bool start_array(std::size_t) override { return Open(true); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(string_t& name) override {
        // The message points at the object holding the key, since the key itself is too long for a
        // path.
        if (!Fits(name) && !TooLong(name, "a key", Path())) return false;
        Container& object = open_.back();
        // Parsing goes on after a duplicate, so one run can report several; failed_ still rejects
        // the text at the end.
        if (!object.keys.insert(name).second)
            Fail(Path() + "/" + PointerToken(name),
                 "duplicate key \"" + Excerpt(name) + "\" (expected each key once in an object)");
        object.key = name;
        return true;
    }

    bool parse_error(std::size_t position, const std::string& token, const nlohmann::detail::exception& e) override {
        std::string what = e.what();
        // Drop the library's "[json.exception.parse_error.101] " prefix.
        if (const size_t cut = what.find("] "); cut != std::string::npos) what = what.substr(cut + 2);
        // The message is rebuilt here because the library's own text for this error gives no
        // position.
        if (e.id == 406)  // a number too large for a double
            what = "the number " + Excerpt(token) + " at " + LineAndColumn(position) + " is out of range";
        if (what.size() > 160) what = what.substr(0, 160) + "...";
        // The path is empty because a syntax error is located by line and column within the
        // message.
        Fail("", "not valid JSON: " + what);
        return false;
    }

    bool Failed() const { return failed_; }

private:
    struct Container {
        bool isArray = false;
        size_t nextIndex = 0;  // arrays: index of the next element
        std::string key;       // objects: the key whose value comes next
        // Each open object has its own set, so the same key in a nested or sibling object is no
        // duplicate.
        std::set<std::string> keys;
    };

    // "line 3, column 7" of the byte at `position` (counted from 1).
    std::string LineAndColumn(size_t position) const {
        // The byte at `position` is the last one of `before`. The clamp covers a position past the
        // end of the text.
        const std::string_view before = text_.substr(0, std::min(position, text_.size()));
        const size_t line = 1 + static_cast<size_t>(std::count(before.begin(), before.end(), '\n'));
        const size_t lineStart = before.rfind('\n');
        const size_t column = before.size() - (lineStart == std::string_view::npos ? 0 : lineStart + 1);
        return "line " + std::to_string(line) + ", column " + std::to_string(column);
    }
    void Fail(const std::string& path, const std::string& what) {
        errors_.push_back({file_, path, what});
        failed_ = true;
    }
    // The pointer of the innermost open container, built only for messages.
    std::string Path() const {
        std::string path;
        // Each container but the innermost adds the step to its child. Open() has already counted
        // that child, hence nextIndex - 1: inside the object of {"a": [1, {, the array's nextIndex
        // is 2 and the path is "/a/1".
        for (size_t i = 0; i + 1 < open_.size(); ++i) {
            const Container& c = open_[i];
            path += "/" + (c.isArray ? std::to_string(c.nextIndex - 1) : PointerToken(c.key));
        }
        return path;
    }
    // The pointer of the value at hand in the innermost container: the one
    // about to be read, or (`counted`) the one just counted.
    std::string Here(bool counted) const {
        // Nothing is open when the whole text is a single value, or at the outermost container.
        if (open_.empty()) return "";
        const Container& c = open_.back();
        return Path() + "/" + (c.isArray ? std::to_string(c.nextIndex - (counted ? 1 : 0)) : PointerToken(c.key));
    }
    bool Value() {
        // Only arrays count; in an object the current key already names the value.
        if (!open_.empty() && open_.back().isArray) ++open_.back().nextIndex;
        return true;
    }
    // Every string is measured; the path for the message is built only for one too long.
    static bool Fits(const std::string& s) { return s.size() <= ConfigLimits::kMaxStringBytes; }
    bool TooLong(const std::string& s, const char* what, const std::string& path) {
        Fail(path, std::string(what) + " of " + std::to_string(s.size()) + " bytes, over the limit of " +
                       Bytes(ConfigLimits::kMaxStringBytes) + ": \"" + Excerpt(s) + "\"");
        return false;
    }
    bool Open(bool isArray) {
        // The container is itself an element of its parent, so it is counted before it is pushed
        // and becomes the innermost.
        Value();
        // With a limit of 64, the 64th nested container still opens and the 65th is refused before
        // it is pushed.
        if (open_.size() >= static_cast<size_t>(ConfigLimits::kMaxDepth)) {
            Fail(Here(true),
                 "arrays and objects nested deeper than " + std::to_string(ConfigLimits::kMaxDepth) + " levels");
            return false;
        }
        open_.emplace_back().isArray = isArray;
        return true;
    }
    bool Close() {
        open_.pop_back();
        return true;
    }

    // The reader keeps references to the file name and error list and a view of the text, so all
    // three must outlive it.
    const std::string& file_;
    std::string_view text_;
    std::vector<ConfigError>& errors_;
    std::vector<Container> open_;
    bool failed_ = false;
};

// The checks of TextChecker, noting on the way whether the top-level object
// sets one key to true.
class MarkerReader : public TextChecker {
public:
    MarkerReader(const std::string& file, std::string_view text, std::vector<ConfigError>& errors,
                 std::string_view marker)
        : TextChecker(file, text, errors), marker_(marker) {}

    // Enter() and Leave() return true just to fit the chain; the depth changes before the base
    // check runs.
    bool start_object(std::size_t n) override { return Enter() && TextChecker::start_object(n); }
    bool start_array(std::size_t n) override { return Enter() && TextChecker::start_array(n); }
    bool end_object() override { return Leave() && TextChecker::end_object(); }
    bool end_array() override { return Leave() && TextChecker::end_array(); }
    bool key(string_t& name) override {
        // Deeper keys leave atMarker_ alone, and the depth test in boolean() keeps their values
        // out: {"m": {"x": true}} does not set marker "m".
        if (depth_ == 1) atMarker_ = name == marker_;
        return TextChecker::key(name);
    }
    bool boolean(bool value) override {
        // A marker holding anything but a boolean leaves marked_ false.
        if (depth_ == 1 && atMarker_) marked_ = value;
        return TextChecker::boolean(value);
    }
    bool Marked() const { return marked_; }

private:
    bool Enter() {
        ++depth_;
        return true;
    }
    bool Leave() {
        --depth_;
        return true;
    }

    std::string_view marker_;
    int depth_ = 0;
    bool atMarker_ = false;
    bool marked_ = false;
};

// The checks of TextChecker, building the document in the same pass: each
// value is checked before it is added, so nothing past a limit is built.
class DocumentReader : public TextChecker {
public:
    // The builder writes straight into `out`, which must outlive the reader; `false` keeps it from
    // throwing. Syntax errors go to TextChecker::parse_error, which is not overridden here.
    DocumentReader(const std::string& file, std::string_view text, std::vector<ConfigError>& errors, Json& out)
        : TextChecker(file, text, errors), dom_(out, false) {}

    bool null() override { return TextChecker::null() && dom_.null(); }
    bool boolean(bool value) override { return TextChecker::boolean(value) && dom_.boolean(value); }
    bool number_integer(number_integer_t value) override {
        return TextChecker::number_integer(value) && dom_.number_integer(value);
    }
    bool number_unsigned(number_unsigned_t value) override {
        return TextChecker::number_unsigned(value) && dom_.number_unsigned(value);
    }
    bool number_float(number_float_t value, const string_t& text) override {
        return TextChecker::number_float(value, text) && dom_.number_float(value, text);
    }
    bool string(string_t& value) override { return TextChecker::string(value) && dom_.string(value); }
    bool binary(binary_t& value) override { return TextChecker::binary(value) && dom_.binary(value); }
    // The order matters: a container nested too deep is refused before the builder sees it.
    bool start_object(std::size_t n) override { return TextChecker::start_object(n) && dom_.start_object(n); }
    bool start_array(std::size_t n) override { return TextChecker::start_array(n) && dom_.start_array(n); }
    bool end_object() override { return TextChecker::end_object() && dom_.end_object(); }
    bool end_array() override { return TextChecker::end_array() && dom_.end_array(); }
    bool key(string_t& name) override { return TextChecker::key(name) && dom_.key(name); }

private:
    nlohmann::detail::json_sax_dom_parser<Json> dom_;
};

}  // namespace

bool ConfigTextMarks(std::string_view text, std::string_view marker) {
    if (text.size() > ConfigLimits::kMaxFileBytes) return false;
    const std::string file;
    // Errors are dropped here: a text that does not read simply counts as not marked.
    std::vector<ConfigError> ignored;
    MarkerReader reader(file, text, ignored, marker);
    // The two flags make the parser demand that the whole text is consumed and skip comments.
    const bool read = Json::sax_parse(text, &reader, nlohmann::detail::input_format_t::json, true, true);
    // Failed() catches duplicate keys, which leave `read` true.
    return read && !reader.Failed() && reader.Marked();
}

bool ParseConfigText(const std::string& file, std::string_view text, Json& out, std::vector<ConfigError>& errors) {
    if (text.size() > ConfigLimits::kMaxFileBytes) {
        errors.push_back({file, "",
                          "the text has " + std::to_string(text.size()) + " bytes, over the limit of " +
                              Bytes(ConfigLimits::kMaxFileBytes)});
        return false;
    }
    // Built in a local, so `out` keeps its old value when the text is rejected.
    Json document;
    DocumentReader reader(file, text, errors, document);
    const bool read = Json::sax_parse(text, &reader, nlohmann::detail::input_format_t::json, true, true);
    // Tested before `read`, because these failures already have their messages.
    if (reader.Failed()) return false;
    if (!read) {
        // The reader reports every failure of the grammar; kept as a last guard.
        errors.push_back({file, "", "not valid JSON"});
        return false;
    }
    out = std::move(document);
    return true;
}

bool ReadConfigFile(const std::filesystem::path& path, std::string& text, std::vector<ConfigError>& errors) {
    const RegularFileReader::Result read = RegularFileReader::Read(path.string(), ConfigLimits::kMaxFileBytes);
    if (read.status != RegularFileReader::Status::Read) {
        errors.push_back(
            {path.string(), "",
             read.status == RegularFileReader::Status::TooLarge ? read.error : "cannot read the file: " + read.error});
        return false;
    }
    // `text` is replaced only after a successful read.
    text.assign(read.bytes.begin(), read.bytes.end());
    return true;
}

std::string Excerpt(std::string_view s) {
    std::string out;
    size_t shown = 0, i = 0;
    // `shown` counts characters while `i` counts bytes; an escaped control byte counts as one
    // character though it prints as four, such as \x0a.
    for (; i < s.size() && shown < ConfigLimits::kExcerptChars; ++shown) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x20 || c == 0x7f) {
            // Control characters would reach the terminal as they are.
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02x", c);
            out += buf;
            ++i;
            continue;
        }
        // One whole UTF-8 sequence per character.
        size_t n = 1;
        while (i + n < s.size() && (static_cast<unsigned char>(s[i + n]) & 0xC0) == 0x80) ++n;
        out.append(s.substr(i, n));
        i += n;
    }
    // Bytes remain only if the character limit ended the loop: 40 characters come back without
    // dots, 41 with them.
    if (i < s.size()) out += "...";
    return out;
}

std::string PointerToken(std::string_view key) {
    std::string token;
    // Escaping both characters keeps a key from reading as several path steps: "a/b~c" becomes
    // "a~1b~0c".
    for (const char c : key) {
        if (c == '~')
            token += "~0";
        else if (c == '/')
            token += "~1";
        else
            token += c;
    }
    // The length is measured after escaping and in bytes, while Excerpt cuts by characters.
    return token.size() <= ConfigLimits::kExcerptChars ? token : Excerpt(token);
}

std::string DescribeJson(const Json& value) {
    switch (value.type()) {
        case Json::value_t::null: return "null";
        case Json::value_t::boolean: return "a boolean";
        case Json::value_t::string: return "the string \"" + Excerpt(value.get_ref<const std::string&>()) + "\"";
        case Json::value_t::array: return "an array";
        case Json::value_t::object: return "an object";
        case Json::value_t::number_float: return "the number " + Excerpt(value.dump());
        case Json::value_t::number_integer:
        // Integers need no excerpt: a 64-bit value has at most 20 characters.
        case Json::value_t::number_unsigned: return "the integer " + value.dump();
        default: return "a value of another kind";
    }
}

}  // namespace engine
