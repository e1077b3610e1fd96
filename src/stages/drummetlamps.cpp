/*
 * Draws and animates a stage's light fixtures as tasks. An exec's set-up pass turns placement
 * values into working state and installs its display function; later passes step that state and
 * call the same display function directly. TaskWork fields are reused, so a scale or user field
 * may hold an angle, a tilt or a heap pointer. The models come from shared art, so changed
 * attribute and control flags are put back after drawing, and the flickering sign works on a
 * private material copy.
 */
#include "stages/drummetlamps.h"

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "content/drummet.h"
#include "gameheap.h"
#include "host/random.h"
#include "lib3d/controlflags.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "objects/explosions.h"
#include "objects/placedobject.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "stages/drummet.h"
#include "task.h"
#include "taskmode.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// The egg sign's fade (its sub-mode): fading toward the side the last coin chose, or held at that end
// until the coin turns.
enum EggSignFade : uint8_t { kSignFading = 0, kSignHeld = 1 };

constexpr uint32_t kBoxKind = 4;
constexpr float kRangeSq = 250000.0f;
constexpr uint32_t kAnimAttr = 0x100000u;
constexpr int32_t kBlendSrc = 8, kBlendAdd = 10, kBlendNormal = 6;
constexpr float kAnimColour[4] = {0.5f, 1.0f, 1.0f, 1.0f};
constexpr float kAnimSortBias = -38952.0f;
constexpr int32_t kLateViewTest = 4;
constexpr float kMinLampScale = 0.1f, kGlareSize = 0.75f;
// The mask keeps the low 26 bits of the attribute word and drops the top six; the second value
// then turns on bits 31, 26 and 20.
constexpr uint32_t kSignAttrClear = 0x03FFFFFFu, kSignAttrSet = 0x84100000u;
constexpr uint32_t kSignDrawClear = 0x220u;

CollisionShape Shape(uint8_t form, VECTOR at, float a, float b, float c) {
    return CollisionShape{0, form, 0x77, 0, 0, at, a, b, c, 0.0f, {0, 0, 0}};
}

void PlaceTurned(const TaskWork* w) {
    hxTranslateV(nullptr, &w->position);
    RotateAnglesYXZ(&w->angle);
}

// The glowing panel: the frame counter in userByte.
void AnimPanelDisplay(Task* task) {
    if (DrawsSkipped()) return;
    TaskWork* w = task->work;
    OBJECT* panel = GetDrummetArt().animPanel;
    MATERIAL& m = panel->model->materials[0];
    // Only the low 16 bits, the texture number, are replaced. The counter moves once per draw, so
    // the animation stands still while draws are skipped.
    m.texture = (m.texture & 0xFFFF0000u) | uint32_t(w->userByte % kDrummetAnimCount);
    ++w->userByte;
    // The material belongs to the shared panel model; without this saved copy the added bit would
    // stay set after the draw.
    const uint32_t saved = m.attrFlags;
    m.attrFlags |= kAnimAttr;
    const ARGBColor colour = GetDrawState().materialColor;
    SetMaterialColor(kAnimColour);
    SetBlendMode(0, kBlendSrc);
    SetBlendMode(1, kBlendAdd);
    SetTexList(DrummetAnimTexList.textures != nullptr ? &DrummetAnimTexList : GetDrummetArt().objectTexList);
    hxPushCurrentMatrix();
    hxTranslateV(nullptr, &w->position);
    hxRotateXYZ(nullptr, w->angle.x, w->angle.y, w->angle.z);
    hxScale(nullptr, w->scale.x, w->scale.y, w->scale.z);
    GetDrawState().sortBias = kAnimSortBias;
    // The clip test takes one factor, so the largest axis is passed: scales of 1, 3 and 2 give 3.
    LateDrawObjectClip(panel, kLateViewTest, std::max({w->scale.x, w->scale.y, w->scale.z}));
    GetDrawState().sortBias = 0.0f;
    hxPopMatrix1();
    const float back[4] = {colour.a, colour.r, colour.g, colour.b};
    SetMaterialColor(back);
    SetBlendMode(0, kBlendSrc);
    SetBlendMode(1, kBlendNormal);
    m.attrFlags = saved;
}

void FittingDisplay(const TaskWork* w, const OBJECT* fitting) {
    if (DrawsSkipped()) return;
    SetTexList(GetDrummetArt().objectTexList);
    hxPushCurrentMatrix();
    PlaceTurned(w);
    LateDrawObjectClip(fitting, kLateViewTest, 1.0f);
    hxPopMatrix1();
}
void Light1Display(Task* task) {
    FittingDisplay(task->work, GetDrummetArt().light1);
}
void Light2Display(Task* task) {
    FittingDisplay(task->work, GetDrummetArt().light2);
}

// The standing lamp: the head tilt in user1.
void StandLightDisplay(Task* task) {
    if (DrawsSkipped()) return;
    TaskWork* w = task->work;
    const OBJECT* stand = GetDrummetArt().standLight;
    const OBJECT* head = stand->child;
    SetTexList(GetDrummetArt().objectTexList);
    hxPushCurrentMatrix();
    PlaceTurned(w);
    DrawModelClip(stand->model, 1.0f);
    if (head != nullptr) {
        hxTranslateV(nullptr, &head->pos);
        // The tilt adds to the head's own x angle, so 0 leaves the head as modelled.
        hxRotateXYZ(nullptr, head->ang.x + w->user1.i, head->ang.y, head->ang.z);
        LateDrawModelClip(head->model, 1, 1.0f);
    }
    hxPopMatrix1();
}

// The lamps: the type in userByte, the glare position in user0 (a heap VECTOR), the glare turn in scale.y
// (as an integer), the uniform scale in scale.x.
bool FindNode(const OBJECT* node, const OBJECT* target, MATRIX m, VECTOR* out) {
    // Depth-first search. The matrix comes by value, so siblings each start from the parent's
    // matrix, while children start from "here", which already holds this node's move and turn.
    // With no match, out is left untouched.
    for (; node != nullptr; node = node->sibling) {
        MATRIX here = m;
        hxTranslateV(&here, &node->pos);
        if ((node->flags & kObjRotateYXZ) != 0)
            hxRotateYXZ(&here, node->ang.x, node->ang.y, node->ang.z);
        else
            hxRotateXYZ(&here, node->ang.x, node->ang.y, node->ang.z);
        if (node == target) {
            const VECTOR origin{0.0f, 0.0f, 0.0f};
            // A node's place is where its local origin lands: a child 2 up under a node 3 up, both
            // unturned, comes out 5 above the root.
            hxTransformPoint(&here, &origin, out);
            return true;
        }
        if (FindNode(node->child, target, here, out)) return true;
    }
    return false;
}

// The glare node's world position under the lamp's placement.
VECTOR FindNodePosition(const TaskWork* w, const OBJECT* tree, const OBJECT* target) {
    // Repeats the transform LampDisplay draws with, so the glare sits on the drawn lamp. The scale
    // must have passed through LampScale first: a raw 0 would pull the node onto the lamp's
    // origin.
    MATRIX m;
    hxUnitMatrix(&m);
    hxTranslateV(&m, &w->position);
    hxRotateY(&m, w->angle.y);
    hxScale(&m, w->scale.x, w->scale.x, w->scale.x);
    // The lamp's own position is the answer when the target is not in the tree.
    VECTOR at = w->position;
    FindNode(tree, target, m, &at);
    return at;
}

void LampFree(Task* task) {
    GameFree(task->work->user0.p);
    task->work->user0.p = nullptr;
}

void LampDisplay(Task* task) {
    if (DrawsSkipped()) return;
    TaskWork* w = task->work;
    const DrummetArt& art = GetDrummetArt();
    SetTexList(art.objectTexList);
    hxPushCurrentMatrix();
    hxTranslateV(nullptr, &w->position);
    hxRotateY(nullptr, w->angle.y);
    hxScale(nullptr, w->scale.x, w->scale.x, w->scale.x);
    DrawObjectClip(art.lamps[w->userByte], w->scale.x);
    hxPopMatrix1();
    if (const auto* at = static_cast<const VECTOR*>(w->user0.p)) {
        const auto turn = static_cast<int32_t>(w->scale.y);
        // A unit vector in the horizontal plane: turn 0 points along +x, and 0x4000, a quarter
        // turn, along -z.
        const VECTOR direction{hxCos(turn), 0.0f, -hxSin(turn)};
        DrawLightGlare(at, &direction, kGlareSize, art.glareColour);
    }
}

void LampExec(Task* task, uint8_t type) {
    if (DrawsSkipped()) return;
    if (CheckRangeOutDist(task, kRangeSq) != 0) return;
    TaskWork* w = task->work;
    if (w->mode == kTaskSetUp) {
        w->userByte = type;
        w->scale.x = LampScale(w->scale.x);
        w->scale.y = 0.0f;
        const DrummetArt& art = GetDrummetArt();
        // The position is worked out once, so a lamp moved later would leave its glare behind. If
        // the allocation fails, the lamp carries on without a glare position or a destructor.
        if (auto* at = static_cast<VECTOR*>(GameMalloc(sizeof(VECTOR)))) {
            *at = FindNodePosition(w, art.lamps[type], art.lampGlareNodes[type]);
            w->user0.p = at;
            task->destructor = LampFree;
        }
        task->display = LampDisplay;
        w->mode = kTaskRunning;
    }
    // 0xFC00 plus 0x400 is 0x10000, which the mask brings back to 0. Whole numbers up to 0xFFFF
    // are exact in a float, so the angle loses nothing there.
    w->scale.y = float((static_cast<int32_t>(w->scale.y) + kLampGlareTurn) & 0xFFFF);
    LampDisplay(task);
}

// The sign: the direction in userByte, the hold in subMode, the phase in user1, the panel copy in user0.
MODEL* CopyModelWithMaterials(const MODEL* model) {
    // A shallow copy: only the material array is new, and other pointers still refer to the source
    // model, which must outlive the copy. If either allocation fails, the other block is released
    // and null returned. Room for one material is asked for even when the count is 0.
    auto* copy = static_cast<MODEL*>(GameMalloc(sizeof(MODEL)));
    auto* materials =
        static_cast<MATERIAL*>(GameMalloc(sizeof(MATERIAL) * std::max<size_t>(1, model->materialCount)));
    if (copy == nullptr || materials == nullptr) {
        GameFree(copy);
        GameFree(materials);
        return nullptr;
    }
    *copy = *model;
    std::memcpy(materials, model->materials, sizeof(MATERIAL) * model->materialCount);
    copy->materials = materials;
    return copy;
}

void FreeModelCopy(Task* task) {
    auto* copy = static_cast<MODEL*>(task->work->user0.p);
    if (copy == nullptr) return;
    GameFree(copy->materials);
    GameFree(copy);
    task->work->user0.p = nullptr;
}

void EggSignDisplay(Task* task) {
    if (DrawsSkipped()) return;
    TaskWork* w = task->work;
    const DrummetArt& art = GetDrummetArt();
    auto* copy = static_cast<MODEL*>(w->user0.p);
    const uint32_t flags = hxGetControlFlags();
    hxSetControlFlags(flags & ~kSignDrawClear);
    SetTexList(art.objectTexList);
    hxPushCurrentMatrix();
    PlaceTurned(w);
    DrawModelClip(art.signBody->model, 1.0f);
    // Without a private copy the shared panel is drawn, so the sign still shows but does not
    // flicker.
    LateDrawModelClip(copy != nullptr ? copy : art.signPanel->model, 0, 1.0f);
    LateDrawModelClip(art.signFront->model, 1, 1.0f);
    hxPopMatrix1();
    hxSetControlFlags(flags);
}

} // namespace

// Converts degrees to a circle of 65536 steps, dropping fractions toward zero: 45 gives 8192 and
// -90 gives -16384.
int32_t StandLightTilt(float degrees) {
    return static_cast<int32_t>(degrees * 65536.0f / 360.0f);
}

// Exactly kMinLampScale is kept. NaN needs its own test because its comparison with the minimum is
// false, which would let it through as a scale.
float LampScale(float parameter) {
    return parameter < kMinLampScale || std::isnan(parameter) ? 1.0f : parameter;
}

// A coin that matches the direction moves the phase only while fading; a different coin turns the
// direction and restarts the fade, even from a held end. From 0, fifteen brightening tosses reach
// 16380; the sixteenth would give 17472, so the phase is set to 16383 and held.
void TossEggSign(TaskWork* w, uint8_t coin) {
    if (coin == w->userByte) {
        if (w->subMode != kSignFading) return;
    } else {
        w->userByte = coin;
        w->subMode = kSignFading;
    }
    const int32_t phase = w->user1.i + (coin == SignBrightening ? kSignPhaseStep : -kSignPhaseStep);
    if (phase < 0 || phase > kSignPhaseTop) {
        w->user1.i = coin == SignBrightening ? kSignPhaseTop : 0;
        w->subMode = kSignHeld;
    } else {
        w->user1.i = phase;
    }
}

// The exec is compared because user1 has other meanings elsewhere, such as the standing lamp's
// tilt.
int32_t GetEggSignPhase(const Task* task) {
    return task != nullptr && task->exec == DrummetEggSignExec ? task->work->user1.i : 0;
}

bool EggSignHasCopy(const Task* task) {
    return task != nullptr && task->exec == DrummetEggSignExec && task->work->user0.p != nullptr;
}

void DrummetAnimPanelExec(Task* task) {
    if (task->work->mode == kTaskSetUp) {
        SetDrummetAnimTexList();
        task->display = AnimPanelDisplay;
        task->work->mode = kTaskRunning;
    }
    AnimPanelDisplay(task);
}

void DrummetLight1Exec(Task* task) {
    if (CheckRangeOutDist(task, kRangeSq) != 0) return;
    if (task->work->mode == kTaskSetUp) {
        task->display = Light1Display;
        task->work->mode = kTaskRunning;
    }
    Light1Display(task);
}

void DrummetLight2Exec(Task* task) {
    if (CheckRangeOutDist(task, kRangeSq) != 0) return;
    TaskWork* w = task->work;
    if (w->mode == kTaskSetUp) {
        const CollisionShape box = Shape(ShapeBox, {0.0f, 6.0f, 0.0f}, 6.0f, 6.0f, 8.0f);
        CreateCollision(task, &box, 1, kBoxKind);
        task->display = Light2Display;
        w->mode = kTaskRunning;
    }
    RegisterCollision(w);
    Light2Display(task);
}

void DrummetStandLightExec(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == kTaskSetUp) {
        // Here scale.x is the tilt in degrees, not a size; StandLightDisplay does not scale by it.
        w->user1.i = StandLightTilt(w->scale.x);
        const CollisionShape cylinder = Shape(ShapeCylinder, {0.0f, 6.0f, 0.0f}, 2.0f, 6.0f, 0.0f);
        CreateCollision(task, &cylinder, 1, kBoxKind);
        task->display = StandLightDisplay;
        w->mode = kTaskRunning;
    }
    RegisterCollision(w);
    StandLightDisplay(task);
}

void DrummetPinLampExec(Task* task) {
    LampExec(task, 0);
}

void DrummetSideLampExec(Task* task) {
    LampExec(task, 1);
}

void DrummetEggSignExec(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == kTaskSetUp) {
        w->userByte = SignDimming;
        w->subMode = kSignFading;
        w->user1.i = 0;
        if (MODEL* copy = CopyModelWithMaterials(GetDrummetArt().signPanel->model)) {
            copy->materials[0].attrFlags = (copy->materials[0].attrFlags & kSignAttrClear) | kSignAttrSet;
            w->user0.p = copy;
            task->destructor = FreeModelCopy;
        }
        task->display = EggSignDisplay;
        w->mode = kTaskRunning;
    }
    // Without a private copy there is no toss, so no random number is drawn and the phase stays at
    // 0.
    if (auto* copy = static_cast<MODEL*>(w->user0.p)) {
        TossEggSign(w, float(host::rand()) / 32768.0f > 0.5f ? SignBrightening : SignDimming);
        // The phase covers a quarter turn, where the sine climbs from 0 to 1: phase 1092 is about
        // 6 degrees and gives an alpha of 27. Only the top byte of the diffuse colour is replaced.
        const auto alpha = static_cast<uint32_t>(std::lround(hxSin(w->user1.i) * 255.0f)) & 0xFFu;
        copy->materials[0].diffuse = (copy->materials[0].diffuse & 0x00FFFFFFu) | alpha << 24;
    }
    EggSignDisplay(task);
}
