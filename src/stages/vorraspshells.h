// Level 6's cannon shells and what they leave: a shell flies a ballistic arc toward its target point with
// a growing landing marker under the target and a fading ribbon trail behind it; on landing it calls its
// descriptor's landing routine and leaves a large blast (a growing, then shrinking damaging sphere with a
// shock ring, dome, column and cap, and a shower of bouncing spark lines) or a small one. Game thread
// only; the sparks' spread draws on the game's generator.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct Task;
struct LinkEntry;

// Descriptor flags: draw the landing marker; a timed landing leaves a small blast; draw a drop shadow
// and land on the ground; the shell is harmless.
enum : uint8_t { ShellMarker = 0x1, ShellSmallBlast = 0x2, ShellGround = 0x4, ShellHarmless = 0x8 };

using ShellLandingRoutine = void (*)(LinkEntry* entry, const VECTOR* position, const VECTOR* velocity);

struct ShellDescriptor {
    uint8_t flags;
    float gravity; // added to the y speed every frame
    float size;
    ShellLandingRoutine landing; // linked shells only
};

// Shell modes.
enum : uint8_t { ShellSetUp = 0, ShellFlying = 1, ShellLanded = 2 };
// The flight time of a shell without horizontal speed.
inline constexpr int32_t kShellEndless = 0x7F00;
inline constexpr int32_t kShellTrail = 15;
inline constexpr int32_t kBlastFrames = 53;
inline constexpr int32_t kSparkLife = 250;

// What a shell task keeps (its work's user0).
struct ShellRecord {
    VECTOR trail[kShellTrail];
    int32_t trailCount, trailStart;
    const ShellDescriptor* descriptor;
    int32_t pitch, yaw; // 16-bit units
    int32_t flightTime; // frames
    LinkEntry* entry;   // linked shells only
    VECTOR target;
};

// The flight time of a shot: horizontal distance over horizontal speed, truncated; kShellEndless when
// the speed is 0 (and at most kShellEndless).
int32_t ShellFlightTime(const VECTOR* origin, const VECTOR* target, const VECTOR* velocity);

// A shell task (level 3) set up by its first exec; null when the descriptor has a landing routine (the
// first) or none (the second), or no task or record can be had. Nothing is created for a refused one.
Task* LaunchCannonShell(const VECTOR* origin, const VECTOR* target, const VECTOR* velocity,
                        const ShellDescriptor* descriptor);
Task* LaunchLinkedCannonShell(const VECTOR* origin, const VECTOR* target, const VECTOR* velocity,
                              LinkEntry* entry, const ShellDescriptor* descriptor);
void ShellExec(Task* task);

// The blasts (level 3, 54 frames); the large one also starts a spark shower. Null when no task is free.
Task* CreateShellBlast(const VECTOR* position, float size, int32_t angleZ, int32_t angleX);
Task* CreateShellBlastSmall(const VECTOR* position, float size);
void ShellBlastExec(Task* task);
void ShellBlastSmallExec(Task* task);
// The blast's phase at frame t and its swell (0..1).
float BlastPhase(int32_t t);
float BlastSwell(int32_t t);

// Adds a group of count spark lines from the position: 1, or 0 when an allocation fails (nothing kept).
int32_t CreateSparkLines(const VECTOR* position, const VECTOR* velocity, float spread, float floor,
                         int32_t count);
// The live spark lines.
int32_t CountSparkLines();
