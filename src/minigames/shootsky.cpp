/*
 * Draws the sky dome, a two-layer sea and drifting clouds for the shooting levels. The sky task
 * creates the sea as its child, runs it, then takes its own position from player 1, and its draw
 * function draws the sea before the dome. One scroll byte moves the sea's texture, and the draws
 * set a separate clip range and depth compare that are put back before they return. Clouds belong
 * to a second task, which creates them at random; each counts down its own life and is placed
 * relative to the camera and the player's heading.
 */
#include "minigames/shootsky.h"

#include "collision/camera.h"
#include "content/shootart.h"
#include "fenwold/display.h"
#include "gamedraw.h"
#include "host/random.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/levelfog.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "minigames/shootstate.h"
#include "objects/explosions.h"
#include "player/playertables.h"
#include "render/RenderStates.h"
#include "render/texlist.h"
#include "task.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kBelow = 4000.0f;
constexpr VECTOR kSeaScale{24.0f, 1.0f, 26.0f};
// Equal to the largest axis of kSeaScale, so the clip test covers the scaled model; change the two
// together.
constexpr float kSeaClipScale = 26.0f;
constexpr float kLayerRise = 2000.0f, kLayerAlpha = -0.7f;
constexpr int32_t kSeaScrollStep = 2;
constexpr int16_t kUvSpan = 1024;
// Added to the sky's position, which is already kBelow under the player. The flare therefore sits
// 36818.02 - 4000 = 32818.02 above the player.
constexpr VECTOR kSunOffset{-4049.08f, 28818.02f + 8000.0f, -4425.56f};
constexpr int32_t kDepthAlways = 7;
constexpr int32_t kAct1Colours[3] = {0x002010, 0x103042, 0x304486};

constexpr int32_t kCloudChance = 20; // in 100
constexpr float kCloudSpread = 1000.0f, kCloudStartZ = 2000.0f;
constexpr int32_t kCloudFace = 0xC000;

uint8_t g_seaV = 0;

// Any value other than 1 falls back to 0, so the result can index the two-variant art tables
// directly.
int32_t Variant() {
    return ShootState.skyVariant == 1 ? 1 : 0;
}

// With generator values 0 to 32767 the result is at least 0 and stays below 1.
float Uniform() {
    return static_cast<float>(host::rand()) / 32768.0f;
}

// The sky and the sea both call this in the same frame, so they keep the same origin. While the
// game closes, or with no player, they rest as if the player stood at the origin.
void Follow(TaskWork* w) {
    const TaskWork* player = PlayerTaskWorks[0];
    if (IsShootGameClosing() != 0 || player == nullptr)
        w->position = {0.0f, -kBelow, 0.0f};
    else
        w->position = {player->position.x, player->position.y - kBelow, player->position.z};
}

// Writes the four corners of the first meshset in place, so that meshset needs at least four uv
// entries. All corners shift together and the span stays 1024: v 254 gives 254 and 1278. The
// largest sum, 255 + 1024, fits an int16_t.
void ScrollSea(OBJECT* sea, uint8_t u, uint8_t v) {
    if (sea == nullptr || sea->model == nullptr || sea->model->meshsetCount == 0) return;
    MESHSET_UV* uv = sea->model->meshsets[0].uvs;
    if (uv == nullptr) return;
    const auto u0 = static_cast<int16_t>(u), v0 = static_cast<int16_t>(v);
    uv[0] = {u0, v0};
    uv[1] = {u0, static_cast<int16_t>(v0 + kUvSpan)};
    uv[2] = {static_cast<int16_t>(u0 + kUvSpan), v0};
    uv[3] = {static_cast<int16_t>(u0 + kUvSpan), static_cast<int16_t>(v0 + kUvSpan)};
}

void SetSkyClip() {
    SetNearFarClip(StageViewSettings.skyClipNear, StageViewSettings.skyClipFar);
}
void SetNormalClip() {
    SetNearFarClip(StageViewSettings.clipNear, StageViewSettings.clipFar);
}

} // namespace

uint8_t ShootSeaScroll() {
    return g_seaV;
}

void ShootSeaExec(Task* task) {
    TaskWork* w = task->work;
    Follow(w);
    // The cast wraps the byte, so 0 is followed by 254.
    g_seaV = static_cast<uint8_t>(g_seaV - kSeaScrollStep);
    w->userByte = g_seaV;
    ScrollSea(GetShootArt().sea[Variant()], 0, g_seaV);
}

void ShootSeaDraw(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const TaskWork* player = PlayerTaskWorks[0];
    OBJECT* sea = GetShootArt().sea[Variant()];
    SetSkyClip();
    SuspendFog();
    SetLevelTexList();
    // The lower layer goes first and the tinted one, 2000 higher, is laid over it. That second
    // layer is still 2000 below the player.
    for (int32_t layer = 0; layer < 2; ++layer) {
        hxPushCurrentMatrix();
        hxTranslate(nullptr, w->position.x, w->position.y + (layer == 0 ? 0.0f : kLayerRise), w->position.z);
        hxScaleV(nullptr, &kSeaScale);
        if (player != nullptr) hxRotateY(nullptr, player->angle.y);
        if (layer == 1) SetMaterialARGB(kLayerAlpha, 0.0f, 0.0f, 0.0f);
        DrawObjectClip(sea, kSeaClipScale);
        // The material colour is shared drawing state; without this reset the tint would carry
        // over into later draws.
        if (layer == 1) ResetMaterialColor();
        hxPopMatrix1();
    }
    SetNormalClip();
    if (Variant() == 0)
        SetBackgroundColor(kAct1Colours[0], kAct1Colours[1], kAct1Colours[2]);
    else
        SetBackgroundColor(0, 0, 0);
}

void ShootSkyExec(Task* task) {
    TaskWork* w = task->work;
    // The start step falls through into the running step, so the sky is placed and drawn in its
    // first frame too.
    if (w->mode == kShootSkyStart) {
        task->display = ShootSkyDraw;
        g_seaV = 0;
        // The sea has no display of its own: the sky's draws it first, in logic and in frozen frames alike.
        CreateChildTask(kTaskFlagTaskWork, ShootSeaExec, task);
        w->mode = kShootSkyRunning;
    }
    // Children run before the draw below, so the sea's position and texture offset are this
    // frame's when it is drawn.
    RunChildTasks(task);
    Follow(w);
    ShootSkyDraw(task);
}

void ShootSkyDraw(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    SetDepthCompare(kDepthAlways);
    // The first child is taken to be the sea. Another child made on this task could take that
    // place and be drawn as the sea. The depth compare set above holds for the sea and the dome
    // alike.
    if (task->child != nullptr) ShootSeaDraw(task->child);
    SetSkyClip();
    SuspendFog();
    SetLevelTexList();
    hxPushCurrentMatrix();
    hxTranslateV(nullptr, &w->position);
    hxScaleV(nullptr, &StageViewSettings.skyScale);
    const VECTOR& s = StageViewSettings.skyScale;
    // The clip test takes one factor, so the largest axis is used: a scale of {2, 1, 3} gives 3,
    // and no stretched part falls outside it.
    DrawObjectClip(GetShootArt().dome[Variant()], std::max({s.x, s.y, s.z}));
    hxPopMatrix1();
    ResetDepthCompare();
    // The flare belongs to variant 0 only and is left out while the game closes, when the sky no
    // longer follows the player.
    if (Variant() == 0 && IsShootGameClosing() == 0) {
        const VECTOR sun{w->position.x + kSunOffset.x, w->position.y + kSunOffset.y,
                         w->position.z + kSunOffset.z};
        DrawLensFlare(&sun);
    }
    SetNormalClip();
}

void ShootCloudSpawnerExec(Task* task) {
    if (task->work->mode == kShootSkyStart) task->work->mode = kShootSkyRunning;
    // Integer arithmetic: values up to 6553 give 19 or less and pass, 6554 gives 20 and fails, so
    // about one frame in five makes a cloud.
    if (host::rand() * 100 / 32768 < kCloudChance) {
        if (Task* c = CreateChildTask(kTaskFlagTaskWork, ShootCloudExec, task)) {
            TaskWork* w = c->work;
            w->position = {Uniform() * 2.0f * kCloudSpread - kCloudSpread,
                           Uniform() * 2.0f * kCloudSpread - kCloudSpread, kCloudStartZ};
            w->scale.x = 0.1f + Uniform();
            w->angle = {kCloudFace, 0, 0};
            w->scale.y = 30.0f + Uniform() * 50.0f;                                                  // speed
            // Needs the speed set just above. At speed 50 the life is 30, which allows 29 moves: z
            // goes from 2000 to 550. For every speed from 30 to 80 the cloud ends before it
            // reaches z 0.
            w->userWord = static_cast<int16_t>(1000.0f / w->scale.y + 10.0f);                        // life
            w->userByte = static_cast<uint8_t>(std::min(2, static_cast<int32_t>(Uniform() * 3.0f))); // kind
            w->scale.z = -1.0f; // alpha offset
            c->display = ShootCloudDraw;
        }
    }
    RunChildTasks(task);
}

void ShootCloudExec(Task* task) {
    TaskWork* w = task->work;
    if (--w->userWord <= 0) {
        DestroyTask(task);
        return;
    }
    w->position.z -= w->scale.y;
    ShootCloudDraw(task);
    // Raised after the draw, so the first draw uses -1. The longest life is 43 frames, so the
    // offset ends near -0.58 and the cloud never reaches the limit of 0.
    w->scale.z = std::fmin(0.0f, w->scale.z + 0.01f);
}

void ShootCloudDraw(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const TaskWork* player = PlayerTaskWorks[0];
    // The camera gives the origin in play; player 1 replaces it while the game closes or when
    // there is no camera task. The heading comes from the player in both cases, so both pointers
    // are needed below.
    const TaskWork* base = IsShootGameClosing() != 0 || CameraTaskWork == nullptr ? player : CameraTaskWork;
    if (base == nullptr || player == nullptr) return;
    SetLevelTexList();
    hxPushCurrentMatrix();
    hxTranslateV(nullptr, &base->position);
    // Turning before the cloud's own offset is applied makes its z axis follow the plane's
    // heading, so clouds stream past along the flight direction and not along a world axis.
    hxRotateYXZ(nullptr, player->angle.x, player->angle.y, player->angle.z);
    hxTranslateV(nullptr, &w->position);
    hxRotateYXZ(nullptr, w->angle.x, w->angle.y, w->angle.z);
    hxScale(nullptr, w->scale.x, w->scale.x, w->scale.x);
    SetMaterialARGB(w->scale.z, 0.0f, 0.0f, 0.0f);
    LateDrawObjectClip(GetShootArt().clouds[Variant()][std::min<int32_t>(w->userByte, 2)], 0, w->scale.x);
    ResetMaterialColor();
    hxPopMatrix1();
}
