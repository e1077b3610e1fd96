// The matrix stack, matrix operations, point and screen transforms and small vector functions of the
// 3D library. Everything draws relative to the current matrix: push a copy, transform, draw, pop.
// Every operation taking a matrix pointer works on the current matrix when that pointer is null.
// Transforms multiply on the left (M' = T M), so the newest transform reaches a point first.
// One process-wide stack; game thread only.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

// Stack ------------------------------------------------------------------------------------------

// Takes the caller's buffer of `limit` matrices (the game: 128) and the normalise flag read by
// hxTransformVector; the first matrix becomes current (depth 1) and is set to diag(-1, -1, 1, 1).
// Called once at system start; until then the stack runs on a 128-matrix buffer of its own in the
// same initial state.
void hxInitMatrixStack(MATRIX* buffer, int32_t limit, int32_t normalise);

// Copies `m` (null: the current matrix) into the next slot and makes it current. At the depth limit
// nothing happens (the caller's pop then pops the level below).
void hxPushMatrix(const MATRIX* m);

// hxPushMatrix of the current matrix.
void hxPushCurrentMatrix();

// Drops n levels; nothing happens when that would leave no matrix (n >= depth) or n is negative.
void hxPopMatrix(int32_t n);

// Drops one level; nothing at depth 1.
void hxPopMatrix1();

// The current matrix (never null after hxInitMatrixStack) and the stack depth.
MATRIX* hxCurrentMatrix();
int32_t hxMatrixDepth();

// Makes the base slot current with depth 1 after storing `view` there (null: keeps the base matrix).
// The camera set-up applies its view matrix this way.
void hxResetMatrixStack(const MATRIX* view);

// Copies the current matrix to out.
void hxGetMatrix(MATRIX* out);

// Copies src into dst (null: the current matrix).
void hxSetMatrix(MATRIX* dst, const MATRIX* src);

// Sets the identity; hxUnitMatrixStub forwards to it.
void hxUnitMatrix(MATRIX* m);
void hxUnitMatrixStub(MATRIX* m);

// Row 3 becomes 0, 0, 0, 1.
void hxClearTranslation(MATRIX* m);

// Row 3's x, y, z.
void hxGetTranslation(const MATRIX* m, VECTOR* out);

// m[i] -= b[i] for all sixteen elements.
void hxSubtractMatrix(MATRIX* m, const MATRIX* b);

// Transforms (each returns the matrix it changed) -------------------------------------------------

// Row 3 += x row 0 + y row 1 + z row 2 over four columns. The V forms take a vector; the Current
// form works on the current matrix; the Stub forms forward.
MATRIX* hxTranslate(MATRIX* m, float x, float y, float z);
MATRIX* hxTranslateV(MATRIX* m, const VECTOR* v);
MATRIX* hxTranslateCurrentV(const VECTOR* v);
MATRIX* hxTranslateStub(MATRIX* m, float x, float y, float z);
MATRIX* hxTranslateVStub(MATRIX* m, const VECTOR* v);

// Rows 0, 1, 2 times sx, sy, sz over four columns.
MATRIX* hxScale(MATRIX* m, float sx, float sy, float sz);
MATRIX* hxScaleV(MATRIX* m, const VECTOR* v);
MATRIX* hxScaleCurrentV(const VECTOR* v);

// Right-handed rotations about one axis (+16384 about Z takes +X to +Y).
MATRIX* hxRotateX(MATRIX* m, int32_t angle);
MATRIX* hxRotateY(MATRIX* m, int32_t angle);
MATRIX* hxRotateZ(MATRIX* m, int32_t angle);

// Z, then Y, then X applied to m (a point turns about X first), skipping angles of 0.
MATRIX* hxRotateXYZ(MATRIX* m, int32_t x, int32_t y, int32_t z);

// Y, then X, then Z applied to m (a point turns about Z first), skipping angles of 0.
MATRIX* hxRotateYXZ(MATRIX* m, int32_t x, int32_t y, int32_t z);

// Rotates the current matrix by a triple: order flag 0 as hxRotateXYZ, otherwise as hxRotateYXZ.
void hxRotateAngles(const ANGLE3* angles, int32_t yxzOrder);

// Right-handed rotation by angle about a unit axis (callers normalise it).
MATRIX* hxRotateAxis(MATRIX* m, const VECTOR* axis, int32_t angle);

// m = a m, the full 4 x 4 product.
MATRIX* hxMultiplyMatrix(MATRIX* m, const MATRIX* a);

// The 4 x 4 determinant expanded along row 0.
float hxDeterminant(const MATRIX* m);

// Replaces m by its inverse and returns 1. A determinant of exactly 0 fills every element with
// 3.4e38 and returns 0.
int32_t hxInvertMatrix(MATRIX* m);

// Reflects across the plane through plane->point with normal plane->normal (any length).
MATRIX* hxMirrorPlane(MATRIX* m, const PLANE* plane);
// The same reflection under the name the stages call it by (the mirror hall's reflections).
MATRIX* hxMirrorMatrix(MATRIX* m, const PLANE* plane);

// Point, vector and screen transforms --------------------------------------------------------------

// out = p m including the translation. out may be p.
void hxTransformPoint(const MATRIX* m, const VECTOR* p, VECTOR* out);

// The z of hxTransformPoint(m, p), bit for bit, worked out alone (the depth sorts want nothing else).
float hxTransformPointZ(const MATRIX* m, const VECTOR* p);

// out = v times the upper 3 x 3 part; normalised afterwards when the stack's normalise flag is set.
void hxTransformVector(const MATRIX* m, const VECTOR* v, VECTOR* out);

// hxTransformPoint over n consecutive points.
void hxTransformPointArray(const MATRIX* m, const VECTOR* points, VECTOR* out, int32_t n);

// Projects a point to the screen with the projection scale and centre; a transformed z of exactly 0
// gives the screen centre. No clipping.
void hxProjectScreen(const MATRIX* m, const VECTOR* p, VECTOR2* out);

// Projection scale = screen extent / (2 hxTan(angle / 2)), the halving truncated toward 0.
void hxCalcProjectionScale(int32_t angle);

// Takes the projection scale from screen[0] and the screen centre from screen[3] and screen[4].
void hxSetProjection(const float* screen);

// Clamps both negative z values into -65535..-1 and stores them negated as the near and far distances.
void hxSetClipPlanes(float nearZ, float farZ);

// The screen extent hxCalcProjectionScale works from (the display set-up supplies it).
void hxSetScreenExtent(float extent);

// Projection state as last set.
float hxGetProjectionScale();
VECTOR2 hxGetScreenCentre();
float hxGetNearClip();
float hxGetFarClip();

// Fills a camera block with the default camera: at the origin looking along -Z, roll 0, field of view
// 10922, near -1 and far -60000; the axes (1, 0, 0) and (0, 1, 0).
void hxInitCamera(ViewCameraBlock* block);

// Vectors -------------------------------------------------------------------------------------------

// a += b; returns a.
VECTOR* hxVectorAdd(VECTOR* a, const VECTOR* b);

// a -= b; returns a.
VECTOR* hxVectorSub(VECTOR* a, const VECTOR* b);

// Dot product, the products summed in the order y, x, z.
float hxVectorDot(const VECTOR* a, const VECTOR* b);

// Squared length, summed in the order y, x, z.
float hxVectorLengthSq(const VECTOR* a);

// hxSignedSqrt of the squared length.
float hxVectorLength(const VECTOR* a);

// Normalises the vector in place (a vector of length 0 stays as it is) and returns its former length
// (the plain square root of x*x + y*y + z*z).
float NormalizeVector(VECTOR* v);

// out = a x b; returns the length of out. out may be a or b.
float hxVectorCross(const VECTOR* a, const VECTOR* b, VECTOR* out);
