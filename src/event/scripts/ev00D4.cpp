// Event 0x0D4, the robot takes the frog (after the Tolvisk stage): Dunmo holds Gribbo when Q408 walks up,
// takes the frog from his hand and runs off with it; Dunmo steps after it too late.
#include "characters/players.h"
#include "content/dunmoeventart.h"
#include "content/fishart.h"
#include "content/modules.h"
#include "data/chartables.h"
#include "event/event.h"
#include "event/eventscript.h"
#include "lib3d/types.h"
#include "sebank.h"
#include "task.h"
#include "taskhandle.h"

namespace {

constexpr int32_t kEv00D4Dunmo = 7;
constexpr int32_t kEv00D4Stance = 23;
// The robot's slot: Play creates it here, and Finish finds it again by this number, since the task
// pointer is a local of Play.
constexpr int32_t kEv00D4RobotSlot = 2;
constexpr int32_t kRobotPort = 2;
constexpr int32_t kEv00D4SoundBankRow = 101;
// A plain world offset, added to Dunmo's position without turning it by his heading. With Dunmo at
// (100, 0, 200) the robot appears at (100, 0, 130).
constexpr VECTOR kEv00D4RobotFrom = {0.0f, 0.0f, -70.0f}; // from Dunmo, where the robot comes from
// Serves twice: added to Dunmo's position to create the frog, and again as the carry offset, so
// both uses change together.
constexpr VECTOR kInDunmosHand = {-7.0f, 2.0f, 3.0f};
// Carry offsets from the robot, taken in order. At 20 frames apiece the grab lasts 60 frames, and
// the last one stays in force afterwards.
constexpr VECTOR kRobotHolds[] = {{-13.0f, 3.2f, -15.0f}, {-15.0f, 6.8f, -16.5f}, {-7.0f, 4.2f, -10.5f}};
constexpr VECTOR kEv00D4Camera = {35.0f, 16.0f, -20.0f};

// The same index picks the text here, the voice clip and the mouth string, so the order of lines
// must match in all of these tables. These text arrays have no fixed size, so the compiler does
// not notice a missing line.
const char* const kEv00D4Japanese[] = {"\aMiro, Guribo. Ii tenki da na.", "\aN? Nanda, omae wa?",
                                       "\aA! Guribo o kaese!", "\aMatte kure-!"};
const char* const kEv00D4English[] = {"\aLook, Gribbo. Nice weather, huh?", "\aHm? Who are you?",
                                      "\aHey! Give Gribbo back!", "\aWait-!"};
const char* const kEv00D4French[] = {"\aRegarde, Gribbo. Il fait beau, hein ?", "\aHein ? Qui es-tu ?",
                                     "\aHe ! Rends-moi Gribbo !", "\aAttends-!"};
const char* const kEv00D4Spanish[] = {"\aMira, Gribbo. Hace buen dia, eh?", "\aEh? Quien eres tu?",
                                      "\aEh! Devuelveme a Gribbo!", "\aEspera-!"};
const char* const kEv00D4German[] = {"\aSchau, Gribbo. Schoenes Wetter, was?", "\aHm? Wer bist du denn?",
                                     "\aHe! Gib Gribbo zurueck!", "\aWarte-!"};
constexpr int32_t kEv00D4Lines = 4;
constexpr EventSubtitleTable kEv00D4Subtitles = {
    {kEv00D4Japanese, kEv00D4English, kEv00D4French, kEv00D4Spanish, kEv00D4German, nullptr}, kEv00D4Lines};
constexpr int32_t kEv00D4Clips[kEv00D4Lines] = {1335, 1336, 1337, 1338};
constexpr const char* kEv00D4MouthJa[kEv00D4Lines] = {"Mio0Uio0Iieia", "N0Aa0oaea", "A0Uioea", "Aeue"};
constexpr const char* kEv00D4MouthEn[kEv00D4Lines] = {"Uo0Io0Aieeu", "M0Uoaou", "Ei0Iioae", "Wei"};

// Kept outside Play because Finish runs as a separate call of ev00D4 and has to free the frog
// through it.
TaskHandle g_ev00D4Frog;

// The index is used unchecked and must lie in 0 to 3.
void Ev00D4Speak(int32_t line) {
    Task* dunmo = EV_GetCharacter(0);
    SpeakSubtitleLine(dunmo, kEv00D4MouthJa[line], kEv00D4MouthEn[line], kEv00D4Clips[line], 50,
                      kEv00D4Subtitles, line);
}

void Ev00D4Play() {
    // Drops whatever an earlier run left in the handle before a new frog is made.
    g_ev00D4Frog = TaskHandle{};
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_ResetCharacter(0);
    LoadSEBank(kEv00D4SoundBankRow);
    Task* dunmo = EV_GetCharacter(0);
    TEXLIST* dunmoTex = GetLinkedTexList("DUNMO");
    // A copy, so the frog and the robot are both placed from where Dunmo stood at the start.
    // Without a Dunmo the offsets count from the origin and nothing is dereferenced.
    const VECTOR at = dunmo != nullptr ? dunmo->work->position : VECTOR{0.0f, 0.0f, 0.0f};
    EV_QueueAction(dunmo, CharacterActionListEntry(kEv00D4Dunmo, kEv00D4Stance), dunmoTex, 1.0f, 1, 0);

    // The frog in his hand.
    EV_CreateObject(&g_ev00D4Frog, at.x + kInDunmosHand.x, at.y + kInDunmosHand.y, at.z + kInDunmosHand.z, 0,
                    0, 0);
    // The frog's task is fetched through the handle one frame after the object is created.
    EV_Wait(1);
    Task* frog = EV_ObjectOf(&g_ev00D4Frog);
    EV_SetGroundMode(frog, 0);
    EV_QueueAction(frog, GetFrogAction(false), GetFrogTexList(), 1.0f, 1, 0);
    // This carry is given no frame count, so the frog stays with Dunmo until the robot's carries
    // below take it over.
    EV_CarryEntity(frog, kInDunmosHand.x, kInDunmosHand.y, kInDunmosHand.z, kEventMoverEndless, dunmo);

    EV_CameraMoveRelative(0, 0, dunmo, kEv00D4Camera.x, kEv00D4Camera.y, kEv00D4Camera.z);
    EV_CameraAimEntity(0, 0, dunmo, 0.0f, 6.0f, 0.0f, 0);
    Ev00D4Speak(0);
    EV_MsgTextOut();

    Task* robot = EV_CreateCharacter(kEv00D4RobotSlot, Q408Main, at.x + kEv00D4RobotFrom.x,
                                     at.y + kEv00D4RobotFrom.y, at.z + kEv00D4RobotFrom.z, 0, 0, 0);
    EV_Wait(1);
    // The robot walks by recorded pad input on its own port, not by a mover towards a point, so
    // where it arrives depends on kEv00D4RobotFrom. A change to either needs the other checked.
    EV_PlayPadRecord(kRobotPort, GetDunmoEventPadRecord(2));
    EV_CameraAimEntity(0, 30, robot, 0.0f, 6.0f, 0.0f, 0);
    // Gives the robot 80 frames of walking before Dunmo turns his head to it.
    EV_Wait(80);
    EV_LookAtEntity(dunmo, robot, 0.0f, 4.0f, 0.0f);
    Ev00D4Speak(1);
    EV_MsgTextOut();

    // The robot takes the frog: its hands carry it up and in.
    for (const VECTOR& hold : kRobotHolds) {
        // The holder is now the robot, so from the first pass the frog's place is reckoned from it
        // and no longer from Dunmo.
        EV_CarryEntity(frog, hold.x, hold.y, hold.z, kEventMoverEndless, robot);
        EV_Wait(20);
    }
    EV_PlayPadRecord(kRobotPort, GetDunmoEventPadRecord(3));
    // Started with no wait after the robot's record, so Dunmo's steps and the robot's flight run
    // at the same time.
    EV_PlayPadRecord(0, GetDunmoEventPadRecord(4));
    EV_LookOff(dunmo);
    Ev00D4Speak(2);
    EV_Wait(30);
    Ev00D4Speak(3);
    EV_MsgClose();
    EV_Wait(40);
}

// Undoes Play without using its locals: the frog comes from the handle, the characters from their
// slots. The movers stop before the frog and the robot they work on are removed, and the robot's
// controls are cleared before its slot is deleted.
void Ev00D4Finish() {
    EV_CameraAimOff();
    EV_StopMovers();
    EV_FreeObject(&g_ev00D4Frog);
    EV_ClearAllControls(EV_GetCharacter(kEv00D4RobotSlot));
    EV_DeleteCharacter(kEv00D4RobotSlot);
    EV_StopVoice();
    EV_ResetCharacter(0);
    EV_Wait(1);
    EV_CameraEnd();
    EV_ControlOn();
}

// Play and end arrive as separate calls, and other phase values do nothing.
void ev00D4(int32_t phase) {
    if (phase == kEventPhasePlay)
        Ev00D4Play();
    else if (phase == kEventPhaseEnd)
        Ev00D4Finish();
}

// The frog in his hand is drawn with the character's own "DUNMO_KAERU" list.
constexpr EventTexlistEntry kEv00D4NoTexlists[] = {{nullptr, nullptr}};

} // namespace

// A const at namespace scope is private to its source file in C++. This earlier extern declaration
// gives the header external linkage, so other sources can refer to it.
extern const EventHeader Ev00D4Header;
const EventHeader Ev00D4Header = {ev00D4, kEv00D4NoTexlists};
