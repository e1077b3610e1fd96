/*
 * Spawns sprite grains from a puff record and moves them once a frame until their animation runs
 * out. The creator copies the starting values and leaves a pointer to the record in the sprite,
 * through which the update reads the rest.
 */
#include "minigames/sandspray.h"

#include "content/effectsprites.h"
#include "host/random.h"
#include "objects/puffs.h"
#include "objects/spritepool.h"

#include <cstdint>

namespace {

constexpr int32_t kPuffType = 11; // the grains share the puffs' sprites
constexpr int16_t kLastFrame = 7;
constexpr float kFrameSpread = 4.0f;
constexpr int32_t kBaseAngle = 8192, kAngleSpread = 4096;

float Random01() {
    return static_cast<float>(host::rand()) / 32768.0f;
}

} // namespace

void CreateSprayParticleB(const PuffParams* params) {
    if (params == nullptr) return;
    const SpritePoolDesc* desc = GetCommonSpritePoolDesc(kPuffType);
    SpriteTask* task = CreateSpriteTask(desc != nullptr ? desc->handle : nullptr, SandSpraySpriteExec);
    if (task == nullptr) return;
    task->position = params->position;
    task->velocity = params->velocity;
    task->scale = params->scale;
    task->framePosition = Random01() * kFrameSpread;
    // With Random01 below 1 the angle falls between 4097 and 8192.
    task->angle = kBaseAngle - static_cast<int32_t>(Random01() * static_cast<float>(kAngleSpread));
    task->alpha = params->alpha;
    task->red = params->red;
    task->green = params->green;
    task->blue = params->blue;
    task->owner[0].p = const_cast<PuffParams*>(params);
}

void SandSpraySpriteExec(SpriteTask* task, SpritePool*) {
    task->frame = static_cast<int16_t>(static_cast<int32_t>(task->framePosition));
    // A grain that starts at position 3 with a frame speed of 0.5 reaches 8 after ten updates and
    // is freed on the eleventh.
    if (task->frame > kLastFrame) {
        task->frame = kLastFrame;
        FreeSpriteTask(task);
        return;
    }
    const PuffParams& p = *static_cast<const PuffParams*>(task->owner[0].p);
    task->framePosition += p.frameSpeed;
    task->velocity.x -= task->velocity.x * p.drag;
    // Velocity changes before position: a y of 2 with drag 0.1 and lift 0.05 becomes 1.75, and the
    // grain moves by that.
    task->velocity.y = task->velocity.y - task->velocity.y * p.drag - p.lift;
    task->velocity.z -= task->velocity.z * p.drag;
    task->position.x += task->velocity.x;
    task->position.y += task->velocity.y;
    task->position.z += task->velocity.z;
    task->scale += p.growth;
}
