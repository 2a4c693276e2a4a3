#pragma once
// A scenario script: options, then commands run one after another while the game runs.
// The format is described in tests/scenarios/README.md.

#include <string>
#include <vector>

#include "menus/SaveFile.h"

namespace scenario {

enum class Op {
    Wait,               // a = frames
    WaitForState,       // a = state id, b = max frames
    WaitForLog,         // text, b = max frames
    WaitForExit,        // b = max frames
    WaitForPlanning,    // b = max frames: the turn clock of a level is in its planning phase
    LoopMark,           // a = loop id: remembers how many log lines there are
    LoopUntil,          // a = loop id, b = commands to skip when the loop is done: text = a line
                        // since the mark holds one of its |-separated parts; no text = planning
    KeyDown,            // a = virtual key
    KeyUp,              // a = virtual key
    KeyPress,           // a = virtual key: down now, up a frame later
    KeyTap,             // a = virtual key: down and up before the same frame's update
    Move,               // x, y in virtual-screen units
    ButtonDown,         // a = 0 left, 1 right
    ButtonUp,           // a = 0 left, 1 right
    Click,              // a = button; with hasPoint, moves there first
    Tap,                // a click whose press and release arrive before the same update
    Wheel,              // a = +1 away from the user, -1 towards
    Close,              // the user closes the window
    Focus,              // a = 1 gained, 0 lost
    Stall,              // x = extra seconds this frame lasts
    Frame,              // x = seconds this frame's work takes (a slow frame above 1/60 s)
    Goto,               // a = next state id (a shortcut, not player input)
    Screenshot,         // text = file name
    ExpectState,        // a = state id
    ExpectPrevious,     // a = state id
    ExpectMode,         // a = 1 full screen, 0 windowed
    ExpectSize,         // a, b = client width and height in pixels
    ExpectLog,          // text: a line equal to it was written
    ExpectLogContains,  // text: a line containing it was written
    ExpectNoLog,        // text: no line contains it
    ExpectFile,         // text = path: the file exists
    ExpectNoFile,       // text = path: no such file
    ExpectFileContains, // text = path, needle: the file exists and holds the needle
    ExpectFrameTime,    // x = seconds, y = tolerance
    ExpectPixel,        // x, y virtual-screen point; r, g, b; tolerance
    ExpectPointer,      // x, y virtual units; tolerance 0.5
    ExpectFocus,        // a = 1 focused, 0 not
    ExpectKey,          // a = virtual key, b = state 0, 1 or 2
    ExpectButton,       // a = button, b = state 0, 1 or 2
    ExpectWheel,        // a = sign of the wheel value: 1, -1 or 0
    ExpectExit,         // a = exit code, checked when the game has ended
    StatsStart,         // frame-time statistics count from this frame on
    StatsStop,          // ...up to the frame before this one
    Echo,               // text printed to the runner's output
    SteadyMark,         // remembers the object, particle and sound-slot counts and memory
    ExpectSteady,       // the counts equal the mark's; memory grew by at most x MB
};

struct Command {
    Op op = Op::Wait;
    int line = 0;
    int a = 0;
    int b = 0;
    double x = 0.0;
    double y = 0.0;
    bool hasPoint = false;
    int rgb[3] = {0, 0, 0};
    int tolerance = 0;
    std::string text;
    std::string needle;
    bool wholeLog = false; // LoopUntil: every line of the run counts, not only those since the mark
};

// A save slot written into the run's fresh save folder before the game starts: the slot a
// player who got that far would have.
struct SeededSave {
    int slot = 0;
    menus::SaveRecord record;
};

// A file written into the run's fresh save folder before the game starts, as a recorded
// session found it: its name there and its whole text.
struct SeededFile {
    std::string name;
    std::string text;
};

struct Options {
    bool headless = false;
    bool headlessSet = false;
    int desktopWidth = 0;
    int desktopHeight = 0;
    long maxFrames = 36000;
    bool realClock = false;
    bool freshSaveFolder = false; // the run gets an empty save folder of its own
    // Seconds since the epoch the scripted clock starts at: the seed of the game's random
    // draws, which reseed from the clock.
    double clockStart = 1700000000.0;
    std::vector<SeededSave> seededSaves;
    std::vector<SeededFile> seededFiles;
};

struct Script {
    std::string name;
    Options options;
    std::vector<Command> commands;
    int loops = 0; // repeat ... until loops numbered so far, includes and all
};

// Parses a script; false with a message naming the line on a bad one.
// Files named by include lines are looked up relative to folder (ending in a slash, or
// empty).
bool ParseScript(const std::string& text, Script& script, std::string& error,
                 const std::string& folder = std::string());
bool LoadScript(const std::string& path, Script& script, std::string& error);

// The virtual-key code of a key name ("F", "Enter", "Left", "7", "F5", "0x46"); 0 if unknown.
int KeyFromName(const std::string& name);

} // namespace scenario
