// Character 6's drive angles, ground flags, foot sparks, dust, stick delay and last-seconds warning.
#include "player/q408effects.h"

#include "Advertise/gamestatus.h"
#include "angleutil.h"
#include "collision/collision.h"
#include "collision/landcollision.h"
#include "collision/landprobe.h"
#include "content/modules.h"
#include "host/random.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/matrix.h"
#include "lib3d/trig.h"
#include "objects/spriteeffects.h"
#include "pad.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "player/q408weapon.h"
#include "render/rendererstate.h"
#include "soundqueue.h"
#include "task.h"
#include "taskmode.h"
#include "vy/vy_primitives.h"

#include <cmath>

namespace {

// Angles here count 65536 to a full turn, so this is 11.25 degrees per call.
constexpr int32_t kDriveStep = 2048;
constexpr int32_t kLeanLimit = 4551; // 25 degrees
// Lies far below the level, so the first surface found is nearer to the player and replaces it.
constexpr float kNoGroundYet = -100000.0f;
constexpr int32_t kSparkLevel = 5;
constexpr int16_t kSparkLife = 60;
constexpr float kSparkFall = 0.16333334f;
// An eighth of a turn, 45 degrees, on each frame.
constexpr int32_t kSparkSpin = 8192;
constexpr uint32_t kSparkColour = 0x80FFFF80u;
constexpr int32_t kSparkLineFlags = 0x40;
constexpr float kHoverTop = 30.0f;
constexpr float kDustRadius = 7.0f;
constexpr float kDustBack = 10.0f;
constexpr float kDustLift = 1.5f;
constexpr int32_t kLandingPuffs = 12;
constexpr int32_t kLaunchAction = 45;

constexpr int32_t kWarnSeconds = 5;
constexpr int32_t kWarnSound = 1305;
constexpr float kZoomStep = 0.125f;
constexpr float kWarnScale = 2.2f;
constexpr float kWarnRaise = 100.0f;
constexpr float kDigitDrop = 35.2f;
constexpr int32_t kLabelFrame = 13;
constexpr int32_t kLastDigit = 9;
constexpr int32_t kWarnAttr = 0x20;

// Gives a fraction from 0 up to but not including 1, provided host::rand stays within 0 to 32767.
float R() {
    return static_cast<float>(host::rand()) / 32768.0f;
}

// Converts degrees to angle units and drops the fraction: 90 degrees become 16384.
int32_t Degrees(float d) {
    return static_cast<int32_t>(d * 65536.0f / 360.0f);
}

VECTOR Add(VECTOR a, VECTOR b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}

// Hands out one shared record. The look is set again on every call, but scale, position and
// velocity still hold the previous puff's values until the caller overwrites them.
SpriteEffectParams& DustRecord() {
    static SpriteEffectParams dust{};
    dust.growth = 0.03f;
    dust.frameSpeed = 0.19f;
    dust.drag = 0.05f;
    dust.lift = 0.025f;
    dust.alpha = 0.3f;
    dust.red = 0.8f;
    dust.green = 0.8f;
    dust.blue = 1.0f;
    return dust;
}

// The factor k sets the drift: x and z each get a random speed between -k/2 and k/2. A negative k
// merely mirrors that range.
void Dust(float scale, VECTOR position, float k) {
    SpriteEffectParams& d = DustRecord();
    d.scale = scale;
    d.position = position;
    d.velocity = {k * (R() - 0.5f), 0.0f, k * (R() - 0.5f)};
    CreateSmokeAdditiveEx(&d);
}

// The foot spark's segment, its colours rewritten at every draw.
PolygonRecord SparkLine() {
    // Static because the returned record carries pointers to these arrays and is used after this
    // function has returned.
    static VECTOR points[2] = {{0.0f, 0.0f, -0.4f}, {0.0f, 0.0f, 0.4f}};
    static uint32_t colours[2] = {kSparkColour, kSparkColour};
    return PolygonRecord{&points[0].x, colours, nullptr, 2};
}

void FootSparkDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    PolygonRecord line = SparkLine();
    for (int i = 0; i < 2; ++i) {
        // Red and green fall between 96 and 255 and blue between 0 and 127, so the flicker stays
        // yellowish. A random value of 0.5 gives 176 for red or green and 64 for blue.
        const auto red = static_cast<uint32_t>(static_cast<int32_t>(96.0f + 160.0f * R()));
        const auto green = static_cast<uint32_t>(static_cast<int32_t>(96.0f + 160.0f * R()));
        const auto blue = static_cast<uint32_t>(static_cast<int32_t>(128.0f * R()));
        // Keeps the alpha byte from the initial colour and replaces only the three colour bytes.
        line.colors[i] =
            (line.colors[i] & 0xFF000000u) | (red & 0xFF) << 16 | (green & 0xFF) << 8 | (blue & 0xFF);
    }
    hxPushCurrentMatrix();
    hxTranslateV(nullptr, &w->position);
    if (w->angle.x != 0) hxRotateX(nullptr, w->angle.x);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    SetBlendMode(0, 10);
    SetBlendMode(1, 10);
    DrawLines3D(&line, 1, kSparkLineFlags);
    // Puts back the pair 8 and 6, which LastSecondsDisplay also uses, so later drawing does not
    // inherit the sparks' blending.
    SetBlendMode(0, 8);
    SetBlendMode(1, 6);
    hxPopMatrix1();
}

// The warning's screen sprite over "Q408TIME": digits and colon 24 x 24, the rest 64 x 64.
SpriteAnimEntry* TimeFrames() {
    static SpriteAnimEntry frames[14] = {};
    for (int16_t i = 0; i < 14; ++i) {
        const int16_t size = i <= 10 ? 24 : 64;
        frames[i] = {size, size, static_cast<int16_t>(size / 2), static_cast<int16_t>(size / 2), 0, 0, 255,
                     255,  i};
    }
    return frames;
}

// Drops the frame part, so the result is whole seconds: 1 minute 5 seconds gives 65, and it stays
// 5 until the clock shows 4.
int32_t SecondsLeft() {
    int32_t m = 0, s = 0, f = 0;
    GetTimeFull(&m, &s, &f);
    return m * 60 + s;
}

// Zoom is applied to the widths only, so the warning opens and closes sideways at full height.
void LastSecondsDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const float zoom = task->work->scale.x;
    int32_t m = 0, s = 0, f = 0;
    GetTimeFull(&m, &s, &f);
    const int32_t t = m * 60 + s;
    SpriteRecord sprite{{0, 0, 0}, 1.0f, 1.0f, 0, GetLinkedTexList("Q408TIME"), TimeFrames()};
    SetTexList(sprite.texList);
    SetBlendMode(0, 8);
    SetBlendMode(1, 6);
    // At a screen scale of 1 the label is centred at 320, 380 and the digit at 320, 415.2. The
    // raise and the drop are plain offsets that do not follow the screen scale.
    const float x = ScreenScaleX() * 320.0f;
    const float y = ScreenScaleY() * 480.0f - kWarnRaise;
    // Only the digits show a count: with more than nine seconds left (a time bonus during the zoom-out)
    // no digit is drawn rather than a frame beyond them.
    if (t >= 0 && t <= kLastDigit) {
        // The digit pulses with the frame count: 30 frames are half a turn of the sine, so the
        // size swings from 0.9 to 1.3 times kWarnScale and back. At frame 0 it is 1.98, at frame
        // 15 it is 2.86.
        const float p = (std::fabs(hxSin(f * 32768 / 30)) * 0.4f + 0.9f) * kWarnScale;
        sprite.pos = {x, y + kDigitDrop, 0.0f};
        sprite.sx = p * zoom;
        sprite.sy = p;
        LateDrawSprite(&sprite, t, 22047.0f, kWarnAttr, kLatePlain);
    }
    sprite.pos = {x, y, 0.0f};
    sprite.sx = zoom * kWarnScale;
    sprite.sy = kWarnScale;
    LateDrawSprite(&sprite, kLabelFrame, 22046.9f, kWarnAttr, kLatePlain);
}

} // namespace

void UpdateQ408DriveAngles(TaskWork*, PlayerWork* player, Q408WeaponWork* weapon) {
    if (player == nullptr || weapon == nullptr) return;
    const float s = std::fabs(player->localSpeed.x + player->localSpeed.z);
    // Adds nothing below speed 1 and the full extra from speed 2. At 1.5 it is 0.5, which adds
    // 6.25 degrees or 1137 units, so the angle advances by 3185 in all; at rest it still advances
    // by 2048.
    const float b = s < 1.0f ? 0.0f : std::fmin(s - 1.0f, 1.0f);
    weapon->driveAngle += kDriveStep + static_cast<int32_t>(b * 12.5f * 65536.0f / 360.0f);
    weapon->driveSine = hxSin(weapon->driveAngle);
    // Ten degrees of lean for each unit of forward speed, so the limit of 25 degrees is reached at
    // speed 2.5 in either direction.
    const int32_t lean = static_cast<int32_t>(player->localSpeed.x * 10.0f * 65536.0f / 360.0f);
    weapon->leanAngle = lean < -kLeanLimit ? -kLeanLimit : (lean > kLeanLimit ? kLeanLimit : lean);
}

// Returns the land flags of the surface whose height is closest to the player's, whether above or
// below, or 0 if none is found. With the player at 10 and surfaces at 4 and 12, the one at 12
// wins.
uint32_t GetQ408GroundFlags(const TaskWork* work) {
    if (work == nullptr) return 0;
    float best = kNoGroundYet;
    uint32_t result = 0;
    const int32_t count = LandCollisionList.count < 1024 ? LandCollisionList.count : 1024;
    for (int32_t i = 0; i < count; ++i) {
        const LandListEntry& e = LandCollisionList.entries[i];
        if (e.object == nullptr) continue;
        // Only entries with a task and a model are culled by distance, measured flat in x and z.
        // The largest axis scale widens the radius, so an unevenly scaled object is not skipped
        // too early. All others go straight to the ground query.
        if (e.task != nullptr && e.object->model != nullptr) {
            const float dx = work->position.x - e.object->pos.x, dz = work->position.z - e.object->pos.z;
            const float scale = std::fmax(e.object->scl.x, std::fmax(e.object->scl.y, e.object->scl.z));
            if (std::sqrt(dx * dx + dz * dz) > e.object->model->radius * scale) continue;
        }
        LandGroundQuery q{};
        q.point = work->position;
        if (GetLandObjectGround(&q, e.object) == 0) continue;
        const float h = q.ground.coordinate;
        // An equal distance does not replace the current best, so the earlier entry in the list
        // wins a tie.
        if (std::fabs(work->position.y - h) >= std::fabs(work->position.y - best)) continue;
        best = h;
        result = e.flags;
        // Shifts the height that later entries are compared with; the flags already taken stay
        // unchanged.
        if (e.task != nullptr && e.task->work3 != nullptr) best += e.task->work3->block[0].words[5].f;
    }
    return result;
}

// Spawns one spark at each of two nodes, and only while a ground flag is set. The matrix turns the
// stored node positions by the player's angles, and the result is added to a world centre.
void CreateQ408FootSparks(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    if (work == nullptr || motion == nullptr || player == nullptr || (work->flags & kTaskWorkGroundMask) == 0)
        return;
    MATRIX m;
    hxUnitMatrix(&m);
    if (work->angle.z != 0) hxRotateZ(&m, work->angle.z);
    if (work->angle.x != 0) hxRotateX(&m, work->angle.x);
    if (0x8000 - work->angle.y != 0) hxRotateY(&m, 0x8000 - work->angle.y);
    hxTranslate(&m, -4.0f, -3.0f, 0.0f);
    // The position is the fallback; a player with a collision shape uses the centre of its first
    // shape instead.
    VECTOR centre = work->position;
    if (work->collision != nullptr && work->collision->shapeCount > 0)
        GetShapeWorldCentre(work, &work->collision->shapes[0], &centre);
    for (int node : {3, 2}) {
        VECTOR p;
        hxTransformPoint(&m, &player->nodePos[node], &p);
        Task* t = CreateTask(kTaskFlagTaskWork | kTaskFlagMotionWork, kSparkLevel, Q408FootSparkExec);
        if (t == nullptr) continue;
        t->work->position = Add(p, centre);
        // The spark starts with the player's velocity and angles because its set-up step reads
        // both: it adds a kick to the speed and aims that kick by the angles.
        t->motionWork->speed = motion->speed;
        t->work->angle = work->angle;
    }
}

void Q408FootSparkExec(Task* task) {
    TaskWork* w = task->work;
    VECTOR& v = task->motionWork->speed;
    if (w->mode == kTaskSetUp) {
        MATRIX m;
        hxUnitMatrix(&m);
        // Scatters the kick by up to 20 degrees to either side; the roll below raises it by 30 to
        // 60 degrees less the player's own roll.
        const int32_t yaw = (0x8000 - w->angle.y) + Degrees(20.0f - 40.0f * R());
        if (yaw != 0) hxRotateY(&m, yaw);
        const int32_t roll = Degrees(30.0f + 30.0f * R()) - w->angle.z;
        if (roll != 0) hxRotateZ(&m, roll);
        const VECTOR kick{1.0f + 2.0f * R(), 0.0f, 0.0f};
        VECTOR out;
        hxTransformVector(&m, &kick, &out);
        v = Add(v, out);
        // From here the angles are only a random tumble for drawing. They must be overwritten
        // after yaw and roll are computed, since those need the player's angles.
        w->angle.x = static_cast<int32_t>(R() * 65536.0f);
        w->angle.y = static_cast<int32_t>(R() * 65536.0f);
        w->userWord = kSparkLife;
        w->mode = kTaskRunning;
    } else {
        // Counts down before testing: the set-up call draws once, the next 59 calls move and draw,
        // and the 60th frees the task, which makes 60 draws.
        if (--w->userWord < 1) {
            FreeTask(task);
            // The work records belong to the task just freed, so nothing below may run.
            return;
        }
        w->angle.x += kSparkSpin;
        w->angle.y += kSparkSpin;
        v.y -= kSparkFall;
        w->position = Add(w->position, v);
    }
    FootSparkDisplay(task);
}

void CreateQ408HoverDust(TaskWork* work, const void*, const void*, float groundHeight) {
    if (work == nullptr) return;
    const float e = work->position.y - groundHeight;
    if (!(e > 0.0f && e < kHoverTop)) return;
    // Dust is strongest near the ground: k is 5 at height 1 and 0 at height 21. Above that it
    // turns negative, down to about -2.25 just under the limit, where the puff's scale is still
    // about 0.28.
    const float k = (21.0f - e) * 0.25f;
    const int32_t a = static_cast<int32_t>(R() * 65536.0f);
    // Picks a random point on a circle of radius 7 whose centre lies 10 units behind the player's
    // facing, just above the ground.
    const VECTOR p{work->position.x + hxCos(a) * kDustRadius - kDustBack * hxCos(work->angle.y),
                   groundHeight + kDustLift,
                   work->position.z + hxSin(a) * kDustRadius - kDustBack * hxSin(work->angle.y)};
    Dust(k * 0.1f + 0.5f, p, k);
}

void CreateQ408LandingDust(TaskWork* work, MotionWork* motion) {
    if (work == nullptr || motion == nullptr) return;
    // The fall speed drives both size and drift, so the call has to come before speed.y is
    // cleared. A speed of 4 gives scale 0.9 and drift up to 2; at 0 every puff has scale 0.5 and
    // stays put.
    const float k = std::fabs(motion->speed.y);
    for (int32_t i = 0; i < kLandingPuffs; ++i) {
        // Spaces the puffs 30 degrees apart. Multiplying before dividing keeps the rounding from
        // adding up round the ring.
        const int32_t a = i * 65536 / kLandingPuffs;
        Dust(k * 0.1f + 0.5f,
             {work->position.x + hxCos(a) * kDustRadius, work->position.y + kDustLift,
              work->position.z + hxSin(a) * kDustRadius},
             k);
    }
}

// Shifts the history down by one and stores the current stick last, even when no delay is wanted,
// so the older entries are already filled when the delay is switched on. With the delay, the stick
// from kQ408StickHistory - 1 calls ago is published.
void DelayQ408StickInput(Q408WeaponWork* weapon, int32_t player, bool delay) {
    if (weapon == nullptr || player < 0 || player >= kPlayerSlotCount) return;
    for (int32_t i = 0; i < kQ408StickHistory - 1; ++i)
        weapon->stickHistory[i] = weapon->stickHistory[i + 1];
    weapon->stickHistory[kQ408StickHistory - 1] = {static_cast<int32_t>(PublishedPadAngle[player]),
                                                   PublishedPadMagnitude[player]};
    if (!delay) return;
    PublishedPadAngle[player] = static_cast<uint32_t>(weapon->stickHistory[0].angle);
    PublishedPadMagnitude[player] = weapon->stickHistory[0].magnitude;
}

// Publishes the newest entry again, undoing the substitution made by DelayQ408StickInput, so it
// belongs after that call. Without a delay it writes back the values that were just recorded.
void RestoreQ408StickInput(Q408WeaponWork* weapon, int32_t player) {
    if (weapon == nullptr || player < 0 || player >= kPlayerSlotCount) return;
    PublishedPadAngle[player] = static_cast<uint32_t>(weapon->stickHistory[kQ408StickHistory - 1].angle);
    PublishedPadMagnitude[player] = weapon->stickHistory[kQ408StickHistory - 1].magnitude;
}

// Answers 1 only while the weapon's lock is open or sweeping; a player without a weapon record
// counts as not locking on.
int32_t IsQ408LockingOn(const Task* player) {
    const PlayerWork* p =
        player != nullptr && player->motionWork != nullptr ? player->motionWork->playerWork : nullptr;
    const Q408WeaponWork* weapon = GetQ408Weapon(p);
    return weapon != nullptr && (weapon->lockState == LockOpen || weapon->lockState == LockSweeping) ? 1 : 0;
}

void ForceQ408LaunchState(int32_t player) {
    if (player < 0 || player >= kPlayerSlotCount || PlayerTaskWorks[player] == nullptr) return;
    PlayerTaskWorks[player]->mode = kLaunchAction;
}

// Cycles through waiting, zoom in, shown and zoom out, then waits again, so time gained and lost
// once more repeats the warning and its sound. The zoom lives in the task's scale.x, where
// LastSecondsDisplay reads it.
void Q408LastSecondsExec(Task* task) {
    TaskWork* w = task->work;
    float& zoom = w->scale.x;
    const int32_t t = SecondsLeft();
    switch (w->mode) {
    case kLastSecondsSetUp:
        zoom = 0.0f;
        w->mode = kLastSecondsWaiting;
        [[fallthrough]];
    case kLastSecondsWaiting:
        if (t <= kWarnSeconds) {
            w->mode = kLastSecondsZoomIn;
            PlaySE(kWarnSound, w, 1, 0);
        }
        // Nothing is drawn while waiting, including on the frame that starts the zoom; the first
        // draw comes a frame later at zoom 0.125.
        return;
    case kLastSecondsZoomIn:
        zoom += kZoomStep;
        if (zoom >= 1.0f) {
            zoom = 1.0f;
            w->mode = kLastSecondsShown;
        }
        break;
    case kLastSecondsShown:
        // The time is checked again only once the zoom in has finished, so a bonus gained during
        // it takes effect here.
        if (t > kWarnSeconds) w->mode = kLastSecondsZoomOut;
        break;
    // Handles the zoom out. Time running low again does not interrupt it: the warning closes
    // fully, and the waiting step then starts it anew.
    default:
        zoom -= kZoomStep;
        if (zoom <= 0.0f) {
            zoom = 0.0f;
            w->mode = kLastSecondsWaiting;
            return;
        }
        break;
    }
    LastSecondsDisplay(task);
}
