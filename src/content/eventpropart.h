// The built-in content of the cutscene props: the past field's shared person model (a figure whose head
// carries two face materials), the four weld actors' figures with their sway actions, weld tables and
// collision spheres, the plain effects' sparkle cluster of eight cells and the cloud field's sprite of
// three cloud pictures (both over the effect archive "EFF_REGULAR"). Linked data: built on the first
// request and kept for the process; the models stay writable (the face numbers and the welds change them
// in place). Deterministic.
#pragma once

#include "collision/collision.h"

#include <cstdint>

struct ACTION;
struct MATERIAL;
struct OBJECT;
struct SpriteRecord;
struct VertexJoin;

// The face texture number the person model rests on.
inline constexpr uint32_t kPastFaceRest = 2;
inline constexpr int32_t kPastFaceMaterials = 2;

struct PastPersonArt {
    OBJECT* model;    // the figure's root
    OBJECT* faceNode; // its head, which the past actor turns to the camera
    MATERIAL* faces[kPastFaceMaterials];
    ACTION* idle; // the figure with a sway
};
const PastPersonArt& GetPastPersonArt();

// Weld actors A to D (0 to 3): three of one event's data, the fourth of another.
inline constexpr int32_t kWeldActors = 4;
struct WeldActorArt {
    ACTION* action;    // the figure with a sway, for the scripts to queue
    VertexJoin* welds; // ends with a null root; the body's seam onto the root box
    CollisionShape shape;
};
// Null outside 0..3.
const WeldActorArt* GetWeldActorArt(int32_t actor);

inline constexpr int32_t kEventClusterCells = 8;
inline constexpr int32_t kEventCloudCells = 3;
// The sparkle cluster: eight cells that grow and shrink again.
SpriteRecord* GetEventClusterSprite();
// The cloud field's shared record: three cloud pictures.
SpriteRecord* GetEventCloudSprite();
