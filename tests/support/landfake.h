// A land for the suites that need one while the land table is not built: horizontal floors at the height
// of their OBJECT's y and vertical walls at their OBJECT's x, answering the land list, the probes and the
// sphere collision through the land query table (SetLandQueries). Clear() installs it; with no land
// added it answers as no table does: nothing anywhere.
#pragma once
#include <cmath>
#include <vector>

#include "collision/landcollision.h"
#include "collision/landprobe.h"

namespace landfake {

struct Land {
    OBJECT* object;
    uint32_t flags;
    Task* owner;
    bool wall;
    int32_t angleX, angleZ; // reported slope
};

inline std::vector<Land>& Lands() {
    static std::vector<Land> lands;
    return lands;
}

inline void Install();

inline void Clear() {
    Install();
    Lands().clear();
    LandCollisionList.count = 0;
}

inline void AddFloor(OBJECT* object, uint32_t flags = 1, Task* owner = nullptr, int32_t ax = 0,
                     int32_t az = 0) {
    Lands().push_back({object, flags, owner, false, ax, az});
}

inline void AddWall(OBJECT* object, uint32_t flags = 1) {
    Lands().push_back({object, flags, nullptr, true, 0, 0});
}

inline const Land* Find(const OBJECT* object) {
    for (const Land& l : Lands())
        if (l.object == object) return &l;
    return nullptr;
}

inline void Hit(LandProbeHit& hit, const Land& land, float coordinate, VECTOR normal) {
    hit = {1, land.flags, land.angleX, land.angleZ, coordinate, normal};
}

inline void List() {
    LandCollisionList.count = 0;
    for (const Land& l : Lands())
        LandCollisionList.entries[LandCollisionList.count++] = {l.flags, l.object, l.owner};
}

inline int32_t Vertical(LandVerticalQuery* q, OBJECT* object) {
    q->below.hit = 0;
    q->above.hit = 0;
    const Land* l = Find(object);
    if (!l || l->wall) return 0;
    const float h = object->pos.y;
    if (q->point.y > h)
        Hit(q->below, *l, h, {0.0f, 1.0f, 0.0f});
    else
        Hit(q->above, *l, h, {0.0f, 1.0f, 0.0f});
    return 1;
}

inline int32_t Gather(LandSphereQuery*) {
    List();
    return LandCollisionList.count;
}

inline int32_t Ground(LandGroundQuery* q, OBJECT* object) {
    const Land* l = Find(object);
    if (!l || l->wall) return 0;
    Hit(q->ground, *l, object->pos.y, {0.0f, 1.0f, 0.0f});
    return 1;
}

inline int32_t SixDir(LandSixQuery* q, OBJECT* object) {
    const Land* l = Find(object);
    if (!l) return 0;
    if (l->wall) {
        const float x = object->pos.x;
        Hit(q->side[q->point.x > x ? 0 : 1], *l, x, {1.0f, 0.0f, 0.0f});
    } else {
        const float y = object->pos.y;
        Hit(q->side[q->point.y > y ? 2 : 3], *l, y, {0.0f, 1.0f, 0.0f});
    }
    return 1;
}

// A sphere ending within its radius of a floor (from above) or a wall is pushed out along the normal and
// its motion keeps only the part along the surface.
inline int32_t CollideSphere(LandSphereQuery* q, OBJECT* object) {
    const Land* l = Find(object);
    if (!l) return 0;
    const VECTOR end{q->centre.x + q->motion.x, q->centre.y + q->motion.y, q->centre.z + q->motion.z};
    if (l->wall) {
        const float x = object->pos.x;
        if (std::fabs(end.x - x) >= q->radius) return 0;
        const float side = q->centre.x < x ? -1.0f : 1.0f;
        q->facingNormal = {side, 0.0f, 0.0f};
        q->pushedOut = {x + side * q->radius, q->centre.y, q->centre.z};
        q->sliding = {0.0f, q->motion.y, q->motion.z};
    } else {
        const float y = object->pos.y;
        if (end.y - y >= q->radius || q->centre.y < y - q->radius) return 0;
        q->facingNormal = {0.0f, 1.0f, 0.0f};
        q->pushedOut = {q->centre.x, y + q->radius, q->centre.z};
        q->sliding = {q->motion.x, 0.0f, q->motion.z};
    }
    q->normal = q->facingNormal;
    q->angleX = 0;
    q->angleZ = 0;
    return 1;
}

inline void Install() {
    static const LandQueries kQueries{[](float, float, float, float) { List(); },
                                      Gather,
                                      CollideSphere,
                                      Ground,
                                      Vertical,
                                      SixDir,
                                      Vertical};
    SetLandQueries(&kQueries);
}

} // namespace landfake
