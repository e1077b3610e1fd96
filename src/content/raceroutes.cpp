/*
 * Turns a race number into the bytes of its waypoint list and hands out the hover vehicle's two
 * models. Four of the lists come from one helper that lays a straight run along +x and closes it
 * with a finish pair; list 1 is laid point by point along its diagonal. Both ways append records
 * through one small writer, whose buffer is moved out at the end.
 */
#include "content/raceroutes.h"

#include "content/modelkit.h"

#include <cstring>

namespace {

// Kind words (kind number in the low byte, behaviour bits above).
constexpr uint32_t kRun = 0;
constexpr uint32_t kRunFlat = 1;
constexpr uint32_t kNone = 2;
constexpr uint32_t kWait = 16;
constexpr uint32_t kBoard = 17;
constexpr uint32_t kFinish = 18;
constexpr uint32_t kAirborne = 15;
constexpr uint32_t kNoStuckJump = 0x1000000;
constexpr uint32_t kFullStick = 0x4000000;
constexpr uint32_t kReleaseAfterBoard = 0x8000000;
// Sits clear of the kind byte, so it can be OR-ed in: with kWait the word is 0xA00010.
constexpr uint32_t kWaitTen = 10u << 20;
constexpr float kFinishRise = 45.0f;
constexpr float kStep = 10.0f;
constexpr int32_t kCourseSegments = 8;

class Writer {
  public:
    void Add(uint32_t kind, float x, float y, float z) {
        Word(kind);
        Float(x);
        Float(y);
        Float(z);
    }
    // The finish at (x, y, z) and the point above it.
    void Finish(float x, float y, float z) {
        Add(kFinish, x, y, z);
        Add(kNone, x, y + kFinishRise, z);
    }
    // Empties the writer, so it must be the last call on it.
    std::vector<uint8_t> Take() { return std::move(bytes_); }

  private:
    void Word(uint32_t v) {
        // Shifting out the low byte first keeps the image little-endian whatever the host's byte
        // order.
        for (int i = 0; i < 4; ++i)
            bytes_.push_back(static_cast<uint8_t>(v >> (8 * i)));
    }
    void Float(float f) {
        uint32_t v = 0;
        std::memcpy(&v, &f, sizeof v);
        Word(v);
    }
    std::vector<uint8_t> bytes_;
};

// A run of `count` points kStep apart along +x from x0 at height y, then the finish.
std::vector<uint8_t> RunWithFinish(uint32_t first, uint32_t rest, uint32_t last, int32_t count, float x0,
                                   float y) {
    Writer w;
    w.Add(first, x0, y, 0.0f);
    // The first and last points are written outside the loop, so count must be at least 2. With 60
    // points from 0 the last stands at 590 and the finish at 600.
    for (int32_t i = 1; i < count - 1; ++i)
        w.Add(rest, x0 + kStep * float(i), y, 0.0f);
    w.Add(last, x0 + kStep * float(count - 1), y, 0.0f);
    w.Finish(x0 + kStep * float(count), y, 0.0f);
    return w.Take();
}

} // namespace

std::vector<uint8_t> BuildRaceRouteImage(int32_t index) {
    switch (index) {
    case 0:
        return RunWithFinish(kRun, kRun | kFullStick, kWait | kWaitTen, 60, 0.0f, 0.0f);
    case 1: {
        Writer w;
        // Inclusive bound: eight segments need nine points, 100 apart, the last near -165.7 on
        // both axes.
        for (int32_t i = 0; i <= kCourseSegments; ++i) {
            const float along = kRaceCourseLength * float(i) / float(kCourseSegments) * kRaceCourseDiagonal;
            w.Add(kRun, kRaceCourseStartX - along, kRaceCourseHeight, kRaceCourseStartZ - along);
        }
        return w.Take();
    }
    case 2:
        return RunWithFinish(kRun, kRunFlat | kNoStuckJump, kRun, 30, 0.0f, 0.0f);
    case 3:
        return RunWithFinish(kBoard, kBoard, kBoard | kReleaseAfterBoard, 40, 0.0f, 0.0f);
    case 4:
        return RunWithFinish(kRun, kRun | kNoStuckJump, kAirborne, 25, 0.0f, 0.0f);
    default:
        return {};
    }
}

OBJECT* GetHovrikModel(int32_t part) {
    // Both trees are built on the first call, whichever part is asked for, and later calls share
    // them.
    static OBJECT* hull = BuildBoxObject(VECTOR{0.0f, 5.0f, 0.0f}, VECTOR{9.0f, 3.0f, 10.0f}, 0xFF8C2A2Au);
    static OBJECT* cockpit =
        BuildBoxObject(VECTOR{0.0f, 10.0f, -2.0f}, VECTOR{4.0f, 2.5f, 5.0f}, 0xFF3A4AA0u);
    switch (part) {
    case 0:
        return hull;
    case 1:
        return cockpit;
    default:
        return nullptr;
    }
}
