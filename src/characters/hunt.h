// Brudo's piece hunt: in five of his stages three hidden pieces are drawn at stage load from the stage's
// candidate places; the piece objects register where they lie and report a find, a radar at the bottom
// of the screen shows how near each target is and beeps faster as the nearest comes closer, each find
// sets a restart point and shows the time, and the third find clears the stage.
//
// Targets are drawn with the game generator (rand), never the clock. Game thread only.
#pragma once

#include "lib3d/types.h"

#include <cstdint>

struct Task;

// One target: the piece id (group in bits 4-6: 1 to 4, candidate in bits 0-3; group 2 lies buried).
struct HuntTarget {
    uint32_t id;
    uint32_t found;
    uint32_t present;     // its object has registered its position
    uint32_t alternative; // a restart position was given
    VECTOR position;
    VECTOR altPosition;
};

inline constexpr int32_t kHuntTargetCount = 3;

extern HuntTarget HuntTargets[kHuntTargetCount];
extern int32_t HuntActive;     // 1 while a hunt runs
extern int32_t HuntFoundCount; // 0 to 3
extern VECTOR HuntLastPiecePos;

// Called by the stage load and the in-stage restart: draws the three targets when the current
// character is 3 and the level and act have a hunt; 1 when a hunt was set up, else 0 (no hunt runs).
int32_t HuntStageSetup();

// The piece objects' entry points. Each answers 0 unless the current character is 3, a hunt runs, the
// id's low byte lies in 16 to 79 and a target has that id.
// The piece's place; 0 when it was found already (the object may hide itself).
int32_t HuntPieceSetPos(int32_t id, const VECTOR* pos);
// Where the player restarts after this piece; only the first call counts.
int32_t HuntPieceSetAltPos(int32_t id, const VECTOR* pos);
// A find: counted, sounded, the pickup effect, the collect icon, a restart point, the time shown (not
// for the third); 0 when it was found already.
int32_t HuntPieceCollect(int32_t id, const VECTOR* pos);

// For hint objects: the nearest present target not found yet (1), else 0.
int32_t GetNearestHuntPiece(const VECTOR* point, VECTOR* outPos, float* outDist);
// 1 when the second target is a buried piece, present, not found and within 30 of the point.
int32_t IsHuntDigPieceNear(const VECTOR* point);

// The hunt display task (level 6, created by Brudo's task): it ends itself without a hunt; otherwise it
// starts the found-piece icons and runs the radar, and once all three are found the clear sequence.
void HuntDisplayInit(Task* task);
void HuntRadarExec(Task* task);
void HuntClearExec(Task* task);
void HuntFoundIconsExec(Task* task);
void HuntFoundIconExec(Task* task);
void HuntCollectIconExec(Task* task);
void HuntTimeDisplayExec(Task* task);
// Radar icon of target slot 0 to 2 at nearness level 0 (far or unknown) to 5.
void DrawHuntRadarIcon(const Task* task, int32_t slot, int32_t level);
