// The event camera: eased moves and turns between fixed start values and goals that aims, follows,
// orbits and tracks may keep moving.
#include "event/eventcamera.h"

#include "collision/camera.h"
#include "collision/camerainstalled.h"
#include "coopthread.h"
#include "event/eventengine.h"
#include "lib3d/drawstate.h"
#include "lib3d/trig.h"
#include "task.h"
#include "taskhandle.h"

#include <algorithm>
#include <cmath>

namespace {

// Each camera frame, EV_CameraExec lets the follow mode shift the position goal, eases the
// position, works out the angle goal from that new position, eases the angles, steps the field of
// view and copies the pose into the camera task's work. The single g_camera record holds all the
// state. The move, turn and field-of-view calls store a goal, take the present value as the start
// and reset a counter. EV_CameraStart has to come first, because it wipes the record and names the
// owner, and without an owner the frame step does nothing.
constexpr int32_t kEventPerspective = 0x31c7;
// Angles are 16-bit turns: 0x10000 is a full circle, so 0x8000 is 180 degrees and 0x4000 is 90.
constexpr int32_t kHalfTurn = 0x8000;
constexpr int32_t kQuarterTurn = 0x4000;
// Lengths and counters are 16-bit fields, so a longer request is held at 65535 frames instead of
// wrapping to a short one.
constexpr int32_t kMaxFrames = 0xFFFF;
constexpr uint8_t kEaseCosine = 1;

enum : uint8_t { kAimNone = 0, kAimPoint = 1, kAimEntity = 2 };
// One field holds the mode, so starting a follow, an orbit or a track replaces whichever ran
// before.
enum : uint8_t { kFollowNone = 0, kFollowEntity = 1, kFollowOrbit = 4, kFollowTrack = 5 };

struct EventCameraRecord {
    uint8_t positionEasing;
    uint8_t angleEasing;
    // A counter at or above its length means the move is over. Both are zero after a wipe, which
    // makes the value sit on its goal.
    uint16_t moveLength, moveCounter;
    uint16_t turnLength, turnCounter;
    VECTOR position;
    ANGLE3 angle;
    VECTOR positionFrom;
    ANGLE3 angleFrom;
    VECTOR positionTo;
    ANGLE3 angleTo;
    uint8_t aimMode;
    VECTOR aimPoint; // the point, or the offset from the aimed-at entity
    TaskHandle aimEntity;
    uint8_t followMode;
    uint16_t orbitLength, orbitCounter;
    // While following an entity this is its position at the last step, from which the next shift
    // is measured.
    VECTOR referencePosition; // orbit: y is the height above the entity
    ANGLE3 referenceAngle;    // orbit: the start angles
    float orbitStartDistance;
    ANGLE3 orbitEndAngle;
    float orbitEndDistance;
    TaskHandle followEntity;
    uint8_t perspectiveEasing;
    uint16_t perspectiveLength, perspectiveCounter;
    int32_t perspective, perspectiveFrom, perspectiveTo;
    // Borrowed from the caller and read on each track frame, so the data must outlive the ride.
    const EventCameraTrack* track;
    float trackPosition, trackSpeed;
    const EventThreadRecord* owner;
};

EventCameraRecord g_camera = {};

uint16_t Frames(int32_t n) {
    return static_cast<uint16_t>(std::clamp(n, 0, kMaxFrames));
}

// The share of the way done after counter c of n frames.
float EaseRatio(uint8_t easing, uint16_t c, uint16_t n) {
    // The angle sweeps half a turn, so the ratio rises from 0 to 1 with a soft start and end: with
    // n = 60, c = 15 gives 0x2000 and about 0.146, c = 30 gives 0.5. Even 65535 * 0x8000 still
    // fits in 32 bits. n must not be 0, which the callers ensure by easing only while the counter
    // is below the length.
    if (easing == kEaseCosine) return (1.0f - hxCos(static_cast<int32_t>(c) * kHalfTurn / n)) * 0.5f;
    return static_cast<float>(c) / static_cast<float>(n);
}

float EaseFloat(uint8_t easing, uint16_t c, uint16_t n, float from, float to) {
    return from + (to - from) * EaseRatio(easing, c, n);
}

// An integer value by the difference d from `from`.
int32_t EaseBy(uint8_t easing, uint16_t c, uint16_t n, int32_t from, int32_t d) {
    if (easing == kEaseCosine)
        return from + static_cast<int32_t>(static_cast<float>(d) * EaseRatio(easing, c, n) + 0.5f);
    // The product is taken in 64 bits so that a large difference times the counter cannot
    // overflow. The division drops the remainder: d = 100, c = 1, n = 3 adds 33, and c = n adds
    // exactly d.
    return from + static_cast<int32_t>(static_cast<int64_t>(d) * c / n);
}

int32_t EaseInt(uint8_t easing, uint16_t c, uint16_t n, int32_t from, int32_t to) {
    return EaseBy(easing, c, n, from, to - from);
}

// The short way round.
int32_t EaseTurn(uint8_t easing, uint16_t c, uint16_t n, int32_t from, int32_t to) {
    // The 16-bit cast folds the difference into half a turn either way. From 0xF000 to 0x1000 is
    // -0xE000, which becomes 0x2000, so the turn runs forward through zero. It ends at 0x11000,
    // the same heading as the goal.
    return EaseBy(easing, c, n, from, static_cast<int16_t>(to - from));
}

// One frame of an eased move of the three components from `from` to `to` (the counter counts up to the
// length); the value is `to` once the counter is there.
template <typename V, typename T>
void EaseStep(uint8_t easing, uint16_t& counter, uint16_t length, const V& from, const V& to, V& value,
              T (*ease)(uint8_t, uint16_t, uint16_t, T, T)) {
    // Once the count is done the value is set to the goal on each further frame, so a goal that
    // keeps moving is tracked without lag.
    if (counter >= length) {
        value = to;
        return;
    }
    // Counting before easing makes the first frame move already and the last one reach a ratio of
    // 1.
    ++counter;
    value = {ease(easing, counter, length, from.x, to.x), ease(easing, counter, length, from.y, to.y),
             ease(easing, counter, length, from.z, to.z)};
}

// Null covers both a dead entity and one without a work, so callers need one test and then leave
// their goal alone.
const TaskWork* LiveWork(const TaskHandle& handle) {
    Task* task = TaskFromHandle(handle);
    return task != nullptr ? task->work : nullptr;
}

// On the root thread this answers null before touching any event work area, so a camera started
// there has no owner.
const EventThreadRecord* CallingRecord() {
    if (CoopThreadCurrent() == CoopThreadRoot()) return nullptr;
    return EventWorkOf(nullptr)->record;
}

void ApplyPerspective() {
    hxSetPerspective(g_camera.perspective);
    CameraSetViewAngle(g_camera.perspective);
}

// The whole part of the track position picks an entry and the fraction blends toward the next: at
// 2.25 the goal lies a quarter of the way from entry 2 to entry 3. The position advances only
// after the goal is stored.
void TrackGoal(EventCameraRecord& c) {
    const EventCameraTrack* track = c.track;
    const int32_t count = track != nullptr ? static_cast<int32_t>(track->count) : 0;
    if (count <= 0 || track->entries == nullptr) {
        c.followMode = kFollowNone;
        return;
    }
    const float p = c.trackPosition;
    // Holds the index inside the entries; a position below 0 gives entry 0 with a blend of 0.
    const int32_t k = std::clamp(static_cast<int32_t>(std::floor(p)), 0, count - 1);
    const float t = std::clamp(p - static_cast<float>(k), 0.0f, 1.0f);
    const EventCameraTrackEntry& a = track->entries[k];
    // The last entry has no successor and is paired with the first, so the read stays in the
    // array. A track of one entry blends with itself.
    const EventCameraTrackEntry& b = k + 1 < count ? track->entries[k + 1] : track->entries[0];
    c.positionTo = {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    auto angle = [t](int16_t from, int16_t to) {
        return static_cast<int32_t>(static_cast<float>(from) +
                                    static_cast<float>(static_cast<int16_t>(to - from)) * t + 0.5f);
    };
    c.angleTo = {angle(a.angleX, b.angleX), angle(a.angleY, b.angleY), angle(a.angleZ, b.angleZ)};
    c.trackPosition += c.trackSpeed;
    // With 4 entries and a speed of 0.5, positions 0 to 2.5 give six goals, then 3.0 ends the mode
    // and the last goal stands.
    if (c.trackPosition >= track->count - 1.0f) c.followMode = kFollowNone;
}

// A vector as long as the distance is laid along z, turned by the angles and added to the entity's
// position and the height. With the move length at zero, MoveStep puts the camera on this goal in
// the same frame.
void OrbitGoal(EventCameraRecord& c) {
    float distance = c.orbitEndDistance;
    ANGLE3 a = c.orbitEndAngle;
    if (c.orbitCounter < c.orbitLength) {
        ++c.orbitCounter;
        const uint8_t e = c.positionEasing;
        const uint16_t i = c.orbitCounter, n = c.orbitLength;
        distance = EaseFloat(e, i, n, c.orbitStartDistance, c.orbitEndDistance);
        // Plain differences are eased here, not the short way round: a linear orbit from 0 to
        // 0x18000 over 60 frames passes 0xC000 at frame 30.
        a = {EaseInt(e, i, n, c.referenceAngle.x, c.orbitEndAngle.x),
             EaseInt(e, i, n, c.referenceAngle.y, c.orbitEndAngle.y),
             EaseInt(e, i, n, c.referenceAngle.z, c.orbitEndAngle.z)};
    }
    const TaskWork* w = LiveWork(c.followEntity);
    // The orbit count has already advanced by now, so it runs on after the entity is gone while
    // the position goal stays put.
    if (w == nullptr) return;
    VECTOR v{0.0f, 0.0f, distance};
    CameraTurn(&v, "ZXY", a.z, a.x, a.y);
    c.positionTo = {w->position.x + v.x, w->position.y + v.y + c.referencePosition.y, w->position.z + v.z};
}

void MoveStep() {
    EventCameraRecord& c = g_camera;
    switch (c.followMode) {
    case kFollowEntity:
        if (const TaskWork* w = LiveWork(c.followEntity)) {
            // Only the entity's movement since the last step is added, which keeps any offset: an
            // entity going from x 10 to 13 takes a goal at 50 to 53.
            c.positionTo.x += w->position.x - c.referencePosition.x;
            c.positionTo.y += w->position.y - c.referencePosition.y;
            c.positionTo.z += w->position.z - c.referencePosition.z;
            // Has to follow the sums above, which need the old reference; set earlier, it would
            // make each shift zero.
            c.referencePosition = w->position;
            c.referenceAngle = w->angle;
        }
        break;
    case kFollowOrbit:
        OrbitGoal(c);
        break;
    case kFollowTrack:
        TrackGoal(c);
        break;
    default:
        break;
    }
    EaseStep(c.positionEasing, c.moveCounter, c.moveLength, c.positionFrom, c.positionTo, c.position,
             EaseFloat);
}

// Runs after MoveStep because the aim is measured from the present position. An aim replaces the x
// and y goals each frame and leaves z, so the roll given by the aim call stands.
void TurnStep() {
    EventCameraRecord& c = g_camera;
    bool aimed = false;
    VECTOR target{};
    if (c.aimMode == kAimPoint) {
        target = c.aimPoint;
        aimed = true;
    } else if (c.aimMode == kAimEntity) {
        if (const TaskWork* w = LiveWork(c.aimEntity)) {
            VECTOR v = c.aimPoint;
            CameraTurn(&v, "ZXY", w->angle.z, w->angle.x, w->angle.y + kQuarterTurn);
            target = {w->position.x + v.x, w->position.y + v.y, w->position.z + v.z};
            aimed = true;
        }
    }
    if (aimed) {
        const float a = c.position.x - target.x, b = c.position.z - target.z;
        const float h = std::sqrt(a * a + b * b);
        c.angleTo.y = CameraAtan2(a, b);
        c.angleTo.x = CameraAtan2(target.y - c.position.y, h);
    }
    EaseStep(c.angleEasing, c.turnCounter, c.turnLength, c.angleFrom, c.angleTo, c.angle, EaseTurn);
}

void PerspectiveStep() {
    EventCameraRecord& c = g_camera;
    // A finished change stops here, so the field of view is not sent out again each frame.
    if (c.perspectiveCounter >= c.perspectiveLength) return;
    ++c.perspectiveCounter;
    c.perspective = EaseInt(c.perspectiveEasing, c.perspectiveCounter, c.perspectiveLength, c.perspectiveFrom,
                            c.perspectiveTo);
    ApplyPerspective();
}

void CopyPose() {
    if (CameraTaskWork == nullptr) return;
    CameraTaskWork->position = g_camera.position;
    CameraTaskWork->angle = g_camera.angle;
}

// Callers store the goal first, as a length of zero uses it within this call. Starting from the
// present position lets a new move cut into a running one without a jump.
void StartMove(int32_t easing, int32_t frames) {
    EventCameraRecord& c = g_camera;
    c.positionEasing = static_cast<uint8_t>(easing);
    c.positionFrom = c.position;
    c.moveLength = Frames(frames);
    c.moveCounter = 0;
    if (c.moveLength != 0) return;
    // This is a full step, so a follow, orbit or track in force also advances here and may replace
    // the goal just set.
    MoveStep();
    CopyPose();
}

void StartTurn(int32_t easing, int32_t frames) {
    EventCameraRecord& c = g_camera;
    c.angleEasing = static_cast<uint8_t>(easing);
    c.angleFrom = c.angle;
    c.turnLength = Frames(frames);
    c.turnCounter = 0;
    if (c.turnLength != 0) return;
    TurnStep();
    CopyPose();
}

} // namespace

void EV_CameraStart() {
    CameraSetFunc(CameraFuncCutscene, 0, kCameraPoseNone);
    EventCameraRecord& c = g_camera;
    c = EventCameraRecord{};
    // Has to come after the wipe, which would clear it.
    c.owner = CallingRecord();
    if (CameraTaskWork != nullptr) {
        // Start, goal and present value all take the shown pose, so the camera holds still until a
        // goal is set.
        c.position = c.positionFrom = c.positionTo = CameraTaskWork->position;
        c.angle = c.angleFrom = c.angleTo = CameraTaskWork->angle;
    }
    c.perspective = kEventPerspective;
}

void EV_CameraEnd() {
    const EventThreadRecord* record = CallingRecord();
    if (record != nullptr) EventCameraEndFor(record);
}

const EventThreadRecord* EV_CameraOwner() {
    return g_camera.owner;
}

void EventCameraEndFor(const EventThreadRecord* record) {
    // The address check keeps one thread from ending another's camera, and a repeated call finds
    // no owner and does nothing.
    if (record == nullptr || g_camera.owner != record) return;
    g_camera.owner = nullptr;
    CameraRestore();
}

void EV_CameraMove(int32_t easing, int32_t frames, float x, float y, float z) {
    g_camera.positionTo = {x, y, z};
    StartMove(easing, frames);
}

void EV_CameraMoveRelative(int32_t easing, int32_t frames, Task* entity, float x, float y, float z) {
    if (entity == nullptr || entity->work == nullptr) return;
    const TaskWork* w = entity->work;
    VECTOR v{x, y, z};
    // Characters store a quarter turn minus the script's angle, so this subtraction gives the
    // script's angle back. The entity is read once; its later movement does not shift the goal.
    CameraTurn(&v, "Y", kQuarterTurn - w->angle.y, 0, 0);
    g_camera.positionTo = {w->position.x + v.x, w->position.y + v.y, w->position.z + v.z};
    StartMove(easing, frames);
}

// Does not end an aim: while one has its target, TurnStep replaces the x and y goals set here.
void EV_CameraTurn(int32_t easing, int32_t frames, int32_t x, int32_t y, int32_t z) {
    g_camera.angleTo = {x, y, z};
    StartTurn(easing, frames);
}

void EV_CameraAimPoint(int32_t easing, int32_t frames, float x, float y, float z, int32_t roll) {
    EventCameraRecord& c = g_camera;
    c.aimMode = kAimPoint;
    c.aimPoint = {x, y, z};
    c.angleTo.z = roll;
    StartTurn(easing, frames);
}

void EV_CameraAimEntity(int32_t easing, int32_t frames, Task* entity, float x, float y, float z,
                        int32_t roll) {
    EventCameraRecord& c = g_camera;
    c.aimMode = kAimEntity;
    c.aimEntity = MakeTaskHandle(entity);
    c.aimPoint = {x, y, z};
    c.angleTo.z = roll;
    StartTurn(easing, frames);
}

void EV_CameraAimOff() {
    g_camera.aimMode = kAimNone;
}

void EV_CameraFollow(Task* entity) {
    if (entity == nullptr || entity->work == nullptr) return;
    EventCameraRecord& c = g_camera;
    c.followMode = kFollowEntity;
    c.followEntity = MakeTaskHandle(entity);
    // Taken now so that the first shift counts only movement after this call. A running move is
    // left alone and eases toward the travelling goal.
    c.referencePosition = entity->work->position;
    c.referenceAngle = entity->work->angle;
}

void EV_CameraOrbit(int32_t easing, int32_t frames, Task* entity, float height, int32_t startX,
                    int32_t startY, int32_t startZ, float startDistance, int32_t endX, int32_t endY,
                    int32_t endZ, float endDistance) {
    EventCameraRecord& c = g_camera;
    c.followMode = kFollowOrbit;
    c.followEntity = MakeTaskHandle(entity);
    c.positionEasing = static_cast<uint8_t>(easing);
    c.orbitLength = Frames(frames);
    c.orbitCounter = 0;
    c.referencePosition = {0.0f, height, 0.0f};
    c.referenceAngle = {startX, startY, startZ};
    c.orbitStartDistance = startDistance;
    c.orbitEndAngle = {endX, endY, endZ};
    c.orbitEndDistance = endDistance;
    // The orbit does its own easing with its own counter, so the move has to be spent or the
    // camera would lag behind the goal.
    c.moveLength = 0;
    c.moveCounter = 0;
}

void EV_CameraPlayTrack(const EventCameraTrack* track, float speed) {
    EventCameraRecord& c = g_camera;
    c.followMode = kFollowTrack;
    c.track = track;
    c.trackPosition = 0.0f;
    c.trackSpeed = speed;
}

void EV_CameraFollowOff() {
    g_camera.followMode = kFollowNone;
}

void EV_CameraPerspective(int32_t easing, int32_t frames, int32_t perspective) {
    EventCameraRecord& c = g_camera;
    c.perspectiveEasing = static_cast<uint8_t>(easing);
    c.perspectiveFrom = c.perspective;
    c.perspectiveTo = perspective;
    c.perspectiveLength = Frames(frames);
    c.perspectiveCounter = 0;
    // PerspectiveStep skips a change whose counter has reached its length, so a zero-length one
    // must be applied here.
    if (c.perspectiveLength != 0) return;
    c.perspective = perspective;
    ApplyPerspective();
}

void EV_CameraExec() {
    if (g_camera.owner == nullptr) return;
    MoveStep();
    TurnStep();
    PerspectiveStep();
    CopyPose();
}

EventCameraOrbitView EV_CameraOrbitView() {
    const EventCameraRecord& c = g_camera;
    // An orbit that has run its frames is still reported, until another mode or EV_CameraFollowOff
    // replaces it.
    if (c.followMode != kFollowOrbit) return EventCameraOrbitView{};
    return EventCameraOrbitView{c.orbitLength,     c.orbitCounter,  c.referencePosition.y,
                                c.referenceAngle,  c.orbitEndAngle, c.orbitStartDistance,
                                c.orbitEndDistance};
}

ANGLE3 EV_CameraAngles() {
    return g_camera.angle;
}
