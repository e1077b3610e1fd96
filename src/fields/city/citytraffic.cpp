/*
 * Runs one parent task per street loop, with the cars as its child tasks; a car's place is a
 * distance along the closed path, and its coordinates and heading are derived from that. Each
 * frame the parent steps the shared light in g_light and then runs the cars. A car draws, places
 * itself from its distance, handles contact and sound, and last changes its speed and distance for
 * the next frame. Cars know of each other only through a link to the car ahead, and on the lit
 * route they raise and lower g_light's zone counters as they enter and leave a crossing.
 */
#include "fields/city/citytraffic.h"

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/dynamicland.h"
#include "collision/shadow.h"
#include "content/citycars.h"
#include "fields/city/cityscenery.h"
#include "fields/fieldshape.h"
#include "gamestate.h"
#include "host/random.h"
#include "lib3d/drawstate.h"
#include "lib3d/levelfog.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "objects/explosions.h"
#include "objects/pathsample.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "render/texlist.h"
#include "soundqueue.h"
#include "task.h"

#include <cmath>
#include <initializer_list>

namespace {

constexpr int32_t kTrafficLevel = 3;
constexpr uint32_t kCarCollisionKind = 4;
constexpr uint32_t kCarLandFlags = 0x10;
constexpr uint32_t kCarLandAttribute = 0x08000000u; // a player can stand on it
constexpr int32_t kTrafficSoundPriority = 8;
constexpr int32_t kLightFrames = 600;
// Angles count 65536 units to a full turn, so a quarter turn of pi/2 radians becomes about 0x4000.
constexpr float kAngleScale = 65536.0f / 6.283184f;
constexpr int32_t kTurnLimit = 480;
// A car's position is its front reference point on the path. The heading comes from the chord to
// the point 26 behind it and the tilt from the point 13 behind, which is also where kBodyOffset
// puts the body.
constexpr float kChordBack = 26.0f, kTiltBack = 13.0f;
constexpr float kBendSamples[3] = {65.0f, 90.0f, 115.0f};
constexpr float kWheelRate = 0.4f;
constexpr float kFollowTime = 80.0f, kFollowMargin = 55.0f, kFollowSlack = 6.0f;
constexpr float kPlayerNearCar = 50.0f, kPlayerInRoad = 23.0f, kRoadAhead = 26.0f;
constexpr float kEmergencySpeed = 1.2f;
constexpr int32_t kScreechFrames = 120;
constexpr float kAccelRate = 0.01f, kBrakeFactor = 4.0f, kAccelMin = -0.9f, kAccelMax = 0.08f;
constexpr float kBrakeStep = 0.2f;
constexpr int32_t kPitchDown = 53, kPitchUp = 200;
// kKnockDifference is compared with a squared speed difference, so it stands for a difference of
// about 1.3.
constexpr float kKnockSpeed = 1.0f, kKnockDifference = 1.7f;
constexpr float kLandReach = 20.0f;
constexpr float kEngineReach = 200.0f;
constexpr int32_t kEngineVolume = -160;
constexpr int32_t kKnockFrames = 60;
constexpr float kCarViewRadius = 30.0f;
constexpr float kBodyOffset = 13.0f;
constexpr int32_t kNoInputQuarter = 0x4000, kKnockTurn = 0x2000, kHalfTurn = 0x8000, kQuarterTurn = 0x4000;
constexpr uint16_t kContactTouched = 0x08;
constexpr uint16_t kPlayerCollision = 0;
constexpr int32_t kSixthMaterial = 5;

// Road sections of the light route by path distance.
constexpr float kSection1 = 1500.0f, kSection2 = 1580.0f, kSection3 = 1850.0f, kSection4 = 2000.0f,
                kSection5 = 2460.0f, kSection6 = 2560.0f, kSectionEnd = 2840.0f;

struct CarListEntry {
    uint32_t kind, colour;
    // Starts must rise through a list, because QMCarsCreate takes the next entry as the car ahead.
    float start;
};
constexpr CarListEntry kRoute0[] = {{0, 0, 0.0f}, {1, 0, 700.0f}, {2, 0, 1400.0f}, {3, 0, 2100.0f}};
constexpr CarListEntry kRoute1[] = {{0, 0, 0.0f},    {0, 1, 700.0f},  {0, 2, 1400.0f},
                                    {0, 3, 2100.0f}, {0, 4, 2800.0f}, {0, 5, 3500.0f}};
struct Route {
    bool lights;
    // At most 6, the size of the array in which QMCarsCreate collects the cars.
    int32_t count;
    const CarListEntry* cars;
};
constexpr Route kRoutes[2] = {{false, 4, kRoute0}, {true, 6, kRoute1}};

constexpr float kTopSpeeds[kCityCarKinds] = {2.4f, 2.0f, 3.5f, 2.4f};
// Per kind the front and rear light points (x, y, |z|) in the car's frame before the body offset.
struct LightPoints {
    // Front x values are negative because the model faces local -x; z is mirrored to give the left
    // and right lamp.
    float fx, fy, fz, rx, ry, rz;
};
constexpr LightPoints kLights[kCityCarKinds] = {{-21.0f, 5.5f, 7.5f, 19.0f, 9.5f, 8.0f},
                                                {-24.0f, 6.0f, 8.5f, 24.5f, 7.5f, 7.3f},
                                                {-20.0f, 6.7f, 6.5f, 21.0f, 4.9f, 6.3f},
                                                {-24.0f, 6.0f, 8.7f, 24.5f, 7.8f, 7.3f}};
constexpr uint32_t kColourTextures[6] = {9, 11, 8, 6, 12, 23};
constexpr float kHeadlightColour[4] = {0.3f, 1.0f, 1.0f, 0.95f};
constexpr float kBrakeLightColour[4] = {0.3f, 1.0f, 0.2f, 0.0f};
constexpr float kHeadlightSize = 1.6f, kBrakeLightSize = 0.4f;

CollisionShape CarShape() {
    return FieldShape(ShapeBox, {13.0f, 3.5f, 0.0f}, 20.0f, 3.5f, 7.5f, 0x77, 0xE0, 0);
}

// Shared by the parent, which steps the state, and by the cars, which keep the zone counts. Each
// entry into a zone needs its matching exit, or a clearing state would not see zero at the right
// time.
TrafficLight g_light{};

// The traffic task's sub-mode: whether its route has the light.
enum TrafficLights : uint8_t { kTrafficUnlit = 0, kTrafficLit = 1 };

Task* g_traffic = nullptr;

int32_t RouteOf(const Task* traffic) {
    return traffic != nullptr ? traffic->work->userByte & 1 : 0;
}

int32_t CarRoute(const Task* car) {
    return RouteOf(car->parent);
}

const PathRecord* Path(const Task* car) {
    return GetCityTrafficPath(CarRoute(car));
}

float Length(const Task* car) {
    return Path(car)->total;
}

// Needs a length above 0, otherwise neither loop ends. Negative distances are normal: a car at 0
// looks back to -26, which becomes length - 26.
float Wrap(float d, float length) {
    while (d < 0.0f)
        d += length;
    while (d >= length)
        d -= length;
    return d;
}

VECTOR SampleAt(const Task* car, float d, PathSample* out = nullptr) {
    PathSample s{};
    s.distance = Wrap(d, Length(car));
    GetPathPointAtDistance(Path(car), &s);
    if (out != nullptr) *out = s;
    return s.position;
}

TaskWord* Words(Task* car) {
    return car->motionWork->words;
}

float Distance3(const VECTOR& a, const VECTOR& b) {
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// Brings an angle or an angle difference into -32768..32767, so a difference becomes the shorter
// way round.
int32_t Signed16(int32_t a) {
    return static_cast<int16_t>(static_cast<uint16_t>(a));
}

// Reads the parent's subMode, which QMTrafficInit sets only after creating the cars, so the answer
// holds from QMCarInit on.
bool Lit(const Task* car) {
    return car->parent != nullptr && car->parent->work->subMode == kTrafficLit;
}

// Advances the path distance by the speed; at the loop's end the car takes a new look.
void Advance(Task* car) {
    TaskWork* w = car->work;
    w->scale.x += w->scale.y;
    if (w->scale.x >= Length(car)) {
        // One subtraction is enough while the path is longer than a single frame's step, and the
        // remainder is kept so that spacing between cars does not drift.
        w->scale.x -= Length(car);
        QMCarNewLook(car);
    }
}

// Gives the starting section only; afterwards QMCarMove steps it. Everything outside 1500..2840 is
// section 0.
int32_t SectionAt(float d) {
    if (d >= kSection1 && d < kSection2) return 1;
    if (d >= kSection2 && d < kSection3) return 2;
    if (d >= kSection3 && d < kSection4) return 3;
    if (d >= kSection4 && d < kSection5) return 4;
    if (d >= kSection5 && d < kSection6) return 5;
    if (d >= kSection6 && d <= kSectionEnd) return 6;
    return 0;
}

} // namespace

const TrafficLight& QMTrafficLight() {
    return g_light;
}

Task* QMTrafficTask() {
    return g_traffic;
}

bool QMTrafficRunsFor(int32_t character) {
    switch (character) {
    case kCharacterBrudo:
    case kCharacterLirra:
    case kCharacterQ408:
    case kCharacterDunmo:
        return true;
    case kCharacterTorvo:
        return GetEventFlag(128) != 0;
    case kCharacterKipo:
        return GetEventFlag(192) != 0;
    default:
        return false;
    }
}

void QMTrafficStart(int32_t route) {
    if (QMTrafficRunsFor(GetCurrentCharacter())) {
        Task* t = CreateTask(kTaskFlagTaskWork, kTrafficLevel, QMTrafficInit);
        if (t != nullptr) {
            // The route has to be stored before the task first runs, since QMTrafficInit chooses
            // the car list and the light by it.
            t->work->userByte = static_cast<uint8_t>(route & 1);
            g_traffic = t;
            KeepTaskPointer(&g_traffic);
        }
    }
    if (ACTION* body = GetCityCarBody(0); body != nullptr && body->object->model != nullptr) {
        MODEL* m = body->object->model;
        // Alters the shared model of kind 0, whether or not this character gets traffic.
        if (m->materialCount > kSixthMaterial) m->materials[kSixthMaterial].attrFlags &= ~kMaterialUnlit;
    }
}

void QMTrafficInit(Task* task) {
    TaskWork* w = task->work;
    QMCarsCreate(task);
    const GameStateWords& g = GetGameState();
    // Level and act are packed into one tag; QMTrafficExec compares it each frame and frees the
    // traffic once either has changed.
    w->value = static_cast<uint32_t>(static_cast<uint16_t>(g.level)) << 8 | (g.act & 0xFF);
    w->subMode = kRoutes[RouteOf(task)].lights ? kTrafficLit : kTrafficUnlit;
    // Must come before the cars first run, because QMCarInit adds to the zone counters. With both
    // at 0, the first lit frame goes straight from clearing stream 1 to green for stream 2.
    g_light = TrafficLight{kLightClearingStream1, 0, 0, 0};
    SetEventFlag(kTrafficSwitchFlag);
    PlaySEHeld(kTrafficSound, nullptr, kTrafficSoundPriority, 0);
    task->exec = QMTrafficExec;
    task->destructor = QMTrafficDestructor;
}

void QMTrafficExec(Task* task) {
    const GameStateWords& g = GetGameState();
    const uint32_t tag = static_cast<uint32_t>(static_cast<uint16_t>(g.level)) << 8 | (g.act & 0xFF);
    if (tag != task->work->value) {
        FreeTask(task);
        return;
    }
    // Returning here holds the cars and the light together, so the counter and the sections
    // continue where they stopped when the flag is set again.
    if (GetEventFlag(kTrafficSwitchFlag) == 0) {
        StopSE(kTrafficSound);
        return;
    }
    if (task->work->subMode == kTrafficLit) {
        TrafficLight& l = g_light;
        switch (l.state) {
        case kLightStream1Green:
            // The counter is raised before the test, so a green phase ends on its 601st frame.
            if (++l.counter > kLightFrames) {
                l.state = kLightClearingStream1;
                l.counter = 0;
            }
            break;
        case kLightClearingStream1:
            // Stream 2 gets green only when the last counted car has left section 2; a car that
            // entered late prolongs the all-red phase.
            if (l.zoneB == 0) l.state = kLightStream2Green;
            break;
        case kLightStream2Green:
            if (++l.counter > kLightFrames) {
                l.state = kLightClearingStream2;
                l.counter = 0;
            }
            break;
        default:
            if (l.zoneA == 0) l.state = kLightStream1Green;
            break;
        }
    }
    // The cars run after the light step and so decide by this frame's state.
    RunChildTasks(task);
}

void QMTrafficDestructor(Task* task) {
    FreeChildTasks(task);
    StopSE(kTrafficSound);
    // The test keeps a traffic task that has since taken over the pointer from being forgotten.
    if (g_traffic == task) g_traffic = nullptr;
}

void QMCarsCreate(Task* traffic) {
    const Route& r = kRoutes[RouteOf(traffic)];
    TaskWork* made[6] = {};
    for (int32_t i = r.count - 1; i >= 0; --i) {
        Task* car =
            CreateChildTask(kTaskFlagTaskWork | kTaskFlagMotionWork | kTaskFlagWork3, QMCarInit, traffic);
        // A car that could not be created leaves a null in made, and the car behind it then drives
        // with no one ahead.
        if (car == nullptr) continue;
        TaskWork* w = car->work;
        w->mode = 0;
        w->subMode = static_cast<uint8_t>(r.cars[i].colour);
        w->id = static_cast<uint8_t>(r.cars[i].kind);
        w->userWord = 0;
        w->scale.x = r.cars[i].start;
        w->scale.y = kTopSpeeds[r.cars[i].kind];
        made[i] = w;
    }
    // Links are made once all cars exist. On route 0 the car at 0 follows the one at 700, and the
    // car at 2100 follows the one at 0, closing the ring.
    for (int32_t i = 0; i < r.count; ++i)
        if (made[i] != nullptr) made[i]->user1.p = made[(i + 1) % r.count];
}

// Runs as the car's first exec. It places the car, gives it land and collision and enters it in
// the light's counts before handing over to QMCarExec.
void QMCarInit(Task* task) {
    TaskWork* w = task->work;
    w->position = SampleAt(task, w->scale.x);
    OBJECT* land = AllocDynamicLand();
    if (land == nullptr || GetCityCarLand(w->id) == nullptr) {
        // No land node left: the car stays where it is, inert.
        if (land != nullptr) FreeDynamicLand(land);
        task->exec = EmptyFunction;
        return;
    }
    land->flags = kCarLandFlags;
    land->model = GetCityCarLand(w->id)->model;
    land->pos = w->position;
    land->ang = w->angle;
    land->scl = VECTOR{1.0f, 1.0f, 1.0f};
    w->user0.p = land;
    AddDynamicLand(kCarLandAttribute, task, land);
    const CollisionShape shape = CarShape();
    CreateCollision(task, &shape, 1, kCarCollisionKind);
    Words(task)[1].i = 0;
    if (Lit(task)) {
        // A car may start inside a crossing and must be counted at once. Route 1's fifth car
        // starts at 2800, in section 6; uncounted, it would take zoneA to -1 on passing 2840.
        const int32_t section = SectionAt(w->scale.x);
        Words(task)[0].i = section;
        if (section == 2) ++g_light.zoneB;
        if (section == 6) ++g_light.zoneA;
    }
    task->exec = QMCarExec;
    task->display = QMCarDraw;
    task->destructor = QMCarDestructor;
}

// The order matters: the old position is saved before QMCarMove overwrites it, and the carry
// record is cleared before QMCarCarryPlayer and the translation below add to it. Speed and
// distance change last, so QMCarMove shows them one frame later.
void QMCarExec(Task* task) {
    TaskWork* w = task->work;
    TaskWork3Block& ride = task->work3->block[0];
    ride.words[2].i = 0;
    ride.words[4].f = ride.words[5].f = ride.words[6].f = 0.0f;
    TaskWord* words = Words(task);
    words[3].f = w->position.x;
    words[4].f = w->position.y;
    words[5].f = w->position.z;
    QMCarDraw(task);
    QMCarMove(task);
    QMCarCarryPlayer(task);
    // The path movement goes on top of the turning share that QMCarCarryPlayer has already added.
    ride.words[4].f += w->position.x - words[3].f;
    ride.words[5].f += w->position.y - words[4].f;
    ride.words[6].f += w->position.z - words[5].f;
    QMCarContact(task);
    QMCarEngineSound(task);
    if ((w->mode & kCarBraking) != 0)
        QMCarBrake(task);
    else
        QMCarDrive(task);
    // Registered at the end, when this frame's position and angle are settled.
    RegisterCollision(w);
}

void QMCarMove(Task* task) {
    TaskWork* w = task->work;
    const float d = w->scale.x;
    const VECTOR back = SampleAt(task, d - kChordBack);
    PathSample tilt{};
    SampleAt(task, d - kTiltBack, &tilt);
    w->position = SampleAt(task, d);
    // The quarter turn accounts for the model facing local -x. Driving towards +x, atan2 gives
    // about 0x4000 and the target is about 0x8000, a half turn, which points the model's front to
    // +x.
    const int32_t target =
        kQuarterTurn +
        static_cast<int32_t>(std::atan2(w->position.x - back.x, w->position.z - back.z) * kAngleScale);
    // Wrapping picks the short way: from -32700 to 32700 the raw difference 65400 becomes -136.
    // The limit then spreads a sharp corner over several frames at about 2.6 degrees each.
    int32_t turn = Signed16(target - w->angle.y);
    if (turn > kTurnLimit) turn = kTurnLimit;
    if (turn < -kTurnLimit) turn = -kTurnLimit;
    w->angle.y = Signed16(w->angle.y + turn);
    task->work3->block[0].words[2].i = turn;
    w->angle.x = tilt.angleX;
    w->angle.z = tilt.angleZ;
    if (Lit(task)) {
        int32_t& section = Words(task)[0].i;
        // Moves on one section per frame at most. That is enough, as the shortest section is 80
        // long and no car exceeds 3.5 a frame. Sections 2 and 6 are the counted crossings, raised
        // on entry and lowered on exit.
        switch (section) {
        case 0:
            if (d > kSection1 && d < kSection2) section = 1;
            break;
        case 1:
            if (d > kSection2) {
                section = 2;
                ++g_light.zoneB;
            }
            break;
        case 2:
            if (d > kSection3) {
                section = 3;
                --g_light.zoneB;
            }
            break;
        case 3:
            if (d > kSection4) {
                section = 4;
                // On the lit route a car also changes its look here, in addition to the change at
                // the loop's end.
                QMCarNewLook(task);
            }
            break;
        case 4:
            if (d > kSection5) section = 5;
            break;
        case 5:
            if (d > kSection6) {
                section = 6;
                ++g_light.zoneA;
            }
            break;
        default:
            if (d > kSectionEnd) {
                section = 0;
                --g_light.zoneA;
            }
            break;
        }
    }
    const ACTION* body = GetCityCarBody(w->id);
    float& wheel = Words(task)[2].f;
    wheel += w->scale.y * kWheelRate;
    if (body != nullptr && body->motion != nullptr) {
        const float last = static_cast<float>(body->motion->frameCount) - 1.0f;
        // The frame loops over frameCount - 1, and subtracting rather than zeroing keeps the
        // fraction, so the wheels do not jump.
        if (last > 0.0f && wheel >= last) wheel -= last;
    }
}

// Picks a wanted speed, lets each later rule override it, and then moves the real speed towards it
// gradually. The sequence bend, car ahead, light, player gives the player the last word.
void QMCarDrive(Task* task) {
    TaskWork* w = task->work;
    const float d = w->scale.x, length = Length(task);
    const auto* ahead = static_cast<const TaskWork*>(w->user1.p);
    float gap = ahead != nullptr ? ahead->scale.x - d : length;
    // The car ahead may already be past the loop's end; adding the length makes the gap positive
    // again.
    if (gap < 0.0f) gap += length;
    // The bend ahead.
    VECTOR p[3];
    for (int i = 0; i < 3; ++i)
        p[i] = SampleAt(task, d + kBendSamples[i]);
    auto unit = [](const VECTOR& a, const VECTOR& b) {
        const float dx = b.x - a.x, dz = b.z - a.z, l = std::sqrt(dx * dx + dz * dz);
        return l > 0.0f ? VECTOR{dx / l, 0.0f, dz / l} : VECTOR{0.0f, 0.0f, 0.0f};
    };
    const VECTOR u = unit(p[0], p[1]), v = unit(p[1], p[2]);
    // The cosine of the angle between two 25-long stretches of road, heights ignored. A value of
    // 0.995 is a bend of about 5.7 degrees and gives 0.8, while above 0.998, less than about 3.6
    // degrees, the car may go at its top speed.
    const float q = u.x * v.x + u.z * v.z;
    const float top = kTopSpeeds[w->id < kCityCarKinds ? w->id : 0];
    float wanted = q <= 0.995f ? 0.8f : q <= 0.996f ? 1.2f : q <= 0.998f ? 1.6f : top;
    // The car ahead.
    if (ahead != nullptr && gap > 0.0f && gap < w->scale.y * kFollowTime + kFollowMargin &&
        ahead->scale.y < wanted)
        wanted = ahead->scale.y - kFollowSlack / gap;
    // The light.
    if (Lit(task)) {
        const int32_t section = Words(task)[0].i;
        // Only the approach sections 1 and 5 obey the light; a car already in a crossing drives on
        // and clears it.
        if (section == 1 && g_light.state != kLightStream1Green) wanted = 0.0f;
        if (section == 5 && g_light.state != kLightStream2Green) wanted = 0.0f;
    }
    // A player in the road.
    bool near = false, inRoad = false;
    const VECTOR road = SampleAt(task, d + kRoadAhead);
    for (int32_t n = 0; n < 2; ++n) {
        const TaskWork* pl = PlayerTaskWorks[n];
        if (pl == nullptr) continue;
        near = near || Distance3(pl->position, w->position) < kPlayerNearCar;
        inRoad = inRoad || Distance3(pl->position, road) < kPlayerInRoad;
    }
    // Being near is not enough: the player must also be around the point 26 ahead, or something
    // must be touching the car. A slow car just eases to a stop; above 1.2 it enters the braking
    // mode that QMCarExec hands to QMCarBrake from the next frame.
    if (near && (inRoad || (w->flags & kContactTouched) != 0)) {
        wanted = 0.0f;
        if (w->scale.y > kEmergencySpeed) {
            w->mode |= kCarBraking;
            PlaySEFollow(kCarScreechSound, task, 1, 0, kScreechFrames, w);
        }
    }
    // Slowing is four times as strong as gaining speed. From standstill towards 2.4 the first step
    // is 0.024; from 2.4 towards 0 it is -0.096.
    float accel = (wanted - w->scale.y) * kAccelRate;
    if (accel < 0.0f) accel *= kBrakeFactor;
    accel = accel < kAccelMin ? kAccelMin : accel > kAccelMax ? kAccelMax : accel;
    w->scale.y += accel;
    // The upper limit also catches a new look with a lower top speed, such as kind 2 at 3.5
    // turning into kind 1 at 2.0.
    w->scale.y = w->scale.y < 0.0f ? 0.0f : w->scale.y > top ? top : w->scale.y;
    Advance(task);
}

// Works in two phases told apart by the speed: losing 0.2 a frame while the nose dips, then
// standing while the dip is undone. From 3.5 the car stops on the 18th frame with a pitch of 954,
// which is back at 0 after five standing frames, well before the 50 are over.
void QMCarBrake(Task* task) {
    TaskWork* w = task->work;
    int32_t& pitch = Words(task)[1].i;
    if (w->scale.y != 0.0f) {
        w->scale.y -= kBrakeStep;
        pitch += kPitchDown;
        if (w->scale.y < 0.0f) {
            w->scale.y = 0.0f;
            w->userWord = 0;
        }
    } else {
        pitch = pitch > kPitchUp ? pitch - kPitchUp : 0;
        // QMCarDrive takes over once the bit is cleared. If the player is still in the road, the
        // speed of 0 is below the emergency limit, so the car simply stays without screeching
        // again.
        if (++w->userWord >= kCarStandFrames) w->mode &= static_cast<uint8_t>(~kCarBraking);
    }
    Advance(task);
}

void QMCarContact(Task* task) {
    TaskWork* w = task->work;
    auto* land = static_cast<OBJECT*>(w->user0.p);
    if (land != nullptr) {
        // The land object has its own position and angle, so it must be moved along every frame or
        // the roof would stay behind.
        land->pos = w->position;
        land->ang = w->angle;
    }
    const CollisionInfo* c = w->collision;
    // Knocks only for a single contact with a moving car.
    if (w->scale.y > kKnockSpeed && (w->flags & kContactTouched) != 0 && c != nullptr && c->hitCount == 1) {
        for (const CollisionHit& h : c->hits) {
            if (h.partnerShape == kCollisionFreeEntry || h.partner == nullptr ||
                h.partner->collision == nullptr)
                continue;
            if (h.partner->collision->kind != kPlayerCollision) break;
            float vPlayer = 0.0f;
            for (int32_t n = 0; n < 8; ++n)
                if (PlayerTaskWorks[n] == h.partner && PlayerWorks[n] != nullptr)
                    vPlayer = std::sqrt(PlayerWorks[n]->localSpeed.x * PlayerWorks[n]->localSpeed.x +
                                        PlayerWorks[n]->localSpeed.z * PlayerWorks[n]->localSpeed.z);
            // Compares speeds without their directions. A car at 2.4 knocks a standing player,
            // 5.76 being above 1.7, but not one running at 2, where the square is 0.16.
            const float diff = w->scale.y - vPlayer;
            if (diff * diff > kKnockDifference) QMCarKnockPlayer(task);
            break;
        }
    }
    bool near = false;
    // The land is active only while one of the first two players is within its model's radius plus
    // 20; without a model the reach is just 20.
    const float reach = (land != nullptr && land->model != nullptr ? land->model->radius : 0.0f) + kLandReach;
    for (int32_t n = 0; n < 2; ++n)
        if (PlayerTaskWorks[n] != nullptr && Distance3(PlayerTaskWorks[n]->position, w->position) < reach)
            near = true;
    if (near)
        w->flags |= kTaskWorkLandActive;
    else
        w->flags &= static_cast<uint16_t>(~kTaskWorkLandActive);
}

// Throws the player 45 degrees off the car's yaw. If he faces within a quarter turn of that
// direction he is thrown forwards, otherwise his angle is set opposite and the speed negated, so
// the path through the world is the same but he flies backwards.
void QMCarKnockPlayer(Task* task) {
    TaskWork* player = PlayerTaskWorks[0];
    if (player == nullptr) return;
    const int32_t direction = Signed16(task->work->angle.y - kKnockTurn);
    const bool along = std::abs(Signed16(player->angle.y - direction)) <= kNoInputQuarter;
    const VECTOR speed{along ? 2.7f : -2.7f, 2.4f, 0.0f};
    const ANGLE3 angles{player->angle.x, along ? direction : Signed16(direction + kHalfTurn),
                        player->angle.z};
    SetPlayerSpeedAndAngle(0, &speed, &angles, kKnockFrames);
    player->position.y += 1.0f;
    PlaySE(kCarKnockSound, task, 1, 0);
}

// Needs the turn that QMCarMove stored this frame. Without a turn the cosine is 1 and the sine 0,
// so nothing is added.
void QMCarCarryPlayer(Task* task) {
    const TaskWork* player = PlayerTaskWorks[0];
    if (player == nullptr) return;
    const TaskWork* w = task->work;
    TaskWork3Block& ride = task->work3->block[0];
    const float ox = player->position.x - w->position.x, oz = player->position.z - w->position.z;
    const int32_t a = -ride.words[2].i;
    const float c = hxCos(a), s = hxSin(a);
    const float rx = ox * c + oz * s, rz = -ox * s + oz * c;
    ride.words[4].f += rx - ox;
    ride.words[6].f += rz - oz;
}

// Acts on changes only: the sound starts when the near bit is set without the engine bit and stops
// in the reverse case, so it is not restarted every frame. Braking counts as not near and silences
// the engine.
void QMCarEngineSound(Task* task) {
    TaskWork* w = task->work;
    const TaskWork* player = PlayerTaskWorks[0];
    const bool near = player != nullptr && Distance3(player->position, w->position) < kEngineReach &&
                      (w->mode & kCarBraking) == 0;
    w->mode = near ? (w->mode | kCarPlayerNear) : (w->mode & static_cast<uint8_t>(~kCarPlayerNear));
    if ((w->mode & kCarPlayerNear) != 0 && (w->mode & kCarEngineOn) == 0) {
        PlaySEFollow(kCarEngineSound, task, 1, kEngineVolume, -1, w);
        w->mode |= kCarEngineOn;
    } else if ((w->mode & kCarPlayerNear) == 0 && (w->mode & kCarEngineOn) != 0) {
        StopOwnerSE(task);
        w->mode &= static_cast<uint8_t>(~kCarEngineOn);
    }
}

void QMCarDraw(Task* task) {
    if (DrawsSkipped() || GetEventFlag(kTrafficSwitchFlag) == 0) return;
    TaskWork* w = task->work;
    if (IsSphereVisible(&w->position, kCarViewRadius) == 0) return;
    ACTION* body = GetCityCarBody(w->id);
    if (body == nullptr) return;
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    SetCommonTexList();
    // The shadow has its own matrix with yaw only, so it stays flat on the road when the body
    // tilts or dips.
    hxPushCurrentMatrix();
    hxRotateY(nullptr, w->angle.y);
    hxTranslate(nullptr, kBodyOffset, 0.2f, 0.0f);
    hxScale(nullptr, 5.0f, 1.0f, 2.5f);
    LateDrawObjectClip(&DropShadowObject, 0, 5.0f);
    hxPopMatrix1();
    hxRotateZ(nullptr, w->angle.z);
    hxRotateY(nullptr, w->angle.y);
    hxRotateX(nullptr, w->angle.x);
    hxTranslate(nullptr, kBodyOffset, 0.0f, 0.0f);
    // An exact comparison works because QMCarEngineSound clears the near and engine bits during
    // braking.
    if (w->mode == kCarBraking) hxRotateZ(nullptr, Words(task)[1].i);
    const int32_t material = w->id == 0 ? 0 : w->id == 3 ? 2 : -1;
    MODEL* m = body->object->model;
    // Cars of a kind share one model, so the colour has to be written just before each draw. Only
    // the texture number in the low 16 bits is replaced; kinds 1 and 2 keep their own.
    if (material >= 0 && m != nullptr && material < m->materialCount && w->subMode < 6)
        m->materials[material].texture =
            (m->materials[material].texture & 0xFFFF0000u) | kColourTextures[w->subMode];
    DrawActionEx(body, Words(task)[2].f, 0);
    hxPopMatrix1();
    QMCarLights(task, GetTimeOfDay() != 0);
}

void QMCarLights(Task* task, bool headlights) {
    const TaskWork* w = task->work;
    const LightPoints& l = kLights[w->id < kCityCarKinds ? w->id : 0];
    const float c = hxCos(w->angle.y), s = hxSin(w->angle.y);
    // Turns a point of the car by its yaw only. For kind 0 the front lamps lie at -21 + 13 = -8,
    // which is 8 ahead of the position.
    auto world = [&](float x, float y, float z) {
        return VECTOR{w->position.x + x * c + z * s, w->position.y + y, w->position.z - x * s + z * c};
    };
    if (headlights) {
        const VECTOR dir{-c, 0.0f, s};
        for (float side : {-1.0f, 1.0f}) {
            const VECTOR at = world(l.fx + kBodyOffset, l.fy, side * l.fz);
            DrawLightGlare(&at, &dir, kHeadlightSize, kHeadlightColour);
        }
    }
    if (w->mode == kCarBraking) {
        const VECTOR dir{c, 0.0f, -s};
        for (float side : {-1.0f, 1.0f}) {
            const VECTOR at = world(l.rx + kBodyOffset, l.ry, side * l.rz);
            DrawLightGlare(&at, &dir, kBrakeLightSize, kBrakeLightColour);
        }
    }
}

// Kinds 0 and 3 come up 40 percent of the time each, kind 2 15 and kind 1 5. Only the first two
// draw a second random number, so the count of draws depends on the result.
void QMCarNewLook(Task* task) {
    TaskWork* w = task->work;
    const float r = static_cast<float>(host::rand()) / 32768.0f;
    if (r < 0.4f) {
        w->id = 0;
        w->subMode = static_cast<uint8_t>(host::rand() % 6);
    } else if (r < 0.8f) {
        w->id = 3;
        w->subMode = static_cast<uint8_t>(host::rand() % 6);
    } else {
        w->id = r < 0.95f ? 2 : 1;
        w->subMode = 0;
    }
    auto* land = static_cast<OBJECT*>(w->user0.p);
    // The land has to follow the new kind, or a player would stand on the old car's shape.
    if (land != nullptr && GetCityCarLand(w->id) != nullptr) land->model = GetCityCarLand(w->id)->model;
}

void QMCarDestructor(Task* task) {
    auto* land = static_cast<OBJECT*>(task->work->user0.p);
    if (land != nullptr) {
        // Taken out of the land list before it is freed, so the list does not keep a dead object.
        RemoveDynamicLand(task, land);
        FreeDynamicLand(land);
    }
    task->work->user0.p = nullptr;
    StopOwnerSE(task);
}
