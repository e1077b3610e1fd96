/*
 * Generates the tracks of the clear, flight and recorded cameras from formulas. Each path lives in
 * a function's static storage and is filled on the first request; a pointer that is still null is
 * the sign that it has to be built, so the builders set it after the points or keys. The public
 * getters check level, act or index first and hand out pointers into that storage, which callers
 * must not free.
 */
#include "content/camerapaths.h"

#include "content/registration.h"
#include "content/testlevel.h"
#include "lib3d/trig.h"

#include <array>
#include <cmath>

namespace {

// The clear path swings from behind player 1 round to its front in 90 frames, closing in and rising.
constexpr int kClearPoints = 90;
constexpr int32_t kClearSweep = 0x7000;
constexpr float kClearStartRadius = 40.0f, kClearEndRadius = 22.0f;
constexpr float kClearStartHeight = 12.0f, kClearEndHeight = 6.0f;
// Character 7's clear: in front of the player, a little to the side.
constexpr VECTOR kClearOffset{8.0f, 9.0f, -28.0f};

// The flight cameras ride behind and above the player for 10 seconds, the second one wider.
constexpr int kFlightPoints = 600;

template <size_t N> struct BuiltPath {
    std::array<PathPoint, N> points{};
    PathRecord record{};
};

// Gives each point the distance to the next one and sums these for the record, so all positions
// must be set before the call. The last point has no successor and gets 0. The record points into
// p itself, so p must stay where it is afterwards.
template <size_t N> void Finish(BuiltPath<N>& p) {
    float total = 0.0f;
    for (size_t i = 0; i + 1 < N; ++i) {
        const VECTOR& a = p.points[i].position;
        const VECTOR& b = p.points[i + 1].position;
        const float dx = b.x - a.x, dy = b.y - a.y, dz = b.z - a.z;
        p.points[i].length = std::sqrt(dx * dx + dy * dy + dz * dz);
        total += p.points[i].length;
    }
    p.points[N - 1].length = 0.0f;
    p.record = PathRecord{0, 0, static_cast<uint16_t>(N), total, p.points.data(), nullptr};
}

const PathRecord* ClearPath() {
    static BuiltPath<kClearPoints> path;
    if (path.record.points == nullptr) {
        for (int i = 0; i < kClearPoints; ++i) {
            // Dividing by 89 rather than 90 makes t exactly 1 at the last point, so the path
            // really reaches its end radius of 22.
            const float t = static_cast<float>(i) / (kClearPoints - 1);
            const int32_t a = static_cast<int32_t>(t * kClearSweep);
            const float r = kClearStartRadius + (kClearEndRadius - kClearStartRadius) * t;
            const float h = kClearStartHeight + (kClearEndHeight - kClearStartHeight) * t;
            path.points[i].position = {hxSin(a) * r, h, hxCos(a) * r};
        }
        Finish(path);
    }
    return &path.record;
}

void BuildFlight(BuiltPath<kFlightPoints>& p, float radius, float height) {
    for (int i = 0; i < kFlightPoints; ++i) {
        // The inner sine swings the bearing up to 0x800 to either side, 11.25 degrees at 0x10000
        // to a turn. The 600 steps of 104 come to 62400, a little less than one full swing.
        const int32_t a = static_cast<int32_t>(hxSin(i * 104) * 0x800);
        p.points[i].position = {hxSin(a) * radius, height, hxCos(a) * radius};
    }
    Finish(p);
}

const PathRecord* FlightPath(int which) {
    static BuiltPath<kFlightPoints> paths[2];
    // The index must be 0 or 1; GetFlightCameraPath lets no other value through.
    BuiltPath<kFlightPoints>& p = paths[which];
    if (p.record.points == nullptr) BuildFlight(p, which == 0 ? 45.0f : 60.0f, which == 0 ? 14.0f : 22.0f);
    return &p.record;
}

} // namespace

const PathRecord* GetClearCameraPath(int32_t level, int32_t act) {
    return level == kTestLevel && act >= 0 && act < kTestLevelActs ? ClearPath() : nullptr;
}

bool GetClearCameraOffset(int32_t level, int32_t act, VECTOR* out) {
    if (level != kTestLevel || act < 0 || act >= kTestLevelActs) return false;
    *out = kClearOffset;
    return true;
}

const PathRecord* GetFlightCameraPath(int32_t which) {
    return which == 0 || which == 1 ? FlightPath(which) : nullptr;
}

namespace {

// The recorded camera paths: a slow circle round the level's start for level 2 act 0 and a climb along
// a line for level 5 act 0, one key a frame for 10 seconds.
constexpr int kRecordedKeys = 601;

struct RecordedPath {
    std::array<CameraPathKey, kRecordedKeys> keys{};
    CameraRecordedPath path{};
    CameraRecordedPathList list{};
};

void BuildRecorded(RecordedPath& r, int kind) {
    for (int i = 0; i < kRecordedKeys; ++i) {
        CameraPathKey& k = r.keys[i];
        if (kind == 0) {
            const int32_t a = i * 109;
            k.position = {hxSin(a) * 120.0f, 40.0f, hxCos(a) * 120.0f};
            // The cast wraps the second half of the turn to negative angles: key 301 has 32809 and
            // stores -32727.
            k.angleY = static_cast<int16_t>(a);
            k.angleX = -2048;
        } else {
            k.position = {0.0f, 20.0f + i * 0.2f, -200.0f + i * 0.5f};
            k.angleY = static_cast<int16_t>(0x8000);
            k.angleX = static_cast<int16_t>(-1024 - i);
        }
    }
    // 601 keys span 600 frame steps, so the path's length is one less than its key count.
    r.path = {static_cast<float>(kRecordedKeys - 1), kRecordedKeys, r.keys.data()};
    r.list = {1, &r.path};
}

const CameraRecordedPathList* Recorded(int which) {
    static RecordedPath paths[2];
    RecordedPath& r = paths[which];
    if (r.list.paths == nullptr) BuildRecorded(r, which);
    return &r.list;
}

} // namespace

const CameraRecordedPathList* GetRecordedCameraPaths(int32_t level, int32_t act) {
    if (act != 0) return nullptr;
    if (level == 2) return Recorded(0);
    if (level == 5) return Recorded(1);
    return nullptr;
}
