// The log file in the save folder and where the save folder is.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "support/AppTestSupport.h"
#include "app/Log.h"
#include "app/SaveFolder.h"

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Captures what goes to standard output while it lives.
class StdoutCapture {
  public:
    StdoutCapture() : old_(std::cout.rdbuf(buffer_.rdbuf())) {}
    ~StdoutCapture() { std::cout.rdbuf(old_); }
    std::string Text() const { return buffer_.str(); }

  private:
    std::ostringstream buffer_;
    std::streambuf* old_;
};

} // namespace

TEST(SaveFolder, MissingFoldersAreCreatedBeforeTheLogOpensInThem) {
    apptest::TempFolder temp;
    const std::string docs = temp.Path() + "/not/yet/there";
    apptest::ScopedEnv env("XDG_DOCUMENTS_DIR", docs.c_str());
    EXPECT_EQ(SaveFolder(), docs + "/Pennywick/");
    EXPECT_TRUE(fs::is_directory(docs + "/Pennywick"));
    fs::remove_all(temp.Path() + "/not");
    Log::Open();
    EXPECT_TRUE(Log::IsOpen());
    Log::Write("first");
    EXPECT_EQ(ReadAll(docs + "/Pennywick/Pennywick.log"), "first\n"); // flushed at once
    Log::Close();
}

TEST(SaveFolder, DocumentsFolderFromTheUserDirsFile) {
    apptest::TempFolder temp;
    const std::string home = temp.Path();
    apptest::ScopedEnv noDocs("XDG_DOCUMENTS_DIR", nullptr);
    apptest::ScopedEnv homeEnv("HOME", home.c_str());
    apptest::ScopedEnv config("XDG_CONFIG_HOME", (home + "/cfg").c_str());
    fs::create_directories(home + "/cfg");
    struct Case {
        const char* file; // null: no user-dirs file
        std::string documents;
    };
    const Case cases[] = {
        {"XDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n", home + "/Papers"},
        {"# comment\nXDG_MUSIC_DIR=\"$HOME/M\"\n  XDG_DOCUMENTS_DIR=\"/srv/docs/\"\r\n",
         "/srv/docs"},
        {"XDG_DOCUMENTS_DIR=\"$HOME/\"\n", home + "/Documents"},   // the home itself: none set
        {"XDG_DOCUMENTS_DIR=\"relative\"\n", home + "/Documents"}, // not allowed by the format
        {"XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n", home + "/Documents"},
        {nullptr, home + "/Documents"},
    };
    for (const Case& c : cases) {
        fs::remove(home + "/cfg/user-dirs.dirs");
        if (c.file) std::ofstream(home + "/cfg/user-dirs.dirs") << c.file;
        EXPECT_EQ(DocumentsFolder(), c.documents) << (c.file ? c.file : "(no file)");
    }
    // A NUL byte inside the entry would cut the path short where the system reads it.
    const std::string withNul("XDG_DOCUMENTS_DIR=\"$HOME/A\0B\"\n", 30);
    std::ofstream(home + "/cfg/user-dirs.dirs", std::ios::binary) << withNul;
    EXPECT_EQ(DocumentsFolder(), home + "/Documents");
    // The environment variable comes first.
    apptest::ScopedEnv docs("XDG_DOCUMENTS_DIR", "/elsewhere/");
    EXPECT_EQ(DocumentsFolder(), "/elsewhere");
}

TEST(Log, TwoRunsLeaveOnlyTheSecondRunsLines) {
    apptest::TempFolder temp;
    const std::string path = temp.Path() + "/Pennywick.log";
    ASSERT_TRUE(Log::OpenAt(path));
    Log::Write("run one");
    Log::Close();
    ASSERT_TRUE(Log::OpenAt(path));
    Log::Line("Frame Time: ", 0.1, "\tFramerate: ", 10.0, " n ", 42u);
    Log::Line("third ", 1.0 / 3.0);
    EXPECT_EQ(ReadAll(path), "Frame Time: 0.1\tFramerate: 10 n 42\nthird 0.333333\n");
    Log::Close();
}

TEST(Log, AnUnwritableSaveFolderSendsTheLinesToStandardOutput) {
    apptest::TempFolder temp;
    // A plain file where the documents folder should be: nothing can be created in it.
    const std::string blocker = temp.Path() + "/Documents";
    std::ofstream(blocker) << "x";
    apptest::ScopedEnv env("XDG_DOCUMENTS_DIR", blocker.c_str());
    StdoutCapture out;
    Log::Open();
    EXPECT_FALSE(Log::IsOpen());
    Log::Write("still logged");
    EXPECT_EQ(out.Text(), "still logged\n");
    EXPECT_EQ(fs::file_size(blocker), 1u);
    // After closing, lines go to standard output as well.
    ASSERT_TRUE(Log::OpenAt(temp.Path() + "/log.txt"));
    Log::Close();
    Log::Write("after close");
    EXPECT_EQ(out.Text(), "still logged\nafter close\n");
}
