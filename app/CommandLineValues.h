#pragma once

#include <cstdint>
#include <string>

namespace CLI {
class App;
class Option;
}  // namespace CLI

// Values of the command line, read strictly: a number is its decimal digits
// and nothing else (no sign unless negatives are allowed, no spaces, no
// exponent, no wrapping), and a name or path is never empty. Each parser
// returns "" or a message that says what is valid.
namespace command_line {

std::string ParseWholeNumber(const std::string& text, long long minimum, long long maximum, long long& out);
std::string ParseSeed(const std::string& text, uint64_t& out);

// Options that parse their value with the functions above and report a bad
// one as a command-line error (exit status 2 with the message).
CLI::Option* AddSeed(CLI::App& app, const std::string& name, uint64_t& seed, const std::string& description);
CLI::Option* AddWholeNumber(CLI::App& app, const std::string& name, long& value, long minimum, long maximum,
                            const std::string& description);
CLI::Option* AddWholeNumber(CLI::App& app, const std::string& name, int& value, int minimum, int maximum,
                            const std::string& description);
// A non-empty text: a file, folder or player name.
CLI::Option* AddText(CLI::App& app, const std::string& name, std::string& value, const std::string& description);

}  // namespace command_line
