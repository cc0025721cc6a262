/*
 * Checks which addresses count as openable, and that the openers report a refused address
 * differently from one they could not open. The static filter is tried on a table; the headless
 * opener and the one that starts a program are judged by the Result of Open. A small script that
 * saves its arguments shows what the started program receives.
 */
#include "platform/device/WebAddressOpener.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "support/RunProgram.h"

TEST(WebAddressOpener, OpensOnlyHttpAndHttpsAddressesWithAHost) {
    struct Case {
        const char* address;
        bool openable;
    };
    const Case cases[] = {
        {"https://example.org/dominoes", true},
        {"http://example.org", true},
        {"HTTPS://Example.org/a?b=c&d=e;f", true},
        {"https://", false},
        {"https:///etc/passwd", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.org", false},
        {"--help", false},
        {"example.org", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--x", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::WebAddressOpener::IsOpenable(c.address), c.openable) << c.address;
}

TEST(WebAddressOpener, HeadlessOpensNothing) {
    engine::HeadlessWebAddressOpener opener;
    EXPECT_EQ(opener.Open("https://example.org"), engine::WebAddressOpener::Result::Failed);
    EXPECT_EQ(opener.Open("file:///etc/passwd"), engine::WebAddressOpener::Result::Refused);
}

// The desktop opener runs a stand-in program that writes the arguments it
// received, so the test never starts a browser.
TEST(DesktopWebAddressOpener, PassesTheAddressAsOneArgumentWithoutAShell) {
    const std::filesystem::path dir = TempPath("web-opener");
    std::filesystem::create_directories(dir);
    const std::filesystem::path script = dir / "fake-open";
    const std::filesystem::path out = dir / "args";
    {
        std::ofstream s(script);
        // printf repeats its format for each argument, so one argument `a` gives `1|a|`: the
        // count, then the argument. The rename makes `args` appear only once it is complete, which
        // the polling loop relies on.
        s << "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > '" << out.string() << ".tmp'\nmv '" << out.string() << ".tmp' '"
          << out.string() << "'\n";
    }
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);

    engine::DesktopWebAddressOpener opener(script.string());
    const std::string address = "https://example.org/?q=$(touch%20pwned)&x=`id`;y";
    ASSERT_EQ(opener.Open(address), engine::WebAddressOpener::Result::Opened);
    // Allows 200 waits of 10 ms, about 2 seconds, for a program still running after Open has
    // returned.
    for (int i = 0; i < 200 && !std::filesystem::exists(out); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(out);
    std::stringstream got;
    got << in.rdbuf();
    EXPECT_EQ(got.str(), "1|" + address + "|");

    EXPECT_EQ(opener.Open("file:///etc/passwd"), engine::WebAddressOpener::Result::Refused);
    std::filesystem::remove_all(dir);
}

TEST(DesktopWebAddressOpener, AMissingProgramIsAFailure) {
    engine::DesktopWebAddressOpener opener("/nonexistent/dominoes-no-such-opener");
    EXPECT_EQ(opener.Open("https://example.org"), engine::WebAddressOpener::Result::Failed);
}
