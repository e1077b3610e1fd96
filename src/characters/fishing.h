// Character 7's fishing game: the shared fishing record, the lure task and its states (cast, flight,
// settle, fishing, retrieve), the bonus roll of a cast in hub fields, the cast cursor, the lure's motion in
// flight and in water with the surface probes, and the two fishing cameras with their points.
//
// The lure and the cursor exist only for player 0's Dunmo; every entry point tests FishingWork.lure first
// and does nothing (or answers 0) without it. Random numbers come from the game generator (rand), never
// the clock; game thread only.
#pragma once

#include "lib3d/types.h"

#include <cstdint>

struct Task;
struct TaskWork;
struct CameraParam;

// FishingWork.fishingFlags bits.
enum : uint16_t {
    FISH_HOOKED = 0x0001,
    FISH_LANDED = 0x0002,
    LINE_TOO_LONG = 0x0004,
    FISH_DRAGS_LURE = 0x0008,
    LURE_ON_BOTTOM = 0x0010,
    PULL_STANCE = 0x0020,
    LURE_FISHING = 0x0040,
    SPECIAL_SPOT_FISH = 0x0080,
    STAGE_TARGET_CAUGHT = 0x0400,
    TENSION_MAXED = 0x0800,
    REEL_PRESSED = 0x1000,
    IMPACT_SHOWN = 0x2000,
    QUIT_REQUESTED = 0x4000,
    CAST_REQUESTED = 0x8000,
};

struct FishingWorkRecord {
    int32_t liveFishCount;
    uint16_t fishingFlags;
    int32_t bestWeight;
    float reelPull;
    Task* fish;
    int32_t fightFrames;
    Task* lure;
    VECTOR refPoint;
    int32_t stageWeight;
    int32_t biggestKind;
    int32_t level12Enable;
    int16_t biggestWeight;
    float waterHeight;
    float lineLength;
    float linePaidOut;
    float tension;
    float tensionTarget;
    int32_t reelAngle;
    int32_t warnFrames;
    OBJECT* lureModels[5];
    float flightDistance;
    float lastFlightDistance;
    int32_t ringBlinkAngle;
};
extern FishingWorkRecord FishingWork;
// The stage object that holds the lure this frame (it sets itself and clears itself), or null.
extern Task* FishingLureTarget;

// The lure's states (its TaskWork mode byte).
enum : uint8_t {
    kLureInit = 0,
    kLureOnRod = 1,
    kLureCastDelay = 2,
    kLureFlight = 3,
    kLureLanded = 4,
    kLureFishing = 5,
    kLureFishOn = 6,
    kLureFastRetrieve = 7,
    kLureSlowRetrieve = 8,
};

// The lure's fourth work: its wobble, its tilt, its line and its cast target.
struct FishingLine;
struct CastTarget {
    float x;
    float waterHeight;
    float z;
};
struct LureWork {
    int16_t wobble;
    int16_t tilt;
    FishingLine* line;
    CastTarget* target;
};
LureWork& LureWorkOf(Task* lure);

// The cast cursor's fourth work.
struct CastCursorWork {
    float distance;    // horizontal distance from player 0
    float waterHeight; // the surface under the marker
    int16_t facing;    // the character's facing at creation
    int16_t slopeX;
    int16_t slopeZ;
};
CastCursorWork& CastCursorWorkOf(Task* cursor);

// The lure's MotionWork words.
enum : int {
    LureWordSwing = 0,   // yaw swing direction
    LureWordHeading = 1, // heading from the lure to player 0
    LureWordPitch = 2,   // pitch target
    LureWordSwingZ = 3,  // the swing target of the z angle on the rod
};

// Surface probe result: the lowest surface above, the highest at or below, the nearest water.
struct SurfaceProbe {
    uint32_t aboveAttr;
    int32_t aboveAngleX;
    int32_t aboveAngleZ;
    float aboveY;
    uint32_t belowAttr;
    int32_t belowAngleX;
    int32_t belowAngleZ;
    float belowY;
    uint32_t waterAttr;
    int32_t waterAngleX;
    int32_t waterAngleZ;
    float waterY;
};

// The lure task (level 2). Null when no task could be had; when either of its two records cannot be had
// the task is freed and null returned too. On success with a lure already recorded the flags and the reel
// angle are cleared. The caller records it in FishingWork.lure.
Task* CreateLureTask(Task* character);
void LureExec(Task* lure);
void LureDestruct(Task* lure);
// The cast cursor 20 ahead of and 20 above the character; null on failure.
Task* CreateCastCursor(Task* character);
// Number of lure upgrades among story flags 478 to 481 (0..4).
int32_t GetLureLevel();
// 1 when the nearest attack target of the character's player lies within 50.
int32_t IsTargetInRodReach(TaskWork* character);
// The lure's hook point, (0, 0, 0) without a lure.
void GetLurePosition(VECTOR* out);
float GetWaterHeight();
float GetLineLength();
// Rolls the hub-field item table once: the item kind given (2, 3, 4 or 6), or -1 for nothing.
int32_t RollCastItem();
void EndLureInWater(Task* lure);
// 1 when the lure lies within 20 of the rod tip across (in level 8 act 3's pen also not deep down).
int32_t IsLureNearPlayer(const VECTOR* rodTip, const VECTOR* lurePosition);
void ResetLure(Task* lure);
void FinishRetrieve(Task* lure);
// The stage's fishing totals and links at stage start and load.
void ResetFishingStage();

// The lure's motion ---------------------------------------------------------------------------------------

void GetRodTipPosition(Task* lure, VECTOR* out);
void GetLureLinePoint(VECTOR* out);
void LureFollowRod(Task* lure, const VECTOR* rodTip);
// 1 on a land contact (the lure then stays), else the lure collision's contact bit.
int32_t LureFlightStep(Task* lure);
void LureWaterStep(Task* lure);
void LureDrift(Task* lure);
void AnimateLureModel(Task* lure);
void TurnLureToPlayer(Task* lure);
void TurnLureYaw(Task* lure);
void TurnLurePitch(Task* lure);
// Mode bits: 0x1 a water hit never counts as the surface below, 0x2 never as the surface above. Returns
// belowY.
float ProbeSurfacesAt(float x, float y, float z, int32_t mode, SurfaceProbe* out);
float ProbeSurfacesAtLure(Task* lure, int32_t mode, SurfaceProbe* out);
int32_t IsWaterLanding(Task* lure, const SurfaceProbe* probe);
int32_t IsWallContact(const ANGLE3* angles);
int32_t IsInFishingPen();
int32_t SweepLureOnLand(VECTOR* position, VECTOR* displacement, ANGLE3* angles, float radius);
int32_t ClipLureToPen(VECTOR* position, VECTOR* displacement, ANGLE3* angles, float radius);

// The cast cursor -------------------------------------------------------------------------------------------

void CastCursorExec(Task* cursor);
void DrawCastCursor(Task* cursor);
void MoveCastCursor(Task* cursor);
int32_t IsCastSpotInvalid(Task* cursor, float x, float h, float z, int32_t slopeX, int32_t slopeZ);
int32_t IsSteepContact(const ANGLE3* angles);

// The fishing cameras ---------------------------------------------------------------------------------------

// The aiming point between player 0 and the cursor (at least 30 from the player).
void SetCameraPointFromCursor(Task* cursor);
void UpdateFishingCameraPoints(Task* lure);
void SetCameraPointAhead(Task* task);
void SetCameraPointBeyondLure(Task* lure);
void CameraFishingLookAtPoint(CameraParam* param);
void CameraFishingFight(CameraParam* param);
void ClipCameraEye(const VECTOR* from, VECTOR* eye);

// Reeling, the line, the display and the catch results -------------------------------------------------

void ReelSlow(Task* lure, const VECTOR* rodTip);
void ReelFast(Task* lure, const VECTOR* rodTip);
void LurePullStance(Task* lure, const VECTOR* rodTip);
void UpdateLineTension(Task* lure, const VECTOR* displacement);
int32_t IsLureDraggedByFish();
// lineLength := the distance from the player to the line point; linePaidOut follows it within 5 above.
void UpdateLineLength(const VECTOR* playerPosition, const VECTOR* linePoint);
// One logic frame of the line values while the lure is out (above the cast delay) with Dunmo as player 0,
// whatever the frame draws.
void FollowLineLength(const Task* lure);
void InitFishingLine(FishingLine* line, const VECTOR* start, const VECTOR* end);
void UpdateFishingLine(FishingLine* line, const VECTOR* rodTip, const VECTOR* linePoint, int32_t taut);
FishingLine* AllocFishingLine();
void FreeFishingLine(FishingLine* line);
void DrawFishingLine(const FishingLine* line);
// The lure's display routine, and the same drawing as the lure's exec makes it each frame.
void LureDisplay(Task* lure);
void DrawLureAndLine(Task* lure);
void DrawTensionGauge();
void DrawTensionBar();
void DrawReelHandle();
void DrawLineOutNumber(float value);
// The fishing stage display (character 7's display task, level 6).
void FishingHudExec(Task* task);
void DrawFishingHud(Task* task);
void DrawFishingHudNumbers(int32_t total);
// The impact when the lure hits the bottom (a level-2 task that fades out and ends itself).
void CreateLureImpact(Task* lure);
enum LureImpactMode : uint8_t { kLureImpactSetUp = 0, kLureImpactPlay = 1, kLureImpactFade = 2 };
void LureImpactExec(Task* task);
void DrawLureImpact(Task* task);
// The banner when a fish is hooked (a level-6 task living 116 frames); the reel pull starts again.
void ShowSlideInBanner();
enum SlideInBannerMode : uint8_t {
    kSlideInBannerSetUp = 0,
    kSlideInBannerIn = 1,
    kSlideInBannerHold = 2,
    kSlideInBannerOut = 3,
    kSlideInBannerDone = 4,
};
void SlideInBannerExec(Task* task);
void DrawSlideInBanner(Task* task);
void ShowCatchResult(int32_t weight, int32_t kind);
// The hooked creature's kind (0 the frog), size class (0 small to 2 large) and landed weight, read from the
// creature's own records.
int32_t GetCreatureKind(const Task* creature);
float GetCreatureSizeClass(const Task* creature);
int32_t GetCreatureWeight(const Task* creature);
