/*
 * Runs an erupting crater as a task that moves through five modes, from set-up and waiting to
 * swelling, bursting and flowing. EruptExec steps the mode, then draws, runs the child tasks and
 * registers collision, so debris children read a column height already updated for the frame. Lava
 * blobs and the shock wave are separate tasks that carry on by themselves, while debris are
 * children of the eruption and embers are pooled sprites. The count in userWord serves the
 * waiting, swelling and flowing modes in turn, and the tint, rise, column height and spin sit in
 * the MotionWork words.
 */
#include "stages/kaldretheruption.h"

#include "collision/camera.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/shadow.h"
#include "content/effectsprites.h"
#include "content/kaldreth.h"
#include "gamedraw.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "objects/placedobject.h"
#include "objects/spriteeffects.h"
#include "objects/spritepool.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "stages/levelstate.h"
#include "stages/topplerocks.h"
#include "task.h"

#include <cmath>

namespace {

constexpr uint32_t kHazardKind = 4;
constexpr int32_t kWakeSound = 129, kBurstSound = 128, kRoarSound = 126;
constexpr int32_t kSwellFrames = 15;
// The negative divisor flips the sign of atan2(dx, dz): dx = 1, dz = 0 gives about -0x4000. That
// is the angle whose hxCos and hxSin point along (dx, dz), less a quarter turn, and callers must
// allow for the quarter turn themselves.
constexpr float kAngleScale = 65536.0f / -6.283184f;
constexpr int32_t kBlobs = 8;
constexpr int32_t kLookFrames = 240;
constexpr int32_t kShockFrames = 31;
constexpr float kShockStart = 10.0f, kShockGrowth = 3.2f, kShockDamp = 0.9f;
constexpr uint16_t kBlobFlags = kTaskFlagMotionWork | kTaskFlagTaskWork;
constexpr uint16_t kDebrisFlags = kTaskFlagMotionWork | kTaskFlagTaskWork;
constexpr int32_t kDebrisLife = 101;
constexpr float kFall = 0.1f, kBlobDrag = 0.97f;
constexpr int32_t kEmbersOfLevel = 1; // the level's second own sprite type

struct Emitter {
    int32_t yOffset, zTilt;
};
// A full turn is 65536, so the three emitters sit 120, 240 and 0 degrees round the crater and tilt
// by 22.5, 67.5 and 45 degrees.
constexpr Emitter kEmitters[3] = {{0x5555, 0x1000}, {0xAAAA, 0x3000}, {0, 0x2000}};
// One record serves all puffs: CreateEruptionSmoke overwrites its position, velocity and scale
// before each use, so values left from an earlier puff mean nothing.
SpriteEffectParams g_eruptionSmoke{1.0f, 0.1f, 0.5f, 0.06f, 0.025f, {}, {}, 1.0f, 0.8f, 0.8f, 1.0f};
SpriteEffectParams g_blobFire{0.5f, 0.038f, 0.5f, 0.06f, 0.025f, {}, {}, 1.0f, 1.0f, 1.0f, 1.0f};

// The order matters, because EruptionFlow reaches the lava column as shape 0 and sets its b to the
// current height. The entry at index 1 keeps its sizes.
const CollisionShape kEruptShapes[2] = {
    {0, ShapeCylinder, 32, 0xE2, 0x410, {0.0f, 40.0f, 0.0f}, 15.0f, 40.0f, 0.0f, 0.0f, {0, 0, 0}},
    {0, ShapeCylinder, 39, 0xE0, 0, {0.0f, 5.0f, 0.0f}, 30.0f, 5.0f, 0.0f, 0.0f, {0, 0, 0}},
};
const CollisionShape kShockShape{0,           ShapeSphere, 0x20, 0xE2, 0x400,    {0.0f, 0.0f, 0.0f},
                                 kShockStart, 0.0f,        0.0f, 0.0f, {0, 0, 0}};

float Random() {
    return StageRandomUnit();
}

int32_t Trunc(float f) {
    return static_cast<int32_t>(f);
}

// The 16-bit heading of the direction (dx, dz) seen the way the game measures it.
int32_t HeadingOf(float dx, float dz) {
    return Trunc(std::atan2(dx, dz) * kAngleScale);
}

void SmokeFromAll(const TaskWork* w) {
    for (int32_t e = 0; e < 3; ++e)
        CreateEruptionSmoke(w, e);
}

SpritePool* EmberPool() {
    SpritePoolDesc* const* list = GetLevelSpritePoolList(kKaldrethLevel);
    // Both the first entry and the one at kEmbersOfLevel must exist before the pool is used;
    // otherwise the caller gets null.
    if (list == nullptr || list[0] == nullptr || list[kEmbersOfLevel] == nullptr) return nullptr;
    return list[kEmbersOfLevel]->handle;
}

// A blob toward player 0, within 45 degrees of the direction to it.
void BlobTowardPlayer(const TaskWork* w) {
    const TaskWork* p = PlayerTaskWorks[0];
    if (p == nullptr) return;
    const float dx = p->position.x - w->position.x, dz = p->position.z - w->position.z;
    const int32_t toward = Trunc(std::atan2(dz, dx) * 65536.0f / 6.283184f);
    const int32_t heading = toward + Trunc((Random() - 0.5f) * 0x4000);
    // The pitch runs from 0x2800 to 0x3800, about 56 to 79 degrees, so these are steep lobs
    // compared with the 22.5 to 45 degrees used by EruptionBurst.
    const int32_t pitch = 0x2800 + Trunc(Random() * 0x1000);
    const float speed = (Random() + 1.0f) * 3.0f;
    const VECTOR at{w->position.x + hxCos(heading) * 5.0f, w->position.y + 10.0f,
                    w->position.z + hxSin(heading) * 5.0f};
    const float size = Random() * 0.5f + 0.2f;
    const VECTOR v{speed * hxCos(pitch) * hxCos(heading), speed * hxSin(pitch),
                   speed * hxCos(pitch) * hxSin(heading)};
    CreateLavaBlob(&v, &at, size);
}

} // namespace

void EruptExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    MotionWork* m = task->motionWork;
    switch (w->mode) {
    case kEruptSetup:
        CreateCollision(task, kEruptShapes, 2, kHazardKind);
        m->words[EruptTintRed].f = m->words[EruptTintGreen].f = m->words[EruptTintBlue].f = 0.0f;
        task->destructor = FreeChildTasksStub;
        task->display = DrawEruptionObject;
        w->mode = kEruptWait;
        w->subMode = kSwellStart; // the swell that follows the wait starts afresh
        break;
    case kEruptWait:
        EruptionWaitPlayer(w);
        break;
    case kEruptSwell:
        EruptionSwell(m, w);
        break;
    case kEruptBurst:
        // The mode moves on before the burst runs, so the burst happens on a single frame and the
        // flow starts on the next one.
        w->mode = kEruptFlow;
        w->subMode = kFlowStart;
        EruptionBurst(w);
        break;
    case kEruptFlow:
        PlaySEFollowTimed(kRoarSound, w, 1, 128, 10, w);
        EruptionFlow(m, w, task);
        break;
    default:
        break;
    }
    DrawEruption(m, w);
    RunChildTasks(task);
    RegisterCollision(w);
}

void DrawEruptionObject(Task* task) {
    DrawEruption(task->motionWork, task->work);
}

void EruptionFlow(MotionWork* m, TaskWork* w, Task* task) {
    CollisionShape* column = GetCollisionShape(w, 0);
    float& rise = m->words[EruptRise].f;
    float& height = m->words[EruptColumn].f;
    // The count carries on from the swell, which leaves it at 16, so the first flow frame already
    // throws a blob. Read as unsigned it runs past 32767 up to 65535 and back to 0 without
    // disturbing the 8 and 16 frame beats.
    const uint16_t frame = static_cast<uint16_t>(w->userWord);
    switch (w->subMode) {
    case kFlowStart:
        rise = 3.0f;
        EnableCollisionShape(w, 0);
        if (column != nullptr) column->b = 0.0f;
        w->subMode = kFlowRising;
        w->userByte = 0;
        break;
    case kFlowRising:
        // The steps shrink by 2 percent, 2.94, then 2.8812 and so on, and their sum tends to 147.
        // Starting from 0 the column therefore passes 100 on the 57th step. With a start speed of
        // 2 the sum would level off at 98 and kFlowFull would not be reached.
        rise -= rise * 0.02f;
        height += rise;
        if (height > kEruptionColumnTop) {
            height = kEruptionColumnTop;
            w->subMode = kFlowFull;
        }
        if (frame % 8 == 0) CreateEruptionDebris(task);
        if (column != nullptr) column->b = height;
        break;
    default:
        if (frame % 8 == 0) CreateEruptionDebris(task);
        break;
    }
    if (frame % 16 == 0) BlobTowardPlayer(w);
    // userByte counts 1, 2, 3 and restarts, which gives one ember every third flow frame.
    if (++w->userByte >= 3) {
        w->userByte = 0;
        CreateEruptionSpark(task);
    }
    w->userWord = static_cast<int16_t>(frame + 1);
}

void EruptionWaitPlayer(TaskWork* w) {
    VECTOR p{};
    GetPlayerHistory(0, 0, &p, nullptr);
    const float dx = p.x - w->position.x, dy = p.y - w->position.y, dz = p.z - w->position.z;
    // The distance includes height, so a player far above the crater does not wake it. The test of
    // player 0 also keeps a position still at its zero start value from counting as a player at
    // the origin.
    if (PlayerTaskWorks[0] != nullptr && std::sqrt(dx * dx + dy * dy + dz * dz) < kEruptionWakeRange) {
        w->mode = kEruptSwell;
        w->subMode = kSwellStart;
        PlaySEFollow(kWakeSound, nullptr, 0, 96, 120, w);
        return;
    }
    const uint16_t frame = static_cast<uint16_t>(w->userWord);
    // Both bits of 0x60 are set for counts 96 to 127 of each 128, and the even ones puff. The
    // crater thus rests for 96 frames and then smokes on 16 frames out of 32.
    if (frame % 2 == 0 && (frame & 0x60) == 0x60) SmokeFromAll(w);
    w->userWord = static_cast<int16_t>(frame + 1);
}

void EruptionSwell(MotionWork* m, TaskWork* w) {
    if (w->subMode == kSwellStart) {
        w->userWord = 0;
        w->subMode = kSwellGrowing;
    }
    const int32_t n = w->userWord;
    // There is no return here: the frame with n = 15 still sets the tint below, so the glow
    // reaches its full 2.0, 0.4, 0.4 before the burst. At n = 5 it stands at a third of that. The
    // later modes leave the tint alone, so the crater stays red.
    if (n >= kSwellFrames) {
        w->mode = kEruptBurst;
        PlaySEFollow(kBurstSound, nullptr, 0, 96, 120, w);
    }
    const float f = static_cast<float>(n) / kSwellFrames;
    m->words[EruptTintRed].f = 2.0f * f;
    m->words[EruptTintGreen].f = 0.4f * f;
    m->words[EruptTintBlue].f = 0.4f * f;
    if (n % 2 == 0) SmokeFromAll(w);
    ++w->userWord;
}

void EruptionBurst(TaskWork* w) {
    const TaskWork* p = PlayerTaskWorks[0];
    const VECTOR at = p != nullptr ? p->position : w->position;
    // HeadingOf is a quarter turn (0x4000) short of the direction to the player, so adding 0x6000
    // starts the fan 0x2000, or 45 degrees, to one side of that direction. Eight steps of 2048
    // then sweep across it. For a player along +x the starts run from 0x2000 down to -0x1800. With
    // no player both differences are 0 and the fan starts at 0x6000.
    int32_t t = HeadingOf(at.x - w->position.x, at.z - w->position.z) + 0x6000;
    for (int32_t i = 0; i < kBlobs; ++i) {
        const float s = 2.0f + 4.0f * Random();
        const int32_t a = t + Trunc(2048.0f * Random());
        const int32_t c = 0x1000 + Trunc(4096.0f * Random());
        const VECTOR pos{w->position.x + hxCos(a) * 5.0f, w->position.y + 10.0f,
                         w->position.z + hxSin(a) * 5.0f};
        const VECTOR v{hxCos(a) * hxCos(c) * s, hxSin(c) * s, hxSin(a) * hxCos(c) * s};
        CreateLavaBlob(&v, &pos, 0.2f + 0.5f * Random());
        t -= 2048;
    }
    SetPlayerLookAtPointTimed(0, &w->position, kLookFrames);
    // The shock wave is not a child of the eruption, so RunChildTasks does not drive it; it gets
    // its own copy of the position and registers its own collision.
    if (Task* shock = CreateTask(kTaskFlagTaskWork, 3, EruptionShockExec))
        shock->work->position = w->position;
}

void EruptionShockExec(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == kShockSetUp) {
        if (CreateCollision(task, &kShockShape, 1, kHazardKind) == 0) {
            DestroyTask(task);
            return;
        }
        w->user0.f = kShockStart;
        w->user1.f = kShockGrowth;
        w->mode = kShockSpreading;
    } else {
        // After the set-up frame the sphere grows for 31 frames, and the next count, 32, ends the
        // task.
        if (++w->userWord > kShockFrames) {
            DestroyTask(task);
            return;
        }
        // The growth is damped before it is added, so the radius goes from 10 to 12.88, then
        // 15.472, and ends near 37.7.
        w->user1.f *= kShockDamp;
        w->user0.f += w->user1.f;
        if (CollisionShape* s = GetCollisionShape(w, 0)) s->a = w->user0.f;
    }
    RegisterCollision(w);
}

void CreateEruptionSmoke(const TaskWork* w, int32_t emitter) {
    if (emitter < 0 || emitter > 2) return;
    const Emitter& e = kEmitters[emitter];
    const VECTOR v{3.0f + 1.5f * Random(), Random() - 0.5f, Random() - 0.5f};
    MATRIX m;
    hxUnitMatrix(&m);
    // The calls build up from the outside in: a point is first tilted about Z, then turned about Y
    // and last moved to the crater. The start point 10 out along x therefore lands on the
    // emitter's own side.
    hxTranslate(&m, w->position.x, w->position.y, w->position.z);
    const int32_t turn = w->angle.y + e.yOffset;
    if (turn != 0) hxRotateY(&m, turn);
    if (e.zTilt != 0) hxRotateZ(&m, e.zTilt);
    const VECTOR out{10.0f, 0.0f, 0.0f};
    hxTransformPoint(&m, &out, &g_eruptionSmoke.position);
    // The velocity goes through as a vector and the start as a point, since a velocity must take
    // on the turn but not the crater's place.
    hxTransformVector(&m, &v, &g_eruptionSmoke.velocity);
    g_eruptionSmoke.scale = 1.0f;
    CreateSmokeAdditiveEx(&g_eruptionSmoke);
}

Task* CreateLavaBlob(const VECTOR* velocity, const VECTOR* position, float size) {
    Task* task = CreateTask(kBlobFlags, 3, LavaBlobExec);
    if (task == nullptr) return nullptr;
    TaskWork* w = task->work;
    MotionWork* m = task->motionWork;
    w->position = *position;
    w->scale.x = size;
    m->speed = *velocity;
    // This turns the launch direction into the angle whose hxCos and hxSin point along the
    // horizontal travel; a velocity along +x gives 0. LavaBlobExec uses it when the blob bounces,
    // and DrawFlyingPiece does not apply it.
    w->angle.y = 0x4000 - Trunc(std::atan2(velocity->x, velocity->z) * 65536.0f / 6.283184f);
    w->user1.p = GetKaldrethArt().rock;
    m->words[0].i = -2048 + Trunc(4096.0f * Random());
    m->words[2].i = -2048 + Trunc(4096.0f * Random());
    return task;
}

void LavaBlobExec(Task* task) {
    TaskWork* w = task->work;
    MotionWork* m = task->motionWork;
    VECTOR& v = m->speed;
    float& ground = m->words[3].f;
    switch (w->mode) {
    case kLavaBlobSetUp:
        ground = w->position.y;
        task->display = DrawFlyingPiece;
        w->mode = kLavaBlobFlying;
        break;
    case kLavaBlobFlying:
        // Until the blob is falling and back at the height last stored in ground, no ground lookup
        // is made. At first that is the launch height, later the height of the last bounce, so
        // each descent costs one lookup.
        if (v.y > 0.0f || w->position.y > ground) break;
        ground = GetGroundHeight(w->position.x, w->position.y + 10.0f, w->position.z, nullptr);
        w->mode = kLavaBlobBouncing;
        break;
    case kLavaBlobBouncing:
        if (w->position.y > ground) break;
        // The first two landings bounce and the third lets the blob sink, falling with no ground
        // test until it is 20 below the surface.
        if (++w->userByte >= 3) {
            w->mode = kLavaBlobSinking;
            break;
        }
        w->position.y = ground + 0.1f;
        v.x += hxCos(w->angle.y) * v.y * 0.4f;
        v.y *= -0.6f;
        v.z += hxSin(w->angle.y) * v.y * 0.4f;
        // Each bounce keeps 60 percent of the spin, so 2000 becomes 1200 and then 720.
        m->words[0].i = Trunc(static_cast<float>(m->words[0].i) * 0.6f);
        m->words[2].i = Trunc(static_cast<float>(m->words[2].i) * 0.6f);
        w->mode = kLavaBlobFlying;
        break;
    default:
        if (w->position.y <= ground - 20.0f) {
            DestroyTask(task);
            return;
        }
        break;
    }
    if (++w->userWord >= kLavaBlobLife) {
        DestroyTask(task);
        return;
    }
    // Fire is left on three frames out of four, at the position before this frame's move and with
    // 70 percent of the blob's velocity.
    if (w->userWord % 4 != 0) {
        g_blobFire.position = w->position;
        g_blobFire.velocity = {v.x * 0.7f, v.y * 0.7f, v.z * 0.7f};
        CreateFireEx(&g_blobFire);
    }
    v.x *= kBlobDrag;
    v.z *= kBlobDrag;
    // Drag and fall balance at about -3.33 (0.1 / 0.03), which caps the falling speed.
    v.y = v.y * kBlobDrag - kFall;
    w->position.x += v.x;
    w->position.y += v.y;
    w->position.z += v.z;
    w->angle.x += m->words[0].i;
    w->angle.z += m->words[2].i;
    DrawFlyingPiece(task);
}

void CreateEruptionSpark(Task* eruption) {
    SpriteTask* s = CreateSpriteTask(EmberPool(), EruptionSparkUpdate);
    if (s == nullptr) return;
    TaskWork* w = eruption->work;
    MotionWork* m = eruption->motionWork;
    const VECTOR cam = CameraTaskWork != nullptr ? CameraTaskWork->position : VECTOR{0.0f, 0.0f, 0.0f};
    const int32_t j = Trunc(2048.0f * Random());
    // The sums cancel so that a spin of 0 sends the ember out on the side facing the camera,
    // within about 5.6 degrees either way from the random part. A missing camera counts as one at
    // the origin.
    const int32_t c =
        m->words[EruptSpin].i + j - 0x4400 - HeadingOf(cam.x - w->position.x, cam.z - w->position.z);
    s->velocity = {hxCos(c) * 0.8f, 5.5f + 2.0f * Random(), -hxSin(c) * 0.8f};
    s->position = {w->position.x + hxCos(c) * 10.0f, w->position.y, w->position.z - hxSin(c) * 10.0f};
    s->scale = 0.4f;
    s->framePosition = 2.0f * Random();
    s->alpha = 1.0f;
    s->red = 1.0f;
    s->green = s->blue = 0.8f;
    s->angle = -4096 + Trunc(8192.0f * Random());
    int32_t& spin = m->words[EruptSpin].i;
    spin += 8192;
    // The spin goes 0, 8192, -8192 and round again, so successive embers leave toward the camera,
    // 45 degrees to one side and 45 degrees to the other.
    if (spin > 8192) spin = -8192;
}

void EruptionSparkUpdate(SpriteTask* sprite, SpritePool* pool) {
    const int32_t frames =
        pool != nullptr && pool->type != nullptr ? static_cast<int16_t>(pool->type->frameCount) : 1;
    // The animation advances 0.4 of a picture per update. Once it runs past the last picture, the
    // index is pulled back into range before the sprite is freed.
    sprite->frame = static_cast<int16_t>(std::floor(sprite->framePosition));
    if (sprite->frame >= frames) {
        sprite->frame = static_cast<int16_t>(frames - 1);
        FreeSpriteTask(sprite);
        return;
    }
    sprite->framePosition += 0.4f;
    VECTOR& v = sprite->velocity;
    v.x *= 0.95f;
    v.z *= 0.95f;
    // The upward speed settles at 0.4 (0.02 / 0.05) instead of 0, so embers keep drifting up after
    // their first jump.
    v.y = v.y * 0.95f + 0.02f;
    sprite->position.x += v.x;
    sprite->position.y += v.y;
    sprite->position.z += v.z;
    sprite->scale += 0.005f;
}

void CreateEruptionDebris(Task* task) {
    Task* d = CreateChildTask(kDebrisFlags, EruptionDebrisExec, task);
    if (d == nullptr) return;
    TaskWork* w = d->work;
    MotionWork* m = d->motionWork;
    d->display = DrawEruptionDebris;
    w->userWord = 0;
    m->words[0].i = -1024 + Trunc(512.0f * Random());
    m->words[2].i = -1024 + Trunc(512.0f * Random());
    const int32_t c = Trunc(65536.0f * Random());
    const float r = Random();
    // The same r scales both the outward speed and the start offset, so pieces that begin near the
    // middle rise almost straight and outer ones drift further out.
    m->speed = {hxCos(c) * 0.1f * r, 3.0f * (1.0f + 0.2f * Random()), hxSin(c) * 0.1f * r};
    const VECTOR& at = task->work->position;
    w->position = {at.x + hxCos(c) * 4.0f * r, at.y, at.z + hxSin(c) * 4.0f * r};
    w->angle = {0, 0, 0};
    m->words[6].f = 3.0f * (0.8f + 0.2f * Random());
    const float shade = -0.5f * Random();
    m->words[3].f = 1.0f;
    m->words[4].f = m->words[5].f = shade;
    m->words[7].f = 0.0f;
}

void EruptionDebrisExec(Task* task) {
    TaskWork* w = task->work;
    MotionWork* m = task->motionWork;
    const MotionWork* parent = task->parent != nullptr ? task->parent->motionWork : nullptr;
    // The parent is tested before its column height is read below; debris without a parent ends at
    // once.
    if (++w->userWord > kDebrisLife || parent == nullptr) {
        DestroyTask(task);
        return;
    }
    VECTOR& v = m->speed;
    v.x *= 0.98f;
    v.y *= 0.98f;
    v.z *= 0.98f;
    w->position.x += v.x;
    w->position.y += v.y;
    w->position.z += v.z;
    w->angle.x += m->words[0].i;
    w->angle.y += m->words[1].i;
    w->angle.z += m->words[2].i;
    // words[7] sums the climb since launch, and the piece ends when that passes the parent's
    // column height. At the slowest launch speed, 3.0, and a full column of 100, this happens on
    // frame 57, well before kDebrisLife.
    m->words[7].f += v.y;
    if (m->words[7].f > parent->words[EruptColumn].f) {
        DestroyTask(task);
        return;
    }
    DrawEruptionDebris(task);
}

void DrawEruptionDebris(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const MotionWork* m = task->motionWork;
    if (IsSphereVisible(&w->position, 8.0f) == 0) return;
    const float size = m->words[6].f;
    SetMaterialARGB(1.0f, m->words[3].f, m->words[4].f, m->words[5].f);
    SetTexList(GetKaldrethArt().objectTexList);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    RotateAnglesZXY(&w->angle);
    hxScale(nullptr, size, size, size);
    DrawObjectClip(GetKaldrethArt().debris, size);
    hxPopMatrix1();
    // The material goes back to plain values, so the red tint does not carry over to whatever is
    // drawn next.
    SetMaterialARGB(1.0f, 0.0f, 0.0f, 0.0f);
}

void DrawEruption(const MotionWork* m, const TaskWork* w) {
    if (DrawsSkipped() || IsSphereVisible(&w->position, 50.0f) == 0) return;
    const KaldrethArt& art = GetKaldrethArt();
    SetMaterialARGB(1.0f, m->words[EruptTintRed].f, m->words[EruptTintGreen].f, m->words[EruptTintBlue].f);
    SetTexList(art.objectTexList);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y + 6.0f, w->position.z);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    hxScale(nullptr, 0.8f, 0.8f, 0.8f);
    // Each rock gets its own push and pop, so its place, turn and scale do not build up on the
    // next rock, while the crater's transform outside stays in force for both rings.
    auto ring = [](const EruptionRock* rocks, MODEL* model) {
        for (int32_t i = 0; i < kEruptionRingRocks; ++i) {
            const EruptionRock& r = rocks[i];
            hxPushCurrentMatrix();
            hxTranslate(nullptr, r.position.x, r.position.y, r.position.z);
            if (r.rotZ != 0) hxRotateZ(nullptr, r.rotZ);
            if (r.rotX != 0) hxRotateX(nullptr, r.rotX);
            if (r.rotY != 0) hxRotateY(nullptr, r.rotY);
            hxScale(nullptr, r.scale.x, r.scale.y, r.scale.z);
            // A rock may be stretched unevenly, so its largest axis is the size given for
            // clipping.
            DrawModelClip(model, std::fmax(r.scale.x, std::fmax(r.scale.y, r.scale.z)));
            hxPopMatrix1();
        }
    };
    ring(art.ringA, art.eruptionRockA);
    ring(art.ringB, art.eruptionRockB);
    hxPopMatrix1();
    SetMaterialARGB(1.0f, 0.0f, 0.0f, 0.0f);
}

void DrawFlyingPiece(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const OBJECT* object = static_cast<const OBJECT*>(w->user1.p);
    // The early exits come before the matrix push, which keeps pushes and pops paired.
    if (object == nullptr || object->model == nullptr || IsSphereVisible(&w->position, 40.0f) == 0) return;
    const float size = w->scale.x;
    SetTexList(GetKaldrethArt().objectTexList);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.z != 0) hxRotateZ(nullptr, w->angle.z);
    if (w->angle.x != 0) hxRotateX(nullptr, w->angle.x);
    hxScale(nullptr, size, size, size);
    DrawModelClip(object->model, size);
    hxPopMatrix1();
}
