#include "Runner.h"
#include "Staging.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <numeric>
#include <sstream>
#include <system_error>

#ifdef _WIN32
#include <random>
#else
#include <unistd.h>
#endif

#include "app/FrameRateController.h"
#include "app/GameRandom.h"
#include "app/GameStateManager.h"
#include "app/Input.h"
#include "app/Log.h"
#include "app/SaveFolder.h"
#include "app/SteppedClock.h"
#include "app/Window.h"
#include "game/Game.h"
#include "graphics/GLErrorCheck.h"
#include "hero/TurnClock.h"
#include "levels/LevelContext.h"
#include "objects/ObjectManager.h"
#include "objects/ParticleEmitter.h"
#include "resources/SoundSystem.h"
#include "graphics/Screenshot.h"
#include "platform/PlatformWindow.h"
#include "platform/Timer.h"

// Under AddressSanitizer freed memory waits in a quarantine of up to 256 MB before it is
// reused, which makes the resident size swing by tens of megabytes from one moment to the next.
#if defined(__SANITIZE_ADDRESS__)
#define PW_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PW_ADDRESS_SANITIZER 1
#endif
#endif
#ifdef PW_ADDRESS_SANITIZER
extern "C" void __sanitizer_purge_allocator();
#endif

namespace scenario {
namespace {

#ifdef _WIN32
void SetEnvironment(const char* name, const char* value) {
    _putenv_s(name, value);
}

void ClearEnvironment(const char* name) {
    _putenv_s(name, "");
}

// Replaces the trailing XXXXXX of pattern and creates that folder; false when no free name is
// found.
bool MakeTemporaryFolder(std::string& pattern) {
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device seed;
    std::mt19937 draw(seed());
    const size_t at = pattern.size() - 6;
    for (int attempt = 0; attempt < 100; ++attempt) {
        for (size_t i = at; i < pattern.size(); ++i)
            pattern[i] = kLetters[draw() % (sizeof kLetters - 1)];
        std::error_code error;
        if (std::filesystem::create_directory(pattern, error)) return true;
        if (error) return false;
    }
    return false;
}

// Resident memory is read from /proc, which Windows does not have: it counts as none there.
long PageBytes() {
    return 4096;
}
#else
void SetEnvironment(const char* name, const char* value) {
    setenv(name, value, 1);
}

void ClearEnvironment(const char* name) {
    unsetenv(name);
}

bool MakeTemporaryFolder(std::string& pattern) {
    return mkdtemp(pattern.data()) != nullptr;
}

long PageBytes() {
    return sysconf(_SC_PAGESIZE);
}
#endif

constexpr double kFrameSeconds = SteppedClock::kFrameSeconds;
// Frames the game gets to shut down after the runner closed its window.
constexpr long kCloseGrace = 300;

// Advances 1/60 s per frame, never sleeps: the wait at the end of a frame jumps to the next
// whole frame. A stall adds time inside one frame; a slow frame's work ends later.
using ScriptClock = SteppedClock;

// A script's file path: absolute as written, otherwise inside the game's save folder.
std::filesystem::path SaveFolderPath(const std::string& written) {
    const std::filesystem::path path(written);
    return path.is_absolute() ? path : std::filesystem::path(SaveFolder()) / path;
}

bool FileHolds(const std::filesystem::path& path, const std::string& needle) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream contents;
    contents << in.rdbuf();
    return contents.str().find(needle) != std::string::npos;
}

// A temporary Documents folder for one run: XDG_DOCUMENTS_DIR points at it until it is
// removed, then gets its old value back.
class FreshDocuments {
  public:
    FreshDocuments() = default;
    FreshDocuments(const FreshDocuments&) = delete;
    FreshDocuments& operator=(const FreshDocuments&) = delete;
    ~FreshDocuments() { Remove(); }

    bool Make() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "pennywick_scenario_XXXXXX").string();
        if (!MakeTemporaryFolder(pattern)) return false;
        const char* had = std::getenv("XDG_DOCUMENTS_DIR");
        hadOld_ = had != nullptr;
        if (had) old_ = had;
        folder_ = pattern;
        SetEnvironment("XDG_DOCUMENTS_DIR", pattern.c_str());
        return true;
    }

    void Remove() {
        if (folder_.empty()) return;
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
        folder_.clear();
        if (hadOld_)
            SetEnvironment("XDG_DOCUMENTS_DIR", old_.c_str());
        else
            ClearEnvironment("XDG_DOCUMENTS_DIR");
    }

  private:
    std::filesystem::path folder_;
    std::string old_;
    bool hadOld_ = false;
};

struct PendingRelease {
    long frame;
    WindowMessage message;
    uint32_t wParam;
};

// What a long session must give back after each round: the objects, the particles and their
// pools, the sound slots in use, and (within a margin) the resident memory.
struct Steady {
    size_t objects = 0;
    size_t particles = 0;
    size_t poolSlots = 0;
    size_t soundSlots = 0;
    double residentMB = 0.0;

    static Steady Now();
    std::string Text() const;
};

class Run {
  public:
    Run(const Script& script, const RunSettings& settings) : script_(script), settings_(settings) {}

    int Execute();

  private:
    void FrameBegin();
    void FrameDrawn();
    void FrameEnd();
    void Advance();
    // Runs one instant command; false when it failed.
    bool Do(const Command& cmd);
    bool Check(const Command& cmd);
    void AfterGame(int exitCode);
    void SlowFrame(double seconds);
    // Writes the script's seedfile files into the fresh save folder; false when one fails.
    bool WriteSeededFiles() const;
    // Records the run into the settings' file, as the game records a session.
    void PrepareRecording(Game::Options& options, double clockStart) const;
    void Fail(const Command* cmd, const std::string& message);
    void CloseGame();
    void VirtualToPixel(double x, double y, int& px, int& py) const;
    bool LogHas(const std::string& text, bool exact) const;
    // A "repeat ... until" loop's own commands; false when cmd is none of them.
    bool Loop(const Command& cmd);
    void PrintStats() const;
    // Fails the run on an OpenGL error reported since the last look.
    void CheckGLErrors();

    const Script& script_;
    RunSettings settings_;
    bool headless_ = false;
    ScriptClock scriptClock_;
    bool realClock_ = false;

    size_t next_ = 0;                 // next command
    bool waiting_ = false;            // the command before next_ is a wait still running
    long waitLeft_ = 0;               // frames of a plain wait
    long waited_ = 0;                 // frames a waitfor has waited
    size_t logScan_ = 0;              // first log line a waitfor log has not looked at
    size_t logFrom_ = 0;              // first log line the log checks see ("log mark")
    std::map<int, size_t> loopMarks_; // per "repeat ... until" loop: log lines at its start
    long frame_ = -1;                 // index of the running frame
    // With --stats: the state and the counter's time at the last frame's start, to print how
    // long a change of state kept the screen still (the last frame before it and the change).
    int32_t frameState_ = -1;
    double frameBegan_ = 0.0;
    long closedAt_ = -1;              // frame in which the runner closed the window
    bool failed_ = false;
    std::vector<PendingRelease> releases_;
    std::vector<const Command*> drawn_; // screenshots and pixel checks of this frame
    std::vector<const Command*> exitChecks_;
    std::vector<double> frameTimes_;
    std::vector<Game::FrameCost> costs_; // parallel to frameTimes_
    bool statsOn_ = true;                // from the first frame unless the script says
    int screenshots_ = 0;
    size_t glErrorsSeen_ = 0;
    std::map<std::string, Steady> steadyMarks_; // by name; the unnamed mark is ""
    // The focus as the script leaves it, and whether the window has had the real focus yet:
    // a window run whose window loses the focus unasked plays another game from there.
    bool scriptFocus_ = true;
    bool hadFocus_ = false;
    bool focusStolen_ = false;
};

std::vector<std::string> logLines;
bool echoLog = false;

// A level's turn clock waits for the keeper's orders (the turn timer runs).
bool InPlanning() {
    return GameStateManager::current >= GS_LEVEL_1 && GameStateManager::current <= GS_LEVEL_9 &&
           !Level::paused && !Level::gameOver && !Level::tutorialHold &&
           TurnClock::turnPhase == TurnPhase::Planning;
}

void ObserveLog(const std::string& line) {
    logLines.push_back(line);
    if (echoLog) std::cout << "  log| " << line << "\n";
}

std::string Where(const Command* cmd) {
    return cmd ? "line " + std::to_string(cmd->line) + ": " : std::string();
}

void Run::Fail(const Command* cmd, const std::string& message) {
    std::cerr << script_.name << ": FAIL " << Where(cmd) << message << " (frame " << frame_
              << ")\n";
    failed_ = true;
    CloseGame();
}

void Run::CloseGame() {
    if (closedAt_ >= 0) return;
    closedAt_ = frame_;
    Window::PostMessage(MSG_CLOSE);
}

void Run::VirtualToPixel(double x, double y, int& px, int& py) const {
    const double w = Window::width, h = Window::height;
    px = static_cast<int>(std::lround(x * w / 1366.0 + static_cast<double>(Window::width / 2)));
    py = static_cast<int>(std::lround(static_cast<double>(Window::height / 2) - y * h / 768.0));
}

bool Run::LogHas(const std::string& text, bool exact) const {
    for (size_t i = logFrom_; i < logLines.size(); ++i)
        if (exact ? logLines[i] == text : logLines[i].find(text) != std::string::npos) return true;
    return false;
}

// The mixer plays in real time while a scripted run goes through its frames many times faster,
// so the sounds of the last moments may still hold their slots. Before the counts are taken
// they get the real time to end: until no slot is in use, or none has been given back for
// three seconds (a sound that never ends), at most fifteen seconds.
void LetSoundsEnd() {
    const double start = platform::CounterSeconds();
    double lastChange = start;
    size_t inUse = SoundSystem::activeSlots.size() + SoundSystem::startingSlots.size();
    while (inUse > 0) {
        const double now = platform::CounterSeconds();
        if (now - lastChange > 3.0 || now - start > 15.0) break;
        platform::SleepSeconds(0.02);
        SoundSystem::Update();
        const size_t left = SoundSystem::activeSlots.size() + SoundSystem::startingSlots.size();
        if (left != inUse) lastChange = platform::CounterSeconds();
        inUse = left;
    }
}

Steady Steady::Now() {
    LetSoundsEnd();
#ifdef PW_ADDRESS_SANITIZER
    // The quarantine and the allocator's free lists go back first, so that what is resident
    // is what the game holds.
    __sanitizer_purge_allocator();
#endif
    Steady s;
    s.objects = ObjectManager::objects.size();
    for (const GameObj* obj : ObjectManager::objects)
        if (const auto* emitter = dynamic_cast<const ParticleEmitter*>(obj)) {
            s.particles += emitter->liveParticles.size();
            s.poolSlots += emitter->pool.size();
        }
    s.soundSlots = SoundSystem::activeSlots.size() + SoundSystem::startingSlots.size();
    // Resident pages, the second number of statm.
    long pages = 0, resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(statm);
    }
    s.residentMB =
        static_cast<double>(resident) * static_cast<double>(PageBytes()) / (1024.0 * 1024.0);
    return s;
}

std::string Label(const std::string& name) {
    return name.empty() ? std::string() : name + ": ";
}

std::string Steady::Text() const {
    char text[160];
    std::snprintf(text, sizeof text,
                  "%zu objects, %zu live particles in %zu pool slots, %zu sound slots, %.1f MB "
                  "resident",
                  objects, particles, poolSlots, soundSlots, residentMB);
    return text;
}

bool Run::Check(const Command& cmd) {
    using namespace GameStateManager;
    switch (cmd.op) {
    case Op::ExpectSteady: {
        const auto mark = steadyMarks_.find(cmd.text);
        if (mark == steadyMarks_.end()) {
            Fail(&cmd, "no steady mark " + (cmd.text.empty() ? "" : cmd.text + " ") +
                           "before this check");
            return false;
        }
        const Steady now = Steady::Now();
        std::cout << script_.name << ": steady " << Label(cmd.text) << now.Text() << " (frame "
                  << frame_ << ")\n";
        const Steady& m = mark->second;
        if (now.objects == m.objects && now.particles == m.particles &&
            now.poolSlots == m.poolSlots && now.soundSlots == m.soundSlots &&
            now.residentMB - m.residentMB <= cmd.x)
            return true;
        Fail(&cmd, "not back where the mark was: " + now.Text() + " against " + m.Text());
        return false;
    }
    case Op::ExpectState:
        if (current == cmd.a) return true;
        Fail(&cmd,
             "expected state " + std::to_string(cmd.a) + ", found " + std::to_string(current));
        return false;
    case Op::ExpectPrevious:
        if (previous == cmd.a) return true;
        Fail(&cmd, "expected previous state " + std::to_string(cmd.a) + ", found " +
                       std::to_string(previous));
        return false;
    case Op::ExpectMode:
        if (Window::fullscreen == (cmd.a == 1)) return true;
        Fail(&cmd, std::string("expected ") + (cmd.a ? "full screen" : "windowed") + ", found " +
                       (Window::fullscreen ? "full screen" : "windowed"));
        return false;
    case Op::ExpectSize:
        if (Window::width == cmd.a && Window::height == cmd.b) return true;
        Fail(&cmd, "expected client size " + std::to_string(cmd.a) + " x " + std::to_string(cmd.b) +
                       ", found " + std::to_string(Window::width) + " x " +
                       std::to_string(Window::height));
        return false;
    case Op::ExpectLog:
    case Op::ExpectLogContains:
        if (LogHas(cmd.text, cmd.op == Op::ExpectLog)) return true;
        Fail(&cmd, "no log line " +
                       std::string(cmd.op == Op::ExpectLog ? "equal to" : "containing") + " \"" +
                       cmd.text + "\"");
        return false;
    case Op::ExpectNoLog:
        if (!LogHas(cmd.text, false)) return true;
        Fail(&cmd, "a log line contains \"" + cmd.text + "\"");
        return false;
    case Op::ExpectFile:
    case Op::ExpectNoFile:
    case Op::ExpectFileContains: {
        const std::filesystem::path path = SaveFolderPath(cmd.text);
        std::error_code error;
        const bool exists = std::filesystem::is_regular_file(path, error);
        if (cmd.op == Op::ExpectNoFile) {
            if (!exists) return true;
            Fail(&cmd, "the file " + path.string() + " exists");
            return false;
        }
        if (!exists) {
            Fail(&cmd, "no file " + path.string());
            return false;
        }
        if (cmd.op == Op::ExpectFile || FileHolds(path, cmd.needle)) return true;
        Fail(&cmd, "the file " + path.string() + " does not contain \"" + cmd.needle + "\"");
        return false;
    }
    case Op::ExpectFrameTime:
        if (std::fabs(FrameRateController::frameTime - cmd.x) <= cmd.y) return true;
        Fail(&cmd, "expected frame time " + std::to_string(cmd.x) + ", found " +
                       std::to_string(FrameRateController::frameTime));
        return false;
    case Op::ExpectPointer:
        if (std::fabs(Input::mouseX - cmd.x) <= 0.5 && std::fabs(Input::mouseY - cmd.y) <= 0.5)
            return true;
        Fail(&cmd, "expected pointer " + std::to_string(cmd.x) + ", " + std::to_string(cmd.y) +
                       ", found " + std::to_string(Input::mouseX) + ", " +
                       std::to_string(Input::mouseY));
        return false;
    case Op::ExpectFocus:
        if (Input::hasFocus == (cmd.a == 1)) return true;
        Fail(&cmd, std::string("expected the window ") + (cmd.a ? "focused" : "unfocused"));
        return false;
    case Op::ExpectKey:
        if (Input::KeyState(cmd.a) == cmd.b) return true;
        Fail(&cmd, "expected key state " + std::to_string(cmd.b) + ", found " +
                       std::to_string(Input::KeyState(cmd.a)));
        return false;
    case Op::ExpectButton: {
        const int state = cmd.a == 0 ? Input::MouseLeft() : Input::MouseRight();
        if (state == cmd.b) return true;
        Fail(&cmd,
             "expected button state " + std::to_string(cmd.b) + ", found " + std::to_string(state));
        return false;
    }
    case Op::ExpectWheel: {
        const int sign = Input::wheel > 0 ? 1 : Input::wheel < 0 ? -1 : 0;
        if (sign == cmd.a) return true;
        Fail(&cmd, "expected wheel sign " + std::to_string(cmd.a) + ", found " +
                       std::to_string(Input::wheel));
        return false;
    }
    default:
        return true;
    }
}

bool Run::Do(const Command& cmd) {
    switch (cmd.op) {
    case Op::KeyDown:
        Window::PostMessage(MSG_KEYDOWN, static_cast<uint32_t>(cmd.a));
        return true;
    case Op::KeyUp:
        Window::PostMessage(MSG_KEYUP, static_cast<uint32_t>(cmd.a));
        return true;
    case Op::KeyPress:
        Window::PostMessage(MSG_KEYDOWN, static_cast<uint32_t>(cmd.a));
        releases_.push_back({frame_ + 1, MSG_KEYUP, static_cast<uint32_t>(cmd.a)});
        return true;
    case Op::KeyTap:
        Window::PostMessage(MSG_KEYDOWN, static_cast<uint32_t>(cmd.a));
        Window::PostMessage(MSG_KEYUP, static_cast<uint32_t>(cmd.a));
        return true;
    case Op::Move: {
        int px = 0, py = 0;
        VirtualToPixel(cmd.x, cmd.y, px, py);
        Window::SetPointer(px, py);
        return true;
    }
    case Op::ButtonDown:
        Window::PostMessage(cmd.a == 0 ? MSG_LBUTTONDOWN : MSG_RBUTTONDOWN);
        return true;
    case Op::ButtonUp:
        Window::PostMessage(cmd.a == 0 ? MSG_LBUTTONUP : MSG_RBUTTONUP);
        return true;
    case Op::Click:
    case Op::Tap:
        if (cmd.hasPoint) {
            int px = 0, py = 0;
            VirtualToPixel(cmd.x, cmd.y, px, py);
            Window::SetPointer(px, py);
        }
        Window::PostMessage(cmd.a == 0 ? MSG_LBUTTONDOWN : MSG_RBUTTONDOWN);
        if (cmd.op == Op::Tap)
            Window::PostMessage(cmd.a == 0 ? MSG_LBUTTONUP : MSG_RBUTTONUP);
        else
            releases_.push_back({frame_ + 1, cmd.a == 0 ? MSG_LBUTTONUP : MSG_RBUTTONUP, 0});
        return true;
    case Op::Wheel:
        Window::PostMessage(MSG_MOUSEWHEEL, cmd.a > 0 ? kWheelNotchUp : kWheelNotchDown);
        return true;
    case Op::Close:
        closedAt_ = frame_;
        Window::PostMessage(MSG_CLOSE);
        return true;
    case Op::Focus:
        scriptFocus_ = cmd.a != 0;
        Window::PostMessage(cmd.a ? MSG_FOCUS_GAINED : MSG_FOCUS_LOST);
        return true;
    case Op::Stall:
        if (realClock_)
            platform::SleepSeconds(cmd.x);
        else
            scriptClock_.Stall(cmd.x);
        return true;
    case Op::Frame:
        SlowFrame(cmd.x);
        return true;
    case Op::Goto:
        GameStateManager::next = cmd.a;
        return true;
    case Op::Stage: {
        std::string error;
        if (Stage(cmd.text, error)) return true;
        Fail(&cmd, "stage " + cmd.text + ": " + error);
        return false;
    }
    case Op::Screenshot:
    case Op::ExpectPixel:
        if (headless_) {
            std::cout << script_.name << ": " << Where(&cmd) << "skipped in a headless run\n";
            return true;
        }
        drawn_.push_back(&cmd);
        return true;
    case Op::ExpectExit:
        exitChecks_.push_back(&cmd);
        return true;
    case Op::StatsStart:
        frameTimes_.clear();
        costs_.clear();
        statsOn_ = true;
        return true;
    case Op::StatsStop:
        statsOn_ = false;
        return true;
    case Op::Echo:
        std::cout << script_.name << ": " << cmd.text << " (frame " << frame_ << ")\n";
        return true;
    case Op::LogMark:
        logFrom_ = logLines.size();
        return true;
    case Op::SteadyMark:
        steadyMarks_[cmd.text] = Steady::Now();
        std::cout << script_.name << ": mark " << Label(cmd.text) << steadyMarks_[cmd.text].Text()
                  << " (frame " << frame_ << ")\n";
        return true;
    default:
        return Check(cmd);
    }
}

bool Run::Loop(const Command& cmd) {
    if (cmd.op == Op::LoopMark) {
        loopMarks_[cmd.a] = logLines.size();
        return true;
    }
    if (cmd.op != Op::LoopUntil) return false;
    bool done = cmd.text.empty() && InPlanning();
    for (size_t i = cmd.wholeLog ? logFrom_ : loopMarks_[cmd.a]; i < logLines.size() && !done;
         ++i) {
        for (size_t from = 0; from <= cmd.text.size() && !done;) {
            size_t bar = cmd.text.find('|', from);
            if (bar == std::string::npos) bar = cmd.text.size();
            const std::string part = cmd.text.substr(from, bar - from);
            done = !part.empty() && logLines[i].find(part) != std::string::npos;
            from = bar + 1;
        }
    }
    if (done) next_ = std::min(next_ + static_cast<size_t>(cmd.b), script_.commands.size());
    return true;
}

// Runs commands until one has to wait for later frames.
void Run::Advance() {
    const std::vector<Command>& cmds = script_.commands;
    while (!failed_) {
        if (waiting_) {
            const Command& w = cmds[next_ - 1];
            bool done = false;
            switch (w.op) {
            case Op::Wait:
                done = waitLeft_ == 0;
                if (!done) --waitLeft_;
                break;
            case Op::WaitForState:
                done = GameStateManager::current == w.a;
                break;
            case Op::WaitForLog:
                for (; logScan_ < logLines.size() && !done; ++logScan_)
                    done = logLines[logScan_].find(w.text) != std::string::npos;
                break;
            case Op::WaitForExit:
                done = false; // only the end of the game ends it
                break;
            case Op::WaitForPlanning:
                done = InPlanning();
                break;
            default:
                done = true;
            }
            if (done) {
                waiting_ = false;
            } else if (w.op != Op::Wait && waited_ >= w.b) {
                Fail(&w, "waited " + std::to_string(w.b) + " frames in vain");
                return;
            } else {
                if (w.op != Op::Wait) ++waited_;
                return;
            }
        }
        if (next_ >= cmds.size()) {
            CloseGame();
            return;
        }
        const Command& cmd = cmds[next_++];
        switch (cmd.op) {
        case Op::Wait:
            waiting_ = true;
            waitLeft_ = cmd.a;
            break;
        case Op::WaitForState:
        case Op::WaitForLog:
        case Op::WaitForExit:
        case Op::WaitForPlanning:
            waiting_ = true;
            waited_ = 0;
            logScan_ = logFrom_;
            break;
        default:
            if (!Loop(cmd) && !Do(cmd)) return;
        }
    }
}

void Run::FrameBegin() {
    ++frame_;
    if (settings_.printStats) {
        const double now = platform::CounterSeconds();
        if (frameState_ >= 0 && GameStateManager::current != frameState_)
            std::printf("state %d from frame %ld, %.1f ms after the frame before began\n",
                        static_cast<int>(GameStateManager::current), frame_,
                        (now - frameBegan_) * 1000.0);
        frameState_ = GameStateManager::current;
        frameBegan_ = now;
    }
    drawn_.clear();
    for (size_t i = 0; i < releases_.size();) {
        if (releases_[i].frame <= frame_) {
            Window::PostMessage(releases_[i].message, releases_[i].wParam);
            releases_.erase(releases_.begin() + static_cast<long>(i));
        } else {
            ++i;
        }
    }
    if (closedAt_ >= 0 && frame_ - closedAt_ > kCloseGrace) {
        // The game had its chance to end after the close; make it.
        if (!failed_) Fail(nullptr, "the game did not end after its window was closed");
        GameStateManager::next = GS_QUIT;
        if (frame_ - closedAt_ > 2 * kCloseGrace) {
            // Not even that ended it: a hung run would only stall the test suite.
            std::cerr << script_.name << ": FAIL the game ignores the request to quit\n";
            std::fflush(nullptr);
            std::_Exit(1);
        }
        return;
    }
    if (frame_ >= script_.options.maxFrames) {
        if (!failed_)
            Fail(nullptr, "still running after " + std::to_string(script_.options.maxFrames) +
                              " frames (maxframes)");
        return;
    }
    Advance();
}

void Run::FrameDrawn() {
    for (const Command* cmd : drawn_) {
        if (cmd->op == Op::Screenshot) {
            const std::string path = settings_.outputFolder + "/" + cmd->text;
            std::error_code ignored;
            std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
            if (Screenshot::SavePNG(path)) {
                ++screenshots_;
                std::cout << script_.name << ": screenshot " << path << " (frame " << frame_
                          << ")\n";
            } else {
                Fail(cmd, "cannot save screenshot " + path);
            }
        } else if (cmd->op == Op::ExpectPixel) {
            int px = 0, py = 0;
            VirtualToPixel(cmd->x, cmd->y, px, py);
            px = std::clamp(px, 0, std::max(0, static_cast<int>(Window::width) - 1));
            py = std::clamp(py, 0, std::max(0, static_cast<int>(Window::height) - 1));
            uint8_t rgba[4] = {0, 0, 0, 0};
            if (!Screenshot::ReadPixel(px, py, rgba)) {
                Fail(cmd, "cannot read the pixel");
                continue;
            }
            bool ok = true;
            for (int c = 0; c < 3; ++c)
                ok = ok && std::abs(static_cast<int>(rgba[c]) - cmd->rgb[c]) <= cmd->tolerance;
            if (!ok)
                Fail(cmd, "pixel (" + std::to_string(px) + ", " + std::to_string(py) + ") is " +
                              std::to_string(rgba[0]) + " " + std::to_string(rgba[1]) + " " +
                              std::to_string(rgba[2]) + ", expected " +
                              std::to_string(cmd->rgb[0]) + " " + std::to_string(cmd->rgb[1]) +
                              " " + std::to_string(cmd->rgb[2]));
        }
    }
    drawn_.clear();
}

void Run::CheckGLErrors() {
    if (GLErrorCheck::Count() == glErrorsSeen_) return;
    const size_t n = GLErrorCheck::Count() - glErrorsSeen_;
    glErrorsSeen_ = GLErrorCheck::Count();
    if (!failed_)
        Fail(nullptr,
             std::to_string(n) + " OpenGL error(s), the last: " + GLErrorCheck::LastMessage());
}

void Run::FrameEnd() {
    CheckGLErrors();
    // Another window on the same display took the keyboard focus: the level pauses as it
    // would for a player, so the rest of the run is not the game the script describes.
    if (!headless_ && closedAt_ < 0) {
        if (Input::hasFocus) hadFocus_ = true;
        if (hadFocus_ && !Input::hasFocus && scriptFocus_ && !focusStolen_) {
            focusStolen_ = true;
            std::cout << script_.name << ": warning: the window lost the keyboard focus in frame "
                      << frame_ << " without a focus command (another window on the display "
                      << "took it); from here the run differs from one that kept it\n";
        }
    }
    // The frames of the script itself, not those of the shutdown after the close. Only kept
    // when they are printed: a long session would otherwise grow by them.
    if (!settings_.printStats || closedAt_ >= 0 || !statsOn_) return;
    frameTimes_.push_back(FrameRateController::frameTime);
    costs_.push_back(Game::LastFrameCost());
}

void Run::AfterGame(int exitCode) {
    const std::vector<Command>& cmds = script_.commands;
    if (!failed_ && waiting_ && next_ > 0 && cmds[next_ - 1].op != Op::WaitForExit &&
        cmds[next_ - 1].op != Op::Wait)
        Fail(&cmds[next_ - 1], "the game ended while waiting");
    waiting_ = false;
    // What is left of the script may only check the outcome.
    while (!failed_ && next_ < cmds.size()) {
        const Command& cmd = cmds[next_++];
        if (Loop(cmd)) continue;
        switch (cmd.op) {
        case Op::ExpectState:
        case Op::ExpectPrevious:
        case Op::ExpectMode:
        case Op::ExpectSize:
        case Op::ExpectLog:
        case Op::ExpectLogContains:
        case Op::ExpectNoLog:
        case Op::ExpectFile:
        case Op::ExpectNoFile:
        case Op::ExpectFileContains:
        case Op::ExpectFrameTime:
        case Op::Echo:
        case Op::LogMark:
            Do(cmd);
            break;
        case Op::ExpectExit:
            exitChecks_.push_back(&cmd);
            break;
        case Op::Wait:
        case Op::WaitForExit:
            break;
        default:
            Fail(&cmd, "the game ended before this command");
        }
    }
    for (const Command* cmd : exitChecks_)
        if (exitCode != cmd->a)
            Fail(cmd, "expected exit status " + std::to_string(cmd->a) + ", found " +
                          std::to_string(exitCode));
}

void Run::SlowFrame(double seconds) {
    // On the machine's clock a frame lasts as long as it takes.
    if (!realClock_) scriptClock_.SlowFrame(seconds);
}

bool Run::WriteSeededFiles() const {
    for (const SeededFile& seed : script_.options.seededFiles) {
        const std::string path = SaveFolder() + seed.name;
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << seed.text;
        if (!out.flush()) {
            std::cerr << script_.name << ": FAIL cannot write " << path << "\n";
            return false;
        }
    }
    return true;
}

void Run::PrepareRecording(Game::Options& options, double clockStart) const {
    if (settings_.recordPath.empty()) return;
    options.recordPath = settings_.recordPath;
    if (!realClock_) options.recordClockStart = clockStart;
}

struct FrameCostStats {
    double p50 = 0.0, p99 = 0.0, mean = 0.0, max = 0.0; // milliseconds
};

// The nearest-rank percentiles, mean and maximum of one figure of the recorded frames.
template <typename Figure>
FrameCostStats Spread(const std::vector<Game::FrameCost>& costs, Figure figure) {
    FrameCostStats out;
    if (costs.empty()) return out;
    std::vector<double> ms;
    ms.reserve(costs.size());
    for (const Game::FrameCost& c : costs)
        ms.push_back(figure(c) * 1000.0);
    std::sort(ms.begin(), ms.end());
    auto rank = [&](double p) {
        const size_t i = static_cast<size_t>(std::ceil(p * static_cast<double>(ms.size())));
        return ms[std::min(ms.size() - 1, i == 0 ? 0 : i - 1)];
    };
    out.p50 = rank(0.50);
    out.p99 = rank(0.99);
    out.mean = std::accumulate(ms.begin(), ms.end(), 0.0) / static_cast<double>(ms.size());
    out.max = ms.back();
    return out;
}

void Run::PrintStats() const {
    if (frameTimes_.empty()) return;
    std::vector<double> t = frameTimes_;
    const double n = static_cast<double>(t.size());
    const double mean = std::accumulate(t.begin(), t.end(), 0.0) / n;
    double var = 0.0;
    for (double v : t)
        var += (v - mean) * (v - mean);
    const double stdev = std::sqrt(var / n);
    std::sort(t.begin(), t.end());
    auto pct = [&](double p) {
        const size_t i = std::min(t.size() - 1, static_cast<size_t>(p * (n - 1) + 0.5));
        return t[i] * 1000.0;
    };
    std::printf("frame times over %zu frames (ms): mean %.4f stdev %.4f p50 %.4f p95 %.4f "
                "p99 %.4f min %.4f max %.4f\n",
                t.size(), mean * 1000.0, stdev * 1000.0, pct(0.50), pct(0.95), pct(0.99),
                t.front() * 1000.0, t.back() * 1000.0);

    // What the frames cost the main thread, measured on the real counter whatever the clock.
    const FrameCostStats frame = Spread(costs_, [](const Game::FrameCost& c) { return c.work; });
    const FrameCostStats update = Spread(costs_, [](const Game::FrameCost& c) { return c.update; });
    const FrameCostStats draw = Spread(costs_, [](const Game::FrameCost& c) { return c.draw; });
    const FrameCostStats both =
        Spread(costs_, [](const Game::FrameCost& c) { return c.update + c.draw; });
    std::printf("main thread per frame (ms, %s): frame p50 %.3f p99 %.3f max %.3f | update p50 "
                "%.3f p99 %.3f max %.3f mean %.3f | draw submission p50 %.3f p99 %.3f mean %.3f\n",
                headless_ ? "headless" : "drawn", frame.p50, frame.p99, frame.max, update.p50,
                update.p99, update.max, update.mean, draw.p50, draw.p99, draw.mean);
    std::printf("update + draw submission (ms): p50 %.3f p99 %.3f mean %.3f = %.1f %% (p50) and "
                "%.1f %% (p99) of a %.1f ms frame\n",
                both.p50, both.p99, both.mean, both.p50 / (kFrameSeconds * 10.0),
                both.p99 / (kFrameSeconds * 10.0), kFrameSeconds * 1000.0);
}

int Run::Execute() {
    headless_ = script_.options.headless;
    if (!script_.options.headlessSet) headless_ = false;
    if (settings_.forceHeadless) headless_ = true;
    if (settings_.forceWindow) headless_ = false;
    if (!headless_ && !platform::VideoInit()) {
        if (std::getenv("PENNYWICK_REQUIRE_DISPLAY")) {
            std::cerr << script_.name << ": FAIL no display can be reached\n";
            return 1;
        }
        std::cout << script_.name << ": no display, running headless\n";
        headless_ = true;
    }
    realClock_ = script_.options.realClock;

    Game::Options options;
    options.headless = headless_;
    options.clock = realClock_ ? nullptr : &scriptClock_;
    // With the scripted clock the loading screen loads the same four assets in every frame.
    if (!realClock_) options.loadClock = Game::SteadyLoadClock();
    options.desktopWidth = script_.options.desktopWidth;
    options.desktopHeight = script_.options.desktopHeight;
    options.onFrameBegin = [this] { FrameBegin(); };
    options.onFrameDrawn = [this] { FrameDrawn(); };
    options.onFrameEnd = [this] { FrameEnd(); };
    // The scripted clock starts at a fixed second, so the game's random draws that reseed from
    // the clock replay the same way on every run of the same start.
    const double clockStart =
        settings_.clockStart >= 0.0 ? settings_.clockStart : script_.options.clockStart;
    if (!realClock_)
        GameRandom::SetClock([this, clockStart] { return clockStart + scriptClock_.Now(); });
    PrepareRecording(options, clockStart);

    // A save folder of the run's own: a temporary Documents folder, removed afterwards (also
    // when seeding it fails).
    FreshDocuments documents;
    if (script_.options.freshSaveFolder) {
        if (!documents.Make()) {
            std::cerr << script_.name << ": FAIL cannot make a save folder\n";
            return 1;
        }
        for (const SeededSave& seed : script_.options.seededSaves) {
            const std::string path = SaveFolder() + "Save" + std::to_string(seed.slot);
            if (!menus::WriteSaveFile(path, seed.record)) {
                std::cerr << script_.name << ": FAIL cannot write " << path << "\n";
                return 1;
            }
        }
        if (!WriteSeededFiles()) return 1;
    }

    logLines.clear();
    echoLog = settings_.verbose;
    Log::SetObserver(ObserveLog);
    const double started = platform::CounterSeconds();
    glErrorsSeen_ = GLErrorCheck::Count();
    const int exitCode = Game::Run(options);
    const double seconds = platform::CounterSeconds() - started;
    CheckGLErrors(); // the shutdown's own GL calls
    Log::SetObserver(nullptr);
    GameRandom::SetClock(GameRandom::Clock());
    documents.Remove();

    AfterGame(exitCode);
    std::printf("%s: %s after %ld frames (%.2f s of game time, %.2f s real%s), exit status %d, "
                "%d screenshot(s)\n",
                script_.name.c_str(), failed_ ? "FAILED" : "passed", frame_ + 1,
                static_cast<double>(frame_ + 1) / 60.0, seconds, headless_ ? ", headless" : "",
                exitCode, screenshots_);
    if (settings_.printStats) PrintStats();
    return failed_ ? 1 : 0;
}

} // namespace

int RunScript(const Script& script, const RunSettings& settings) {
    Run run(script, settings);
    return run.Execute();
}

} // namespace scenario
