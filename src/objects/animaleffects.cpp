/*
 * Shows coloured sparks and a glow as tasks that own one sprite each and destroy themselves when
 * their fade reaches 1. The create functions fill the work record; the exec functions then advance
 * fade, motion or frame once per call and draw through the functions that also serve as display
 * callbacks. Both effects end in DrawTinted, which turns colour type and fade into the material
 * colour.
 */
#include "objects/animaleffects.h"

#include "content/effectsprites.h"
#include "host/random.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/matrix.h"
#include "lib3d/trig.h"
#include "objects/spritepool.h"
#include "render/draw3d.h"
#include "task.h"

#include <algorithm>

namespace {

constexpr int32_t kEffectLevel = 6;
constexpr int32_t kSparkCount = 14;
constexpr int32_t kSmallSparks = 7;
constexpr int16_t kLargeDelay = 10;
constexpr float kSmallDelayScale = 5.0f;
constexpr float kSmallSpeed = 1.5f;
constexpr float kLargeSpeed = 3.0f;
constexpr float kRingSpread = 10922.0f; // 60 degrees in 16-bit units, centred on the level
constexpr float kRingCentre = 5461.0f;
constexpr float kSparkFade = 0.03f;
constexpr float kSparkFall = 0.02f;
constexpr float kSparkDrag = 0.2f;
constexpr float kSparkFadeLevel = 1.5f;
constexpr float kGlowFadeLevel = 1.8f;
constexpr float kGlowFloor = -0.8f;
constexpr float kGlowSwell = 0.02f;
constexpr float kGlowSwellEnd = 0.5f;
constexpr float kGlowFadeStep = 0.015f;
constexpr int16_t kGlowLastFrame = 3;
constexpr float kSmallScale = 0.25f;
constexpr float kLargeScale = 0.4f;
constexpr float kGlowScale = 0.5f;
constexpr int32_t kSpriteAttributes = 0x32;
constexpr int32_t kTypeGlow = 6;
constexpr int32_t kTypeSpark = 8;

enum : uint8_t { GlowSwell = 0, kGlowFade = 1 };
enum : int16_t { kSparkSmall = 0, kSparkLarge = 1 };

// Spark and glow work: colour type in userByte, fade in user0, size class (spark) or frame (glow) in
// angle.x, start delay (spark) or step counter (glow) in userWord, velocity in scale.
float& Fade(TaskWork* w) {
    return w->user0.f;
}

float R() {
    return static_cast<float>(host::rand()) / 32768.0f;
}

void Blend(int32_t source, int32_t dest) {
    SetBlendMode(0, source);
    SetBlendMode(1, dest);
}

// Alpha is 1 minus the fade, so a fade of 0.25 gives 0.75. The colour and blend modes are set to
// fixed values at the end, not to what they were before the call.
void DrawTinted(const TaskWork* w, float v, int32_t typeOrder, int32_t frame, float scale) {
    if (DrawsSkipped()) return;
    const SpriteTypeDef* type = GetCommonSpriteType(typeOrder);
    if (type == nullptr || type->frames == nullptr || type->frameCount <= 0) return;
    float argb[4];
    GetAnimalParticleColour(w->userByte, 1.0f - w->user0.f, v, argb);
    SetMaterialColor(argb);
    Blend(8, 10);
    SpriteRecord record = {{0, 0, 0}, scale, scale, 0, type->texList, type->frames};
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    DrawSprite3D(&record, std::min(frame, type->frameCount - 1), kSpriteAttributes);
    hxPopMatrix1();
    const float clear[4] = {0, 0, 0, 0};
    SetMaterialColor(clear);
    Blend(8, 6);
}

void DrawAnimalSpark(Task* task) {
    TaskWork* w = task->work;
    // The level reaches 0 at a fade of about 0.67, so the last third of a spark's life leaves only
    // the channels its type holds on.
    const float v = std::max(0.0f, 1.0f - Fade(w) * kSparkFadeLevel);
    if (w->angle.x == kSparkLarge)
        DrawTinted(w, v, kTypeSpark, 1, kLargeScale);
    else
        DrawTinted(w, v, kTypeSpark, 0, kSmallScale);
}

void AnimalSparkExec(Task* task) {
    TaskWork* w = task->work;
    // A delay of 10 skips ten calls and moves on the eleventh. The counter goes on falling below
    // 0, but a spark ends long before the 16-bit limit.
    if (w->userWord-- > 0) return;
    // Passes 1 on the 34th step (34 x 0.03 = 1.02), so a spark moves for 33 frames.
    Fade(w) += kSparkFade;
    if (Fade(w) >= 1.0f) {
        DestroyTask(task);
        return;
    }
    // The fall is applied before the drag, so the downward speed settles at 0.08: (0.08 + 0.02) x
    // 0.8 = 0.08.
    w->scale.y -= kSparkFall;
    w->scale.x -= w->scale.x * kSparkDrag;
    w->scale.y -= w->scale.y * kSparkDrag;
    w->scale.z -= w->scale.z * kSparkDrag;
    w->position.x += w->scale.x;
    w->position.y += w->scale.y;
    w->position.z += w->scale.z;
    DrawAnimalSpark(task);
}

void DrawAnimalReleaseGlow(Task* task) {
    TaskWork* w = task->work;
    // The level drops below 0 at a fade of about 0.56 and meets the floor at 1: 1 - 1.8 = -0.8.
    DrawTinted(w, std::max(kGlowFloor, 1.0f - Fade(w) * kGlowFadeLevel), kTypeGlow, w->angle.x, kGlowScale);
}

// Frame 0 is held while the fade climbs past 0.5, about 25 calls. Then the frame steps to 3 within
// three calls, while the slower fade takes about 34 more.
void AnimalReleaseGlowExec(Task* task) {
    TaskWork* w = task->work;
    ++w->userWord;
    if (w->mode == GlowSwell) {
        Fade(w) += kGlowSwell;
        if (Fade(w) > kGlowSwellEnd) w->mode = kGlowFade;
    } else {
        if (w->angle.x < kGlowLastFrame) ++w->angle.x;
        Fade(w) += kGlowFadeStep;
        if (Fade(w) >= 1.0f) {
            DestroyTask(task);
            return;
        }
    }
    DrawAnimalReleaseGlow(task);
}

} // namespace

// Channels the type holds on stay at 1 and the others take v, so a colour goes from white at v = 1
// to its full tint at v = 0. Type 3 stays white and the default tint ignores v.
void GetAnimalParticleColour(int32_t type, float alpha, float v, float out[4]) {
    static constexpr float kOn = 1.0f;
    out[0] = alpha;
    float* rgb = out + 1;
    switch (type) {
    case 0:
        rgb[0] = kOn, rgb[1] = v, rgb[2] = v;
        break;
    case 1:
        rgb[0] = v, rgb[1] = kOn, rgb[2] = v;
        break;
    case 2:
        rgb[0] = v, rgb[1] = v, rgb[2] = kOn;
        break;
    case 3:
        rgb[0] = kOn, rgb[1] = kOn, rgb[2] = kOn;
        break;
    case 4:
        rgb[0] = kOn, rgb[1] = kOn, rgb[2] = v;
        break;
    case 5:
        rgb[0] = kOn, rgb[1] = v, rgb[2] = kOn;
        break;
    case 6:
        rgb[0] = v, rgb[1] = kOn, rgb[2] = kOn;
        break;
    default:
        rgb[0] = 0.5f, rgb[1] = kOn, rgb[2] = 0.7f;
        break;
    }
}

void CreateAnimalSparks(const VECTOR* position, int32_t colourType, int32_t upwardOnly) {
    // Drawn once for all large sparks: they share an elevation between about -30 and 30 degrees
    // and differ in heading, which makes the ring.
    const int32_t ring = static_cast<int32_t>(R() * kRingSpread - kRingCentre);
    for (int32_t i = 0; i < kSparkCount; ++i) {
        Task* t = CreateTask(kTaskFlagTaskWork, kEffectLevel, AnimalSparkExec);
        if (t == nullptr) continue;
        t->display = DrawAnimalSpark;
        TaskWork* w = t->work;
        Fade(w) = 0.0f;
        w->position = *position;
        w->userByte = static_cast<uint8_t>(colourType);
        const int32_t heading = static_cast<int32_t>(R() * 65536.0f);
        int32_t elevation = ring;
        float speed = kLargeSpeed;
        if (i < kSmallSparks) {
            w->userWord = static_cast<int16_t>(R() * kSmallDelayScale);
            w->angle.x = kSparkSmall;
            elevation = static_cast<int32_t>(R() * 65536.0f);
            speed = kSmallSpeed;
        } else {
            w->userWord = kLargeDelay;
            w->angle.x = kSparkLarge;
        }
        // Splits the speed by elevation, then by heading. A large spark at 30 degrees gets 3 x 0.5
        // = 1.5 upward and about 2.6 horizontally.
        w->scale.y = hxSin(elevation) * speed;
        const float m = hxCos(elevation) * speed;
        w->scale.x = hxCos(heading) * m;
        w->scale.z = -hxSin(heading) * m;
        // Mirroring keeps the spark's speed; setting the value to 0 would slow it.
        if (upwardOnly != 0 && w->scale.y < 0.0f) w->scale.y = -w->scale.y;
    }
}

void CreateAnimalReleaseGlow(const VECTOR* position, int32_t colourType) {
    Task* t = CreateTask(kTaskFlagTaskWork, kEffectLevel, AnimalReleaseGlowExec);
    if (t == nullptr) return;
    t->display = DrawAnimalReleaseGlow;
    TaskWork* w = t->work;
    w->position = *position;
    w->angle.x = 0;
    w->mode = GlowSwell;
    w->userByte = static_cast<uint8_t>(colourType);
    Fade(w) = 0.0f;
    w->userWord = 0;
}
