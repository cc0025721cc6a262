#include "CommandLineValues.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <limits>

namespace command_line {

namespace {

std::string Found(const std::string& text) { return "found \"" + text + "\""; }

bool IsDigits(const std::string& text, size_t from) {
    return text.size() > from && text.find_first_not_of("0123456789", from) == std::string::npos;
}

template <class T>
CLI::Option* AddRange(CLI::App& app, const std::string& name, T& value, T minimum, T maximum,
                      const std::string& description) {
    return app
        .add_option_function<std::string>(
            name,
            [name, &value, minimum, maximum](const std::string& text) {
                long long parsed = 0;
                if (std::string error = ParseWholeNumber(text, minimum, maximum, parsed); !error.empty())
                    throw CLI::ValidationError(name, error);
                value = static_cast<T>(parsed);
            },
            description)
        ->type_name("N");
}

}  // namespace

std::string ParseWholeNumber(const std::string& text, long long minimum, long long maximum, long long& out) {
    const std::string valid =
        "expected a whole number from " + std::to_string(minimum) + " to " + std::to_string(maximum) + ", ";
    const bool negative = !text.empty() && text[0] == '-';
    if (!IsDigits(text, negative && minimum < 0 ? 1 : 0)) return valid + Found(text);
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < minimum || value > maximum)
        return valid + Found(text);
    out = value;
    return "";
}

std::string ParseSeed(const std::string& text, uint64_t& out) {
    const std::string valid =
        "expected a whole number from 0 to " + std::to_string(std::numeric_limits<uint64_t>::max()) + ", ";
    uint64_t value = 0;
    if (!IsDigits(text, 0)) return valid + Found(text);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return valid + Found(text);
    out = value;
    return "";
}

CLI::Option* AddSeed(CLI::App& app, const std::string& name, uint64_t& seed, const std::string& description) {
    return app
        .add_option_function<std::string>(
            name,
            [name, &seed](const std::string& text) {
                if (std::string error = ParseSeed(text, seed); !error.empty()) throw CLI::ValidationError(name, error);
            },
            description)
        ->type_name("SEED");
}

CLI::Option* AddWholeNumber(CLI::App& app, const std::string& name, long& value, long minimum, long maximum,
                            const std::string& description) {
    return AddRange<long>(app, name, value, minimum, maximum, description);
}

CLI::Option* AddWholeNumber(CLI::App& app, const std::string& name, int& value, int minimum, int maximum,
                            const std::string& description) {
    return AddRange<int>(app, name, value, minimum, maximum, description);
}

CLI::Option* AddText(CLI::App& app, const std::string& name, std::string& value, const std::string& description) {
    return app
        .add_option_function<std::string>(
            name,
            [name, &value](const std::string& text) {
                if (text.empty()) throw CLI::ValidationError(name, "expected a value, found an empty one");
                value = text;
            },
            description)
        ->type_name("TEXT");
}

}  // namespace command_line
