#pragma once

#include <cstdio>

struct ArenaSummary;

// Prints an arena's summary on a stream: a table for people, or one JSON
// object on one line for programs.
class ArenaPrinter {
public:
    explicit ArenaPrinter(std::FILE* out) : out_(out) {}

    void PrintTable(const ArenaSummary& summary) const;
    void PrintJson(const ArenaSummary& summary) const;

private:
    std::FILE* out_;
};
