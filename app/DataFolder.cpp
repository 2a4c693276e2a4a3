/*
 * Picks the folder that relative data paths start from: Enter builds the candidate list, takes the
 * first entry that passes the HoldsData probe and changes the process's working folder to it.
 */
#include "app/DataFolder.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace DataFolder {

bool HoldsData(const std::string& folder) {
    // With an error_code, a missing or unreadable path gives false here instead of throwing.
    std::error_code ec;
    const fs::path root = folder.empty() ? fs::path(".") : fs::path(folder);
    return fs::is_regular_file(root / "assets" / "shaders" / "default.vert", ec) &&
           fs::is_directory(root / "assets" / "textures", ec);
}

std::vector<std::string> Candidates(const std::string& exeFolder,
                                    const std::string& installedData) {
    std::vector<std::string> out;
    if (!exeFolder.empty()) {
        // For /opt/game/bin the second entry becomes /opt/game/share/pennywick.
        const fs::path exe(exeFolder);
        out.push_back(exe.string());
        // An installed layout: <prefix>/bin/pennywick and <prefix>/share/pennywick/.
        out.push_back((exe / ".." / "share" / "pennywick").lexically_normal().string());
    }
    if (!installedData.empty()) out.push_back(installedData);
    out.push_back(".");
    return out;
}

std::string Find(const std::vector<std::string>& candidates) {
    for (const std::string& c : candidates)
        if (HoldsData(c)) return c;
    return std::string();
}

bool Enter(const std::string& exeFolder, const std::string& installedData) {
    const std::string found = Find(Candidates(exeFolder, installedData));
    if (found.empty()) return false;
    // Candidates ends with ".", which already is the working folder, so nothing has to change.
    if (found == ".") return true;
    std::error_code ec;
    fs::current_path(found, ec);
    return !ec;
}

} // namespace DataFolder
