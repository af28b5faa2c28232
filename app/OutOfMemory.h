// The programs' policy for memory that cannot be had: the libraries leave it to the program.
#pragma once

namespace baseconv::app {

// Makes every failed allocation write "out of memory" to standard error and end the process with
// status 1, instead of throwing std::bad_alloc. Called first thing in main.
void installOutOfMemoryHandler();

} // namespace baseconv::app
