#pragma once
// Reading the frame back: the colour buffer of the window (the back buffer after drawing and
// before the swap), as RGBA rows with the top row first.
#include <cstdint>
#include <string>
#include <vector>

namespace Screenshot {

// The whole window. Returns false without a context or for an empty window.
bool ReadFrame(std::vector<uint8_t>& rgba, int32_t& width, int32_t& height);
// One pixel of the window, x from the left and y from the top, in window pixels.
bool ReadPixel(int32_t x, int32_t y, uint8_t rgba[4]);
// Writes the whole window as a PNG file. Returns false when it cannot read or write.
bool SavePNG(const std::string& path);

} // namespace Screenshot
