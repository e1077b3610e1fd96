/*
 * Decides whether a creature can be seen, keeps it afloat in water, and wraps the shader switches
 * around body and part draws. A coloured draw runs al_beginplain, raises the tint switch and calls
 * al_setcolorkind for codes above 0, draws, then runs EndColour and al_endplain. The shader flags
 * are state shared by all these wrappers, so what one draw raises has to be put down before the
 * next. al_setbodyshader instead leaves its switches raised for the caller's own draws until
 * al_resetbodyshader runs.
 */
#include "garden/gardenview.h"

#include <cmath>

#include "collision/camerastate.h"
#include "collision/hitquery.h"
#include "gamedraw.h"
#include "garden/garden.h"
#include "garden/gardendraw.h"
#include "garden/gardenmove.h"
#include "garden/gardenstage.h"
#include "garden/pomimodel.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/motion.h"
#include "lib3d/objectdraw.h"
#include "render/rendererstate.h"
#include "render/shaderconst.h"
#include "render/texture.h"
#include "task.h"
#include "vy/vy_basicmodel.h"

namespace {

// Pixels that one unit covers at distance 1: a radius of 10 seen from 100 away counts as 10 x 500
// / 100 = 50 pixels.
constexpr float kViewScale = 500.0f;
constexpr float kScreenW = 640.0f;
constexpr float kScreenH = 480.0f;
constexpr float kIconDepthDrop = 5.0f;
constexpr int32_t kTints = 13;
// Egg colour codes: tint codes, the same as overlays, and (past the table) overlays alone.
constexpr int32_t kTintFirst = 1, kOverlayTintFirst = 14, kPlainOverlayTintFirst = 41;
// Egg colour codes over the body list's pictures: the overlay alone (27), the tinted overlay (28..40) and
// the environment sheens (54..68, textures 18..32).
constexpr int32_t kOverlayOnly = 27, kTintedOverlayFirst = 28, kTintedOverlayLast = 40;
constexpr int32_t kSheenCodeFirst = 54, kSheenCodeLast = 68, kSheenCodeToTexture = 36;
// The body list: environment map n (1..15) is texture n + 17, the overlay spots texture 34.
constexpr int32_t kEnvMapFirst = 1, kEnvMapLast = 15, kEnvMapToTexture = 17;
constexpr int32_t kOverlayTexture = 34;
constexpr int32_t kFogAlphaMode = 7;
// Buoyancy: the least push that counts, the share of it the velocity takes, and the water's damping.
constexpr float kPushLeast = 0.01f, kPushShare = 0.85f;
constexpr float kWaterDampXZ = 0.975f, kWaterDampY = 0.93f;
constexpr uint32_t kTintTable[kTints] = {0xFFFFFF00, 0xFFFFFFFF, 0xFF966400, 0xFF00D2FA, 0xFFFF78E6,
                                         0xFF3C46FF, 0xFF8C8C8C, 0xFF009600, 0xFFFF0000, 0xFFAAFF00,
                                         0xFFB400FF, 0xFFFF7D00, 0xFF373737};

VECTOR Sub(const VECTOR& a, const VECTOR& b) {
    return VECTOR{a.x - b.x, a.y - b.y, a.z - b.z};
}

float Dot(const VECTOR& a, const VECTOR& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// Texture n of the body list as the picture of the environment and overlay path, with its texture
// matrix; false (nothing changed) when the list does not hold it.
bool BindBodyPicture(int32_t n) {
    // The entry and its texture are both tested before the first switch, so a failed call leaves
    // the shader as it was. Flag39, raised here, is put down by al_endplain or al_resetbodyshader,
    // not by EndColour.
    TextureEntry* e = GetTexListEntry(al_gardentexlist(kGardenListBody), n);
    if (e == nullptr || e->info.texture == nullptr) return false;
    SetShaderTexture(e->info.texture);
    SetShaderFlag39(true);
    EnableShaderTexMatrix();
    return true;
}

// The codes whose picture follows the normals: their strips are drawn as environment strips.
bool CodeHasPicture(int32_t code) {
    return (code >= kOverlayOnly && code <= kTintedOverlayLast) ||
           (code >= kSheenCodeFirst && code <= kSheenCodeLast);
}

// Every switch a coloured draw may have raised, back off.
void EndColour() {
    SetShaderFlag36(false);
    SetShaderFlag38(false);
    DisableShaderTexMatrix();
}

} // namespace

// Tests from coarse to fine: behind the camera, then nearness, then the projected box against the
// screen. While draws are skipped it returns before storing anything, so the slot keeps its
// earlier cameraDistance.
int32_t al_isinview(Task* task, float rx, float ry, float height) {
    if (task == nullptr || task->work == nullptr || DrawsSkipped()) return 0;
    const VECTOR pos = task->work->position;
    const VECTOR p{pos.x, pos.y + height, pos.z};
    const VECTOR c = CamWork.position;
    const VECTOR toP = Sub(p, c);
    const float d = std::sqrt(Dot(toP, toP));
    // Stored before any rejection, so the distance is fresh even for a creature out of view.
    if (GardenSlot* s = al_getslotentry(task)) s->cameraDistance = d;
    const VECTOR look = Sub(CamWork.target, c);
    const float h = float(CamWork.angle.y) * 6.2831853f / 65536.0f;
    const VECTOR axis{std::sin(h), 0.0f, std::cos(h)};
    // Both tests must agree before the creature is dropped: the raised point lies behind along the
    // line to the camera's target, and the position lies on the positive side of the heading axis.
    if (Dot(look, toP) < -rx && Dot(Sub(pos, c), axis) > 0.0f) return 0;
    if (d <= rx) return 1;
    // Guards the divisions below when rx is negative and d is 0.
    if (d <= 0.0f) return 1;
    const float sx = rx * kViewScale / d, sy = ry * kViewScale / d;
    VECTOR2 s;
    // Projects through the matrix current at the call, so the caller needs the camera's matrix in
    // place, not a creature's own.
    hxProjectScreen(hxCurrentMatrix(), &p, &s);
    const float w = kScreenW * ScreenScaleX(), hgt = kScreenH * ScreenScaleY();
    return s.x + sx >= 0.0f && s.x - sx <= w && s.y + sy >= 0.0f && s.y - sy <= hgt ? 1 : 0;
}

int32_t al_isinview2(Task* task, float r, float height) {
    return al_isinview(task, r, r, height);
}

float al_cameradist(const Task* task) {
    if (task == nullptr || task->work == nullptr) return 0.0f;
    const VECTOR p{task->work->position.x, task->work->position.y - kIconDepthDrop, task->work->position.z};
    const VECTOR d = Sub(p, CamWork.position);
    return std::sqrt(Dot(d, d));
}

int32_t al_cameraheading() {
    return CamWork.angle.y;
}

Task* al_findhit(Task* task, int32_t list, int32_t key) {
    if (task == nullptr || task->work == nullptr) return nullptr;
    // The hit iterator keeps its place between calls; without the reset the search could start
    // past the first hits.
    ResetHitIterator();
    return FindHitByKey(task->work, list, key);
}

void al_floatup(Task* task, float d) {
    GardenMoveWork* m = al_getmovework(task);
    if (m == nullptr || task->work == nullptr || d <= 0.0f) return;
    const VECTOR& at = task->work->position;
    const float s = m->waterLevel;
    if (at.y >= s) return;
    const float g = m->gravity;
    // The lift grows with depth and stays at twice gravity from 2d down. With level 10, d 2 and
    // gravity g it takes away g / 2 at y 9, g at 8, and 2g at 6 and below. A negative g makes the
    // subtraction an upward push.
    m->velocity.y -= at.y > s - 2.0f * d ? (s - at.y) * g / d : 2.0f * g;
    if (IsCollisionPushed(task->work) != 0) {
        // The push of this frame: how far the creature moved since the last one, along that way.
        const VECTOR moved = Sub(at, m->prevPos);
        const float push = std::sqrt(Dot(moved, moved));
        if (push >= kPushLeast) {
            const VECTOR n{moved.x / push, moved.y / push, moved.z / push};
            const float along = Dot(m->velocity, n);
            // Makes up the shortfall alone: a push of 1 with 0.2 already along it adds 0.8 x 0.85
            // = 0.68, giving 0.88. A velocity that already matches the push is not raised.
            if (along < push) {
                const float gain = (push - along) * kPushShare;
                m->velocity = VECTOR{m->velocity.x + n.x * gain, m->velocity.y + n.y * gain,
                                     m->velocity.z + n.z * gain};
            }
        }
    }
    m->velocity.x *= kWaterDampXZ;
    m->velocity.y *= kWaterDampY;
    m->velocity.z *= kWaterDampXZ;
}

void al_beginplain() {
    SetShaderFlag18(false);
}

void al_endplain() {
    // Drops the flag BindBodyPicture raises, so a picture bound for a coloured draw does not carry
    // over into the next one.
    SetShaderFlag39(false);
    SetShaderFlag18(false);
}

void al_drawobjectplain(OBJECT* object) {
    al_beginplain();
    hxDrawObjectTree(object);
    al_endplain();
}

void al_drawmodelplain(CNK_MODEL* model) {
    al_beginplain();
    hxDrawChunkModelDirect(model);
    al_endplain();
}

uint32_t al_tintcolour(int32_t code) {
    return code >= 1 && code <= kTints ? kTintTable[code - 1] : 0;
}

// Expects the caller to have raised flag36: the tint and table overlay branches leave it up, while
// the untinted ones clear it. The ranges do not overlap, so the order of the tests is free.
// Undoing the switches is left to EndColour and al_endplain.
void al_setcolorkind(int32_t code) {
    if (code == kOverlayOnly) {
        SetShaderFlag36(false);
        BindBodyPicture(kOverlayTexture);
    } else if (code >= kTintedOverlayFirst && code <= kTintedOverlayLast) {
        SetShaderFlag38(true);
        SetShaderFlag36(true);
        SetShaderColor37(al_tintcolour(code - kOverlayOnly));
        BindBodyPicture(kOverlayTexture);
    } else if (code >= kSheenCodeFirst && code <= kSheenCodeLast) {
        SetShaderFlag36(false);
        BindBodyPicture(code - kSheenCodeToTexture);
    } else if (code >= kTintFirst && code < kTintFirst + kTints) {
        SetShaderColor37(al_tintcolour(code));
    } else if (code >= kOverlayTintFirst && code < kOverlayTintFirst + kTints) {
        SetShaderFlag38(true);
        SetShaderColor37(al_tintcolour(code - kOverlayTintFirst + 1));
    } else if (code >= kPlainOverlayTintFirst && code < kPlainOverlayTintFirst + kTints) {
        // The egg colours past the table: the tint laid over the model's own colour, untinted beneath.
        SetShaderFlag36(false);
        SetShaderFlag38(true);
        SetShaderColor37(al_tintcolour(code - kPlainOverlayTintFirst + 1));
    }
}

void al_drawobjectcolor(OBJECT* object, int32_t code) {
    al_beginplain();
    if (code > 0) {
        SetShaderFlag36(true);
        al_setcolorkind(code);
    }
    const bool picture = code > 0 && CodeHasPicture(code);
    // The strip flag is written into the tree, not the shader, so it must be taken out after the
    // draw; otherwise a later plain draw of the same tree would still use environment strips.
    if (picture) al_settreestripflag(object, 1);
    hxDrawObjectTree(object);
    if (picture) al_settreestripflag(object, 0);
    EndColour();
    al_endplain();
}

void al_drawmodelcolor(MODEL* model, int32_t code) {
    if (model == nullptr) return;
    al_beginplain();
    if (code > 0) {
        SetShaderFlag36(true);
        al_setcolorkind(code);
    }
    DrawModel(model);
    EndColour();
    al_endplain();
}

void al_drawmotioncolor(const ACTION* action, int32_t code, float frame) {
    if (action == nullptr) return;
    al_beginplain();
    if (code > 0) {
        SetShaderFlag36(true);
        al_setcolorkind(code);
    }
    const bool picture = code > 0 && CodeHasPicture(code);
    if (picture) al_settreestripflag(action->object, 1);
    hxDrawMotionHooked(action->object, action->motion, frame);
    if (picture) al_settreestripflag(action->object, 0);
    EndColour();
    al_endplain();
}

void al_drawmodelfog(CNK_MODEL* model) {
    SetShaderValue32(kFogAlphaMode);
    al_beginplain();
    if (model != nullptr) hxDrawChunkModelDirect(model);
    al_endplain();
}

void al_drawmotionplain(OBJECT* object, const MOTION* motion, float frame) {
    al_beginplain();
    hxDrawMotionHooked(object, motion, frame);
    al_endplain();
}

void al_drawmotionplain2(OBJECT* object, const MOTION* motion, float frame) {
    // The draw state keeps no bit of its own for this form: it draws as the plain one.
    al_drawmotionplain(object, motion, frame);
}

void al_drawmotionlink(OBJECT* object, const MotionBlend* link, float t) {
    al_beginplain();
    hxDrawMotionLink(object, link, t);
    al_endplain();
}

// The three parts build on each other in order: the environment map drops the tint switch, a tint
// raises it again, and the overlay rebinds the picture. With envmap 3, tint 2 and overlay 1,
// texture 20 is bound, then replaced by 34, with flags 36 and 38 up. If the list lacks 34, texture
// 20 stays bound and the result is still 1.
int32_t al_setbodyshader(int32_t envmap, int32_t tint, int32_t overlay) {
    int32_t picture = 0;
    if (envmap >= kEnvMapFirst && envmap <= kEnvMapLast) {
        SetShaderFlag36(false);
        if (BindBodyPicture(envmap + kEnvMapToTexture)) picture = 1;
    }
    const bool tinted = tint > 0 && al_tintcolour(tint) != 0;
    if (tinted) {
        SetShaderFlag36(true);
        SetShaderColor37(al_tintcolour(tint));
    }
    if (overlay != 0) {
        if (tinted) SetShaderFlag38(true);
        if (BindBodyPicture(kOverlayTexture)) picture = 1;
    }
    return picture;
}

// Clears flag39 itself, because al_setbodyshader does not run between al_beginplain and
// al_endplain.
void al_resetbodyshader() {
    SetShaderFlag39(false);
    SetShaderFlag36(false);
    SetShaderFlag38(false);
    DisableShaderTexMatrix();
}
