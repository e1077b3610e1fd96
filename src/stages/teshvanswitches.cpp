/*
 * Floor switches write on and changed bits into a table indexed by switch id, so objects sharing
 * an id share one state. The rune door owns three button tasks: it runs them itself, reads their
 * modes to collect a bit mask, and rises once all three bits are set, while a pressed button reads
 * that mask back to choose how long its camera view lasts. The other door needs no switch; it
 * opens for player 0 at its front and closes when he leaves. Both doors move their collision box
 * with the lift and share the shaking and drawing helpers.
 */
#include "stages/teshvanswitches.h"

#include "collision/camera.h"
#include "collision/camerastate.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/dynamicland.h"
#include "content/teshvan.h"
#include "fields/landdestructors.h"
#include "gamestate.h"
#include "host/random.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "objects/spriteeffects.h"
#include "pad.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "task.h"

#include <cmath>

// One byte per switch id. The on bit is the state; the changed bit is set by every write through
// SetSwitch and is cleared here only by the timed kind, which uses it to notice a write made
// elsewhere.
uint8_t TeshvanSwitchTable[kTeshvanSwitchCount] = {};
// Frames left in the current button view. All three buttons use this one counter, and the door's
// load sets it to 0.
int16_t TeshvanRuneCamera = 0;

namespace {

constexpr uint32_t kObjectKind = 4;
constexpr uint32_t kSwitchLandAttr = 0x60000000u;
constexpr float kNearReach = 30.0f, kDrawReach = 410.0f;
constexpr uint8_t kHoldFrames = 15;
constexpr int32_t kSwitchSound = 13;
constexpr int16_t kTimerMin = 5, kTimerMax = 30000;
constexpr int32_t kBlinkFast = 40;
constexpr float kBlinkLit = 0.06f, kBlinkUnlit = 0.04f;
constexpr int32_t kBright = 255, kDimFloor = 50, kDimmed = 20, kDimStep = 30;
constexpr float kButtonUp = 0.6f;
constexpr uint8_t kButtonAlpha = 200;

// The work4 words of a switch.
enum : int32_t { kWordBlink = 0, kWordRemaining = 1, kWordBrightness = 2, kWordLatchLit = 3 };
// Bits of kWordLatchLit: kLatch remembers that the switch was pressed on the last frame, kLit that
// its button shows bright.
constexpr int32_t kLatch = 1, kLit = 2;

// The rune door.
constexpr float kDoorCameraDistSq = 1000000.0f;
constexpr float kLiftStep = 0.2f, kLiftTop = 44.0f, kShapeHalf = 22.0f, kOpenCentre = 66.0f;
constexpr int32_t kGrindSound = 194, kGrindPriority = 3, kRuneSound = 6, kButtonSound = 200;
constexpr int32_t kShakeEvery = 3, kShakeBig = 17;
constexpr float kShakeRune = 2.5f, kShakeRuneSmall = 0.5f, kShakeX = 0.4f, kShakeXSmall = 0.2f;
constexpr uint32_t kRuneLitFlag = 0x2000000u;
constexpr uint8_t kAllButtons = 0x7;
constexpr VECTOR kButtonCameraFrom{5861.0f, -2436.0f, 1327.0f};
constexpr VECTOR kButtonCameraAt{6004.0f, -2426.0f, 1332.0f};
constexpr int32_t kButtonCameraMode = 0x3E;
constexpr int16_t kButtonCameraFrames = 100, kButtonCameraCheck = 50;
// Frames a view is held after the check. The long one outlasts the rune door's rise, which takes
// 44 / 0.2 = 220 frames.
constexpr int16_t kCameraLong = 230, kCameraShort = 49;
constexpr float kButtonSink = 0.2f, kButtonDown = -1.7f;
constexpr float kDoorXRadius = 26.0f, kDoorXHeight = 3.0f, kPuffSide = 24.0f;

enum : uint8_t { kDoorWaiting = 0, kDoorRising = 4, kDoorOpen = 6 };
enum : uint8_t { ButtonUp = 0, kButtonSinking = 1, kButtonCamera = 2, kButtonCameraHold = 3, ButtonDown = 6 };
enum : uint8_t { kDoorXClosed = 0, kDoorXOpening = 2, kDoorXOpened = 3, kDoorXClosing = 4 };

constexpr CollisionShape kDoorShape{0,    ShapeBox, 0x77,  0,    0,        {0.0f, kShapeHalf, 0.0f},
                                    2.0f, 22.0f,    26.0f, 0.0f, {0, 0, 0}};
constexpr CollisionShape kButtonShape{0,    ShapeBox, 0x77, 0,    0,        {0.0f, 2.0f, 0.0f},
                                      8.0f, 3.0f,     8.0f, 0.0f, {0, 0, 0}};

bool AnyPlayerWithin(const VECTOR& at, float r) {
    return IsPlayerInSphere(&at, r) != 0;
}

// The changed bit is set even when the state stays the same, but the sound plays only on a real
// change, so calling this each frame while a switch is held stays silent.
void SetSwitch(uint8_t id, bool on) {
    uint8_t& e = TeshvanSwitchTable[id];
    const bool was = (e & kTeshvanSwitchOn) != 0;
    e = static_cast<uint8_t>(on ? (e | kTeshvanSwitchOn | kTeshvanSwitchChanged)
                                : ((e & ~kTeshvanSwitchOn) | kTeshvanSwitchChanged));
    if (was != on) PlaySE(kSwitchSound, nullptr, 0, 0);
}

bool SwitchOn(uint8_t id) {
    return (TeshvanSwitchTable[id] & kTeshvanSwitchOn) != 0;
}

void DrawSwitch(Task* task) {
    const TaskWork* w = task->work;
    if (DrawsSkipped() || !AnyPlayerWithin(w->position, kDrawReach)) return;
    const TeshvanArt& art = GetTeshvanArt();
    const int32_t b = task->work4->words[kWordBrightness].i;
    const uint32_t colour = uint32_t(kButtonAlpha) << 24 | uint32_t(b) << 16 | uint32_t(b) << 8 | uint32_t(b);
    // The button model is shared by all the switches, so its colour has to be written just before
    // each draw; otherwise a switch would show the brightness of the one drawn before it.
    art.switchButton->materials[0].diffuse = colour;
    art.switchButton->materials[1].diffuse = colour;
    hxPushCurrentMatrix();
    hxTranslateV(nullptr, &w->position);
    hxRotateY(nullptr, w->angle.y);
    DrawModel(art.switchBase);
    // Applied after the base is drawn, so only the button moves: it stands 0.6 higher while the
    // switch is off.
    hxTranslate(nullptr, 0.0f, SwitchOn(w->id) ? 0.0f : kButtonUp, 0.0f);
    DrawModel(art.switchButton);
    hxPopMatrix1();
}

void ReloadTimed(Task* task) {
    TaskWork4* s = task->work4;
    s->words[kWordRemaining].i = static_cast<int32_t>(task->work->value);
    s->words[kWordLatchLit].i |= kLit;
    s->words[kWordBlink].i = AokiBlinkInterval(s->words[kWordRemaining].i, true);
}

// While pressed, the timer is refilled each frame, so the countdown starts only after the press
// has ended. Otherwise a changed bit is taken first: a switch turned on through its table entry
// starts a full countdown, and one turned off goes dark without a sound from here.
void TimedStep(Task* task, bool pressed) {
    TaskWork* w = task->work;
    TaskWork4* s = task->work4;
    uint8_t& entry = TeshvanSwitchTable[w->id];
    if (pressed) {
        SetSwitch(w->id, true);
        ReloadTimed(task);
        return;
    }
    if ((entry & kTeshvanSwitchChanged) != 0) {
        entry = static_cast<uint8_t>(entry & ~kTeshvanSwitchChanged);
        if ((entry & kTeshvanSwitchOn) != 0) {
            ReloadTimed(task);
        } else {
            s->words[kWordLatchLit].i &= ~kLit;
            s->words[kWordBlink].i = 0;
        }
    }
    if ((entry & kTeshvanSwitchOn) == 0) return;
    // Each time the blink count runs out, the light flips and the next interval is taken from the
    // time left, so the blinking and its sound quicken toward the end.
    if (--s->words[kWordBlink].i <= 0) {
        s->words[kWordLatchLit].i ^= kLit;
        s->words[kWordBlink].i =
            AokiBlinkInterval(s->words[kWordRemaining].i, (s->words[kWordLatchLit].i & kLit) != 0);
        PlaySE(kSwitchSound, nullptr, 0, 0);
    }
    if (--s->words[kWordRemaining].i <= 0) {
        SetSwitch(w->id, false);
        // SetSwitch has just set the changed bit; clearing it keeps the next frame from treating
        // this switch's own timeout as a change from elsewhere.
        entry = static_cast<uint8_t>(entry & ~kTeshvanSwitchChanged);
        s->words[kWordLatchLit].i &= ~kLit;
    }
}

// Works out a debounced press, lets the switch's kind turn it into table writes, then derives
// light and brightness from the result. Drawing comes last so that it shows this frame's state.
void AokiExec(Task* task) {
    TaskWork* w = task->work;
    TaskWork4* s = task->work4;
    if (AnyPlayerWithin(w->position, kNearReach))
        w->flags |= kTaskWorkLandActive;
    else
        w->flags &= static_cast<uint16_t>(~kTaskWorkLandActive);
    // Standing on the switch refills the hold count to 15, and leaving it counts down, so the
    // press lasts 14 frames longer. A short hop or a flicker in the standing test therefore does
    // not count as a new press.
    if (IsPlayerStandingOn(0, task) != 0)
        w->userByte = kHoldFrames;
    else if (w->userByte > 0)
        --w->userByte;
    const bool pressed = w->userByte != 0;
    // True only on the frame a press begins, since the latch is written just after; without it the
    // toggling kind would flip on every held frame.
    const bool first = pressed && (s->words[kWordLatchLit].i & kLatch) == 0;
    if (pressed)
        s->words[kWordLatchLit].i |= kLatch;
    else
        s->words[kWordLatchLit].i &= ~kLatch;
    switch (w->subMode) {
    case kAokiMomentary:
        // This kind follows the press both ways, whereas the one-shot kind below only turns on.
        if (pressed != SwitchOn(w->id)) SetSwitch(w->id, pressed);
        break;
    case kAokiTimed:
        TimedStep(task, pressed);
        break;
    case kAokiOneShot:
        if (pressed && !SwitchOn(w->id)) SetSwitch(w->id, true);
        break;
    default:
        if (first) SetSwitch(w->id, !SwitchOn(w->id));
        break;
    }
    // The timed kind blinks its own light; the others copy the table entry, so they also show a
    // change made by something else with the same id.
    if (w->subMode != kAokiTimed) {
        if (SwitchOn(w->id))
            s->words[kWordLatchLit].i |= kLit;
        else
            s->words[kWordLatchLit].i &= ~kLit;
    }
    int32_t& b = s->words[kWordBrightness].i;
    // Lit jumps to 255 at once, unlit fades by 30 a frame: 255, 225, down to 45, then 20, where it
    // stays.
    if ((s->words[kWordLatchLit].i & kLit) != 0)
        b = kBright;
    else
        b = b < kDimFloor ? kDimmed : b - kDimStep;
    DrawSwitch(task);
}

// ---- the rune door ----

Task* g_runeButtons[3] = {};

// Each rune owns two neighbouring door materials: rune 1 has 2 and 3, and takes texture 2 when
// lit. This writes to the shared model, so the change outlives the task and the load has to put it
// back.
void RuneMaterials(uint32_t n, bool lit) {
    MODEL* door = GetTeshvanArt().runeDoor;
    for (uint32_t m = n * 2; m < n * 2 + 2 && m < door->materialCount; ++m) {
        door->materials[m].texture = lit ? n + 1 : 0;
        if (lit)
            door->materials[m].attrFlags |= kRuneLitFlag;
        else
            door->materials[m].attrFlags &= ~kRuneLitFlag;
    }
}

// Sways 0, +s, -s over three frames, with the big size on frames divisible by 17: frame 17 gives
// -big, 34 gives +big, and 51 gives 0 because it is also divisible by 3.
float Shake(uint32_t frame, float big, float small) {
    const float s = frame % kShakeBig == 0 ? big : small;
    switch (frame % kShakeEvery) {
    case 1:
        return s;
    case 2:
        return -s;
    default:
        return 0.0f;
    }
}

void SetDoorCentre(TaskWork* w, float centre) {
    // The box is 44 high, so its centre is the lift plus 22; at full lift that is 66.
    if (CollisionShape* shape = GetCollisionShape(w, 0)) shape->offset.y = centre;
}

void DrawDoor(const TaskWork* w, float lift, float shake) {
    if (DrawsSkipped()) return;
    const TeshvanArt& art = GetTeshvanArt();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x + shake, w->position.y + lift, w->position.z);
    hxRotateY(nullptr, w->angle.y);
    DrawModel(art.runeDoor);
    hxPopMatrix1();
}

void RuneDoorDisplay(Task* task) {
    const TaskWork* w = task->work;
    DrawDoor(w, w->scale.x, w->scale.y);
    if (DrawsSkipped()) return;
    hxPushCurrentMatrix();
    hxTranslateV(nullptr, &kTeshvanRuneDoorFrame);
    hxRotateY(nullptr, 0x8000);
    DrawModel(GetTeshvanArt().runeFrame);
    hxPopMatrix1();
}

// The buttons are freed with the door, and the global pointers are cleared so that nothing keeps
// pointing at freed tasks.
void RuneDoorRelease(Task* task) {
    FreeChildTasks(task);
    for (Task*& b : g_runeButtons)
        b = nullptr;
}

// The first camera mode is left out on purpose of the count: a button becomes pressed for the door
// only when it enters the hold, after it has read the mask.
bool ButtonPressed(const Task* button) {
    const uint8_t m = button->work->mode;
    return m == kButtonCameraHold || m == kButtonSinking || m == ButtonDown;
}

void RuneDoorExec(Task* task) {
    TaskWork* w = task->work;
    // Far from the camera the whole group stands still: the buttons run only through this routine,
    // so they too skip their step, collision and drawing.
    if (CameraTaskWork != nullptr && IsFarFromCamera(task, kDoorCameraDistSq) != 0) return;
    const uint32_t frame = GetGameState().playTime;
    switch (w->mode) {
    case kDoorWaiting:
        for (uint32_t i = 0; i < 3; ++i) {
            const Task* b = g_runeButtons[i];
            // The mask bit makes each button count once, although its mode stays a pressed one on
            // later frames.
            if (b == nullptr || !ButtonPressed(b) || (w->userByte & (1u << i)) != 0) continue;
            w->userByte = static_cast<uint8_t>(w->userByte | (1u << i));
            RuneMaterials(i, true);
            PlaySE(kRuneSound, nullptr, 0, 0);
        }
        if (w->userByte == kAllButtons) {
            w->mode = kDoorRising;
            PlaySEHeld(kGrindSound, task, kGrindPriority, 0);
        }
        break;
    case kDoorRising:
        w->scale.x += kLiftStep;
        w->scale.y = Shake(frame, kShakeRune, kShakeRuneSmall);
        if (w->scale.x >= kLiftTop) {
            w->scale.x = kLiftTop;
            w->scale.y = 0.0f;
            SetDoorCentre(w, kOpenCentre);
            w->mode = kDoorOpen;
            StopSE(kGrindSound);
        } else {
            SetDoorCentre(w, w->scale.x + kShapeHalf);
        }
        break;
    default:
        break;
    }
    // The children run after the door has read their modes, so a button that changes now is
    // counted on the door's next run. The button's mask check relies on this order.
    RunChildTasks(task);
    RegisterCollision(w);
    RuneDoorDisplay(task);
}

// ---- "O SW DOOR X" ----

bool Player0AtFront(const TaskWork* w) {
    const TaskWork* p = PlayerTaskWorks[0];
    if (p == nullptr) return false;
    const float dx = p->position.x - w->position.x, dz = p->position.z - w->position.z;
    const float dy = p->position.y - w->position.y;
    if (dx * dx + dz * dz > kDoorXRadius * kDoorXRadius || std::fabs(dy) > kDoorXHeight) return false;
    const float a = float(w->angle.y) * 6.2831853f / 65536.0f;
    // The dot product with the door's front direction, (-cos, sin) in x and z. At yaw 0 the front
    // is the -x side: dx = -5 gives 5, which is in front.
    return dx * -std::cos(a) + dz * std::sin(a) > 0.0f;
}

bool Player0InCylinder(const TaskWork* w) {
    const TaskWork* p = PlayerTaskWorks[0];
    if (p == nullptr) return false;
    const float dx = p->position.x - w->position.x, dz = p->position.z - w->position.z;
    return dx * dx + dz * dz <= kDoorXRadius * kDoorXRadius &&
           std::fabs(p->position.y - w->position.y) <= kDoorXHeight;
}

void DoorXDisplay(Task* task) {
    DrawDoor(task->work, task->work->scale.x, task->work->scale.y);
}

// Opening needs player 0 at the front, but staying open only needs him inside the cylinder on
// either side, so he can walk through. Once closing has begun it runs to the end before the door
// looks for him again.
void DoorXExec(Task* task) {
    TaskWork* w = task->work;
    const uint32_t frame = GetGameState().playTime;
    switch (w->mode) {
    case kDoorXClosed:
        if (Player0AtFront(w)) {
            w->mode = kDoorXOpening;
            PlaySEHeld(kGrindSound, task, kGrindPriority, 0);
        }
        break;
    case kDoorXOpening: {
        w->scale.x += kLiftStep;
        w->scale.y = Shake(frame, kShakeX, kShakeXSmall);
        const float side = (frame & 1) != 0 ? kPuffSide : -kPuffSide;
        // The random height runs from the lift up to 44 above it, and only heights under 22 make
        // smoke. About half the frames do so at the start, a quarter at lift 11, and none from
        // lift 22 on. The side alternates each frame between the door's two edges.
        const float h = w->scale.x + 44.0f * float(host::rand()) / 32768.0f;
        if (h < kShapeHalf) {
            const float a = float(w->angle.y) * 6.2831853f / 65536.0f;
            const VECTOR at{w->position.x + side * std::sin(a), w->position.y + h,
                            w->position.z + side * std::cos(a)};
            const VECTOR still{0.0f, 0.0f, 0.0f};
            CreateSmoke(&at, &still, 1.0f);
        }
        if (w->scale.x >= kLiftTop) {
            w->scale.x = kLiftTop;
            SetDoorCentre(w, kOpenCentre);
            w->mode = kDoorXOpened;
            StopSE(kGrindSound);
        } else {
            SetDoorCentre(w, w->scale.x + kShapeHalf);
        }
        break;
    }
    case kDoorXOpened:
        if (!Player0InCylinder(w)) {
            w->mode = kDoorXClosing;
            PlaySEHeld(kGrindSound, task, kGrindPriority, 0);
        }
        break;
    case kDoorXClosing:
        w->scale.x -= kLiftStep;
        w->scale.y = Shake(frame, kShakeX, kShakeXSmall);
        if (w->scale.x <= 0.0f) {
            w->scale.x = 0.0f;
            SetDoorCentre(w, kShapeHalf);
            w->mode = kDoorXClosed;
            StopSE(kGrindSound);
        } else {
            SetDoorCentre(w, w->scale.x + kShapeHalf);
        }
        break;
    default:
        break;
    }
    RegisterCollision(w);
    DoorXDisplay(task);
}

// Counts the three low bits: mask 5 gives 2.
int32_t MaskBits(uint8_t mask) {
    return (mask & 1) + ((mask >> 1) & 1) + ((mask >> 2) & 1);
}

void ButtonDisplay(Task* task) {
    const TaskWork* w = task->work;
    if (DrawsSkipped()) return;
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y + w->scale.x, w->position.z);
    hxRotateY(nullptr, w->angle.y);
    DrawModel(GetTeshvanArt().runeButton);
    hxPopMatrix1();
}

} // namespace

// The placement gives numbers as floats, so they are cut to whole ones and limited before the
// casts. Limiting the id matters most, because it indexes the switch table directly.
AokiSettings AokiSettingsFromSet(float kind, float id, float timer) {
    const float k = std::trunc(kind), i = std::trunc(id), t = std::trunc(timer);
    AokiSettings s{};
    constexpr float kLastKind = kAokiLastKind, kLastId = kTeshvanSwitchCount - 1;
    // Outside the range (or not a number) a kind or an id takes the nearest end (0 for not a number).
    s.kind = static_cast<uint8_t>(k > 0.0f ? std::fmin(k, kLastKind) : 0.0f);
    s.id = static_cast<uint8_t>(i > 0.0f ? std::fmin(i, kLastId) : 0.0f);
    // A timer outside 5-30000 becomes 5 on either side: 30001 gives 5, not 30000, and so does not
    // a number.
    s.timer = t >= kTimerMin && t <= kTimerMax ? static_cast<int16_t>(t) : kTimerMin;
    return s;
}

// The interval shrinks with the time left, and lit phases last longer than dark ones: with 100
// frames left, 60 * 0.06 + 1 gives 4 lit and 60 * 0.04 + 1 gives 3 dark. From 40 frames down the
// light flips every frame.
int32_t AokiBlinkInterval(int32_t remaining, bool lit) {
    if (remaining <= kBlinkFast) return 1;
    return static_cast<int32_t>(
        std::trunc(float(remaining - kBlinkFast) * (lit ? kBlinkLit : kBlinkUnlit) + 1.0f));
}

// The placement's scale carries kind, id and timer. The table entry is not touched, so a switch
// that loads again meets the state its id already has. Without a work4 block the object is
// deleted, since the light and timer words live there.
void AokiSwitchLoad(Task* task) {
    TaskWork* w = task->work;
    if (task->work4 == nullptr) {
        DeleteSetObject(task);
        return;
    }
    const AokiSettings s = AokiSettingsFromSet(w->scale.x, w->scale.y, w->scale.z);
    w->subMode = s.kind;
    w->id = s.id;
    w->value = static_cast<uint32_t>(s.timer);
    w->userByte = 0;
    for (TaskWord& word : task->work4->words)
        word.i = 0;
    task->work4->words[kWordBrightness].i = kDimmed;
    w->user0.p = AddScaledDynamicLand(GetTeshvanArt().switchLand, task, kSwitchLandAttr);
    task->destructor = FreeObjectLand;
    task->display = DrawSwitch;
    task->exec = AokiExec;
}

void TeshvanRuneDoorLoad(Task* task) {
    TaskWork* w = task->work;
    // The runes may still be lit on the shared door model from an earlier load.
    for (uint32_t i = 0; i < 3; ++i)
        RuneMaterials(i, false);
    CreateCollision(task, &kDoorShape, 1, kObjectKind);
    w->scale = {0.0f, 0.0f, 0.0f};
    w->userByte = 0;
    TeshvanRuneCamera = 0;
    for (int32_t i = 0; i < 3; ++i) {
        Task* b = CreateChildTask(kTaskFlagTaskWork, TeshvanRuneButtonExec, task);
        g_runeButtons[i] = b;
        // A failed creation leaves a null pointer, which the door's exec skips.
        if (b == nullptr) continue;
        b->work->position = kTeshvanRuneButtons[i].position;
        b->work->angle.y = kTeshvanRuneButtons[i].yaw;
        b->work->id = static_cast<uint8_t>(i);
        CreateCollision(b, &kButtonShape, 1, kObjectKind);
        b->display = ButtonDisplay;
    }
    task->display = RuneDoorDisplay;
    task->destructor = RuneDoorRelease;
    task->exec = RuneDoorExec;
}

// A touch from above starts the camera view, a check halfway sets how long it holds, and then the
// button sinks and stays down. Player 0's control is off from the touch to the end of the hold,
// and the two camera modes are the only ones that count the shared counter, so the button that
// began the view must also finish it.
void TeshvanRuneButtonExec(Task* task) {
    TaskWork* w = task->work;
    const Task* door = task->parent;
    if (TeshvanRuneCamera > 0 && (w->mode == kButtonCamera || w->mode == kButtonCameraHold))
        --TeshvanRuneCamera;
    switch (w->mode) {
    case ButtonUp:
        if ((w->flags & CollisionWorkTouchedAbove) != 0) {
            // The flag is taken down by hand here, so one touch is handled once.
            w->flags &= static_cast<uint16_t>(~CollisionWorkTouchedAbove);
            PlaySE(kButtonSound, nullptr, 0, 0);
            w->mode = kButtonCamera;
            Camera.objectParam.position = kButtonCameraFrom;
            Camera.objectParam.target = kButtonCameraAt;
            CameraAllowFree(0);
            CameraSetMode(kButtonCameraMode, 0);
            TeshvanRuneCamera = kButtonCameraFrames;
            DisablePlayerControl(0);
            RuneMaterials(w->id, true);
        }
        break;
    case kButtonCamera:
        // Reached 50 frames after the touch, as the counter falls from 100 to 50. The door has not
        // counted this button yet, so a mask with two bits set means that this is the third and
        // the door is about to rise: the view then holds 230 frames instead of 49.
        if (TeshvanRuneCamera <= kButtonCameraCheck) {
            const uint8_t mask = door != nullptr ? door->work->userByte : 0;
            TeshvanRuneCamera = MaskBits(mask) == 2 ? kCameraLong : kCameraShort;
            w->mode = kButtonCameraHold;
        }
        break;
    case kButtonCameraHold:
        // Undoes what the touch set up: control, camera mode and free camera all have to come back
        // together before the button leaves the camera modes.
        if (TeshvanRuneCamera <= 0) {
            EnablePlayerControl(0);
            CameraRestore();
            CameraSetAdjust(0);
            CameraAllowFree(1);
            w->mode = kButtonSinking;
        }
        break;
    case kButtonSinking:
        // Sinks 0.2 a frame and stops at -1.7 on the ninth. The collision box shrinks along with
        // it, to 0.5 * -1.7 + 2 = 1.15 at the bottom.
        w->scale.x -= kButtonSink;
        if (w->scale.x <= kButtonDown) {
            w->scale.x = kButtonDown;
            w->mode = ButtonDown;
        }
        if (CollisionShape* shape = GetCollisionShape(w, 0)) shape->b = 0.5f * w->scale.x + 2.0f;
        break;
    default:
        break;
    }
    RegisterCollision(w);
    ButtonDisplay(task);
}

// Uses the same box as the rune door and starts closed, with lift and shake at 0.
void TeshvanDoorXLoad(Task* task) {
    TaskWork* w = task->work;
    CreateCollision(task, &kDoorShape, 1, kObjectKind);
    w->scale = {0.0f, 0.0f, 0.0f};
    task->display = DoorXDisplay;
    task->exec = DoorXExec;
}
