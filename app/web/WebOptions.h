#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The page's address options, its command line: "?seed=7&lang=es&trace=1".
struct WebOptions {
    uint64_t seed = 0;
    bool seedGiven = false;  // without one every visit deals anew
    std::string language;    // "" for the browser's preferred languages
    bool trace = false;      // each game event to the console as "trace {...}"
};

// Reads the query part of the address ("?a=b&c=d", the "?" optional, values
// percent-encoded). Returns "" or a message naming the option and what is
// valid; `out` is left as it was on failure. Keys the game does not know are
// passed over, since shared links often carry others.
std::string ParseWebOptions(std::string_view query, WebOptions& out);
