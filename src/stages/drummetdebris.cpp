/*
 * Gives debris pieces their motion, look and draw, and runs the smoke puffs of two levels. A
 * piece's frame is built by its caller from separate steps: gravity adds to a pending push, the
 * move spends that push, the landing step tests the new height, and the bounce turns the fall
 * around. These steps meet only in the piece's own work records. A puff instead gets a private
 * copy of its caller's record at creation, and its pool update reads that copy until the animation
 * ends.
 */
#include "stages/drummetdebris.h"

#include "content/drummet.h"
#include "content/effectsprites.h"
#include "gamedraw.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "objects/spriteeffects.h"
#include "objects/spritepool.h"
#include "render/draw3d.h"
#include "stages/levelstate.h"
#include "task.h"

namespace {

constexpr int32_t kDrummetLevelNo = 10, kCobbrithLevelNo = 12;
// The smoke type's place among level 12's own sprite types.
constexpr int32_t kCobbrithSmokeType = 0;
constexpr int32_t kLastSmokeFrame = 7;
constexpr float kSmokeScale = 0.15f;
constexpr float kSmokeFrames = 4.0f;
constexpr int32_t kGlintSource = 8, kGlintDest = 10, kGlintSpriteFlags = 0x33;
constexpr float kGlintDepthOffset = -32.0f;
constexpr int32_t kSmokeTurnBase = 0x2000, kSmokeTurnRange = 4096;

// A copy of the record of every puff, one per stock record, so that a puff never reads a record its
// caller has freed.
SpriteEffectParams PuffParams[kStageSpriteTasks];

// Only the pointer is kept in the work, so a caller's physics must outlive its pieces. A null word
// falls back to the shared default.
const DebrisPhysics* PhysicsOf(const MotionWork* motion) {
    const auto* p = static_cast<const DebrisPhysics*>(motion->userWord.p);
    return p != nullptr ? p : &kDebrisDefaultPhysics;
}

SpritePool* LevelPool(int32_t level, int32_t type) {
    SpritePoolDesc* const* list = GetLevelSpritePoolList(level);
    if (list == nullptr) return nullptr;
    // The list ends at a null entry, so each entry up to the wanted one is tested. This stops a
    // type beyond a shorter list from being read.
    for (int32_t i = 0; i <= type; ++i)
        if (list[i] == nullptr) return nullptr;
    return list[type]->handle;
}

void CreateStageSmoke(SpritePool* pool, const SpriteEffectParams* params) {
    if (pool == nullptr || params == nullptr) return;
    SpriteTask* puff = CreateSpriteTask(pool, StageSmokeUpdate);
    if (puff == nullptr) return;
    const int32_t index = SpriteTaskIndex(puff);
    // A puff whose index has no slot in the table could not keep its record, so it is freed again.
    if (index < 0 || index >= static_cast<int32_t>(kStageSpriteTasks)) {
        FreeSpriteTask(puff);
        return;
    }
    PuffParams[index] = *params;
    puff->owner[0].p = &PuffParams[index];
    puff->position = params->position;
    puff->velocity = params->velocity;
    puff->scale = params->scale * kSmokeScale;
    // A random start keeps puffs made together from animating in step: a draw of 0.5 starts at
    // frame 2.
    puff->framePosition = StageRandomUnit() * kSmokeFrames;
    puff->angle = kSmokeTurnBase - static_cast<int32_t>(StageRandomUnit() * float(kSmokeTurnRange));
    puff->alpha = params->alpha;
    puff->red = params->red;
    puff->green = params->green;
    puff->blue = params->blue;
}

} // namespace

void SetDebrisParams(Task* task, const DebrisPhysics* physics) {
    if (task->motionWork == nullptr) return;
    task->motionWork->userWord.p =
        const_cast<DebrisPhysics*>(physics != nullptr ? physics : &kDebrisDefaultPhysics);
}

void DebrisGravity(TaskWork*, MotionWork* motion) {
    // Subtracts rather than assigns, so other pushes gathered in the same frame survive until
    // DebrisMove.
    motion->push.y -= kDebrisGravity;
}

void DebrisMove(TaskWork* work, MotionWork* motion) {
    const VECTOR a = motion->push;
    motion->push = {0.0f, 0.0f, 0.0f};
    const float f = PhysicsOf(motion)->friction;
    VECTOR& v = motion->speed;
    // Friction is taken from the old speed: with 0.02 and no push, 2.0 becomes 1.96. The position
    // then moves by the new speed.
    v.x = v.x + a.x - v.x * f;
    v.y = v.y + a.y;
    v.z = v.z + a.z - v.z * f;
    work->position.x += v.x;
    work->position.y += v.y;
    work->position.z += v.z;
}

void DebrisBounce(TaskWork*, MotionWork* motion) {
    // The direction is not tested, so this belongs right after a landing; on a rising piece it
    // would push downwards. With 0.6, a speed of -2 becomes 1.2.
    motion->speed.y = -PhysicsOf(motion)->restitution * motion->speed.y;
}

void DebrisLand(TaskWork* work, MotionWork* motion) {
    work->flags &= static_cast<uint16_t>(~kDebrisOnFloor);
    const float floor = motion->words[kDebrisFloorWord].f;
    if (work->position.y < floor) {
        work->flags |= kDebrisOnFloor;
        // Lifting the piece clear of the floor means it must fall below the height again before it
        // counts as landed. Its speed is left for DebrisBounce.
        work->position.y = floor + kDebrisFloorLift;
    }
}

void PickDebrisPiece(TaskWork* work, const MODEL* source) {
    if (source == nullptr) return;
    const int32_t m = static_cast<int32_t>(StageRandomUnit() * float(kDebrisModels));
    const int32_t k = static_cast<int32_t>(StageRandomUnit() * float(source->materialCount));
    work->user1.p = GetDebrisModel(m);
    work->user0.p =
        source->materials != nullptr && source->materialCount > 0 ? &source->materials[k] : nullptr;
}

void DrawDebrisPiece(TaskWork* work) {
    auto* model = static_cast<MODEL*>(work->user1.p);
    auto* material = static_cast<MATERIAL*>(work->user0.p);
    if (model == nullptr || material == nullptr) return;
    // The choice is written into the model itself, so it is set before each draw: another piece
    // with the same model may have left its own material there.
    model->materials = material;
    DrawModelClip(model, 1.0f);
}

SpritePool* GetDrummetSpritePool(int32_t type) {
    return LevelPool(kDrummetLevelNo, type);
}

void DrawDrummetGlint(int32_t type, const VECTOR& at, int32_t frame, float scale) {
    SpritePoolDesc* const* list = GetLevelSpritePoolList(kDrummetLevelNo);
    if (list == nullptr) return;
    for (int32_t i = 0; i <= type; ++i)
        if (list[i] == nullptr) return;
    const SpriteTypeDef* t = list[type]->type;
    if (t == nullptr || frame < 0 || frame >= t->frameCount) return;
    SpriteRecord sprite{{0.0f, 0.0f, 0.0f}, scale, scale, 0, t->texList, t->frames};
    static constexpr float kWhite[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    SetMaterialColor(kWhite);
    SetBlendMode(0, kGlintSource);
    SetBlendMode(1, kGlintDest);
    SetSpriteDepthOffset(kGlintDepthOffset);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, at.x, at.y, at.z);
    LateDrawSprite3DOffset(&sprite, frame, kGlintSpriteFlags);
    hxPopMatrix1();
    // Depth offset and material colour are global draw state, so they are put back for whatever
    // draws next.
    SetSpriteDepthOffset(0.0f);
    ResetMaterialColor();
}

void CreateDrummetSmoke(const SpriteEffectParams* params) {
    CreateStageSmoke(LevelPool(kDrummetLevelNo, kDrummetSmokeSprite), params);
}

void CreateCobbrithSmoke(const SpriteEffectParams* params) {
    CreateStageSmoke(LevelPool(kCobbrithLevelNo, kCobbrithSmokeType), params);
}

void StageSmokeUpdate(SpriteTask* puff, SpritePool*) {
    const auto* p = static_cast<const SpriteEffectParams*>(puff->owner[0].p);
    int32_t frame = static_cast<int32_t>(puff->framePosition);
    // Starting at 2.0 with a frame speed of 0.5, the position reads 8.0 on the thirteenth step,
    // and the puff is freed there.
    if (frame > kLastSmokeFrame) {
        puff->frame = kLastSmokeFrame;
        FreeSpriteTask(puff);
        return;
    }
    puff->frame = static_cast<int16_t>(frame);
    if (p == nullptr) return;
    puff->framePosition += p->frameSpeed;
    const float k = 1.0f - p->drag;
    puff->velocity.x *= k;
    // Lift is added after the drag, so the rise settles towards lift divided by drag: 0.02 over
    // 0.1 gives 0.2 per frame.
    puff->velocity.y = k * puff->velocity.y + p->lift;
    puff->velocity.z *= k;
    puff->position.x += puff->velocity.x;
    puff->position.y += puff->velocity.y;
    puff->position.z += puff->velocity.z;
    puff->scale += p->growth * kSmokeScale;
}
