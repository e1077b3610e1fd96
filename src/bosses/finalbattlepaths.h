// The final battle's launch paths and cameras: the three spiral paths of the flooded city (only the one
// next to the boss's arena position is live) that launch player 1 into the boss's head, the camera moves
// of the director, the ride camera and the lock-on camera of camera row 54.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct Task;
struct CameraParam;
struct Nyru7CameraRecord;

inline constexpr float kNyru7LaunchSpeed = 15.0f;
inline constexpr int32_t kNyru7PathLiveFrames = 300;
inline constexpr float kNyru7PathReachSq = 90000.0f;

// 1 when the director exists, k is the arena index, the director is in state 7 or 8 and the boss is not
// rising, sinking or sunk.
int32_t Nyru7IsPathActive(int32_t k);

// A path task's modes (its work's mode byte): set up in its first frame, then run.
enum : uint8_t { kNyru7PathFirst = 0, kNyru7PathRun = 1 };

// The path execs (the level/act path table starts them); they serve arena indices 2, 0 and 1.
void Nyru7Path0Exec(Task* task);
void Nyru7Path1Exec(Task* task);
void Nyru7Path2Exec(Task* task);

// Starts a camera move of the record (progress 0, not held).
void Nyru7CameraMoveTo(const Nyru7CameraRecord* record);
void Nyru7CameraMoveFunc(CameraParam* param);
void Nyru7CameraLaunchFunc(CameraParam* param);
void Nyru7CameraLockOn(CameraParam* param);

// The director's camera records per arena index.
const Nyru7CameraRecord* Nyru7AppearCamera(int32_t index);
const Nyru7CameraRecord* Nyru7IntroCamera();
const Nyru7CameraRecord* Nyru7HitCameraA(int32_t index);
const Nyru7CameraRecord* Nyru7HitCameraB(int32_t index);
