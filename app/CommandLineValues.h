#pragma once

#include <cstdint>
#include <string>

// Values of the command line, read strictly: a number is its decimal digits
// and nothing else (no sign unless negatives are allowed, no spaces, no
// exponent, no wrapping), and a name or path is never empty. Each parser
// returns "" or a message that says what is valid.
namespace command_line {

std::string ParseWholeNumber(const std::string& text, long long minimum, long long maximum, long long& out);
std::string ParseSeed(const std::string& text, uint64_t& out);

}  // namespace command_line
