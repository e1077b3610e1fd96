/*
 * Gives the hall's objects ring payouts and drains, a rewind of player 0 and drifting sparkles.
 * Payout and drain share one task routine: the value in userWord decides which of the two a run
 * performs, and userByte holds the rings still to go. The rewind uses a ring buffer whose index
 * names the newest record, so recording advances it before writing and restoring reads the slot
 * after it. A sparkle reads its rates through the emitter pointer on every update, so changing
 * those in an emitter also affects sparkles already in flight.
 */
#include "stages/lumbrioshared.h"

#include "Advertise/gamestatus.h"
#include "content/effectsprites.h"
#include "content/lumbrio.h"
#include "gamestate.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "objects/spritepool.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "soundqueue.h"
#include "stages/levelstate.h"
#include "stages/lumbrio.h"
#include "task.h"

#include <cmath>

namespace {

constexpr uint16_t kFirstDelay = 5, kNextDelay = 6;
constexpr int32_t kRingSound = 7;
constexpr int32_t kTaskLevel = 3;
constexpr float kMost = 8.0f;
constexpr int16_t kSparklePictures = 8;
constexpr float kSparkleEnd = 0.05f;
constexpr int32_t kSparkleSpinStep = 48;
constexpr int32_t kSparkleSpinBase = 8192;
constexpr float kSparkleSpinRange = 4096.0f, kSparkleTimeRange = 2.0f;

Task* StartRingTask(uint16_t timer, int32_t n) {
    Task* t = CreateTask(kTaskFlagTaskWork, kTaskLevel, RingPayoutExec);
    if (t == nullptr) return nullptr;
    t->work->userWord = static_cast<int16_t>(timer);
    // The count is cut to one byte, so n has to lie within 0 to 255; 256 would arrive as 0.
    t->work->userByte = static_cast<uint8_t>(n);
    return t;
}

} // namespace

void SetLumbrioTexList(int32_t which) {
    const LumbrioArt& art = GetLumbrioArt();
    if (which == kLumbrioHallList) SetTexList(art.hallTexList);
    if (which == kLumbrioTableList) SetTexList(art.tableTexList);
}

void PushLumbrioTableMatrix(const TaskWork* w) {
    SetLumbrioTexList(kLumbrioTableList);
    hxPushCurrentMatrix();
    // Translating before rotating makes the object turn about its own position, not about the
    // outer origin.
    hxTranslateCurrentV(&w->position);
    hxRotateY(nullptr, w->angle.y);
}

Task* StartRingPayout(int32_t n) {
    return StartRingTask(kFirstDelay, n);
}

Task* StartRingDrain(int32_t n) {
    return StartRingTask(kLumbrioDrainMarker, n);
}

void RingPayoutExec(Task* task) {
    TaskWork* w = task->work;
    if (static_cast<uint16_t>(w->userWord) == kLumbrioDrainMarker) {
        // With n = 3 and rings to spare, three runs take one ring each and the fourth, finding 0,
        // destroys the task.
        const uint8_t taken = w->userByte;
        if (taken > 0) w->userByte = static_cast<uint8_t>(taken - 1);
        if (GetRings() != 0 && taken != 0)
            AddRings(-1);
        else
            DestroyTask(task);
        return;
    }
    // The old value is tested, so a wait of 5 reads 5, 4, 3, 2, 1, 0 and pays on the last of
    // these. The -1 stored then is replaced by the next delay or goes with the task.
    const int16_t countdown = w->userWord;
    w->userWord = static_cast<int16_t>(countdown - 1);
    if (countdown != 0) return;
    const uint8_t count = w->userByte;
    if (count == 0) {
        DestroyTask(task);
        return;
    }
    w->userByte = static_cast<uint8_t>(count - 1);
    w->userWord = static_cast<int16_t>(kNextDelay);
    AddRings(1);
    PlaySE(kRingSound, nullptr, 0, 0);
}

float ClampToEight(float x) {
    return x > kMost ? kMost : x;
}

float GetBallForwardSpeed() {
    const PlayerWork* pw = PlayerWorks[0];
    return pw != nullptr ? std::fabs(pw->localSpeed.x) : 0.0f;
}

void RecordLumbrioPlayerHistory() {
    const TaskWork* p = PlayerTaskWorks[0];
    const PlayerWork* pw = PlayerWorks[0];
    const MotionWork* m = PlayerMotionWorks[0];
    if (p == nullptr || pw == nullptr || m == nullptr) return;
    LumbrioHistoryRing& ring = LumbrioPlayerHistory;
    ring.index = static_cast<uint8_t>((ring.index + 1) % kLumbrioHistoryLength);
    LumbrioHistoryRecord& r = ring.records[ring.index];
    r.speed = pw->localSpeed;
    r.position = p->position;
    r.angle = p->angle;
    for (int32_t i = 0; i < 3; ++i)
        r.motion[i] = m->words[i].i;
}

void RestorePlayerFromHistory() {
    TaskWork* p = PlayerTaskWorks[0];
    PlayerWork* pw = PlayerWorks[0];
    MotionWork* m = PlayerMotionWorks[0];
    if (p != nullptr && pw != nullptr && m != nullptr) {
        const LumbrioHistoryRing& ring = LumbrioPlayerHistory;
        // A full round of recordings has to come first for this slot to hold a recorded state. The
        // index isn't moved, so a second restore with no recording in between gives the same state
        // again.
        const LumbrioHistoryRecord& r = ring.records[(ring.index + 1) % kLumbrioHistoryLength];
        pw->localSpeed = r.speed;
        p->position = r.position;
        p->angle = r.angle;
        for (int32_t i = 0; i < 3; ++i)
            m->words[i].i = r.motion[i];
    }
    PinballState.flags &= ~PinballTargetDone;
}

SpriteTask* SpawnLumbrioSparkle(const LumbrioSparkleEmitter* emitter) {
    if (emitter == nullptr || GetGameState().level != kLumbrioLevel) return nullptr;
    SpritePoolDesc* const* list = GetLevelSpritePoolList(kLumbrioLevel);
    if (list == nullptr || list[0] == nullptr) return nullptr;
    SpriteTask* s = CreateSpriteTask(list[0]->handle, LumbrioSparkleUpdate);
    if (s == nullptr) return nullptr;
    s->scale = emitter->startScale;
    s->position = emitter->position;
    s->velocity = emitter->velocity;
    s->framePosition = StageRandomUnit() * kSparkleTimeRange;
    s->angle = kSparkleSpinBase - static_cast<int32_t>(StageRandomUnit() * kSparkleSpinRange);
    s->alpha = kLumbrioSparkleFade;
    s->red = emitter->colour[0];
    s->green = emitter->colour[1];
    s->blue = emitter->colour[2];
    s->owner[0].p = const_cast<LumbrioSparkleEmitter*>(emitter);
    return s;
}

void LumbrioSparkleUpdate(SpriteTask* sprite, SpritePool*) {
    const auto* e = static_cast<const LumbrioSparkleEmitter*>(sprite->owner[0].p);
    if (e == nullptr) {
        FreeSpriteTask(sprite);
        return;
    }
    sprite->frame = static_cast<int16_t>(sprite->framePosition);
    if (sprite->frame < kSparklePictures) {
        if (sprite->alpha < e->fullOpacity) {
            sprite->alpha = std::fmin(sprite->alpha + kLumbrioSparkleFade, e->fullOpacity);
        } else {
            // framePosition advances only here, so animSpeed must be positive for the sparkle to
            // reach picture 8, fade out and give its sprite back.
            sprite->scale += e->growth;
            sprite->framePosition += e->animSpeed;
        }
    } else {
        sprite->alpha = std::fmax(sprite->alpha - kLumbrioSparkleFade, 0.0f);
        sprite->frame = kSparklePictures - 1;
        if (sprite->alpha < kSparkleEnd) {
            FreeSpriteTask(sprite);
            return;
        }
    }
    VECTOR& v = sprite->velocity;
    v.x -= e->drag * v.x;
    // Lift against drag draws the y velocity towards lift / drag: 0.002 and 0.06 settle near 0.033
    // per frame.
    v.y += e->lift - e->drag * v.y;
    v.z -= e->drag * v.z;
    sprite->position = {sprite->position.x + v.x, sprite->position.y + v.y, sprite->position.z + v.z};
    // The start angle's lowest bit picks the direction; the step is even, so that bit never
    // changes and a sparkle keeps turning one way.
    sprite->angle += (sprite->angle & 1) != 0 ? kSparkleSpinStep : -kSparkleSpinStep;
}
