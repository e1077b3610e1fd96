/*
 * Runs the jungle field's props frame by frame: wind-borne pieces and particles, grass, trees,
 * sound emitters, a ladder, a movable bed and a raft. A load function installs the prop's exec and
 * calls it at once, so set-up normally falls in the loading frame, and later frames continue from
 * the mode stored in the TaskWork. The same TaskWork words mean different things from prop to
 * prop, and some change meaning after set-up, so the layout note above each group has to be read
 * with its exec. Movement and timers go on when drawing is skipped. Draw code pushes the matrix,
 * selects a texture list first, and puts the shared sort bias back to 0 when it has changed it.
 */
#include "fields/jungle/jdprops.h"

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/objphysics.h"
#include "content/effectsprites.h"
#include "event/event.h"
#include "fenwold/display.h"
#include "fields/jungle/jdchangers.h"
#include "fields/jungle/jdcommon.h"
#include "fields/jungle/jdfield.h"
#include "fields/jungle/jdscenery.h"
#include "gameheap.h"
#include "gamestate.h"
#include "leveltables.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "lib3d/types.h"
#include "objects/spritepool.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "task.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int32_t kParticleLevel = 6;
constexpr int32_t kSmokeAdditiveType = 3;
constexpr uint16_t kSetUp = 0x8000;
constexpr float kLateDepth = -37952.0f;

// Cuts toward zero, so 1.9 gives 1 and -1.9 gives -1. The raft's tilt spring relies on this to
// come to rest. The value must fit an int32_t.
int32_t Trunc(float v) {
    return static_cast<int32_t>(v);
}

// The bit stays set in the work's flags, so one task gets true a single time. It suits a prop that
// has no set-up mode of its own.
bool FirstFrame(Task* task) {
    if ((task->work->flags & kSetUp) != 0) return false;
    task->work->flags |= kSetUp;
    return true;
}

// Hovering pieces ------------------------------------------------------------------------------------------
// mode; userWord the rise phase; user0 spin x and z (two s16), user1 phase x and z; scale.x the drawing
// scale, scale.y the target height above the spawn point and then the speed, scale.z the target height.
enum : uint8_t { kHoverSetup = 0, kHoverRising = 1, kHoverSinking = 2, kHoverBlown = 3, kHoverGone = 4 };
constexpr int32_t kBoardObject = 0, kLeaf1Object = 2;

struct Pair16 {
    int16_t a, b;
};
// Both halves come back sign-extended: the word 0xFFFF0001 gives a = 1 and b = -1.
Pair16 GetPair(const TaskWord& w) {
    return {static_cast<int16_t>(w.u & 0xFFFF), static_cast<int16_t>(w.u >> 16)};
}
// The casts through uint16_t keep a negative low half from filling the high half with sign bits.
// Sums wrap at 16 bits, which suits angles of 65536 to the turn: 32767 + 1 is stored as -32768,
// the next step of the same circle.
void SetPair(TaskWord& w, int32_t a, int32_t b) {
    w.u = (static_cast<uint32_t>(static_cast<uint16_t>(a))) |
          (static_cast<uint32_t>(static_cast<uint16_t>(b)) << 16);
}

float TargetOf(const TaskWork* w) {
    return w->scale.z;
}
void SetTarget(TaskWork* w, float f) {
    w->scale.z = f;
}

// Draws nothing when the object or its model is missing. The callers have already scaled the
// matrix and hand over the same factor here.
void LateModel(int32_t object, float scale) {
    OBJECT* o = JDObject(object);
    if (o != nullptr && o->model != nullptr) LateDrawModelClip(o->model, 0, scale);
}

// Shared by the board and the first leaf, which differ in the object drawn. The piece swings
// around its target height: the speed carries over when the mode changes, so it overshoots, is
// turned back and overshoots again.
void HoverExec(Task* task, int32_t object) {
    if (CheckRangeOut(task)) return;
    TaskWork* w = task->work;
    // A piece that has not been set up when the wind opens goes straight to the gone mode and is
    // not drawn, while one already hovering is blown upward. Neither mode is left again, even if
    // the wind state changes later.
    if (JDWindOpen()) {
        if (w->mode == kHoverSetup) w->mode = kHoverGone;
        if (w->mode == kHoverRising || w->mode == kHoverSinking) w->mode = kHoverBlown;
    }
    switch (w->mode) {
    case kHoverSetup:
        SetPair(w->user0, Trunc((Rand01() - 0.5f) * 4096.0f), 0);
        SetPair(w->user1, 0, 0);
        // The z spin gets a call of its own because C++ leaves the evaluation order of arguments
        // open; this way the x spin takes the first random number and the z spin the second.
        SetPair(w->user0, GetPair(w->user0).a, Trunc((Rand01() - 0.5f) * 4096.0f));
        // A random start phase keeps neighbouring pieces from bobbing in step.
        w->userWord = static_cast<int16_t>(Trunc(Rand01() * 65536.0f));
        // This has to come before scale.y is cleared below, since from then on that field holds
        // the vertical speed. A piece spawned at height 100 with scale.y 20 gets the target 120.
        SetTarget(w, w->position.y + w->scale.y);
        task->destructor = EmptyFunction;
        w->scale.y = 0.0f;
        w->mode = kHoverRising;
        break;
    case kHoverRising: {
        // A step of 0x800 makes one pulse last 32 frames (65536 / 2048). The speed changes by
        // -0.025 to +0.075 a frame, more up than down on average, so the piece climbs in soft
        // surges up to a speed of 1.
        w->userWord = static_cast<int16_t>(w->userWord + 0x800);
        w->scale.y = std::min(w->scale.y + (hxSin(static_cast<uint16_t>(w->userWord)) + 0.5f) * 0.05f, 1.0f);
        // The height tested is the one from before this frame's move, which is applied after the
        // switch.
        if (w->position.y > TargetOf(w)) w->mode = kHoverSinking;
        const Pair16 spin = GetPair(w->user0), phase = GetPair(w->user1);
        SetPair(w->user1, phase.a + spin.a, phase.b + spin.b);
        break;
    }
    case kHoverSinking: {
        // From the top speed of 1 the fall limit of -0.4 is reached in 18 frames. The phases run
        // backwards meanwhile, so the piece unwinds the rocking it gained while rising.
        w->scale.y = std::max(w->scale.y - 0.08f, -0.4f);
        if (w->position.y < TargetOf(w)) w->mode = kHoverRising;
        const Pair16 spin = GetPair(w->user0), phase = GetPair(w->user1);
        SetPair(w->user1, phase.a - spin.a, phase.b - spin.b);
        break;
    }
    case kHoverBlown:
        // From a standstill the full speed of 2 takes 10 frames. The phases are left alone in this
        // mode, so the piece flies off with its tilt frozen.
        w->scale.y = std::min(w->scale.y + 0.2f, 2.0f);
        break;
    default:
        // A gone piece leaves here, before the move and the drawing.
        return;
    }
    const Pair16 phase = GetPair(w->user1);
    // The phases feed a sine rather than being used as angles, so the piece rocks by at most 4096
    // units, 22.5 degrees, and does not tumble.
    w->angle.x = Trunc(hxSin(phase.a) * 4096.0f);
    w->angle.z = Trunc(hxSin(phase.b) * 4096.0f);
    w->position.y += w->scale.y;
    if (DrawsSkipped()) return;
    SetLevelTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    if (w->angle.z != 0) hxRotateZ(nullptr, w->angle.z);
    if (w->angle.x != 0) hxRotateX(nullptr, w->angle.x);
    hxScale(nullptr, w->scale.x, w->scale.x, w->scale.x);
    LateModel(object, w->scale.x);
    hxPopMatrix1();
}

void BoardExec(Task* task) {
    HoverExec(task, kBoardObject);
}
void Leaf1Exec(Task* task) {
    HoverExec(task, kLeaf1Object);
}

// Drifting leaves
// --------------------------------------------------------------------------------------------- mode; id the
// size byte; userWord the life; user0 spin x and y; user1.f the target height (the creator's); scale x drift,
// speed, z drift.
constexpr int32_t kLeafObject = 3;
constexpr uint16_t kLeafLife = 180;

// The leaf speeds up along its turning heading, so its path curves as it spins. The target height
// in user1.f must come from the creator: set-up does not write it, and the second frame is the
// first to compare with it.
void DriftingLeafExec(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == kLeafSetUp) {
        w->userWord = kLeafLife;
        w->scale.x = Rand01() - 0.5f;
        w->scale.z = Rand01() - 0.5f;
        w->angle.y = Trunc(Rand01() * 65536.0f);
        w->angle.x = Trunc(Rand01() * 65536.0f);
        // Each spin is at most about 3276 units, 18 degrees, a frame. Separate locals fix which
        // random number goes to which axis.
        const int32_t sx = Trunc((Rand01() - 0.5f) * 6553.6f);
        const int32_t sy = Trunc((Rand01() - 0.5f) * 6553.6f);
        SetPair(w->user0, sx, sy);
        // The size, 5 to 9, is kept in sixteenths so that it fits the byte: a random 0.5 gives
        // 7.0, stored as 112 and divided by 16 again for drawing.
        w->id = static_cast<uint8_t>(Trunc((4.0f * Rand01() + 5.0f) * 16.0f));
        w->scale.y = 0.0f;
        w->angle.z = 0;
        w->mode = kLeafRising;
    } else if (w->mode == kLeafRising) {
        w->scale.x += hxSin(w->angle.y) * 0.05f;
        w->scale.z += hxCos(w->angle.y) * 0.05f;
        // Doubling the pitch gives two lift pulses per tumble. Each frame adds between -0.05 and
        // +0.15, so the speed grows on average until the leaf passes its target height.
        w->scale.y += (hxSin(2 * w->angle.x) + 0.5f) * 0.1f;
        if (w->position.y > w->user1.f) w->mode = kLeafSinking;
    } else {
        w->scale.y = std::max(w->scale.y - 0.05f, -0.5f);
        if (w->position.y < w->user1.f) w->mode = kLeafRising;
    }
    const Pair16 spin = GetPair(w->user0);
    w->position.x += w->scale.x;
    w->angle.y += spin.b;
    w->angle.x += spin.a;
    w->position.y += w->scale.y;
    w->position.z += w->scale.z;
    if (!DrawsSkipped()) {
        const float size = static_cast<float>(w->id) / 16.0f;
        SetLevelTexList();
        hxPushCurrentMatrix();
        hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
        hxRotateYXZ(nullptr, w->angle.x, w->angle.y, w->angle.z);
        hxScale(nullptr, size, size, size);
        LateModel(kLeafObject, size);
        hxPopMatrix1();
    }
    // The life is tested after the move and the drawing. Set-up stores 180 and takes the first one
    // off in the same frame, so the leaf is drawn for 181 frames and freed at the end of the last.
    if (w->userWord == 0) {
        DestroyTask(task);
        return;
    }
    --w->userWord;
}

// Particles
// ----------------------------------------------------------------------------------------------------- mode;
// userWord the life; user0 spin x and z; user1.p the model; scale.x the size, scale.y the rise speed.
void ParticleDraw(Task* task) {
    // Serves both as the task's display function and as the last step of ParticleExec. A particle
    // without a model still lives out its time unseen.
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    auto* model = static_cast<MODEL*>(w->user1.p);
    if (model == nullptr) return;
    SetLevelTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateXYZ(nullptr, w->angle.x, w->angle.y, w->angle.z);
    hxScale(nullptr, w->scale.x, w->scale.x, w->scale.x);
    LateDrawModelClip(model, 0, w->scale.x);
    hxPopMatrix1();
}

// The first frame picks the spins and angles and draws the particle where it was spawned; motion
// and countdown start with the next. With a life of 40 it moves 40 times, and the call after that
// frees it without drawing.
void ParticleExec(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == kParticleSetUp) {
        SetPair(w->user0, Trunc((Rand01() - 0.5f) * 2048.0f), Trunc((Rand01() - 0.5f) * 2048.0f));
        w->angle.x = Trunc(Rand01() * 65536.0f);
        w->angle.y = Trunc(Rand01() * 65536.0f);
        task->display = ParticleDraw;
        w->mode = kParticleFloating;
    } else {
        if (w->userWord == 0) {
            DestroyTask(task);
            return;
        }
        const Pair16 spin = GetPair(w->user0);
        w->angle.z += spin.b;
        --w->userWord;
        w->position.y += w->scale.y;
        w->angle.x += spin.a;
    }
    ParticleDraw(task);
}

// When no task can be made the particle is silently left out. The start point is spread over a
// square of side 2 x radius around x and z, so a corner lies about 1.41 x radius away. The work
// keeps a pointer to the model, not a copy.
void SpawnParticle(float x, float y, float z, float radius, OBJECT* object, uint16_t life, float scale,
                   float rise) {
    Task* t = CreateTask(kTaskFlagTaskWork, kParticleLevel, ParticleExec);
    if (t == nullptr) return;
    TaskWork* w = t->work;
    w->userWord = static_cast<int16_t>(life);
    w->user1.p = object != nullptr ? object->model : nullptr;
    w->scale = {scale, rise, 0.0f};
    const float dx = (Rand01() - 0.5f) * 2.0f * radius;
    const float dz = (Rand01() - 0.5f) * 2.0f * radius;
    w->position = {x + dx, y, z + dz};
}

// owner[1].i is the number of frames left, loaded by the spawner. The sprite turns away from zero,
// 64 units a frame in the direction of its angle's sign; a start at exactly 0 turns negative.
void UpdraftSpriteExec(SpriteTask* s, SpritePool*) {
    if (s->owner[1].i == 0) {
        FreeSpriteTask(s);
        return;
    }
    --s->owner[1].i;
    s->angle += s->angle > 0 ? 64 : -64;
    s->position.y += s->velocity.y;
}

// Grass
// ---------------------------------------------------------------------------------------------------------
// mode; id the sway count; user1.f the frame; flags 0x100 animate this frame.
constexpr uint16_t kAnimate = 0x100;
constexpr int32_t kGrassAction = 32, kGrassObject = 100, kDunmoGrassAction = 31, kDunmoGrassObject = 99;
constexpr int32_t kGrassSound = 595, kDunmoGrassSound = 597;

// Draws the animated action in frames flagged by the exec and the still object otherwise.
void GrassDraw(Task* task, int32_t action, int32_t object, bool late) {
    TaskWork* w = task->work;
    const bool animate = (w->flags & kAnimate) != 0;
    // The request is used up before the skip test, so a skipped frame does not leave it set for a
    // later one.
    w->flags &= static_cast<uint16_t>(~kAnimate);
    if (DrawsSkipped()) return;
    SetLevelTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    // The bias belongs to the shared draw state. It is put back to 0 below, or whatever is drawn
    // next would be sorted with it too.
    if (late) GetDrawState().sortBias = kLateDepth;
    if (animate) {
        if (ACTION* a = JDAction(action)) DrawActionSortedEx(a, w->user1.f, late ? 1 : 0, 0);
    } else if (OBJECT* o = JDObject(object)) {
        if (late)
            LateDrawObjectClip(o, 1, 1.0f);
        else
            DrawObjectSortedClip(o, 0, 1.0f);
    }
    if (late) GetDrawState().sortBias = 0.0f;
    hxPopMatrix1();
}

// Coming within 50 units starts three passes of the motion. At half a motion frame per game frame,
// a pass of 16 takes 32 frames and the whole sway 96. The player is not tested during the sway;
// one still standing there afterwards starts it and its sound again.
void GrassExec(Task* task) {
    if (CheckRangeOut(task)) return;
    TaskWork* w = task->work;
    if (w->mode == kGrassSetUp) {
        task->destructor = EmptyFunction;
        w->mode = kGrassWaiting;
    } else if (w->mode == kGrassWaiting) {
        if (IsPlayerInSphere(&w->position, 50.0f) == 1) {
            w->user1.f = 0.0f;
            w->id = 3;
            w->mode = kGrassSwaying;
            PlaySE3D(kGrassSound, nullptr, 0, 0, w->position.x, w->position.y, w->position.z);
        }
    } else {
        w->flags |= kAnimate;
        w->user1.f += 0.5f;
        if (w->user1.f >= 16.0f) {
            w->user1.f = 0.0f;
            if (--w->id == 0) w->mode = kGrassWaiting;
        }
    }
    GrassDraw(task, kGrassAction, kGrassObject, false);
}

// Needs a player who is on the ground within 15 units and moving faster than 0.2, so standing
// still or jumping over the grass does not start it. One pass of 120 frames follows, with a sound
// that is given no position.
void DunmoGrassExec(Task* task) {
    if (CheckRangeOut(task)) return;
    TaskWork* w = task->work;
    if (w->mode == kGrassSetUp) {
        task->destructor = EmptyFunction;
        w->mode = kGrassWaiting;
    } else if (w->mode == kGrassWaiting) {
        float speed = 0.0f;
        const TaskWork* p = PlayerTaskWorks[0];
        if (IsPlayerInSphere(&w->position, 15.0f) == 1 && p != nullptr &&
            (p->flags & kTaskWorkGroundMask) != 0 && GetPlayerGroundSpeed(0, &speed) != 0 && speed > 0.2f) {
            w->user1.f = 0.0f;
            PlaySE(kDunmoGrassSound, nullptr, 0, 0);
            w->mode = kGrassSwaying;
        }
    } else {
        w->flags |= kAnimate;
        w->user1.f += 1.0f;
        if (w->user1.f >= 120.0f) {
            w->user1.f = 0.0f;
            w->mode = kGrassWaiting;
        }
    }
    GrassDraw(task, kDunmoGrassAction, kDunmoGrassObject, true);
}

// Trees, the act 2 model
// ------------------------------------------------------------------------------------------
void VegetationExec(Task* task, int32_t object) {
    // Shared by the tree and the palm, which pass their object numbers. The range check comes
    // before the drawing tests, so it is made in skipped frames too.
    if (CheckRangeOut(task)) return;
    const TaskWork* w = task->work;
    if (DrawsSkipped()) return;
    OBJECT* o = JDObject(object);
    if (o == nullptr) return;
    SetLevelTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateYXZ(nullptr, w->angle.x, w->angle.y, w->angle.z);
    // Set around this one draw and cleared straight after, because later draws read the same
    // state.
    GetDrawState().sortBias = kLateDepth;
    DrawObjectSortedClip(o, 1, 1.0f);
    GetDrawState().sortBias = 0.0f;
    hxPopMatrix1();
}
void TreeExec(Task* task) {
    VegetationExec(task, 90);
}
void PalmExec(Task* task) {
    VegetationExec(task, 91);
}

// Does no range check: outside act 2 the task stays and simply draws nothing. It uses texture list
// 3 instead of the level's list.
void Ortavel2Exec(Task* task) {
    if (JDAct() != 2 || DrawsSkipped()) return;
    const TaskWork* w = task->work;
    OBJECT* o = JDObject(8);
    if (o == nullptr) return;
    JDSetTexList(3);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateY(nullptr, w->angle.y);
    DrawObject(o);
    hxPopMatrix1();
}

// Sound emitters
// --------------------------------------------------------------------------------------------------
constexpr int32_t kEmitterSounds[8] = {1100, 1102, 1106, 1108, 1110, 1112, 587, 588};
// The table entry 1100 doubles as the mark for silence, which makes kind 0 mute. 1104 is not in
// the table; it replaces kind 1's 1102 when the time of day is 2.
constexpr int32_t kSilent = 1100, kNightSound = 1104;
constexpr int32_t kFollowKinds = 6;
constexpr int32_t kEmitterFrames = 30;

// Stays quiet while a story event is pending. The request is repeated on every frame that gets
// this far, each time for 30 frames.
void SoundExec(Task* task) {
    if (CheckRangeOut(task)) return;
    if (GetStoryProgress().pendingEvent >= 0) return;
    TaskWork* w = task->work;
    // The kind is the low 16 bits of angle.x with their sign, so 0xFFFF reads as -1 and is then
    // clamped to 0.
    const int32_t kind = static_cast<int16_t>(w->angle.x);
    const int32_t sound = JDEmitterSound(kind, GetTimeOfDay(), GetGameState().level, JDAct());
    if (sound < 0) return;
    const int32_t volume = Trunc(w->scale.y);
    // The clamp repeats the one in JDEmitterSound, so a kind of 9 picks both the sound and the
    // call of kind 7. Kinds 6 and 7 follow the work; the lower ones sound at its position.
    if (std::clamp(kind, 0, 7) >= kFollowKinds)
        PlaySEFollowTimed(sound, w, 1, volume, kEmitterFrames, w);
    else
        PlaySE3DTimed(sound, w, 1, volume, kEmitterFrames, w->position.x, w->position.y, w->position.z);
}

// The long ladder
// -------------------------------------------------------------------------------------------------
constexpr int32_t kLongLadderPoints = 79;
constexpr int32_t kLongLadderObject = 83;
constexpr float kLadderDrop = 60.0f, kLadderPiece = 99.0f;

// The ladder's record is built once, in the first frame, and JDLadderDestroy is installed as the
// destructor before the build. The children run even when drawing is skipped.
void LongLadderExec(Task* task) {
    TaskWork* w = task->work;
    if (FirstFrame(task)) {
        task->destructor = JDLadderDestroy;
        w->user0.p = JDBuildLadder(task, kLongLadderPoints, w->position, w->angle.y, 0);
    }
    RunChildTasks(task);
    if (DrawsSkipped()) return;
    OBJECT* o = JDObject(kLongLadderObject);
    if (o == nullptr || o->model == nullptr) return;
    SetLevelTexList();
    hxPushCurrentMatrix();
    // The three pieces start 60 below the spawn point and follow 99 apart, at -60, +39 and +138.
    hxTranslate(nullptr, w->position.x, w->position.y - kLadderDrop, w->position.z);
    hxRotateY(nullptr, w->angle.y);
    for (int32_t i = 0; i < 3; ++i) {
        DrawModel(o->model);
        hxTranslate(nullptr, 0.0f, kLadderPiece, 0.0f);
    }
    hxPopMatrix1();
}

// The large object
// ------------------------------------------------------------------------------------------------ mode (0
// set-up, 1 held, 2 resting); subMode 1 once picked up; user0.p the rest position (heap).
constexpr uint16_t kHeld = kTaskWorkOutsideControl;
constexpr int32_t kBedObject = 98;
constexpr float kRestReach = 30.0f;
const CollisionShape kBedShapes[3] = {
    {0, ShapeCylinder, 0x70, 0, 0x2400, {0.0f, 5.0f, 0.0f}, 35.0f, 5.0f, 0.0f, 0.0f, {0, 0, 0}},
    {0, ShapeCylinder, 0x77, 0, 0, {0.0f, 5.0f, 0.0f}, 20.0f, 5.0f, 0.0f, 0.0f, {0, 0, 0}},
    {0, ShapeBox, 0x77, 0, 0, {0.0f, 7.5f, 0.0f}, 18.0f, 3.5f, 22.0f, 0.0f, {0, 0, 0}}};

void BedDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    OBJECT* o = JDObject(kBedObject);
    if (o == nullptr) return;
    SetLevelTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateY(nullptr, w->angle.y);
    DrawObjectClip(o, 1.0f);
    hxPopMatrix1();
}

// Needs a MotionWork and does nothing without one. While an event plays the bed is drawn but
// neither moved nor allowed to change mode.
void BedExec(Task* task) {
    if (CheckRangeOut(task)) return;
    TaskWork* w = task->work;
    MotionWork* m = task->motionWork;
    if (m == nullptr) return;
    if (EV_IsPlaying() != 0) {
        BedDisplay(task);
        return;
    }
    // The rest position is kept in the MotionWork's free words.
    VECTOR rest{m->words[3].f, m->words[4].f, m->words[5].f};
    switch (w->mode) {
    case kBedSetUp:
        // The rest position is stored here, after the local copy above was read; that copy is
        // therefore not valid in the set-up frame, and this case does not use it.
        w->subMode = kBedNeverHeld;
        m->words[3].f = w->position.x;
        m->words[4].f = w->position.y;
        m->words[5].f = w->position.z;
        CreateCollision(task, kBedShapes, 3, 4);
        InitMoveObject(w, m, 6);
        task->display = BedDisplay;
        w->mode = kBedResting;
        break;
    case kBedHeld:
        UpdateObjectPhysicsLarge(task);
        // The held flag is changed from outside. Once it is gone the bed falls under the resting
        // case, which either lets physics go on or settles it.
        if ((w->flags & kHeld) == 0) w->mode = kBedResting;
        break;
    default:
        // At or below its rest height and less than 30 from the rest point, the bed is held up by
        // the stored height instead of by physics: at 49.8 with a rest height of 50 it is lifted
        // to 50. Farther away, or above that height, ordinary physics applies.
        if (w->position.y <= rest.y && JDDistanceSq(w->position, rest) < kRestReach * kRestReach) {
            if ((w->flags & kHeld) != 0) {
                // Picked up from its rest place: the ground flag is dropped so that the held mode,
                // entered below, does not start with it.
                w->flags &= static_cast<uint16_t>(~kTaskWorkOnGround);
                ClearObjectHitFlags(w, m);
            } else {
                // This path goes round UpdateObjectPhysicsLarge, so it applies the horizontal push
                // and speed, cancels the vertical ones and registers the collision itself.
                w->position.x += m->push.x + m->speed.x;
                w->position.z += m->push.z + m->speed.z;
                m->speed.y = 0.0f;
                m->push.y = 0.0f;
                w->flags |= kTaskWorkOnGround;
                w->position.y = rest.y;
                RegisterCollision(w);
                ClearObjectHitFlags(w, m);
            }
        } else {
            UpdateObjectPhysicsLarge(task);
        }
        if ((w->flags & kHeld) != 0) {
            w->mode = kBedHeld;
            // Stays set from here on: putting the bed down changes the mode but not subMode.
            w->subMode = kBedWasHeld;
        }
        break;
    }
    BedDisplay(task);
}

// The raft
// --------------------------------------------------------------------------------------------------------
struct RaftRecord {
    // Height is rebuilt from this point every frame, and the raft returns to it after a trip.
    VECTOR home;
    // The player's position in raft space at the moment of departure; during the trip it is turned
    // back into world space each frame.
    VECTOR rider;
    int32_t tiltX, tiltZ;
    float bob;
    float forward;
    float bobSpeed;
    float waveHeight;
    int32_t waveRoll;
    int32_t tiltXSpeed, tiltZSpeed;
    int32_t wavePhase;
};
// Indexed by character number, 0 to 7, with -1 where a character has no flag.
constexpr JDCharacterFlags kRaftFlags{{163, -1, 222, 285, -1, 341, 409, 468}};
// A squared distance: 300 units.
constexpr float kRaftRangeSq = 90000.0f;
constexpr float kBobSpring = 0.07f, kBobDamp = 0.92f, kTiltSpring = 0.06f, kTiltDamp = 0.93f;
constexpr float kDip = -0.09f, kLean = 2.0f;
constexpr float kWaveHeight = 0.4f, kWaveRoll = 200.0f;
// One wave takes about 164 frames (65536 / 400).
constexpr int32_t kWaveStep = 400;
constexpr float kPaddleStep = 0.04f, kPaddleLimit = 5.0f, kForwardGain = 0.01f, kForwardDamp = 0.9f;
constexpr float kBoardReach = 30.0f;
constexpr int16_t kBoardFrames = 30, kDepartFrame = 120, kReturnFrame = 540, kBackHomeFrames = 60;
constexpr int32_t kRaftAction = 34, kRaftTexList = 21;
constexpr int32_t kFortressLevel = 29, kFortressEntrance = 6;
constexpr int32_t kRideAction = 12, kStandAction = 24;
enum : uint8_t { kRaftMoored = 0, kRaftSailing = 1, kRaftReturning = 2 };
const CollisionShape kRaftShapes[2] = {
    {0, ShapeSlope, 0x77, 0xE0, 0x200, {0.0f, -1.45f, 0.0f}, 26.0f, 4.0f, 21.4f, 0.0f, {0, 0, 0}},
    {0, ShapeSlope, 0x77, 0xE0, 0x200, {-20.0f, 0.0f, 0.0f}, 6.0f, 5.2f, 2.5f, 0.0f, {0, 0, 0}}};

// work: mode; subMode the state; userWord the counter; scale.x the paddle rate (the raft reads no
// parameters); user1.f the motion frame; user0.p the raft record.
RaftRecord* RecordOf(const Task* t) {
    return static_cast<RaftRecord*>(t->work->user0.p);
}

// The rotation order Y, Z, X must match RaftDisplay, or the rider would not stay on the same spot
// of the drawn deck as the raft tilts.
void RaftMatrix(const TaskWork* w, MATRIX* m) {
    hxUnitMatrix(m);
    hxTranslate(m, w->position.x, w->position.y, w->position.z);
    if (w->angle.y != 0) hxRotateY(m, w->angle.y);
    if (w->angle.z != 0) hxRotateZ(m, w->angle.z);
    if (w->angle.x != 0) hxRotateX(m, w->angle.x);
}

void RaftDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    if (w->mode == kRaftSetUp) return;
    ACTION* a = JDAction(kRaftAction);
    if (a == nullptr) return;
    JDSetTexList(kRaftTexList);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    if (w->angle.z != 0) hxRotateZ(nullptr, w->angle.z);
    if (w->angle.x != 0) hxRotateX(nullptr, w->angle.x);
    DrawAction(a, w->user1.f);
    hxPopMatrix1();
}

// The record belongs to the task and is freed with it. RaftExec installs this after the record
// exists, so a raft whose allocation failed does not get here.
void RaftDestroy(Task* task) {
    GameFree(RecordOf(task));
    task->work->user0.p = nullptr;
}

// Height and roll are a quarter wave apart, so the roll is strongest as the raft passes its middle
// height. Phase 0 gives height 0 and roll 200.
void RaftWave(RaftRecord* r) {
    r->waveHeight = kWaveHeight * hxSin(r->wavePhase);
    r->waveRoll = Trunc(kWaveRoll * hxCos(r->wavePhase));
    r->wavePhase += kWaveStep;
}

void RaftExec(Task* task) {
    if (CheckRangeOutDist(task, kRaftRangeSq)) return;
    // Tested on each run, ahead of set-up, so until the flag is set the raft has no record,
    // collision or picture.
    if (!JDFlagSet(kRaftFlags)) return;
    TaskWork* w = task->work;
    if (w->mode == kRaftSetUp) {
        w->angle.x = w->angle.z = 0;
        auto* r = static_cast<RaftRecord*>(GameMalloc(sizeof(RaftRecord)));
        if (r == nullptr) {
            // Without its record the raft stays inert.
            task->exec = EmptyFunction;
            return;
        }
        *r = RaftRecord{};
        r->home = w->position;
        w->user0.p = r;
        task->display = RaftDisplay;
        task->destructor = RaftDestroy;
        CreateCollision(task, kRaftShapes, 2, 4);
        if (w->collision != nullptr) w->collision->radius = 44.0f;
        w->user1.f = 0.0f;
        w->subMode = kRaftMoored;
        w->userWord = 0;
        w->mode = kRaftRunning;
    }
    RaftRecord* r = RecordOf(task);
    // Comes before the motion, so this call shows the pose reached in the previous frame.
    RaftDisplay(task);
    r->tiltX += r->tiltXSpeed;
    r->tiltZ += r->tiltZSpeed;
    // A spring toward level, then damping to 93%. Both results are truncated, which gives a small
    // dead zone: from zero speed a tilt of 33 pulls by 1.98, cut to 1 and then to 0, so it stays,
    // while 34 pulls by 2.04 and starts to move back.
    r->tiltXSpeed = Trunc(static_cast<float>(r->tiltXSpeed) - static_cast<float>(r->tiltX) * kTiltSpring);
    r->tiltZSpeed = Trunc(static_cast<float>(r->tiltZSpeed) - static_cast<float>(r->tiltZ) * kTiltSpring);
    r->tiltXSpeed = Trunc(static_cast<float>(r->tiltXSpeed) * kTiltDamp);
    r->tiltZSpeed = Trunc(static_cast<float>(r->tiltZSpeed) * kTiltDamp);
    r->bob += r->bobSpeed;
    // The same spring in floats. With the dip of 0.09 added every frame by a standing player, it
    // settles about 1.4 below the unloaded height (0.09 / (0.07 x 0.92)).
    r->bobSpeed = (r->bobSpeed - r->bob * kBobSpring) * kBobDamp;
    w->angle.x = r->tiltX;
    // The wave is added here rather than into tiltZ, so the spring does not damp it.
    w->angle.z = r->waveRoll + r->tiltZ;
    w->position.y = r->home.y + r->bob + r->waveHeight;
    if (w->collision != nullptr)
        for (int32_t i = 0; i < w->collision->shapeCount; ++i) {
            // The shapes are given the deck's tilt so that the surface stood on agrees with the
            // one drawn.
            w->collision->shapes[i].rot.x = w->angle.x;
            w->collision->shapes[i].rot.z = w->angle.z;
        }
    const TaskWork* p = PlayerTaskWorks[0];
    MATRIX m;
    switch (w->subMode) {
    case kRaftMoored:
        RaftWave(r);
        if (w->collision != nullptr && (w->collision->flags & CollisionHitNow) != 0 && p != nullptr) {
            // The inverted matrix gives the player's place on the deck. A player at local x = 10
            // changes the z tilt speed by -20 each frame, so the raft leans according to where the
            // weight is.
            r->bobSpeed += kDip;
            RaftMatrix(w, &m);
            hxInvertMatrix(&m);
            VECTOR local;
            hxTransformPoint(&m, &p->position, &local);
            r->tiltXSpeed = Trunc(static_cast<float>(r->tiltXSpeed) + kLean * local.z);
            r->tiltZSpeed = Trunc(static_cast<float>(r->tiltZSpeed) - kLean * local.x);
            if (IsPlayerInSphere(&w->position, kBoardReach) != 0) {
                // The trip starts on the 31st counted frame. Stepping out of the 30-unit reach
                // while still touching the raft clears the count; losing contact only pauses it.
                if (++w->userWord > kBoardFrames) {
                    w->scale.x = 0.0f;
                    r->forward = 0.0f;
                    ForcePlayerAction(0, kRideAction);
                    SetPlayerHeading(0, w->angle.y + 0x4000);
                    r->rider = local;
                    w->userWord = 0;
                    w->subMode = kRaftSailing;
                }
            } else {
                w->userWord = 0;
            }
        }
        break;
    case kRaftSailing: {
        RaftWave(r);
        w->user1.f += w->scale.x;
        ACTION* a = JDAction(kRaftAction);
        // A missing action gives 0, which holds the motion at frame 0 instead of letting it run
        // on.
        const float last =
            a != nullptr && a->motion != nullptr ? static_cast<float>(a->motion->frameCount) - 1.0f : 0.0f;
        if (w->user1.f >= last) w->user1.f = 0.0f;
        w->position.x += hxCos(w->angle.y) * r->forward;
        w->position.z -= hxSin(w->angle.y) * r->forward;
        // Built after the move, so the player is placed on the deck's new position and not one
        // frame behind.
        RaftMatrix(w, &m);
        VECTOR at;
        hxTransformPoint(&m, &r->rider, &at);
        SetPlayerPosition(0, at.x, at.y, at.z);
        // The paddle rate needs 125 frames to reach its limit of 5. The speed then tends to 0.45 a
        // frame, where the gain of 0.05 and the 10% loss balance.
        r->forward = (r->forward + w->scale.x * kForwardGain) * kForwardDamp;
        w->scale.x = std::min(w->scale.x + kPaddleStep, kPaddleLimit);
        ++w->userWord;
        // An equality, so the level change is asked for once per trip. The entrance is set before
        // it.
        if (w->userWord == kDepartFrame) {
            SetEntrance(kFortressEntrance);
            StoryGoToLevelAct(kFortressLevel, 0);
        }
        // Reached if the raft is still running long after the request: the player is made to stand
        // and the raft starts its way back.
        if (w->userWord >= kReturnFrame) {
            ForcePlayerAction(0, kStandAction);
            w->userWord = 0;
            w->subMode = kRaftReturning;
        }
        break;
    }
    default:
        // The raft waits where it stopped, without waves, and on the 61st frame is put back at its
        // home with bob, tilt and wave phase cleared, ready for another boarding.
        if (++w->userWord > kBackHomeFrames) {
            w->position = r->home;
            r->bob = r->waveHeight = 0.0f;
            r->wavePhase = r->waveRoll = r->tiltX = r->tiltZ = 0;
            w->userWord = 0;
            w->subMode = kRaftMoored;
        }
        break;
    }
    // Done last, once the frame's position and shape angles are final, in all three states.
    RegisterCollision(w);
}

} // namespace

// Lives 40 frames at 1.5 to 2 units each, a climb of 60 to 80.
void JDSpawnLeafParticle(float x, float y, float z, float radius) {
    const float scale = 4.0f + 4.0f * Rand01();
    const float rise = 1.5f + 0.5f * Rand01();
    SpawnParticle(x, y, z, radius, JDObject(kLeafObject), 40, scale, rise);
}

void JDSpawnDebrisParticle(float x, float y, float z, float radius) {
    // Picks one of the objects from number 0 up: a random 0.5 gives 1.5, cut to object 1. With 80
    // frames at 1 to 1.5 units the piece climbs 80 to 120.
    OBJECT* model = JDObject(Trunc(Rand01() * 3.0f));
    const float scale = 2.0f + 2.0f * Rand01();
    const float rise = 1.0f + 0.5f * Rand01();
    SpawnParticle(x, y, z, radius, model, 80, scale, rise);
}

// Gives up quietly when the pool or a free sprite is missing. The exec lifts the sprite by 4 to 5
// units in each of 60 frames, 240 to 300 in all.
void JDSpawnUpdraftSprite(const TaskWork* work, float radius) {
    const SpritePoolDesc* desc = GetCommonSpritePoolDesc(kSmokeAdditiveType);
    SpriteTask* s = desc != nullptr ? CreateSpriteTask(desc->handle, UpdraftSpriteExec) : nullptr;
    if (s == nullptr) return;
    s->position.x = work->position.x + (Rand01() - 0.5f) * 2.0f * radius;
    s->position.y = work->position.y;
    s->position.z = work->position.z + (Rand01() - 0.5f) * 2.0f * radius;
    s->frame = static_cast<int16_t>(Trunc(4.0f * Rand01()));
    s->velocity = {0.0f, 4.0f + Rand01(), 0.0f};
    s->scale = 0.5f + 0.5f * Rand01();
    s->angle = Trunc(65536.0f * Rand01());
    s->depthBias = -20.0f;
    s->owner[1].i = 60;
    s->alpha = 0.15f;
    s->red = s->green = s->blue = 1.0f;
}

// Returns -1 for silence. Kinds 6 and 7 are silent in act 1 of the jungle level and sound
// everywhere else; kind 1 changes to 1104 at time of day 2; kind 0 is mute. Kinds outside 0 to 7
// are clamped, so -3 is mute like 0.
int32_t JDEmitterSound(int32_t kind, int32_t timeOfDay, int32_t level, int32_t act) {
    const int32_t k = std::clamp(kind, 0, 7);
    if (k >= kFollowKinds) return level == kJDLevel && act == 1 ? -1 : kEmitterSounds[k];
    if (k == 1 && timeOfDay == 2) return kNightSound;
    return kEmitterSounds[k] == kSilent ? -1 : kEmitterSounds[k];
}

// A character outside the table gets the same -1 as one without a flag.
int32_t JDRaftFlag(int32_t character) {
    return character >= 0 && character < 8 ? kRaftFlags.flag[character] : -1;
}

// Replacing exec before the call means the next frame goes straight to BoardExec; the loaders
// below follow the same pattern.
void JDWindBoardLoad(Task* task) {
    task->exec = BoardExec;
    BoardExec(task);
}

void JDWindLeaf1Load(Task* task) {
    task->exec = Leaf1Exec;
    Leaf1Exec(task);
}

void JDWindLeafLoad(Task* task) {
    task->exec = DriftingLeafExec;
    DriftingLeafExec(task);
}

void JDGrassLoad(Task* task) {
    task->exec = GrassExec;
    GrassExec(task);
}

void JDDunmoGrassLoad(Task* task) {
    task->exec = DunmoGrassExec;
    DunmoGrassExec(task);
}

void JDTreeLoad(Task* task) {
    task->exec = TreeExec;
    TreeExec(task);
}

void JDPalmLoad(Task* task) {
    task->exec = PalmExec;
    PalmExec(task);
}

void JDSoundLoad(Task* task) {
    task->exec = SoundExec;
    SoundExec(task);
}

void JDLongLadderLoad(Task* task) {
    task->exec = LongLadderExec;
    LongLadderExec(task);
}

void JDOrtavel2Load(Task* task) {
    task->exec = Ortavel2Exec;
    Ortavel2Exec(task);
}

void JDDunmoBedLoad(Task* task) {
    task->exec = BedExec;
    BedExec(task);
}

void JDIkadaLoad(Task* task) {
    task->exec = RaftExec;
    RaftExec(task);
}
