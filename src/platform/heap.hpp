// Tunes the C library's allocator for a software rasteriser. With another library than glibc it does nothing.
#pragma once

namespace velzar {

/// For the start. The shader compiler keeps a megabyte for each program, in blocks of which it uses little. Taken
/// fresh from the system, the unused pages of those cost no memory.
void preferFreshMemory();

/// For the frames, each of which allocates megabytes. Returning them to the system every time would cost two thirds of
/// the frame rate.
void keepFreedMemory();

}  // namespace velzar
