// Event 0x009 in the city's area 1: Grauvik's hover vehicle flies in and seizes the white gem with its
// capture beam before Torvo and Kipo can reach it. No position is set for the game that follows.
#include "event/event.h"

#include "characters/players.h"
#include "content/torvoeventart.h"
#include "event/eventhovercraft.h"
#include "event/eventoverlay.h"
#include "event/eventscene.h"
#include "event/scripts/torvoscenes.h"
#include "sebank.h"

using namespace torvoscenes;

namespace {

constexpr int32_t kEv0009SEBankRow = 77;
constexpr int32_t kEv0009SoundSlots = 5;
// The slot and the character number are both 2 but are not interchangeable: the slot finds or
// deletes Kipo's task, while kEv0009Kipo picks the actions and textures.
constexpr int32_t kEv0009KipoSlot = 2;
constexpr int32_t kEv0009Kipo = 2;
constexpr int32_t kEv0009CityTheme = 76, kEv0009GrauvikTheme = 33;
constexpr int32_t kEv0009TorvoRun = 4, kEv0009TorvoStop = 7, kEv0009TorvoShrug = 122, kEv0009GrinLoop = 123;
constexpr int32_t kEv0009KipoRun = 47, kKipoStop = 67, kEv0009KipoWorried = 79;
// Variants are spaced ten apart because a second clip for the same character takes the next
// number: Torvo uses 8910 and 8911, Kipo 8920 and 8921. Keep the gap when adding clips, or two
// characters' numbers will meet.
constexpr int32_t kEv0009TorvoVariant = 8910, kEv0009KipoVariant = 8920, kEv0009CraftVariant = 8930;
constexpr int32_t kCraftHover = HovercraftHover;
constexpr int32_t kEv0009CraftHeld = 5; // held where it is, without bob
constexpr int32_t kJetSmoke = HovercraftSmoke;
constexpr int32_t kGemFlash = 1334, kEv0009Rumble = 1335, kBeamHum = 1336, kEv0009Engine = 1337;
constexpr float kEv0009FadeStep = 1.0f / 60.0f;

constexpr Pose kEv0009TorvoStart = {-444.0f, 0.0f, 1480.0f, 0, 0x0000, 0};
constexpr VECTOR kEv0009KipoStart = {-430.0f, 0.0f, 1490.0f};
// The gem, kGemUnderBeam and kBeamPoint share x -470 and z 1380 and differ only in height: 0, 5
// and 25. That keeps the vehicle straight above the gem during the capture, so move all three
// together.
constexpr VECTOR kGemPoint = {-470.0f, 0.0f, 1380.0f};
constexpr VECTOR kEv0009CraftFar = {-700.0f, 150.0f, 1200.0f};
constexpr VECTOR kEv0009TorvoRunTo = {-455.0f, 0.0f, 1420.0f};
constexpr VECTOR kEv0009KipoRunTo = {-440.0f, 0.0f, 1425.0f};
constexpr VECTOR kCraftNear = {-560.0f, 80.0f, 1300.0f};
constexpr VECTOR kEv0009CraftFarther = {-900.0f, 200.0f, 1100.0f};
constexpr VECTOR kCraftByGem = {-480.0f, 40.0f, 1370.0f};
constexpr VECTOR kCraftLanding = {-460.0f, 8.0f, 1400.0f};
constexpr Pose kTorvoBack = {-450.0f, 0.0f, 1430.0f, 0, 0x0000, 0};
constexpr Pose kEv0009KipoBack = {-436.0f, 0.0f, 1436.0f, 0, 0x0000, 0};
constexpr VECTOR kCraftAbove = {-480.0f, 30.0f, 1370.0f};
constexpr VECTOR kEv0009TorvoDash = {-462.0f, 0.0f, 1400.0f};
constexpr VECTOR kEv0009KipoDash = {-448.0f, 0.0f, 1402.0f};
constexpr VECTOR kBeamPoint = {-470.0f, 25.0f, 1380.0f};
constexpr Pose kTorvoHeld = {-455.0f, 0.0f, 1410.0f, 0, 0x0000, 0};
constexpr Pose kKipoHeld = {-440.0f, 0.0f, 1412.0f, 0, 0x0000, 0};
constexpr VECTOR kGemUnderBeam = {-470.0f, 5.0f, 1380.0f};
constexpr VECTOR kEv0009CraftAway = {-470.0f, 300.0f, 1200.0f};
// The stages pick shots by fixed index, so a new entry belongs at the end unless the later indices
// are changed too. Entries 4 and 5 have the same position because only the angles of 5 are used,
// for a turn on the spot.
constexpr Pose kEv0009Camera[] = {
    {-420.0f, 20.0f, 1520.0f, 0xF5BE, 0x1605, 0}, // 0 the opening
    {-400.0f, 30.0f, 1460.0f, 0xF7E1, 0x2000, 0}, // 1
    {-420.0f, 25.0f, 1440.0f, 0xFDF7, 0x1A38, 0}, // 2
    {-430.0f, 12.0f, 1450.0f, 0xF9CA, 0x1C4E, 0}, // 3 the run
    {-440.0f, 10.0f, 1440.0f, 0x0E84, 0x1527, 0}, // 4 the vehicle comes in
    {-440.0f, 10.0f, 1440.0f, 0x0608, 0x12E4, 0}, // 5
    {-430.0f, 14.0f, 1425.0f, 0xF43C, 0x307F, 0}, // 6
    {-432.0f, 14.0f, 1428.0f, 0xF405, 0x2B0A, 0}, // 7
    {-430.0f, 16.0f, 1390.0f, 0xF5E8, 0x4D1C, 0}, // 8 it lands by Torvo
    {-425.0f, 18.0f, 1395.0f, 0xF4C5, 0x45C8, 0}, // 9
    {-450.0f, 10.0f, 1405.0f, 0xF73B, 0x1B7E, 0}, // 10 the gem
    {-452.0f, 12.0f, 1408.0f, 0xF53E, 0x1747, 0}, // 11
    {-445.0f, 15.0f, 1420.0f, 0x044E, 0x16C2, 0}, // 12
    {-480.0f, 20.0f, 1440.0f, 0x0000, 0xF945, 0}, // 13 the beam's point
    {-482.0f, 22.0f, 1442.0f, 0xFEB6, 0xF836, 0}, // 14
    {-440.0f, 10.0f, 1425.0f, 0xFA47, 0x2000, 0}, // 15 Torvo
    {-442.0f, 11.0f, 1428.0f, 0xF8BD, 0x197C, 0}, // 16
    {-420.0f, 20.0f, 1440.0f, 0x0000, 0x1C4E, 0}, // 17
    {-440.0f, 12.0f, 1400.0f, 0x0362, 0x280B, 0}, // 18 the capture
    {-430.0f, 20.0f, 1440.0f, 0x180A, 0x0874, 0}, // 19 it rises away
};

// Serves as mouth text for two of Torvo's lines, voices 462 and 464.
constexpr const char* kEv0009LipsTorvo = "AaKonoyaro";

// Torvo's dash for the gem (controller 0) and Kipo's hops after him (controller 2).
struct DashRecords {
    // The sizes 107 and 90 appear again in the constructor's loops and in the two EventPadRecord
    // counts; change them together.
    EventPadEntry torvo[107];
    EventPadEntry kipo[90];
    constexpr DashRecords() : torvo{}, kipo{} {
        // Entries 0 to 34 hold the stick, and the rest are zero so that the input is released. The
        // first field is 2 in two bursts, 4 to 7 and 11 to 17, with a gap that makes them separate
        // presses. Entry 4 is {2, 116, 204} and entry 34 is {0, 116, 234}, so the third field
        // never wraps within the held part.
        for (int i = 0; i < 107; ++i) {
            const bool held = i <= 34;
            const bool dash = (i >= 4 && i <= 7) || (i >= 11 && i <= 17);
            torvo[i] = held ? EventPadEntry{uint8_t(dash ? 2 : 0), int8_t(uint8_t(112 + i % 5)),
                                            uint8_t(200 + i % 40)}
                            : EventPadEntry{0, 0, 0};
        }
        // The button value 4 lasts through entry 34, the stick stays on through 41, and zeros
        // follow. The second field wraps into a signed byte: 144 is stored as -112 and 175 as -81.
        // It climbs to 175 at entry 31, restarts at 144 for entries 32 to 34, then holds 175.
        for (int i = 0; i < 90; ++i) {
            if (i <= 34)
                kipo[i] = EventPadEntry{4, int8_t(uint8_t(144 + i % 32)), 230};
            else if (i <= 41)
                kipo[i] = EventPadEntry{0, int8_t(uint8_t(175)), 230};
            else
                kipo[i] = EventPadEntry{0, 0, 0};
        }
    }
};
// Built at compile time and kept for the whole run, so the pointers in the two records below stay
// valid during playback.
constexpr DashRecords kEv0009Dash;
constexpr EventPadRecord kTorvoDashRecord = {kEv0009Dash.torvo, 107};
constexpr EventPadRecord kKipoDashRecord = {kEv0009Dash.kipo, 90};

// Subtitles.
const char* const kEv0009Japanese[] = {"\007Aa!",       "\007Houseki ga!", "\007Kakatte koi!",
                                       "\007Zurui zo!", "\007Hohohohoho!", "\007Grauvik!!"};
// The leading byte is written in octal because such an escape ends after three digits. A hex
// escape would also swallow a following letter such as the C of "Come".
const char* const kEv0009English[] = {"\007Whoa!",         "\007Not the gem!",    "\007Come and get it!",
                                      "\007Hey, no fair!", "\007Ho ho ho ho ho!", "\007Grauvik!!"};
const char* const kEv0009French[] = {"\007Oh !",
                                     "\007Pas la gemme !",
                                     "\007Viens la chercher !",
                                     "\007He, c'est pas juste !",
                                     "\007Ho ho ho ho ho !",
                                     "\007Grauvik !!"};
const char* const kEv0009Spanish[] = {
    "\007Uy!",      "\007La gema no!", "\007Ven a por ella!", "\007Eh, eso no vale!", "\007Jo jo jo jo jo!",
    "\007Grauvik!!"};
const char* const kEv0009German[] = {"\007Hoppla!",          "\007Nicht das Juwel!",
                                     "\007Hol es dir doch!", "\007He, das ist unfair!",
                                     "\007Ho ho ho ho ho!",  "\007Grauvik!!"};
// Ev0009Line uses one index for every language, so the five arrays must keep the same order and
// all hold six lines.
const EventSubtitleTable kEv0009Subtitles = {
    {kEv0009Japanese, kEv0009English, kEv0009French, kEv0009Spanish, kEv0009German, nullptr}, 6};

// Each archive gets its own name buffer of the shared size kTorvoEventArchiveTextures, and the
// list counts below give that capacity, not the number of textures in a particular archive.
TEXNAME g_ev0009CraftTextures[kTorvoEventArchiveTextures];
TEXNAME g_ev0009BeamTextures[kTorvoEventArchiveTextures];
TEXNAME g_ev0009GemTextures[kTorvoEventArchiveTextures];
TEXNAME g_ev0009KipoTextures[kTorvoEventArchiveTextures];
TEXLIST g_ev0009CraftList = {g_ev0009CraftTextures, kTorvoEventArchiveTextures};
TEXLIST g_ev0009BeamList = {g_ev0009BeamTextures, kTorvoEventArchiveTextures};
TEXLIST g_ev0009GemList = {g_ev0009GemTextures, kTorvoEventArchiveTextures};
TEXLIST g_ev0009KipoList = {g_ev0009KipoTextures, kTorvoEventArchiveTextures};
// Pairs each archive name with its list, and the header at the end hands the table over. The null
// pair closes it, so new archives go above that.
const EventTexlistEntry kEv0009Texlists[] = {{"EV_HOVRIK0", &g_ev0009CraftList},
                                             {"CAPTUREBEAM", &g_ev0009BeamList},
                                             {"M_JQ_WHITE", &g_ev0009GemList},
                                             {"KIPO", &g_ev0009KipoList},
                                             {nullptr, nullptr}};

// Slot variables.
TaskHandle g_ev0009Gem;
TaskHandle g_ev0009Beam;
TaskHandle g_ev0009Fade;

// n runs from 0 to 5 in the order of the subtitle arrays. The text is taken down separately with
// EV_MsgClose.
void Ev0009Line(int32_t n) {
    EV_ShowMsg(EV_SubtitleLine(&kEv0009Subtitles, n));
}

Task* Ev0009Kipo() {
    return EV_GetCharacter(kEv0009KipoSlot);
}
// Resolves the handle at each use instead of keeping a task pointer across waits.
Task* Ev0009Beam() {
    return TaskFromHandle(g_ev0009Beam);
}
ACTION* Ev0009KipoAction(int32_t entry) {
    return CharacterActionListEntry(kEv0009Kipo, entry);
}
TEXLIST* Ev0009KipoTexList() {
    return GetCharacterTexList(kEv0009Kipo);
}

// The vehicle's 60-frame action on its own model.
ACTION* CraftAction60() {
    // Needs the vehicle that Approach creates, since the clip is bound to the vehicle's own
    // action.
    return GetEventActionOn(EV_HovercraftAction(), 60, kEv0009CraftVariant);
}

void Ev0009PlaceAt(Task* entity, const VECTOR& at) {
    EV_SetPosition(entity, at.x, at.y, at.z);
}

// The gem shows itself: its flash once, then its glow in a loop.
void Ev0009ShowGem() {
    // The queue is emptied first so that the flash starts at once; the glow loops, so it has to be
    // queued last.
    Task* gem = EV_ObjectOf(&g_ev0009Gem);
    EV_ClearActions(gem);
    EV_QueueAction(gem, GetGemAction(GemWhite, 65), &g_ev0009GemList, 1.0f, kOnce, 0);
    EV_QueueAction(gem, GetGemAction(GemWhite, 2), &g_ev0009GemList, 1.0f, kLoop, 0);
}

// Sets the stage and plays up to the end of the run. It creates Kipo, the vehicle, the gem and the
// beam, which the later stages look up by slot or handle, so it must come first.
void Ev0009Approach() {
    // These handles outlive a run of the event. Clearing them means End drops only what this run
    // created, even when the fade has not been made yet.
    g_ev0009Beam = g_ev0009Fade = {};
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_ResetCharacter(kTorvo);
    LoadSEBank(kEv0009SEBankRow);
    EV_AllocSoundSlots(kEv0009SoundSlots);
    SetBGM(kEv0009CityTheme);
    Task* torvo = TorvoTask();
    Place(torvo, kEv0009TorvoStart);
    EV_ResetCharacter(kTorvo);
    // Kipo takes Torvo's starting yaw, so both face the same way from the first shot.
    EV_CreateCharacter(kEv0009KipoSlot, KipoMain, kEv0009KipoStart.x, kEv0009KipoStart.y, kEv0009KipoStart.z,
                       0, kEv0009TorvoStart.ay, 0);
    EV_CreateHovercraft(kEv0009CraftFar.x, kEv0009CraftFar.y, kEv0009CraftFar.z, 0, 0, 0);
    EV_CreateObject(&g_ev0009Gem, kGemPoint.x, kGemPoint.y, kGemPoint.z, 0, 0, 0);
    EV_SetGroundMode(EV_ObjectOf(&g_ev0009Gem), 0);
    CameraCut(kEased, kEv0009Camera[0]);
    EV_Wait(9);
    EV_HovercraftSetMode(kCraftHover);
    // The move takes 105 and the wait is 110, so the camera rests briefly before the two start
    // running.
    CameraGo(kLinear, 105, kEv0009Camera[1]);
    EV_Wait(110);

    Task* kipo = Ev0009Kipo();
    SetAction(torvo, TorvoAction(kEv0009TorvoRun), TorvoTexList(), 1.7f, kLoop, 0);
    SetAction(kipo, Ev0009KipoAction(kEv0009KipoRun), Ev0009KipoTexList(), 1.7f, kLoop, 0);
    // The beam is made long before it is needed; it is opened only in Capture. Keep stores it in
    // the handle, through which End releases it.
    Keep(&g_ev0009Beam, EV_CreateCaptureBeam(kGemPoint.x, kGemPoint.y, kGemPoint.z, 0, 0, 0));
    EV_Wait(1);
    // Each call passes the whole parameter set, and the wait of 1 after it gives the beam a turn
    // with those values before the next set arrives. Merging the calls would lose the steps in
    // between.
    EV_SetCaptureBeamParams(Ev0009Beam(), 0.05f, 0.0f, 0.05f, 0.0f, 0.0f, 0);
    EV_Wait(1);
    EV_SetCaptureBeamParams(Ev0009Beam(), 0.0f, 0.0f, 0.0f, 0.08f, 0.0f, 0);
    EV_Wait(1);
    EV_SetCaptureBeamParams(Ev0009Beam(), 0.0f, 0.0f, 0.0f, 0.0f, 0.005f, 0);
    EV_Wait(1);
    EV_SetCaptureBeamParams(Ev0009Beam(), 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0);
    EV_Wait(1);
    EV_SetCaptureBeamParams(Ev0009Beam(), 0.0f, 0.1f, 0.0f, 0.0f, 0.0f, 0);
    // This move lasts 110, and the waits of 90 and 20 before the next camera move add up to the
    // same, so shot 3 begins just as shot 2 is reached.
    CameraGo(kLinear, 110, kEv0009Camera[2]);
    EV_Wait(90);

    EV_CameraPerspective(kLinear, 100, 15474);
    EV_MoveToPointEx(torvo, kEv0009TorvoRunTo.x, kEv0009TorvoRunTo.y, kEv0009TorvoRunTo.z, 1.0f, 0.9f);
    EV_MoveToPointEx(kipo, kEv0009KipoRunTo.x, kEv0009KipoRunTo.y, kEv0009KipoRunTo.z, 0.9f, 0.9f);
    EV_Wait(20);
    EV_HovercraftSetMode(kCraftHover);
    CameraGo(kLinear, 100, kEv0009Camera[3]);
    EV_Wait(40);
    StopBGM();
    // Only Torvo's move is waited for. Arrival gives Kipo his stopping action at that moment,
    // wherever his own move has got to.
    EV_WaitMove(torvo);
}

// Plays from the halt to the dash for the gem. The vehicle is first seen near, then moved away
// between shots so that it can fly in again.
void Ev0009Arrival() {
    Task* torvo = TorvoTask();
    Task* kipo = Ev0009Kipo();
    EV_PlayVoice(460);
    SetAction(torvo, TorvoAction(kEv0009TorvoStop), TorvoTexList(), 0.9f, kOnce, 0);
    EV_QueueAction(torvo, TorvoAction(kEv0009GrinLoop), TorvoTexList(), 1.0f, kLoop, 8);
    SetAction(kipo, Ev0009KipoAction(kKipoStop), Ev0009KipoTexList(), 0.9f, kOnce, 0);
    EV_QueueAction(kipo, GetCharacterEventAction(kEv0009Kipo, 30, kEv0009KipoVariant), Ev0009KipoTexList(),
                   1.0f, kLoop, 8);
    // The flight takes 30 and the waits before the next vehicle order total 35, so it is finished
    // before the slide replaces it.
    EV_HovercraftMoveTo(kCraftNear.x, kCraftNear.y, kCraftNear.z, 30);
    EV_PlaySoundSlot(2, kEv0009Engine, 1800);
    EV_Wait(20);
    SetBGM(kEv0009GrauvikTheme);
    EV_Wait(15);
    // A slide of length 1 is in effect a jump. It puts the vehicle at its far point, and the wait
    // of 2 lets that finish before the approach to the gem starts from there.
    EV_HovercraftSlideTo(kEv0009CraftFarther.x, kEv0009CraftFarther.y, kEv0009CraftFarther.z, 1);
    EV_Wait(2);

    CameraCut(kEased, kEv0009Camera[4]);
    EV_Wait(1);
    // The flight, the camera move to shot 7 and the closing wait are all 22, so the vehicle
    // arrives as the shot ends. Change them together.
    EV_HovercraftMoveTo(kCraftByGem.x, kCraftByGem.y, kCraftByGem.z, 22);
    EV_CameraPerspective(kEased, 22, 11833);
    EV_CameraTurn(kEased, 22, kEv0009Camera[5].ax, kEv0009Camera[5].ay, 0);
    EV_MsgClose();
    CameraCut(kEased, kEv0009Camera[6]);
    CameraGo(kLinear, 22, kEv0009Camera[7]);
    SetAction(kipo, GetCharacterEventAction(kEv0009Kipo, 30, kEv0009KipoVariant), Ev0009KipoTexList(), 1.0f,
              kLoop, 0);
    SetAction(torvo, TorvoAction(kEv0009TorvoShrug), TorvoTexList(), 1.5f, kOnce, 0);
    EV_QueueAction(torvo, TorvoAction(kEv0009GrinLoop), TorvoTexList(), 1.0f, kLoop, 0);
    EV_Wait(22);

    CameraCut(kEased, kEv0009Camera[8]);
    CameraMoveTo(kLinear, 60, kEv0009Camera[9]);
    // The landing takes 38 but only 27 passes before Capture begins, so its last 11 run under the
    // gem shot.
    EV_HovercraftMoveTo(kCraftLanding.x, kCraftLanding.y, kCraftLanding.z, 38);
    EV_Wait(2);
    // The looping actions are cleared before each recording starts, so that the replayed
    // controller input drives the characters instead of the event's animation.
    EV_ClearActions(torvo);
    EV_PlayPadRecord(0, &kTorvoDashRecord);
    EV_ClearActions(kipo);
    EV_PlayPadRecord(2, &kKipoDashRecord);
    EV_PlayVoice(461);
    Ev0009Line(0);
    EV_Wait(25);
    EV_StopVoice();
    EV_MsgClose();
    EV_StopSoundSlot(2);
}

// Plays from the gem's flash to the fade. It relies on the gem, beam, vehicle and Kipo from
// Approach, and leaves the fade standing for End to remove.
void Ev0009Capture() {
    Task* torvo = TorvoTask();
    Task* kipo = Ev0009Kipo();
    Task* gem = EV_ObjectOf(&g_ev0009Gem);
    // The replayed dash may leave the two anywhere, so fixed poses are set before the next shot
    // shows them.
    Place(torvo, kTorvoBack);
    SetAction(torvo, TorvoAction(kEv0009GrinLoop), TorvoTexList(), 1.0f, kLoop, 0);
    Place(kipo, kEv0009KipoBack);
    SetAction(kipo, GetCharacterEventAction(kEv0009Kipo, 30, kEv0009KipoVariant), Ev0009KipoTexList(), 1.0f,
              kLoop, 0);
    CameraCut(kEased, kEv0009Camera[10]);
    CameraMoveTo(kLinear, 45, kEv0009Camera[11]);
    Ev0009PlaceAt(gem, kGemPoint);
    EV_Wait(1);
    Ev0009ShowGem();
    EV_PlaySE(kGemFlash, 0, 0, 0);
    EV_Wait(38);

    // The waits of 3 let the jump finish before the turn starts, and the turn before hovering
    // resumes.
    EV_HovercraftSlideTo(kCraftAbove.x, kCraftAbove.y, kCraftAbove.z, 1);
    EV_Wait(3);
    EV_HovercraftTurnBy(0, 31992, 0, 1, 0);
    EV_Wait(3);
    EV_HovercraftSetMode(kCraftHover);
    EV_StopVoice();
    CameraGo(kLinear, 40, kEv0009Camera[12]);
    EV_StopMouth(torvo);
    EV_SetMouthText(torvo, kEv0009LipsTorvo);
    EV_PlayVoice(462);
    Ev0009Line(1);
    EV_Wait(20);

    SetAction(torvo, TorvoAction(kEv0009TorvoRun), TorvoTexList(), 1.0f, kLoop, 0);
    EV_MoveToPointEx(torvo, kEv0009TorvoDash.x, kEv0009TorvoDash.y, kEv0009TorvoDash.z, 0.9f, 0.6f);
    SetAction(kipo, Ev0009KipoAction(kEv0009KipoRun), Ev0009KipoTexList(), 1.1f, kLoop, 8);
    EV_MoveToPointEx(kipo, kEv0009KipoDash.x, kEv0009KipoDash.y, kEv0009KipoDash.z, 0.75f, 0.0f);
    EV_HovercraftMoveTurn(kBeamPoint.x, kBeamPoint.y, kBeamPoint.z, 0, 8192, 0, 1, 0);
    EV_MsgClose();
    EV_HovercraftSetMode(kEv0009CraftHeld);
    EV_StopMouth(torvo);
    CameraCut(kLinear, kEv0009Camera[13]);
    CameraMoveTo(kLinear, 15, kEv0009Camera[14]);
    // Drops the moves to the dash points, which could otherwise pull the two away from the held
    // poses set next.
    EV_ClearMove(torvo);
    EV_ClearMove(kipo);
    EV_Wait(1);

    Task* craft = EV_GetHovercraft();
    // Must play once, not loop, because EV_WaitActions below holds the scene until it ends. At
    // speed 1.3 the 60-frame clip lasts about 46 frames, which is also how long subtitle 2 stays
    // up.
    SetAction(craft, CraftAction60(), &g_ev0009CraftList, 1.3f, kOnce, 0);
    Place(torvo, kTorvoHeld);
    Place(kipo, kKipoHeld);
    Ev0009PlaceAt(gem, kGemPoint);
    SetAction(torvo, GetTorvoEventAction(45, kEv0009TorvoVariant), TorvoTexList(), 0.5f, kLoop, 0);
    SetAction(kipo, Ev0009KipoAction(kEv0009KipoWorried), Ev0009KipoTexList(), 1.0f, kLoop, 0);
    EV_PlayVoice(463);
    Ev0009Line(2);
    EV_WaitActions(craft);
    EV_PlaySE(kEv0009Rumble, 0, 0, 0);
    EV_HovercraftSetJets(kJetSmoke);
    CameraCut(kEased, kEv0009Camera[15]);
    CameraMoveTo(kLinear, 20, kEv0009Camera[16]);
    EV_PlayVoice(464);
    EV_SetMouthText(torvo, kEv0009LipsTorvo);
    Ev0009Line(3);
    EV_HovercraftSetMode(kEv0009CraftHeld);
    // The move is given 170 but the next cut comes after 20, so only its slow beginning is seen.
    CameraGo(kLinear, 170, kEv0009Camera[17]);
    EV_Wait(20);
    EV_MsgClose();

    CameraCut(kEased, kEv0009Camera[18]);
    EV_HovercraftSlideTo(kBeamPoint.x, kBeamPoint.y, kBeamPoint.z, 1);
    Ev0009PlaceAt(gem, kGemUnderBeam);
    EV_Wait(1);
    Place(torvo, kTorvoHeld);
    // This clip has another length than the earlier one, 30 against 45, and so takes the next
    // variant number.
    SetAction(torvo, GetTorvoEventAction(30, kEv0009TorvoVariant + 1), TorvoTexList(), 0.25f, kLoop, 8);
    SetAction(kipo, GetCharacterEventAction(kEv0009Kipo, 60, kEv0009KipoVariant + 1), Ev0009KipoTexList(),
              1.0f, kLoop, 8);
    EV_LookOff(torvo);
    EV_LookOff(kipo);
    Place(kipo, kKipoHeld);
    EV_PlaySoundSlot(1, kBeamHum, 1800);
    EV_SoundSlotVolume(1, -10, 0);
    // The beam stays open for 26, and the gem is removed halfway through, at 13, so that it
    // vanishes inside the beam.
    EV_SetCaptureBeamMode(Ev0009Beam(), CaptureBeamOpen);
    EV_Wait(13);
    // The local gem pointer must not be used from here on. End calls EV_FreeObject on the same
    // handle again, which covers a run that stops before this point.
    EV_FreeObject(&g_ev0009Gem);
    EV_Wait(13);
    EV_SetCaptureBeamMode(Ev0009Beam(), CaptureBeamClose);
    EV_StopSoundSlot(1);

    EV_PlayVoice(465);
    Ev0009Line(4);
    CameraGo(kLinear, 150, kEv0009Camera[19]);
    EV_HovercraftMoveTo(kEv0009CraftAway.x, kEv0009CraftAway.y, kEv0009CraftAway.z, 50);
    EV_PlayVoice(466);
    Ev0009Line(5);
    EV_Wait(30);
    // Starts 30 into the vehicle's climb of 50. The last wait of 40 lets the climb finish under
    // the fade, and the fade stays up until End drops it.
    Keep(&g_ev0009Fade, EV_CreateFade(kEv0009FadeStep, 0.1f, 1.0f, 1.0f, 1.0f));
    EV_MsgClose();
    EV_Wait(40);
}

// Gives back what Approach took: camera, control, characters, objects and sound slots. Movers are
// stopped before Kipo and the vehicle are deleted, so nothing is still moving them. The music is
// not changed here.
void Ev0009End() {
    EV_CameraEnd();
    EV_ControlOn();
    EV_StopMovers();
    EV_ResetCharacter(kTorvo);
    EV_DeleteCharacter(kEv0009KipoSlot);
    EV_FreeObject(&g_ev0009Gem);
    EV_DeleteHovercraft();
    Drop(&g_ev0009Fade);
    Drop(&g_ev0009Beam);
    EV_FreeSoundSlots();
}

// One play call runs the three stages in order, each pausing inside its own waits. Cleanup is a
// phase of its own, and other phase values do nothing.
void ev0009_Main(int32_t phase) {
    if (phase == kEventPhasePlay) {
        Ev0009Approach();
        Ev0009Arrival();
        Ev0009Capture();
    } else if (phase == kEventPhaseEnd) {
        Ev0009End();
    }
}

} // namespace

// A const object at namespace scope is private to its source file by default. Declaring it extern
// first gives it external linkage, so the event can be found by name although everything it points
// to is in the unnamed namespace.
extern const EventHeader Event0009Header;
const EventHeader Event0009Header = {ev0009_Main, kEv0009Texlists};
