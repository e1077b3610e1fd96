/*
 * Draws the current land table, limiting the work to what lies near the view. MakeLandDrawList
 * lists the entries that reach a sphere ahead of the camera, then resizes the sphere for its next
 * call by how many logic frames are due. DrawLand walks that list, placing each entry with its own
 * matrix and choosing its draw path, and then handles the animated entries. The list points into
 * the table and is kept between calls, so it must be rebuilt or emptied when the table changes.
 */
#include "collision/landdraw.h"

#include "collision/camera.h"
#include "collision/camerastate.h"
#include "collision/landtable.h"
#include "event/event.h"
#include "fenwold/display.h"
#include "gamedraw.h"
#include "gamestate.h"
#include "leveltables.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/objectdraw.h"
#include "mainloop.h"
#include "player/player.h"
#include "stageload.h"
#include "task.h"

namespace {

constexpr int kDrawListCap = 1024;
constexpr float kDefaultMinRadius = 200.0f;
constexpr float kShrink = 0.9f;
constexpr float kGrow = 1.05f;
constexpr int32_t kGrowAfterFrames = 60;
constexpr float kSortNearSq = 14400.0f; // 120 units
constexpr float kWaterBias = -17952.0f;
constexpr float kStrongBias = -37952.0f;
constexpr uint32_t kSpecialDrawBits =
    kLandWater | kLandNoWaterBias | kLandStrongBias | kLandWaterB | kLandLateFlag | kLandSortNear;
constexpr int32_t kDepthLessEqual = 3;
constexpr int32_t kDepthLess = 1;

const LANDENTRY* DrawList[kDrawListCap];
int32_t g_drawCount = 0;
float LandDrawRadius = 0.0f;
int32_t g_adaptive = 0;
// Counts frames with fewer than two logic frames due. Exactly two leaves it alone; more than two,
// or a changed far clip, returns it to 0.
int32_t g_growthCounter = 0;
float g_previousFarClip = 0.0f;
float g_minRadius = kDefaultMinRadius;
LandDrawDepthRanges g_depthRanges{};
bool g_depthRangesSet = false;

// Runs after the minimum radius is reset and before the radius is used, so clearing g_adaptive
// here restores the full far clip in the same call. Where no rule clears it the shrunken radius
// stays in use: level 10, act 2 with kCharacterTorvo keeps it, with a floor of 400.
void ApplyLevelRule(const GameStateWords& gs) {
    const int32_t level = gs.level, act = gs.act;
    const int32_t character = GetPlayerCharacter(0);
    switch (level) {
    case 1:
    case 5:
        if (act == 0)
            g_minRadius = 800.0f;
        else
            g_adaptive = 0;
        break;
    case 7:
    case 17:
        if (character == kCharacterBrudo || act == 2) g_adaptive = 0;
        break;
    case 8:
        if (act == 2 || act == 3) g_adaptive = 0;
        break;
    case 9:
        if (character == kCharacterBrudo || act == 0 || act == 2 || act == 3) g_adaptive = 0;
        break;
    case 10:
        if (character != kCharacterTorvo || act == 0)
            g_adaptive = 0;
        else if (act == 2)
            g_minRadius = 400.0f;
        break;
    case 18:
        if (character == kCharacterDunmo) g_adaptive = 0;
        break;
    case 2:
    case 3:
    case 4:
    case 6:
    case 12:
    case 19:
    case 20:
    case 21:
        g_adaptive = 0;
        break;
    default:
        if (level >= 25 && level <= 35) g_adaptive = 0;
        break;
    }
}

void DrawLandEntry(const OBJECT* o, const LANDENTRY* e) {
    MODEL* m = o->model;
    // The centre is passed as the model holds it, without the object's position, so the caller
    // must have placed the matrix first.
    if (m == nullptr || !IsSphereVisible(&m->centre, m->radius)) return;
    uint32_t f = e->attributes;
    if (!(f & kSpecialDrawBits)) {
        DrawModelBySize(m);
        return;
    }
    DrawState& ds = GetDrawState();
    if (f & kLandStrongBias)
        ds.sortBias = kStrongBias;
    else if ((f & kLandWater) && !(f & kLandNoWaterBias))
        ds.sortBias = kWaterBias;
    // An entry exempt from the water bias also counts as late, which makes its mode 4 unless a
    // branch below picks another. Only the local copy of the attributes changes.
    if (f & kLandNoWaterBias) f |= kLandLateFlag;
    const int32_t late = (f & kLandLateFlag) ? 4 : 1;
    if (f & kLandSortNear) {
        float d = 0.0f;
        if (CameraTaskWork) {
            const VECTOR& c = CameraTaskWork->position;
            const float dx = o->pos.x - c.x, dy = o->pos.y - c.y, dz = o->pos.z - c.z;
            d = dx * dx + dy * dy + dz * dz;
        }
        if (CameraTaskWork && d < kSortNearSq)
            DrawModelPolySortedClip(m, (f & kLandLateFlag) ? 0 : 1, 1.0f);
        else
            LateDrawModelClip(m, late, 1.0f);
    } else if (f & kLandWater) {
        LateDrawModelClip(m, 0, 1.0f);
    } else {
        LateDrawModelClip(m, late, 1.0f);
    }
    // The bias is shared draw state, and without this reset the models drawn next would inherit
    // it. The returns above come before it is set.
    ds.sortBias = 0.0f;
}

void DrawLandEntries() {
    const LANDTABLE* t = GetCurrentLandTable();
    if (t == nullptr) return;
    MATRIX saved;
    hxGetMatrix(&saved);
    ResetColorRamp();
    const bool oneList = (t->flags & (kLandLoadTexList | kLandLoadArchive)) != 0;
    if (oneList) SetTexList(t->texList);
    const LandDrawDepthRanges r = g_depthRanges;
    for (int32_t k = 0; k < g_drawCount; ++k) {
        // The list was filled from the table's end, so reading it backwards gives table order.
        // Tables with one shared texture list are drawn from the last entry to the first instead.
        const LANDENTRY* e = DrawList[oneList ? k : g_drawCount - 1 - k];
        const OBJECT* o = e->object;
        if (g_depthRangesSet) {
            if (e->attributes & kLandSecondClip)
                SetNearFarClip(r.nearSecond, r.farSecond);
            else
                SetNearFarClip(r.nearPlain, r.farPlain);
        }
        hxTranslate(nullptr, o->pos.x, o->pos.y, o->pos.z);
        hxRotateXYZ(nullptr, o->ang.x, o->ang.y, o->ang.z);
        DrawLandEntry(o, e);
        // Translation and rotation build on the current matrix, so it is put back after each
        // entry; otherwise the placements would add up.
        hxSetMatrix(nullptr, &saved);
    }
    if (g_depthRangesSet) SetNearFarClip(r.nearPlain, r.farPlain);
}

void DrawLandAnimEntries() {
    const LANDTABLE* t = GetCurrentLandTable();
    if (IsGamePaused() || t == nullptr || !(t->flags & kLandLoadAnimatedLists) || t->animCount <= 0) return;
    SetTexList(t->animEntries[0].texList ? t->animEntries[0].texList : t->texList);
    for (int16_t i = 0; i < t->animCount; ++i) {
        LANDANIMENTRY& a = t->animEntries[i];
        if (a.action == nullptr) continue;
        // At clip level 0 the action is drawn at its current frame; at higher levels only its
        // object is drawn, without the motion.
        if (ClipLevel == 0)
            DrawActionSortedEx(a.action, a.frame, 0, 1);
        else if (a.action->object)
            DrawObjectSortedClip(a.action->object, 0, 1.0f);
    }
}

bool AnimDrawn() {
    const GameStateWords& gs = GetGameState();
    return ClipLevel < 2 || (gs.level == 33 && gs.act == 3);
}

void DrawLand(bool advance) {
    SetDefaultDepthCompare(kDepthLessEqual);
    ResetDepthCompare();
    DrawLandEntries();
    if (advance && ClipLevel < 1) AdvanceLandAnimEntries();
    if (AnimDrawn()) DrawLandAnimEntries();
    SetDefaultDepthCompare(kDepthLess);
    ResetDepthCompare();
}

} // namespace

void ClearLandDrawList() {
    g_drawCount = 0;
}

float GetLandDrawRadius() {
    return LandDrawRadius;
}

int32_t MakeLandDrawList() {
    const float farClip = hxGetFarClip();
    if (EV_IsPlaying()) g_adaptive = 0;
    if (farClip != g_previousFarClip) {
        g_adaptive = 0;
        g_growthCounter = 0;
    }
    g_minRadius = kDefaultMinRadius;
    ApplyLevelRule(GetGameState());
    if (!g_adaptive) LandDrawRadius = farClip;
    // The sphere has half the draw radius and is centred that far ahead, so it spans from the
    // camera to the full radius: 900 gives a centre 450 ahead and a reach of 450.
    const float h = LandDrawRadius * 0.5f;
    VECTOR centre{0.0f, 0.0f, 0.0f};
    if (CameraTaskWork) {
        MATRIX m;
        hxUnitMatrix(&m);
        if (CameraTaskWork->angle.y) hxRotateY(&m, CameraTaskWork->angle.y);
        if (CameraTaskWork->angle.x) hxRotateX(&m, CameraTaskWork->angle.x);
        const VECTOR ahead{0.0f, 0.0f, -h};
        hxTransformPoint(&m, &ahead, &centre);
        centre = {centre.x + CameraTaskWork->position.x, centre.y + CameraTaskWork->position.y,
                  centre.z + CameraTaskWork->position.z};
    }
    g_drawCount = 0;
    const LANDTABLE* t = GetCurrentLandTable();
    // Without a table the index starts at -1 and the list stays empty. If more than 1024 entries
    // match, those closest to the table's start are left out.
    for (int32_t i = t ? t->entryCount - 1 : -1; i >= 0 && g_drawCount < kDrawListCap; --i) {
        const LANDENTRY& e = t->entries[i];
        if (e.groupMask != 0 && !(e.groupMask & LandGroupMask)) continue;
        if (!(e.attributes & kLandDrawn) || e.object == nullptr) continue;
        const float dx = e.centre.x - centre.x, dy = e.centre.y - centre.y, dz = e.centre.z - centre.z;
        const float reach = h + e.radius;
        // Entries with the second clip range skip the distance test. For the others, h = 450 and
        // an entry radius of 50 accept centres up to 500 away.
        if ((e.attributes & kLandSecondClip) || dx * dx + dy * dy + dz * dz <= reach * reach)
            DrawList[g_drawCount++] = &e;
    }
    // The list is already built, so the new radius counts from the next call. With a far clip of
    // 1000 one late frame gives 900; the 61st on-time frame gives 945, the next 992.25 and the
    // next about 1041.9, which is past the far clip, so g_adaptive is cleared and the radius
    // returns to 1000.
    const int32_t due = GetFrameEndState().logicFramesDue;
    if (due > 2) {
        LandDrawRadius *= kShrink;
        if (LandDrawRadius < g_minRadius) LandDrawRadius = g_minRadius;
        g_adaptive = 1;
        g_growthCounter = 0;
    } else if (due < 2) {
        if (++g_growthCounter > kGrowAfterFrames) {
            LandDrawRadius *= kGrow;
            if (!(farClip > LandDrawRadius)) g_adaptive = 0;
        }
    }
    g_previousFarClip = farClip;
    return g_drawCount;
}

void AdvanceLandAnimEntries() {
    const LANDTABLE* t = GetCurrentLandTable();
    if (t == nullptr || !(t->flags & kLandLoadAnimatedLists)) return;
    for (int16_t i = 0; i < t->animCount; ++i) {
        LANDANIMENTRY& a = t->animEntries[i];
        const float next = a.frame + a.frameStep;
        // With 30 frames and a step of 1 the limit is 28, so frame 27 is followed by 0.
        a.frame = next < a.frameCount - a.frameStep - 1.0f ? next : 0.0f;
    }
}

void LandTableDraw(Task*) {
    ResetMaterialColor();
    SaveMaterialAttr();
    if (IsLandDrawOn() && !IsGamePaused()) {
        if (CameraTaskWork && Camera.ready) {
            MakeLandDrawList();
            DrawLand(true);
        } else if (ClipLevel < 1) {
            // Nothing is drawn until the camera is ready, but the animations still move on.
            AdvanceLandAnimEntries();
        }
    }
    RestoreMaterialAttr();
    ResetMaterialColor();
}

void LandTableDisplay(Task*) {
    ResetMaterialColor();
    SaveMaterialAttr();
    if (IsLandDrawOn() && !IsGamePaused()) {
        MakeLandDrawList();
        DrawLand(false);
    }
    RestoreMaterialAttr();
    ResetMaterialColor();
}

void SetLandDrawDepthRanges(float nearPlain, float farPlain, float nearSecond, float farSecond) {
    g_depthRanges = LandDrawDepthRanges{nearPlain, farPlain, nearSecond, farSecond};
    g_depthRangesSet = true;
}

void ClearLandDrawDepthRanges() {
    g_depthRangesSet = false;
}

bool GetLandDrawDepthRanges(LandDrawDepthRanges* out) {
    if (!g_depthRangesSet) return false;
    if (out != nullptr) *out = g_depthRanges;
    return true;
}
