/*
 * Steps the boss's attacks one frame at a time: each state function switches on the boss work's
 * sub-mode, requests motions, counts frames and finally requests the next mode. Spread leads to
 * the spike field, the field to gather, and gather, lash and inhale back to the walk. Spikes, zone
 * marker, glow and shards are tasks of their own, which talk to the boss states through
 * Nyru6Battle, BossState and flag bits on their work. Motion numbers have meaning only within the
 * installed motion set, so Nyru6UseMotionSet has to run before a state requests a motion of
 * another set. Nyru6SaveInhaleUVs has to run before the glow can scroll its shells.
 */
#include "bosses/nyru6attacks.h"

#include "bosses/bossstate.h"
#include "bosses/nyru6.h"
#include "bosses/nyru6bombs.h"
#include "bosses/nyrueffects.h"
#include "bosses/nyruservices.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "content/nyru6art.h"
#include "gamedraw.h"
#include "lib3d/action.h"
#include "lib3d/controlflags.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/levelfog.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/sortdraw.h"
#include "lib3d/trig.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "player/playerframe.h"
#include "render/draw3d.h"
#include "render/texlist.h"
#include "soundqueue.h"
#include "task.h"
#include "vibration.h"
#include "vy/vy_primitives.h"

#include <algorithm>
#include <cmath>

namespace {

// Motion numbers index the table that Nyru6UseMotionSet installed last, so the same number means
// different motions in the normal set, the spread set and the wave stance.
constexpr int32_t kIdle = 0;
// Motions of the normal set.
constexpr int32_t kLash = 15, kInhaleStart = 11, kInhaling = 12, kSwallow = 13, kSpit = 14, kNoCatch = 36;
// Motions of the wave stance.
constexpr int32_t kStance = 1, kFire = 2;
// The spread shape runs over frames 0 to 179; spread plays them upwards and gather downwards.
constexpr int32_t kSpreadEntry = 5, kSpreadLast = 179;
constexpr float kStanceHeight = 2.0f, kBodyHeight = 10.0f;
// Both waits are at least as long as the 30-frame fade, so the nodes have faded out before the
// shape is swapped. A shorter wait would show the swap.
constexpr int32_t kFadeFrames = 30, kSpreadWait = 30, kGatherWait = 60;
constexpr int32_t kLashSound = 394;
// The 240-frame spike time has to cover the volleys: the last one fires on frame 180 and its
// spikes need 40 more frames to reach full length.
constexpr int32_t kMarkerWait = 120, kSpikeTime = 240, kRetractWait = 240;
constexpr int32_t kFireSound = 392;
constexpr float kReachMax = 220.0f, kReachScale = 0.012f;
// Volleys times volley size equals kNyru6Spikes (4 x 10 = 40); change them together or some spikes
// stay unfired.
constexpr int32_t kVolleyEvery = 45, kVolleys = 4, kVolleySize = 10, kFieldEnd = 100;
// At 5.5 per frame a spike needs 40 frames to reach 220, and as many to shrink back; the fade
// takes about 60 more.
constexpr float kSpikeGrow = 5.5f, kSpikeLength = 220.0f, kSpikeFade = 1.0f / 60.0f;
constexpr float kSpikeModelScale = 0.1312015f;
constexpr int32_t kFlashEvery = 6, kFlashLast = 15, kSpikeSound = 391;
constexpr int32_t kSpikeCaughtAction = 35;
constexpr float kSpikeLayout[4][2] = {{20.0f, 47.0f}, {25.0f, 37.0f}, {26.6f, 27.0f}, {25.4f, 17.0f}};
constexpr float kZoneFade = 1.0f / 60.0f;
constexpr int32_t kInhaleFrames = 240;
constexpr int32_t kInhaleSound = 393;
constexpr int32_t kSwallowAction = 12, kReleaseAction = 24, kThrowAction = 38;
constexpr uint16_t kHoldingObject = 0x800;
constexpr float kInhaleHeight = 45.0f, kInhaleReach = 250.0f, kInhaleCatch = 30.0f, kInhalePull = 1.8f;
// About 60 degrees to either side of the boss's facing (10922 x 360 / 65536).
constexpr int32_t kInhaleCone = 10922;
constexpr int32_t kSpitFrame = 20;
constexpr VECTOR kBounce{-2.0f, 2.0f, 0.0f};
constexpr float kGlowStep = 0.025f, kGlowMax = 0.75f, kGlowScale = 1.6666666f;
constexpr int32_t kGlowTilt = 910, kStreamA = 25, kStreamB = 15;
constexpr int32_t kShardTilt = 0x1400, kShardSpin = 512;
constexpr float kShardReach = 30.0f, kShardRise = 10.0f, kShardSpeed = 0.75f, kShardGravity = 0.027222222f;
constexpr float kDeck = 744.0f;
constexpr int32_t kQuarter = 0x4000;

// One sprite record and frame table serve all the spikes, so the display sets the texture list and
// position again before each draw.
SpriteAnimEntry g_flashFrames[kFlashLast + 1] = {};
SpriteRecord g_flash{{0.0f, 0.0f, 0.0f}, 1.0f, 1.0f, 0, nullptr, g_flashFrames};

// The quarter turn on z lays the tube along the spike's local x axis. Its offset and half length
// here are only starting values; Nyru6SpikeExec rewrites them from the current length.
const CollisionShape kSpikeShape{0,    ShapeTube, 0x77, 0,    ShapeRotateYZX,  {0.0f, 0.0f, 0.0f},
                                 3.0f, 0.0f,      0.0f, 0.0f, {0, 0, kQuarter}};

// Any number other than 1 (spread) and 2 (wave stance) selects the normal set; SetJoins has to
// keep the same mapping so that motions and joins match.
ActionEntry* SetTable(int32_t set) {
    auto* art = const_cast<Nyru6Art*>(GetNyru6Art());
    return set == 1 ? art->spreadSet : set == 2 ? art->waveSet : art->motions;
}

VertexJoin* SetJoins(int32_t set) {
    const Nyru6Art* art = GetNyru6Art();
    return set == 1 ? art->spreadJoins : set == 2 ? art->waveJoins : art->joins;
}

OBJECT** NormalNodes() {
    return const_cast<OBJECT**>(GetNyru6Art()->bodyNodes);
}

OBJECT** WaveNodes() {
    return const_cast<OBJECT**>(GetNyru6Art()->waveNodes);
}

// Call this before Nyru6UseMotionSet, which overwrites motion.joins: the release has to work on
// the set that is being left.
void ReleaseJoins(Task* task, NyruBody* body) {
    body->motion.joinState = 2;
    JoinModelVertexes(task, &body->motion);
}

void FreeBuffers(Task* task, NyruBody* body) {
    body->motion.mode = kCtrlRelease;
    UpdateMotionCtrl(task, &body->motion);
}

// Changes bit 0x2 alone and keeps the other motion flags. The spike field's fired step waits for
// this same bit, so a hold left on would end that wait at once.
void SetHold(bool on) {
    BossState.motionFlags =
        static_cast<uint8_t>(on ? BossState.motionFlags | 0x2 : BossState.motionFlags & ~0x2);
}

// The body takes the spread shape at `frame`, drawn by its shape motion only.
void EnterSpreadShape(Task* task, NyruBody* body, float frame) {
    SetHold(true);
    body->bodyFlags |= kNyru6BodyHideDrips;
    body->motion.frame = frame;
    body->displayFlags = Nyru6DisplaySpread;
    ReleaseJoins(task, body);
    Nyru6UseMotionSet(body, 1);
    body->motion.requested = kSpreadEntry;
    body->motion.current = kSpreadEntry;
    // Nyru6UseMotionSet has zeroed the frame, so it is set again here. Without this, gather would
    // step from 0 to -1 and finish at once instead of closing from 179.
    body->motion.frame = frame;
    Nyru6Battle.bodyHeight = kStanceHeight;
    // Replaces the kCtrlSetup that Nyru6UseMotionSet left. From here the spread and gather states
    // step the frame by hand.
    body->motion.mode = kCtrlLoop;
    body->motion.joinState = 0;
    JoinModelVertexes(task, &body->motion);
}

// Leaves the spread shape for a motion set at its first motion.
void LeaveSpreadShape(Task* task, NyruBody* body, int32_t set, float height) {
    body->displayFlags = Nyru6DisplayBody;
    // Joins and buffers of the spread set go first, while the motion record still points at them;
    // only then are the tables replaced and the new joins made. The closing UpdateMotionCtrl runs
    // the setup of the new set in the same frame.
    ReleaseJoins(task, body);
    FreeBuffers(task, body);
    Nyru6UseMotionSet(body, set);
    Nyru6Battle.bodyHeight = height;
    body->motion.joinState = 0;
    JoinModelVertexes(task, &body->motion);
    UpdateMotionCtrl(task, &body->motion);
}

// Both fields are tested because a motion can be requested while the idle one is still current;
// that doesn't count as idle.
bool MotionIsIdle(const NyruBody* body) {
    return body->motion.current == kIdle && body->motion.requested == kIdle;
}

// Returns a pointer into the live body points, not a copy, so a holder such as glowPoint follows
// the mouth as it moves.
const float* Mouth() {
    return NyruBodyPoints[0].position;
}

TaskWork* Player1() {
    return Nyru6Player1();
}

} // namespace

// Swaps the table pointers and restarts at motion 0, frame 0, but neither releases the old joins
// nor makes new ones. The caller does that around this call, as the spread helpers do.
void Nyru6UseMotionSet(NyruBody* body, int32_t set) {
    if (body == nullptr) return;
    body->motion.actions = SetTable(set);
    body->motion.joins = SetJoins(set);
    body->motion.mode = kCtrlSetup;
    body->motion.requested = 0;
    body->motion.current = 0;
    body->motion.frame = 0.0f;
}

// Lash -------------------------------------------------------------------------------------------------

void Nyru6LashState(Task* task) {
    TaskWork* w = task->work;
    NyruBody* body = BossState.body;
    if (body == nullptr) return;
    switch (w->subMode) {
    case kNyru6LashStart:
        Nyru6AttackCamera(50.0f, 100.0f);
        body->motion.requested = kLash;
        PlaySE(kLashSound, nullptr, 1, 0);
        w->subMode = kNyru6LashSwing;
        break;
    case kNyru6LashSwing:
        NyruSpawnAttackTrail(NyruBodyPoints[1].position, NyruBodyPoints[1].previous, 1);
        // The previous motion has to be the lash, so an idle that followed some other motion
        // doesn't end the swing early.
        if (body->motion.current == kIdle && body->motion.requested == kIdle &&
            body->motion.previous == kLash) {
            w->subMode = kNyru6SubExit;
            // Dropped once per lash, because the sub-mode has just left the swing step.
            Nyru6DropBomb();
        }
        break;
    case kNyru6SubExit:
        Nyru6BattleCamera();
        Nyru6Request(w, kNyru6ModeWalk);
        break;
    default:
        break;
    }
}

// Spread and gather ------------------------------------------------------------------------------------

void Nyru6SpreadState(NyruBody* body, Task* task) {
    // The normal nodes fade out, the spread shape plays from 0 to 179 in their place, then the
    // wave-stance nodes fade in. user1 counts down the fade.
    TaskWork* w = task->work;
    if (body == nullptr) return;
    switch (w->subMode) {
    case kNyru6SpreadStart:
        body->motion.requested = kIdle;
        w->user1.i = kSpreadWait;
        NyruStartAlphaFade(task, NormalNodes(), 1.0f, 0.0f, kFadeFrames);
        w->subMode = kNyru6SpreadFade;
        break;
    case kNyru6SpreadFade:
        if (--w->user1.i > 0) break;
        EnterSpreadShape(task, body, 0.0f);
        w->subMode = kNyru6SpreadOpen;
        break;
    case kNyru6SpreadOpen:
        body->motion.frame += 1.0f;
        if (body->motion.frame < float(kSpreadLast)) break;
        Nyru6Request(w, kNyru6ModeSpikeField);
        // Installs set 2, whose stance and fire motions the spike field requests by number.
        LeaveSpreadShape(task, body, 2, kStanceHeight);
        // Has to come after LeaveSpreadShape, which overwrites the display flags with the body
        // flag alone.
        body->displayFlags |= Nyru6DisplayMouthNode;
        NyruStartAlphaFade(task, WaveNodes(), 0.0f, 1.0f, kFadeFrames);
        w->subMode = kNyru6SubExit;
        break;
    case kNyru6SubExit:
        SetHold(false);
        break;
    default:
        break;
    }
}

void Nyru6GatherState(NyruBody* body, Task* task) {
    // The spread in reverse: wave nodes out, shape from 179 back to 0, normal set and normal nodes
    // in. The 60-frame wait leaves the boss faded out for about 30 frames after the fade ends.
    TaskWork* w = task->work;
    if (body == nullptr) return;
    switch (w->subMode) {
    case kNyru6GatherStart:
        w->user1.i = kGatherWait;
        NyruStartAlphaFade(task, WaveNodes(), 1.0f, 0.0f, kFadeFrames);
        w->subMode = kNyru6GatherFade;
        break;
    case kNyru6GatherFade:
        if (--w->user1.i > 0) break;
        EnterSpreadShape(task, body, float(kSpreadLast));
        w->subMode = kNyru6GatherClose;
        break;
    case kNyru6GatherClose:
        body->motion.frame -= 1.0f;
        if (body->motion.frame > 0.0f) break;
        Nyru6Request(w, kNyru6ModeWalk);
        LeaveSpreadShape(task, body, 0, kBodyHeight);
        // The drips have been hidden since the spread opened; leaving the spread shape doesn't
        // bring them back, so it is done here.
        body->bodyFlags = static_cast<uint16_t>(body->bodyFlags & ~kNyru6BodyHideDrips);
        NyruStartAlphaFade(task, NormalNodes(), 0.0f, 1.0f, kFadeFrames);
        w->subMode = kNyru6SubExit;
        break;
    case kNyru6SubExit:
        SetHold(false);
        break;
    default:
        break;
    }
}

// Spike field ------------------------------------------------------------------------------------------

void Nyru6SpikeFieldState(TaskWork* work, NyruBody* body) {
    // user1 has a different use in each step: countdown to the field, countdown to the firing,
    // then a count upwards while the spikes retract. Each step therefore sets it before moving on.
    Nyru6BattleBlock& b = Nyru6Battle;
    if (body == nullptr) return;
    switch (work->subMode) {
    case kNyru6SpikeFieldStart:
        Nyru6AttackCamera(60.0f, 100.0f);
        body->motion.requested = kStance;
        work->user1.i = kMarkerWait;
        CreateTask(kTaskFlagTaskWork, 2, Nyru6ZoneLoad);
        work->subMode = kNyru6SpikeFieldMarker;
        break;
    case kNyru6SpikeFieldMarker:
        if (--work->user1.i > 0) break;
        work->user1.i = kSpikeTime;
        b.spikeField = CreateTask(kTaskFlagTaskWork, 2, Nyru6SpikeFieldExec);
        work->subMode = kNyru6SpikeFieldWait;
        break;
    case kNyru6SpikeFieldWait:
        // On the field's own work the Active bit means that a spike has caught the player, set by
        // Nyru6SpikeExec on its parent. The wait ends on that or after 240 frames.
        if (--work->user1.i <= 0 ||
            (b.spikeField != nullptr && (b.spikeField->work->flags & Nyru6SpikeActive) != 0))
            work->subMode = kNyru6SpikeFieldFire;
        break;
    case kNyru6SpikeFieldFire:
        body->motion.requested = kFire;
        PlaySE(kFireSound, nullptr, 0, 127);
        StartVibration(0, 0);
        work->subMode = kNyru6SpikeFieldFired;
        break;
    case kNyru6SpikeFieldFired:
        // Waits until bit 0x2 of the motion flags is found set, then clears it again, so the field
        // is told to retract only once.
        if ((BossState.motionFlags & 0x2) == 0) break;
        SetHold(false);
        // On the field's work the Aimed bit is the order to retract, unlike on a spike, where it
        // asks for aiming.
        if (b.spikeField != nullptr) b.spikeField->work->flags |= Nyru6SpikeAimed;
        work->user1.i = 0;
        work->subMode = kNyru6SpikeFieldRetract;
        break;
    case kNyru6SpikeFieldRetract:
        // Outlasts the field's own ending: 40 frames of shrinking and about 60 of fading fit well
        // within 240.
        if (++work->user1.i > kRetractWait) work->subMode = kNyru6SubExit;
        break;
    case kNyru6SubExit:
        SetHold(false);
        Nyru6BattleCamera();
        Nyru6ZoneRelease();
        Nyru6Request(work, kNyru6ModeGather);
        return;
    default:
        break;
    }
    // Compares sub-modes by number, so the steps up to the wait must stay numbered below the later
    // ones. Once the firing starts, the reach node keeps its last direction and length.
    if (work->subMode > kNyru6SpikeFieldWait) return;
    OBJECT* reach = GetNyru6Art()->reachNode;
    if (reach == nullptr) return;
    const TaskWork* p = Player1();
    if (p == nullptr) return;
    reach->ang.y = work->angle.y - NyruAngleToPlayer(work, 0) + kQuarter;
    reach->flags &= ~kObjNoScale;
    // Stretches the node by the horizontal distance to the player: at 100 units the scale is 1.2,
    // and from 220 on it stays at 2.64.
    reach->scl.x = std::min(DistanceXZ(&p->position.x, &work->position.x), kReachMax) * kReachScale;
}

void Nyru6SpikeFieldExec(Task* task) {
    // user0 counts frames and user1 is the number of the next volley. The field creates all its
    // spikes at once, fires them in volleys, and then stays in kNyru6FieldOut until it is told to
    // retract.
    TaskWork* w = task->work;
    Nyru6BattleBlock& b = Nyru6Battle;
    const TaskWork* boss = BossState.trackedBoss;
    switch (w->mode) {
    case kNyru6FieldSetUp:
        for (int32_t i = 0; i < kNyru6Spikes; ++i) {
            Task* s = CreateChildTask(kTaskFlagTaskWork, Nyru6SpikeLoad, task);
            b.spikes[i] = s;
            b.spikeFlags[i] = 0;
            // A spike that couldn't be created leaves a null slot, which the volley and retract
            // loops skip.
            if (s == nullptr) continue;
            TaskWork* sw = s->work;
            sw->angle.y = static_cast<int32_t>(Nyru6Random() * 65536.0f);
            // The index picks one of four radius and height pairs while the bearing is random.
            // Spike 5 uses row 1: 25 units out and 37 up, plus the body height of 2 in the wave
            // stance.
            const float lx = kSpikeLayout[i % 4][0], ly = kSpikeLayout[i % 4][1];
            const VECTOR at = boss != nullptr ? boss->position : w->position;
            sw->position = VECTOR{at.x + lx * hxCos(sw->angle.y), at.y + ly + b.bodyHeight,
                                  at.z + lx * hxSin(sw->angle.y)};
            sw->id = static_cast<uint8_t>(i);
        }
        w->mode = kNyru6FieldVolleys;
        break;
    case kNyru6FieldVolleys:
        // Fires on frames 45, 90, 135 and 180; volley 2, for example, takes spikes 20 to 29. The
        // even-numbered half of a volley is aimed at the player's height.
        if (++w->user0.i % kVolleyEvery == 0) {
            const int32_t volley = w->user1.i++;
            for (int32_t i = volley * kVolleySize; i < (volley + 1) * kVolleySize && i < kNyru6Spikes; ++i) {
                if (b.spikes[i] == nullptr) continue;
                b.spikes[i]->work->mode = kNyru6SpikeFire;
                if (i % 2 == 0) b.spikes[i]->work->flags |= Nyru6SpikeAimed;
            }
            if (w->user1.i >= kVolleys) w->mode = kNyru6FieldOut;
        }
        break;
    case kNyru6FieldRetract:
        for (int32_t i = 0; i < kNyru6Spikes; ++i)
            if (b.spikes[i] != nullptr) b.spikes[i]->work->mode = kNyru6SpikeRetract;
        w->user0.i = 0;
        w->mode = kNyru6FieldEnd;
        break;
    case kNyru6FieldEnd:
        // Stays alive until the spikes have shrunk and faded, because they run as its children.
        if (++w->user0.i > kFieldEnd) {
            for (Task*& s : b.spikes)
                s = nullptr;
            if (b.spikeField == task) b.spikeField = nullptr;
            DestroyTask(task);
            return;
        }
        break;
    default:
        break;
    }
    // Tested after the switch, so the order works both between volleys and after the last one. The
    // mode test keeps the flag, which stays set, from starting the retraction again.
    if ((w->mode == kNyru6FieldVolleys || w->mode == kNyru6FieldOut) && (w->flags & Nyru6SpikeAimed) != 0)
        w->mode = kNyru6FieldRetract;
    // The children run after the field's own step, so a mode given to a spike above takes effect
    // in the same frame.
    RunChildTasks(task);
}

void Nyru6SpikeLoad(Task* task) {
    TaskWork* w = task->work;
    if (CreateCollision(task, &kSpikeShape, 1, 4) != 0 && w->collision != nullptr)
        SetCollisionRadius(w->collision, 200.0f);
    w->scale = VECTOR{0.0f, 1.0f, 1.0f}; // length, unused, unused
    w->user1.f = 1.0f;                   // alpha
    task->exec = Nyru6SpikeExec;
    task->display = Nyru6SpikeDisplay;
    for (int32_t i = 0; i <= kFlashLast; ++i)
        g_flashFrames[i] = SpriteAnimEntry{32, 32, 16, 16, 0, 0, 255, 255, int16_t(i)};
    Nyru6SpikeExec(task);
}

void Nyru6SpikeExec(Task* task) {
    TaskWork* w = task->work;
    switch (w->mode) {
    case kNyru6SpikeFlashing:
        // userByte counts frames and subMode is the flash image, which changes every 6 frames;
        // left alone, the flash ends after 90. A volley may cut it short, as the first one does at
        // frame 45.
        if (++w->userByte >= kFlashEvery) {
            w->userByte = 0;
            if (++w->subMode >= kFlashLast) w->mode = kNyru6SpikeOut;
        }
        break;
    case kNyru6SpikeFire:
        w->flags |= Nyru6SpikeActive;
        if ((w->flags & Nyru6SpikeAimed) != 0) {
            // Aiming changes only the pitch; the heading stays as the field drew it. A player 20
            // below and 20 away gives -45 degrees, which is -8192 units. Without a player the
            // spike stays level.
            if (const TaskWork* p = Player1()) {
                const float dx = p->position.x - w->position.x, dz = p->position.z - w->position.z;
                w->angle.z = static_cast<int32_t>(
                    std::atan2(p->position.y - w->position.y, std::sqrt(dx * dx + dz * dz)) * 65536.0f /
                    6.283184f);
            }
        }
        PlaySE(kSpikeSound, nullptr, 1, 0);
        w->mode = kNyru6SpikeGrow;
        break;
    case kNyru6SpikeGrow:
        w->scale.x += kSpikeGrow;
        if (w->scale.x >= kSpikeLength) {
            w->scale.x = kSpikeLength;
            w->mode = kNyru6SpikeOut;
        }
        break;
    case kNyru6SpikeRetract:
        w->scale.x -= kSpikeGrow;
        if (w->scale.x <= 0.0f) {
            w->scale.x = 0.0f;
            // Ends both the collision and the drawing of the spike model; only the flash sprite is
            // left to fade.
            w->flags = static_cast<uint16_t>(w->flags & ~Nyru6SpikeActive);
            w->mode = kNyru6SpikeFade;
        }
        break;
    case kNyru6SpikeFade:
        w->user1.f -= kSpikeFade;
        if (w->user1.f <= 0.0f) {
            // Clears the slot before the task goes, since the field's loops follow these pointers.
            // The comparison leaves a slot alone if it holds another task.
            if (w->id < kNyru6Spikes && Nyru6Battle.spikes[w->id] == task)
                Nyru6Battle.spikes[w->id] = nullptr;
            DestroyTask(task);
            return;
        }
        break;
    default:
        break;
    }
    if (CollisionInfo* c = w->collision; c != nullptr && c->shapeCount > 0) {
        // Centre and half length both follow the length, so the tube grows from the base outwards:
        // at length 110 it is centred on 55 and spans 0 to 110.
        c->shapes[0].offset.x = w->scale.x * 0.5f;
        c->shapes[0].b = w->scale.x * 0.5f;
        c->shapes[0].rot = ANGLE3{0, 0, kQuarter};
        if ((w->flags & Nyru6SpikeActive) != 0)
            c->shapes[0].flags &= ~uint32_t(ShapeDisabled);
        else
            c->shapes[0].flags |= ShapeDisabled;
        // The Caught bit lets a spike force the player's action once, however long the contact
        // lasts. Setting Active on the parent then ends the boss's wait early.
        if ((w->flags & Nyru6SpikeCaught) == 0 && (c->flags & CollisionHitNow) != 0 &&
            c->lastPartner != nullptr && c->lastPartner->kind == 0) {
            ForcePlayerAction(0, kSpikeCaughtAction);
            w->flags |= Nyru6SpikeCaught;
            if (task->parent != nullptr) task->parent->work->flags |= Nyru6SpikeActive;
        }
    }
    Nyru6SpikeDisplay(task);
    // Registered after the shape update, so the collision uses this frame's length.
    RegisterCollision(w);
}

void Nyru6SpikeDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const Nyru6Art* art = GetNyru6Art();
    const float a = std::max(w->user1.f, 0.0f);
    SuspendFog();
    SetBlendMode(0, 10);
    SetBlendMode(1, 10);
    // All four channels take the fade value, so colour and alpha go down together.
    SetMaterialARGB(a, a, a, a);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    // Negated because the field places spikes with x = cos and z = sin, while a positive turn
    // about y carries +x towards -z.
    hxRotateY(nullptr, -w->angle.y);
    hxRotateZ(nullptr, w->angle.z);
    // The inner matrix moves the flash out to the spike's tip. It is popped before the model is
    // drawn, so the model still starts at the base and the length scale doesn't affect the flash.
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->scale.x, 0.0f, 0.0f);
    g_flash.texList = art->effectList;
    g_flash.pos = VECTOR{0.0f, 0.0f, 0.0f};
    LateDrawSprite3D(&g_flash, std::min<int32_t>(w->subMode, kFlashLast), 50, 4);
    hxPopMatrix1();
    RestoreFog();
    if ((w->flags & Nyru6SpikeActive) != 0) {
        SetTexList(art->bossList);
        hxScale(nullptr, w->scale.x * kSpikeModelScale, 1.0f, 1.0f);
        DrawObjectMeshSortedPreset(art->spike);
    }
    hxPopMatrix1();
    SetBlendMode(0, 8);
    SetBlendMode(1, 6);
    ResetMaterialColor();
}

// Zone marker ------------------------------------------------------------------------------------------

void Nyru6ZoneLoad(Task* task) {
    // Holds the marker until Nyru6ZoneRelease clears it.
    Nyru6Battle.zoneHold = 1;
    task->work->scale.x = 0.0f;
    task->exec = Nyru6ZoneExec;
    task->display = Nyru6ZoneDisplay;
    Nyru6ZoneExec(task);
}

void Nyru6ZoneExec(Task* task) {
    TaskWork* w = task->work;
    switch (w->mode) {
    case kNyru6ZoneFadeIn:
        w->scale.x += kZoneFade;
        if (w->scale.x >= 1.0f) {
            w->scale.x = 1.0f;
            w->mode = kNyru6ZoneHold;
        }
        break;
    // The release is looked at only here, so a marker released while fading in first reaches full
    // opacity and then fades out.
    case kNyru6ZoneHold:
        if (Nyru6Battle.zoneHold == 0) w->mode = kNyru6ZoneFadeOut;
        break;
    default:
        w->scale.x -= kZoneFade;
        if (w->scale.x <= 0.0f) {
            DestroyTask(task);
            return;
        }
        break;
    }
    Nyru6ZoneDisplay(task);
}

void Nyru6ZoneDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const Nyru6Art* art = GetNyru6Art();
    SetTexList(art->effectList);
    SetMaterialARGB(task->work->scale.x, 1.0f, 1.0f, 1.0f);
    // Drawn in the mouth node's matrix, so the marker follows the mouth.
    hxPushMatrix(&Nyru6Battle.mouthMatrix);
    hxTranslate(nullptr, 12.0f, 0.0f, 0.0f);
    hxRotateY(nullptr, kQuarter);
    hxRotateX(nullptr, 0x1400);
    DrawObjectPolySortedClip(art->marker, 4, 1.0f);
    hxPopMatrix1();
    ResetMaterialColor();
}

void Nyru6ZoneRelease() {
    Nyru6Battle.zoneHold = 0;
}

// Inhale -----------------------------------------------------------------------------------------------

void Nyru6InhaleState(Task* task, NyruBody* body) {
    TaskWork* w = task->work;
    Nyru6BattleBlock& b = Nyru6Battle;
    TaskWork* p = Player1();
    if (body == nullptr) return;
    switch (w->subMode) {
    case kNyru6InhaleStart:
        Nyru6SetShapeRow(w, 6);
        body->motion.requested = kInhaleStart;
        b.throwFlag = 0;
        w->subMode = kNyru6InhaleWaitMotion;
        break;
    case kNyru6InhaleWaitMotion:
        // This state never requests the inhaling motion; it waits for the start motion to lead
        // into it.
        if (body->motion.current != kInhaling) break;
        CreateChildTask(kTaskFlagTaskWork, Nyru6InhaleGlowExec, task);
        w->userWord = kInhaleFrames;
        w->subMode = kNyru6InhaleDraw;
        break;
    case kNyru6InhaleDraw:
        PlaySETimed(kInhaleSound, w, 1, 0, 10);
        StartVibration(0, 0);
        NyruBossTurnToPlayer(w, body);
        // The countdown comes before the catch test, so a catch on the last frame overrides the
        // miss.
        if (--w->userWord <= 0) w->subMode = kNyru6InhaleMissed;
        if (p != nullptr && Nyru6InhaleCatch(p)) {
            body->motion.requested = kSwallow;
            ForcePlayerAction(0, kSwallowAction);
            w->subMode = kNyru6InhaleCaught;
            StartVibration(0, 0);
            // Noted at the moment of the catch and used at the release, where it chooses between
            // the throw action and marking the player as damaged.
            if ((p->flags & kHoldingObject) != 0) b.throwFlag = 1;
        }
        break;
    case kNyru6InhaleCaught:
        if (p == nullptr) {
            w->subMode = kNyru6InhaleEnd;
            break;
        }
        // Tumbles the player at a different rate on each axis while the position is pinned to the
        // mouth, until frame 20 of the spit motion.
        p->angle.x += 2048;
        p->angle.y += 4096;
        p->angle.z += 6144;
        p->position = VECTOR{Mouth()[0], Mouth()[1], Mouth()[2]};
        if (body->motion.current != kSpit || body->motion.frame < float(kSpitFrame)) break;
        // Replaces the tumble with an upright facing. This has to come before the bounce, because
        // LocalToWorldVector turns that vector by the player's angles.
        p->angle = ANGLE3{0, kQuarter - w->angle.y, 0};
        ForcePlayerAction(0, kReleaseAction);
        if (b.throwFlag != 0)
            ForcePlayerAction(0, kThrowAction);
        else
            p->flags |= CollisionWorkDamaged;
        {
            VECTOR v = kBounce;
            LocalToWorldVector(p, &v);
            SetPlayerVelocity(0, v.x, v.y, v.z);
        }
        w->subMode = kNyru6InhaleEnd;
        break;
    case kNyru6InhaleMissed:
        body->motion.requested = kNoCatch;
        w->subMode = kNyru6InhaleEnd;
        break;
    case kNyru6InhaleEnd:
        if (!MotionIsIdle(body)) break;
        Nyru6Request(w, kNyru6ModeWalk);
        w->subMode = kNyru6SubExit;
        break;
    default:
        break;
    }
}

bool Nyru6InhaleCatch(TaskWork* victim) {
    const TaskWork* boss = BossState.trackedBoss;
    const NyruBody* body = BossState.body;
    if (victim == nullptr || boss == nullptr || body == nullptr) return false;
    // Pulls and catches only while the inhaling motion itself is playing, not during its start or
    // the swallow.
    if (boss->mode != kNyru6ModeInhale || body->motion.current != kInhaling) return false;
    const float* m = Mouth();
    const VECTOR v{victim->position.x - m[0], victim->position.y - m[1], victim->position.z - m[2]};
    const float h = std::sqrt(v.x * v.x + v.z * v.z);
    const int32_t bearing = NyruBearing(0.0f, 0.0f, v.x, v.z);
    // The pull is measured horizontally; within its own step of the mouth it would overshoot (and at 0
    // divide by 0), so there it pulls no further.
    if (std::fabs(v.y) < kInhaleHeight && h < kInhaleReach &&
        std::abs(DiffAngle(bearing, boss->angle.y)) < kInhaleCone && h > kInhalePull) {
        // Scales the whole offset so that the horizontal step is 1.8. For an offset of (60, 20,
        // 80) the distance is 100 and the player moves by (-1.08, -0.36, -1.44).
        const float k = -kInhalePull / h;
        victim->position.x += v.x * k;
        victim->position.y += v.y * k;
        victim->position.z += v.z * k;
    }
    // Uses the distance from before this call's pull: a player drawn from 31 to 29.2 is caught on
    // the next call.
    return h <= kInhaleCatch;
}

// Inhale glow ------------------------------------------------------------------------------------------

void Nyru6InhaleGlowExec(Task* task) {
    TaskWork* w = task->work;
    Nyru6BattleBlock& b = Nyru6Battle;
    b.glowPoint = Mouth();
    switch (w->mode) {
    case kNyru6GlowSetUp:
        task->display = Nyru6InhaleGlowDisplay;
        w->scale.x = 0.0f;
        w->user0.i = 0;
        w->user1.i = 0;
        w->mode = kNyru6GlowGrow;
        break;
    case kNyru6GlowGrow:
        w->scale.x += kGlowStep;
        if (w->scale.x >= kGlowMax) {
            w->scale.x = kGlowMax;
            w->mode = kNyru6GlowHold;
        }
        break;
    case kNyru6GlowHold:
        // Watches the motion rather than the boss's sub-mode, so a catch, a miss or an
        // interruption all end the glow.
        if (BossState.body == nullptr || BossState.body->motion.current != kInhaling)
            w->mode = kNyru6GlowFade;
        break;
    default:
        w->scale.x -= kGlowStep;
        if (w->scale.x <= 0.0f) {
            DestroyTask(task);
            return;
        }
        break;
    }
    const Nyru6Art* art = GetNyru6Art();
    const int32_t offsets[2] = {w->user0.i, w->user1.i};
    // Writes saved coordinate plus offset, so the scroll doesn't build up on values already moved.
    // Until the originals are saved the shells stay still.
    if (b.shellUVsSaved != 0) {
        for (int32_t s = 0; s < 2; ++s) {
            MODEL* m = art->shells[s]->model;
            if (m == nullptr || m->meshsetCount == 0 || m->meshsets[0].uvs == nullptr) continue;
            const int32_t n = std::min<int32_t>(kNyru6ShellUVs, m->meshsets[0].count * 3);
            for (int32_t i = 0; i < n; ++i)
                m->meshsets[0].uvs[i].v = static_cast<int16_t>(b.shellUVs[s][i] + offsets[s]);
        }
    }
    // The mask causes no jump, because the 16-bit store drops the same high bits: 100 + 40000 is
    // stored as -25436, the same position modulo 65536.
    w->user0.i = (w->user0.i + kStreamA) & 0xFFFF;
    w->user1.i = (w->user1.i + kStreamB) & 0xFFFF;
}

void Nyru6InhaleGlowDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const TaskWork* boss = BossState.trackedBoss;
    const Nyru6Art* art = GetNyru6Art();
    const float* m = Mouth();
    SaveControlFlags();
    hxSetControlFlags(16);
    SetTexList(art->bossList);
    SetMaterialARGB(w->scale.x, 1.0f, 1.0f, 1.0f);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, m[0], m[1], m[2]);
    hxRotateY(nullptr, kQuarter - (boss != nullptr ? boss->angle.y : 0));
    hxRotateX(nullptr, kGlowTilt);
    hxScale(nullptr, kGlowScale, kGlowScale, kGlowScale);
    // The shifts add up and are scaled by 1.67: the first shell sits about 8.3 units down the
    // tilted axis, the second 25.
    hxTranslate(nullptr, 0.0f, -5.0f, 0.0f);
    LateDrawObjectClip(art->shells[0], 4, kGlowScale);
    hxTranslate(nullptr, 0.0f, -10.0f, 0.0f);
    LateDrawObjectClip(art->shells[1], 4, kGlowScale);
    hxPopMatrix1();
    ResetMaterialColor();
    RestoreControlFlags();
}

void Nyru6SaveInhaleUVs() {
    Nyru6BattleBlock& b = Nyru6Battle;
    b.glowPoint = nullptr;
    // Saves once only. A later call could find coordinates the glow has already scrolled and would
    // keep those as the originals.
    if (b.shellUVsSaved != 0) return;
    const Nyru6Art* art = GetNyru6Art();
    for (int32_t s = 0; s < 2; ++s) {
        const MODEL* m = art->shells[s]->model;
        if (m == nullptr || m->meshsetCount == 0 || m->meshsets[0].uvs == nullptr) continue;
        const int32_t n = std::min<int32_t>(kNyru6ShellUVs, m->meshsets[0].count * 3);
        for (int32_t i = 0; i < n; ++i)
            b.shellUVs[s][i] = m->meshsets[0].uvs[i].v;
    }
    b.shellUVsSaved = 1;
}

// Shards -----------------------------------------------------------------------------------------------

void Nyru6SpawnShards(int32_t set, int32_t n) {
    // Spreads the shards evenly around the boss: with n = 8 they are 45 degrees, or 8192 units,
    // apart.
    float s = 0.0f;
    for (int32_t i = 0; i < n; ++i) {
        Task* t = CreateTask(kTaskFlagTaskWork | kTaskFlagMotionWork, 2, Nyru6ShardInit);
        if (t == nullptr) break;
        const float r = Nyru6Random();
        // Set 1 draws from kinds 0 to 2, any other set from 3 to 6; a random 0.5 gives kind 1 or
        // 5.
        t->work->userByte = static_cast<uint8_t>(set == 1 ? int32_t(r * 3.0f) : int32_t(r * 4.0f + 3.0f));
        t->work->angle.y = static_cast<int32_t>(s * 65536.0f / 360.0f);
        s += 360.0f / float(n);
    }
}

void Nyru6ShardInit(Task* task) {
    TaskWork* w = task->work;
    task->exec = Nyru6ShardExec;
    task->display = Nyru6ShardDisplay;
    const TaskWork* boss = BossState.trackedBoss;
    const VECTOR at = boss != nullptr ? boss->position : w->position;
    MATRIX m{};
    hxUnitMatrix(&m);
    hxRotateY(&m, w->angle.y);
    // Tilts the flight path upwards by 28 to 58 degrees.
    hxRotateZ(&m, kShardTilt + static_cast<int32_t>(Nyru6Random() * 30.0f * 65536.0f / 360.0f));
    const float q1 = 1.0f + Nyru6Random() * 0.5f, q2 = 1.0f + Nyru6Random() * 0.5f,
                q3 = 1.0f + Nyru6Random() * 0.5f;
    const VECTOR out{kShardReach * q1, 0.0f, 0.0f}, speed{kShardSpeed * q3, 0.0f, 0.0f};
    VECTOR place{}, v{};
    hxTransformPoint(&m, &out, &place);
    // The matrix holds only rotations, so a speed can be transformed as a point. Offset and speed
    // share one direction, which sends the shard straight away from the boss.
    hxTransformPoint(&m, &speed, &v);
    w->position = VECTOR{at.x + place.x, at.y + place.y + kShardRise * q2, at.z + place.z};
    if (task->motionWork != nullptr) task->motionWork->speed = v;
    // Replaces only x and z; y keeps the heading that Nyru6SpawnShards gave.
    w->angle.x = static_cast<int32_t>(Nyru6Random() * 65536.0f);
    w->angle.z = static_cast<int32_t>(Nyru6Random() * 65536.0f);
    const float scale = 1.0f + Nyru6Random() * 0.5f;
    w->scale = VECTOR{scale, scale, scale};
    Nyru6ShardExec(task);
}

void Nyru6ShardExec(Task* task) {
    TaskWork* w = task->work;
    w->angle.x += kShardSpin;
    w->angle.z += kShardSpin;
    if (MotionWork* m = task->motionWork) {
        m->speed.y -= kShardGravity;
        w->position.x += m->speed.x;
        w->position.y += m->speed.y;
        w->position.z += m->speed.z;
    }
    // A shard ends when it drops below deck height; the return keeps its work from being used
    // after the task is destroyed.
    if (w->position.y < kDeck) {
        DestroyTask(task);
        return;
    }
    Nyru6ShardDisplay(task);
}

void Nyru6ShardDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const Nyru6Art* art = GetNyru6Art();
    SetTexList(art->bossList);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateZ(nullptr, w->angle.z);
    hxRotateX(nullptr, w->angle.x);
    hxRotateY(nullptr, w->angle.y);
    hxScale(nullptr, w->scale.x, w->scale.y, w->scale.z);
    DrawObjectPolySorted(art->shards[std::min<int32_t>(w->userByte, kNyru6ShardKinds - 1)], 0);
    hxPopMatrix1();
}
