/*
 * Loads and runs the city's plain scenery props from one table, whose record for a kind gives the
 * drawing style, the collision shapes and a range setting. Load writes the kind into the task's
 * work and picks the routines by shape count: props with shapes get an exec that registers their
 * collision, the others share one routine for exec and display. On later frames the kind is
 * recovered from the work's value, and it selects both the record and the model to draw.
 */
#include "fields/city/citystaticprops.h"

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "content/cityprops.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/types.h"
#include "setmanager.h"
#include "task.h"

namespace {

constexpr uint32_t kPropKind = 4;
constexpr uint8_t kPush = 0x77, kDamage = 0xE0;
constexpr int32_t kMaxShapes = 5;

enum class Draw : uint8_t { Turned, Unturned, Sorted, Goods, TurnedZYX, Chairs };

// rangesOut is read for props without shapes alone; a prop with shapes checks its range whatever
// its record says.
struct PropRecord {
    Draw draw;
    bool rangesOut;
    int32_t shapeCount;
    CollisionShape shapes[kMaxShapes];
};

// A centre height equal to h puts the foot at the prop's origin: y 4 with h 4 spans 0 to 8.
constexpr CollisionShape Cyl(float y, float r, float h, float z = 0.0f) {
    return {0, ShapeCylinder, kPush, kDamage, 0, {0.0f, y, z}, r, h, 0.0f, 0, {}};
}
constexpr CollisionShape Capsule(float y, float a, float b) {
    return {0, ShapeCapsule, kPush, kDamage, 0, {0.0f, y, 0.0f}, a, b, 0.0f, 0, {}};
}
constexpr CollisionShape Box(VECTOR at, float a, float b, float c) {
    return {0, ShapeBox, kPush, kDamage, 0, at, a, b, c, 0, {}};
}

// Indexed by kind, so row order must match the kind numbers given to QMStaticPropLoad. The chair
// row's shapes step 17 along z; that spacing is written out here, apart from the kChairSpacing
// used for drawing, so a change to one does not move the other.
const PropRecord kProps[PropKinds] = {
    {Draw::Chairs,
     true,
     5,
     {Cyl(4.0f, 2, 4, 0), Cyl(4.0f, 2, 4, 17), Cyl(4.0f, 2, 4, 34), Cyl(4.0f, 2, 4, 51),
      Cyl(4.0f, 2, 4, 68)}},
    {Draw::Sorted, true, 1, {Capsule(6.0f, 13.0f, 6.0f)}},
    {Draw::Turned, true, 1, {Box({0.0f, 1.5f, 0.0f}, 4.0f, 1.5f, 9.0f)}},
    {Draw::Turned, true, 1, {Cyl(4.5f, 2.0f, 4.5f)}},
    {Draw::Turned,
     true,
     2,
     {Box({0.0f, 5.5f, 18.0f}, 8.0f, 5.5f, 1.0f), Box({0.0f, 5.5f, -18.0f}, 8.0f, 5.5f, 1.0f)}},
    {Draw::Unturned, true, 1, {Cyl(65.0f, 1.0f, 65.0f)}},
    {Draw::Goods, true, 1, {Capsule(1.175f, 0.265f, 0.91f)}},
    {Draw::Goods, true, 1, {Box({0.0f, -1.95f, 1.0f}, 4.0f, 1.95f, 1.0f)}},
    {Draw::Goods,
     true,
     2,
     {Box({0.0f, 2.0f, 0.0f}, 2.41f, 2.0f, 2.5f), Box({0.0f, 4.35f, -2.5f}, 2.41f, 4.35f, 0.6f)}},
    {Draw::Goods,
     true,
     2,
     {Box({0.0f, 2.4f, 0.0f}, 2.0f, 2.4f, 2.35f), Box({0.0f, 4.75f, -2.35f}, 2.0f, 4.75f, 0.6f)}},
    {Draw::Goods, true, 0, {}},
    {Draw::Goods, true, 0, {}},
    {Draw::TurnedZYX, true, 0, {}},
    {Draw::Turned, true, 0, {}},
    {Draw::Turned, true, 0, {}},
    {Draw::Turned, true, 0, {}},
    {Draw::Turned, true, 0, {}},
    {Draw::Turned, true, 0, {}},
    {Draw::Turned, false, 0, {}},
    {Draw::Turned, false, 0, {}},
};

// The work's value holds a tag in its top byte and the kind in its lowest; these props read no list value.
constexpr uint32_t kKindTag = 0x5A000000u;

// A value of 0x5A000003 gives kind 3. A wrong tag or a number past the table gives -1, which keeps
// kProps from being indexed out of range.
int32_t KindOf(const TaskWork* w) {
    if ((w->value & 0xFF000000u) != kKindTag) return -1;
    const int32_t k = static_cast<int32_t>(w->value & 0xFFu);
    return k < PropKinds ? k : -1;
}

void DrawProp(const TaskWork* w, int32_t kind) {
    const PropRecord& r = kProps[kind];
    const CityStaticArt& art = GetCityStaticArt(kind);
    // Returns before the push, so the matrix stack stays balanced when there is no model.
    if (art.model == nullptr) return;
    hxPushCurrentMatrix();
    switch (r.draw) {
    case Draw::Goods:
        // The offset is added before the turn, so it runs along the world axes whatever the prop's
        // angle.
        hxTranslate(nullptr, w->position.x + art.offset.x, w->position.y + art.offset.y,
                    w->position.z + art.offset.z);
        hxRotateY(nullptr, w->angle.y);
        DrawObjectClip(art.model, 1.0f);
        break;
    case Draw::Unturned:
        hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
        DrawObjectClip(art.model, 1.0f);
        break;
    case Draw::TurnedZYX:
        hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
        hxRotateZ(nullptr, w->angle.z);
        hxRotateY(nullptr, w->angle.y);
        hxRotateX(nullptr, w->angle.x);
        DrawObjectClip(art.model, 1.0f);
        break;
    case Draw::Sorted:
        hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
        hxRotateY(nullptr, w->angle.y);
        DrawObjectSortedClip(art.model, 0, 1.0f);
        break;
    case Draw::Chairs:
        hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
        hxRotateY(nullptr, w->angle.y);
        // The translations add up, so the copies run along the turned local z. The extra step
        // after the last copy is dropped by the pop below.
        for (int32_t i = 0; i < kChairCopies; ++i) {
            DrawObjectClip(art.model, 1.0f);
            hxTranslate(nullptr, 0.0f, 0.0f, kChairSpacing);
        }
        break;
    case Draw::Turned:
        hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
        hxRotateY(nullptr, w->angle.y);
        DrawObjectClip(art.model, 1.0f);
        break;
    }
    hxPopMatrix1();
}

void PropDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const int32_t kind = KindOf(task->work);
    if (kind >= 0) DrawProp(task->work, kind);
}

// With collision: range out, draw, enter the collision; the chair row enters it only on drawn frames.
void CollidingExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    if (KindOf(w) == PropChairRow) {
        if (DrawsSkipped()) return;
        RegisterCollision(w);
        PropDisplay(task);
        return;
    }
    PropDisplay(task);
    RegisterCollision(w);
}

// Without collision: one routine as exec and display.
void PlainRoutine(Task* task) {
    const int32_t kind = KindOf(task->work);
    // Must come before the table lookup, since the kind is its index.
    if (kind < 0) return;
    if (kProps[kind].rangesOut && CheckRangeOut(task) != 0) return;
    PropDisplay(task);
}

void Load(Task* task, int32_t kind) {
    const PropRecord& r = kProps[kind];
    TaskWork* w = task->work;
    w->value = kKindTag | static_cast<uint32_t>(kind);
    if (r.shapeCount > 0) {
        // On failure the object is deleted and nothing more is done with the task here, so no
        // routine is installed for it.
        if (CreateCollision(task, r.shapes, r.shapeCount, kPropKind) == 0) {
            DeleteSetObject(task);
            return;
        }
        CalcCollisionRadius(w);
        task->exec = CollidingExec;
        task->display = PropDisplay;
        return;
    }
    task->exec = PlainRoutine;
    task->display = PlainRoutine;
}

} // namespace

// The body lives in this source file, so other sources can link only to the kinds instantiated
// below. A new kind needs a line there as well as a row in kProps.
template <int32_t Kind> void QMStaticPropLoad(Task* task) {
    static_assert(Kind >= 0 && Kind < PropKinds);
    Load(task, Kind);
}

#define BRAKMOOR_PROP(k) template void QMStaticPropLoad<k>(Task*);
BRAKMOOR_PROP(0)
BRAKMOOR_PROP(1)
BRAKMOOR_PROP(2)
BRAKMOOR_PROP(3)
BRAKMOOR_PROP(4)
BRAKMOOR_PROP(5)
BRAKMOOR_PROP(6)
BRAKMOOR_PROP(7)
BRAKMOOR_PROP(8)
BRAKMOOR_PROP(9)
BRAKMOOR_PROP(10)
BRAKMOOR_PROP(11)
BRAKMOOR_PROP(12)
BRAKMOOR_PROP(13)
BRAKMOOR_PROP(14)
BRAKMOOR_PROP(15)
BRAKMOOR_PROP(16)
BRAKMOOR_PROP(17)
BRAKMOOR_PROP(18)
BRAKMOOR_PROP(19)
#undef BRAKMOOR_PROP

int32_t QMStaticPropKindOf(const Task* task) {
    if (task == nullptr || task->work == nullptr) return -1;
    // The exec routine is compared before the value is trusted, because another task's value could
    // carry the same top byte by chance.
    if (task->exec != CollidingExec && task->exec != PlainRoutine) return -1;
    return KindOf(task->work);
}
