// Level 7's traps: the arrow launcher "BurningBow" (volleys of burning arrows after a delay), the spike
// blocks "TogedaiUD" (falls and returns) and "TogedaiD" (falls and stays), which start together when
// triggered in one frame, the gate "Gate" that moves up and down for ever, the spikes "Toge", the rising
// blocks "O RNDBOX" and "O R DBOX" (harmful and spraying sparks while rising), the turning drum "O RRAF"
// whose spikes jut out one at a time, and the burning boulder that rolls after player 0 along act 1's
// path, never past 5755. Random values come from the game generator. Game thread only; no clock.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct SpritePool;
struct SpriteTask;
struct Task;

inline constexpr int32_t kTeshvanVolleyGap = 35;
inline constexpr float kTeshvanBoulderEnd = 5755.0f;

// The level's spike-sync word: 1 once a block was triggered, 2 while the triggered blocks start.
extern uint8_t TeshvanSpikeSync;

// Spike block modes.
enum : uint8_t {
    kSpikeWaiting = 0,
    kSpikeFalling = 1,
    kSpikeHolding = 2,
    kSpikeReturning = 3,
    kSpikeResting = 4,
    kSpikeStaysDown = 5,
    kSpikeTriggered = 20,
};

void BurningBowLoad(Task* task);     // "BurningBow"
void BurningArrowExec(Task* task);   // its arrows
void SpikeBlockLoad(Task* task);     // "TogedaiUD"
void SpikeBlockDownLoad(Task* task); // "TogedaiD"
void TeshvanGateLoad(Task* task);    // "Gate"
void TeshvanSpikesLoad(Task* task);  // "Toge"
void RisingBoxLoad(Task* task);      // "O RNDBOX"
void RisingHarmBoxLoad(Task* task);  // "O R DBOX"
void SpikedDrumLoad(Task* task);     // "O RRAF"
void DrumSpikeExec(Task* task);
// The spikes per ring of "O RRAF" for its SET parameter 2: rounded up, within 1 to 6.
int32_t DrumSpikeCount(float parameter);
// A spray spark of the harmful rising block and the drum's harmful spikes, thrown out toward the camera
// from the centre (the common spark pool, its own routine below); null when the pool has no record.
SpriteTask* CreateTeshvanSpray(const VECTOR* centre);
// The spray's routine: frames run a third a step to the type's last, the spark slows sideways, floats up
// and grows a little.
void TeshvanSprayExec(SpriteTask* task, SpritePool* pool);
// The boulder: the routine of act 1's boulder path.
void TeshvanBoulderExec(Task* task);
