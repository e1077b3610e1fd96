/*
 * Runs a chain of puzzle objects as task state machines linked through shared flags. A box that
 * sinks marks its slot in CobbrithState; a hole task watches four slots and turns a switch on; the
 * screen waits for the first of these switches, plays its pictures and turns on another, on which
 * the bursting screen breaks, throws debris and starts the pursuer. The placed objects test their
 * range before their mode, a held box excepted, and use mode 0 for set-up. The art is shared, so
 * the plate heights, picture texture and noise coordinates written here stay in it after a task is
 * gone.
 */
#include "stages/cobbrithboxes.h"

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/dynamicland.h"
#include "collision/objphysics.h"
#include "content/cobbrithpuzzleart.h"
#include "enemies/pursuer.h"
#include "gamedraw.h"
#include "lib3d/controlflags.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "objects/spriteeffects.h"
#include "objects/switches.h"
#include "player/lirrasupport.h"
#include "render/RenderStates.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "stages/cobbrith.h"
#include "stages/cobbrithgears.h"
#include "stages/drummetdebris.h"
#include "stages/levelstate.h"
#include "task.h"

namespace {

// The box.
constexpr float kBoxRangeSq = 40000.0f;
// The reach is a squared distance: 25 means less than 5 units from the slot's centre in x and z.
// The drop is a height relative to that centre.
constexpr float kBreakDrop = -1.0f, kSnapReachSq = 25.0f;
// One counter, userWord, times all four phases in turn, so a box needs 45 + 16 + 5 + 90 = 156
// frames from the snap until it is sunk.
constexpr int16_t kCentreFrames = 45, kTurnFrames = 16, kPauseFrames = 5, kSinkFrames = 90;
// Sixteen steps of 0x400 make 0x4000, a quarter of the 0x10000 circle, so a turned box ends at the
// angle BoxSwitchInit gives a box whose slot is already filled. Step, frames and angle have to
// change together.
constexpr int32_t kTurnStep = 0x400, kSunkAngle = 0x4000;
// Ninety steps of 1/18 come to 5, which is kBoxSinkDepth. If step, frames and depth disagree, a
// box set up again stands at another height than the one that sank.
constexpr float kSinkStep = 0.055555556f;
constexpr uint16_t kBoxLooseFlag = 0x2;
constexpr uint32_t kBoxDrawFlags = kCtrlConstantColor;
constexpr float kBoxBreakSize = 0.5f;
constexpr int32_t kBoxPhysics = 4;
constexpr uint32_t kBoxKind = 5;
const CollisionShape kBoxShapes[] = {
    {0, ShapeCylinder, 0x70, 0, 0x2400, {0.0f, 2.5f, 0.0f}, 10.0f, 3.5f, 0.0f, 0.0f, {}},
    {0, ShapeBox, 0x77, 0, 0, {0.0f, 2.5f, 0.0f}, 2.5f, 2.5f, 2.2f, 0.0f, {}}};
// Box word use: userByte the colour, userWord the counter, scale x and z the centring step, scale y the
// sink step.

// The holes and screens.
constexpr float kScreenRangeSq = 250000.0f;
constexpr uint32_t kScreenLandAttr = 0x20000000u;
constexpr uint32_t kScreenKind = 4;
const CollisionShape kRoboTvShape[] = {
    {0, ShapeCylinder, 0x77, 0, 0, {0.0f, 0.0f, 0.0f}, 17.0f, 1.5f, 0.0f, 0.0f, {}}};
const CollisionShape kSubTvShape[] = {
    {0, ShapeBox, 0x77, 0, 0, {0.0f, 0.0f, 0.0f}, 12.0f, 8.0f, 8.0f, 0.0f, {}}};
constexpr int32_t kScreenSound = 324, kBurstSound = 309;
constexpr VECTOR kCrashTvAt{540.0f, 153.0f, -2789.4f};
constexpr VECTOR kCrashScreenAt{540.0f, 228.0f, -2605.0f};
constexpr int32_t kCrashTvAngle = 0x4000;
constexpr int32_t kNoiseSpan = 256, kNoiseHigh = 255, kNoiseLow = -510, kNoiseWide = 765;
enum : uint8_t { kHoleSetup = 0, kHoleRunning = 1 };
enum : uint8_t { kSubTvSetup = 0, kSubTvRunning = 1 };
// Hole word use: userByte the id, user1 the frame, user0 the land record. Screen: subMode the list,
// user1 the entry, userWord the timer. Bursting screen: user0 the land record, user1 whether it is broken.

// The debris.
constexpr uint16_t kPieceFlags = kTaskFlagMotionWork | kTaskFlagTaskWork;
constexpr int32_t kSmallPieces = 3, kRestLanding = 4, kSmokePuffs = 16, kSpinWord = 1;
constexpr float kLargeFloor = 3.0f, kSmallFloor = 5.0f, kSmallSpread = 10.0f;
constexpr float kSpinDamping = 0.6f, kPuffScale = 3.0f, kPuffLift = 0.2f;
enum : uint8_t { PieceSetup = 0, PieceFlying = 1, SmallPieceRest = 2, LargePieceRest = 3 };

float Unit() {
    return StageRandomUnit();
}

// Turns a local offset about the y axis. At 0x4000 the cosine is 0 and the sine 1, so {-2, 0, 0}
// becomes {0, 0, 2}: for the bursting screen, which stands at that angle, local minus x is world
// plus z.
VECTOR Turned(int32_t angleY, const VECTOR& v) {
    const float c = hxCos(angleY), s = hxSin(angleY);
    return {v.x * c + v.z * s, v.y, -v.x * s + v.z * c};
}

VECTOR At(const TaskWork* w, const VECTOR& local) {
    const VECTOR t = Turned(w->angle.y, local);
    return {w->position.x + t.x, w->position.y + t.y, w->position.z + t.z};
}

// Moves the land record in user0 along with the task. The node's offset is added in world axes,
// not turned, and a missing record or node leaves things as they were.
void LandFollows(Task* task, const OBJECT* node) {
    TaskWork* w = task->work;
    if (auto* land = static_cast<OBJECT*>(w->user0.p); land != nullptr && node != nullptr) {
        land->pos = {w->position.x + node->pos.x, w->position.y + node->pos.y, w->position.z + node->pos.z};
        land->ang = {0, w->angle.y, 0};
    }
}

// --- the box ---

OBJECT* PlateOf(int32_t colour) {
    // There are eight colours but four kinds, so colours 1 and 5 both use plate 1. The mask needs
    // kBoxKinds to be a power of two.
    return GetCobbrithPuzzleArt().boxPlates[colour & (kBoxKinds - 1)];
}

// The placement hands over the colour in scale.x. It has to be read here, because
// BoxSwitchCheckSlot later reuses scale for the centring step.
void BoxSwitchInit(Task* task) {
    TaskWork* w = task->work;
    w->userByte = static_cast<uint8_t>(static_cast<int32_t>(w->scale.x) & (kBoxColours - 1));
    task->display = BoxSwitchDisplay;
    task->destructor = nullptr;
    CreateCollision(task, kBoxShapes, 2, kBoxKind);
    InitMoveObject(w, task->motionWork, kBoxPhysics);
    const BoxSlotRow& slot = GetBoxSlot(w->userByte);
    // The slot flag outlives the box's task, so a box set up again after its slot was filled goes
    // straight to its end state, with its plate down as well. This path doesn't set kBoxHeld, so
    // such a box can still go out of range.
    if (IsBoxSlotFilled(w->userByte) != 0) {
        PlateOf(w->userByte)->pos.y = -kBoxSinkDepth;
        w->position = {slot.centre.x, slot.centre.y - kBoxSinkDepth, slot.centre.z};
        w->angle.y = kSunkAngle;
        w->mode = kBoxSwitchSunk;
    } else {
        // The shared plate keeps whatever height an earlier box left it at, so a loose box has to
        // raise it again.
        PlateOf(w->userByte)->pos.y = 0.0f;
        w->angle.y = 0;
        w->mode = kBoxSwitchLoose;
    }
    w->angle.x = w->angle.z = 0;
}

// Decrements before the test, so a counter set to 45 gives true on the 45th call.
bool CountDown(TaskWork* w) {
    return --w->userWord <= 0;
}

} // namespace

// Starts the centring when the box is at slot height and near enough. With dx 3 and dz 3 the
// squared distance is 18, so the box gets steps of 3 / 45 on both axes and arrives after 45
// frames; dx 3 and dz 4 give exactly 25 and are refused. Because the height is rounded before the
// comparison, a slot's height has to be a whole number to match.
void BoxSwitchCheckSlot(Task* task) {
    TaskWork* w = task->work;
    const VECTOR& c = GetBoxSlot(w->userByte).centre;
    // The snap compares the rounded height with the slot's exactly.
    if (static_cast<float>(static_cast<int32_t>(w->position.y + 0.5f)) != c.y) return;
    const float dx = c.x - w->position.x, dz = c.z - w->position.z;
    if (dx * dx + dz * dz >= kSnapReachSq) return;
    w->userWord = kCentreFrames;
    w->scale.x = dx / kCentreFrames;
    w->scale.z = dz / kCentreFrames;
    w->mode = kBoxSwitchCentring;
}

// Lowers the box and its plate by the same step so that they stay together. The slot is marked
// only on the last frame, so the hole can't turn its switch on while a box is still moving.
void BoxSwitchSink(Task* task) {
    TaskWork* w = task->work;
    w->position.y -= w->scale.y;
    PlateOf(w->userByte)->pos.y -= w->scale.y;
    if (CountDown(w)) {
        CobbrithState.boxSlots[w->userByte & (kBoxColours - 1)] = 1;
        w->mode = kBoxSwitchSunk;
    }
}

void BoxSwitchDisplay(Task* task) {
    const TaskWork* w = task->work;
    const CobbrithPuzzleArt& art = GetCobbrithPuzzleArt();
    if (DrawsSkipped()) return;
    SetTexList(art.boxTexList);
    // The flags and the material colour are global draw state: the old flags are put back and the
    // colour reset at the end, or later draws would inherit them.
    const uint32_t saved = hxGetControlFlags();
    hxSetControlFlags(kBoxDrawFlags);
    static const float kWhite[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    SetMaterialColor(kWhite);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    DrawObjectClip(art.boxes[w->userByte & (kBoxKinds - 1)], 1.0f);
    hxPopMatrix1();
    ResetMaterialColor();
    hxSetControlFlags(saved);
}

void BoxSwitchExec(Task* task) {
    TaskWork* w = task->work;
    // Centring sets the held flag, so a box on its way into the slot can't be lost to distance
    // before the slot is marked.
    if ((w->flags & kBoxHeld) == 0 && CheckRangeOutDist(task, kBoxRangeSq) != 0) return;
    switch (w->mode) {
    case kBoxSwitchSetup:
        BoxSwitchInit(task);
        break;
    case kBoxSwitchLoose:
        BoxSwitchDisplay(task);
        // If the slot's centre is at height 10, a box on the ground at 8.5 gives -1.5 and breaks,
        // while one at 9.2 gives -0.8 and stays whole. The explosion follows on the next frame, in
        // the broken mode.
        if ((w->flags & kTaskWorkOnGround) != 0 &&
            w->position.y - GetBoxSlot(w->userByte).centre.y < kBreakDrop) {
            w->mode = kBoxSwitchBroken;
            break;
        }
        w->flags |= kBoxLooseFlag;
        UpdateObjectPhysics(task);
        // The flag is read again after the physics; a box still held can't snap, so the slot takes
        // it only after it is let go.
        if ((w->flags & kBoxHeld) == 0) BoxSwitchCheckSlot(task);
        break;
    case kBoxSwitchCentring:
        w->flags |= kBoxHeld; // no range-out and no loose physics from now on
        BoxSwitchDisplay(task);
        w->position.x += w->scale.x;
        w->position.z += w->scale.z;
        if (CountDown(w)) {
            w->userWord = kTurnFrames;
            w->mode = kBoxSwitchTurning;
        }
        break;
    case kBoxSwitchTurning:
        BoxSwitchDisplay(task);
        w->angle.y += kTurnStep;
        if (CountDown(w)) {
            w->userWord = kPauseFrames;
            w->mode = kBoxSwitchPause;
        }
        break;
    case kBoxSwitchPause:
        BoxSwitchDisplay(task);
        if (CountDown(w)) {
            w->scale.y = kSinkStep;
            w->userWord = kSinkFrames;
            w->mode = kBoxSwitchSinking;
        }
        break;
    case kBoxSwitchSinking:
        BoxSwitchDisplay(task);
        BoxSwitchSink(task);
        RegisterCollision(w);
        break;
    case kBoxSwitchSunk:
        BoxSwitchDisplay(task);
        break;
    case kBoxSwitchBroken:
        BoxSwitchDisplay(task);
        // The explosion reads the position out of the work, so it has to come before the task is
        // destroyed, and w must not be used after that.
        CreateExplosionSprite(&w->position, kBoxBreakSize);
        DestroyTask(task);
        break;
    default:
        break;
    }
}

// --- the hole ---

namespace {

void BoxAnaDisplay(Task* task) {
    const TaskWork* w = task->work;
    ACTION* hole = GetCobbrithPuzzleArt().boxHole;
    if (DrawsSkipped() || hole == nullptr) return;
    SetLevelTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateY(nullptr, w->angle.y);
    DrawActionPolySortedEx(hole, static_cast<float>(w->user1.i), 1, 1);
    hxPopMatrix1();
}

// Tests kBoxKinds slots in a row and stops at the first empty one: hole 0 starts at slot 0, hole 1
// at slot 4.
bool SlotsFilled(int32_t first) {
    for (int32_t n = first; n < first + kBoxKinds; ++n)
        if (IsBoxSlotFilled(n) == 0) return false;
    return true;
}

} // namespace

// Loops the hole's motion and turns its switch on again every frame while its slots are filled;
// nothing here turns it off. The set-up frame only prepares the task and returns, so drawing
// starts one frame later. A motion of 30 frames shows 0 to 29 and then starts over.
void BoxAnaExec(Task* task) {
    if (CheckRangeOutDist(task, kScreenRangeSq) != 0) return;
    TaskWork* w = task->work;
    const CobbrithPuzzleArt& art = GetCobbrithPuzzleArt();
    const OBJECT* root = art.boxHole->object;
    if (w->mode == kHoleSetup) {
        // The placement passes the id in scale.x. A hole with an id other than 0 or 1 animates but
        // drives no switch.
        w->userByte = static_cast<uint8_t>(static_cast<int32_t>(w->scale.x));
        w->user1.i = 0;
        w->angle.x = w->angle.z = 0;
        task->display = BoxAnaDisplay;
        task->destructor = ReleaseWorkDynamicLand16;
        CobbrithEnterLand(task, root, kScreenLandAttr, {0, w->angle.y, 0});
        w->mode = kHoleRunning;
        return;
    }
    BoxAnaDisplay(task);
    LandFollows(task, root);
    const int32_t frames = static_cast<int32_t>(art.boxHole->motion->frameCount);
    if (++w->user1.i >= frames) w->user1.i = 0;
    if (w->userByte == 0 && SlotsFilled(0))
        SetSwitchState(kBoxHoleSwitch[0], 1);
    else if (w->userByte == 1 && SlotsFilled(kBoxKinds))
        SetSwitchState(kBoxHoleSwitch[1], 1);
}

// --- the screens ---

namespace {

// Shifts the noise texture by a random amount without stretching it. A draw of 0.5 gives b = 128
// and v values of 383 and -382; the difference is 765 for every b, the same as the width in u.
void Noise(MESHSET_UV* uv) {
    const int32_t b = static_cast<int32_t>(Unit() * kNoiseSpan);
    uv[0] = {0, static_cast<int16_t>(b + kNoiseHigh)};
    uv[1] = {0, static_cast<int16_t>(b + kNoiseLow)};
    uv[2] = {static_cast<int16_t>(kNoiseWide), static_cast<int16_t>(b + kNoiseHigh)};
    uv[3] = {static_cast<int16_t>(kNoiseWide), static_cast<int16_t>(b + kNoiseLow)};
}

void RoboTvDisplay(Task* task) {
    const TaskWork* w = task->work;
    const CobbrithPuzzleArt& art = GetCobbrithPuzzleArt();
    if (DrawsSkipped()) return;
    SetLevelTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateY(nullptr, w->angle.y);
    if (w->mode == kRoboTvWait || w->mode == kRoboTvPlaying) {
        // Compare mode 3 is meant for these two draws only and goes back to 1 below, so that what
        // is drawn next isn't affected.
        SetDepthCompare(3);
        DrawObjectPolySortedClip(art.roboTvPictureSet, 1, 1.0f);
        // The numbers SetPicture writes are indices into this list, so it has to be current before
        // the picture is drawn.
        SetTexList(art.pictureTexList);
        DrawObjectClip(art.roboTvPicture, 1.0f);
        SetDepthCompare(1);
    } else {
        DrawObjectPolySortedClip(art.roboTvNoiseSet, 1, 1.0f);
    }
    hxPopMatrix1();
}

// Writes into the shared model's material, so the number holds until the next call.
void SetPicture(int32_t texture) {
    GetCobbrithPuzzleArt().roboTvPicture->model->materials[0].texture = static_cast<uint32_t>(texture);
}

// The screen the bursting screen keeps is found through CobbrithState; it forgets itself when it goes.
void RoboTvGone(Task* task) {
    // Several of these tasks can exist, since the object list and the bursting screen both create
    // them. The comparison keeps one that goes from clearing the pointer to another.
    if (CobbrithState.screenTask == task) CobbrithState.screenTask = nullptr;
}

} // namespace

// Shows noise until switch 4 is on, then picture 0 for a while, then the picture lists at one
// entry a frame, and then noise for good. The wait and playing modes break out of the switch to
// share the draw and the collision entry at the end.
void RoboTvExec(Task* task) {
    if (CheckRangeOutDist(task, kScreenRangeSq) != 0) return;
    TaskWork* w = task->work;
    const CobbrithPuzzleArt& art = GetCobbrithPuzzleArt();
    switch (w->mode) {
    case kRoboTvSetup:
        CreateCollision(task, kRoboTvShape, 1, kScreenKind);
        w->subMode = 0;
        w->user1.i = 0;
        task->display = RoboTvDisplay;
        task->destructor = RoboTvGone;
        w->mode = kRoboTvNoise;
        return;
    case kRoboTvNoise:
        Noise(art.roboTvNoiseUv);
        RoboTvDisplay(task);
        RegisterCollision(w);
        if (GetSwitchState(kBoxHoleSwitch[0]) != 0) {
            SetPicture(0);
            w->mode = kRoboTvWait;
            w->userWord = kRoboTvWaitFrames;
            PlaySE(kScreenSound, task, 1, 0);
        }
        return;
    case kRoboTvWait:
        // The 60th waiting frame still shows picture 0; the first list entry appears on the frame
        // after it.
        if (--w->userWord <= 0) w->mode = kRoboTvPlaying;
        break;
    case kRoboTvPlaying: {
        const int16_t* const* lists = art.pictureLists;
        // Each list ends with -1 and the table of lists with null, and the order of the two tests
        // matters: the step to the next list has to come before the null test. With the lists {3,
        // 7, -1} and {9, -1}, three frames show 3, 7 and 9, and the fourth steps on to the null
        // entry and turns switch 5 on.
        if (lists[w->subMode][w->user1.i] == -1) {
            ++w->subMode;
            w->user1.i = 0;
        }
        if (lists[w->subMode] == nullptr) {
            w->mode = kRoboTvDone;
            SetSwitchState(kScreenSwitch, 1);
            return;
        }
        SetPicture(lists[w->subMode][w->user1.i]);
        ++w->user1.i;
        break;
    }
    case kRoboTvDone:
        Noise(art.roboTvNoiseUv);
        break;
    default:
        return;
    }
    RoboTvDisplay(task);
    RegisterCollision(w);
}

namespace {

// Holds the values that all smoke here has in common. The caller still has to fill in scale,
// position and velocity.
SpriteEffectParams SmokeRecord() {
    SpriteEffectParams p{};
    p.growth = 0.038f;
    p.frameSpeed = 0.05f;
    p.drag = 0.03f;
    p.lift = 0.005f;
    p.alpha = p.red = p.green = p.blue = 1.0f;
    return p;
}

void CrashTvDisplay(Task* task) {
    const TaskWork* w = task->work;
    const CobbrithPuzzleArt& art = GetCobbrithPuzzleArt();
    if (DrawsSkipped()) return;
    SetLevelTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateY(nullptr, w->angle.y);
    if (w->user1.i != 0)
        LateDrawModelClip(art.crashTvBroken->model, 1, 1.0f);
    else
        LateDrawObjectClip(art.crashTvIntact, 1, 1.0f);
    hxPopMatrix1();
}

// Pieces: bounce count in userByte, the spin z in the MotionWork's word 1, the floor in its last word; a
// large piece's model in user1 (a small piece keeps the kit's model and material).

void PieceStep(Task* task, bool large) {
    TaskWork* w = task->work;
    MotionWork* m = task->motionWork;
    // The first call only sets the debris values; movement begins on the next frame. Neither rest
    // mode has a way out, so a piece that has come to rest stays where it is.
    if (w->mode == PieceSetup) {
        SetDebrisParams(task, nullptr);
        w->mode = PieceFlying;
    } else if (w->mode == PieceFlying) {
        // Three landings bounce and the fourth ends the flight. A spin of 1024 drops to 614, 368
        // and 220 at the bounces, cut to a whole number each time, and then to 0.
        if ((w->flags & kDebrisOnFloor) != 0) {
            if (++w->userByte >= kRestLanding) {
                m->words[kSpinWord].i = 0;
                w->mode = large ? LargePieceRest : SmallPieceRest;
            } else {
                DebrisBounce(w, m);
                m->words[kSpinWord].i = static_cast<int32_t>(float(m->words[kSpinWord].i) * kSpinDamping);
                // Only a large piece raises smoke, and only at its first landing.
                if (large && w->userByte == 1) {
                    SpriteEffectParams puff = SmokeRecord();
                    puff.scale = kPuffScale;
                    puff.position = w->position;
                    puff.velocity = {Unit() - 0.5f, kPuffLift, Unit() - 0.5f};
                    CreateCobbrithSmoke(&puff);
                }
            }
        }
        // Tested again because the landing above may have ended the flight, and a piece now at
        // rest must not be moved once more.
        if (w->mode == PieceFlying) {
            DebrisGravity(w, m);
            DebrisMove(w, m);
            // The mask keeps the angle within one circle for negative spins too: 0x10 - 0x20 gives
            // 0xFFF0.
            w->angle.z = (w->angle.z + m->words[kSpinWord].i) & 0xFFFF;
        }
    }
    DebrisLand(w, m);
}

void LargePieceDisplay(Task* task) {
    const TaskWork* w = task->work;
    auto* model = static_cast<MODEL*>(w->user1.p);
    if (DrawsSkipped() || model == nullptr) return;
    SetLevelTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateY(nullptr, w->angle.y);
    hxRotateZ(nullptr, w->angle.z);
    LateDrawModelClip(model, 1, 1.0f);
    hxPopMatrix1();
}

void SmallPieceDisplay(Task* task) {
    TaskWork* w = task->work;
    if (DrawsSkipped()) return;
    SetLevelTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateY(nullptr, w->angle.y);
    hxRotateX(nullptr, w->angle.x);
    hxRotateZ(nullptr, w->angle.z);
    hxScale(nullptr, w->scale.x, w->scale.x, w->scale.x);
    DrawDebrisPiece(w);
    hxPopMatrix1();
}

void LargePieceExec(Task* task) {
    PieceStep(task, true);
    LargePieceDisplay(task);
}

void SmallPieceExec(Task* task) {
    PieceStep(task, false);
    SmallPieceDisplay(task);
}

VECTOR Direction(VECTOR v) {
    NormalizeVector(&v);
    return v;
}

// Breaks up the intact screen: each node of the sibling chain yields one large piece with the
// node's own model and three small ones scattered around it. PieceStep uses both the motion work
// and the task work, hence both flags. A piece whose task can't be created is simply left out.
void Debris(Task* task) {
    const TaskWork* w = task->work;
    uint8_t flag = 0;
    for (const OBJECT* n = GetCobbrithPuzzleArt().crashTvIntact; n != nullptr; n = n->sibling, flag ^= 1) {
        if (Task* p = CreateChildTask(kPieceFlags, LargePieceExec, task)) {
            const VECTOR d = Direction(n->pos);
            p->work->position = At(w, n->pos);
            // The piece leaves the screen's origin with an extra push along local minus x. A draw
            // of 0.5 takes 1 + 2.5 x 0.5 = 2.25 off d.x, and at the screen's angle that push
            // points to world plus z.
            p->motionWork->speed = Turned(w->angle.y, {d.x - (1.0f + 2.5f * Unit()), d.y, d.z});
            p->work->user1.p = n->model;
            p->work->angle = {0, w->angle.y, 0};
            // A draw of 0.5 gives 1024 + 512 = 1536 angle units a frame, about 8.4 degrees.
            p->motionWork->words[kSpinWord].i = 0x400 + static_cast<int32_t>(Unit() * 1024.0f);
            p->motionWork->words[kDebrisFloorWord].f = w->position.y + kLargeFloor;
            p->work->scale.x = 1.0f;
            p->work->id = flag;
            p->display = LargePieceDisplay;
        }
        for (int32_t k = 0; k < kSmallPieces; ++k)
            if (Task* p = CreateChildTask(kPieceFlags, SmallPieceExec, task)) {
                // Braced initialisers are evaluated left to right, so the three draws go to x, y
                // and z in that order. Reordering them changes what every later draw from the
                // generator yields.
                const VECTOR off{n->pos.x + (Unit() - 0.5f) * kSmallSpread,
                                 n->pos.y + (Unit() - 0.5f) * kSmallSpread,
                                 n->pos.z + (Unit() - 0.5f) * kSmallSpread};
                p->work->position = At(w, off);
                const VECTOR u = Direction(off);
                p->motionWork->speed = Turned(w->angle.y, {u.x - (2.0f + 2.0f * Unit()), u.y, u.z});
                p->work->angle = {static_cast<int32_t>(Unit() * 65536.0f), w->angle.y,
                                  static_cast<int32_t>(Unit() * 65536.0f)};
                p->work->scale.x = 0.5f + Unit();
                // A draw of 0.25 gives -1024 and one of 0.75 gives 1024, so small pieces spin
                // either way while large ones start with a positive spin.
                p->motionWork->words[kSpinWord].i = static_cast<int32_t>(Unit() * 4096.0f) - 2048;
                p->motionWork->words[kDebrisFloorWord].f = w->position.y + kSmallFloor;
                PickDebrisPiece(p->work, n->model);
                p->display = SmallPieceDisplay;
            }
    }
}

// Sixteen puffs 0x1000 apart close a circle in the screen's local yz plane. Puff 4 has a = 0x4000,
// sine 1 and cosine 0, so it starts straight above the centre at its random radius h and drifts
// upwards. Every puff also moves along local plus x, against the push given to the debris.
void SmokeRing(const TaskWork* w) {
    for (int32_t k = 0; k < kSmokePuffs; ++k) {
        const int32_t a = k * 0x1000;
        SpriteEffectParams puff = SmokeRecord();
        puff.scale = 6.0f + 3.0f * Unit();
        const float h = 10.0f + 20.0f * Unit();
        puff.position = At(w, {0.0f, h * hxSin(a), h * hxCos(a)});
        const float vx = 0.8f + 4.0f * Unit(), f = 0.5f + 0.8f * Unit();
        puff.velocity = Turned(w->angle.y, {vx, f * hxSin(a), f * hxCos(a)});
        CreateCobbrithSmoke(&puff);
    }
}

// Swaps the whole screen for the broken one in a single frame. The debris takes its pieces from
// the intact art, which stays available because only the display choice in user1 changes.
void Burst(Task* task) {
    TaskWork* w = task->work;
    const CobbrithPuzzleArt& art = GetCobbrithPuzzleArt();
    w->user1.i = 1; // the display shows the broken screen from now on
    Debris(task);
    SmokeRing(w);
    if (Task* screen = CobbrithState.screenTask) {
        // The pointer is cleared first, so that it never names a freed task.
        CobbrithState.screenTask = nullptr;
        FreeTask(screen);
    }
    // user0 has room for one record, so the intact one must go before the broken one is entered.
    // In the other order its pointer would be overwritten and the new record released instead.
    ReleaseWorkDynamicLand16(task);
    CobbrithEnterLand(task, art.crashTvBroken, kScreenLandAttr, {0, w->angle.y, 0});
    // The two points lie on either side of the screen in z: with the screen at -2789.4 they are
    // -2799.4 and -2749.4, the second one 1 higher.
    const PursuerStartRecord record{PursuerSpawnRunIn,
                                    {w->position.x, w->position.y, w->position.z - 10.0f},
                                    {w->position.x, w->position.y + 1.0f, w->position.z + 40.0f}};
    CreatePursuerRobot(&record);
}

} // namespace

// Waits whole until switch 5 is on, starts the sound, and bursts on the following frame. If the
// switch is already on at set-up, the next frame notices it and the burst comes one frame after
// that.
void CrashTvExec(Task* task) {
    if (CheckRangeOutDist(task, kScreenRangeSq) != 0) return;
    TaskWork* w = task->work;
    const CobbrithPuzzleArt& art = GetCobbrithPuzzleArt();
    switch (w->mode) {
    case kCrashTvSetup:
        // Position and angle are fixed here and replace whatever the placement gave.
        w->position = kCrashTvAt;
        w->angle = {0, kCrashTvAngle, 0};
        w->user1.i = 0;
        if (Task* screen = CreateChildTask(kTaskFlagTaskWork, RoboTvExec, task)) {
            screen->work->position = kCrashScreenAt;
            screen->work->angle = {0, kCrashTvAngle, 0};
            CobbrithState.screenTask = screen;
        }
        task->display = CrashTvDisplay;
        task->destructor = ReleaseWorkDynamicLand16;
        CobbrithEnterLand(task, art.crashTvIntact, kScreenLandAttr, w->angle);
        w->mode = kCrashTvWhole;
        break;
    case kCrashTvWhole:
        // Drawn from the exec like every mode after it: the display pass runs only while paused.
        CrashTvDisplay(task);
        if (GetSwitchState(kScreenSwitch) != 0) {
            w->mode = kCrashTvBursting;
            PlaySE(kBurstSound, task, 1, 0);
        }
        break;
    case kCrashTvBursting:
        CrashTvDisplay(task);
        Burst(task);
        w->mode = kCrashTvBroken;
        break;
    case kCrashTvBroken:
        CrashTvDisplay(task);
        LandFollows(task, art.crashTvBroken);
        break;
    default:
        break;
    }
    // Children run last, so pieces made by Burst get their set-up step on the same frame and the
    // screen it freed isn't run again.
    RunChildTasks(task);
}

namespace {

void SubTvDisplay(Task* task) {
    const TaskWork* w = task->work;
    if (DrawsSkipped()) return;
    SetLevelTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateY(nullptr, w->angle.y);
    DrawObjectSortedClip(GetCobbrithPuzzleArt().subTv, 0, 1.0f);
    hxPopMatrix1();
}

} // namespace

void SubTvExec(Task* task) {
    if (CheckRangeOutDist(task, kScreenRangeSq) != 0) return;
    TaskWork* w = task->work;
    const CobbrithPuzzleArt& art = GetCobbrithPuzzleArt();
    if (w->mode == kSubTvSetup) {
        CreateCollision(task, kSubTvShape, 1, kScreenKind);
        task->display = SubTvDisplay;
        w->mode = kSubTvRunning;
        return;
    }
    // One random shift for each mesh set, added to the v of all four corners, moves the noise
    // without changing its height. It starts from the stored corners every time, so shifts don't
    // add up: a corner at v 255 with b = 100 gives 355.
    for (MESHSET_UV* uv : art.subTvUv) {
        const int32_t b = static_cast<int32_t>(Unit() * kNoiseSpan);
        for (int32_t i = 0; i < 4; ++i)
            uv[i] = {art.subTvCorners[i].u, static_cast<int16_t>(b + art.subTvCorners[i].v)};
    }
    SubTvDisplay(task);
    RegisterCollision(w);
}
