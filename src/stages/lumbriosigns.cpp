/*
 * Runs three kinds of sign through one set of routines, each a fixed base with two parts spinning
 * above it and a picture that changes by swapping uvs. The loaders differ only in the kind they
 * store in userByte, which then selects shapes, ranges, models and uv frames. Each run draws first
 * and then advances the angles and the picture, so the draw shows the state left by the previous
 * run. The placement's scale holds speeds here, not a size: x turns the high part, y the middle
 * part, and z times the pictures.
 */
#include "stages/lumbriosigns.h"

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "content/lumbrio.h"
#include "content/lumbriodecor.h"
#include "fenwold/display.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "render/RenderStates.h"
#include "setmanager.h"
#include "stages/lumbriokit.h"
#include "stages/lumbrioshared.h"
#include "task.h"

namespace {

enum SignKind : uint8_t { kSignNeon = 0, kSignSlot = 1, kSignCard = 2 };

constexpr uint8_t kPush = 0x77;
constexpr uint32_t kKind = 4;
constexpr ANGLE3 kUpright{0, 0, 16384};

const CollisionShape kNeonShapes[] = {
    {0, ShapeSlope, kPush, 0, 0, {0.0f, 40.0f, 65.0f}, 220.0f, 40.0f, 75.0f, 0.0f, {}},
    {0, ShapeTube, kPush, 0, 0, {0.0f, 80.0f, 65.0f}, 80.0f, 220.0f, 0.0f, 0.0f, kUpright},
    {0, ShapeTube, kPush, 0, 0, {0.0f, 200.0f, 65.0f}, 60.0f, 140.0f, 0.0f, 0.0f, kUpright},
};
const CollisionShape kSlotShapes[] = {
    {0, ShapeCapsule, kPush, 0, 0, {0.0f, 5.15f, 0.95f}, 8.0f, 1.0f, 0.0f, 0.0f, kUpright},
    {0, ShapeTube, kPush, 0, 0, {0.0f, 21.18f, 0.0f}, 10.0f, 1.5f, 0.0f, 0.0f, kUpright},
    {0, ShapeCapsule, kPush, 0, 0, {0.0f, 35.7f, 0.0f}, 4.0f, 3.5f, 0.0f, 0.0f, kUpright},
};
const CollisionShape kCardShapes[] = {
    {0, ShapeCapsule, kPush, 0, 0, {0.0f, 14.6f, 0.0f}, 12.0f, 10.0f, 0.0f, 0.0f, {}},
    {0, ShapeTube, kPush, 0, 0, {0.0f, 34.75f, 0.0f}, 6.6f, 1.5f, 0.0f, 0.0f, kUpright},
};

struct SignKindData {
    const CollisionShape* shapes;
    int32_t count;
    float viewRadius; // 0: no view test
    float range;
};
const SignKindData kSigns[kLumbrioSigns] = {
    {kNeonShapes, 3, 280.0f, 640010.0f},
    {kSlotShapes, 3, 40.0f, 360010.0f},
    {kCardShapes, 2, 0.0f, 360010.0f},
};

int32_t Kind(const Task* task) {
    const int32_t k = task->work->userByte;
    // Any kind outside the table falls back to 0, which keeps every lookup by kind in bounds.
    return k < kLumbrioSigns ? k : 0;
}

UvFrameEntry* Frames(int32_t kind) {
    return GetLumbrioDecorArt().signFrames[kind];
}

int32_t EntryCount(int32_t kind) {
    return kSignEntries[kind] * kSignPictures;
}

void SetAngles(TaskWork* w, int32_t mid, int32_t high) {
    // Two 16-bit angles share user0, with the middle part in the low half. The masks wrap each at
    // a full turn, also for negative speeds: 0xFFF0 + 0x20 becomes 0x0010 without carrying into
    // its neighbour.
    w->user0.u = (static_cast<uint32_t>(mid) & 0xFFFFu) | ((static_cast<uint32_t>(high) & 0xFFFFu) << 16);
}

void Load(Task* task, int32_t kind) {
    if (CheckRangeOutDist(task, kSigns[kind].range) != 0) return;
    TaskWork* w = task->work;
    w->userByte = static_cast<uint8_t>(kind);
    CreateCollision(task, kSigns[kind].shapes, kSigns[kind].count, kKind);
    SetAngles(w, 0, kSignHighStart);
    w->userWord = 0;
    w->subMode = 0;
    // A failure is not fatal: the sign stays on picture 0 with its own uvs, and the destructor
    // skips the release.
    if (!CreateUvFrames(Frames(kind), EntryCount(kind))) w->flags |= kNoFlipBook;
    task->exec = SpinningSignExec;
    task->display = SpinningSignDisplay;
    task->destructor = SpinningSignDestroy;
}

// A part above the base: placed by its node, turned about Y by its own angle.
void DrawPart(const OBJECT* node, int32_t angle) {
    if (node == nullptr || node->model == nullptr) return;
    hxPushCurrentMatrix();
    hxTranslateCurrentV(&node->pos);
    hxRotateY(nullptr, angle);
    DrawModelClip(node->model, 1.0f);
    hxPopMatrix1();
}

} // namespace

void LoadNeonSign(Task* task) {
    Load(task, kSignNeon);
}
void LoadSlotSign(Task* task) {
    Load(task, kSignSlot);
}
void LoadCardSign(Task* task) {
    Load(task, kSignCard);
}

int32_t SignMidAngle(const Task* task) {
    return static_cast<int32_t>(task->work->user0.u & 0xFFFFu);
}

int32_t SignHighAngle(const Task* task) {
    return static_cast<int32_t>(task->work->user0.u >> 16);
}

void SpinningSignDestroy(Task* task) {
    const int32_t kind = Kind(task);
    if (FlipBookLive(task->work)) ReleaseUvFrames(Frames(kind), EntryCount(kind));
}

void SpinningSignExec(Task* task) {
    const int32_t kind = Kind(task);
    if (CheckRangeOutDist(task, kSigns[kind].range) != 0) return;
    TaskWork* w = task->work;
    SpinningSignDisplay(task);
    // Degrees per frame become 65536ths of a turn, cut to a whole number: 1 degree gives 182, and
    // anything below about 0.0055 gives no movement.
    const int32_t high = SignHighAngle(task) + static_cast<int32_t>(w->scale.x * 65536.0f / 360.0f);
    const int32_t mid = SignMidAngle(task) + static_cast<int32_t>(w->scale.y * 65536.0f / 360.0f);
    SetAngles(w, mid, high);
    const int32_t picture =
        AdvanceUvPicture(w->subMode, &w->userWord, static_cast<int32_t>(w->scale.z), kSignPictures);
    w->subMode = static_cast<uint8_t>(FlipBookLive(w) ? picture : 0);
    if (w->collision != nullptr) {
        CollisionShape* s = w->collision->shapes;
        if (kind == kSignSlot && w->collision->shapeCount >= 3) {
            // Turns the collision with the visible parts. The tubes need a quarter turn added to
            // the part's angle, the capsule takes it as it is, and the neon sign's shapes stay
            // fixed.
            s[1].rot.x = static_cast<uint16_t>(SignMidAngle(task) + 0x4000);
            s[2].rot.x = SignHighAngle(task);
        } else if (kind == kSignCard && w->collision->shapeCount >= 2) {
            s[1].rot.x = static_cast<uint16_t>(SignHighAngle(task) + 0x4000);
        }
        RegisterCollision(w);
    }
}

void SpinningSignDisplay(Task* task) {
    const int32_t kind = Kind(task);
    if (CheckRangeOutDist(task, kSigns[kind].range) != 0) return;
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    if (kSigns[kind].viewRadius > 0.0f &&
        IsSphereVisibleXYZ(w->position.x, w->position.y, w->position.z, kSigns[kind].viewRadius) == 0)
        return;
    const OBJECT* base = GetLumbrioDecorArt().signs[kind];
    UvFrameEntry* frames = Frames(kind);
    const int32_t p = w->subMode;
    // Picture 0 is the model's own uvs; pictures from 1 on are stored one after another, so
    // picture 2 begins kSignEntries[kind] entries into the array.
    if (p > 0 && p <= kSignPictures) ApplyUvFrame(&frames[(p - 1) * kSignEntries[kind]], kSignEntries[kind]);
    SetLumbrioTexList(kLumbrioHallList);
    hxPushCurrentMatrix();
    hxTranslateCurrentV(&w->position);
    hxRotateY(nullptr, w->angle.y);
    if (kind == kSignCard) SetDepthCompare(3);
    DrawModelClip(base->model, 1.0f);
    // Reset before the parts are drawn, so the changed depth test applies to the card sign's base
    // alone.
    if (kind == kSignCard) ResetDepthCompare();
    // The two parts are siblings drawn under the base's matrix, so the high part doesn't pick up
    // the middle part's turn.
    DrawPart(base->sibling, SignMidAngle(task));
    DrawPart(base->sibling != nullptr ? base->sibling->sibling : nullptr, SignHighAngle(task));
    hxPopMatrix1();
    // The uvs were changed in the model itself, which other signs of this kind also draw, so they
    // must be put back before returning.
    if (p != 0) RestoreUvFrame(frames, EntryCount(kind));
}
