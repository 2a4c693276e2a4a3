#pragma once
// Shared pieces of the fuzz targets: a scratch file for readers that take a path, and a
// property check that stops the run (so libFuzzer keeps the input) when a reader breaks one.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace fuzz {

// Stops the run with the broken property's text; libFuzzer saves the input that did it.
#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "property broken: %s (%s:%d)\n", #condition, __FILE__, __LINE__); \
            std::abort();                                                                          \
        }                                                                                          \
    } while (0)

inline bool Finite(float v) {
    return std::isfinite(v);
}

// A folder of this process's own in memory-backed storage where it exists.
inline const std::string& ScratchFolder() {
    static const std::string folder = [] {
        std::string base = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
        std::string pattern = base + "/pw_fuzz_XXXXXX";
        const char* made = mkdtemp(pattern.data());
        return std::string(made ? made : base.c_str());
    }();
    return folder;
}

// Writes the input to a file of the given name in the scratch folder and returns its path.
inline std::string WriteScratchFile(const char* name, const uint8_t* data, size_t size) {
    const std::string path = ScratchFolder() + "/" + name;
    FILE* f = std::fopen(path.c_str(), "wb");
    if (f) {
        if (size > 0) std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    return path;
}

} // namespace fuzz
