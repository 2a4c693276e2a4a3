// Whole-file replacement under the conditions a player's machine gives it: two copies of the
// game saving the same file at once, a run killed in the middle of a save, and a folder where
// a save file should be.
#include "menus/AtomicFile.h"
#include "menus/SaveFile.h"
#include "resources/AssetPaths.h"

#include "MenuTestSupport.h"

#include <atomic>
#include <cstdio>
#include <dirent.h>
#include <set>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using menus::ReadWholeFile;
using menus::WriteFileAtomically;

// Version k of a file: large enough that a write takes several system calls, and every byte
// says which version it belongs to, so a torn or mixed file is recognised.
std::string Version(int writer, int k) {
    const std::string line = "writer " + std::to_string(writer) + " version " + std::to_string(k);
    std::string text;
    while (text.size() < 48 * 1024)
        text += line + "\n";
    return text;
}

// True when text is exactly one version of one writer.
bool IsWholeVersion(const std::string& text) {
    int writer = -1, k = -1;
    if (std::sscanf(text.c_str(), "writer %d version %d", &writer, &k) != 2) return false;
    return text == Version(writer, k);
}

std::set<std::string> Temporaries(const std::string& folder) {
    std::set<std::string> names;
    DIR* dir = opendir(folder.c_str());
    if (!dir) return names;
    while (const dirent* e = readdir(dir))
        if (std::string(e->d_name).find(".tmp") != std::string::npos) names.insert(e->d_name);
    closedir(dir);
    return names;
}

class AtomicFileTest : public ::testing::Test {
  protected:
    menutest::TempSaveFolder folder;
    std::string path = folder.Path("Save0");
};

TEST_F(AtomicFileTest, TwoProcessesSavingAtOnceNeverShowATornFile) {
    ASSERT_TRUE(WriteFileAtomically(path, Version(0, 0)));
    constexpr int kWrites = 150;
    pid_t writers[2];
    for (int w = 0; w < 2; ++w) {
        writers[w] = fork();
        ASSERT_GE(writers[w], 0);
        if (writers[w] == 0) {
            int failed = 0;
            for (int k = 1; k <= kWrites; ++k)
                failed += WriteFileAtomically(path, Version(w + 1, k)) ? 0 : 1;
            _exit(failed);
        }
    }
    // Read as fast as possible while both write.
    int reads = 0, torn = 0;
    std::set<int> seenWriters;
    for (bool running = true; running;) {
        std::string text;
        ASSERT_TRUE(ReadWholeFile(path, text));
        ++reads;
        if (!IsWholeVersion(text)) ++torn;
        int writer = -1, k = -1;
        if (std::sscanf(text.c_str(), "writer %d version %d", &writer, &k) == 2)
            seenWriters.insert(writer);
        running = false;
        for (pid_t pid : writers)
            running = running || waitpid(pid, nullptr, WNOHANG) == 0;
    }
    for (pid_t pid : writers) {
        int status = 0;
        waitpid(pid, &status, 0);
    }
    std::printf("[ figure ] %d reads during %d writes: %d torn\n", reads, 2 * kWrites, torn);
    EXPECT_EQ(torn, 0);
    EXPECT_GT(reads, 10);
    std::string last;
    ASSERT_TRUE(ReadWholeFile(path, last));
    EXPECT_TRUE(IsWholeVersion(last));
    EXPECT_TRUE(Temporaries(folder.Path("").substr(0, folder.Path("").size() - 1)).empty());
}

TEST_F(AtomicFileTest, ThreadsOfOneProcessWriteTheirOwnTemporaryFiles) {
    std::atomic<int> failed{0};
    std::thread writers[3];
    for (int w = 0; w < 3; ++w)
        writers[w] = std::thread([&, w] {
            for (int k = 1; k <= 40; ++k)
                if (!WriteFileAtomically(path, Version(w, k))) ++failed;
        });
    for (auto& t : writers)
        t.join();
    EXPECT_EQ(failed, 0);
    std::string text;
    ASSERT_TRUE(ReadWholeFile(path, text));
    EXPECT_TRUE(IsWholeVersion(text));
}

TEST_F(AtomicFileTest, TemporaryFilesOfKilledRunsGoAtTheNextSaveOfThatFile) {
    // A writer that no longer runs: a child that has exited and been reaped.
    const pid_t dead = fork();
    ASSERT_GE(dead, 0);
    if (dead == 0) _exit(0);
    waitpid(dead, nullptr, 0);

    const std::string prefix = menus::TemporaryPrefix(path);
    const std::string stale = prefix + std::to_string(dead) + ".0";
    const std::string live = prefix + std::to_string(getppid()) + ".3"; // a running process
    const std::string otherFile =
        menus::TemporaryPrefix(folder.Path("Save1")) + std::to_string(dead) + ".0";
    for (const std::string& p : {stale, live, otherFile})
        menutest::WriteText(p, "half a sa");

    ASSERT_TRUE(WriteFileAtomically(path, "whole\n"));
    EXPECT_FALSE(menutest::Exists(stale));
    EXPECT_TRUE(menutest::Exists(live));      // may be a save in progress
    EXPECT_TRUE(menutest::Exists(otherFile)); // cleaned at the next save of its own file
    EXPECT_EQ(menutest::ReadText(path), "whole\n");
}

TEST_F(AtomicFileTest, AFolderInTheFilesPlaceCountsAsNoFileAndIsKept) {
    ASSERT_EQ(mkdir(path.c_str(), 0755), 0);
    std::string text = "unchanged";
    EXPECT_FALSE(ReadWholeFile(path, text));
    EXPECT_EQ(text, "unchanged");
    EXPECT_FALSE(AssetPaths::FileExists(path));
    menus::SaveRecord record;
    EXPECT_EQ(menus::ReadSaveFile(path, record), menus::SaveReadResult::NotOpened);

    EXPECT_FALSE(WriteFileAtomically(path, "new\n"));
    struct stat st;
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_TRUE(Temporaries(folder.Path("").substr(0, folder.Path("").size() - 1)).empty());
    rmdir(path.c_str());
}

} // namespace
