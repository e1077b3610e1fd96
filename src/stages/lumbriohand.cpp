/*
 * Runs the claw that turns rings into gold, the land barrier that waits for that gold and the
 * number boards that show it. LumbrioHandExec steps through the states: waiting leads to gripping,
 * then to letting go after a catch or retracting after a miss, and back to waiting. Grip does the
 * gripping work from finger positions computed out of the motion. The parts meet in the hall's
 * gold count: PayIn raises it, SetLumbrioCounterBoard passes it to registered boards, and the
 * barrier polls it. Hand and boards both draw from their Exec before their counters advance.
 */
#include "stages/lumbriohand.h"

#include "Advertise/gamestatus.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/dynamicland.h"
#include "content/lumbrio.h"
#include "content/lumbriomech.h"
#include "gamestate.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/motionmatrix.h"
#include "lib3d/objectdraw.h"
#include "objects/checkpoint.h"
#include "objects/switches.h"
#include "pad.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "stages/levelstate.h"
#include "stages/lumbriocoins.h"
#include "stages/lumbriogold.h"
#include "stages/lumbriokit.h"
#include "stages/lumbrioshared.h"
#include "task.h"
#include "taskmode.h"
#include "vibration.h"

#include <algorithm>
#include <cmath>

TaskWork* LumbrioCounterBoards[kCounterBoards] = {};

namespace {

constexpr float kRadians = 6.283184f;
constexpr uint8_t kPush = 0x77, kGripPush = 0x70;
constexpr uint32_t kCollisionKind = 4;
constexpr float kHandRange = 62510.0f;
constexpr int32_t kBarrierLevel = 6;
constexpr uint32_t kBarrierLand = 0x18000001u;
constexpr uint32_t kBarrierNodeFlags = 16;

// The grip, shake and hold limits are motion frames, not game frames. At 0.3 motion frames per
// step, a timer of 100 stands at frame 30, where the grip sphere comes on.
constexpr float kFrameStep = 0.3f, kGrab = 13.8f, kLetGo = 20.0f, kFinger = 10.0f;
constexpr float kGripOn = 30.0f, kGripOff = 43.0f, kShakeFrom = 57.0f, kShakeTo = 102.0f, kHoldShown = 40.0f;
constexpr float kCoinLift = 2.0f, kCoinSize = 3.0f, kCoinFactor = 1.0f, kCoinFloorSpread = 20.0f;
constexpr int32_t kCoinsPerShake = 20;
constexpr int32_t kNoInputAdd = 10;
constexpr int32_t kShakeSound = 0, kShakeVoice = 862, kGripSound = 272, kHandHum = 271;
constexpr float kGripRadiusMargin = 10.0f;
constexpr int32_t kShapeGrip = 0;
constexpr uint32_t kGripFlag = 0x2000;
// Index 0 must stay the grip sphere, because kShapeGrip addresses it by position. It starts
// disabled and Grip moves it with the fingers; the second sphere stays enabled.
const CollisionShape kHandShapes[2] = {
    {0,
     ShapeSphere,
     kGripPush,
     0xE0,
     kGripFlag | ShapeDisabled,
     {0.0f, -30.0f, 0.0f},
     5.0f,
     0.0f,
     0.0f,
     0.0f,
     {}},
    {0, ShapeSphere, kPush, 0, 0, {0.0f, 50.0f, 0.0f}, 45.0f, 0.0f, 0.0f, 0.0f, {}},
};

// userWord is signed, so it is read back as unsigned to let the count run up to 65535.
uint16_t Timer(const TaskWork* w) {
    return static_cast<uint16_t>(w->userWord);
}
// Restarts the timer along with the state, which also rewinds the motion, since the frame is
// computed from the timer.
void Enter(TaskWork* w, uint8_t state) {
    w->mode = state;
    w->userWord = 0;
}
float Last(const ACTION* a) {
    return float(a->motion->frameCount) - 1.0f;
}

// Must apply the same translation and Y turn as LumbrioHandDisplay, or the grip point and the held
// player would drift off the drawn fingers.
void HandMatrix(const TaskWork* w, MATRIX* m) {
    hxUnitMatrix(m);
    hxTranslate(m, w->position.x, w->position.y, w->position.z);
    if (w->angle.y != 0) hxRotateY(m, w->angle.y);
}

VECTOR Add(VECTOR a, VECTOR b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
VECTOR Scale(VECTOR a, float k) {
    return {a.x * k, a.y * k, a.z * k};
}
float Length(VECTOR a) {
    return std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z);
}

void GripOn(TaskWork* w, bool on) {
    CollisionInfo* c = w->collision;
    if (c == nullptr) return;
    if (on)
        c->shapes[kShapeGrip].flags &= ~ShapeDisabled;
    else
        c->shapes[kShapeGrip].flags |= ShapeDisabled;
}

// A hit on the hand's other sphere does not count; only an occupied hit entry on the grip sphere
// does.
bool GripTouched(const TaskWork* w) {
    const CollisionInfo* c = w->collision;
    if (c == nullptr || (c->flags & CollisionHitNow) == 0) return false;
    for (const CollisionHit& h : c->hits)
        if (h.partnerShape != kCollisionFreeEntry && h.ownShape == kShapeGrip) return true;
    return false;
}

// Takes the rings from the counter and adds the same number to the gold, so the two must be
// changed together. Zero or negative amounts do nothing.
void PayIn(int32_t rings) {
    if (rings <= 0) return;
    AddRings(-rings);
    SetLumbrioGoldCount(GetLumbrioGoldCount() + rings);
}

// The player held since the grab gets its control back; one the fingers hold also leaves their pose.
void Release(TaskWork* w) {
    EndPlayerAutoControl(0);
    EnablePlayerControl(0);
    if (w->userByte != 0) ForcePlayerAction(0, PREQ_RELEASE);
    w->userByte = 0;
}

void Grip(Task* task) {
    TaskWork* w = task->work;
    const ACTION* action = GetLumbrioMechArt().hand;
    const float frame = kFrameStep * float(Timer(w));
    // The fingers are sampled at the current motion frame, and the grip point lies midway between
    // the tips, one unit along their averaged direction. If the two directions cancel out,
    // straight down is used to avoid dividing by zero.
    const FingerPoints f = LumbrioHandFingerPoints(frame);
    const VECTOR sum = Add(f.direction[0], f.direction[1]);
    const float sumLength = Length(sum);
    const VECTOR dir = sumLength > 0.0f ? Scale(sum, 1.0f / sumLength) : VECTOR{0.0f, -1.0f, 0.0f};
    const VECTOR grip = Add(Scale(Add(f.tip[0], f.tip[1]), 0.5f), dir);
    CollisionInfo* c = w->collision;
    // The shape's offset doubles as the memory of last frame's grip height, so it has to be read
    // before it is overwritten below. Without collision the rise is 0 and no shake is ever
    // detected.
    const float previousY = c != nullptr ? c->shapes[kShapeGrip].offset.y : grip.y;
    if (c != nullptr) {
        c->shapes[kShapeGrip].offset = grip;
        // The grip sphere travels with the fingers, so the overall radius is widened each frame to
        // keep reaching it.
        SetCollisionRadius(c, Length(grip) + kGripRadiusMargin);
    }
    const float rise = grip.y - previousY;
    const VECTOR gap{f.tip[0].x - f.tip[1].x, f.tip[0].y - f.tip[1].y, f.tip[0].z - f.tip[1].z};
    const float tips = Length(gap);
    MATRIX m;
    HandMatrix(w, &m);
    VECTOR gripWorld, dirWorld;
    hxTransformPoint(&m, &grip, &gripWorld);
    hxTransformVector(&m, &dir, &dirWorld);
    if (w->userByte != 0) {
        const PlayerWork* pw = PlayerWorks[0];
        const float height = pw != nullptr ? pw->params.height : 0.0f;
        // The player is placed one body height beyond the grip point along the finger direction.
        SetPlayerPosition(0, gripWorld.x + dirWorld.x * height, gripWorld.y + dirWorld.y * height,
                          gripWorld.z + dirWorld.z * height);
        // Angle between the finger direction and straight up, with 65536 units to a full turn.
        // Fingers pointing straight down give atan2(0, -1), half a turn or 32768.
        const int32_t tilt = static_cast<int32_t>(
            std::atan2(std::sqrt(dirWorld.x * dirWorld.x + dirWorld.z * dirWorld.z), dirWorld.y) * 65536.0f /
            kRadians);
        SetPlayerAngle(0, tilt, w->angle.y, tilt);
        // A shake is a change of vertical direction: this frame's rise and last frame's, kept in
        // user0, have opposite signs. A rise of exactly 0 on either side does not count.
        const bool shake = (rise > 0.0f && w->user0.f < 0.0f) || (rise < 0.0f && w->user0.f > 0.0f);
        if (frame >= kShakeFrom && frame <= kShakeTo) {
            const int32_t rings = GetRings();
            if (rings > 0) {
                const float floor = pw != nullptr ? pw->ground.groundHeight : gripWorld.y;
                const VECTOR up{0.0f, 1.0f, 0.0f};
                SpawnFallingCoin(&gripWorld, &up, kCoinFactor, floor + kCoinFloorSpread * StageRandomUnit(),
                                 kCoinSize);
                // Each frame in the shake window costs one ring, and a reversal costs 20 more.
                // With 12 rings left, a reversal spawns 21 coins but min(21, 12) pays in only 12.
                int32_t taken = 1;
                if (shake) {
                    PlaySE(kShakeSound, nullptr, 0, 0);
                    PlaySE(kShakeVoice, nullptr, 0, 0);
                    const VECTOR thrown{0.0f, 0.5f * rise + kCoinLift, 0.0f};
                    for (int32_t i = 0; i < kCoinsPerShake; ++i)
                        SpawnFallingCoin(&gripWorld, &thrown, kCoinFactor,
                                         floor + kCoinFloorSpread * StageRandomUnit(), kCoinSize);
                    taken += kCoinsPerShake;
                }
                PayIn(std::min(taken, rings));
            }
            if (shake) StartVibration(0, 1);
        }
        // Letting go needs a wider gap than grabbing: at a tip distance of 15 a held player stays
        // held, yet a free one cannot be caught.
        if (tips > kLetGo) {
            // Whatever rings the shaking left are paid in first, so the boards below receive the
            // final gold count.
            PayIn(GetRings());
            Release(w);
            SetLumbrioCounterBoard(1, GetLumbrioGoldCount());
            SetLumbrioCounterBoard(2, GetLumbrioGoldCount());
            PlaySE(kGripSound, nullptr, 0, 0);
            // The mode is set without Enter so the timer keeps running and the rest of the motion
            // plays on from this frame.
            w->mode = kHandLettingGo;
        }
    } else {
        // A catch needs the fingers to be closing, not just close. user1 starts at 0, so the first
        // sample cannot pass this test.
        if (tips < w->user1.f && tips < kGrab && GripTouched(w) && PlayerTaskWorks[0] != nullptr) {
            w->scale = PlayerTaskWorks[0]->position;
            PlaySE(kGripSound, nullptr, 0, 0);
            w->userByte = 1;
        }
        // Evaluated after the catch test, so the sphere goes off in the same frame the player is
        // caught. Otherwise it is on from timer 100 to 143, motion frames 30 to 42.9.
        GripOn(w, w->userByte == 0 && frame >= kGripOn && frame <= kGripOff);
        // A miss: at timer 144 the frame is 43.2, past the window, so the player is freed and the
        // switch turned off to stop the hand from starting again by itself.
        if (w->userByte == 0 && frame > kGripOff) {
            Release(w);
            Enter(w, kHandRetracting);
            SetSwitchState(kHandSwitch, 0);
        }
    }
    // A distance of 0, as when neither finger matrix could be read, keeps the last usable value
    // for the closing test.
    if (tips > 0.0f) w->user1.f = tips;
    w->user0.f = rise;
    // The mode is tested again because the branches above may already have left the gripping
    // state; only a grip that reaches the end of the motion finishes here.
    if (w->mode == kHandGripping && frame >= Last(action)) {
        Release(w);
        Enter(w, kHandWaiting);
    }
    if (w->mode == kHandGripping) PlaySETimed(kHandHum, w, 1, 0, 5);
}

} // namespace

// Each finger points along its node's negative Y axis, and the tip lies 10 units that way from the
// node's origin. The two finger nodes must have consecutive numbers. A node without a matrix
// leaves its tip and direction at zero, which Grip allows for.
FingerPoints LumbrioHandFingerPoints(float frame) {
    FingerPoints f{};
    MATRIX base, m;
    hxUnitMatrix(&base);
    CalcMotionMatrices(&base, GetLumbrioMechArt().hand, frame, kHandFingerB, nullptr);
    const VECTOR origin{0.0f, 0.0f, 0.0f}, up{0.0f, 1.0f, 0.0f};
    for (int32_t i = 0; i < 2; ++i) {
        if (GetMotionNodeMatrix(kHandFingerA + i, &m) == 0) continue;
        VECTOR at, d;
        hxTransformPoint(&m, &origin, &at);
        hxTransformVector(&m, &up, &d);
        f.direction[i] = Scale(d, -1.0f);
        f.tip[i] = Add(at, Scale(f.direction[i], kFinger));
    }
    return f;
}

void LoadLumbrioHand(Task* task) {
    if (CheckRangeOutDist(task, kHandRange) != 0) return;
    if (GetCurrentCharacter() == kCharacterTorvo)
        CreateTask(kTaskFlagTaskWork, kBarrierLevel, LumbrioGoldBarrierStart);
    TaskWork* w = task->work;
    CreateCollision(task, kHandShapes, 2, kCollisionKind);
    w->user1.f = 0.0f;
    w->user0.f = 0.0f;
    w->userWord = 0;
    w->userByte = 0;
    w->mode = kHandWaiting;
    task->exec = LumbrioHandExec;
    task->display = LumbrioHandDisplay;
}

void LumbrioHandExec(Task* task) {
    if (CheckRangeOutDist(task, kHandRange) != 0) return;
    TaskWork* w = task->work;
    LumbrioHandDisplay(task);
    // Stops at 65535 instead of wrapping, so a long wait cannot fall back under kHandWait.
    if (Timer(w) != 0xFFFF) w->userWord = static_cast<int16_t>(Timer(w) + 1);
    // The grip sphere is off by default every frame; only Grip may switch it on again before the
    // collision is registered at the end.
    GripOn(w, false);
    const float last = Last(GetLumbrioMechArt().hand);
    switch (w->mode) {
    case kHandWaiting:
        // The switch stays on after a catch. Since that catch paid in every ring, the next attempt
        // normally finds none and turns the switch off; a player who has picked up rings meanwhile
        // is grabbed again.
        if (Timer(w) > kHandWait && GetSwitchState(kHandSwitch) != 0 &&
            GetLumbrioGoldCount() < kGoldCountMax) {
            if (GetRings() < 1) {
                SetSwitchState(kHandSwitch, 0);
                break;
            }
            if (PlayerWork* pw = PlayerWorks[0])
                pw->noInputTimer = static_cast<int16_t>(pw->noInputTimer + kNoInputAdd);
            SetPlayerVelocity(0, 0.0f, 0.0f, 0.0f);
            const int32_t n = GetNearestPlayer(&w->position);
            HoldPlayer(n);
            // Moves the restart point to where the nearest player stands at the moment the hand
            // starts.
            if (const TaskWork* p = n >= 0 && n < 2 ? PlayerTaskWorks[n] : nullptr)
                SetRestartPoint(&p->position, &p->angle);
            Enter(w, kHandGripping);
            w->userByte = 0;
        }
        break;
    case kHandGripping:
        Grip(task);
        break;
    case kHandLettingGo:
        if (kFrameStep * float(Timer(w)) >= last) Enter(w, kHandWaiting);
        break;
    case kHandRetracting:
        // Plays the closing part backwards from frame 43; at timer 144 the result is -0.2 and the
        // hand is waiting again.
        if (kGripOff - kFrameStep * float(Timer(w)) < 0.0f) Enter(w, kHandWaiting);
        break;
    default:
        break;
    }
    if (w->collision != nullptr) RegisterCollision(w);
}

void LumbrioHandDisplay(Task* task) {
    if (DrawsSkipped()) return;
    TaskWork* w = task->work;
    ACTION* action = GetLumbrioMechArt().hand;
    SetLumbrioTexList(kLumbrioHallList);
    hxPushCurrentMatrix();
    hxTranslateCurrentV(&w->position);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    if (w->mode == kHandWaiting) {
        DrawObjectClip(action->object, 1.0f);
    } else if (w->mode == kHandRetracting) {
        DrawMotionEx(action->object, action->motion, std::fmax(kGripOff - kFrameStep * float(Timer(w)), 0.0f),
                     0);
    } else {
        const float frame = std::fmin(kFrameStep * float(Timer(w)), Last(action));
        // Drawing also changes state here: a hold taken before motion frame 40 is cleared at the
        // next draw, so a catch lasts only from frame 40 on.
        if (frame < kHoldShown) w->userByte = 0;
        DrawMotionEx(action->object, action->motion, frame, 0);
    }
    hxPopMatrix1();
}

// Builds a land node of its own that borrows the art's model, child and sibling, so only the node
// itself is freed later. The art's offset is added to the barrier's position, while its angle and
// scale are replaced by neutral ones. If no node is available the task ends before a destructor is
// set.
void LumbrioGoldBarrierStart(Task* task) {
    OBJECT* node = AllocDynamicLand();
    if (node == nullptr) {
        DestroyTask(task);
        return;
    }
    const OBJECT* barrier = GetLumbrioMechArt().barrier;
    node->flags = kBarrierNodeFlags;
    node->model = barrier->model;
    node->child = barrier->child;
    node->sibling = barrier->sibling;
    node->pos = {kLumbrioGoldBarrier.x + barrier->pos.x, kLumbrioGoldBarrier.y + barrier->pos.y,
                 kLumbrioGoldBarrier.z + barrier->pos.z};
    node->ang = {0, 0, 0};
    node->scl = {1.0f, 1.0f, 1.0f};
    task->work->user0.p = node;
    AddDynamicLand(kBarrierLand, task, node);
    task->exec = LumbrioGoldBarrierExec;
    task->destructor = LumbrioGoldBarrierDestroy;
}

void LumbrioGoldBarrierExec(Task* task) {
    if (GetLumbrioGoldCount() >= kGoldOpens) FreeTask(task);
}

// The land entry is removed before its node is freed, so the land list is not left pointing at a
// released node.
void LumbrioGoldBarrierDestroy(Task* task) {
    auto* node = static_cast<OBJECT*>(task->work->user0.p);
    if (node == nullptr) return;
    RemoveDynamicLand(task, node);
    FreeDynamicLand(node);
    task->work->user0.p = nullptr;
}

namespace {

constexpr float kBoardPresence = 300.0f, kBoardRange = 360010.0f;
constexpr int32_t kFirstSettle = 100, kNextSettle = 60, kSettleSound = 273;
constexpr int32_t kDigits = 4, kBlinkPeriod = 25, kBlinkLit = 17, kFlashPeriod = 10, kFlashShown = 5;
constexpr int32_t kRollMax = 10000, kRandomMax = 20000, kBlinkAbove = 1000;
constexpr uint32_t kLampDim = 0x63, kLampLit = 0x62, kDigitBase = 64;
// Lowest digit first, matching the position argument of CounterBoardDigit.
constexpr int32_t kDigitMaterials[kDigits] = {kBoardOnesMaterial, kBoardTensMaterial, kBoardHundredsMaterial,
                                              kBoardThousandsMaterial};
const CollisionShape kBoardShapes[5] = {
    {0, ShapeBox, kPush, 0, 0, {0.0f, 44.5f, 0.0f}, 50.0f, 28.5f, 2.5f, 0.0f, {}},
    {0, ShapeBox, kPush, 0, 0, {37.0f, 8.0f, 0.0f}, 5.0f, 8.0f, 3.0f, 0.0f, {}},
    {0, ShapeBox, kPush, 0, 0, {-37.0f, 8.0f, 0.0f}, 5.0f, 8.0f, 3.0f, 0.0f, {}},
    {0, ShapeSphere, kPush, 0, 0, {37.0f, 0.0f, 3.0f}, 9.0f, 0.0f, 0.0f, 0.0f, {}},
    {0, ShapeSphere, kPush, 0, 0, {-37.0f, 0.0f, 3.0f}, 9.0f, 0.0f, 0.0f, 0.0f, {}},
};

// The id lives in the work's scale.x, so that field must not change while the board exists; the
// destructor uses it to find its slot.
int32_t BoardId(const TaskWork* w) {
    return static_cast<int32_t>(w->scale.x);
}
int32_t Rolling(const TaskWork* w) {
    return static_cast<int32_t>(w->user0.u & 0xFFFF);
}
int32_t Target(const TaskWork* w) {
    return static_cast<int32_t>(w->user0.u >> 16);
}
// Both numbers share one 32-bit word and are cut to 16 bits each, which is enough for the 19999
// the random rolls can reach.
void SetNumbers(TaskWork* w, int32_t rolling, int32_t target) {
    w->user0.u = (static_cast<uint32_t>(target & 0xFFFF) << 16) | static_cast<uint32_t>(rolling & 0xFFFF);
}
int32_t RandomUpTo(int32_t n) {
    return static_cast<int32_t>(StageRandomUnit() * float(n));
}
uint8_t& Flash(TaskWork* w) {
    return *reinterpret_cast<uint8_t*>(&w->user1.u);
}
bool PlayerNear(const TaskWork* w) {
    return IsPlayerInSphere(&w->position, kBoardPresence) != 0;
}

} // namespace

// Digits settle from the ones upward. With target 1234 and subMode 2, positions 0 and 1 show 4 and
// 3 while the upper two still roll. Values above 9999 simply lose their top digit: 12345 shows
// 2345.
int32_t CounterBoardDigit(const TaskWork* w, int32_t position) {
    const int32_t value = w->subMode > position ? Target(w) : Rolling(w);
    int32_t d = value;
    for (int32_t i = 0; i < position; ++i)
        d /= 10;
    return d % 10;
}

void InitLumbrioCounterBoard(Task* task) {
    if (CheckRangeOutDist(task, kBoardRange) != 0) return;
    TaskWork* w = task->work;
    w->angle.x = w->angle.z = 0;
    CreateCollision(task, kBoardShapes, 5, kCollisionKind);
    w->userWord = 0;
    const int32_t id = BoardId(w);
    SetNumbers(w, RandomUpTo(kRandomMax), id == 0 ? RandomUpTo(kRandomMax) : 0);
    // Starts fully settled, so a new board shows its number without rolling.
    w->subMode = kDigits;
    w->userByte = 0;
    w->user1.u = 0;
    w->mode = kTaskSetUp;
    // When the texture frames are refused, the flag keeps the display from applying them and the
    // destructor from releasing them.
    if (!CreateUvFrames(GetLumbrioMechArt().boardFlash, 1)) w->flags |= kNoFlipBook;
    // The first board with an id keeps the slot. A later duplicate still runs but is not reached
    // by SetLumbrioCounterBoard, and the destructor clears the slot only for its owner.
    if (id >= 0 && id < kCounterBoards && LumbrioCounterBoards[id] == nullptr) LumbrioCounterBoards[id] = w;
    task->exec = LumbrioCounterBoardExec;
    task->display = LumbrioCounterBoardDisplay;
    task->destructor = LumbrioCounterBoardDestroy;
}

void LumbrioCounterBoardDestroy(Task* task) {
    if (FlipBookLive(task->work)) ReleaseUvFrames(GetLumbrioMechArt().boardFlash, 1);
    const int32_t id = BoardId(task->work);
    if (id >= 0 && id < kCounterBoards && LumbrioCounterBoards[id] == task->work)
        LumbrioCounterBoards[id] = nullptr;
}

void SetLumbrioCounterBoard(int32_t id, int32_t value) {
    if (id < 0 || id >= kCounterBoards || LumbrioCounterBoards[id] == nullptr) return;
    TaskWork* w = LumbrioCounterBoards[id];
    w->userWord = 0;
    SetNumbers(w, RandomUpTo(kRandomMax), std::min(value, kCounterBoardMax));
    w->subMode = 0;
}

void LumbrioCounterBoardExec(Task* task) {
    if (CheckRangeOutDist(task, kBoardRange) != 0) return;
    TaskWork* w = task->work;
    // With no player near, nothing advances, so a roll pauses and resumes where it stopped.
    if (!PlayerNear(w)) return;
    const int32_t id = BoardId(w);
    if (w->mode == kTaskSetUp) {
        // The gold count is read when a player first comes near, not at load, so gold gained in
        // between is included. It happens before the draw so that the first visible frame is
        // right.
        if (id != 0) SetNumbers(w, Rolling(w), std::min(GetLumbrioGoldCount(), kCounterBoardMax));
        w->mode = kTaskRunning;
        w->userWord = 0;
    }
    LumbrioCounterBoardDisplay(task);
    // Touching board 0 rolls a new random number, and contact that continues keeps restarting the
    // roll.
    if (id == 0 && w->collision != nullptr && (w->collision->flags & CollisionHitNow) != 0) {
        w->userWord = 0;
        const int32_t n = RandomUpTo(kRandomMax);
        SetNumbers(w, n, n);
        w->subMode = 0;
    }
    const bool reroll = (Timer(w) & 1) == 0;
    // The ones digit settles at count 100 without a sound, and each later digit at count 61 with
    // one. A full roll thus takes 100 + 3 * 61 = 283 frames with a player near, with new rolling
    // values on even counts.
    if (w->subMode == 0) {
        if (Timer(w) >= kFirstSettle) {
            w->subMode = 1;
            w->userWord = 0;
        } else if (reroll) {
            SetNumbers(w, RandomUpTo(kRollMax), Target(w));
        }
    } else if (w->subMode < kDigits) {
        if (reroll) SetNumbers(w, RandomUpTo(kRollMax), Target(w));
        if (Timer(w) > kNextSettle) {
            PlaySE(kSettleSound, w, 0, 0);
            ++w->subMode;
            w->userWord = 0;
        }
    }
    // A settled target above 1000 runs the lamp counter through 0 to 25. Once started, a cycle
    // finishes even if a new roll begins, because a nonzero counter keeps this branch taken. The
    // flash counter holds its value meanwhile.
    if (w->userByte != 0 || (w->subMode >= kDigits && Target(w) > kBlinkAbove)) {
        w->userByte = static_cast<uint8_t>(w->userByte >= kBlinkPeriod ? 0 : w->userByte + 1);
    } else {
        uint8_t& flash = Flash(w);
        flash = static_cast<uint8_t>(flash >= kFlashPeriod ? 0 : flash + 1);
    }
    if (w->collision != nullptr) RegisterCollision(w);
    if (Timer(w) != 0xFFFF) w->userWord = static_cast<int16_t>(Timer(w) + 1);
}

void LumbrioCounterBoardDisplay(Task* task) {
    TaskWork* w = task->work;
    if (!PlayerNear(w) || DrawsSkipped()) return;
    const LumbrioMechArt& art = GetLumbrioMechArt();
    MODEL* m = art.board;
    // All boards draw the same model, so its digit and lamp textures are rewritten before every
    // draw. Only the low half of the texture word changes; digit 0 selects 64 and digit 9 selects
    // 55.
    for (int32_t k = 0; k < kDigits; ++k) {
        MATERIAL& mat = m->materials[kDigitMaterials[k]];
        mat.texture = (mat.texture & 0xFFFF0000u) | (kDigitBase - uint32_t(CounterBoardDigit(w, k)));
    }
    MATERIAL& lamp = m->materials[kBoardLampMaterial];
    // The lamp takes the lit texture for counter values 18 to 25, 8 frames out of 26.
    lamp.texture = (lamp.texture & 0xFFFF0000u) | (w->userByte <= kBlinkLit ? kLampDim : kLampLit);
    // A board whose flash copy was refused keeps the model's own texture points.
    if (Flash(w) > kFlashShown && FlipBookLive(w)) ApplyUvFrame(art.boardFlash, 1);
    SetLumbrioTexList(kLumbrioHallList);
    hxPushCurrentMatrix();
    hxTranslateCurrentV(&w->position);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    DrawModelClip(m, 1.0f);
    hxPopMatrix1();
    // The shared model gets its own texture points back, so one board's flash does not show on the
    // next board drawn.
    RestoreUvFrame(art.boardFlash, 1);
}
