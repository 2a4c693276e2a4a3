/*
 * Tests the search for the data folder and the change into it, using a scratch folder tree that
 * each test builds and removes. Data is placed in one candidate folder after another to show which
 * one wins.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <string>

#include "app/DataFolder.h"

namespace fs = std::filesystem;

namespace {

// A scratch tree: <root>/bin (the program's folder), <root>/share/pennywick and <root>/elsewhere.
struct Tree {
    // The process id keeps test programs running at the same time out of each other's tree.
    fs::path root = fs::temp_directory_path() / ("pw_datafolder_" + std::to_string(::getpid()));
    Tree() {
        fs::remove_all(root);
        fs::create_directories(root / "bin");
        fs::create_directories(root / "elsewhere");
    }
    ~Tree() { fs::remove_all(root); }
    void PutData(const fs::path& folder) const {
        fs::create_directories(folder / "assets" / "shaders");
        fs::create_directories(folder / "assets" / "textures");
        std::ofstream(folder / "assets" / "shaders" / "default.vert") << "#version 330 core\n";
    }
};

} // namespace

TEST(DataFolder, LooksNextToTheProgramThenTheInstallPrefixThenTheWorkingFolder) {
    Tree t;
    const std::string exe = (t.root / "bin").string() + "/";
    const std::string installed = (t.root / "opt").string();
    const auto candidates = DataFolder::Candidates(exe, installed);
    ASSERT_EQ(candidates.size(), 4u);
    EXPECT_EQ(fs::path(candidates[1]), (t.root / "share" / "pennywick").lexically_normal());
    EXPECT_EQ(candidates[2], installed);
    EXPECT_EQ(candidates[3], ".");

    // The working folder candidate is left out, since the folder the tests run from may hold real
    // data.
    EXPECT_EQ(DataFolder::Find({candidates[0], candidates[1], candidates[2]}), "");
    t.PutData(t.root / "share" / "pennywick");
    EXPECT_EQ(fs::path(DataFolder::Find(candidates)), (t.root / "share" / "pennywick"));
    // The earlier candidate must win although the share folder still holds its data.
    t.PutData(t.root / "bin");
    EXPECT_EQ(DataFolder::Find(candidates), candidates[0]);
}

TEST(DataFolder, EnteringMakesTheDataFolderTheWorkingFolder) {
    Tree t;
    // The working folder belongs to the whole process, so it is put back at the end, before Tree
    // deletes the folder the test stands in.
    const fs::path old = fs::current_path();
    t.PutData(t.root / "share" / "pennywick");
    fs::current_path(t.root / "elsewhere");
    EXPECT_TRUE(DataFolder::Enter((t.root / "bin").string(), ""));
    // The temporary folder may be reached through a symbolic link, so the expected path is
    // resolved before comparing.
    EXPECT_EQ(fs::current_path(), fs::canonical(t.root / "share" / "pennywick"));
    // Nowhere to be found: the working folder stays as it was.
    fs::current_path(t.root / "elsewhere");
    fs::remove_all(t.root / "share");
    EXPECT_FALSE(DataFolder::Enter((t.root / "bin").string(), ""));
    EXPECT_EQ(fs::current_path(), fs::canonical(t.root / "elsewhere"));
    fs::current_path(old);
}
