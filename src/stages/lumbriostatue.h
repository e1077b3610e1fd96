// The gaming hall's two statues. The breakable one ("O KTORVOZO", for every character but Torvo) is
// solid scenery to climb until a grounded player strikes its weak point while the camera is free: then
// it bursts into 168 pieces that fly, bounce and settle for 150 frames under a fixed camera, and its six
// rubble heaps ("O HAHEN1" to "O HAHEN6") and their collision ("O ZVUZCOL") take its place. The golden
// statue ("O ZVUZ", Torvo's, and the unbreakable one for everyone else's list entry) is built up in
// five stages as the gold heap reports them. Work of the breakable statue: mode = state, userByte = the
// bounce-sound counter, userWord = frames in the state (held at 65535), user0 = its land node, user1 = the
// piece set (none when the game heap refused it: the statue then never breaks). Random values come from
// the game's generator, never the clock. Game thread only.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct Task;
struct TaskWork;

enum : uint8_t { kStatueStanding = 0, kStatueBreaking = 1, kStatueBroken = 2, kStatueRest = 3 };

inline constexpr int32_t kStatueBreakFrames = 150;
inline constexpr int32_t kStatueReleaseFrames = 30;

struct StatuePiece {
    VECTOR position; // in the statue's own frame
    VECTOR velocity;
    int32_t angleZ, angleY;
    int32_t spinY, spinZ;
};
struct StatuePieceSet {
    uint32_t count;
    StatuePiece* pieces;
    float floor; // relative to the statue
};

extern TaskWork* LumbrioBreakableStatue;
extern TaskWork* LumbrioStatue;

void LoadBreakableStatue(Task* task);
void SetUpBreakableStatue(Task* task);
void BreakableStatueExec(Task* task);
void BreakableStatueDisplay(Task* task);
void BreakableStatueDestroy(Task* task);
// The pieces that move in a frame of the break with `timer` frames in it.
int32_t StatuePiecesMoving(int32_t timer);
// One frame of a moving piece against the floor (relative to the statue); true when it bounced.
bool MoveStatuePiece(StatuePiece* piece, float floor);

// The rubble heaps (the list value is the heap, 1 to 6) and their collision.
void LoadStatueRubble(Task* task);
void StatuePieceExec(Task* task);
void StatuePieceDisplay(Task* task);
void LoadStatueRubbleCollision(Task* task);
void StatueRubbleCollisionExec(Task* task);

// The golden statue ("O ZVUZ"); for Brudo the list entry makes the breakable statue instead.
void LoadGoldStatue(Task* task);
void GoldStatueExec(Task* task);
void GoldStatueDisplay(Task* task);
void GoldStatueDestroy(Task* task);
// Stores a build stage of 0 to 4 into the registered golden statue; anything else is ignored.
void SetLumbrioStatueState(int32_t stage);
