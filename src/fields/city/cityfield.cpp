/*
 * Runs the city field through two tasks that step through the same four modes, one per call. The
 * master task sets up an area, the background task handles lights, clipping and backdrop; each
 * keeps the area it last set up in its own userWord and returns to area set-up when the act word
 * differs. In the hotel area the background task also follows the camera's zone, which the light
 * choice reads from g_hotelZone. Entrances and clip entries come from tables indexed by area, with
 * the index checked before the lookup. The delayed music runs as a task of its own.
 */
#include "fields/city/cityfield.h"

#include "collision/camera.h"
#include "collision/camerastate.h"
#include "content/city.h"
#include "event/event.h"
#include "fenwold/debugtext.h"
#include "fields/city/cityhints.h"
#include "fields/city/cityhoteldoors.h"
#include "fields/city/citypeople.h"
#include "fields/city/cityscenery.h"
#include "fields/city/citytraffic.h"
#include "fields/fieldclip.h"
#include "gamestate.h"
#include "leveltables.h"
#include "lib3d/controlflags.h"
#include "lib3d/drawstate.h"
#include "lib3d/levelfog.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "music.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "render/stagelights.h"
#include "soundqueue.h"
#include "stageload.h"
#include "task.h"

namespace {

// The master and background tasks' modes.
enum : uint8_t { kFieldSetup = 0, kFieldAreaSetup = 1, kFieldRunning = 2, kFieldAreaChanged = 3 };

// The lights are looked up under level 26 whichever of the city's levels is running.
constexpr int32_t kLightsLevel = 26;
constexpr int32_t kCameraStartArea = 4;
constexpr int32_t kSettleAction = 24;
constexpr int32_t kSignArea = 1, kSilentArea = 2, kHotelArea = 4, kPanelArea = 5;
constexpr int32_t kHeldSoundPriority = 8;
constexpr int32_t kArea2Sound = 547, kArea4Sound = 1071;
constexpr int32_t kArea5Voice = 1575;
constexpr int16_t kMusicDelay = 10;
constexpr int32_t kMusicTaskLevel = 0;
constexpr float kBackdropFarMargin = 1000.0f;
constexpr uint32_t kSkyCtrlSet = 0x2, kSkyCtrlClear = 0x40;
constexpr int32_t kClipSettings = 3;
constexpr int32_t kSignedQuarter = 0x3FFF;
// The background gradient by time of day (all three corners alike).
constexpr int32_t kSkyColours[3] = {0x18DCF0, 0x780000, 0x00001E};

constexpr VECTOR kUnitScale{1.0f, 1.0f, 1.0f};
constexpr VECTOR kArea3Scale{0.7911f, 0.9694f, 0.9687f};

// Builds an entry with both near clips fixed at -1. Distances here are negative, so a larger
// magnitude reaches farther.
constexpr FieldClipEntry Clip(float fogNear, float fogFar, uint32_t colour, uint32_t on, float backFar,
                              float viewFar, VECTOR scale = kUnitScale) {
    return FieldClipEntry{{fogNear, fogFar, colour, on}, -1.0f, backFar, -1.0f, viewFar, scale};
}

// The first index is the area, the second the clip setting. In area 2 the fog distances of
// settings 1 and 2 are 0.5 and 0.3 times those of setting 0: -1199, -599.5, -359.7.
constexpr FieldClipEntry kClipEntries[kQMAreas][kClipSettings] = {
    {Clip(-375.0f, -3030.0f, 0xFFD1D1D1u, 1, -2500.0f, -1450.0f),
     Clip(-375.0f, -3030.0f, 0xFFD1D1D1u, 1, -2500.0f, -1450.0f),
     Clip(-375.0f, -3030.0f, 0xFFD1D1D1u, 1, -2500.0f, -1450.0f)},
    {Clip(-315.0f, -4080.0f, 0xFFCECEC6u, 0, -5600.0f, -950.0f),
     Clip(-157.5f, -2040.0f, 0xFFCECEC6u, 0, -5600.0f, -950.0f),
     Clip(-94.5f, -1224.0f, 0xFFCECEC6u, 0, -5600.0f, -950.0f)},
    {Clip(-1.0f, -1199.0f, 0xFF292722u, 1, -1000.0f, -500.0f),
     Clip(-0.5f, -599.5f, 0xFF292722u, 1, -1000.0f, -500.0f),
     Clip(-0.3f, -359.7f, 0xFF292722u, 1, -1000.0f, -500.0f)},
    {Clip(-250.0f, -49000.0f, 0xFF5E84DDu, 1, -30000.0f, -10000.0f, kArea3Scale),
     Clip(-150.0f, -38500.0f, 0xFF5E84DDu, 1, -30000.0f, -5000.0f, kArea3Scale),
     Clip(-75.0f, -38000.0f, 0xFF5E84DDu, 1, -30000.0f, -3000.0f, kArea3Scale)},
    {Clip(-100.0f, -5000.0f, 0xFF9F9FABu, 1, -2880.0f, -2220.0f),
     Clip(-100.0f, -5000.0f, 0xFF9F9FABu, 1, -2880.0f, -1110.0f),
     Clip(-100.0f, -5000.0f, 0xFF9F9FABu, 1, -2880.0f, -666.0f)},
    {Clip(-25.0f, -2036.0f, 0xFFF4F4D5u, 0, -1000.0f, -200.0f),
     Clip(-25.0f, -2036.0f, 0xFFF4F4D5u, 0, -1000.0f, -200.0f),
     Clip(-25.0f, -2036.0f, 0xFFF4F4D5u, 0, -1000.0f, -200.0f)},
};

// Angles are the 16-bit values; several are kept sign-extended.
constexpr int32_t Angle(uint32_t a) {
    // Values from 0x8000 up turn negative: 0xE000 becomes -8192, an eighth of a turn the other
    // way, and 0x8000 becomes -32768.
    return static_cast<int16_t>(static_cast<uint16_t>(a));
}
constexpr QMEntrance kArea0[] = {{270.0f, 4.0f, 277.0f, Angle(0x4000)},
                                 {510.0f, 0.0f, 880.0f, Angle(0x8000)},
                                 {475.0f, 0.0f, 636.0f, Angle(0x8000)}};
constexpr QMEntrance kArea1[] = {{15.0f, 66.0f, 1365.0f, Angle(0xAD16)},
                                 {-610.0f, 0.0f, 914.0f, Angle(0x2000)},
                                 {-444.0f, 0.0f, 1510.0f, Angle(0xE000)},
                                 {-109.0f, 140.0f, 1196.0f, Angle(0x8000)}};
constexpr QMEntrance kArea2[] = {{397.0f, -55.0f, 994.0f, Angle(0x4000)}};
constexpr QMEntrance kArea3[] = {
    {62.7f, 0.0f, 1454.3f, Angle(0x2D1B)},   {451.0f, 0.0f, 1016.0f, Angle(0x5556)},
    {400.0f, 45.0f, 1459.0f, Angle(0x4000)}, {-152.0f, 0.0f, 1685.0f, 0},
    {587.0f, 50.0f, 1772.0f, Angle(0x8000)}, {451.0f, 12.0f, 1370.0f, Angle(0x8000)},
    {156.0f, 10.0f, 1862.0f, Angle(0xAD00)}};
constexpr QMEntrance kArea4[] = {{-380.0f, 0.0f, 1856.0f, Angle(0x4000)},
                                 {-280.0f, 0.0f, 1681.0f, Angle(0x8000)},
                                 {-474.0f, 0.0f, 2052.0f, Angle(0x6000)},
                                 {-370.0f, 0.0f, 1635.0f, Angle(0x4000)},
                                 {-380.0f, 0.0f, 1700.0f, 0},
                                 {-380.0f, 0.0f, 1665.0f, 0}};
constexpr QMEntrance kArea5[] = {{668.6f, 50.0f, 1772.0f, 0},
                                 {794.0f, 50.0f, 1772.0f, Angle(0x8000)},
                                 {757.0f, 50.0f, 1726.0f, Angle(0x4000)}};

struct EntranceList {
    const QMEntrance* records;
    int32_t count;
};
// The count is deduced from the array, so adding a start record needs no second edit.
template <size_t N> constexpr EntranceList List(const QMEntrance (&a)[N]) {
    return {a, static_cast<int32_t>(N)};
}
// One list per area, in area order; none may be empty, because QMFieldEntranceStart falls back to
// record 0.
constexpr EntranceList kEntrances[kQMAreas] = {List(kArea0), List(kArea1), List(kArea2),
                                               List(kArea3), List(kArea4), List(kArea5)};

// The hotel zone last applied to area 4's lights (-1: forgotten); the light choice reads it.
int32_t g_hotelZone = -1;

int32_t CurrentArea() {
    return GetGameState().act & 0xFF;
}

// Limits ClipLevel to a column of kClipEntries: -1 gives 0, 5 gives 2.
int32_t ClipSetting() {
    return ClipLevel < 0 ? 0 : ClipLevel >= kClipSettings ? kClipSettings - 1 : ClipLevel;
}

// Handed to SetLightPlaceQuery as the callback; it turns the forgotten zone -1 into place 0.
int32_t HotelPlace() {
    return g_hotelZone < 0 ? 0 : g_hotelZone;
}

void SetLightsAndColours(int32_t timeOfDay) {
    SetStageLightsFor(kLightsLevel, CurrentArea());
    const int32_t colour = kSkyColours[timeOfDay >= 0 && timeOfDay < 3 ? timeOfDay : 0];
    SetBackgroundColor(colour, colour, colour);
}

void BackgroundDestructor(Task*) {
    g_hotelZone = -1;
    SuspendFog();
}

// Stores the time of day in userByte for the colours and the backdrop, so a change of time shows
// there after the next area set-up. The zone goes back to -1 so that the first running call in the
// hotel area sees a difference and applies the lights for the real zone.
void BackgroundSetup(Task* task) {
    TaskWork* w = task->work;
    w->userByte = static_cast<uint8_t>(GetTimeOfDay());
    w->userWord = static_cast<int16_t>(CurrentArea());
    SetLightsAndColours(w->userByte);
    g_hotelZone = -1;
    QMFieldApplyClipEntries();
}

} // namespace

const QMEntrance* QMFieldEntranceTable(int32_t area, int32_t* count) {
    if (area < 0 || area >= kQMAreas) {
        *count = 0;
        return nullptr;
    }
    *count = kEntrances[area].count;
    return kEntrances[area].records;
}

// Checks the area first, then the entrance against that area's count. Area 2 has one record, so
// entrance 3 there starts at record 0; area 9 starts at area 0, record 0.
void QMFieldEntranceStart(TaskWork* work) {
    int32_t area = CurrentArea();
    int32_t entrance = GetEntrance(0) & 0xFF;
    if (area >= kQMAreas) {
        DebugPrintf("QMFieldEntranceStart: area %d has no entrances; area 0 entrance 0\n",
                    static_cast<int>(area));
        area = 0;
        entrance = 0;
    }
    int32_t count = 0;
    const QMEntrance* list = QMFieldEntranceTable(area, &count);
    if (entrance >= count) {
        DebugPrintf("QMFieldEntranceStart: area %d has no entrance %d; entrance 0\n", static_cast<int>(area),
                    static_cast<int>(entrance));
        entrance = 0;
    }
    const QMEntrance& e = list[entrance];
    work->position = {e.x, e.y, e.z};
    work->angle = {0, e.angleY, 0};
}

// An area change takes three calls: one notices the new act word, the next starts the event
// actors, the third runs QMFieldActSetup. First entry goes through kFieldSetup instead and reaches
// the area set-up on the second call.
void QMFieldMasterExec(Task* task) {
    TaskWork* w = task->work;
    switch (w->mode) {
    case kFieldSetup:
        w->userWord = static_cast<int16_t>(CurrentArea());
        task->destructor = EmptyFunction;
        QMPeopleSetup();
        CameraSetStartArea(kCameraStartArea);
        SetPlayerCarryType(0, 0);
        w->mode = kFieldAreaSetup;
        break;
    case kFieldAreaSetup:
        QMFieldActSetup(task);
        w->mode = kFieldRunning;
        break;
    case kFieldRunning:
        if (CurrentArea() != w->userWord) w->mode = kFieldAreaChanged;
        break;
    case kFieldAreaChanged:
        // The old area's hint actors give way to the new area's.
        QMFieldEventStart();
        w->mode = kFieldAreaSetup;
        break;
    default:
        w->mode = kFieldSetup;
        break;
    }
}

void QMFieldActSetup(Task* task) {
    const int32_t area = CurrentArea();
    // Without this the running mode would keep comparing with the old area and set the new one up
    // again and again.
    task->work->userWord = static_cast<int16_t>(area);
    ForcePlayerAction(0, kSettleAction);
    SetPlayerVelocity(0, 0.0f, 0.0f, 0.0f);
    if (area != kSilentArea) {
        Task* music = CreateTask(kTaskFlagTaskWork, kMusicTaskLevel, QMFieldMusicDelayExec);
        if (music != nullptr) {
            music->work->user0.i = kQMMusic;
            music->work->userWord = kMusicDelay;
        }
    } else {
        CreateBGMTask();
    }
    QMFieldApplyTimeOfDay();
    // Has to come before the switch, since the held sounds of areas 2 and 4 start there and would
    // be cut off.
    StopAllSE();
    switch (area) {
    case 0:
        QMTrafficStart(area);
        break;
    case kSignArea:
        QMArea1LightsStart();
        break;
    case kSilentArea:
        QMTextureHoldStart(0);
        FreeBGMTask();
        PlaySEHeld(kArea2Sound, nullptr, kHeldSoundPriority, 0);
        break;
    case 3:
        QMTrafficStart(area);
        for (int32_t hold : {1, 2, 3})
            QMTextureHoldStart(hold);
        QMFieldSetupSea();
        break;
    case kHotelArea:
        for (int32_t hold : {4, 5, 6})
            QMTextureHoldStart(hold);
        PlaySEHeld(kArea4Sound, nullptr, kHeldSoundPriority, 0);
        QMFieldSetupSea();
        break;
    case kPanelArea:
        CameraAllowFree(0);
        QMArea5PanelsStart();
        break;
    default:
        break;
    }
}

void QMFieldMusicDelayExec(Task* task) {
    TaskWork* w = task->work;
    if (--w->userWord >= 0) return;
    if (EV_CheckListedEvent() != 0) SwitchBGM(w->user0.i);
    // The voice does not depend on the event test above, and the area is read now rather than when
    // the task was created.
    if (CurrentArea() == kPanelArea) PlayVoice(kArea5Voice);
    DestroyTask(task);
}

void QMFieldBackgroundExec(Task* task) {
    TaskWork* w = task->work;
    switch (w->mode) {
    case kFieldSetup:
        w->userWord = static_cast<int16_t>(CurrentArea());
        QMFieldApplyClipEntries();
        SetLightPlaceQuery(HotelPlace);
        task->destructor = BackgroundDestructor;
        task->display = QMFieldSkyDraw;
        w->mode = kFieldAreaSetup;
        break;
    case kFieldAreaSetup:
        BackgroundSetup(task);
        w->mode = kFieldRunning;
        break;
    case kFieldRunning:
        if (CurrentArea() != w->userWord) {
            // This call ends without drawing the backdrop; the new area's tables are applied two
            // calls later.
            w->mode = kFieldAreaChanged;
            break;
        }
        if (CurrentArea() == kHotelArea) {
            const int32_t zone = QMFieldHotelZone();
            if (zone != g_hotelZone) {
                // Written before the lights are applied, because their choice reads the zone
                // through HotelPlace; the other order would light for the old zone.
                g_hotelZone = zone;
                SetLightsAndColours(w->userByte);
            }
        }
        QMFieldSkyDraw(task);
        break;
    case kFieldAreaChanged:
        w->mode = kFieldAreaSetup;
        break;
    default:
        w->mode = kFieldSetup;
        break;
    }
}

void QMFieldApplyClipEntries() {
    const int32_t area = CurrentArea();
    // An area past the tables keeps the settings already in force.
    if (area >= kQMAreas) return;
    const FieldClipEntry& e = kClipEntries[area][ClipSetting()];
    ApplyFieldClip(e, kBackdropFarMargin);
}

void QMFieldSkyDraw(Task* task) {
    if (CameraTaskWork == nullptr) return;
    const uint32_t saved = hxGetControlFlags();
    hxSetControlFlags((saved | kSkyCtrlSet) & ~kSkyCtrlClear);
    SetNearFarClip(StageViewSettings.skyClipNear, StageViewSettings.skyClipFar);
    SuspendFog();
    SetTexList(GetCityBackdropTexList());
    const VECTOR& at = CameraTaskWork->position;
    const VECTOR& s = StageViewSettings.skyScale;
    hxPushCurrentMatrix();
    // The backdrop follows the camera in x and z but stays at height 0, so climbing shifts the
    // view against it.
    hxTranslate(nullptr, at.x, 0.0f, at.z);
    hxScale(nullptr, s.x, s.y, s.z);
    if (OBJECT* backdrop = GetCityBackdrop(task->work->userByte)) DrawObject(backdrop);
    hxScale(nullptr, 1.0f, 1.0f, 1.0f);
    hxPopMatrix1();
    RestoreFog();
    SetNearFarClip(StageViewSettings.clipNear, StageViewSettings.clipFar);
    hxSetControlFlags(saved);
    // Queued after fog, clip and flags are back, so that this call does not run under the
    // backdrop's settings.
    QMFieldQueueSeaStrips();
}

// The first test that fits decides. At x -380, z 1800 with the door open, a camera angle of 0xE000
// reads as -8192 and gives 2, while 0x8000 reads as -32768 and gives 1; with the door shut both
// give 2.
int32_t QMHotelZoneFor(const TaskWork* camera, int32_t poolDoor) {
    if (camera == nullptr) return 0;
    const float x = camera->position.x, z = camera->position.z;
    if (z < kQMHotelInteriorZ) return 2;
    if (z >= kQMHotelDoorwayEndZ) return 0;
    if (!(x > kQMHotelDoorwayMinX && x < kQMHotelDoorwayMaxX)) return 0;
    if (poolDoor == 0) return 2;
    // The cast drops whole turns and folds the angle into -32768 to 32767, so one range covers
    // both sides of 0.
    const int32_t y = static_cast<int16_t>(camera->angle.y);
    return y >= -kSignedQuarter && y <= kSignedQuarter ? 2 : 1;
}

int32_t QMFieldHotelZone() {
    return QMHotelZoneFor(CameraTaskWork, QMPoolDoorState());
}
