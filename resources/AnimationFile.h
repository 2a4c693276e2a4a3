#pragma once
// Reader of the animation data files: line 1 the frame count N, then N records of two lines,
// the frame image's file name and the time it is shown in seconds. For example:
//
//   2
//   coin_1.png
//   0.1
//   coin_2.png
//   0.15
#include <cstdint>
#include <string>
#include <vector>

struct AnimationFileFrame {
    std::string file;         // as written (capped at kMaxFrameNameLength characters)
    float duration = 0.0f;    // 0 when the line holds no number
    bool nameTooLong = false; // the name line was longer than the cap
};

struct AnimationFileData {
    int32_t frameCount = 0;                 // N as written (0 when line 1 holds no number)
    std::vector<AnimationFileFrame> frames; // the records present, at most N
};

constexpr std::size_t kMaxFrameNameLength = 1024;

// Reads the data file at path. False when it cannot be opened. A file that ends before N
// records yields only the records it holds.
bool ReadAnimationFile(const std::string& path, AnimationFileData& out);
