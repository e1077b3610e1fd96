/*
 * Runs the lake boss from its drop into the water to its defeat, as one task that steps a mode
 * machine every frame. A mode routine sets targets, timers, movement and turn kinds in the two
 * records hung on the task, and the shared steps after it turn them into motion, drawing, body
 * points, collision and spray. Mode changes go through BossState.requestedMode and are applied
 * after the movement, so a new mode first runs on the next frame. Swims alternate with attacks
 * until a counter opens the exposed mode, where a hit bursts the body into fragments. Those are
 * separate tasks that grow it back by adding to the boss's scale.
 */
#include "bosses/nyru4boss.h"

#include "Advertise/bitmaptext.h"
#include "Advertise/gamestatus.h"
#include "bosses/bossstate.h"
#include "bosses/bremmock.h"
#include "bosses/nyru4.h"
#include "bosses/nyru4attacks.h"
#include "bosses/nyru4lake.h"
#include "bosses/nyrudrip.h"
#include "bosses/nyrueffects.h"
#include "bosses/nyruservices.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "content/modelkit.h"
#include "content/nyru4art.h"
#include "gamedraw.h"
#include "gameheap.h"
#include "gamestate.h"
#include "host/random.h"
#include "leveltables.h"
#include "lib3d/controlflags.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/motion.h"
#include "lib3d/objectdraw.h"
#include "lib3d/sortdraw.h"
#include "lib3d/trig.h"
#include "objects/gameutil.h"
#include "objects/specialdraw.h"
#include "pad.h"
#include "player/playercontrol.h"
#include "player/playerframe.h"
#include "player/playertables.h"
#include "soundqueue.h"
#include "stageclear.h"
#include "task.h"
#include "vibration.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int32_t kBossLevel = 3;
constexpr uint32_t kBossKind = 3;
constexpr float kBroadRadius = 1.0f;
constexpr int32_t kFormIndex = 2;
constexpr uint16_t kDamageEnable = CollisionNearTarget;
constexpr VECTOR kStart{0.0f, 100.0f, 0.0f};
constexpr uint8_t kListAlpha = 153;
constexpr uint32_t kAlphaOn = 0x500000u | 0x100000u, kAlphaOff = 0x80000u;
constexpr int32_t kHalfTurn = 0x8000;
constexpr float kHaloSize = 1.5f;
constexpr float kHaloOffset[3] = {0.0f, 0.0f, -1.0f};
constexpr int32_t kHaloPoint = 8;
constexpr uint32_t kCtrlAddColour = 0x20;
constexpr uint8_t kDamageHigh = 0xF0, kAttack1 = 1, kDefence3 = 3 << ShapeDefenceShift;

// Movement.
constexpr float kDrag = 0.85f, kPull = 0.003f, kPullLast = 0.0045f;
constexpr float kSpeedFloor = 0.6f, kTurnShare = 0.3f, kWakeSpeed = 0.6f, kWakeChance = 0.2f;

// Swim.
constexpr int32_t kLegs = 3, kLegFrames = 90, kLegFramesLast = 120;
constexpr float kDip = 10.0f;
constexpr float kKeepLast = 0.9f, kKeepMiddle = 0.7f, kKeepFirst = 0.6f;

// Attack choice.
constexpr uint8_t kEndMark = 12;
// One entry of an attack row. The chance is cumulative, not the entry's own share: an entry is
// taken when the random number is at or below it.
struct Choice {
    uint8_t mode;
    float chance;
};
// Three groups by hit points (above 4, above 2, the rest), each with three rows by distance (under
// 50, under 100, farther). In the fifth row the slam has 75 percent and the split the remaining
// 25. Each row needs its end mark within the four entries.
constexpr Choice kAttackTable[9][4] = {
    {{kNyru4ModeWhip, 1.0f}, {kEndMark, 0.0f}},
    {{kNyru4ModeSlam, 1.0f}, {kEndMark, 0.0f}},
    {{kNyru4ModeSlam, 1.0f}, {kEndMark, 0.0f}},
    {{kNyru4ModeWhip, 1.0f}, {kEndMark, 0.0f}},
    {{kNyru4ModeSlam, 0.75f}, {kNyru4ModeSplit, 1.0f}, {kEndMark, 0.0f}},
    {{kNyru4ModeSlam, 0.75f}, {kNyru4ModeSplit, 1.0f}, {kEndMark, 0.0f}},
    {{kNyru4ModeWhip, 1.0f}, {kEndMark, 0.0f}},
    {{kNyru4ModeSlam, 0.4f}, {kNyru4ModeSplit, 0.8f}, {kNyru4ModeLeap, 1.0f}, {kEndMark, 0.0f}},
    {{kNyru4ModeLeap, 1.0f}, {kEndMark, 0.0f}},
};
constexpr float kNear = 50.0f, kMiddle = 100.0f;

// Opening.
constexpr VECTOR kSunAt{-179.0f, 300.0f, -240.0f};
constexpr float kDropStep = 1.1f, kDropEnd = -5.0f;
constexpr int32_t kSplashSound = 366, kOrbitSound = 368, kExposeSound = 376, kHitSound = 363,
                  kReformSound = 365;
constexpr int32_t kDiveFrames = 78, kOrbitFrames = 150;

// Exposure and damage.
constexpr int32_t kRiseFrames = 60, kExposedFrames = 378, kSinkFrames = 60;
constexpr float kBurstDrop = -2.0f;
constexpr int32_t kBurstFrames = 120;
// Each fragment that comes home adds 0.04 to the boss's scale, so from zero it takes about 24 of
// them to reach 0.96 and end the reform.
constexpr float kReformed = 0.96f, kReformStep = 0.04f;

// Fragments.
constexpr int32_t kFragmentLevel = 3;
constexpr float kFragmentOut = 10.0f, kFragmentFall = 0.027222222f, kFragmentHome = 0.01f,
                kFragmentReach = 10.0f;
constexpr int32_t kFragmentPhase = 0xAAA, kFragmentSprays = 5;
constexpr float kFragmentSpread = 2.5f, kFragmentAlpha = 0.5f, kFragmentBias = 100.0f;

// Spray.
constexpr float kSprayNear = 10.0f, kSprayMiddle = 20.0f, kSprayFar = 30.0f;
constexpr float kSprayChanceNear = 0.05f, kSprayChanceMiddle = 0.02f, kSprayChanceFar = 0.01f;
constexpr float kSpraySpread = 10.0f;

// The motion table: action, play mode, next, link speed, frame speed.
struct MotionRow {
    // Next is an index into this same table: rows 4, 5 and 7 name row 3, the others name
    // themselves.
    uint8_t play, next;
    float link, speed;
};
// Row i is paired with art->motions[i], so the order here must match both the art's motions and
// the motion numbers the modes request.
constexpr MotionRow kMotionRows[kNyru4Motions] = {
    {3, 0, 0.125f, 0.5f},  {3, 1, 0.125f, 0.5f}, {3, 2, 0.125f, 0.5f},
    {3, 3, 0.125f, 0.5f},  {4, 3, 0.125f, 0.5f}, {4, 3, 0.125f, 0.5f},
    {15, 6, 0.125f, 0.5f}, {4, 3, 0.125f, 0.5f}, {3, 8, 1.0f, 0.5f},
};

// The offset stays zero here because the shapes are flagged as having world offsets, and the boss
// writes the body points into them every frame.
constexpr CollisionShape Sphere(float r, uint8_t damage) {
    return CollisionShape{0,    ShapeSphere, 0x77, damage,   ShapeDamageable | ShapeWorldOffset, {0, 0, 0}, r,
                          0.0f, 0.0f,        0.0f, {0, 0, 0}};
}
const CollisionShape kShapes[kNyru4ShapeCount] = {
    Sphere(6.0f, 0xE1), Sphere(10.0f, 0xED), Sphere(5.0f, 0xED), Sphere(5.0f, 0xED),
    Sphere(5.0f, 0xED), Sphere(5.0f, 0xED),  Sphere(8.0f, 0xED),
};

NyruBodyPointSpec PointSpec(int32_t node) {
    return NyruBodyPointSpec{int8_t(node), 1, {0, 0}, {0.0f, 0.0f, 0.0f}};
}
// Order matters: shape k takes point k, the four orbs start at points 0 to 3 and the halo uses
// point 8. The entry with node -1 closes the list.
const NyruBodyPointSpec kBodyPoints[] = {
    PointSpec(kNyru4PointNodes[0]),      PointSpec(kNyru4PointNodes[1]), PointSpec(kNyru4PointNodes[2]),
    PointSpec(kNyru4PointNodes[3]),      PointSpec(kNyru4PointNodes[4]), PointSpec(kNyru4PointNodes[5]),
    PointSpec(kNyru4PointNodes[6]),      PointSpec(kNyru4PointNodes[7]), PointSpec(kNyru4PointNodes[8]),
    {-1, 0, {0, 0}, {0.0f, 0.0f, 0.0f}},
};

Task* g_boss = nullptr;
Task* g_flare = nullptr;

// A 15-bit generator result gives 0 up to just under 1, so Random() * n cast to an integer stays
// below n.
float Random() {
    return static_cast<float>(host::rand()) / 32768.0f;
}

// Folds an angle difference into -32768 to 32767, which is the shorter way round: 0xF000 becomes
// -0x1000.
int32_t Wrap(int32_t a) {
    return static_cast<int16_t>(static_cast<uint16_t>(a & 0xFFFF));
}

TaskWork* Player1() {
    return PlayerTaskWorks[0];
}

// The exec writes the gauge after the mode and movement steps, so those steps read the hit points
// as they stood at the end of the frame before.
float Gauge() {
    return GetBossGauge().value;
}

// The static flag lets each boss creation call this while the two addresses are registered once
// only.
void RegisterTaskPointers() {
    static bool kept = false;
    if (kept) return;
    KeepTaskPointer(&g_boss);
    KeepTaskPointer(&g_flare);
    kept = true;
}

// The table is static because the body's motion control holds on to the pointer. It is refilled at
// each call, so the motions are those of the art loaded now; the art must be there first.
ActionEntry* MotionTable() {
    static ActionEntry table[kNyru4Motions] = {};
    const Nyru4Art* art = GetNyru4Art();
    for (int32_t i = 0; i < kNyru4Motions; ++i) {
        const MotionRow& r = kMotionRows[i];
        table[i] = ActionEntry{art->motions[i], uint8_t(kNyru4Nodes), r.play, r.next, 0, r.link, r.speed};
    }
    return table;
}

// Every material of the tree's nodes: the form's alpha and the see-through material flags.
void Nyru4SetListAlpha(OBJECT* tree) {
    for (int32_t n = 0; n < kNyru4Nodes; ++n) {
        OBJECT* o = TreeNodeAt(tree, n);
        if (o == nullptr || o->model == nullptr || o->model->materials == nullptr) continue;
        for (uint16_t i = 0; i < o->model->materialCount; ++i) {
            MATERIAL& m = o->model->materials[i];
            // The clear comes after the set, so a bit present in both masks would end up off.
            m.attrFlags = (m.attrFlags | kAlphaOn) & ~kAlphaOff;
            // Replaces only the top byte of the colour: 153 of 255 is an alpha of 0.6. The write
            // goes into the art's own materials, and repeating it changes nothing more.
            m.diffuse = (m.diffuse & 0x00FFFFFFu) | uint32_t(kListAlpha) << 24;
        }
    }
}

// Keeps the bits in keep and sets those in add, on all the shapes. Opening the body uses 0xF0 and
// 0, which turns 0xED into 0xE0; closing it puts attack and defence back in the low half.
void SetShapeDamage(TaskWork* w, uint8_t keep, uint8_t add) {
    CollisionInfo* info = w->collision;
    if (info == nullptr) return;
    for (int32_t i = 0; i < info->shapeCount; ++i)
        info->shapes[i].damage = static_cast<uint8_t>((info->shapes[i].damage & keep) | add);
}

void SetDamageEnable(TaskWork* w, bool on) {
    if (w->collision == nullptr) return;
    if (on)
        w->collision->flags |= kDamageEnable;
    else
        w->collision->flags = static_cast<uint16_t>(w->collision->flags & ~kDamageEnable);
}

// Counts down before testing, so a timer of 90 is done on the 90th call and one of zero or less at
// once. A step that sets the timer and leaves the switch starts the count on the next frame.
bool TimerDone(Nyru4BossExtra* x) {
    return --x->timer <= 0;
}

// Fragments ------------------------------------------------------------------------------------------------

struct FragmentRecord {
    VECTOR velocity;
    int32_t phase;
    // Set once the fragment has been below the surface, so that it splashes at most once.
    uint8_t underWater;
    int32_t timer;
};

void Nyru4DrawFragment(const TaskWork* w, const FragmentRecord* r) {
    if (DrawsSkipped()) return;
    SetTexList(GetNyru4Art()->bodyList);
    SaveDrawState();
    BeginAlphaDraw(kFragmentAlpha);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    const float s = hxSin(r->phase), c = hxCos(r->phase);
    // The width and the height swing a quarter turn apart between 1.5 and 2.5, which makes the
    // lump wobble. With a step of 0xAAA a swing takes about 24 frames.
    hxScale(nullptr, 2.0f + 0.5f * s, 2.0f + 0.5f * c, 2.0f + 0.5f * s);
    DrawState& ds = GetDrawState();
    ds.sortBias = kFragmentBias;
    LateDrawObjectClip(GetNyru4Art()->fragment, 0, 1.0f);
    ds.sortBias = 0.0f;
    hxPopMatrix1();
    RestoreDrawState();
}

void Nyru4FragmentDestroy(Task* task) {
    GameFree(task->work->user0.p);
    task->work->user0.p = nullptr;
}

// Throws the fragment out, lets it fall under gravity until its timer ends, then draws it back to
// the boss. It needs the boss's position and scale throughout, so it ends itself when the boss
// task is gone.
void FragmentExec(Task* task) {
    TaskWork* w = task->work;
    auto* r = static_cast<FragmentRecord*>(w->user0.p);
    Task* bossTask = GetNyru4Boss();
    if (r == nullptr || bossTask == nullptr) {
        FreeTask(task);
        return;
    }
    TaskWork* boss = bossTask->work;
    if (w->mode == kNyru4FragmentSetUp) {
        const int32_t a = static_cast<int32_t>(Random() * 65536.0f),
                      b = static_cast<int32_t>(Random() * 65536.0f);
        // The two random angles give a vector of length 1, so each fragment starts 10 units from
        // the boss and flies off at 1 unit a frame.
        const VECTOR d{hxCos(a) * hxSin(b), hxSin(a), hxCos(a) * hxCos(b)};
        r->velocity = d;
        w->position = VECTOR{w->position.x + kFragmentOut * d.x, w->position.y + kFragmentOut * d.y,
                             w->position.z + kFragmentOut * d.z};
        w->scale = VECTOR{1.0f, 1.0f, 1.0f};
        r->timer = kNyru4FragmentFlight;
        // A fragment that starts below the surface counts as already wet and makes no splash, even
        // if it rises out and falls back.
        r->underWater = w->position.y < kNyru4Surface ? 1 : 0;
        w->mode = kNyru4FragmentFlying;
    }
    r->phase += kFragmentPhase;
    if (w->mode == kNyru4FragmentFlying) {
        if (r->underWater == 0 && w->position.y <= kNyru4Surface) {
            r->underWater = 1;
            PlaySE(kSplashSound, nullptr, 1, 0);
            for (int32_t i = 0; i < kFragmentSprays; ++i)
                Nyru4SpawnSpray(VECTOR{w->position.x + Random() * 2.0f * kFragmentSpread - kFragmentSpread,
                                       kNyru4Surface,
                                       w->position.z + Random() * 2.0f * kFragmentSpread - kFragmentSpread});
        }
        w->position.x += r->velocity.x;
        w->position.y += r->velocity.y;
        w->position.z += r->velocity.z;
        r->velocity.y -= kFragmentFall;
        // Gravity is added again each frame, so a fragment lying on the bottom is stopped here
        // repeatedly until its timer ends.
        if (w->position.y < kNyru4Lowest) {
            w->position.y = kNyru4Lowest;
            r->velocity = VECTOR{0.0f, 0.0f, 0.0f};
        }
        if (--r->timer <= 0) w->mode = kNyru4FragmentFading;
    } else {
        // The step is one hundredth of the remaining distance, so the approach slows down: with
        // the boss still, 100 units shrink to under 10 in 230 frames. That is why arrival is a
        // radius and not a meeting point.
        r->velocity = VECTOR{(boss->position.x - w->position.x) * kFragmentHome,
                             (boss->position.y - w->position.y) * kFragmentHome,
                             (boss->position.z - w->position.z) * kFragmentHome};
        w->position.x += r->velocity.x;
        w->position.y += r->velocity.y;
        w->position.z += r->velocity.z;
        const float dx = boss->position.x - w->position.x, dy = boss->position.y - w->position.y,
                    dz = boss->position.z - w->position.z;
        // Once the body is nearly whole, the fragments still on their way are used up at once
        // instead of being waited for. The return keeps the given-up task from being drawn below.
        if (std::sqrt(dx * dx + dy * dy + dz * dz) < kFragmentReach || boss->scale.x >= kReformed) {
            boss->scale.x += kReformStep;
            boss->scale.y += kReformStep;
            boss->scale.z += kReformStep;
            FreeTask(task);
            return;
        }
    }
    Nyru4DrawFragment(w, r);
}

// Mode routines ------------------------------------------------------------------------------------------

uint8_t Nyru4PickPlatform(const NyruBody& body) {
    // The remembered platform is read and cleared together, so it can sway one choice only. It is
    // kept with a chance of 0.6, rising to 0.7 at four hit points and 0.9 at two; otherwise a
    // random one is drawn.
    const uint8_t last = Nyru4Lake.lastPlatform;
    Nyru4Lake.lastPlatform = kNyru4NoPlatform;
    if (last < kNyru4NoPlatform) {
        const float keep = body.hitPoints <= 2.0f   ? kKeepLast
                           : body.hitPoints <= 4.0f ? kKeepMiddle
                                                    : kKeepFirst;
        if (Random() < keep) return last;
    }
    int32_t n = 0;
    // Zero means draw again, so the random pick never gives platform 0; that one can come only
    // from the remembered platform.
    while (n == 0)
        n = static_cast<int32_t>(Random() * float(kNyru4Platforms));
    return static_cast<uint8_t>(n);
}

// Called when the last swim leg ends, while the mode is still the swim. It requests either the
// exposed mode or an attack, and the request is applied later in the same frame.
void Nyru4ChooseAttack(TaskWork* w, const NyruBody& body, Nyru4BossExtra* x) {
    ++x->attackCounter;
    // The count goes up before the test, so above one hit point the boss makes one attack and
    // opens on the second call. At the last point it makes three attacks and opens on the fourth.
    const int8_t limit = body.hitPoints > 1.0f ? 2 : 4;
    if (x->attackCounter >= limit) {
        x->attackCounter = 0;
        Nyru4Request(w, kNyru4ModeExposed);
        return;
    }
    // A player in the air is answered with the leap whatever the table says, and that leap counts
    // as an attack like the others.
    if (Nyru4IsPlayerAirborne() != 0) {
        Nyru4Request(w, kNyru4ModeLeap);
        return;
    }
    const int32_t hpClass = body.hitPoints > 4.0f ? 0 : body.hitPoints > 2.0f ? 1 : 2;
    int32_t distanceClass = 2;
    if (const TaskWork* p = Player1()) {
        const float dx = p->position.x - w->position.x, dz = p->position.z - w->position.z;
        const float d = std::sqrt(dx * dx + dz * dz);
        distanceClass = d < kNear ? 0 : d < kMiddle ? 1 : 2;
    }
    // With 3 hit points and the player 70 units away both classes are 1, which gives row 4: a
    // random 0.6 takes the slam, 0.8 the split. Without a player the distance class stays 2, the
    // farthest.
    const Choice* row = kAttackTable[hpClass * 3 + distanceClass];
    const float r = Random();
    uint8_t mode = row[2].mode;
    // The last entry before the end mark takes whatever is left, so rounding in the chances cannot
    // leave the choice empty. Stopping at i = 2 keeps row[i + 1] inside the four entries.
    for (int32_t i = 0; i < 3 && row[i].mode != kEndMark; ++i)
        if (row[i].chance >= r || row[i + 1].mode == kEndMark) {
            mode = row[i].mode;
            break;
        }
    // The split is swapped after the draw, so for this character its share of the row goes to the
    // slam.
    if (GetCurrentCharacter() == kCharacterKipo && mode == kNyru4ModeSplit) mode = kNyru4ModeSlam;
    Nyru4Request(w, mode);
}

// Plays the entrance: the drop, 78 frames of dive, then 150 frames of circling under the orbit
// camera. From height 100 at 1.1 a frame, the drop alone passes -5 on its 96th step. The height is
// changed directly here, before the shared movement runs.
void Nyru4OpeningState(Task* task) {
    TaskWork* w = task->work;
    Nyru4BossExtra* x = GetNyru4Extra(task);
    switch (w->subMode) {
    case kNyru4OpeningStart:
        x->splashPending = 1;
        g_flare = CreateLensFlareTask(&kSunAt);
        SetDrawPreset(0);
        DisableControl();
        StopTimer();
        w->subMode = kNyru4OpeningDrop;
        break;
    case kNyru4OpeningDrop:
        DisableControl();
        StopTimer();
        // The pending flag makes the splash happen once, though the boss is at or below the
        // surface on later frames too. The test comes before the step down, so it fires on the
        // frame after the crossing.
        if (x->splashPending != 0 && w->position.y <= kNyru4Surface) {
            x->splashPending = 0;
            Nyru4SpawnWave(w->position, nullptr);
            Nyru4StartWaterFade(1);
            Nyru4AddRipple(w->position);
            PlaySE(kSplashSound, nullptr, 1, 0);
        }
        w->position.y -= kDropStep;
        if (w->position.y < kDropEnd) {
            x->timer = kDiveFrames;
            // The pointer is cleared with the task because the boss's destructor also destroys a
            // flare that is still set, for an opening cut short.
            if (g_flare != nullptr) DestroyTask(g_flare);
            g_flare = nullptr;
            w->subMode = kNyru4OpeningDive;
        }
        break;
    case kNyru4OpeningDive:
        if (TimerDone(x)) w->subMode = kNyru4OpeningOrbit;
        break;
    case kNyru4OpeningOrbit:
        Nyru4StartOrbitCamera();
        // A held sound, stopped by the StopSE of the next step when the 150 frames are over.
        PlaySEHeld(kOrbitSound, nullptr, 3, 0);
        x->timer = kOrbitFrames;
        w->subMode = kNyru4OpeningCircle;
        break;
    case kNyru4OpeningCircle:
        if (!TimerDone(x)) break;
        StopSE(kOrbitSound);
        w->subMode = kNyru4OpeningDone;
        break;
    case kNyru4OpeningDone:
        // The start mode waits for this flag before it creates the gauge and lets the battle
        // begin.
        Nyru4Camera.finished = 1;
        Nyru4Request(w, kNyru4ModeStart);
        SetDrawPreset(4);
        w->subMode = kNyru4SubExit;
        break;
    default:
        break;
    }
}

void Nyru4StartState(Task* task) {
    TaskWork* w = task->work;
    Nyru4Body* r = GetNyru4Body(task);
    if (w->subMode != kNyru4StartWait) return;
    Nyru4SetShapeSet(w, Nyru4ShapesOn);
    if (Nyru4Camera.finished == 0) return;
    // The point comes off before the gauge is created, so the gauge's length matches the lower
    // total.
    if (GetCurrentCharacter() == kCharacterKipo) r->body.hitPoints -= 1.0f;
    CreateBossGauge(0.0f, 0.0f, static_cast<int32_t>(r->body.hitPoints));
    Nyru4StartFollowCamera();
    Nyru4Request(w, kNyru4ModeSwim);
    w->subMode = kNyru4SubExit;
}

// Swims three legs toward platforms and then picks an attack. It sets only targets, heading and
// timer; the movement step does the swimming, and a leg ends by time, whether or not the target
// was reached.
void Nyru4SwimState(Task* task) {
    TaskWork* w = task->work;
    Nyru4Body* r = GetNyru4Body(task);
    Nyru4BossExtra* x = GetNyru4Extra(task);
    NyruBody& body = r->body;
    switch (w->subMode) {
    case kNyru4SwimStart:
        Nyru4SetShapeSet(w, Nyru4ShapesOn);
        body.motion.requested = Nyru4MotionSwim;
        x->movement = Nyru4MoveSteer;
        x->turn = Nyru4TurnHeading;
        [[fallthrough]];
    case kNyru4SwimPickLeg: {
        const uint8_t p = Nyru4PickPlatform(body);
        // A random push downward of up to 10 units a frame, which the steering then damps and
        // pulls back, so the boss dips at the start of a leg.
        x->velocity.y -= Random() * kDip;
        --x->legsLeft;
        float tx = kNyru4PlatformPlaces[p][0], ty = 0.0f, tz = kNyru4PlatformPlaces[p][1];
        // A count of 3 goes 2, 1, 0 over the legs, so the third one aims only halfway from the
        // boss to the platform and the attack starts out in the water.
        if (x->legsLeft < 1) {
            tx = (tx + w->position.x) * 0.5f;
            ty = (ty + w->position.y) * 0.5f;
            tz = (tz + w->position.z) * 0.5f;
        }
        body.target[0] = tx;
        body.target[1] = ty;
        body.target[2] = tz;
        x->heading = NyruBearing(w->position.x, w->position.z, tx, tz);
        x->timer = Gauge() <= 1.0f ? kLegFramesLast : kLegFrames;
        w->subMode = kNyru4SwimLeg;
        break;
    }
    case kNyru4SwimLeg:
        if (!TimerDone(x)) break;
        if (x->legsLeft > 0) {
            w->subMode = kNyru4SwimPickLeg;
            break;
        }
        x->legsLeft = kLegs;
        Nyru4ChooseAttack(w, body, x);
        w->subMode = kNyru4SubExit;
        break;
    default:
        break;
    }
}

// The exposed mode's exit: the head goes back under and the shapes are armoured again.
void ExposedExit(TaskWork* w) {
    SetDamageEnable(w, false);
    SetShapeDamage(w, kDamageHigh, kAttack1 | kDefence3);
}

// Opens the body to hits for the whole rise, wait and sink, 60, 378 and 60 frames. The dispatch
// looks for a hit right after this routine, and a hit cuts the sequence short.
void Nyru4ExposedState(Task* task) {
    TaskWork* w = task->work;
    Nyru4Body* r = GetNyru4Body(task);
    Nyru4BossExtra* x = GetNyru4Extra(task);
    switch (w->subMode) {
    case kNyru4ExposedStart:
        // A hit taken outside this window does not count in it.
        w->flags = static_cast<uint16_t>(w->flags & ~CollisionWorkDamaged);
        Nyru4SetShapeSet(w, Nyru4ShapesOn);
        // The height is not set directly: the movement step pulls the boss up to this target, as
        // long as its movement kind steers in height.
        r->body.target[1] = kNyru4Surface;
        r->body.motion.requested = Nyru4MotionStand;
        x->timer = kRiseFrames;
        x->turn = Nyru4TurnPlayer;
        PlaySE(kExposeSound, nullptr, 1, 0);
        SetDamageEnable(w, true);
        SetShapeDamage(w, kDamageHigh, 0);
        w->subMode = kNyru4ExposedRise;
        break;
    case kNyru4ExposedRise:
        if (!TimerDone(x)) break;
        Nyru4AddRipple(w->position);
        Nyru4SpawnWave(w->position, nullptr);
        x->turn = Nyru4TurnNone;
        x->timer = kExposedFrames;
        w->subMode = kNyru4ExposedOpen;
        break;
    case kNyru4ExposedOpen:
        if (!TimerDone(x)) break;
        r->body.target[1] = 0.0f;
        x->timer = kSinkFrames;
        PlaySE(kExposeSound, nullptr, 1, 0);
        w->subMode = kNyru4ExposedSink;
        break;
    case kNyru4ExposedSink:
        if (!TimerDone(x)) break;
        // The body is closed before the request. Because the sub-mode is not the exit one,
        // applying the request closes it a second time, which leaves the same values.
        ExposedExit(w);
        Nyru4Request(w, kNyru4ModeSwim);
        break;
    case kNyru4SubExit:
        ExposedExit(w);
        break;
    default:
        break;
    }
}

// Takes the damaged flag, clears it so one hit counts once, and requests the damage mode. It runs
// after the exposed step, so a hit on the frame that asks for the swim replaces that request.
void Nyru4CheckHit(TaskWork* w) {
    if ((w->flags & CollisionWorkDamaged) == 0) return;
    w->flags = static_cast<uint16_t>(w->flags & ~CollisionWorkDamaged);
    Nyru4Request(w, kNyru4ModeDamage);
    // With the exit sub-mode already set, applying the request skips the exposed mode's exit; the
    // first damage step turns the damage flag off itself.
    w->subMode = kNyru4SubExit;
    Nyru4SetShapeSet(w, Nyru4ShapesOff);
    PlaySE(kHitSound, nullptr, 1, 0);
    StartVibration(0, 1);
    Nyru4BouncePlayer1();
}

// Takes one hit point, hides the body and throws the fragments, then waits while they bring the
// body back. With no points left it starts the stage clear instead and rests in the defeated
// sub-mode, which has no step here.
void Nyru4DamageState(Task* task) {
    TaskWork* w = task->work;
    Nyru4Body* r = GetNyru4Body(task);
    Nyru4BossExtra* x = GetNyru4Extra(task);
    NyruBody& body = r->body;
    switch (w->subMode) {
    case kNyru4DamageStart:
        body.flashByte = 1;
        body.hitPoints -= 1.0f;
        Nyru4SetShapeSet(w, Nyru4ShapesOff);
        body.motion.requested = Nyru4MotionStand;
        Nyru4StartOrbs();
        NyruGlowVisible = 0;
        SetDamageEnable(w, false);
        x->drawing = static_cast<uint8_t>(x->drawing & ~Nyru4DrawBody);
        // Fragments read this scale: while it is 1, one that finishes its flight disappears at
        // once. After a defeat it is never zeroed, so the fragments end that way and no body
        // forms.
        w->scale = VECTOR{1.0f, 1.0f, 1.0f};
        for (int32_t i = 0; i < kNyru4Fragments; ++i)
            Nyru4SpawnFragment(w);
        x->velocity.y = kBurstDrop;
        body.target[1] = 0.0f;
        x->timer = kBurstFrames;
        if (body.hitPoints > 0.0f) {
            PlaySEHeld(kReformSound, nullptr, 3, 0);
            w->subMode = kNyru4DamageBurst;
        } else {
            Nyru4StartWaterFade(0);
            BeginStageClear();
            w->subMode = kNyru4DamageDefeated;
        }
        break;
    case kNyru4DamageBurst:
        if (!TimerDone(x)) break;
        NyruReleaseOrbs();
        x->drawing |= Nyru4DrawReform;
        // The size starts from nothing here and this routine does not raise it; each returning
        // fragment does. The next step only watches for the nearly full size.
        w->scale = VECTOR{0.0f, 0.0f, 0.0f};
        w->subMode = kNyru4DamageReform;
        break;
    case kNyru4DamageReform:
        if (w->scale.x < kReformed) break;
        // An assignment, not an OR: it drops the reform bit along with the others, so the real
        // body is drawn again in its place.
        x->drawing = Nyru4DrawBody;
        // The white flash of the hit ends with the re-formed body.
        body.flashByte = 0;
        StopSE(kReformSound);
        NyruGlowVisible = 1;
        SetShapeDamage(w, static_cast<uint8_t>(~ShapeAttackMask), kAttack1);
        Nyru4Request(w, kNyru4ModeSwim);
        break;
    default:
        break;
    }
}

// Turns the mode's target, movement kind and turn kind into position and angle. It runs after the
// mode step, so a target set this frame already acts on this frame.
void Nyru4MoveBoss(Task* task) {
    TaskWork* w = task->work;
    Nyru4Body* r = GetNyru4Body(task);
    Nyru4BossExtra* x = GetNyru4Extra(task);
    VECTOR& v = x->velocity;
    if ((x->movement & Nyru4MoveBuoyant) != 0 && w->position.y >= kNyru4Surface) v.y -= kNyru4Gravity;
    const uint8_t kind = x->movement & Nyru4MoveKindMask;
    if (kind == Nyru4MoveSteerFlat || kind == Nyru4MoveSteer) {
        // Speed is 0.85 of the old one plus a small share of the distance. From rest, 100 units
        // away, the first step is 0.3 and the next about 0.55. At the last hit point the pull is
        // half as strong again.
        const float k = Gauge() <= 1.0f ? kPullLast : kPull;
        v = VECTOR{v.x * kDrag, v.y * kDrag, v.z * kDrag};
        v.x += (r->body.target[0] - w->position.x) * k;
        if (kind == Nyru4MoveSteer) v.y += (r->body.target[1] - w->position.y) * k;
        v.z += (r->body.target[2] - w->position.z) * k;
    }
    // Holding keeps the velocity but does not apply it; the kinds that neither steer nor hold
    // simply drift on with it.
    if (kind != Nyru4MoveHold) {
        w->position.x += v.x;
        w->position.y += v.y;
        w->position.z += v.z;
    }
    if (w->position.y < kNyru4Lowest) {
        w->position.y = kNyru4Lowest;
        v.y = 0.0f;
    }
    // The animation speeds up with the boss, while the floor of 0.6 keeps it playing when the boss
    // stands still.
    r->body.motion.speedFactor = std::max(std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z), kSpeedFloor);
    int32_t target = w->angle.y;
    if (x->turn == Nyru4TurnHeading) {
        target = x->heading;
    } else if (x->turn == Nyru4TurnPlayer) {
        if (const TaskWork* p = Player1())
            target = NyruBearing(w->position.x, w->position.z, p->position.x, p->position.z);
    }
    // Turns 0.3 of the remaining angle the short way: from 0xF000 to 0x1000 the difference wraps
    // to 8192 and the step is 2457. The cast cuts toward zero, so the turn stops once fewer than 4
    // units are left.
    w->angle.y += static_cast<int32_t>(kTurnShare * static_cast<float>(Wrap(target - w->angle.y)));
    if (std::sqrt(v.x * v.x + v.z * v.z) > kWakeSpeed && Random() <= kWakeChance)
        Nyru4SpawnWake(w->position, w->angle.y);
}

void Nyru4ModeDispatch(Task* task) {
    TaskWork* w = task->work;
    switch (w->mode) {
    case kNyru4ModeStart:
        Nyru4StartState(task);
        DisableControl();
        break;
    case kNyru4ModeSwim:
        Nyru4SwimState(task);
        // The opening and start modes switch control off every frame, so this is where the player
        // and the timer get going once the battle begins.
        EnableControl();
        StartTimer();
        Nyru4HintCheck(0);
        break;
    case kNyru4ModeLeap:
        Nyru4LeapState(task);
        break;
    case kNyru4ModeSlam:
        Nyru4SlamState(task);
        break;
    case kNyru4ModeWhip:
        Nyru4TailWhipState(task);
        break;
    case kNyru4ModeSplit:
        Nyru4SplitState(task);
        break;
    case kNyru4ModeExposed:
        Nyru4ExposedState(task);
        Nyru4CheckHit(w);
        break;
    case kNyru4ModeOpening:
        Nyru4OpeningState(task);
        DisableControl();
        break;
    case kNyru4ModeDamage:
        Nyru4DamageState(task);
        break;
    default:
        break;
    }
}

// The exit step of the current mode (the protocol's sub-mode 255 pass).
void Nyru4ModeExit(Task* task) {
    if (task->work->mode == kNyru4ModeExposed) ExposedExit(task->work);
}

// The one place where the running mode changes during the battle. Several requests in a frame
// leave only the last, and the new mode begins at its start sub-mode on the next frame.
void ApplyRequest(Task* task) {
    TaskWork* w = task->work;
    if (BossState.requestedMode == w->mode) return;
    // A mode that set the exit sub-mode itself has finished its own clearing up; one left in the
    // middle gets its exit step here.
    if (w->subMode != kNyru4SubExit) {
        w->subMode = kNyru4SubExit;
        Nyru4ModeExit(task);
    }
    BossState.previousMode = w->mode;
    w->mode = BossState.requestedMode;
    w->subMode = kNyru4SubStart;
}

// The points are world positions, as the shapes' world-offset flag expects. This must run before
// the tail step, which moves shapes 4 and 5 while the tail is out.
void Nyru4ShapesToBodyPoints(TaskWork* w) {
    CollisionInfo* info = w->collision;
    if (info == nullptr) return;
    for (int32_t k = 0; k < kNyru4ShapeCount && k < info->shapeCount; ++k) {
        const float* p = NyruBodyPoints[k].position;
        info->shapes[k].offset = VECTOR{p[0], p[1], p[2]};
    }
}

// Lets the body throw up spray where it is near the surface. Nothing comes while neither the body
// nor the re-forming lump is drawn.
void Nyru4EmitSpray(const Nyru4BossExtra* x) {
    if ((x->drawing & (Nyru4DrawBody | Nyru4DrawReform)) == 0) return;
    for (int32_t k = 0; k < kNyru4ShapeCount; ++k) {
        const float* p = NyruBodyPoints[k].position;
        const float d = kNyru4Surface - p[1];
        // Depth sets the chance per point and frame: at 8 units down it is 5 percent, at 15 it is
        // 2, at 25 it is 1. Points above the surface have a negative depth and get the highest
        // chance.
        const float chance = d <= kSprayNear     ? kSprayChanceNear
                             : d <= kSprayMiddle ? kSprayChanceMiddle
                             : d <= kSprayFar    ? kSprayChanceFar
                                                 : 0.0f;
        if (Random() > chance) continue;
        const float sx = p[0] + Random() * kSpraySpread - kSpraySpread * 0.5f;
        const float sz = p[2] + Random() * kSpraySpread - kSpraySpread * 0.5f;
        Nyru4SpawnSpray(VECTOR{sx, kNyru4Surface, sz});
    }
}

// Draws the body or the growing lump, then the tail. The node callback, control flags and material
// colour are global draw state, so all three are put back before the end.
void Nyru4BossDisplay(Task* task) {
    Nyru4Body* r = GetNyru4Body(task);
    Nyru4BossExtra* x = GetNyru4Extra(task);
    if (r == nullptr || x == nullptr || DrawsSkipped()) return;
    NyruBody& body = r->body;
    const TaskWork* w = task->work;
    hxSetMotionNodeCallback(NyruNodeColorCallback);
    NyruSetEffectMatrixAtTask(w);
    const uint32_t control = hxGetControlFlags();
    hxSetControlFlags(control | kCtrlAddColour);
    NyruAnimateBodyTexture(&body);
    SetTexList(body.texList);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if ((body.displayFlags & kNyruDisplayBody) != 0) {
        hxPushCurrentMatrix();
        body.colour[0] = 0.0f;
        SetMaterialColor(body.colour);
        hxRotateZ(nullptr, w->angle.z);
        hxRotateX(nullptr, w->angle.x);
        hxRotateY(nullptr, kHalfTurn - w->angle.y);
        // The shift comes after the turns, so it follows the body's own axes. The body points are
        // calculated with the same height, which keeps the collision shapes on the drawn body.
        hxTranslate(nullptr, 0.0f, BossState.form != nullptr ? BossState.form->bodyHeight : 0.0f, 0.0f);
        if ((x->drawing & Nyru4DrawBody) != 0) {
            if (ACTION* a = NyruPosedAction(&body)) DrawActionMeshSortedPreset(a, body.motion.frame);
            if (NyruPoseBody(&body, kNyru4Nodes - 1)) NyruDripEmitAndDrawParts();
        } else if ((x->drawing & Nyru4DrawReform) != 0) {
            hxScale(nullptr, w->scale.x, w->scale.y, w->scale.z);
            DrawObjectMeshSortedPreset(GetNyru4Art()->reform);
        }
        hxPopMatrix1();
    }
    hxPopMatrix1();
    // Both matrices are popped by now, so the tail is not drawn in the body's turned space, but
    // the control flag and node callback set above still apply.
    Nyru4DrawTail(task);
    hxSetControlFlags(control);
    hxSetMotionNodeCallback(nullptr);
    ResetMaterialColor();
}

// Takes back what the battle put into shared state, then frees the two records. It must also work
// when set-up never finished, so a missing body record skips the part that needs it.
void Nyru4BossDestroy(Task* task) {
    TaskWork* w = task->work;
    auto* r = static_cast<Nyru4Body*>(w->user0.p);
    auto* x = static_cast<Nyru4BossExtra*>(w->user1.p);
    if (g_boss == task) g_boss = nullptr;
    if (BossState.trackedBoss == w) BossState.trackedBoss = nullptr;
    Nyru4SetCameraBoss(nullptr, nullptr);
    if (g_flare != nullptr) DestroyTask(g_flare);
    g_flare = nullptr;
    if (r != nullptr) {
        NyruBody& body = r->body;
        // A mode cut off in the middle still gets its exit step, and it has to come before the
        // records go.
        if (w->subMode != kNyru4SubExit) {
            w->subMode = kNyru4SubExit;
            Nyru4ModeExit(task);
        }
        if (body.texList != nullptr && NyruFormTextureSlots[kFormIndex] < int16_t(body.texList->nbTexture))
            body.texList->textures[NyruFormTextureSlots[kFormIndex]].texaddr = body.savedTexture;
        NyruDripRelease();
        NyruClearLight();
        hxSetMotionNodeCallback(nullptr);
        // The joined vertexes and the motion control are both let go through body.motion, which
        // lies inside the record, so this has to come before GameFree(r).
        body.motion.joinState = 2;
        JoinModelVertexes(task, &body.motion);
        body.motion.mode = kCtrlRelease;
        UpdateMotionCtrl(task, &body.motion);
        if (BossState.body == &body) BossState.body = nullptr;
        GameFree(r);
        w->user0.p = nullptr;
    }
    EndBossHint();
    StopObjectSE(w);
    GameFree(x);
    w->user1.p = nullptr;
}

// Runs from the exec until both allocations succeed. Nothing is created before that point, so a
// failed try can be repeated without making the collision, water or platforms twice.
void BossSetUp(Task* task) {
    TaskWork* w = task->work;
    const Nyru4Art* art = GetNyru4Art();
    // The cast relies on Nyru4Body starting with its motion control, since the call allocates the
    // whole record and returns that control.
    auto* r = reinterpret_cast<Nyru4Body*>(InitMotionCtrl(w, sizeof(Nyru4Body)));
    if (r == nullptr) return; // retried next frame
    auto* x = static_cast<Nyru4BossExtra*>(GameCalloc(1, sizeof(Nyru4BossExtra)));
    if (x == nullptr) {
        GameFree(r);
        return;
    }
    NyruBody& body = r->body;
    Nyru4SetCameraBoss(&w->position, &w->scale);
    if (CreateCollision(task, kShapes, kNyru4ShapeCount, kBossKind) != 0 && w->collision != nullptr)
        SetCollisionRadius(w->collision, kBroadRadius);
    // The boss starts closed. This has to follow the creation of the collision, because the flag
    // is stored in it.
    SetDamageEnable(w, false);
    StopTimer();
    body.motion.actions = MotionTable();
    body.motion.requested = Nyru4MotionOpening;
    body.motion.current = Nyru4MotionOpening;
    w->mode = kNyru4ModeOpening;
    w->subMode = kNyru4OpeningStart;
    // A non-null user0 is also the exec's sign that set-up is done.
    w->user0.p = r;
    w->user1.p = x;
    BossState.trackedBoss = w;
    BossState.body = &body;
    x->drawing = Nyru4DrawBody;
    task->destructor = Nyru4BossDestroy;
    NyruDripInit(w, &body, art->drips);
    body.texList = art->bodyList;
    NyruBossSetForm(w, &body, kFormIndex);
    NyruStartHalo(task, kHaloSize, NyruBodyPoints[kHaloPoint].position, kHaloOffset);
    NyruGlowVisible = 1;
    w->position = kStart;
    NyruSetLight();
    Nyru4SetListAlpha(art->tree);
    Nyru4StartRiseCamera();
    UpdateMotionCtrl(task, &body.motion);
    // The hidden flags are kept in the art's tree and not in the boss task, so a tail hidden
    // earlier would otherwise stay hidden in this battle.
    Nyru4SetTreeHidden(Nyru4BodyTailNode(), 0);
    Nyru4CreateWater();
    Nyru4CreateFloor();
    Nyru4CreatePlatforms();
    x->tailSpring = 0.01f;
    x->tailDamping = 0.97f;
    x->tailLength = 1.0f;
    w->angle.y = 0;
    task->display = Nyru4BossDisplay;
    r->exposed = 0;
    RegisterBossTrace(task, &r->exposed);
}

} // namespace

// Only creates the task; the real set-up happens on its first exec. The camera flag is cleared
// here because the start mode waits on it and an old value would let the battle begin early.
Task* Nyru4CreateBoss() {
    RegisterTaskPointers();
    Nyru4Camera.finished = 0;
    g_boss = CreateTask(kTaskFlagTaskWork | kTaskFlagMotionWork, kBossLevel, Nyru4BossExec);
    return g_boss;
}

// One frame of the boss. The order carries the data: mode, movement, mode change, motion, body
// points, drawing, shapes, and collision last, so that it is registered with this frame's
// positions.
void Nyru4BossExec(Task* task) {
    TaskWork* w = task->work;
    if (w->user0.p == nullptr) {
        BossSetUp(task);
        return;
    }
    Nyru4Body* r = GetNyru4Body(task);
    Nyru4BossExtra* x = GetNyru4Extra(task);
    if (r == nullptr || x == nullptr) return;
    NyruBody& body = r->body;
    Nyru4ModeDispatch(task);
    Nyru4MoveBoss(task);
    ApplyRequest(task);
    // Bit 0x2 holds the animation on its current frame, while the movement and the rest of the
    // step go on.
    if ((BossState.motionFlags & 0x2) == 0) UpdateMotionCtrl(task, &body.motion);
    JoinModelVertexes(task, &body.motion);
    NyruCalcBodyPoints(w, kBodyPoints, BossState.form != nullptr ? BossState.form->bodyHeight : 0.0f);
    Nyru4BossDisplay(task);
    Nyru4ShapesToBodyPoints(w);
    // Comes after the body points are copied, or those would overwrite the tail's positions for
    // shapes 4 and 5.
    Nyru4TailPoints(task);
    Nyru4EmitSpray(x);
    GetBossGauge().value = body.hitPoints;
    ++body.frameCounter;
    // Mirrors the damage flag into the body record, whose field was handed to the boss trace at
    // set-up.
    r->exposed = w->collision != nullptr && (w->collision->flags & kDamageEnable) != 0 ? 1 : 0;
    RegisterCollision(w);
}

Task* GetNyru4Boss() {
    return g_boss;
}

void Nyru4FragmentExec(Task* task) {
    FragmentExec(task);
}

// Makes one fragment at the boss's position; its direction is drawn on its own first exec. When
// memory runs out the task is given up again, so a burst may have fewer fragments.
void Nyru4SpawnFragment(const TaskWork* boss) {
    Task* t = CreateTask(kTaskFlagTaskWork, kFragmentLevel, Nyru4FragmentExec);
    if (t == nullptr) return;
    auto* r = static_cast<FragmentRecord*>(GameCalloc(1, sizeof(FragmentRecord)));
    if (r == nullptr) {
        FreeTask(t);
        return;
    }
    t->work->user0.p = r;
    t->destructor = Nyru4FragmentDestroy;
    t->work->position = boss->position;
}

// The check on exec keeps the user pointer of some other kind of task from being read as a boss
// record. The result is also null until set-up is done; the mode routines skip that test because
// the exec has made it.
Nyru4Body* GetNyru4Body(const Task* task) {
    if (task == nullptr || task->work == nullptr || task->exec != Nyru4BossExec) return nullptr;
    return static_cast<Nyru4Body*>(task->work->user0.p);
}

Nyru4BossExtra* GetNyru4Extra(const Task* task) {
    if (task == nullptr || task->work == nullptr || task->exec != Nyru4BossExec) return nullptr;
    return static_cast<Nyru4BossExtra*>(task->work->user1.p);
}

// Only notes the wish; the mode changes when the exec applies it. Asking for the current mode does
// nothing: it neither restarts that mode nor cancels a request already waiting.
void Nyru4Request(TaskWork* work, uint8_t m) {
    if (work == nullptr || work->mode == m) return;
    BossState.requestedMode = m;
    BossState.previousMode = work->mode;
}

void Nyru4SetShapeSet(TaskWork* work, int32_t set) {
    if (work == nullptr || work->collision == nullptr) return;
    for (int32_t i = 0; i < kNyru4ShapeCount && i < work->collision->shapeCount; ++i) {
        if (set == Nyru4ShapesOn)
            EnableCollisionShape(work, i);
        else
            DisableCollisionShape(work, i);
    }
}

void Nyru4StartOrbs() {
    for (int32_t slot = 0; slot < 4; ++slot)
        NyruStartOrb(NyruBodyPoints[slot].position, slot);
}

// Shows or hides a node with everything under it. The node's own siblings are left alone, but
// those of its child are part of the sub-tree and are walked.
void Nyru4SetTreeHidden(OBJECT* node, int32_t hidden) {
    if (node == nullptr) return;
    auto set = [hidden](OBJECT* o) {
        o->flags = hidden != 0 ? o->flags | kObjHidden : o->flags & ~kObjHidden;
    };
    set(node);
    // The sub-tree: the node's child and everything below and beside it.
    OBJECT* stack[64];
    int32_t n = 0;
    if (node->child != nullptr) stack[n++] = node->child;
    while (n > 0) {
        OBJECT* o = stack[--n];
        set(o);
        // The stack holds 64 waiting nodes; the checks drop a push beyond that instead of writing
        // past the array.
        if (o->sibling != nullptr && n < 64) stack[n++] = o->sibling;
        if (o->child != nullptr && n < 64) stack[n++] = o->child;
    }
}

OBJECT* Nyru4BodyTailNode() {
    return TreeNodeAt(GetNyru4Art()->tree, kNyru4TailNode);
}
