// The sand-board course's moving obstacles: rollers that tumble down their track once when the board
// comes near and rest at its end, segment trains (head, body segments, tail) that crawl along their track
// one after another for as long as the board stays near, and the sand dust the trains raise at fixed
// frames. All of them are land the board rides on and collides with. Their spawners are children of the
// course manager (sandboard.h); rollers, segments and dust are children of their spawner.
//
// Tracks are arrays of points, one per frame of movement. The records are level data
// (content/sandboardart.h); a spawner's start takes one live count of its record and gives it back in its
// destructor, so each record has one spawner at a time. No random draws, no clock. Game thread only.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct Task;
struct TaskInfo;

// The look of a dust cloud: `count` sprite offsets from its position and the sprite size.
struct SandDustLook {
    const VECTOR* offsets;
    int32_t count;
    float size;
};

// A dust moment of a train: on frame `start` of the train's run a cloud rises at track point `point`; on
// frame `stop` it is told to settle (through `stopped`, written at run time).
struct SandDustTrigger {
    int16_t start;
    int16_t stop;
    int16_t point;
    uint8_t stopped;
    uint8_t kind;
    SandDustLook look;
};

struct SandRollerRecord {
    int8_t live;   // 1: one spawner may run
    int8_t first;  // the track index it starts from
    int8_t endCut; // points left unused at the track's end
    uint32_t startAngle;
    uint32_t endAngle;
    uint32_t angleStep; // per frame
    const VECTOR* track;
    int32_t pointCount;
    float scale;
    const OBJECT* model;
};

struct SandTrainRecord {
    int8_t live;     // 1: one spawner may run
    int8_t segments; // head, bodies and tail
    int8_t first;    // the track index every segment starts from
    int8_t endCut;
    const VECTOR* track;
    int32_t pointCount;
    float scale;
    uint8_t delays[3]; // frames after the head, between bodies, before the tail
    SandDustTrigger* triggers;
    uint8_t triggerCount;
    const OBJECT* head;
    const OBJECT* body;
    const OBJECT* tail;
};

// The spawners' task-info records, for SandSpawnChild with a record as its argument.
extern const TaskInfo SandRollerSpawnerInfo;
extern const TaskInfo SandTrainSpawnerInfo;

// The execs (installed by the records' inits).
void SandRollerSpawnerExec(Task* task);
void SandRollerExec(Task* task);
void SandTrainSpawnerExec(Task* task);
void SandTrainSegmentExec(Task* task);
void SandDustExec(Task* task);

// A dust cloud as a child of `parent` at `at`, settling once *stopped is set; null when no task is free.
Task* SandStartDust(Task* parent, const VECTOR* at, const SandDustLook* look, const uint8_t* stopped);

// The heading of a track step from d (16-bit units): atan2(d.x, d.z).
int32_t SandTrackHeading(const VECTOR& d);
