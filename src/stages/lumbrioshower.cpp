/*
 * Runs the shower as a small state machine and simulates the water it sprays. Each frame the
 * shower's exec measures the player's distance, moves the state on and, while the run counter is
 * not 0, washes dirt off, spawns drops and draws the water model. Drops go into one global linked
 * list; the first spawn creates the task that steps, draws and frees them, and that task ends
 * itself once the list is empty. Splashes are sparkles spawned from one shared emitter record, and
 * they live on independently of the drop that made them.
 */
#include "stages/lumbrioshower.h"

#include "collision/camera.h"
#include "collision/collision.h"
#include "content/lumbriomech.h"
#include "gameheap.h"
#include "lib3d/controlflags.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "pad.h"
#include "player/player.h"
#include "player/playerinput.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "render/draw3d.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "stages/levelstate.h"
#include "stages/lumbriodirt.h"
#include "stages/lumbrioshared.h"
#include "task.h"

#include <cmath>
#include <new>

WaterDrop* LumbrioWaterDrops = nullptr;
Task* LumbrioWaterDropTask = nullptr;

namespace {

constexpr float kRange = 62510.0f;
constexpr uint16_t kWaterShown = 60;
constexpr float kStandDistance = 4.0f;
constexpr int32_t kScrollPerFrame = 40;
constexpr float kDropSpeed = 1.3f, kDropSpread = 0.4f, kSprayRadius = 0.8f;
constexpr int32_t kDropsPerFrame = 2;
constexpr VECTOR kSprayOrigin{0.125f, 22.5f, -6.55f};
constexpr int32_t kShowerAction = 40, kShowerEndAction = 41, kJumpAction = 24;
constexpr int32_t kStandSound = 266, kWaterSound = 267;

constexpr int32_t kDropLevel = 3;
constexpr int16_t kDropLife = 150;
constexpr float kDrag = 0.93f, kGravity = -0.02f;
constexpr float kHeadBounce = 0.5f, kBounce = 0.7f, kSpeedThreshold = 0.1f, kSplashChance = 0.1f;
constexpr float kHeadShare = 0.6f, kShoulderShare = 0.25f;
constexpr float kTimedSplashChance = 0.4f, kTimedSplashFirst = 0.05f;
// Longer than kDropLife, so a drop given this value is gone before its counter reaches 0; being
// above 0, it still permits a bounce splash.
constexpr int16_t kLateSplash = 300;
constexpr uint32_t kForcedOff = 0x2000u;
constexpr int32_t kDropAttributes = 49;
constexpr float kTwoPi = 6.283184f;

// Both splash kinds spawn from this record; only the start scale and velocity differ between them.
LumbrioSparkleEmitter g_splashEmitter{0.0f, 0.001f, 0.07f, 0.06f, 0.002f, {}, {}, 0.15f, {1.0f, 1.0f, 1.0f}};

uint16_t RunCounter(const TaskWork* w) {
    return static_cast<uint16_t>(w->user0.u & 0xFFFFu);
}
void SetRunCounter(TaskWork* w, uint32_t n) {
    // The high half of user0 is kept. The count stops at 65535 because a wrap to 0 would read as
    // water off.
    w->user0.u = (w->user0.u & 0xFFFF0000u) | (n > 0xFFFFu ? 0xFFFFu : n);
}
void CountRun(TaskWork* w) {
    SetRunCounter(w, RunCounter(w) + 1u);
}

float Length(float x, float y, float z) {
    return std::sqrt(x * x + y * y + z * z);
}

bool PlayerUnder(const TaskWork* w) {
    const TaskWork* p = PlayerTaskWorks[0];
    if (p == nullptr) return false;
    // Height counts too: a player more than 4 units above or below the shower's origin is not
    // under it.
    return Length(p->position.x - w->position.x, p->position.y - w->position.y,
                  p->position.z - w->position.z) <= kStandDistance;
}

void Unlink(WaterDrop* d) {
    if (d->prev != nullptr)
        d->prev->next = d->next;
    else
        LumbrioWaterDrops = d->next;
    if (d->next != nullptr) d->next->prev = d->prev;
}

void SprayDrops(const TaskWork* w) {
    const PlayerWork* pw = GetPlayerWork(0);
    // Each drop keeps the floor height found at its spawn, even if the player then moves to other
    // ground.
    const float floor = pw != nullptr ? pw->ground.groundHeight : w->position.y;
    const float n = Length(kSprayOrigin.x, kSprayOrigin.y, kSprayOrigin.z);
    // Aims from kSprayOrigin at the shower's own origin. The distance is about 23.4, which gives a
    // velocity near (-0.007, -1.25, 0.36) before the shower's turn is applied.
    const VECTOR spray{-kSprayOrigin.x / n * kDropSpeed, -kSprayOrigin.y / n * kDropSpeed,
                       -kSprayOrigin.z / n * kDropSpeed};
    MATRIX m;
    hxUnitMatrix(&m);
    hxTranslateV(&m, &w->position);
    hxRotateY(&m, w->angle.y);
    VECTOR velocity;
    hxTransformVector(&m, &spray, &velocity);
    for (int32_t i = 0; i < kDropsPerFrame; ++i) {
        // The sine covers a quarter turn, so r runs from 0.8 * 0.7 = 0.56 up to 0.8 and the drops
        // leave from an outer band rather than the centre.
        const float r = kSprayRadius * (0.3f * std::sin(StageRandomUnit() * kTwoPi * 0.25f) + 0.7f);
        const float a = StageRandomUnit() * 1520.0f * kTwoPi / 360.0f;
        const VECTOR local{kSprayOrigin.x + r * std::cos(a), kSprayOrigin.y,
                           kSprayOrigin.z + r * std::sin(a)};
        VECTOR at;
        hxTransformPoint(&m, &local, &at);
        SpawnWaterDrop(&at, &velocity, kDropSpread, floor);
    }
}

// The water model with every v moved back by `scroll`, in late-draw memory; null when it is full.
MODEL* ScrolledWater(const MODEL* model, int32_t scroll) {
    // One block holds the model, then its mesh sets, then four uvs for each of a set's count. This
    // sum must match the pointers laid out below, or the uv loop writes past the block.
    size_t size = sizeof(MODEL) + sizeof(MESHSET) * model->meshsetCount;
    for (uint16_t i = 0; i < model->meshsetCount; ++i)
        size += sizeof(MESHSET_UV) * model->meshsets[i].count * 4u;
    auto* at = static_cast<unsigned char*>(late_alloca(size));
    if (at == nullptr) return nullptr;
    // A shallow copy: whatever is not replaced below is still shared with the source model, which
    // itself stays unchanged.
    auto* copy = new (at) MODEL(*model);
    auto* sets = reinterpret_cast<MESHSET*>(at + sizeof(MODEL));
    auto* uvs = reinterpret_cast<MESHSET_UV*>(at + sizeof(MODEL) + sizeof(MESHSET) * model->meshsetCount);
    for (uint16_t i = 0; i < model->meshsetCount; ++i) {
        const MESHSET& from = model->meshsets[i];
        new (&sets[i]) MESHSET(from);
        // The source's buffer belongs to the unscrolled uvs, so the copy must not carry it along.
        sets[i].buffer = nullptr;
        const int32_t n = from.count * 4;
        for (int32_t k = 0; k < n; ++k)
            uvs[k] = {from.uvs[k].u, static_cast<int16_t>(from.uvs[k].v - scroll)};
        sets[i].uvs = uvs;
        uvs += n;
    }
    copy->meshsets = sets;
    return copy;
}

} // namespace

void LoadLumbrioShower(Task* task) {
    if (CheckRangeOutDist(task, kRange) != 0) return;
    TaskWork* w = task->work;
    w->userWord = 0;
    SetRunCounter(w, 0);
    w->mode = kShowerWaiting;
    task->display = LumbrioShowerDisplay;
    task->exec = LumbrioShowerExec;
    task->destructor = LumbrioShowerDestroy;
}

void LumbrioShowerExec(Task* task) {
    if (CheckRangeOutDist(task, kRange) != 0) return;
    TaskWork* w = task->work;
    const bool under = PlayerUnder(w);
    switch (w->mode) {
    case kShowerWaiting:
        if (!under) {
            SetRunCounter(w, 0);
            break;
        }
        // A count of 0 means the player has just stepped in, so the sound plays once per stay and
        // not on each frame.
        if (RunCounter(w) == 0) PlaySE(kStandSound, w, 0, 0);
        CountRun(w);
        // While waiting under the shower the counter rises twice a frame, here and again below.
        // The test sees 1, 3, 5 and so on, and 71 passes on the 36th frame in a row; stepping out
        // earlier starts it over.
        if (RunCounter(w) > kShowerStart) {
            w->mode = kShowerRunning;
            w->userWord = 0;
            ForcePlayerAction(0, kShowerAction);
        }
        break;
    case kShowerRunning:
        // userWord was zeroed on entry and rises once a run, so the end comes on the 501st run
        // after the entry. The player's distance plays no part in this state.
        if (w->userWord > kShowerLength) {
            ForcePlayerAction(0, kShowerEndAction);
            w->mode = kShowerAfter;
            w->userWord = 0;
        }
        break;
    // Nothing in the exec leads from here back to waiting. The water now simply follows the
    // player, on from the first frame under it and off when out of range, without holding the
    // player again.
    default:
        if (under)
            CountRun(w);
        else
            SetRunCounter(w, 0);
        break;
    }
    if (RunCounter(w) != 0) {
        CountRun(w);
        // Jump works in every state while the counter runs, also before the hold begins. It leaves
        // the counter alone, so the water goes on until the player is out of range.
        if ((PlayerPads[0].pressed & kPadJumpButton) != 0) {
            w->mode = kShowerAfter;
            w->userWord = 0;
            ForcePlayerAction(0, kJumpAction);
        }
        PlaySETimed(kWaterSound, w, 1, 0, 10);
        // 500 frames of water take 500 * 0.002 = 1.0 off the dirt level.
        SetLumbrioDirtLevel(GetLumbrioDirtLevel() - kShowerWash);
        SprayDrops(w);
        LumbrioShowerDisplay(task);
    }
    ++w->userWord;
}

void LumbrioShowerDisplay(Task* task) {
    const TaskWork* w = task->work;
    // Drops fall as soon as the counter runs, but the water model waits for 60, which the double
    // count reaches on the 30th frame under the shower.
    if (RunCounter(w) < kWaterShown || DrawsSkipped()) return;
    OBJECT* water = GetLumbrioMechArt().showerWater;
    const uint32_t flags = hxGetControlFlags();
    const uint32_t andMask = hxGetMaterialAndMask(), orMask = hxGetMaterialOrMask();
    hxSetControlFlags(flags | kCtrlBasicMaterialMasks);
    // Taking the bit out of the AND mask clears it in the materials, and taking it out of the OR
    // mask keeps it from being set again. Both masks and the control flags are put back at the end
    // for later draws.
    hxSetMaterialAttrMask(andMask & ~kForcedOff, orMask & ~kForcedOff);
    SetLumbrioTexList(kLumbrioHallList);
    hxPushCurrentMatrix();
    hxTranslateCurrentV(&w->position);
    hxRotateY(nullptr, w->angle.y);
    // The shift follows the frames in the state: at userWord 10 every v is 400 lower. If the copy
    // can't be made, the plain model is drawn unscrolled.
    MODEL* copy = ScrolledWater(water->model, kScrollPerFrame * w->userWord);
    LateDrawModelClip(copy != nullptr ? copy : water->model, 4, 1.0f);
    hxPopMatrix1();
    hxSetMaterialAttrMask(andMask, orMask);
    hxSetControlFlags(flags);
}

void LumbrioShowerDestroy(Task* task) {
    // A task that goes away mid-shower must still release the player from the showering action; in
    // the other states the player isn't held.
    if (task->work != nullptr && task->work->mode == kShowerRunning) ForcePlayerAction(0, kShowerEndAction);
}

int32_t SpawnWaterDrop(const VECTOR* position, const VECTOR* velocity, float spread, float floor) {
    // If the heap then refuses the drop, the new task finds an empty list and ends itself.
    if (LumbrioWaterDropTask == nullptr) {
        LumbrioWaterDropTask = CreateTask(0, kDropLevel, WaterDropStart);
        if (LumbrioWaterDropTask == nullptr) return 0;
    }
    auto* d = static_cast<WaterDrop*>(GameMalloc(sizeof(WaterDrop)));
    if (d == nullptr) return 0;
    const float sx = (StageRandomUnit() - 0.5f) * 2.0f * spread;
    const float sy = (StageRandomUnit() - 0.5f) * 2.0f * spread;
    const float sz = (StageRandomUnit() - 0.5f) * 2.0f * spread;
    d->velocity = {velocity->x + sx, velocity->y + sy, velocity->z + sz};
    d->position = *position;
    d->life = kDropLife;
    // Four drops in ten get a timed splash: a draw of 0.5 gives 0.5 * 150 * 0.95 + 7.5 = 78.75,
    // stored as 78 frames.
    if (StageRandomUnit() <= kTimedSplashChance)
        d->splash = static_cast<int16_t>(StageRandomUnit() * kDropLife * (1.0f - kTimedSplashFirst) +
                                         kDropLife * kTimedSplashFirst);
    else
        d->splash = kLateSplash;
    d->angle = 0;
    d->floor = floor;
    d->prev = nullptr;
    d->next = LumbrioWaterDrops;
    if (LumbrioWaterDrops != nullptr) LumbrioWaterDrops->prev = d;
    LumbrioWaterDrops = d;
    return 1;
}

bool StepWaterDrop(WaterDrop* d, const DropBody& body, bool* splashed) {
    *splashed = false;
    VECTOR& p = d->position;
    VECTOR& v = d->velocity;
    v.x *= kDrag;
    v.z *= kDrag;
    // Drag and gravity balance at -0.02 / 0.07, so a long fall settles near 0.286 per frame.
    v.y = v.y * kDrag + kGravity;
    // Only a drop falling faster than 0.1 bounces. A slower one sinks through the floor in the
    // other branch and is removed by the height test below.
    if (v.y < -kSpeedThreshold && p.y + v.y <= d->floor) {
        v.y = -kBounce * v.y;
        p.x += v.x;
        p.z += v.z;
        p.y = d->floor;
        if (d->splash > 0 && StageRandomUnit() <= kSplashChance) {
            SpawnBounceSplash(p.x, p.y, p.z, v.y);
            d->splash = -1;
            *splashed = true;
        }
    } else {
        if (body.present && p.y >= body.bottom && p.y <= body.top && v.y < 0.0f) {
            const VECTOR& h = body.head;
            if (p.y > h.y && Length(p.x - h.x, p.y - h.y, p.z - h.z) <= body.headRadius) {
                v.y = -kHeadBounce * v.y;
                // Half the speed is kept, so only a hit faster than 0.2 can splash here. A
                // shoulder keeps 0.7, needs about 0.143, and splashes without a random draw.
                if (v.y > kSpeedThreshold && d->splash > 0 && StageRandomUnit() <= kSplashChance) {
                    SpawnBounceSplash(p.x, p.y, p.z, v.y);
                    d->splash = -1;
                    *splashed = true;
                }
            }
            for (const VECTOR& s : body.shoulder) {
                // A drop already turned upwards by the head or the first shoulder is left alone,
                // so the body bounces it at most once per frame.
                if (v.y >= 0.0f) break;
                if (s.y < p.y && Length(p.x - s.x, p.y - s.y, p.z - s.z) <= body.shoulderRadius) {
                    v.y = -kBounce * v.y;
                    if (v.y > kSpeedThreshold && d->splash > 0) {
                        SpawnBounceSplash(p.x, p.y, p.z, v.y);
                        d->splash = -1;
                        *splashed = true;
                    }
                }
            }
        }
        p = {p.x + v.x, p.y + v.y, p.z + v.z};
    }
    if (--d->life < 0 || p.y < d->floor) return false;
    const float cy =
        CameraTaskWork != nullptr ? static_cast<float>(CameraTaskWork->angle.y) * kTwoPi / 65536.0f : 0.0f;
    // Projects the horizontal velocity onto the camera's sideways axis, so the sprite is tilted
    // along the path seen on screen. A drop falling straight down gives -0x4000 from the
    // arctangent, and the added 0x4000 makes that angle 0.
    const float across = v.x * std::cos(cy) + v.z * std::sin(cy);
    d->angle =
        static_cast<int16_t>(0x4000 + static_cast<int32_t>(std::atan2(v.y, across) * 65536.0f / kTwoPi));
    // Tested before the decrement, so 0 fires once and leaves -1. A drop whose splash is spent
    // only moves further below 0 and never fires again.
    if (d->splash-- == 0) SpawnFallSplash(p.x, p.y, p.z, v.y);
    return true;
}

void WaterDropStart(Task* task) {
    task->exec = LumbrioWaterDropExec;
    task->display = DrawWaterDrops;
    task->destructor = WaterDropsDestroy;
}

void LumbrioWaterDropExec(Task* task) {
    if (LumbrioWaterDrops == nullptr) {
        DestroyTask(task);
        return;
    }
    // Drawn before stepping, so the picture shows the positions left by the previous run.
    DrawWaterDrops(task);
    DropBody body{};
    const TaskWork* pt = PlayerTaskWorks[0];
    const PlayerWork* pw = GetPlayerWork(0);
    if (pt != nullptr && pw != nullptr) {
        const float r = pw->params.radius, height = pw->params.height;
        body.present = true;
        body.bottom = pt->position.y;
        body.top = pt->position.y + height;
        body.headRadius = kHeadShare * r;
        // The head sphere sits upright just below the player's full height, whereas the shoulders
        // are turned with the player about the collision centre. Without a player, body stays
        // zeroed and drops meet only their floor.
        body.head = {pt->position.x, pt->position.y + height - body.headRadius, pt->position.z};
        body.shoulderRadius = kShoulderShare * r;
        VECTOR centre = pt->position;
        if (pt->collision != nullptr && pt->collision->shapeCount > 0 && pt->collision->shapes != nullptr)
            GetShapeWorldCentre(pt, &pt->collision->shapes[0], &centre);
        MATRIX m;
        hxUnitMatrix(&m);
        hxTranslateV(&m, &centre);
        if (pt->angle.z != 0) hxRotateZ(&m, pt->angle.z);
        if (pt->angle.x != 0) hxRotateX(&m, pt->angle.x);
        if (0x8000 - pt->angle.y != 0) hxRotateY(&m, 0x8000 - pt->angle.y);
        for (int32_t i = 0; i < 2; ++i)
            hxTransformPoint(&m, &pw->nodePos[i], &body.shoulder[i]);
    }
    for (WaterDrop* d = LumbrioWaterDrops; d != nullptr;) {
        // Read before the step because the drop may be freed.
        WaterDrop* next = d->next;
        bool splashed = false;
        if (!StepWaterDrop(d, body, &splashed)) {
            Unlink(d);
            GameFree(d);
        }
        d = next;
    }
}

void DrawWaterDrops(Task* task) {
    (void)task;
    SpriteRecord* sprite = GetLumbrioMechArt().waterDrop;
    if (DrawsSkipped() || sprite == nullptr) return;
    SetBlendMode(0, 8);
    SetBlendMode(1, 10);
    for (const WaterDrop* d = LumbrioWaterDrops; d != nullptr; d = d->next) {
        sprite->pos = d->position;
        sprite->ang = d->angle;
        DrawSprite3D(sprite, 0, kDropAttributes);
    }
}

void WaterDropsDestroy(Task* task) {
    (void)task;
    for (WaterDrop* d = LumbrioWaterDrops; d != nullptr;) {
        WaterDrop* next = d->next;
        GameFree(d);
        d = next;
    }
    // Both globals must be cleared together: the list now points at freed drops, and a task
    // pointer left set would keep SpawnWaterDrop from creating a new owner.
    LumbrioWaterDrops = nullptr;
    LumbrioWaterDropTask = nullptr;
}

namespace {

void Splash(float x, float y, float z, float scale, float rise) {
    // Rewriting the shared record doesn't disturb live splashes: scale, position and velocity are
    // copied at spawn, and the fields read later never change.
    g_splashEmitter.startScale = scale;
    g_splashEmitter.position = {x, y, z};
    g_splashEmitter.velocity = {0.0f, rise, 0.0f};
    SpawnLumbrioSparkle(&g_splashEmitter);
}

} // namespace

void SpawnBounceSplash(float x, float y, float z, float speed) {
    // The scale follows the rebound speed: 0.2 gives 0.06.
    Splash(x, y, z, std::fabs(speed) * 0.3f, 0.04f);
}

void SpawnFallSplash(float x, float y, float z, float speed) {
    Splash(x, y, z, std::fabs(speed) * 0.4f, 0.03f);
}
