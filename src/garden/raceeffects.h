// The race's two small effects: the water drops a swimming racer throws up (a five-particle emitter at
// the head of every racer record) and the paper streamers shot over the finish. Random draws are the
// game generator's (host::rand); game thread only.
#pragma once
#include "lib3d/types.h"

#include <cstdint>

struct PomiRacer;
struct SpriteRecord;
struct TEXLIST;
struct Task;

// Particle states and flag bits.
enum : uint8_t {
    kParticleWaiting = 0,
    kParticleFlying = 2,
    kParticleWrapped = 0x1,
    kParticleStart = 0x10,
};

struct PomiParticle {
    VECTOR position;
    VECTOR velocity;
    uint8_t frame;
    uint8_t counter;
    uint8_t state;
    uint8_t flags;
    uint16_t age;
};

struct PomiEmitter;
using PomiParticleStep = void (*)(PomiParticle* p, const VECTOR* start, const VECTOR* velocity);
using PomiParticleInit = void (*)(PomiParticle* p);

inline constexpr int32_t kEmitterParticles = 5;

// The emitter's set-up as it is copied in.
struct PomiEmitterSetup {
    TEXLIST* texList;
    SpriteRecord* sprite;
    float scale;
    PomiParticleStep step;
    uint8_t framesPerStep;
    uint8_t unused;
    uint8_t steps;
    uint8_t count;
};

struct PomiEmitter {
    PomiParticle particles[kEmitterParticles];
    PomiEmitterSetup setup;
};

// The racer's drop emitter reset (the race's racer reset calls it).
void al_racersplashinit(PomiRacer* racer);
// Copies the set-up (count clamped to 5) and runs the init routine on each particle.
void al_emitterinit(PomiRacer* racer, const PomiEmitterSetup* setup, PomiParticleInit init,
                    PomiParticleStep step);
void al_emittersetflags(PomiRacer* racer, uint8_t bits);
// One update of every particle; start and velocity may be null (no new start this frame).
void al_emitterupdate(PomiRacer* racer, const VECTOR* start, const VECTOR* velocity);
// Draws the particles in states 1 and 2 (nothing while draws are skipped).
void al_emitterdraw(PomiRacer* racer);
// One drop step (public for the tests).
void al_dropstep(PomiParticle* p, const VECTOR* start, const VECTOR* velocity);

// The streamer: a level-4 task with a 10-node paper strip; null when no task or record can be had.
struct PomiStreamer {
    int32_t frame;
    int32_t colour;
    VECTOR anchor;
    VECTOR freeEnd;
    VECTOR freeVelocity;
    float nodes[10][12];
};
Task* al_createstreamer(const VECTOR* origin, const VECTOR* velocity);
void al_initstreamercolours();
// The streamer of a streamer task (null for another task).
PomiStreamer* al_getstreamer(const Task* task);
