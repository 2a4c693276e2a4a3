// ".Emitter" files.
#include "EmitterFuzz.h"

// Runs the shared emitter properties on plain emitter files, adding none.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::FuzzEmitter<ParticleEmitter>(data, size, [](const ParticleEmitter&) {});
    return 0;
}
