// Level 2's wind: "WC WIND" updraft columns with their swirl of leaves, "PU WIND" updraft boxes, "B LEAF"
// leaf spouts, "O SETIFF" leaf spirals, and the wind streams and the ride path that carry players along
// the level's paths. Random values come from the game generator, never the clock. Game thread only.
#pragma once
#include <cstdint>

struct Task;
struct TaskWork;
struct PathRecord;

// The volumes' modes.
enum : uint8_t {
    UpdraftColumnSetup = 0,
    UpdraftColumnBlowing = 4,
    UpdraftColumnResting = 5,
};
enum : uint8_t { UpdraftBoxSetup = 0, UpdraftBoxRunning = 2 };
// A player inside a volume is only caught (push 0) for this many frames before the push starts.
inline constexpr int32_t kUpdraftCatchFrames = 2;
// A wind stream takes a player again only after it has left the path for this many frames.
inline constexpr int32_t kWindStreamCooldown = 60;

// "WC WIND" (loader and exec, task level 2): the placement's angle x bit 0 is the mode (0 constant, 1
// rising), scale x the radius (1..100), scale y the height (10..100), scale z the power (1..10). A rising
// column pushes players inside it until its swirl has risen; a constant one only shows its swirl.
void UpdraftColumnExec(Task* task);
void DrawUpdraftColumn(Task* task);
// "PU WIND" (loader and exec, task level 2): a box of sizes scale x, y, z (each 10..200) turned by angle y;
// the low byte of angle x is the power (0 acts as 1, 9 or more as 8).
void UpdraftBoxExec(Task* task);
// The frames player n (0 or 1) has spent inside the volume without a break (at most 32); 0 otherwise.
int32_t GetUpdraftEnterFrames(const Task* task, int32_t n);
// The power a "PU WIND" placement's angle x gives.
int32_t UpdraftBoxPower(int32_t angleX);

// "B LEAF": two spout leaves in sixteen frames, blown along the spout's angles at its scale x.
void LeafSpoutExec(Task* task);
void SpoutLeafExec(Task* task);
// The push the nearer of the two players within 20 gives a leaf (away from the player, and up); 1 when
// there is one, else 0 with out untouched.
int32_t GetLeafScatterPush(const TaskWork* work, float out[3]);
// Leaves swirling in a volume, round a blown player and along a wind stream, and their draws.
void WindLeafExec(Task* task);
void PlayerWindLeafExec(Task* task);
void DrawWindLeaf(Task* task);
void StreamLeafExec(Task* task);
void DrawStreamLeaf(Task* task);

// The path execs named in the level's path records (the path in user0, the level/act key in value). A
// stream hands a player within 50 of its first point to the player core's path action; the ride path
// catches a player on touching it and moves it along at 10 per frame, launching it at the end.
void WindStreamPathExec(Task* task);
void WindRidePathExec(Task* task);
// Player n on the path at the distance, its heading from its offset to the sample; 0 (nothing changed)
// when the player is more than 200 from the sample or the path cannot be sampled there, else 1.
int32_t PlacePlayerOnWindPath(int32_t n, const PathRecord* path, float distance);
// 1 while player n (0 or 1) rides the stream or the ride path.
int32_t IsRidingWindPath(const Task* task, int32_t n);

// "O SETIFF": every (scale y + 40) frames a spiral of ten leaves rising round the world's upright axis.
void LeafSpiralEmitterExec(Task* task);
void LeafSpiralGroupExec(Task* task);
void LeafSpiralPieceExec(Task* task);
void DrawLeafSpiralPiece(Task* task);
