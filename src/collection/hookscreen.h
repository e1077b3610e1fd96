// The hook screen of the menus (creator id 22, answering to screen number 13): a task of the front end's
// menu-screen table that starts the collection framework 121 frames after screen 13 becomes current,
// runs one framework frame per game frame, and when the framework reports its result stops it and asks
// the menus for screen 6. The menu root calls the creator when the menus start and the freer when they
// end. Game thread only.
#pragma once
#include <cstdint>

struct Task;

// Menu-screen numbers the hook works with.
constexpr int32_t kHookScreenNumber = 13;
constexpr int32_t kHookReturnScreen = 6;

// Creator: makes the hook task (flags 0, level 4); the three list arguments are ignored. Null when no
// task could be had.
Task* CollectionHookScreen(const int32_t* arguments);
// Freer: destroys the hook task.
void CollectionHookFree(const int32_t* record);

// The hook's state: 1 waiting for screen 13, 0 settling, 2 framework running, 3 returning. -1 when no
// hook task has run yet.
int32_t CollectionHookState();
