// Event 0x023 in the jungle field's act 2: Torvo comes to out of a white glare, sees Grauvik's hover vehicle
// pass overhead and runs after it. Play resumes where the scene puts him.
#include "event/event.h"

#include "content/torvoeventart.h"
#include "event/eventhovercraft.h"
#include "event/eventoverlay.h"
#include "event/scripts/torvoscenes.h"
#include "sebank.h"

using namespace torvoscenes;

namespace {

constexpr int32_t kEv0023SEBankRow = 75;
constexpr int32_t kEv0023SoundSlots = 3;
constexpr int32_t kEv0023SlotLong = 1800;
constexpr int32_t kEv0023Glare = 760, kEv0023Engine = 1335, kEv0023Pass = 1336;
constexpr int32_t kEv0023ChaseTheme = 37;
constexpr int32_t kEv0023TorvoRun = 4;
constexpr int32_t kEv0023TorvoVariant = 9810;
constexpr int32_t kLabelT4 = 4, kLabelT5 = 5, kEv0023LabelT6 = 6, kEv0023LabelT14 = 14, kLabelT16 = 16;
constexpr int32_t kEv0023JetsOn = 1;
// Passed to the craft as a relative turn and also added to the heading in kEv0023CraftFarther:
// 0x9000 - 0x2000 = 0x7000. The move reads only that pose's position, so changing the turn means
// changing this constant.
constexpr int32_t kEv0023CraftTurn = -8192;
constexpr float kEv0023WhiteAtOnce = 1.0f, kEv0023Clears = -1.0f / 60.0f;
constexpr const char* kEv0023DazedLips = "VVVVVVVVVVVVVVVVVVVV";

constexpr Pose kEv0023TorvoStart = {-660.0f, 14.44f, -820.0f, 0, 36035, 0};
// The same spot as his start with another heading, so placing him here turns him without shifting
// him.
constexpr Pose kEv0023TorvoTurned = {-660.0f, 14.44f, -820.0f, 0, 40000, 0};
// Both the goal of his last run and the pose set by Ev0023End, so he stays put when the scene
// hands over.
constexpr Pose kEv0023TorvoResume = {-724.0f, 14.44f, -885.54f, 64338, 36035, 64709};
constexpr Pose kEv0023CraftStart = {-600.0f, 90.0f, -760.0f, 0, 0x9000, 0};
constexpr VECTOR kEv0023CraftFar = {-900.0f, 120.0f, -1100.0f};
constexpr Pose kEv0023CraftFarther = {-1200.0f, 160.0f, -1400.0f, 0, 0x9000 + kEv0023CraftTurn, 0};
constexpr VECTOR kRun1 = {-680.0f, 14.44f, -840.0f};
constexpr VECTOR kRun2 = {-700.0f, 14.44f, -860.0f};
constexpr VECTOR kEv0023HighAbove = {-900.0f, 300.0f, -1100.0f};
// Some poses serve twice. Entry 7 first gives only its angles to a turn and is then cut to whole;
// entries 9 and 10 are glided to during the run and used again for the closing shot.
constexpr Pose kEv0023Camera[] = {
    {-650.0f, 40.0f, -800.0f, 0xD000, 0x9000, 0}, // 0 the glare above him
    {-652.0f, 30.0f, -805.0f, 0xE000, 0x9200, 0}, // 1
    {-640.0f, 22.0f, -830.0f, 0xF800, 0x6000, 0}, // 2 he comes to
    {-645.0f, 24.0f, -835.0f, 0xF000, 0x6800, 0}, // 3 the craft passes
    {-670.0f, 25.0f, -810.0f, 0xF400, 0x9000, 0}, // 4
    {-675.0f, 26.0f, -815.0f, 0xF000, 0x9400, 0}, // 5
    {-690.0f, 24.0f, -830.0f, 0xF400, 0xA000, 0}, // 6 the chase
    {-700.0f, 26.0f, -845.0f, 0xF400, 0xA400, 0}, // 7
    {-710.0f, 28.0f, -860.0f, 0xF400, 0xA800, 0}, // 8
    {-740.0f, 24.0f, -870.0f, 0xF800, 0x5000, 0}, // 9 his resolve
    {-742.0f, 25.0f, -875.0f, 0xF800, 0x5400, 0}, // 10
};

// Subtitles.
const char* const kEv0023Japanese[] = {"\007Uu... ore wa ittai...",
                                       "\007Ima no wa... yume ka?",
                                       "\007Ano oto wa!",
                                       "\007Grauvik no yatsu da!",
                                       "\007Ano yarou, doko e iku tsumori da?",
                                       "\007Nigasu ka yo!"};
const char* const kEv0023English[] = {
    "\007Ugh... what happened to me...",   "\007Was that... a dream?", "\007That sound!", "\007It's Grauvik!",
    "\007Where does he think he's going?", "\007He won't get away!"};
const char* const kEv0023French[] = {"\007Ouh... que m'est-il arrive...",
                                     "\007C'etait... un reve ?",
                                     "\007Ce bruit !",
                                     "\007C'est Grauvik !",
                                     "\007Ou est-ce qu'il va comme ca ?",
                                     "\007Il ne m'echappera pas !"};
const char* const kEv0023Spanish[] = {
    "\007Uf... que me ha pasado...", "\007Ha sido... un sueno?", "\007Ese ruido!", "\007Es Grauvik!",
    "\007Adonde cree que va?",       "\007No se me escapara!"};
const char* const kEv0023German[] = {"\007Uff... was ist passiert...", "\007War das... ein Traum?",
                                     "\007Dieses Geraeusch!",          "\007Das ist Grauvik!",
                                     "\007Wo will der denn hin?",      "\007Der entkommt mir nicht!"};
// The count of 6 matches the lines numbered 0 to 5 in this scene, and each language array must
// hold as many.
const EventSubtitleTable kEv0023Subtitles = {
    {kEv0023Japanese, kEv0023English, kEv0023French, kEv0023Spanish, kEv0023German, nullptr}, 6};

TEXNAME g_ev0023CraftTextures[kTorvoEventArchiveTextures];
TEXLIST g_ev0023CraftList = {g_ev0023CraftTextures, kTorvoEventArchiveTextures};
// The archive's textures go into this list before the null pair ends the table.
const EventTexlistEntry kEv0023Texlists[] = {{"EV_HOVRIK0", &g_ev0023CraftList}, {nullptr, nullptr}};

// Slot variables.
TaskHandle g_ev0023Fade;

void Ev0023Line(int32_t n) {
    EV_ShowMsg(EV_SubtitleLine(&kEv0023Subtitles, n));
}
ACTION* Ev0023T(int32_t label, int32_t frames) {
    return GetTorvoEventAction(frames, kEv0023TorvoVariant + label);
}
// Takes separate mouth letters for the Japanese and English voices, since the two recordings
// differ. It returns when the voice has ended and the mouth is stopped, but leaves the subtitle
// up: the caller closes it or lets the next line replace it.
void Ev0023Say(int32_t voice, int32_t line, const char* japanese, const char* english) {
    Task* torvo = TorvoTask();
    EV_PlayVoice(voice);
    LipsFor(kJapaneseVoices, torvo, japanese);
    LipsFor(kEnglishVoices, torvo, english);
    Ev0023Line(line);
    EV_Wait(1);
    EV_WaitVoice();
    EV_StopMouth(torvo);
}

// Plays from the white-out to Torvo's second line. It leaves the hover vehicle created with its
// jets on, which Ev0023TheChase needs before it can send it off.
void Ev0023ComingTo() {
    g_ev0023Fade = {};
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_ResetCharacter(kTorvo);
    EV_CameraPerspective(kEased, 1, 12743);
    LoadSEBank(kEv0023SEBankRow);
    EV_AllocSoundSlots(kEv0023SoundSlots);
    // Begins at full strength, so the picture is white from the first frame and hides the setup
    // that follows.
    Keep(&g_ev0023Fade, EV_CreateFade(kEv0023WhiteAtOnce, 1.0f, 1.0f, 1.0f, 1.0f));
    EV_PlaySoundSlot(2, kEv0023Glare, kEv0023SlotLong);
    // The glare's sound dies away over 120 frames. The stop below comes after 30 + 35 + 110 = 175
    // frames, when the fade has long finished, and so makes no audible cut.
    EV_SoundSlotVolume(2, -120, 120);
    Task* torvo = TorvoTask();
    Place(torvo, kEv0023TorvoStart);
    QueueTorvoAction(Ev0023T(kEv0023LabelT14, 16), 0.35f, kLoop, 0);
    CameraCut(kEased, kEv0023Camera[0]);
    EV_CreateHovercraft(kEv0023CraftStart.x, kEv0023CraftStart.y, kEv0023CraftStart.z, kEv0023CraftStart.ax,
                        kEv0023CraftStart.ay, kEv0023CraftStart.az);
    EV_SetMouthText(torvo, kEv0023DazedLips);
    EV_Wait(30);

    // Clearing takes 60 frames but only 35 are waited here, so the last 25 run under the start of
    // the next camera glide.
    if (Task* fade = TaskFromHandle(g_ev0023Fade)) EV_SetFadeStep(fade, kEv0023Clears);
    EV_Wait(35);

    EV_HovercraftSetJets(kEv0023JetsOn);
    EV_SetMouthText(torvo, "WXBABAB");
    CameraGo(kLinear, 110, kEv0023Camera[1]);
    EV_Wait(110);

    EV_StopSoundSlot(2);
    // Written out instead of calling Ev0023Say because the camera has to cut 10 frames into the
    // line, while that helper would hold the scene until the voice ended.
    EV_PlayVoice(595);
    LipsFor(kJapaneseVoices, torvo, "DAE");
    LipsFor(kEnglishVoices, torvo, "DD");
    Ev0023Line(0);
    EV_Wait(10);
    CameraCut(kLinear, kEv0023Camera[2]);
    // At 185 frames this glide is not tied to the speech. It may run on through the next line, up
    // to the first cut in Ev0023TheChase.
    CameraGo(kLinear, 185, kEv0023Camera[3]);
    EV_WaitVoice();
    EV_StopMouth(torvo);
    EV_MsgClose();
    EV_Wait(10);

    QueueTorvoAction(Ev0023T(kLabelT16, 15), 0.4f, kLoop, 24);
    EV_Wait(5);
    Ev0023Say(596, 1, "EAD", "EAD");
    EV_MsgClose();
}

void Ev0023TheChase() {
    Task* torvo = TorvoTask();
    // The flight takes 190 frames. The craft's next order comes after 170 frames of fixed waits
    // plus the length of voice 598, so shortening those waits could redirect it before it arrives.
    EV_HovercraftMoveTo(kEv0023CraftFar.x, kEv0023CraftFar.y, kEv0023CraftFar.z, 190);
    EV_Wait(10);
    EV_PlaySoundSlot(0, kEv0023Engine, kEv0023SlotLong);
    EV_PlaySE(kEv0023Pass, 0, 0, 0);
    CameraCut(kLinear, kEv0023Camera[4]);
    EV_Wait(20);

    SetBGM(kEv0023ChaseTheme);
    QueueTorvoAction(Ev0023T(kEv0023LabelT6, 15), 0.6f, kLoop, 0);
    EV_Wait(15);
    EV_SetAngle(torvo, kEv0023TorvoTurned.ax, kEv0023TorvoTurned.ay, kEv0023TorvoTurned.az);
    EV_PlayVoice(597);
    Ev0023Line(2);
    EV_Wait(5);
    // The engine grows quieter and drifts to one side as the craft flies off. The 80-frame change
    // is replaced after 50 frames, when the cut brings the volume back up and recentres the sound.
    EV_SoundSlotVolume(0, -30, 80);
    EV_SoundSlotPan(0, -60, 80);
    Place(torvo, kEv0023TorvoTurned);
    CameraCut(kLinear, kEv0023Camera[4]);
    CameraGo(kLinear, 80, kEv0023Camera[5]);
    EV_MsgClose();

    // The running motion starts 10 frames before he is told to move.
    QueueTorvoAction(TorvoAction(kEv0023TorvoRun), 1.9f, kLoop, 0);
    EV_Wait(10);
    EV_MoveToPointEx(torvo, kRun1.x, kRun1.y, kRun1.z, 2.0f, 1.0f);
    EV_Wait(40);
    // The volume rises over 50 frames while the pan snaps back in one; the slot is stopped 48
    // frames later, just as the rise is ending.
    EV_SoundSlotVolume(0, 0, 50);
    EV_SoundSlotPan(0, 0, 1);
    CameraCut(kLinear, kEv0023Camera[6]);
    EV_CameraTurn(kLinear, 50, kEv0023Camera[7].ax, kEv0023Camera[7].ay, kEv0023Camera[7].az);
    // He keeps looking up at this point through all the running that follows, until EV_LookOff
    // after the last leg.
    EV_LookAtPoint(torvo, kEv0023HighAbove.x, kEv0023HighAbove.y, kEv0023HighAbove.z);
    EV_Wait(48);
    EV_StopSoundSlot(0);

    CameraCut(kLinear, kEv0023Camera[7]);
    // The camera stays tied to Torvo for the second leg and must be released before the fixed
    // shots that follow, hence EV_CameraFollowOff after his line.
    EV_CameraFollow(torvo);
    EV_Wait(1);
    EV_MoveToPointEx(torvo, kRun2.x, kRun2.y, kRun2.z, 1.3f, 2.0f);
    EV_Wait(20);
    EV_PlayVoice(598);
    EV_SetMouthText(torvo, "F");
    Ev0023Line(3);
    EV_Wait(1);
    EV_WaitVoice();
    EV_StopMouth(torvo);
    EV_MsgClose();
    EV_CameraFollowOff();

    CameraCut(kLinear, kEv0023Camera[8]);
    EV_HovercraftMoveTurn(kEv0023CraftFarther.x, kEv0023CraftFarther.y, kEv0023CraftFarther.z, 0,
                          kEv0023CraftTurn, 0, 110, 1);
    CameraGo(kLinear, 30, kEv0023Camera[9]);
    // Waits for the second leg, ordered before his line, to finish; otherwise the order for the
    // last leg would replace it on the way. The cap keeps a blocked run from stalling the scene.
    WaitMoveAtMost(torvo, kLongestWalk);
    CameraGo(kLinear, 30, kEv0023Camera[10]);
    EV_MoveToPointEx(torvo, kEv0023TorvoResume.x, kEv0023TorvoResume.y, kEv0023TorvoResume.z, 1.3f, 2.5f);
    WaitMoveAtMost(torvo, kLongestWalk);
    EV_LookOff(torvo);
    // Replaces the running motion, which loops and would otherwise go on with him standing still.
    QueueTorvoAction(Ev0023T(kEv0023LabelT6, 15), 0.5f, kLoop, 8);
    EV_Wait(70);

    CameraCut(kLinear, kEv0023Camera[9]);
    CameraGo(kLinear, 100, kEv0023Camera[10]);
    EV_Wait(10);
    Ev0023Say(599, 4, "EDC", "EDC");

    // Two motions are queued in a row: the first plays once and the second then loops, holding him
    // in it while he speaks.
    QueueTorvoAction(Ev0023T(kLabelT4, 30), 1.0f, kOnce, 4);
    QueueTorvoAction(Ev0023T(kLabelT5, 31), 1.0f, kLoop, 4);
    Ev0023Say(600, 5, "F", "FFF");
    EV_MsgClose();
}

// Puts Torvo at the end of his run even if he has not got there, and removes the craft, the fade
// and the sound slots, none of which the play phase takes down itself.
void Ev0023End() {
    EV_CameraEnd();
    EV_ControlOn();
    Place(TorvoTask(), kEv0023TorvoResume);
    EV_ResetCharacter(kTorvo);
    if (Task* fade = TaskFromHandle(g_ev0023Fade)) DestroyTask(fade);
    g_ev0023Fade = {};
    EV_DeleteHovercraft();
    EV_FreeSoundSlots();
}

// The two halves share the craft and Torvo's position, so they must run in this order.
void ev0023_Main(int32_t phase) {
    if (phase == kEventPhasePlay) {
        Ev0023ComingTo();
        Ev0023TheChase();
    } else if (phase == kEventPhaseEnd) {
        Ev0023End();
    }
}

} // namespace

// Without this declaration the const header below would be visible in this source file alone.
extern const EventHeader Event0023Header;
const EventHeader Event0023Header = {ev0023_Main, kEv0023Texlists};
