// The past field (level 34): three areas (acts 0 to 2; act 2 is the same place burning at night). Its
// level master task (per-act set-up, the ambient tone of act 0), its background task (lights, clip
// ranges and the backdrop), the entrance-start hook and the scene-change volume between its areas.
//
// Determinism: game thread only; frames count logic steps.
#pragma once
#include <cstdint>

struct Task;
struct TaskWork;
struct OBJECT;

inline constexpr int32_t kPastLevel = 34;
inline constexpr int32_t kPastActs = 3;

// The water of acts 1 and 2: three models of the act's table whose first material steps through 14
// textures (56-69 in act 1, 61-74 in act 2) every 2 frames, and the sheet whose 96 V coordinates scroll.
inline constexpr int32_t kPastWaterObjects[3] = {200, 201, 202};
inline constexpr int32_t kPastScrollObject = 203;
inline constexpr int32_t kPastScrollPairs = 96;
inline constexpr int32_t kPastActTaskSlots = 8;

// Element n of act `act`'s object table (acts 0-2); null otherwise.
OBJECT* PastActObject(int32_t act, int32_t n);
// Act task slot n (slot 0: the water task of acts 1 and 2); null when empty.
Task* PastFieldActTask(int32_t n);

// One start position: x, y, z and the Y angle.
struct PastEntrance {
    float x, y, z;
    int32_t angleY;
};
// The entrances of an act (two each; acts 1 and 2 share theirs); null and a count of 0 for another act.
const PastEntrance* PastFieldEntranceTable(int32_t act, int32_t* count);

// The pause map's marker point (640 x 480 screen) for player 1 at (x, z) in act `act`; false for an act
// without a map (act 2 and any other).
bool PastFieldMapMarker(int32_t act, float x, float z, float* screenX, float* screenY);

// The level-table tasks of level 34.
void PastFieldMasterExec(Task* task);
void PastFieldBackgroundExec(Task* task);
// Writes the start position and angles of the current entrance of the current act; an entrance the
// act does not have starts at its entrance 0 (logged).
void PastFieldEntranceStart(TaskWork* work);

// The object-list loader of the scene-change volume ("C SCENECHG").
void PastSceneChgLoad(Task* task);
// The loader of the jungle's way into the past for the checks ("TEST FIELD GATE", radius param[0],
// height param[1]): walking into it sends player 1 to the past's act 0 at entrance 0.
void PastFieldGateLoad(Task* task);
