/*
 * Drives the scenery at the water's edge, from fixed models to solid rocks and moving blades. Each
 * load routine prepares the work fields and sets the exec, which first tests the range and returns
 * at once if that test succeeds. Whatever must go on without a picture, such as collision, land
 * switching and the blade angle, comes before the test for skipped draws. The rocks alone own
 * memory: a model copy shared by their land node and their drawing, released by their destructor.
 */
#include "stages/yorrelprops.h"

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/dynamicland.h"
#include "collision/scenery.h"
#include "content/yorrel.h"
#include "fields/landdestructors.h"
#include "gameheap.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/objectdraw.h"
#include "player/player.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "stages/kaldrethscenery.h"
#include "task.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr uint32_t kKindObject = 4;
constexpr CollisionShape kHasiHasiShape = {0,    ShapeCapsule, 0x77, 0, 0, {-1.0f, 19.75f, -0.1f},
                                           3.0f, 16.75f,       0.0f, 0, {}};
constexpr float kRockNearMargin = 16.0f;
constexpr float kFarRangeSq = 1000100.0f; // 1000.05
constexpr float kGustPeriod = 130.0f, kGustDepth = 0.5f, kBladeBase = 2.2f;
constexpr float kDegreeUnits = 65536.0f / 360.0f;
constexpr float kPi = 3.14159265f;
enum : uint32_t { kWeedSwaysWhenDrawn = 0, kWeedSwaysAlways = 1 };
constexpr uint32_t kSortFlags = 0;

// A water rock's private model: the copy, then its reach.
struct RockCopy {
    MODEL model;
    float reach;
};

// Keeps a list value from indexing past its model table: with N = 3, 2 stays 2 while 3 and above
// give 0.
template <int N> int32_t Pick(uint32_t value) {
    return value < static_cast<uint32_t>(N) ? static_cast<int32_t>(value) : 0;
}

// One factor to cover an uneven scale in the clipped draws: scale fields of 0.5, 0 and 0.2 give
// 1.5.
float LargestScaleFactor(const TaskWork* w) {
    return std::max({1.0f + w->scale.x, 1.0f + w->scale.y, 1.0f + w->scale.z});
}

void TurnXY(const TaskWork* w) {
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateX(nullptr, w->angle.x);
    hxRotateY(nullptr, w->angle.y);
}

} // namespace

void HasiHasiLoad(Task* task) {
    // The shapes are scaled only if they were created; the exec is set either way, so a post
    // without collision is still drawn.
    if (CreateCollision(task, &kHasiHasiShape, 1, kKindObject) != 0) ScaleCollisionShapes(task->work);
    task->exec = HasiHasiExec;
}

void HasiHasiExec(Task* task) {
    if (CheckRangeOut(task)) return;
    TaskWork* w = task->work;
    if (w->collision != nullptr) RegisterCollision(w);
    if (DrawsSkipped()) return;
    SetTexList(GetYorrelArt().objectTexList);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateY(nullptr, w->angle.y);
    hxScale(nullptr, 1.0f + w->scale.x, 1.0f + w->scale.y, 1.0f + w->scale.z);
    DrawObjectClip(GetYorrelArt().hasiHasi, LargestScaleFactor(w));
    hxPopMatrix1();
}

void FreeLandAndModelCopy(Task* task) {
    TaskWork* w = task->work;
    if (w == nullptr) return;
    // The land goes first because its node points at the model inside the copy; freeing the copy
    // earlier would leave the node with a dangling pointer.
    FreeObjectLand(task);
    GameFree(w->user1.p);
    w->user1.p = nullptr;
}

void WaterRockLoad(Task* task) {
    TaskWork* w = task->work;
    // The routines are set before anything is allocated, so each early return below leaves a task
    // that can still draw and clean up.
    task->exec = WaterRockExec;
    task->display = WaterRockDisplay;
    task->destructor = FreeLandAndModelCopy;
    // The draw and the land node turn about y only, so the other two angles are cleared to agree
    // with them.
    w->angle.x = 0;
    w->angle.z = 0;
    const MODEL* rock = GetYorrelArt().waterRocks[Pick<kWaterRockKinds>(w->value)];
    const float s = std::max({w->scale.x, w->scale.y, w->scale.z}) + 1.0f;
    auto* copy = static_cast<RockCopy*>(GameCalloc(1, sizeof(RockCopy)));
    if (copy == nullptr) return; // no memory: drawn from the level's own model, not solid
    // Only the MODEL structure is duplicated; whatever its pointers lead to stays shared with the
    // level's model. The private radius can then grow without altering other rocks.
    std::memcpy(&copy->model, rock, sizeof(MODEL));
    const VECTOR& c = rock->centre;
    // The reach is measured from the object's position, so it adds the centre's offset to the
    // radius. With radius 10, centre (3, 0, 4) and a largest scale of 0.5, s is 1.5, the reach 1.5
    // x (10 + 5) = 22.5 and the copy's radius 15.
    copy->reach = s * (rock->radius + std::sqrt(c.x * c.x + c.y * c.y + c.z * c.z));
    copy->model.radius *= s;
    // Stored before the land node is requested, so the destructor finds the copy even when no node
    // is left.
    w->user1.p = copy;
    OBJECT* node = AllocDynamicLand();
    if (node == nullptr) return; // no land node left: drawn but not solid
    node->model = &copy->model;
    node->pos = w->position;
    node->ang = {0, w->angle.y, 0};
    node->scl = {1.0f + w->scale.x, 1.0f + w->scale.y, 1.0f + w->scale.z};
    w->user0.p = node;
    AddDynamicLand(ScaffoldLandFlags(copy->reach), task, node); // the same classes by reach
}

float WaterRockReach(const Task* task) {
    const auto* copy = static_cast<const RockCopy*>(task->work->user1.p);
    return copy != nullptr ? copy->reach : 0.0f;
}

void WaterRockExec(Task* task) {
    if (CheckRangeOut(task)) return;
    TaskWork* w = task->work;
    if (const auto* node = static_cast<const OBJECT*>(w->user0.p)) {
        // The node's model is the private copy, whose radius already includes the scale: a grown
        // radius of 15 switches the land on within 31.
        if (IsPlayerInSphere(&w->position, node->model->radius + kRockNearMargin) != 0)
            w->flags |= kTaskWorkLandActive;
        else
            w->flags &= static_cast<uint16_t>(~kTaskWorkLandActive);
    }
    WaterRockDisplay(task);
}

void WaterRockDisplay(Task* task) {
    const TaskWork* w = task->work;
    auto* copy = static_cast<RockCopy*>(w->user1.p);
    MODEL* model =
        copy != nullptr ? &copy->model : GetYorrelArt().waterRocks[Pick<kWaterRockKinds>(w->value)];
    const float reach = copy != nullptr ? copy->reach : model->radius;
    if (DrawsSkipped() || IsSphereVisible(&w->position, reach) == 0) return;
    SetTexList(GetYorrelArt().objectTexList);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateY(nullptr, w->angle.y);
    hxScale(nullptr, 1.0f + w->scale.x, 1.0f + w->scale.y, 1.0f + w->scale.z);
    DrawModelClip(model, LargestScaleFactor(w));
    hxPopMatrix1();
}

// The absolute sine makes a gust last 130 frames, peaking halfway: at t = 65 the turn is (0.5 +
// 2.2) x 182.04 = 491.5, cut to 491, about 2.7 degrees.
int32_t WindmillBladeStep(int32_t t) {
    const float gust = std::fabs(std::sin(static_cast<float>(t) * kPi / kGustPeriod));
    return static_cast<int32_t>((gust * kGustDepth + kBladeBase) * kDegreeUnits);
}

// The windmill's work: user0.i the blade angle, user1.i the frame count.
void WindmillLoad(Task* task) {
    task->work->user0.i = 0;
    task->work->user1.i = 0;
    task->exec = WindmillExec;
}

void WindmillExec(Task* task) {
    if (CheckRangeOutDist(task, kFarRangeSq)) return;
    TaskWork* w = task->work;
    // The count rises before it is used, so the first turn is that of t = 1. Both fields advance
    // even when the draw is skipped.
    w->user1.i += 1;
    w->user0.i += WindmillBladeStep(w->user1.i);
    if (DrawsSkipped()) return;
    const YorrelArt& art = GetYorrelArt();
    SetTexList(art.objectTexList);
    hxPushCurrentMatrix();
    TurnXY(w);
    DrawModelClip(art.windmillTower, 1.0f);
    const VECTOR& c = art.windmillBlades->centre;
    // Moving to the blades' centre, turning and moving back spins them about their own hub instead
    // of the model's origin.
    hxTranslate(nullptr, c.x, c.y, c.z);
    hxRotateZ(nullptr, w->user0.i);
    hxTranslate(nullptr, -c.x, -c.y, -c.z);
    DrawModelClip(art.windmillBlades, 1.0f);
    hxPopMatrix1();
}

void PlankLoad(Task* task) {
    task->exec = PlankExec;
}

void PlankExec(Task* task) {
    if (CheckRangeOutDist(task, kFarRangeSq)) return;
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    SetTexList(GetYorrelArt().objectTexList);
    hxPushCurrentMatrix();
    TurnXY(w);
    DrawObjectClip(GetYorrelArt().planks[Pick<kPlankKinds>(w->value)], 1.0f);
    hxPopMatrix1();
}

// A weed's work: user0.i its frame.
void WaterWeedLoad(Task* task) {
    task->work->user0.i = 0;
    task->exec = WaterWeedExec;
}

void WaterWeedExec(Task* task) {
    if (CheckRangeOut(task)) return;
    TaskWork* w = task->work;
    const bool drawn = !DrawsSkipped();
    if (drawn) {
        SetTexList(GetYorrelArt().objectTexList);
        hxPushCurrentMatrix();
        hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
        hxRotateY(nullptr, w->angle.y);
        // The weeds use the scale fields as they are, without the 1 + applied to the post and the
        // rocks.
        hxScale(nullptr, w->scale.x, w->scale.y, w->scale.z);
        DrawActionEx(GetYorrelArt().waterWeeds[Pick<kWaterWeedKinds>(w->value)],
                     static_cast<float>(w->user0.i), 0);
        hxPopMatrix1();
    }
    // The frame advances after drawing, so the sway starts at frame 0 and wraps before
    // kWaterWeedFrames. Values above 1 draw the first model and sway only when drawn.
    if (drawn || w->value == kWeedSwaysAlways) {
        w->user0.i += 1;
        if (w->user0.i >= kWaterWeedFrames) w->user0.i = 0;
    }
}

void BushLoad(Task* task) {
    task->exec = BushExec;
}

void BushExec(Task* task) {
    if (CheckRangeOut(task)) return;
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    SetTexList(GetYorrelArt().objectTexList);
    hxPushCurrentMatrix();
    TurnXY(w);
    DrawObjectSortedClip(GetYorrelArt().bushes[Pick<kBushKinds>(w->value)], kSortFlags, 1.0f);
    hxPopMatrix1();
}
