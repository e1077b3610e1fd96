// The form-2 boss's blob rain (mode 16): the body bursts into 24 blobs that hop about the arena while
// its brain, left alone in the middle, rises out of reach. A blob punched toward the boss flies at the
// brain; a hit on the brain while 12 or more blobs are out makes every blob drop and flow home, and the
// puddle they fill grows until the body rises from it. Also the burst at the head, the blobs' trails and
// the light ring.
//
// Angles are 16-bit units in 32-bit words. Random numbers come from the game generator (host::rand);
// nothing reads the clock. Game thread only.
#pragma once
#include <cstdint>

struct NyruBody;
// Modes of the core: set-up, rising out of the floor, hovering where it may be struck, struck, falling.
enum Nyru2CoreMode : uint8_t {
    kNyru2CoreSetUp = 0,
    kNyru2CoreRising = 1,
    kNyru2CoreHover = 2,
    kNyru2CoreStruck = 3,
    kNyru2CoreFalling = 4
};
// Modes of a blob trail.
enum Nyru2TrailMode : uint8_t { kNyru2TrailSetUp = 0, kNyru2TrailShown = 1 };
// Sub-modes of the blob rain state (the boss TaskWork's subMode; kNyru2SubEnding ends it).
enum Nyru2RainSub : uint8_t { kNyru2RainStart = 0, kNyru2RainFalling = 1 };

struct Task;
struct TaskWork;

inline constexpr int32_t kNyru2Blobs = 24;

void Nyru2BlobRainState(Task* task, TaskWork* work, NyruBody* body);
void Nyru2BlobExec(Task* task);
void Nyru2BlobDraw(Task* task);
void Nyru2CoreExec(Task* task);
void Nyru2CoreDraw(Task* task);
void Nyru2BurstExec(Task* task);
void Nyru2BurstDraw(Task* task);
void Nyru2BlobTrailExec(Task* task);
void Nyru2BlobTrailDraw(Task* task);
void Nyru2LightRingExec(Task* task);
void Nyru2LightRingDraw(Task* task);

// A blob's state (the blob task's mode byte).
enum : uint8_t {
    kNyru2BlobStart = 0,
    kNyru2BlobHop = 1,
    kNyru2BlobAirborne = 2,
    kNyru2BlobDropping = 3,
    kNyru2BlobShot = 4,
    kNyru2BlobFlying = 5,
    kNyru2BlobLanded = 6,
    kNyru2BlobFlowing = 7,
    kNyru2BlobHome = 8,
    kNyru2BlobShrinking = 9,
};
