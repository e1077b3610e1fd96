/*
 * Drives the table's small scenery, each toy being a task whose loader sets its work fields, its
 * exec and its display. The exec functions advance the state, draw through the display function
 * and, for toys the ball can touch, register their collision for the next contact test. The egg,
 * the loop and the dice react to a new contact; the looping creatures and the big star just
 * animate. Work fields mean different things per toy, so the notes above each group decide how to
 * read them.
 */
#include "stages/pinballtoys.h"

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "content/pinball.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "player/playertables.h"
#include "render/draw3d.h"
#include "setmanager.h"
#include "stages/levelstate.h"
#include "stages/lumbrio.h"
#include "stages/lumbrioshared.h"
#include "stages/pinballcontact.h"
#include "task.h"

#include <cmath>

namespace {

constexpr uint16_t kCollisionKind = 4;
constexpr float kMulloRange = 1000000.0f, kLoopRange = 2250000.0f;
constexpr float kAnimStep = 0.1f, kAnimFrames = 15.0f;
constexpr float kTurnRadians = 6.283184f;
// A hop takes 0xC000 / 0x200 = 96 frames, three quarters of a sine turn.
constexpr int32_t kHopEnd = 0xC000, kHopStep = 0x200;
constexpr float kHopStepShare = 5.0f, kHopHeight = 10.0f, kHopBase = 8.0f, kFlyBase = 4.0f;
constexpr float kDrift = 0.5f, kClimb = 0.4f, kFlyAway = 200.0f;
// 16 stars at 0x1000 apart close a full circle of 0x10000.
constexpr int32_t kStars = 16, kStarStep = 0x1000, kStarFrameEvery = 3, kStarFrames = 8;
constexpr float kLoopStep = 2.0f;
constexpr int32_t kRollBase = 25, kRollSpread = 5, kSlowFaces = 20, kFaces = 6;
constexpr int32_t kBlendSource = 8, kBlendAdd = 10, kBlendNormal = 6;
constexpr int32_t kSortedFlags = 4;
constexpr int32_t kHatched = 4; // the creature's model among the Mullo models

// The dice's modes: resting until the ball touches it, then rolling through its faces.
enum DiceMode : uint8_t { kDiceResting = 0, kDiceRolling = 1 };

const CollisionShape kEggSphere{0,    ShapeSphere, 0x77, 0,    0,        {0.0f, 0.0f, 0.0f},
                                5.0f, 0.0f,        0.0f, 0.0f, {0, 0, 0}};
const CollisionShape kToySphere{0,     ShapeSphere, 0x70, 0,    0,        {0.0f, 0.0f, 0.0f},
                                10.0f, 0.0f,        0.0f, 0.0f, {0, 0, 0}};

// At 0.1 a call the frame returns to 0 after about 150 calls.
void Advance(float& frame) {
    frame += kAnimStep;
    if (frame >= kAnimFrames) frame = 0.0f;
}

// Leaves one matrix pushed; every display that calls this pops it when done.
void Place(const TaskWork* w) {
    hxPushCurrentMatrix();
    hxTranslateCurrentV(&w->position);
    hxRotateY(nullptr, w->angle.y);
}

void Register(TaskWork* w) {
    if (w->collision != nullptr) RegisterCollision(w);
}

// --- the looping Mullos: kind in userByte, frame in user1 ---

void MulloDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    SetLumbrioTexList(kLumbrioTableList);
    Place(w);
    DrawModelSortedClip(GetPinballArt().mullos[w->userByte], kSortedFlags, 1.0f);
    hxPopMatrix1();
}

void MulloExec(Task* task) {
    // Nothing is touched after a nonzero range result, neither the animation nor the draw.
    if (CheckRangeOutDist(task, kMulloRange) != 0) return;
    Advance(task->work->user1.f);
    MulloDisplay(task);
}

void LoadMullo(Task* task, uint8_t kind) {
    task->work->userByte = kind;
    task->work->user1.f = 0.0f;
    task->exec = MulloExec;
    task->display = MulloDisplay;
    // Runs one frame at once, so the creature can show on the frame it loads.
    MulloExec(task);
}

// --- the egg: frame in user1, the creature's offset in scale, its step or drift in the third record ---

float& StepX(Task* t) {
    // One pair of words serves two modes: the hop's step first, then the drift of the flight.
    return t->work3->block[0].words[0].f;
}
float& StepZ(Task* t) {
    return t->work3->block[0].words[1].f;
}
int32_t& Counter(Task* t) {
    return t->work3->block[0].words[2].i;
}

void EggDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const PinballArt& art = GetPinballArt();
    SetLumbrioTexList(kLumbrioTableList);
    Place(w);
    const auto mode = static_cast<MulloEggMode>(w->mode);
    // Model 1 stays for all modes after kEgg, so the opened egg remains once the creature has
    // gone.
    DrawModelSortedClip(art.mulloEgg[mode == MulloEggMode::kEgg ? 0 : 1], kSortedFlags, 1.0f);
    if (mode == MulloEggMode::kHopping || mode == MulloEggMode::kFlying) {
        // The offset is applied after Place's rotation, so it is measured along the egg's own
        // turned axes. Here scale is a position, not a size.
        hxTranslateCurrentV(&w->scale);
        DrawModelSortedClip(art.mullos[kHatched], kSortedFlags, 1.0f);
    }
    hxPopMatrix1();
}

void EggExec(Task* task) {
    if (CheckRangeOutDist(task, kMulloRange) != 0) return;
    TaskWork* w = task->work;
    switch (static_cast<MulloEggMode>(w->mode)) {
    case MulloEggMode::kEgg:
        Advance(w->user1.f);
        if (PinballNewContact(w)) {
            // Without a ball both differences are 0, atan2 gives 0, and the creature hops as if
            // touched from +x.
            const TaskWork* ball = PlayerTaskWorks[0];
            const float dx = ball != nullptr ? ball->position.x - w->position.x : 0.0f;
            const float dz = ball != nullptr ? ball->position.z - w->position.z : 0.0f;
            const int32_t contact = static_cast<int32_t>(std::atan2(dz, dx) * 65536.0f / kTurnRadians);
            // Turns the contact direction around so the creature leaves the ball: with the ball at
            // +x, contact is 0, a is -0x4000, and the step becomes (-0.2, 0).
            const int32_t a = -contact - 0x4000;
            StepX(task) = hxSin(a) / kHopStepShare;
            StepZ(task) = hxSin(a + 0x4000) / kHopStepShare;
            w->scale = {0.0f, kHopBase, 0.0f};
            Counter(task) = 0;
            w->mode = static_cast<uint8_t>(MulloEggMode::kHopping);
        }
        break;
    case MulloEggMode::kHopping:
        if (Counter(task) < kHopEnd) {
            w->scale.x += StepX(task);
            w->scale.z += StepZ(task);
            // Height rises from 8 to 18 at frame 32, is back at 8 by frame 64 and dips towards -2
            // at the end. Using three quarters of the turn is what carries the creature below its
            // start.
            w->scale.y = hxSin(Counter(task)) * kHopHeight + kHopBase;
            Counter(task) += kHopStep;
        } else {
            // The flight starts again at the egg's centre, 4 up, and not where the hop ended.
            w->scale = {0.0f, kFlyBase, 0.0f};
            StepX(task) = kDrift * StageRandomUnit();
            StepZ(task) = kDrift * StageRandomUnit();
            w->mode = static_cast<uint8_t>(MulloEggMode::kFlying);
        }
        break;
    case MulloEggMode::kFlying:
        w->scale.x += StepX(task);
        w->scale.z += StepZ(task);
        w->scale.y += kClimb;
        Advance(w->user1.f);
        // For an egg at height 0 the offset climbs 0.4 a frame from 4 and passes 200 after about
        // 490 frames.
        if (w->scale.y > w->position.y + kFlyAway) w->mode = static_cast<uint8_t>(MulloEggMode::kGone);
        break;
    case MulloEggMode::kGone:
        break;
    }
    EggDisplay(task);
    Register(w);
}

// --- the star loop: radius in user1, shrinking in userByte, frame count in userWord ---

void LoopDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    SpriteRecord star = *GetPinballArt().star;
    // Each sprite frame lasts 3 ticks, so the 8 frames repeat every 24.
    const int32_t frame = (w->userWord / kStarFrameEvery) % kStarFrames;
    SetBlendMode(0, kBlendSource);
    SetBlendMode(1, kBlendAdd);
    hxPushCurrentMatrix();
    hxTranslateCurrentV(&w->position);
    hxRotateZ(nullptr, w->angle.z);
    hxRotateX(nullptr, w->angle.x);
    hxRotateY(nullptr, w->angle.y);
    for (int32_t i = 0; i < kStars; ++i) {
        const int32_t a = i * kStarStep;
        // The second sine is a quarter turn ahead and acts as a cosine: star 0 sits at the top of
        // the ring and star 4 at +x, all in the plane that the rotations above then tilt.
        star.pos = {hxSin(a) * w->user1.f, hxSin(a + 0x4000) * w->user1.f, 0.0f};
        LateDrawSprite3D(&star, frame, 0, 0);
    }
    hxPopMatrix1();
    SetBlendMode(1, kBlendNormal);
}

void LoopExec(Task* task) {
    if (CheckRangeOutDist(task, kLoopRange) != 0) return;
    TaskWork* w = task->work;
    ++w->userWord;
    // A hit restarts the sequence from any phase: the radius jumps, shrinks by 2 a frame to the
    // minimum, then grows by 2 a frame back to its resting size.
    if (PinballNewContact(w)) {
        w->user1.f = kLoopHitRadius;
        w->userByte = 1;
    } else if (w->userByte != 0) {
        w->user1.f -= kLoopStep;
        if (w->user1.f <= kLoopMinRadius) {
            w->user1.f = kLoopMinRadius;
            w->userByte = 0;
        }
    } else if (w->user1.f < kLoopRadius) {
        // The cap keeps the last growing step from overshooting the resting radius.
        w->user1.f = std::fmin(w->user1.f + kLoopStep, kLoopRadius);
    }
    LoopDisplay(task);
    Register(w);
}

// --- the dice: face in userByte, rolling in mode, faces left to turn in user0, the slow faces shown in
// subMode, the wait before the next face in userWord, the current delay in user1 ---

void DiceDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    SetLumbrioTexList(kLumbrioTableList);
    Place(w);
    DrawModelSortedClip(GetPinballArt().diceFaces[w->userByte % kFaces], kSortedFlags, 1.0f);
    hxPopMatrix1();
}

void DiceExec(Task* task) {
    TaskWork* w = task->work;
    // Polled in both modes, though a touch during a roll changes nothing.
    const bool contact = PinballNewContact(w);
    if (w->mode == kDiceResting) {
        if (contact) {
            // Fast faces to turn, one per frame: 25 plus a random share of 5, with the fraction
            // cut off.
            w->user0.i = static_cast<int32_t>(float(kRollBase) + float(kRollSpread) * StageRandomUnit());
            w->subMode = 0;
            w->user1.i = 0;
            w->userWord = 0;
            w->mode = kDiceRolling;
        }
    } else if (w->user0.i > 0) {
        --w->user0.i;
        w->userByte = static_cast<uint8_t>((w->userByte + 1) % kFaces);
    } else if (w->userWord > 0) {
        --w->userWord;
    } else if (w->subMode < kSlowFaces) {
        w->userByte = static_cast<uint8_t>((w->userByte + 1) % kFaces);
        ++w->subMode;
        // The delay grows by one per face, so the waits of 1 to 20 frames add up to 210, and the
        // slow part takes 230 frames with the faces themselves. The roll ends on the start face
        // plus the fast count plus 20, modulo 6.
        w->userWord = static_cast<int16_t>(++w->user1.i);
    } else {
        w->mode = kDiceResting;
    }
    DiceDisplay(task);
    Register(w);
}

// --- the big star: frame count in userWord, sprite frame in userByte ---

void BigStarDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    SpriteRecord star = *GetPinballArt().star;
    star.pos = {0.0f, 0.0f, 0.0f};
    hxPushCurrentMatrix();
    hxTranslateCurrentV(&w->position);
    LateDrawSprite3D(&star, w->userByte % kStarFrames, 0, 0);
    hxPopMatrix1();
}

void BigStarExec(Task* task) {
    TaskWork* w = task->work;
    // scale.z is the delay between sprite frames, not a size: with 3 the frame changes on every
    // fourth call, and with 0 on every call.
    if (float(++w->userWord) > w->scale.z) {
        w->userWord = 0;
        w->userByte = static_cast<uint8_t>((w->userByte + 1) % kStarFrames);
    }
    BigStarDisplay(task);
}

} // namespace

void LoadMulloPach(Task* task) {
    LoadMullo(task, 0);
}
void LoadMulloWalk(Task* task) {
    LoadMullo(task, 1);
}
void LoadMulloFish(Task* task) {
    LoadMullo(task, 2);
}
void LoadMulloSlee(Task* task) {
    LoadMullo(task, 3);
}

void LoadMulloTama(Task* task) {
    // An egg out of range is left without collision, exec or display; only one lacking the third
    // record, which holds its step and counter, is destroyed.
    if (task->work3 == nullptr || CheckRangeOutDist(task, kMulloRange) != 0) {
        if (task->work3 == nullptr) DestroyTask(task);
        return;
    }
    TaskWork* w = task->work;
    w->mode = static_cast<uint8_t>(MulloEggMode::kEgg);
    w->user1.f = 0.0f;
    // Clears whatever scale the object was placed with, because the field now carries the
    // creature's offset.
    w->scale = {};
    CreateCollision(task, &kEggSphere, 1, kCollisionKind);
    task->exec = EggExec;
    task->display = EggDisplay;
}

void LoadStarLoop(Task* task) {
    TaskWork* w = task->work;
    w->user1.f = kLoopRadius;
    w->userByte = 0;
    w->userWord = 0;
    CreateCollision(task, &kToySphere, 1, kCollisionKind);
    task->exec = LoopExec;
    task->display = LoopDisplay;
}

void LoadDice(Task* task) {
    TaskWork* w = task->work;
    // The roll's counters need no reset here, since the contact that starts a roll sets each of
    // them before they are read.
    w->mode = kDiceResting;
    w->userByte = 0;
    CreateCollision(task, &kToySphere, 1, kCollisionKind);
    task->exec = DiceExec;
    task->display = DiceDisplay;
}

void LoadBigStar(Task* task) {
    // scale is left as placed, because BigStarExec takes its timing from it.
    task->work->userWord = 0;
    task->work->userByte = 0;
    task->exec = BigStarExec;
    task->display = BigStarDisplay;
}

MulloEggMode GetMulloEggMode(const Task* egg) {
    return static_cast<MulloEggMode>(egg->work->mode);
}
float StarLoopRadius(const Task* loop) {
    return loop->work->user1.f;
}
// Changes during a roll; it is the result only once DiceRolling is false.
int32_t DiceFace(const Task* dice) {
    return dice->work->userByte;
}
bool DiceRolling(const Task* dice) {
    return dice->work->mode != kDiceResting;
}
