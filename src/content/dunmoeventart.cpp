// Character 7's event gestures: a sway motion of their own per gesture over his stance's figure.
#include "content/dunmoeventart.h"

#include "content/modelkit.h"
#include "content/registration.h"
#include "data/chartables.h"
#include "gamestate.h"
#include "lib3d/types.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <vector>

namespace {

constexpr int32_t kStanceEntry = 23;
constexpr int32_t kGestureFrames = 60;
// The sway variants of the gestures: our own numbers, away from the ones other content uses.
constexpr std::array<int32_t, kDunmoGestures> kVariants = {170, 171, 172, 173};

std::array<ACTION, kDunmoGestures> g_actions{};

// A stretch of the same input held for some logic steps.
struct PadRun {
    int32_t steps;
    EventPadEntry entry;
};

// 0x0D1: a few steps on the spot, a walk ahead that bears left, a stop, a short run on, a stop.
constexpr PadRun kStreetWalk[] = {
    {20, {0, 0, 0}}, {90, {0, 64, 140}}, {40, {0, 56, 140}},
    {30, {0, 0, 0}}, {60, {0, 48, 255}}, {40, {0, 0, 0}},
};
// 0x0E2: a steady walk with the frog, a turn past the crashed plane, a walk on.
constexpr PadRun kJungleCarry[] = {
    {10, {0, 0, 0}}, {120, {0, -64, 120}}, {60, {0, -80, 120}}, {120, {0, -96, 120}}, {20, {0, 0, 0}},
};

// 0x0D4: the robot walks up to Dunmo and stops; later it turns and runs off with the frog; Dunmo steps
// after it and stops.
constexpr PadRun kRobotArrives[] = {{10, {0, 0, 0}}, {70, {0, -128, 150}}, {20, {0, 0, 0}}};
constexpr PadRun kRobotLeaves[] = {{10, {0, 0, 0}}, {20, {0, 0, 90}}, {100, {0, 0, 255}}, {10, {0, 0, 0}}};
constexpr PadRun kDunmoFollows[] = {{20, {0, 0, 0}}, {40, {0, 0, 160}}, {20, {0, 0, 0}}};

// The runs laid out one entry per logic step, kept for the process.
const EventPadRecord* Expand(const PadRun* runs, std::size_t count, std::vector<EventPadEntry>& entries,
                             EventPadRecord& record) {
    if (entries.empty())
        for (std::size_t r = 0; r < count; ++r)
            entries.insert(entries.end(), static_cast<std::size_t>(runs[r].steps), runs[r].entry);
    record = {entries.data(), static_cast<uint32_t>(entries.size())};
    return &record;
}

} // namespace

ACTION* GetDunmoEventAction(DunmoGesture gesture) {
    const auto n = static_cast<int32_t>(gesture);
    if (n < 0 || n >= kDunmoGestures) return nullptr;
    ACTION& a = g_actions[static_cast<std::size_t>(n)];
    if (a.object == nullptr) {
        const ACTION* stance = CharacterActionListEntry(kCharacterDunmo, kStanceEntry);
        if (stance == nullptr || stance->object == nullptr) return nullptr;
        a.object = stance->object;
        a.motion = BuildSwayMotion(CountTreeNodes(stance->object), kVariants[static_cast<std::size_t>(n)],
                                   kGestureFrames);
    }
    return &a;
}

const EventPadRecord* GetDunmoEventPadRecord(int32_t n) {
    struct Recording {
        const PadRun* runs;
        std::size_t count;
    };
    static const Recording kRecordings[] = {
        {kStreetWalk, std::size(kStreetWalk)},     {kJungleCarry, std::size(kJungleCarry)},
        {kRobotArrives, std::size(kRobotArrives)}, {kRobotLeaves, std::size(kRobotLeaves)},
        {kDunmoFollows, std::size(kDunmoFollows)},
    };
    constexpr std::size_t kCount = std::size(kRecordings);
    static std::array<std::vector<EventPadEntry>, kCount> entries;
    static std::array<EventPadRecord, kCount> records{};
    if (n < 0 || static_cast<std::size_t>(n) >= kCount) return nullptr;
    const auto i = static_cast<std::size_t>(n);
    return Expand(kRecordings[i].runs, kRecordings[i].count, entries[i], records[i]);
    return nullptr;
}

OBJECT* GetCrashedPlaneObject() {
    static OBJECT* plane = [] {
        constexpr uint32_t kHull = 0xFFB0B8A8u, kWing = 0xFF90988Cu, kTail = 0xFFA0685Cu;
        OBJECT* fuselage = BuildBoxObject({0.0f, 4.0f, 0.0f}, {4.0f, 3.5f, 18.0f}, kHull);
        OBJECT* wing = BuildBoxObject({9.0f, 2.0f, 2.0f}, {12.0f, 0.6f, 4.0f}, kWing);
        OBJECT* tail = BuildBoxObject({0.0f, 8.0f, 16.0f}, {0.5f, 4.0f, 3.0f}, kTail);
        fuselage->child = wing;
        wing->sibling = tail;
        return fuselage;
    }();
    return plane;
}

ACTION* GetGlinderAction() {
    constexpr int32_t kGemVariant = 174;
    static ACTION gem = {BuildBoxObject({0.0f, 0.0f, 0.0f}, {0.8f, 1.2f, 0.8f}, 0xFFF0D030u),
                         BuildSwayMotion(1, kGemVariant, kGestureFrames)};
    return &gem;
}

MOTION* GetFrogHopMotion(const OBJECT* frog) {
    constexpr int32_t kHopVariant = 175;
    if (frog == nullptr) return nullptr;
    return BuildSwayMotion(CountTreeNodes(frog), kHopVariant, kGestureFrames);
}

const ScriptMovePath* GetGlinderPath(int32_t n) {
    // Both rise from the frog's place in a widening spiral; the yellow one climbs slowly, the sky-blue one
    // swings wide over the water.
    constexpr int32_t kPoints = 120;
    struct Spiral {
        VECTOR from;
        float radius, rise, turns;
    };
    static constexpr Spiral kSpirals[] = {
        {{49.11f, 748.35f, -466.0f}, 12.0f, 30.0f, 1.5f},
        {{18.5f, 781.0f, -415.4f}, 30.0f, 10.0f, 1.0f},
    };
    constexpr std::size_t kCount = std::size(kSpirals);
    static std::array<std::array<ScriptMovePoint, kPoints>, kCount> points{};
    static std::array<ScriptMovePath, kCount> paths{};
    if (n < 0 || static_cast<std::size_t>(n) >= kCount) return nullptr;
    const auto i = static_cast<std::size_t>(n);
    if (paths[i].points == nullptr) {
        const Spiral& s = kSpirals[i];
        for (int32_t k = 0; k < kPoints; ++k) {
            const float t = static_cast<float>(k) / static_cast<float>(kPoints - 1);
            const float a = t * s.turns * 6.283184f;
            const float r = s.radius * t;
            points[i][static_cast<std::size_t>(k)] = ScriptMovePoint{0,
                                                                     static_cast<int8_t>(k),
                                                                     0,
                                                                     0,
                                                                     s.from.x + r * std::cos(a),
                                                                     s.from.y + s.rise * t,
                                                                     s.from.z + r * std::sin(a)};
        }
        paths[i] = ScriptMovePath{kPoints, points[i].data()};
    }
    return &paths[i];
}
