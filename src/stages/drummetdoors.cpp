/*
 * Runs a stage's doors and invisible trigger boxes as per-frame task steps. An exec returns at
 * once when CheckRangeOut reports its task out of range, does its set-up in the first mode, and on
 * later frames reacts to a contact, a distance or an event flag. Placement data arrives in the
 * work's angle and scale, so set-up must read it before those fields are cleared or reused as
 * panel lifts. Both door kinds share one display, which takes the art from user0 and the lifts
 * from scale x and y.
 */
#include "stages/drummetdoors.h"

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "content/drummet.h"
#include "enemies/stagehelpers.h"
#include "gamestate.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "objects/releasebox.h"
#include "objects/spriteeffects.h"
#include "objects/spritepool.h"
#include "player/lirrasupport.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "stages/drummet.h"
#include "stages/drummetdebris.h"
#include "stages/levelstate.h"
#include "task.h"
#include "taskmode.h"

#include <cmath>

namespace {

constexpr uint32_t kBoxKind = 4;
constexpr int32_t kOpenSound = 283, kRiseSound = 284;
constexpr int32_t kSoundFrames = 120, kLoopFrames = -1;
// The shake phase grows by a fifth of a 0x10000 turn per frame, so the front panel bobs about once
// in five frames. Forty steps reach 524280, still under kShakeEnd (524288), so the shake ends on
// the 41st.
constexpr int32_t kShakeStep = 0x3333, kShakeEnd = 0x80000;
constexpr float kShakeLift = 0.5f;
// The front panel climbs alone until it is past 10, about 50 frames. The back panel then needs
// about 200 more to pass 40.
constexpr float kRiseStep = 0.2f, kBackStarts = 10.0f;
constexpr float kBoxCentreY = 30.0f;
constexpr float kSmokeSpread = 40.0f, kSmokeDepthBias = -20.0f;
constexpr float kBackPanelZ = 8.0f;
constexpr int32_t kReleaseLevel = 2;

const CollisionShape kDoorBox{0,     ShapeBox, 0x27, 0xE0, 0,        {0.0f, 30.0f, 0.0f},
                              20.0f, 30.0f,    5.0f, 0.0f, {0, 0, 0}};
const CollisionShape kFakeLirraBox{0,     ShapeBox, 0x70,  0xE0, 0x80000,  {0.0f, 30.0f, 0.0f},
                                   30.0f, 30.0f,    10.0f, 0.0f, {0, 0, 0}};
const CollisionShape kKessikBox{0,    ShapeBox, 0x70, 0xE0, 0x380000, {0.0f, 10.0f, 0.0f},
                                5.0f, 10.0f,    2.0f, 0.0f, {0, 0, 0}};

float Distance(const VECTOR& a, const VECTOR& b) {
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// A work that has no collision counts as untouched, so callers need no null test of their own.
bool Contact(const TaskWork* w) {
    return w->collision != nullptr && (w->collision->flags & CollisionHitNow) != 0;
}

// Only the shape is switched off. The collision itself stays, because the door's exec goes on
// registering the work after it has opened.
void DisableBox(TaskWork* w) {
    if (w->collision != nullptr && w->collision->shapeCount > 0)
        w->collision->shapes[0].flags |= ShapeDisabled;
}

void SetBoxCentreY(TaskWork* w, float y) {
    if (w->collision != nullptr && w->collision->shapeCount > 0) w->collision->shapes[0].offset.y = y;
}

// A puff of size 1 + r at a random point along the door's local x.
void ShakePuff(const TaskWork* w) {
    // The defaults are copied once, on the first call. Scale, position and velocity are therefore
    // rewritten on each call, or a puff would inherit them from the one before.
    static SpriteEffectParams puff = [] {
        SpriteEffectParams p = SmokeDefaults;
        return p;
    }();
    // The random value is centred on zero, so puffs fall on both sides of the door's middle: 0.75
    // gives 40 * 0.25 = 10 along local x, 0.25 gives -10.
    const float along = kSmokeSpread * (StageRandomUnit() - 0.5f);
    puff.scale = 1.0f + StageRandomUnit();
    puff.position = {w->position.x + along * hxCos(w->angle.y), w->position.y,
                     w->position.z - along * hxSin(w->angle.y)};
    puff.velocity = {0.0f, 0.0f, 0.0f};
    SetSpriteDepthBias(kSmokeDepthBias);
    CreateDrummetSmoke(&puff);
    // The bias is a global setting, so it goes back to 0 before other sprites are made.
    SetSpriteDepthBias(0.0f);
}

// Installed as the door's destructor. The rise sound loops with the task as its owner, so a door
// that goes away in mid-rise must end it here.
void StopDoorSounds(Task* task) {
    StopOwnerSE(task);
}

// The box objects take their id from the x angle and turn about y only.
int32_t TakeId(TaskWork* w) {
    // Only the low byte counts, so an x angle of 0x0103 gives id 3. The angle is wiped afterwards,
    // so call this once, at set-up, and keep the result: a second call returns 0.
    const int32_t id = w->angle.x & 0xFF;
    w->angle.x = 0;
    w->angle.z = 0;
    return id;
}

void SizedKessikBox(Task* task) {
    TaskWork* w = task->work;
    CollisionShape box = kKessikBox;
    box.a = w->scale.x;
    box.b = w->scale.y;
    box.c = w->scale.z;
    // The centre is lifted by the same amount as b, so that the box stands on the object's
    // position instead of being half sunk: a scale y of 20 puts the centre 20 up.
    box.offset.y = w->scale.y;
    CreateCollision(task, &box, 1, kBoxKind);
}

// Shared by the two trigger boxes: set-up, then `onContact` on a contact and the end of the task.
void KessikStep(Task* task, void (*onContact)(int32_t id)) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    // The id is taken before the collision is made, so the box is built with the x and z angles
    // already cleared.
    if (w->mode == kTaskSetUp) {
        w->value = static_cast<uint32_t>(TakeId(w));
        SizedKessikBox(task);
        w->mode = kTaskRunning;
    } else if (Contact(w)) {
        // The action runs while the task still exists. The return after DestroyTask keeps the
        // registration below from using the work of a task that has ended.
        onContact(static_cast<int32_t>(w->value));
        DestroyTask(task);
        return;
    }
    RegisterCollision(w);
}

} // namespace

// The fraction is dropped, so 2.9 shows entry 2. A negative parameter or one past the table falls
// back to entry 0, which keeps the index into the art's door table in range.
int32_t ColorDoorEntry(float parameter) {
    const int32_t n = static_cast<int32_t>(parameter);
    return parameter >= 0.0f && n >= 0 && n < kDrummetDoorEntries ? n : 0;
}

void ColorDoorExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    switch (w->mode) {
    case kColorDoorSetUp:
        // The parameter sits in scale x, which the next line clears for use as the front panel's
        // lift, so the entry has to be looked up first.
        w->user0.p = GetDrummetArt().doors[ColorDoorEntry(w->scale.x)];
        w->scale.x = w->scale.y = 0.0f;
        w->angle.x = w->angle.z = 0;
        CreateCollision(task, &kDoorBox, 1, kBoxKind);
        task->display = ColorDoorDisplay;
        task->destructor = StopDoorSounds;
        // A door whose object is already marked done skips the shake and the rise: it starts with
        // both panels up and its box off.
        if (IsObjectStatusDone(task) != 0) {
            w->scale.x = w->scale.y = kColorDoorOpenLift;
            DisableBox(w);
            w->mode = kColorDoorOpen;
        } else {
            w->mode = kColorDoorClosed;
        }
        break;
    case kColorDoorClosed: {
        const TaskWork* p = PlayerTaskWorks[0];
        // The distance is taken in three dimensions, so a player well above or below the door does
        // not open it. Without a player 1 the door stays shut.
        if (p != nullptr && Distance(p->position, w->position) < kColorDoorNear) {
            w->mode = kColorDoorShaking;
            w->value = 0;
            PlaySEFollow(kOpenSound, nullptr, 0, 0, kSoundFrames, w);
        }
        break;
    }
    case kColorDoorShaking:
        w->value += kShakeStep;
        // Only the low 16 bits go into the sine, while the full value keeps counting towards
        // kShakeEnd.
        w->scale.x = hxSin(static_cast<int32_t>(w->value & 0xFFFF)) * kShakeLift;
        ShakePuff(w);
        if (w->value > kShakeEnd) {
            w->value = 0;
            w->scale.x = 0.0f;
            w->mode = kColorDoorRising;
            // This sound gets the task as owner and loops, unlike the opening sound, so
            // StopOwnerSE can end it when the panels are up.
            PlaySEFollow(kRiseSound, task, 0, 0, kLoopFrames, w);
        }
        break;
    case kColorDoorRising:
        w->scale.x += kRiseStep;
        if (w->scale.x > kBackStarts) w->scale.y += kRiseStep;
        if (w->scale.y <= kColorDoorOpenLift) {
            // The box follows the back panel, the later of the two, so the way stays blocked until
            // that panel has risen. At a lift of 10 the box centre is at 40.
            SetBoxCentreY(w, w->scale.y + kBoxCentreY);
        } else {
            w->scale.y = kColorDoorOpenLift;
            DisableBox(w);
            // Marked done only once fully open. A door that goes out of range while still shaking
            // or rising starts closed again.
            SetObjectStatusDone(task);
            StopOwnerSE(task);
            PlaySEFollow(kOpenSound, nullptr, 0, 0, kSoundFrames, w);
            w->mode = kColorDoorOpen;
        }
        break;
    default:
        break;
    }
    ColorDoorDisplay(task);
    RegisterCollision(w);
}

void ColorDoorDisplay(Task* task) {
    const TaskWork* w = task->work;
    const auto* door = static_cast<const OBJECT*>(w->user0.p);
    if (DrawsSkipped() || door == nullptr) return;
    SetTexList(GetDrummetArt().objectTexList);
    hxPushCurrentMatrix();
    hxTranslateV(nullptr, &w->position);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    // The inner push keeps the front panel's lift from adding to the back panel's.
    hxPushCurrentMatrix();
    hxTranslate(nullptr, 0.0f, w->scale.x, 0.0f);
    if (door->model != nullptr) DrawModelSortedClip(door->model, 0, 1.0f);
    hxPopMatrix1();
    hxTranslate(nullptr, 0.0f, w->scale.y, kBackPanelZ);
    if (door->child != nullptr && door->child->model != nullptr)
        DrawModelSortedClip(door->child->model, 0, 1.0f);
    hxPopMatrix1();
}

void ColorDoor2Exec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    if (w->mode == kTaskSetUp) {
        // The colour is read once, at set-up, so a later change of DrummetDoorColour does not
        // repaint a door that is already standing. The entry is the colour plus one: colour 2
        // shows entry 3, and a colour out of range is taken as 0 and shows entry 1.
        const int32_t colour =
            DrummetDoorColour >= 0 && DrummetDoorColour < kDrummetDoorColours ? DrummetDoorColour : 0;
        w->user0.p = GetDrummetArt().doors[colour + 1];
        CreateCollision(task, &kDoorBox, 1, kBoxKind);
        task->display = ColorDoorDisplay;
        w->mode = kTaskRunning;
    }
    ColorDoorDisplay(task);
    RegisterCollision(w);
}

void FakeLirraExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    if (w->mode == kTaskSetUp) {
        w->value = static_cast<uint32_t>(TakeId(w));
        CreateCollision(task, &kFakeLirraBox, 1, kBoxKind);
        // The id is compared afresh each frame, so a box that does not match stays in place and
        // can still match if DrummetDoorColour changes later.
        w->mode = kTaskRunning;
    } else if (static_cast<int32_t>(w->value) == DrummetDoorColour && Contact(w)) {
        SetPlayerPosition(0, kFakeLirraTarget.x, kFakeLirraTarget.y, kFakeLirraTarget.z);
        SetPlayerHeading(0, kFakeLirraHeading);
        DeleteSetObject(task);
        return;
    }
    RegisterCollision(w);
}

void ReleaseBoxExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    switch (w->mode) {
    case kReleaseBoxSetUp:
        w->mode = kReleaseBoxArmed;
        break;
    case kReleaseBoxArmed:
        // The event flag is tested first. While it is clear, the goal check runs on each frame
        // instead.
        if (GetEventFlag(kReleaseEventFlag) != 0)
            w->mode = kReleaseBoxRelease;
        else
            CheckReleaseGoal(task);
        break;
    case kReleaseBoxRelease:
        // One attempt only: the mode moves on to done even when no task could be created, and the
        // box then idles.
        if (Task* release = CreateTask(kTaskFlagTaskWork, kReleaseLevel, ObjectRelease))
            release->work->position = w->position;
        w->mode = kReleaseBoxDone;
        break;
    default:
        break;
    }
}

void AppKessikExec(Task* task) {
    KessikStep(task, [](int32_t id) { SetDrummetTrigger(id); });
}

void KillKessikExec(Task* task) {
    // The id is ignored here, because the action is the same for each box of this kind.
    KessikStep(task, [](int32_t) { DestroyPursuerRobot(); });
}
