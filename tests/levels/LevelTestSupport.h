#pragma once
// Shared set-up of the level tests: the scene layers without a GL context, a 1/60 s frame, a
// scratch folder standing in for the working folder (with its level_data/) and the log lines
// written during a test.
#include "app/FrameRateController.h"
#include "app/Log.h"
#include "levels/LevelContext.h"
#include "levels/LevelGraph.h"
#include "menus/Achievements.h"
#include "objects/ObjectManager.h"
#include "objects/Scene.h"
#include "resources/AssetPaths.h"

#include "support/SceneTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace leveltest {

inline std::vector<std::string>& LogLines() {
    static std::vector<std::string> lines;
    return lines;
}

class LevelFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::SetUpGameLayers();
        char pattern[] = "/tmp/pw_levels_XXXXXX";
        root = mkdtemp(pattern);
        std::filesystem::create_directories(root + "/level_data");
        AssetPaths::SetRoot(root);
        LogLines().clear();
        Log::SetObserver([](const std::string& line) { LogLines().push_back(line); });
    }
    void TearDown() override {
        Log::SetObserver(nullptr);
        LevelGraph::FreeLevel();
        ObjectManager::DestroyAllObjects();
        Scene::Clear();
        menus::Achievements::Reset();
        Level::Reset();
        AssetPaths::SetRoot(".");
        std::filesystem::remove_all(root);
        FrameRateController::frameTime = 0.0;
    }

    // Writes level_data/<name> with the given text.
    void WriteLevelFile(const std::string& name, const std::string& text) {
        std::ofstream(root + "/level_data/" + name, std::ios::binary) << text;
    }

    // Log lines that begin with prefix, in order.
    static std::vector<std::string> LinesStartingWith(const std::string& prefix) {
        std::vector<std::string> out;
        for (const std::string& line : LogLines())
            if (line.rfind(prefix, 0) == 0) out.push_back(line);
        return out;
    }

    std::string root;
};

} // namespace leveltest
