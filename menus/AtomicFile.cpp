#include "menus/AtomicFile.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>

#ifdef _WIN32
#include <filesystem>
#include <io.h>
#include <process.h>
#include <system_error>
#include <windows.h>
#else
#include <dirent.h>
#include <unistd.h>
#endif

namespace menus {

namespace {

#ifdef _WIN32
// The system calls below, in their Windows forms: paths are UTF-8 and become UTF-16 for the
// system; files are opened in binary mode so the bytes on disk are the bytes written.
using pid_t = int;
using ssize_t = long long;
constexpr const char* kSeparators = "/\\";

std::wstring Wide(const std::string& path) {
    return std::filesystem::u8path(path).wstring();
}

pid_t CurrentProcess() {
    return ::_getpid();
}

bool ProcessRuns(pid_t pid) {
    HANDLE process = ::OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE,
                                   static_cast<DWORD>(pid));
    if (!process) return ::GetLastError() != ERROR_INVALID_PARAMETER; // no such process
    const bool runs = ::WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
    ::CloseHandle(process);
    return runs;
}

int OpenExclusive(const std::string& path) {
    return ::_wopen(Wide(path).c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
                    _S_IREAD | _S_IWRITE);
}

int OpenForReading(const std::string& path) {
    return ::_wopen(Wide(path).c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
}

ssize_t WriteSome(int fd, const char* data, size_t size) {
    const unsigned chunk = size > (1u << 30) ? (1u << 30) : static_cast<unsigned>(size);
    return ::_write(fd, data, chunk);
}

ssize_t ReadSome(int fd, char* buffer, size_t size) {
    return ::_read(fd, buffer, static_cast<unsigned>(size));
}

bool FlushToDisk(int fd) {
    return ::_commit(fd) == 0;
}

int CloseFile(int fd) {
    return ::_close(fd);
}

bool IsRegularFile(int fd) {
    struct _stat64 st;
    return ::_fstat64(fd, &st) == 0 && (st.st_mode & _S_IFMT) == _S_IFREG;
}

void RemoveFile(const std::string& path) {
    ::_wunlink(Wide(path).c_str());
}

// Replaces path with temp; the write-through flag returns only once the move is on the disk.
bool ReplaceFile(const std::string& temp, const std::string& path) {
    if (::MoveFileExW(Wide(temp).c_str(), Wide(path).c_str(),
                      MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return true;
    errno = ::GetLastError() == ERROR_ACCESS_DENIED ? EACCES : EIO;
    return false;
}

void FlushFolder(const std::string&) {
    // The write-through move is durable already.
}

template <typename Visit> void ForEachName(const std::string& folder, Visit visit) {
    std::error_code error;
    for (std::filesystem::directory_iterator it(std::filesystem::u8path(folder), error), end;
         !error && it != end; it.increment(error))
        visit(it->path().filename().u8string());
}
#else
constexpr const char* kSeparators = "/";

pid_t CurrentProcess() {
    return ::getpid();
}

bool ProcessRuns(pid_t pid) {
    return ::kill(pid, 0) == 0 || errno != ESRCH;
}

int OpenExclusive(const std::string& path) {
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
}

int OpenForReading(const std::string& path) {
    return ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
}

ssize_t WriteSome(int fd, const char* data, size_t size) {
    return ::write(fd, data, size);
}

ssize_t ReadSome(int fd, char* buffer, size_t size) {
    return ::read(fd, buffer, size);
}

bool FlushToDisk(int fd) {
    return ::fsync(fd) == 0;
}

int CloseFile(int fd) {
    return ::close(fd);
}

bool IsRegularFile(int fd) {
    struct stat st;
    return ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
}

void RemoveFile(const std::string& path) {
    ::unlink(path.c_str());
}

bool ReplaceFile(const std::string& temp, const std::string& path) {
    return ::rename(temp.c_str(), path.c_str()) == 0;
}

// Makes a rename in folder durable.
void FlushFolder(const std::string& folder) {
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

template <typename Visit> void ForEachName(const std::string& folder, Visit visit) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    while (const dirent* entry = ::readdir(dir))
        visit(std::string(entry->d_name));
    ::closedir(dir);
}
#endif

bool WriteAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t n = WriteSome(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

std::string FolderOf(const std::string& path) {
    const size_t slash = path.find_last_of(kSeparators);
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    const size_t slash = path.find_last_of(kSeparators);
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The process id written in a temporary file's name after the prefix; 0 when the rest of the
// name is not "<pid>.<number>".
pid_t WriterOf(const std::string& rest) {
    char* end = nullptr;
    errno = 0;
    const long pid = std::strtol(rest.c_str(), &end, 10);
    if (errno != 0 || end == rest.c_str() || *end != '.' || pid <= 0) return 0;
    return static_cast<pid_t>(pid);
}

// Removes the temporary files of path whose writer no longer runs: a run killed between
// creating its temporary file and renaming it leaves one behind. Files of running writers,
// this process included, belong to saves in progress and stay.
void RemoveStaleTemporaries(const std::string& path) {
    const std::string folder = FolderOf(path);
    const std::string prefix = NameOf(TemporaryPrefix(path));
    ForEachName(folder, [&](const std::string& name) {
        if (name.compare(0, prefix.size(), prefix) != 0) return;
        const pid_t writer = WriterOf(name.substr(prefix.size()));
        if (writer == 0 || writer == CurrentProcess() || ProcessRuns(writer)) return;
        RemoveFile(folder + "/" + name);
    });
}

// Creates a temporary file that no other writer has: the process id tells processes apart,
// the counter the saves of one process. Returns its descriptor and name, or -1.
int CreateTemporary(const std::string& path, std::string& name) {
    static std::atomic<unsigned> counter{0};
    const std::string prefix = TemporaryPrefix(path) + std::to_string(CurrentProcess()) + ".";
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = prefix + std::to_string(counter.fetch_add(1));
        const int fd = OpenExclusive(name);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

} // namespace

std::string TemporaryPrefix(const std::string& path) {
    return path + ".tmp.";
}

bool WriteFileAtomically(const std::string& path, const std::string& contents) {
    RemoveStaleTemporaries(path);
    std::string temp;
    const int fd = CreateTemporary(path, temp);
    if (fd < 0) return false;
    bool ok = WriteAll(fd, contents.data(), contents.size());
    ok = ok && FlushToDisk(fd);
    ok = (CloseFile(fd) == 0) && ok;
    if (!ok || !ReplaceFile(temp, path)) {
        const int why = errno;
        RemoveFile(temp);
        errno = why;
        return false;
    }
    FlushFolder(FolderOf(path));
    return true;
}

bool ReadWholeFile(const std::string& path, std::string& contents) {
    const int fd = OpenForReading(path);
    if (fd < 0) return false;
    if (!IsRegularFile(fd)) {
        CloseFile(fd);
        return false;
    }
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ReadSome(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            CloseFile(fd);
            return false;
        }
        if (n == 0) break;
        text.append(buffer, static_cast<size_t>(n));
    }
    CloseFile(fd);
    contents.swap(text);
    return true;
}

} // namespace menus
