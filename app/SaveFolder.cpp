#include "app/SaveFolder.h"

#include <cstdlib>
#include <fstream>
#include <system_error>
#include <filesystem>

#include "platform/UserFolders.h"

namespace {

#ifdef _WIN32
constexpr char kSeparator = '\\';
#else
constexpr char kSeparator = '/';
#endif

std::string EnvOrEmpty(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

std::string HomeFolder() {
    std::string home = EnvOrEmpty("HOME");
    return home.empty() ? std::string(".") : home;
}

// Reads the documents entry of a user-dirs.dirs file: a line such as
//   XDG_DOCUMENTS_DIR="$HOME/Documents"
// Values are either absolute or relative to $HOME. Empty when the entry is missing.
std::string DocumentsFromUserDirs(const std::string& path, const std::string& home) {
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line[start] == '#') continue;
        const std::string key = "XDG_DOCUMENTS_DIR=";
        if (line.compare(start, key.size(), key) != 0) continue;
        std::string value = line.substr(start + key.size());
        while (!value.empty() && (value.back() == '\r' || value.back() == ' '))
            value.pop_back();
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        // A NUL byte would cut the path short where the system reads it: the saves would go
        // to another folder than the one named.
        if (value.find('\0') != std::string::npos) continue;
        if (value.compare(0, 5, "$HOME") == 0) {
            value = home + value.substr(5);
        } else if (value.empty() || value.front() != '/') {
            continue; // the file format allows only absolute or $HOME-relative paths
        }
        while (value.size() > 1 && value.back() == '/')
            value.pop_back();
        // A documents entry equal to the home folder means "no documents folder".
        if (value == home) continue;
        return value;
    }
    return std::string();
}

} // namespace

std::string DocumentsFolder() {
    std::string fromEnv = EnvOrEmpty("XDG_DOCUMENTS_DIR");
    if (!fromEnv.empty()) {
        while (fromEnv.size() > 1 && fromEnv.back() == '/')
            fromEnv.pop_back();
        return fromEnv;
    }
#ifdef _WIN32
    const std::string known = platform::SystemDocumentsFolder();
    if (!known.empty()) return known;
#endif
    const std::string home = HomeFolder();
    std::string config = EnvOrEmpty("XDG_CONFIG_HOME");
    if (config.empty() || config.front() != '/') config = home + "/.config";
    std::string fromFile = DocumentsFromUserDirs(config + "/user-dirs.dirs", home);
    if (!fromFile.empty()) return fromFile;
    return home + "/Documents";
}

std::string SaveFolder() {
    std::string folder = DocumentsFolder() + kSeparator + "Pennywick" + kSeparator;
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    return folder;
}
