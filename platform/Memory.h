#pragma once
// How the process's heap hands memory back to the system.

namespace platform {

// Blocks of a quarter of a megabyte and more (decoded pictures and sounds, staging copies of
// textures) get pages of their own, which go back to the system as soon as they are freed.
// Without this the C library raises that bound as it sees such blocks freed, and the pictures
// decoded on the worker threads during loading stay in the threads' heaps after the textures
// are made from them: tens of megabytes of resident memory nothing uses. Call once, first.
void KeepLargeBlocksApart();

} // namespace platform
