#pragma once
// The log: one flushed line at a time to "Pennywick.log" in the save folder, recreated at each
// start, or to standard output when no log file is open.
//
//   Log::Write("Load texture: " + name);
//   Log::Line("Frame Time: ", frameTime, "\tFramerate: ", fps); // default stream formatting

#include <ostream>
#include <sstream>
#include <string>

namespace Log {

// Opens (truncates) the log file in the save folder; on failure lines go to standard output.
void Open();
// Opens a log file at an explicit path (tests); false when it cannot be opened.
bool OpenAt(const std::string& path);
void Close();
bool IsOpen();

// The current log stream: the file when open, otherwise standard output.
std::ostream& Stream();

// Writes one line (a newline is added) and flushes it.
void Write(const std::string& line);

// Writes the pieces with the stream's default formatting (six significant digits for doubles)
// as one line.
template <class... T> void Line(const T&... pieces) {
    std::ostringstream out;
    (out << ... << pieces);
    Write(out.str());
}

// Receives a copy of every line written (the scenario runner keeps them for assertions).
using Observer = void (*)(const std::string& line);
void SetObserver(Observer observer);

} // namespace Log
