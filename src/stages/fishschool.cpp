/*
 * Simulates and draws a school of fish as one task with a single heap block. InitFishSchool
 * allocates the block, fills it through ScatterFish and hands over to FishSchoolExec, which picks
 * how many fish are active, draws them and then steps each active one. A step moves the fish in
 * the box's frame, lets it think on some frames only, and eases its angles toward their targets.
 * DrawFishSchool reads the same active count, so fish that are not stepped are not drawn either.
 */
#include "stages/fishschool.h"

#include "angleutil.h"
#include "collision/camera.h"
#include "content/tolviskcourseart.h"
#include "gameheap.h"
#include "host/random.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "player/playertables.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "stages/chaserpush.h"
#include "stages/footprints.h"
#include "task.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kRangeExtra = 400.0f, kRangeSlack = 10.0f;
constexpr float kVisibleExtra = 16.0f, kDrawnExtra = 20.0f;
constexpr float kAllActive = 105.0f, kFadeSpan = 295.0f;
constexpr float kCameraNear = 100.0f;
constexpr float kFleeReach = 30.0f, kFleeSpeed = 0.7f;
constexpr float kWanderSpeed = 0.7f, kStillSq = 0.0001f, kNudge = 0.02f;
constexpr int32_t kNudgeOdds = 15;
constexpr float kDragXZ = 0.98f, kDragY = 0.85f, kLiftY = 0.00001f;
constexpr float kEase = 0.12f, kTurnEase = 0.8f;
constexpr float kFleeTimer = 100.0f, kWanderTimer = 200.0f;
constexpr int32_t kThinkEvery = 8, kAimEvery = 4;
constexpr int32_t kQuarterTurn = 0x4000;
constexpr float kLean = 0.2f;

FishSchool* SchoolOf(const Task* task) {
    return static_cast<FishSchool*>(task->work->user0.p);
}

float LargestHalf(const VECTOR& s) {
    return std::max(s.x, std::max(s.y, s.z));
}

float RangeSq(float r) {
    return (r + kRangeExtra) * (r + kRangeExtra) + kRangeSlack;
}

float Length(const VECTOR& v) {
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

float Signed() {
    return CourseRandom() * 2.0f - 1.0f;
}

// Between the box's frame and the world: turned about Y by the box's turn.
VECTOR ToWorld(const TaskWork* w, const VECTOR& p) {
    const float s = hxSin(w->angle.y), c = hxCos(w->angle.y);
    return {w->position.x + p.x * c + p.z * s, w->position.y + p.y, w->position.z - p.x * s + p.z * c};
}
VECTOR ToBox(const TaskWork* w, const VECTOR& world) {
    const float s = hxSin(w->angle.y), c = hxCos(w->angle.y);
    const float dx = world.x - w->position.x, dz = world.z - w->position.z;
    return {dx * c - dz * s, world.y - w->position.y, dx * s + dz * c};
}

VECTOR CameraAt() {
    return CameraTaskWork != nullptr ? CameraTaskWork->position : VECTOR{0.0f, 0.0f, 0.0f};
}

float Distance(const VECTOR& a, const VECTOR& b) {
    return Length({a.x - b.x, a.y - b.y, a.z - b.z});
}

// The 16-bit gap makes the turn go the short way: from 0x7000 to 0x9000 it is 0x2000, and the step
// is 983. Truncation turns a gap of 8 or less into no step, so the angle can stop that far short
// of its target.
int16_t Ease(int16_t from, int16_t to) {
    const int16_t gap = static_cast<int16_t>(to - from);
    return static_cast<int16_t>(from + static_cast<int32_t>(static_cast<float>(gap) * kEase));
}

// Works axis by axis. A step that would reach a wall reverses that axis and leaves the position
// alone for this call, so a fish that starts inside stays inside. Vertical speed is damped harder
// than the other two.
void MoveInBox(Fish& f, const VECTOR& half) {
    float* p[3] = {&f.position.x, &f.position.y, &f.position.z};
    float* v[3] = {&f.velocity.x, &f.velocity.y, &f.velocity.z};
    const float h[3] = {half.x, half.y, half.z};
    for (int a = 0; a < 3; ++a) {
        if (std::fabs(*p[a] + *v[a]) >= h[a])
            *v[a] = -*v[a];
        else
            *p[a] += *v[a];
    }
    f.velocity.x *= kDragXZ;
    f.velocity.z *= kDragXZ;
    f.velocity.y = (f.velocity.y + kLiftY) * kDragY;
}

// Fleeing goes before wandering, and resting is chosen only for a fish that is still moving, has
// no player near and is far from the camera. The flight direction is worked out in the box's frame
// because velocity is kept there.
void Think(Task* task, Fish& f, const VECTOR& world, float cameraDistance) {
    const TaskWork* w = task->work;
    const TaskWork* player = PlayerTaskWorks[0];
    if (player != nullptr && Distance(player->position, world) < kFleeReach) {
        const VECTOR p = ToBox(w, player->position);
        VECTOR away{f.position.x - p.x, f.position.y - p.y, f.position.z - p.z};
        const float len = Length(away);
        // A fish exactly at the player's position has no direction; skipping the division leaves
        // its velocity 0 rather than not a number.
        if (len > 0.0f) away = {away.x / len, away.y / len, away.z / len};
        f.velocity = {away.x * kFleeSpeed, away.y * kFleeSpeed, away.z * kFleeSpeed};
        f.timer = static_cast<int16_t>(CourseRandom() * kFleeTimer);
    } else if (f.velocity.x * f.velocity.x + f.velocity.y * f.velocity.y + f.velocity.z * f.velocity.z <=
               kStillSq) {
        f.velocity.x += Signed() * kWanderSpeed;
        f.velocity.y += Signed() * kWanderSpeed;
        f.velocity.z += Signed() * kWanderSpeed;
        f.timer = static_cast<int16_t>(CourseRandom() * kWanderTimer);
    } else if (cameraDistance > kCameraNear) {
        f.kindFlags = static_cast<int16_t>(f.kindFlags | kFishResting);
    }
    if (host::rand() % kNudgeOdds == 0) {
        f.velocity.x += Signed() * kNudge;
        f.velocity.y += Signed() * kNudge;
        f.velocity.z += Signed() * kNudge;
    }
}

// Movement comes before the resting test, so a resting fish goes on drifting; only its thinking,
// aiming and easing are thinned out.
void StepFish(Task* task, Fish& f, int32_t phase) {
    const TaskWork* w = task->work;
    f.timer = f.timer >= 2 ? static_cast<int16_t>(f.timer - 1) : 0;
    MoveInBox(f, w->scale);
    const VECTOR world = ToWorld(w, f.position);
    const float cameraDistance = Distance(CameraAt(), world);
    if ((f.kindFlags & kFishResting) != 0) {
        if (cameraDistance < kCameraNear) {
            f.kindFlags = static_cast<int16_t>(f.kindFlags & ~kFishResting);
        } else {
            if (phase % kThinkEvery == 0) return;
            // The divided phase stays the same for eight frames: 65 to 71 all become 8 and pass
            // the thinking test below, 73 to 79 become 9 and do not.
            phase /= kThinkEvery;
        }
    }
    if (phase % kThinkEvery == 0 && f.timer == 0) Think(task, f, world, cameraDistance);
    // With no z speed the old targets are kept. The absolute value holds the pitch within a
    // quarter turn up or down, whichever way the fish heads along z.
    if (f.velocity.z != 0.0f && phase % kAimEvery == 0) {
        f.targetPitch = static_cast<int16_t>(ToAngle16(std::atan2(f.velocity.y, std::fabs(f.velocity.z))));
        f.targetYaw = static_cast<int16_t>(ToAngle16(std::atan2(f.velocity.x, f.velocity.z)));
    }
    f.pitch = Ease(f.pitch, f.targetPitch);
    f.yaw = Ease(f.yaw, f.targetYaw);
    if (phase % kAimEvery == 0) {
        const int32_t toward = FishFacingToCamera(task, &f.position);
        const int32_t gap = static_cast<int16_t>(toward - f.bodyTurn);
        f.bodyTurn += static_cast<int32_t>(static_cast<float>(gap) * kTurnEase);
    }
}

} // namespace

const FishSchool* GetFishSchool(const Task* task) {
    if (task == nullptr || task->work == nullptr) return nullptr;
    return SchoolOf(task);
}

void InitFishSchool(Task* task) {
    TaskWork* w = task->work;
    const float r = LargestHalf(w->scale);
    if (CheckRangeOutDist(task, RangeSq(r)) != 0) return;
    task->exec = FishSchoolExec;
    task->display = DrawFishSchool;
    task->destructor = FreeMainWorkBlock;
    const uint16_t count = static_cast<uint16_t>(w->angle.z & 0xFF);
    auto* school = static_cast<FishSchool*>(GameMalloc(sizeof(FishSchool) + sizeof(Fish) * count));
    if (school == nullptr) {
        // No heap for the fish: the school is left out.
        task->display = nullptr;
        DestroyTask(task);
        return;
    }
    school->count = count;
    school->active = 0;
    school->largestHalf = r;
    // The records begin right after the header, so the single free of user0 releases both.
    school->fish = reinterpret_cast<Fish*>(school + 1);
    w->user0.p = school;
    ScatterFish(task);
    w->userWord = 0;
}

void ScatterFish(Task* task) {
    const TaskWork* w = task->work;
    FishSchool* school = SchoolOf(task);
    for (uint16_t i = 0; i < school->count; ++i) {
        Fish& f = school->fish[i];
        f = Fish{};
        f.position = {w->scale.x * Signed(), w->scale.y * Signed(), w->scale.z * Signed()};
        // A 2 is drawn again once, so with even draws the stored kind 3 turns up in one fish of
        // nine and kinds 1 and 2 in four of nine each.
        int32_t kind = host::rand() % 3;
        if (kind == 2) kind = host::rand() % 3;
        f.kindFlags = static_cast<int16_t>(kind + 1);
        f.timer = static_cast<int16_t>(CourseRandom() * kWanderTimer);
    }
}

int32_t FishFacingToCamera(const Task* task, const VECTOR* fishPosition) {
    const TaskWork* w = task->work;
    const VECTOR world = ToWorld(w, *fishPosition);
    const VECTOR c = CameraAt();
    return ToAngle16(std::atan2(c.x - world.x, c.z - world.z)) - w->angle.y;
}

void FishSchoolExec(Task* task) {
    TaskWork* w = task->work;
    FishSchool* school = SchoolOf(task);
    if (CheckRangeOutDist(task, RangeSq(school->largestHalf)) != 0) return;
    if (IsSphereVisibleXYZ(w->position.x, w->position.y, w->position.z, Length(w->scale) + kVisibleExtra) ==
        0)
        return;
    const float r = school->largestHalf;
    const float b = Distance(CameraAt(), w->position);
    // The two branches meet at r + 105, where the fraction is 295 / 295. With r = 20 and 100 fish,
    // a camera 272.5 away leaves 50 active and one at 420 or more leaves none.
    if (b <= r + kAllActive)
        school->active = school->count;
    else
        school->active = static_cast<uint16_t>(static_cast<float>(school->count) *
                                               std::max(0.0f, (r + kRangeExtra - b) / kFadeSpan));
    DrawFishSchool(task);
    // Read as unsigned so the phase does not turn negative once the word passes 32767. Adding the
    // fish's place staggers the school, so that only about one fish in eight reaches its thinking
    // frame per call.
    const int32_t counter = static_cast<uint16_t>(w->userWord);
    for (int32_t i = 0; i < school->active; ++i)
        StepFish(task, school->fish[i], (school->active - i) + counter - 1);
    w->userWord = static_cast<int16_t>(counter + 1);
}

void DrawFishSchool(Task* task) {
    if (DrawsSkipped()) return;
    const FishSchool* school = SchoolOf(task);
    if (school == nullptr || school->active == 0) return;
    const TaskWork* w = task->work;
    if (IsSphereVisibleXYZ(w->position.x, w->position.y, w->position.z, Length(w->scale) + kDrawnExtra) == 0)
        return;
    SetLevelTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateY(nullptr, w->angle.y);
    for (int32_t i = 0; i < school->active; ++i) {
        const Fish& f = school->fish[i];
        hxPushCurrentMatrix();
        hxTranslate(nullptr, f.position.x, f.position.y, f.position.z);
        const int16_t d = static_cast<int16_t>(f.bodyTurn - f.yaw);
        // The lean is a fifth of what is missing to a quarter turn between body direction and
        // heading, which shows more of the fish's side: a difference of 0x4000 gives 0, one of
        // 0x2000 gives -1638. It stays within 3276 either way.
        const int32_t lean = d > 0 ? static_cast<int32_t>(static_cast<float>(d - kQuarterTurn) * kLean)
                                   : static_cast<int16_t>(static_cast<float>(d + kQuarterTurn) * kLean);
        hxRotateY(nullptr, f.yaw + lean);
        hxRotateX(nullptr, f.pitch);
        DrawModelClip(GetFishModel(f.kindFlags & kFishKindMask), 1.0f);
        hxPopMatrix1();
    }
    hxPopMatrix1();
}
