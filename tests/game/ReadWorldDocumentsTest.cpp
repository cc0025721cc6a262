// Reading the configuration folder: whatever cannot be read is reported as
// such, never as a folder with fewer files.
#include "game/GameWorld.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A scratch copy of the shipped configuration.
fs::path CopyOfConfig(const std::string& name) {
    const fs::path dir = fs::path(::testing::TempDir()) / name;
    // A folder left by an interrupted run is removed first, because copying onto existing files
    // throws.
    fs::remove_all(dir);
    fs::copy(DOMINOES_CONFIG_DIR, dir, fs::copy_options::recursive);
    return dir;
}

// All messages are joined, so a test can look for one of them whatever else is reported.
std::string ErrorsText(const std::vector<engine::ConfigError>& errors) {
    std::string text;
    for (const auto& e : errors) text += e.ToString() + "\n";
    return text;
}

}  // namespace

TEST(ReadWorldDocuments, WhatStandsInAFoldersPlaceIsReported) {
    const fs::path dir = CopyOfConfig("dominoes-folders");
    struct Case {
        const char* name;
        void (*damage)(const fs::path& dir);
        const char* expected;
    };
    // The size cases grow a file to 1u << 30, which is the 1073741824 bytes named in the message.
    const Case cases[] = {
        {"a file instead of the scenes folder",
         [](const fs::path& d) {
             // The folder has to go first, since a file cannot be opened for writing where a
             // folder stands.
             fs::remove_all(d / "scenes");
             std::ofstream(d / "scenes") << "{}";
         },
         "/scenes: not a folder"},
        {"a file too large", [](const fs::path& d) { fs::resize_file(d / "assets" / "flow.json", 1u << 30); },
         "assets/flow.json: the file is 1073741824 bytes, more than the limit of 1048576"},
        {"a text table too large", [](const fs::path& d) { fs::resize_file(d / "localization" / "en.json", 1u << 30); },
         "localization/en.json: the file is 1073741824 bytes, more than the limit of 1048576"},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh copy, so the damage of one does not show in the next.
        fs::remove_all(dir);
        fs::copy(DOMINOES_CONFIG_DIR, dir, fs::copy_options::recursive);
        c.damage(dir);
        std::vector<engine::ConfigError> errors;
        ReadWorldDocuments(dir, errors);
        EXPECT_NE(ErrorsText(errors).find(c.expected), std::string::npos) << c.name << ":\n" << ErrorsText(errors);
    }
    fs::remove_all(dir);
}

TEST(ReadWorldDocuments, AFolderThatCannotBeListedIsReportedAsSuch) {
    // Root can list the folder whatever its permissions, so the error would not arise.
    if (geteuid() == 0) GTEST_SKIP() << "permissions do not stop root";
    const fs::path dir = CopyOfConfig("dominoes-unreadable");
    fs::permissions(dir / "scenes", fs::perms::none);
    std::vector<engine::ConfigError> errors;
    ReadWorldDocuments(dir, errors);
    // The permissions come back before the check, since remove_all has to list the folder to empty
    // it.
    fs::permissions(dir / "scenes", fs::perms::owner_all);
    EXPECT_NE(ErrorsText(errors).find("/scenes: cannot list the folder"), std::string::npos) << ErrorsText(errors);
    fs::remove_all(dir);
}
