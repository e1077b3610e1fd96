#include "garden/gardenview.h"

#include <cmath>

#include "collision/camerastate.h"
#include "collision/hitquery.h"
#include "gamedraw.h"
#include "garden/gardenstage.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/motion.h"
#include "render/rendererstate.h"
#include "render/shaderconst.h"
#include "task.h"

namespace {

constexpr float kViewScale = 500.0f;
constexpr float kScreenW = 640.0f;
constexpr float kScreenH = 480.0f;
constexpr float kIconDepthDrop = 5.0f;
constexpr int32_t kTints = 13;
// Egg colour codes: tint codes, the same as overlays, and (past the table) overlays alone.
constexpr int32_t kTintFirst = 1, kOverlayTintFirst = 14, kPlainOverlayTintFirst = 41;
constexpr uint32_t kTintTable[kTints] = {0xFFFFFF00, 0xFFFFFFFF, 0xFF966400, 0xFF00D2FA, 0xFFFF78E6,
                                         0xFF3C46FF, 0xFF8C8C8C, 0xFF009600, 0xFFFF0000, 0xFFAAFF00,
                                         0xFFB400FF, 0xFFFF7D00, 0xFF373737};

VECTOR Sub(const VECTOR& a, const VECTOR& b) {
    return VECTOR{a.x - b.x, a.y - b.y, a.z - b.z};
}

float Dot(const VECTOR& a, const VECTOR& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

} // namespace

int32_t al_isinview(Task* task, float rx, float ry, float height) {
    if (task == nullptr || task->work == nullptr || DrawsSkipped()) return 0;
    const VECTOR pos = task->work->position;
    const VECTOR p{pos.x, pos.y + height, pos.z};
    const VECTOR c = CamWork.position;
    const VECTOR toP = Sub(p, c);
    const float d = std::sqrt(Dot(toP, toP));
    if (GardenSlot* s = al_getslotentry(task)) s->cameraDistance = d;
    const VECTOR look = Sub(CamWork.target, c);
    const float h = float(CamWork.angle.y) * 6.2831853f / 65536.0f;
    const VECTOR axis{std::sin(h), 0.0f, std::cos(h)};
    if (Dot(look, toP) < -rx && Dot(Sub(pos, c), axis) > 0.0f) return 0;
    if (d <= rx) return 1;
    if (d <= 0.0f) return 1;
    const float sx = rx * kViewScale / d, sy = ry * kViewScale / d;
    VECTOR2 s;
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
    ResetHitIterator();
    return FindHitByKey(task->work, list, key);
}

void al_beginplain() {
    SetShaderFlag18(false);
}

void al_endplain() {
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

void al_setcolorkind(int32_t code) {
    if (code >= kTintFirst && code < kTintFirst + kTints) {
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
    hxDrawObjectTree(object);
    SetShaderFlag36(false);
    SetShaderFlag38(false);
    SetShaderConst12(0);
    SetShaderConst13(0);
    al_endplain();
}

void al_setbodyshader(int32_t, int32_t tint, int32_t) {
    // Environment maps and the overlay texture are not drawn yet: the body keeps its own texture.
    if (tint > 0 && al_tintcolour(tint) != 0) {
        SetShaderFlag36(true);
        SetShaderColor37(al_tintcolour(tint));
    }
}

void al_resetbodyshader() {
    SetShaderFlag39(false);
    SetShaderFlag36(false);
    SetShaderFlag38(false);
    SetShaderConst12(0);
    SetShaderConst13(0);
}
