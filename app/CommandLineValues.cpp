/*
 * Turns option text into numbers in two steps: a digit check rejects signs, spaces and empty text,
 * then std::from_chars converts and reports overflow. The output is written only on success, so a
 * caller's default survives bad input.
 */
#include "CommandLineValues.h"

#include <charconv>
#include <limits>

namespace command_line {

namespace {

std::string Found(const std::string& text) { return "found \"" + text + "\""; }

bool IsDigits(const std::string& text, size_t from) {
    return text.size() > from && text.find_first_not_of("0123456789", from) == std::string::npos;
}

}  // namespace

std::string ParseWholeNumber(const std::string& text, long long minimum, long long maximum, long long& out) {
    const std::string valid =
        "expected a whole number from " + std::to_string(minimum) + " to " + std::to_string(maximum) + ", ";
    const bool negative = !text.empty() && text[0] == '-';
    // The minus is skipped only where negatives are in range: "-5" with minimum 1 fails on its
    // first character, and a lone "-" fails for want of a digit.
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
    // 18446744073709551616, one above the maximum, is reported as out of range here instead of
    // wrapping to 0.
    if (error != std::errc() || end != text.data() + text.size()) return valid + Found(text);
    out = value;
    return "";
}

}  // namespace command_line
