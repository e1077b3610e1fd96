// "O GOMBAN": a band stretched between two posts on level 1's course. A player running into it pushes
// its middle back and is pulled back with a force that grows with the stretch; left alone the band swings
// until it settles. In spring mode it also catapults the player back out once pushed far enough, and a
// numbered band aims that launch at the band numbered one higher. The numbered bands are listed in the
// level block. No random draws, no clock.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct Task;
struct TaskWork;

// Mode flags (the fourth record's word 1).
enum : uint16_t {
    BandFlagStretchRead = 0x1, // stretch mode "GOMU" from scale y modulo 3 = 0 (not read)
    BandFlagHimo = 0x2,        // the force grows with the square of the stretch
    BandFlagRubber = 0x4,      // "GOMU": never launches
    BandFlagSpring = 0x8,      // "BANE": launches
    BandFlagSteps45 = 0x10,    // "BANE45": launch headings in steps of 45 degrees
    BandFlagTurnSound = 0x40,  // the turning sound was played for this stretch
    BandFlagLaunched = 0x80,   // the player was launched during this push
};

// The band's local frame: the rest centre of the band and the anchors along z.
inline constexpr float kBandCentreX = 4.12f, kBandCentreY = 8.4f;
inline constexpr float kBandAnchor = 34.0f;
// The largest launch speed.
inline constexpr float kBandLaunchMax = 7.0f;

// The loader (TaskWork and the fourth record): position and angle y; scale x the reflect mode, scale y
// the stretch mode, scale z the band number (truncated; 0 unnumbered).
void InitElasticBandLoader(Task* task);
void InitElasticBand(Task* task);
void ElasticBandExec(Task* task);
void DrawElasticBand(Task* task);
// Destructor: lets go of the level block's band list and held bands.
void ReleaseElasticBand(Task* task);

// The mode flags of a placement's scale x and y.
uint16_t SetBandModeFlags(float scaleX, float scaleY);
// Player n's first collision shape lies at the band's shape (its current centre).
bool IsPlayerAtBand(Task* band, int32_t n);
// The contact of a player (its world speed and position, its reach) with the band: 1 with the across
// and along displacements and (when not pushing already) the player's heading in the band's frame.
int32_t GetBandContact(int32_t* heading, const VECTOR* speed, Task* band, const VECTOR* position, float reach,
                       float* across, float* along);

// The band's state as the exec keeps it.
struct BandState {
    float across, along, velocity;
    uint16_t flags;
    int32_t counter;
    int32_t pusher;
};
BandState GetBandState(const Task* band);
