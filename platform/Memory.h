#pragma once
// How the process's heap hands memory back to the system.

namespace platform {

// Blocks of a quarter of a megabyte and more (decoded pictures and sounds, staging copies of
// textures) get pages of their own, which go back to the system as soon as they are freed.
// Without this the C library raises that bound as it sees such blocks freed, and the pictures
// decoded on the worker threads during loading stay in the threads' heaps after the textures
// are made from them: tens of megabytes of resident memory nothing uses. Call once, first.
void KeepLargeBlocksApart();

// Once loading is over: blocks of up to 32 MiB come from the heap again and stay there when
// freed, where the C library's own sliding bound would have settled. Large buffers made and
// dropped every frame (the software renderer's) are then reused instead of being mapped,
// faulted in page by page and unmapped again each frame.
void ReuseLargeBlocks();

} // namespace platform
