/*
 * Works out the data folder as text from two strings, with reading the environment kept apart from
 * choosing between them; nothing here creates a folder or looks for one on disk.
 */
#include "platform/device/PersistentDataFolder.h"

#include <cstdlib>

namespace {

// An unset variable and an empty one both come back empty, so XdgFolder treats them alike.
std::string_view Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string_view(value) : std::string_view();
}

}  // namespace

std::string PersistentDataFolder::Normalised(std::string_view folder) {
    while (folder.size() > 1 && folder.back() == '/') folder.remove_suffix(1);
    return std::string(folder);
}

std::string PersistentDataFolder::XdgFolder(std::string_view xdgDataHome, std::string_view home) {
    // The XDG rules ignore a relative XDG_DATA_HOME.
    if (!xdgDataHome.empty() && xdgDataHome.front() == '/') return Normalised(xdgDataHome) + "/dominoes";
    if (!home.empty()) return Normalised(home) + "/.local/share/dominoes";
    return "";
}

std::string PersistentDataFolder::XdgFolderFromEnvironment() {
    return XdgFolder(Environment("XDG_DATA_HOME"), Environment("HOME"));
}
