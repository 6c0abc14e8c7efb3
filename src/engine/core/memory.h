#pragma once

#include <cstddef>
#include <exception>

namespace Pelorix {

// A failure to get memory ends the run, with a message: the game never plays on without what it asked for.
// It leaves the data directory as a kill would, so the saves stay as the last frame wrote them. Every way
// such a failure can take passes here: the edge of each operation, an error that escapes a destructor or
// another noexcept path, and the allocation hooks of the libraries. Only code that foresees it (a record that
// cannot be read for want of memory) catches std::bad_alloc and goes on. The C library's own allocator is
// left as it is, so a library that copes with a refusal (a sort that falls back to sorting in place) still
// does.
//
// The main thread ends the run at once. Another thread may hold a lock of stdio or of a library, so it only
// asks: the main thread takes the ending up at its next frame (`EndIfMemoryRanOutElsewhere`), and should it
// not within a short while, the thread ends the run itself with the plain message. Either way the message
// is written once, and only the main thread tells the player in the window.
[[noreturn]] void EndForWantOfMemory() noexcept;

// On the main thread, between operations: ends the run when another thread has run out of memory.
void EndIfMemoryRanOutElsewhere() noexcept;

// Whether the error is a failure to get memory.
bool IsWantOfMemory(const std::exception_ptr& error) noexcept;

// Where the player is told before the run ends, for example in a message box over the window. It is called
// once, on the main thread, after a reserve of memory has been given back, and may fail. A null takes it
// away.
using Farewell = void (*)(const char* message) noexcept;
void SetFarewell(Farewell farewell) noexcept;

// The allocation functions that the libraries are given: each ends the run where the memory is not there.
// A count and size whose product overflows asks for no memory that could be had, so that is refused with a
// null, which the library reports as its caller's error.
void* AllocateOrEnd(std::size_t bytes) noexcept;
void* AllocateZeroedOrEnd(std::size_t count, std::size_t bytes) noexcept;
void* ReallocateOrEnd(void* memory, std::size_t bytes) noexcept;
char* DuplicateOrEnd(const char* text) noexcept;

}  // namespace Pelorix
