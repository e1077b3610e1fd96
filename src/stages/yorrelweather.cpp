/*
 * Runs four independent weather effects: a puff emitter, a texture cycle, rising balloons, and a
 * snowfall built from a controller and its child tasks. Each frame the controller works out a
 * centre ahead of the camera, then runs its flakes through RunFlakes, where userByte tells them
 * whether to move and draw or only to draw. Flakes take their centre from the controller's scale
 * and their leave to end from its userWord, so both must be written before the children run. The
 * emitter refills one shared record for each puff, and the water cycle writes straight into the
 * level's materials.
 */
#include "stages/yorrelweather.h"

#include "collision/camera.h"
#include "content/yorrel.h"
#include "host/random.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/levelfog.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "objects/puffs.h"
#include "player/playertables.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "stages/topplerocks.h"
#include "stages/yorrel.h"
#include "task.h"

#include <cmath>

namespace {

constexpr float kAngleUnit = 65535.0f;
constexpr float kPuffScaleSpread = 0.01f;
// The puff record: growth, frame speed, lift and colour fixed; scale, drag, position and velocity per puff.
PuffParams g_coldPuff = {0.0f, 0.008f, 0.05f, 0.0f, -0.002f, {}, {}, 0.8f, 0.4f, 0.4f, 0.4f};

constexpr uint32_t kWaterTextures[kWaterTextureSteps] = {40, 43, 44, 45, 46, 47, 48, 49,
                                                         50, 51, 52, 53, 54, 55, 56};
constexpr int32_t kWaterTextureFrames = 4;
constexpr uint32_t kTextureNumberMask = 0xFFFF;

constexpr float kBalloonRange = 3000.0f;
constexpr float kBalloonClimb = 1.0f;
constexpr int32_t kBalloonTurn = 102;
constexpr int32_t kBalloonKinds = 4;

constexpr float kSnowfallStart = -6650.0f, kSnowfallEnd = -11800.0f;
constexpr float kCentreBack = 50.0f;
constexpr float kFlakeSpread = 160.0f, kFlakeHeight = 40.0f;
constexpr float kFlakeBelow = 30.0f, kFlakeAbove = 50.0f;
constexpr int32_t kViewEdge = 7679, kViewWedge = 15358;
constexpr uint16_t kFlakeFlags = 0xFEFF, kSwayBack = 0x100;
constexpr int32_t kSwayStep = 0x800, kSwayEdge = 0x27FF;
constexpr float kFlakeFall = 0.8f;
constexpr int32_t kSpriteMode = 32, kSpriteLateFlags = 4;
enum : uint8_t { kFlakesMove = 0, kFlakesDraw = 1 };
enum : uint8_t { kSnowfallFilling = 0, kSnowfallFull = 1 };
constexpr float kTwoPi = 6.283184f;

float Random01() {
    return static_cast<float>(host::rand()) / 32768.0f;
}

// Keeps the low 16 bits and reads them as signed: 0x4000 gives 16384, 0xC000 gives -16384.
float SignedAngle(int32_t a) {
    return static_cast<float>(static_cast<int16_t>(a & 0xFFFF));
}

// The snowfall controller's work: userByte the flake mode, subMode the state, userWord the dying word,
// user0.i the count, user1.i the flakes made; scale holds the centre.
void RunFlakes(Task* task, uint8_t mode) {
    // The mode has to be set before the children run, since exec and display both reach the same
    // SnowflakeExec. Fog and the texture list are handled once around the whole batch, so
    // DrawFlake sets neither.
    task->work->userByte = mode;
    SuspendFog();
    SetTexList(GetYorrelArt().objectTexList);
    RunChildTasks(task);
    RestoreFog();
}

void DrawFlake(const TaskWork* w) {
    if (DrawsSkipped() || CameraTaskWork == nullptr) return;
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    // Taking on the camera's yaw and pitch keeps the sprite facing the view; the flake's own angle
    // comes last, so it rocks within the sprite's plane.
    hxRotateY(nullptr, CameraTaskWork->angle.y);
    hxRotateX(nullptr, CameraTaskWork->angle.x);
    hxRotateZ(nullptr, w->angle.z);
    LateDrawSprite3D(GetYorrelArt().snowflake, 0, kSpriteMode, kSpriteLateFlags);
    hxPopMatrix1();
}

} // namespace

void ColdPuffLoad(Task* task) {
    TaskWork* w = task->work;
    // The signed reading limits the rate to 32767 / 65535, just under one half. An angle of 0x4000
    // gives about 0.25, a puff in roughly one frame of four; 0x8000 and above turn negative.
    w->user0.f = SignedAngle(w->angle.x) / kAngleUnit;
    w->user1.f = SignedAngle(w->angle.y) / kAngleUnit;
    task->exec = ColdPuffExec;
}

void ColdPuffExec(Task* task) {
    const TaskWork* w = task->work;
    if (!(w->user0.f > Random01())) return;
    // The record is shared by all emitters, so every field that differs between puffs is rewritten
    // before the call. The object's SET scale serves as the velocity, not as a size.
    g_coldPuff.position = w->position;
    g_coldPuff.scale = w->user1.f + kPuffScaleSpread * Random01();
    g_coldPuff.drag = 0.0f;
    g_coldPuff.velocity = w->scale;
    CreatePuffEx(&g_coldPuff);
}

// The shimmer's work: user0.i the frame counter, user1.i the table index.
void WaterTextureLoad(Task* task) {
    task->work->user0.i = 0;
    task->work->user1.i = 0;
    task->exec = WaterTextureCycle;
}

void WaterTextureCycle(Task* task) {
    TaskWork* w = task->work;
    if (++w->user0.i < kWaterTextureFrames) return;
    w->user0.i = 0;
    // The index moves on before it is used, so the first write, on the fourth call, is texture 43;
    // texture 40 is first written when the index wraps from 14 to 0.
    w->user1.i = (w->user1.i + 1) % kWaterTextureSteps;
    const uint32_t texture = kWaterTextures[w->user1.i];
    MATERIAL* const* slots = GetYorrelWaterSlots();
    // Only the low 16 bits hold the texture number, and the upper bits are kept: 0x00050028
    // becomes 0x0005002B for texture 43. Each slot must already point to a material.
    for (int32_t i = 0; i < kYorrelWaterSlots; ++i)
        slots[i]->texture = (slots[i]->texture & ~kTextureNumberMask) | texture;
}

// A step outside the cycle gives the first texture, 40, instead of reading past the table.
uint32_t WaterTextureAt(int32_t n) {
    return n >= 0 && n < kWaterTextureSteps ? kWaterTextures[n] : kWaterTextures[0];
}

void BalloonLoad(Task* task) {
    task->exec = BalloonExec;
    task->display = BalloonDisplay;
}

void BalloonExec(Task* task) {
    TaskWork* w = task->work;
    const TaskWork* cam = CameraTaskWork;
    if (cam != nullptr) {
        const float dx = cam->position.x - w->position.x, dy = cam->position.y - w->position.y,
                    dz = cam->position.z - w->position.z;
        // Returns without moving or drawing, as the object has just been deleted. Without a camera
        // there is no range test and the balloon goes on climbing.
        if (dx * dx + dy * dy + dz * dz > kBalloonRange * kBalloonRange) {
            DeleteSetObject(task);
            return;
        }
    }
    w->angle.y += kBalloonTurn;
    w->position.y += kBalloonClimb;
    BalloonDisplay(task);
}

void BalloonDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const YorrelArt& art = GetYorrelArt();
    PushYorrelObjectMatrix(w);
    hxRotateY(nullptr, w->angle.y);
    DrawModelClip(art.balloons[w->value % kBalloonKinds], 1.0f);
    hxPopMatrix1();
}

void SnowfallLoad(Task* task) {
    const TaskWork* p = PlayerTaskWorks[0];
    // Until the player is below the start height the task's routines are left as they are and
    // nothing is set up.
    if (p == nullptr || p->position.y >= kSnowfallStart) return;
    TaskWork* w = task->work;
    w->user0.i = kSnowflakes;
    w->user1.i = 0;
    w->subMode = kSnowfallFilling;
    w->userWord = 0;
    task->exec = SnowfallExec;
    task->display = SnowfallDisplay;
    task->destructor = FreeChildTasksStub;
}

void SnowfallExec(Task* task) {
    TaskWork* w = task->work;
    if (w->user0.i == 0) {
        DestroyTask(task);
        return;
    }
    const TaskWork* p = PlayerTaskWorks[0];
    if (p == nullptr) return;
    if (CameraTaskWork != nullptr) {
        // The centre lies 50 units from the player along the camera's line of sight, so most new
        // flakes fall where they can be seen. At yaw 0 that is 50 towards negative z.
        const int32_t yaw = CameraTaskWork->angle.y;
        w->scale = {p->position.x - kCentreBack * hxSin(yaw), p->position.y,
                    p->position.z - kCentreBack * hxCos(yaw)};
    } else {
        w->scale = p->position;
    }
    if (w->subMode == kSnowfallFilling) {
        // One flake is added per frame, so filling takes 300 frames. The count rises even when no
        // child could be created, which keeps the filling state from lasting forever. The centre
        // above must be current, because SnowflakePlace reads it at once.
        if (Task* flake = CreateChildTask(kTaskFlagTaskWork, SnowflakeExec, task)) SnowflakePlace(flake);
        if (++w->user1.i >= kSnowflakes) w->subMode = kSnowfallFull;
    } else if (p->position.y < kSnowfallEnd) {
        // Reached only once filling is over, even if the player passes the end height sooner. The
        // word is set to 1, not added to, so unused leave does not pile up and at most one flake
        // ends per movement pass.
        if (w->user1.i > 0) --w->user1.i;
        if (w->user0.i > 0) --w->user0.i;
        w->userWord = 1;
    }
    RunFlakes(task, kFlakesMove);
}

void SnowfallDisplay(Task* task) {
    RunFlakes(task, kFlakesDraw);
}

// Needs the flake's parent link and the controller's centre. Positions spread 80 either way in x
// and z about that centre, but 20 either way in y about the player's present height.
void SnowflakePlace(Task* flake) {
    TaskWork* w = flake->work;
    const TaskWork* controller = flake->parent != nullptr ? flake->parent->work : nullptr;
    const TaskWork* p = PlayerTaskWorks[0];
    if (controller == nullptr || p == nullptr) return;
    const VECTOR& c = controller->scale;
    w->position.x = c.x + kFlakeSpread * Random01() - kFlakeSpread * 0.5f;
    w->position.y = p->position.y + kFlakeHeight * Random01() - kFlakeHeight * 0.5f;
    w->position.z = c.z + kFlakeSpread * Random01() - kFlakeSpread * 0.5f;
    w->angle.z = 0;
    // The start flags leave kSwayBack clear, so a new or replaced flake first sways towards
    // positive angles.
    w->flags = kFlakeFlags;
}

void SnowflakeExec(Task* task) {
    TaskWork* w = task->work;
    TaskWork* controller = task->parent != nullptr ? task->parent->work : nullptr;
    const TaskWork* p = PlayerTaskWorks[0];
    const TaskWork* cam = CameraTaskWork;
    if (controller == nullptr || p == nullptr || cam == nullptr) return;
    if (controller->userByte == kFlakesMove) {
        const float dx = cam->position.x - w->position.x, dz = cam->position.z - w->position.z;
        // The negative divisor flips the sign, so for a flake straight ahead this angle cancels
        // the camera's yaw in the next step.
        const int32_t a = static_cast<int32_t>(std::atan2(dx, dz) * 65536.0f / -kTwoPi);
        // The unsigned wrap turns a two-sided test into one comparison. Straight ahead gives 7679;
        // offsets up to 7679 units to either side, about 42 degrees, stay within 0 to 15358, while
        // one unit past the edge wraps to 65535 and is out.
        const uint16_t offView = static_cast<uint16_t>(kViewEdge - cam->angle.y - a);
        // Truncation is towards zero: a player at y -7000.6 gives -7000, so flakes are kept
        // between -7030 and -6950.
        const float height = std::trunc(p->position.y);
        const bool out = offView > kViewWedge || w->position.y < height - kFlakeBelow ||
                         w->position.y > height + kFlakeAbove;
        if (out) {
            if (controller->userWord != 0) {
                --controller->userWord;
                DestroyTask(task);
                return;
            }
            // A flake that leaves the view is reused, not replaced by a new task, which holds the
            // population steady; it is drawn at its new place in this same frame.
            SnowflakePlace(task);
        } else {
            if (w->flags & kSwayBack) {
                // From 0 the angle passes 0x27FF on the fifth step, at 10240, and turns back; each
                // later swing takes ten steps to the opposite side, -10240.
                w->angle.z -= kSwayStep;
                if (w->angle.z <= -kSwayEdge) w->flags &= static_cast<uint16_t>(~kSwayBack);
            } else {
                w->angle.z += kSwayStep;
                if (w->angle.z >= kSwayEdge) w->flags |= kSwayBack;
            }
            w->position.y -= kFlakeFall;
        }
    }
    DrawFlake(w);
}
