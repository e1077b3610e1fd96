/*
 * Steers carts without a driver and handles the scripted parts of a ride: the rail, the starting
 * grid and the course posts. On each step an autopilot picks a target, turns the yaw toward it and
 * then sets a thrust along the new heading. A cart without a route calls CartFindRoute, which
 * spreads its search over many frames and leaves its place in the cart's search fields. Route
 * numbers count from 1, and 0 means that the cart has none. The rail and start routines move the
 * cart directly and change its mode when they are done.
 */
#include "minigames/cartpilot.h"

#include "collision/camerastate.h"
#include "content/cartcourse.h"
#include "gamestate.h"
#include "minigames/cart.h"
#include "objects/cartride.h"
#include "objects/gameshared.h"
#include "objects/gameutil.h"
#include "objects/objectmath.h"
#include "player/player.h"
#include "player/playertables.h"
#include "task.h"

#include <cmath>
#include <cstdlib>

float NearestPostDistance = 10000.0f;

namespace {

constexpr int32_t kParkLevel = 3;
constexpr int32_t kRaceLevel = 35;
constexpr int32_t kRaceActs = 6;
// Squared, so the chase begins within 200 units without taking a square root.
constexpr float kChaseDistanceSq = 40000.0f;
// Angles count 65536 to a turn: 364 is about two degrees per frame, 182 about one, and the 1819 of
// kAimError about ten.
constexpr int32_t kRaceTurn = 364;
constexpr int32_t kParkTurn = 182;
constexpr int32_t kAimError = 1819;
constexpr float kThrust = 0.02f;
constexpr float kBrake = 0.03f;
constexpr float kSearchThrust = 0.03f;
constexpr float kRaceBrakeSpeed = 7.0f;
constexpr float kPointRadius = 20.0f;
constexpr float kSearchRadius = 100.0f;
constexpr int32_t kSearchesPerFrame = 3;
constexpr int32_t kRailPoints = 200;
constexpr int32_t kRailA = 16; // the rails are the last two path entries of level 3 act 0
constexpr int32_t kRailB = 17;
constexpr float kPostSquare = 50.0f;
constexpr float kNoPost = 10000.0f;

// An act outside the path table falls back to 0, so the result can index the table directly.
int32_t Act() {
    const int32_t act = GetGameState().act;
    return act >= 0 && act < kCartActs ? act : 0;
}

// Turns a route number into its table entry, where route 1 is index 0. Null covers no route, a
// number out of range and an empty entry, so callers need only one test.
const CartPath* Route(int32_t act, int32_t route) {
    if (route < 1 || route > kCartPathsPerAct) return nullptr;
    const CartPath* p = &GetCartRideState().paths[act][route - 1];
    return p->points != nullptr && p->count > 0 ? p : nullptr;
}

// With x as the first argument to atan2, yaw 0 points along +z and a target straight along +x
// gives about 16384, a quarter turn.
int32_t Heading(const VECTOR& from, const VECTOR& to) {
    return int32_t(std::atan2(to.x - from.x, to.z - from.z) * 65536.0f / 6.283184f);
}

// The 16-bit cast takes the short way round: heading 100 against yaw 65500 differs by -65400,
// which wraps to 136.
int32_t HeadingError(int32_t h, int32_t yaw) {
    return std::abs(int32_t(int16_t(uint16_t(h - yaw))));
}

float Speed(const CartWork* c) {
    return std::sqrt(c->velocity.x * c->velocity.x + c->velocity.y * c->velocity.y +
                     c->velocity.z * c->velocity.z);
}

// Treats both points as spheres of radius r, so they meet at twice that distance: 40 units for
// kPointRadius and 200 for kSearchRadius.
bool Overlap(const VECTOR& a, const VECTOR& b, float r) {
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz < (2.0f * r) * (2.0f * r);
}

// Call it after the yaw is updated, since the push follows w->angle. It also counts chaseOff down,
// so each autopilot step shortens the pause before a cart may chase again.
void Thrust(TaskWork* w, CartWork* c, float a) {
    c->thrust = CartLocalToWorld(w->angle, {0.0f, 0.0f, a});
    if (c->chaseOff > 0) --c->chaseOff;
}

// Aims at the current route point (advancing it when reached); returns the heading error.
int32_t FollowRoute(TaskWork* w, CartWork* c, const CartPath* route, int32_t maxTurn) {
    // The stored point may come from a longer route, so it is brought back into range before it is
    // used as an index.
    if (c->routePoint >= route->count) c->routePoint = 0;
    const VECTOR& target = route->points[c->routePoint];
    if (Overlap(target, w->position, kPointRadius))
        c->routePoint = uint8_t((c->routePoint + 1) % route->count);
    // Still aims at the point just reached; the advanced index takes effect on the next call. The
    // error returned is what remains after this turn.
    const int32_t h = Heading(w->position, target);
    w->angle.y = AdjustAngleU16(w->angle.y, h, maxTurn);
    return HeadingError(h, w->angle.y);
}

} // namespace

void CartAutopilot(Task* task, TaskWork* work) {
    if (GetGameState().level == kRaceLevel)
        CartAutopilotRace(task, work);
    else
        CartAutopilotPark(task, work);
}

void CartAutopilotRace(Task* task, TaskWork* w) {
    CartWork* c = CurrentCartWork;
    if (c == nullptr) return;
    float a = kSearchThrust;
    if (const CartPath* route = Route(Act(), c->route)) {
        const int32_t e = FollowRoute(w, c, route, kRaceTurn);
        a = Speed(c) > kRaceBrakeSpeed || e > kAimError ? -kBrake : kThrust;
    } else {
        CartFindRoute(task, Act());
    }
    Thrust(w, c, a);
}

// Chasing the player comes before route following, but only while chaseOff is 0. Both ways brake
// when the heading is too far off, so the cart slows down for sharp turns.
void CartAutopilotPark(Task* task, TaskWork* w) {
    CartWork* c = CurrentCartWork;
    if (c == nullptr) return;
    const TaskWork* p = PlayerTaskWorks[0];
    float a = kSearchThrust;
    bool chased = false;
    if (c->chaseOff == 0 && p != nullptr) {
        const float dx = p->position.x - w->position.x, dy = p->position.y - w->position.y,
                    dz = p->position.z - w->position.z;
        if (dx * dx + dy * dy + dz * dz < kChaseDistanceSq) {
            // Dropping the route makes the cart search again from where the chase leaves it,
            // instead of heading back to an old point.
            c->route = 0;
            const int32_t h = Heading(w->position, p->position);
            w->angle.y = AdjustAngleU16(w->angle.y, h, kParkTurn);
            a = HeadingError(h, w->angle.y) > kAimError ? -kBrake : kThrust;
            chased = true;
        }
    }
    if (!chased) {
        if (const CartPath* route = Route(Act(), c->route)) {
            a = FollowRoute(w, c, route, kParkTurn) > kAimError ? -kBrake : kThrust;
        } else {
            CartFindRoute(task, Act());
        }
    }
    Thrust(w, c, a);
}

// Each pass tests a single route point, three per call, so a 60-point route takes 20 calls. The
// search place is kept in the cart, and searchRoute counts from 0 while the stored route counts
// from 1.
void CartFindRoute(Task* task, int32_t act) {
    CartWork* c = CartWorkOf(task);
    if (c == nullptr || act < 0 || act >= kCartActs) return;
    for (int32_t i = 0; i < kSearchesPerFrame; ++i) {
        const CartPath* route = Route(act, c->searchRoute + 1);
        if (route == nullptr) {
            // An empty entry ends the list: start over from the first route.
            if (c->searchRoute == 0) return;
            c->searchRoute = 0;
            c->searchPoint = 0;
            continue;
        }
        if (c->searchPoint >= route->count) c->searchPoint = 0;
        if (Overlap(route->points[c->searchPoint], task->work->position, kSearchRadius)) {
            c->route = uint8_t(c->searchRoute + 1);
            c->routePoint = c->searchPoint;
            return;
        }
        if (++c->searchPoint >= route->count) {
            c->searchPoint = 0;
            ++c->searchRoute;
            if (c->searchRoute >= kCartPathsPerAct || Route(act, c->searchRoute + 1) == nullptr)
                c->searchRoute = 0;
        }
    }
}

// The race's end sets raceLevelFlag to 1, and that is what hands a ridden cart over to the
// autopilot.
void CartCheckAutopilotRequest(Task*, TaskWork* w) {
    CartWork* c = CurrentCartWork;
    if (c == nullptr || w->mode != kCartModeRidden || GetCartRideState().raceLevelFlag != 1) return;
    w->mode = kCartModeAutopilot;
    c->route = 1;
    c->routePoint = 1;
}

void CartCheckRailStart(Task* task) {
    const GameStateWords& gs = GetGameState();
    CartWork* c = CartWorkOf(task);
    TaskWork* w = task->work;
    // railIndex is left at 200 after a finished ride, so this test also keeps the section from
    // starting again until the index is reset.
    if (c == nullptr || gs.level != kParkLevel || gs.act != 0 || c->railIndex != 0 ||
        w->mode != kCartModeRidden)
        return;
    const CartPath& a = GetCartRideState().paths[0][kRailA];
    if (a.points == nullptr || a.count < kRailPoints) return;
    if (w->position.z > a.points[0].z && w->position.y > a.points[0].y - 10.0f) {
        w->mode = kCartModeRail;
        CameraRestore();
    }
}

// Each call moves the cart to the midpoint between the next pair of rail points, so the spacing of
// the points sets the speed. Missing or short rails put the cart straight back into ridden mode.
void CartRideRail(Task* task) {
    CartWork* c = CartWorkOf(task);
    TaskWork* w = task->work;
    const CartPath& a = GetCartRideState().paths[0][kRailA];
    const CartPath& b = GetCartRideState().paths[0][kRailB];
    if (c == nullptr || a.points == nullptr || b.points == nullptr || a.count < kRailPoints ||
        b.count < kRailPoints || c->railIndex >= kRailPoints) {
        w->mode = kCartModeRidden;
        return;
    }
    const VECTOR& pa = a.points[c->railIndex];
    const VECTOR& pb = b.points[c->railIndex];
    const VECTOR target{(pa.x + pb.x) * 0.5f, (pa.y + pb.y) * 0.5f, (pa.z + pb.z) * 0.5f};
    const VECTOR before = w->position;
    w->position.x = target.x;
    w->position.z = target.z;
    // Height closes half the gap per call, so a cart 8 units too low is 4 too low after one step;
    // x and z snap at once.
    w->position.y += (target.y - w->position.y) * 0.5f;
    const VECTOR d{w->position.x - before.x, w->position.y - before.y, w->position.z - before.z};
    int32_t ax = 0, ay = 0;
    GetVectorAnglesXY(&d, &ax, &ay);
    w->angle = {ax, 0, 0};
    c->bodyRoll = 0;
    c->bodyTilt = 0;
    if (++c->railIndex >= kRailPoints) {
        w->mode = kCartModeRidden;
        // The last step becomes the velocity, so the cart leaves the rail at the pace it was
        // moving.
        c->velocity = d;
        CameraSetFunc(CartFollowCameraMode, 5, kCameraPoseLookAt);
    }
}

void CartRaceStartPlace(Task* task) {
    if (GetGameState().level != kRaceLevel) return;
    CartWork* c = CartWorkOf(task);
    if (c == nullptr) return;
    // Read before the increment: the eleventh call is the first to see a count of 10.
    const bool last = c->startCount > 9;
    // Stops at 255 so the count cannot wrap and place the cart on the grid a second time.
    if (c->startCount < 255) ++c->startCount;
    if (c->startCount == 5 || c->startCount == 6) {
        const CartStartGrid& g = GetCartStartGrid(Act());
        task->work->position = g.position;
        task->work->angle = g.angle;
        c->velocity = {0.0f, 0.0f, 0.0f};
        c->lastPos = g.position;
    }
    if (last) {
        task->work->mode = kCartModeBoarding;
        c->boardStep = 0;
        ForcePlayerAction(0, 18);
    }
}

// A post guards a 50 by 50 square on the side given by the signs of sideX and sideZ, within 50
// units of height. With x 100 and sideX 1, positions between 100 and 150 count, and a cart inside
// both ranges is put back on the post. The bounds are strict, so that spot is already outside the
// square.
void CartKeepOffPosts(VECTOR* position) {
    const GameStateWords& gs = GetGameState();
    if (gs.level != kRaceLevel || gs.act < 0 || gs.act >= kRaceActs) return;
    NearestPostDistance = kNoPost;
    for (const CartPost* p = GetCartPosts(gs.act); p != nullptr && p->x != 0.0f; ++p) {
        const float dx = position->x - p->x, dy = position->y - p->y, dz = position->z - p->z;
        NearestPostDistance = std::fmin(NearestPostDistance, std::sqrt(dx * dx + dy * dy + dz * dz));
        if (std::fabs(dy) >= kPostSquare) continue;
        const bool inX = p->sideX < 0.0f ? (p->x - kPostSquare < position->x && position->x < p->x)
                                         : (p->x < position->x && position->x < p->x + kPostSquare);
        const bool inZ = p->sideZ < 0.0f ? (p->z - kPostSquare < position->z && position->z < p->z)
                                         : (p->z < position->z && position->z < p->z + kPostSquare);
        if (inX && inZ) {
            position->x = p->x;
            position->z = p->z;
        }
    }
}

const CartPost* GetCartPosts(int32_t act) {
    // The infield's corners and edges; each post guards the square on its infield side.
    constexpr float x0 = kCartInfieldX0, x1 = kCartInfieldX1, z0 = kCartInfieldZ0, z1 = kCartInfieldZ1;
    constexpr float xm = (x0 + x1) * 0.5f, zm = (z0 + z1) * 0.5f;
    static const CartPost kCorners[] = {
        {x0, 0, z0, 1, 0, 1}, {x1, 0, z0, -1, 0, 1}, {x1, 0, z1, -1, 0, -1}, {x0, 0, z1, 1, 0, -1}};
    static const CartPost kEdges[] = {{xm, 0, z0, 1, 0, 1},       {xm, 0, z1, 1, 0, -1},
                                      {x0, 0, zm, 1, 0, 1},       {x1, 0, zm, -1, 0, 1},
                                      {xm - 200, 0, z0, 1, 0, 1}, {xm + 200, 0, z1, -1, 0, -1}};
    // Posts per act. The first four come from the corners, starting at the act's own number, and
    // the rest from the edges: act 1 takes corners 1, 2 and 3, while act 5 takes all ten. Eleven
    // slots leave room for the end marker.
    constexpr int32_t kCounts[kRaceActs] = {2, 3, 2, 1, 0, 10};
    static CartPost lists[kRaceActs][11] = {};
    static bool built = false;
    if (!built) {
        for (int32_t a = 0; a < kRaceActs; ++a) {
            for (int32_t i = 0; i < kCounts[a]; ++i)
                lists[a][i] = i < 4 ? kCorners[(i + a) % 4] : kEdges[i - 4];
            lists[a][kCounts[a]] = CartPost{};
        }
        built = true;
    }
    return act >= 0 && act < kRaceActs ? lists[act] : nullptr;
}

const CartStartGrid& GetCartStartGrid(int32_t act) {
    // Yaw 0xc000 is three quarters of a turn, which faces -x by the convention Heading uses.
    static const CartStartGrid kGrid{{1513.0f, 9.0f, 74.0f}, {0, 0xc000, 0}};
    (void)act; // every act starts on the same grid
    return kGrid;
}
