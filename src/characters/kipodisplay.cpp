// Kipo's display: the body with its blink, the rolled ball and its after-images, the scripted actions of
// cutscenes, and the tail pair: its rotor in flight, its spin and spread while running, its travelling bend
// at rest and its after-images.
#include "angleutil.h"
#include "characters/actionkit.h"
#include "characters/kipostate.h"
#include "collision/collision.h"
#include "collision/shadow.h"
#include "data/chartables.h"
#include "fenwold/display.h"
#include "gamedraw.h"
#include "gamestate.h"
#include "leveltables.h"
#include "lib3d/controlflags.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/trig.h"
#include "mainloop.h"
#include "orv/DataModule.h"
#include "player/charext.h"
#include "player/playerframe.h"
#include "player/playerwork.h"
#include "render/stagelights.h"
#include "render/texlist.h"
#include "task.h"

#include <algorithm>

namespace {

constexpr int32_t kCharacterId = kCharacterKipo;
constexpr float kBendAmplitude = 0.4f;
constexpr float kSlowRotorShare = 0.4f;
constexpr float kSpinBlendStep = 0.01f;
constexpr int32_t kAfterImageStepFly = 0x2000;
constexpr int32_t kAfterImageStepRest = 640;
constexpr int32_t kSettleStep = 819;
constexpr int32_t kTailZ = 0xF800;
constexpr float kDisplayRadius = 10.0f;
constexpr uint32_t kAfterImageBit = 0x100000;
constexpr uint16_t kBallAnim = 14;
constexpr uint16_t kBallFlickerAnim = 16;

ACTION* ActionOf(const PlayerWork* player, int32_t a) {
    const CharAnimEntry* table = player->anim.table;
    if (table == nullptr || a < 0 || a >= kKipoAnimCount) return nullptr;
    return table[a].action;
}

// The frame `back` frames behind, wrapped by the motion's frame count.
float FrameBehind(const ACTION* action, float frame, float back) {
    // One wrap is enough for offsets up to a motion's length: frame 1 minus 4 in a 20-frame motion
    // gives 17. Without a motion the result may stay negative.
    float f = frame - back;
    if (f < 0.0f && action != nullptr && action->motion != nullptr)
        f += static_cast<float>(action->motion->frameCount);
    return f;
}

// Object entries of the tail pair.
enum : int32_t {
    kObjTailMeshA = 12,
    kObjTailMeshB = 13,
    kObjSpinA = 14,
    kObjSpinB = 15,
    kObjRotorA = 16,
    kObjRotorB = 17,
};
// Model entries: at rest, fully spread, bent (live), blended, and the bend's source.
enum : int32_t {
    kModelRestA = 5,
    kModelRestB = 6,
    kModelSpreadA = 7,
    kModelSpreadB = 8,
    kModelBentA = 9,
    kModelBentB = 10,
    kModelBlendA = 11,
    kModelBlendB = 12,
    kModelBendSource = 13,
};

// The low 16 bits are the bend angle and the next two bits choose the speed, so one counter drives
// both. It moves once per KipoTailBend call.
uint32_t g_bendPhase = 0;

void Give(int32_t entry, int32_t model) {
    OBJECT* o = KipoObject(entry);
    MODEL* m = KipoModel(model);
    if (o != nullptr && m != nullptr) o->model = m;
}

bool Flying(uint16_t a, const TaskWork* work) {
    return (a >= 37 && a <= 41) || (KipoStateOf(work).state2 & kKipoState2ForcedFlyingLook);
}

// Both tail halves spread by the spin blend: model `from` toward `to` into `into`.
void Blend(int32_t from, int32_t to, int32_t into, float t) {
    MODEL* a = KipoModel(from);
    MODEL* b = KipoModel(to);
    MODEL* out = KipoModel(into);
    if (a == nullptr || b == nullptr || out == nullptr) return;
    // The smaller count keeps the reads inside both source arrays.
    const MorphSource src{a->points, b->points,
                          a->pointCount < b->pointCount ? a->pointCount : b->pointCount};
    MorphModel(&src, out, t);
}

} // namespace

// Picks one tail state per call: rotor in flight, still for animations 43 to 53, otherwise bend
// plus spin. Flight is tested first, so the forced flying look wins over the still tail.
void KipoTailPair(TaskWork* work, PlayerWork* player, uint16_t a) {
    KipoScratch& k = KipoScratchOf(player);
    if (Flying(a, work)) {
        KipoRotorParts(work, player);
        return;
    }
    if ((a >= 43 && a <= 53) || (KipoStateOf(work).state2 & kKipoState2StillTail)) {
        for (int32_t n : {kObjRotorA, kObjRotorB})
            if (OBJECT* o = KipoObject(n)) o->ang.x = 0;
        return;
    }
    // Must run before the blend: it refills the bent models that Blend reads and puts them on the
    // tail, where they stay when the blend is 0.
    KipoTailBend();
    // Animations 11 to 13 build the spread up and the others wind it down, so a full change takes
    // about 100 calls. The branches below clamp it to 0..1.
    k.spinBlend += (a >= 11 && a <= 13) ? kSpinBlendStep : -kSpinBlendStep;
    OBJECT* spinA = KipoObject(kObjSpinA);
    OBJECT* spinB = KipoObject(kObjSpinB);
    if (k.spinBlend <= 0.0f) {
        k.spinBlend = 0.0f;
        if (spinA != nullptr && spinB != nullptr) {
            // While closing, each call adds 819 here and another 819 below until the angle wraps
            // under 0x1000. It is then zeroed and still gets the 819 below, so the joints rest at
            // 819.
            if ((spinA->ang.x & 0xFFFF) >= 0x1000) {
                spinA->ang.x += kSettleStep;
                spinB->ang.x += kSettleStep;
            } else {
                spinA->ang.x = 0;
                spinB->ang.x = 0;
            }
        }
    } else if (k.spinBlend >= 1.0f) {
        k.spinBlend = 1.0f;
        Give(kObjTailMeshA, kModelSpreadA);
        Give(kObjTailMeshB, kModelSpreadB);
    } else {
        Blend(kModelBentA, kModelSpreadA, kModelBlendA, k.spinBlend);
        Blend(kModelBentB, kModelSpreadB, kModelBlendB, k.spinBlend);
        Give(kObjTailMeshA, kModelBlendA);
        Give(kObjTailMeshB, kModelBlendB);
    }
    if (spinA != nullptr && spinB != nullptr) {
        // The turn per call grows from 819 at blend 0 through 2457 at 0.5 to 4096 at 1. The second
        // joint is derived from the first, up to half a turn (32768) away, which overwrites its
        // own settled angle.
        spinA->ang.x += static_cast<int32_t>((k.spinBlend * 0.8f + 0.2f) * 4096.0f);
        spinB->ang.x = spinA->ang.x + static_cast<int32_t>(k.spinBlend * 32768.0f);
    }
}

namespace {

void DrawAgain(PlayerWork* player) {
    const AnimCtrl& anim = player->anim;
    if (anim.mode == kAnimModeBlending) {
        if (anim.link != nullptr) DrawAction(anim.link, anim.frame);
    } else if (ACTION* action = ActionOf(player, anim.reqAnim)) {
        DrawAction(action, anim.frame);
    }
}

// Two faded copies of the body with the tail joints turned back by a step each.
void TailAfterImages(TaskWork* work, PlayerWork* player, uint16_t a) {
    const bool forced = (KipoStateOf(work).state2 & kKipoState2ForcedFlyingLook) != 0;
    if (PlayerNumberOf(work) != 0 && !forced) return;
    KipoScratch& k = KipoScratchOf(player);
    int32_t first = kObjSpinA;
    int32_t step = 0;
    if (Flying(a, work)) {
        first = kObjRotorA;
        // In flight each copy lies 0x2000 further back until the timer reaches 0.4, then the step
        // shrinks to 0 at 1. At 0.7 it is 0.3 / 0.6 * 8192, about 4096.
        step = k.flightTimer < kSlowRotorShare
                   ? kAfterImageStepFly
                   : static_cast<int32_t>((1.0f - k.flightTimer) / 0.6f * 8192.0f);
    } else if (k.spinBlend != 0.0f) {
        step = static_cast<int32_t>(k.spinBlend * 8192.0f);
    } else {
        step = kAfterImageStepRest;
    }
    OBJECT* x = KipoObject(first);
    OBJECT* y = KipoObject(first + 1);
    if (x == nullptr || y == nullptr) return;
    // The copies are made by turning the live joints, so angles and material masks are saved and
    // put back. Otherwise the steps would leak into the next KipoTailPair and the extra bit into
    // later drawing.
    const int32_t keptX = x->ang.x;
    const int32_t keptY = y->ang.x;
    const uint32_t andMask = hxGetMaterialAndMask();
    const uint32_t orMask = hxGetMaterialOrMask();
    hxSetMaterialAttrMask(andMask, orMask | kAfterImageBit);
    for (int i = 0; i < 2; ++i) {
        if (!IsGamePaused()) {
            x->ang.x -= step;
            y->ang.x -= step;
        }
        DrawAgain(player);
    }
    hxSetMaterialAttrMask(andMask, orMask);
    x->ang.x = keptX;
    y->ang.x = keptY;
    x->ang.z = kTailZ;
    y->ang.z = kTailZ;
    // The change to 38 comes after the body is drawn, so it shows from the next display call.
    if (player->anim.reqAnim == 37 && k.flightTimer >= kSlowRotorShare) {
        player->anim.reqAnim = 38;
        player->anim.mode = kAnimModeBlending;
    }
}
void DrawBody(TaskWork* work, PlayerWork* player, int32_t a, bool grounded) {
    AnimCtrl& anim = player->anim;
    if (work->extension != nullptr && work->extension->actionQueue != nullptr) {
        SetDepthCompare(3);
        DrawCharScriptedAction(work);
        ResetDepthCompare();
        return;
    }
    if (anim.mode == kAnimModeBlending) {
        if (anim.link != nullptr) DrawAction(anim.link, anim.frame);
        return;
    }
    int32_t shown = a;
    if (work->flags & kTaskWorkRolled) {
        KipoTaskState& s = KipoStateOf(work);
        if (!IsGamePaused()) ++s.rolledFrames;
        // The mask tests bits 0 and 4: counts 1 to 15 alternate between the flicker and the
        // requested animation, and 16 to 31 show the flicker throughout. The count stands still in
        // a pause, which holds the picture.
        if (s.rolledFrames & 0x11) shown = kBallFlickerAnim;
    }
    if (ACTION* action = ActionOf(player, shown)) DrawAction(action, anim.frame);
    if (a == kBallAnim && grounded) {
        ACTION* action = ActionOf(player, anim.reqAnim);
        if (action == nullptr) return;
        const uint32_t andMask = hxGetMaterialAndMask();
        const uint32_t orMask = hxGetMaterialOrMask();
        hxSetMaterialAttrMask(andMask, orMask | kAfterImageBit);
        DrawAction(action, FrameBehind(action, anim.frame, 2.0f));
        DrawAction(action, FrameBehind(action, anim.frame, 4.0f));
        hxSetMaterialAttrMask(andMask, orMask);
    }
}

} // namespace

void KipoDisplay(Task* task) {
    TaskWork* work = task->work;
    MotionWork* motion = task->motionWork;
    PlayerWork* player = motion != nullptr ? motion->playerWork : nullptr;
    // Culling comes before the state changes, so off screen the tail and the rolled-frame count
    // are not stepped here.
    if (work == nullptr || player == nullptr || !IsSphereVisible(&work->position, kDisplayRadius)) return;
    SetupLighting(2);
    KipoScratch& k = KipoScratchOf(player);
    if (KipoStateOf(work).state2 & kKipoState2ForcedFlyingLook) {
        k.flightTimer = 0.0f;
        k.spinBlend = 1.0f;
    }
    const AnimCtrl& anim = player->anim;
    const int32_t a = anim.mode == kAnimModeBlending ? anim.curAnim : anim.reqAnim;
    // Bit 2 hides the model alone; the lighting reset and the paused shadow below still run.
    if (!(work->userWord & 2)) {
        if (TEXLIST* list = GetCharacterTexList(kCharacterId)) SetTexList(list);
        SaveControlFlags();
        hxSetControlFlags(16);
        SetMaterialARGB(1.0f, 1.0f, 1.0f, 1.0f);
        hxPushMatrix(nullptr);
        // The model turns about its middle, half the height along the player's own up direction.
        // The same point goes into the collision shape, where KipoTailTipTrails reads it as the
        // centre.
        VECTOR c{0.0f, player->params.height * 0.5f, 0.0f};
        LocalToWorldVector(work, &c);
        c = {c.x + work->position.x, c.y + work->position.y, c.z + work->position.z};
        hxTranslateV(nullptr, &c);
        if (work->collision != nullptr) work->collision->shapes[0].offset = c;
        // KipoTailTipTrails repeats this Z, X, Y order; change both together or the trails leave
        // the drawn tail. A y angle of 0x8000 means no turn, so the call is skipped.
        if (work->angle.z != 0) hxRotateZ(nullptr, work->angle.z);
        if (work->angle.x != 0) hxRotateX(nullptr, work->angle.x);
        if (work->angle.y != 0x8000) hxRotateY(nullptr, 0x8000 - work->angle.y);
        const bool grounded = actionkit::Grounded(work);
        if (a == kBallAnim && grounded) {
            hxTranslate(nullptr, 0.0f, -1.0f, 0.0f);
            hxRotateZ(nullptr, 0x2000);
            hxScale(nullptr, 0.7f, 1.1f, 0.8f);
        }
        DrawBody(work, player, a, grounded);
        TailAfterImages(work, player, static_cast<uint16_t>(a));
        // Stepping follows drawing, so the body and its after-images share the same joint angles.
        // A pause freezes the tail.
        if (!IsGamePaused()) KipoTailPair(work, player, static_cast<uint16_t>(a));
        hxPopMatrix1();
        ResetMaterialColor();
        RestoreControlFlags();
    }
    SetupLighting(0);
    if (IsGamePaused()) DrawCharacterShadow(work, &player->ground);
}

void KipoRotorParts(TaskWork* work, PlayerWork* player) {
    OBJECT* a = KipoObject(kObjRotorA);
    OBJECT* b = KipoObject(kObjRotorB);
    if (a == nullptr || b == nullptr) return;
    const int32_t s = GetFrameEndState().frameRateValue == 2 ? 4096 : 2048;
    const int32_t x = a->ang.x;
    const int32_t byte = KipoScratchOf(player).flightTimer < kSlowRotorShare ? ((x + s) >> 8) & 0xFF
                                                                             : ((x + s / 2) >> 8) & 0xFF;
    // Joint A moves on a grid of 1024 and joint B on one of 2048. From angle 0 with a turn of
    // 1024, byte is 4, so A goes to 1024 and B stays at 0; the next call puts both at 2048.
    a->ang.x = (byte << 8) & 0xFC00;
    b->ang.x = (byte >> 3) * 2048;
    VECTOR& scale = a->scl;
    // Descending widens and flattens the rotor by 0.02 a call, up to 1.3 by 0.7; otherwise it
    // returns to 1. Testing x alone is enough to clamp, because y changes by the opposite amount.
    if (KipoStateOf(work).flightInput == -1) {
        scale.x += 0.02f;
        scale.y -= 0.02f;
    } else {
        scale.x -= 0.02f;
        scale.y += 0.02f;
    }
    if (scale.x < 1.0f) {
        scale.x = 1.0f;
        scale.y = 1.0f;
    } else if (scale.x > 1.3f) {
        scale.x = 1.3f;
        scale.y = 0.7f;
    }
    scale.z = scale.x;
    b->scl = {scale.x, scale.y, scale.x};
}

// Bends a tail 8 units long into two opposite arcs that meet at d. That point travels from 0
// towards 8 over half a turn of the angle, and the second half mirrors the shape. h and g are the
// source lengths that feed each arc: at angle 0x4000 and amplitude 0.4, d is 4 and h about 4.91.
void KipoBendTailVertices(const VECTOR* src, VECTOR* dst, int32_t angle, float amplitude, uint32_t count) {
    const float a = amplitude;
    const int32_t ap = angle < 0x8000 ? angle : angle - 0x8000;
    const float d = static_cast<float>(ap) * 8.0f / 32768.0f;
    const float e = 8.0f - d;
    constexpr float kPi = 3.141592f;
    const float h = (1.0f - a) * d + a * d * kPi / 2.0f;
    const float g = (1.0f - a) * e + a * e * kPi / 2.0f;
    const bool first = angle < 0x8000;
    for (uint32_t i = 0; i < count; ++i) {
        const float x = src[i].x;
        const float y = src[i].y;
        float X = x;
        float Y = 0.0f;
        // Points before the root are not bent. At angle 0 h is 0, so points from x = 0 on miss the
        // first arc and x / h is not evaluated.
        if (x < 0.0f) {
            X = x;
        } else if (x < h) {
            const int32_t r = static_cast<int32_t>(x / h * 32768.0f);
            Y = a * hxSin(r) * d / 2.0f;
            X = (1.0f - hxCos(r)) * d / 2.0f;
            // The half angle turns the thickness with the curve. At r = 0, r2 is 45 degrees and a
            // point at height y lands at X = -y, height 0; at the middle of the arc r2 is 90
            // degrees and y is simply added to the curve.
            const int32_t r2 = (r + 0x4000) >> 1;
            const float cs = 2.0f * y * hxCos(r2) * hxSin(r2);
            if (first) {
                X -= cs;
            } else {
                Y = -Y;
                X += cs;
            }
            Y -= 2.0f * y * hxCos(r2) * hxCos(r2);
        } else if (g == 0.0f) {
            X = (x - h) + d;
        } else {
            const int32_t r = static_cast<int32_t>((x - h) / g * 32768.0f);
            // Running t from 0x10000 down to 0x8000 puts this arc on the other side of the axis,
            // from X = d, where the first one ended, to 8.
            const int32_t t = 0x10000 - r;
            Y = a * hxSin(t) * e / 2.0f;
            X = (1.0f - hxCos(t)) * e / 2.0f + d;
            const int32_t r2 = (0x4000 - t) >> 1;
            const float cs = 2.0f * y * hxCos(r2) * hxSin(r2);
            if (first) {
                X += cs;
            } else {
                Y = -Y;
                X -= cs;
            }
            Y -= 2.0f * y * hxCos(r2) * hxCos(r2);
        }
        dst[i] = {1.15f * X, y + Y, src[i].z};
    }
}

void KipoTailBend() {
    static constexpr uint32_t kSteps[4] = {1792, 1280, 2048, 1536};
    // The speed changes with each full turn: 1792 lasts about 37 calls, then 1280 about 51, and
    // the table repeats after four turns.
    g_bendPhase += kSteps[(g_bendPhase & 0x30000) >> 16];
    MODEL* source = KipoModel(kModelBendSource);
    MODEL* a = KipoModel(kModelBentA);
    MODEL* b = KipoModel(kModelBentB);
    if (source == nullptr || a == nullptr || b == nullptr) return;
    const uint32_t n = std::min({source->pointCount, a->pointCount, b->pointCount});
    KipoBendTailVertices(source->points, a->points, static_cast<int32_t>(g_bendPhase & 0xFF00),
                         kBendAmplitude, n);
    RebuildFaceNormals(a);
    RebuildVertexNormals(a);
    // The second half of the tail runs 20480 ahead, and the mask drops the carry so the angle
    // stays below 0x10000.
    KipoBendTailVertices(source->points, b->points, static_cast<int32_t>((g_bendPhase + 20480) & 0xFF00),
                         kBendAmplitude, n);
    RebuildFaceNormals(b);
    RebuildVertexNormals(b);
    Give(kObjTailMeshA, kModelBentA);
    Give(kObjTailMeshB, kModelBentB);
}

// Resets joints and models only; the spin blend and the bend phase keep their values.
void KipoResetTailParts() {
    for (int32_t n : {kObjSpinA, kObjSpinB})
        if (OBJECT* o = KipoObject(n)) o->ang.x = 0;
    Give(kObjTailMeshA, kModelRestA);
    Give(kObjTailMeshB, kModelRestB);
}
