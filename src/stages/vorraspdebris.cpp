/*
 * Runs two kinds of short-lived effect task and holds two routines that push a player away from an
 * object. Model debris makes one heap record per model node, then draws the pieces, emits smoke or
 * fire and moves them until MoveDebris returns zero. A fragment burst keeps its copies in one heap
 * array and ends when they are all far from the origin. Both create calls hand their heap data to
 * the task's user words, where the exec and display routines find it and treat null as nothing to
 * do.
 */
#include "stages/vorraspdebris.h"

#include "collision/collision.h"
#include "content/vorrasp.h"
#include "content/vorrasparms.h"
#include "gameheap.h"
#include "gamestate.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "music.h"
#include "objects/spriteeffects.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "stages/levelstate.h"
#include "stages/lumbriodebris.h"
#include "stages/vorrasp.h"
#include "task.h"

#include <cmath>

namespace {

constexpr int32_t kEffectLevel = 3;
constexpr uint32_t kSkipChildren = 0x10;
constexpr float kLift = 0.1f;
constexpr float kCloudDrift = 1.7f, kCloudDriftBase = 0.01f, kCloudRise = 0.017f;
constexpr float kSmokeChance = 0.2f;
// A squared distance of just over 1500 units (1500 x 1500 is 2250000).
constexpr float kRangeOutSq = 2250100.0f;
// Integer division drops the fraction, so a degree counts as 182 units here, while SpinFor divides
// in floating point.
constexpr int32_t kDegree = 65536 / 360;
constexpr int32_t kLaunchFrames = 60;
constexpr float kLaunchForward = 3.5f, kLaunchUp = 2.5f;
constexpr float kAct0StraightZ = 2000.0f;
constexpr int32_t kLaunchVoiceTorvo = 1223, kLaunchVoiceOther = 1239;
constexpr int32_t kVoicePlaying = 3;

float Length(const VECTOR& v) {
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

// InitPiece places child nodes with this rotation order and DrawModelDebris turns the pieces with
// it, so a change affects both.
void RotateZYX(const ANGLE3& a) {
    if (a.z != 0) hxRotateZ(nullptr, a.z);
    if (a.y != 0) hxRotateY(nullptr, a.y);
    if (a.x != 0) hxRotateX(nullptr, a.x);
}

// The draw w sets the sign and up to 5 degrees; u and the scaled distance s from the centre set
// the strength. With s 0.5 and both draws at 1, 5 x (0.5 + 0.1) is 3 degrees, or 546 units. It
// takes two draws a call, u first.
int32_t SpinFor(float s) {
    const float u = StageRandomUnit();
    const float w = StageRandomUnit();
    return static_cast<int32_t>((w - 0.5f) * 10.0f * (0.5f * u + 0.2f * s) * 65536.0f / 360.0f);
}

// The gaming hall's piece set-up, except that the ground rule holds only while the template's second
// spare float is positive.
int32_t InitPiece(const OBJECT* node, const DebrisPiece* parent, Debris* debris, int32_t index) {
    // Stops the walk from writing past the array if the tree holds more nodes than were counted.
    // It returns before the matrix push, so the stack stays balanced.
    if (index >= debris->count) return index;
    hxPushCurrentMatrix();
    DebrisPiece& p = debris->pieces[index];
    const DebrisTemplate& t = debris->shape;
    // The node's offset goes through the parent's matrix first; the translation and rotation that
    // follow are for its children.
    hxTransformPoint(hxCurrentMatrix(), &node->pos, &p.position);
    hxTranslateV(nullptr, &node->pos);
    RotateZYX(node->ang);
    p.model = node->model;
    const ANGLE3& base = parent != nullptr ? parent->angles : t.angles;
    // Angles are added up axis by axis down the tree, starting from the template's.
    p.angles = {base.x + node->ang.x, base.y + node->ang.y, base.z + node->ang.z};
    if (t.unused[1] > 0.0f && p.position.y - kLift - t.ground < 0.0f) p.position.y = t.ground + kLift;
    // Measured after the ground clamp, so a lifted piece is thrown from its lifted place.
    VECTOR r{p.position.x - t.centre.x, p.position.y - t.centre.y, p.position.z - t.centre.z};
    const float divisor = t.spinDivisor != 0.0f ? t.spinDivisor : 1.0f;
    // A zero divisor means no outward push. With spinDivisor 10 and outward 3, k is 0.6, so a
    // piece 5 units out along x gets 3 units of speed; s is 0.5 and must be taken before r is
    // scaled.
    const float k = t.spinDivisor != 0.0f ? t.outward * 2.0f / t.spinDivisor : 0.0f;
    const float s = Length(r) / divisor;
    r = {r.x * k, r.y * k, r.z * k};
    p.spin = {SpinFor(s), SpinFor(s), SpinFor(s)};
    const float ux = StageRandomUnit(), uy = StageRandomUnit(), uz = StageRandomUnit();
    // Each axis gets a random part of up to spread either way, plus the outward push and the base
    // velocity.
    p.velocity = {(ux - 0.5f) * t.spread * 2.0f + r.x + t.baseVelocity.x,
                  (uy - 0.5f) * t.spread * 2.0f + r.y + t.baseVelocity.y,
                  (uz - 0.5f) * t.spread * 2.0f + r.z + t.baseVelocity.z};
    p.state = 0;
    int32_t next = index + 1;
    if ((node->flags & kSkipChildren) == 0)
        for (const OBJECT* c = node->child; c != nullptr; c = c->sibling)
            next = InitPiece(c, &p, debris, next);
    hxPopMatrix1();
    return next;
}

// Works on a copy of the template moved into world space, so the caller's shape stays unchanged
// and can be used again.
Debris* BuildDebris(const VECTOR* position, const ANGLE3* angles, const VECTOR* velocity,
                    const VECTOR* acceleration, float groundOffset, const DebrisTemplate* shape) {
    const int32_t n = CountDebrisNodes(shape->root);
    auto* debris = static_cast<Debris*>(GameCalloc(1, sizeof(Debris)));
    if (debris == nullptr) return nullptr;
    // Asks for at least one record, so an empty tree does not turn into a zero-sized request.
    auto* pieces =
        static_cast<DebrisPiece*>(GameCalloc(static_cast<size_t>(n > 0 ? n : 1), sizeof(DebrisPiece)));
    if (pieces == nullptr) {
        GameFree(debris);
        return nullptr;
    }
    debris->count = n;
    debris->pieces = pieces;
    debris->shape = *shape;
    DebrisTemplate& t = debris->shape;
    t.archive = nullptr; // the level's list is loaded with the stage
    t.ground += groundOffset;
    t.centre = {t.centre.x + position->x, t.centre.y + position->y, t.centre.z + position->z};
    t.angles = {t.angles.x + angles->x, t.angles.y + angles->y, t.angles.z + angles->z};
    t.baseVelocity = {t.baseVelocity.x + velocity->x, t.baseVelocity.y + velocity->y,
                      t.baseVelocity.z + velocity->z};
    // The cloud height is read once, at the spawn point, and its sign is dropped: a height of 0.5
    // adds 1.7 x 0.51, or 0.867, to the x pull.
    const float h = GetCloudSurfaceHeight(position->x, position->z);
    t.gravity = {t.gravity.x + acceleration->x + kCloudDrift * (kCloudDriftBase + std::fabs(h)),
                 t.gravity.y + acceleration->y + kCloudRise, t.gravity.z + acceleration->z};
    MATRIX identity;
    hxUnitMatrix(&identity);
    // Starting from identity keeps the view matrix out, so the piece positions come out in world
    // space.
    hxPushMatrix(&identity);
    hxTranslateV(nullptr, &t.centre);
    // Only the y angle turns the layout of the pieces; x and z reach them through the summed
    // angles in InitPiece.
    if (t.angles.y != 0) hxRotateY(nullptr, t.angles.y);
    int32_t index = 0;
    for (const OBJECT* node = shape->root; node != nullptr; node = node->sibling)
        index = InitPiece(node, nullptr, debris, index);
    hxPopMatrix1();
    return debris;
}

void DrawModelDebris(Task* task) {
    auto* debris = static_cast<Debris*>(task->work->user0.p);
    if (debris == nullptr || DrawsSkipped()) return;
    // The template's list serves only as a yes or no here; the list bound is the level's own.
    if (debris->shape.texList != nullptr) SetTexList(GetVorraspArt().objectTexList);
    for (int32_t i = 0; i < debris->count; ++i) {
        DebrisPiece& p = debris->pieces[i];
        if ((p.state & (DebrisDead | DebrisLanded)) != 0 || p.model == nullptr) continue;
        hxPushCurrentMatrix();
        hxTranslateV(nullptr, &p.position);
        RotateZYX(p.angles);
        DrawModelSortedClip(p.model, 0, 1.0f);
        hxPopMatrix1();
    }
}

// Nodes without a model have records too but emit nothing, and they are skipped before a random
// number is drawn.
void EmitEffects(Debris* debris) {
    const SpriteEffectParams* smoke = GetVorraspArmsArt().smoke;
    for (int32_t i = 0; i < debris->count; ++i) {
        DebrisPiece& p = debris->pieces[i];
        if ((p.state & DebrisDead) != 0 || p.model == nullptr) continue;
        if ((p.state & DebrisLanded) == 0) {
            if (StageRandomUnit() >= kSmokeChance) continue;
            // The copy keeps the shared smoke settings intact while this puff gets its own place,
            // speed and size.
            SpriteEffectParams puff = *smoke;
            const VECTOR& c = p.model->centre;
            puff.position = {p.position.x + c.x, p.position.y + c.y, p.position.z + c.z};
            puff.velocity = {0.2f * p.velocity.x + 1.2f, 0.2f * p.velocity.y, 0.2f * p.velocity.z};
            puff.scale = 0.3f * StageRandomUnit() + 0.2f * p.model->radius;
            CreateSmokeEx(&puff);
        } else if (p.spin.x == 0) {
            // A landed piece burns once its x spin is zero and gives off nothing before that. A
            // radius of 5 makes a fire of size 5.
            const VECTOR up{0.2f * p.velocity.x, 1.0f, 0.2f * p.velocity.z};
            CreateFire(&p.position, &up, p.model->radius * 0.8f + 1.0f);
        }
    }
}

void ModelDebrisExec(Task* task) {
    auto* debris = static_cast<Debris*>(task->work->user0.p);
    if (debris == nullptr) {
        DestroyTask(task);
        return;
    }
    // Drawing and effects come before the move, so the first run shows the pieces where they were
    // built.
    DrawModelDebris(task);
    EmitEffects(debris);
    if (MoveDebris(debris) == 0) DestroyTask(task);
}

void FragmentDestroy(Task* task) {
    auto* burst = static_cast<FragmentBurst*>(task->work->user1.p);
    if (burst == nullptr) return;
    // The array goes first, because its address is stored in the burst. Clearing user1 afterwards
    // makes a second call or a late draw return at once.
    GameFree(burst->pieces);
    GameFree(burst);
    task->work->user1.p = nullptr;
}

void DrawFragments(Task* task) {
    const auto* burst = static_cast<const FragmentBurst*>(task->work->user1.p);
    const OBJECT* model = static_cast<const OBJECT*>(task->work->user0.p);
    if (burst == nullptr || model == nullptr || DrawsSkipped()) return;
    SetTexList(GetVorraspArt().objectTexList);
    for (int32_t i = 0; i < burst->count; ++i) {
        const FragmentPiece& p = burst->pieces[i];
        hxPushCurrentMatrix();
        hxTranslateV(nullptr, &p.position);
        hxRotateX(nullptr, p.angleX);
        hxRotateZ(nullptr, p.angleZ);
        DrawObjectClip(model, 1.0f);
        hxPopMatrix1();
    }
}

} // namespace

Task* CreateModelDebris(const VECTOR* position, const ANGLE3* angles, const VECTOR* velocity,
                        const VECTOR* acceleration, float groundOffset, const DebrisTemplate* shape) {
    if (shape == nullptr) return nullptr;
    Task* task = CreateTask(kTaskFlagTaskWork, kEffectLevel, ModelDebrisExec);
    if (task == nullptr) return nullptr;
    task->work->position = *position;
    Debris* debris = BuildDebris(position, angles, velocity, acceleration, groundOffset, shape);
    // The destructor is not yet set at this point, and BuildDebris has already freed whatever it
    // took.
    if (debris == nullptr) {
        FreeTask(task);
        return nullptr;
    }
    task->work->user0.p = debris;
    task->display = DrawModelDebris;
    task->destructor = DebrisDestroy;
    return task;
}

Task* CreateFragmentBurst(const VECTOR* origin, float spread, float gravity, int32_t count) {
    if (count <= 0) return nullptr;
    auto* burst = static_cast<FragmentBurst*>(GameCalloc(1, sizeof(FragmentBurst)));
    if (burst == nullptr) return nullptr;
    burst->pieces =
        static_cast<FragmentPiece*>(GameCalloc(static_cast<size_t>(count), sizeof(FragmentPiece)));
    // The task is tried only when the array exists, so one failure branch covers both cases.
    Task* task =
        burst->pieces != nullptr ? CreateTask(kTaskFlagTaskWork, kEffectLevel, FragmentBurstExec) : nullptr;
    if (task == nullptr) {
        GameFree(burst->pieces);
        GameFree(burst);
        return nullptr;
    }
    burst->count = count;
    burst->gravity = gravity;
    burst->scale = 1.0f;
    float s = spread;
    for (int32_t k = 0; k < count; ++k) {
        // Doubled before use: with spread 1 the first piece gets up to 1 a frame on each axis, the
        // second 2, the tenth 512. Keep count small.
        s *= 2.0f;
        FragmentPiece& p = burst->pieces[k];
        p.position = *origin;
        p.velocity.x = s * (StageRandomUnit() - 0.5f);
        p.velocity.y = s * (StageRandomUnit() - 0.5f);
        p.velocity.z = s * (StageRandomUnit() - 0.5f);
        // Up to 5 degrees a frame either way, which is 910 units.
        p.spinX = static_cast<int32_t>((10.0f * StageRandomUnit() - 5.0f) * float(kDegree));
        p.spinZ = static_cast<int32_t>((10.0f * StageRandomUnit() - 5.0f) * float(kDegree));
    }
    task->work->position = *origin;
    task->work->user0.p = GetVorraspArmsArt().fragment;
    task->work->user1.p = burst;
    task->display = DrawFragments;
    task->destructor = FragmentDestroy;
    return task;
}

void FragmentBurstExec(Task* task) {
    if (CheckRangeOutDist(task, kRangeOutSq) != 0) return;
    auto* burst = static_cast<FragmentBurst*>(task->work->user1.p);
    if (burst == nullptr) {
        DestroyTask(task);
        return;
    }
    DrawFragments(task);
    const VECTOR& o = task->work->position;
    int32_t out = 0;
    for (int32_t i = 0; i < burst->count; ++i) {
        FragmentPiece& p = burst->pieces[i];
        // The move uses the old velocity and gravity is added after it, so a negative gravity
        // pulls down from the next frame on.
        p.position = {p.position.x + p.velocity.x, p.position.y + p.velocity.y, p.position.z + p.velocity.z};
        p.angleX += p.spinX;
        p.angleZ += p.spinZ;
        p.velocity.y += burst->gravity;
        const VECTOR r{p.position.x - o.x, p.position.y - o.y, p.position.z - o.z};
        if (Length(r) > kFragmentReach) ++out;
    }
    // The count starts afresh on each run, so the burst ends only when every piece is beyond the
    // reach in the same frame.
    if (out == burst->count) DestroyTask(task);
}

void KickHitPlayerUp(TaskWork* work) {
    if (work == nullptr || work->collision == nullptr) return;
    const CollisionInfo* partner = work->collision->lastPartner;
    if (partner == nullptr || partner->owner == nullptr || partner->owner->work == nullptr) return;
    TaskWork* p = partner->owner->work;
    if (p == PlayerTaskWorks[1]) return;
    SetPlayerVelocity(0, 0.0f, 2.0f, 0.0f);
    p->position.y += 1.0f;
}

void LaunchNearestPlayer(TaskWork* work) {
    if (work == nullptr) return;
    const int32_t n = GetNearestPlayer(&work->position);
    TaskWork* nearest = PlayerTaskWorks[n];
    // Both are needed: the heading comes from the nearest player, but the throw goes to index 0.
    if (nearest == nullptr || PlayerTaskWorks[0] == nullptr) return;
    // With x passed first, heading 0 points along +z, and a player straight along +x gives a
    // quarter turn.
    int32_t heading = hxRadiansToAngle(
        std::atan2(nearest->position.x - work->position.x, nearest->position.z - work->position.z));
    if (GetGameState().act == 0 && nearest->position.z < kAct0StraightZ) heading = 0;
    const VECTOR speed{kLaunchForward, kLaunchUp, 0.0f};
    const ANGLE3 angles{0, heading, 0};
    SetPlayerSpeedAndAngle(0, &speed, &angles, kLaunchFrames);
    // A voice that is already playing is not cut off; the throw happens either way.
    if (GetVoiceStatus() != kVoicePlaying)
        PlaySE(GetPlayerCharacter(0) == kCharacterTorvo ? kLaunchVoiceTorvo : kLaunchVoiceOther, nullptr, 0,
               0);
    nearest->position.y += 1.0f;
}
