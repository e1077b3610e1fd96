// The board task that rides under a boarding player's feet: during the player's riding animations it
// sits at the body centre turned with the player and moving with it, posed by the board motion of the
// animation; outside them it falls as a loose object. It ends when its player is gone. Torvo's
// (InitPlayerBoard, player.h) and Kipo's (InitPlayerAttachedObject, kipo.h) boards differ only in their
// tree, riding animations, poses, drop and texture list.
//
// The board's TaskWork: value the player number, user0 the OBJECT tree, user1 the texture list.
// Deterministic: no clock, no generator.
#pragma once
#include <cstdint>

struct Task;
struct TEXLIST;
struct OBJECT;
struct MOTION;

struct BoardObjectKind {
    OBJECT* (*tree)();                  // the board's tree (null: nothing drawn)
    MOTION* (*pose)(int32_t animation); // the board motion of a riding animation, null: drawn still
    int32_t firstRide, lastRide;        // the riding animations
    float drop;                         // how far below its position the board is drawn and falls
};

// The board's set-up: the tree and list stored, gravity 0.02, the list loaded, the exec, display and
// BoardObjectFree installed. A task without its TaskWork or MotionWork is destroyed.
void SetUpBoardObject(Task* task, const BoardObjectKind& kind, TEXLIST* list, void (*exec)(Task*),
                      void (*display)(Task*));
// One frame: rides or falls (or ends without its player), then draws.
void RunBoardObject(Task* task, const BoardObjectKind& kind);
// Draws the board when its sphere of radius 12 is in view.
void DrawBoardObject(Task* task, const BoardObjectKind& kind);
