/*
 * Backs the core tests' helpers: log capture, a reset of the shared singletons, and objects that
 * undo a temporary folder or an environment change in their destructors. At static initialisation
 * it also registers a gtest environment that fills in default environment variables before the
 * tests run.
 */
#include "support/AppTestSupport.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "app/GameStateManager.h"
#include "app/Input.h"
#include "app/Log.h"
#include "app/Window.h"

namespace apptest {
namespace {
// Lives at file level because the observer is a plain function; captures share it, so keep one
// alive at a time.
std::vector<std::string> captured;
void Capture(const std::string& line) {
    captured.push_back(line);
}
} // namespace

LogCapture::LogCapture() {
    captured.clear();
    Log::SetObserver(Capture);
}
LogCapture::~LogCapture() {
    Log::SetObserver(nullptr);
}
const std::vector<std::string>& LogCapture::Lines() const {
    return captured;
}
bool LogCapture::Has(const std::string& line) const {
    return std::find(captured.begin(), captured.end(), line) != captured.end();
}
void LogCapture::Clear() {
    captured.clear();
}

void ResetCore() {
    GameStateManager::Reset();
    FrameRateController::Reset();
    Window::Reset();
    Input::Reset();
    Input::mouseX = Input::mouseY = 0.0f;
    Input::wheel = 0;
    Input::wheelFrame = 0;
}

TempFolder::TempFolder() {
    // mkdtemp replaces the six X characters in place, so pattern then holds the real name; on
    // failure path_ stays empty and the destructor removes nothing.
    std::string pattern = (std::filesystem::temp_directory_path() / "pw_app_XXXXXX").string();
    if (mkdtemp(pattern.data())) path_ = pattern;
}
TempFolder::~TempFolder() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

ScopedEnv::ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) {
        // The flag tells a variable that was set but empty from one that was not set, which old_
        // alone cannot.
        had_ = true;
        old_ = old;
    }
    if (value)
        setenv(name, value, 1);
    else
        unsetenv(name);
}
ScopedEnv::~ScopedEnv() {
    if (had_)
        setenv(name_.c_str(), old_.c_str(), 1);
    else
        unsetenv(name_.c_str());
}

} // namespace apptest

namespace {
// Every test binary run keeps its save folder out of the user's Documents.
class SaveFolderEnvironment : public ::testing::Environment {
  public:
    void SetUp() override {
        if (!std::getenv("XDG_DOCUMENTS_DIR"))
            setenv("XDG_DOCUMENTS_DIR", folder.Path().c_str(), 1);
        if (!std::getenv("SDL_AUDIODRIVER")) setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    apptest::TempFolder folder;
};
::testing::Environment* const saveFolderEnvironment =
    ::testing::AddGlobalTestEnvironment(new SaveFolderEnvironment);
} // namespace
