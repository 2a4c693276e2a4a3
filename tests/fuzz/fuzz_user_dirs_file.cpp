// The user-dirs file that names the Documents folder, and so where the game writes its saves.
#include "FuzzSupport.h"

#include "app/SaveFolder.h"

#include <cstdlib>

namespace {
std::string home;
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    home = fuzz::ScratchFolder() + "/home";
    unsetenv("XDG_DOCUMENTS_DIR");
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", fuzz::ScratchFolder().c_str(), 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::WriteScratchFile("user-dirs.dirs", data, size);
    const std::string folder = DocumentsFolder();
    // An absolute path of one line, without a trailing separator, that means what it says
    // when handed to the system.
    FUZZ_CHECK(!folder.empty() && folder.front() == '/');
    FUZZ_CHECK(folder.size() == 1 || folder.back() != '/');
    FUZZ_CHECK(folder.find('\0') == std::string::npos);
    FUZZ_CHECK(folder.find('\n') == std::string::npos);
    FUZZ_CHECK(folder != home);
    return 0;
}
