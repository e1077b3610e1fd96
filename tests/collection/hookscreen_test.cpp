#include "collection/hookscreen.h"
#include "collection/tobject.h"
#include "gameheap.h"
#include "modedispatch.h"
#include "task.h"

#include <gtest/gtest.h>

namespace {

// Without a menu root the current screen is never 13: the hook waits and never starts the framework.
TEST(HookScreen, WaitsForScreen13) {
    GameHeapInit();
    TaskPoolInit();
    Task* task = CollectionHookScreen(nullptr);
    ASSERT_NE(task, nullptr);
    for (int frame = 0; frame < 200; ++frame)
        TaskExecAll();
    EXPECT_EQ(CollectionHookState(), 1);
    EXPECT_FALSE(CollectionRunning());
    CollectionHookFree(nullptr);
    TaskExecAll();
    EXPECT_EQ(CollectionHookState(), -1);
}

} // namespace
