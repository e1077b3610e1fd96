// The fortress inside's whack-a-mole machine ("Minigame Mogura" of level 32): a round table with eight
// holes from which three kinds of moles rise. Character 5 starts a game with the action button next to
// it and hits the moles with her hammer; a game lasts 2000 frames of game clock. 2000 points win her first
// upgrade, and once story flag 333 is set 3000 points her second; a board above the machine shows the
// high score, the clock, the score and the results in sprite letters. The per-kind hit records and the
// three best scores are shared with the results screen and the save record.
//
// Determinism: game thread only; the moles draw from the game's generator.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct Task;

inline constexpr int32_t kMoguraHoles = 8;
inline constexpr int32_t kMoguraKinds = 3;
inline constexpr int32_t kMoguraGameFrames = 2000;
inline constexpr int32_t kMoguraDefaultHighScore = 2000;

// The machine's modes.
enum : uint8_t {
    kMoguraSetup = 0,
    kMoguraIdle = 1,
    kMoguraCountdown = 2,
    kMoguraPlay = 3,
    kMoguraResults = 4,
    kMoguraHold = 5,
};
// A mole's states.
enum : int32_t {
    MoleRestart = 0,
    MoleHidden = 1,
    MoleRising = 2,
    MoleUp = 3,
    MoleSinking = 4,
    MoleHit = 5,
    MoleHitSinking = 6,
};
// The results' end messages.
enum : int8_t {
    MoguraNoMessage = -1,
    MoguraGameOver = 0,
    MoguraCongratulations = 1,
    MoguraPrize = 2,
    MoguraHighScoreMessage = 3,
};

struct MoguraMole {
    int32_t state;
    int32_t timer;
    int32_t points; // pending: scored by the first hit of a rise
    int8_t kind;
    int32_t wobble;
    float distance; // along the shape-frame curve
    float height;   // -4 hidden, 10 fully up
    float speed;
    float shapeFrame;
    Task* body;
    Task* hit;
};

struct MoguraGame {
    int32_t countdown; // the start countdown, the results' message hold
    int32_t time;      // game clock in frames
    int32_t score;
    MoguraMole moles[kMoguraHoles];
    VECTOR boardPosition;
    int32_t boardAngle[3];
    int32_t textFade;
    int8_t flash; // 2 flash red, 1 restore the colour
    int8_t resultsStep;
    int8_t endMessage;
    int8_t lastState;
    float marquee;
    int8_t rewardKind; // 0 none, 1 the first upgrade, 2 the second
    int32_t stateFrames;
    float halfHeight;
    uint32_t colour;
    uint32_t savedColour;
};

// The loader and exec (no range-out test), display and destructor of the machine.
void ObjectMogura(Task* task);
void MoguraDisplay(Task* task);
void MoguraDestroy(Task* task);
// The live machine's game (null before its set-up or for another task).
MoguraGame* MoguraGameOf(const Task* machine);

// The per-kind hit records of the last game (hits and the points a hit is worth).
struct MoguraHitRecord {
    int32_t hits;
    int32_t points;
};
MoguraHitRecord GetMoguraHitRecord(int32_t kind);
// The high score the board shows (the default holder's 2000 until beaten; not saved itself, raised to
// the best saved score at every set-up) and the holder's name.
int32_t GetMoguraHighScore();
const char* GetMoguraHolderName();
