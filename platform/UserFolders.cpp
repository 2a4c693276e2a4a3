/*
 * Asks the Windows shell for the Documents folder and converts the path to UTF-8; elsewhere it
 * returns an empty string.
 */
#include "platform/UserFolders.h"

#ifdef _WIN32
#include <windows.h>
// The shell's headers need windows.h first.
#include <knownfolders.h>
#include <shlobj.h>
#endif

namespace platform {

#ifdef _WIN32
std::string SystemDocumentsFolder() {
    PWSTR wide = nullptr;
    std::string folder;
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_Documents, KF_FLAG_CREATE, nullptr, &wide))) {
        // Length -1 makes size include the terminating null, so 1 means an empty path.
        const int size = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
        if (size > 1) {
            folder.resize(static_cast<size_t>(size));
            WideCharToMultiByte(CP_UTF8, 0, wide, -1, folder.data(), size, nullptr, nullptr);
            folder.resize(static_cast<size_t>(size - 1));
        }
    }
    CoTaskMemFree(wide);
    // Stops at three characters so a drive root keeps its separator.
    while (folder.size() > 3 && (folder.back() == '\\' || folder.back() == '/'))
        folder.pop_back();
    return folder;
}
#else
std::string SystemDocumentsFolder() {
    return std::string();
}
#endif

} // namespace platform
