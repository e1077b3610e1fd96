/*
 * Moves a deck back and forth: each press of the switch makes it slide back, turn, slide out and
 * stop. BridgeExec owns the state machine and keeps the speeds and the slide offset in its scale,
 * from which the land record, the carry words and the children get their motion. The children run
 * after the bridge's own step, so they read this frame's angle and offset. The switch is turned
 * off at either end, so that the next press starts the opposite trip.
 */
#include "stages/cobbrithbridge.h"

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/dynamicland.h"
#include "content/cobbrithpuzzleart.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "objects/switches.h"
#include "player/playertables.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "stages/cobbrith.h"
#include "stages/cobbrithgears.h"
#include "task.h"

#include <initializer_list>

namespace {

constexpr float kRangeSq = 2250000.0f;
constexpr uint32_t kDeckLandAttr = 0x18000001u, kBaseLandAttr = 1u;
constexpr uint16_t kChildFlags = kTaskFlagTaskWork | kTaskFlagWork3;
constexpr int32_t kMoveSound = 328, kStopSound = 307;
constexpr float kPullSpeed = 0.325f, kPushSpeed = 0.34166667f;
constexpr float kRailSide = 50.0f;
constexpr VECTOR kRailAt{0.0f, 32.0f, 190.0f};
constexpr int32_t kMoveAngleY = 2, kMoveX = 4, kMoveY = 5, kMoveZ = 6;
enum : uint8_t { kChildSetup = 0, kChildRunning = 1 };
// Bridge word use: userByte the direction flag, userWord the timer, user0 the deck's land record; scale x
// the turn speed, y the slide speed, z the slide offset (the end piece copies all three). Rail: user1 its
// side offset.

VECTOR Turned(int32_t angleY, const VECTOR& v) {
    const float c = hxCos(angleY), s = hxSin(angleY);
    return {v.x * c + v.z * s, v.y, -v.x * s + v.z * c};
}

// Tells whatever stands on this task's ground how far the ground moved this frame. The words keep
// their values until the next call, so a piece that has stopped must still call this with zeros.
void Carry(Task* task, int32_t turn, const VECTOR& move) {
    if (task->work3 == nullptr) return;
    for (TaskWork3Block& b : task->work3->block) {
        b.words[0].p = nullptr;
        b.words[1].i = b.words[3].i = 0;
        b.words[kMoveAngleY].i = -turn;
        b.words[kMoveX].f = move.x;
        b.words[kMoveY].f = move.y;
        b.words[kMoveZ].f = move.z;
    }
}

// R(t) d - d for player 0's offset d (y 0) from the centre.
VECTOR TurnDisplacement(const VECTOR& centre, int32_t t) {
    // A point turned about the centre moves by its new offset minus its old one. For an offset of
    // {10, 0, 0} and a turn of 0x4000 the new offset is {0, 0, -10}, so the result is {-10, 0,
    // -10}. No turn or no player gives zero.
    const TaskWork* p = PlayerTaskWorks[0];
    if (p == nullptr || t == 0) return {};
    const VECTOR d{p->position.x - centre.x, 0.0f, p->position.z - centre.z};
    const VECTOR r = Turned(t, d);
    return {r.x - d.x, 0.0f, r.z - d.z};
}

// Adds the slide to the deck's own z offset before turning the sum, so the deck slides along its
// own length whatever way the bridge points.
void PlaceDeck(TaskWork* w) {
    auto* land = static_cast<OBJECT*>(w->user0.p);
    const OBJECT* deck = GetCobbrithPuzzleArt().bridgeDeck;
    if (land == nullptr || deck == nullptr) return;
    const VECTOR o = Turned(w->angle.y, {deck->pos.x, deck->pos.y, deck->pos.z + w->scale.z});
    land->pos = {w->position.x + o.x, w->position.y + o.y, w->position.z + o.z};
    land->ang = {0, w->angle.y, 0};
}

// The timer ends on the frame on which it was 1 before its decrement.
bool TimerEnds(TaskWork* w) {
    // A timer set to 3 is seen as 3, 2 and 1 and ends on the third call. It has to start at 1 or
    // more, since a 0 steps past the value tested.
    return w->userWord-- == 1;
}

void Sound(Task* task) {
    PlaySETimed(kMoveSound, task, 1, 0, 2);
}

void StartMove(Task* task, float slide, uint8_t next) {
    TaskWork* w = task->work;
    w->scale.x = 0.0f;
    w->scale.y = slide;
    w->userWord = kBridgeSlideFrames;
    PlaySE(kStopSound, task, 1, 0);
    w->mode = next;
}

void StartTurn(TaskWork* w, float turn, uint8_t next) {
    w->userWord = kBridgeTurnFrames;
    w->scale.x = turn;
    w->mode = next;
}

void StartPush(TaskWork* w, float slide, uint8_t next) {
    // The end piece copies scale.x and carries its riders by it, so the turn speed has to be zero
    // while the deck slides.
    w->scale.x = 0.0f;
    w->userWord = kBridgeSlideFrames;
    w->scale.y = slide;
    w->mode = next;
}

void Stop(Task* task, uint8_t next) {
    TaskWork* w = task->work;
    w->scale.x = w->scale.y = 0.0f;
    // Without this the waiting mode would find the switch still on and set off again on the next
    // frame.
    SetSwitchState(kBridgeSwitch, 0);
    PlaySE(kStopSound, task, 1, 0);
    w->mode = next;
}

} // namespace

// Turns deck, land record and rider by the same whole number of angle units; the cast drops any
// fraction of the speed.
void BridgeTurnStep(Task* task) {
    TaskWork* w = task->work;
    const int32_t t = static_cast<int32_t>(w->scale.x);
    w->angle.y += t;
    PlaceDeck(w);
    Carry(task, t, TurnDisplacement(w->position, t));
}

// The slide is along local z, so the rider's share is turned with the bridge: at 0x4000 a step of
// {0, 0, 0.325} carries it along world x.
void BridgeSlideStep(Task* task) {
    TaskWork* w = task->work;
    w->scale.z += w->scale.y;
    PlaceDeck(w);
    Carry(task, 0, Turned(w->angle.y, {0.0f, 0.0f, w->scale.y}));
}

void BridgeInit(Task* task) {
    TaskWork* w = task->work;
    // Only the sign of the placement's scale.x matters, and it has to be read before scale is
    // overwritten with the speeds and offset below.
    w->userByte = w->scale.x < 0.0f ? 1 : 0;
    w->position = kBridgePivot;
    w->angle = {0, w->angle.y, 0};
    w->scale = {0.0f, 0.0f, kBridgeStartOffset};
    task->display = BridgeDisplay;
    task->destructor = ReleaseWorkDynamicLand16;
    CobbrithEnterLand(task, GetCobbrithPuzzleArt().bridgeDeck, kDeckLandAttr, w->angle);
    // CobbrithEnterLand knows nothing of the slide offset, so the record is put in its proper
    // place right away.
    PlaceDeck(w);
    w->mode = kBridgeHome;
    CreateChildTask(kChildFlags, CobbrithBridgeEndExec, task);
    CreateChildTask(kChildFlags, BridgeBaseExec, task);
    // The rails run for the first time in RunChildTasks, after this loop, so each finds its side
    // offset already set.
    for (float side : {kRailSide, -kRailSide})
        if (Task* rail = CreateChildTask(kChildFlags, BridgeRailExec, task)) rail->work->user1.f = side;
}

void BridgeExec(Task* task) {
    if (CheckRangeOutDist(task, kRangeSq) != 0) return;
    TaskWork* w = task->work;
    if (w->mode == kBridgeSetup) {
        BridgeInit(task);
        RunChildTasks(task);
        return;
    }
    BridgeDisplay(task);
    const bool reverse = w->userByte == 1;
    switch (w->mode) {
    case kBridgeHome:
        // At rest the speed is 0, so this turns nothing, but it writes zeros over the carry words
        // left by the last slide.
        BridgeTurnStep(task);
        if (GetSwitchState(kBridgeSwitch) != 0) StartMove(task, -kPullSpeed, kBridgePullBack);
        break;
    case kBridgePullBack:
        BridgeSlideStep(task);
        Sound(task);
        // The reverse flag swaps the sign here and on the way back alike. Both turns last the same
        // number of frames with opposite speeds, so the angle returns to its starting value.
        if (TimerEnds(w)) StartTurn(w, reverse ? -kBridgeTurnSpeed : kBridgeTurnSpeed, kBridgeTurnOut);
        break;
    case kBridgeTurnOut:
        BridgeTurnStep(task);
        Sound(task);
        if (TimerEnds(w)) StartPush(w, kPushSpeed, kBridgePushOut);
        break;
    case kBridgePushOut:
        BridgeSlideStep(task);
        Sound(task);
        if (TimerEnds(w)) Stop(task, kBridgeTurned);
        break;
    case kBridgeTurned:
        BridgeTurnStep(task);
        if (GetSwitchState(kBridgeSwitch) != 0) StartMove(task, -kPushSpeed, kBridgePullBackReturn);
        break;
    case kBridgePullBackReturn:
        BridgeSlideStep(task);
        Sound(task);
        if (TimerEnds(w)) StartTurn(w, reverse ? kBridgeTurnSpeed : -kBridgeTurnSpeed, kBridgeTurnBack);
        break;
    case kBridgeTurnBack:
        BridgeTurnStep(task);
        Sound(task);
        if (TimerEnds(w)) StartPush(w, kPullSpeed, kBridgePushOutReturn);
        break;
    case kBridgePushOutReturn:
        BridgeSlideStep(task);
        Sound(task);
        if (TimerEnds(w)) Stop(task, kBridgeHome);
        break;
    default:
        break;
    }
    RunChildTasks(task);
}

void BridgeDisplay(Task* task) {
    const TaskWork* w = task->work;
    const OBJECT* deck = GetCobbrithPuzzleArt().bridgeDeck;
    if (DrawsSkipped() || deck == nullptr) return;
    SetLevelTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateY(nullptr, w->angle.y);
    // The slide comes after the rotation so that it acts along the turned deck.
    hxTranslate(nullptr, 0.0f, 0.0f, w->scale.z);
    DrawModelPolySortedClip(deck->model, 1, 1.0f);
    hxPopMatrix1();
}

// --- the children ---

namespace {

void PieceDisplay(const TaskWork* w, const OBJECT* node, bool turned) {
    if (DrawsSkipped() || node == nullptr) return;
    SetLevelTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (turned) hxRotateY(nullptr, w->angle.y);
    LateDrawModelClip(node->model, 1, 1.0f);
    hxPopMatrix1();
}

void EndDisplay(Task* task) {
    PieceDisplay(task->work, GetCobbrithPuzzleArt().bridgeEnd, true);
}

void BaseDisplay(Task* task) {
    PieceDisplay(task->work, GetCobbrithPuzzleArt().bridgeBase, false);
}

// On false the caller returns while still in its set-up mode, so it tries again on the next frame.
bool TakeParent(Task* task) {
    const Task* bridge = task->parent;
    if (bridge == nullptr || bridge->work == nullptr) return false;
    task->work->position = bridge->work->position;
    task->work->angle = bridge->work->angle;
    return true;
}

} // namespace

void CobbrithBridgeEndExec(Task* task) {
    if (CheckRangeOutDist(task, kRangeSq) != 0) return;
    TaskWork* w = task->work;
    const OBJECT* node = GetCobbrithPuzzleArt().bridgeEnd;
    const Task* bridge = task->parent;
    if (w->mode == kChildSetup) {
        if (!TakeParent(task)) return;
        task->display = EndDisplay;
        task->destructor = ReleaseWorkDynamicLand16;
        CobbrithEnterLand(task, node, kDeckLandAttr, {0, w->angle.y, 0});
        w->mode = kChildRunning;
    }
    // Angle and scale are copied every frame, but the position only at set-up, because the bridge
    // turns about a fixed pivot.
    if (bridge != nullptr && bridge->work != nullptr) {
        w->angle = bridge->work->angle;
        w->scale = bridge->work->scale;
    }
    if (auto* land = static_cast<OBJECT*>(w->user0.p); land != nullptr && node != nullptr) {
        land->pos = {w->position.x + node->pos.x, w->position.y + node->pos.y, w->position.z + node->pos.z};
        land->ang = {0, w->angle.y, 0};
    }
    const int32_t t = static_cast<int32_t>(w->scale.x);
    // The end piece turns with the bridge but doesn't slide, so it needs its own carry, made of
    // the turn alone.
    Carry(task, t, TurnDisplacement(w->position, t));
    EndDisplay(task);
}

// The base never moves: it takes the bridge's position once, enters its land record once and from
// then on is only drawn.
void BridgeBaseExec(Task* task) {
    if (CheckRangeOutDist(task, kRangeSq) != 0) return;
    TaskWork* w = task->work;
    if (w->mode == kChildSetup) {
        if (!TakeParent(task)) return;
        task->display = BaseDisplay;
        task->destructor = ReleaseWorkDynamicLand16;
        CobbrithEnterLand(task, GetCobbrithPuzzleArt().bridgeBase, kBaseLandAttr, w->angle);
        w->mode = kChildRunning;
    }
    BaseDisplay(task);
}

// Keeps a collision box beside the moving deck. It has no range test of its own and does nothing
// without a parent.
void BridgeRailExec(Task* task) {
    TaskWork* w = task->work;
    const Task* bridge = task->parent;
    if (bridge == nullptr || bridge->work == nullptr) return;
    const TaskWork* b = bridge->work;
    if (w->mode == kChildSetup) {
        const CollisionShape shape{0, ShapeBox, 0x77, 0xE0, 0x2000, {}, 10.0f, 30.0f, 135.0f, 0.0f, {}};
        CreateCollision(task, &shape, 1, 4);
        if (w->collision != nullptr) CalcCollisionRadiusFromInfo(w->collision);
        w->mode = kChildRunning;
    }
    // Side offset, height and slide are added up in the bridge's local axes and then turned. With
    // angle 0, side 50 and no slide, the rail stands at the pivot plus {50, 32, 190}.
    const VECTOR o = Turned(b->angle.y, {w->user1.f + kRailAt.x, kRailAt.y, kRailAt.z + b->scale.z});
    w->position = {b->position.x + o.x, b->position.y + o.y, b->position.z + o.z};
    w->angle = {0, b->angle.y, 0};
    RegisterCollision(w);
}
