// Event 0x01D on the flying ship after the battle of level 18: Brudo joins Torvo, Grauvik flies off in his
// hover vehicle and Torvo leaps after him (his own player driven by a recorded input); the picture fades to
// black. Play resumes where the scene puts Torvo.
#include "event/event.h"

#include "characters/players.h"
#include "content/torvoeventart.h"
#include "event/eventhovercraft.h"
#include "event/eventoverlay.h"
#include "event/eventpad.h"
#include "event/scripts/torvoscenes.h"
#include "sebank.h"
#include "soundqueue.h"

using namespace torvoscenes;

namespace {

constexpr int32_t kEv001DSEBankRow = 77;
constexpr int32_t kEv001DBrudoSlot = 2;
constexpr int32_t kEv001DBrudo = 3;
constexpr int32_t kEv001DPlayerPort = 0;
constexpr int32_t kEv001DShipTheme = 31;
constexpr int32_t kEv001DTorvoStand = 1, kEv001DTorvoRun = 4, kEv001DTorvoWatch = 123;
constexpr int32_t kEv001DBrudoRun = 56, kEv001DBrudoStand = 82;
constexpr int32_t kEv001DCraftVariant = 9900;
constexpr int32_t kEv001DHoverSound = 1337, kHoverSoundFrames = 600, kEv001DJets = 1341,
                  kEv001DSoundVolume = 120;
constexpr int32_t kEv001DHoldStill = 5, kEv001DJetsABC = 1;
// Must stay equal to the height in kOnTheFloor, also 600: TheLeap lays a floor here and then sets
// Torvo down at that height.
constexpr float kFloorHeight = 600.0f;

constexpr Pose kEv001DTorvoStart = {-44.9f, 745.65f, -231.87f, 718, 29278, 281};
// Same numbers as kEv001DTorvoStart, so whatever height and place the leap leaves him at, play
// goes on from the deck.
constexpr Pose kEv001DTorvoResume = {-44.9f, 745.65f, -231.87f, 718, 29278, 281};
constexpr Pose kEv001DBrudoStart = {-90.0f, 745.65f, -200.0f, 0, 0x4000, 0};
constexpr Pose kBrudoIn = {-80.0f, 745.65f, -210.0f, 0, 0x4000, 0};
constexpr VECTOR kBrudoTo = {-60.0f, 745.65f, -220.0f};
constexpr Pose kEv001DCraft = {-40.0f, 790.0f, -320.0f, 0, 0x8000, 0};
constexpr VECTOR kEv001DCraftTurned = {-80.0f, 800.0f, -360.0f};
constexpr VECTOR kEv001DCraftFar = {-300.0f, 850.0f, -700.0f};
constexpr VECTOR kCraftBelow = {-400.0f, 500.0f, -900.0f};
// The first position of the vehicle, kEv001DCraft, raised by 30 (790 to 820). It is a fixed point
// that Brudo looks at, so it has to be moved by hand if the vehicle's start moves.
constexpr VECTOR kAboveCraft = {-40.0f, 820.0f, -320.0f};
constexpr VECTOR kEv001DRunTo = {-44.9f, 745.65f, -300.0f};
// The point of kEv001DRunTo with a heading added, so the second shot of the leap takes off where
// the run stops. Change the two together.
constexpr Pose kEv001DRunEnd = {-44.9f, 745.65f, -300.0f, 0, 0x8000, 0};
constexpr Pose kOnTheFloor = {-44.9f, 600.0f, -340.0f, 0, 0x8000, 0};
constexpr int32_t kEv001DCraftTurn = -16384, kCraftDip = -1280;
// Entries 1 and 10 have zero angles because they go only to CameraMoveTo, where an aim at Torvo or
// the cut before it settles the view. The code picks shots by index, so a new entry belongs at the
// end.
constexpr Pose kEv001DCamera[] = {
    {-10.0f, 760.0f, -200.0f, 0xF800, 0xD000, 0},  // 0 the deck
    {-20.0f, 762.0f, -210.0f, 0, 0, 0},            // 1
    {-30.0f, 765.0f, -215.0f, 0xF400, 0xD800, 0},  // 2
    {-100.0f, 760.0f, -240.0f, 0xF800, 0x4000, 0}, // 3 Brudo
    {-95.0f, 762.0f, -235.0f, 0xF800, 0x4400, 0},  // 4
    {-70.0f, 760.0f, -190.0f, 0xF800, 0x8000, 0},  // 5 greetings
    {-72.0f, 762.0f, -186.0f, 0xF800, 0x8400, 0},  // 6
    {0.0f, 770.0f, -260.0f, 0xF000, 0xB000, 0},    // 7 Grauvik leaves
    {-5.0f, 772.0f, -265.0f, 0xF000, 0xB400, 0},   // 8
    {-20.0f, 760.0f, -180.0f, 0xF800, 0x8000, 0},  // 9 the leap
    {-25.0f, 762.0f, -190.0f, 0, 0, 0},            // 10
    {-30.0f, 640.0f, -300.0f, 0xF800, 0x8000, 0},  // 11
};

// Torvo's leap after the vehicle: the stick forward, the jump button in two stretches.
constexpr int32_t kEv001DLeapEntries = 63;
// Builds the recorded input at compile time instead of listing 63 nearly equal entries. Entries 8
// to 19 and 34 to 43 hold the button, which makes presses of 12 and 10 entries with 14 released
// ones between them; the other two values stay 0 and 240 throughout.
struct Ev001DLeap {
    EventPadEntry entries[kEv001DLeapEntries];
    constexpr Ev001DLeap() : entries{} {
        for (int32_t i = 0; i < kEv001DLeapEntries; ++i) {
            // Both upper bounds are exclusive: entry 19 still has the button down (4), entry 20
            // has it up (0).
            const bool held = (i >= 8 && i < 20) || (i >= 34 && i < 44);
            entries[i] = EventPadEntry{static_cast<uint8_t>(held ? 4 : 0), 0, 240};
        }
    }
};
// Has to live at namespace scope, since kEv001DLeapRecord keeps a pointer into its array.
constexpr Ev001DLeap kEv001DLeap;
constexpr EventPadRecord kEv001DLeapRecord = {kEv001DLeap.entries, kEv001DLeapEntries};

// Subtitles.
const char* const kEv001DJapanese[] = {
    "\007Na, nanda to!?",      "\007Torvo!",
    "\007Yo, Brudo! Osoi zo!", "\007Ore hitori de yattsukechimau tokoro datta ze.",
    "\007Oboete ore!",         "\007Matte!!"};
// The order of lines must match in all five languages, as one index serves them all. The octal
// escape is complete with three digits; a hex escape would swallow following letters that are hex
// digits, such as the E of "Eh" or the A of "Attends".
const char* const kEv001DEnglish[] = {"\007Wh-what!?",
                                      "\007Torvo!",
                                      "\007Hey, Brudo! You're late!",
                                      "\007I almost finished him off by myself.",
                                      "\007You haven't seen the last of me!",
                                      "\007Wait!!"};
const char* const kEv001DFrench[] = {"\007Qu-quoi !?",
                                     "\007Torvo !",
                                     "\007Salut, Brudo ! Tu es en retard !",
                                     "\007J'ai failli le battre tout seul.",
                                     "\007Vous me le paierez !",
                                     "\007Attends !!"};
const char* const kEv001DSpanish[] = {"\007Q-que!?",
                                      "\007Torvo!",
                                      "\007Eh, Brudo! Llegas tarde!",
                                      "\007Casi acabo con el yo solo.",
                                      "\007Esto no acaba aqui!",
                                      "\007Espera!!"};
const char* const kEv001DGerman[] = {"\007W-was!?",
                                     "\007Torvo!",
                                     "\007He, Brudo! Du bist spaet!",
                                     "\007Fast haette ich ihn allein erledigt.",
                                     "\007Wir sehen uns wieder!",
                                     "\007Warte!!"};
const EventSubtitleTable kEv001DSubtitles = {
    {kEv001DJapanese, kEv001DEnglish, kEv001DFrench, kEv001DSpanish, kEv001DGerman, nullptr}, 6};

TEXNAME g_ev001DCraftTextures[kTorvoEventArchiveTextures];
TEXNAME g_ev001DBrudoTextures[kTorvoEventArchiveTextures];
TEXLIST g_ev001DCraftList = {g_ev001DCraftTextures, kTorvoEventArchiveTextures};
// The vehicle and Brudo each have a name array of their own, so both archives can be held at the
// same time.
TEXLIST g_ev001DBrudoList = {g_ev001DBrudoTextures, kTorvoEventArchiveTextures};
const EventTexlistEntry kEv001DTexlists[] = {
    {"EV_HOVRIK0", &g_ev001DCraftList}, {"BRUDO", &g_ev001DBrudoList}, {nullptr, nullptr}};

// Slot variables.
TaskHandle g_ev001DFloor;
TaskHandle g_ev001DFade;
// The identity the vehicle's timed sound is started under.
const char g_hoverSoundOwner = 0;

// Lines run from 0 to 5, matching the count of 6 in kEv001DSubtitles.
const char* Ev001DLineText(int32_t n) {
    return EV_SubtitleLine(&kEv001DSubtitles, n);
}
// Looks the character up by slot on each call, so it is meaningful only between EV_CreateCharacter
// in BrudoJoins and EV_DeleteCharacter in Ev001DEnd.
Task* Ev001DBrudo() {
    return EV_GetCharacter(kEv001DBrudoSlot);
}
void Ev001DSetBrudo(int32_t entry, float speed, uint32_t mode, int32_t link) {
    SetAction(Ev001DBrudo(), CharacterActionListEntry(kEv001DBrudo, entry), GetCharacterTexList(kEv001DBrudo),
              speed, mode, link);
}
// Destroys the task if the handle still leads to one, then empties the word. That makes a second
// call harmless, which matters for the floor: TheLeap drops it and Ev001DEnd drops it again.
void Ev001DDropTask(TaskHandle* word) {
    if (Task* t = TaskFromHandle(*word)) DestroyTask(t);
    *word = TaskHandle{};
}

// First half: sets up the stage, brings Brudo in and plays the greetings. It leaves the vehicle,
// Brudo and the camera in place for TheLeap, which relies on them.
void BrudoJoins() {
    // Both words are emptied before the first wait, so Ev001DEnd finds either nothing or a task
    // made in this run, not a handle left from an earlier one.
    g_ev001DFloor = {};
    g_ev001DFade = {};
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_Wait(1);
    EV_ResetCharacter(kTorvo);
    LoadSEBank(kEv001DSEBankRow);
    SetBGM(kEv001DShipTheme);
    Task* torvo = TorvoTask();
    Place(torvo, kEv001DTorvoStart);
    EV_CreateCharacter(kEv001DBrudoSlot, BrudoMain, kEv001DBrudoStart.x, kEv001DBrudoStart.y,
                       kEv001DBrudoStart.z, kEv001DBrudoStart.ax, kEv001DBrudoStart.ay, kEv001DBrudoStart.az);
    // No handle is kept for the vehicle; Ev001DEnd removes it through EV_DeleteHovercraft.
    Task* craft = EV_CreateHovercraft(kEv001DCraft.x, kEv001DCraft.y, kEv001DCraft.z, kEv001DCraft.ax,
                                      kEv001DCraft.ay, kEv001DCraft.az);
    // Lets a frame pass between creating Brudo and the vehicle and giving them their first
    // actions.
    EV_Wait(1);

    SetAction(torvo, TorvoAction(kEv001DTorvoWatch), TorvoTexList(), 0.5f, kLoop, 0);
    Ev001DSetBrudo(kEv001DBrudoStand, 1.0f, kLoop, 0);
    ACTION* hover = GetEventActionOn(EV_HovercraftAction(), 32, kEv001DCraftVariant);
    SetAction(craft, hover, &g_ev001DCraftList, 1.0f, kLoop, 0);
    // The sound is started for 600 frames under the address of g_hoverSoundOwner, and that address
    // is the key by which StopOwnerSE finds it. The waits up to that stop add up to 286, so the
    // sound is ended by the scene and not by its own time.
    PlaySE3DTimed(kEv001DHoverSound, &g_hoverSoundOwner, 1, kEv001DSoundVolume, kHoverSoundFrames,
                  kEv001DCraft.x, kEv001DCraft.y, kEv001DCraft.z);
    EV_Wait(1);

    EV_HovercraftSetBob(0.5f, 256);
    // A cut written out by hand, with duration 0 for both parts, because position and angles use
    // different curves here.
    EV_CameraMove(kLinear, 0, kEv001DCamera[0].x, kEv001DCamera[0].y, kEv001DCamera[0].z);
    EV_CameraTurn(kEased, 0, kEv001DCamera[0].ax, kEv001DCamera[0].ay, kEv001DCamera[0].az);
    EV_CameraPerspective(kLinear, 1, 7282);
    EV_Wait(10);

    EV_CameraPerspective(kLinear, 100, 5461);
    CameraMoveTo(kLinear, 100, kEv001DCamera[1]);
    EV_CameraAimEntity(kEased, 60, torvo, 0.0f, 6.0f, 0.0f, 0);
    EV_Wait(100);
    // The aim at Torvo is released before CameraGo, which brings angles of its own.
    EV_CameraAimOff();
    CameraGo(kEased, 40, kEv001DCamera[2]);
    EV_Wait(45);

    CameraCut(kEased, kEv001DCamera[3]);
    // The waits up to the jump to entry 4 add up to 130, ten short of this glide's 140, so that
    // jump covers the last stretch at once.
    CameraGo(kEased, 140, kEv001DCamera[4]);
    Place(Ev001DBrudo(), kBrudoIn);
    Ev001DSetBrudo(kEv001DBrudoRun, 2.5f, kLoop, 0);
    EV_PlayVoice(577);
    EV_ShowMsg(Ev001DLineText(0));
    EV_QueueAction(craft, hover, &g_ev001DCraftList, 1.0f, kLoop, 0);
    EV_Wait(60);

    SetAction(torvo, TorvoAction(kEv001DTorvoStand), TorvoTexList(), 0.8f, kLoop, 8);
    EV_Wait(40);
    EV_MsgClose();

    Task* brudo = Ev001DBrudo();
    EV_MoveToPointEx(brudo, kBrudoTo.x, kBrudoTo.y, kBrudoTo.z, 1.75f, 0.06f);
    EV_Wait(30);
    StopOwnerSE(&g_hoverSoundOwner);
    EV_CameraAimOff();
    EV_CameraAimEntity(kLinear, 0, brudo, 0.0f, 6.0f, 0.0f, 0);
    CameraMoveTo(kLinear, 0, kEv001DCamera[4]);
    EV_PlayVoice(578);
    EV_ShowMsgWait(30, Ev001DLineText(1));
    EV_MsgClose();
    // The wait has an upper limit, so a walk that does not arrive cannot hold up the scene.
    WaitMoveAtMost(brudo, kLongestWalk);

    Ev001DSetBrudo(kEv001DBrudoStand, 1.0f, kLoop, 0);
    EV_SetAngle(brudo, 0, 0x6000, 0);
    EV_LookAtPoint(brudo, kAboveCraft.x, kAboveCraft.y, kAboveCraft.z);
    EV_Wait(15);
    EV_LookAtEntity(torvo, brudo, 0.0f, 10.0f, 0.0f);
    EV_CameraAimOff();
    CameraGo(kEased, 15, kEv001DCamera[5]);
    EV_Wait(30);

    EV_StopMouth(torvo);
    // Japanese and English voices have their own mouth patterns. The Japanese one is switched off
    // after 45 frames and restarted for the next subtitle, while the English one runs on until
    // EV_StopMouth, 110 frames from here.
    LipsFor(kJapaneseVoices, torvo, "CED");
    LipsFor(kEnglishVoices, torvo, "CBBBDF");
    EV_Wait(10);
    // One voice covers subtitles 2 and 3; no other is started when the text changes.
    EV_PlayVoice(579);
    EV_ShowMsg(Ev001DLineText(2));
    EV_Wait(35);
    LipsOffFor(kJapaneseVoices, torvo);
    EV_Wait(5);

    CameraGo(kEased, 45, kEv001DCamera[6]);
    EV_ShowMsg(Ev001DLineText(3));
    LipsFor(kJapaneseVoices, torvo, "CEFD");
    EV_Wait(60);
    EV_StopMouth(torvo);
    EV_Wait(5);
    EV_SetMouthText(torvo, "CEFD");
    EV_Wait(10);
    EV_StopMouth(torvo);
    EV_SetMouthText(torvo, "D");
    EV_Wait(15);
    EV_StopMouth(torvo);
    EV_Wait(30);
    EV_MsgClose();
    EV_Wait(5);
}

// Second half: the vehicle leaves, Torvo runs after it, and the leap is shown in three shots that
// each restart the same pad record from a new position. Needs the vehicle that BrudoJoins created.
void TheLeap() {
    Task* torvo = TorvoTask();
    EV_HovercraftSetMode(kEv001DHoldStill);
    EV_Wait(5);

    EV_CameraPerspective(kLinear, 1, 9102);
    CameraCut(kLinear, kEv001DCamera[7]);
    // The glide is given 70 frames but turned back after 45, and the way back gets 25 of its 35,
    // so the picture is still moving at the next cut.
    CameraGo(kLinear, 70, kEv001DCamera[8]);
    EV_LookOff(torvo);
    EV_PlayVoice(581);
    EV_HovercraftMoveTurn(kEv001DCraftTurned.x, kEv001DCraftTurned.y, kEv001DCraftTurned.z, 0,
                          kEv001DCraftTurn, 0, 50, 0);
    EV_ShowMsgWait(45, Ev001DLineText(4));
    EV_MsgClose();

    CameraGo(kLinear, 35, kEv001DCamera[7]);
    EV_HovercraftSetJets(kEv001DJetsABC);
    EV_HovercraftMoveTo(kEv001DCraftFar.x, kEv001DCraftFar.y, kEv001DCraftFar.z, 90);
    // Started without an owner, so StopOwnerSE cannot single it out; StopAllSE in Ev001DEnd
    // silences whatever is left of it.
    PlaySE3D(kEv001DJets, nullptr, 0, kEv001DSoundVolume, kEv001DCraftTurned.x, kEv001DCraftTurned.y,
             kEv001DCraftTurned.z);
    EV_Wait(25);

    EV_CameraPerspective(kLinear, 1, 12561);
    CameraCut(kLinear, kEv001DCamera[9]);
    CameraMoveTo(kLinear, 70, kEv001DCamera[10]);
    SetAction(torvo, TorvoAction(kEv001DTorvoRun), TorvoTexList(), 2.75f, kLoop, 0);
    EV_MoveToPointEx(torvo, kEv001DRunTo.x, kEv001DRunTo.y, kEv001DRunTo.z, 1.75f, 0.06f);
    EV_PlayVoice(580);
    EV_ShowMsgWait(45, Ev001DLineText(5));
    EV_MsgClose();

    CameraMoveTo(kLinear, 0, kEv001DCamera[10]);
    EV_CameraAimEntity(kLinear, 0, torvo, 0.0f, 6.0f, 0.0f, 0);
    // Puts him back at the start so that the same run is seen again, this time with the camera
    // aimed at him.
    Place(torvo, kEv001DTorvoStart);
    EV_MoveToPointEx(torvo, kEv001DRunTo.x, kEv001DRunTo.y, kEv001DRunTo.z, 1.75f, 0.06f);
    // The run is 68.13 long in z (-231.87 to -300). With 1.75 taken as distance per frame that is
    // about 39 frames, just inside the 40 waited here before the leap.
    EV_Wait(10);
    EV_Wait(30);
    // Scripted actions are cleared before each playback, because from here the player's own code
    // has to answer the recorded input.
    EV_ClearActions(torvo);
    EV_PlayPadRecord(kEv001DPlayerPort, &kEv001DLeapRecord);
    EV_Wait(40);

    EV_HovercraftMoveTurn(kCraftBelow.x, kCraftBelow.y, kCraftBelow.z, 0, kCraftDip, 0, 120, 1);
    EV_Wait(20);
    EV_CameraAimOff();
    CameraMoveTo(kLinear, 0, kEv001DCamera[10]);
    EV_CameraAimEntity(kLinear, 0, torvo, 0.0f, 6.0f, 0.0f, 0);
    Place(torvo, kEv001DRunEnd);
    EV_ClearActions(torvo);
    EV_PlayPadRecord(kEv001DPlayerPort, &kEv001DLeapRecord);
    EV_Wait(60);

    EV_CameraAimOff();
    EV_CameraAimOff();
    CameraCut(kLinear, kEv001DCamera[11]);
    // The floor is laid before Torvo is moved down to it, so there is ground at 600 when he
    // arrives.
    Keep(&g_ev001DFloor, EV_CreateEntityFloor(torvo, kFloorHeight));
    Place(torvo, kOnTheFloor);
    EV_Wait(1);
    EV_ClearActions(torvo);
    EV_PlayPadRecord(kEv001DPlayerPort, &kEv001DLeapRecord);
    EV_Wait(20);

    Ev001DDropTask(&g_ev001DFloor);
    // A step of 1/60 needs at most 60 frames from clear to full, so the wait of 90 ends on a black
    // picture. The fade is left standing for Ev001DEnd to remove.
    Keep(&g_ev001DFade, EV_CreateFade(1.0f / 60.0f, 0.2f, 0.0f, 0.0f, 0.0f));
    EV_Wait(90);
}

// Undoes the scene from wherever the play phase stopped, which is why it goes through handles that
// may already be empty. It has no wait of its own, so dropping the fade before Torvo is back on
// deck leaves no frame in between.
void Ev001DEnd() {
    StopAllSE();
    Ev001DDropTask(&g_ev001DFloor);
    Ev001DDropTask(&g_ev001DFade);
    EV_ResetCharacter(kTorvo);
    EV_DeleteCharacter(kEv001DBrudoSlot);
    EV_DeleteHovercraft();
    // Placed after the reset, in the same order as at the start of the scene.
    Place(TorvoTask(), kEv001DTorvoResume);
    EV_CameraEnd();
    EV_ControlOn();
}

// The play phase runs both halves within one call, pausing at the waits. A phase other than play
// or end does nothing.
void ev001D_Main(int32_t phase) {
    if (phase == kEventPhasePlay) {
        BrudoJoins();
        TheLeap();
    } else if (phase == kEventPhaseEnd) {
        Ev001DEnd();
    }
}

} // namespace

// A const at namespace scope is local to its source file in C++; this declaration ahead of the
// definition is what lets other files link to the header.
extern const EventHeader Event001DHeader;
const EventHeader Event001DHeader = {ev001D_Main, kEv001DTexlists};
