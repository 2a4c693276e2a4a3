#include "app/SessionRecorder.h"

#include <cstdio>
#include <cstdlib>

namespace SessionRecorder {
namespace {

constexpr int kKeyCount = 256;
// Frames of pointer moves and frame lengths that may wait in memory before they are written;
// keys, buttons, the wheel, focus and closing are written at the end of their frame.
constexpr long kMaxUnwrittenFrames = 30;
// Frames the replay may run past the last recorded one before its game must have ended.
constexpr long kEndMargin = 60;

std::FILE* file = nullptr;
long frame = -1;           // the running frame, numbered from 0 as the runner numbers them
long lastCommandFrame = 0; // the frame of the last commands written
long lastWrittenFrame = 0; // the frame whose end last wrote the buffer out
std::string frameLines;    // this frame's commands
std::string unwritten;     // whole frames not yet written to the file
bool urgent = false;       // this frame holds more than moves and frame lengths
bool held[kKeyCount] = {}; // keys down as the messages said, to leave out auto-repeat
bool pointerKnown = false;
int lastX = 0, lastY = 0;
bool focus = true; // a replay's window starts focused

void Add(const std::string& line, bool important) {
    if (!file) return;
    frameLines += line;
    frameLines += '\n';
    urgent = urgent || important;
}

void WriteOut() {
    if (unwritten.empty()) return;
    std::fwrite(unwritten.data(), 1, unwritten.size(), file);
    std::fflush(file);
    unwritten.clear();
    lastWrittenFrame = frame;
}

// A virtual-screen coordinate to two decimals, enough to land on the same pixel again.
std::string Coordinate(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    std::string s = text;
    while (!s.empty() && s.back() == '0')
        s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s == "-0" ? "0" : s;
}

} // namespace

std::string KeyName(int key) {
    if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) return std::string(1, char(key));
    if (key >= 0x70 && key <= 0x7B) return "F" + std::to_string(key - 0x70 + 1);
    struct Named {
        int code;
        const char* name;
    };
    static const Named named[] = {
        {0x08, "Backspace"}, {0x09, "Tab"},      {0x0D, "Enter"},  {0x10, "Shift"},
        {0x11, "Ctrl"},      {0x12, "Alt"},      {0x1B, "Escape"}, {0x20, "Space"},
        {0x21, "PageUp"},    {0x22, "PageDown"}, {0x23, "End"},    {0x24, "Home"},
        {0x25, "Left"},      {0x26, "Up"},       {0x27, "Right"},  {0x28, "Down"},
        {0x2D, "Insert"},    {0x2E, "Delete"},   {0xA0, "LShift"}, {0xA1, "RShift"},
        {0xA2, "LCtrl"},     {0xA3, "RCtrl"},    {0xA4, "LAlt"},   {0xA5, "RAlt"},
    };
    for (const Named& k : named)
        if (k.code == key) return k.name;
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", key & 0xFF);
    return text;
}

std::string ExactNumber(double value) {
    char text[40];
    if (value == static_cast<double>(static_cast<long long>(value)) && value > -1e15 &&
        value < 1e15) {
        std::snprintf(text, sizeof text, "%lld", static_cast<long long>(value));
        return text;
    }
    for (int digits = 1; digits <= 17; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, value);
        if (std::strtod(text, nullptr) == value) break;
    }
    return text;
}

bool Start(const std::string& path, const std::vector<std::string>& options) {
    Stop();
    file = std::fopen(path.c_str(), "w");
    if (!file) return false;
    frame = -1;
    lastCommandFrame = lastWrittenFrame = 0;
    frameLines.clear();
    unwritten.clear();
    urgent = false;
    for (bool& k : held)
        k = false;
    pointerKnown = false;
    focus = true;
    std::string header = "# A recorded session: pennywick_scenario replays it.\n"
                         "mode headless\n"
                         "maxframes 1000000000\n";
    for (const std::string& option : options)
        header += option + "\n";
    std::fwrite(header.data(), 1, header.size(), file);
    std::fflush(file);
    return true;
}

bool Active() {
    return file != nullptr;
}

void Stop() {
    if (!file) return;
    if (frame >= 0) {
        unwritten +=
            "waitfor exit max " + std::to_string(frame - lastCommandFrame + kEndMargin) + "\n";
        WriteOut();
    }
    std::fclose(file);
    file = nullptr;
}

void FrameBegin() {
    if (!file) return;
    ++frame;
    frameLines.clear();
    urgent = false;
}

void FrameEnd() {
    if (!file) return;
    if (!frameLines.empty()) {
        if (frame > lastCommandFrame)
            unwritten += "wait " + std::to_string(frame - lastCommandFrame) + "\n";
        unwritten += frameLines;
        lastCommandFrame = frame;
        frameLines.clear();
    }
    if (urgent || frame - lastWrittenFrame >= kMaxUnwrittenFrames) WriteOut();
}

void Message(WindowMessage message, uint32_t wParam) {
    if (!file) return;
    switch (message) {
    case MSG_KEYDOWN:
        // Auto-repeat of a held key changes nothing in the game.
        if (wParam >= kKeyCount || held[wParam]) return;
        held[wParam] = true;
        Add("key down " + KeyName(static_cast<int>(wParam)), true);
        return;
    case MSG_KEYUP:
        if (wParam >= kKeyCount) return;
        held[wParam] = false;
        Add("key up " + KeyName(static_cast<int>(wParam)), true);
        return;
    case MSG_LBUTTONDOWN:
        Add("button down left", true);
        return;
    case MSG_LBUTTONUP:
        Add("button up left", true);
        return;
    case MSG_RBUTTONDOWN:
        Add("button down right", true);
        return;
    case MSG_RBUTTONUP:
        Add("button up right", true);
        return;
    case MSG_MOUSEWHEEL: {
        // The game reads the wheel's sign: one notch either way.
        const int32_t notches = static_cast<int32_t>(wParam);
        if (notches != 0) Add(notches > 0 ? "wheel up" : "wheel down", true);
        return;
    }
    case MSG_CLOSE:
        Add("close", true);
        return;
    default:
        return;
    }
}

void InputRead(int pointerX, int pointerY, int clientWidth, int clientHeight, bool focused) {
    if (!file) return;
    if (focused != focus) {
        focus = focused;
        Add(focused ? "focus on" : "focus off", true);
    }
    if (pointerKnown && pointerX == lastX && pointerY == lastY) return;
    pointerKnown = true;
    lastX = pointerX;
    lastY = pointerY;
    // Pixels to virtual-screen units, as the runner turns them back: 1366 x 768, origin at the
    // centre, y up.
    const double x = static_cast<double>(pointerX - clientWidth / 2) * 1366.0 / clientWidth;
    const double y = static_cast<double>(clientHeight / 2 - pointerY) * 768.0 / clientHeight;
    Add("move " + Coordinate(x) + " " + Coordinate(y), false);
}

void Stall(double seconds) {
    Add("stall " + ExactNumber(seconds), false);
}

void SlowFrame(double seconds) {
    Add("frame " + ExactNumber(seconds), false);
}

} // namespace SessionRecorder
