/*
 * Copies SDL's base path into a string and frees the buffer SDL allocated.
 */
#include "platform/ProcessPaths.h"

#include <SDL.h>

namespace platform {

std::string ExecutableFolder() {
    char* base = SDL_GetBasePath();
    if (!base) return std::string();
    std::string folder(base);
    SDL_free(base);
    return folder;
}

} // namespace platform
