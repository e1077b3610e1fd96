// The garden debug pages: small screens that show and change one aspect of a creature (parameters,
// skills, type, shape, likes, body parts, knowledge, behaviours, motions) or play garden sounds. No menu
// of the game opens them: a developer creates a page's task (al_opendebugpage). A page reads player 1's
// buttons, closes itself on cancel and then pauses the creatures' logic. Game thread only.
#pragma once
#include "task.h"

#include <cstdint>

// Page kinds.
enum : int32_t {
    kDebugPageCreature = 0,
    kDebugPageSound = 1,
};

inline constexpr int32_t kDebugPagesMax = 256;

struct DebugPageEntry {
    int32_t kind;
    TaskFunc routine;
    const char* caption;
};

// Empties the page list and registers the garden's pages.
void al_initdebugpages();
// Adds a creature page or a sound page (a full list adds nothing).
void al_adddebugpage(TaskFunc routine, const char* caption);
void al_addsoundtestpage(TaskFunc routine, const char* caption);
int32_t al_getdebugpagecount();
// Entry n of the list, or null.
const DebugPageEntry* al_getdebugpage(int32_t n);
// Opens page n for the n-th live creature (the task, or null for a page outside the list).
Task* al_opendebugpage(int32_t n, int32_t creature);
// The page's mode word becomes 1 (closed) and the creatures' logic pauses.
void al_closedebugpage(Task* task);
// A page's mode word (1 once closed; -1 for a task that is no page).
int32_t al_getdebugpagemode(const Task* page);
