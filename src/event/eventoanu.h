// Character 4, Oanu, the ancient girl: a character the cutscenes create in a character slot
// (EV_CreateCharacter with OanuExec) and walk on the shared player core with move commands and recorded
// paths, force actions on, turn her head at and move her mouth. Her module also carries the drifting
// particles and the draw of her scenes' scenery, which other event objects call.
//
// Her first exec builds her (player record, collision shape, texture lists, head and mouth tasks); a slot
// whose player record cannot be had stays unbuilt and tries again next frame. Random numbers come from the
// game generator, never the clock. Game thread only.
#pragma once

#include "lib3d/types.h"

#include <cstdint>

struct Task;

inline constexpr int32_t kOanuCharacterId = 4;

// Her action states (the TaskWork mode byte).
enum : uint8_t {
    kOanuActCreate = 0,
    kOanuActStand = 1,
    kOanuActWalk = 2,
    kOanuActJump = 3,
    kOanuActLaunched = 4,
    kOanuActSprung = 5,
    kOanuActFall = 6,
    kOanuActBrake = 7,
    kOanuActHeld = 8,
    kOanuActPath = 9,
    kOanuActSlide = 10,
    kOanuActFreeMove = 11,
};

// Her animation requests.
enum : uint16_t {
    OanuAnimStand = 0,
    OanuAnimWalk = 1,
    OanuAnimRun = 2,
    OanuAnimJump = 3,
    OanuAnimFall = 4,
    OanuAnimPose = 5,
    OanuAnimLanding = 6,
    OanuAnimBrake = 7,
    OanuAnimLandingRun = 8,
};
inline constexpr int32_t kOanuAnimCount = 9;

// Her main: builds her on the first call, then one frame (checks, movement, motion, draw, ground probe,
// collision). Scripts hand it to EV_CreateCharacter.
void OanuExec(Task* task);
// Draws her at her collision centre: her queued event action when one is queued, else her animation.
void OanuDisplay(Task* task);
// Gives her player slot, her sounds and character 4's texture lists back.
void OanuDestructor(Task* task);

// A drifting particle's description, copied at creation.
struct DriftParticleDesc {
    uint8_t model;        // index into her module's particle models
    uint8_t flags;        // DriftParticle* bits
    uint16_t smokePeriod; // frames between smoke puffs
    uint16_t life;        // frames
    uint16_t spare;
    float bounce;     // share of the upward speed kept by a bounce
    float shadowSize; // drop shadow size
    int32_t spin[3];  // spin ranges for x, y and z
};
enum : uint8_t {
    DriftParticleSmoke = 0x1,
    DriftParticleBounce = 0x2,
    DriftParticleShadow = 0x4,
};
inline constexpr int32_t kDriftParticleModels = 8;

// A drifting particle task (level 3) at the position with the velocity and uniform scale; null when no
// task could be made or the description is null.
Task* CreateDriftParticle(const VECTOR* position, const VECTOR* velocity, float size,
                          const DriftParticleDesc* desc);

// Draws her scenes' scenery at the current matrix: eight objects, two at fixed offsets and four actions
// whose frames advance by their speeds (one step per call).
void DrawOanuScene();
