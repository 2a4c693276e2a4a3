/*
 * Starts the program, runs it one frame at a time and shuts it down again. Startup copies the
 * caller's options into file-level state that RunFrame and Shutdown read later, so the calls must
 * come in the order Startup, RunStateLoop, Shutdown. For a recorded session the options are first
 * completed with repeatable clocks, and the recording opens with the desktop size and the save
 * folder's contents. The state manager is handed RunFrame, which updates and draws the current
 * state and measures what that cost.
 */
#include "game/Game.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/DataFolder.h"
#include "app/GameRandom.h"
#include "app/GameStateManager.h"
#include "app/Input.h"
#include "app/Log.h"
#include "app/RecordingClock.h"
#include "app/SaveFolder.h"
#include "app/SessionRecorder.h"
#include "app/Window.h"
#include "graphics/GraphicsSystem.h"
#include "graphics/Mesh.h"
#include "graphics/Renderer.h"
#include "levels/LevelState.h"
#include "menus/MainMenu.h"
#include "menus/Settings.h"
#include "menus/SplashState.h"
#include "objects/ObjectManager.h"
#include "objects/Scene.h"
#include "platform/Memory.h"
#include "platform/ProcessPaths.h"
#include "platform/Timer.h"
#include "resources/ResourceManager.h"
#include "resources/SoundSystem.h"

namespace Game {
namespace {

constexpr int kMaxStartWidth = 1920;
constexpr int kMaxStartHeight = 1080;
constexpr const char* kIconPath = "assets/icon.png";
#ifdef PENNYWICK_DATA_DIR
constexpr const char* kInstalledData = PENNYWICK_DATA_DIR;
#else
constexpr const char* kInstalledData = "";
#endif

constexpr double kSteadyLoadSeconds = 0.0025;

Options options;
FrameCost lastCost;
// Filled only when a session is recorded and the caller brought no clock. The frame clock and the
// random draws then refer to this object by plain pointer, so Shutdown detaches both before
// destroying it.
std::unique_ptr<RecordingClock> recordingClock;
double recordClockStart = 0.0;

// A recorded session runs on clocks a replay can repeat: the frames on a recording clock, the
// random draws following it from the wall clock's whole second, the loading on the steady
// load clock. A caller that brings its own clock has set up the random draws itself.
void PrepareRecording() {
    if (options.clock) {
        recordClockStart = options.recordClockStart;
    } else {
        recordingClock = std::make_unique<RecordingClock>();
        options.clock = recordingClock.get();
        recordClockStart = std::floor(static_cast<double>(std::time(nullptr)));
        const double start = recordClockStart;
        RecordingClock* clock = recordingClock.get();
        // With a start of 1000 and the recording clock at 2.5, the random draws read 1002.5.
        GameRandom::SetClock([start, clock] { return start + clock->Now(); });
    }
    if (!options.loadClock) options.loadClock = SteadyLoadClock();
}

// A save folder file's text as seedfile lines, each line quoted; false when the text has
// characters a script line cannot hold or does not end its last line.
bool SeedFileLines(const std::string& name, const std::string& text,
                   std::vector<std::string>& lines) {
    // An empty text is refused too. On a later failure the lines already added stay in the vector,
    // so the caller passes a temporary one and drops it on false.
    if (text.empty() || text.back() != '\n') return false;
    std::string line;
    for (const char c : text) {
        // Where char is signed, bytes from 0x80 up are negative and would fall under the 0x20 test
        // below, refusing any UTF-8 text beyond ASCII.
        const unsigned char u = static_cast<unsigned char>(c);
        if (c == '\n') {
            lines.push_back("seedfile " + name + " \"" + line + "\"");
            line.clear();
        } else if (c == '\t') {
            line += "\\t";
        } else if (c == '"' || c == '\\') {
            line += '\\';
            line += c;
        } else if (u < 0x20 || u == 0x7F) {
            return false;
        } else {
            line += c;
        }
    }
    return true;
}

// The options of the recorded script: the clock start, the desktop, and a fresh save folder
// holding what this one holds (the slots, achievements, high scores and settings; not the log).
std::vector<std::string> RecordingOptions(int desktopW, int desktopH) {
    constexpr std::uintmax_t kMaxSeededBytes = 1 << 16;
    std::vector<std::string> lines;
    lines.push_back("clockstart " + SessionRecorder::ExactNumber(recordClockStart));
    lines.push_back("desktop " + std::to_string(desktopW) + " " + std::to_string(desktopH));
    lines.push_back("savefolder fresh");
    std::error_code error;
    std::vector<std::filesystem::path> files;
    // With the error code given, a folder that cannot be opened yields an empty loop instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(SaveFolder(), error))
        if (entry.is_regular_file(error) && entry.path().filename() != "Pennywick.log")
            files.push_back(entry.path());
    // Directory order is unspecified; sorting gives the same save folder the same script lines.
    std::sort(files.begin(), files.end());
    for (const std::filesystem::path& path : files) {
        const std::string name = path.filename().string();
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        std::vector<std::string> fileLines;
        // The name goes into the script line without quotes, so blanks, quotes or a # in it rule
        // the file out.
        const bool plainName = name.find_first_of(" \t\"#") == std::string::npos;
        // A size that cannot be read comes back as the largest possible value, so it also counts
        // as over the limit. A skipped file leaves a note in the script and the recording goes on.
        if (!plainName || std::filesystem::file_size(path, error) > kMaxSeededBytes ||
            !SeedFileLines(name, text.str(), fileLines)) {
            lines.push_back("# not carried: " + name);
            continue;
        }
        lines.insert(lines.end(), fileLines.begin(), fileLines.end());
    }
    return lines;
}

} // namespace

std::function<double()> SteadyLoadClock() {
    // Copies of a std::function copy what it captured, so the reading sits behind a shared
    // pointer: all copies advance one common time, 0.0025, then 0.005, and so on.
    auto now = std::make_shared<double>(0.0);
    return [now] { return *now += kSteadyLoadSeconds; };
}

// The reference points at one object that each RunFrame overwrites; copy it to compare frames.
const FrameCost& LastFrameCost() {
    return lastCost;
}

void RegisterStates() {
    using namespace GameStateManager;
    AddState(GS_SPLASH, SplashState::Load, SplashState::Init, SplashState::Update,
             SplashState::Draw, SplashState::Free, SplashState::Unload);
    // The menu shares LevelState::Load with the nine levels, so a change to that function affects
    // both.
    AddState(GS_MAIN_MENU, LevelState::Load, MainMenu::Init, MainMenu::Update, MainMenu::Draw,
             MainMenu::Free, MainMenu::Unload);
    for (int32_t level = GS_LEVEL_1; level <= GS_LEVEL_9; ++level)
        AddState(level, LevelState::Load, LevelState::Init, LevelState::Update, LevelState::Draw,
                 LevelState::Free, LevelState::Unload);
}

int Startup(const Options& opts) {
    platform::KeepLargeBlocksApart();
    options = opts;
    // Must come before the two clock setters below, since it may fill in options.clock and
    // options.loadClock.
    if (!options.recordPath.empty()) PrepareRecording();
    FrameRateController::SetClock(options.clock);
    SplashState::SetLoadClock(options.loadClock);

    Log::Open();
    if (!DataFolder::Enter(platform::ExecutableFolder(), kInstalledData)) {
        const char* text = "cannot find the game's data (assets and level_data) next to the "
                           "program, in its share/pennywick folder or in the working folder";
        Log::Line("ERROR Game::Startup: ", text);
        std::fprintf(stderr, "pennywick: %s\n", text);
        return -1;
    }

    Window::headless = options.headless;
    Window::SetDesktopSizeOverride(options.desktopWidth, options.desktopHeight);
    int desktopW = 0, desktopH = 0;
    Window::GetDesktopSize(desktopW, desktopH);
    int w = desktopW, h = desktopH;
    // One side over its limit replaces both: a 2560 by 1440 desktop starts at 1920 by 1080, while
    // 1366 by 768 is kept.
    if (w > kMaxStartWidth || h > kMaxStartHeight) {
        w = kMaxStartWidth;
        h = kMaxStartHeight;
    }
    Window::fullscreen = true;
    Log::Line("Screen Resolution: ", desktopW, ", ", desktopH);
    // Runs before the settings are loaded and before any state starts, so the script carries the
    // save folder as the session found it.
    if (!options.recordPath.empty() &&
        !SessionRecorder::Start(options.recordPath, RecordingOptions(desktopW, desktopH))) {
        Log::Line("ERROR Game::Startup: cannot write the recording ", options.recordPath);
        std::fprintf(stderr, "pennywick: cannot write the recording %s\n",
                     options.recordPath.c_str());
        return -1;
    }

    const menus::Settings::Values settings = menus::Settings::Load();
    if (!Window::Create(w, h)) return -1;
    if (!options.headless && GraphicsSystem::CreateContext() != 0) return -1;

    Renderer::Init(w, h);
    Window::SetResizeHandler(
        [](int32_t width, int32_t height) { Renderer::setScreenViewport(0, 0, width, height); });
    GraphicsSystem::Init();
    ObjectManager::defaultMesh = GraphicsSystem::getQuad();
    Input::Reset();
    if (!options.headless && !Window::SetIcon(kIconPath))
        Log::Line("WARNING Window::SetIcon: cannot read ", kIconPath);
    Window::ShowSystemCursor(false);
    SoundSystem::Init();
    SoundSystem::soundEnabled = settings.sound;
    // The window is created with the fullscreen flag set; a windowed setting takes effect only
    // here, once the window and renderer exist.
    if (!settings.fullscreen) Window::SetFullscreen(false);

    RegisterStates();
    GameStateManager::current = GS_SPLASH;
    GameStateManager::next = GS_SPLASH;
    GameStateManager::SelectCurrent();
    return 0;
}

void RunFrame() {
    FrameRateController::FrameStart();
    SessionRecorder::FrameBegin();
    if (options.onFrameBegin) options.onFrameBegin();
    const double started = platform::CounterSeconds();
    Window::PumpMessages();
    Input::Update();
    // The quit is only requested here; the rest of this frame still updates and draws.
    if (!Window::alive) GameStateManager::RequestQuit();
    // During text entry an F is a typed letter and must not switch the window mode.
    if (Input::IsTriggered(Input::KEY_F) && !Input::textEntry)
        Window::SetFullscreen(!Window::fullscreen);
    const double updateStarted = platform::CounterSeconds();
    GameStateManager::Update();
    const double drawStarted = platform::CounterSeconds();
    Renderer::BeginFrame();
    Scene::PrepareLightMap();
    Renderer::Clear();
    GameStateManager::Draw();
    GraphicsSystem::EndFrame();
    const double drawn = platform::CounterSeconds();
    // Has to run before Present: after a buffer swap the back buffer's contents are undefined, so
    // a screenshot could no longer rely on them.
    if (options.onFrameDrawn) options.onFrameDrawn();
    const double inspected = platform::CounterSeconds(); // screenshots are not the game's
    if (!options.headless) GraphicsSystem::Present();
    SoundSystem::Update();
    const double finished = platform::CounterSeconds();
    lastCost.update = drawStarted - updateStarted;
    lastCost.draw = drawn - drawStarted;
    // Takes the callback's time back out. Started at 0, drawn at 8 ms, inspected at 11 and
    // finished at 12 gives 12 - 3 = 9 ms. Message pumping and input count here but not in the
    // update figure.
    lastCost.work = (finished - started) - (inspected - drawn);
    FrameRateController::FrameEnd();
    SessionRecorder::FrameEnd();
    if (options.onFrameEnd) options.onFrameEnd();
}

void RunStateLoop() {
    GameStateManager::RunStateLoop(RunFrame);
}

int Shutdown() {
    SessionRecorder::Stop();
    // Writes its summary to the log, so it has to precede Log::Close.
    FrameRateController::LogDropSummary();
    Log::Close();
    // Textures are GL objects: they go while the context is still current.
    ResourceManager::Shutdown();
    Scene::Release();
    // Startup borrowed this mesh from the graphics system; the pointer is cleared before its owner
    // is released.
    ObjectManager::defaultMesh = nullptr;
    GraphicsSystem::Release();
    GraphicsSystem::DestroyContext();
    SoundSystem::Shutdown();
    Window::SetResizeHandler(nullptr);
    Window::UnregisterClass();
    FrameRateController::SetClock(nullptr);
    SplashState::SetLoadClock(nullptr);
    // Only a random clock installed by PrepareRecording is undone here; a caller that brought its
    // own clock keeps its setup. The reset must follow the detaching, as the installed function
    // reads through the pointer.
    if (recordingClock) {
        GameRandom::SetClock(GameRandom::Clock());
        recordingClock.reset();
    }
    // Also releases whatever the caller's callbacks captured, and leaves default options for a
    // later Startup.
    options = Options();
    return 0;
}

int Run(const Options& opts) {
    const int started = Startup(opts);
    if (started != 0) return started;
    RunStateLoop();
    return Shutdown();
}

} // namespace Game
