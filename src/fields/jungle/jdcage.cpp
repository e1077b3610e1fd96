/*
 * Runs three kinds of prop: a monkey cage that can be broken open, places where digging brings up
 * a key or a switch, and a stand whose item vanishes on touch and comes back. Their loaders set up
 * collision, state in the task's work and an exec, which advances that state and then draws
 * through its display function. The cage keeps its moving parts in a Monkey record and goes from
 * whole to breaking to gone in subMode, driven by a cage flag. The dig places and the stand also
 * add dynamic land and keep the pointers in the work for their destructors.
 */
#include "fields/jungle/jdcage.h"

#include "characters/brudo.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/dynamicland.h"
#include "enemies/enemy.h"
#include "fenwold/debugtext.h"
#include "fields/jungle/jdcommon.h"
#include "fields/jungle/jdkeys.h"
#include "fields/landdestructors.h"
#include "gamedraw.h"
#include "gameheap.h"
#include "gamestate.h"
#include "lib3d/controlflags.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "lib3d/types.h"
#include "objects/spriteeffects.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "task.h"
#include "taskmode.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr uint16_t kNearFlag = kTaskWorkLandActive;
constexpr int32_t kTexList = 21;
constexpr float kRangeSq = 250000.0f;
enum : int32_t { Torvo = 0, Brudo = 3, Q408 = 6 };

int32_t Trunc(float v) {
    return static_cast<int32_t>(v);
}

// Places an object's model as dynamic land at the task's position and heading. The land points at
// the object's own model, so the model must outlive it. Null comes back when the object has no
// model or no land can be had, and the callers store that null as it is.
OBJECT* AddLand(Task* task, int32_t object, uint32_t attribute) {
    const OBJECT* o = JDObject(object);
    OBJECT* land = o != nullptr && o->model != nullptr ? AllocDynamicLand() : nullptr;
    if (land == nullptr) return nullptr;
    const TaskWork* w = task->work;
    land->flags = 16;
    land->model = o->model;
    land->scl = {1.0f, 1.0f, 1.0f};
    land->ang = {0, w->angle.y, 0};
    land->pos = {w->position.x + o->pos.x, w->position.y + o->pos.y, w->position.z + o->pos.z};
    AddDynamicLand(attribute, task, land);
    return land;
}

// Turns `from` toward `to` by at most `step` (16-bit angles); `arrived` when within the step.
int32_t TurnToward(int32_t from, int32_t to, int32_t step, bool* arrived) {
    // The cast to 16 bits picks the shorter way round. From 0xF000 to 0x1000 the difference
    // becomes +0x2000, so a step of 0x400 gives 0xF400 rather than a long turn back.
    const int32_t d = static_cast<int16_t>(static_cast<uint16_t>(to - from));
    *arrived = std::abs(d) <= step;
    if (*arrived) return to & 0xFFFF;
    return (from + (d > 0 ? step : -step)) & 0xFFFF;
}

// ---- Monkey cage ---------------------------------------------------------------------------------------

constexpr float kCageRadius = 50.0f;
constexpr int32_t kCageFrame = 10, kCageBars = 11, kCageRoof = 12, kHangers = 13; // hangers 13, 14
constexpr int32_t kTailSegment = 15, kTailTip = 16;
constexpr int32_t kMonkeyActions = 42; // motions 0-5
// Index 13, the last piece, is the roof; 0 to 12 are the bars in sibling order.
constexpr int32_t kBars = 13, kPieces = kBars + 1;
constexpr VECTOR kCageCentre = {0.0f, 2.0f, 0.0f};
constexpr VECTOR kCageTop = {0.0f, 24.0f, 0.0f};
constexpr int32_t kWalkMotion = 2, kTurnMotion = 5;
constexpr float kWalkAccel = 0.015f, kWalkDrag = 0.95f, kWalkFastest = 0.24f, kFloorRadius = 5.0f;
constexpr int32_t kWalkTurn = 1024, kTurnStep = 768;
constexpr float kMotionStep = 0.45f, kBlendStep = 0.06f;
constexpr int32_t kSwingStep = 320;
constexpr float kSwingSize = 10240.0f;
constexpr float kBurstSpeed = 0.1f, kBurstLift = 1.0f;
constexpr float kPieceDrag = 0.985f, kGravity = 0.027222222f, kSpinDrag = 0.96f;
constexpr int32_t kSmokeEvery = 8;
constexpr float kSmokeScale = 2.0f;
constexpr float kFadeStep = 0.018181818f;
constexpr int32_t kBreakFrames = 240;
constexpr int32_t kBreakSound = 26;
constexpr float kExplosionSize = 1.0f;
constexpr int32_t kTailSegments = 8;
constexpr float kTailLength = 0.6336668f, kTailScale = 0.4f, kTipScale = 0.8f;
constexpr int32_t kTailBend = 1536, kTailSway = 1024;
constexpr float kTailStep = 2073.6f;
enum : uint8_t { kCageWhole = 0, kCageBreaking = 1, kCageGone = 2 };
enum : uint8_t { kMonkeyWalk = 0, kMonkeyTurnIn = 1, kMonkeyTurnAway = 2 };

const CollisionShape kCageShape[1] = {{0,
                                       ShapeCylinder,
                                       0x77,
                                       0x00,
                                       ShapeDamageable,
                                       {0.0f, 12.0f, 0.0f},
                                       12.0f,
                                       12.0f,
                                       0.0f,
                                       0.0f,
                                       {0, 0, 0}}};

struct CagePiece {
    VECTOR position, velocity;
    int32_t angle[3];
    float spin[3];
};
struct Monkey {
    uint8_t mode, nextMode, motion, previousMotion;
    uint8_t blending;
    VECTOR position;
    float speed;
    // Both are 16-bit angles, and heading 0 walks toward -x. The target is read only while turning
    // away.
    int32_t heading, target;
    float frame, previousFrame, blend;
    uint16_t timer;
    int32_t counter; // frames of the cage's swing and the breaking
    int32_t swing;
    float fade;
    CagePiece pieces[kPieces];
};

Monkey* MonkeyOf(const TaskWork* w) {
    return static_cast<Monkey*>(w->user0.p);
}

int32_t CageId(float parameter) {
    const int32_t id = Trunc(parameter);
    if (id == 0 || id == 1) return id;
    DebugPrintf("O MONKEY CAGE: id %d outside 0-1\n", static_cast<int>(id));
    return id > 0 ? 1 : 0;
}

uint16_t Uniform(int32_t low, int32_t high) {
    return static_cast<uint16_t>(low + Trunc(Rand01() * static_cast<float>(high - low + 1)));
}

// Asking for the motion already running changes nothing, so its frame runs on. A new motion starts
// at frame 0 and sets blending, which keeps StepMonkey from calling StepMonkeyMode until blend
// passes 1, at the 17th step of 0.06. The monkey neither walks nor turns meanwhile.
void SetMotion(Monkey& m, uint8_t motion) {
    if (m.motion == motion) return;
    m.previousMotion = m.motion;
    m.previousFrame = m.frame;
    m.motion = motion;
    m.frame = 0.0f;
    m.blend = 0.0f;
    m.blending = 1;
}

// Moves the monkey by its present mode, then lets the timer decide when nextMode takes over; the
// follower is picked on entry to a mode. Walking leads to facing outward, which leads to a turn
// away or another walk, and a turn away leads to a walk.
void StepMonkeyMode(Monkey& m) {
    bool arrived = false;
    switch (m.mode) {
    case kMonkeyWalk: {
        // Acceleration and drag alone would level off at 0.285, so the cap of 0.24 is what sets
        // the walking speed.
        m.speed = std::fmin((m.speed + kWalkAccel) * kWalkDrag, kWalkFastest);
        m.position.x -= hxCos(m.heading) * m.speed;
        m.position.z += hxSin(m.heading) * m.speed;
        const float r = std::hypot(m.position.x, m.position.z);
        if (r > kFloorRadius) {
            // The point is pulled back onto the circle, so (6, 8) at radius 10 becomes (3, 4), and
            // the heading then swings to follow the edge instead of pressing against it.
            m.position.x *= kFloorRadius / r;
            m.position.z *= kFloorRadius / r;
            // along the circle: a quarter turn from the way out
            const int32_t out = hxRadiansToAngle(std::atan2(m.position.z, -m.position.x));
            m.heading = TurnToward(m.heading, out + 0x4000, kWalkTurn, &arrived);
        }
        break;
    }
    case kMonkeyTurnIn: {
        // This is the same angle as out in the walk: it points from the centre through the monkey,
        // so the monkey ends up facing outward.
        const int32_t in = hxRadiansToAngle(std::atan2(m.position.z, -m.position.x));
        m.heading = TurnToward(m.heading, in, kTurnStep, &arrived);
        break;
    }
    default:
        m.heading = TurnToward(m.heading, m.target, kTurnStep, &arrived);
        // The turn away has no fixed length. Its timer stays at 1, as the countdown below skips
        // this mode, and drops to 0 only on arrival.
        if (arrived) m.timer = 0;
        break;
    }
    if (m.timer > 0) {
        if (m.mode != kMonkeyTurnAway) --m.timer;
        return;
    }
    switch (m.nextMode) {
    case kMonkeyWalk:
        m.mode = kMonkeyWalk;
        m.timer = Uniform(120, 720);
        m.nextMode = kMonkeyTurnIn;
        m.speed = 0.0f;
        SetMotion(m, kWalkMotion);
        break;
    case kMonkeyTurnIn:
        m.mode = kMonkeyTurnIn;
        m.timer = Uniform(200, 560);
        m.nextMode = Rand01() < 0.5f ? kMonkeyTurnAway : kMonkeyWalk;
        SetMotion(m, kTurnMotion);
        break;
    default:
        m.mode = kMonkeyTurnAway;
        // Half a turn back, plus or minus up to 0x2000, an eighth of a turn. At 768 a step the
        // longest such turn, 0x8000, takes 43 steps.
        m.target = (m.heading + 0x8000 + Trunc((Rand01() - 0.5f) * 16384.0f)) & 0xFFFF;
        m.timer = 1; // held until the turn ends
        m.nextMode = kMonkeyWalk;
        SetMotion(m, kTurnMotion);
        break;
    }
}

void StepMonkey(Monkey& m) {
    if (m.blending == 0) StepMonkeyMode(m);
    // The lower bound of 1 keeps fmod from dividing by zero. A motion whose last frame is 29 wraps
    // at 30, so 29.8 + 0.45 becomes 0.25.
    const float frames = std::fmax(JDLastFrame(JDAction(kMonkeyActions + m.motion)) + 1.0f, 1.0f);
    m.frame = std::fmod(m.frame + kMotionStep, frames);
    if (m.blending != 0) {
        m.blend += kBlendStep;
        if (m.blend > 1.0f) m.blending = 0;
    }
}

// Rest place of piece i: bar i of the bars tree, or the roof, in the cage's frame.
VECTOR PieceRest(int32_t i) {
    const OBJECT* frame = JDObject(kCageFrame);
    VECTOR p = frame != nullptr ? frame->pos : VECTOR{};
    const OBJECT* node = nullptr;
    if (i < kBars) {
        const OBJECT* bars = JDObject(kCageBars);
        node = bars != nullptr ? bars->child : nullptr;
        for (int32_t k = 0; k < i && node != nullptr; ++k)
            node = node->sibling;
    } else {
        node = JDObject(kCageRoof);
    }
    if (node != nullptr) {
        p.x += node->pos.x;
        p.y += node->pos.y;
        p.z += node->pos.z;
    }
    return p;
}

// Must count the pieces in the same order as PieceRest, as CageDisplay pairs the two by index.
const OBJECT* PieceObject(int32_t i) {
    if (i >= kBars) return JDObject(kCageRoof);
    const OBJECT* bars = JDObject(kCageBars);
    const OBJECT* node = bars != nullptr ? bars->child : nullptr;
    for (int32_t k = 0; k < i && node != nullptr; ++k)
        node = node->sibling;
    return node;
}

void Burst(TaskWork* w, Monkey& m) {
    for (int32_t i = 0; i < kPieces; ++i) {
        CagePiece& p = m.pieces[i];
        p.position = PieceRest(i);
        // Pieces fly out along the line from the cage's origin to their rest place, faster the
        // farther out they start. One at (10, 12, 0) leaves at (1, 2.2, 0).
        p.velocity = {p.position.x * kBurstSpeed, p.position.y * kBurstSpeed + kBurstLift,
                      p.position.z * kBurstSpeed};
        for (int32_t a = 0; a < 3; ++a) {
            p.angle[a] = 0;
            p.spin[a] = Rand01() * 4096.0f;
        }
    }
    const VECTOR top = {w->position.x + kCageTop.x, w->position.y + kCageTop.y, w->position.z + kCageTop.z};
    CreateExplosionSprite(&top, kExplosionSize);
    PlaySE3D(kBreakSound, w, 0, 0, w->position.x, w->position.y, w->position.z);
    // The counter timed the swing until now; from zero it times the breaking, so smoke comes on
    // the first step and the end 240 steps later.
    m.counter = 0;
    m.fade = 0.0f;
    w->subMode = kCageBreaking;
}

void StepBreaking(TaskWork* w, Monkey& m) {
    const bool smoke = m.counter % kSmokeEvery == 0;
    for (CagePiece& p : m.pieces) {
        p.position.x += p.velocity.x;
        p.position.y += p.velocity.y;
        p.position.z += p.velocity.z;
        for (int32_t a = 0; a < 3; ++a) {
            p.angle[a] = (p.angle[a] + Trunc(p.spin[a])) & 0xFFFF;
            p.spin[a] *= kSpinDrag;
        }
        p.velocity.x *= kPieceDrag;
        p.velocity.z *= kPieceDrag;
        // Drag is applied after gravity, so the fall cannot pass about 1.79 units a step.
        p.velocity.y = (p.velocity.y - kGravity) * kPieceDrag;
        if (smoke) {
            SpriteEffectParams s = SmokeDefaults;
            s.position = {w->position.x + p.position.x, w->position.y + p.position.y,
                          w->position.z + p.position.z};
            s.scale = kSmokeScale;
            CreateSmokeEx(&s);
        }
    }
    // Runs from 0 down to -1 in about 55 steps and stays there for the rest of the 240.
    m.fade = std::fmax(m.fade - kFadeStep, -1.0f);
    if (++m.counter >= kBreakFrames) w->subMode = kCageGone;
}

void DrawMonkey(const Monkey& m) {
    hxPushCurrentMatrix();
    hxTranslate(nullptr, kCageCentre.x + m.position.x, kCageCentre.y + m.position.y,
                kCageCentre.z + m.position.z);
    hxRotateY(nullptr, m.heading);
    if (ACTION* a = JDAction(kMonkeyActions + m.motion)) DrawAction(a, m.frame);
    const OBJECT* segment = JDObject(kTailSegment);
    const OBJECT* tip = JDObject(kTailTip);
    if (segment != nullptr && segment->model != nullptr) {
        hxPushCurrentMatrix();
        // The bend swings between 512 and 2560, once in about 32 steps. Each segment adds its bend
        // to the ones before, so over eight segments the tail curls through 4096 to 20480, from a
        // sixteenth to nearly a third of a turn.
        const int32_t bend = kTailBend + Trunc(static_cast<float>(kTailSway) *
                                               hxSin(Trunc(kTailStep * static_cast<float>(m.counter))));
        for (int32_t i = 0; i < kTailSegments; ++i) {
            hxRotateZ(nullptr, bend);
            // The scale is kept inside its own matrix, or it would shrink each later segment and
            // its spacing further.
            hxPushCurrentMatrix();
            hxScale(nullptr, kTailScale, kTailScale, kTailScale);
            DrawModel(segment->model);
            hxPopMatrix1();
            hxTranslate(nullptr, kTailLength, 0.0f, 0.0f);
        }
        if (tip != nullptr && tip->model != nullptr) {
            hxScale(nullptr, kTipScale, kTipScale, kTipScale);
            DrawModel(tip->model);
        }
        hxPopMatrix1();
    }
    hxPopMatrix1();
}

void CageDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const Monkey* m = MonkeyOf(w);
    if (m == nullptr || w->subMode == kCageGone) return;
    JDSetTexList(kTexList);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateY(nullptr, w->angle.y);
    // While the cage is whole, only the bars and roof turn with the swing, about the cage's
    // vertical axis; the frame, hangers and monkey are drawn outside that matrix.
    if (w->subMode == kCageWhole) {
        JDDrawObjectModel(kCageFrame);
        hxPushCurrentMatrix();
        hxRotateY(nullptr, m->swing);
        for (int32_t i = 0; i < kPieces; ++i) {
            const OBJECT* o = PieceObject(i);
            if (o == nullptr || o->model == nullptr) continue;
            const VECTOR at = PieceRest(i);
            hxPushCurrentMatrix();
            hxTranslate(nullptr, at.x, at.y, at.z);
            DrawModel(o->model);
            hxPopMatrix1();
        }
        hxPopMatrix1();
        JDDrawObjectModel(kHangers);
        JDDrawObjectModel(kHangers + 1);
        DrawMonkey(*m);
    } else {
        // Once broken, the frame and the monkey are no longer drawn. The pieces are drawn where
        // StepBreaking has moved them, and the hangers with the fade colour.
        for (int32_t i = 0; i < kPieces; ++i) {
            const OBJECT* o = PieceObject(i);
            if (o == nullptr || o->model == nullptr) continue;
            const CagePiece& p = m->pieces[i];
            hxPushCurrentMatrix();
            hxTranslate(nullptr, p.position.x, p.position.y, p.position.z);
            hxRotateXYZ(nullptr, p.angle[0], p.angle[1], p.angle[2]);
            DrawModel(o->model);
            hxPopMatrix1();
        }
        const float colour[4] = {m->fade, m->fade, m->fade, m->fade};
        SetMaterialColor(colour);
        const uint32_t saved = hxGetControlFlags();
        hxSetControlFlags(saved | kCtrlConstantColor);
        JDDrawObjectModel(kHangers);
        JDDrawObjectModel(kHangers + 1);
        hxSetControlFlags(saved);
        ResetMaterialColor();
    }
    hxPopMatrix1();
}

void CageExec(Task* task) {
    if (CheckRangeOutDist(task, kRangeSq)) return;
    TaskWork* w = task->work;
    Monkey* m = MonkeyOf(w);
    if (m == nullptr || w->subMode == kCageGone) return;
    if (w->subMode == kCageBreaking) {
        StepBreaking(w, *m);
        CageDisplay(task);
        return;
    }
    StepMonkey(*m);
    // One full swing takes 65536 / 320, about 205 steps, and reaches 10240, or 56 degrees, each
    // way.
    m->swing = Trunc(hxSin(kSwingStep * m->counter) * kSwingSize);
    ++m->counter;
    // A hit does not burst the cage itself; it sets the cage flag, and only for these two
    // characters. The burst below depends on the flag alone, so a flag set elsewhere breaks the
    // cage too.
    if ((w->flags & CollisionWorkDamaged) != 0) {
        const int32_t c = JDCharacter();
        if (c == Q408) {
            SetCageFlag(w->id, 1);
            ReleaseLockOnMarker(task);
        } else if (c == Torvo) {
            SetCageFlag(w->id, 1);
        }
    }
    if (IsCageFlagSet(w->id) != 0) Burst(w, *m);
    RegisterCollision(w);
    CageDisplay(task);
}

void CageRelease(Task* task) {
    TaskWork* w = task->work;
    // The entry is cleared only if it is still this task, so a later cage listed under the same id
    // keeps its place.
    if (JDCageTask(w->id) == task) JDSetCageTask(w->id, nullptr);
    GameFree(w->user0.p);
    w->user0.p = nullptr;
}

// ---- Dig places ----------------------------------------------------------------------------------------
// user1.f the waiting motion's frame; user0 and user1 hold the land pieces as FreeObjectLandPair
// expects, so the frame lives in scale.z (the third parameter is not read).

constexpr float kDigShown = 500.0f, kDigNear = 500.0f;
constexpr float kDigStep = 0.3f;
constexpr uint32_t kDigGround = 0x40000000u, kDigSecond = 0x40000100u;
constexpr int32_t kDigSound = 12;
constexpr int32_t kDigging = 3;
constexpr int32_t kSwitchFoundFlag = 289;
constexpr int32_t kKeyKind = 3;

struct DigPlace {
    int32_t action;
    int32_t groundObject, secondObject;
    float radius;
    float rise;
};
constexpr DigPlace kDig1{48, 17, 18, 100.0f, 13.0f};
constexpr DigPlace kDig2{49, 19, 75, 20.0f, 11.0f};

const CollisionShape kDigShape[1] = {
    {0, ShapeCylinder, 0x77, 0x00, 0, {0.0f, 2.0f, 0.0f}, 8.0f, 2.0f, 0.0f, 0.0f, {0, 0, 0}}};

const DigPlace& DigOf(const TaskWork* w) {
    return w->value == 2 ? kDig2 : kDig1;
}

// Tells whether place 2's switch is uncarried or place 1's key slot is empty. With no slot for the
// key the answer is false, so that place gives nothing and registers no collision.
bool ProductMissing(const TaskWork* w) {
    if (w->value == 2) return JDCarriedSwitch() == nullptr;
    const JDKeySlot* slot = JDKeyHolder(kKeyKind);
    return slot != nullptr && slot->key == nullptr;
}

void DigDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    if (!JDPlayerNear(w->position, kDigShown)) return;
    ACTION* a = JDAction(DigOf(w).action);
    if (a == nullptr) return;
    JDSetTexList(kTexList);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateY(nullptr, w->angle.y);
    DrawAction(a, w->scale.z);
    hxPopMatrix1();
}

// DigExec registers the collision after this test, so the hit read here comes from an earlier
// step. The partner's owner must be Brudo, and the action class of player 0 must be digging as
// well, so merely standing here does nothing.
bool BrudoDigsHere(const TaskWork* w) {
    const CollisionInfo* c = w->collision;
    if (c == nullptr || (c->flags & CollisionHitNow) == 0 || c->lastPartner == nullptr) return false;
    return GetPlayerTaskCharacter(c->lastPartner->owner) == Brudo && GetBrudoActionClass(0) == kDigging;
}

void DigUp(TaskWork* w) {
    const DigPlace& d = DigOf(w);
    const bool key = w->value != 2;
    Task* found =
        CreateTask(kTaskFlagTaskWork | kTaskFlagMotionWork, 3, key ? JDHandyKeyLoad : JDKillSwitchLoad);
    // If the task or its work cannot be had, nothing comes up, and a later step of the digging can
    // try again.
    if (found == nullptr || found->work == nullptr) return;
    found->work->position = {w->position.x, w->position.y + d.rise, w->position.z};
    if (key) found->work->scale = {static_cast<float>(kKeyKind), 0.0f, 0.0f};
    if (found->motionWork != nullptr) found->motionWork->speed = {0.0f, 0.5f, 0.0f};
    // A key for a lock that is already open comes up without the sound.
    if (!key || IsLockOpen(kKeyKind) == 0)
        PlaySE3D(kDigSound, w, 0, 0, w->position.x, w->position.y, w->position.z);
}

void DigExec(Task* task) {
    if (CheckRangeOutDist(task, kRangeSq)) return;
    TaskWork* w = task->work;
    // Flag 289 counts only for place 2. Once it is set the switch is not dug up again, though the
    // collision below is still registered while no switch is carried.
    const bool missing = ProductMissing(w) && (w->value != 2 || GetEventFlag(kSwitchFoundFlag) == 0);
    if (missing && BrudoDigsHere(w)) DigUp(w);
    JDMarkPlayerNear(w, kDigNear, kNearFlag);
    if (ProductMissing(w)) RegisterCollision(w);
    const float last = JDLastFrame(JDAction(DigOf(w).action));
    w->scale.z += kDigStep;
    if (w->scale.z >= last) w->scale.z = 0.0f;
    DigDisplay(task);
}

void DigLoad(Task* task, uint32_t place) {
    TaskWork* w = task->work;
    // DigOf reads value, so it has to be set before the place's data is looked up.
    w->value = place;
    const DigPlace& d = DigOf(w);
    task->display = DigDisplay;
    task->destructor = FreeObjectLandPair;
    CreateCollision(task, kDigShape, 1, 4);
    if (w->collision != nullptr) w->collision->radius = d.radius;
    w->user0.p = AddLand(task, d.groundObject, kDigGround);
    w->user1.p = AddLand(task, d.secondObject, kDigSecond);
    w->scale.z = 0.0f;
    w->mode = kTaskRunning;
    task->exec = DigExec;
}

// ---- Item stand ----------------------------------------------------------------------------------------
// id the item, mode the state, userWord the timer, value the spin angle, scale.y the spin speed.

constexpr float kStandRadius = 50.0f, kStandNear = 50.0f;
constexpr uint32_t kStandLand = 0x60000000u;
constexpr int32_t kStandObject = 87, kStandSecond = 90, kItemObjects = 91, kSecondItem = 93;
constexpr float kItemRadius[2] = {10.0f, 5.0f};
constexpr int32_t kFadeFrames = 120, kAwayFrames = 180;
enum : uint8_t { kItemShown = 0, kItemFading = 1, kItemAway = 2 };

const CollisionShape kItemShape[1] = {
    {0, ShapeSphere, 0x77, 0x00, 0, {0.0f, 0.0f, 0.0f}, 10.0f, 0.0f, 0.0f, 0.0f, {0, 0, 0}}};

// The item node: the stand node's offset plus its child's.
VECTOR ItemNode() {
    const OBJECT* stand = JDObject(kStandObject);
    VECTOR p = {};
    // The drawing and the collision shape both use this point, so without a stand object both fall
    // back to the stand's origin.
    if (stand == nullptr) return p;
    p = stand->pos;
    if (const OBJECT* item = stand->child) {
        p.x += item->pos.x;
        p.y += item->pos.y;
        p.z += item->pos.z;
    }
    return p;
}

void StandDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    JDSetTexList(kTexList);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateY(nullptr, w->angle.y);
    JDDrawObjectModel(kStandObject);
    if (w->mode != kItemAway) {
        const bool fading = w->mode == kItemFading;
        if (fading) {
            // The cube keeps the change small at first: at frame 60 of 120 it is -0.125, and at
            // frame 90 about -0.42.
            const float t = static_cast<float>(w->userWord) / static_cast<float>(kFadeFrames);
            const float colour[4] = {-(t * t * t), 0.0f, 0.0f, 0.0f};
            SetMaterialColor(colour);
        }
        if (const OBJECT* second = JDObject(kStandSecond); second != nullptr && second->model != nullptr)
            LateDrawModelClip(second->model, 0, 1.0f);
        const VECTOR at = ItemNode();
        const OBJECT* item = JDObject(w->id == 0 ? kItemObjects : kSecondItem);
        if (item != nullptr && item->model != nullptr) {
            SetCommonTexList();
            hxPushCurrentMatrix();
            hxTranslate(nullptr, at.x, at.y, at.z);
            hxRotateY(nullptr, static_cast<int32_t>(w->value & 0xFFFF));
            DrawModel(item->model);
            hxPopMatrix1();
        }
        if (fading) ResetMaterialColor();
    }
    hxPopMatrix1();
}

// Cycles from shown to fading on touch, to away after 120 steps and back to shown after 180 more.
// Only the shown state reads the touch, so contact during the fade does not restart it.
void StandExec(Task* task) {
    if (CheckRangeOutDist(task, kRangeSq)) return;
    TaskWork* w = task->work;
    const CollisionInfo* c = w->collision;
    const bool touched = c != nullptr && (c->flags & CollisionHitNow) != 0 && c->lastPartner != nullptr &&
                         c->lastPartner->kind == 0;
    switch (w->mode) {
    case kItemShown:
        if (touched) {
            w->mode = kItemFading;
            w->userWord = 0;
        }
        break;
    case kItemFading:
        if (++w->userWord >= kFadeFrames) {
            w->mode = kItemAway;
            w->userWord = 0;
        }
        break;
    default:
        if (++w->userWord >= kAwayFrames) w->mode = kItemShown;
        break;
    }
    JDMarkPlayerNear(w, kStandNear, kNearFlag);
    if (w->mode != kItemAway) RegisterCollision(w);
    // Adding as unsigned and masking makes negative speeds wrap: 100 with a speed of -300 gives
    // 65336. Speeds are cut to whole units, so 0.5 does not turn the item.
    w->value = (w->value + static_cast<uint32_t>(Trunc(w->scale.y))) & 0xFFFF;
    StandDisplay(task);
}

} // namespace

void JDMonkeyCageLoad(Task* task) {
    TaskWork* w = task->work;
    const int32_t id = CageId(w->scale.x);
    if (InitEnemyWork(task) == nullptr) return;
    auto* m = static_cast<Monkey*>(GameCalloc(1, sizeof(Monkey)));
    task->exec = CageExec;
    if (m == nullptr) {
        w->subMode = kCageGone;
        return;
    }
    w->user0.p = m;
    w->id = static_cast<uint8_t>(id);
    task->display = CageDisplay;
    task->destructor = CageRelease;
    CreateCollision(task, kCageShape, 1, 2);
    if (CollisionInfo* c = w->collision) {
        c->radius = kCageRadius;
        const int32_t character = GetCurrentCharacter();
        // Only for these two is the shape's defence rewritten: the bits under 0x0C are cleared,
        // then 1 is put in for Torvo and 0 for Q408. They are also the two whose hits CageExec
        // answers.
        if (character == Torvo || character == Q408) {
            const uint8_t defence = character == Torvo ? 1 : 0;
            c->shapes[0].damage =
                static_cast<uint8_t>((c->shapes[0].damage & ~0x0C) | (defence << ShapeDefenceShift));
        }
    }
    m->timer = 240;
    m->nextMode = kMonkeyTurnIn;
    m->motion = kWalkMotion;
    m->previousMotion = kWalkMotion;
    // A cage whose flag is already set starts gone and does not play its burst again.
    w->subMode = IsCageFlagSet(id) != 0 ? kCageGone : kCageWhole;
    JDSetCageTask(id, task);
    w->mode = kTaskRunning;
}

void JDDigPlace1Load(Task* task) {
    DigLoad(task, 1);
}

void JDDigPlace2Load(Task* task) {
    DigLoad(task, 2);
}

void JDItemStandLoad(Task* task) {
    TaskWork* w = task->work;
    // The clamp also keeps the item a valid index into kItemRadius below.
    const int32_t item = std::clamp(Trunc(w->scale.x), 0, 1);
    w->id = static_cast<uint8_t>(item);
    task->display = StandDisplay;
    task->destructor = FreeObjectLandNoCheck;
    w->value = 0;
    CreateCollision(task, kItemShape, 1, 4);
    if (CollisionInfo* c = w->collision; c != nullptr && c->shapeCount > 0) {
        c->radius = kStandRadius;
        c->shapes[0].offset = ItemNode();
        c->shapes[0].a = kItemRadius[item];
    }
    w->user0.p = AddLand(task, kStandObject, kStandLand);
    w->mode = kItemShown;
    task->exec = StandExec;
}
