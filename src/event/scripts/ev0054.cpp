// Event 0x054 outside the flying fortress: Kipo flies the changed biplane with Torvo aboard up to the
// fortress and brings it down on the deck with a jolt. Play resumes on the deck.
#include "content/lirraeventart.h"
#include "content/torvoflightart.h"
#include "event/eventprops.h"
#include "event/scripts/kiposcenes.h"
#include "sebank.h"
#include "vibration.h"

using namespace kiposcenes;

namespace {

constexpr int32_t kSEBankRow = 85;
constexpr int32_t kSoundSlots = 2;
constexpr int32_t kSlotLong = 1800;
constexpr int32_t kScramble = 78;
constexpr int32_t kCreak = 1325;
constexpr int32_t kPlayerPort = 0;
constexpr int32_t kJoltLength = 5;
constexpr int32_t kSparkSlot = 0, kSparkFrames = 8;
constexpr int32_t kFirstVoice = 826;

constexpr Pose kKipoStart = {100.0f, 570.0f, -673.0f, 0, 0, 0};
constexpr Pose kKipoResume = {0.0f, 700.0f, -1078.0f, 0, 0, 0};
constexpr Pose kPlaneStart = {-1125.79f, 1232.1f, -2274.44f, -1323 & 0xFFFF, 12861, -3844 & 0xFFFF};
constexpr VECTOR kDeckEdge = {-18.0f, 712.0f, -1090.0f};
constexpr Pose kFirstShot = {-1145.26f, 1252.15f, -2293.41f, 59957, 41447, 65024};
constexpr Pose kBehind = {-994.0f, 1207.84f, -2219.0f, 59701, 42215, 64512};
constexpr Pose kAlongside = {-480.07f, 1029.05f, -1917.0f, 59701, 8167, 65024};
constexpr VECTOR kAlongsideTo = {-495.889f, 1025.03f, -1782.9f};
constexpr VECTOR kApproachFrom = {-65.48f, 704.0f, -1116.46f};
constexpr VECTOR kApproachTo = {-40.73f, 702.0f, -1127.23f};
constexpr Pose kJoltView = {-16.9f, 713.0f, -1063.5f, 571, 35279, 65280};
constexpr Pose kLastView = {-18.0f, 713.68f, -1077.8f, 59, 34255, 65280};

// The climb: a point every few frames from the plane's start to the deck's edge, followed at speed 0.15.
constexpr int32_t kClimbPoints = 80;
struct Climb {
    ScriptMovePoint points[kClimbPoints];
    constexpr Climb() : points{} {
        for (int32_t i = 0; i < kClimbPoints; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(kClimbPoints - 1);
            points[i] = ScriptMovePoint{0,
                                        0,
                                        0,
                                        0,
                                        kPlaneStart.x + t * (kDeckEdge.x - kPlaneStart.x),
                                        kPlaneStart.y + t * (kDeckEdge.y - kPlaneStart.y),
                                        kPlaneStart.z + t * (kDeckEdge.z - kPlaneStart.z)};
        }
    }
};
constexpr Climb kClimb;
constexpr ScriptMovePath kClimbPath = {kClimbPoints, kClimb.points};

constexpr int32_t kLineCount = 7;
const char* const kJapanese[kLineCount] = {"\007Mieta! Are ga Grauvik no yousai da!",
                                           "\007Torvo, shikkari tsukamatte te!",
                                           "\007Makasete!",
                                           "\007Ano kanpan ni oriru yo!",
                                           "\007E? Chotto, hayasugiru nja...?",
                                           "\007Daijoubu, daijoubu!",
                                           "\007Uwaa, tsukkomu!"};
const char* const kEnglish[kLineCount] = {"\007There it is! Grauvik's fortress!",
                                          "\007Hold on tight, Torvo!",
                                          "\007You bet!",
                                          "\007I'm putting her down on that deck!",
                                          "\007Huh? Aren't we a bit fast...?",
                                          "\007It's fine, it's fine!",
                                          "\007Whoa, we're going in!"};
const char* const kFrench[kLineCount] = {"\007La voila ! La forteresse de Grauvik !",
                                         "\007Accroche-toi, Torvo !",
                                         "\007Compte sur moi !",
                                         "\007Je vais me poser sur ce pont !",
                                         "\007Hein ? On ne va pas un peu vite... ?",
                                         "\007Ca va, ca va !",
                                         "\007Waah, on fonce dedans !"};
const char* const kSpanish[kLineCount] = {"\007Ahi esta! La fortaleza de Grauvik!",
                                          "\007Agarrate fuerte, Torvo!",
                                          "\007Claro!",
                                          "\007Voy a aterrizar en esa cubierta!",
                                          "\007Eh? No vamos algo rapido...?",
                                          "\007Tranquilo, tranquilo!",
                                          "\007Uaaa, nos estrellamos!"};
const char* const kGerman[kLineCount] = {"\007Da ist sie! Grauviks Festung!",
                                         "\007Halt dich gut fest, Torvo!",
                                         "\007Na klar!",
                                         "\007Ich lande auf dem Deck da!",
                                         "\007Hae? Sind wir nicht etwas schnell...?",
                                         "\007Keine Sorge, keine Sorge!",
                                         "\007Waah, wir krachen rein!"};
constexpr Subtitles kSubtitles = {{kJapanese, kEnglish, kFrench, kSpanish, kGerman, nullptr}, kLineCount};

TEXNAME g_planeTextures[4];
TEXLIST g_planeList = {g_planeTextures, 4};
const EventTexlistEntry kTexlists[] = {{"EV_OV2CHANGE_WITH_TORVO", &g_planeList}, {nullptr, nullptr}};

TaskHandle g_plane;

Task* Plane() {
    return EV_ObjectOf(&g_plane);
}
const EventSprite* Sparks() {
    static const EventSprite sprite{GetBlastSprite(), kSparkFrames};
    return &sprite;
}

// Line n with its clip; `whole` waits for the clip to end.
void Say(int32_t n, bool whole) {
    EV_PlayVoice(kFirstVoice + n);
    EV_ShowMsg(LineOf(kSubtitles, n));
    EV_Wait(1);
    if (whole) EV_WaitVoice();
}

void TheClimb() {
    g_plane = {};
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    LoadSEBank(kSEBankRow);
    EV_AllocSoundSlots(kSoundSlots);
    SetBGM(kScramble);
    Place(KipoTask(), kKipoStart);
    EV_ResetCharacter(kKipo);
    CameraCut(kFirstShot);
    EV_CreateObject(&g_plane, kKipoStart.x, kKipoStart.y, kKipoStart.z, 0, 0, 0);
    EV_SetGroundMode(Plane(), 0);
    EV_Wait(1);

    Task* plane = Plane();
    Place(plane, kPlaneStart);
    EV_QueueAction(plane, GetTorvoPlaneArt().ov2ChangeAction, &g_planeList, 0.8f, kLoop, 8);
    EV_QueuePath(plane, &kClimbPath, 0.15f, 0);
    EV_CameraFollow(plane);
    EV_Wait(30);

    Say(0, true);
    EV_MsgClose();
    CameraCut(kBehind);
    EV_CameraFollow(plane);
    EV_Wait(10);
    Say(1, true);
    EV_MsgTextOut();
    EV_PlayVoice(kFirstVoice + 2);
    EV_ShowMsg(LineOf(kSubtitles, 2));
    EV_CameraFollowOff();
    EV_Wait(30);
    Say(3, true);
    Say(4, false);
    CameraCut(kAlongside);
    EV_CameraAimEntity(kEased, 1, plane, 0.0f, 0.0f, 0.0f, 0);
    EV_CameraMove(kEased, 150, kAlongsideTo.x, kAlongsideTo.y, kAlongsideTo.z);
    Say(5, false);
    Say(6, true);
}

void TheLanding() {
    Task* plane = Plane();
    EV_CameraAimOff();
    EV_CameraMove(kLinear, 0, kApproachFrom.x, kApproachFrom.y, kApproachFrom.z);
    EV_CameraAimEntity(kLinear, 0, plane, 0.0f, 2.2f, 0.0f, 65280 - 65536);
    EV_CameraMove(kLinear, 147, kApproachTo.x, kApproachTo.y, kApproachTo.z);
    EV_Wait(62);
    EV_PlaySoundSlot(1, kCreak, kSlotLong);
    EV_SoundSlotVolume(1, 120, 1);
    EV_Wait(85);
    EV_AttachEffect(plane, kSparkSlot, 0.0f, -13.0f, 0.0f, Sparks());
    EV_SetEffectColor(kSparkSlot, 0.5f, 0.3f, 0.5f, 0.6f);
    StartVibration(kPlayerPort, kJoltLength);
    EV_CameraAimOff();
    CameraGo(kLinear, 80, kJoltView);
    EV_MsgClose();
    EV_StopSoundSlot(1);
    EV_DeleteEffectSlot(kSparkSlot);
    EV_QueueAction(plane, GetTorvoPlaneArt().ov2ChangeAction, &g_planeList, 0.1f, kLoop, 8);
    EV_Wait(70);
    CameraGo(kLinear, 50, kLastView);
    EV_Wait(1);
}

void End() {
    EV_ResetCharacter(kKipo);
    EV_CameraEnd();
    EV_ControlOn();
    Place(KipoTask(), kKipoResume);
    EV_ClearPaths(Plane());
    EV_FreeObject(&g_plane);
    EV_DeleteEffectSlot(kSparkSlot);
    EV_FreeSoundSlots();
}

} // namespace

void ev0054_main(int32_t phase) {
    if (phase == kEventPhasePlay) {
        TheClimb();
        TheLanding();
    } else if (phase == kEventPhaseEnd) {
        End();
    }
}

extern const EventHeader Event0054Header;
const EventHeader Event0054Header = {ev0054_main, kTexlists};
