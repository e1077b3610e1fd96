// Ground probes and drop shadows. The probes find the ground under a point in the land near it (the
// land collision list) with its slope; the shadow draws lay the shared shadow quad on that ground,
// 0.3 units above it, tilted with the slope, turned with the object and shrinking as the object rises.
// Shadows go through the deferred queue with the drop-shadow sort bias so they draw before ordinary
// entries at a similar depth. A per-frame character probe also tracks the water surface above the
// character and starts splashes and ripples. Game thread only.
#pragma once
#include <cstdint>

#include "collision/landprobe.h"
#include "lib3d/types.h"

struct TaskWork;

// Heights reported when nothing was found.
constexpr float kNoGround = -1000000.0f;
constexpr float kNoCeiling = 1000000.0f;

// Land flags of water-like surfaces.
constexpr uint32_t kLandWaterFlags = 0x400002;

// A character's ground record, refreshed every frame by ProbeGroundAndDrawShadow.
struct GroundProbe {
    int32_t angleX; // slope of the ground (16-bit units)
    int32_t angleZ;
    uint32_t aboveFlags;  // land flags of the nearest surface above, 0 when none
    uint32_t groundFlags; // land flags of the ground, 0 when none
    float aboveHeight;    // kNoCeiling when none
    float groundHeight;   // kNoGround when none
    uint32_t prevAboveFlags;
    uint32_t prevGroundFlags;
    float shadowSize; // the drop shadow's size; a player's is set when it is created
};

// The shared shadow: a one-node tree (flags 0x17) whose model is a 10 by 10 quad in the xz plane of two
// triangles with texture 58 of the common object texture list.
extern OBJECT DropShadowObject;

// Ground queries -------------------------------------------------------------------------------------

// The highest ground at or below y under the point, kNoGround when none; writes the slope's x and z
// angles into out (both 0 when no ground; out's y is left alone).
float GetGroundHeight(float x, float y, float z, ANGLE3* out);

// Among the ground heights of the land near the point, the one closest to y; kNoGround when none. The
// angles of the chosen ground go to out.
float GetNearestGroundHeight(float x, float y, float z, ANGLE3* out);

// The same over land without an owner and without the water flags.
float GetNearestSolidGroundHeight(float x, float y, float z, ANGLE3* out);

// The six-direction probe around the record's point: each side keeps the nearest surface along its axis
// (found 0 and coordinate -1000000 or 1000000 when none). 1 when any land answered, else 0. The first
// skips water-like land.
int32_t ProbeLandAround(LandSixQuery* probe);
int32_t ProbeLandAroundAll(LandSixQuery* probe);
// As ProbeLandAround over the land collision list built in its second mode (the water-like land); 1 when
// any land was found.
int32_t ProbeLandAroundEx(LandSixQuery* probe);

// Shadow draws: each returns at once while logic steps are pending (DrawShadow and DrawShadowOnGround
// then answer kNoGround), makes the common object texture list current and queues the shadow with the
// drop-shadow bias. The size shrinks by 1 / (height above the ground x 0.03 + 1).

// The shadow on the ground under the work (probed from 4 units above it), turned by minus its y angle.
// Returns the ground height.
float DrawShadow(const TaskWork* work, float size);

// The same probed from the work's own height, turned by plus its y angle; the slope goes to out.
float DrawShadowOnGround(const TaskWork* work, float size, ANGLE3* out);

// The shadow on a character's probed ground with the probe's size; nothing when the ground lies 20000 or
// more below the character.
void DrawCharacterShadow(const TaskWork* work, const GroundProbe* probe);

// The shadow model alone on the given ground height, tilted by the work's own x and z angles, size 1.
void DrawShadowBlob(const TaskWork* work, float groundHeight);

// The shadow at a position, tilted by the angles, scaled by s twice (clip scale s x s).
void DrawShadowAt(const ANGLE3* angles, const VECTOR* position, float s);

// The per-frame probe of a character: the water surface above it (a splash on entering, ripples while
// under it), the nearest surface above and the ground below with its slope, then DrawCharacterShadow.
void ProbeGroundAndDrawShadow(TaskWork* work, GroundProbe* probe);
