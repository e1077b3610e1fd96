/*
 * Runs a train of four cars from the first touch to the stop, as two state machines that talk
 * through the train's work. CoasterExec creates the cars as child tasks and settles its own mode
 * before running them, so the cars meet a new train mode in the same frame. They answer through
 * that same work: the lead car sets a seated flag in userByte once the rider is aboard, and a car
 * near the track's end sets the mode to arrived. Riding cars spawn sparks, which live on as
 * sprites with an update of their own.
 */
#include "stages/pompellcoaster.h"

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/hitquery.h"
#include "content/effectsprites.h"
#include "content/pompell.h"
#include "content/pompellart.h"
#include "gamestate.h"
#include "host/random.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "mainloop.h"
#include "objects/pathsample.h"
#include "objects/placedobject.h"
#include "objects/spritepool.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "render/texlist.h"
#include "soundqueue.h"
#include "task.h"
#include "vibration.h"

#include <cmath>

namespace {

constexpr float kSpeedBase = 7.5f;
constexpr uint32_t kCoasterKind = 4;
constexpr CollisionShape kStationShape{0,    ShapeSphere, 16,   0xE0, 0,        {0.0f, 0.0f, 0.0f},
                                       5.0f, 0.0f,        0.0f, 0.0f, {0, 0, 0}};
constexpr CollisionShape kCarShape{
    0, ShapeTube, 119, 0, 0, {33.0f, 0.0f, 0.0f}, 10.0f, 35.0f, 0.0f, 0.0f, {0, 0x4000, 0x4000}};
// Track distances at the station by car index: the lead car stands furthest along, and the others
// follow 18 apart.
constexpr float kCarStart[kCoasterCars] = {54.0f, 36.0f, 18.0f, 0.0f};
constexpr VECTOR kTrackEnd{-145.0f, 152.0f, -1000.0f};
constexpr float kEndRadius = 10.0f;
constexpr int32_t kBoardFrames = 20;
constexpr int32_t kActionBoard = 17, kActionSeated = 18;
constexpr uint8_t kSeatedTorvo = 0x1, kSeatedLirra = 0x4;
constexpr VECTOR kThrowOut{-1.2f, 1.5f, 0.0f};
constexpr int32_t kStopFrames = 61, kEmptiedFrames = 11;
constexpr float kLowPlayer = 100.0f;
constexpr int32_t kStartSound = 77, kRunSound = 76, kStopSound = 85;
constexpr int32_t kVibration = 4;
constexpr int32_t kQuarterTurn = 0x4000;

// The sparks: two from the wheels (offsets in the car's frame) of scale 0.5 each frame, a third of scale
// 1 at the car's origin on about every other frame.
constexpr VECTOR kWheels[2] = {{9.3f, 8.3f, 5.0f}, {9.3f, 8.3f, -5.0f}};
constexpr float kWheelSparkScale = 0.5f, kBodySparkScale = 1.0f;
constexpr float kBodySparkChance = 0.5f;
constexpr float kSparkStartFrames = 5.0f;
constexpr float kSparkTurnFrom = 100.0f, kSparkTurnRange = 160.0f; // degrees
constexpr float kAnglePerDegree = 65536.0f / 360.0f;
constexpr int16_t kSparkLastFrame = 2;
constexpr float kSparkFrameStep = 0.1f, kSparkDrag = 0.95f, kSparkLift = -0.1f, kSparkShrink = 0.95f;

// The coaster's work: the seated flags in userByte, the frame counter in userWord, the ride speed in
// scale x (the first parameter + 7.5, set up once). A car's: its index in the low byte of its flags, the
// frame counter in userWord, the track distance in user0, the boarding step in scale.
int32_t CarIndex(const TaskWork* w) {
    return w->flags & 0xFF;
}

// The third value of a row is the car's index, which CarIndex reads back and which picks its start
// distance. The row with a null exec ends the table.
const ChildTaskEntry kCars[] = {
    {CoasterCarExec, kTaskFlagTaskWork, 0, {0, 0, 0}, {0.0f, 0.0f, 0.0f}, 0},
    {CoasterCarExec, kTaskFlagTaskWork, 1, {0, 0, 0}, {0.0f, 0.0f, 0.0f}, 0},
    {CoasterCarExec, kTaskFlagTaskWork, 2, {0, 0, 0}, {0.0f, 0.0f, 0.0f}, 0},
    {CoasterCarExec, kTaskFlagTaskWork, 3, {0, 0, 0}, {0.0f, 0.0f, 0.0f}, 0},
    {nullptr, 0, 0, {0, 0, 0}, {0.0f, 0.0f, 0.0f}, 0},
};

bool TouchedByPlayer(TaskWork* w) {
    return w->collision != nullptr && GetHitPlayerWork(w) != nullptr;
}

// The car on the track at its distance: position and angles x and z from the sample, angle y along the
// sample's direction (first turned back by the sample's z and x angles when `unturn`).
bool PlaceOnTrack(TaskWork* w, bool unturn) {
    PathSample s{};
    s.distance = w->user0.f;
    // Without a sample nothing has been written yet, so the car keeps its last position and
    // angles.
    if (GetPathPointAtDistance(GetPompellCoasterTrack(), &s) == 0) return false;
    w->position = s.position;
    w->angle.x = s.angleX;
    w->angle.z = s.angleZ;
    VECTOR d = s.direction;
    if (unturn) {
        const float sz = hxSin(-s.angleZ), cz = hxCos(-s.angleZ);
        d = {d.x * cz - d.y * sz, d.x * sz + d.y * cz, d.z};
        const float sx = hxSin(-s.angleX), cx = hxCos(-s.angleX);
        d = {d.x, d.y * cx - d.z * sx, d.y * sx + d.z * cx};
    }
    // atan2 measures the heading from +z, so travel along (0, 0, 1) gives 0 and the car's y angle
    // becomes 0x4000. The ride takes this quarter turn off again for the rider, who gets the plain
    // heading.
    w->angle.y = kQuarterTurn + hxRadiansToAngle(std::atan2(d.x, d.z));
    return true;
}

void DrawCar(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    SetCommonTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    RotateAnglesZXY(&w->angle);
    DrawModelClip(GetPompellCoasterCar()->model, 1.0f);
    hxPopMatrix1();
}

float Random01() {
    return static_cast<float>(host::rand()) / static_cast<float>(host::kRandMax + 1);
}

// The point of the car's frame turned by its z, x and y angles and placed at the car.
VECTOR CarPoint(const TaskWork* w, const VECTOR& local) {
    // The turns go in the same order as RotateAnglesZXY in DrawCar; another order would part the
    // sparks from the drawn wheels wherever the car is tilted.
    const float sz = hxSin(w->angle.z), cz = hxCos(w->angle.z);
    VECTOR v{local.x * cz - local.y * sz, local.x * sz + local.y * cz, local.z};
    const float sx = hxSin(w->angle.x), cx = hxCos(w->angle.x);
    v = {v.x, v.y * cx - v.z * sx, v.y * sx + v.z * cx};
    const float sy = hxSin(w->angle.y), cy = hxCos(w->angle.y);
    v = {v.x * cy + v.z * sy, v.y, -v.x * sy + v.z * cy};
    return {w->position.x + v.x, w->position.y + v.y, w->position.z + v.z};
}

// With room in the pool a car uses five random draws a frame, or seven with the body spark: two
// for each spark and one for the chance. Changing their number or order shifts what later users of
// the game generator get.
void ThrowSparks(const TaskWork* w) {
    constexpr VECTOR kStill{0.0f, 0.0f, 0.0f};
    for (const VECTOR& wheel : kWheels) {
        const VECTOR at = CarPoint(w, wheel);
        SpawnCoasterSpark(&at, &kStill, kWheelSparkScale);
    }
    if (Random01() > kBodySparkChance) SpawnCoasterSpark(&w->position, &kStill, kBodySparkScale);
}

float Distance(const VECTOR& a, const VECTOR& b) {
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return hxSignedSqrt(dx * dx + dy * dy + dz * dz);
}

} // namespace

void CoasterExec(Task* task) {
    TaskWork* w = task->work;
    switch (w->mode) {
    case kCoasterSetup:
        w->scale.x += kSpeedBase;
        CreateCollision(task, &kStationShape, 1, kCoasterKind);
        // The cars exist only as children of the train, so its end has to free them.
        task->destructor = FreeChildTasks;
        CreateChildTasksFromTable(kCars, task);
        w->mode = kCoasterWaiting;
        break;
    case kCoasterWaiting:
        // The station's collision is registered again each frame while the train waits, and no
        // longer from the touch on.
        if (TouchedByPlayer(w))
            w->mode = kCoasterBoarding;
        else
            RegisterCollision(w);
        break;
    case kCoasterBoarding:
        // The lead car set the flag in an earlier frame. The cars, run below, switch to riding in
        // this frame and first move in the next.
        if ((w->userByte & (kSeatedTorvo | kSeatedLirra)) != 0) {
            w->mode = kCoasterRiding;
            PlaySE(kStartSound, w, 0, 0);
        }
        break;
    case kCoasterRiding: {
        // The cars run first, so the sound is played after they have carried player 1 to this
        // frame's place. The return keeps them from running a second time at the end.
        RunChildTasks(task);
        const TaskWork* p = PlayerTaskWorks[0];
        if (p != nullptr) PlaySE3DTimed(kRunSound, w, 1, 96, 2, p->position.x, p->position.y, p->position.z);
        if ((GetMainLoopBlock().frameCounter & 1u) != 0) StartVibration(0, kVibration);
        return;
    }
    case kCoasterArrived:
        // Arrived lasts a single step of the train: it is replaced here before the cars run again.
        w->mode = kCoasterStopping;
        StopSE(kRunSound);
        PlaySE(kStopSound, w, 0, 0);
        break;
    case kCoasterStopping: {
        const TaskWork* p = PlayerTaskWorks[0];
        // After 61 counted frames the train waits on until player 1 is below y 100, however long
        // that takes; with no player work it stays in this mode.
        if (w->userWord < kStopFrames)
            ++w->userWord;
        else if (p != nullptr && p->position.y < kLowPlayer)
            w->mode = kCoasterFinished;
        break;
    }
    default:
        return; // finished: the cars are neither run nor drawn
    }
    RunChildTasks(task);
}

// Steps one car and draws it. Only the lead car acts on player 1; the others idle through
// boarding, then move and spark by the same code and stay in arrived mode for good. Setup returns
// before the draw at the end.
void CoasterCarExec(Task* task) {
    TaskWork* w = task->work;
    TaskWork* coaster = task->parent != nullptr ? task->parent->work : nullptr;
    if (coaster == nullptr) return;
    const bool lead = CarIndex(w) == 0;
    TaskWork* player = PlayerTaskWorks[0];
    switch (w->mode) {
    case kCarSetup:
        w->mode = kCarWaiting;
        task->display = DrawCar;
        task->destructor = EmptyFunction;
        CreateCollision(task, &kCarShape, 1, kCoasterKind);
        w->user0.f = kCarStart[CarIndex(w) & 3];
        PlaceOnTrack(w, false);
        return;
    case kCarWaiting:
        if (coaster->mode == kCoasterBoarding) {
            w->mode = kCarBoarding;
            if (lead && player != nullptr) {
                // The step is a twentieth of the gap, fixed at the touch: with player 1 short of
                // the car by 40 in x, it is 2 a frame for 20 frames. It is added to the current
                // position, so the pull does not aim anew if something else moves player 1
                // meanwhile.
                w->scale = {(w->position.x - player->position.x) / kBoardFrames,
                            (w->position.y - player->position.y) / kBoardFrames,
                            (w->position.z - player->position.z) / kBoardFrames};
                ForcePlayerAction(0, kActionBoard);
            }
        }
        break;
    case kCarBoarding:
        if (coaster->mode == kCoasterRiding) {
            w->mode = kCarRiding;
        } else if (lead && player != nullptr) {
            ++w->userWord;
            // Counts 1 to 20 move the player. From 21 on the seated action is forced every frame
            // until the train rides, and with a character that sets neither flag this goes on
            // without end.
            if (w->userWord <= kBoardFrames) {
                SetPlayerPosition(0, player->position.x + w->scale.x, player->position.y + w->scale.y,
                                  player->position.z + w->scale.z);
            } else {
                ForcePlayerAction(0, kActionSeated);
                const uint16_t c = GetGameState().character;
                if (c == kCharacterTorvo) coaster->userByte |= kSeatedTorvo;
                if (c == kCharacterLirra) coaster->userByte |= kSeatedLirra;
            }
        }
        break;
    case kCarRiding:
        if (coaster->mode == kCoasterArrived) {
            w->mode = kCarArrived;
            break;
        }
        // This tests the place reached by the last move, so the arriving car does not move again.
        // Cars run after it in the same pass find the train arrived and stop too.
        if (Distance(w->position, kTrackEnd) < kEndRadius) {
            coaster->mode = kCoasterArrived;
            w->mode = kCarArrived;
            break;
        }
        // The distance is what drives the car; position and angles are worked out from it anew.
        // All cars add the same speed, so they keep their spacing along the track.
        w->user0.f += coaster->scale.x;
        PlaceOnTrack(w, true);
        if (lead && player != nullptr) {
            SetPlayerPosition(0, w->position.x, w->position.y, w->position.z);
            SetPlayerAngle(0, w->angle.x, w->angle.y - kQuarterTurn, w->angle.z);
        }
        ThrowSparks(w);
        break;
    case kCarArrived:
        if (lead) {
            SetPlayerCartRide(0, kThrowOut.x, kThrowOut.y, kThrowOut.z);
            StartVibration(0, kVibration);
            w->mode = kCarEmptied;
            // Boarding left this counter at 21 or more. Without the reset the wait of 11 frames
            // would already be over and the car would be solid in the next frame, with player 1
            // only just thrown out.
            w->userWord = 0;
        }
        break;
    case kCarEmptied:
        if (w->userWord < kEmptiedFrames)
            ++w->userWord;
        else
            RegisterCollision(w);
        break;
    default:
        break;
    }
    DrawCar(task);
}

Task* GetCoasterCar(Task* coaster, int32_t index) {
    // A null coaster gives an empty walk, and children with another exec are passed over before
    // their work is read.
    for (Task* c = coaster != nullptr ? coaster->child : nullptr; c != nullptr; c = c->next)
        if (c->exec == CoasterCarExec && CarIndex(c->work) == index) return c;
    return nullptr;
}

SpriteTask* SpawnCoasterSpark(const VECTOR* position, const VECTOR* velocity, float scale) {
    if (GetGameState().level != kPompellLevel) return nullptr;
    SpritePoolDesc* const* list = GetLevelSpritePoolList(kPompellLevel);
    if (list == nullptr || list[0] == nullptr) return nullptr;
    SpriteTask* s = CreateSpriteTask(list[0]->handle, CoasterSparkUpdate);
    if (s == nullptr) return nullptr;
    s->position = *position;
    s->velocity = *velocity;
    s->scale = scale;
    // The shown frames end at 2, so a start of 3 or more ends in the first update, while a start
    // near 0 lasts about 30 updates.
    s->framePosition = Random01() * kSparkStartFrames;
    // A draw of 0 gives 100 degrees, which is 18204 in units of 65536 to the turn; a draw near 1
    // gives about 47331.
    s->angle = static_cast<int32_t>((Random01() * kSparkTurnRange + kSparkTurnFrom) * kAnglePerDegree);
    s->alpha = s->red = s->green = s->blue = 1.0f;
    return s;
}

void CoasterSparkUpdate(SpriteTask* sprite, SpritePool*) {
    sprite->frame = static_cast<int16_t>(static_cast<int32_t>(sprite->framePosition));
    if (sprite->frame > kSparkLastFrame) {
        sprite->frame = kSparkLastFrame;
        // The return must follow at once, since the sprite is no longer ours after it is freed.
        FreeSpriteTask(sprite);
        return;
    }
    sprite->framePosition += kSparkFrameStep;
    sprite->velocity.x *= kSparkDrag;
    sprite->velocity.z *= kSparkDrag;
    // From rest the y velocity runs -0.1, -0.195 and on towards -2, where drag and pull balance.
    // The riding cars pass no velocity, so their sparks sink straight down.
    sprite->velocity.y = sprite->velocity.y * kSparkDrag + kSparkLift;
    sprite->position.x += sprite->velocity.x;
    sprite->position.y += sprite->velocity.y;
    sprite->position.z += sprite->velocity.z;
    sprite->scale *= kSparkShrink;
}
