// Shared routines of game objects: arithmetic on 16-bit angles, vectors to angles, float modulo and
// clamping, walks over OBJECT trees (node index, node list, node matrices), morphing a model between
// two shapes with its normals rebuilt, joining the vertices of jointed models and a screen-visibility
// test (the sphere sweep against the land is collision/landsweep.h). Angles are 16-bit units in 32-bit words;
// radians convert with 65536 / 6.283184, truncated. No state of their own except the node-matrix table.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct TaskWork;

// Angles and vectors --------------------------------------------------------------------------------

// Radians to 16-bit angle units, truncated toward 0; NaN gives 0.
int32_t ToAngle16(float radians);

// The two tilt angles of a unit direction (a, b, c): *angleX = asin(c), *angleZ = -atan2(a, b); 0x4000
// (0xC000 for c < 0) and 0 when c lies beyond 0.99996 (-0.99996) or a and b are both below 0.002 with c
// not 0.
void DirectionToAngles(float a, float b, float c, int32_t* angleX, int32_t* angleZ);

// Turns angle toward target by at most step: the target when the signed difference lies within
// +-step, else angle +- step; the result modulo 65536.
int32_t AdjustAngle(int32_t angle, int32_t target, int32_t step);

// b - a as a signed 16-bit difference (-0x8000..0x7FFF).
int32_t DiffAngle(int32_t a, int32_t b);

// |b - a| as 0..0x8000.
int32_t DiffAngleAbs(int32_t a, int32_t b);

// a shifted by whole turns to the side of the reference that their signed difference gives; the
// reference itself when the difference is 0.
int32_t UnwrapAngle(int32_t reference, int32_t a);

// Angle between two unit vectors (0..0x8000); with a reference vector, 0x10000 - angle when the
// reference points against a x b.
int32_t GetAngleBetweenVectors(const VECTOR* a, const VECTOR* b, const VECTOR* reference);

// y := atan2(x, -z) and z := atan2(-y, sqrt(x^2 + z^2)) of the direction; x is not written. With a
// second direction, its own two angles are subtracted.
void VectorToAngles(const VECTOR* direction, const VECTOR* second, ANGLE3* out);

// a - b floor(a / b), with the sign of b; 0 when b is 0.
float FloatMod(float a, float b);

// value clamped to centre - halfWidth .. centre + halfWidth.
float ClampAround(float centre, float value, float halfWidth);

// Model trees --------------------------------------------------------------------------------------

// Depth-first index of node below root (root 0, children before the next sibling, the root's own
// siblings included), or -1 when it is not in the tree.
int32_t GetObjectNodeIndex(const OBJECT* root, const OBJECT* node);

// Fills nodes with the tree's nodes in depth-first order; returns the count. The array must hold
// every node of the tree.
int32_t CollectObjectNodes(OBJECT* root, OBJECT** nodes);

// Size of the node-matrix table: trees evaluated by GetObjectNodeMatrix keep at most this many.
constexpr int32_t kNodeMatrixCapacity = 128;

// Computes the matrices of every node of the tree from `start` (null: the current matrix), each the
// parent's matrix translated, turned about Z, Y, X (zero angles skipped) and scaled by the node; node
// flags are not looked at. Returns node n's matrix, or null when the tree has no node n.
MATRIX* GetObjectNodeMatrix(const MATRIX* start, const OBJECT* root, int32_t n);

// Copies node n's matrix of the last GetObjectNodeMatrix to out; nothing when there is no node n.
void CopyNodeMatrix(MATRIX* out, int32_t n);

// A motion player: three floats (0 at set-up), two floats (1), a word (0), the tree and its motion.
struct MotionPlayer {
    float x, y, z;
    float scaleX, scaleY;
    int32_t word;
    OBJECT* object;
    MOTION* motion;
};

// Sets the record up for the tree and motion; returns it.
MotionPlayer* InitMotionPlayer(MotionPlayer* record, OBJECT* object, MOTION* motion);

// Morphing and joints --------------------------------------------------------------------------------

// out[i] := a[i] (1 - t) + b[i] t over count vectors.
void MorphVertices(const VECTOR* a, const VECTOR* b, VECTOR* out, float t, int32_t count);

// The same weighted by hxSin(t x 16384): fast at the start, slow at the end; t = 1 gives b exactly.
void MorphVerticesEased(const VECTOR* a, const VECTOR* b, VECTOR* out, float t, int32_t count);

// Two shapes of one model's points.
struct MorphSource {
    VECTOR* pointsA;
    VECTOR* pointsB;
    uint32_t count;
};

// Eased morph of the source shapes into the target's points (at most its point count), then its face
// and vertex normals rebuilt.
void MorphModel(const MorphSource* source, MODEL* target, float t);

// Recomputes the face normals of the model's triangle, quad and strip sets (a polygon set of n-sided
// polygons ends the work). In a strip set the slots restart at 0 for every strip.
void RebuildFaceNormals(MODEL* model);

// Each point's normal := the mean of the face normals of the polygons that use it (same slot
// numbering as RebuildFaceNormals). A point no polygon uses keeps its normal.
void RebuildVertexNormals(MODEL* model);

// A pair of joined points: one of node A's model and one of node B's.
struct JointPair {
    uint16_t pointA;
    uint16_t pointB;
};

// One joint: node A's points copied onto node B's; a table ends with a pair count of 0.
struct JointEntry {
    uint8_t pairCount;
    uint8_t nodeA;
    uint8_t nodeB;
    const JointPair* pairs;
};

// Poses the tree with the motion at the frame and, for every joint, carries node A's points and
// normals into node B's model space, overwriting node B's model so the seams close. Joints whose node
// matrices are not available, or whose point indices lie outside the models, are skipped.
void JoinObjectVertexes(OBJECT* root, MOTION* motion, float frame, const JointEntry* joints);

// Screen ------------------------------------------------------------------------------------------------

// 1 when the work's position projects onto the 640 x 480 screen with a margin of 3000 / its distance
// from the camera, else 0 (also when there is no camera).
int32_t IsPointOnScreen(const TaskWork* work);
