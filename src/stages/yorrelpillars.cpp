/*
 * Runs three kinds of pillar through one task. The loader turns the list value into a mode, gives
 * the pillar its collision shapes and hands over to the per-frame routine, which branches on that
 * mode. A struck breakable pillar swaps its top for loose pieces, animated from the work fields.
 * The user0 slot holds the tumble angle in one mode and the land node in another.
 */
#include "stages/yorrelpillars.h"

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/dynamicland.h"
#include "collision/objphysics.h"
#include "content/yorrel.h"
#include "fields/landdestructors.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "player/player.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "task.h"

namespace {

enum : uint8_t { kPillarBreakable = 0, kPillarPlain = 1, kPillarLand = 2 };
constexpr uint32_t kKindObject = 4;
constexpr uint16_t kBroken = 0x100, kFinished = 0x200;
constexpr float kBaseHeight = 3.0f;
// The shrink divisor matches the end of the sink: at -10 the piece scale is 1 - 10 / 10 = 0, so
// the pieces vanish as the animation stops. A deeper sink would make it negative.
constexpr float kSinkStep = 0.2f, kSinkEnd = -10.0f, kSinkShrink = 10.0f;
constexpr int32_t kTumbleStep = 2048;
constexpr uint32_t kGreatLandFlags = 0x40000001u;
constexpr float kGreatNearMargin = 16.0f;

constexpr CollisionShape kBreakableShape = {0,    ShapeCapsule, 0x77, 0, 0, {1.0f, -40.0f, 0.0f},
                                            6.0f, 40.0f,        0.0f, 0, {}};
constexpr CollisionShape kPlainShape = {0,    ShapeCapsule, 0x77, 0, 0, {0.0f, -18.0f, 0.0f},
                                        4.0f, 18.0f,        0.0f, 0, {}};
constexpr CollisionShape kGreatShapes[3] = {
    {0, ShapeCapsule, 0x77, 0, 0, {35.0f, 62.0f, 25.0f}, 7.0f, 28.0f, 0.0f, 0, {}},
    {0, ShapeCapsule, 0x77, 0, 0, {45.0f, 56.0f, -9.0f}, 7.0f, 34.0f, 0.0f, 0, {}},
    {0, ShapeCapsule, 0x77, 0, 0, {16.0f, 75.0f, -29.0f}, 7.0f, 15.0f, 0.0f, 0, {}}};

// The pieces' places below the base height, top to bottom.
constexpr float kPieceAt[kPillarPieces][3] = {
    {0.0f, -10.0f, -7.0f}, {0.0f, -10.000006f, 7.0f}, {-6.0f, -29.999992f, 0.0f}, {3.0f, -29.999996f, 0.0f},
    {0.0f, -50.0f, -3.0f}, {0.0f, -50.0f, 3.0f},      {0.0f, -70.0f, 0.0f},       {0.0f, -88.0f, 0.0f}};

// The breakable pillar's work: scale.y the base height b, user1.f the sink, user0.i the tumble angle e.
void PlaceZXY(const TaskWork* w) {
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateZ(nullptr, w->angle.z);
    hxRotateX(nullptr, w->angle.x);
    hxRotateY(nullptr, w->angle.y);
}

// The flags are cleared after registering, so a hit found on the next step was reported since this
// call. Without a collision record nothing happens and the pillar is just drawn.
void RegisterAndClear(TaskWork* w) {
    if (w->collision == nullptr) return;
    RegisterCollision(w);
    ClearObjectHitFlags(w, nullptr);
}

// One falling piece: at (x, y, z) turned z by e and x by e / 2, scaled 1 + sink / 10, sorted draw.
void BreakPillarDrawPart(int32_t e, float sink, float x, float y, float z, MODEL* model) {
    hxPushCurrentMatrix();
    hxTranslate(nullptr, x, y, z);
    hxRotateZ(nullptr, e);
    hxRotateX(nullptr, e / 2);
    const float s = 1.0f + sink / kSinkShrink;
    hxScale(nullptr, s, s, s);
    DrawModelPolySortedClip(model, 0, s);
    hxPopMatrix1();
}

void BreakableStep(TaskWork* w) {
    const YorrelArt& art = GetYorrelArt();
    SetTexList(art.objectTexList);
    hxPushCurrentMatrix();
    PlaceZXY(w);
    DrawModelPolySortedClip(art.pillarBase, 0, 1.0f);
    if ((w->flags & kBroken) == 0) {
        DrawModelPolySortedClip(art.pillarTop, 0, 1.0f);
        // The report must be read before the flags are cleared. On the step that finds it the top
        // is still drawn; the pieces follow on the next one, and the shape is not registered
        // again.
        if (w->collision != nullptr && (w->collision->flags & CollisionHitNow) != 0)
            w->flags |= kBroken;
        else
            RegisterAndClear(w);
    } else if ((w->flags & kFinished) == 0) {
        const float b = w->scale.y, sink = w->user1.f;
        for (int32_t i = 0; i < kPillarPieces; ++i)
            BreakPillarDrawPart(w->user0.i, sink, kPieceAt[i][0], b + kPieceAt[i][1], kPieceAt[i][2],
                                art.pillarPieces[i]);
        // The sink serves as falling speed and as shrink. It changes after the pieces are drawn,
        // so they start at height 3 and then stand at 2.8, 2.4 and 1.8; after ten steps the height
        // is 3 - 11 = -8.
        w->user1.f -= kSinkStep;
        if (w->user1.f < kSinkEnd) {
            w->flags |= kFinished;
        } else {
            w->user0.i += kTumbleStep;
            w->scale.y += w->user1.f;
        }
    }
    hxPopMatrix1();
}

void DrawTree(const TaskWork* w, const OBJECT* tree) {
    if (DrawsSkipped()) return;
    SetTexList(GetYorrelArt().objectTexList);
    hxPushCurrentMatrix();
    PlaceZXY(w);
    DrawObjectClip(tree, 1.0f);
    hxPopMatrix1();
}

} // namespace

void PillarLoad(Task* task) {
    TaskWork* w = task->work;
    switch (w->value) {
    case kPillarPlain:
        w->mode = kPillarPlain;
        CreateCollision(task, &kPlainShape, 1, kKindObject);
        break;
    case kPillarLand: {
        OBJECT* node = AddObjectDynamicLand(GetYorrelArt().pillar10C, task, kGreatLandFlags);
        if (node == nullptr) {
            DestroyTask(task); // no land node left: the act goes on without it
            return;
        }
        node->scl = {1.0f, 1.0f, 1.0f};
        // The exec reads this node without a null test, which holds because the mode becomes
        // kPillarLand only after a node was obtained.
        w->user0.p = node;
        w->mode = kPillarLand;
        task->destructor = FreeObjectLand;
        CreateCollision(task, kGreatShapes, 3, kKindObject);
        break;
    }
    // Any value other than 1 or 2 becomes a breakable pillar, so the exec meets only three modes.
    default:
        w->mode = kPillarBreakable;
        w->scale.y = kBaseHeight;
        w->user1.f = 0.0f;
        w->user0.i = 0;
        w->flags &= static_cast<uint16_t>(~(kBroken | kFinished));
        CreateCollision(task, &kBreakableShape, 1, kKindObject);
        break;
    }
    task->exec = BreakPillarExec;
}

void BreakPillarExec(Task* task) {
    if (CheckRangeOut(task)) return;
    TaskWork* w = task->work;
    switch (w->mode) {
    case kPillarBreakable:
        // Here the collision waits behind the draw test too, so breaking and falling advance only
        // on steps that draw. The other modes register regardless.
        if (!DrawsSkipped()) BreakableStep(w);
        return;
    case kPillarPlain:
        RegisterAndClear(w);
        DrawTree(w, GetYorrelArt().pillarC);
        return;
    default: {
        const auto* node = static_cast<const OBJECT*>(w->user0.p);
        if (IsPlayerInSphere(&w->position, node->model->radius + kGreatNearMargin) != 0)
            w->flags |= kTaskWorkLandActive;
        else
            w->flags &= static_cast<uint16_t>(~kTaskWorkLandActive);
        RegisterAndClear(w);
        DrawTree(w, GetYorrelArt().pillar10C);
        return;
    }
    }
}
