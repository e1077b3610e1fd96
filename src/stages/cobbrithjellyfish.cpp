/*
 * Keeps an array of jellyfish in the box's own frame, moves them and draws them as sprites.
 * JellyfishInit allocates and scatters the array, then JellyfishExec works out how many to show
 * from the camera distance, draws those and steers the same ones. Everything hangs on that count:
 * entries past it are neither drawn nor moved. Camera and player points go through ToLocal before
 * they are compared with a jellyfish, because positions are stored relative to the turned box. An
 * unseen swarm stands still, and its frame counter stops too.
 */
#include "stages/cobbrithjellyfish.h"

#include "collision/camera.h"
#include "content/cobbrithtankart.h"
#include "gameheap.h"
#include "host/random.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/matrix.h"
#include "lib3d/trig.h"
#include "player/playertables.h"
#include "render/draw3d.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "stages/footprints.h"
#include "stages/levelstate.h"
#include "task.h"

#include <algorithm>
#include <cmath>

namespace {

// The fade span is the far margin less the near one, 300 - 85 = 215, so the shown count meets the
// full count at the near edge without a jump. Change the three together.
constexpr float kFarMargin = 300.0f, kNearMargin = 85.0f, kFadeSpan = 215.0f;
constexpr float kViewMargin = 16.0f, kDrawMargin = 10.0f;
constexpr float kFleeReach = 30.0f, kFleeSpeed = 0.3f, kAwakeReach = 80.0f;
// The stillness limit is a squared speed, that of 0.005 units a run.
constexpr float kStillSq = 0.000025f, kKickSpeed = 0.3f, kWanderChance = 0.083333336f, kWander = 0.02f;
constexpr float kDragXZ = 0.985f, kDragY = 0.91f, kSink = 0.00001f;
constexpr float kEase = 0.05f;
constexpr int32_t kFleeRest = 100, kKickRest = 200;
constexpr int32_t kSpriteFlags = 0x31;
constexpr int32_t kBlendSource = 8, kBlendAdd = 10;

// Word use: userWord the count, value the visible count, user1 the frame counter, user0 the array; scale
// the box's half sizes; angle.y the box's turn.

float Unit() {
    return StageRandomUnit();
}

float Largest(const VECTOR& h) {
    return std::max({h.x, h.y, h.z});
}

float RangeSq(const TaskWork* w) {
    const float r = Largest(w->scale) + kFarMargin;
    return r * r + 10.0f;
}

float Length(const VECTOR& v) {
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

// A world point in the box's frame (relative to the object, turned back by its Y angle).
VECTOR ToLocal(const TaskWork* w, const VECTOR& p) {
    const float dx = p.x - w->position.x, dy = p.y - w->position.y, dz = p.z - w->position.z;
    const float c = hxCos(w->angle.y), s = hxSin(w->angle.y);
    return {dx * c - dz * s, dy, dx * s + dz * c};
}

float DistanceTo(const float* a, const VECTOR& b) {
    const float dx = a[0] - b.x, dy = a[1] - b.y, dz = a[2] - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

int16_t Angle16(float a, float b) {
    return static_cast<int16_t>(hxRadiansToAngle(std::atan2(a, b)));
}

// Needs the count and the array to be set already. With a count of 0 the array may be null, as the
// loop then never touches it.
void Scatter(Task* task) {
    TaskWork* w = task->work;
    auto* fish = static_cast<Jellyfish*>(w->user0.p);
    const float half[3] = {w->scale.x, w->scale.y, w->scale.z};
    for (int32_t i = 0; i < w->userWord; ++i) {
        Jellyfish& j = fish[i];
        j = Jellyfish{};
        for (int32_t a = 0; a < 3; ++a)
            j.position[a] = (Unit() - 0.5f) * 2.0f * half[a];
        // Assigning the whole word also leaves the dormant bit clear, so each jellyfish starts
        // awake.
        j.flags = static_cast<uint16_t>(host::rand() % kJellyfishFrames);
        j.timer = static_cast<int16_t>(Unit() * float(kKickRest));
    }
}

void JellyfishDisplay(Task* task) {
    const TaskWork* w = task->work;
    const auto* fish = static_cast<const Jellyfish*>(w->user0.p);
    const CobbrithTankArt& art = GetCobbrithTankArt();
    if (DrawsSkipped() || fish == nullptr || art.jellyfish == nullptr) return;
    // The half diagonal reaches the box's corners at any turn: half sizes 20, 10 and 20 give 30,
    // plus the margin.
    if (IsSphereVisibleXYZ(w->position.x, w->position.y, w->position.z, Length(w->scale) + kDrawMargin) == 0)
        return;
    SetBlendMode(0, kBlendSource);
    SetBlendMode(1, kBlendAdd);
    SetTexList(art.jellyfishTexList);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateY(nullptr, w->angle.y);
    SpriteRecord* sprite = art.jellyfish;
    for (uint32_t i = 0; i < w->value; ++i) {
        const Jellyfish& j = fish[i];
        sprite->pos = {j.position[0], j.position[1], j.position[2]};
        sprite->ang = j.spin;
        // The mask takes the sprite frame and drops the dormant bit, 0x10, which shares the word.
        DrawSprite3D(sprite, j.flags & 0xF, kSpriteFlags);
    }
    hxPopMatrix1();
}

void Steer(Jellyfish& j, const TaskWork* w, int32_t t, const VECTOR& camera) {
    const float half[3] = {w->scale.x, w->scale.y, w->scale.z};
    j.timer = j.timer >= 2 ? static_cast<int16_t>(j.timer - 1) : 0;
    for (int32_t a = 0; a < 3; ++a) {
        const float p = j.position[a] + j.velocity[a];
        // On a hit the axis only reverses and doesn't move this run, so the position stays inside:
        // at 9.9 with speed 0.3 and half size 10, 10.2 is refused and the speed becomes -0.3. A
        // half size of 0 means no movement on that axis.
        if (std::fabs(p) >= half[a])
            j.velocity[a] = -j.velocity[a];
        else
            j.position[a] = p;
    }
    // Vertical speed dies much faster: after ten runs about 39 percent of it is left, against 86
    // percent of the horizontal speed.
    j.velocity[0] *= kDragXZ;
    j.velocity[1] = (j.velocity[1] + kSink) * kDragY;
    j.velocity[2] *= kDragXZ;
    // Movement, bounce and drag have already run, so a dormant jellyfish still drifts. One within
    // 80 of the camera wakes and can steer in the same run.
    if ((j.flags & kJellyfishDormant) != 0) {
        if (DistanceTo(j.position, camera) <= kAwakeReach) {
            j.flags &= static_cast<uint16_t>(~kJellyfishDormant);
        } else {
            if (t % 8 == 0) return;
            t /= 8;
        }
    }
    // A decision needs both its turn in the 16-step cycle and a timer that has run out. Fleeing
    // comes first, then a kick for one that has nearly stopped, and only one that is still moving
    // far from the camera goes dormant.
    if ((t & 15) == 0 && j.timer == 0) {
        const TaskWork* p = PlayerTaskWorks[0];
        const VECTOR player = p != nullptr ? ToLocal(w, p->position) : VECTOR{1e9f, 1e9f, 1e9f};
        const float away[3] = {j.position[0] - player.x, j.position[1] - player.y, j.position[2] - player.z};
        const float d = std::sqrt(away[0] * away[0] + away[1] * away[1] + away[2] * away[2]);
        const float v2 =
            j.velocity[0] * j.velocity[0] + j.velocity[1] * j.velocity[1] + j.velocity[2] * j.velocity[2];
        if (p != nullptr && d < kFleeReach) {
            // Replaces the velocity with one of length 0.3 pointing away from the player. At
            // distance 0 there is no direction, so it stops instead of dividing by zero.
            for (int32_t a = 0; a < 3; ++a)
                j.velocity[a] = d > 0.0f ? kFleeSpeed * away[a] / d : 0.0f;
            j.timer = static_cast<int16_t>(Unit() * float(kFleeRest));
        } else if (v2 <= kStillSq) {
            j.timer = static_cast<int16_t>(Unit() * float(kKickRest));
            for (float& v : j.velocity)
                v += (Unit() - 0.5f) * 2.0f * kKickSpeed;
        } else if (DistanceTo(j.position, camera) > kAwakeReach) {
            j.flags |= kJellyfishDormant;
        }
        if (Unit() < kWanderChance) {
            j.velocity[0] += (Unit() - 0.5f) * 2.0f * kWander;
            j.velocity[2] += (Unit() - 0.5f) * 2.0f * kWander;
            j.velocity[1] += (Unit() - 0.5f) * kWander;
        }
    }
    if ((t & 7) == 0 && j.velocity[2] != 0.0f) {
        // The absolute value keeps the pitch within a quarter turn either way, whichever way the
        // jellyfish travels along z.
        j.pitch = static_cast<int16_t>(-Angle16(j.velocity[1], std::fabs(j.velocity[2])));
        j.heading = Angle16(j.velocity[0], j.velocity[2]);
    }
    // Narrowing the difference to 16 bits makes the turn take the short way round: from 32512 to
    // -32512 it is 512, not -65024, and a twentieth of that adds 25. Differences under 20 truncate
    // to 0, so the angle can stop slightly short.
    j.spin =
        static_cast<int16_t>(j.spin + static_cast<int32_t>(static_cast<int16_t>(j.pitch - j.spin) * kEase));
    j.turn =
        static_cast<int16_t>(j.turn + static_cast<int32_t>(static_cast<int16_t>(j.heading - j.turn) * kEase));
}

void JellyfishExec(Task* task) {
    TaskWork* w = task->work;
    if (CheckRangeOutDist(task, RangeSq(w)) != 0) return;
    if (GetPendingLogicSteps() != 0) return;
    if (IsSphereVisibleXYZ(w->position.x, w->position.y, w->position.z, Length(w->scale) + kViewMargin) == 0)
        return;
    // Without a camera the distance is 0, so the full count is shown.
    const VECTOR camera = CameraTaskWork != nullptr ? CameraTaskWork->position : w->position;
    const float dx = camera.x - w->position.x, dy = camera.y - w->position.y, dz = camera.z - w->position.z;
    w->value = static_cast<uint32_t>(
        JellyfishVisibleCount(w->userWord, Largest(w->scale), std::sqrt(dx * dx + dy * dy + dz * dz)));
    JellyfishDisplay(task);
    auto* fish = static_cast<Jellyfish*>(w->user0.p);
    const VECTOR local = ToLocal(w, camera);
    const int32_t visible = static_cast<int32_t>(w->value);
    for (int32_t i = 0; fish != nullptr && i < visible; ++i)
        Steer(fish[i], w, (visible - i) + static_cast<int32_t>(w->user1.u & 0xFFFF) - 1, local);
    w->user1.u = (w->user1.u + 1) & 0xFFFF;
}

} // namespace

int32_t JellyfishVisibleCount(int32_t count, float m, float distance) {
    if (distance <= m + kNearMargin) return count;
    // With a count of 40, a largest half size of 50 and a distance of 242.5, the share is (350 -
    // 242.5) / 215 = 0.5, so 20 are shown. From 350 on it is 0.
    return static_cast<int32_t>(float(count) * std::max(0.0f, (m + kFarMargin - distance) / kFadeSpan));
}

int32_t GetJellyfishCount(const Task* task) {
    // The routine pointer is what identifies a swarm. Another task's words may mean something
    // else, so they aren't read.
    return task != nullptr && task->exec == JellyfishExec ? task->work->userWord : 0;
}

int32_t GetJellyfishVisible(const Task* task) {
    return task != nullptr && task->exec == JellyfishExec ? static_cast<int32_t>(task->work->value) : 0;
}

Jellyfish* GetJellyfish(Task* task) {
    return task != nullptr && task->exec == JellyfishExec ? static_cast<Jellyfish*>(task->work->user0.p)
                                                          : nullptr;
}

void JellyfishInit(Task* task) {
    TaskWork* w = task->work;
    // Returns before the allocation, so a swarm out of range takes no array.
    if (CheckRangeOutDist(task, RangeSq(w)) != 0) return;
    task->exec = JellyfishExec;
    task->display = JellyfishDisplay;
    task->destructor = FreeMainWorkBlock;
    const int32_t count = w->angle.z & 0xFF;
    w->value = 0;
    w->user1.u = 0;
    w->user0.p = count > 0 ? GameMalloc(sizeof(Jellyfish) * size_t(count)) : nullptr;
    // An array the heap cannot give leaves an empty swarm.
    w->userWord = static_cast<int16_t>(w->user0.p != nullptr ? count : 0);
    Scatter(task);
}
