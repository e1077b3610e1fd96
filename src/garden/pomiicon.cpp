/*
 * Animates and draws two marks above a creature: a resting mark and an emotion sign that grows,
 * holds and shrinks. Requests are only stored; al_iconmove takes one up when ModeStep reports that
 * the current mode has ended, then moves both marks on springs, the mark following the anchor and
 * the sign following the mark. al_queueicon hands IconDraw to the late drawing, which reads the
 * state al_iconmove left. Both work on the PomiIcon in the creature's body work and do nothing
 * without it.
 */
#include "garden/pomiicon.h"

#include <cmath>

#include "collision/camerastate.h"
#include "content/pomimodels.h"
#include "content/pomitextures.h"
#include "garden/garden.h"
#include "garden/gardenview.h"
#include "garden/genes.h"
#include "garden/pomibodywork.h"
#include "garden/pomirecord.h"
#include "garden/pomitask.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/matrix.h"
#include "lib3d/motion.h"
#include "lib3d/trig.h"
#include "render/draw3d.h"
#include "render/shaderconst.h"
#include "render/texture.h"

namespace {

// Differs from a request of 0, which al_clearemotionicon stores, but neither of them starts a
// sign.
constexpr int16_t kNoRequest = -1;
// Marks the absence of a sign: IconDraw skips the sign when it finds this value.
constexpr uint16_t kNoSignTexture = 10;
// Added to a 16-bit angle, so one pulse takes about 34 calls.
constexpr int32_t kSpinStep = 1920;
constexpr int32_t kHaloFrames = 16;
constexpr int32_t kHaloEvery = 3;
constexpr float kSignSize = 3.5f;
constexpr float kAnchorHeight = 5.0f;
constexpr uint32_t kHeldStatus = 0x1000;
constexpr uint32_t kIconShown = 0x100000;
// The marks' quads: corners at +-0.55, 0.3 toward the camera.
constexpr float kMarkHalf = 0.55f, kMarkDepth = 0.3f;
constexpr int32_t kMarkBlended = 1; // the quads blend by their pictures' alpha

// A zero xStep or xShrink means that the sign doesn't move sideways. With halo set, the resting
// mark shrinks away while the sign shows, and the mode lasts until that mark has grown back.
struct Grow {
    float yStep, yMax, xStep, xLimit, wStep, wMax, hStep, hMax;
    float yShrink, xShrink, sizeShrink;
    bool halo;
};
// Per mode: phase 1 growth (per frame, capped) and phase 2 shrink (per frame, floored at 0).
Grow GrowOf(int16_t mode) {
    switch (mode) {
    case kIconExclaim:
        return Grow{0.48f, 3.0f, 0, 0, 0.23f, 3.2f, 0.23f, 3.2f, 0.22f, 0, 0.28f, false};
    case kIconQuestion:
        // The sign reaches its height of 3.5 on the 8th call and its full size of 4 on the 20th,
        // so it rises faster than it grows.
        return Grow{0.48f, 3.5f, 0, 0, 0.21f, 4.0f, 0.21f, 4.0f, 0.2f, 0, 0.3f, false};
    case kIconHappy:
        return Grow{0.1f, 0.7f, 0, 0, 0.2f, 3.8f, 0.2f, 2.8f, 0.08f, 0, 0.25f, true};
    case kIconUnhappy:
        return Grow{0.1f, 2.3f, -0.1f, -0.9f, 0.23f, 3.0f, 0.23f, 3.0f, 0.09f, 0.08f, 0.25f, true};
    default:
        return Grow{};
    }
}

uint16_t TextureOf(int16_t mode) {
    switch (mode) {
    case kIconExclaim:
        return 1;
    case kIconQuestion:
        return 2;
    case kIconHappy:
        return 3;
    case kIconUnhappy:
        return 4;
    default:
        return kNoSignTexture;
    }
}

float Up(float v, float step, float cap) {
    return std::fmin(v + step, cap);
}
float Down(float v, float step) {
    return std::fmax(v - step, 0.0f);
}

PomiIcon* IconOf(const Task* task) {
    PomiBodyWork* b = al_getbodywork(task);
    return b != nullptr ? &b->icon : nullptr;
}

// The current mode's routine; true when it has ended.
bool ModeStep(PomiIcon* ic) {
    // The neutral mode has no end of its own: it waits for a request that is neither -1 nor 0.
    if (ic->mode == kIconNeutral) return ic->requested != kNoRequest && ic->requested != 0;
    const Grow g = GrowOf(ic->mode);
    // Starts the sign from nothing at the mark's place. The growth below runs in the same call, so
    // the first step isn't lost.
    if (ic->phase == 0) {
        ic->signOffset = VECTOR{0, 0, 0};
        ic->signW = ic->signH = 0.0f;
        ic->signTexture = TextureOf(ic->mode);
        ic->phase = 1;
        ic->haloPhase = 1;
    }
    bool ended = false;
    if (ic->phase == 1) {
        ic->signOffset.y = Up(ic->signOffset.y, g.yStep, g.yMax);
        // The sideways step is negative, hence the larger of the two values: -0.1 per call down to
        // the limit of -0.9.
        if (g.xStep != 0.0f) ic->signOffset.x = std::fmax(ic->signOffset.x + g.xStep, g.xLimit);
        ic->signW = Up(ic->signW, g.wStep, g.wMax);
        ic->signH = Up(ic->signH, g.hStep, g.hMax);
        // The sign holds its full size until the frames run out. A new request sets framesLeft to
        // zero and so sends a running sign into its shrinking phase early.
        if (ic->framesLeft < 1) ic->phase = 2;
    } else {
        ic->signOffset.y -= g.yShrink;
        if (g.xShrink != 0.0f) ic->signOffset.x = std::fmin(ic->signOffset.x + g.xShrink, 0.0f);
        ic->signW = Down(ic->signW, g.sizeShrink);
        ic->signH = Down(ic->signH, g.sizeShrink);
        // Modes without a halo end when the sign sinks below its start. An exclamation falls from
        // 3.0 by 0.22 and ends on the 14th call, after its size has reached zero on the 12th.
        if (!g.halo && ic->signOffset.y < 0.0f) ended = true;
        if (ic->signOffset.y < 0.0f) ic->signOffset.y = 0.0f;
    }
    if (g.halo) {
        if (ic->haloPhase == 1) {
            ic->markW = Down(ic->markW, 0.1f);
            ic->markH = Down(ic->markH, 0.1f);
            if (ic->framesLeft < 1) ic->haloPhase = 2;
        } else {
            ic->markW += 0.05f;
            ic->markH += 0.05f;
            // Growing back by 0.05 takes about 20 calls from zero, longer than the sign needs to
            // shrink, so halo modes end here and not with the sign.
            if (ic->markW > 1.0f) {
                ic->markW = ic->markH = 1.0f;
                ended = true;
            }
        }
    }
    return ended;
}

// Moves the mark first and then the sign toward the mark's new place, so the sign trails behind
// like the second link of a chain.
void Springs(PomiIcon* ic) {
    const VECTOR target{ic->anchor.x, ic->anchor.y + ic->haloRaise, ic->anchor.z};
    float dy = target.y - ic->markPos.y;
    // Keeps the mark from lagging too far on a fast move: at most 1 above its target and 0.8
    // below.
    if (dy < -1.0f) ic->markPos.y = target.y + 1.0f;
    if (dy > 0.8f) ic->markPos.y = target.y - 0.8f;
    // Measured again because the limits above may have moved the mark.
    dy = target.y - ic->markPos.y;
    // Adds a share of the distance and then damps the sum. A mark at rest and 1 away first moves
    // by 0.11 * 0.9 = 0.099.
    ic->markVel.x = (ic->markVel.x + (target.x - ic->markPos.x) * 0.11f) * 0.9f;
    ic->markVel.z = (ic->markVel.z + (target.z - ic->markPos.z) * 0.11f) * 0.9f;
    ic->markVel.y = (ic->markVel.y + dy * 0.1f) * 0.95f;
    ic->markPos =
        VECTOR{ic->markPos.x + ic->markVel.x, ic->markPos.y + ic->markVel.y, ic->markPos.z + ic->markVel.z};

    const VECTOR st{ic->markPos.x, ic->markPos.y + ic->signOffset.y, ic->markPos.z};
    // Walks x, y and z as three floats in a row, so VECTOR must keep them next to each other in
    // that order.
    float* p = &ic->signPos.x;
    const float* t = &st.x;
    for (int k = 0; k < 3; ++k) {
        const float d = t[k] - p[k];
        if (d > 0.7f) p[k] = t[k] - 0.7f;
        if (d < -0.7f) p[k] = t[k] + 0.7f;
    }
    // Much stiffer than the vertical spring: a sign at rest and 0.5 away moves 0.1125 sideways but
    // only 0.04 up or down in its first call.
    ic->signVel.x = (ic->signVel.x + (st.x - ic->signPos.x) * 0.5f) * 0.45f;
    ic->signVel.z = (ic->signVel.z + (st.z - ic->signPos.z) * 0.5f) * 0.45f;
    ic->signVel.y = (ic->signVel.y + (st.y - ic->signPos.y) * 0.1f) * 0.8f;
    ic->signPos =
        VECTOR{ic->signPos.x + ic->signVel.x, ic->signPos.y + ic->signVel.y, ic->signPos.z + ic->signVel.z};
}

// A textured quad of the icon list at the point, turned to the camera's heading, rolled, w x h.
void DrawMark(const VECTOR& at, float w, float h, int32_t texture, uint32_t argb, int32_t roll = 0) {
    TEXLIST* list = al_gardentexlist(kGardenListIcon);
    // The garden's lists have more room than their archives fill: the first texture tells a loaded one.
    if (w <= 0.0f || h <= 0.0f || texture < 0 || GetTexListEntry(list, 0) == nullptr) return;
    SetTexList(list);
    hxBindTextureOfList(texture);
    // The matrix pushed here is popped at the end; an early return between the two would upset
    // later drawing.
    hxPushCurrentMatrix();
    hxTranslate(nullptr, at.x, at.y, at.z);
    hxRotateY(nullptr, al_cameraheading());
    // Applied after the turn to the camera, so the picture rolls within its own plane.
    if (roll != 0) hxRotateZ(nullptr, roll);
    // Depth isn't scaled, so the offset toward the camera stays the same at any size. A width of 2
    // puts the edges at 1.1 to each side.
    hxScale(nullptr, w, h, 1.0f);
    const PreparedVertex3D quad[4] = {
        {-kMarkHalf, kMarkHalf, kMarkDepth, 0.0f, 0.0f, argb},
        {kMarkHalf, kMarkHalf, kMarkDepth, 1.0f, 0.0f, argb},
        {-kMarkHalf, -kMarkHalf, kMarkDepth, 0.0f, 1.0f, argb},
        {kMarkHalf, -kMarkHalf, kMarkDepth, 1.0f, 1.0f, argb},
    };
    DrawPreparedPolygon3D(quad, 4, kMarkBlended);
    hxPopMatrix1();
}

// The blend mode stays set after a draw, so each switch to true needs a switch back to false.
void Additive(bool on) {
    SetBlendMode(0, 8);
    SetBlendMode(1, on ? 10 : 6);
}

// The view angle of the creature from the camera in whole degrees: 0 when it faces the camera, 180 from
// behind.
int32_t ViewDegrees(const PomiWork* w) {
    const float h = float(w->head.angle.y) * 6.2831853f / 65536.0f;
    const float fx = std::sin(h), fz = std::cos(h);
    float tx = CamWork.position.x - w->head.position.x, tz = CamWork.position.z - w->head.position.z;
    const float len = std::sqrt(tx * tx + tz * tz);
    // A camera straight above or below has no horizontal direction, so the angle counts as 0.
    if (len < 1e-4f) return 0;
    tx /= len;
    tz /= len;
    // Rounding can push the product slightly past 1, where acos has no result. A creature with
    // heading 0 looks along positive z, so a camera toward positive x gives about 90 degrees.
    const float c = std::fmax(-1.0f, std::fmin(1.0f, fx * tx + fz * tz));
    return static_cast<int32_t>(std::acos(c) * 180.0f / 3.14159265f);
}

// The screen-space angle of the icon's up axis (16-bit units; 0 upright).
int32_t ScreenRoll(const PomiIcon* ic) {
    const VECTOR a = ic->anchor;
    const VECTOR b{a.x + ic->up.x, a.y + ic->up.y, a.z + ic->up.z};
    // Without an up axis both points would be the same and no angle could be taken.
    if (ic->up.x == 0.0f && ic->up.y == 0.0f && ic->up.z == 0.0f) return 0;
    VECTOR2 sa, sb;
    hxProjectScreen(nullptr, &a, &sa);
    hxProjectScreen(nullptr, &b, &sb);
    // The y difference is reversed because screen y grows downward. An axis pointing right on the
    // screen gives -16384, a quarter turn.
    const float dx = sb.x - sa.x, dy = sa.y - sb.y;
    if (dx == 0.0f && dy == 0.0f) return 0;
    return static_cast<int32_t>(std::atan2(-dx, dy) * 65536.0f / 6.283184f);
}

void IconDraw(void* data) {
    auto* task = static_cast<Task*>(data);
    PomiWork* w = al_getpomiwork(task);
    PomiIcon* ic = IconOf(task);
    if (w == nullptr || ic == nullptr || (w->flags & kIconShown) == 0) return;
    const bool held = (w->head.flags & kHeldStatus) != 0;
    Additive(false);
    if (ic->signTexture != kNoSignTexture) {
        // Swings between 0.92 and 1.08. The height uses 2 - pulse, so the sign is widest when it
        // is lowest, and the 0x4000 puts it a quarter turn ahead of the mark's pulse.
        const float pulse = (hxSin(ic->spin + 0x4000) + 1.0f) * 0.08f + 0.92f;
        const VECTOR at{ic->signPos.x + ic->signOffset.x, ic->signPos.y + (held ? 0.7f : 0.3f),
                        ic->signPos.z};
        DrawMark(at, pulse * ic->signW, (2.0f - pulse) * ic->signH, ic->signTexture, ic->colorWord);
    }
    const int32_t head = PomiGetU8(w->record, kPomiHead);
    // Head decorations 12 to 14 hide the resting mark; the emotion sign is still drawn.
    if (head < 12 || head > 14) {
        const float pulse = (hxSin(ic->spin) + 1.0f) * 0.08f + 0.92f;
        const VECTOR at{ic->markPos.x, ic->markPos.y + (held ? 0.7f : -0.3f), ic->markPos.z};
        const float mw = pulse * ic->markW, mh = pulse * ic->markH;
        const int32_t type = PomiGetU8(w->record, kPomiType);
        const int32_t style = PomiGetU8(w->record, kPomiIconStyle);
        // True for types 6, 9, 12, 15 and 18; the next line takes the type after each of them, 7
        // to 19.
        const bool hero = type >= 6 && type <= 18 && (type - 6) % 3 == 0;
        const bool dark = type >= 7 && type <= 19 && (type - 7) % 3 == 0;
        auto cycling = [&](float scale) {
            Additive(true);
            DrawMark(at, mw * scale, mh * scale, PomiHaloCycleTexture(ic->haloFrame % kPomiHaloCycle),
                     ic->colorWord);
            Additive(false);
        };
        if (style == 1) {
            // Style 1 shows the cycling picture for any type. Styles other than 0 and 1 draw no
            // resting mark.
            cycling(1.0f);
        } else if (style == 0) {
            if (type >= 23 && type <= 25) {
                DrawMark(at, mw, mh, ic->haloTexture, ic->colorWord);
            } else if (hero) {
                const int32_t view = PomiIconStarView(ViewDegrees(w));
                DrawMark(at, mw * 2.0f, mh * 2.0f, kPomiIconStar + (view < 0 ? 0 : view), ic->colorWord,
                         ScreenRoll(ic));
            } else if (type == 20) {
                // Rolled by the random heading that al_iconmove draws on each call, so this mark
                // flickers instead of turning evenly.
                DrawMark(at, mw * 1.5f, mh * 1.5f, kPomiIconStar, ic->colorWord, ic->heading);
            } else if (type == 22) {
                cycling(1.0f);
            } else if (dark) {
                DrawMark(at, mw * 1.5f, mh * 1.5f, kPomiIconDarkMark, ic->colorWord);
            } else if (type == 21) {
                Additive(true);
                DrawMark(at, mw, mh, ic->haloTexture, ic->colorWord);
                Additive(false);
            } else {
                DrawMark(at, mw, mh, ic->haloTexture, ic->colorWord);
            }
        }
    }
    // Leaves normal blending behind for whatever is drawn next.
    Additive(false);
}

} // namespace

void al_iconinit(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    PomiIcon* ic = IconOf(task);
    if (w == nullptr || ic == nullptr) return;
    // The colour is the one value carried over when the rest of the icon is reset.
    const uint32_t colour = ic->colorWord;
    *ic = PomiIcon{};
    ic->colorWord = colour;
    // A random start keeps several creatures from pulsing in step.
    ic->spin = static_cast<int32_t>(al_random() * 65535.0f);
    ic->bobPhase = static_cast<int32_t>(al_random() * 65535.0f);
    ic->signW = ic->signH = kSignSize;
    ic->anchor = VECTOR{w->head.position.x, w->head.position.y + kAnchorHeight, w->head.position.z};
    ic->signPos = ic->markPos = ic->anchor;
    ic->markW = ic->markH = 1.0f;
    ic->signTexture = kNoSignTexture;
    ic->haloTexture = 0;
    al_clearemotionicon(task);
    // Places the marks from the anchor, so it must come after the anchor has been set.
    al_iconreset(task);
}

// Only stores the request and cuts the running sign short. The new one appears when that sign has
// finished shrinking, and a further request made before then replaces it.
void al_setemotionicon(Task* task, int32_t kind, int32_t frames) {
    if (PomiIcon* ic = IconOf(task)) {
        ic->requested = static_cast<int16_t>(kind);
        ic->framesLeft = 0;
        ic->requestedFrames = frames;
    }
}

void al_clearemotionicon(Task* task) {
    if (PomiIcon* ic = IconOf(task)) {
        // A stored 0 brings the icon back to neutral once the running sign has ended.
        ic->requested = 0;
        ic->framesLeft = 0;
        ic->requestedFrames = 0;
    }
}

// Puts both marks at their resting places with no speed, so they don't swing in from an old
// position.
void al_iconreset(Task* task) {
    PomiIcon* ic = IconOf(task);
    if (ic == nullptr) return;
    ic->markPos = VECTOR{ic->anchor.x, ic->anchor.y + ic->haloRaise, ic->anchor.z};
    ic->signPos = VECTOR{ic->anchor.x, ic->anchor.y + ic->haloRaise + ic->signOffset.y, ic->anchor.z};
    ic->markVel = ic->signVel = VECTOR{0, 0, 0};
}

void al_iconmove(Task* task) {
    PomiIcon* ic = IconOf(task);
    if (ic == nullptr) return;
    if (ModeStep(ic)) {
        const bool request = ic->requested != kNoRequest && ic->requested != 0;
        ic->mode = request ? ic->requested : int16_t(kIconNeutral);
        ic->framesLeft = request ? ic->requestedFrames : 0;
        ic->requested = kNoRequest;
        // ModeStep sets the new mode up on the next call, when it finds phase 0.
        ic->phase = 0;
        ic->haloPhase = 0;
        ic->phaseFrames = 0;
        ic->haloPhaseFrames = 0;
        if (!request) ic->signTexture = kNoSignTexture;
    }
    // Counts from the call that takes the request up: with 150 frames, the 150th ModeStep after it
    // sees zero and starts the shrinking.
    if (ic->framesLeft > 0) --ic->framesLeft;
    ++ic->phaseFrames;
    ++ic->haloPhaseFrames;
    Springs(ic);
    ic->spin = (ic->spin + kSpinStep) & 0xFFFF;
    // The picture changes on every third call, so the count of 16 comes round after 48 calls.
    if (++ic->haloSub >= kHaloEvery) {
        ic->haloSub = 0;
        ic->haloFrame = static_cast<uint16_t>((ic->haloFrame + 1) % kHaloFrames);
    }
    ic->heading = static_cast<int32_t>(al_random() * 65535.0f);
}

int32_t al_geticonmode(const Task* task) {
    const PomiIcon* ic = IconOf(task);
    return ic != nullptr ? ic->mode : 0;
}

void al_queueicon(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr || IconOf(task) == nullptr || (w->flags & kIconShown) == 0) return;
    // The sorting value falls with distance: a creature 100 away gets -1.01. IconDraw receives the
    // task pointer itself, so the task must still exist when the late drawing runs.
    LateDrawCallback(IconDraw, task, -1.0f - al_cameradist(task) * 0.0001f, 0);
}
