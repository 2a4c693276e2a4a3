/*
 * Builds asset paths from one shared root, fixed subfolders and names passed through Native.
 * SetRoot affects only paths built afterwards.
 */
#include "resources/AssetPaths.h"

#include <filesystem>
#include <system_error>

namespace AssetPaths {

namespace {
std::string root = ".";
}

void SetRoot(const std::string& folder) {
    // An empty root would turn the paths into "/assets/...", at the top of the file system.
    root = folder.empty() ? std::string(".") : folder;
}

const std::string& Root() {
    return root;
}

std::string Native(const std::string& name) {
    std::string out = name;
    for (char& c : out)
        if (c == '\\') c = '/';
    return out;
}

std::string TextureFolder() {
    return root + "/assets/textures/";
}

std::string TexturePath(const std::string& file) {
    return TextureFolder() + Native(file);
}

std::string AnimationDataPath(const std::string& name) {
    return root + "/assets/animations/data/" + Native(name);
}

std::string AnimationFramePath(const std::string& name, const std::string& frameFile) {
    return root + "/assets/animations/" + Native(name) + "/" + Native(frameFile);
}

std::string SoundPath(const std::string& file) {
    return root + "/assets/sounds/" + Native(file);
}

bool FileExists(const std::string& path) {
    std::error_code error;
    // The error_code overload returns false on failure instead of throwing; a directory also gives
    // false.
    return std::filesystem::is_regular_file(path, error);
}

} // namespace AssetPaths
