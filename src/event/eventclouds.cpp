// The cloud field.
#include "event/eventclouds.h"

#include "bosses/ambientfield.h"
#include "content/eventpropart.h"
#include "gamedraw.h"
#include "gameheap.h"
#include "host/random.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/trig.h"
#include "render/draw3d.h"
#include "task.h"
#include "taskhandle.h"
#include "taskmode.h"

namespace {

// A single task runs two layers of cloud particles: its first exec scatters them, and later ones
// follow the camera, update and draw each layer, then set the origins and opacity for the next
// frame. g_clouds holds the state, with one handle for the field in use and another for the task
// that still owns the particle arrays. EV_CreateClouds allocates those arrays and CloudRelease,
// the task's destructor, frees them.
constexpr int32_t kCloudLevel = 5;
constexpr float kDriftSpeed = 5.0f;
constexpr float kBoxSize = 800.0f;
constexpr float kBoxHeight = 200.0f;
constexpr float kSway = 100.0f;
constexpr float kBob = 20.0f;
constexpr int32_t kSwayStep = 256;
constexpr int32_t kBobStep = 512;
constexpr int32_t kCells = 3;
constexpr float kSizeSpread = 0.2f;
constexpr float kWidth = 1.2f, kHeight = 0.8f;
constexpr float kVisible = 0.01f;
constexpr int32_t kBlendSourceAlpha = 8, kBlendOne = 10;
constexpr int32_t kSpriteFlags = 0x33;
constexpr int32_t kDrawMode = 4;

struct CloudState {
    TaskHandle task;  // the slot
    TaskHandle owner; // the task whose arrays the layers hold (still set while a deleted one winds down)
    int32_t count = 0;
    float size = 0.0f;
    AmbientField layers[2] = {};
    SpriteRecord sprite = {};
};

CloudState g_clouds;

float Rand01() {
    return static_cast<float>(host::rand()) / 32768.0f;
}

void Scatter(AmbientField& layer) {
    for (int32_t i = 0; i < layer.count; ++i) {
        AmbientParticle& c = layer.particles[i];
        // Centres the box on the layer's origin: x and z run from -400 to 400, y from -100 to 100.
        c.base = {Rand01() * kBoxSize - kBoxSize / 2, Rand01() * kBoxHeight - kBoxHeight / 2,
                  Rand01() * kBoxSize - kBoxSize / 2};
        c.size = (1.0f - Rand01() * kSizeSpread) * g_clouds.size;
        // A generator value below 32768 keeps Rand01 under 1, so the cell is 0, 1 or 2.
        c.kind = static_cast<int32_t>(Rand01() * kCells);
        c.spin = static_cast<int32_t>(Rand01() * 65536.0f);
        c.phase = c.spin;
    }
}

void DrawLayer(const AmbientField& layer) {
    if (layer.opacity < kVisible || DrawsSkipped() || g_clouds.sprite.texList == nullptr) return;
    SetBlendMode(0, kBlendSourceAlpha);
    // Additive blending gives the same sum in any order, so the clouds need no sorting.
    SetBlendMode(1, kBlendOne);
    for (int32_t i = 0; i < layer.count; ++i) {
        const AmbientParticle& c = layer.particles[i];
        const float a = c.alpha * layer.opacity;
        if (a < kVisible) continue;
        const float colour[4] = {a, 1.0f, 1.0f, 1.0f};
        SetMaterialColor(colour);
        // One shared record is refilled for each cloud; its picture list stays as EV_CreateClouds
        // set it.
        SpriteRecord& s = g_clouds.sprite;
        s.pos = c.world;
        s.sx = kWidth * c.size;
        s.sy = kHeight * c.size;
        s.ang = c.spin;
        LateDrawSprite3D(&s, c.kind, kSpriteFlags, kDrawMode);
    }
    ResetMaterialColor();
}

void CloudExec(Task* task) {
    TaskWork* w = task->work;
    // Scattering waits for the first exec, so the random numbers are drawn then and not in the
    // create call. Nothing is drawn on that frame.
    if (w->mode == kTaskSetUp) {
        for (AmbientField& layer : g_clouds.layers)
            Scatter(layer);
        w->mode = kTaskRunning;
        return;
    }
    for (AmbientField& layer : g_clouds.layers) {
        AmbientFieldFollowCamera(&layer);
        AmbientFieldUpdate(&layer);
        DrawLayer(layer);
    }
    // The task's own position and angles serve as the field's counters, and EV_CloudDrift reads
    // this one back.
    float& drift = w->position.z;
    drift += kDriftSpeed;
    // At 5 units a frame the drift runs through the 800-unit box length in 160 frames, then starts
    // over.
    if (drift >= kBoxSize) drift -= kBoxSize;
    const float sway = kSway * hxCos(w->angle.y);
    // 256 a frame completes a sway in 256 frames; the bob's 512 completes in 128.
    w->angle.y += kSwayStep;
    for (AmbientField& layer : g_clouds.layers) {
        layer.origin.z = drift;
        layer.origin.x = sway;
        layer.opacity = 1.0f;
    }
    // Sine and cosine of one angle keep the layers a quarter turn apart: one is at mid height when
    // the other is at its highest or lowest.
    g_clouds.layers[0].origin.y = kBob * hxSin(w->angle.x);
    g_clouds.layers[1].origin.y = kBob * hxCos(w->angle.x);
    w->angle.x += kBobStep;
}

void CloudRelease(Task* task) {
    // A task that no longer owns the arrays must not free those of a newer field.
    if (TaskFromHandle(g_clouds.owner) != task) return;
    g_clouds.owner = TaskHandle{};
    for (AmbientField& layer : g_clouds.layers) {
        GameFree(layer.particles);
        layer = AmbientField{};
    }
    // EV_DeleteClouds has already emptied the slot, but a task that ends another way still stands
    // in it.
    if (TaskFromHandle(g_clouds.task) == task) g_clouds.task = TaskHandle{};
}

} // namespace

void EV_CreateClouds(float size, int32_t count) {
    if (TaskFromHandle(g_clouds.task) != nullptr) return;
    // Has to happen before the layers are reset below, or the old field's arrays would be lost.
    if (Task* old = TaskFromHandle(g_clouds.owner)) FreeTask(old); // deleted, not yet freed
    Task* task = CreateTask(kTaskFlagTaskWork, kCloudLevel, CloudExec);
    if (task == nullptr) return;
    g_clouds.count = count > 0 ? count : 0;
    g_clouds.size = size;
    // The field's own cloud pictures, unless the scene's field has put its own list on the ambient sprite.
    g_clouds.sprite = AmbientFieldSprite.texList != nullptr ? AmbientFieldSprite : *GetEventCloudSprite();
    for (AmbientField& layer : g_clouds.layers) {
        layer = AmbientField{};
        layer.box = {kBoxSize, kBoxHeight, kBoxSize};
        if (g_clouds.count > 0) {
            layer.particles = static_cast<AmbientParticle*>(
                GameCalloc(static_cast<size_t>(g_clouds.count), sizeof(AmbientParticle)));
            // A failed allocation leaves the layer with no clouds, so the loops over it do
            // nothing.
            layer.count = layer.particles != nullptr ? g_clouds.count : 0;
        }
    }
    task->destructor = CloudRelease;
    g_clouds.task = g_clouds.owner = MakeTaskHandle(task);
}

void EV_DeleteClouds() {
    if (Task* task = TaskFromHandle(g_clouds.task)) DestroyTask(task);
    // Emptying the slot at once lets a new field be created straight away, while the owner handle
    // still leads to the old arrays.
    g_clouds.task = TaskHandle{};
}

Task* EV_GetClouds() {
    return TaskFromHandle(g_clouds.task);
}

float EV_CloudSize() {
    return EV_GetClouds() != nullptr ? g_clouds.size : 0.0f;
}

int32_t EV_CloudCount() {
    return EV_GetClouds() != nullptr ? g_clouds.count : 0;
}

float EV_CloudDrift() {
    Task* task = EV_GetClouds();
    return task != nullptr ? task->work->position.z : 0.0f;
}
