/*
 * Turns the query of a page address into options. Each "&"-separated pair is split,
 * percent-decoded and applied to a working copy. The first error ends the parse, and the copy
 * reaches the caller only when no pair is left.
 */
#include "web/WebOptions.h"

#include "CommandLineValues.h"
#include "platform/device/DeviceLanguage.h"

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "+" is a space; "%xx" a byte. A broken escape is kept as written, so that
// the value is reported as the player typed it.
std::string Decode(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 && HexDigit(text[i + 2]) >= 0) {
            // "%2B" gives 2 * 16 + 11 = 43, a real "+", since decoded bytes are not scanned again.
            out += static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string Apply(const std::string& key, const std::string& value, WebOptions& options) {
    if (key == "seed") {
        if (std::string error = command_line::ParseSeed(value, options.seed); !error.empty()) return "seed: " + error;
        options.seedGiven = true;
    } else if (key == "lang") {
        // This only accepts or refuses; the value is stored as given, not as FromLocaleName
        // returns it.
        if (DeviceLanguage::FromLocaleName(value).empty())
            return "lang: expected a language code such as es or pt-BR, found \"" + value + "\"";
        options.language = value;
    } else if (key == "trace") {
        // A bare "trace" arrives with an empty value and switches it on.
        if (value == "1" || value == "true" || value.empty())
            options.trace = true;
        else if (value == "0" || value == "false")
            options.trace = false;
        else
            return "trace: expected 1 or 0, found \"" + value + "\"";
    }
    return "";
}

}  // namespace

std::string ParseWebOptions(std::string_view query, WebOptions& out) {
    if (!query.empty() && query.front() == '?') query.remove_prefix(1);
    // Options the query does not name keep the caller's values; when a key repeats, the last one
    // wins.
    WebOptions options = out;
    while (!query.empty()) {
        const size_t end = query.find('&');
        const std::string_view pair = query.substr(0, end);
        query = end == std::string_view::npos ? std::string_view{} : query.substr(end + 1);
        if (pair.empty()) continue;
        // Only the first "=" splits, so "a=b=c" has the value "b=c". Splitting before decoding
        // lets "%3D" and "%26" stand for plain characters.
        const size_t equals = pair.find('=');
        const std::string key = Decode(pair.substr(0, equals));
        const std::string value = equals == std::string_view::npos ? "" : Decode(pair.substr(equals + 1));
        if (std::string error = Apply(key, value, options); !error.empty()) return "address option " + error;
    }
    out = options;
    return "";
}
