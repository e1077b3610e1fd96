/*
 * Surrounds the camera with a small set of particles that reads as an endless cloud. Init scatters
 * them over one cell of a repeating pattern; each frame FollowCamera turns the origin into an
 * offset from the camera, Update uses it to wrap the particles into the box and derive world
 * position and alpha, and Draw queues the visible ones. All state is in the caller's AmbientField,
 * except one global sprite record that Draw refills for each particle.
 */
#include "bosses/ambientfield.h"

#include "collision/camera.h"
#include "gamedraw.h"
#include "host/random.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/trig.h"
#include "render/draw3d.h"
#include "task.h"
#include "vy/vy_primitives.h"

#include <cmath>

namespace {

// The fixed wrap lengths and the half sizes that centre the box on the camera (not the box size).
constexpr float kWrapXZ = 800.0f;
constexpr float kWrapY = 200.0f;
constexpr float kHalfXZ = 400.0f;
constexpr float kHalfY = 100.0f;

// Alpha by distance from the camera.
constexpr float kHiddenWithin = 40.0f;
constexpr float kFullFrom = 80.0f;
constexpr float kFullTo = 200.0f;
constexpr float kGoneBeyond = 400.0f;
// Each rate is the reciprocal of its band's width; changing a distance without its rate makes the
// alpha jump at the band's edge.
constexpr float kFadeInRate = 0.025f;  // 1 / (80 - 40)
constexpr float kFadeOutRate = 0.005f; // 1 / (400 - 200)

constexpr int32_t kShimmerStep = 1024;
constexpr float kSizeSpread = 0.2f;
constexpr int32_t kKinds = 3;
constexpr float kFullTurn = 65536.0f;
constexpr float kVisible = 0.01f;
constexpr float kScaleX = 1.2f;
constexpr float kScaleY = 0.8f;

constexpr int32_t kBlendSource = 8;
constexpr int32_t kBlendDestination = 10;
constexpr int32_t kSpriteFlags = 0x33;
constexpr int32_t kLateFlags = 4;

SpriteAnimEntry g_frames[kKinds] = {{64, 64, 32, 32, 0, 0, 255, 255, 6},
                                    {64, 64, 32, 32, 0, 0, 255, 255, 7},
                                    {64, 64, 32, 32, 0, 0, 255, 255, 8}};

float Random() {
    return static_cast<float>(host::rand()) * (1.0f / 32768.0f);
}

// Rounding down keeps the result from going negative: -100 with a length of 800 gives 700.
float Wrap(float d, float length) {
    return d - std::floor(d / length) * length;
}

// One step is enough: a base of -400 to 400 plus an offset of 0 to 800 stays within -400 to 1200
// for a box of 800.
float WrapOnce(float p, float box) {
    if (p > box) return p - box;
    if (p < 0.0f) return p + box;
    return p;
}

float AlphaAt(float d) {
    if (d < kHiddenWithin) return 0.0f;
    if (d < kFullFrom) return (d - kHiddenWithin) * kFadeInRate;
    if (d <= kFullTo) return 1.0f;
    if (d <= kGoneBeyond) return (kGoneBeyond - d) * kFadeOutRate;
    return 0.0f;
}

} // namespace

SpriteRecord AmbientFieldSprite = {{0.0f, 0.0f, 0.0f}, 2.0f, 1.0f, 0, nullptr, g_frames};

void AmbientFieldInit(AmbientField* field) {
    if (field == nullptr || field->particles == nullptr) return;
    for (int32_t i = 0; i < kAmbientFieldParticles; ++i) {
        AmbientParticle& p = field->particles[i];
        p.base.x = (Random() - 0.5f) * kWrapXZ;
        p.base.y = (Random() - 0.5f) * kWrapY;
        p.base.z = (Random() - 0.5f) * kWrapXZ;
        p.size = Random() * kSizeSpread + 1.0f;
        p.kind = static_cast<int32_t>(Random() * static_cast<float>(kKinds));
        p.spin = static_cast<int32_t>(Random() * kFullTurn);
        // Starting from the random spin keeps the particles from shimmering in step.
        p.phase = p.spin;
    }
}

// Update adds the current camera position back, so an offset left from an earlier frame would drag
// the particles along with the camera.
void AmbientFieldFollowCamera(AmbientField* field) {
    if (field == nullptr || CameraTaskWork == nullptr) return;
    const VECTOR& camera = CameraTaskWork->position;
    field->offset.x = Wrap(field->origin.x - camera.x, kWrapXZ);
    field->offset.y = Wrap(field->origin.y - camera.y, kWrapY);
    field->offset.z = Wrap(field->origin.z - camera.z, kWrapXZ);
}

void AmbientFieldUpdate(AmbientField* field) {
    if (field == nullptr || field->particles == nullptr || CameraTaskWork == nullptr) return;
    const VECTOR& camera = CameraTaskWork->position;
    for (int32_t i = 0; i < field->count; ++i) {
        AmbientParticle& p = field->particles[i];
        // With origin 0, base 200 and box 800, a camera at 100 gives offset 700, x = -300 and
        // world -200; a camera at 110 gives 690, -310 and again -200, so the particle stands
        // still.
        const float x = WrapOnce(p.base.x + field->offset.x, field->box.x) - kHalfXZ;
        const float y = WrapOnce(p.base.y + field->offset.y, field->box.y) - kHalfY;
        const float z = WrapOnce(p.base.z + field->offset.z, field->box.z) - kHalfXZ;
        p.world = {camera.x + x, camera.y + y, camera.z + z};
        const float d = std::sqrt(x * x + y * y + z * z);
        // A particle that wraps in x or z is about 400 away and has an alpha near 0, which hides
        // the jump. The absolute sine repeats every 32 updates.
        p.alpha = AlphaAt(d) * std::fabs(hxSin(p.phase));
        p.phase += kShimmerStep;
    }
}

void AmbientFieldDraw(AmbientField* field) {
    if (field == nullptr || field->particles == nullptr) return;
    if (GetPendingLogicSteps() != 0 || field->opacity < kVisible) return;
    SetBlendMode(0, kBlendSource);
    SetBlendMode(1, kBlendDestination);
    for (int32_t i = 0; i < field->count; ++i) {
        const AmbientParticle& p = field->particles[i];
        const float c = p.alpha * field->opacity;
        if (c < kVisible) continue;
        SetMaterialARGB(c, 1.0f, 1.0f, 1.0f);
        AmbientFieldSprite.pos = p.world;
        AmbientFieldSprite.sx = p.size * kScaleX;
        AmbientFieldSprite.sy = p.size * kScaleY;
        AmbientFieldSprite.ang = p.spin;
        LateDrawSprite3D(&AmbientFieldSprite, p.kind, kSpriteFlags, kLateFlags);
    }
    ResetMaterialColor();
}
