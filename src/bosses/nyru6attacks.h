// The attacks of the water creature's sixth form that are not plain movement: the lash of a limb, the
// spread into the wave stance and the gather back, the forty-spike field with its zone marker, the
// inhale that pulls player 1 (and bombs) into the mouth and throws him out, and the shards that burst
// from the frozen body when it is struck. Game thread only.
#pragma once
#include <cstdint>

// Sub-modes of the attack modes (the boss TaskWork's subMode byte; each starts at 0).
enum Nyru6LashSub : uint8_t { kNyru6LashStart = 0, kNyru6LashSwing = 1 };
enum Nyru6SpreadSub : uint8_t { kNyru6SpreadStart = 0, kNyru6SpreadFade = 1, kNyru6SpreadOpen = 3 };
enum Nyru6GatherSub : uint8_t { kNyru6GatherStart = 0, kNyru6GatherFade = 1, kNyru6GatherClose = 2 };
enum Nyru6SpikeFieldSub : uint8_t {
    kNyru6SpikeFieldStart = 0,
    kNyru6SpikeFieldMarker = 1,
    kNyru6SpikeFieldWait = 2,
    kNyru6SpikeFieldFire = 3,
    kNyru6SpikeFieldFired = 4,
    kNyru6SpikeFieldRetract = 5,
};
enum Nyru6InhaleSub : uint8_t {
    kNyru6InhaleStart = 0,
    kNyru6InhaleWaitMotion = 1,
    kNyru6InhaleDraw = 2,
    kNyru6InhaleCaught = 3,
    kNyru6InhaleMissed = 4,
    kNyru6InhaleEnd = 5,
};
// Modes of the spike field, of one spike, of the marked zone and of the inhale glow.
enum Nyru6FieldMode : uint8_t {
    kNyru6FieldSetUp = 0,
    kNyru6FieldVolleys = 1,
    kNyru6FieldOut = 2,
    kNyru6FieldRetract = 3,
    kNyru6FieldEnd = 4
};
enum Nyru6SpikeMode : uint8_t {
    kNyru6SpikeFlashing = 0,
    kNyru6SpikeFire = 1,
    kNyru6SpikeGrow = 2,
    kNyru6SpikeOut = 3,
    kNyru6SpikeRetract = 4,
    kNyru6SpikeFade = 5,
};
enum Nyru6ZoneMode : uint8_t { kNyru6ZoneFadeIn = 0, kNyru6ZoneHold = 1, kNyru6ZoneFadeOut = 2 };
enum Nyru6GlowMode : uint8_t {
    kNyru6GlowSetUp = 0,
    kNyru6GlowGrow = 1,
    kNyru6GlowHold = 2,
    kNyru6GlowFade = 3
};

struct NyruBody;
struct Task;
struct TaskWork;

// Spike and field flags (the works' flags).
enum : uint16_t {
    Nyru6SpikeActive = 0x100, // a spike: drawn and active; the field: a spike caught player 1
    Nyru6SpikeAimed = 0x200,  // a spike: aimed at player 1; the field: retract
    Nyru6SpikeCaught = 0x400, // a spike caught player 1
};

void Nyru6LashState(Task* task);
void Nyru6SpikeFieldState(TaskWork* work, NyruBody* body);
void Nyru6InhaleState(Task* task, NyruBody* body);
void Nyru6SpreadState(NyruBody* body, Task* task);
void Nyru6GatherState(NyruBody* body, Task* task);
// The inhale's pull on the victim (player 1 or a bomb): true when it is within 30 of the mouth.
bool Nyru6InhaleCatch(TaskWork* victim);

void Nyru6SpikeFieldExec(Task* task);
void Nyru6SpikeLoad(Task* task);
void Nyru6SpikeExec(Task* task);
void Nyru6SpikeDisplay(Task* task);
void Nyru6ZoneLoad(Task* task);
void Nyru6ZoneExec(Task* task);
void Nyru6ZoneDisplay(Task* task);
void Nyru6ZoneRelease();
void Nyru6InhaleGlowExec(Task* task);
void Nyru6InhaleGlowDisplay(Task* task);
// At boss set-up: no glow point; the shells' first 64 texture coordinates saved once per run.
void Nyru6SaveInhaleUVs();
// n shards around the boss: set 1 kinds 0 to 2 (the defeat), set 0 kinds 3 to 6 (a hit).
void Nyru6SpawnShards(int32_t set, int32_t n);
void Nyru6ShardInit(Task* task);
void Nyru6ShardExec(Task* task);
void Nyru6ShardDisplay(Task* task);
// Swaps the boss body's motion set and its seam welds: 0 the normal set, 1 the spread, 2 the wave
// stance. The old set's welds must be released first; the new ones wait for their set-up step.
void Nyru6UseMotionSet(NyruBody* body, int32_t set);
