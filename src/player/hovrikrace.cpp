/*
 * Flies the rival vehicle of the hover race from one task whose record holds its position and
 * angles. HovrikRaceInit loads the lists and hands the task to HovrikRaceExec, where the race
 * work's state picks the frame: 0 runs Start and the first Step, 1 runs Step, and other values
 * leave the vehicle bobbing in place. Step tests for a winner first, then picks the segment,
 * moves, bobs and turns, in that order. Motion, the speed pair and RaceSteps live at file scope,
 * so they serve one race at a time and Start or the first exec sets them afresh.
 */
#include "player/hovrikrace.h"

#include "angleutil.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/landmath.h"
#include "content/modules.h"
#include "content/raceroutes.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "objects/effects.h"
#include "objects/spriteeffects.h"
#include "player/kiporace.h"
#include "player/playertables.h"
#include "player/racehud.h"
#include "render/texlist.h"
#include "stageclear.h"
#include "task.h"

#include "Advertise/frontend.h"

#include <cmath>

namespace {

// The vehicle's motion along its segment.
struct HovrikMotion {
    VECTOR start = {};
    VECTOR end = {};
    VECTOR velocity = {};
    int32_t bobAngle = 0;
    float bobOffset = 0.0f;
};

HovrikMotion Motion;
float g_maxSpeed = 2.0f;
float Accel = 0.08f;
int32_t RaceSteps = 0; // steps run in the racing states, the deciding one included

constexpr const char* kArchive = "MRACE_HOVRIK";
constexpr float kGoalSq = 22500.0f; // within 150 of the last waypoint
constexpr float kShortSq = 25.0f;   // a segment shorter than 5 is skipped
constexpr float kBob = 3.0f;
// A full turn is 0x10000, so one bob takes 64 frames.
constexpr int32_t kBobStep = 0x400;
constexpr int32_t kBankStep = 64;
constexpr uint32_t kVehicleKind = 4;
constexpr float kHardMax = 3.5f, kHardAccel = 2.2f;
constexpr float kNormalMax = 2.0f, kNormalAccel = 0.08f;

const CollisionShape kVehicleShape = {0,     ShapeSphere, 0x77, 0xE2, 0x400u,   {0.0f, 0.0f, 0.0f},
                                      12.0f, 0.0f,        0.0f, 0.0f, {0, 0, 0}};

// Two points in the vehicle's frame. The aim lies 2 behind the nozzle on z, and that difference
// becomes the flame's velocity.
struct Jet {
    VECTOR nozzle;
    VECTOR aim;
};
constexpr Jet kJets[3] = {
    {{8.1f, 4.886f, -7.747f}, {8.1f, 4.886f, -9.747f}},
    {{0.0f, 10.077f, -13.371f}, {0.0f, 10.077f, -15.371f}},
    {{-8.1f, 4.886f, -7.747f}, {-8.1f, 4.886f, -9.747f}},
};
constexpr VECTOR kGlareLight = {0.0f, -0.6f, 9.714f};
constexpr VECTOR kGlareAim = {0.0f, -0.6f, 10.714f};
constexpr float kGlareScale = 0.6f;
constexpr float kGlareColour[4] = {0.6f, 0.5f, 0.7f, 1.0f};

SpriteEffectParams JetParams() {
    SpriteEffectParams p;
    p.scale = 0.75f;
    p.growth = 0.4f;
    p.frameSpeed = 6.1f;
    p.drag = 0.05f;
    p.lift = 0.0f;
    p.alpha = 5.0f;
    p.red = 0.3f;
    p.green = 0.3f;
    p.blue = 1.0f;
    return p;
}

float LengthSq(const VECTOR& v) {
    return v.x * v.x + v.y * v.y + v.z * v.z;
}
VECTOR Sub(const VECTOR& a, const VECTOR& b) {
    return VECTOR{a.x - b.x, a.y - b.y, a.z - b.z};
}

// Clears the velocity and the bob along with the segment and puts the vehicle on the waypoint, so
// it suits the start of a race; Advance replaces just the two ends and keeps the momentum. The
// index needs a waypoint after it.
void LoadSegment(TaskWork* w, int32_t index) {
    const RaceWaypoint* path = RaceRivalPath();
    Motion = HovrikMotion{};
    Motion.start = path[index].pos;
    Motion.end = path[index + 1].pos;
    w->position = Motion.start;
}

void Start(Task* task) {
    TaskWork* w = task->work;
    RaceWork* race = GetRaceWork();
    race->state = 1;
    if (IsRaceHard() != 0) {
        g_maxSpeed = kHardMax;
        Accel = kHardAccel;
        SetResultTimeSlotCounter(1);
    } else {
        g_maxSpeed = kNormalMax;
        Accel = kNormalAccel;
    }
    // Both indices are searched from the player's position, so the vehicle starts at the waypoint
    // of its own list nearest to the player, not at the head of the list.
    const VECTOR& p0 = PlayerTaskWorks[0]->position;
    race->playerIndex = static_cast<int16_t>(FindNearestWaypoint(&p0, RacePlayerPath(), race->playerLast));
    race->rivalIndex = static_cast<int16_t>(FindNearestWaypoint(&p0, RaceRivalPath(), race->rivalLast));
    LoadSegment(w, race->rivalIndex);
    CreateCollision(task, &kVehicleShape, 1, kVehicleKind);
}

// The index after this frame: one on once the segment's end is passed or the segment is shorter than 5
// (the end of the list keeps counting while the end stays passed).
int32_t Advance(const TaskWork* w, int32_t index, int32_t last) {
    const VECTOR s = Sub(Motion.end, Motion.start);
    const VECTOR t = Sub(Motion.end, w->position);
    // The dot product is positive while the vehicle is short of the plane through the end, square
    // to the segment. From x 0 to x 10 with the vehicle at x 4 it is 10 * 6 = 60 and the index
    // stays; at x 10 it is 0 and the index moves on, however far to the side the vehicle is.
    if (s.x * t.x + s.y * t.y + s.z * t.z > 0.0f && LengthSq(s) >= kShortSq) return index;
    ++index;
    // At the last index the old segment stays loaded, so Move goes on steering to the last
    // waypoint and nothing past the list is read.
    if (index < last) {
        const RaceWaypoint* path = RaceRivalPath();
        Motion.start = path[index].pos;
        Motion.end = path[index + 1].pos;
    }
    return index;
}

// Adds a push toward the segment's end to the velocity kept from the frame before, so the vehicle
// swings wide when the segment changes. From rest on a straight line the normal race reaches its
// limit of 2.0 after 25 frames of 0.08; the hard race goes to 2.2 and is cut to 3.5 on the second
// frame.
void Move(TaskWork* w) {
    VECTOR d = Sub(Motion.end, w->position);
    UnitOrUp(&d);
    VECTOR v{Motion.velocity.x + d.x * Accel, Motion.velocity.y + d.y * Accel,
             Motion.velocity.z + d.z * Accel};
    const float length = std::sqrt(LengthSq(v));
    if (length > g_maxSpeed) {
        const float k = g_maxSpeed / length;
        v = VECTOR{v.x * k, v.y * k, v.z * k};
    }
    Motion.velocity = v;
    w->position.x += v.x;
    w->position.y += v.y;
    w->position.z += v.z;
}

void Bob(TaskWork* w) {
    const float s = hxSin(Motion.bobAngle);
    // Last frame's offset comes off before the new one goes on; otherwise the offsets would pile
    // up in the position that Move steers from.
    w->position.y = w->position.y - Motion.bobOffset + kBob * s;
    Motion.bobAngle += kBobStep;
    Motion.bobOffset = kBob * s;
}

void Turn(TaskWork* w) {
    w->angle.y = ToAngle16(std::atan2(Motion.velocity.x, Motion.velocity.z));
    const int32_t g = ToAngle16(std::atan2(Motion.end.x - w->position.x, Motion.end.z - w->position.z));
    // The bank aims at the yaw minus the bearing of the segment's end, so it levels out once the
    // vehicle flies straight at it. Yaw 0x1000 with bearing 0x1400 gives a target of -0x400. It
    // needs the yaw stored just above.
    w->angle.z = AdjustAngle(w->angle.z, -(g - w->angle.y), kBankStep);
}

void Step(Task* task) {
    TaskWork* w = task->work;
    RaceWork* race = GetRaceWork();
    const RaceWaypoint* players = RacePlayerPath();
    const VECTOR& goal = players[race->playerLast].pos;
    // The end of the player's list is the goal for both sides. The deciding frame returns before
    // Move, so the vehicle stays where it is and the indices keep their last values.
    if (LengthSq(Sub(PlayerTaskWorks[0]->position, goal)) < kGoalSq) {
        race->state = 2;
        RaceSetWon();
        BeginStageClear();
        return;
    }
    if (LengthSq(Sub(w->position, goal)) < kGoalSq) {
        race->state = 2;
        RaceSetLost();
        BeginStageClear();
        return;
    }
    const int32_t a = FindNearestWaypoint(&PlayerTaskWorks[0]->position, players, race->playerLast);
    const int32_t b = Advance(w, race->rivalIndex, race->rivalLast);
    Move(w);
    Bob(w);
    Turn(w);
    // Runs before the new indices are stored, while the race work still holds those of the frame
    // before.
    RaceCommentary(task, a, b);
    race->playerIndex = static_cast<int16_t>(a);
    race->rivalIndex = static_cast<int16_t>(b);
}

// A point of the vehicle's frame in the world.
VECTOR ToWorld(const TaskWork* w, const VECTOR& local) {
    MATRIX m;
    hxUnitMatrix(&m);
    // Translation, y, then z: the same order as DrawHovrik, so that the flames and the glare stay
    // fixed to the drawn model.
    hxTranslate(&m, w->position.x, w->position.y, w->position.z);
    if (w->angle.y != 0) hxRotateY(&m, w->angle.y);
    if (w->angle.z != 0) hxRotateZ(&m, w->angle.z);
    VECTOR out{};
    hxTransformPoint(&m, &local, &out);
    return out;
}

void JetParticle(const TaskWork* w, const Jet& jet) {
    SpriteEffectParams p = JetParams();
    p.position = ToWorld(w, jet.nozzle);
    // Subtracting two transformed points cancels the translation and leaves the turned offset of
    // length 2.
    p.velocity = Sub(ToWorld(w, jet.aim), p.position);
    CreateGlowParticleEx(&p);
}

void Glare(const TaskWork* w) {
    const VECTOR light = ToWorld(w, kGlareLight);
    VECTOR dir = Sub(ToWorld(w, kGlareAim), light);
    UnitOrUp(&dir);
    DrawLightGlare(&light, &dir, kGlareScale, kGlareColour);
}

void HolderDestroy(Task*) {
    ReleaseTexList(GetHovrikTexList());
}

} // namespace

TEXLIST* GetHovrikTexList() {
    return GetLinkedTexList(kArchive);
}

float HovrikAccel() {
    return Accel;
}
float HovrikMaxSpeed() {
    return g_maxSpeed;
}
int32_t HovrikRaceFrames() {
    return RaceSteps;
}

void HovrikRaceInit(Task* task) {
    if (!RaceLoadPaths()) {
        DestroyTask(task);
        return;
    }
    RaceInitWork();
    LoadRaceTextures();
    task->destructor = RaceTaskDestroy;
    task->exec = HovrikRaceExec;
    task->display = DrawHovrik;
}

void HovrikRaceExec(Task* task) {
    if (PlayerTaskWorks[0] == nullptr) {
        DestroyTask(task);
        return;
    }
    TaskWork* w = task->work;
    switch (GetRaceWork()->state) {
    case 0:
        RaceSteps = 1;
        Start(task);
        Step(task);
        break;
    case 1:
        // Counting stops once Step sets the state to 2, so HovrikRaceFrames keeps the result until
        // the next race sets it to 1.
        ++RaceSteps;
        Step(task);
        break;
    default:
        Bob(w);
        break;
    }
    RegisterCollision(w);
    DrawHovrik(task);
    for (const Jet& jet : kJets)
        JetParticle(w, jet);
    Glare(w);
}

void DrawHovrik(Task* task) {
    // The bar is queued from here once a frame (the exec runs this display too).
    QueueRaceHud(task);
    TEXLIST* list = GetHovrikTexList();
    // Comes after the bar is queued, so missing textures hide the vehicle but not the bar.
    if (DrawsSkipped() || list->nbTexture == 0 || list->textures[0].texaddr == nullptr) return;
    const TaskWork* w = task->work;
    SetTexList(list);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    if (w->angle.z != 0) hxRotateZ(nullptr, w->angle.z);
    DrawObject(GetHovrikModel(0));
    DrawObject(GetHovrikModel(1));
    hxPopMatrix1();
}

void LoadHovrikTextures(Task* task) {
    task->work->user1.p = GetHovrikTexList();
    LoadPvm(kArchive, GetHovrikTexList());
    // The load runs once; the task then stays alive just so that its destructor can release the
    // list.
    task->exec = EmptyFunction;
    task->destructor = HolderDestroy;
}
