/*
 * Runs two fairground rides as parent tasks that create child tasks and run them while in range.
 * The merry-go-round's parent alone steps phase and speed, before its children run; the turntable
 * and the horses read both from the parent's work, so they turn by the same amount in a frame. The
 * pirate ship's parent holds no motion: each half swings by its own speed and rotation. The models
 * are shared art, so a texture or node angle written for one draw stays until the next write.
 */
#include "stages/pompellrides.h"

#include "angleutil.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "content/pompellart.h"
#include "editmode.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "stages/pompellplatforms.h"
#include "task.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kRangeOut = 504100.0f;
constexpr int32_t kRestFrames = 600, kRunFrames = 12000;
constexpr int32_t kRideSound = 67;
enum : uint8_t { RideSetup = 0, RideRunning = 1 };

// The ride's work: the phase in subMode, the speed in userWord, the phase timer in user1.
uint8_t& Phase(TaskWork* w) {
    return w->subMode;
}

// The turntable: 85 below the ride, raised by 3 at set-up; standable land.
constexpr float kTurntableDrop = -85.0f, kTurntableRaise = 3.0f, kTurntableNear = 200.0f;
constexpr uint32_t kTurntableLand = 0x20000000u;
constexpr CollisionShape kTurntableShape{0,      ShapeCylinder, 0,    0xE0, 0x382000, {0.0f, 4.0f, 0.0f},
                                         170.0f, 2.5f,          0.0f, 0.0f, {0, 0, 0}};
constexpr float kTurntableRadius = 180.0f;

// The horses: the bob (user0) between -5 and 5 by 0.1 a frame, its direction in user1, the blink counter
// in userByte; the lamp lit (texture 95) for the first 31 frames of each 61.
constexpr float kBobLimit = 5.0f, kBobStep = 0.1f;
constexpr uint8_t kBlinkWrap = 60, kBlinkLit = 30;
constexpr uint32_t kLampLit = 95, kLampUnlit = 28;
constexpr int32_t kLampMaterial = 2;
constexpr float kPostDrop = -60.0f;
constexpr float kFrontHalfWidth = 180.0f;
constexpr int32_t kSideLow = 13825, kSideHigh = 26879;

const ChildTaskEntry kChildren[] = {
    {CarouselExec, kTaskFlagTaskWork, 0, {0, 0, 0}, {0.0f, 0.0f, 0.0f}, 0},
    {TurntableExec, kTaskFlagTaskWork | kTaskFlagWork3, 0, {0, 0, 0}, {0.0f, kTurntableDrop, 0.0f}, 0},
    {nullptr, 0, 0, {0, 0, 0}, {0.0f, 0.0f, 0.0f}, 0},
};

TaskWork* RideOf(Task* child) {
    return child->parent != nullptr ? child->parent->work : nullptr;
}

void SetLampTexture(uint32_t texture) {
    MODEL* lamp = GetPompellCarouselArt().lamp;
    if (lamp->materialCount > kLampMaterial)
        lamp->materials[kLampMaterial].texture =
            (lamp->materials[kLampMaterial].texture & 0xFFFF0000u) | texture;
}

void DrawTurntable(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    SetCommonTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    DrawModelClip(GetPompellCarouselArt().turntable->model, 1.0f);
    hxPopMatrix1();
}

// Drawn only while player 1 is about its front.
bool InView(const TaskWork* w) {
    const TaskWork* p = PlayerTaskWorks[0];
    if (p == nullptr) return false;
    const float ox = w->position.x - p->position.x, oz = w->position.z - p->position.z;
    if (ox > -kFrontHalfWidth && ox < kFrontHalfWidth && oz > -kFrontHalfWidth) return true;
    // The offset runs from player to ride. A player 400 to the low-x side at the same z gives
    // atan2(400, 0) = 0x4000, which is 32768 from 0xC000 and above kSideHigh: not drawn.
    const int32_t d = DiffAngleAbs(0xC000, ToAngle16(std::atan2(ox, oz)));
    return d >= kSideLow && d <= kSideHigh;
}

// The pirate ship: each half keeps its speed in userWord, the blink counter in userByte and its arm's
// rotation in angle z; its start value (0 slow, 1 fast) comes in the low byte of its flags.
constexpr float kPirateRangeOut = 2280100.0f;
constexpr uint32_t kPirateLand = 0x38000000u;
constexpr int32_t kSlowest = 1, kFastest = 256, kHalfTurn = 0x8000;
constexpr float kArmLength = 115.0f;
constexpr float kPivotHeight = 335.0f, kPirateNear = 600.0f, kCreakHeight = 350.0f;
constexpr int32_t kCreakSound = 69;
constexpr uint32_t kPirateLampLit = 28, kPirateLampOff = 95;

const ChildTaskEntry kHalves[] = {
    {PirateBoatExec, kTaskFlagTaskWork | kTaskFlagWork3, 0, {0, 0, 0}, {0.0f, 0.0f, 0.0f}, 0},
    {PirateBoatExec, kTaskFlagTaskWork | kTaskFlagWork3, 1, {0, kHalfTurn, kHalfTurn}, {0.0f, 0.0f, 0.0f}, 0},
    {nullptr, 0, 0, {0, 0, 0}, {0.0f, 0.0f, 0.0f}, 0},
};

// The arm's end relative to its pivot, turned by r about z and then by the heading about y. With
// heading 0, r 0 gives (0, 115, 0) and r 0x4000 gives (-115, 0, 0).
VECTOR DeckOffset(int32_t heading, int32_t r) {
    return {-hxCos(heading) * hxSin(r) * kArmLength, hxCos(r) * kArmLength,
            hxSin(heading) * hxSin(r) * kArmLength};
}

// The lamp's material slot varies by model, so the two arrays must stay in step. Both halves draw
// these same models, so a change lasts until it is set back.
void SetPirateLamps(uint32_t texture) {
    const OBJECT* frame = GetPompellPirateTree();
    const OBJECT* arm = frame->child;
    MODEL* lamps[4] = {frame->model, arm->model, arm->child->model, arm->sibling->model};
    constexpr int32_t kMaterials[4] = {1, 3, 2, 3};
    for (int32_t i = 0; i < 4; ++i)
        if (lamps[i]->materialCount > kMaterials[i])
            lamps[i]->materials[kMaterials[i]].texture =
                (lamps[i]->materials[kMaterials[i]].texture & 0xFFFF0000u) | texture;
}

// Pushes no matrix itself: successive calls build on each other, so a child drawn after its arm
// moves with it. The caller does the push and pop.
void DrawNode(const OBJECT* node, int32_t turnZ) {
    hxTranslate(nullptr, node->pos.x, node->pos.y, node->pos.z);
    if (turnZ != 0) hxRotateZ(nullptr, turnZ);
    DrawModel(node->model);
}

} // namespace

void MerryGoRoundExec(Task* task) {
    if (CheckRangeOutDist(task, kRangeOut) != 0) return;
    TaskWork* w = task->work;
    if (w->mode == RideSetup) {
        task->destructor = FreeMerryGoRound;
        CreateChildTasksFromTable(kChildren, task);
        Phase(w) = GoRoundSpeedingUp;
        w->userWord = 0;
        w->user1.i = 0;
        w->mode = RideRunning;
    }
    // Edit mode freezes the phases, the sound and the children, but set-up has already created the
    // children by then.
    if (IsEditMode() != 0) return;
    int32_t& timer = w->user1.i;
    // The timer is 0 on entering either counted phase, as each one clears it when it ends; the two
    // speed phases do not touch it.
    switch (Phase(w)) {
    case GoRoundStopped:
        if (++timer > kRestFrames) {
            Phase(w) = GoRoundSpeedingUp;
            timer = 0;
        }
        break;
    case GoRoundSpeedingUp:
        if (++w->userWord > kGoRoundTopSpeed - 1) {
            Phase(w) = GoRoundRunning;
            w->userWord = kGoRoundTopSpeed;
        }
        break;
    case GoRoundRunning:
        if (++timer > kRunFrames) {
            Phase(w) = GoRoundSlowingDown;
            timer = 0;
        }
        break;
    case GoRoundSlowingDown:
        if (--w->userWord <= 0) {
            w->userWord = 0;
            // The children see the stopped phase in this same frame, so the last turn they make is
            // at speed 1.
            Phase(w) = GoRoundStopped;
        }
        break;
    default:
        break;
    }
    PlaySE3DTimed(kRideSound, w, 1, 32, 2, w->position.x, w->position.y, w->position.z);
    RunChildTasks(task);
}

void FreeMerryGoRound(Task* task) {
    FreeChildTasks(task);
    StopSE(kRideSound);
}

void TurntableExec(Task* task) {
    TaskWork* w = task->work;
    TaskWork* ride = RideOf(task);
    if (ride == nullptr) return;
    if (w->mode == RideSetup) {
        task->destructor = FreePlatformLand;
        task->display = DrawTurntable;
        w->position.y += kTurntableRaise;
        if (CreateCollision(task, &kTurntableShape, 1, 4) != 0)
            SetCollisionRadius(w->collision, kTurntableRadius);
        AttachPlatformLand(task, GetPompellCarouselArt().turntable, kTurntableLand);
        w->mode = RideRunning;
    }
    UpdatePlatformNear(task, w->position, kTurntableNear);
    if (Phase(ride) != GoRoundStopped) {
        const int32_t speed = ride->userWord;
        w->angle.y = (w->angle.y + speed) & 0xFFFF;
        const int32_t n = PlatformRider(task);
        if (n >= 0) {
            const TaskWork* p = PlayerTaskWorks[n];
            const float ox = p->position.x - w->position.x, oz = p->position.z - w->position.z;
            const float s = hxSin(speed), c = hxCos(speed);
            // The player is turned round the centre by the same step as the turntable, so the
            // radius stays the same: at speed 64, about 0.35 degrees, a rider 100 out moves about
            // 0.6. The height is left alone.
            SetPlayerPosition(n, w->position.x + ox * c + oz * s, p->position.y,
                              w->position.z - ox * s + oz * c);
            SetPlatformMotion(task, n, -speed, {0.0f, 0.0f, 0.0f});
        }
        // Registered only while turning; at rest the land node below is still refreshed.
        RegisterCollision(w);
    }
    RefreshPlatformLand(task);
    DrawTurntable(task);
}

void CarouselExec(Task* task) {
    TaskWork* w = task->work;
    TaskWork* ride = RideOf(task);
    if (ride == nullptr) return;
    if (w->mode == RideSetup) {
        task->display = DrawCarousel;
        task->destructor = EmptyFunction;
        w->user0.f = 0.0f;
        w->user1.i = 1;
        w->mode = RideRunning;
    }
    if (Phase(ride) != GoRoundStopped) {
        float& bob = w->user0.f;
        bob += kBobStep * static_cast<float>(w->user1.i);
        // The clamp puts the bob exactly on the limit before the direction flips, so the next step
        // gives 4.9 and cannot flip it back. From one limit to the other takes about 100 frames.
        if (bob >= kBobLimit || bob <= -kBobLimit) {
            bob = std::fmax(std::fmin(bob, kBobLimit), -kBobLimit);
            w->user1.i = -w->user1.i;
        }
        w->angle.y = (w->angle.y + ride->userWord) & 0xFFFF;
    }
    w->userByte = w->userByte >= kBlinkWrap ? 0 : static_cast<uint8_t>(w->userByte + 1);
    SetLampTexture(w->userByte <= kBlinkLit ? kLampLit : kLampUnlit);
    if (InView(w)) DrawCarousel(task);
    // The lamp model is shared art, so its unlit texture is put back whether or not anything was
    // drawn.
    SetLampTexture(kLampUnlit);
}

void DrawCarousel(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const PompellCarouselArt& art = GetPompellCarouselArt();
    const float bob = w->user0.f;
    SetCommonTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, 0.0f, kPostDrop, 0.0f);
    DrawModel(art.post);
    DrawModel(art.lamp);
    hxPopMatrix1();
    for (int32_t i = 0; i < 8; ++i) {
        const bool upper = i < 4;
        hxPushCurrentMatrix();
        // Horses 0 to 3 stand at quarter turns and 4 to 7 an eighth of a turn further on, so
        // neighbours bob opposite ways: horse 5 is at 0x6000, 135 degrees, with -bob.
        hxRotateY(nullptr, (upper ? 0 : 0x2000) + 0x4000 * (i % 4));
        hxTranslate(nullptr, 0.0f, upper ? bob : -bob, 0.0f);
        DrawModel(art.horse);
        hxPopMatrix1();
    }
    hxPopMatrix1();
}

int32_t GetGoRoundPhase(const Task* ride) {
    return ride->work->subMode;
}
int32_t GetGoRoundSpeed(const Task* ride) {
    return ride->work->userWord;
}
int32_t GetGoRoundTimer(const Task* ride) {
    return ride->work->user1.i;
}

void PirateRideExec(Task* task) {
    if (CheckRangeOutDist(task, kPirateRangeOut) != 0) return;
    TaskWork* w = task->work;
    if (w->mode == RideSetup) {
        task->destructor = FreeChildTasks;
        CreateChildTasksFromTable(kHalves, task);
        w->mode = RideRunning;
    }
    RunChildTasks(task);
}

void PirateBoatExec(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == RideSetup) {
        w->userWord = static_cast<int16_t>((w->flags & 0xFF) != 0 ? kFastest : kSlowest);
        // The start value shares the word with live flags, so it is cleared once read, leaving
        // bits 8 to 15, where the near flag 0x100 lies.
        w->flags &= 0xFF00;
        task->display = DrawPirateBoat;
        task->destructor = FreePlatformLand;
        AttachPlatformLand(task, GetPompellPirateTree(), kPirateLand);
        w->mode = RideRunning;
    }
    int32_t& rotation = w->angle.z;
    rotation &= 0xFFFF;
    int32_t speed = w->userWord;
    // From half a turn up the boat gains 1 a frame, below it loses 1. The first half leaves 0 at
    // speed 1, takes speeds 2 to 256 from 65535 down to 32640, then 255 to 1 down to 0: a loop of
    // 511 frames.
    speed = rotation >= kHalfTurn ? std::min(speed + 1, kFastest) : std::max(speed - 1, kSlowest);
    w->userWord = static_cast<int16_t>(speed);
    const int32_t heading = w->angle.y;
    const VECTOR now = DeckOffset(heading, rotation), next = DeckOffset(heading, rotation - speed);
    // The motion is worked out before the rotation moves on: now is where the arm's end stands,
    // next where this frame takes it. Both players' records get it, standing on the boat or not.
    for (int32_t n = 0; n < 2; ++n)
        SetPlatformMotion(task, n, 0, {next.x - now.x, next.y - now.y, next.z - now.z});
    rotation -= speed;
    // The land follows only the half whose boat faces player 1 (both halves share the tree).
    const TaskWork* p = PlayerTaskWorks[0];
    if (p != nullptr) {
        // The direction from player to boat. With the player 200 to the high-x side it is 0x8000,
        // so the half with heading 0 passes; from the low-x side it is 0 and the other half
        // passes. At exactly 0x4000 neither does, and the land keeps its last pose.
        const int32_t toBoat =
            ToAngle16(std::atan2(-(w->position.z - p->position.z), w->position.x - p->position.x));
        if (DiffAngleAbs(heading, toBoat) > 0x4000) {
            OBJECT* tree = GetPompellPirateTree();
            tree->child->ang.z = rotation & 0xFFFF;
            tree->child->sibling->ang.z = rotation & 0xFFFF;
            // Turned back by the arm's own amount, so this node stays upright; in 16 bits, 0x1000
            // becomes 0xF000.
            tree->child->child->ang.z = -rotation & 0xFFFF;
            auto* land = static_cast<OBJECT*>(w->user0.p);
            if (land != nullptr) {
                land->pos = w->position;
                land->ang = {0, heading, 0};
            }
            UpdatePlatformNear(task, {w->position.x, w->position.y + kPivotHeight, w->position.z},
                               kPirateNear);
        }
    }
    w->userByte = w->userByte >= kBlinkWrap ? 0 : static_cast<uint8_t>(w->userByte + 1);
    DrawPirateBoat(task);
    PlaySE3DTimed(kCreakSound, w, 1, 0, 2, w->position.x, w->position.y + kCreakHeight, w->position.z);
}

void DrawPirateBoat(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const OBJECT* frame = GetPompellPirateTree();
    const int32_t rotation = w->angle.z;
    // Lit for counts 31 to 60, 30 frames of each 61. The lamps are switched just round the draw,
    // as the other half, with its own counter, uses the same models.
    const bool lit = w->userByte > kBlinkLit;
    if (lit) SetPirateLamps(kPirateLampLit);
    SetCommonTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    DrawModel(frame->model);
    hxPushCurrentMatrix();
    DrawNode(frame->child, rotation);
    DrawNode(frame->child->child, -rotation);
    hxPopMatrix1();
    hxPushCurrentMatrix();
    DrawNode(frame->child->sibling, rotation);
    hxPopMatrix1();
    hxPopMatrix1();
    if (lit) SetPirateLamps(kPirateLampOff);
}

int32_t GetPirateRotation(const Task* half) {
    // Masked here because the exec subtracts after its own mask: a rotation of 0 at speed 1 is
    // stored as -1 and read as 65535.
    return half->work->angle.z & 0xFFFF;
}
int32_t GetPirateSpeed(const Task* half) {
    return half->work->userWord;
}
