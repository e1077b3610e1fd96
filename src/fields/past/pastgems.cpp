/*
 * Animates and draws the past's gems and lamps. Both kinds of gem go through GemLoad, which marks
 * the great one in value; GemExec then advances spin and bob, registers collision for the great
 * gem alone and calls GemDisplay. A lamp in range picks a new glow colour on each run, keeps it in
 * scale and then draws. The exec functions call the same function that is installed as display.
 */
#include "fields/past/pastgems.h"

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "content/effectsprites.h"
#include "content/modules.h"
#include "gamedraw.h"
#include "host/random.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/levelfog.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "lib3d/types.h"
#include "orv/DataModule.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "task.h"
#include "taskmode.h"

namespace {

constexpr char kModule[] = "kuv03models";
constexpr int32_t kSmallGemObjects = 15; // colours 0-6
constexpr int32_t kGreatGemObject = 22, kLampObject = 23;
constexpr int32_t kGemColours = 7;
// With 65536 units to a turn, a spin takes 512 runs and a bob 256.
constexpr int32_t kSpinStep = 128, kBobStep = 256;
constexpr uint32_t kGemCollisionKind = 4;
constexpr float kGlowHeight = 12.5f, kGlowDepthOffset = -10.0f, kGlowAlpha = 1.0f;
constexpr int32_t kGlowSpriteFlags = 50;
constexpr int32_t kBlendSource = 8, kBlendAdd = 10, kBlendInverse = 6;

const CollisionShape kGreatGemShape[1] = {
    {0, ShapeSphere, 0x77, 0x00, 0, {0.0f, 0.0f, 0.0f}, 10.0f, 0.0f, 0.0f, 0.0f, {0, 0, 0}}};

OBJECT* PastObject(int32_t n) {
    return static_cast<OBJECT*>(ModuleTableEntry(BoundTables.KUV03_OBJECTS, kModule, "___KUV03_OBJECTS", n));
}

// id the colour (the great gem: none); angle.y the spin; userWord the bob angle; user1.f the bob height.
void GemDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const OBJECT* o = PastObject(w->value == 1 ? kGreatGemObject : kSmallGemObjects + w->id);
    if (o == nullptr || o->model == nullptr) return;
    SetLevelTexList();
    hxPushCurrentMatrix();
    // The bob is added for drawing only; position keeps the resting height.
    hxTranslate(nullptr, w->position.x, w->position.y + w->user1.f, w->position.z);
    hxRotateY(nullptr, w->angle.y);
    DrawModelPolySortedClip(o->model, 0, 1.0f);
    hxPopMatrix1();
}

void GemExec(Task* task) {
    TaskWork* w = task->work;
    w->angle.y = (w->angle.y + kSpinStep) & 0xFFFF;
    // userWord wraps through negative values: 32512 + 256 is stored as -32768, and the unsigned
    // cast below reads it as 32768, so the bob runs on smoothly between -1 and 1.
    w->userWord = static_cast<int16_t>(w->userWord + kBobStep);
    w->user1.f = hxSin(static_cast<uint16_t>(w->userWord));
    if (w->value == 1) RegisterCollision(w);
    GemDisplay(task);
}

// Takes one number from the host generator per call, so the lamps in range decide how far its
// sequence moves.
float Flicker() {
    return static_cast<float>(host::rand()) / 32768.0f;
}

// scale the glow colour (red, green, blue).
void LampDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const bool fog = FogApplied != 0;
    if (fog) SuspendFog();
    SetBlendMode(0, kBlendSource);
    SetBlendMode(1, kBlendAdd);
    if (SpriteRecord* glow = GetLightGlareSprite()) {
        SetMaterialARGB(kGlowAlpha, w->scale.x, w->scale.y, w->scale.z);
        SetSpriteDepthOffset(kGlowDepthOffset);
        hxPushCurrentMatrix();
        hxTranslate(nullptr, w->position.x, w->position.y + kGlowHeight, w->position.z);
        LateDrawSprite3DOffset(glow, 0, kGlowSpriteFlags);
        hxPopMatrix1();
        ResetMaterialColor();
    }
    // Put back before the lamp's own model is drawn, whether or not a glow sprite was found.
    SetBlendMode(0, kBlendSource);
    SetBlendMode(1, kBlendInverse);
    if (fog) RestoreFog();
    const OBJECT* o = PastObject(kLampObject);
    if (o == nullptr) return;
    SetLevelTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateY(nullptr, w->angle.y);
    DrawObject(o);
    hxPopMatrix1();
}

void LampExec(Task* task) {
    if (CheckRangeOut(task)) return;
    TaskWork* w = task->work;
    const float r = Flicker();
    // One number moves all three channels together: 0 gives 0.8, 0.1, 0.1 and 0.5 gives 0.9, 0.2,
    // 0.2, so the glow stays red.
    w->scale = {0.8f + 0.2f * r, 0.1f + 0.2f * r, 0.1f + 0.2f * r};
    LampDisplay(task);
}

void GemLoad(Task* task, uint32_t great) {
    TaskWork* w = task->work;
    w->value = great;
    // Must come before angle.x is cleared, as the colour is stored there.
    w->id = static_cast<uint8_t>(great != 0 ? 0 : PastGemColour(w->angle.x));
    w->angle.x = 0;
    w->userWord = 0;
    w->user1.f = 0.0f;
    task->display = GemDisplay;
    if (great != 0) CreateCollision(task, kGreatGemShape, 1, kGemCollisionKind);
    w->mode = kTaskRunning;
    task->exec = GemExec;
}

} // namespace

// Only the low byte counts, and values outside 0 to 6 fall back to colour 0: 0x105 gives 5, while
// 7 and 0x85 give 0.
int32_t PastGemColour(int32_t angleX) {
    const int32_t c = angleX & 0xFF;
    return (c & 0x80) != 0 || c >= kGemColours ? 0 : c;
}

void PastSmallGemLoad(Task* task) {
    GemLoad(task, 0);
}

void PastGreatGemLoad(Task* task) {
    GemLoad(task, 1);
}

void PastLampLoad(Task* task) {
    task->display = LampDisplay;
    task->work->mode = kTaskRunning;
    task->exec = LampExec;
    LampExec(task);
}
