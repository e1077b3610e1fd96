// The hover drones ("SPINA A/B/C", "E SPINNA A/B/C"): a small drone under a spinning rotor disc. Kind A
// flies after player 0 near its home, hovering about 6 above it; kind B sweeps back and forth along a
// line in step with the play-time counter (two drones with the same angles move together); kind C sweeps
// with its own phase and throws electric sparks in cycles of 121 frames on and 181 off, harming only from
// its second sparking period. Each can carry one of character 3's hunt pieces. In mission play a drone
// waits until the mission layout lets it appear, and one placed by the mission reports its destruction.
//
// Random values come from the game generator; the sweep reads the play-time frame counter, never the
// clock. Game thread only.
#pragma once
#include <cstdint>

struct Task;

// The object-list loaders; each is also the drone's exec (its mode 0 sets it up).
void SpinnaAExec(Task* task);
void SpinnaBExec(Task* task);
void SpinnaCExec(Task* task);
// The display routine, used while logic is frozen: the drone as it stands.
void SpinnaDisplay(Task* task);

// Drone modes (TaskWork mode) and kind C's spark cycle (sub-mode).
enum : uint8_t {
    SpinnaSetUp = 0,
    SpinnaActive = 1,
    SpinnaDestroyed = 4,
    SpinnaRemoved = 5,
};
enum : uint8_t {
    SpinnaSparking = 0,
    SpinnaQuiet = 1,
};
// The drone's collision shapes.
enum : int32_t {
    SpinnaShapeRotor = 0,
    SpinnaShapeBody = 1,
    SpinnaShapeField = 2,
};
