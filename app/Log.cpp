/*
 * Sends each line to the log file if one is open, else to standard output, then hands it to the
 * observer.
 */
#include "app/Log.h"

#include <fstream>
#include <iostream>
#include <memory>

#include "app/SaveFolder.h"

namespace Log {
namespace {
std::unique_ptr<std::ofstream> logFile;
Observer observer = nullptr;
} // namespace

void Open() {
    OpenAt(SaveFolder() + "Pennywick.log");
}

bool OpenAt(const std::string& path) {
    // Closing first means a failed open leaves output on std::cout, not in the earlier file.
    Close();
    auto file = std::make_unique<std::ofstream>(path, std::ios::out | std::ios::trunc);
    if (!file->is_open()) return false;
    logFile = std::move(file);
    return true;
}

void Close() {
    logFile.reset();
}

bool IsOpen() {
    return logFile != nullptr;
}

std::ostream& Stream() {
    if (logFile) return *logFile;
    return std::cout;
}

void Write(const std::string& line) {
    std::ostream& out = Stream();
    out << line << std::endl;
    if (observer) observer(line);
}

void SetObserver(Observer o) {
    observer = o;
}

} // namespace Log
