#include "content/missionlayouts.h"

#include "content/cobbrith.h"
#include "content/drummet.h"
#include "content/kaldreth.h"
#include "content/kaldrethlayout.h"
#include "content/lumbrio.h"
#include "content/pompell.h"
#include "content/rastovin.h"
#include "content/rastovinlayout.h"
#include "content/registration.h"
#include "content/teshvan.h"
#include "content/teshvanlayout.h"
#include "content/thimbray.h"
#include "content/thimbraylayout.h"
#include "content/tolvisk.h"
#include "content/tolvisklayout.h"
#include "content/vorrasp.h"
#include "content/vorrasplayout.h"
#include "content/yorrel.h"
#include "content/yorrellayout.h"
#include "gamestate.h"
#include "host/fileio.h"
#include "setmanager.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

namespace {

// Mission object list indexes, and the lists a parameter entry names.
enum : uint16_t {
    Card = 0,
    Goal = 1,
    Balloon = 2,
    Flag = 3,
    Coin = 4,
    DroneA = 6,
    Fish = 9,
    Timer = 10,
    Person = 11
};
constexpr uint8_t kMissionList = 1;
constexpr uint8_t kLevelList = 0;
// Appear kinds: only before the mission runs, only while it runs.
constexpr uint8_t kBefore = 0;
constexpr uint8_t kWhile = 1;
// Target kinds: counted, ordered; goal kind: reach it.
constexpr uint8_t kCounted = 1;
constexpr uint8_t kOrdered = 2;
constexpr uint8_t kReach = 1;
constexpr uint8_t kNone = 0xFF; // the high and low bytes of "no reference"

const char* const kSuffixes[8] = {"TO", "GR", "KI", "BR", "OA", "LI", "QF", "DU"};

struct Row {
    uint16_t object; // index in the list that param[2] names
    float x, y, z;
    float scaleX, scaleY, scaleZ;
    uint8_t param[12];
};

void Put16(std::vector<uint8_t>& b, size_t at, uint16_t v) {
    b[at] = static_cast<uint8_t>(v);
    b[at + 1] = static_cast<uint8_t>(v >> 8);
}
void PutF32(std::vector<uint8_t>& b, size_t at, float f) {
    uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    for (int i = 0; i < 4; ++i)
        b[at + static_cast<size_t>(i)] = static_cast<uint8_t>(u >> (8 * i));
}

MissionActLayout MakeImages(int32_t level, int32_t act, int32_t character, const std::vector<Row>& rows) {
    MissionActLayout out{level, act, character, std::vector<uint8_t>(32 + 32 * rows.size(), 0),
                         std::vector<uint8_t>(32 + 12 * rows.size(), 0)};
    Put16(out.set, 0, static_cast<uint16_t>(rows.size()));
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row& r = rows[i];
        const size_t at = 32 + 32 * i;
        Put16(out.set, at, r.object);
        PutF32(out.set, at + 8, r.x);
        PutF32(out.set, at + 12, r.y);
        PutF32(out.set, at + 16, r.z);
        PutF32(out.set, at + 20, r.scaleX);
        PutF32(out.set, at + 24, r.scaleY);
        PutF32(out.set, at + 28, r.scaleZ);
        std::memcpy(&out.params[32 + 12 * i], r.param, 12);
    }
    return out;
}

uint16_t EntryOf(const ObjectList* list, const char* name) {
    for (int16_t i = 0; i < list->count; ++i)
        if (list->entries[i].name != nullptr && std::strcmp(list->entries[i].name, name) == 0)
            return static_cast<uint16_t>(i);
    std::fprintf(stderr, "content: the level's object list has no entry \"%s\"\n", name);
    return 0xFFFF;
}

// A straight run on flat land: from `start` along the unit direction (dx, dz) on the ground, `across`
// to its right; or, when `turned`, level 1's course turn.
struct Course {
    int32_t level, act;
    VECTOR start;
    float dx, dz;
    bool tolvisk = false;
    VECTOR At(float along, float across, float up = 0.0f) const {
        if (tolvisk) return TolviskCoursePoint(act, along, across, up);
        return {start.x + along * dx - across * dz, start.y + up, start.z + along * dz + across * dx};
    }
};

constexpr float kDroneHeight = 20.0f;
constexpr float kCarryGoalScale = 4.0f;
constexpr float kRingHeight = 10.0f;

class Layout {
  public:
    Layout(const Course& course, int32_t character) : c_(course), character_(character) {}

    // Mission m's card on the run, `along` it and `across`.
    void CardAt(uint8_t m, float along, float across) {
        Add(Card, c_.At(along, across), {m, kBefore, kMissionList, 0});
    }
    // n counted (or ordered) targets of one object, every `step` along the run from `first`, swinging
    // `swing` to either side of `across`; the last one (or the n-th taken) clears.
    void Targets(uint8_t m, uint16_t object, bool ordered, int32_t n, float first, float step, float across,
                 float swing) {
        for (int32_t i = 0; i < n; ++i) {
            const float side = i % 2 == 0 ? -swing : swing;
            const uint8_t pos = static_cast<uint8_t>(i);
            if (ordered)
                Add(object, c_.At(first + step * static_cast<float>(i), across + side),
                    {m, kWhile, kMissionList, 0, kOrdered, pos, static_cast<uint8_t>(i == n - 1 ? 1 : 0), 0,
                     pos});
            else
                Add(object, c_.At(first + step * static_cast<float>(i), across + side),
                    {m, kWhile, kMissionList, 0, kCounted, static_cast<uint8_t>(n), 0, 0, pos});
        }
    }
    // The level's floor switch `switchNumber` beside the card starts the clock (minutes, seconds); the
    // goal ends the mission.
    void Clock(uint8_t m, const ObjectList* list, float along, float across, uint8_t seconds) {
        constexpr uint8_t kSwitch = 32;
        Add(Timer, c_.At(along, across), {m, kWhile, kMissionList, 0, kSwitch - 32, 0, seconds, 0});
        Add(EntryOf(list, "O SWITCH"), c_.At(along + 30.0f, across), {m, kWhile, kLevelList, 0}, 0.0f,
            static_cast<float>(kSwitch), 0.0f);
    }
    // n target drones hovering `up` above the run every `step` from `first`; the n-th destroyed clears.
    void Drones(uint8_t m, int32_t n, float first, float step, float across, float up) {
        constexpr uint8_t kTarget = 1;
        for (int32_t i = 0; i < n; ++i)
            Add(DroneA, c_.At(first + step * static_cast<float>(i), across, up),
                {m, kWhile, kMissionList, 0, kTarget, static_cast<uint8_t>(n)}, 0.0f, 0.0f, 0.0f);
    }
    // The lost one waiting on the run, and the goal it is to be brought to (within 5 x kCarryGoalScale).
    void Carry(uint8_t m, float personAlong, float personAcross, float goalAlong, float goalAcross) {
        constexpr uint8_t kBringNear = 2;
        constexpr uint16_t kMissionEntry = 0x8000;
        const uint16_t person = static_cast<uint16_t>(kMissionEntry | rows_.size());
        Add(Person, c_.At(personAlong, personAcross), {m, kWhile, kMissionList, 0});
        Add(Goal, c_.At(goalAlong, goalAcross),
            {m, kWhile, kMissionList, 0, kBringNear, 0, static_cast<uint8_t>(person >> 8),
             static_cast<uint8_t>(person & 0xFF)},
            kCarryGoalScale);
    }
    // n of the level's own rings, `up` above the run every `step` from `first`, there only while mission m
    // runs.
    void Rings(uint8_t m, const ObjectList* list, int32_t n, float first, float step, float across,
               float up) {
        const uint16_t ring = EntryOf(list, "RING");
        for (int32_t i = 0; i < n; ++i)
            Add(ring, c_.At(first + step * static_cast<float>(i), across, up), {m, kWhile, kLevelList, 0},
                0.0f, 0.0f, 0.0f);
    }
    // Mission m's fish of `weight` `depth` below the water's surface `along` the run and `across` it.
    void FishAt(uint8_t m, float along, float across, float surface, float depth, uint16_t weight) {
        Add(Fish, c_.At(along, across, surface - depth),
            {m, kWhile, kMissionList, 0, static_cast<uint8_t>(weight >> 8),
             static_cast<uint8_t>(weight & 0xFF)},
            0.0f, 0.0f, 0.0f);
    }
    // Mission m's goal, reached with at least `rings` rings.
    void GoalAt(uint8_t m, float along, float across, uint8_t rings = 0) {
        Add(Goal, c_.At(along, across), {m, kWhile, kMissionList, 0, kReach, rings, kNone, kNone}, 2.0f);
    }
    MissionActLayout Images() const;

  private:
    void Add(uint16_t object, VECTOR p, std::initializer_list<uint8_t> param, float sx = 1.0f,
             float sy = 1.0f, float sz = 1.0f) {
        Row r{object, p.x, p.y, p.z, sx, sy, sz, {}};
        size_t i = 0;
        for (uint8_t b : param)
            r.param[i++] = b;
        rows_.push_back(r);
    }
    Course c_;
    int32_t character_;
    std::vector<Row> rows_;
};

MissionActLayout Layout::Images() const {
    return MakeImages(c_.level, c_.act, character_, rows_);
}

constexpr int32_t kTen = 10;

// Level 1, act 0: the cards stand side by side on the sand a little way along the beach, the first on the
// run itself; the targets follow the beach toward the act's end (848 along).
const Course kTolvisk0{kTolviskLevel, 0, {}, 0.0f, 0.0f, true};

MissionActLayout Tolvisk0Torvo() {
    Layout l(kTolvisk0, kCharacterTorvo);
    // Mission 1 (0): ten balloons down the middle of the beach, the tenth clears.
    l.CardAt(0, 60.0f, 0.0f);
    l.Targets(0, Balloon, false, kTen, 130.0f, 60.0f, 0.0f, 15.0f);
    // Mission 2 (1): ten flags on the sea side of the beach, taken from the nearest to the farthest.
    l.CardAt(1, 60.0f, -55.0f);
    l.Targets(1, Flag, true, kTen, 120.0f, 62.0f, -60.0f, 0.0f);
    // Mission 3 (2): the switch beside its card starts forty seconds on the clock; the goal stands at
    // the far end of the beach.
    l.CardAt(2, 60.0f, 55.0f);
    l.Clock(2, GetTolviskObjectList(), 60.0f, 55.0f, 40);
    l.GoalAt(2, kTolviskAct0Run - 60.0f, 0.0f);
    // Mission 17 (16): the goal at the end of the beach wants five of the rings along it.
    l.CardAt(16, 30.0f, -30.0f);
    l.GoalAt(16, kTolviskAct0Run - 50.0f, -45.0f, 5);
    return l.Images();
}

// Level 1, acts 1 and 2: the beaches from the origin to the goal figure, 1200 along, with a ring every 150.
const Course kTolvisk1{kTolviskLevel, 1, {}, 0.0f, 0.0f, true};
const Course kTolvisk2{kTolviskLevel, 2, {}, 0.0f, 0.0f, true};
constexpr uint8_t kLongBeachRings = 7;

MissionActLayout Tolvisk1Torvo() {
    Layout l(kTolvisk1, kCharacterTorvo);
    // Mission 27 (26): the goal short of the figure wants the beach's seven rings.
    l.CardAt(26, 60.0f, 0.0f);
    l.GoalAt(26, 1100.0f, -45.0f, kLongBeachRings);
    // Mission 28 (27): the lost one near the figure, the goal back by the card.
    l.CardAt(27, 60.0f, 40.0f);
    l.Carry(27, 1000.0f, 30.0f, 120.0f, 40.0f);
    return l.Images();
}

MissionActLayout Tolvisk1Kipo() {
    Layout l(kTolvisk1, kCharacterKipo);
    // Mission 47 (46): the same for Kipo.
    l.CardAt(46, 60.0f, 0.0f);
    l.GoalAt(46, 1100.0f, -45.0f, kLongBeachRings);
    return l.Images();
}

MissionActLayout Tolvisk2Torvo() {
    Layout l(kTolvisk2, kCharacterTorvo);
    // Mission 57 (56): the goal short of the frog wants the beach's seven rings.
    l.CardAt(56, 60.0f, 0.0f);
    l.GoalAt(56, 1100.0f, -45.0f, kLongBeachRings);
    // Mission 58 (57): the lost one near the frog, the goal back by the card.
    l.CardAt(57, 60.0f, 40.0f);
    l.Carry(57, 1000.0f, 30.0f, 120.0f, 40.0f);
    return l.Images();
}

// Brudo's lost ones on level 1: two on each beach, each brought back toward the start.
MissionActLayout TolviskBrudo(const Course& course, uint8_t first, uint8_t second) {
    Layout l(course, kCharacterBrudo);
    l.CardAt(first, 60.0f, 0.0f);
    l.Carry(first, 650.0f, 30.0f, 120.0f, 30.0f);
    l.CardAt(second, 60.0f, -40.0f);
    l.Carry(second, 750.0f, -30.0f, 150.0f, -40.0f);
    return l.Images();
}

MissionActLayout Tolvisk0Kipo() {
    Layout l(kTolvisk0, kCharacterKipo);
    // Mission 4 (3): the goal is hidden on the land side, behind the far palms.
    l.CardAt(3, 60.0f, 0.0f);
    l.GoalAt(3, 700.0f, 100.0f);
    // Mission 16 (15): eight drones over the sea side of the beach.
    l.CardAt(15, 60.0f, -50.0f);
    l.Drones(15, 8, 150.0f, 70.0f, -20.0f, kDroneHeight);
    // Mission 37 (36): the goal at the end of the beach wants five of its rings.
    l.CardAt(36, 30.0f, 40.0f);
    l.GoalAt(36, kTolviskAct0Run - 50.0f, -45.0f, 5);
    return l.Images();
}

MissionActLayout Tolvisk0Lirra() {
    Layout l(kTolvisk0, kCharacterLirra);
    // Mission 43 (42): the switch, thirty seconds, the goal at the end of the beach.
    l.CardAt(42, 60.0f, 0.0f);
    l.Clock(42, GetTolviskObjectList(), 60.0f, 40.0f, 30);
    l.GoalAt(42, kTolviskAct0Run - 60.0f, 0.0f);
    // Mission 50 (49): the goal hidden on the sea side, short of the end.
    l.CardAt(49, 60.0f, -45.0f);
    l.GoalAt(49, 620.0f, -75.0f);
    // Mission 6 (5): ten drones over the land side of the beach.
    l.CardAt(5, 150.0f, 50.0f);
    l.Drones(5, kTen, 250.0f, 60.0f, 40.0f, kDroneHeight);
    // Mission 18 (17): the lost one far along the beach, to be brought back to the goal by the cards.
    l.CardAt(17, 30.0f, -20.0f);
    l.Carry(17, 720.0f, 20.0f, 100.0f, -20.0f);
    return l.Images();
}

// Level 2, act 0: the valley floor's arm that the stick held forward runs along from the start.
const Course kThimbray0{kThimbrayLevel, 0, kThimbrayStartAct0, kThimbrayForward.x, kThimbrayForward.z};

MissionActLayout Thimbray0Torvo() {
    Layout l(kThimbray0, kCharacterTorvo);
    // Mission 11 (10): ten balloons along the valley floor.
    l.CardAt(10, 60.0f, 0.0f);
    l.Targets(10, Balloon, false, kTen, 150.0f, 90.0f, 0.0f, 20.0f);
    // Mission 13 (12): the switch, forty-five seconds, the goal far along the floor.
    l.CardAt(12, 60.0f, 50.0f);
    l.Clock(12, GetThimbrayObjectList(), 60.0f, 50.0f, 45);
    l.GoalAt(12, 1500.0f, 0.0f);
    // Mission 36 (35): ten drones along the valley floor.
    l.CardAt(35, 60.0f, -50.0f);
    l.Drones(35, kTen, 250.0f, 100.0f, -40.0f, kDroneHeight);
    return l.Images();
}

MissionActLayout Thimbray0Brudo() {
    Layout l(kThimbray0, kCharacterBrudo);
    // Missions 48 (47), 56 (55) and 59 (58): lost ones far along the valley floor, each brought back.
    l.CardAt(47, 60.0f, 0.0f);
    l.Carry(47, 900.0f, 20.0f, 150.0f, 20.0f);
    l.CardAt(55, 60.0f, -40.0f);
    l.Carry(55, 1200.0f, -20.0f, 200.0f, -40.0f);
    l.CardAt(58, 60.0f, 40.0f);
    l.Carry(58, 1400.0f, 30.0f, 250.0f, 40.0f);
    return l.Images();
}

// Level 2, act 2: the courses straight ahead to the goal gem, the upper one Torvo's, the lower Kipo's.
const Course kThimbray2{kThimbrayLevel, 2, kThimbrayStartAct2, kThimbrayForward.x, kThimbrayForward.z};
const Course kThimbray2Kipo{kThimbrayLevel, 2, kThimbrayKipoStartAct2, kThimbrayForward.x,
                            kThimbrayForward.z};

MissionActLayout Thimbray2Torvo() {
    Layout l(kThimbray2, kCharacterTorvo);
    // Mission 15 (14): five golden coins along the course.
    l.CardAt(14, 60.0f, 0.0f);
    l.Targets(14, Coin, false, 5, 200.0f, 200.0f, 0.0f, 25.0f);
    // Mission 20 (19): the goal hidden off to the side, well along the course.
    l.CardAt(19, 60.0f, -40.0f);
    l.GoalAt(19, 1100.0f, -45.0f);
    return l.Images();
}

MissionActLayout Thimbray2Kipo() {
    Layout l(kThimbray2Kipo, kCharacterKipo);
    // Mission 10 (9): the goal hidden at the side of the lower course.
    l.CardAt(9, 60.0f, 0.0f);
    l.GoalAt(9, 1000.0f, 45.0f);
    // Mission 31 (30): ten balloons along it.
    l.CardAt(30, 60.0f, -40.0f);
    l.Targets(30, Balloon, false, kTen, 150.0f, 110.0f, 0.0f, 20.0f);
    return l.Images();
}

// Level 5, act 1: the run from the start to the release box, 600 along -z.
const Course kKaldreth1{kKaldrethLevel, 1, kKaldrethStartAct1, 0.0f, -1.0f};

MissionActLayout Kaldreth1Torvo() {
    Layout l(kKaldreth1, kCharacterTorvo);
    // Mission 23 (22): the switch, twenty seconds, the goal by the release box.
    l.CardAt(22, 50.0f, 0.0f);
    l.Clock(22, GetKaldrethObjectList(), 50.0f, 40.0f, 20);
    l.GoalAt(22, 540.0f, 0.0f);
    // Mission 30 (29): the goal hidden at the side of the run.
    l.CardAt(29, 50.0f, -40.0f);
    l.GoalAt(29, 400.0f, -45.0f);
    return l.Images();
}

// The runs along (-1, 0, -1), the way the stick held forward runs from these starts.
constexpr float kDiagonal = -0.70710678f;
// Level 4, act 2: the street from the start to the release box, 400 along.
const Course kRastovin2{kRastovinLevel, 2, kRastovinStartAct2, kDiagonal, kDiagonal};
// Level 6, act 0: the deck from the start to the act change, 707 along.
const Course kVorrasp0{kVorraspLevel, 0, kVorraspStartAct0, kDiagonal, kDiagonal};
// Level 7: act 0's courtyard from the start to the exit and act 2's terrace from the start to the release
// box, 300 along each.
const Course kTeshvan0{kTeshvanLevel, 0, kTeshvanStartAct0, kDiagonal, kDiagonal};
const Course kTeshvan2{kTeshvanLevel, 2, kTeshvanStartAct2, kDiagonal, kDiagonal};
// Act 2's mission goals stand this far along, 75 short of the stage's goal sphere at 300 (radius 56).
constexpr float kBeforeTeshvanGoal = 225.0f;
// Level 8, act 3: the lake cave's floor from the start to the goal gem, 300 along.
const Course kYorrel3{kYorrelLevel, 3, kYorrelStartAct3, kDiagonal, kDiagonal};

MissionActLayout Rastovin2Torvo() {
    Layout l(kRastovin2, kCharacterTorvo);
    // Mission 55 (54): eight golden coins along the street.
    l.CardAt(54, 40.0f, 0.0f);
    l.Targets(54, Coin, false, 8, 80.0f, 40.0f, 0.0f, 20.0f);
    return l.Images();
}

MissionActLayout Vorrasp0Q408() {
    Layout l(kVorrasp0, kCharacterQ408);
    // Mission 21 (20): ten balloons down the deck.
    l.CardAt(20, 50.0f, 0.0f);
    l.Targets(20, Balloon, false, kTen, 110.0f, 55.0f, 0.0f, 15.0f);
    // Mission 42 (41): ten flags in order beside them.
    l.CardAt(41, 50.0f, -40.0f);
    l.Targets(41, Flag, true, kTen, 100.0f, 55.0f, -40.0f, 0.0f);
    return l.Images();
}

MissionActLayout Vorrasp0Torvo() {
    Layout l(kVorrasp0, kCharacterTorvo);
    // Mission 41 (40): ten balloons down the deck.
    l.CardAt(40, 50.0f, 0.0f);
    l.Targets(40, Balloon, false, kTen, 110.0f, 55.0f, 0.0f, 15.0f);
    // Mission 40 (39): the goal hidden at the deck's side near the act change.
    l.CardAt(39, 50.0f, 40.0f);
    l.GoalAt(39, 640.0f, 40.0f);
    // Mission 46 (45): ten drones over the deck.
    l.CardAt(45, 50.0f, -40.0f);
    l.Drones(45, kTen, 120.0f, 60.0f, -40.0f, kDroneHeight);
    return l.Images();
}

MissionActLayout Teshvan0Kipo() {
    Layout l(kTeshvan0, kCharacterKipo);
    // Missions 24 (23) and 54 (53): a goal hidden at either side of the courtyard.
    l.CardAt(23, 40.0f, 0.0f);
    l.GoalAt(23, 250.0f, 40.0f);
    l.CardAt(53, 40.0f, -40.0f);
    l.GoalAt(53, 200.0f, -40.0f);
    return l.Images();
}

MissionActLayout Teshvan2Torvo() {
    Layout l(kTeshvan2, kCharacterTorvo);
    // Mission 53 (52): the switch, fifteen seconds, the goal short of the terrace's end (the stage's own
    // goal sphere there, 56 across, would end the stage first).
    l.CardAt(52, 40.0f, 0.0f);
    l.Clock(52, GetTeshvanObjectList(), 40.0f, 40.0f, 15);
    l.GoalAt(52, kBeforeTeshvanGoal, 0.0f);
    // Mission 34 (33): the goal hidden at the terrace's side.
    l.CardAt(33, 40.0f, -40.0f);
    l.GoalAt(33, 230.0f, -40.0f);
    return l.Images();
}

MissionActLayout Teshvan2Q408() {
    Layout l(kTeshvan2, kCharacterQ408);
    // Mission 51 (50): ten balloons down the terrace.
    l.CardAt(50, 30.0f, 0.0f);
    l.Targets(50, Balloon, false, kTen, 60.0f, 24.0f, 0.0f, 18.0f);
    // Mission 7 (6): ten rings laid out on the terrace while the mission runs; the goal short of the
    // terrace's end wants ten.
    l.CardAt(6, 30.0f, -40.0f);
    l.Rings(6, GetTeshvanObjectList(), kTen, 60.0f, 22.0f, -40.0f, kRingHeight);
    l.GoalAt(6, kBeforeTeshvanGoal, -30.0f, kTen);
    return l.Images();
}

MissionActLayout Yorrel3Torvo() {
    Layout l(kYorrel3, kCharacterTorvo);
    // Mission 45 (44): ten golden coins on the cave floor.
    l.CardAt(44, 30.0f, 0.0f);
    l.Targets(44, Coin, false, kTen, 60.0f, 22.0f, 0.0f, 20.0f);
    // Mission 33 (32): the switch, fifteen seconds, the goal by the gem.
    l.CardAt(32, 30.0f, 40.0f);
    l.Clock(32, GetYorrelObjectList(), 30.0f, 40.0f, 15);
    l.GoalAt(32, 280.0f, 30.0f);
    return l.Images();
}

// Level 1, acts 1 and 2: Dunmo's fish in the sea beyond the rocks on the run's left (the rocks end 250
// across, 1.5 above the sea), each 90 out from them and 12 below the surface, in the middle of one of the
// act's stretches of open water; the cards stand on the beach near the start.
constexpr float kFishAcross = -340.0f;
constexpr float kFishDepth = 12.0f;

struct FishMission {
    uint8_t mission;
    float along;
    uint16_t weight;
};

MissionActLayout TolviskDunmo(const Course& course, const FishMission (&fish)[4]) {
    Layout l(course, kCharacterDunmo);
    constexpr float kCardAcross[4] = {0.0f, -40.0f, 40.0f, -80.0f};
    for (int32_t i = 0; i < 4; ++i) {
        l.CardAt(fish[i].mission, 40.0f, kCardAcross[i]);
        l.FishAt(fish[i].mission, fish[i].along, kFishAcross, kTolviskSeaHeight, kFishDepth, fish[i].weight);
    }
    return l.Images();
}

// Missions 14 (13), 8 (7), 44 (43) and 52 (51).
constexpr FishMission kTolvisk1Fish[4] = {
    {13, 90.0f, 800}, {7, 215.0f, 1000}, {43, 340.0f, 1500}, {51, 465.0f, 2350}};
// Missions 22 (21), 29 (28), 35 (34) and 60 (59).
constexpr FishMission kTolvisk2Fish[4] = {
    {21, 87.0f, 1200}, {28, 187.0f, 1800}, {34, 262.0f, 2000}, {59, 362.0f, 2350}};

// Level 3, act 2: the mirror hall's floor from its door, the way the stick held forward runs.
const Course kPompell2{kPompellLevel, 2, kPompellHallDoor, kDiagonal, kDiagonal};

MissionActLayout Pompell2Torvo() {
    Layout l(kPompell2, kCharacterTorvo);
    // Mission 9 (8): ten flags in order across the hall's floor.
    l.CardAt(8, 30.0f, 0.0f);
    l.Targets(8, Flag, true, kTen, 60.0f, 28.0f, 0.0f, 20.0f);
    return l.Images();
}

// Level 9, act 0: the hall's floor from the start along -z, clear of the teleporter ahead of the start.
constexpr int32_t kLumbrioLevel = 9;
const Course kLumbrio0{kLumbrioLevel, 0, kLumbrioHallStart, 0.0f, -1.0f};

MissionActLayout Lumbrio0Lirra() {
    Layout l(kLumbrio0, kCharacterLirra);
    // Mission 19 (18): ten balloons down the hall.
    l.CardAt(18, 30.0f, 0.0f);
    l.Targets(18, Balloon, false, kTen, 70.0f, 38.0f, 0.0f, 15.0f);
    return l.Images();
}

// Level 10, act 1: the floor round the lift the act starts on, along the run from it, beyond the lift's
// shaft (a square hole of half size 45 round it).
constexpr int32_t kDrummetLevel = 10;
const Course kDrummet1{kDrummetLevel, 1, kDrummetLiftAct1, kDiagonal, kDiagonal};

MissionActLayout Drummet1Torvo() {
    Layout l(kDrummet1, kCharacterTorvo);
    // Mission 49 (48): thirty-one golden coins along the run.
    constexpr int32_t kCoins = 31;
    l.CardAt(48, 62.0f, 15.0f);
    l.Targets(48, Coin, false, kCoins, 66.0f, 6.0f, 0.0f, 10.0f);
    return l.Images();
}

// Level 12, act 1: the hold's floor from the start, along the run.
constexpr int32_t kCobbrithLevel = 12;
const Course kCobbrith1{
    kCobbrithLevel, 1, {kCobbrithStartAct1.x, 0.0f, kCobbrithStartAct1.z}, kDiagonal, kDiagonal};

MissionActLayout Cobbrith1Q408() {
    Layout l(kCobbrith1, kCharacterQ408);
    // Mission 39 (38): five drones over the floor.
    constexpr int32_t kDrones = 5;
    l.CardAt(38, 40.0f, 0.0f);
    l.Drones(38, kDrones, 80.0f, 40.0f, 0.0f, kDroneHeight);
    return l.Images();
}

} // namespace

const char* MissionLayoutSuffix(int32_t character) {
    return character >= 0 && character < 8 ? kSuffixes[character] : kSuffixes[0];
}

std::vector<MissionActLayout> BuildMissionLayouts() {
    std::vector<MissionActLayout> out;
    out.push_back(Tolvisk0Torvo());
    out.push_back(Tolvisk0Kipo());
    out.push_back(Tolvisk0Lirra());
    out.push_back(Tolvisk1Torvo());
    out.push_back(Tolvisk1Kipo());
    out.push_back(Tolvisk2Torvo());
    out.push_back(TolviskBrudo(kTolvisk0, 4, 11));  // missions 5 and 12
    out.push_back(TolviskBrudo(kTolvisk1, 24, 25)); // missions 25 and 26
    out.push_back(TolviskBrudo(kTolvisk2, 31, 37)); // missions 32 and 38
    out.push_back(Thimbray0Brudo());
    out.push_back(Thimbray0Torvo());
    out.push_back(Thimbray2Torvo());
    out.push_back(Thimbray2Kipo());
    out.push_back(Kaldreth1Torvo());
    out.push_back(Rastovin2Torvo());
    out.push_back(Vorrasp0Q408());
    out.push_back(Vorrasp0Torvo());
    out.push_back(Teshvan0Kipo());
    out.push_back(Teshvan2Torvo());
    out.push_back(Teshvan2Q408());
    out.push_back(Yorrel3Torvo());
    out.push_back(TolviskDunmo(kTolvisk1, kTolvisk1Fish));
    out.push_back(TolviskDunmo(kTolvisk2, kTolvisk2Fish));
    out.push_back(Pompell2Torvo());
    out.push_back(Lumbrio0Lirra());
    out.push_back(Drummet1Torvo());
    out.push_back(Cobbrith1Q408());
    return out;
}

bool WriteMissionLayouts(const std::string& folder) {
    if (!host::MakeFolders(folder)) return false;
    for (const MissionActLayout& l : BuildMissionLayouts()) {
        char stem[32];
        std::snprintf(stem, sizeof stem, "Mi%02d%02d%s.bin", l.level, l.act,
                      MissionLayoutSuffix(l.character));
        if (!host::WriteFileAtomic(folder + "/Set" + stem, l.set.data(), l.set.size()) ||
            !host::WriteFileAtomic(folder + "/Prm" + stem, l.params.data(), l.params.size()))
            return false;
    }
    return true;
}
