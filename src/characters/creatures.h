// The catchable creatures of character 7's fishing: the steps every creature shares (circling, the idle
// swim, noticing the lure, going for it, holding the hook) and the frog, the goal of his action stages.
// The fish and their generators (fish.h) use the same fields and steps.
//
// A creature is a set-object task with a TaskWork (mode: its state; subMode: the fish's animation
// variant; userWord: the hook timer), a MotionWork (speed: this frame's movement, left for the fishing
// game while hooked; weight: the weight recorded on landing; the words below) and a third work holding
// CreatureWork. Random numbers come from the game generator; game thread only.
#pragma once

#include "lib3d/types.h"

#include <cstdint>

struct Task;
struct FishSpawnRecord;

struct CreatureWork {
    ACTION action = {}; // the action being played
    float frame = 0.0f;
    int16_t stuckFrames = 0; // frames blocked by the land (fish)
    int16_t turnTimer = 0;
    int16_t kind = 0; // fish kind 1-15; the frog is 0
    int16_t trophyFish = 0;
    float scale = 1.0f;
    float sizeClass = 0.0f;           // 0 small, 1 medium, 2 large
    FishSpawnRecord* spawn = nullptr; // fish spawned by a generator
};
CreatureWork& CreatureWorkOf(Task* creature);

// The creature's MotionWork words.
enum : int {
    CreatureWordSurfaceY = 0,    // the water surface taken when it went for the lure
    CreatureWordWantedAngle = 1, // the heading it turns to
    CreatureWordInterest = 2,    // lure twitches noticed so far
};

// The shared steps --------------------------------------------------------------------------------------

void CreatureTurnTimer(Task* creature);
// A new action restarts at frame 0; the same action keeps running.
void CreatureSetAction(Task* creature, const ACTION& action);
// Picks a heading away from player 0 seen from `position`; 1 only when the creature lies ahead of the
// player within 300 (nothing changes then).
int32_t CreatureAvoidPlayer(Task* creature, const VECTOR* position);
void CreatureTurnToLure(Task* creature);
// The idle swim; `stuck` counts the frames blocked by the land (null: the creature's own counter).
void CreatureSwim(Task* creature, int16_t* stuck = nullptr);
int32_t CreatureBiteTest(Task* creature);
int32_t CreatureAtLure(Task* creature);
int32_t CreatureClaimHook(Task* creature);
// The speed of the idle swim's rule for this frame (negative: forward).
float CreatureSwimSpeed(Task* creature);
// The y angle stepped by `step` toward the wanted heading (16 bits).
int32_t CreatureTurnYToward(int32_t y, int32_t wanted, int32_t step);

// The frog ----------------------------------------------------------------------------------------------

// The object list's loader ("S KAERU", "S DUNMOKAERU"), which stays the exec.
void FrogExec(Task* frog);
void FrogDisplay(Task* frog);
