#pragma once

#include <string>
#include <string_view>

// The folder where the game keeps the player's files between runs. A world
// service: the program sets it once at start (the window library's preference
// folder, the XDG data folder, or `--data-dir`); without one nothing is read
// or written.
struct PersistentDataFolder {
    std::string path;  // without a trailing separator; may not exist yet

    // `folder` with trailing separators removed ("/" stays "/").
    static std::string Normalised(std::string_view folder);

    // The XDG data folder of the game: $XDG_DATA_HOME/dominoes when that is
    // an absolute path, else $HOME/.local/share/dominoes; "" when neither is
    // usable.
    static std::string XdgFolder(std::string_view xdgDataHome, std::string_view home);

    // XdgFolder with the environment read now.
    static std::string XdgFolderFromEnvironment();
};
