#pragma once

#include <cctype>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

// Sets TZ for the life of a test and puts the previous value (or its absence)
// back afterwards, so later tests see the process's own zone again.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const std::string& tz) {
        if (const char* old = std::getenv("TZ")) previous_ = old;
        ::setenv("TZ", tz.c_str(), 1);
        ::tzset();
    }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;
    ~ScopedTimeZone() {
        if (previous_)
            ::setenv("TZ", previous_->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }

    // A TZ value as a test name: "Europe/Madrid" gives "Europe_Madrid".
    static std::string TestName(std::string tz) {
        for (char& c : tz)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return tz;
    }

private:
    std::optional<std::string> previous_;
};
