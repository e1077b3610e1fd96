/*
 * Moves the camera along a stage path while player 1 is near it. A tag's first exec picks a
 * parameter set, allocates a RailWork and installs the running exec, which waits, engages, places
 * the camera each frame and releases it. The spline variant searches a table of samples built on
 * demand and limited in number per level copy, while the point variant walks the path's own
 * points. Both find the feet of the player point, a point ahead and a point behind, and pass them
 * to PlaceCamera, which writes the pose into CameraSavedPose. A changed level/act key destroys the
 * tag.
 */
#include "objects/railcamera.h"

#include "angleutil.h"
#include "collision/camera.h"
#include "collision/camerainstalled.h"
#include "collision/camerastate.h"
#include "collision/landsweep.h"
#include "gameheap.h"
#include "gamestate.h"
#include "lib3d/drawstate.h"
#include "lib3d/geometry.h"
#include "lib3d/matrix.h"
#include "lib3d/trig.h"
#include "objects/objectmath.h"
#include "objects/pathsample.h"
#include "objects/splinetable.h"
#include "player/player.h"
#include "player/playertables.h"
#include "task.h"

#include <algorithm>
#include <cmath>

namespace {

// A stretch's parameters (stage data, read only).
struct CameraTagParams {
    uint32_t flags;
    // Distance from the player point against the travel direction to the point the camera looks
    // at.
    float behind;
    // Distance along the travel direction to the camera's own place: the camera stands ahead of
    // the player and looks back.
    float ahead;
    // Share of the offset from the path foot to the player point that is added to the look point;
    // cameraLift does the same for the camera.
    float lookLift;
    float cameraLift;
    // Height of the player point above the player's origin, also handed to the wall sweep.
    float height;
    float angleRate; // not used: the camera faces its look point exactly
    // Share of the way to the target covered per frame: at 0.6 a target 10 units away moves the
    // camera 6.
    float positionRate;
    // Once the counter of an engaged tag reaches this, adjustLater is set in place of adjustStart.
    int16_t adjustFrames;
    uint8_t adjustStart;
    uint8_t adjustLater;
    // Distance from the path below which a tag may engage. Release is larger in each set, so a
    // player at the limit does not switch the camera on and off.
    float engage;
    float release;
    // Path points skipped at the start; tail is the number skipped at the end.
    int32_t first;
    int32_t tail;
};

// The point variant reads only the wall and end bits. kTagAlwaysReversed counts only when
// kTagSenseFromCamera is clear.
enum : uint32_t {
    kTagKeepOutOfWalls = 0x1,
    kTagReleaseAtEnds = 0x2,
    kTagSenseFromCamera = 0x4,
    kTagAlwaysReversed = 0x8,
    kTagSearchXZ = 0x10,
};

// 0x13 is walls, ends and the XZ search together.
constexpr CameraTagParams kParams1A{0x13, 55, 45, 0.7f, 0.95f, 11, 0.15f, 0.6f, 180, 3, 0, 50, 70, 0, 0};
constexpr CameraTagParams kParams1B{0x13, 30, 50, 0.6f, 0.9f, 12, 0.2f, 0.7f, 160, 3, 0, 43, 70, 0, 0};
constexpr CameraTagParams kParams4A{0x03, 55, 42, 0.5f, 0.8f, 15, 0.1f, 0.5f, 60, 3, 0, 60, 70, 0, 0};
constexpr CameraTagParams kParams4B{0x02, 55, 40, 0.55f, 0.93f, 6, 0.1f, 0.5f, 120, 3, 0, 60, 90, 0, 0};
constexpr CameraTagParams kParams4C{0x03, 55, 40, 0.55f, 0.93f, 6, 0.1f, 0.5f, 120, 3, 0, 60, 130, 0, 0};
constexpr CameraTagParams kParams4D{0x03, 60, 40, 0.6f, 0.93f, 6, 0.08f, 0.5f, 120, 3, 0, 60, 130, 0, 0};
constexpr CameraTagParams kParams4E{0x03, 225, 38, 0.6f, 0.97f, 6, 0.08f, 0.5f, 160, 3, 0, 80, 130, 0, 0};
constexpr CameraTagParams kParams7{0x07, 25, 45, 0.4f, 0.73f, 11, 0.4f, 0.5f, 180, 3, 0, 60, 70, 1, 1};
constexpr CameraTagParams kParams9{0x03, 55, 40, 0.7f, 1.0f, 6, 0.15f, 0.6f, 180, 3, 0, 105, 110, 0, 0};
// Both adjust values are 3, so reaching 180 frames changes nothing here. The first and last ten
// path points are left out.
constexpr CameraTagParams kParams10{0x02, 30, 70, 1.0f, 0.3f, 10, 0.1f, 0.3f, 180, 3, 3, 100, 150, 10, 10};

// What each level's copy of the spline variant differs in.
struct SplineCopy {
    // The fields down to dropAll belong together: a new step needs new sample counts, or the kept
    // part of the table starts and ends at the wrong samples.
    float step;
    int32_t perSegment;  // samples BuildSplineTable makes per segment with that step
    int32_t dropStart;   // samples of the wrap-around segments before the kept ones
    int32_t dropAll;     // samples dropped in all
    int32_t window;      // of the window searches
    int32_t maxLive;     // tables alive at once
    uint16_t afterTaken; // frame counter after another setting took the camera
};
enum : uint8_t { kCopyLevel1 = 0, kCopyLevel4 = 1, kCopyLevel7 = 2, kCopyLevel9 = 3, kSplineCopies = 4 };
constexpr SplineCopy kCopies[kSplineCopies] = {
    {0.2f, 4, 6, 18, 100, 3, 0},
    {0.2f, 4, 6, 18, 100, 3, 0},
    {1.0f / 14.0f, 13, 15, 45, 280, 3, 0},
    {1.0f / 15.0f, 14, 16, 48, 300, 6, 21},
};
// In the order of kCopies, one level for each copy.
constexpr int32_t kCopyLevels[kSplineCopies] = {1, 4, 7, 9};
// Tables now held, counted per copy across the tags that share it: BuildTable adds one and
// FreeTable takes one off.
int32_t g_liveTables[kSplineCopies] = {};

// The counter stays here instead of wrapping to 0, which would start the waiting time and the
// adjust delay again.
constexpr uint16_t kCounterStop = 65535;
// An idle tag engages only when its counter is above this. The level 9 copy restarts at 21 after
// losing the camera and so skips the wait.
constexpr uint16_t kSplineWait = 20;
constexpr uint16_t kPointWait = 60;
constexpr float kHeightPad = 0.01f;
// The share of the old travel direction kept per frame: the spline variant follows the path almost
// at once, while the point variant at 0.7 turns gradually where segments meet.
constexpr float kSplineTurn = 0.1f;
constexpr float kPointTurn = 0.7f;
constexpr int32_t kQuarterTurn = 0x4000;
constexpr int32_t kHalfTurn = 0x8000;
constexpr int32_t kPointRefines = 2;

// The tag's words: the engaged bit in userByte, the frame counter in userWord (as 16 unsigned bits),
// the level copy in subMode, the parameters in user1, the path in user0, the level/act key in value and
// the work record in the fourth work slot.
constexpr uint8_t kEngaged = 0x1;
constexpr uint32_t kWorkReversed = 0x2;

// Allocated zeroed for each tag and freed by the tag's destructor. The three indices are samples
// in the spline variant and path points in the point variant.
struct RailWork {
    int32_t current, ahead, behind;
    VECTOR travel;
    // Points into area, so it is never freed itself.
    VECTOR* table; // first kept sample, or null
    int32_t count; // kept samples
    uint32_t flags;
    VECTOR* area; // the output area the table lies in
    VECTOR boxMin, boxMax;
};

const CameraTagParams* ParamsOf(const Task* task) {
    return static_cast<const CameraTagParams*>(task->work->user1.p);
}
const PathRecord* PathOf(const Task* task) {
    return static_cast<const PathRecord*>(task->work->user0.p);
}
RailWork* WorkOf(const Task* task) {
    return reinterpret_cast<RailWork*>(task->work4);
}
uint16_t Counter(const TaskWork* w) {
    // Read as unsigned, since counts above 32767 would otherwise compare as negative.
    return static_cast<uint16_t>(w->userWord);
}
void SetCounter(TaskWork* w, uint16_t n) {
    w->userWord = static_cast<int16_t>(n);
}
void Advance(TaskWork* w) {
    if (Counter(w) != kCounterStop) SetCounter(w, static_cast<uint16_t>(Counter(w) + 1));
}
bool Engaged(const TaskWork* w) {
    return (w->userByte & kEngaged) != 0;
}
void SetEngaged(TaskWork* w, bool on) {
    w->userByte = static_cast<uint8_t>(on ? w->userByte | kEngaged : w->userByte & ~kEngaged);
}

uint32_t CurrentKey() {
    const GameStateWords& gs = GetGameState();
    // Level 9, act 1 gives 0x0901, the same layout as the key in the task's value.
    return static_cast<uint32_t>((gs.level & 0xFF) << 8 | (gs.act & 0xFF));
}

VECTOR Add(const VECTOR& a, const VECTOR& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
VECTOR Sub(const VECTOR& a, const VECTOR& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
VECTOR Scale(const VECTOR& a, float k) {
    return {a.x * k, a.y * k, a.z * k};
}
float Dot(const VECTOR& a, const VECTOR& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
float LengthSq(const VECTOR& a) {
    return a.x * a.x + a.y * a.y + a.z * a.z;
}
float Length(const VECTOR& a) {
    return std::sqrt(LengthSq(a));
}
VECTOR Unit(VECTOR v) {
    NormalizeVector(&v);
    return v;
}

void LerpVec3(const VECTOR* a, const VECTOR* b, float t, VECTOR* out) {
    *out = {a->x + (b->x - a->x) * t, a->y + (b->y - a->y) * t, a->z + (b->z - a->z) * t};
}

// The last point a tag uses: count - tail - 1.
int32_t LastPoint(const PathRecord* path, int32_t tail) {
    // With 40 points and a tail of 10 this is 29. The count is made signed first, so a short path
    // gives a negative result rather than a huge one.
    return static_cast<int32_t>(path->count) - tail - 1;
}

void PathPointsBox(int32_t first, const PathRecord* path, const VECTOR* margin, int32_t tail, VECTOR* min,
                   VECTOR* max) {
    const int32_t last = LastPoint(path, tail);
    // A stretch without points leaves a box of zero size at the origin.
    if (first > last) {
        *min = *max = {0, 0, 0};
        return;
    }
    *min = *max = path->points[first].position;
    for (int32_t i = first + 1; i <= last; ++i) {
        const VECTOR& p = path->points[i].position;
        *min = {std::min(min->x, p.x), std::min(min->y, p.y), std::min(min->z, p.z)};
        *max = {std::max(max->x, p.x), std::max(max->y, p.y), std::max(max->z, p.z)};
    }
    *min = Sub(*min, *margin);
    *max = Add(*max, *margin);
}

int32_t InBoxWithMargin(float margin, const VECTOR* p, const VECTOR* max, const VECTOR* min) {
    // The margin is added here because the stored box fits the points tightly. Note that max comes
    // before min in the arguments.
    return p->x >= min->x - margin && p->x <= max->x + margin && p->y >= min->y - margin &&
                   p->y <= max->y + margin && p->z >= min->z - margin && p->z <= max->z + margin
               ? 1
               : 0;
}

// Player 1's point: (0, height + 0.01, 0) in its own frame.
VECTOR PlayerPoint(const TaskWork* player, const CameraTagParams* p) {
    // The offset turns with the player's angles, so the point stays over the head on walls and
    // loops too.
    return Add(player->position, TurnByAngles(player->angle, {0.0f, p->height + kHeightPad, 0.0f}));
}

// The foot of the point on the line through a toward b (a itself when they coincide).
VECTOR FootOnLine(const VECTOR& point, const VECTOR& a, const VECTOR& b) {
    const VECTOR d = Sub(b, a);
    // Equal points give no direction for a line; this happens when a scan covers a single sample.
    // Otherwise the line has no ends, and the foot may lie beyond a or b.
    if (LengthSq(d) == 0.0f) return a;
    const PLANE line{a, d};
    VECTOR foot;
    hxDistancePointLine(&point, &line, &foot);
    return foot;
}

// Sample searches -------------------------------------------------------------------------------------

struct SampleHit {
    int32_t index = 0;
    VECTOR foot = {};
    VECTOR direction = {}; // previous best minus nearest
    float distance = 0.0f; // 3D, point to foot
};

float SampleDistSq(const VECTOR& a, const VECTOR& b, bool xz) {
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    // Leaving out y affects only which sample is chosen; the foot and distance are still worked
    // out in 3D.
    return xz ? dx * dx + dz * dz : dx * dx + dy * dy + dz * dz;
}

// Scans lo .. hi, starting from the nearer of the first two (the second on a tie); a sample at least as
// near replaces the best, whose index becomes the previous best.
SampleHit ScanSamples(const VECTOR* s, int32_t lo, int32_t hi, const VECTOR& point, bool xz) {
    // Squared distances 9, 4, 1, 4 end with best 2 and previous 1, so the direction points toward
    // lower indices. When lo itself is nearest, previous is lo + 1 and the direction points the
    // other way.
    int32_t best = lo, previous = lo;
    float bestD = SampleDistSq(s[lo], point, xz);
    if (hi > lo) {
        const float d1 = SampleDistSq(s[lo + 1], point, xz);
        if (d1 <= bestD) {
            best = lo + 1;
            bestD = d1;
        } else {
            previous = lo + 1;
        }
    }
    for (int32_t i = lo + 2; i <= hi; ++i) {
        const float d = SampleDistSq(s[i], point, xz);
        if (d <= bestD) {
            previous = best;
            best = i;
            bestD = d;
        }
    }
    SampleHit h;
    h.index = best;
    h.foot = FootOnLine(point, s[best], s[previous]);
    h.direction = Sub(s[previous], s[best]);
    h.distance = Length(Sub(point, h.foot));
    return h;
}

SampleHit NearestSampleFull(const RailWork* r, const VECTOR& point, bool xz) {
    // The table must hold at least one sample, which BuildTable ensures.
    return ScanSamples(r->table, 0, r->count - 1, point, xz);
}

SampleHit NearestSampleWindow(const RailWork* r, const VECTOR& point, int32_t start, int32_t window,
                              bool xz) {
    const int32_t lo = std::max(start - window, 0);
    const int32_t hi = std::min(start + window, r->count - 1);
    // Keeps a start far beyond the table from leaving an empty range: start 500, window 100 and
    // 300 samples scan just sample 299.
    return ScanSamples(r->table, std::min(lo, hi), hi, point, xz);
}

// Spline variant ---------------------------------------------------------------------------------------

void FreeTable(RailWork* r, uint8_t copy) {
    // A tag without a table changes nothing, so the exec may call this each frame and the
    // destructor may call it again.
    if (r->area == nullptr) return;
    GameFree(r->area);
    r->area = nullptr;
    r->table = nullptr;
    r->count = 0;
    // The count may already be 0 if ResetRailCameraTables ran while this tag still held a table.
    if (g_liveTables[copy] > 0) --g_liveTables[copy];
}

// Builds the table from points first .. count - tail - 1; false (nothing counted) when the heap cannot
// supply the area or the temporary control points, or the stretch has too few points for a table.
bool BuildTable(RailWork* r, const PathRecord* path, const CameraTagParams* p, uint8_t copy) {
    const SplineCopy& c = kCopies[copy];
    const int32_t n = LastPoint(path, p->tail) - p->first + 1;
    constexpr int32_t kLeastPoints = 3;
    if (n < kLeastPoints) return false;
    // Room for perSegment + 1 samples on n + 3 segments: 10 points at step 0.2 give 13 * 5 = 65
    // vectors.
    const size_t room = static_cast<size_t>(n + 3) * static_cast<size_t>(c.perSegment + 1);
    auto* area = static_cast<VECTOR*>(GameMalloc(room * sizeof(VECTOR)));
    auto* control = static_cast<VECTOR*>(GameMalloc(static_cast<size_t>(n) * sizeof(VECTOR)));
    if (area == nullptr || control == nullptr) {
        GameFree(area);
        GameFree(control);
        return false;
    }
    for (int32_t i = 0; i < n; ++i)
        control[i] = path->points[p->first + i].position;
    const SplineTableDesc desc{control, n, "FFF", c.step, area, 1};
    const int32_t written = BuildSplineTable(&desc);
    // The control points are needed only while the table is built.
    GameFree(control);
    if (written - c.dropAll < 1) {
        GameFree(area);
        return false;
    }
    r->area = area;
    // With step 0.2 and 58 samples written, the table starts at sample 6 and keeps 40; the other
    // 12 dropped samples lie at the end.
    r->table = area + c.dropStart;
    r->count = written - c.dropAll;
    ++g_liveTables[copy];
    return true;
}

void ChooseSense(RailWork* r, const CameraTagParams* p) {
    // Expects the travel direction straight from a search from scratch, because the last step
    // turns it round each time it runs on a reversed tag.
    if ((p->flags & kTagSenseFromCamera) != 0) {
        const int32_t h = hxRadiansToAngle(std::atan2(r->travel.x, r->travel.z));
        const int32_t cameraY = CameraTaskWork != nullptr ? CameraTaskWork->angle.y : 0;
        // True when the headings differ by more than a quarter turn either way, with the mask
        // taking care of the wrap. Heading 0 against camera angle 0x8000 gives 0xC000, reversed;
        // against 0 it gives 0x4000, not reversed.
        const bool reversed = ((h - cameraY + kQuarterTurn) & 0xFFFF) > kHalfTurn;
        r->flags = reversed ? r->flags | kWorkReversed : r->flags & ~kWorkReversed;
    } else if ((p->flags & kTagAlwaysReversed) != 0) {
        r->flags |= kWorkReversed;
    }
    if ((r->flags & kWorkReversed) != 0) r->travel = Scale(r->travel, -1.0f);
}

// Search from scratch: all three indices and the travel direction from the nearest sample.
SampleHit SearchFromScratch(RailWork* r, const CameraTagParams* p, const VECTOR& point) {
    const SampleHit h = NearestSampleFull(r, point, (p->flags & kTagSearchXZ) != 0);
    r->current = r->ahead = r->behind = h.index;
    r->travel = Unit(h.direction);
    return h;
}

bool AtAnEnd(const RailWork* r, int32_t index) {
    // With 40 samples, indices 0, 38 and 39 count as ends.
    return index >= r->count - 2 || index < 1;
}

void SavePoseFromCamera() {
    // A zero still here at a tag's next update makes it search the path from scratch.
    CameraSavedPose.used = 0;
    if (CameraTaskWork == nullptr) return;
    // Starting from the camera's present pose avoids a jump before the first update writes a new
    // one.
    CameraSavedPose.position = CameraTaskWork->position;
    CameraSavedPose.angle = CameraTaskWork->angle;
}

bool SplineCameraTagEngage(Task* task) {
    RailWork* r = WorkOf(task);
    const CameraTagParams* p = ParamsOf(task);
    const SampleHit h = SearchFromScratch(r, p, PlayerTaskWorks[0]->position);
    // Both refusals come before the camera is touched, so a failed attempt leaves it as it was.
    if ((p->flags & kTagReleaseAtEnds) != 0 && AtAnEnd(r, h.index)) return false;
    if (h.distance >= p->engage) return false;
    CameraSetFunc(CameraFuncSavedPose, p->adjustStart, 0);
    SavePoseFromCamera();
    ChooseSense(r, p);
    return true;
}

// Blends the travel direction toward the local one, in the sense the tag travels.
void TurnTravel(RailWork* r, VECTOR local, float keep) {
    local = Unit(local);
    const bool reversed = (r->flags & kWorkReversed) != 0;
    // The stored direction is turned back to the path's own sense before blending and reversed
    // again after. Blended directly, a reversed direction would work against the local one.
    VECTOR travel = reversed ? Scale(r->travel, -1.0f) : r->travel;
    travel = Unit(Add(local, Scale(Sub(travel, local), keep)));
    r->travel = reversed ? Scale(travel, -1.0f) : travel;
}

// How a variant keeps the camera out of walls (parameter flag bit 0).
enum class WallSweep {
    kNone,
    kClosing, // spline: only while the camera is no farther from the point ahead than its target
    kForward, // point: always, the swept target taken only when it is not behind player 1's vector
};

// The smallest product of (swept target - player 1's position) and player 1's extension vector at
// which the point variant takes the swept target.
constexpr float kForwardSweepLimit = -0.1f;

// The camera's new pose from the player point P, its foot F and the feet ahead and behind.
void PlaceCamera(const Task* task, const VECTOR& P, const VECTOR& F, const VECTOR& Fa, const VECTOR& Fb,
                 WallSweep sweep) {
    // T is where the camera should go, L where it looks and C where it is now.
    const CameraTagParams* p = ParamsOf(task);
    const VECTOR o = Sub(P, F);
    // With the player 11 above the path and a lift of 0.95, the camera aims for 10.45 above the
    // foot ahead; a look lift of 0.7 puts L 7.7 above the foot behind.
    VECTOR T = Add(Fa, Scale(o, p->cameraLift));
    const VECTOR L = Add(Fb, Scale(o, p->lookLift));
    // With no camera task the target stands in for the present place, so nothing is swept or
    // blended.
    const VECTOR C = CameraTaskWork != nullptr ? CameraTaskWork->position : T;
    if (sweep == WallSweep::kClosing && Length(Sub(Fa, C)) <= Length(Sub(Fa, T))) {
        VECTOR from = C;
        VECTOR motion = Sub(T, C);
        // The sweep reports a hit by a nonzero result and changes motion, which is why the target
        // is built again from C.
        if (SweepSphereOnLand(&from, &motion, nullptr, p->height) != 0) T = Add(C, motion);
    } else if (sweep == WallSweep::kForward && PlayerTaskWorks[0] != nullptr) {
        VECTOR from = C;
        VECTOR motion = Sub(T, C);
        if (SweepSphereOnLand(&from, &motion, nullptr, p->height) != 0) {
            const VECTOR swept = Add(C, motion);
            if (Dot(Sub(swept, PlayerTaskWorks[0]->position), PlayerExtensionVector(0)) > kForwardSweepLimit)
                T = swept;
        }
    }
    // T is input and output at once; LerpVec3 builds the whole result before it stores it.
    LerpVec3(&C, &T, p->positionRate, &T);
    const float dx = T.x - L.x, dz = T.z - L.z;
    CameraSavedPose.position = T;
    // Worked out after the blend, from the place the camera really takes, so it faces L even while
    // it lags behind. The y angle runs from L to the camera, and the x angle is negative when the
    // camera is higher.
    CameraSavedPose.angle = {hxRadiansToAngle(std::atan2(L.y - T.y, std::sqrt(dx * dx + dz * dz))),
                             hxRadiansToAngle(std::atan2(dx, dz)), 0};
    if (Counter(task->work) >= static_cast<uint16_t>(p->adjustFrames)) CameraSetAdjust(p->adjustLater);
    CameraSavedPose.used = 0;
}

bool SplineCameraTagUpdate(Task* task) {
    RailWork* r = WorkOf(task);
    const CameraTagParams* p = ParamsOf(task);
    const SplineCopy& c = kCopies[task->work->subMode];
    const bool xz = (p->flags & kTagSearchXZ) != 0;
    const VECTOR P = PlayerPoint(PlayerTaskWorks[0], p);
    // The kept indices and direction cannot be relied on here, so the player is looked up in the
    // whole table and the sense is chosen anew.
    if (CameraSavedPose.used == 0) {
        SearchFromScratch(r, p, P);
        ChooseSense(r, p);
    }
    // Searching only near the last index keeps the camera from jumping to another part of the path
    // that passes close by. A window of 100 at 4 samples per segment is 25 segments each way.
    const SampleHit h = NearestSampleWindow(r, P, r->current, c.window, xz);
    r->current = h.index;
    TurnTravel(r, h.direction, kSplineTurn);
    // Decided before the camera is placed, but the pose is still written on the frame that
    // releases.
    const bool release = ((p->flags & kTagReleaseAtEnds) != 0 && AtAnEnd(r, r->current)) ||
                         Length(Sub(P, h.foot)) > p->release;
    // The points ahead and behind carry their own indices, so each search starts where that point
    // was last found.
    const SampleHit a = NearestSampleWindow(r, Add(P, Scale(r->travel, p->ahead)), r->ahead, c.window, xz);
    r->ahead = a.index;
    const SampleHit b = NearestSampleWindow(r, Sub(P, Scale(r->travel, p->behind)), r->behind, c.window, xz);
    r->behind = b.index;
    PlaceCamera(task, P, h.foot, a.foot, b.foot,
                (p->flags & kTagKeepOutOfWalls) != 0 ? WallSweep::kClosing : WallSweep::kNone);
    return !release;
}

void SplineCameraTagRelease() {
    // Restores only a pushed setting that level 3 does not cover; otherwise the camera is left to
    // whoever holds it.
    if (CameraIsLevel3() == 0 && CameraIsPushed() != 0) CameraRestore();
    CameraSavedPose.used = 0;
}

void SplineCameraTagDestructor(Task* task) {
    RailWork* r = WorkOf(task);
    if (r == nullptr) return;
    // The table goes before the record, which holds the only pointer to it; this also gives the
    // copy's place back to other tags.
    FreeTable(r, task->work->subMode);
    GameFree(r);
    task->work4 = nullptr;
}

void SplineCameraTagExec(Task* task) {
    TaskWork* w = task->work;
    if (w->value != CurrentKey()) {
        DestroyTask(task);
        return;
    }
    // Skipped frames return before the counter advances, so they do not count toward the wait or
    // the adjust delay.
    if (DrawsSkipped()) return;
    RailWork* r = WorkOf(task);
    const CameraTagParams* p = ParamsOf(task);
    const uint8_t copy = w->subMode;
    const TaskWork* player = PlayerTaskWorks[0];
    if (!Engaged(w)) {
        const bool cameraTaken = CameraIsLevel3() != 0 || CameraIsPushed() != 0;
        if (!cameraTaken && Counter(w) > kSplineWait && player != nullptr) {
            // A tag that already has a table may go on even when its copy is at the limit.
            const bool room = r->table != nullptr || g_liveTables[copy] < kCopies[copy].maxLive;
            if (room && InBoxWithMargin(p->engage, &player->position, &r->boxMax, &r->boxMin) != 0) {
                if (r->table == nullptr) {
                    // A failed build leaves the table null and is tried again on the next frame
                    // that passes these tests.
                    BuildTable(r, PathOf(task), p, copy); // engaging waits for the next frame
                } else if (SplineCameraTagEngage(task)) {
                    SetEngaged(w, true);
                    SetCounter(w, 0);
                }
            } else {
                // Reached when the player is outside the box or no table is free. A table
                // therefore outlives a release while the player stays near, and the tag can engage
                // again without building it.
                FreeTable(r, copy);
            }
        }
    } else if (CameraIsLevel3() != 0 || CameraIsPushed() == 0 || player == nullptr) {
        // The camera was taken or player 1 is gone; the update is skipped because it reads the
        // player's work.
        SplineCameraTagRelease();
        SetCounter(w, kCopies[copy].afterTaken);
        SetEngaged(w, false);
    } else if (!SplineCameraTagUpdate(task)) {
        SplineCameraTagRelease();
        SetCounter(w, 0);
        SetEngaged(w, false);
    }
    Advance(w);
}

// A tag's first frame: the work record (none: the tag deletes itself) and the box of its points.
bool SetupWork(Task* task) {
    const PathRecord* path = PathOf(task);
    // The zeroed record matters: a null table and area mean nothing is built, and the clear flags
    // mean not reversed.
    auto* r = path != nullptr ? static_cast<RailWork*>(GameCalloc(1, sizeof(RailWork))) : nullptr;
    if (r == nullptr) {
        DestroyTask(task);
        return false;
    }
    const CameraTagParams* p = ParamsOf(task);
    // No margin is stored, since the exec adds the engage distance in its own test.
    const VECTOR none{0, 0, 0};
    PathPointsBox(p->first, path, &none, p->tail, &r->boxMin, &r->boxMax);
    task->work4 = reinterpret_cast<TaskWork4*>(r);
    SetCounter(task->work, 0);
    SetEngaged(task->work, false);
    return true;
}

void SplineCameraTagSetup(Task* task) {
    if (!SetupWork(task)) return;
    // Installed only once the record exists, because both routines work on it.
    task->exec = SplineCameraTagExec;
    task->destructor = SplineCameraTagDestructor;
}

void SplineTag(Task* task, const CameraTagParams* p, uint8_t copy) {
    // Parameters and copy must be in place before the set-up, which reads the parameters for the
    // box.
    task->work->user1.p = const_cast<CameraTagParams*>(p);
    task->work->subMode = copy;
    SplineCameraTagSetup(task);
}

// Point variant -----------------------------------------------------------------------------------------

const VECTOR& PointAt(const PathRecord* path, int32_t i) {
    return path->points[i].position;
}

int32_t NearestPathPointInRange(int32_t first, const PathRecord* path, const VECTOR* point, int32_t tail) {
    const int32_t last = LastPoint(path, tail);
    int32_t best = first;
    float bestD = LengthSq(Sub(PointAt(path, first), *point));
    for (int32_t i = first + 1; i <= last; ++i) {
        const float d = LengthSq(Sub(PointAt(path, i), *point));
        // On a tie the earlier point stays, unlike in ScanSamples.
        if (d < bestD) {
            best = i;
            bestD = d;
        }
    }
    return best;
}

int32_t RefinePathSegment(VECTOR* foot, const VECTOR* point, int32_t* index, int32_t first, int32_t tail,
                          const PathRecord* path, VECTOR* direction) {
    // Stops one short of the last used point, so that c + 1 can be read: with 40 points and a tail
    // of 10, c is at most 28.
    const int32_t c = std::min(*index, static_cast<int32_t>(path->count) - tail - 2);
    const VECTOR& a = PointAt(path, c);
    const VECTOR& b = PointAt(path, c + 1);
    *foot = FootOnLine(*point, a, b);
    *direction = Sub(a, b);
    const float toA = LengthSq(Sub(a, *foot)), toB = LengthSq(Sub(b, *foot));
    // True just when the foot lies between a and b. For a length of 10, a foot 4 from a gives 16 +
    // 36 = 52, inside; one 2 beyond b gives 144 + 4 = 148, outside.
    if (LengthSq(Sub(b, a)) >= toA + toB) {
        *index = c;
        return 0;
    }
    if (toB < toA) {
        *index = c + 1;
        // A result of 1 asks for another pass on the neighbouring segment. Until then the shared
        // point serves as the foot, so a search that runs out of passes still ends on the path. On
        // the last segment the foot stays on the extended line.
        if (c + 1 < LastPoint(path, tail)) {
            *foot = b;
            return 1;
        }
        return 0;
    }
    *index = c > first ? c - 1 : first;
    if (*index > first) {
        *foot = a;
        return 1;
    }
    return 0;
}

struct SegmentHit {
    int32_t index = 0;
    VECTOR foot = {};
    VECTOR direction = {};
    float distance = 0.0f;
};

SegmentHit RefineFrom(const PathRecord* path, const CameraTagParams* p, const VECTOR& point, int32_t index,
                      int32_t refines) {
    SegmentHit h;
    h.index = index;
    // Each pass moves the index by one segment at most, so the number of passes limits how far a
    // call can travel along the path.
    for (int32_t k = 0; k < refines; ++k)
        if (RefinePathSegment(&h.foot, &point, &h.index, p->first, p->tail, path, &h.direction) == 0) break;
    h.distance = Length(Sub(h.foot, point));
    return h;
}

SegmentHit NearestPathSegment(const PathRecord* path, const CameraTagParams* p, const VECTOR& point) {
    // The nearest point gives only a start; the refinement decides on which side of it the foot
    // lies.
    return RefineFrom(path, p, point, NearestPathPointInRange(p->first, path, &point, p->tail),
                      kPointRefines);
}

bool PointAtAnEnd(const PathRecord* path, const CameraTagParams* p, int32_t index) {
    // With 40 points, first 10 and tail 10, indices up to 10 and from 27 on are ends.
    return index >= static_cast<int32_t>(path->count) - p->tail - 3 || index <= p->first;
}

bool PointCameraTagEngage(Task* task) {
    RailWork* r = WorkOf(task);
    const CameraTagParams* p = ParamsOf(task);
    const PathRecord* path = PathOf(task);
    const SegmentHit h = NearestPathSegment(path, p, PlayerTaskWorks[0]->position);
    r->current = r->ahead = r->behind = h.index;
    // The direction runs from the later point to the earlier one, and no sense is chosen, so the
    // camera stands toward the start of the path.
    r->travel = Unit(h.direction);
    if ((p->flags & kTagReleaseAtEnds) != 0 && PointAtAnEnd(path, p, h.index)) return false;
    if (h.distance >= p->engage) return false;
    CameraSetFunc(CameraFuncSavedPose, p->adjustStart, 0);
    SavePoseFromCamera();
    return true;
}

bool PointCameraTagUpdate(Task* task) {
    RailWork* r = WorkOf(task);
    const CameraTagParams* p = ParamsOf(task);
    const PathRecord* path = PathOf(task);
    const bool fresh = CameraSavedPose.used == 0;
    // A fresh start finds the segment from the whole stretch; otherwise last frame's index is
    // refined.
    if (fresh) r->current = NearestPathSegment(path, p, PlayerTaskWorks[0]->position).index;
    const VECTOR P = PlayerPoint(PlayerTaskWorks[0], p);
    const SegmentHit h = RefineFrom(path, p, P, r->current, fresh ? 1 : kPointRefines);
    r->current = h.index;
    TurnTravel(r, h.direction, kPointTurn);
    const bool release = ((p->flags & kTagReleaseAtEnds) != 0 && PointAtAnEnd(path, p, r->current)) ||
                         Length(Sub(P, h.foot)) > p->release;
    const VECTOR A = Add(P, Scale(r->travel, p->ahead));
    const VECTOR B = Sub(P, Scale(r->travel, p->behind));
    // Without a fresh start, a and b walk from their own last indices and so follow the path step
    // by step.
    const SegmentHit a =
        fresh ? NearestPathSegment(path, p, A) : RefineFrom(path, p, A, r->ahead, kPointRefines);
    const SegmentHit b =
        fresh ? NearestPathSegment(path, p, B) : RefineFrom(path, p, B, r->behind, kPointRefines);
    r->ahead = a.index;
    r->behind = b.index;
    PlaceCamera(task, P, h.foot, a.foot, b.foot,
                (p->flags & kTagKeepOutOfWalls) != 0 ? WallSweep::kForward : WallSweep::kNone);
    return !release;
}

void PointCameraTagDestructor(Task* task) {
    GameFree(WorkOf(task));
    task->work4 = nullptr;
}

void PointCameraTagExec(Task* task) {
    TaskWork* w = task->work;
    if (w->value != CurrentKey()) {
        DestroyTask(task);
        return;
    }
    if (CameraIsLevel3() != 0) {
        // The tag stays engaged but idle, and its counter stands still. The zero makes the next
        // update search from scratch, since the player may have moved far.
        CameraSavedPose.used = 0;
        return;
    }
    RailWork* r = WorkOf(task);
    const CameraTagParams* p = ParamsOf(task);
    const TaskWork* player = PlayerTaskWorks[0];
    if (Engaged(w)) {
        // The null test must come first, as the update reads player 1's work.
        if (player == nullptr || !PointCameraTagUpdate(task)) {
            CameraRestore();
            SetEngaged(w, false);
            SetCounter(w, 0);
        }
    } else if (CameraIsPushed() == 0 && Counter(w) > kPointWait && player != nullptr &&
               InBoxWithMargin(p->engage, &player->position, &r->boxMax, &r->boxMin) != 0 &&
               PointCameraTagEngage(task)) {
        SetEngaged(w, true);
        SetCounter(w, 0);
    }
    Advance(w);
}

void PointCameraTagSetup(Task* task) {
    const PathRecord* path = PathOf(task);
    const CameraTagParams* p = ParamsOf(task);
    // The refinement reads the segment after every used point: a stretch needs two points at least.
    if (path != nullptr && LastPoint(path, p->tail) - p->first < 1) {
        DestroyTask(task);
        return;
    }
    // A null path gets this far, and SetupWork destroys the task for it.
    if (!SetupWork(task)) return;
    task->exec = PointCameraTagExec;
    task->destructor = PointCameraTagDestructor;
}

} // namespace

void SplineCameraTag1A(Task* task) {
    SplineTag(task, &kParams1A, kCopyLevel1);
}
void SplineCameraTag1B(Task* task) {
    SplineTag(task, &kParams1B, kCopyLevel1);
}
void SplineCameraTag4A(Task* task) {
    // The five level 4 tags share one copy and so compete for the same three tables.
    SplineTag(task, &kParams4A, kCopyLevel4);
}
void SplineCameraTag4B(Task* task) {
    SplineTag(task, &kParams4B, kCopyLevel4);
}
void SplineCameraTag4C(Task* task) {
    SplineTag(task, &kParams4C, kCopyLevel4);
}
void SplineCameraTag4D(Task* task) {
    SplineTag(task, &kParams4D, kCopyLevel4);
}
void SplineCameraTag4E(Task* task) {
    SplineTag(task, &kParams4E, kCopyLevel4);
}
void SplineCameraTag7(Task* task) {
    SplineTag(task, &kParams7, kCopyLevel7);
}
void SplineCameraTag9(Task* task) {
    SplineTag(task, &kParams9, kCopyLevel9);
}

void PointCameraTag10(Task* task) {
    // The copy in subMode is left alone: the point variant builds no table and reads no copy.
    task->work->user1.p = const_cast<CameraTagParams*>(&kParams10);
    PointCameraTagSetup(task);
}

int32_t GetRailCameraLiveTables(int32_t level) {
    for (int32_t i = 0; i < kSplineCopies; ++i)
        if (kCopyLevels[i] == level) return g_liveTables[i];
    // Levels without a spline copy report 0.
    return 0;
}

void ResetRailCameraTables() {
    // Clears the counts only. Tables still held stay with their tags, whose destructors free them.
    for (int32_t& n : g_liveTables)
        n = 0;
}
