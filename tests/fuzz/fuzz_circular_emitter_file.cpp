// ".Circular" files.
#include "EmitterFuzz.h"

#include "objects/CircularEmitter.h"

// Runs the shared emitter properties on circular emitter files and also requires both radii to be
// finite.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::FuzzEmitter<CircularEmitter>(data, size, [](const CircularEmitter& e) {
        FUZZ_CHECK(fuzz::Finite(e.radiusMin) && fuzz::Finite(e.radiusMax));
    });
    return 0;
}
