// What keeps a racer on the course: the six-direction land probe and the land handling (ground, water,
// walls, drops, course bounds), with the racer's voices, looping sounds, race motion codes, face and water
// splashes. Works on the racer task's work, its body and its racer record. Random draws are the game
// generator's (host::rand); game thread only.
#pragma once
#include "garden/pomiface.h"
#include "lib3d/types.h"

#include <cstdint>

struct PomiRacer;
struct PomiRacerBody;
struct TaskWork;

// Probe flags.
enum : uint16_t {
    kProbeSubmerged = 0x0400,
    kProbeOnWater = 0x0800,
    kProbeWaterMet = 0x1000,
};

// Probe slots, in the land probe's order.
enum : int32_t {
    kRacerProbeMinusX = 0,
    kRacerProbePlusX = 1,
    kRacerProbeFloor = 2,
    kRacerProbeOverhead = 3,
    kRacerProbeMinusZ = 4,
    kRacerProbePlusZ = 5,
    kRacerProbeSlots = 6,
};

struct PomiProbeHit {
    uint32_t hit;
    uint32_t word;
    int32_t angleX;
    int32_t angleZ;
    float coordinate;
    VECTOR normal;
};

struct PomiProbeBlock {
    uint16_t flags;
    uint16_t spare;
    VECTOR point;
    PomiProbeHit slot[kRacerProbeSlots];
};

inline constexpr float kRacerNoWater = -100000.0f;

void al_racerterrain(TaskWork* work, PomiRacerBody* body);
void al_racerprobe(PomiProbeBlock* probe);
float al_racerwaterlevel(const PomiRacerBody* body);
void al_racervoice(TaskWork* work, PomiRacerBody* body);
void al_racerloopsound(TaskWork* work);
// The creature motion of a race motion code (153 for a code the table does not hold).
int32_t al_racermotionof(int32_t code);
void al_racersetmotion(PomiRacerBody* body, int32_t code);
// The sound (1116 + value) of a voice request for a mood score, with b the draw in -500..499 (tests).
int32_t al_racervoicesound(int32_t code, int32_t mood, int32_t draw);

void al_racerseteye(PomiRacerBody* body, int32_t kind, int32_t frames);
void al_racersetmouth(PomiRacerBody* body, int32_t kind, int32_t frames);
void al_racersetdefaulteye(PomiRacerBody* body, int32_t kind);
void al_racersetdefaultmouth(PomiRacerBody* body, int32_t kind);
void al_racersetfaceangles(PomiRacerBody* body, int32_t a, int32_t b, int32_t frames);
void al_racersetdefaultangles(PomiRacerBody* body, int32_t a, int32_t b);
void al_racersetexpression(PomiRacerBody* body, int32_t kind, int32_t frames);
void al_racerfacedefaults(TaskWork* work, PomiRacerBody* body);
// Hands the racer's face block to its creature's face code, with the default eyes and mouth.
void al_racerlinkface(PomiRacerBody* body);

void al_racersplash(TaskWork* work, PomiRacerBody* body);
void al_racerripple(TaskWork* work, float height);
void al_racersplashburst(TaskWork* work, PomiRacerBody* body);
void al_racerfocussound(const PomiRacer* racer, int32_t id);
