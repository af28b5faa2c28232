/*
 * Replaces the default reaction to a failed operator new with a handler that never returns.
 */
#include "OutOfMemory.h"

#include <cstdio>
#include <cstdlib>
#include <new>

namespace baseconv::app {

namespace {

[[noreturn]] void outOfMemory() {
    std::fputs("out of memory\n", stderr);
    // _Exit runs no atexit handlers or static destructors, which could allocate again.
    std::_Exit(1);
}

} // namespace

void installOutOfMemoryHandler() {
    std::set_new_handler(outOfMemory);
}

} // namespace baseconv::app
