/*
 * Places, draws and picks up the hunt pieces. ObjectHuntPiece either records an alternative
 * position and goes away or installs HuntPieceExec, which tests for the pick-up each frame and
 * draws the piece. Exec and display both go through DrawHuntPiece, which advances the spin kept in
 * angle.y, draws the gem with its glow shells and now and then starts a sparkle task. A picked
 * piece is passed to HuntPieceCollect and deleted; HuntPieceCollectExec flies a piece to the
 * player with the same drawing.
 */
#include "objects/huntpiece.h"

#include "characters/brudo.h"
#include "characters/hunt.h"
#include "collision/camera.h"
#include "content/objectmodels.h"
#include "gamedraw.h"
#include "gamestate.h"
#include "host/random.h"
#include "leveltables.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "objects/spriteeffects.h"
#include "player/playertables.h"
#include "render/draw3d.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "task.h"
#include "vy/vy_primitives.h"

#include <cmath>
#include <cstring>

namespace {

constexpr int32_t kHunter = 3;
constexpr int32_t kEffectLevel = 6;
constexpr uint32_t kKindMask = 0xF;
constexpr uint32_t kIdMask = 0xFF;
constexpr int32_t kBuriedFirst = 0x20;
constexpr int32_t kBuriedLast = 0x2F;
constexpr float kTouchLift = 5.0f;
constexpr float kTouchDistance = 10.0f;
constexpr float kDigDistance = 30.0f;
constexpr int32_t kDiggingClass = 2;
constexpr int32_t kSpinStep = 256;
constexpr float kPieceScale = 2.0f;
constexpr int32_t kShells = 4;
constexpr uint32_t kShellAttr = 0x85F1A400u;
constexpr uint32_t kGemAttr = 0x95F1A400u;
constexpr uint32_t kGemAlpha = 204;
constexpr float kSparkleChance = 0.1f;
constexpr float kSparkleRadius = 5.0f;
constexpr float kSparkleStep = 1.0666667f;
constexpr float kSparkleEnd = 4.0f;
constexpr int32_t kSparkleAttr = 0x32;
constexpr float kRise = 2.0f;
constexpr float kRiseDrag = 0.1f;
constexpr float kAboveHead = 20.0f;
constexpr float kHoming = 0.95f;
constexpr int16_t kBlinkFrom = 60;
constexpr int16_t kEffectEnd = 120;
constexpr float kSparkSpeed = 0.08f;
constexpr int32_t kSparkSpin = 910;

// The piece sparkle's five frames: the glow pictures of the common list.
constexpr int32_t kSparkleFrames = 5;
constexpr int16_t kSparkleFirstTexture = 78;
SpriteAnimEntry kSparkleTable[kSparkleFrames] = {
    {16, 16, 8, 8, 0, 0, 255, 255, kSparkleFirstTexture},
    {16, 16, 8, 8, 0, 0, 255, 255, kSparkleFirstTexture + 1},
    {16, 16, 8, 8, 0, 0, 255, 255, kSparkleFirstTexture + 2},
    {16, 16, 8, 8, 0, 0, 255, 255, kSparkleFirstTexture + 3},
    {16, 16, 8, 8, 0, 0, 255, 255, kSparkleFirstTexture + 4},
};

enum : uint8_t {
    kEffectStart = 0,
    kEffectRise = 1,
    kEffectHome = 2,
};

float Random01() {
    return static_cast<float>(host::rand()) / 32768.0f;
}

// The id is the low byte of angle.z: 0x125 gives 0x25, which falls among the buried pieces 0x20 to
// 0x2F.
int32_t PieceId(const TaskWork* w) {
    return static_cast<int32_t>(static_cast<uint32_t>(w->angle.z) & kIdMask);
}

bool Buried(int32_t id) {
    return id >= kBuriedFirst && id <= kBuriedLast;
}

float Distance(const VECTOR& a, const VECTOR& b) {
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

OBJECT* Gem() {
    return GetSetObjectModel(SetObjectModel::kHuntPiece);
}

void SetShellLook(MATERIAL* materials, uint16_t count, uint32_t attr, uint32_t alpha) {
    for (uint16_t i = 0; i < count; ++i) {
        materials[i].attrFlags = attr;
        materials[i].diffuse = (materials[i].diffuse & 0x00FFFFFFu) | alpha << 24;
    }
}

// The four glow shells, each k times the one inside it: from a copy in the late-draw arena when there is
// room, else from the gem itself drawn at once and given its look back.
void DrawShells(const OBJECT* gem, float k, uint32_t alpha) {
    const MODEL* model = gem->model;
    if (model == nullptr) return;
    const size_t materials = sizeof(MATERIAL) * model->materialCount;
    // One block holds the OBJECT, the MODEL and the materials in that order. Late draws read their
    // data after this function has returned, so the shells need materials of their own; changing
    // the gem's would also alter the gem that is already queued.
    auto* copy = static_cast<OBJECT*>(late_alloca(sizeof(OBJECT) + sizeof(MODEL) + materials));
    if (copy != nullptr) {
        auto* m = reinterpret_cast<MODEL*>(copy + 1);
        auto* mats = reinterpret_cast<MATERIAL*>(m + 1);
        *copy = *gem;
        *m = *model;
        std::memcpy(mats, model->materials, materials);
        m->materials = mats;
        copy->model = m;
        SetShellLook(mats, m->materialCount, kShellAttr, alpha);
        for (int32_t i = 0; i < kShells; ++i) {
            // The scales multiply up on the current matrix, so at k = 1.12 the fourth shell is
            // about 1.57 times the gem. The caller's matrix pop undoes them.
            hxScale(nullptr, k, k, k);
            LateDrawObject(copy, kLatePlain);
        }
        return;
    }
    SetShellLook(model->materials, model->materialCount, kShellAttr, alpha);
    for (int32_t i = 0; i < kShells; ++i) {
        hxScale(nullptr, k, k, k);
        DrawObject(gem);
    }
    // The look is put back from constants and not from saved values, so kGemAttr and kGemAlpha
    // must match the gem's normal materials.
    SetShellLook(model->materials, model->materialCount, kGemAttr, kGemAlpha);
}

void CreatePieceSparkle(const VECTOR& piece) {
    const int32_t a = static_cast<int32_t>(Random01() * 65536.0f);
    float ox = hxCos(a) * kSparkleRadius, oz = hxSin(a) * kSparkleRadius;
    if (const TaskWork* cam = CameraTaskWork) {
        const float toCamX = cam->position.x - piece.x, toCamZ = cam->position.z - piece.z;
        // A negative dot product means the spot lies on the far side of the piece from the camera;
        // negating both parts moves it to the opposite point of the circle, on the near side.
        if (ox * toCamX + oz * toCamZ < 0.0f) {
            ox = -ox;
            oz = -oz;
        }
    }
    Task* t = CreateTask(kTaskFlagTaskWork, kEffectLevel, HuntPieceSparkleExec);
    if (t == nullptr) return;
    t->work->position = {piece.x + ox, piece.y + Random01() * 5.0f + 1.0f, piece.z + oz};
    t->work->scale.x = Random01() * 0.5f + 0.5f;
    t->work->user0.f = 0.0f;
    t->display = HuntPieceSparkleExec;
}

} // namespace

void ObjectHuntPiece(Task* task) {
    TaskWork* w = task->work;
    const int32_t id = PieceId(w);
    // A nonzero value in the low four bits of angle.x marks an alternative position for the id,
    // not a piece to show.
    if ((static_cast<uint32_t>(w->angle.x) & kKindMask) != 0) {
        HuntPieceSetAltPos(id, &w->position);
        DeleteSetObject(task);
        return;
    }
    if (!HuntPieceSetPos(id, &w->position)) {
        DeleteSetObject(task);
        return;
    }
    w->user0.p = Gem();
    task->destructor = nullptr;
    task->exec = HuntPieceExec;
}

void HuntPieceExec(Task* task) {
    if (CheckRangeOut(task)) return;
    TaskWork* w = task->work;
    const TaskWork* p0 = PlayerTaskWorks[0];
    const int32_t id = PieceId(w);
    if (GetCurrentCharacter() != kHunter || p0 == nullptr || !HuntPieceSetPos(id, &w->position)) {
        DeleteSetObject(task);
        return;
    }
    // A buried piece needs a dig within 30 units. The others are measured from a point 5 above the
    // player's position: a piece level with that position is picked 8 units away (square root of
    // 64 + 25, about 9.4) but not at 9 (about 10.3).
    const bool picked =
        Buried(id)
            ? Distance(w->position, p0->position) < kDigDistance && GetBrudoActionClass(0) == kDiggingClass
            : Distance(w->position, {p0->position.x, p0->position.y + kTouchLift, p0->position.z}) <
                  kTouchDistance;
    if (picked) {
        HuntPieceCollect(id, &w->position);
        DeleteSetObject(task);
        return;
    }
    if (Buried(id)) {
        task->display = nullptr;
        return;
    }
    DrawHuntPiece(&w->position, &w->angle.y);
    task->display = HuntPieceDisplay;
}

void HuntPieceDisplay(Task* task) {
    DrawHuntPiece(&task->work->position, &task->work->angle.y);
}

void DrawHuntPiece(const VECTOR* position, int32_t* spin) {
    if (DrawsSkipped()) return;
    const bool paused = IsGamePaused() != 0;
    SetCommonTexList();
    hxPushCurrentMatrix();
    hxTranslateV(nullptr, position);
    if (!paused) *spin += kSpinStep;
    hxRotateY(nullptr, *spin);
    hxScale(nullptr, kPieceScale, kPieceScale, kPieceScale);
    OBJECT* gem = Gem();
    SaveMaterialAttr();
    DisableMaterialAttr(0, 0x80000);
    LateDrawObjectClip(gem, kLateWritesDepth, kPieceScale);
    RestoreMaterialAttr();
    SetMaterialARGB(0.2f, 1.0f, 1.0f, 1.0f);
    // g runs from 0 to 0.4, four pulses to a turn. At the top the shell factor is 1.12 and the
    // alpha 0.4 * 25.5, cut to 10; at the bottom they are 1 and 0.
    const float g = (hxSin(*spin * 4) + 1.0f) * 0.2f;
    DrawShells(gem, g * 0.3f + 1.0f, static_cast<uint32_t>(std::trunc(g * 25.5f)));
    ResetMaterialColor();
    hxPopMatrix1();
    // The pause is tested first, so a paused frame takes no number from the game generator.
    if (!paused && Random01() < kSparkleChance) CreatePieceSparkle(*position);
}

void HuntPieceSparkleExec(Task* task) {
    TaskWork* w = task->work;
    const bool paused = IsGamePaused() != 0;
    if (!paused) {
        w->user0.f += kSparkleStep;
        // The counter goes 1.07, 2.13, 3.2 and ends at 4.27, so table frames 1, 2 and 3 are drawn.
        // Ending at 4 also keeps the rounded index inside the five entries.
        if (w->user0.f >= kSparkleEnd) {
            DestroyTask(task);
            return;
        }
    }
    if (!DrawsSkipped()) {
        SetMaterialARGB(0.5f, 1.0f, 1.0f, 1.0f);
        SetBlendMode(0, 8);
        SetBlendMode(1, 10);
        SetCommonTexList();
        hxPushCurrentMatrix();
        hxTranslateV(nullptr, &w->position);
        hxScale(nullptr, w->scale.x, w->scale.x, w->scale.x);
        const SpriteRecord sprite{{0, 0, 0}, 1.0f, 1.0f, 0, GetDrawState().texList, kSparkleTable};
        LateDrawSprite3D(&sprite, static_cast<int32_t>(std::lround(w->user0.f)), kSparkleAttr, kLatePlain);
        hxPopMatrix1();
        ResetMaterialColor();
        SetBlendMode(0, 8);
        SetBlendMode(1, 6);
    }
    // Comes last because the task may be gone afterwards.
    if (!paused) CheckRangeOut(task);
}

// The scale vector does double duty: its y is the climbing speed while the piece rises, then the
// whole vector is the offset from a point 20 above the player's position. Mode and userWord have
// to start at zero.
void HuntPieceCollectExec(Task* task) {
    TaskWork* w = task->work;
    const TaskWork* p0 = PlayerTaskWorks[0];
    if (p0 == nullptr || GetCurrentCharacter() != kHunter) {
        DestroyTask(task);
        return;
    }
    const VECTOR above{p0->position.x, p0->position.y + kAboveHead, p0->position.z};
    switch (w->mode) {
    case kEffectStart:
        w->scale = {0.0f, kRise, 0.0f};
        w->mode = kEffectRise;
        [[fallthrough]];
    case kEffectRise:
        // The speed falls through 1.9, 1.8 and so on, so the piece climbs about 19 units in 19
        // frames before it homes in.
        w->scale.y -= kRiseDrag;
        if (w->scale.y > 0.0f) {
            w->position.y += w->scale.y;
        } else {
            w->scale = {w->position.x - above.x, w->position.y - above.y, w->position.z - above.z};
            w->mode = kEffectHome;
        }
        break;
    case kEffectHome:
        // The offset loses 5 percent a frame and is added to the player's present position, so the
        // piece follows a moving player; about half of it is left after 14 frames.
        w->scale = {w->scale.x * kHoming, w->scale.y * kHoming, w->scale.z * kHoming};
        w->position = {above.x + w->scale.x, above.y + w->scale.y, above.z + w->scale.z};
        if (++w->userWord > kEffectEnd) {
            DestroyTask(task);
            return;
        }
        // Past frame 60, bit 1 of the counter hides the piece for two frames out of four: 62 and
        // 63 make a spark instead, 64 and 65 show the piece.
        if (w->userWord > kBlinkFrom && (w->userWord & 2) != 0) {
            VECTOR d{Random01() - 0.5f, Random01() - 0.5f, Random01() - 0.5f};
            const float n = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
            if (n > 0.0f) d = {d.x / n, d.y / n, d.z / n};
            const VECTOR at{w->position.x - 5.0f * d.x, w->position.y - 5.0f * d.y,
                            w->position.z - 5.0f * d.z};
            CreateSparkle(&at, &d, kSparkSpeed, kSparkSpin);
            return;
        }
        break;
    default:
        break;
    }
    DrawHuntPiece(&w->position, &w->angle.y);
}
