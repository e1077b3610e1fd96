// The level of the water creature's sixth form (level 18, acts 0 and 1): the master that sets the
// battle up, the draw settings by act and detail, the background task with the sky dome and the
// scrolling cloud plane, the delayed battle music, the hint task with its four hints, the "SMOKE__"
// object and the two cloud-puff fields around the camera. Game thread only.
#pragma once
#include <cstdint>

struct AmbientField;
struct ObjectList;
struct Task;
struct TaskWork;

inline constexpr int32_t kNyru6Music = 21;
inline constexpr int32_t kNyru6MusicDelay = 60;
inline constexpr int32_t kNyru6Hints = 4;

// One act's and detail's draw settings.
struct Nyru6DrawParams {
    float fogNear, fogFar;
    uint32_t fogColour;
    uint8_t fogMode;
    float skyNear, skyFar; // the far value as drawn (1000 beyond the table's)
    float levelNear, levelFar;
    float skyScale[3];
};
// The settings for an act (0 or 1) and detail (0 to 2); values out of range are clamped.
Nyru6DrawParams Nyru6DrawParamsFor(int32_t act, int32_t detail);

// Modes of the level's master task: its set-up, then the battle (its child tasks run).
enum Nyru6MasterMode : uint8_t { kNyru6MasterSetUp = 0, kNyru6MasterBattle = 1 };
// Modes of the background, the smoke and the ambient field: set up on the first frame, then running.
enum Nyru6SceneMode : uint8_t { kNyru6SceneSetUp = 0, kNyru6SceneRunning = 1 };
void Nyru6MasterExec(Task* task);
void Nyru6SetDrawParams();
void Nyru6BgExec(Task* task);
void Nyru6BgDisplay(Task* task);
void Nyru6DrawSky();
void Nyru6DrawCloudPlane(TaskWork* bg);
void Nyru6MusicStartExec(Task* task);
void Nyru6HintExec(Task* task);
void Nyru6SmokeExec(Task* task);
void Nyru6AmbientExec(Task* task);
void Nyru6AmbientDisplay(Task* task);
// The level's object list (acts 0 and 1): the ring, "SMOKE__" and the common collision volumes.
const ObjectList* GetNyru6ObjectList();
// The battle's two cloud fields (B is used only at detail 0).
AmbientField* Nyru6CloudField(int32_t which);
