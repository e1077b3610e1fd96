// Rings: the placed ring of the object lists (and of objects that make rings as children), the dropped
// ring that bounces out of a hurt player or out of a scatter, the ring loss on damage, the thunder-barrier
// pull and the three-sparkle collection effect.
//
// The ring count itself is the front end's (AddRings, GetRings, ResetRings). Random headings use the game
// generator (host::rand), never the clock; the ground re-queries of many rings are spread over nine
// frames by one shared phase counter, which the stage start resets. Game thread only.
#pragma once

#include <cstdint>

struct Task;
struct TaskWork;

// The ring's kind mark in its TaskWork id byte.
inline constexpr uint8_t kRingKindMark = 11;
// Placed-ring parameter 1 values: follow the floor (periodic re-query), and no ground (no shadow).
inline constexpr float kRingFollowsGround = -1.0f;
inline constexpr float kRingHasNoGround = -7777777.0f;
// Frames a dropped ring flies before it can be taken.
inline constexpr int32_t kDroppedRingUntouchable = 46;

// Modes of a placed ring (0 and 4 are the two idle frames before the set-up in 5); a ring group reads
// them to tell its collected rings.
enum PlacedRingMode : uint8_t {
    kPlacedRingIdle = 0,
    kPlacedRingWaiting = 1,
    kPlacedRingCollected = 2,
    kPlacedRingEnd = 3,
    kPlacedRingIdle2 = 4,
    kPlacedRingSetUp = 5
};
// Modes of a dropped ring.
enum DroppedRingMode : uint8_t {
    kDroppedRingSetUp = 0,
    kDroppedRingFlying = 1,
    kDroppedRingResting = 2,
    kDroppedRingEnd = 3,
    kDroppedRingCollected = 4
};

// Loader and exec of a placed ring ("RING", "O RING", "I RING", ...): two idle frames, set-up, then
// waiting for a touch; collected rings stay gone for the act. Objects that make rings as children create
// them with this exec (parameter 1 in the child's scale x).
void ObjectRing(Task* task);
// Display of a placed ring: shadow (unless marked groundless) and the ring model.
void DisplayRing(Task* task);

// Ring loss of a hurt player: only player 0 holds rings. With none, player 0 dies (sound 23, 1431 for
// character 6); otherwise the count drops to 0, min(count, 20) rings fly out around player 0 and sound 0
// plays. Called by the characters' damage code.
void DropPlayerRings(int32_t player);

// Exec of a dropped ring: flies and bounces, rests blinking for 100 frames, then vanishes. Only player 0
// collects a flying ring (anything else touching it makes it vanish uncounted); a resting one counts for
// whoever touches it.
void DroppedRingExec(Task* task);

// Advances and draws the collection sparkle of a ring's work; mode 3 when it has played out.
void DrawRingSparkle(TaskWork* work);
void DrawRingSparkleTask(Task* task);

// Pulls a ring towards player 0 while he has the thunder barrier; 1 when it moved (and registered the
// ring's collision), else 0.
int32_t RingMagnetPull(TaskWork* work);

// A dropped ring with its shadow on the ground height.
void DrawDroppedRing(Task* task, float groundHeight);

// The shared ground-query phase: back to 0 (stage start), and the next value 0..8 (rings and the
// ground-following bouncing iron ball take one each).
void ResetRingGroundPhase();
int32_t TakeRingGroundPhase();

// Fills the shared sparkle sprite (eight 32 x 32 frames of the sparkle texture list).
void InitRingSparkleSprite();

// While 1 (set by some stages and bosses) placed rings are queued late instead of drawn at once.
extern int32_t LateRingSwitch;
