// The jungle field's per-act scenery tasks, made by the per-act set-up and freed with the act: in act 0
// a structure and a sliding door that cutscene scripts move through story flags 33 to 35, a structure
// that topples once the character's story reaches a point, two day-night models, a swinging door and a
// well shaft with its ladder and fades; in act 1 a fixed land structure; in act 2 a pyramid that rises
// out of the ground while rocks tumble down its faces.
//
// Each exec sets its task up in its first frame and then updates and draws it.
//
// Determinism: game thread only; randomness from the game's generator.
#pragma once
#include <cstdint>

struct PathRecord;
struct Task;
struct VECTOR;

void JDAct0Structure(Task* task);
void JDSlidingDoor(Task* task);
void JDTopplingStructure(Task* task);
void JDDayNightModelA(Task* task);
void JDDayNightModelB(Task* task);
void JDSwingDoor(Task* task);
void JDWellShaft(Task* task);
void JDAct1Structure(Task* task);
void JDRisingPyramid(Task* task);

// The sliding door's step for story flag value s (0 closed, 1 closing, 2 open, 3 opening): opening d
// (0-40) and velocity v.
void JDSlidingDoorStep(int32_t s, float* d, float* v);

// The swinging door's step: opening r (0-16384) and angular velocity s, with a player near or not.
void JDSwingDoorStep(bool near, float* r, float* s);

// The pyramid's rise at counter n of its rising (40 at n = 1000), and its raised test for the current
// character and story flags.
float JDPyramidRise(int32_t n);
bool JDPyramidRaised();

// The pyramid's state (0 low, 1 rising, 2 raised), rise and live rocks; -1 and 0 without a pyramid.
int32_t JDPyramidState(const Task* pyramid, float* rise, int32_t* rocks);

// One rock of the pyramid in its local frame, and its step with the pyramid risen by `rise`: false when
// it leaves (life over or below y -5); at most one face bounce per step.
struct JDRockState {
    float x, y, z;
    float vx, vy, vz;
    int32_t ax, ay, az;
    int32_t sx, sy, sz;
    uint16_t life;
    float scale;
};
bool JDRockStep(JDRockState* rock, float rise);

// The well shaft's mode (0 set-up, 1 waiting, 2 moving the player, 3 fading in, 4 fading out); -1 for
// another task.
int32_t JDWellMode(const Task* well);
// The ladder's path of the well (null before it is built).
const PathRecord* JDWellLadder(const Task* well);

// A ladder path of `count` points (point i at the base plus (0, 6 + 3 (firstRung + i), -2.55) turned by the
// Y angle, 3 apart) handed to a path-tag child task (PathTagCatchPlayerMove) of `task` with the level and
// act word; null when memory ran out. The ladder's owner keeps it in user0 and installs JDLadderDestroy,
// which frees the points and the record.
struct JDLadder;
JDLadder* JDBuildLadder(Task* task, int32_t count, const VECTOR& base, int32_t angleY, int32_t firstRung);
void JDLadderDestroy(Task* task);
