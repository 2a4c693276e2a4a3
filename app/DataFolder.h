#pragma once
// The game's data (assets/, level_data/ and the achievement template) is read through paths
// relative to the working folder. At start-up the game looks for the folder that holds the
// data and makes it the working folder: next to the executable first, then the install
// prefix's data folder, then the working folder the game was started in, so that a run from
// the repository keeps working.
#include <string>
#include <vector>

namespace DataFolder {

// Whether folder holds the game's data (it has the shaders the renderer cannot start without).
bool HoldsData(const std::string& folder);

// The places to look, in order, for an executable in exeFolder with the compiled-in install
// data folder installedData (either may be empty).
std::vector<std::string> Candidates(const std::string& exeFolder, const std::string& installedData);

// The first candidate that holds the data, or empty.
std::string Find(const std::vector<std::string>& candidates);

// Finds the data folder for this executable and makes it the working folder. False (nothing
// changed) when no candidate holds the data.
bool Enter(const std::string& exeFolder, const std::string& installedData);

} // namespace DataFolder
