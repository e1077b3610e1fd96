// A garden creature's toys: the routines of the toys it knows (held at a hand or worn as an overlay), the
// soap bubbles it blows and the book it reads. Game thread only.
#pragma once
#include <cstdint>

struct Task;

// The modes of the routines' machines (the behaviour mode word).
enum : uint16_t {
    kToyEnter = 0,
    kToyPlay = 1,
    kToySecond = 2,
};
struct VECTOR;

int32_t al_bhvsyabon(Task* task);
int32_t al_bhvhouki(Task* task);
int32_t al_bhvgaragara(Task* task);
int32_t al_bhvtoysix(Task* task);
int32_t al_bhvbook(Task* task);
int32_t al_bhvcar(Task* task);
int32_t al_bhvdoll(Task* task);
int32_t al_bhvhopping(Task* task);

// A bubble floating from start (null when no task can be made).
Task* al_createbubble(const VECTOR* start, const VECTOR* velocity);
// The creature's book (its aux task; an earlier one is deleted first).
Task* al_createbook(Task* task);
// A book's state (0 opening, 1 open, 2 turning a page, 4 closing) and scale; -1 for a task that is none.
inline constexpr int32_t kBookOpening = 0;
inline constexpr int32_t kBookOpen = 1;
inline constexpr int32_t kBookTurning = 2;
inline constexpr int32_t kBookClosing = 4;
int32_t al_getbookstate(const Task* book);
void al_setbookstate(Task* book, int32_t state);
// The bubble's age in frames (-1 for a task that is none).
int32_t al_getbubbleage(const Task* bubble);
// The bubbles in the air.
int32_t al_getbubblecount();
