#pragma once

// The allocator's behaviour around start-up, where large short-lived buffers (rasterised pictures,
// rendered sounds) are made on several threads.
namespace Memory {
// Large buffers are mapped on their own, so freeing one gives it back to the system at once (the allocator
// would otherwise keep the peak of a start-up resident for the rest of the run). Call before any worker
// thread starts; later calls do nothing.
void MapLargeBuffers();
// Gives what was freed back to the system, from every thread's arena. Only outside play: trimming locks
// the allocator, which would stall a frame.
void TrimHeap();
}  // namespace Memory
