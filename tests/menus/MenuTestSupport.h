#pragma once
// Shared set-up of the menu tests: a fresh save folder per test (XDG_DOCUMENTS_DIR points at a
// temporary folder) and small file helpers.
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include <gtest/gtest.h>

#include "app/Log.h"
#include "app/SaveFolder.h"

namespace menutest {

class TempSaveFolder {
  public:
    TempSaveFolder() {
        char pattern[] = "/tmp/pw_menus_XXXXXX";
        const char* made = mkdtemp(pattern);
        root_ = made ? made : "/tmp";
        const char* old = std::getenv("XDG_DOCUMENTS_DIR");
        if (old) old_ = old, hadOld_ = true;
        setenv("XDG_DOCUMENTS_DIR", root_.c_str(), 1);
    }
    ~TempSaveFolder() {
        if (hadOld_)
            setenv("XDG_DOCUMENTS_DIR", old_.c_str(), 1);
        else
            unsetenv("XDG_DOCUMENTS_DIR");
        std::string cmd = "rm -rf '" + root_ + "'";
        if (std::system(cmd.c_str()) != 0) {
        }
    }
    const std::string& Root() const { return root_; }
    std::string Path(const std::string& file) const { return SaveFolder() + file; }

  private:
    std::string root_, old_;
    bool hadOld_ = false;
};

inline std::string ReadText(const std::string& path);

// Sends the log to a file in the test's save folder for as long as it lives.
class LogCapture {
  public:
    explicit LogCapture(const TempSaveFolder& folder) : path_(folder.Root() + "/test.log") {
        Log::OpenAt(path_);
    }
    ~LogCapture() { Log::Close(); }
    std::string Text() const { return ReadText(path_); }
    // Lines that contain the text.
    size_t Count(const std::string& text) const {
        std::istringstream in(Text());
        std::string line;
        size_t n = 0;
        while (std::getline(in, line))
            if (line.find(text) != std::string::npos) ++n;
        return n;
    }

  private:
    std::string path_;
};

inline std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void WriteText(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

inline bool Exists(const std::string& path) {
    return access(path.c_str(), F_OK) == 0;
}

} // namespace menutest
