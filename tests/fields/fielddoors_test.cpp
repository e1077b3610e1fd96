// The hub fields' scene changes walked to from each area's start (Torvo, steered through the camera the
// way a player steers): straight at the volume, or up the ramp to the raised ground it stands on; each
// takes him to the place its placement names. And the city's plain doors, walked across: each opens for
// the characters its rule names and lets them by, and holds the others.
#include "bossharness.h"
#include "fields/city/citygates.h"
#include "fields/city/cityhoteldoors.h"
#include "fields/city/cityshopdoors.h"
#include "fields/fortress/fimonorail.h"
#include "fields/fortress/fkexits.h"
#include "fields/fortress/fkmonorail.h"
#include "gamestate.h"
#include "leveltables.h"
#include "lib3d/types.h"
#include "player/playertables.h"
#include "stageharness.h"
#include "steer.h"
#include "task.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int kIntroFrames = 250;
constexpr int kLegFrames = 2400;
constexpr int kLastLegFrames = 300; // on at the volume until the level change is under way
constexpr float kReached = 12.0f;
constexpr float kBeyondDoor = 8.0f; // past a door's plane by this much, he has gone through it

TEST(FieldDoors, EachSceneChangeLeadsWhereItsPlacementSays) {
    struct Case {
        int level, act;
        std::vector<VECTOR> way; // the points walked to in turn, the volume last
        int toLevel, toAct;
        int flag = -1; // the story flag that puts the way in service, set before the act loads (-1: none)
    };
    const Case cases[] = {
        {26, 0, {{164.0f, 0.0f, 171.0f}}, 26, 3},
        {26, 1, {{-300.0f, 0.0f, 1200.0f}}, 26, 0},
        {26, 2, {{397.0f, -55.0f, 1100.0f}}, 26, 1},
        {26, 3, {{200.0f, 0.0f, 1300.0f}}, 26, 4},
        {26, 3, {{-150.0f, 0.0f, 1400.0f}}, 1, 0},
        {26, 4, {{-500.0f, 0.0f, 1800.0f}}, 26, 5},
        {26, 5, {{700.0f, 50.0f, 1650.0f}}, 26, 2},
        // The deck's raised volumes, by the ramps from the ground below them.
        {29, 0, {{-55.0f, 570.0f, 1576.0f}, {-55.0f, 733.0f, 1169.0f}, {0.0f, 733.0f, 1120.0f}}, 29, 4},
        {29, 1, {{0.0f, 569.0f, 970.0f}, {0.0f, 748.0f, 522.0f}, {0.0f, 748.0f, 305.0f}}, 6, 0},
        // (South of the door of kind 2 east of entrance 0, shut while the elevator panel is in state 0.)
        {29,
         5,
         {{40.0f, 10.0f, 0.0f}, {612.0f, -66.0f, 4.0f}, {422.0f, 10.0f, 4.0f}, {302.0f, 10.0f, -85.0f}},
         6,
         0},
        {32, 1, {{-60.0f, 0.0f, -60.0f}}, 32, 2},
        {33, 0, {{-40.0f, 213.0f, 1169.0f}}, 33, 1}, // the cave by entrance 0
        {33, 1, {{45.0f, 7.0f, -11.0f}}, 33, 2},
        {33, 1, {{-1267.0f, -401.0f, -878.0f}, {-1267.0f, 27.0f, 192.0f}, {-1237.0f, 27.0f, 312.0f}}, 33, 0},
        {34, 0, {{-42.4f, 10.0f, 1357.6f}}, 34, 1},
        {34, 1, {{0.0f, -71.0f, 700.0f}}, 34, 0}, // past the villagers by the shore
        // The jungle's train, in service with Torvo's flag 161: east off the start's ground clear of the
        // cave, down to the act's floor, round to the foot of the ramp west of the station's raised ground,
        // up it and into the doorway; the train leaves for the city's area 1.
        {33,
         0,
         {{250.0f, -400.0f, 1200.0f},
          {250.0f, -400.0f, -700.0f},
          {-1950.0f, -400.0f, -700.0f},
          {-1950.0f, -400.0f, -615.0f},
          {-850.0f, 0.0f, -615.0f},
          {-700.0f, 0.0f, -600.0f}},
         26,
         1,
         161},
    };
    for (const Case& c : cases) {
        Stage stage(StageSetup{.level = c.level, .act = c.act, .character = 0});
        ASSERT_TRUE(stage.Ready());
        if (c.flag >= 0) SetEventFlag(c.flag);
        stage.Step(kIntroFrames);
        bool left = false;
        const auto gone = [&] { return GetGameState().level != c.level || GetGameState().act != c.act; };
        for (const VECTOR& to : c.way) {
            stageharness::SteerUntil(stage, to, kLegFrames, [&] {
                const TaskWork* p = PlayerTaskWorks[0];
                left = gone();
                return left ||
                       (p != nullptr && std::hypot(p->position.x - to.x, p->position.z - to.z) < kReached);
            });
            if (left) break;
        }
        for (int i = 0; i < kLastLegFrames && !left; ++i) {
            stageharness::SteerFrame(stage, c.way.back());
            left = gone();
        }
        ASSERT_TRUE(left) << c.level << "." << c.act << " never left: " << stage.Last().text;
        EXPECT_EQ(GetGameState().level, c.toLevel) << c.level << "." << c.act;
        EXPECT_EQ(GetGameState().act, c.toAct) << c.level << "." << c.act;
    }
}

// The jungle's mine carts stand at the head of their rails: those of act 0 on raised ground east of the
// act's middle (from entrance 4 he drops to the act's floor, goes round to the foot of that ground's
// ramp, up it, on to where the carts' two pieces of that ground meet and to the cart), act 2's north of
// entrance 1 on that act's floor; he jumps into its seat, and the ride takes him where the cart's rail
// leads. The carts of kinds 0 and 2 run only with the character's cart flag (Torvo's 155), the one of
// kind 1 for everyone.
TEST(FieldDoors, EachMineCartIsBoardedOnFootAndTakesHimWhereItsRailLeads) {
    constexpr uint32_t kJump = 0x4;
    constexpr float kJumpFrom = 25.0f, kSeated = 3.0f;
    constexpr int kBoardFrames = 900, kJumpEvery = 40, kJumpHeld = 10;
    constexpr int kCartFlag = 155;
    struct Case {
        int act, entrance;
        std::vector<VECTOR> way; // walked in turn before the cart
        VECTOR cart;
        int flag;
        int toLevel, toAct, toEntrance;
    };
    const std::vector<VECTOR> actZeroWay = {{2250.0f, -400.0f, -57.0f},
                                            {2250.0f, -400.0f, 700.0f},
                                            {1180.0f, 0.0f, 700.0f},
                                            {1000.0f, 0.0f, 700.0f}};
    const Case cases[] = {
        {0, 4, actZeroWay, {900.0f, 0.0f, 600.0f}, kCartFlag, 33, 2, 0}, // beside the falls: act 2
        {0, 4, actZeroWay, {900.0f, 0.0f, 800.0f}, -1, 41, 0, 0},        // into the cave: the garden
        {2, 1, {}, {-200.0f, 0.0f, -600.0f}, kCartFlag, 33, 0, 2},       // back to act 0, entrance 2
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cart.z);
        Stage stage(StageSetup{.level = 33, .act = c.act, .character = 0, .entrance = c.entrance});
        ASSERT_TRUE(stage.Ready());
        if (c.flag >= 0) SetEventFlag(c.flag);
        stage.Step(kIntroFrames);
        const auto gone = [&] { return GetGameState().level != 33 || GetGameState().act != c.act; };
        for (const VECTOR& to : c.way)
            stageharness::SteerUntil(stage, to, kLegFrames, [&] {
                const TaskWork* p = PlayerTaskWorks[0];
                return gone() ||
                       (p != nullptr && std::hypot(p->position.x - to.x, p->position.z - to.z) < kReached);
            });
        for (int i = 0; i < kBoardFrames && !gone(); ++i) {
            const TaskWork* p = PlayerTaskWorks[0];
            const float d =
                p != nullptr ? std::hypot(p->position.x - c.cart.x, p->position.z - c.cart.z) : 0.0f;
            const bool jump = d < kJumpFrom && d > kSeated && i % kJumpEvery < kJumpHeld;
            stageharness::SteerFrame(stage, c.cart, jump ? kJump : 0u);
        }
        ASSERT_TRUE(gone()) << "the cart never left: " << stage.Last().text;
        EXPECT_EQ(GetGameState().level, c.toLevel);
        EXPECT_EQ(GetGameState().act, c.toAct);
        EXPECT_EQ(GetEntrance(0), c.toEntrance);
        if (c.flag >= 0) ClearEventFlag(c.flag);
    }
}

// The task of the door with the exec nearest the point, or null; with no exec, the set object (level 3
// task) nearest the point, for doors whose exec is their own module's.
Task* DoorNear(void (*exec)(Task*), const VECTOR& at) {
    constexpr int kSetObjectLevel = 3;
    Task* best = nullptr;
    float bestD = 1e9f;
    for (int level = 0; level < 8; ++level)
        for (Task* t = FirstTaskOfLevel(level); t != nullptr; t = t->next) {
            if (t->work == nullptr) continue;
            if (exec != nullptr ? t->exec != exec : level != kSetObjectLevel) continue;
            const float d = std::hypot(t->work->position.x - at.x, t->work->position.z - at.z);
            if (d < bestD) bestD = d, best = t;
        }
    return best;
}

// Puts player 1 at `to` by way of the air above both places: the collision pass sweeps a body from
// where it stood, so a straight jump across a shut door would leave him on his old side of it.
void PlaceOverDoors(Stage& stage, const VECTOR& to) {
    constexpr float kAbove = 200.0f;
    VECTOR up = PlayerTaskWorks[0]->position;
    up.y += kAbove;
    ASSERT_TRUE(bossharness::PlacePlayer1(up));
    stage.Step(1);
    ASSERT_TRUE(bossharness::PlacePlayer1({to.x, to.y + kAbove, to.z}));
    stage.Step(1);
    ASSERT_TRUE(bossharness::PlacePlayer1(to));
}

constexpr uint8_t kAsShut = 0xFF;
constexpr int kNone = -1;

// A door walked across: placed 30 before it on the line through its middle and steered across.
struct DoorCase {
    const char* what;
    int area, character;
    void (*exec)(Task*); // the door's exec (null: the set object nearest its place)
    VECTOR door, across; // the door's place, and the way across it
    int flag;            // the story flag set first, or kNone
    uint8_t shut;        // its mode while it is shut (or locked)
    bool opens;
    uint8_t loaded = kAsShut; // its mode before he comes near, when not the shut one
};

// A door that the case's rule opens opens and lets him through (he ends 8 past its plane); one whose
// rule does not holds him before it. He stays in the area.
void WalkAcross(int level, const DoorCase& c) {
    constexpr int kWalkFrames = 400, kHeldFrames = 200;
    SCOPED_TRACE(c.what);
    Stage stage(StageSetup{.level = level, .act = c.area, .character = c.character});
    ASSERT_TRUE(stage.Ready());
    for (int i = 0; i < kIntroFrames && PlayerTaskWorks[0] == nullptr; ++i)
        stage.Step(1);
    ASSERT_NE(PlayerTaskWorks[0], nullptr);
    if (c.flag != kNone) SetEventFlag(c.flag);
    const VECTOR from{c.door.x - 30.0f * c.across.x, c.door.y + 2.0f, c.door.z - 30.0f * c.across.z};
    const VECTOR to{c.door.x + 30.0f * c.across.x, c.door.y, c.door.z + 30.0f * c.across.z};
    PlaceOverDoors(stage, from);
    stage.Step(10);
    Task* door = DoorNear(c.exec, c.door);
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->work->mode, c.loaded == kAsShut ? c.shut : c.loaded);
    bool opened = false;
    const auto beyond = [&] {
        const TaskWork* p = PlayerTaskWorks[0];
        return p != nullptr &&
               (p->position.x - c.door.x) * c.across.x + (p->position.z - c.door.z) * c.across.z >
                   kBeyondDoor;
    };
    const bool through = stageharness::SteerUntil(stage, to, c.opens ? kWalkFrames : kHeldFrames, [&] {
        opened = opened || door->work->mode != c.shut;
        return beyond();
    });
    const TaskWork* p = PlayerTaskWorks[0];
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(opened, c.opens) << "door mode " << int(door->work->mode);
    EXPECT_EQ(through, c.opens) << "at " << p->position.x << "," << p->position.z << ": "
                                << stage.Last().text;
    if (!c.opens) {
        EXPECT_LT(std::hypot(p->position.x - c.door.x, p->position.z - c.door.z), kReached)
            << "held at the door, not gone round it";
    }
    EXPECT_EQ(GetGameState().level, level);
    EXPECT_EQ(GetGameState().act, c.area);
}

// The city's doors stand free on the open ground, each across the way its leaves close: the park's
// sliding doors and the shops' and the swing door's leaves across x, the kart door's, the station
// gate's and the hotel's across z. Each character is walked across each door as WalkAcross does.
TEST(FieldDoors, EachCityDoorOpensAsItsRuleSaysAndLetsHimThrough) {
    constexpr int kTorvo = kCharacterTorvo, kKipo = kCharacterKipo, kLirra = kCharacterLirra,
                  kQ408 = kCharacterQ408, kDunmo = kCharacterDunmo;
    constexpr int kEggOnStand = 79; // the stand loads with the egg on it, and sets flag 3
    constexpr VECTOR kX{1.0f, 0.0f, 0.0f}, kMinusX{-1.0f, 0.0f, 0.0f}, kZ{0.0f, 0.0f, 1.0f},
        kMinusZ{0.0f, 0.0f, -1.0f};
    constexpr VECTOR kWza{0.0f, 0.0f, 1100.0f}, kWzb{60.0f, 0.0f, 1150.0f}, kWzin{-60.0f, 0.0f, 1150.0f},
        kUra{450.0f, -55.0f, 994.0f}, kShop1{600.0f, 0.0f, 800.0f}, kShop2{470.0f, 0.0f, 680.0f},
        kGate{-400.0f, 0.0f, 850.0f}, kKart{700.0f, 50.0f, 1600.0f}, kFront{-280.0f, 0.0f, 1600.0f},
        kBack{-560.0f, 0.0f, 2052.0f}, kPool{-380.0f, 0.0f, 1770.0f}, kButtonDoor{-150.0f, 0.0f, 1050.0f};
    const DoorCase cases[] = {
        {"park door A", 3, kTorvo, SlidingDoorExec, kWza, kX, kNone, kSlideClosed, true},
        {"park door A, back", 3, kTorvo, SlidingDoorExec, kWza, kMinusX, kNone, kSlideClosed, true},
        {"park door B", 3, kTorvo, SlidingDoorExec, kWzb, kMinusX, kNone, kSlideClosed, true},
        {"inner park door", 3, kTorvo, SlidingDoorExec, kWzin, kX, kNone, kSlideClosed, true},
        {"inner park door, Lirra", 3, kLirra, SlidingDoorExec, kWzin, kMinusX, kNone, kSlideClosed, true},
        {"inner park door, Dunmo", 3, kDunmo, SlidingDoorExec, kWzin, kX, kNone, kSlideClosed, true},
        {"inner park door, Kipo", 3, kKipo, SlidingDoorExec, kWzin, kX, kNone, kSlideLocked, false},
        // Touch-opened; its leaf swings toward -x whichever side he comes from.
        {"swing door", 2, kTorvo, SwingDoorExec, kUra, kX, kNone, kSwingClosed, true},
        {"swing door, back", 2, kTorvo, SwingDoorExec, kUra, kMinusX, kNone, kSwingClosed, true},
        // Both leaves swing away from him, to the side he is not on.
        {"shop door 1", 0, kTorvo, ShopDoorExec, kShop1, kX, kNone, kShopRest, true},
        {"shop door 1, back", 0, kTorvo, ShopDoorExec, kShop1, kMinusX, kNone, kShopRest, true},
        {"shop door 2, egg on the stand", 0, kTorvo, ShopDoorExec, kShop2, kX, kEggOnStand, kShopRest, true},
        {"shop door 2, back", 0, kTorvo, ShopDoorExec, kShop2, kMinusX, kEggOnStand, kShopRest, true},
        {"station gate", 1, kTorvo, StationGateExec, kGate, kZ, 130, kGateClosed, true},
        {"station gate, back", 1, kTorvo, StationGateExec, kGate, kMinusZ, 130, kGateClosed, true},
        {"station gate, Kipo", 1, kKipo, StationGateExec, kGate, kZ, 202, kGateClosed, true},
        {"station gate, no flag", 1, kTorvo, StationGateExec, kGate, kZ, kNone, kGateLocked, false},
        {"kart door", 5, kTorvo, SlidingDoorExec, kKart, kZ, 138, kSlideClosed, true},
        {"kart door, no flag", 5, kTorvo, SlidingDoorExec, kKart, kZ, kNone, kSlideLocked, false},
        {"hotel front", 4, kTorvo, HotelDoorExec, kFront, kMinusZ, 129, kHotelDoorClosed, true},
        {"hotel front, no flag", 4, kTorvo, HotelDoorExec, kFront, kZ, kNone, kHotelDoorLocked, false},
        {"hotel back", 4, kTorvo, HotelDoorExec, kBack, kZ, 134, kHotelDoorClosed, true},
        {"hotel back, Q408 never", 4, kQ408, HotelDoorExec, kBack, kZ, 134, kHotelDoorLocked, false},
        {"hotel pool", 4, kTorvo, HotelDoorExec, kPool, kMinusZ, kNone, kHotelDoorClosed, true},
        // Act 1's door stands open once the button beside it has been pressed (Torvo's flag 135).
        {"button door", 1, kTorvo, ButtonDoorExec, kButtonDoor, kMinusZ, 135, kButtonDoorShut, true,
         kButtonDoorOpen},
        {"button door, not pressed", 1, kTorvo, ButtonDoorExec, kButtonDoor, kMinusZ, kNone, kButtonDoorShut,
         false},
        {"hotel pool, Dunmo", 4, kDunmo, HotelDoorExec, kPool, kZ, 454, kHotelDoorClosed, true},
    };
    for (const DoorCase& c : cases)
        WalkAcross(26, c);
}

// The other fields' doors that open for some characters, walked across the same way: the fortress
// rooms' door of kind 1 (act 4; characters 0 and 2), the jungle's stand-before doors of act 2 (id 0 for
// Torvo and Lirra, id 1 for Q408 alone, id 2 for no one, id 3 there only with its presence flag) and the
// island door of act 1 (Torvo's flag 154 slides it open). All stand across z. Placed 30 before a
// door, he is already near enough for it to open (the island door opens on the flag alone).
TEST(FieldDoors, EachFortressAndJungleDoorOpensAsItsRuleSaysAndLetsHimThrough) {
    constexpr int kTorvo = kCharacterTorvo, kKipo = kCharacterKipo, kBrudo = kCharacterBrudo,
                  kLirra = kCharacterLirra;
    constexpr int kFortress = 29, kJungle = 33, kRoomsAct = 4;
    constexpr uint8_t kStandBeforeShut = 3, kStandBeforeOpening = 1, kSlidingShut = 3, kSlidingOpen = 1;
    constexpr int kIslandFlag = 154, kFourthDoorHere = 157;
    constexpr VECTOR kZ{0.0f, 0.0f, 1.0f}, kMinusZ{0.0f, 0.0f, -1.0f};
    constexpr VECTOR kRooms{60.0f, 0.0f, -50.0f}, kStand0{-300.0f, 0.0f, -1200.0f},
        kStand1{-200.0f, 0.0f, -1200.0f}, kStand2{-300.0f, 0.0f, -1300.0f}, kStand3{-200.0f, 0.0f, -1300.0f},
        kIsland{-90.0f, 7.0f, 90.0f};
    struct Case {
        int level;
        DoorCase door;
    };
    const Case cases[] = {
        {kFortress,
         {"rooms door", kRoomsAct, kTorvo, FKDoorExec, kRooms, kZ, kNone, FKDoorClosed, true,
          FKDoorOpeningNow}},
        {kFortress,
         {"rooms door, back", kRoomsAct, kTorvo, FKDoorExec, kRooms, kMinusZ, kNone, FKDoorClosed, true,
          FKDoorOpeningNow}},
        {kFortress,
         {"rooms door, Kipo", kRoomsAct, kKipo, FKDoorExec, kRooms, kZ, kNone, FKDoorClosed, true,
          FKDoorOpeningNow}},
        {kFortress,
         {"rooms door, Brudo", kRoomsAct, kBrudo, FKDoorExec, kRooms, kZ, kNone, FKDoorClosed, false}},
        {kJungle,
         {"stand-before door 0", 2, kTorvo, nullptr, kStand0, kMinusZ, kNone, kStandBeforeShut, true,
          kStandBeforeOpening}},
        {kJungle,
         {"stand-before door 0, Lirra", 2, kLirra, nullptr, kStand0, kZ, kNone, kStandBeforeShut, true,
          kStandBeforeOpening}},
        {kJungle,
         {"stand-before door 0, Kipo", 2, kKipo, nullptr, kStand0, kMinusZ, kNone, kStandBeforeShut, false}},
        {kJungle,
         {"stand-before door 1, Torvo", 2, kTorvo, nullptr, kStand1, kMinusZ, kNone, kStandBeforeShut,
          false}},
        {kJungle, {"stand-before door 2", 2, kTorvo, nullptr, kStand2, kZ, kNone, kStandBeforeShut, false}},
        {kJungle,
         {"stand-before door 3", 2, kTorvo, nullptr, kStand3, kZ, kFourthDoorHere, kStandBeforeShut, true,
          kStandBeforeOpening}},
        {kJungle,
         {"island door", 1, kTorvo, nullptr, kIsland, kZ, kIslandFlag, kSlidingShut, true, kSlidingOpen}},
        {kJungle, {"island door, no flag", 1, kTorvo, nullptr, kIsland, kZ, kNone, kSlidingShut, false}},
    };
    for (const Case& c : cases)
        WalkAcross(c.level, c.door);
}

} // namespace

namespace {

// The first live task whose exec is `exec`, on any task level; null when none.
Task* FirstTaskWith(void (*exec)(Task*)) {
    for (int level = 0; level < 8; ++level)
        for (Task* t = FirstTaskOfLevel(level); t != nullptr; t = t->next)
            if (t->exec == exec && t->work != nullptr) return t;
    return nullptr;
}

} // namespace

// The fortress's egg lifts, each walked to from an entrance of its area (Torvo, with his lift flag): the
// deck's east of entrance 0 and the inside's under entrance 0 take the one who stands on them down into
// the hall (level 32, area 1, entrance 8) and up to the deck (level 29, area 0, entrance 3).
TEST(FieldDoors, EachFortressEggLiftIsReachedOnFootAndTakesHimWhereItsPlacementSays) {
    constexpr int kRideFrames = 1500, kEggLiftFlag = 144;
    struct Case {
        const char* what;
        int level, act, entrance;
        std::vector<VECTOR> way; // walked in turn, the lift's middle last
        int toLevel, toAct, toEntrance;
    };
    const Case cases[] = {
        {"the deck's egg lift", 29, 0, 0, {{100.0f, 700.0f, -1000.0f}}, 32, 1, 8},
        {"the inside's egg lift", 32, 1, 0, {}, 29, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Stage stage(StageSetup{.level = c.level, .act = c.act, .character = 0, .entrance = c.entrance});
        ASSERT_TRUE(stage.Ready());
        SetEventFlag(kEggLiftFlag);
        stage.Step(kIntroFrames);
        const auto gone = [&] { return GetGameState().level != c.level || GetGameState().act != c.act; };
        for (const VECTOR& to : c.way)
            stageharness::SteerUntil(stage, to, kLegFrames, [&] {
                const TaskWork* p = PlayerTaskWorks[0];
                return gone() ||
                       (p != nullptr && std::hypot(p->position.x - to.x, p->position.z - to.z) < 3.0f);
            });
        for (int i = 0; i < kRideFrames && !gone(); ++i) {
            const TaskWork* p = PlayerTaskWorks[0];
            // On towards the lift's middle, or the stick let go where he stands.
            stageharness::SteerFrame(stage, !c.way.empty() ? c.way.back()
                                            : p != nullptr ? p->position
                                                           : VECTOR{0.0f, 0.0f, 0.0f});
        }
        ASSERT_TRUE(gone()) << "never left: " << stage.Last().text;
        EXPECT_EQ(GetGameState().level, c.toLevel);
        EXPECT_EQ(GetGameState().act, c.toAct);
        EXPECT_EQ(GetEntrance(0), c.toEntrance);
        ClearEventFlag(kEggLiftFlag);
    }
}

// The inside's monorail station, north of entrance 6 on the platform: walked to from the entrance (Torvo,
// with his monorail flag), the one who stands on its button calls the train, which arrives and opens its
// doors; he stays on the station all the while, standing as he stood, as the station's beam fades.
TEST(FieldDoors, TheInsideStationCallsTheTrainForOneWhoStandsOnItsButton) {
    constexpr int kMonorailFlag = 143, kArrivalFrames = 900;
    constexpr float kStationTop = 63.0f; // the button's top
    const VECTOR button{28.0f, 60.0f, -470.0f};
    Stage stage(StageSetup{.level = 32, .act = 1, .character = 0, .entrance = 6});
    ASSERT_TRUE(stage.Ready());
    SetEventFlag(kMonorailFlag);
    stage.Step(kIntroFrames);
    // Along the platform (west of the button) and onto it.
    for (const VECTOR& to : {VECTOR{-20.0f, 60.0f, -470.0f}, button})
        stageharness::SteerUntil(stage, to, kLegFrames, [&] {
            const TaskWork* p = PlayerTaskWorks[0];
            return p != nullptr && std::hypot(p->position.x - to.x, p->position.z - to.z) < 3.0f;
        });
    Task* train = FirstTaskWith(ObjectMonorailInside);
    ASSERT_NE(train, nullptr);
    const FKRail* rail = FKMonorailRail(train);
    ASSERT_NE(rail, nullptr);
    for (int i = 0;
         i < kArrivalFrames && !(train->work->mode == FIMonorailAtPlatform && rail->openness == 1.0f); ++i) {
        const TaskWork* p = PlayerTaskWorks[0];
        ASSERT_NE(p, nullptr);
        const bool on = std::hypot(p->position.x - button.x, p->position.z - button.z) < 3.0f;
        stageharness::SteerFrame(stage, on ? p->position : button);
    }
    EXPECT_EQ(train->work->mode, FIMonorailAtPlatform);
    EXPECT_EQ(rail->openness, 1.0f);
    const TaskWork* p = PlayerTaskWorks[0];
    ASSERT_NE(p, nullptr);
    EXPECT_NEAR(p->position.y, kStationTop, 0.5f) << stage.Last().text;
    EXPECT_EQ(p->angle.x, 0);
    EXPECT_EQ(p->angle.z, 0);
    ClearEventFlag(kMonorailFlag);
}

// Each monorail, from the entrance of its platform (Torvo, with his monorail flag): he walks onto the
// station's button, waits there for the train he called, walks off the station into the front car as its
// doors stand open and rides it to where the other end of its route lies: the deck's two (areas 0 and 1)
// into the hall (level 32, area 1, entrance 2), the hall's out to the deck (area 0, entrance 5, without
// his destination flag).
TEST(FieldDoors, EachMonorailIsCalledOnFootRiddenAndLeavesWhereItsRouteEnds) {
    constexpr int kMonorailFlag = 143, kArrivalFrames = 900, kRideFrames = 600;
    struct Case {
        const char* what;
        int level, act, entrance;
        void (*exec)(Task*);
        std::vector<VECTOR> way; // walked in turn, the station's button last
        VECTOR car;              // a point inside the front car at its stop
        int toLevel, toAct, toEntrance;
    };
    const Case cases[] = {
        {"the deck's, area 0",
         29,
         0,
         2,
         FKMonorailExec,
         {{0.0f, 740.0f, 510.0f}},
         {40.0f, 740.0f, 418.0f},
         32,
         1,
         2},
        {"the deck's, area 1",
         29,
         1,
         1,
         FKMonorailExec,
         {{0.0f, 748.0f, 485.0f}},
         {40.0f, 748.0f, 438.0f},
         32,
         1,
         2},
        {"the hall's",
         32,
         1,
         6,
         ObjectMonorailInside,
         {{-20.0f, 60.0f, -470.0f}, {28.0f, 60.0f, -470.0f}},
         {28.0f, 60.0f, -527.0f},
         29,
         0,
         5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Stage stage(StageSetup{.level = c.level, .act = c.act, .character = 0, .entrance = c.entrance});
        ASSERT_TRUE(stage.Ready());
        SetEventFlag(kMonorailFlag);
        stage.Step(kIntroFrames);
        const auto gone = [&] { return GetGameState().level != c.level || GetGameState().act != c.act; };
        const auto near = [](const VECTOR& to, float reach) {
            const TaskWork* p = PlayerTaskWorks[0];
            return p != nullptr && std::hypot(p->position.x - to.x, p->position.z - to.z) < reach;
        };
        for (const VECTOR& to : c.way)
            stageharness::SteerUntil(stage, to, kLegFrames, [&] { return near(to, 3.0f); });
        const VECTOR button = c.way.back();
        ASSERT_TRUE(near(button, 3.0f)) << "never reached the button: " << stage.Last().text;
        Task* train = FirstTaskWith(c.exec);
        ASSERT_NE(train, nullptr);
        const FKRail* rail = FKMonorailRail(train);
        ASSERT_NE(rail, nullptr);
        // On the button, the stick let go once he stands on it, until the train stands with open doors.
        for (int i = 0;
             i < kArrivalFrames && !(rail->position == rail->end && rail->doorState == FKDoorOpenHeld); ++i)
            stageharness::SteerFrame(stage, near(button, 3.0f) ? PlayerTaskWorks[0]->position : button);
        ASSERT_EQ(rail->doorState, FKDoorOpenHeld) << "the train never came: " << stage.Last().text;
        for (int i = 0; i < kRideFrames && !gone(); ++i)
            stageharness::SteerFrame(stage, near(c.car, 2.0f) ? PlayerTaskWorks[0]->position : c.car);
        ASSERT_TRUE(gone()) << "never left: " << stage.Last().text;
        EXPECT_EQ(GetGameState().level, c.toLevel);
        EXPECT_EQ(GetGameState().act, c.toAct);
        EXPECT_EQ(GetEntrance(0), c.toEntrance);
        ClearEventFlag(kMonorailFlag);
    }
}
