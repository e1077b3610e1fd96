/*
 * Launches and animates smoke puffs and the short burst of pieces around a player. A puff is a
 * sprite record: NewPuff fills it and stores a pointer to its parameters, and PuffSpriteExec reads
 * them on each step until the last frame has passed. A burst task finds its centre, creates piece
 * tasks there and destroys itself. Each piece then runs its own start, flying and end modes.
 */
#include "objects/puffs.h"

#include "collision/camera.h"
#include "content/effectsprites.h"
#include "host/random.h"
#include "leveltables.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "objects/effects.h"
#include "objects/spritepool.h"
#include "player/playerframe.h"
#include "player/playertables.h"
#include "task.h"
#include "taskmode.h"

#include <cmath>

namespace {

constexpr int32_t kPuffType = 11;
// Frames run from 0 to 7; a frame position of 8 or more ends the puff.
constexpr int16_t kPuffLastFrame = 7;
constexpr float kBurstHeight = 5.0f;
constexpr int32_t kBurstPieces = 6;
constexpr int32_t kPieceLevel = 5;
constexpr int16_t kPieceFrames = 9; // a piece ends once its age was above this
constexpr float kPieceSpeed = 2.0f;
// A sixteenth of a full turn (0x10000) per frame.
constexpr int32_t kPieceSpinStep = 4096;

enum : uint8_t { kPieceStart = 0, kPieceFlying = 1, kPieceEnd = 2 };

float Random01() {
    return static_cast<float>(host::rand()) / 32768.0f;
}

int32_t Nearest(float v) {
    return static_cast<int32_t>(std::lround(v));
}

SpriteTask* NewPuff(const VECTOR& position, const VECTOR& velocity, float scale, const PuffParams* params) {
    const SpritePoolDesc* desc = GetCommonSpritePoolDesc(kPuffType);
    SpriteTask* task = CreateSpriteTask(desc != nullptr ? desc->handle : nullptr, PuffSpriteExec);
    if (task == nullptr) return nullptr;
    task->position = position;
    task->velocity = velocity;
    task->scale = scale;
    // Starting anywhere in the first four frames gives puffs made together different lifetimes. At
    // the default speed of 0.19, a start at 0 lasts 43 steps and a start near 4 about half that.
    task->framePosition = Random01() * 4.0f;
    // The result lies between 4097 and 8192.
    task->angle = 8192 - static_cast<int32_t>(Random01() * 4096.0f);
    task->alpha = params->alpha;
    task->red = params->red;
    task->green = params->green;
    task->blue = params->blue;
    // The pointer is kept, not a copy, so the record must outlive the sprite.
    task->owner[0].p = const_cast<PuffParams*>(params);
    return task;
}

void BurstPieceDraw(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    hxPushCurrentMatrix();
    hxTranslateCurrentV(&w->position);
    // Turning by the camera's y angle first keeps the spin about z in the plane that faces the
    // camera's side.
    hxRotateY(nullptr, CameraTaskWork != nullptr ? CameraTaskWork->angle.y : 0);
    hxRotateZ(nullptr, w->angle.z);
    DrawObject(GetCommonModel((w->userByte & 1) != 0 ? CommonModel::kBurstA : CommonModel::kBurstB));
    hxPopMatrix1();
}

void BurstPieceDisplay(Task* task) {
    BurstPieceDraw(task);
}

void BurstPieceStep(Task* task) {
    TaskWork* w = task->work;
    const bool paused = IsGamePaused() != 0;
    // The age is read before it is counted up, so ages 0 to 9 draw and move the piece. Age 10 only
    // sets the end mode, and the next exec destroys the task.
    const int16_t age = w->userWord;
    if (!paused) ++w->userWord;
    if (age > kPieceFrames) {
        w->mode = kPieceEnd;
        return;
    }
    BurstPieceDraw(task);
    // Out along the heading; turning (2, 0, 0) about x by the tilt leaves it as it is.
    VECTOR d{kPieceSpeed, 0.0f, 0.0f};
    const float c = hxCos(w->angle.y);
    const float s = hxSin(w->angle.y);
    // For a heading of 0 this is (2, 0, 0), for 0x4000 it is (0, 0, -2). Ten frames carry a piece
    // 20 units.
    const VECTOR turned{d.x * c + d.z * s, d.y, -d.x * s + d.z * c};
    if (!paused) {
        w->position.x += turned.x;
        w->position.y += turned.y;
        w->position.z += turned.z;
        w->angle.z += kPieceSpinStep;
    }
}

} // namespace

// Position and velocity stay empty because CreatePuff passes its own. The record is static, so the
// pointer kept in the sprites stays valid.
const PuffParams DefaultPuffParams = {1.0f, 0.038f, 0.19f, 0.06f, 0.025f, {}, {}, 1.0f, 1.0f, 1.0f, 1.0f};

SpriteTask* CreatePuff(const VECTOR* position, const VECTOR* velocity, float scale) {
    return NewPuff(*position, *velocity, scale, &DefaultPuffParams);
}

void CreatePuffEx(const PuffParams* params) {
    NewPuff(params->position, params->velocity, params->scale, params);
}

void PuffSpriteExec(SpriteTask* task, SpritePool*) {
    task->frame = static_cast<int16_t>(static_cast<int32_t>(task->framePosition));
    if (task->frame > kPuffLastFrame) {
        // The frame is put back in range before the sprite is released.
        task->frame = kPuffLastFrame;
        FreeSpriteTask(task);
        return;
    }
    const PuffParams& p = *static_cast<const PuffParams*>(task->owner[0].p);
    task->framePosition += p.frameSpeed;
    task->velocity.x -= task->velocity.x * p.drag;
    // Drag and lift balance at lift / drag: with the defaults the upward speed settles near 0.417.
    task->velocity.y = task->velocity.y - task->velocity.y * p.drag + p.lift;
    task->velocity.z -= task->velocity.z * p.drag;
    task->position.x += task->velocity.x;
    task->position.y += task->velocity.y;
    task->position.z += task->velocity.z;
    task->scale += p.growth;
}

void PlayerBurstExec(Task* task) {
    TaskWork* w = task->work;
    // The burst's centre: above the player along its up axis.
    w->mode = kTaskRunning;
    const uint32_t n = w->value & 0xFF;
    const TaskWork* player = n < 8 ? PlayerTaskWorks[n] : nullptr;
    // Without a player for that number the pieces start at the position the burst task already
    // has.
    if (player != nullptr) {
        VECTOR up{0.0f, kBurstHeight, 0.0f};
        LocalToWorldVector(player, &up);
        w->position = {player->position.x + up.x, player->position.y + up.y, player->position.z + up.z};
    }
    for (int32_t i = 0; i < kBurstPieces; ++i) {
        Task* piece = CreateTask(kTaskFlagTaskWork, kPieceLevel, BurstPieceExec);
        if (piece == nullptr) break;
        // One random number sets the heading, the tilt and the model together.
        const float r = Random01();
        TaskWork* pw = piece->work;
        // Steps 0 to 32 of 2048 each. Steps 0 and 32 are the same heading and each covers half a
        // step of r, so the 32 directions are equally likely.
        pw->angle.y = Nearest(r * 32.0f) * 2048;
        pw->angle.x = 0x10000 - (Nearest(r * 0x3000) & 0x3FFF);
        // For r = 0.52 the value is 33, which is odd and picks kBurstA, with heading step 17.
        pw->userByte = static_cast<uint8_t>(Nearest(r * 64.0f) & 1);
        pw->position = w->position;
    }
    DestroyTaskExec(task);
}

void BurstPieceExec(Task* task) {
    switch (task->work->mode) {
    case kPieceStart:
        task->work->mode = kPieceFlying;
        // The first exec only installs the display routine; flying begins with the next one.
        task->display = BurstPieceDisplay;
        break;
    case kPieceFlying:
        BurstPieceStep(task);
        break;
    default:
        DestroyTaskExec(task);
        break;
    }
}
