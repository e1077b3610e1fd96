/*
 * Camera functions that fill CamWork with a position, a target or angles, and the calls that
 * install some of them and set up their state. They draw on their CameraParam, on player 1 and on
 * single state records (g_orbit, g_path, g_fixed, g_rail), so each of these kinds has room for one
 * run at a time and setting it up again replaces the last. For the path and rail cameras
 * param->frames at 0 marks a fresh start that resets their state. The path, flight and trick
 * cameras can end themselves through CameraRestore.
 */
#include "collision/camerainstalled.h"

#include "characters/players.h"
#include "collision/camera.h"
#include "collision/cameraspecial.h"
#include "collision/collision.h"
#include "collision/landray.h"
#include "content/camerapaths.h"
#include "event/eventcamera.h"
#include "gamestate.h"
#include "lib3d/geometry.h"
#include "lib3d/trig.h"
#include "objects/pathsample.h"
#include "pad.h"
#include "player/player.h"
#include "player/playerframe.h"
#include "player/playertables.h"
#include "player/playerwork.h"

#include <algorithm>
#include <cmath>

CameraPoseSave CameraSavedPose = {};

namespace {

constexpr float kBehindRaise = 7.5f;
constexpr float kBehindDistance = 50.0f;
constexpr uint16_t kNoTargetLook = 0x4000; // PlayerWork itemFlags: the look-at camera ignores enemies
constexpr float kTargetSnap = 0.4f;
constexpr float kTargetReach = 2.0f;
constexpr float kTargetEase = 0.25f;
// The orbit starts this far round from the object's heading, closes in over 60 frames and turns a
// quarter circle.
constexpr int32_t kOrbitStartTurn = 0xA000;
constexpr float kOrbitCloseFrames = 60.0f;
constexpr float kOrbitStartScale = 4.0f;
constexpr int32_t kQuarterTurn = 0x3fff;
// The path camera turns its points with the player's heading from this base.
constexpr int32_t kPathTurnBase = 0x8000;
constexpr int32_t kClearPathEndMode = kCameraPathHoldAtEnd;
// A flight camera hands over to the near follow with this adjust.
constexpr int32_t kFlightLeaveAdjust = 3;
// The rail camera's smoothing of the player's head and of the rail's direction.
constexpr float kRailHeadEase = 0.98f;
constexpr float kRailTurnEase = 0.3f;
constexpr float kRailRestartMove = 16.0f;
constexpr float kRailBehind = 52.0f;
constexpr int32_t kRailEndPoints = 3;

// The rows of the rail table: all report the distance from the rail and move part of the way.
constexpr CameraRailRecord RailRow(float target, float camera, float ahead, float height, float part,
                                   float far, float turn) {
    // The path is not set here. CameraFuncRail returns at once while its record has no path with
    // points, so one must be given before a row can move the camera.
    CameraRailRecord r;
    r.flags = CameraRailReportFar | CameraRailPartWay;
    r.behind = kRailBehind;
    r.ahead = ahead;
    r.targetFactor = target;
    r.cameraFactor = camera;
    r.height = height;
    r.partFactor = part;
    r.farThreshold = far;
    r.turnFactor = turn;
    return r;
}

VECTOR Add(const VECTOR& a, const VECTOR& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}

VECTOR Sub(const VECTOR& a, const VECTOR& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

VECTOR Scale(const VECTOR& a, float s) {
    return {a.x * s, a.y * s, a.z * s};
}

float Length(const VECTOR& v) {
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

VECTOR Toward(const VECTOR& from, const VECTOR& to, float part) {
    return Add(from, Scale(Sub(to, from), part));
}

// The cast wraps the difference to the shorter way round: from 61440 to 4096 it gives 8192 and not
// -57344, so a turn across the zero angle does not go nearly full circle.
int16_t Diff16(int32_t from, int32_t to) {
    return static_cast<int16_t>(to - from);
}

// Runs one way from closing through turning to holding; CameraSetOrbit is what goes back to
// closing.
enum : uint8_t { kOrbitClosing = 0, kOrbitTurning = 1, kOrbitHolding = 2 };

struct OrbitState {
    uint8_t state;
    uint8_t done;
    float height;
    float finalDistance;
    float distance;
    float distanceStep;
    int32_t angle;
    int32_t turnStep;
    // Sum of the turn steps so far. The end test uses it because angle starts from the object's
    // heading.
    int32_t turned;
    VECTOR centre;
};
OrbitState g_orbit = {};

// Reads CamWork.target and CamWork.angle.y, so both must hold this frame's values before the call.
void PlaceOrbit() {
    VECTOR v{0.0f, 0.0f, g_orbit.distance};
    CameraTurn(&v, "Y", CamWork.angle.y, 0, 0);
    CamWork.position = Add(CamWork.target, v);
}

struct PathState {
    const PathRecord* path;
    int32_t endMode;
    int16_t step;
    int32_t frameLimit;
    // Set by the first run of CameraFuncPath, not by CameraStartPath, so CameraEndPath does
    // nothing before that run and does not restore a camera the path never held.
    int32_t active;
};
PathState g_path = {};

struct FixedSlots {
    VECTOR position;
    VECTOR target;
};
FixedSlots g_fixed = {};

// The camera placed from a point in player 1's frame: turned by the player's heading and added to the
// player's position led by its speed.
VECTOR AroundPlayer(const TaskWork* player, VECTOR point) {
    // point is a copy, so turning it in place leaves the caller's sample alone. The callers add
    // the same speed to their target, which keeps camera and target in step.
    CameraTurn(&point, "Y", kPathTurnBase - player->angle.y, 0, 0);
    return Add(Add(player->position, CameraPlayerSpeed()), point);
}

} // namespace

void CameraFuncFixed(CameraParam* param) {
    CamWork.position = param->position;
    CamWork.target = param->target;
}

// Puts player 1 between the camera and the point, on the line from the point through his raised
// position and 50 further on: if he is 100 from the point, the camera is 150 from it. When he
// stands on the point there is no line, and the camera takes his raised position.
void CameraFuncBehindToPoint(CameraParam* param) {
    const TaskWork* player = CameraPlayerWork();
    if (player == nullptr) return;
    const VECTOR p{player->position.x, player->position.y + kBehindRaise, player->position.z};
    const VECTOR away = Sub(p, param->target);
    const float d = Length(away);
    CamWork.position = d > 0.0f ? Add(p, Scale(away, kBehindDistance / d)) : p;
    CamWork.target = param->target;
}

// Chooses the target and leaves CamWork.position as it is. An enemy is approached in steps, but
// without one the target goes to player 1's point at once.
void CameraFuncLookAtTarget(CameraParam*) {
    TaskWork* player = CameraPlayerWork();
    if (player == nullptr) return;
    PlayerWork* pw = GetPlayerWork(0);
    const TaskWork* enemy =
        pw != nullptr && (pw->itemFlags & kNoTargetLook) == 0 ? FindAttackTarget(player, pw) : nullptr;
    if (enemy != nullptr) {
        const VECTOR v = Sub(enemy->position, CamWork.target);
        const float l = Length(v);
        // The share of the gap covered grows with the gap: at 10 away the factor is 2 * 0.25 and
        // the target moves 5, at 1 away it moves 0.25. Such steps shrink without ever arriving,
        // hence the snap below 0.4.
        if (l < kTargetSnap)
            CamWork.target = enemy->position;
        else
            CamWork.target = Add(CamWork.target, Scale(v, std::fmin(l, kTargetReach) * kTargetEase));
    } else {
        CamWork.target = CameraPlayerPoint();
    }
    CameraApplyPoseKind(CameraTaskWork, kCameraPoseLookAt);
}

void CameraFuncCutscene(CameraParam*) {
    // The event code runs even without a camera task. With one, its pose is read back afterwards
    // so that CamWork agrees with it.
    EV_CameraExec();
    if (CameraTaskWork == nullptr) return;
    CamWork.position = CameraTaskWork->position;
    CamWork.angle = CameraTaskWork->angle;
}

void CameraFuncSavedPose(CameraParam*) {
    CamWork.position = CameraSavedPose.position;
    CamWork.angle = CameraSavedPose.angle;
    // Set on each call, so a clearing of the mark lasts only until this function runs again.
    CameraSavedPose.used = 1;
    CameraApplyPoseKind(CameraTaskWork, kCameraPoseCopy);
}

// Orbit ---------------------------------------------------------------------------------------------------

void CameraSetOrbit(const TaskWork* object, float height, float distance, int32_t frames) {
    // The object's position and heading are copied, so the orbit does not follow an object that
    // moves on. No object means the world origin and heading 0.
    OrbitState& o = g_orbit;
    o.state = kOrbitClosing;
    o.done = 0;
    o.height = height;
    o.finalDistance = distance;
    o.distance = distance * kOrbitStartScale;
    // For a distance of 40 the camera starts at 160 and the step is (40 - 160) / 60 = -2, which
    // closes the gap in 60 calls.
    o.distanceStep = (distance - o.distance) / kOrbitCloseFrames;
    const VECTOR at = object != nullptr ? object->position : VECTOR{0.0f, 0.0f, 0.0f};
    o.centre = {at.x, at.y + height, at.z};
    CamWork.target = o.centre;
    // A quarter circle is 16384 units, divided by the frames and cut to a whole number: 60 frames
    // give 273. The turn ends when the sum passes 16383, and 60 * 273 is 16380, so it takes a 61st
    // call.
    o.turnStep =
        frames > 0 ? static_cast<int32_t>(90.0f / static_cast<float>(frames) * 65536.0f / 360.0f) : 0;
    o.angle = (object != nullptr ? object->angle.y : 0) + kOrbitStartTurn;
    o.turned = 0;
    CamWork.angle = {0, o.angle, 0};
    PlaceOrbit();
    // Control comes back when CamModeOrbit reaches its holding state, so that function has to be
    // running for the orbit to end.
    DisableControl();
}

int32_t CameraOrbitDone() {
    return g_orbit.done;
}

void CameraClearOrbitDone() {
    g_orbit.done = 0;
}

void CamModeOrbit(CameraParam*) {
    OrbitState& o = g_orbit;
    // Holding leaves CamWork alone, so the last pose stays.
    if (o.state == kOrbitHolding) return;
    if (o.state == kOrbitClosing) {
        o.distance += o.distanceStep;
        if (o.distance <= o.finalDistance) o.state = kOrbitTurning;
    } else {
        o.angle += o.turnStep;
        o.turned += o.turnStep;
        // The change of state makes this branch run once per orbit. The done mark stays at 1 until
        // it is cleared or a new orbit is set.
        if (o.turned > kQuarterTurn) {
            o.state = kOrbitHolding;
            o.done = 1;
            EnableControl();
        }
    }
    CamWork.angle.y = o.angle;
    CamWork.target = o.centre;
    PlaceOrbit();
}

// Path camera ---------------------------------------------------------------------------------------------

int32_t CameraStartPath(const PathRecord* path, int32_t endMode, int32_t frames) {
    CameraSetFunc(CameraFuncPath, 0, kCameraPoseLookAt);
    g_path.path = path;
    g_path.endMode = endMode;
    // Counts for the two timed modes only; the stage clear, which holds at the end, can therefore
    // pass 0.
    g_path.frameLimit = frames;
    g_path.step = 0;
    return 0;
}

void CameraEndPath() {
    if (g_path.active != 1) return;
    CameraRestore();
    g_path.active = 0;
}

void CameraFuncPath(CameraParam* param) {
    PathState& s = g_path;
    if (param->frames == 0) {
        s.step = 0;
        s.active = 1;
    }
    // Counted up before use, so the first sample is step 1 and not 0.
    ++s.step;
    float distance = 0.0f;
    bool have = GetPathDistanceToPoint(s.path, static_cast<uint16_t>(s.step), &distance) != 0;
    // With a limit of 60, frames 0 to 59 show the path and frame 60 ends it.
    const bool timedOut = param->frames >= s.frameLimit;
    switch (s.endMode) {
    case kCameraPathEndAtEnd:
        if (!have) {
            CameraEndPath();
            return;
        }
        break;
    case kCameraPathTimed:
    case kCameraPathTimed2:
        if (timedOut) {
            CameraEndPath();
            return;
        }
        [[fallthrough]];
    case kCameraPathHoldAtEnd:
    case kCameraPathHoldAtEnd2:
        // Past the end the step goes back by one, and the next call tries the same step again: if
        // 120 is the last good one, 121 fails and 120 is used each time. The timed modes fall
        // through to here, so a path shorter than its time limit holds its last point.
        if (!have && s.step > 0) {
            --s.step;
            have = GetPathDistanceToPoint(s.path, static_cast<uint16_t>(s.step), &distance) != 0;
        }
        break;
    default:
        CameraEndPath();
        return;
    }
    const TaskWork* player = CameraPlayerWork();
    if (!have || player == nullptr) return;
    PathSample sample{};
    sample.distance = distance;
    if (GetPathPointAtDistance(s.path, &sample) == 0) return;
    CamWork.position = AroundPlayer(player, sample.position);
    // A height along player 1's own up axis, turned into the world, so that the target stays with
    // his body when he is tilted.
    VECTOR look{0.0f, CameraPlayerLookHeight(), 0.0f};
    LocalToWorldVector(player, &look);
    CamWork.target = Add(Add(player->position, CameraPlayerSpeed()), look);
}

// Flight cameras ------------------------------------------------------------------------------------------

namespace {

// Leaves a flight camera for the near follow.
void LeaveFlight() {
    // The restore comes before the near follow is installed, so the near follow is the last
    // setting made.
    CameraRestore();
    CameraSetFunc(CamModeNearFollow, kFlightLeaveAdjust, kCameraPoseLookAt);
}

void FlightStep(CameraParam* param, const PathRecord* path) {
    const TaskWork* player = CameraPlayerWork();
    if (player == nullptr) return;
    float distance = 0.0f;
    PathSample sample{};
    // A negative frame count is caught before the cast, which would turn it into a huge one. The
    // flight also ends when the path has no more frames or player 1 touches the ground; CamWork is
    // not written by this function on that call.
    if (param->frames < 0 ||
        GetPathDistanceToPoint(path, static_cast<uint32_t>(param->frames), &distance) == 0 ||
        (player->flags & kTaskWorkGroundMask) != 0) {
        LeaveFlight();
        return;
    }
    sample.distance = distance;
    if (GetPathPointAtDistance(path, &sample) == 0) {
        LeaveFlight();
        return;
    }
    CamWork.position = AroundPlayer(player, sample.position);
    // The plain position serves as the aim when player 1 has no collision shape.
    VECTOR centre = player->position;
    if (player->collision != nullptr && player->collision->shapeCount > 0 &&
        player->collision->shapes != nullptr)
        GetShapeWorldCentre(player, &player->collision->shapes[0], &centre);
    CamWork.target = Add(centre, CameraPlayerSpeed());
}

} // namespace

void CameraFuncFlightA(CameraParam* param) {
    FlightStep(param, GetFlightCameraPath(0));
}

void CameraFuncFlightB(CameraParam* param) {
    FlightStep(param, GetFlightCameraPath(1));
}

// The flying character's flight camera is the second flight camera.
void CameraFlightFollow(CameraParam* param) {
    CameraFuncFlightB(param);
}

// Rail camera ---------------------------------------------------------------------------------------------

CameraRailRecord CameraRailRecords[kCameraRailRecordCount] = {
    RailRow(0.55f, 0.93f, 40.0f, 6.0f, 0.5f, 100.0f, 0.1f),
    RailRow(0.65f, 0.9f, 40.0f, 15.0f, 0.4f, 80.0f, 0.08f),
    RailRow(0.65f, 0.9f, 40.0f, 15.0f, 0.4f, 80.0f, 0.08f),
    RailRow(0.65f, 0.9f, 40.0f, 15.0f, 0.4f, 80.0f, 0.08f),
    RailRow(0.65f, 0.9f, 40.0f, 15.0f, 0.4f, 80.0f, 0.08f),
    RailRow(0.65f, 0.9f, 40.0f, 15.0f, 0.4f, 80.0f, 0.08f),
    RailRow(0.65f, 0.9f, 40.0f, 15.0f, 0.4f, 80.0f, 0.08f),
    RailRow(0.65f, 0.9f, 60.0f, 15.0f, 0.4f, 80.0f, 0.08f),
    RailRow(0.65f, 0.9f, 60.0f, 15.0f, 0.4f, 80.0f, 0.08f),
    RailRow(0.65f, 0.9f, 60.0f, 15.0f, 0.4f, 80.0f, 0.08f),
};

namespace {

struct RailState {
    const CameraRailRecord* record;
    int32_t ahead, behind, head;
    VECTOR move;
    VECTOR head3;
    VECTOR direction;
    const PathRecord* lastPath;
    uint8_t status;
};
RailState g_rail = {};

VECTOR RailPoint(const PathRecord* path, int32_t i, const VECTOR& offset) {
    return Add(path->points[i].position, offset);
}

// Searches the whole rail, which ProjectOnRail does not, and so is used when the rail camera
// starts over. Of two equally near points the earlier wins.
int32_t NearestRailPoint(const PathRecord* path, const VECTOR& at, const VECTOR& offset) {
    int32_t best = 0;
    float bestSq = 0.0f;
    for (int32_t i = 0; i < path->count; ++i) {
        const VECTOR d = Sub(RailPoint(path, i, offset), at);
        const float sq = d.x * d.x + d.y * d.y + d.z * d.z;
        if (i == 0 || sq < bestSq) {
            best = i;
            bestSq = sq;
        }
    }
    return best;
}

float LengthSq(const VECTOR& v) {
    return v.x * v.x + v.y * v.y + v.z * v.z;
}

// Projects p onto the rail from *index (kept within 0..count - 2), moving the index one point toward a
// foot that lies outside the segment. Writes the projection and the segment's unit direction.
void ProjectOnRail(const PathRecord* path, const VECTOR& offset, const VECTOR& p, int32_t* index, VECTOR* out,
                   VECTOR* direction) {
    // A rail of one point has no segment: the point itself is the projection and the direction is
    // zero.
    const int32_t last = path->count - 2;
    if (last < 0) {
        *out = RailPoint(path, 0, offset);
        *direction = {0.0f, 0.0f, 0.0f};
        return;
    }
    int32_t i = std::clamp(*index, 0, last);
    const VECTOR a = RailPoint(path, i, offset);
    const VECTOR b = RailPoint(path, i + 1, offset);
    const VECTOR seg = Sub(b, a);
    const float segSq = LengthSq(seg);
    VECTOR foot = a;
    if (segSq > 0.0f) {
        const PLANE line{a, seg};
        hxDistancePointLine(&p, &line, &foot);
    }
    const float l = std::sqrt(segSq);
    *direction = l > 0.0f ? Scale(seg, 1.0f / l) : VECTOR{0.0f, 0.0f, 0.0f};
    *out = foot;
    const float toA = LengthSq(Sub(foot, a)), toB = LengthSq(Sub(foot, b));
    // For a foot between the ends, the two squares add up to no more than the segment's: on a
    // segment of 10, a foot at 3 gives 9 + 49 = 58 against 100. A foot at 12 gives 144 + 4 = 148
    // and lies outside, and the nearer end tells which way to step.
    if (segSq < toA + toB) {
        if (toB < toA) {
            ++i;
            // Beyond the last point of the rail the foot itself is kept, so the rail runs on in a
            // straight line there. At an inner joint the joint is used, and the next call works on
            // the next segment.
            if (i < path->count - 1) *out = b;
        } else {
            i = std::max(i - 1, 0);
            if (i > 0) *out = a;
        }
    }
    *index = std::clamp(i, 0, last);
}

int32_t TurnToward(int32_t from, int32_t to, float factor) {
    return static_cast<int16_t>(from + static_cast<int32_t>(static_cast<float>(Diff16(from, to)) * factor));
}

} // namespace

// Keeps the pointer, so the record must outlive its use here, and changes to it count from the
// next call. Null makes CameraFuncRail return without touching CamWork.
void CameraSetRailRecord(const CameraRailRecord* record) {
    g_rail.record = record;
}

uint8_t CameraRailStatus() {
    return g_rail.status;
}

// Places the camera from a rail point ahead of player 1 and its target from one behind him, so it
// looks back past him. Ahead means toward higher point numbers, whatever his heading. The head,
// ahead and behind projections each keep their own index, because one call moves an index by one
// point at most.
void CameraFuncRail(CameraParam* param) {
    RailState& s = g_rail;
    TaskWork* cam = CameraTaskWork;
    const TaskWork* player = CameraPlayerWork();
    if (cam == nullptr || player == nullptr || s.record == nullptr) return;
    const CameraRailRecord& r = *s.record;
    const PathRecord* path = r.path;
    if (path == nullptr || path->points == nullptr || path->count == 0) return;
    // The zero direction covers the first run from the cleared g_rail, and makes a rail of one
    // point start over on each call.
    const bool restart = path != s.lastPath || param->frames == 0 ||
                         (s.direction.x == 0.0f && s.direction.y == 0.0f && s.direction.z == 0.0f);
    s.lastPath = path;
    if (restart) CamWork.position = cam->position;
    CamWork.angle = cam->angle;
    VECTOR head{0.0f, r.height, 0.0f};
    LocalToWorldVector(player, &head);
    head = Add(player->position, head);
    // The smoothed values jump to their goals here, so nothing is eased in from an earlier rail,
    // and the search puts all three indices near player 1.
    if (restart) {
        s.head3 = head;
        s.status = 0;
        s.move = {kRailRestartMove, kRailRestartMove, kRailRestartMove};
        s.ahead = s.behind = s.head = NearestRailPoint(path, s.head3, r.pathOffset);
    }
    s.head3 = Toward(s.head3, head, kRailHeadEase);
    VECTOR projection, segment;
    ProjectOnRail(path, r.pathOffset, s.head3, &s.head, &projection, &segment);
    if ((r.flags & CameraRailReportFar) != 0) {
        if (CameraDistance(s.head3, projection) > r.farThreshold)
            s.status |= CameraRailFar;
        else
            s.status &= ~CameraRailFar;
    }
    // Goes 30 percent of the way to the segment's direction, which rounds off the rail's corners.
    // The length is brought back to 1 because ahead and behind are measured along this vector.
    s.direction = restart ? segment : Toward(s.direction, segment, kRailTurnEase);
    const float dl = Length(s.direction);
    if (dl > 0.0f) s.direction = Scale(s.direction, 1.0f / dl);

    VECTOR aheadPoint, behindPoint, unused;
    ProjectOnRail(path, r.pathOffset, Add(s.head3, Scale(s.direction, r.ahead)), &s.ahead, &aheadPoint,
                  &unused);
    ProjectOnRail(path, r.pathOffset, Sub(s.head3, Scale(s.direction, r.behind)), &s.behind, &behindPoint,
                  &unused);
    s.status &= ~CameraRailNearEnd;
    // An index reaches at most count - 2, so this catches the last two segments, and the tests for
    // 0 the first: with 20 points, 17, 18 and 0.
    const int32_t nearEnd = path->count - kRailEndPoints;
    if (s.ahead >= nearEnd || s.behind >= nearEnd || s.ahead == 0 || s.behind == 0)
        s.status |= CameraRailNearEnd;

    // How far player 1 is off the rail. Camera and target each follow a share of it: with the
    // first record, 10 off the rail puts the camera's goal 9.3 and the target 5.5 off.
    VECTOR u = Sub(s.head3, projection);
    float ratio = 1.0f;
    if ((r.flags & CameraRailCastRay) != 0) {
        s.status &= ~CameraRailRayHit;
        const float ul = Length(u);
        if (ul > 0.0f) {
            LandRayQuery q{};
            q.length = ul;
            q.origin = projection;
            q.direction = Scale(u, 1.0f / ul);
            // The ray runs from the rail toward the head. Land at 6 of 10 gives a ratio of 0.6,
            // which shortens the offset to end at that land.
            if (RayCastLand(&q) != 0 && q.distance < ul) {
                ratio = q.distance / ul;
                if ((r.flags & CameraRailReportRay) != 0) {
                    LandRayQuery again = q;
                    again.length = ul;
                    again.origin = projection;
                    again.direction = Scale(u, 1.0f / ul);
                    if (RayCastLand(&again) != 0) s.status |= CameraRailRayHit;
                }
            }
        }
    }
    u = Scale(u, ratio);
    VECTOR u2 = u;
    if (r.pullIn != 0.0f) {
        const float ul = Length(u);
        // An offset of 10 with a pullIn of 4 is scaled by 0.6; one shorter than pullIn becomes 0
        // instead of changing sides.
        const float k = ul > 0.0f ? std::fmax(0.0f, (ul - r.pullIn) / ul) : 0.0f;
        u = Scale(u, k);
        u2 = Scale(u2, k);
    }
    VECTOR camera = Add(Add(Scale(u, r.cameraFactor), aheadPoint), r.cameraOffset);
    const VECTOR target = Add(Scale(u2, r.targetFactor), behindPoint);
    if ((r.flags & CameraRailLimitMove) != 0) {
        const VECTOR wanted = Sub(camera, CamWork.position);
        // Limits the change against the last call's move, not the move itself, to at most the
        // distance between the new camera point and the head.
        VECTOR change = Sub(wanted, s.move);
        const float limit = CameraDistance(camera, s.head3);
        const float cl = Length(change);
        if (cl > limit && cl > 0.0f) change = Scale(change, limit / cl);
        s.move = Add(s.move, change);
        camera = Add(CamWork.position, s.move);
    }
    // A part of 0.4 leaves 0.6 of the gap each call, so 10 shrinks to 6 and then 3.6 while the
    // goal stands still.
    if ((r.flags & CameraRailPartWay) != 0) camera = Toward(CamWork.position, camera, r.partFactor);
    const VECTOR away = Sub(camera, target);
    const int32_t yaw = CameraAtan2(away.x, away.z);
    const int32_t pitch = CameraAtan2(target.y - camera.y, std::sqrt(away.x * away.x + away.z * away.z));
    CamWork.position = camera;
    CamWork.angle = {TurnToward(CamWork.angle.x, pitch, r.turnFactor),
                     TurnToward(CamWork.angle.y, yaw, r.turnFactor),
                     TurnToward(CamWork.angle.z, CamWork.angle.z, r.turnFactor)};
    CameraApplyPoseKind(cam, kCameraPoseCopy);
}

// Row 62 ----------------------------------------------------------------------------------------------------

void CameraSetFixedSlots(const VECTOR* position, const VECTOR* target) {
    // Null keeps that slot, so position or target can be changed alone.
    if (position != nullptr) g_fixed.position = *position;
    if (target != nullptr) g_fixed.target = *target;
}

// Takes the pose from the two slots, not from where the camera stands, so CameraSetFixedSlots has
// to come first. The slots are read on each call, so a later change shows on the next one.
void CameraFreezeAtCurrent(CameraParam*) {
    CamWork.position = g_fixed.position;
    CamWork.target = g_fixed.target;
    CamWork.angle.z = 0;
}

// The stage clear
// ---------------------------------------------------------------------------------------------

void CameraStartClearPath() {
    const GameStateWords& gs = GetGameState();
    const PathRecord* path = GetClearCameraPath(gs.level, gs.act);
    if (path == nullptr) return;
    CameraStartPath(path, kClearPathEndMode, 0);
}

void CameraSetClearOffset() {
    const GameStateWords& gs = GetGameState();
    const TaskWork* player = CameraPlayerWork();
    VECTOR offset{};
    if (player == nullptr || !GetClearCameraOffset(gs.level, gs.act, &offset)) return;
    CameraTurn(&offset, "Y", kPathTurnBase - player->angle.y, 0, 0);
    // Worked out once from where player 1 stands now and without his speed, so the shot does not
    // follow him afterwards.
    Camera.objectParam.position = Add(player->position, offset);
    Camera.objectParam.target = CameraPlayerPoint();
    CameraSetFunc(CameraFuncFixed, 0, kCameraPoseLookAt);
}

// The follow cameras of flight, the board tricks and the snowboard run ----------------------------------

float CameraTrickAngle = 0.0f;

namespace {

constexpr float kFollowBack = 40.0f, kFollowUp = 15.0f, kFollowLook = 5.0f;
// A trick camera turns round player 1 by a degree a frame, A one way and B the other.
constexpr float kTrickTurn = 182.0f;
// Shared by both trick cameras. A trick may start with player 1 still on the ground, and without
// this mark the first call would give the camera back at once.
bool g_trickAirborne = false;

// 40 behind (seen along the heading turned by `turn`) and 15 above player 1, looking at its body.
void FollowBehind(const TaskWork* player, int32_t turn) {
    const VECTOR& p = player->position;
    // Heading 0 points along +X here: without a turn the camera then stands at x - 40, and a turn
    // of 16384 moves it to z - 40.
    const int32_t a = player->angle.y + turn;
    CamWork.target = {p.x, p.y + kFollowLook, p.z};
    CamWork.position = {p.x - kFollowBack * hxCos(a), p.y + kFollowUp, p.z - kFollowBack * hxSin(a)};
}

// The trick cameras give the camera back once player 1 stands on the ground again after leaving it.
void TrickFollow(float turnStep) {
    const TaskWork* player = CameraPlayerWork();
    if (player == nullptr) return;
    const bool grounded = (player->flags & kTaskWorkGroundMask) != 0;
    if (!grounded) g_trickAirborne = true;
    if (grounded && g_trickAirborne) {
        g_trickAirborne = false;
        CameraRestore();
        return;
    }
    // Goes on from whatever the angle holds, since giving the camera back does not reset it.
    CameraTrickAngle += turnStep;
    FollowBehind(player, static_cast<int32_t>(CameraTrickAngle));
}

} // namespace

namespace {

// Going down a slope, the snow 40 behind the rider lies higher than his feet by the slope's fall over
// those 40: the board camera rises by as much (from his run's fall per unit of ground covered, up to
// kMostSlopeLift), so that it stays over the snow instead of inside the slope behind him.
constexpr float kMostSlopeLift = 60.0f;
constexpr float kLeastGroundSpeed = 0.1f;

float SlopeLift(const Task* playerTask) {
    if (playerTask == nullptr || playerTask->motionWork == nullptr) return 0.0f;
    const VECTOR& v = playerTask->motionWork->speed;
    const float ground = std::sqrt(v.x * v.x + v.z * v.z);
    // A rise or level run needs no lift, and with almost no ground speed the division below would
    // turn a plain drop into a huge slope.
    if (v.y >= 0.0f || ground < kLeastGroundSpeed) return 0.0f;
    // A speed of 4 along the ground and 2 down lifts by 40 * 2 / 4 = 20; 1 along and 3 down would
    // give 120 and is cut to 60.
    return std::min(kFollowBack * -v.y / ground, kMostSlopeLift);
}

} // namespace

void CameraFuncSnowboard(CameraParam*) {
    const TaskWork* player = CameraPlayerWork();
    if (player == nullptr) return;
    FollowBehind(player, 0);
    // Has to follow FollowBehind, which overwrites the position. The target keeps its height, so
    // the view tips further down on a steep slope.
    CamWork.position.y += SlopeLift(PlayerTasks[0]);
}

void CameraTrickA(CameraParam*) {
    TrickFollow(kTrickTurn);
}

void CameraTrickB(CameraParam*) {
    TrickFollow(-kTrickTurn);
}
