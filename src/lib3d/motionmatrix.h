// Node matrices of a posed tree, for placing weapons, effects and hit shapes at a node.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

// Poses the action's tree at the frame on a pushed copy of the current matrix (replaced first by
// `base` when given), keeps the node matrices up to node n (at most 128) and copies node n's matrix to
// out when given. Returns 1.
int32_t CalcMotionMatrices(const MATRIX* base, const ACTION* action, float frame, int32_t n, MATRIX* out);

// Copies node n's matrix of the last CalcMotionMatrices to out (null: into the current matrix);
// 0 when n is not below the number of matrices kept.
int32_t GetMotionNodeMatrix(int32_t n, MATRIX* out);

// Where `local` (a point in node n's frame) lies after the last CalcMotionMatrices; with `direction`,
// the direction `local` points in (turned, not moved). A node not kept gives its point under a zero
// matrix.
VECTOR MotionNodePoint(int32_t n, VECTOR local, bool direction = false);
