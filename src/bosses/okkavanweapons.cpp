/*
 * Runs the OKKAVAN machine's attacks and light effects as separate tasks: each creator makes a
 * task, the task's function steps it through its modes, and its display function draws it. Most
 * per-task state sits in the battle's extra record, whose fields are reused with different
 * meanings from task to task; the burst has its own record and the tint tasks use plain work
 * values. A laser shot leads on to an impact or, for the side kind, a burst with a red flash. Two
 * shared values tie tasks together: Okkavan.beamActive keeps the wave beam alive after its hold
 * ends, and Okkavan.lightSlot lets one red tint effect run at a time.
 */
#include "bosses/okkavanweapons.h"

#include "bosses/okkavanarena.h"
#include "bosses/okkavanboss.h"
#include "bosses/okkavanmotion.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "content/okkavanart.h"
#include "gamedraw.h"
#include "gameheap.h"
#include "host/random.h"
#include "lib3d/controlflags.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "objects/specialdraw.h"
#include "objects/spriteeffects.h"
#include "player/playertables.h"
#include "render/draw3d.h"
#include "render/stagelights.h"
#include "render/texture.h"
#include "soundqueue.h"
#include "task.h"
#include "vibration.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

constexpr int32_t kBlendSource = 8, kBlendAdd = 10, kBlendNormal = 6;
constexpr int32_t kLateFlags = 4, kSpriteFlags = 0x33;
constexpr int32_t kLaserFrames = 15;
// A distance divided by kLaserUnit gives the beam's z scale, so 273.87 units between its ends
// become a factor of about 20.
constexpr float kLaserUnit = 13.693336f, kLaserOffset = 18.929506f;
constexpr float kAimY = 15.0f, kStrafeReach = 300.0f;
constexpr int32_t kLaserSound = 489, kImpactSound = 490, kBlastSound = 498, kBallSound = 497;
constexpr int32_t kFinalSound = 506;
constexpr int32_t kFollowFrames = 120;
constexpr int32_t kScorchTexture = 8;
constexpr uint32_t kScorchPolygonFlags = 0x80000060u;
constexpr float kScorchFade = 0.05f;
constexpr int32_t kImpactFrames = 16, kBallFrames = 8, kRingFrames = 8;
// kBallTurnRange is a squared distance, 150 * 150, compared without a square root.
constexpr float kBallTurnRange = 22500.0f, kArenaLimit = 500.0f;
constexpr int32_t kBallTurn = 546;
// kRedStart lies above 255 on purpose of the arithmetic: taking off 8 gives exactly 255, and
// whatever is higher is clamped before it reaches the lights.
constexpr float kRedStart = 263.0f, kDefeatLow = 192.0f;
constexpr uint32_t kRayColourWord = 91;
constexpr float kLightRaise = 50.0f;
constexpr uint32_t kImpactKind = 4, kBallKind = 4, kBurstKind = 3;

const CollisionShape kImpactShape{0,    ShapeCylinder, 0x70, 0x2A, 0x200,    {0.0f, 0.0f, 0.0f},
                                  3.0f, 30.0f,         0.0f, 0.0f, {0, 0, 0}};
const CollisionShape kBallShape{0,     ShapeSphere, 0x70, 0x2A, 0x200,    {0.0f, 0.0f, 0.0f},
                                30.0f, 0.0f,        0.0f, 0.0f, {0, 0, 0}};
// The radius of 1 only serves for creation; OkkavanBurst writes the ring's current radius into the
// shape before it registers it.
const CollisionShape kBurstShape{0,    ShapeSphere, 0x70, 0x2A, 0x200,    {0.0f, 0.0f, 0.0f},
                                 1.0f, 0.0f,        0.0f, 0.0f, {0, 0, 0}};

const VECTOR kOrigin{0.0f, 0.0f, 0.0f};
// The position points at the origin as a filler, so a user copies the descriptor and sets its own
// point, as LaserImpact does.
const OkkavanBurstDesc kBattleBurst{&kOrigin, 3, 0, 60, 100.0f, kRayColourWord, 0, 40, 60, 90, 50.0f};

// One column of the final blast: its offset from the blast point, the frames it waits before
// rising, and its x and z scale.
struct BlastColumn {
    VECTOR offset;
    int32_t delay;
    float width;
};
constexpr BlastColumn kColumns[3] = {{{100.0f, 0.0f, 70.0f}, 0, 2.0f},
                                     {{30.0f, 50.0f, -10.0f}, 30, 1.4f},
                                     {{-60.0f, -40.0f, 120.0f}, 40, 3.0f}};
constexpr int32_t kColumnSegments = 10;
constexpr float kColumnSegment = 100.0f;
constexpr int16_t kColumnScroll = 15;

// Stays null until OkkavanFindLightSet has found an entry; OkkavanSetLightTint then falls back to
// a full white base.
const LightSet* g_lightSet = nullptr;

float Random() {
    return static_cast<float>(host::rand()) / 32768.0f;
}

TaskWork* Player() {
    return PlayerTaskWorks[0];
}

// A task (flags 2) with the battle's extra record at `point`; null when either could not be had.
Task* MakeTask(int32_t level, TaskFunc exec, const VECTOR* point, OkkavanExtraWork** extra) {
    Task* task = CreateTask(kTaskFlagTaskWork, level, exec);
    if (task == nullptr) return nullptr;
    OkkavanExtraWork* e = OkkavanAttachExtra(task);
    if (e == nullptr) return nullptr;
    // The point is copied into the work here, so a caller may pass a local; with a null point the
    // position stays as CreateTask left it.
    if (point != nullptr) task->work->position = *point;
    *extra = e;
    return task;
}

// Scales a copy of the record because the art's sprite is shared by all users. The destination
// blend is put back to normal afterwards, so later drawing is not additive.
void DrawSpriteAt(const SpriteRecord* sprite, const VECTOR& at, int32_t frame, float scale) {
    SpriteRecord s = *sprite;
    s.pos = at;
    s.sx = sprite->sx * scale;
    s.sy = sprite->sy * scale;
    SetBlendMode(0, kBlendSource);
    SetBlendMode(1, kBlendAdd);
    LateDrawSprite3D(&s, frame, kSpriteFlags, kLateFlags);
    SetBlendMode(1, kBlendNormal);
}

bool FloorAt(const VECTOR& p) {
    return OkkavanFloorTileAt(p.x, p.z) != 0;
}

// Laser shots ---------------------------------------------------------------------------------------------

void LaserDisplay(Task* task) {
    const OkkavanExtraWork* e = OkkavanExtra(task);
    // In the start mode neither target nor length has been worked out, so there is nothing to draw
    // yet.
    if (DrawsSkipped() || e == nullptr || task->work->mode == kOkkavanLaserStart) return;
    const TaskWork* w = task->work;
    SetTexList(GetOkkavanArt()->modelList);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateY(nullptr, w->angle.y);
    hxRotateX(nullptr, w->angle.x);
    hxScale(nullptr, 1.0f, 1.0f, e->lengthFactor);
    // Comes after the scale, so the shift grows with the beam: at a length factor of 2 it moves
    // the model by about 37.9 units along the beam.
    hxTranslate(nullptr, 0.0f, 0.0f, kLaserOffset);
    LateDrawObjectClip(GetOkkavanArt()->laser, kLateFlags, std::max(e->lengthFactor, 1.0f));
    hxPopMatrix1();
}

// Yaw comes from the x and z difference, pitch from the drop over the horizontal distance, so a
// target below gives a positive pitch. From (0, 115, 0) to (0, 15, 100) the yaw is 0 and the pitch
// is atan2(100, 100), 45 degrees.
void AimAngles(TaskWork* w, const VECTOR& from, const VECTOR& to) {
    const float dx = to.x - from.x, dy = to.y - from.y, dz = to.z - from.z;
    w->angle.y = OkkavanAngleOf(std::atan2(dx, dz));
    w->angle.x = OkkavanAngleOf(std::atan2(-dy, std::sqrt(dx * dx + dz * dz)));
}

float Distance(const VECTOR& a, const VECTOR& b) {
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z));
}

// Draws a flat square, 20 units a side, around the work's position. The extra's size is the
// opacity here, not an extent: 0.95 gives an alpha of 242 in the top byte of each corner colour.
void ScorchDisplay(Task* task) {
    const OkkavanExtraWork* e = OkkavanExtra(task);
    if (DrawsSkipped() || e == nullptr) return;
    const VECTOR& at = task->work->position;
    float points[12] = {at.x - 10.0f, at.y, at.z - 10.0f, at.x - 10.0f, at.y, at.z + 10.0f,
                        at.x + 10.0f, at.y, at.z + 10.0f, at.x + 10.0f, at.y, at.z - 10.0f};
    const uint32_t a = static_cast<uint32_t>(std::clamp(e->size, 0.0f, 1.0f) * 255.0f);
    uint32_t colours[4];
    std::fill(std::begin(colours), std::end(colours), a << 24 | 0xFFFFFFu);
    PolygonUV uvs[4] = {{0, 0}, {0, 255}, {255, 255}, {255, 0}};
    const PolygonRecord polygon{points, colours, uvs, 4};
    TEXLIST* list = GetOkkavanArt()->spriteList;
    SetTexList(list);
    hxBindTextureOfList(kScorchTexture);
    SetBlendMode(0, kBlendSource);
    SetBlendMode(1, kBlendAdd);
    LateDrawPolygon(&polygon, 4, static_cast<int32_t>(kScorchPolygonFlags), kLateFlags);
    SetBlendMode(1, kBlendNormal);
}

void ScorchExec(Task* task) {
    OkkavanExtraWork* e = OkkavanExtra(task);
    if (e == nullptr) return;
    e->size -= kScorchFade;
    // With 0.05 taken off each run, a mark that starts at 1 lasts about 20 frames. The check comes
    // before the drawing, so a spent mark is not drawn.
    if (e->size <= 0.0f) {
        DestroyTask(task);
        return;
    }
    ScorchDisplay(task);
}

void ImpactDisplay(Task* task) {
    const OkkavanExtraWork* e = OkkavanExtra(task);
    if (DrawsSkipped() || e == nullptr) return;
    DrawSpriteAt(GetOkkavanArt()->impactSprite, task->work->position, static_cast<int32_t>(e->frame), 1.0f);
}

void ImpactExec(Task* task) {
    OkkavanExtraWork* e = OkkavanExtra(task);
    if (e == nullptr) return;
    TaskWork* w = task->work;
    if (w->mode == kOkkavanImpactStart) {
        task->display = ImpactDisplay;
        e->frame = 0.0f;
        e->speed = 1.0f;
        OkkavanExtraWork* s = nullptr;
        // The scorch is a task of its own with its own fade; when it can't be made, the impact
        // plays on without it.
        if (Task* scorch = MakeTask(2, ScorchExec, &w->position, &s)) {
            s->size = 1.0f;
            scorch->display = ScorchDisplay;
        }
        PlaySE(kImpactSound, nullptr, 0, 0);
        w->mode = kOkkavanImpactPlay;
    }
    // The frame advances before it is drawn, so the sprite shows frames 1 to 15 and the task ends
    // when 16 is reached.
    e->frame += e->speed;
    if (e->frame >= static_cast<float>(kImpactFrames)) {
        DestroyTask(task);
        return;
    }
    // The shape is registered again on each run while the impact lives; it is null when
    // CreateCollision gave none.
    if (w->collision != nullptr) RegisterCollision(w);
    ImpactDisplay(task);
}

// Switches the beam from reaching to trailing. The work's position moves from the muzzle to the
// target, and the moving end starts at the muzzle again, so the distance between them now shrinks
// to nothing as that end runs the same path a second time.
void LaserImpact(Task* task, OkkavanExtraWork* e, int32_t kind) {
    TaskWork* w = task->work;
    // Taken by value since the lines below still need the target after the work and the extra have
    // been changed.
    const VECTOR target = e->goal;
    AimAngles(w, target, e->second);
    e->second = w->position; // the moving end restarts at the muzzle
    w->position = target;
    if (kind == OkkavanLaserSide) {
        OkkavanBurstDesc desc = OkkavanBattleBurst();
        // This points at a local, so the descriptor has to carry flag bit 1, which makes
        // OkkavanCreateBurst redirect the burst to its own copy of the point.
        desc.position = &target;
        OkkavanCreateBurst(&desc);
        StartVibration(0, 2);
        OkkavanCreateImpactFlash();
        PlaySE(kBlastSound, nullptr, 0, 0);
    } else {
        OkkavanCreateImpact(&target);
    }
}

} // namespace

namespace {

// One beam in three modes: start picks the target, reach runs the far end from the muzzle to it in
// 15 frames, and trail draws the beam in behind it in 15 more. With a target 300 units away the
// end moves 20 units a frame, so the factor is about 1.46 after the first step and 21.9 at the
// target.
void OkkavanLaserShot(Task* task) {
    OkkavanExtraWork* e = OkkavanExtra(task);
    if (e == nullptr) return;
    TaskWork* w = task->work;
    const int32_t kind = e->side;
    switch (w->mode) {
    case kOkkavanLaserStart: {
        const TaskWork* p = Player();
        const MotionWork* m = PlayerMotionWorks[0];
        const VECTOR pp = p != nullptr ? p->position : VECTOR{0.0f, 0.0f, 0.0f};
        const float vx = m != nullptr ? m->speed.x : 0.0f, vz = m != nullptr ? m->speed.z : 0.0f;
        VECTOR target{pp.x, kAimY, pp.z};
        if (kind == OkkavanLaserStrafe) {
            // A strafing shot doesn't lead the player; it takes the player's place, but reaches no
            // further than 300 units along z from the muzzle.
            target.z = std::clamp(target.z, w->position.z - kStrafeReach, w->position.z + kStrafeReach);
        } else {
            // Leads the player by 20 frames of movement, then by 10, then not at all, until there
            // is floor at the point. For x 100 and a speed of 3 the tries are 160, 130 and 100.
            target = VECTOR{pp.x + 20.0f * vx, kAimY, pp.z + 20.0f * vz};
            if (!FloorAt(target)) target = VECTOR{pp.x + 10.0f * vx, kAimY, pp.z + 10.0f * vz};
            if (!FloorAt(target)) target = VECTOR{pp.x, kAimY, pp.z};
        }
        if (!FloorAt(target)) {
            DestroyTask(task); // the floor there is gone: no beam, no sound
            return;
        }
        e->goal = target;
        // The moving end starts at the muzzle, and the velocity covers the whole way in
        // kLaserFrames steps. Both modes that follow rely on this one velocity.
        e->second = w->position;
        e->velocity =
            VECTOR{(target.x - w->position.x) / kLaserFrames, (target.y - w->position.y) / kLaserFrames,
                   (target.z - w->position.z) / kLaserFrames};
        AimAngles(w, w->position, target);
        if (kind != OkkavanLaserSide) OkkavanCreateMuzzleFlash(&w->position, &w->angle);
        PlaySEFollow(kLaserSound, nullptr, 0, 0, kFollowFrames, w);
        task->display = LaserDisplay;
        w->user0.i = 0;
        w->mode = kOkkavanLaserReach;
        break;
    }
    case kOkkavanLaserReach:
        e->second.x += e->velocity.x;
        e->second.y += e->velocity.y;
        e->second.z += e->velocity.z;
        e->lengthFactor = Distance(e->second, w->position) / kLaserUnit;
        if (++w->user0.i >= kLaserFrames) {
            // The count is reset after this, so that the trail gets its own full 15 frames.
            LaserImpact(task, e, kind);
            w->user0.i = 0;
            w->mode = kOkkavanLaserTrail;
        }
        break;
    case kOkkavanLaserTrail:
        e->second.x += e->velocity.x;
        e->second.y += e->velocity.y;
        e->second.z += e->velocity.z;
        e->lengthFactor = Distance(e->second, w->position) / kLaserUnit;
        if (++w->user0.i >= kLaserFrames) {
            DestroyTask(task);
            return;
        }
        break;
    default:
        break;
    }
    LaserDisplay(task);
}

} // namespace

// The kind is kept in the extra's side field, where the shot reads it on every run. Null means
// that no task or no extra record could be had.
Task* OkkavanCreateLaserShot(const VECTOR* point, int32_t kind) {
    OkkavanExtraWork* e = nullptr;
    Task* task = MakeTask(2, OkkavanLaserShot, point, &e);
    if (task != nullptr) e->side = kind;
    return task;
}

Task* OkkavanCreateImpact(const VECTOR* point) {
    OkkavanExtraWork* e = nullptr;
    Task* task = MakeTask(2, ImpactExec, point, &e);
    if (task == nullptr) return nullptr;
    if (CreateCollision(task, &kImpactShape, 1, kImpactKind) != 0) CalcCollisionRadius(task->work);
    return task;
}

// Flashes --------------------------------------------------------------------------------------------------

namespace {

void FlashDisplay(Task* task) {
    const OkkavanExtraWork* e = OkkavanExtra(task);
    if (DrawsSkipped() || e == nullptr) return;
    const TaskWork* w = task->work;
    // The material masks are global drawing state, so they are saved here and put back after the
    // model has been drawn.
    const uint32_t andMask = hxGetMaterialAndMask(), orMask = hxGetMaterialOrMask();
    hxSetMaterialAttrMask(0xFFFFFFFFu, 0x100000u);
    SetTexList(GetOkkavanArt()->modelList);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateY(nullptr, w->angle.y);
    hxRotateX(nullptr, w->angle.x);
    hxScale(nullptr, e->size, e->size, e->size);
    LateDrawObjectClip(GetOkkavanArt()->flash, kLateFlags, e->size);
    hxPopMatrix1();
    hxSetMaterialAttrMask(andMask, orMask);
}

// Grows from 0 by 0.1 a run and ends once it is past 1, after about ten frames.
void MuzzleFlashExec(Task* task) {
    OkkavanExtraWork* e = OkkavanExtra(task);
    if (e == nullptr) return;
    e->size += 0.1f;
    if (e->size > 1.0f) {
        DestroyTask(task);
        return;
    }
    FlashDisplay(task);
}

// Shrinks instead of growing: from 19 the drawn sizes are 18 down to 2, which makes 17 frames, and
// the run that reaches 1 ends the task.
void MuzzleGlowExec(Task* task) {
    OkkavanExtraWork* e = OkkavanExtra(task);
    if (e == nullptr) return;
    e->size -= 1.0f;
    if (e->size <= 1.0f) {
        DestroyTask(task);
        return;
    }
    FlashDisplay(task);
}

// The angles are read without a check and must not be null, while the point may be, as MakeTask
// allows for it.
Task* MakeFlash(TaskFunc exec, const VECTOR* point, const ANGLE3* angles, float size) {
    OkkavanExtraWork* e = nullptr;
    Task* task = MakeTask(2, exec, point, &e);
    if (task == nullptr) return nullptr;
    task->work->angle = *angles;
    e->size = size;
    task->display = FlashDisplay;
    return task;
}

// The wave beam and ball --------------------------------------------------------------------------------

constexpr VECTOR kVentGlows[3] = {{0.0f, 60.0f, -101.0f}, {-50.0f, 10.0f, -101.0f}, {50.0f, 10.0f, -101.0f}};
constexpr VECTOR kVentRings[3] = {{0.0f, 60.0f, -100.0f}, {-50.0f, 10.0f, -100.0f}, {50.0f, 10.0f, -100.0f}};

void WaveBeamDisplay(Task* task) {
    const OkkavanExtraWork* e = OkkavanExtra(task);
    if (DrawsSkipped() || e == nullptr) return;
    if (e->t >= 1.0f && (e->phase & 2) != 0) return; // two frames shown, two hidden
    const TaskWork* w = task->work;
    // The vents are fixed offsets from the beam's position, so one matrix with its place and turn
    // carries all three glows and rings into the world.
    MATRIX m{};
    hxUnitMatrix(&m);
    hxTranslate(&m, w->position.x, w->position.y, w->position.z);
    hxRotateY(&m, w->angle.y);
    hxRotateX(&m, w->angle.x);
    const OkkavanArt* art = GetOkkavanArt();
    for (int32_t i = 0; i < 3; ++i) {
        VECTOR glow{}, ring{};
        hxTransformPoint(&m, &kVentGlows[i], &glow);
        hxTransformPoint(&m, &kVentRings[i], &ring);
        DrawSpriteAt(art->ventGlow, glow, 0, e->t);
        DrawSpriteAt(art->ventRing, ring, static_cast<int32_t>(e->frame), e->t);
    }
}

// While the boss holds the beam, the vents grow to full size in about 357 frames and the white
// tint in about 420. Once the hold ends, or there is no boss, the beam keeps its last size and
// waits for beamActive to be cleared, which the end of the wave ball does.
void WaveBeamExec(Task* task) {
    OkkavanExtraWork* e = OkkavanExtra(task);
    if (e == nullptr) return;
    const OkkavanExtraWork* boss = OkkavanBossExtra();
    if (boss != nullptr && (boss->flags & OkkavanBeamHeld) != 0) {
        e->frame = static_cast<float>((static_cast<int32_t>(e->frame) + 1) % kRingFrames);
        e->t = std::min(e->t + 0.0028011205f, 1.0f);
        e->size = std::min(e->size + 0.0023809525f, 1.0f);
        OkkavanSetLightTint(e->size, e->size, e->size);
    } else if (Okkavan.beamActive == 0) {
        DestroyTask(task);
        return;
    }
    // The blinking counter starts only at full size, so the growing vents are shown on every
    // frame.
    if (e->t >= 1.0f) ++e->phase;
    WaveBeamDisplay(task);
}

void WaveBeamEnd(Task*) {
    Okkavan.lightSlot = 0;
}

void WaveBallDisplay(Task* task) {
    const OkkavanExtraWork* e = OkkavanExtra(task);
    if (DrawsSkipped() || e == nullptr) return;
    const OkkavanArt* art = GetOkkavanArt();
    DrawSpriteAt(art->ballCore, task->work->position, static_cast<int32_t>(e->frame), e->size);
    DrawSpriteAt(art->ballHalo, task->work->position, 0, e->size);
}

// Clearing this when the ball goes, however it goes, lets a beam that is no longer held end as
// well.
void WaveBallEnd(Task*) {
    Okkavan.beamActive = 0;
}

} // namespace

Task* OkkavanCreateMuzzleFlash(const VECTOR* point, const ANGLE3* angles) {
    return MakeFlash(MuzzleFlashExec, point, angles, 0.0f);
}

Task* OkkavanCreateMuzzleGlow(const VECTOR* point, const ANGLE3* angles) {
    return MakeFlash(MuzzleGlowExec, point, angles, 19.0f);
}

Task* OkkavanCreateWaveBeam(const VECTOR* point, const ANGLE3* angles) {
    OkkavanExtraWork* e = nullptr;
    Task* task = MakeTask(2, WaveBeamExec, point, &e);
    if (task == nullptr) return nullptr;
    task->work->angle = *angles;
    task->display = WaveBeamDisplay;
    task->destructor = WaveBeamEnd;
    // Set only after the task exists. Without it the beam would destroy itself on its first run
    // outside the hold.
    Okkavan.beamActive = 1;
    return task;
}

namespace {

// The ball grows to full size in about ten frames, chases the player with rising speed, and flies
// off in a straight line once it has come near. Its collision is registered in all modes,
// including while it grows.
void OkkavanWaveBall(Task* task) {
    OkkavanExtraWork* e = OkkavanExtra(task);
    if (e == nullptr) return;
    TaskWork* w = task->work;
    const TaskWork* p = Player();
    switch (w->mode) {
    case kOkkavanBallStart:
        task->display = WaveBallDisplay;
        task->destructor = WaveBallEnd;
        e->size = 0.0f;
        e->speed = 0.0f;
        w->mode = kOkkavanBallGrow;
        break;
    case kOkkavanBallGrow:
        e->size += 0.1f;
        if (e->size >= 1.0f) {
            e->size = 1.0f;
            PlaySEFollow(kBallSound, nullptr, 0, 0, kFollowFrames, w);
            w->mode = kOkkavanBallChase;
        }
        break;
    case kOkkavanBallChase:
        if (e->speed < 10.0f) e->speed += 0.1f;
        // Without a player the ball hangs where it is, though its speed still builds up.
        if (p != nullptr) {
            OkkavanFlyToward(e, w, &p->position, kBallTurn, e->speed);
            const float dx = p->position.x - w->position.x, dy = p->position.y - w->position.y,
                        dz = p->position.z - w->position.z;
            // Within 150 units the chase is over for good, so a player who dodges the ball at that
            // range is not followed again.
            if (dx * dx + dy * dy + dz * dz <= kBallTurnRange) w->mode = kOkkavanBallFlyOff;
        }
        break;
    default:
        // No new aim is taken: the velocity in the record is scaled by 1.1 each frame, so the
        // direction holds and the ball soon passes 500 on some axis, which ends it.
        e->velocity = VECTOR{e->velocity.x * 1.1f, e->velocity.y * 1.1f, e->velocity.z * 1.1f};
        w->position.x += e->velocity.x;
        w->position.y += e->velocity.y;
        w->position.z += e->velocity.z;
        if (std::fabs(w->position.x) > kArenaLimit || std::fabs(w->position.y) > kArenaLimit ||
            std::fabs(w->position.z) > kArenaLimit) {
            Okkavan.beamActive = 0;
            DestroyTask(task);
            return;
        }
        break;
    }
    e->frame = static_cast<float>((static_cast<int32_t>(e->frame) + 1) % kBallFrames);
    if (w->collision != nullptr) RegisterCollision(w);
    WaveBallDisplay(task);
}

} // namespace

Task* OkkavanCreateWaveBall(const VECTOR* point) {
    OkkavanExtraWork* e = nullptr;
    Task* task = MakeTask(2, OkkavanWaveBall, point, &e);
    if (task == nullptr) return nullptr;
    if (CreateCollision(task, &kBallShape, 1, kBallKind) != 0) CalcCollisionRadius(task->work);
    return task;
}

// The final blast -------------------------------------------------------------------------------------------

namespace {

// The segments below phase are drawn at full height, and the one at index phase, the growing top,
// is scaled by t. Once phase reaches kColumnSegments there is no top left and ten full segments
// remain.
void ColumnDisplay(Task* task) {
    const OkkavanExtraWork* e = OkkavanExtra(task);
    if (DrawsSkipped() || e == nullptr || task->work->mode == kOkkavanBlastWait) return;
    const TaskWork* w = task->work;
    const float width = e->lengthFactor;
    SetBlendMode(0, kBlendSource);
    SetBlendMode(1, kBlendAdd);
    SetTexList(GetOkkavanArt()->modelList);
    for (int32_t i = 0; i <= e->phase && i < kColumnSegments; ++i) {
        const bool top = i == e->phase;
        hxPushCurrentMatrix();
        hxTranslate(nullptr, w->position.x, w->position.y + kColumnSegment * static_cast<float>(i),
                    w->position.z);
        hxScale(nullptr, width, top ? e->t : 1.0f, width);
        DrawObjectSortedClip(GetOkkavanArt()->column, kLateFlags, 1.0f);
        hxPopMatrix1();
    }
    SetBlendMode(1, kBlendNormal);
}

// Moves the v coordinates of the shared column model by 15 and takes off 256 on a wrap, so that
// they don't drift out of the int16 range. From a counter of 255 the sum is 270, the counter
// becomes 14 and the coordinates move by -241. The counter is static, so it stays in step with the
// art from one blast to the next.
void ScrollColumnUvs() {
    static int16_t counter = 0;
    const OkkavanArt* art = GetOkkavanArt();
    counter = static_cast<int16_t>(counter + kColumnScroll);
    const bool wrap = counter >= 256;
    if (wrap) counter = static_cast<int16_t>(counter - 256);
    for (int32_t i = 0; i < kOkkavanArtColumnUvs; ++i)
        art->columnUvs[i].v = static_cast<int16_t>(art->columnUvs[i].v + kColumnScroll - (wrap ? 256 : 0));
}

} // namespace

namespace {

// Waits out its delay, then builds a column upward, ten frames or so to a segment, while
// explosions go off around it. It has no end of its own: the task runs until something else
// destroys it.
void OkkavanFinalBlast(Task* task) {
    OkkavanExtraWork* e = OkkavanExtra(task);
    if (e == nullptr) return;
    TaskWork* w = task->work;
    ++w->user0.i;
    if (w->mode == kOkkavanBlastWait) {
        // targetAngle holds the delay in frames here. The counter is raised before the test, so
        // delay 0 starts on the first run and delay 30 on the 31st.
        if (w->user0.i <= e->targetAngle) return;
        w->mode = kOkkavanBlastColumn;
        e->phase = 0;
        e->t = 0.0f;
        task->display = ColumnDisplay;
    }
    if (e->phase < kColumnSegments) {
        e->t += 0.1f;
        if (e->t >= 1.0f) {
            ++e->phase;
            e->t = e->phase < kColumnSegments ? 0.0f : 1.0f;
        }
    }
    if (w->user0.i % 8 == 0) {
        // x and z scatter up to 150 units around the column, but y is an absolute height between
        // -100 and 100 and ignores the column's own height.
        const VECTOR at{w->position.x + (Random() * 300.0f - 150.0f), Random() * 200.0f - 100.0f,
                        w->position.z + (Random() * 300.0f - 150.0f)};
        CreateExplosionSprite(&at, 3.0f);
    }
    // The coordinates belong to the art that all three columns draw, so only the first column
    // scrolls them; three would make them run three times as fast.
    if (e->side == 0) ScrollColumnUvs();
    ColumnDisplay(task);
}

} // namespace

Task* OkkavanCreateFinalBlast(const VECTOR* point) {
    Task* first = nullptr;
    for (int32_t i = 0; i < 3; ++i) {
        const VECTOR at{point->x + kColumns[i].offset.x, point->y + kColumns[i].offset.y,
                        point->z + kColumns[i].offset.z};
        OkkavanExtraWork* e = nullptr;
        Task* task = MakeTask(2, OkkavanFinalBlast, &at, &e);
        if (task == nullptr) continue;
        e->targetAngle = kColumns[i].delay;
        e->lengthFactor = kColumns[i].width;
        e->side = i;
        // The sound is tied to the first column that could be made, so it plays once, and that
        // task is the one returned.
        if (first == nullptr) {
            first = task;
            PlaySEHeld(kFinalSound, task->work, 3, 0);
        }
    }
    return first;
}

// The explosion burst -------------------------------------------------------------------------------------

namespace {

// The head must stay the first member: the task holds a pointer to it, and Burst casts that
// pointer back to the whole record.
struct BurstRecord {
    TaskWork4 head;
    int32_t n;
    VECTOR position;
    int32_t rayPhaseStep, rayPhase;
    float rayLength, radius, ringSpeed, alpha;
    OkkavanBurstDesc desc;
};

BurstRecord* Burst(const Task* task) {
    return task != nullptr ? reinterpret_cast<BurstRecord*>(task->work4) : nullptr;
}

void BurstDisplay(Task* task) {
    const BurstRecord* r = Burst(task);
    if (DrawsSkipped() || r == nullptr) return;
    const float a[4] = {r->alpha, r->alpha, r->alpha, r->alpha};
    const uint32_t flags = hxGetControlFlags();
    hxSetControlFlags(flags | 20);
    hxSetMaterialColor(a);
    SetTexList(GetOkkavanArt()->spriteList);
    // The ring model is drawn twice, the second time mirrored in y. Dividing by 63 makes a radius
    // of 63 the model's own size.
    for (float mirror : {1.0f, -1.0f}) {
        hxPushCurrentMatrix();
        hxTranslate(nullptr, r->desc.position->x, r->desc.position->y, r->desc.position->z);
        hxScale(nullptr, r->radius / 63.0f, mirror * r->radius / 63.0f, r->radius / 63.0f);
        LateDrawObjectClip(GetOkkavanArt()->burstRing, kLateFlags, 1.0f);
        hxPopMatrix1();
    }
    ResetMaterialColor();
    hxSetControlFlags(flags);
}

} // namespace

namespace {

// Rays and ring run on separate windows of one frame count, which is 1 on the first run. With a
// ring start of 0, growth end 40 and growth 50, the ring gains 1.25 a frame to reach 50, then
// coasts with fading speed, and from the shrink start on loses half a percent a frame while it
// fades.
void OkkavanBurst(Task* task) {
    BurstRecord* r = Burst(task);
    if (r == nullptr) return;
    TaskWork* w = task->work;
    const OkkavanBurstDesc& d = r->desc;
    const int32_t n = ++r->n;
    const VECTOR& at = *d.position;
    if (n > d.rayStart && n < d.rayEnd) {
        // The steps add up to half a turn over the window, so the ray length rises and falls like
        // one sine arch. For 60 frames the step is 546, and after 30 of them the phase is 16380,
        // where the length is almost the full rayStrength.
        r->rayPhase += r->rayPhaseStep;
        r->rayLength = std::sin(static_cast<float>(r->rayPhase) * 6.283184f / 65536.0f) * d.rayStrength;
        if (r->rayLength > 0.0f) {
            // Static so that the pointer handed over in the descriptor stays valid after this
            // call.
            static const uint32_t kRayColours[2] = {0xFFFFFFFFu, 0x00FF8040u};
            LightRayDesc ray{};
            ray.life = 10;
            ray.colours = kRayColours;
            ray.length = r->rayLength;
            ray.widthX = 2.0f;
            ray.widthY = 2.0f;
            CreateLightRay(&at, &ray);
        }
        if (n % 4 == 0) {
            const VECTOR spot{at.x + Random() * 60.0f - 30.0f, at.y + Random() * 60.0f - 30.0f,
                              at.z + Random() * 60.0f - 30.0f};
            CreateExplosionSprite(&spot, 1.0f);
        }
    }
    // Follows the point, which may move when the burst doesn't own it. This runs before the radius
    // changes below, so the shape is as large as the ring was one frame earlier.
    if ((d.flags & 2) != 0 && w->collision != nullptr) {
        w->position = at;
        if (CollisionShape* s = GetCollisionShape(w, 0)) s->a = r->radius;
        RegisterCollision(w);
    }
    if (n >= d.ringStart && n <= d.ringGrowthEnd) {
        // The max keeps the divisor at 1 or more when the growth window is empty; the same guard
        // is on the fade below.
        r->ringSpeed = d.ringGrowth / static_cast<float>(std::max(1, d.ringGrowthEnd - d.ringStart));
        r->radius += r->ringSpeed;
    } else if (n > d.ringGrowthEnd && n <= d.ringShrinkStart) {
        r->radius += r->ringSpeed;
        r->ringSpeed *= 0.95f;
    } else if (n > d.ringShrinkStart) {
        r->radius *= 0.995f;
        r->alpha =
            std::max(0.0f, 1.0f - static_cast<float>(n - d.ringShrinkStart) /
                                      static_cast<float>(std::max(1, d.ringFadeEnd - d.ringShrinkStart)));
    }
    if (n < d.ringShrinkStart && n % 4 == 0) {
        MATRIX m{};
        hxUnitMatrix(&m);
        hxRotateX(&m, static_cast<int32_t>(Random() * 65535.0f));
        hxRotateY(&m, static_cast<int32_t>(Random() * 65535.0f));
        // A point at the ring's radius is turned by two random angles, so the small explosions
        // appear on the surface of a sphere around the burst.
        const VECTOR unit{0.0f, 0.0f, r->radius};
        VECTOR shard{};
        hxTransformPoint(&m, &unit, &shard);
        shard = VECTOR{shard.x + at.x, shard.y + at.y, shard.z + at.z};
        CreateExplosionSprite(&shard, 0.5f);
    }
    // Both windows must be over, since either the rays or the ring may be the last to finish.
    if (n >= d.rayEnd && n >= d.ringFadeEnd) {
        DestroyTask(task);
        return;
    }
    BurstDisplay(task);
}

} // namespace

const OkkavanBurstDesc& OkkavanBattleBurst() {
    return kBattleBurst;
}

Task* OkkavanCreateBurst(const OkkavanBurstDesc* desc) {
    // An empty ray window is refused too, because its length is the divisor of the phase step
    // below.
    if (desc == nullptr || desc->position == nullptr || desc->rayEnd <= desc->rayStart) return nullptr;
    Task* task = CreateTask(kTaskFlagTaskWork, 4, OkkavanBurst);
    if (task == nullptr) return nullptr;
    auto* r = static_cast<BurstRecord*>(GameMalloc(sizeof(BurstRecord)));
    if (r == nullptr) {
        // A task without its record would have nothing to work on, so it is given back before null
        // is returned.
        FreeTask(task);
        return nullptr;
    }
    *r = BurstRecord{};
    r->desc = *desc;
    r->position = *desc->position;
    // With flag 1 the burst uses its own copy of the point. Without it the caller's vector is read
    // on each run and must outlive the burst, which then follows it. The redirect has to come
    // after the descriptor has been copied over.
    if ((desc->flags & 1) != 0) r->desc.position = &r->position;
    r->rayPhaseStep = 0x8000 / (desc->rayEnd - desc->rayStart);
    r->alpha = 1.0f;
    task->work4 = &r->head;
    task->work->position = r->position;
    task->display = BurstDisplay;
    if ((desc->flags & 2) != 0 && CreateCollision(task, &kBurstShape, 1, kBurstKind) != 0)
        CalcCollisionRadius(task->work);
    return task;
}

// Light tints ---------------------------------------------------------------------------------------------

void OkkavanFindLightSet() {
    g_lightSet = FindLightSetEntry(kOkkavanLevel, 0, 0);
}

// Light 1 gets the base plus 1.1 times the tint, clamped, and light 2 gets 0.8 times the tint. A
// base red of 0.4 with r 0.5 gives 0.95 and 0.4. A zero tint restores the base and switches light
// 2 off, which is how an effect ends cleanly.
void OkkavanSetLightTint(float r, float g, float b) {
    const LightSetGroup base =
        g_lightSet != nullptr ? g_lightSet->groups[0] : LightSetGroup{1.0f, 1.0f, 1.0f, 1.0f};
    SetLightColor(1, std::clamp(base.red + 1.1f * r, 0.0f, 1.0f),
                  std::clamp(base.green + 1.1f * g, 0.0f, 1.0f),
                  std::clamp(base.blue + 1.1f * b, 0.0f, 1.0f));
    SetLightColor(2, 0.8f * r, 0.8f * g, 0.8f * b);
    if (r != 0.0f || g != 0.0f || b != 0.0f)
        SetLightFlags(2, 1);
    else
        ClearLightFlags(2);
    const TaskWork* p = Player();
    const Task* boss = Okkavan.boss;
    VECTOR dir{0.0f, 1.0f, 0.0f};
    if (p != nullptr && boss != nullptr && boss->work != nullptr) {
        // Points from a spot 50 units above the player to the boss. When the two coincide the
        // vector can't be normalised, and straight up is used instead.
        dir = VECTOR{boss->work->position.x - p->position.x,
                     boss->work->position.y - (p->position.y + kLightRaise),
                     boss->work->position.z - p->position.z};
        if (NormalizeVector(&dir) <= 0.0f) dir = VECTOR{0.0f, 1.0f, 0.0f};
    }
    SetLightDirection(2, dir.x, dir.y, dir.z);
}

// Takes a level from 0 to 255. It also clears beamActive, so a wave beam that is no longer held
// ends on its next run.
void OkkavanSetRedTint(int32_t level) {
    OkkavanSetLightTint(static_cast<float>(level) / 255.0f, 0.0f, 0.0f);
    Okkavan.beamActive = 0;
}

namespace {

void EndLightEffect(Task*) {
    Okkavan.lightSlot = 0;
}

// Claims the one light slot. The destructor is set only on success; otherwise a task that lost the
// claim would free the slot of the one that holds it when it is destroyed.
bool TakeSlot(Task* task) {
    if (Okkavan.lightSlot != 0) return false;
    Okkavan.lightSlot = 1;
    task->destructor = EndLightEffect;
    return true;
}

void DefeatGlowExec(Task* task) {
    TaskWork* w = task->work;
    float& v = w->user1.f;
    const OkkavanExtraWork* boss = OkkavanBossExtra();
    switch (w->mode) {
    case kOkkavanGlowStart:
        // Unlike the flashes, the glow doesn't give up when the slot is taken: it stays in this
        // mode and tries again on the next run.
        if (!TakeSlot(task)) return;
        v = kRedStart;
        w->mode = kOkkavanGlowPulse;
        break;
    case kOkkavanGlowPulse:
        v -= 8.0f;
        // The pulse falls from 263 by 8 to 199; the next step would give 191, so it jumps back, a
        // cycle of nine frames. 263 is shown as 255, so the peak lasts two frames.
        if (v <= kDefeatLow) v = kRedStart;
        if (boss == nullptr || (boss->flags & OkkavanBlownUp) != 0) {
            v = kDefeatLow;
            w->mode = kOkkavanGlowFade;
        }
        break;
    default:
        // After the machine has blown up, or when there is no boss, the red climbs from 192 to 255
        // in 16 frames and then stays there, as the task doesn't end itself.
        v = std::min(v + 4.0f, 255.0f);
        break;
    }
    OkkavanSetRedTint(static_cast<int32_t>(std::min(v, 255.0f)));
}

// Rises by 4 a frame to 255 in 64 frames, holds for one more and falls back in 64. The start falls
// through into the rise, so the first run already shows a level of 4.
void ImpactFlashExec(Task* task) {
    TaskWork* w = task->work;
    int32_t& v = w->user1.i;
    switch (w->mode) {
    case kOkkavanFlashStart:
        if (!TakeSlot(task)) {
            DestroyTask(task);
            return;
        }
        v = 0;
        w->mode = kOkkavanFlashRise;
        [[fallthrough]];
    case kOkkavanFlashRise:
        v = std::min(v + 4, 255);
        if (v >= 255) w->mode = kOkkavanFlashTop;
        break;
    case kOkkavanFlashTop:
        w->mode = kOkkavanFlashFall;
        break;
    default:
        v = std::max(v - 4, 0);
        if (v <= 0) {
            // The tint is set to zero before the task goes; otherwise the last red level would
            // stay on the lights.
            OkkavanSetRedTint(0);
            DestroyTask(task);
            return;
        }
        break;
    }
    OkkavanSetRedTint(v);
}

} // namespace

namespace {

void OkkavanHitFlash(Task* task) {
    TaskWork* w = task->work;
    int32_t& v = w->user1.i;
    const OkkavanExtraWork* boss = OkkavanBossExtra();
    if (w->mode == kOkkavanHitFlashStart) {
        if (!TakeSlot(task)) {
            DestroyTask(task);
            return;
        }
        v = static_cast<int32_t>(kRedStart);
        w->mode = kOkkavanHitFlashFade;
    }
    // The first run goes from 263 to 255, full red, and the level is 0 after 33 runs. The tint is
    // set before the end test, so a flash that runs out leaves the lights at zero.
    v = std::max(v - 8, 0);
    OkkavanSetRedTint(std::min(v, 255));
    // A defeat cuts the flash short, which frees the slot for the defeat glow waiting on it.
    if (v <= 0 || (boss != nullptr && (boss->flags & OkkavanDefeated) != 0)) DestroyTask(task);
}

} // namespace

Task* OkkavanCreateHitFlash() {
    return CreateTask(kTaskFlagTaskWork, 2, OkkavanHitFlash);
}

Task* OkkavanCreateDefeatGlow() {
    return CreateTask(kTaskFlagTaskWork, 2, DefeatGlowExec);
}

Task* OkkavanCreateImpactFlash() {
    return CreateTask(kTaskFlagTaskWork, 2, ImpactFlashExec);
}
