// Event 0x001, the first cutscene of Torvo's story (the city's area 3): police cars, a helicopter and
// townspeople in the street, the station's picture over the screen while Torvo is put on a rooftop, his
// cry and greeting from a lower roof, and Torvo running off under a fade to black, driven by recorded pad
// input. The city's ambient-sound switch is set on at the start and off again at the station picture.
#include "content/citypeople.h"
#include "event/event.h"

#include "content/nyruart.h"
#include "content/torvoeventart.h"
#include "event/eventoverlay.h"
#include "event/eventprops.h"
#include "event/scripts/citycrowd.h"
#include "event/scripts/torvoscenes.h"
#include "gamestate.h"
#include "music.h"
#include "objects/sparkle.h"
#include "player/charext.h"
#include "render/draw3d.h"
#include "sebank.h"

using namespace torvoscenes;

namespace {

constexpr int32_t kEv0001SEBankRow = 73;
// The scenes use slot 0 for the siren, 3 and 4 for traffic and 5 for the crowd, so the highest
// slot number needs a count of 6.
constexpr int32_t kEv0001SoundSlots = 6;
constexpr int32_t QMAmbientSoundByte = 1; // the city's ambient-sound switch in the story event flags
constexpr int32_t kEv0001CityTheme = 76;
constexpr int32_t kTorvoTheme = 94;
constexpr int32_t kCars = 4;
constexpr int32_t kEv0001People = 9;
constexpr int32_t kEv0001StandLoop = 1;
constexpr int32_t kEv0001GrinLoop = 123;
constexpr uint32_t kCarMode = 1;
constexpr uint32_t kHeliMode = 73;
constexpr float kHeliHeight = 50.0f;
constexpr float kSparkleHeight = 30.0f;
constexpr float kHighFloorDrop = 40.0f;
constexpr float kStationDepth = -69.0f;
constexpr int32_t kEv0001WidePerspective = 10923;
constexpr int32_t kNormalPerspective = 12743;
constexpr float kEv0001AimHeight = 6.0f;
constexpr float kEv0001FadeStep = 1.0f / 60.0f;
// From 0.2 the fade has 0.8 left to cover, which is 48 steps of 1/60. At one step a frame that
// fits inside the 90-frame wait closing the play phase.
constexpr float kEv0001FadeStart = 0.2f;
// Used unchanged with event action 31 at the lookout; the cry on the lower roof adds 1, 2 and 3 to
// it for its three parts.
constexpr int32_t kEv0001TorvoVariant = 8010;

// Sounds (id, slot) and voices.
constexpr int32_t kSiren = 1334, kEv0001Crowd = 1335, kTraffic = 1336, kHorn = 1337, kRotor = 1338,
                  kCheer = 17;
constexpr int32_t kVoiceWow = 400, kVoiceYeah = 401, kEv0001VoiceHuh = 402, kVoiceHey = 403;
constexpr const char* kLipsCry = "AoAoEaA";
constexpr const char* kEv0001LipsHuh = "Ha";
constexpr const char* kLipsHey = "HeiSeeYa";

// Scene data ------------------------------------------------------------------------------------------

constexpr Pose kEv0001TorvoStart = {62.7f, 0.0f, 1454.3f, 0, 0x2D1B, 0};
// Row 0 also places the helicopter, kHeliHeight above it, and row 1 the sparkle, kSparkleHeight
// above it. Moving a row means moving the first point of the matching paths below.
constexpr Pose kCarPoses[kCars] = {{150.0f, 0.0f, 1500.0f, 0, 0x4000, 0},
                                   {185.0f, 0.0f, 1470.0f, 0, 0x4000, 0},
                                   {120.0f, 0.0f, 1535.0f, 0, 0x4000, 0},
                                   {215.0f, 0.0f, 1440.0f, 0, 0x4000, 0}};
// y is the height of the feet; the scenes add the figure's hip height to get the entity's
// position. Walk passes no angle, so ay must already suit the direction of travel: the walker
// going from x 300 to 200 has 0xC000, those going up in x have 0x4000.
struct PersonPlace {
    float x, y, z;
    int32_t ay;
    int32_t object, motion;
    float speed;
    float walkX, walkZ; // where a walker's mover takes it
};
// Rows whose walk target equals their start are people who stay put; Walk is not called for them.
// The array size is fixed, so a missing row would be filled with zeros rather than reported.
constexpr PersonPlace kPeoplePlaces[kEv0001People] = {
    {90.0f, 0.0f, 1410.0f, 0x1000, 0, 1, 0.5f, 90.0f, 1410.0f},
    {105.0f, 0.0f, 1560.0f, 0x6000, 3, 2, 0.5f, 105.0f, 1560.0f},
    {230.0f, 0.0f, 1520.0f, 0xA000, 1, 0, 0.8f, 150.0f, 1580.0f},
    {250.0f, 0.0f, 1400.0f, 0x3000, 15, 18, 0.5f, 250.0f, 1400.0f},
    {40.0f, 0.0f, 1520.0f, 0x4000, 13, 20, 0.5f, 300.0f, 1520.0f},
    {70.0f, 0.0f, 1380.0f, 0x4000, 7, 5, 0.5f, 170.0f, 1380.0f},
    {300.0f, 0.0f, 1480.0f, 0xC000, 4, 5, 0.5f, 200.0f, 1480.0f},
    {180.0f, 0.0f, 1600.0f, 0x8000, 6, 5, 0.5f, 180.0f, 1500.0f},
    {320.0f, 0.0f, 1560.0f, 0xE000, 17, 25, 0.5f, 320.0f, 1560.0f}};
// The names count people from 1, the values are row indexes from 0: walker 5 is row 4, going from
// x 40 to x 300.
constexpr int32_t kPersonWalker5 = 4, kPersonWalker6 = 5, kPersonWalker7 = 6, kPersonWalker8 = 7,
                  kPersonWalker3 = 2;

constexpr Pose kTorvoLookout = {30.0f, 0.0f, 1450.0f, 0, 0x4000, 0};
constexpr Pose kEv0001TorvoHigh = {400.0f, 85.0f, 1459.0f, 0, 0x4000, 0};
constexpr Pose kTorvoRoof = {451.0f, 12.0f, 1370.0f, 0, 0x8000, 0};
constexpr VECTOR kEv0001TorvoLooksAt = {200.0f, 0.0f, 1500.0f};
constexpr Pose kTorvoGround = {300.0f, 0.0f, 1400.0f, 0, 0x4000, 0};

// Mostly pairs: a cut to one pose, then a move to the next. Poses 10, 13 and 16 are cuts without a
// move. The scenes use literal indexes, so inserting a row shifts every later shot.
constexpr Pose kEv0001Camera[] = {
    {20.0f, 14.0f, 1380.0f, 0xFDEE, 0xA1A1, 0},   // 0 the street, cars and people
    {60.0f, 16.0f, 1400.0f, 0xFCD6, 0xA000, 0},   // 1
    {260.0f, 22.0f, 1620.0f, 0xFBCB, 0x1AB7, 0},  // 2 the far side
    {230.0f, 20.0f, 1600.0f, 0xFBC7, 0x17F5, 0},  // 3
    {330.0f, 10.0f, 1430.0f, 0xFE9F, 0x5420, 0},  // 4 along the street
    {300.0f, 12.0f, 1450.0f, 0xFDCF, 0x5016, 0},  // 5
    {110.0f, 10.0f, 1440.0f, 0x14A2, 0x97F5, 0},  // 6 up at the helicopter
    {100.0f, 30.0f, 1430.0f, 0x198A, 0xBC4E, 0},  // 7
    {80.0f, 14.0f, 1420.0f, 0xFBD2, 0x5605, 0},   // 8 Torvo in the crowd
    {60.0f, 30.0f, 1400.0f, 0xF14D, 0x69FB, 0},   // 9
    {380.0f, 100.0f, 1380.0f, 0xFB06, 0x8A1A, 0}, // 10 the station roof
    {430.0f, 24.0f, 1330.0f, 0xFC67, 0x93B3, 0},  // 11 the lower roof
    {440.0f, 22.0f, 1340.0f, 0xFD74, 0x8E52, 0},  // 12
    {480.0f, 24.0f, 1390.0f, 0xFC2A, 0x52E4, 0},  // 13 the street below the roof
    {300.0f, 18.0f, 1380.0f, 0xFAF8, 0x6E9E, 0},  // 14 the cars drive off
    {320.0f, 26.0f, 1370.0f, 0xF915, 0x92E4, 0},  // 15
    {330.0f, 10.0f, 1375.0f, 0xFBD7, 0x5C4E, 0},  // 16 the greeting
    {325.0f, 9.0f, 1425.0f, 0xFC8D, 0x2000, 0},   // 17
    {322.0f, 11.0f, 1422.0f, 0xF982, 0x2000, 0},  // 18
    {330.0f, 18.0f, 1370.0f, 0xF304, 0x6000, 0},  // 19 the run off
    {325.0f, 30.0f, 1350.0f, 0xF3A9, 0x68B9, 0},  // 20
};

// Recorded paths (absolute: played with flags 0).
constexpr ScriptMovePoint kHeliPoints[] = {{0, 0, 0, 0, 150.0f, 50.0f, 1500.0f},
                                           {0, 16, 0, 0, 160.0f, 70.0f, 1480.0f},
                                           {0, 32, 0, 0, 180.0f, 95.0f, 1450.0f},
                                           {0, 48, 0, 0, 210.0f, 120.0f, 1430.0f},
                                           {0, 64, 0, 0, 250.0f, 140.0f, 1420.0f}};
// The first point, 150, 50, 1500, is car 0's position raised by kHeliHeight, exactly where Street
// leaves the helicopter, so the flight begins without a jump.
constexpr ScriptMovePath kHeliPath = {5, kHeliPoints};
// Starts at car 1's position raised by 30, where the sparkle is created, and rises to 90 while
// drifting towards lower x.
constexpr ScriptMovePoint kSparklePoints[] = {{0, 0, 0, 0, 185.0f, 30.0f, 1470.0f},
                                              {0, 0, 0, 0, 170.0f, 45.0f, 1460.0f},
                                              {0, 0, 0, 0, 150.0f, 70.0f, 1455.0f},
                                              {0, 0, 0, 0, 120.0f, 90.0f, 1452.0f}};
constexpr ScriptMovePath kSparklePath = {4, kSparklePoints};
// Each car's first point repeats its row in kCarPoses, because absolute points would otherwise
// make it jump when the path starts. Each car keeps its z and drives towards higher x.
constexpr ScriptMovePoint kCarPoints[kCars][3] = {{{0, 64, 0, 0, 150.0f, 0.0f, 1500.0f},
                                                   {0, 64, 0, 0, 250.0f, 0.0f, 1500.0f},
                                                   {0, 64, 0, 0, 380.0f, 0.0f, 1500.0f}},
                                                  {{0, 64, 0, 0, 185.0f, 0.0f, 1470.0f},
                                                   {0, 64, 0, 0, 290.0f, 0.0f, 1470.0f},
                                                   {0, 64, 0, 0, 420.0f, 0.0f, 1470.0f}},
                                                  {{0, 64, 0, 0, 120.0f, 0.0f, 1535.0f},
                                                   {0, 64, 0, 0, 230.0f, 0.0f, 1535.0f},
                                                   {0, 64, 0, 0, 360.0f, 0.0f, 1535.0f}},
                                                  {{0, 64, 0, 0, 215.0f, 0.0f, 1440.0f},
                                                   {0, 64, 0, 0, 320.0f, 0.0f, 1440.0f},
                                                   {0, 64, 0, 0, 450.0f, 0.0f, 1440.0f}}};
constexpr ScriptMovePath kCarPaths[kCars] = {
    {3, kCarPoints[0]}, {3, kCarPoints[1]}, {3, kCarPoints[2]}, {3, kCarPoints[3]}};

// Pad record A: two hops on the roof.
constexpr uint8_t kEv0001Jump = 4;
// Built at compile time: entries 0 to 7 and 16 to 23 hold the jump button, the rest are neutral.
// The gap of 8 released entries makes the second press a new one instead of a longer first.
struct Ev0001HopRecord {
    EventPadEntry entries[61];
    constexpr Ev0001HopRecord() : entries{} {
        for (int i = 0; i < 61; ++i)
            entries[i] = EventPadEntry{uint8_t((i < 8 || (i >= 16 && i < 24)) ? kEv0001Jump : 0), 0, 0};
    }
};
constexpr Ev0001HopRecord kEv0001Hops;
// The count must match the array, as the record carries only a pointer and a length.
constexpr EventPadRecord kEv0001HopRecord = {kEv0001Hops.entries, 61};

// Pad record B: the stick swings round and pushes, a dash (buttons 2), then the run off.
struct Ev0001RunRecord {
    EventPadEntry entries[98];
    // Fills the entries in four stretches: 1 neutral, 9 rising, 12 with the dash button and 76 of
    // running, which add up to 98. Changing a loop count means changing the array size and the
    // record's count too.
    constexpr Ev0001RunRecord() : entries{} {
        // The angles are written as unsigned bytes and stored signed: 206 becomes -50 and 214
        // becomes -42. Strength stays unsigned, since values such as 250 would not fit a signed
        // byte.
        constexpr uint8_t kRiseAngle[9] = {206, 207, 208, 209, 210, 211, 212, 213, 214};
        constexpr uint8_t kRiseStrength[9] = {1, 12, 38, 68, 179, 245, 248, 250, 251};
        int n = 0;
        entries[n++] = EventPadEntry{0, 0, 0};
        for (int i = 0; i < 9; ++i)
            entries[n++] = EventPadEntry{0, int8_t(kRiseAngle[i]), kRiseStrength[i]};
        for (int i = 0; i < 12; ++i)
            entries[n++] = EventPadEntry{2, int8_t(i % 2 == 0 ? 210 : 211), 250};
        // The angle cycles through 211, 212, 213 and the strength alternates between 249 and 250,
        // giving the steady push a slight wobble like a held stick.
        for (int i = 0; i < 76; ++i)
            entries[n++] = EventPadEntry{0, int8_t(211 + i % 3), uint8_t(i % 2 == 0 ? 249 : 250)};
    }
};
constexpr Ev0001RunRecord kEv0001Run;
constexpr EventPadRecord kEv0001RunRecord = {kEv0001Run.entries, 98};

// Subtitles ---------------------------------------------------------------------------------------------

const char* const kEv0001Japanese[] = {"\007Yatta! Kore da yo, kore!", "\007Yo! Ja, mata na!"};
const char* const kEv0001English[] = {"\007Woo-hoo! Now this is my kind of town!",
                                      "\007Hey there! Catch you later!"};
const char* const kEv0001French[] = {"\007Youhou ! Voila une ville comme je les aime !",
                                     "\007Salut ! A plus tard !"};
const char* const kEv0001Spanish[] = {"\007Yuju! Esta es mi clase de ciudad!", "\007Hola! Nos vemos luego!"};
const char* const kEv0001German[] = {"\007Juhu! Das ist genau meine Stadt!", "\007Hallo! Bis spaeter!"};
// One line count serves all languages, so every array needs the same number of lines in the same
// order.
const EventSubtitleTable kEv0001Subtitles = {
    {kEv0001Japanese, kEv0001English, kEv0001French, kEv0001Spanish, kEv0001German, nullptr}, 2};

// Texture lists of the header.
TEXNAME g_stationTextures[kTorvoEventArchiveTextures];
TEXNAME g_carTextures[kTorvoEventArchiveTextures];
TEXNAME g_heliTextures[kTorvoEventArchiveTextures];
TEXLIST g_stationList = {g_stationTextures, kTorvoEventArchiveTextures};
TEXLIST g_carList = {g_carTextures, kTorvoEventArchiveTextures};
TEXLIST g_heliList = {g_heliTextures, kTorvoEventArchiveTextures};
// The null pair ends the table; the event header passes only the pointer, without a count.
const EventTexlistEntry kEv0001Texlists[] = {{"ICM0001_3", &g_stationList},
                                             {"QMPATCAR_BODY", &g_carList},
                                             {"EV_HELI", &g_heliList},
                                             {nullptr, nullptr}};

// Slot variables ------------------------------------------------------------------------------------------

TaskHandle g_cars[kCars];
TaskHandle g_heli;
TaskHandle g_ev0001People[kEv0001People];
TaskHandle g_station;
TaskHandle g_ev0001Sparkle;
TaskHandle g_highFloor;
TaskHandle g_lowFloor;
TaskHandle g_ev0001Fade;
// Kept at file scope because its address goes to the screen sprite, which outlives the Street
// function that fills it in.
SpriteRecord g_stationSprite;

// Only empties the handles and deletes nothing, so it belongs before the first creation. Called
// later, it would lose tasks that Ev0001End still has to release.
void Ev0001ClearSlots() {
    for (TaskHandle& h : g_cars)
        h = {};
    for (TaskHandle& h : g_ev0001People)
        h = {};
    g_heli = g_station = g_ev0001Sparkle = g_highFloor = g_lowFloor = g_ev0001Fade = {};
}

Task* Car(int32_t n) {
    return EV_ObjectOf(&g_cars[n]);
}
Task* Ev0001Person(int32_t n) {
    return EV_ObjectOf(&g_ev0001People[n]);
}
Task* Heli() {
    return EV_ObjectOf(&g_heli);
}

// The switch lives in the story progress, not in this event's slots, so it keeps its value across
// scenes until it is written again.
void SetAmbientSound(uint8_t on) {
    GetStoryProgress().eventFlags[QMAmbientSoundByte] = on;
}

// The line stays up until the scene calls EV_MsgClose, so each call here is paired with one.
void Ev0001Line(int32_t n) {
    EV_ShowMsg(EV_SubtitleLine(&kEv0001Subtitles, n));
}

// Starts a straight walk from the person's table position to the walk target and returns at once;
// the scene goes on while the mover runs. Walker 6 covers 100 units in 200 frames, half a unit a
// frame.
void Walk(int32_t person, int32_t frames) {
    Task* p = Ev0001Person(person);
    if (p == nullptr) return;
    const PersonPlace& w = kPeoplePlaces[person];
    // The same height as at creation, so the figure neither sinks nor rises when the walk begins.
    const float y = w.y + CityPersonHipHeight(w.object);
    EV_MoveEntity(p, w.x, y, w.z, w.walkX, y, w.walkZ, frames);
}

// Sets the stage, then plays three street shots. Tasks are created first, given a frame, and only
// then positioned and given actions; a second frame passes before the first camera cut.
void Street() {
    Ev0001ClearSlots();
    EV_CameraStart();
    // Player input stays off for the whole event, leaving Torvo to the scripted actions and pad
    // records; Ev0001End turns it on again.
    EV_ControlOff();
    EV_SetPlayThread();
    EV_Wait(1);
    LoadSEBank(kEv0001SEBankRow);
    EV_ResetCharacter(kTorvo);
    EV_AllocSoundSlots(kEv0001SoundSlots);
    Place(TorvoTask(), kEv0001TorvoStart);
    SetAmbientSound(1);

    for (int32_t i = 0; i < kCars; ++i)
        EV_CreateObject(&g_cars[i], kCarPoses[i].x, kCarPoses[i].y, kCarPoses[i].z, 0, kCarPoses[0].ay, 0);
    EV_CreateObject(&g_heli, kCarPoses[0].x, kCarPoses[0].y + kHeliHeight, kCarPoses[0].z, 0, kCarPoses[0].ay,
                    0);
    // Filled at run time because the frame comes from the event art. The sprite is prepared here
    // but only brought up in Rooftops, by setting its alpha to 1.
    g_stationSprite =
        SpriteRecord{{0.0f, 0.0f, 0.0f}, 1.0f, 1.0f, 0, &g_stationList, GetTorvoEventArt().stationFrame};
    Keep(&g_station, EV_CreateScreenSprite(&g_stationSprite, 0));
    EV_SetScreenSpriteFrame(TaskFromHandle(g_station), 0);
    EV_SetScreenSpriteDepth(TaskFromHandle(g_station), kStationDepth);
    Keep(&g_ev0001Sparkle,
         EV_CreateSparklePoint(kCarPoses[1].x, kCarPoses[1].y + kSparkleHeight, kCarPoses[1].z));
    for (int32_t i = 0; i < kEv0001People; ++i) {
        const PersonPlace& p = kPeoplePlaces[i];
        EV_CreateObject(&g_ev0001People[i], p.x, p.y + CityPersonHipHeight(p.object), p.z, 0, p.ay, 0);
    }
    EV_Wait(1);

    SetAction(TorvoTask(), TorvoAction(kEv0001StandLoop), TorvoTexList(), 1.0f, kLoop, 0);
    for (int32_t i = 0; i < kCars; ++i)
        EV_SetGroundMode(Car(i), 0);
    EV_SetGroundMode(Heli(), 0);
    EV_SetGroundMode(TaskFromHandle(g_ev0001Sparkle), 0);
    // Positions are written again now that ground mode is 0, so cars and helicopter stand exactly
    // at the heights their paths start from. This loop also gives each car its own angle, where
    // creation used car 0's.
    for (int32_t i = 0; i < kCars; ++i) {
        EV_SetPosition(Car(i), kCarPoses[i].x, kCarPoses[i].y, kCarPoses[i].z);
        EV_SetAngle(Car(i), 0, kCarPoses[i].ay, 0);
    }
    EV_SetPosition(Heli(), kCarPoses[0].x, kCarPoses[0].y + kHeliHeight, kCarPoses[0].z);
    EV_SetAngle(Heli(), 0, kCarPoses[0].ay, 0);
    const NyruArt* nyru = GetNyruArt();
    for (int32_t i = 0; i < kCars; ++i)
        EV_QueueAction(Car(i), nyru->carAction, &g_carList, 1.0f, kCarMode, 0);
    EV_QueueAction(Heli(), nyru->heliAction, &g_heliList, 1.0f, kHeliMode, 0);
    TEXLIST* peopleList = CityPeopleTexList();
    for (int32_t i = 0; i < kEv0001People; ++i) {
        const PersonPlace& p = kPeoplePlaces[i];
        Task* person = Ev0001Person(i);
        EV_SetGroundMode(person, 0);
        EV_ClearActions(person);
        QueueCityPersonMotion(person, p.object, p.motion, peopleList, p.speed);
        EV_SetShadowSize(person, 1.0f);
    }
    EV_Wait(1);

    SetBGM(kEv0001CityTheme);
    SetSparkleDrawOnTop(0);
    EV_CameraPerspective(kLinear, 1, kEv0001WidePerspective);
    CameraCut(kLinear, kEv0001Camera[0]);
    // The move is set for 150 frames but the next cut comes after 110 + 10 = 120, so the shot ends
    // while the camera is still gliding. The other two street shots are timed the same way.
    CameraGo(kLinear, 150, kEv0001Camera[1]);
    EV_Wait(110);

    // These two set off 10 frames before the cut, so they are already walking when the next shot
    // opens.
    Walk(kPersonWalker6, 200);
    Walk(kPersonWalker5, 550);
    EV_Wait(10);
    CameraCut(kLinear, kEv0001Camera[2]);
    CameraGo(kLinear, 150, kEv0001Camera[3]);
    EV_Wait(110);

    Walk(kPersonWalker7, 210);
    EV_Wait(10);
    CameraCut(kLinear, kEv0001Camera[4]);
    CameraGo(kLinear, 150, kEv0001Camera[5]);
    Walk(kPersonWalker8, 240);
    Walk(kPersonWalker3, 240);
    EV_Wait(120);
}

// Follows the helicopter up, then cuts to Torvo in the crowd. It relies on Street having placed
// the helicopter and sparkle at the start of their paths.
void Helicopter() {
    EV_CameraPerspective(kLinear, 1, kNormalPerspective);
    CameraCut(kEased, kEv0001Camera[6]);
    CameraGo(kEased, 200, kEv0001Camera[7]);
    EV_QueuePath(Heli(), &kHeliPath, 0.5f, 0);
    EV_Wait(20);
    EV_PlaySoundSlot(0, kSiren, 1800);
    // The siren is brought down in 0 frames and held there for one frame, so the following
    // 90-frame rise starts from the low level. The fall begins 70 + 30 = 100 frames after the
    // rise, once it is complete.
    EV_SoundSlotVolume(0, -120, 0);
    EV_Wait(1);
    EV_SoundSlotVolume(0, 120, 90);
    EV_Wait(70);

    EV_QueuePath(TaskFromHandle(g_ev0001Sparkle), &kSparklePath, 0.7f, 0);
    EV_Wait(30);
    EV_SoundSlotVolume(0, -120, 60);
    EV_Wait(10);
    EV_PlaySE(kRotor, 100, 0, 0);
    EV_Wait(80);

    SetSparkleDrawOnTop(1);
    CameraCut(kLinear, kEv0001Camera[8]);
    CameraGo(kLinear, 150, kEv0001Camera[9]);
    Place(TorvoTask(), kTorvoLookout);
    // Walker 5 is still on the way: 461 of the 550 frames have passed since the walk began. The
    // movers are stopped before the people they move are freed.
    EV_StopMovers();
    EV_Wait(10);
    for (TaskHandle& h : g_ev0001People)
        EV_FreeObject(&h);
    SetBGM(kTorvoTheme);
    SetAction(TorvoTask(), GetTorvoEventAction(31, kEv0001TorvoVariant), TorvoTexList(), 0.25f, kOnce, 0);
    EV_Wait(80);
    // The siren's 60-frame fall began 180 frames ago, so the stop cuts nothing audible short.
    EV_StopSoundSlot(0);
    EV_PlaySE(kCheer, 100, 0, 0);
    EV_Wait(30);
}

// Moves Torvo to the high roof behind the station picture, then shows him on the lower one. Each
// place gets its own floor, since he stands above the street on both.
void Rooftops() {
    Task* torvo = TorvoTask();
    SetAmbientSound(0);
    EV_CameraPerspective(kLinear, 1, kNormalPerspective);
    CameraCut(kLinear, kEv0001Camera[10]);
    EV_SetScreenSpriteAlpha(TaskFromHandle(g_station), 1.0f, 1);
    Place(torvo, kEv0001TorvoHigh);
    EV_ClearActions(torvo);
    // The floor lies at 85 - 40 = 45, below the height he is placed at.
    Keep(&g_highFloor, EV_CreateEntityFloor(torvo, kEv0001TorvoHigh.y - kHighFloorDrop));
    EV_Wait(90);
    Drop(&g_station);
    // Released before he is moved, so the high floor and the low one never exist together.
    Drop(&g_highFloor);

    CameraCut(kLinear, kEv0001Camera[11]);
    CameraGo(kEased, 30, kEv0001Camera[12]);
    Place(torvo, kTorvoRoof);
    // This floor is level with his position at 12 and stays until RunOff takes it away during the
    // hops.
    Keep(&g_lowFloor, EV_CreateEntityFloor(torvo, kTorvoRoof.y));
    SetAction(torvo, TorvoAction(kEv0001StandLoop), TorvoTexList(), 1.0f, kLoop, 0);
    EV_Wait(30);
    // Three parts play in sequence: the first two once each, the last looping, which holds the
    // pose until the next SetAction however long the voice lines run.
    EV_QueueAction(torvo, GetTorvoEventAction(15, kEv0001TorvoVariant + 1), TorvoTexList(), 2.0f, kOnce, 8);
    EV_QueueAction(torvo, GetTorvoEventAction(15, kEv0001TorvoVariant + 2), TorvoTexList(), 2.0f, kOnce, 15);
    EV_QueueAction(torvo, GetTorvoEventAction(15, kEv0001TorvoVariant + 3), TorvoTexList(), 2.0f, kLoop, 15);
    EV_PlayVoice(kVoiceWow);
    // English lips start with the voice; the Japanese ones start 20 + 5 = 25 frames later, using
    // the same string. The single EV_StopMouth below ends either.
    LipsFor(kEnglishVoices, torvo, kLipsCry);
    EV_Wait(20);
    Ev0001Line(0);
    EV_Wait(5);
    LipsOffFor(kJapaneseVoices, torvo);
    LipsFor(kJapaneseVoices, torvo, kLipsCry);
    EV_Wait(10);
    EV_PlayVoice(kVoiceYeah);
    EV_Wait(30);
    EV_StopMouth(torvo);
    EV_Wait(15);
    EV_MsgClose();

    SetAction(torvo, TorvoAction(kEv0001StandLoop), TorvoTexList(), 1.0f, kLoop, 0);
    CameraCut(kLinear, kEv0001Camera[13]);
    EV_PlaySoundSlot(5, kEv0001Crowd, 1800);
    EV_SoundSlotVolume(5, 80, 120);
    // The same traffic sound runs in two slots started 15 frames apart, so the copies overlap
    // instead of sounding in step. Both keep playing into RunOff, which fades and stops them.
    EV_PlaySoundSlot(3, kTraffic, 1800);
    EV_SoundSlotVolume(3, 100, 60);
    EV_Wait(15);
    EV_PlaySoundSlot(4, kTraffic, 1800);
    EV_SoundSlotVolume(4, 100, 30);
    EV_PlayVoice(kEv0001VoiceHuh);
    // The look target holds across scenes until RunOff calls EV_LookOff.
    EV_LookAtPoint(torvo, kEv0001TorvoLooksAt.x, kEv0001TorvoLooksAt.y, kEv0001TorvoLooksAt.z);
    EV_SetMouthText(torvo, kEv0001LipsHuh);
    EV_Wait(5);
    EV_StopMouth(torvo);
}

// Sends the cars away, brings Torvo down from the roof, plays the greeting and ends on the run.
// Cars, floor, look target and three sound slots are all taken over from the earlier scenes.
void RunOff() {
    Task* torvo = TorvoTask();
    for (int32_t i = 0; i < 3; ++i)
        EV_QueuePath(Car(i), &kCarPaths[i], 1.0f, 0);
    EV_Wait(25);
    CameraCut(kLinear, kEv0001Camera[14]);
    CameraGo(kLinear, 200, kEv0001Camera[15]);
    // The last car follows 25 frames behind the other three, after the cut, so its departure is
    // seen in the new shot.
    EV_QueuePath(Car(3), &kCarPaths[3], 1.0f, 0);
    EV_Wait(30);
    EV_PlaySE(kHorn, 100, 0, 0);
    EV_Wait(30);
    // The looping stand action is cleared first, leaving the pad record to drive him. The same is
    // done before the run at the end.
    EV_ClearActions(torvo);
    EV_PlayPadRecord(0, &kEv0001HopRecord);
    EV_Wait(10);
    // Goes 10 frames after the hops begin, so nothing holds him at roof height any more and he can
    // come down.
    Drop(&g_lowFloor);
    EV_PlaySE(kHorn, 60, 0, 0);
    EV_Wait(30);
    EV_PlaySE(kHorn, 80, 0, 0);
    // The 120-frame fall ends just as slot 5 is stopped, after the two 60-frame waits that follow.
    EV_SoundSlotVolume(5, -80, 120);
    EV_Wait(60);

    EV_FreeObject(&g_cars[0]);
    EV_FreeObject(&g_cars[2]);
    EV_SoundSlotVolume(4, -100, 80);
    EV_SoundSlotVolume(3, -100, 80);
    EV_LookOff(torvo);
    EV_ClearActions(torvo);
    Place(torvo, kTorvoGround);
    CameraCut(kLinear, kEv0001Camera[16]);
    // With 0 frames the aim takes hold at once, on a point 6 above Torvo's position, so it
    // overrides the angles of the cut just made.
    EV_CameraAimEntity(kLinear, 0, torvo, 0.0f, kEv0001AimHeight, 0.0f, 0);
    EV_Wait(60);

    SetAction(torvo, TorvoAction(kEv0001GrinLoop), TorvoTexList(), 0.2f, kLoop, 0);
    EV_StopSoundSlot(5);
    EV_FreeObject(&g_cars[1]);
    EV_FreeObject(&g_cars[3]);
    // The aim must be off before the next cut, or the camera would keep turning to Torvo instead
    // of taking the angles of poses 17 and 18.
    EV_CameraAimOff();
    EV_CameraPerspective(kLinear, 1, kEv0001WidePerspective);
    CameraCut(kLinear, kEv0001Camera[17]);
    CameraGo(kLinear, 90, kEv0001Camera[18]);
    EV_Wait(10);
    EV_PlayVoice(kVoiceHey);
    EV_SetMouthText(torvo, kLipsHey);
    Ev0001Line(1);
    EV_Wait(60);
    EV_StopMouth(torvo);
    EV_MsgClose();
    // Their 80-frame fall started 60 + 10 + 60 = 130 frames earlier, so both are already down.
    EV_StopSoundSlot(3);
    EV_StopSoundSlot(4);

    CameraCut(kLinear, kEv0001Camera[19]);
    CameraGo(kLinear, 90, kEv0001Camera[20]);
    // Here the aim eases in over 60 frames while the camera move takes 90, so the view swings onto
    // Torvo as he leaves. It stays on until the end phase.
    EV_CameraAimEntity(kLinear, 60, torvo, 0.0f, kEv0001AimHeight, 0.0f, 0);
    EV_ClearActions(torvo);
    EV_PlayPadRecord(0, &kEv0001RunRecord);
    Keep(&g_ev0001Fade, EV_CreateFade(kEv0001FadeStep, kEv0001FadeStart, 0.0f, 0.0f, 0.0f));
    EV_Wait(90);
}

// Undoes the setup and releases every slot, including those the scenes have already released, so
// the clean-up does not depend on how far the play phase got.
void Ev0001End() {
    // Set again although Helicopter does so too, because Street switches it off and the setting is
    // not tied to any task of this event.
    SetSparkleDrawOnTop(1);
    EV_CameraEnd();
    EV_ControlOn();
    EV_ResetCharacter(kTorvo);
    EV_FreeSoundSlots();
    // Movers stop before the objects they move are freed below.
    EV_StopMovers();
    Drop(&g_station);
    Drop(&g_ev0001Fade);
    Drop(&g_highFloor);
    Drop(&g_lowFloor);
    Drop(&g_ev0001Sparkle);
    for (TaskHandle& h : g_cars)
        EV_FreeObject(&h);
    EV_FreeObject(&g_heli);
    for (TaskHandle& h : g_ev0001People)
        EV_FreeObject(&h);
}

// The play phase runs the four scenes in order and returns only after their waits have passed, so
// the call spans many frames. Each scene relies on tasks left by the ones before; phases other
// than play and end do nothing.
void ev0001_Main(int32_t phase) {
    if (phase == kEventPhasePlay) {
        Street();
        Helicopter();
        Rooftops();
        RunOff();
    } else if (phase == kEventPhaseEnd) {
        Ev0001End();
    }
}

} // namespace

// A const object at namespace scope is private to its source file by default; this declaration
// gives the header external linkage so other files can refer to it.
extern const EventHeader Event0001Header;
const EventHeader Event0001Header = {ev0001_Main, kEv0001Texlists};
