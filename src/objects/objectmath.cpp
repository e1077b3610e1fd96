/*
 * Transforms a vector by a locally built rotation matrix; with all angles zero it stays a unit
 * matrix and returns the vector unchanged.
 */
#include "objects/objectmath.h"

#include "lib3d/matrix.h"

VECTOR TurnByAngles(const ANGLE3& a, const VECTOR& v, bool withY) {
    MATRIX m;
    hxUnitMatrix(&m);
    if (a.z) hxRotateZ(&m, a.z);
    if (a.x) hxRotateX(&m, a.x);
    if (withY && a.y) hxRotateY(&m, a.y);
    VECTOR out;
    hxTransformPoint(&m, &v, &out);
    return out;
}
