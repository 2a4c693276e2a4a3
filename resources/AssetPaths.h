#pragma once
// Where the asset files live: "assets/textures/", "assets/animations/",
// "assets/animations/data/" and "assets/sounds/" under a root folder, by default the working
// directory ("."). Names given with backslashes as folder separators are accepted.
#include <string>

namespace AssetPaths {

// Tests point the root at a folder of fixtures; "." restores the working directory.
void SetRoot(const std::string& folder);
const std::string& Root();

// Root + "/assets/textures/" (so "./assets/textures/" by default).
std::string TextureFolder();
std::string TexturePath(const std::string& file);
std::string AnimationDataPath(const std::string& name);
std::string AnimationFramePath(const std::string& name, const std::string& frameFile);
std::string SoundPath(const std::string& file);

// The name with every backslash turned into the platform's separator.
std::string Native(const std::string& name);

bool FileExists(const std::string& path);

} // namespace AssetPaths
