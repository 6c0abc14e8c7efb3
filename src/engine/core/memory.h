#pragma once

#include <exception>

namespace Pelorix {

// A failure to get memory ends the run at once, with a message: the game never plays on without what it
// asked for. It leaves the data directory as a kill would, so the saves stay as the last frame wrote them.
// Every way such a failure can take passes here: the edge of each operation, an error that escapes a
// destructor or another noexcept path, and the libraries that cannot report one themselves. Only code that
// foresees it (a record that cannot be read for want of memory) catches std::bad_alloc and goes on.
[[noreturn]] void EndForWantOfMemory() noexcept;

// Whether the error is a failure to get memory.
bool IsWantOfMemory(const std::exception_ptr& error) noexcept;

// Where the player is told before the run ends, for example in a message box over the window. It is called
// once, after a reserve of memory has been given back, and may fail.
using Farewell = void (*)(const char* message) noexcept;
void SetFarewell(Farewell farewell) noexcept;

// malloc for libraries that take a null from it as memory: it ends the run instead.
void* AllocateOrEnd(std::size_t bytes) noexcept;

}  // namespace Pelorix
