#pragma once
// Helpers shared by the resource tests: a scratch asset folder, a texture backend that needs
// no GL context, and a capture of the log lines.
#include "app/Log.h"
#include "resources/AssetPaths.h"
#include "resources/ResourceManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace restest {

// Every line the log writes while a LogCapture lives.
class LogCapture {
  public:
    LogCapture() {
        lines().clear();
        Log::SetObserver([](const std::string& line) { lines().push_back(line); });
    }
    ~LogCapture() { Log::SetObserver(nullptr); }
    static std::vector<std::string>& lines() {
        static std::vector<std::string> captured;
        return captured;
    }
    int Count(const std::string& prefix) const {
        int n = 0;
        for (const std::string& line : lines())
            if (line.compare(0, prefix.size(), prefix) == 0) ++n;
        return n;
    }
};

// A fresh folder made the asset root for the test's life.
class ScratchRoot {
  public:
    ScratchRoot() {
        char pattern[] = "/tmp/pw_resources_XXXXXX";
        const char* made = mkdtemp(pattern);
        path = made ? made : "/tmp";
        AssetPaths::SetRoot(path);
    }
    ~ScratchRoot() {
        AssetPaths::SetRoot(".");
        std::error_code error;
        std::filesystem::remove_all(path, error);
    }
    // Writes a file below the root, creating its folders.
    void Write(const std::string& relative, const std::string& content) const {
        std::filesystem::path full = std::filesystem::path(path) / relative;
        std::filesystem::create_directories(full.parent_path());
        std::ofstream out(full, std::ios::binary);
        out << content;
    }
    std::string path;
};

// Textures "load" when their file exists; each one is a distinct dummy address that the
// manager stores but never dereferences.
struct FakeTextures {
    static int& loads() {
        static int n = 0;
        return n;
    }
    static int& releases() {
        static int n = 0;
        return n;
    }
    static std::vector<std::string>& paths() {
        static std::vector<std::string> p;
        return p;
    }
    static Texture* Load(const std::string& path, const char*) {
        paths().push_back(path);
        if (!AssetPaths::FileExists(path)) return nullptr;
        ++loads();
        alignas(16) static unsigned char storage[4096][16];
        return reinterpret_cast<Texture*>(storage[loads() % 4096]);
    }
    static void Release(Texture*) { ++releases(); }
    static void Install() {
        loads() = 0;
        releases() = 0;
        paths().clear();
        ResourceManager::SetTextureBackend(Load, Release);
    }
};

} // namespace restest
