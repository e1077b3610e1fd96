// Level 6's deck parts and the helpers its objects share: the level's range-out test, the part-kind
// table's draw and dynamic-land routines, the parts' shadows on the cloud sea, the poles' grab and swing,
// the one family of deck parts (each member names a kind and a motion) with its two flaps, and three small
// draw routines that other levels use too. A part keeps its kind in its work's subMode, its motion
// (index + 1, 0 none) in userByte, its dynamic land in user0 and its motion frame in scale.z; parameter 1
// (scale.x) is its uniform scale. Game thread only; the shadows' jitter draws on the game's generator.
#pragma once
#include <cstdint>

struct Task;
struct OBJECT;

// The level's range-out test: the entry's squared distance (168100 without an entry; never for an entry
// flagged 8 or a distance of 0), from the camera or player 0, or within 160000 of player 1 when that is
// character 0. Sets the exec to FreeTask and returns 1 when the object goes.
int32_t VorraspRangeOut(Task* task);
// 1 when player n (0 or 1) lies within the half height of y and the radius of (x, z).
int32_t VorraspPlayerInCylinder(int32_t n, float x, float y, float z, float radius, float halfHeight);

// The grab record a pole's MotionWork points to (its first word).
struct PoleGrabRecord {
    float x, y, z; // offset from the pole's position
    float radius, halfHeight;
};
inline constexpr int32_t kPoleRegrabFrames = 60;
// One frame of a pole's grab logic for both players (spin 0: no carrying round the pole). A pole keeps
// its players' re-grab countdowns in user1 (two 16-bit halves) and their held bytes in value.
void UpdatePoleGrab(Task* task, int32_t spin);
// The range-out test and the grab logic without carrying.
void VorraspPoleExec(Task* task);
// The grab logic with the spin of the work's x angle (poles that are children of other parts).
void PoleSpinExec(Task* task);

// Destructor: removes and frees the dynamic land held in user0.
void ReleaseWorkDynamicLand(Task* task);
// Keeps a part's dynamic land: made once from the kind's collision model at the part's place (scale 2 for
// kind 74), and the land-active flag while a player is within the model's radius + 50. A part that finds
// the land pool used up stays landless.
void UpdatePartLand(Task* task);
// Makes the dynamic land at once with attribute 0x18000001 (the flaps).
void CreatePartLand(Task* task);
// The part's shadow on the cloud sea, while it stands less than 200 above the shadow plane.
void DrawPartShadow(Task* task, const OBJECT* model);

// The part displays (nothing while further logic steps are due).
void DrawPartAtY(Task* task);
void DrawPartAtZY(Task* task);
void DrawPartNoClip(Task* task);
void DrawPartAtYAct1(Task* task);
void DrawPartMotion(Task* task);
void DrawPart(Task* task);

// Draws the tree held in user0 (DrawHeldObjectClip) or user1 (DrawWorkObjectClip) at the work's place
// turned by its Z, X and Y angles, or the tree in user1 turned by Y only (DrawObjectModelY), with the
// level's texture list. Used by other levels too.
void DrawHeldObjectClip(Task* task);
void DrawWorkObjectClip(Task* task);
void DrawObjectModelY(Task* task);

// The deck part family: the exec of every member, for its kind (0..80; others 0) and motion (1..10;
// others none). The member loaders of the object list are DeckPartExec<kind, motion>.
void LoadDeckPart(Task* task, int32_t kind, int32_t motion);
template <int32_t Kind, int32_t Motion = -1> void DeckPartExec(Task* task) {
    LoadDeckPart(task, Kind, Motion);
}
// The flaps: the loader makes the land at once; the exec swings them with the ship's pitch.
void FlapLoader(Task* task, int32_t kind);
template <int32_t Kind> void FlapLoaderExec(Task* task) {
    FlapLoader(task, Kind);
}
void FlapExec(Task* task);

// The ground target marker's display.
void DrawTargetMarker(Task* task);
