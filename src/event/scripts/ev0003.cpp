// Event 0x003 in the city's area 4: Kipo's biplane flies in trailing smoke, rolls twice and crashes while
// Torvo watches and calls to Kipo; Torvo then runs off towards the wreck and play resumes where the end
// phase puts him.
#include "event/scripts/ev0003.h"

#include "content/torvoeventart.h"
#include "event/event.h"
#include "event/eventoverlay.h"
#include "event/scripts/torvoscenes.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/trig.h"
#include "objects/spriteeffects.h"
#include "sebank.h"
#include "vibration.h"

#include <cmath>

using namespace torvoscenes;

// Stages a scripted scene in three blocking stretches, Watch, Ev0003Flight and Crash, beside a
// task that flies the plane. Watch creates that task, and Ev0003Flight aims the camera at it
// through g_ev0003Plane. On each call ev0003_PlaneExec moves a parameter along this table, blends
// four neighbouring points with ev0003_CurvePoint, maps the result into the world, works out pitch
// and roll, draws and leaves a puff of smoke. Past the last segment the plane stops drawing,
// though its task stays until Ev0003End deletes it, puts Torvo in place and returns control.
const PlaneCurvePoint ev0003_FlightCurve[kPlaneCurvePoints] = {
    {-2.440f, 0.600f}, {-2.321f, 0.581f}, {-2.202f, 0.562f}, {-2.083f, 0.544f}, {-1.964f, 0.525f},
    {-1.845f, 0.506f}, {-1.726f, 0.487f}, {-1.607f, 0.469f}, {-1.488f, 0.450f}, {-1.368f, 0.431f},
    {-1.249f, 0.412f}, {-1.130f, 0.394f}, {-1.011f, 0.375f}, {-0.892f, 0.356f}, {-0.773f, 0.337f},
    {-0.654f, 0.319f}, {-0.535f, 0.300f}, {-0.416f, 0.252f}, {-0.297f, 0.203f}, {-0.178f, 0.155f},
    {-0.059f, 0.107f}, {0.060f, 0.058f},  {0.179f, 0.010f},  {0.298f, 0.012f},  {0.417f, 0.015f},
    {0.536f, 0.017f},  {0.655f, 0.018f},  {0.775f, 0.019f},  {0.894f, 0.020f},  {1.013f, 0.020f},
    {1.132f, 0.019f},  {1.251f, 0.018f},  {1.370f, 0.017f},  {1.489f, 0.015f},  {1.608f, 0.012f},
    {1.727f, 0.010f},  {1.846f, 0.032f},  {1.965f, 0.054f},  {2.084f, 0.075f},  {2.203f, 0.097f},
    {2.322f, 0.119f},  {2.441f, 0.141f},  {2.560f, 0.163f},  {2.679f, 0.185f},  {2.798f, 0.206f},
    {2.918f, 0.228f},  {3.037f, 0.250f},  {3.156f, 0.225f},  {3.275f, 0.200f},  {3.394f, 0.175f},
    {3.513f, 0.150f},  {3.632f, 0.077f},  {3.751f, 0.003f},  {3.870f, -0.070f},
};

namespace {

constexpr int32_t kEv0003SEBankRow = 74;
constexpr int32_t kEv0003SoundSlots = 3;
constexpr int32_t kEv0003CityTheme = 76;
constexpr int32_t kAlarmTheme = 25;
constexpr int32_t kEv0003StandLoop = 1;
constexpr int32_t kEv0003GrinLoop = 123;
constexpr int32_t kEv0003TorvoVariant = 8210;
constexpr int32_t kEv0003Engine = 1333, kEv0003Crash = 1335;
constexpr int32_t kEv0003VoiceHuh = 402, kVoiceKipo = 414, kVoiceWarn = 415, kEv0003VoiceName = 416;
constexpr const char* kEv0003LipsHuh = "Ha";
constexpr const char* kEv0003LipsKipo = "AreKipo";
constexpr const char* kLipsWarnLong = "KipoAbunaiOchiruzo";
constexpr const char* kLipsWarnShort = "PullUp";
constexpr const char* kLipsName = "Kipo";
constexpr const char* kLipsSigh = "Yare";
// A segment starting at index g reads points g to g + 3 and runs between the middle two. With 54
// points, segment 51 runs from point 52 to point 53, the last one.
constexpr int32_t kLastSegment = 51;
constexpr float kRollStart1 = 8.0f, kRollEnd1 = 16.0f, kRollStart2 = 42.0f, kRollEnd2 = 50.0f;
// Rate and span must multiply to a whole turn: 8 segments x 8192 = 65536. The roll then ends
// level, and setting the angle to 0 afterwards shows no jump.
constexpr float kRollRate = 8192.0f;
constexpr float kSlowSmokeFrom = 22.0f, kSlowSmokeTo = 35.0f;
constexpr float kSmokeSpeed = 0.14f, kSlowSmokeSpeed = 0.52f;
constexpr int16_t kEv0003SmokeEvery = 1;
// Minus two pi, so dividing by it turns radians into 65536ths of a turn with the sign reversed.
constexpr float kEv0003Turn = -6.283184f;
constexpr VECTOR kPropellerAt = {0.0f, 2.8f, -2.6f};
constexpr int32_t kPropellerTurn = 0x4000;
constexpr int32_t kShakeFrames = 3;
// Read in pairs, the swing between neighbouring values goes 3840, 4096, 2560, 2048 and 1024, so
// the shake dies down towards the end.
constexpr int32_t kShakeX[10] = {5120, 1280, 4864, 768, 4352, 1792, 4352, 2304, 4096, 3072};
constexpr int32_t kShakeY = 0x5C00;

// Scene data (the city's area 4 and the sky over the bay).
constexpr Pose kEv0003TorvoWatch = {-300.0f, 0.0f, 1880.0f, 0, 0x4000, 0};
constexpr Pose kTorvoWatch2 = {-330.0f, 0.0f, 1910.0f, 0, 0x3000, 0};
constexpr VECTOR kEv0003SkyPoint = {-200.0f, 150.0f, 2250.0f};
constexpr int32_t kEv0003TorvoFaces = 0x3800;
constexpr Pose kEv0003TorvoResume = {-456.0f, 0.0f, 1963.0f, 0, 59600, 0};
constexpr Pose kEv0003Camera[] = {
    {-320.0f, 12.0f, 1850.0f, 0xFB80, 0x97F5, 0}, // 0 the opening
    {-310.0f, 14.0f, 1860.0f, 0xF552, 0x92E4, 0}, // 1
    {-305.0f, 16.0f, 1858.0f, 0xF569, 0x891B, 0}, // 2
    {-295.0f, 18.0f, 1855.0f, 0xF39D, 0x77F5, 0}, // 3
    {-285.0f, 4.0f, 1860.0f, 0x0C9E, 0x65C8, 0},  // 4 Torvo against the sky
    {-288.0f, 5.0f, 1862.0f, 0x0F01, 0x69FB, 0},  // 5
    {-310.0f, 8.0f, 1895.0f, 0x0000, 0x5A38, 0},  // 6 Torvo sees it
    {-312.0f, 10.0f, 1898.0f, 0xFC3E, 0x57F5, 0}, // 7
    {-315.0f, 14.0f, 1900.0f, 0xF71B, 0x57F5, 0}, // 8
    {-250.0f, 40.0f, 2180.0f, 0x1681, 0xB4E0, 0}, // 9 below the flight
    {-315.0f, 9.0f, 1895.0f, 0xFE15, 0x6000, 0},  // 10 the warning
    {-318.0f, 11.0f, 1898.0f, 0xF8DF, 0x6000, 0}, // 11
    {-360.0f, 30.0f, 1930.0f, 0x0499, 0x54A9, 0}, // 12 the fall
    {-380.0f, 34.0f, 1940.0f, 0x018C, 0x51D3, 0}, // 13
    {-315.0f, 9.0f, 1925.0f, 0xFE15, 0x2000, 0},  // 14 the sigh
    {-312.0f, 11.0f, 1930.0f, 0xFB7A, 0x1DDC, 0}, // 15
    {-320.0f, 20.0f, 1960.0f, 0xF458, 0x080B, 0}, // 16 the run
};

// The record every puff reads each frame (so changing its frame speed changes every live puff).
SpriteEffectParams g_ev0003Smoke = {3.0f, 0.03f, kSmokeSpeed, 0.06f, 0.02f, {}, {}, 0.5f, 0.9f, 0.9f, 0.9f};

// Torvo's run towards the wreck: the stick held forward and turning, two hops, a stop and a short push.
struct WreckRecord {
    // The constructor fills the record from formulas, and the constexpr object below has it built
    // at compile time. Its four ranges cover 98 + 9 + 7 + 6 = 120 entries, the count that
    // kWreckRecord repeats.
    EventPadEntry entries[120];
    constexpr WreckRecord() : entries{} {
        for (int i = 0; i < 98; ++i) {
            // Whole-number division eases the angle from 137 at entry 0 to 90 at entry 97; entry
            // 50 gives 137 - 24 = 113. Values above 127 turn negative in the int8_t cast below but
            // keep the same eight bits.
            const auto angle = static_cast<uint8_t>(137 - (47 * i) / 97);
            // Ramps up through 60, 120, 180 and 240, then varies between 220 and 255. The
            // remainder is at most 35, so the sum still fits the byte.
            const auto strength = static_cast<uint8_t>(i < 4 ? 60 * (i + 1) : 220 + (i * 7) % 36);
            // Entries 63 to 66 leave the value at 0 between the two holds, which makes the second
            // hop a new press and not a longer first one.
            const bool hop = (i >= 41 && i <= 62) || (i >= 67 && i <= 83);
            entries[i] = EventPadEntry{uint8_t(hop ? 4 : 0), int8_t(angle), strength};
        }
        for (int i = 98; i < 107; ++i)
            entries[i] = EventPadEntry{0, 0, 0};
        for (int i = 107; i < 114; ++i)
            entries[i] = EventPadEntry{0, int8_t(uint8_t(96)), 200};
        for (int i = 114; i < 120; ++i)
            entries[i] = EventPadEntry{0, 0, 0};
    }
};
constexpr WreckRecord kEv0003Wreck;
constexpr EventPadRecord kWreckRecord = {kEv0003Wreck.entries, 120};

// Subtitles.
const char* const kEv0003Japanese[] = {"\007Ng?", "\007Are wa... Kipo no hikouki da!",
                                       "\007Oi, Kipo! Abunai, ochiru zo!", "\007Kipo!", "\007Yare yare..."};
const char* const kEv0003English[] = {"\007Huh?", "\007Hey, that's Kipo's plane!",
                                      "\007Kipo! Pull up, you're going to crash!", "\007Kipo!!",
                                      "\007Oh, brother..."};
const char* const kEv0003French[] = {"\007Hein ?", "\007He, c'est l'avion de Kipo !",
                                     "\007Kipo ! Redresse, tu vas t'ecraser !", "\007Kipo !!",
                                     "\007Oh la la..."};
const char* const kEv0003Spanish[] = {"\007Eh?", "\007Oye, es el avion de Kipo!",
                                      "\007Kipo! Sube, que te vas a estrellar!", "\007Kipo!!",
                                      "\007Ay, madre..."};
const char* const kEv0003German[] = {"\007Hm?", "\007He, das ist Kipos Flugzeug!",
                                     "\007Kipo! Zieh hoch, du stuerzt ab!", "\007Kipo!!", "\007Na toll..."};
// The 5 is the number of lines in each language. Ev0003Line passes only a line number, so the
// arrays must agree in order and length.
const EventSubtitleTable kEv0003Subtitles = {
    {kEv0003Japanese, kEv0003English, kEv0003French, kEv0003Spanish, kEv0003German, nullptr}, 5};

TEXNAME g_ev0003PlaneTextures[kTorvoEventArchiveTextures];
TEXLIST g_ev0003PlaneList = {g_ev0003PlaneTextures, kTorvoEventArchiveTextures};
const EventTexlistEntry kEv0003Texlists[] = {{"EV_S_T2C_BODY", &g_ev0003PlaneList}, {nullptr, nullptr}};

// Slot variables.
TaskHandle g_ev0003Plane;
TaskHandle g_ev0003Fade;

// The plane keeps its state inside its TaskWork and owns no separate record, so there is nothing
// to release.
void PlaneDestroy(Task*) {}

// Returns the squared length, without a root. Tangent takes the root of the ratio, so both of its
// inputs must come from here.
float Length(float du, float dv) {
    return du * du + dv * dv;
}

// k = 0.5 x the square root of the ratio of two squared lengths (0 when the second is 0).
float Tangent(float near, float far) {
    return far > 0.0f ? 0.5f * hxSignedSqrt(near / far) : 0.0f;
}

// Steps one frame and wraps to 0 after the last. With 30 frames, 28 goes to 29 and 29 goes back to
// 0. A missing action or motion leaves last at 0, so the result stays at 0.
float AdvanceFrame(float frame, const ACTION* action) {
    const float last = action != nullptr && action->motion != nullptr
                           ? static_cast<float>(action->motion->frameCount) - 1.0f
                           : 0.0f;
    frame += 1.0f;
    return frame > last ? 0.0f : frame;
}

void Ev0003Line(int32_t n) {
    EV_ShowMsg(EV_SubtitleLine(&kEv0003Subtitles, n));
}

// Gives null before ev0003_CreatePlane has run and after ev0003_DeletePlane, since both leave the
// handle empty.
Task* Ev0003Plane() {
    return TaskFromHandle(g_ev0003Plane);
}

// Opening stretch, up to the first subtitle. It leaves the plane flying, the engine sounding in
// slot 0 and the line on screen for Ev0003Flight to carry on from.
void Watch() {
    Task* torvo = TorvoTask();
    g_ev0003Plane = {};
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_ResetCharacter(kTorvo);
    LoadSEBank(kEv0003SEBankRow);
    EV_AllocSoundSlots(kEv0003SoundSlots);
    SetBGM(kEv0003CityTheme);
    Keep(&g_ev0003Fade, EV_CreateFade(1.0f, 0.1f, 0.0f, 0.0f, 0.0f));
    EV_LookOff(torvo);
    EV_CameraPerspective(kEased, 1, 17294);
    Place(torvo, kEv0003TorvoWatch);
    SetAction(torvo, GetTorvoEventAction(30, kEv0003TorvoVariant), TorvoTexList(), 0.7f, kLoop, 0);
    CameraCut(kEased, kEv0003Camera[0]);
    EV_Wait(20);
    // The fade made above is kept running and only its step changes sign, so the same task brings
    // the picture back. At 0.025 a frame, a whole unit takes 40 frames.
    EV_SetFadeStep(TaskFromHandle(g_ev0003Fade), -0.025f);
    EV_Wait(10);

    CameraMoveTo(kLinear, 105, kEv0003Camera[1]);
    EV_Wait(104);
    CameraMoveTo(kLinear, 75, kEv0003Camera[2]);
    EV_Wait(24);
    EV_SetMouthText(torvo, kEv0003LipsHuh);
    EV_Wait(50);
    CameraMoveTo(kLinear, 60, kEv0003Camera[3]);
    EV_Wait(60);

    CameraCut(kEased, kEv0003Camera[4]);
    CameraGo(kLinear, 100, kEv0003Camera[5]);
    EV_Wait(40);

    // The flight starts here and keeps its own pace. The waits from this point through
    // Ev0003Flight are set against it, so changing kPlaneCurveStep or one of the waits moves the
    // plane within the shots.
    ev0003_CreatePlane();
    EV_PlaySoundSlot(0, kEv0003Engine, 1800);
    // Set quiet at once, then raised over 100 frames after a one-frame wait, so the engine seems
    // to draw nearer.
    EV_SoundSlotVolume(0, -60, 0);
    EV_SetMouthText(torvo, kEv0003LipsHuh);
    EV_Wait(1);
    EV_SoundSlotVolume(0, -10, 100);
    EV_Wait(29);

    SetAction(torvo, GetTorvoEventAction(15, kEv0003TorvoVariant + 1), TorvoTexList(), 0.75f, kOnce, 0);
    EV_Wait(10);
    EV_WaitActions(torvo);
    EV_QueueAction(torvo, GetTorvoEventAction(30, kEv0003TorvoVariant + 2), TorvoTexList(), 0.8f, kLoop, 0);
    EV_SetMouthText(torvo, kEv0003LipsHuh);
    EV_PlayVoice(kEv0003VoiceHuh);
    EV_QueueAction(torvo, GetTorvoEventAction(30, kEv0003TorvoVariant + 2), TorvoTexList(), 0.4f, kLoop, 0);
    StopBGM();
    Ev0003Line(0);
    EV_Wait(15);
}

// Films the plane created by Watch and Torvo's calls to it. The engine in slot 0 still sounds from
// Watch; it is panned, made louder and softer here, and stopped in Crash.
void Ev0003Flight() {
    Task* torvo = TorvoTask();
    SetAction(torvo, TorvoAction(kEv0003StandLoop), TorvoTexList(), 1.0f, kLoop, 0);
    Place(torvo, kTorvoWatch2);
    EV_LookAtPoint(torvo, kEv0003SkyPoint.x, kEv0003SkyPoint.y, kEv0003SkyPoint.z);
    EV_CameraPerspective(kEased, 1, 12561);
    SetBGM(kAlarmTheme);
    CameraCut(kLinear, kEv0003Camera[6]);
    EV_SoundSlotPan(0, -128, 0);
    CameraGo(kLinear, 76, kEv0003Camera[7]);
    EV_Wait(1);
    EV_SoundSlotPan(0, 0, 100);
    EV_Wait(46);

    CameraGo(kEased, 100, kEv0003Camera[8]);
    EV_Wait(65);

    CameraCut(kEased, kEv0003Camera[9]);
    // The camera takes its place from the table but its direction from the plane. The aim and the
    // follow are both switched off again before the cut back to Torvo.
    EV_CameraAimEntity(kEased, 1, Ev0003Plane(), 0.0f, 1.0f, 0.0f, 0);
    EV_SoundSlotVolume(0, 0, 0);
    SetAction(torvo, TorvoAction(kEv0003StandLoop), TorvoTexList(), 1.0f, kLoop, 0);
    EV_SetMouthText(torvo, kEv0003LipsKipo);
    EV_CameraFollow(Ev0003Plane());
    EV_PlayVoice(kVoiceKipo);
    Ev0003Line(1);
    EV_LookOff(torvo);
    EV_LookAtPoint(torvo, kEv0003SkyPoint.x, kEv0003SkyPoint.y, kEv0003SkyPoint.z);
    EV_SetAngle(torvo, 0, kEv0003TorvoFaces, 0);
    EV_Wait(33);

    EV_CameraFollowOff();
    // Turns 0x1000, a sixteenth of a turn or 22.5 degrees, on from the angle stored for this shot,
    // so the stored row and the turn stay in step.
    EV_CameraTurn(kEased, 28, kEv0003Camera[9].ax, kEv0003Camera[9].ay + 0x1000, 0);
    EV_Wait(23);
    EV_MsgClose();
    EV_CameraAimOff();

    EV_SoundSlotVolume(0, -10, 0);
    CameraCut(kEased, kEv0003Camera[10]);
    CameraGo(kLinear, 50, kEv0003Camera[11]);
    EV_StopMouth(torvo);
    EV_PlayVoice(kVoiceWarn);
    // The spoken words differ between the voice sets, so each has its own mouth text; the subtitle
    // is chosen separately.
    LipsFor(kJapaneseVoices, torvo, kLipsWarnLong);
    Ev0003Line(2);
    LipsFor(kEnglishVoices, torvo, kLipsWarnShort);
    EV_WaitVoice();
    EV_MsgClose();
    EV_StopMouth(torvo);

    CameraCut(kEased, kEv0003Camera[12]);
    EV_SoundSlotVolume(0, -70, 120);
    CameraGo(kLinear, 110, kEv0003Camera[13]);
    EV_Wait(105);

    EV_LookOff(torvo);
    SetAction(torvo, TorvoAction(kEv0003GrinLoop), TorvoTexList(), 0.5f, kLoop, 6);
    EV_StopMouth(torvo);
    EV_Wait(5);
}

// The impact is shown through sound, vibration and a shaking camera, followed by Torvo's sigh and
// his run.
void Crash() {
    Task* torvo = TorvoTask();
    EV_StopSoundSlot(0);
    StartVibration(0, 10);
    // Ten steps of 2 frames make a shake of 20 frames. Each turn is given 3 frames, so the next
    // one is ordered before that time is up. The tests on i hang other events on this clock:
    // vibration ends at step 5, after 10 frames, and Torvo stops looking up after step 7.
    for (int32_t i = 0; i < 10; ++i) {
        EV_CameraTurn(kLinear, kShakeFrames, kShakeX[i], kShakeY, 0);
        if (i == 0) {
            EV_PlaySoundSlot(1, kEv0003Crash, 1800);
            EV_SoundSlotVolume(1, -20, 0);
        }
        if (i == 5) StartVibration(0, 0);
        EV_Wait(2);
        if (i == 0) EV_SetMouthText(torvo, kLipsName);
        if (i == 7) EV_LookOff(torvo);
    }

    // The crash sound gets the 20 frames of the shake and is cut off before Torvo's voice begins.
    EV_StopSoundSlot(1);
    EV_PlayVoice(kEv0003VoiceName);
    Ev0003Line(3);
    EV_Wait(25);
    LipsFor(kJapaneseVoices, torvo, kLipsName);
    LipsFor(kEnglishVoices, torvo, kLipsName);
    EV_Wait(20);

    SetAction(torvo, TorvoAction(kEv0003StandLoop), TorvoTexList(), 1.0f, kLoop, 0);
    CameraCut(kEased, kEv0003Camera[14]);
    Ev0003Line(4);
    CameraGo(kLinear, 100, kEv0003Camera[15]);
    EV_Wait(5);
    EV_SetMouthText(torvo, kLipsSigh);
    EV_QueueAction(torvo, GetTorvoEventAction(15, kEv0003TorvoVariant + 3), TorvoTexList(), 0.2f, kOnce, 16);
    EV_WaitActions(torvo);
    EV_QueueAction(torvo, TorvoAction(kEv0003StandLoop), TorvoTexList(), 1.0f, kLoop, 16);
    EV_WaitVoice();
    EV_StopMouth(torvo);
    EV_MsgClose();

    CameraCut(kEased, kEv0003Camera[16]);
    // The queued stand loop is cleared so that the recorded pad input can drive Torvo.
    EV_ClearActions(torvo);
    EV_CameraAimEntity(kLinear, 40, torvo, 0.0f, 0.0f, 0.0f, 0);
    EV_PlayPadRecord(0, &kWreckRecord);
    // Waits 103 frames although the record has 120 entries. Where the run takes Torvo doesn't
    // matter to later play, because Ev0003End puts him at a fixed place.
    EV_Wait(103);
}

// Torvo is placed and reset before control returns, so the player takes over from the same spot
// however the scene ended.
void Ev0003End() {
    Task* torvo = TorvoTask();
    Place(torvo, kEv0003TorvoResume);
    EV_ResetCharacter(kTorvo);
    EV_CameraEnd();
    EV_ControlOn();
    ev0003_DeletePlane();
    EV_FreeSoundSlots();
    Drop(&g_ev0003Fade);
}

// The three stretches must run in this order: Watch creates the plane and the sound slots that the
// other two use.
void ev0003_Main(int32_t phase) {
    if (phase == kEventPhasePlay) {
        Watch();
        Ev0003Flight();
        Crash();
    } else if (phase == kEventPhaseEnd) {
        Ev0003End();
    }
}

} // namespace

void ev0003_CreatePlane() {
    g_ev0003Plane = MakeTaskHandle(CreateTask(kTaskFlagTaskWork, 5, ev0003_PlaneInit));
}

void ev0003_DeletePlane() {
    EV_KillTask(TaskFromHandle(g_ev0003Plane));
    g_ev0003Plane = TaskHandle{};
}

// Borrows TaskWork fields for other uses: scale.z and scale.x hold the animation frames of body
// and propeller, scale.y the curve parameter, user0 and user1 the last curve point, and userWord
// the smoke counter. Scale is therefore not a size here, and zero simply means the start.
void ev0003_PlaneInit(Task* task) {
    TaskWork* w = task->work;
    w->userWord = 0;
    w->scale = VECTOR{0.0f, 0.0f, 0.0f};
    w->user0.f = 0.0f;
    w->user1.f = 0.0f;
    w->angle.y = kPlaneYaw;
    w->mode = PlaneFlying;
    task->exec = ev0003_PlaneExec;
    task->display = ev0003_PlaneDisplay;
    task->destructor = PlaneDestroy;
}

void ev0003_PlaneExec(Task* task) {
    TaskWork* w = task->work;
    // The finished plane keeps its task but does no more work, so handles to it still resolve
    // until ev0003_DeletePlane.
    if (w->mode == PlaneFinished) return;
    const TorvoEventArt& art = GetTorvoEventArt();
    w->scale.z = AdvanceFrame(w->scale.z, art.planeBody);
    w->scale.x = AdvanceFrame(w->scale.x, art.planePropeller);
    // The whole part of s picks the segment and the fraction is the position within it; s = 12.25
    // reads points 12 to 15 and lies a quarter of the way from point 13 to point 14.
    const float s = w->scale.y + kPlaneCurveStep;
    const auto g = static_cast<int32_t>(std::floor(s));
    if (g > kLastSegment) {
        w->mode = PlaneFinished;
        return;
    }
    // The last segment reads one point past the table: the last point stands in for it.
    PlaneCurvePoint points[4];
    for (int32_t i = 0; i < 4; ++i)
        points[i] = ev0003_FlightCurve[g + i < kPlaneCurvePoints ? g + i : kPlaneCurvePoints - 1];
    PlaneCurvePoint p{};
    ev0003_CurvePoint(points, &p, s - static_cast<float>(g));
    // The pitch comes from the direction travelled since the last call, which is why user0 and
    // user1 are updated only after it. A step of 0.119 along and 0.019 down gives about +1650
    // units, so a descent turns the angle positive.
    ev0003_CurveToWorld(&w->position, &p);
    w->angle.x =
        static_cast<int32_t>(std::atan2(p.v - w->user1.f, p.u - w->user0.f) * 65536.0f / kEv0003Turn);
    // At s = 12 the first roll stands at 32768, half a turn. The second uses the negative rate and
    // so rolls the other way.
    if (s > kRollStart1 && s < kRollEnd1)
        w->angle.z = static_cast<int32_t>((s - kRollStart1) * kRollRate);
    else if (s > kRollStart2 && s < kRollEnd2)
        w->angle.z = static_cast<int32_t>((s - kRollStart2) * -kRollRate);
    else
        w->angle.z = 0;
    w->user0.f = p.u;
    w->user1.f = p.v;
    w->scale.y = s;
    ev0003_PlaneDisplay(task);
    // With kEv0003SmokeEvery at 1 this passes on each call that reaches it; a larger value would
    // space the puffs out.
    if (++w->userWord >= kEv0003SmokeEvery) {
        w->userWord = 0;
        g_ev0003Smoke.frameSpeed = s > kSlowSmokeFrom && s < kSlowSmokeTo ? kSlowSmokeSpeed : kSmokeSpeed;
        // The shared record must hold the new position before the call below makes a puff from it.
        g_ev0003Smoke.position = w->position;
        CreateSmokeEx(&g_ev0003Smoke);
    }
}

// Draws the body, then the propeller, under one matrix. With no pop between them, the propeller's
// offset and quarter turn are relative to the plane, so it follows each pitch and roll.
void ev0003_PlaneDisplay(Task* task) {
    const TaskWork* w = task->work;
    if (w->mode == PlaneFinished) return;
    const TorvoEventArt& art = GetTorvoEventArt();
    hxPushMatrix(nullptr);
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    if (w->angle.x != 0) hxRotateX(nullptr, w->angle.x);
    if (w->angle.z != 0) hxRotateZ(nullptr, w->angle.z);
    SetTexList(&g_ev0003PlaneList);
    DrawActionPolySortedEx(art.planeBody, w->scale.z, 0, 0);
    hxTranslate(nullptr, kPropellerAt.x, kPropellerAt.y, kPropellerAt.z);
    hxRotateY(nullptr, kPropellerTurn);
    DrawActionEx(art.planePropeller, w->scale.x, 0);
    hxPopMatrix1();
}

// Blends two straight lines, one leaving p1 and one arriving at p2. The weight w falls smoothly
// from 1 to 0 as t rises, so t = 0 gives exactly p1 and t = 1 exactly p2, and neighbouring
// segments join. For u values 0, 1, 2, 3 and t = 0.5 the lines give 1.25 and 1.75, and the blend
// is 1.5.
void ev0003_CurvePoint(const PlaneCurvePoint* points, PlaneCurvePoint* out, float t) {
    const PlaneCurvePoint& p0 = points[0];
    const PlaneCurvePoint& p1 = points[1];
    const PlaneCurvePoint& p2 = points[2];
    const PlaneCurvePoint& p3 = points[3];
    const float d = Length(p2.u - p1.u, p2.v - p1.v);
    const float k1 = Tangent(d, Length(p2.u - p0.u, p2.v - p0.v));
    const float k2 = Tangent(d, Length(p1.u - p3.u, p1.v - p3.v));
    const float w = 2.0f * t * t * t - 3.0f * t * t + 1.0f;
    const float a = t * k1, b = (1.0f - t) * k2;
    out->u = w * (p1.u + a * (p2.u - p0.u)) + (1.0f - w) * (p2.u + b * (p1.u - p3.u));
    out->v = w * (p1.v + a * (p2.v - p0.v)) + (1.0f - w) * (p2.v + b * (p1.v - p3.v));
}

// X and z both depend on u alone, so the flight stays in one upright plane and a fixed yaw is
// enough. Point 1 (-2.321, 0.581) maps to about (1143, 323, 2322) and the last point (3.870,
// -0.070) to about (-1598, 34, 2129).
void ev0003_CurveToWorld(VECTOR* out, const PlaneCurvePoint* point) {
    *out = VECTOR{115.56f - 442.86f * point->u, 64.77f + 443.96f * point->v, 2249.63f - 31.22f * point->u};
}

Task* ev0003_GetPlane() {
    return TaskFromHandle(g_ev0003Plane);
}

// Declared extern first because a const object would otherwise be visible only inside this source
// file.
extern const EventHeader Event0003Header;
const EventHeader Event0003Header = {ev0003_Main, kEv0003Texlists};
