// ".Rectangular" files.
#include "EmitterFuzz.h"

#include "objects/RectangularEmitter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::FuzzEmitter<RectangularEmitter>(data, size, [](const RectangularEmitter& e) {
        FUZZ_CHECK(fuzz::Finite(e.rectMinWidth) && fuzz::Finite(e.rectMinHeight));
        FUZZ_CHECK(fuzz::Finite(e.rectMaxWidth) && fuzz::Finite(e.rectMaxHeight));
    });
    return 0;
}
