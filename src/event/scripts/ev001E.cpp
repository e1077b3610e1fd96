// Event 0x01E in the jungle field's act 2: Torvo, alone, vents his anger at Grauvik, looks about and follows
// a drifting light. Story flag 156 is set after the first cut, so the jungle's object that waits for it
// changes within the scene. Play resumes where the scene puts Torvo.
#include "event/event.h"

#include "content/torvoeventart.h"
#include "event/eventprops.h"
#include "event/scripts/torvoscenes.h"
#include "gamestate.h"
#include "lib3d/types.h"
#include "player/charext.h"
#include "sebank.h"

using namespace torvoscenes;

namespace {

constexpr int32_t kEv001ESEBankRow = 82;
// Sets the valid slot numbers to 0 to 4; the scene uses 2 for the wind and 3 for the hum.
constexpr int32_t kEv001ESoundSlots = 5;
constexpr int32_t kEv001ESlotLong = 1800;
constexpr int32_t kChangeFlag = 156;
constexpr int32_t kLightTheme = 95;
constexpr int32_t kEv001ETorvoStand = 1;
constexpr int32_t kEv001ETorvoVariant = 9840;
constexpr int32_t kEv001ERumble = 1335, kEv001ECrash = 1334, kEv001EWind = 1114, kEv001EHum = 760;

constexpr Pose kEv001ETorvoStart = {-569.19f, -0.364f, -592.036f, 10, 32512, 2};
constexpr Pose kEv001ETorvoTurned = {-569.19f, -0.364f, -592.036f, 10, 24000, 2};
// Same numbers as kEv001ETorvoStart: the turn made towards the light is not kept when play
// resumes.
constexpr Pose kEv001ETorvoResume = {-569.19f, -0.364f, -592.036f, 10, 32512, 2};
constexpr VECTOR kLightFrom = {-600.0f, 15.0f, -650.0f};
constexpr VECTOR kLightTo = {-700.0f, 25.0f, -800.0f};
// Entry 2 is used for its angles alone; the camera is not moved to its position.
constexpr Pose kEv001ECamera[] = {
    {-540.0f, 40.0f, -560.0f, 0xE000, 0x2000, 0}, // 0 the jungle from above
    {-550.0f, 20.0f, -570.0f, 0xF000, 0x2400, 0}, // 1
    {-552.0f, 15.0f, -572.0f, 0xF400, 0x2800, 0}, // 2
    {-585.0f, 8.0f, -575.0f, 0xFC00, 0xC000, 0},  // 3 his anger
    {-560.0f, 10.0f, -610.0f, 0xFA00, 0x5000, 0}, // 4 lost
    {-565.0f, 12.0f, -615.0f, 0xFA00, 0x5400, 0}, // 5
    {-590.0f, 6.0f, -600.0f, 0xFE00, 0xB000, 0},  // 6 looking about
    {-592.0f, 7.0f, -604.0f, 0xFE00, 0xB400, 0},  // 7
    {-540.0f, 30.0f, -600.0f, 0xF000, 0x6000, 0}, // 8
    {-545.0f, 30.0f, -610.0f, 0xF000, 0x7000, 0}, // 9
    {-550.0f, 32.0f, -620.0f, 0xF000, 0x8000, 0}, // 10
    {-575.0f, 8.0f, -580.0f, 0xFC00, 0x9000, 0},  // 11 the light
    {-580.0f, 12.0f, -600.0f, 0xF800, 0x9400, 0}, // 12
    {-590.0f, 14.0f, -620.0f, 0xF800, 0x9800, 0}, // 13
    {-600.0f, 16.0f, -640.0f, 0xF800, 0x9C00, 0}, // 14
    {-560.0f, 20.0f, -620.0f, 0xF400, 0x8000, 0}, // 15 a fixed view
};

// The light's drift: a point every few frames from the bush to the trees, at speed 0.2.
constexpr int32_t kDriftPoints = 40;
// Fills the path at compile time: a straight line from kLightFrom to kLightTo with a small up and
// down laid over the height. Point 4, for example, has t = 4/39 and a bob of 2, which gives about
// (-610.3, 18.0, -665.4).
struct Drift {
    ScriptMovePoint points[kDriftPoints];
    constexpr Drift() : points{} {
        for (int32_t i = 0; i < kDriftPoints; ++i) {
            // Dividing by the count less one makes t reach exactly 1 at the last point; it also
            // means the path needs at least two points.
            const float t = static_cast<float>(i) / static_cast<float>(kDriftPoints - 1);
            // A triangle wave with a period of eight points: 0, 0.5, 1, 1.5, 2, 1.5, 1, 0.5. It
            // starts at 0, so the path begins exactly at kLightFrom, but point 39 still has 0.5,
            // so it ends at height 25.5.
            const float bob = (i % 8 < 4 ? i % 4 : 4 - i % 4) * 0.5f;
            points[i] = ScriptMovePoint{0,
                                        0,
                                        0,
                                        0,
                                        kLightFrom.x + t * (kLightTo.x - kLightFrom.x),
                                        kLightFrom.y + t * (kLightTo.y - kLightFrom.y) + bob,
                                        kLightFrom.z + t * (kLightTo.z - kLightFrom.z)};
        }
    }
};
constexpr Drift kEv001EDrift;
constexpr ScriptMovePath kEv001EDriftPath = {kDriftPoints, kEv001EDrift.points};

// Subtitles.
const char* const kEv001EJapanese[] = {"\007Grauvik no yarou! Zettai yurusanee!", "\007...Koko wa doko da?",
                                       "\007N? Nanda, are wa?", "\007Hikari ga... ugoite iru?",
                                       "\007Oikakete miru ka!"};
const char* const kEv001EEnglish[] = {"\007That Grauvik! I'll never forgive him!", "\007...Where am I?",
                                      "\007Huh? What's that?", "\007A light... moving?",
                                      "\007I'll go after it!"};
const char* const kEv001EFrench[] = {"\007Ce Grauvik ! Je ne lui pardonnerai jamais !", "\007...Ou suis-je ?",
                                     "\007Hein ? Qu'est-ce que c'est ?", "\007Une lumiere... qui bouge ?",
                                     "\007Je vais la suivre !"};
const char* const kEv001ESpanish[] = {"\007Ese Grauvik! Nunca se lo perdonare!", "\007...Donde estoy?",
                                      "\007Eh? Que es eso?", "\007Una luz... que se mueve?",
                                      "\007Voy a seguirla!"};
const char* const kEv001EGerman[] = {"\007Dieser Grauvik! Das verzeihe ich ihm nie!", "\007...Wo bin ich?",
                                     "\007Hm? Was ist das?", "\007Ein Licht... das sich bewegt?",
                                     "\007Ich folge ihm!"};
const EventSubtitleTable kEv001ESubtitles = {
    {kEv001EJapanese, kEv001EEnglish, kEv001EFrench, kEv001ESpanish, kEv001EGerman, nullptr}, 5};

// Just the closing null pair: the scene loads no texture archive of its own.
const EventTexlistEntry kEv001ETexlists[] = {{nullptr, nullptr}};

// Slot variables.
TaskHandle g_ev001ELight;

void Ev001ELine(int32_t n) {
    EV_ShowMsg(EV_SubtitleLine(&kEv001ESubtitles, n));
}
// Labels are offsets from the variant base, so label 7 asks for 9847. Mind the order: the label
// comes first here, the frame count first in GetTorvoEventAction.
ACTION* Ev001ET(int32_t label, int32_t frames) {
    return GetTorvoEventAction(frames, kEv001ETorvoVariant + label);
}
// Writes straight into the story progress. Ev001EEnd does not restore it, so the 1 set during the
// scene remains afterwards.
void ChangeFlag(uint8_t value) {
    GetStoryProgress().eventFlags[kChangeFlag] = value;
}

// First part: opens on the jungle, shows Torvo's outburst and starts the wind in slot 2, which
// plays on through LookingAbout until Ev001ETheLight stops it.
void Anger() {
    g_ev001ELight = {};
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_ResetCharacter(kTorvo);
    LoadSEBank(kEv001ESEBankRow);
    EV_AllocSoundSlots(kEv001ESoundSlots);
    // Cleared first so that setting it to 1 after the cut is a real change even if the flag was
    // already set; the one-frame wait between lets the 0 be seen.
    ChangeFlag(0);
    Task* torvo = TorvoTask();
    Place(torvo, kEv001ETorvoStart);
    EV_CameraPerspective(kEased, 1, 16384);
    EV_Wait(1);

    CameraCut(kEased, kEv001ECamera[0]);
    ChangeFlag(1);
    // Zoom and move are given 180 frames, but the two turns take 55 and 85, so the next cut comes
    // after 140 with both still under way.
    EV_CameraPerspective(kEased, 180, 10741);
    CameraMoveTo(kEased, 180, kEv001ECamera[1]);
    EV_CameraTurn(kLinear, 55, kEv001ECamera[1].ax, kEv001ECamera[1].ay, kEv001ECamera[1].az);
    EV_Wait(55);
    EV_CameraTurn(kLinear, 85, kEv001ECamera[2].ax, kEv001ECamera[2].ay, kEv001ECamera[2].az);
    // This wait and the 18 after the rumble make up the 85 frames of the turn, so the sound starts
    // 18 frames before the turn ends.
    EV_Wait(67);

    EV_PlaySE(kEv001ERumble, -20, 0, 0);
    EV_Wait(18);

    Place(torvo, kEv001ETorvoStart);
    QueueTorvoAction(Ev001ET(7, 70), 0.8f, kOnce, 0);
    CameraCut(kEased, kEv001ECamera[3]);
    EV_Wait(5);
    EV_CameraTurn(kEased, 30, kEv001ECamera[3].ax, kEv001ECamera[3].ay + 0x0400, kEv001ECamera[3].az);
    EV_Wait(25);
    EV_PlaySE(kEv001ECrash, 0, 0, 0);
    // Waits for the queued action to finish, but with a limit, so an action that does not end
    // cannot stall the scene.
    WaitActionsAtMost(torvo, kLongestActions);

    QueueTorvoAction(Ev001ET(8, 60), 1.5f, kOnce, 0);
    WaitActionsAtMost(torvo, kLongestActions);
    EV_PlayVoice(582);
    // Two actions are queued in a row: the first plays once and leads into the looped one, which
    // carries the spoken line.
    QueueTorvoAction(Ev001ET(9, 15), 0.5f, kOnce, 14);
    QueueTorvoAction(Ev001ET(10, 15), 0.5f, kLoop, 10);
    EV_Wait(2);
    EV_SetMouthText(torvo, "FAE");
    Ev001ELine(0);
    // Gives the voice just requested one frame to start before EV_WaitVoice asks about it.
    EV_Wait(1);
    EV_WaitVoice();
    EV_Wait(20);

    CameraCut(kLinear, kEv001ECamera[4]);
    CameraGo(kLinear, 100, kEv001ECamera[5]);
    EV_ClearActions(torvo);
    QueueTorvoAction(Ev001ET(11, 15), 0.5f, kLoop, 10);
    EV_Wait(10);
    EV_PlayVoice(583);
    EV_SetMouthText(torvo, "E");
    Ev001ELine(1);
    EV_Wait(30);

    EV_PlaySoundSlot(2, kEv001EWind, kEv001ESlotLong);
    QueueTorvoAction(Ev001ET(2, 15), 0.5f, kLoop, 8);
    EV_MsgClose();
    EV_Wait(30);
}

void LookingAbout() {
    Task* torvo = TorvoTask();
    EV_CameraPerspective(kEased, 1, 7282);
    CameraCut(kLinear, kEv001ECamera[6]);
    CameraMoveTo(kEased, 20, kEv001ECamera[7]);
    // Lets the narrow perspective take effect for a frame; without it the slow change to 12561
    // would replace it straight away.
    EV_Wait(1);
    EV_CameraPerspective(kEased, 65, 12561);
    EV_Wait(23);
    CameraMoveTo(kLinear, 55, kEv001ECamera[6]);
    EV_Wait(75);

    EV_SoundSlotVolume(2, 90, 1);
    CameraCut(kLinear, kEv001ECamera[8]);
    CameraGo(kLinear, 110, kEv001ECamera[9]);
    EV_Wait(110);
    CameraGo(kLinear, 110, kEv001ECamera[10]);
    EV_Wait(110);
    // The way back, the fading of the wind and the wait all take 300 frames, so the three end
    // together.
    CameraGo(kLinear, 300, kEv001ECamera[8]);
    EV_SoundSlotVolume(2, -60, 300);
    EV_Wait(300);

    // Only the angles are needed, as kEv001ETorvoTurned has the same position as the start. He is
    // turned just before the cut, ready for the closer shot.
    EV_SetAngle(torvo, kEv001ETorvoTurned.ax, kEv001ETorvoTurned.ay, kEv001ETorvoTurned.az);
    EV_ClearActions(torvo);
    CameraCut(kLinear, kEv001ECamera[11]);
    CameraGo(kLinear, 40, kEv001ECamera[12]);
    QueueTorvoAction(Ev001ET(12, 15), 0.4f, kLoop, 0);
    Keep(&g_ev001ELight, EV_CreateSparklePoint(kLightFrom.x, kLightFrom.y, kLightFrom.z));
    EV_Wait(20);

    Task* light = TaskFromHandle(g_ev001ELight);
    EV_SetGroundMode(light, 0);
    QueueTorvoAction(TorvoAction(kEv001ETorvoStand), 1.0f, kLoop, 6);
    EV_Wait(20);
    EV_PlayVoice(584);
    Ev001ELine(2);
    EV_Wait(1);
    EV_WaitVoice();
    EV_MsgClose();
}

// Last part: the light drifts off and Torvo decides to follow. It expects the light that
// LookingAbout left in g_ev001ELight.
void Ev001ETheLight() {
    Task* torvo = TorvoTask();
    EV_StopSoundSlot(2);
    SetBGM(kLightTheme);
    EV_PlaySoundSlot(3, kEv001EHum, kEv001ESlotLong);
    // The hum starts at volume 0, stays there for a frame and then moves to -20 over 180 frames.
    EV_SoundSlotVolume(3, 0, 0);
    CameraCut(kEased, kEv001ECamera[12]);
    CameraMoveTo(kLinear, 170, kEv001ECamera[13]);
    EV_Wait(1);
    EV_SoundSlotVolume(3, -20, 180);
    EV_Wait(30);

    // The path begins at kLightFrom, the point where the light was created, so it sets off without
    // a jump.
    EV_QueuePath(TaskFromHandle(g_ev001ELight), &kEv001EDriftPath, 0.2f, 0);
    EV_Wait(150);

    CameraCut(kEased, kEv001ECamera[13]);
    CameraMoveTo(kLinear, 90, kEv001ECamera[14]);
    EV_PlayVoice(585);
    EV_SetMouthText(torvo, "AE");
    Ev001ELine(3);
    EV_Wait(1);
    EV_WaitVoice();
    EV_MsgClose();

    CameraCut(kEased, kEv001ECamera[11]);
    CameraGo(kLinear, 240, kEv001ECamera[14]);
    EV_PlayVoice(586);
    EV_SetMouthText(torvo, "DE");
    Ev001ELine(4);
    EV_WaitVoice();
    // A fixed 180 frames on top of the voice, so the last subtitle stays readable however short
    // the voice is.
    EV_Wait(180);
    EV_MsgClose();
    EV_Wait(20);

    EV_StopSoundSlot(3);
    CameraCut(kEased, kEv001ECamera[12]);
    CameraMoveTo(kLinear, 70, kEv001ECamera[13]);
    EV_Wait(70);
    CameraCut(kEased, kEv001ECamera[14]);
    CameraGo(kLinear, 60, kEv001ECamera[15]);
    EV_Wait(80);
}

// Gives back what the scene took. The light's handle may be empty if play ended before
// LookingAbout created it, so it is tested before the task is destroyed.
void Ev001EEnd() {
    EV_CameraEnd();
    EV_ControlOn();
    Place(TorvoTask(), kEv001ETorvoResume);
    EV_ResetCharacter(kTorvo);
    if (Task* light = TaskFromHandle(g_ev001ELight)) DestroyTask(light);
    g_ev001ELight = {};
    EV_FreeSoundSlots();
    // The camera is no longer the event's here: this cut changes nothing.
    CameraCut(kEased, kEv001ECamera[15]);
    EV_Wait(1);
}

// The order of the three parts is fixed: the wind passes through all of them, and the light is
// made in the second and moved in the third.
void ev001E_Main(int32_t phase) {
    if (phase == kEventPhasePlay) {
        Anger();
        LookingAbout();
        Ev001ETheLight();
    } else if (phase == kEventPhaseEnd) {
        Ev001EEnd();
    }
}

} // namespace

// The extern gives the constant external linkage, which a namespace-scope const lacks by default.
extern const EventHeader Event001EHeader;
const EventHeader Event001EHeader = {ev001E_Main, kEv001ETexlists};
