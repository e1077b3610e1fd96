// The land queries, answered by the installed query table or, without one, as no land anywhere.
#include "collision/landcollision.h"
#include "collision/landprobe.h"

namespace {

// Null until SetLandQueries runs. The table is read in place through this pointer, so it must
// outlive its time as the installed one.
const LandQueries* Installed = nullptr;

} // namespace

void SetLandQueries(const LandQueries* queries) {
    Installed = queries;
}

void MakeLandCollisionList(float x, float y, float z, float radius) {
    if (Installed && Installed->makeList) {
        Installed->makeList(x, y, z, radius);
        return;
    }
    // Callers walk the list straight after this call, so with no builder the count has to drop to
    // 0, or they would probe entries left by an earlier gather.
    LandCollisionList.count = 0;
}

int32_t GatherLandPolygons(LandSphereQuery* query) {
    if (Installed && Installed->gatherPolygons) return Installed->gatherPolygons(query);
    LandCollisionList.count = 0;
    return 0;
}

int32_t CollideSphereLandObject(LandSphereQuery* query, OBJECT* object) {
    // Each slot is tested on its own, so a table may leave some null. The 0 then reads as no
    // contact, and the query's result fields stay as the caller left them.
    return Installed && Installed->collideSphere ? Installed->collideSphere(query, object) : 0;
}

int32_t GetLandObjectGround(LandGroundQuery* query, OBJECT* object) {
    return Installed && Installed->objectGround ? Installed->objectGround(query, object) : 0;
}

int32_t ProbeLandObjectVertical(LandVerticalQuery* query, OBJECT* object) {
    return Installed && Installed->objectVertical ? Installed->objectVertical(query, object) : 0;
}

int32_t ProbeLandObject6Dir(LandSixQuery* query, OBJECT* object) {
    return Installed && Installed->object6Dir ? Installed->object6Dir(query, object) : 0;
}

int32_t ProbeLandModelVertical(LandVerticalQuery* query, OBJECT* object) {
    return Installed && Installed->modelVertical ? Installed->modelVertical(query, object) : 0;
}
