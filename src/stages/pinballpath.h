// The second table's transport and capture pieces: "Path" carries the ball along one of four long paths
// (picked by the entry sensor it touched) with the camera riding behind, captures a Vessip on the way
// when the special cards allow it, and drops the ball at the path's exit; "Vessip" and "Orbisk" show the
// capture progress. Rewards go through the ring payout. Game thread only; no random draws, no clock.
#pragma once
#include <cstdint>

struct Task;

inline constexpr uint8_t kNoTransportPath = 100;
inline constexpr int32_t kVessipPlaces = 5;

enum class TransportMode : uint8_t { kIdle = 0, kRiding = 1 };

// The loaders of "Path", "Vessip" and "Orbisk".
void LoadTransport(Task* task);
void LoadVessip(Task* task);
void LoadOrbisk(Task* task);
// The exit task (path id in mode).
void TransportExitExec(Task* task);

TransportMode GetTransportMode(const Task* path);
uint8_t TransportPathId(const Task* path);
float TransportDistance(const Task* path);
// The transport's entry sensor 0-3 (its children).
Task* TransportSensor(Task* path, int32_t id);
