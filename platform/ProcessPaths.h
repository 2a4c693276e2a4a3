#pragma once
// Where the running program lives.
#include <string>

namespace platform {

// The folder that holds the executable, with a trailing separator; empty when the system
// cannot tell.
std::string ExecutableFolder();

} // namespace platform
