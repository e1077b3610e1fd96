// A bored creature's drawings on the ground: the picture it chooses, the drawing routine and the drawing
// objects, flat textured squares on the ground that grow more opaque while their painter keeps drawing.
// At most 100 drawings exist in a garden. Game thread only.
#pragma once
#include <cstdint>

struct Task;

// The modes of the routines' machines (the behaviour mode word).
enum : uint16_t {
    kArtSitDown = 0,
    kArtTakeCrayon = 1,
    kArtBegin = 2,
    kArtOn = 3,
};
struct VECTOR;

inline constexpr int32_t kDrawingsMax = 100;

// Starts a drawing (picture code in the behaviour value): 1, or 0 when the garden is full of drawings
// or no picture applies.
int32_t al_startart(Task* task);
// The portrait of a well-liked character (its slot 0..5) or the picture of the creature's type.
int32_t al_chooseartpicture(Task* task);
// The picture code of art n (0..4) for the creature, -1 outside.
int32_t al_artpicture(const Task* task, int32_t n);
int32_t al_bhvdraw(Task* task);
// A drawing of the picture on the ground under the position (null when no task can be made).
Task* al_createdrawing(const VECTOR* position, int32_t code, int32_t heading);
// The number of drawings in the garden.
int32_t al_getdrawingcount();
// The drawing's opacity step 0..3 and picture code (-1 for a task that is no drawing).
int32_t al_getdrawingstage(const Task* drawing);
int32_t al_getdrawingcode(const Task* drawing);
