// "E LEON": the invisible chameleon with a tongue attack (levels 2, 7, 12). It stalks player 0 unseen
// from a point beside it, fades into view only when it is close and on screen, turns to the player and
// shoots its tongue (up to three times), then fades out and stalks again. While it is not fully visible
// its body neither harms nor can be harmed; it goes back home whenever it strays more than its move
// range + 100 from it. It carries one of character 3's hunt pieces (rotation Z).
//
// Random values come from the game generator, never the clock. Game thread only.
#pragma once
#include <cstdint>

struct Task;

// The load routine named in the object lists, the exec it installs and the two display routines the exec
// chooses between (the body, the body during a motion link).
void LeonLoad(Task* task);
void LeonExec(Task* task);
void LeonDisplay(Task* task);
void LeonLinkDisplay(Task* task);

// Chameleon modes and sub-modes.
enum : uint8_t {
    kLeonRoam = 0,
    kLeonStalk = 1,
    kLeonAttack = 2,
    kLeonDying = 4,
    kLeonDeath = 5,
};
enum : uint8_t {
    LeonLinking = 0,
    LeonPlaying = 1,
};
// Chameleon task flags.
enum : uint16_t {
    LeonTongueOut = 0x0100,
    LeonAttacking = 0x0200,
    LeonCollide = 0x0400,
    LeonHidden = 0x1000,
    LeonChasing = 0x2000,
    LeonOnScreen = 0x4000,
};
// Its collision shapes.
enum : int32_t {
    LeonShapeBody = 0,
    LeonShapeSecond = 1,
    LeonShapeTongue = 2,
};
