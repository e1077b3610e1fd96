#include "garden/pomisight.h"

#include "garden/gardenstage.h"
#include "garden/pomitask.h"
#include "player/playercontrol.h"

#include <cmath>

namespace {

constexpr float kSightRange = 50.0f;
constexpr int32_t kSightFullAngle = 20024;
constexpr int32_t kSightHalfAngle = 10012;
constexpr float kHearRange = 40.0f;
constexpr float kEmptyDist = 100000.0f;
constexpr float kAngleScale = 65536.0f / 6.283184f;

void ClearList(SightList& l) {
    l.count = 0;
    l.found = 0;
    l.spare[0] = l.spare[1] = 0;
    l.nearestDist = kEmptyDist;
    l.nearestIndex = -1;
    for (SightEntry& e : l.entries) {
        for (int16_t& w : e.words)
            w = -1;
        e.dist = kEmptyDist;
        e.seen = 0;
        e.spare[0] = e.spare[1] = 0;
        e.slot = nullptr;
    }
}

// Whether the object at o is in the creature's sight, and its distance.
bool InSight(const PomiWork* w, const VECTOR& o, float* dist) {
    const VECTOR& c = w->head.position;
    const float dx = o.x - c.x, dy = o.y - c.y, dz = o.z - c.z;
    const float d = std::sqrt(dx * dx + dy * dy + dz * dz);
    if (!(d < w->sight.sightRange)) return false;
    const auto heading = static_cast<int32_t>(std::atan2(dx, dz) * kAngleScale);
    const int32_t diff = static_cast<int16_t>(static_cast<uint16_t>(w->head.angle.y - heading));
    if (!((diff < 0 ? -diff : diff) < w->sight.sightHalfAngle)) return false;
    *dist = d;
    return true;
}

// Enters one object into the list when it is in sight; 1 when it is.
int32_t Look(PomiWork* w, SightList& l, const Task* object, GardenSlot* slot) {
    if (object == nullptr || object->work == nullptr) return 0;
    float d = 0.0f;
    if (!InSight(w, object->work->position, &d)) return 0;
    l.found = 1;
    if (l.count >= kSightEntries) return 1;
    SightEntry& e = l.entries[l.count];
    e.dist = d;
    e.seen = 1;
    e.slot = slot;
    if (d < l.nearestDist) {
        l.nearestDist = d;
        l.nearestIndex = l.count;
    }
    ++l.count;
    return 1;
}

int32_t LookKind(Task* task, int32_t list, int32_t kind) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return 0;
    int32_t any = 0;
    for (int32_t n = al_getobjectcount(kind) - 1; n >= 0; --n) {
        GardenSlot* s = al_getobjectentry(kind, n);
        if (s == nullptr || s->task == nullptr || s->task == task) continue;
        any |= Look(w, w->sight.lists[list], s->task, s);
    }
    return any;
}

SightEntry* Nearest(Task* task, int32_t list) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return nullptr;
    SightList& l = w->sight.lists[list];
    if (l.found == 0 || l.nearestIndex < 0) return nullptr;
    return &l.entries[l.nearestIndex];
}

Task* SlotTask(const SightEntry* e) {
    return e != nullptr && e->slot != nullptr ? e->slot->task : nullptr;
}

} // namespace

void al_initsight(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return;
    al_clearsight(task);
    w->sight.sightRange = kSightRange;
    w->sight.sightFullAngle = kSightFullAngle;
    w->sight.sightHalfAngle = kSightHalfAngle;
    w->sight.hearRange = kHearRange;
    w->sight.hearRange2 = kHearRange;
}
void al_clearsight(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return;
    for (SightList& l : w->sight.lists)
        ClearList(l);
}
int32_t al_updatesight(Task* task) {
    al_clearsight(task);
    int32_t seen = al_lookplayer(task);
    seen |= al_lookcreatures(task);
    seen |= al_lookobjects3(task);
    al_lookobjects45(task);
    al_lookobjects6(task);
    return seen;
}
int32_t al_lookplayer(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return 0;
    return Look(w, w->sight.lists[kSightPlayer], GetPlayerTask(0), nullptr);
}
int32_t al_lookcreatures(Task* task) {
    return LookKind(task, kSightCreatures, 0);
}
int32_t al_lookobjects3(Task* task) {
    return LookKind(task, kSightObjects3, 3);
}
int32_t al_lookobjects45(Task* task) {
    const int32_t a = LookKind(task, kSightObjects45, 4);
    return a | LookKind(task, kSightObjects45, 5);
}
int32_t al_lookobjects6(Task* task) {
    return LookKind(task, kSightObjects6, 6);
}

SightEntry* al_getseenplayerentry(Task* task) {
    return Nearest(task, kSightPlayer);
}
Task* al_getseenplayer(Task* task) {
    return al_getseenplayerentry(task) != nullptr ? GetPlayerTask(0) : nullptr;
}
SightEntry* al_getnearestobject3(Task* task) {
    return Nearest(task, kSightObjects3);
}
Task* al_getnearestobject3task(Task* task) {
    return SlotTask(al_getnearestobject3(task));
}
SightEntry* al_getnearestobject45(Task* task) {
    return Nearest(task, kSightObjects45);
}
SightEntry* al_getnearestobject6(Task* task) {
    return Nearest(task, kSightObjects6);
}
Task* al_getnearestobject6task(Task* task) {
    return SlotTask(al_getnearestobject6(task));
}
