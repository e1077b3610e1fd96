/*
 * Breath and snow lumps share little but the random helper. YorrelColdBreath keeps a countdown per
 * player in its own task work and, once one has run out, has Breathe fill the single shared puff
 * record and pass it on. CreatePlayerGroundBurst makes each lump a task of its own and gives it
 * its whole starting state, taken from the player's motion at that moment. From then on
 * SnowLumpExec moves the lump alone and does not look at the player again.
 */
#include "stages/yorreleffects.h"

#include "content/yorrel.h"
#include "gamestate.h"
#include "host/random.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "objects/puffs.h"
#include "player/playerframe.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "stages/groundburst.h"
#include "stages/yorrel.h"
#include "task.h"

#include <cmath>

namespace {

constexpr int16_t kBreathEvery = 180;
constexpr float kCycleStart = 1.0f;
constexpr float kHeadForward = 2.0f;

// The breath's puff record; growth, position and velocity are set per puff.
PuffParams g_breathPuff = {0.01f, 0.0f, 0.05f, 0.005f, -0.0005f, {}, {}, 0.8f, 0.4f, 0.4f, 0.4f};

struct BreathRow {
    float speed;
    VECTOR offset; // y is added to the mouth height
    float growth;
};
constexpr BreathRow kKipoBreath{0.03f, {1.5f, 0.0f, 0.0f}, 0.0025f};
constexpr BreathRow kDunmoBreath{0.06f, {2.8f, -1.0f, 0.0f}, 0.004f};
constexpr float kOtherSpeed = 0.02f, kOtherGrowth = 0.003f;

// The snow lumps.
constexpr int32_t kLumpLevel = 6;
constexpr float kBurstMinSpeed = 4.0f;
constexpr float kLumpBaseScale = 0.3f, kLumpScaleRange = 0.2f;
constexpr float kLumpCarry = 0.7f, kLumpLift = 0.4f, kLumpLiftBySpeed = 0.15f;
constexpr int32_t kLumpSpin = 1024;
constexpr float kLumpGravity = 0.04f;

float Random01() {
    return static_cast<float>(host::rand()) / 32768.0f;
}

// Angles are 16-bit, 65536 to the full turn, so the mask keeps the result within one turn.
int32_t RandomAngle() {
    return static_cast<int32_t>(Random01() * 65536.0f) & 0xFFFF;
}

// Kipo and Dunmo use a fixed mouth offset that is turned into the world and added to the player's
// position. The others start from node 0, 2.0 along its axis, with the eye height added to y.
void Breathe(int32_t n, int32_t character) {
    const TaskWork* p = PlayerTaskWorks[n];
    const PlayerWork* pw = PlayerWorks[n];
    const float h = pw->params.eyeHeight;
    VECTOR velocity{kOtherSpeed, 0.0f, 0.0f};
    VECTOR at{};
    float growth = kOtherGrowth;
    if (character == kCharacterKipo || character == kCharacterDunmo) {
        const BreathRow& row = character == kCharacterKipo ? kKipoBreath : kDunmoBreath;
        velocity.x = row.speed;
        at = {row.offset.x, row.offset.y + h, row.offset.z};
        LocalToWorldVector(p, &at);
        at = {p->position.x + at.x, p->position.y + at.y, p->position.z + at.z};
        growth = row.growth;
    } else {
        const VECTOR& head = pw->nodePos[0];
        const VECTOR& dir = pw->nodeAxis[0];
        at = {head.x + kHeadForward * dir.x, head.y + kHeadForward * dir.y + h,
              head.z + kHeadForward * dir.z};
    }
    LocalToWorldVector(p, &velocity);
    // The record is shared by both players, so growth, position and velocity must all be written
    // before each call, or a puff would take over the last player's values.
    g_breathPuff.growth = growth;
    g_breathPuff.position = at;
    g_breathPuff.velocity = velocity;
    CreatePuffEx(&g_breathPuff);
}

void EmptyDestructor(Task*) {}

} // namespace

void YorrelColdBreath(Task* task) {
    TaskWork* w = task->work;
    int32_t* countdowns[2] = {&w->user0.i, &w->user1.i};
    for (int32_t n = 0; n < 2; ++n) {
        const TaskWork* p = PlayerTaskWorks[n];
        const PlayerWork* pw = PlayerWorks[n];
        // Skipping here leaves the countdown where it stands, so time under water does not bring
        // the next breath nearer.
        if (p == nullptr || pw == nullptr || pw->underwaterFrames > 0) continue;
        int32_t& left = *countdowns[n];
        if (left > 0) {
            // At double rate 180 runs out in 90 frames. From 1 a step of 2 gives -1, which is
            // raised to 0 because the test below looks for exactly 0.
            left -= pw->params.jogSpeed < pw->localSpeed.x ? 2 : 1;
            if (left < 0) left = 0;
        }
        // A finished countdown waits at 0 until the animation is back below frame 1, which ties
        // the puff to the start of a cycle.
        if (left == 0 && pw->anim.frame < kCycleStart) {
            left = kBreathEvery;
            Breathe(n, CharacterIdOf(p));
        }
    }
}

void CreatePlayerGroundBurst(int32_t n) {
    if (n < 0 || n >= kPlayerSlotCount) return;
    const TaskWork* p = PlayerTaskWorks[n];
    const PlayerWork* pw = PlayerWorks[n];
    const MotionWork* m = PlayerMotionWorks[n];
    if (p == nullptr || pw == nullptr || m == nullptr || (p->flags & kTaskWorkGroundMask) == 0) return;
    const float forward = pw->localSpeed.x;
    if (forward <= kBurstMinSpeed) return;
    const int32_t a = p->angle.y;
    const float trail = m->words[kMotionWordDrive].f;
    const VECTOR& v = m->speed;
    for (int32_t i = 0; i < kSnowLumpsPerBurst; ++i) {
        Task* lump = CreateTask(kTaskFlagTaskWork | kTaskFlagMotionWork, kLumpLevel, SnowLumpExec);
        if (lump == nullptr) continue;
        TaskWork* w = lump->work;
        w->position = p->position;
        w->angle.x = RandomAngle();
        w->angle.y = a;
        w->angle.z = RandomAngle();
        const float s = kLumpBaseScale + kLumpScaleRange * Random01();
        w->scale = {s, s, s};
        VECTOR& speed = lump->motionWork->speed;
        speed.x = hxSin(a) * trail + (kLumpCarry * v.x + 0.5f - Random01());
        // The lift grows with forward speed: at 6.0 the factor is 0.9, so a lump gets 0.36 to 1.26
        // upwards, plus 0.7 of the player's own vertical speed.
        speed.y = (Random01() + kLumpLift) * (forward * kLumpLiftBySpeed) + kLumpCarry * v.y;
        speed.z = hxCos(a) * trail + (kLumpCarry * v.z + 0.5f - Random01());
        lump->display = SnowLumpDisplay;
        lump->destructor = EmptyDestructor;
        SnowLumpDisplay(lump);
    }
}

void SnowLumpExec(Task* task) {
    if (CheckRangeOut(task)) return;
    TaskWork* w = task->work;
    // The count is raised before the test, so the run that reaches 180 destroys the lump and must
    // return before touching its work again.
    if (++w->userByte >= kSnowLumpLife) {
        DestroyTask(task);
        return;
    }
    // A step of 1024 is a full turn in 64 frames.
    w->angle.x += kLumpSpin;
    w->angle.y += kLumpSpin;
    w->angle.z += kLumpSpin;
    VECTOR& v = task->motionWork->speed;
    v.y -= kLumpGravity;
    w->position = {w->position.x + v.x, w->position.y + v.y, w->position.z + v.z};
    SnowLumpDisplay(task);
}

void SnowLumpDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const YorrelArt& art = GetYorrelArt();
    PushYorrelObjectMatrix(w);
    hxRotateZ(nullptr, w->angle.z);
    hxRotateX(nullptr, w->angle.x);
    hxRotateY(nullptr, w->angle.y);
    const float s = w->scale.x;
    hxScale(nullptr, s, s, s);
    DrawObjectClip(art.snowLump, s);
    hxPopMatrix1();
}
