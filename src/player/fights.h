// Character fights: one against one with a computer-played opponent (Torvo, Brudo or Q408) running as
// player 1 with its character's own main task, steered by a fight controller (fightcontrol.h) that writes
// its pad input. This module starts a fight by type, creates and removes the opponent, keeps the fight
// record, places the opponent in the arena, puts the rings and the boundary around the arena, guards
// against falling out, tells clashes apart, shows the hit counter and keeps both fighters in view with the
// fight camera.
//
// Types: 0 and 1 against Torvo (1 with a lock-on target riding on him), 2 and 3 against Brudo, 4 and 5
// against Q408. The result word (Advertise/fightresult.h) reads 0 while a fight runs, 1 won, 2 lost.
// Records come from the game heap and die with the stage. Nothing reads the clock. Game thread only.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct Task;
struct TaskWork;
struct MotionWork;
struct PlayerWork;

// Filled by the caller (the story-event fight task): the type, player 0's task, the opponent (filled by
// CreateFightRival), an argument (0 from StartRivalFight) and the callback run when the fight task ends.
struct FightStartRecord {
    int32_t type = 0;
    Task* player = nullptr;
    Task* opponent = nullptr;
    int32_t argument = 0;
    void (*onEnd)(Task* fight) = nullptr;
};

// The fight record, hung on the fight task (FightRecordOf).
struct FightRecord {
    uint8_t state = 0;
    uint8_t subState = 0;
    uint8_t type = 0;
    int8_t hits = 0; // hits the opponent took
    int16_t timer = 0;
    int16_t counter = 0;                  // alternation counter of the fight against Brudo
    const uint8_t* attackTable = nullptr; // first attack state by hits
    uint32_t flags = 0;                   // kFightAttacking
    int32_t startArg = 0;
    void (*onEnd)(Task*) = nullptr;
    VECTOR target = {};
    int32_t lastHeading = 0;
    float distance = 0.0f;
    int32_t lastHeading2 = 0;
    float lastMagnitude = 0.0f;
    uint32_t lastHeld = 0, lastPressed = 0;
    Task* rivalTask = nullptr;
    TaskWork* rivalWork = nullptr;
    MotionWork* rivalMotion = nullptr;
    PlayerWork* rivalPlayer = nullptr;
    Task* playerTask = nullptr;
    TaskWork* playerWork = nullptr;
    MotionWork* playerMotion = nullptr;
    PlayerWork* playerPlayer = nullptr;
    Task* targetTask = nullptr; // the lock-on target riding on the opponent (type 1)
    Task* ringGroup = nullptr;
    Task* boundary = nullptr;
    float range1 = 0.0f, range2 = 0.0f, range3 = 0.0f;
    int16_t startDelay = 0, approachTime = 0, chargeTime = 0, attackTime = 0, blinkMask = 0;
    VECTOR arenaPoint = {}; // the opponent's start; its height is the arena floor
};

inline constexpr uint32_t kFightAttacking = 0x1;
inline constexpr int32_t kFightTypeCount = 6;

// Creates the opponent of the type as player 1 (Brudo for 2 and 3, Q408 for 4 and 5, Torvo for 0 and 1)
// into the record's opponent field and returns it; null (the field cleared) for another type or when no
// task is free.
Task* CreateFightRival(FightStartRecord* start);
// Sets the argument to 0, creates the fight task of the type with its arena; the task or null.
Task* StartRivalFight(FightStartRecord* start);
// The opponent ends on its next turn and undrawn; with null, whatever task is player 1 (nothing when
// there is none).
void RemoveFightRival(FightStartRecord* start);

// The record of a fight task, or null.
FightRecord* FightRecordOf(const Task* fight);
// 1 while player 0 is the fight's player and is not asked to die.
int32_t IsFightPlayerAlive(const Task* fight);

// What the controllers share: the opponent onto the arena's start point (when the level and act have
// one), the fall guard (a fighter more than 5 below the floor is put back on it without speed; returns 0),
// the clash test, the push that sets two players apart, the hit counter (the fight task's display).
void FightPlaceRival(FightRecord* record);
int32_t FightFallGuard(FightRecord* record);
int32_t FightersClash(const Task* a, const Task* b);
void PushFightersApart(int32_t n, int32_t m, float f);
void FightHud(Task* fight);
// The camera that keeps both fighters in view; every controller frame installs it again.
void FightCameraStart(Task* fight);
void FightCameraKeep();

// The ring group and arena pieces (for the tests that count them).
void FightRingGroupExec(Task* task);
void FightTargetExec(Task* task);
void Q408FightFloorInit(Task* task);
// The floor of the fight against Q408 while it stands (the controller removes it on a win), or null.
Task* GetQ408FightFloor();
// The value the hit counter shows for a number of hits (3 - hits, 0 from 4 hits on).
int32_t FightHudValue(int32_t hits);
// The fight camera's eye from the last camera frame, and the distance it keeps by type.
VECTOR FightCameraEye();
float FightCameraDistance();
