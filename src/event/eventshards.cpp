// The shard gathering effect.
#include "event/eventshards.h"

#include "collision/camera.h"
#include "content/modules.h"
#include "gamedraw.h"
#include "gameheap.h"
#include "gamestate.h"
#include "host/random.h"
#include "lib3d/controlflags.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "player/playertables.h"
#include "task.h"
#include "taskhandle.h"

#include <cmath>

namespace {

constexpr int32_t kLevel = 5;
// Indexed by the phase in the task's mode. Because kShardPhaseDone sizes the array, ShardExec has
// to return before indexing once that phase is reached.
constexpr int32_t kPhaseFrames[kShardPhaseDone] = {60, 60, 90, 180, 90};
constexpr VECTOR kAltar = {-2.9f, -162.18f, 2149.59f};
// Added along world axes, so the glow and ring do not swing round when the player turns.
constexpr VECTOR kAbovePlayer = {0.0f, 4.0f, -4.0f};
// Shrinks the altar-sized ring to fit round the player: a radius of 50 becomes 1.5 and a height of
// 80 becomes 2.4.
constexpr float kRingScale = 0.03f;
constexpr float kShardSize = 0.5f;
constexpr int32_t kShardObject = 20;
constexpr int32_t kGlowObject = 21;
constexpr float kGlowLift = 3.0f, kGlowScale = 0.7f;
constexpr float kAltarLift = 28.8f, kAltarScale = 6.5f;
constexpr uint32_t kSortedFlags = 0;

struct Shard {
    VECTOR position;
    float radius;
    float height;
    int32_t angle;
};

// Owned by the task through user0. The shards are a second allocation, and ShardRelease frees
// both.
struct ShardWork {
    Shard* shards;
    int32_t count;
    VECTOR centre;
    float glow;
    float size;
    uint16_t timer;
};

TaskHandle g_slot;

// The result stays below 1 as long as host::rand returns at most 32767.
float Rand01() {
    return static_cast<float>(host::rand()) / 32768.0f;
}

ShardWork* WorkOf(Task* task) {
    return task != nullptr && task->work != nullptr ? static_cast<ShardWork*>(task->work->user0.p) : nullptr;
}

VECTOR PlayerPosition() {
    const TaskWork* p = PlayerTaskWorks[0];
    return p != nullptr ? p->position : VECTOR{0.0f, 0.0f, 0.0f};
}

// Angles count 65536 to a full turn. The ring is worked out from the player's current position, so
// it follows a moving player.
VECTOR Ring(const VECTOR& p, const Shard& s) {
    return {p.x + kRingScale * s.radius * hxSin(s.angle), p.y + kAbovePlayer.y + kRingScale * s.height,
            p.z + kAbovePlayer.z + kRingScale * s.radius * hxCos(s.angle)};
}

// Turns the current matrix so that its z axis points at the camera; it must already be moved to
// the point. A camera straight along +x gives a y angle of 16384, a quarter turn. Without a camera
// task the matrix stays as it is.
void FaceCamera(const VECTOR& at) {
    if (CameraTaskWork == nullptr) return;
    const VECTOR& c = CameraTaskWork->position;
    const float ex = c.x - at.x, ey = c.y - at.y, ez = c.z - at.z;
    const auto y = static_cast<int32_t>(std::atan2(ex, ez) * 32768.0f / 3.14159265f);
    const auto x =
        static_cast<int32_t>(std::atan2(-ey, std::sqrt(ex * ex + ez * ez)) * 32768.0f / 3.14159265f);
    if (y != 0) hxRotateY(nullptr, y);
    if (x != 0) hxRotateX(nullptr, x);
}

void DrawGlow(const VECTOR& at, float lift, float scale, float glow) {
    const float colour[4] = {1.0f, 0.0f, 2.0f * glow, 0.6f * glow};
    const uint32_t saved = hxGetControlFlags();
    SetMaterialColor(colour);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, at.x, at.y, at.z);
    FaceCamera(at);
    // After FaceCamera local z runs towards the camera, so this shift brings the glow in front of
    // its point. Moved ahead of the turn, it would shift along world z instead.
    hxTranslate(nullptr, 0.0f, 0.0f, lift);
    hxScale(nullptr, scale, scale, scale);
    hxSetControlFlags(kCtrlConstantColor);
    DrawModelPolySortedClip(GetLinkedObject(kGlowObject)->model, kSortedFlags, scale);
    hxSetControlFlags(saved);
    hxPopMatrix1();
    ResetMaterialColor();
}

void DrawShards(const ShardWork& s) {
    // One pulse lasts 32 counts of playTime (65536 / 2048), and b swings between 0 and 1.
    const float b = (1.0f + hxSin(static_cast<int32_t>(GetGameState().playTime * 2048u))) / 2.0f;
    const float colour[4] = {1.0f, 0.0f, 2.0f * b, 0.6f * b};
    const uint32_t saved = hxGetControlFlags();
    hxSetControlFlags(kCtrlConstantColor);
    SetMaterialColor(colour);
    for (int32_t i = 0; i < s.count; ++i) {
        const VECTOR& p = s.shards[i].position;
        hxPushCurrentMatrix();
        hxTranslate(nullptr, p.x, p.y, p.z);
        hxScale(nullptr, s.size, s.size, s.size);
        DrawObjectPolySortedClip(GetLinkedObject(kShardObject), kSortedFlags, s.size);
        // Turned only after the shard itself is drawn, so just the glow faces the camera. The
        // shard's scale is still in force: at size 0.5 the lift comes to 1.5 and the glow scale to
        // 0.35, which is why the clip scale is multiplied by the size.
        FaceCamera(p);
        hxTranslate(nullptr, 0.0f, 0.0f, kGlowLift);
        hxScale(nullptr, kGlowScale, kGlowScale, kGlowScale);
        DrawModelPolySortedClip(GetLinkedObject(kGlowObject)->model, kSortedFlags, kGlowScale * s.size);
        hxPopMatrix1();
    }
    hxSetControlFlags(saved);
    ResetMaterialColor();
}

// Moves the effect on by one frame, then draws it. The timer runs from 0 to one below the phase's
// length, so d / span never quite reaches 1.
void ShardExec(Task* task) {
    ShardWork* s = WorkOf(task);
    if (s == nullptr) return;
    // A reference into the task's work, so the increment below also changes what EV_ShardPhase
    // reports.
    uint8_t& phase = task->work->mode;
    if (phase >= kShardPhaseDone) return;
    const VECTOR p = PlayerPosition();
    const float d = static_cast<float>(s->timer);
    const float span = static_cast<float>(kPhaseFrames[phase]);
    switch (phase) {
    case 0:
        s->centre = {p.x + kAbovePlayer.x, p.y + kAbovePlayer.y, p.z + kAbovePlayer.z};
        s->glow = d / span;
        break;
    case 1:
        for (int32_t i = 0; i < s->count; ++i)
            s->shards[i].position = Ring(p, s->shards[i]);
        s->centre = {p.x + kAbovePlayer.x, p.y + kAbovePlayer.y, p.z + kAbovePlayer.z};
        s->glow = 1.0f - d / span;
        s->size = kShardSize;
        break;
    case 2: {
        // Fast start, soft landing: halfway through, at frame 45 of 90, m is already 0.75. At m =
        // 0 the shards are on the player's ring, so phase 1 runs on without a jump.
        const float m = 1.0f - (1.0f - d / span) * (1.0f - d / span);
        for (int32_t i = 0; i < s->count; ++i) {
            Shard& sh = s->shards[i];
            const VECTOR a = Ring(p, sh);
            const VECTOR e = {sh.radius * hxSin(sh.angle) + kAltar.x, sh.height + kAltar.y,
                              sh.radius * hxCos(sh.angle) + kAltar.z};
            sh.position = {a.x + m * (e.x - a.x), a.y + m * (e.y - a.y), a.z + m * (e.z - a.z)};
        }
        s->size = kShardSize + kShardSize * m;
        break;
    }
    case 3: {
        const float f = d / span;
        for (int32_t i = 0; i < s->count; ++i) {
            Shard& sh = s->shards[i];
            // The turn per frame grows with the timer, from 0 to 512 at frame 90 and 1018 at frame
            // 179. It adds to the stored angle, and the cast wraps it within one turn.
            sh.angle = static_cast<uint16_t>(sh.angle + static_cast<int32_t>(d * 1024.0f / span));
            // Starts at the full ring where phase 2 ends. Halfway through, the radius is down to
            // 0.55 of its value but the height only to 0.75, so shards close in first and drop
            // later.
            sh.position = {(1.0f - 0.9f * f) * sh.radius * hxSin(sh.angle) + kAltar.x,
                           (1.0f - f * f) * sh.height + kAltar.y,
                           (1.0f - 0.9f * f) * sh.radius * hxCos(sh.angle) + kAltar.z};
        }
        break;
    }
    default:
        // Half a sine turn: the glow starts at 0.5, peaks at 1 on frame 45 and falls back towards
        // 0.5.
        s->glow = (1.0f + hxSin(static_cast<int32_t>(d * 32768.0f / span))) / 2.0f;
        break;
    }
    if (++s->timer >= kPhaseFrames[phase]) {
        ++phase;
        s->timer = 0;
    }
    // Checked after the timer has moved, so skipped draws do not slow the effect down.
    if (DrawsSkipped()) return;
    const uint8_t drawn = static_cast<uint8_t>(phase < kShardPhaseDone ? phase : kShardPhaseDone);
    if (drawn >= 1 && drawn <= 3) DrawShards(*s);
    if (drawn <= 1) DrawGlow(s->centre, kGlowLift, kGlowScale, s->glow);
    if (drawn == 4) DrawGlow(kAltar, kAltarLift, kAltarScale, s->glow);
}

// Runs as the task's destructor. The slot is cleared only if it still names this task, because a
// new effect may have taken it since the delete call.
void ShardRelease(Task* task) {
    ShardWork* s = WorkOf(task);
    if (s != nullptr) GameFree(s->shards);
    GameFree(s);
    task->work->user0.p = nullptr;
    if (TaskFromHandle(g_slot) == task) g_slot = TaskHandle{};
}

} // namespace

void EV_CreateShardGathering(int32_t count) {
    if (TaskFromHandle(g_slot) != nullptr) return;
    const int32_t n = count > 0 ? count : 1;
    Task* task = CreateTask(kTaskFlagTaskWork, kLevel, ShardExec);
    if (task == nullptr) return;
    auto* s = static_cast<ShardWork*>(GameCalloc(1, sizeof(ShardWork)));
    auto* shards = static_cast<Shard*>(GameCalloc(static_cast<size_t>(n), sizeof(Shard)));
    // The destructor is not set yet, so both blocks have to be freed here by hand.
    if (s == nullptr || shards == nullptr) {
        GameFree(s);
        GameFree(shards);
        FreeTask(task);
        return;
    }
    host::srand(1);
    for (int32_t i = 0; i < n; ++i) {
        // Radius runs from 10 to 50 and height from 50 to 80. Swapping these two draws would
        // change every shard's shape.
        shards[i].radius = Rand01() * 40.0f + 10.0f;
        shards[i].height = Rand01() * 30.0f + 50.0f;
        // Even spacing, counted down from a full turn: four shards get 65536, 49152, 32768 and
        // 16384. The 64-bit product keeps large counts from overflowing.
        shards[i].angle = static_cast<int32_t>(static_cast<int64_t>(n - i) * 65536 / n);
    }
    *s = ShardWork{shards, n, {}, 0.0f, kShardSize, 0};
    task->work->user0.p = s;
    task->work->userByte = static_cast<uint8_t>(n);
    task->destructor = ShardRelease;
    g_slot = MakeTaskHandle(task);
}

void EV_DeleteShardGathering() {
    if (Task* task = TaskFromHandle(g_slot)) DestroyTask(task);
    // Emptied at once, so a new effect can be created without waiting for the old task's release.
    g_slot = TaskHandle{};
}

int32_t EV_ShardPhase() {
    Task* task = TaskFromHandle(g_slot);
    return task != nullptr ? task->work->mode : -1;
}

float EV_ShardRadius(int32_t i) {
    // A missing effect passes through as null from the handle to WorkOf, so it ends in the same 0
    // as an index out of range.
    const ShardWork* s = WorkOf(TaskFromHandle(g_slot));
    return s != nullptr && i >= 0 && i < s->count ? s->shards[i].radius : 0.0f;
}

float EV_ShardHeight(int32_t i) {
    const ShardWork* s = WorkOf(TaskFromHandle(g_slot));
    return s != nullptr && i >= 0 && i < s->count ? s->shards[i].height : 0.0f;
}
