#include "OutOfMemory.h"

#include <gtest/gtest.h>
#include <new>

using namespace baseconv::app;

TEST(OutOfMemoryTest, TheProgramsHandlerWritesTheMessageAndExitsWithOne) {
#if GTEST_HAS_DEATH_TEST // not under WebAssembly, which cannot start a child process
    EXPECT_EXIT(
        {
            installOutOfMemoryHandler();
            std::get_new_handler()();
        },
        testing::ExitedWithCode(1), "^out of memory\n$");
#endif
}
