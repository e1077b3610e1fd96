/*
 * Moves a set of wall panels through four arrangements, one step for each press of a floor switch.
 * Switches and panels share TeshvanPanels: the first of them to run in a frame advances the common
 * counter and resets gravity, a press changes the arrangement and starts the move, and each panel
 * works out its own place from the counter. A panel that is active in the current arrangement
 * pulls player 0 onto its face by turning gravity. Loading joins the shared state and the
 * destructor leaves it, and the first to join an empty group starts it afresh.
 */
#include "stages/teshvanpanels.h"

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/dynamicland.h"
#include "collision/gravity.h"
#include "content/teshvan.h"
#include "gamestate.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/levelfog.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "player/kipopartner.h"
#include "player/player.h"
#include "player/playertables.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "task.h"
#include "taskmode.h"
#include "vibration.h"

#include <cmath>
#include <cstring>

TeshvanPanelState TeshvanPanels = {};

namespace {

// Sub-mode of a panel: lit while it stands active in the arrangement.
enum PanelGlowMode : uint8_t { kPanelDark = 0, kPanelLit = 1 };

constexpr uint32_t kObjectKind = 4;
constexpr uint32_t kPanelLandAttr = 0x28000001u;
constexpr float kNear = 200.0f;
constexpr uint32_t kWrap = 240, kMoveCounts = 60;
constexpr uint32_t kGlowFlag = 0x2000000u;
constexpr float kUnit = 50.0f;
constexpr float kAngleUnit = 6.2831853f / 65536.0f;
// Rows are slots and columns arrangements, in cells of 50 units across and up. Neighbouring
// columns, and the last with the first, differ by one cell, so every move is a single straight
// slide. Slot 2 goes across 0, -50, -100, -50.
constexpr PanelOffset kOffsets[8][4] = {
    {{0, 0}, {0, 1}, {1, 1}, {1, 0}},    {{0, 0}, {-1, 0}, {-1, -1}, {0, -1}},
    {{0, 0}, {-1, 0}, {-2, 0}, {-1, 0}}, {{0, 0}, {1, 0}, {1, -1}, {0, -1}},
    {{0, 0}, {1, 0}, {1, 1}, {0, 1}},    {{0, 0}, {0, 1}, {0, 2}, {0, 1}},
    {{0, 0}, {0, -1}, {0, -2}, {0, -1}}, {{0, 0}, {1, 0}, {2, 0}, {1, 0}}};
// The press switch.
constexpr float kPressReach = 15.0f, kPressLow = 5.0f, kPressHigh = 15.0f;
constexpr int32_t kPressSound = 196, kPressSoundFrames = 30;
constexpr float kButtonPressed = 1.0f, kButtonUp = 7.0f, kButtonRise = 0.3f;
constexpr CollisionShape kPressShapes[2] = {
    {0, ShapeCylinder, 0x77, 0, 0, {0.0f, 4.0f, 0.0f}, 15.0f, 3.5f, 0.0f, 0.0f, {0, 0, 0}},
    {0, ShapeCylinder, 0x77, 0, 0, {0.0f, 7.5f, 0.0f}, 15.0f, 3.5f, 0.0f, 0.0f, {0, 0, 0}},
};
// The panel's face.
constexpr float kFaceSide = 25.0f, kFaceNear = 4.0f, kFaceFar = 11.0f;
constexpr int32_t kVibration = 4;
constexpr int32_t kRingLevel = 4;
constexpr float kRingGrow = 0.02f, kRingFade = 0.03f;
constexpr float kPanelBias = -38000.0f;
constexpr uint8_t kActiveTexture = 1;

// Each object calls this before its own work. The land flag is set for each caller, but everything
// after the frame test happens once per frame, however many panels there are.
void SharedStep(TaskWork* w) {
    TeshvanPanelState& s = TeshvanPanels;
    if (IsPlayerInSphere(&w->position, kNear) != 0)
        w->flags |= kTaskWorkLandActive;
    else
        w->flags &= static_cast<uint16_t>(~kTaskWorkLandActive);
    const uint8_t frame = static_cast<uint8_t>(GetGameState().playTime);
    // The test relies on playTime changing: while it stands still the counter, and with it the
    // slide and the pulse, stands still too.
    if (frame == s.lastFrame) return;
    s.lastFrame = frame;
    ++s.counter;
    MODEL* glow = GetTeshvanArt().panelGlow;
    if (s.moving == 0) {
        // This writes to the glow model that all panels share, so the art must be loaded before
        // the first panel or switch runs.
        for (uint16_t m = 0; m < glow->materialCount; ++m)
            glow->materials[m].attrFlags |= kGlowFlag;
        if (s.counter >= kWrap) s.counter = 0;
    } else {
        for (uint16_t m = 0; m < glow->materialCount; ++m)
            glow->materials[m].attrFlags &= ~kGlowFlag;
        // The move ends here, 60 counts after the press, and the counter starts again from 0 for
        // the pulse.
        if (s.counter >= kMoveCounts) {
            s.moving = 0;
            s.counter = 0;
        }
    }
    // Gravity goes back to its default once per frame, before any panel sets its own. If every
    // caller did this, a later panel would undo the gravity set by an earlier one.
    SetGravityFromAngles(0, 0);
}

void Join() {
    TeshvanPanelState& s = TeshvanPanels;
    // live counts switches and panels together. Leave clears nothing; the state is reset when the
    // next object joins at a count of 0, so each Join needs exactly one Leave.
    if (s.live++ == 0) {
        s.counter = 0;
        s.moving = 0;
        s.arrangement = 0;
        s.lastFrame = static_cast<uint8_t>(GetGameState().playTime);
    }
}

void Leave() {
    if (TeshvanPanels.live > 0) --TeshvanPanels.live;
}

// ---- "O TSWITCH" ----

void PressDisplay(Task* task) {
    const TaskWork* w = task->work;
    if (DrawsSkipped()) return;
    hxPushCurrentMatrix();
    // scale.x holds the button's height, not a scale: 7 draws it at its placed position, 1 draws
    // it 6 units lower.
    hxTranslate(nullptr, w->position.x, w->position.y + w->scale.x - kButtonUp, w->position.z);
    DrawModel(GetTeshvanArt().pressSwitch);
    hxPopMatrix1();
}

bool Pressed(const TaskWork* w) {
    for (int32_t n = 0; n < 2; ++n) {
        const TaskWork* p = PlayerTaskWorks[n];
        if (p == nullptr) continue;
        const float dx = p->position.x - w->position.x, dz = p->position.z - w->position.z;
        const float dy = p->position.y - w->position.y;
        // Either player can press. The feet must be within 15 units level distance and 5 to 15
        // above the switch, so a player passing well over it doesn't count.
        if (dx * dx + dz * dz <= kPressReach * kPressReach && dy >= kPressLow && dy <= kPressHigh)
            return true;
    }
    return false;
}

void PressRelease(Task*) {
    Leave();
}

void PressExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    SharedStep(w);
    TeshvanPanelState& s = TeshvanPanels;
    if (Pressed(w)) {
        // userByte holds the press until both players are off, so standing on the switch advances
        // the arrangement only once.
        if (w->userByte == 0) {
            w->userByte = 1;
            PlaySE3DTimed(kPressSound, task, 0, 0, kPressSoundFrames, w->position.x, w->position.y,
                          w->position.z);
            w->scale.x = kButtonPressed;
            // A press during a move still sinks the button and sounds, but is otherwise dropped.
            // The slide assumes a single step from the previous arrangement.
            if (s.moving == 0) {
                s.arrangement = static_cast<uint8_t>((s.arrangement + 1) % 4);
                s.moving = 1;
                s.counter = 0;
            }
        }
    } else {
        w->userByte = 0;
        // The button rises only while nobody presses it, taking about 20 frames for the 6 units
        // from 1 to 7.
        w->scale.x = std::fmin(w->scale.x + kButtonRise, kButtonUp);
    }
    RegisterCollision(w);
    PressDisplay(task);
}

// ---- "O TPANEL" ----

uint8_t SlotOf(const TaskWork* w) {
    // Bits 4 to 6 of the word are the slot and bits 0 to 3 the arrangements in which the panel is
    // active. 0x35 means slot 3, active in arrangements 0 and 2.
    return static_cast<uint8_t>((static_cast<uint16_t>(w->userWord) >> 4) & 7);
}

bool ActiveIn(const TaskWork* w, uint8_t arrangement) {
    return (static_cast<uint16_t>(w->userWord) & (1u << arrangement)) != 0;
}

// scale holds the rest position, so each place is worked out afresh and no error builds up. Across
// runs along the panel's width: one cell is x + 50 at yaw 0 and z - 50 at yaw 0x4000.
VECTOR PlaceFor(const TaskWork* w, float across, float up) {
    const float yaw = float(w->angle.y) * kAngleUnit;
    return {w->scale.x + kUnit * across * std::cos(yaw), w->scale.y + kUnit * up,
            w->scale.z - kUnit * across * std::sin(yaw)};
}

void StartGlowRing(const TaskWork* w) {
    if (Task* ring = CreateTask(kTaskFlagTaskWork, kRingLevel, TeshvanGlowRingExec)) {
        ring->work->position = w->position;
        ring->work->angle.y = w->angle.y;
    }
    StartVibration(0, kVibration);
}

bool Player0AtFace(const TaskWork* w) {
    const TaskWork* p = PlayerTaskWorks[0];
    if (p == nullptr) return false;
    const float yaw = float(w->angle.y) * kAngleUnit;
    const float dx = p->position.x - w->position.x, dy = p->position.y - w->position.y,
                dz = p->position.z - w->position.z;
    // Turns the offset into the panel's own axes. At yaw 0 an offset of (10, -5, 8) gives side 10
    // and front 8 and counts as at the face; behind the panel front is negative and fails.
    const float side = dx * std::cos(yaw) - dz * std::sin(yaw);
    const float front = dx * std::sin(yaw) + dz * std::cos(yaw);
    return std::fabs(side) <= kFaceSide && std::fabs(dy) <= kFaceSide && front >= kFaceNear &&
           front <= kFaceFar;
}

// A copy of the panel's model and materials in the late-draw arena, its second material showing the
// panel's texture: each panel's entry keeps its own look until the queue is drawn. Null when the arena is
// full.
MODEL* PanelCopy(const MODEL* panel, bool active) {
    const size_t materials = sizeof(MATERIAL) * panel->materialCount;
    auto* copy = static_cast<MODEL*>(late_alloca(sizeof(MODEL) + materials));
    if (copy == nullptr) return nullptr;
    // One allocation holds both parts, with the materials directly behind the model, and the
    // copy's pointer must be moved to them or the texture change would hit the shared art.
    auto* mats = reinterpret_cast<MATERIAL*>(copy + 1);
    *copy = *panel;
    std::memcpy(mats, panel->materials, materials);
    copy->materials = mats;
    if (copy->materialCount > 1) mats[1].texture = active ? kActiveTexture : 0;
    return copy;
}

void PanelDisplay(Task* task) {
    const TaskWork* w = task->work;
    if (DrawsSkipped()) return;
    const TeshvanArt& art = GetTeshvanArt();
    const bool active = ActiveIn(w, TeshvanPanels.arrangement);
    hxPushCurrentMatrix();
    hxTranslateV(nullptr, &w->position);
    hxRotateY(nullptr, w->angle.y);
    MODEL* panel = PanelCopy(art.panel, active);
    if (panel == nullptr) {
        hxPopMatrix1();
        return;
    }
    DrawState& ds = GetDrawState();
    ds.sortBias = kPanelBias;
    LateDrawModel(panel, 0);
    if (TeshvanPanels.moving == 0 && active) {
        // Half a sine wave over the 240 counts: 0 at count 0, full at 120 and back near 0 at the
        // end, so the wrap shows no jump.
        const float pulse = std::sin(float(TeshvanPanels.counter) * 6.2831853f / float(kWrap) * 0.5f);
        const float alpha = ds.materialColor.a;
        ds.materialColor.a = pulse;
        LateDrawModel(art.panelGlow, 0);
        ds.materialColor.a = alpha;
    }
    // Bias and alpha belong to the shared draw state and must be put back, or later draws would
    // take them over.
    ds.sortBias = 0.0f;
    hxPopMatrix1();
}

void PanelRelease(Task* task) {
    Leave();
    if (auto* node = static_cast<OBJECT*>(task->work->user0.p)) {
        // The land is taken out of the collision list before its memory is freed. The pointer may
        // be null if none was created.
        RemoveDynamicLand(task, node);
        FreeDynamicLand(node);
        task->work->user0.p = nullptr;
    }
    ResumeRivalRace();
}

void PanelExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    SharedStep(w);
    const TeshvanPanelState& s = TeshvanPanels;
    const uint8_t slot = SlotOf(w);
    const PanelOffset now = kOffsets[slot][s.arrangement];
    if (s.moving == 0) {
        w->position = PlaceFor(w, now.across, now.up);
        const bool active = ActiveIn(w, s.arrangement);
        // The ring starts only on the change from dark to lit. Load and every move leave the panel
        // dark, so an active panel sends one ring when it first runs and one each time it settles.
        if (active && w->subMode == kPanelDark) StartGlowRing(w);
        w->subMode = active ? kPanelLit : kPanelDark;
    } else {
        // Adding 3 modulo 4 steps back by one: arrangement 0 came from 3. The clamp below holds
        // the panel at its goal if the slide is over before the move is.
        const PanelOffset was = kOffsets[slot][(s.arrangement + 3) % 4];
        const float t = std::fmin(float(s.counter) / float(kTeshvanPanelSlide), 1.0f);
        w->position = PlaceFor(w, float(was.across) + float(now.across - was.across) * t,
                               float(was.up) + float(now.up - was.up) * t);
        w->subMode = kPanelDark;
    }
    // This must follow SharedStep, which resets gravity. It also applies during a slide, judged by
    // the arrangement being moved to.
    if (ActiveIn(w, s.arrangement) && Player0AtFace(w)) SetGravityFromAngles(w->angle.y + 0x4000, 0x4000);
    if (auto* node = static_cast<OBJECT*>(w->user0.p)) {
        // The land object follows the panel every frame, so the player stands on the surface where
        // it is drawn.
        node->pos = w->position;
        node->ang = w->angle;
    }
    PanelDisplay(task);
}

} // namespace

PanelOffset TeshvanPanelOffset(int32_t slot, int32_t arrangement) {
    // The masks wrap out-of-range input instead of reading past the table: slot 9 reads row 1 and
    // arrangement 5 reads column 1.
    return kOffsets[slot & 7][arrangement & 3];
}

void TeshvanPressSwitchLoad(Task* task) {
    TaskWork* w = task->work;
    Join();
    CreateCollision(task, kPressShapes, 2, kObjectKind);
    w->scale.x = kButtonUp;
    w->userByte = 0;
    task->display = PressDisplay;
    task->destructor = PressRelease;
    task->exec = PressExec;
}

void TeshvanPanelLoad(Task* task) {
    TaskWork* w = task->work;
    Join();
    // The placed x angle carries the slot and activity bits, not a rotation. They are saved first
    // and the angle then cleared, as PanelExec copies the angles to the land object.
    w->userWord = static_cast<int16_t>(w->angle.x & 0x7F);
    w->angle.x = 0;
    w->scale = w->position; // the rest position
    w->subMode = kPanelDark;
    w->user0.p = AddScaledDynamicLand(GetTeshvanArt().panelLand, task, kPanelLandAttr);
    // Each panel suspends the race once and resumes it once in PanelRelease, so the two calls must
    // stay paired.
    SuspendRivalRace();
    task->display = PanelDisplay;
    task->destructor = PanelRelease;
    task->exec = PanelExec;
}

void TeshvanGlowRingExec(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == kTaskSetUp) {
        w->mode = kTaskRunning;
        w->scale = {0.0f, 1.0f, 0.0f}; // growth, fade
    }
    w->scale.x += kRingGrow;
    w->scale.y -= kRingFade;
    // The fade runs from 1 to -1 in steps of 0.03, so the ring ends on its 67th run. Ageing comes
    // before the skip test, so skipped draws don't lengthen its life.
    if (w->scale.y < -1.0f) {
        task->exec = FreeTask;
        return;
    }
    if (DrawsSkipped()) return;
    DrawState& ds = GetDrawState();
    const float alpha = ds.materialColor.a;
    // Opacity rises from near 0 to full as the fade crosses 0, around run 33, and falls again
    // towards the end, while the ring widens all the time.
    ds.materialColor.a = 1.0f - std::fabs(w->scale.y);
    SuspendFog();
    hxPushCurrentMatrix();
    hxTranslateV(nullptr, &w->position);
    hxRotateY(nullptr, w->angle.y + 0x4000);
    hxRotateZ(nullptr, 0xC000);
    const VECTOR size{0.55f + w->scale.x, 0.05f, 0.55f + w->scale.x};
    hxScaleV(nullptr, &size);
    LateDrawModel(GetTeshvanArt().glowRing, 0);
    hxPopMatrix1();
    RestoreFog();
    ds.materialColor.a = alpha;
}
