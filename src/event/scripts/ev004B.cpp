// Event 0x04B on the flying fortress's deck: Kipo and Torvo run up to Lirra, the grabbing hand swings down
// and takes her, Grauvik's hover vehicle carries the sky-blue gem off and Q408 steps down onto the deck.
// The fortress's request byte holds the deck's lift low while the hand comes in; play resumes in front of
// Q408.
#include "characters/players.h"
#include "content/torvoeventart.h"
#include "content/torvoflightart.h"
#include "event/eventhand.h"
#include "event/eventmover.h"
#include "event/eventoverlay.h"
#include "event/eventpad.h"
#include "event/eventspecialactors.h"
#include "event/scripts/kiposcenes.h"
#include "fields/fortress/fkfield.h"
#include "gamestate.h"
#include "sebank.h"

using namespace kiposcenes;

namespace {

// Runs the scene as five blocking steps that ev004B_main calls in order on the event thread, each
// starting moves, actions and sounds and then waiting out their frames before the next line runs.
// Characters are found again by slot number and loose objects through the file-scope handles, so
// the steps share no other state of their own. The deck itself is driven only by bytes written
// into the story progress. A separate end phase takes everything down and sets up play again, so
// whatever a step creates or switches needs its counterpart in Ev004BEnd.
constexpr int32_t kEv004BSEBankRow = 90;
constexpr int32_t kEv004BSoundSlots = 5;
constexpr int32_t kEv004BSlotLong = 1800;
constexpr int32_t kEv004BFortressTheme = 31;
// Slots and character ids are separate numberings: Lirra is 5 in both, but Q408 stands in slot 4
// and has id 6. EV_GetCharacter and EV_DeleteCharacter take the slot, CharacterActionListEntry
// takes the id.
constexpr int32_t kEv004BTorvoAt = 3, kEv004BQ408Slot = 4, kEv004BLirraSlot = 5;
constexpr int32_t kEv004BLirraId = 5, kEv004BQ408Id = 6;
constexpr int32_t kEv004BFigure = 0;
// Works out to 75 * 64 = 4800. Motion lengths are added to it, and lengths under 64 stay below
// 4864, which is where the numbers of event 0x04C begin.
constexpr int32_t kEv004BVariant = 0x04B * 64;
constexpr int32_t kEv004BKipoRun = 48, kEv004BTorvoRun = 6, kEv004BTorvoWatch = 123;
constexpr int32_t kEv004BQ408Stand = 0, kEv004BQ408Ready = 1, kEv004BQ408Rise = 2, kEv004BQ408Jump = 15;
constexpr int32_t kEv004BHandOpening = 2304, kEv004BHandClosing = 1536;
constexpr int32_t kEv004BSwing = 1333, kEv004BSlide = 1335, kEv004BStep = 1336, kEv004BJets = 1337,
                  kEv004BClank = 1338;
constexpr int32_t kEv004BHover = 0;
// The fortress's state bytes this scene writes.
constexpr int32_t kRequestByte = kFKFlagLiftCommand;
constexpr int32_t kSecondFlagByte = kFKFlagGateCommand;
constexpr int32_t kThirdFlagByte = kFKFlagDoorA;
// The arrival switches from 2 to 3 to bring the lift up with Kipo, and the end phase writes 2
// again.
constexpr uint8_t kEv004BLiftLow = 2, kEv004BLiftLowRising = 3;

// More than 2000 units in z from the deck, which lies around z 3200 to 3450. The gem waits here
// from the opening until the hand scene moves it to kEv004BGemBy.
constexpr Pose kEv004BGemOut = {-547.33f, -0.5f, 973.9f, 0, 0, 0};
constexpr VECTOR kEv004BGemBy = {44.5f, 1527.5f, 3224.0f};
constexpr Pose kEv004BCraft = {22.8f, 1535.0f, 3231.6f, 0, 2304, 0};
// About 30 units below the deck's height of roughly 1525. The arrival waits and then puts Kipo at
// kEv004BKipoUp, y 1528.7, for the climb.
constexpr Pose kEv004BKipoStart = {-4.176f, 1495.0f, 3444.76f, 0, 32768, 0};
constexpr Pose kEv004BLirraStart = {-15.0f, 1525.69f, 3245.5f, 0, 20448, 0};
constexpr Pose kEv004BQ408Far = {-254.8f, 1525.67f, 3754.6f, 0, 32768, 0};
constexpr VECTOR kEv004BTorvoArrives = {-20.0f, 1525.0f, 3466.0f};
constexpr VECTOR kEv004BKipoUp = {0.0f, 1528.7f, 3443.76f};
constexpr VECTOR kEv004BKipoRunTo = {-2.0f, 1526.0f, 3344.6f};
// Ten units from Kipo's goal in both x and z. The two run towards smaller z, so Torvo stops beside
// Kipo and a little behind him instead of on the same spot.
constexpr VECTOR kEv004BTorvoRunTo = {8.0f, 1526.0f, 3354.6f};
// The roll 65536 - 16384 = 49152 is -16384 written as a positive value modulo 65536.
constexpr Pose kHandStart = {-27.57f, 1558.18f, 3221.0f, 0, 0, 65536 - 16384};
constexpr VECTOR kEv004BHandDown = {-4.5f, 1525.0f, 3242.5f};
constexpr VECTOR kEv004BHandUp = {8.0f, 1563.0f, 3221.0f};
constexpr VECTOR kLirraLifted = {-20.0f, 1525.69f, 3249.0f};
constexpr VECTOR kEv004BKipoNear = {-5.0f, 1526.0f, 3304.8f};
constexpr VECTOR kCraftAside = {58.8f, 1535.0f, 3230.08f};
constexpr VECTOR kWingUp = {-12.864f, 1555.83f, 3227.0f};
constexpr VECTOR kEv004BWingFrom = {61.1f, 1580.0f, 3203.0f};
constexpr VECTOR kWingTo = {-30.6f, 1537.0f, 3233.0f};
constexpr VECTOR kQ408High = {0.0f, 1556.0f, 3459.0f};
constexpr VECTOR kQ408StepFrom = {0.0f, 1546.0f, 3459.0f};
constexpr VECTOR kQ408StepTo = {0.0f, 1560.0f, 3426.0f};
constexpr VECTOR kQ408Down = {0.0f, 1524.0f, 3415.0f};
constexpr VECTOR kEv004BLookUp = {90.0f, 1567.7f, 3270.0f};
constexpr VECTOR kCraftRises = {94.46f, 1561.55f, 3267.0f};
constexpr VECTOR kEv004BCraftGone = {126.0f, 1533.0f, 2759.86f};
constexpr Pose kEv004BKipoResume = {0.0f, 1525.0f, 3415.0f, 0, 32768, 0};
constexpr VECTOR kArrivalView = {30.0f, 1540.0f, 3480.0f};
constexpr VECTOR kDeckView = {-40.0f, 1538.0f, 3300.0f};
constexpr VECTOR kQ408View = {20.0f, 1532.0f, 3380.0f};

// Kipo's climb onto the deck: the jump held, then the stick forward.
struct ClimbRecord {
    // Entries 0 to 5 carry 0x04 together with the value 120, entries 6 to 23 keep only the 120,
    // and entries 24 to 29 are all zero, so the record ends with nothing held. The arrival waits
    // 30 frames after starting it, the same number as there are entries; change both together.
    EventPadEntry entries[30];
    constexpr ClimbRecord() : entries{} {
        for (int i = 0; i < 30; ++i)
            entries[i] = EventPadEntry{static_cast<uint8_t>(i < 6 ? 0x04 : 0), 0,
                                       static_cast<uint8_t>(i < 24 ? 120 : 0)};
    }
};
constexpr ClimbRecord kEv004BClimb;
// The count is written by hand and has to match the size of ClimbRecord::entries.
constexpr EventPadRecord kClimbRecord = {kEv004BClimb.entries, 30};

// Thirteen lines; line 3 is kept in every language but never shown.
constexpr int32_t kEv004BLineCount = 13;
constexpr int32_t kUnshown = 3;
constexpr int32_t kEv004BVoices[kEv004BLineCount] = {768, 769, 770, -1,  771, 772, 773,
                                                     774, 775, 776, 777, 778, 779};
const char* const kEv004BJapanese[kEv004BLineCount] = {"\007Kipo! Torvo!",
                                                       "\007Lirra! Ima tasukeru yo!",
                                                       "\007Kyaa!",
                                                       "\007Hanashite!",
                                                       "\007Lirra!",
                                                       "\007Hohoho, houseki wa itadaku yo.",
                                                       "\007Grauvik!",
                                                       "\007Q408, ato wa makaseta zo.",
                                                       "\007Ryoukai.",
                                                       "\007Kimitachi no aite wa\n\007kono Q408 da.",
                                                       "\007Jama wa sasenai.",
                                                       "\007Yaru shika nai ne, Torvo!",
                                                       "\007Ou!"};
const char* const kEv004BEnglish[kEv004BLineCount] = {"\007Kipo! Torvo!",
                                                      "\007Lirra! We're coming!",
                                                      "\007Eek!",
                                                      "\007Let me go!",
                                                      "\007Lirra!",
                                                      "\007Ho ho ho, I'll be taking the gem.",
                                                      "\007Grauvik!",
                                                      "\007Q408, I leave the rest to you.",
                                                      "\007Understood.",
                                                      "\007Your opponent\n\007is Q408.",
                                                      "\007You will not interfere.",
                                                      "\007We've got no choice, Torvo!",
                                                      "\007Right!"};
const char* const kEv004BFrench[kEv004BLineCount] = {"\007Kipo ! Torvo !",
                                                     "\007Lirra ! On arrive !",
                                                     "\007Aie !",
                                                     "\007Lache-moi !",
                                                     "\007Lirra !",
                                                     "\007Ho ho ho, je prends la pierre.",
                                                     "\007Grauvik !",
                                                     "\007Q408, je te laisse le reste.",
                                                     "\007Compris.",
                                                     "\007Votre adversaire\n\007est Q408.",
                                                     "\007Vous ne generez pas.",
                                                     "\007On n'a pas le choix, Torvo !",
                                                     "\007D'accord !"};
const char* const kEv004BSpanish[kEv004BLineCount] = {"\007Kipo! Torvo!",
                                                      "\007Lirra! Ya vamos!",
                                                      "\007Aah!",
                                                      "\007Sueltame!",
                                                      "\007Lirra!",
                                                      "\007Jo jo jo, me llevo la gema.",
                                                      "\007Grauvik!",
                                                      "\007Q408, te dejo el resto.",
                                                      "\007Entendido.",
                                                      "\007Vuestro rival\n\007es Q408.",
                                                      "\007No interferireis.",
                                                      "\007No hay otra, Torvo!",
                                                      "\007Si!"};
const char* const kEv004BGerman[kEv004BLineCount] = {"\007Kipo! Torvo!",
                                                     "\007Lirra! Wir kommen!",
                                                     "\007Iiih!",
                                                     "\007Lass mich los!",
                                                     "\007Lirra!",
                                                     "\007Hohoho, den Stein nehme ich mit.",
                                                     "\007Grauvik!",
                                                     "\007Q408, den Rest ueberlasse ich dir.",
                                                     "\007Verstanden.",
                                                     "\007Euer Gegner\n\007ist Q408.",
                                                     "\007Ihr werdet nicht stoeren.",
                                                     "\007Es hilft nichts, Torvo!",
                                                     "\007Jawohl!"};
// The position in this list is the text language index. The sixth entry is null, meaning no lines,
// which ev004B_UnshownLine has to check for.
constexpr Subtitles kEv004BSubtitles = {
    {kEv004BJapanese, kEv004BEnglish, kEv004BFrench, kEv004BSpanish, kEv004BGerman, nullptr},
    kEv004BLineCount};

// One row for each texture list below. Each list declares a full row as its size, so a new list
// needs a row of its own and a larger first dimension.
TEXNAME g_ev004BTextures[7][kTorvoEventArchiveTextures];
TEXLIST g_ev004BTorvoList = {g_ev004BTextures[0], kTorvoEventArchiveTextures};
TEXLIST g_ev004BLirraList = {g_ev004BTextures[1], kTorvoEventArchiveTextures};
TEXLIST g_ev004BQ408List = {g_ev004BTextures[2], kTorvoEventArchiveTextures};
TEXLIST g_ev004BGemList = {g_ev004BTextures[3], kTorvoEventArchiveTextures};
TEXLIST g_ev004BCraftList = {g_ev004BTextures[4], kTorvoEventArchiveTextures};
TEXLIST g_ev004BHandList = {g_ev004BTextures[5], kTorvoEventArchiveTextures};
TEXLIST g_ev004BWingList = {g_ev004BTextures[6], kTorvoEventArchiveTextures};
// The null pair ends the table. The event header passes on only the pointer and no count, so the
// pair must stay last.
const EventTexlistEntry kEv004BTexlists[] = {
    {"TORVO", &g_ev004BTorvoList},      {"LIRRA", &g_ev004BLirraList},
    {"Q408", &g_ev004BQ408List},        {"M_JQ_SKY", &g_ev004BGemList},
    {"EV_HOVRIK0", &g_ev004BCraftList}, {"MGHAND", &g_ev004BHandList},
    {"VER2_WING", &g_ev004BWingList},   {nullptr, nullptr}};

// These keep their values after the scene ends, so the opening clears them before anything is
// created.
TaskHandle g_ev004BGem, g_ev004BWing, g_ev004BHand, g_ev004BFloor;

// Looks the object up through its handle on each call, so no bare Task pointer to it is kept at
// file scope.
Task* Ev004BGem() {
    return EV_ObjectOf(&g_ev004BGem);
}
Task* Ev004BWing() {
    return EV_ObjectOf(&g_ev004BWing);
}
Task* Ev004BLirra() {
    return EV_GetCharacter(kEv004BLirraSlot);
}
Task* Ev004BQ408() {
    return EV_GetCharacter(kEv004BQ408Slot);
}
// The length is used twice, as the motion's frame count and as the variant number: 5 frames gives
// 4805 and 60 frames gives 4860, so the two motions do not share a number.
ACTION* Ev004BLirraMotion(int32_t frames) {
    return GetEventActionOn(CharacterActionListEntry(kEv004BLirraId, kEv004BFigure), frames,
                            kEv004BVariant + frames);
}
ACTION* Q408Action(int32_t entry) {
    return CharacterActionListEntry(kEv004BQ408Id, entry);
}
// Writes straight into the story progress without a range check, so n must be a valid index. The
// value stays after the scene unless something writes it again: the opening's door byte is left at
// 1.
void Byte(int32_t n, uint8_t value) {
    GetStoryProgress().eventFlags[n] = value;
}
// Line n with its clip; the unshown line is skipped.
void Ev004BSay(int32_t n, int32_t frames) {
    // Returns before the voice call and the wait, so the line's -1 never reaches EV_PlayVoice and
    // the line costs no frames.
    if (n == kUnshown) return;
    EV_PlayVoice(kEv004BVoices[n]);
    EV_ShowMsg(LineOf(kEv004BSubtitles, n));
    // Holds the whole scene for the length of the line. Anything meant to happen while it is
    // spoken has to be started before Ev004BSay is called.
    EV_Wait(frames);
}

// Builds the whole cast before the first shot. Those not needed yet, the gem and Q408, are created
// away from the action, so later steps only have to move them in.
void Ev004BOpening() {
    g_ev004BGem = g_ev004BWing = g_ev004BHand = g_ev004BFloor = TaskHandle{};
    EV_ResetCharacter(kKipo);
    LoadSEBank(kEv004BSEBankRow);
    EV_AllocSoundSlots(kEv004BSoundSlots);
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    SetBGM(kEv004BFortressTheme);
    // The deck's state is set before the cast is placed, with the lift held low under Kipo's
    // starting point.
    Byte(kThirdFlagByte, 1);
    Byte(kRequestByte, kEv004BLiftLow);

    EV_CreateObject(&g_ev004BGem, kEv004BGemOut.x, kEv004BGemOut.y, kEv004BGemOut.z, 0, 0, 0);
    EV_SetGroundMode(Ev004BGem(), 0);
    EV_CreateHovercraft(kEv004BCraft.x, kEv004BCraft.y, kEv004BCraft.z, 0, kEv004BCraft.ay, 0);
    EV_CameraPerspective(kLinear, 0, 12743);
    Task* kipo = KipoTask();
    Place(kipo, kEv004BKipoStart);
    SetAction(kipo, KipoMotion(30), KipoTexList(), 1.0f, kLoop, 0);
    Task* torvo = EV_CreateCharacter(kEv004BTorvoAt, TorvoMain, kEv004BTorvoArrives.x, kEv004BTorvoArrives.y,
                                     kEv004BTorvoArrives.z, 0, 32768, 0);
    SetAction(torvo, TorvoGameAction(kEv004BTorvoWatch), &g_ev004BTorvoList, 1.0f, kLoop, 0);
    Task* lirra = EV_CreateCharacter(kEv004BLirraSlot, LirraMain, kEv004BLirraStart.x, kEv004BLirraStart.y,
                                     kEv004BLirraStart.z, 0, kEv004BLirraStart.ay, 0);
    SetAction(lirra, Ev004BLirraMotion(5), &g_ev004BLirraList, 1.0f, kLoop, 16);
    Task* q408 = EV_CreateCharacter(kEv004BQ408Slot, Q408Main, kEv004BQ408Far.x, kEv004BQ408Far.y,
                                    kEv004BQ408Far.z, 0, kEv004BQ408Far.ay, 0);
    // At a tenth of normal speed Q408 hardly moves while he waits far off to the side; Q408Arrives
    // gives him his real actions.
    SetAction(q408, Q408Action(kEv004BQ408Stand), &g_ev004BQ408List, 0.1f, kLoop, 0);
    EV_CreateObjectFunc(&g_ev004BWing, EV_CreateWeldActorA, kEv004BLirraStart.x, kEv004BLirraStart.y,
                        kEv004BLirraStart.z, 0, 11804, 0);
    EV_SetGroundMode(Ev004BWing(), 0);
    SetAction(Ev004BWing(), GetBirdAction(5), &g_ev004BWingList, 1.0f, kLoop, 16);
    EV_HovercraftSetMode(kEv004BHover);
    // Lets one frame pass with the new tasks in place before the arrival starts to move them.
    EV_Wait(1);
}

// Brings Kipo up with the lift, then sends both runners along the deck. The steps here take 68 +
// 30 + 25 + 40 = 163 frames.
void Ev004BTheArrival() {
    Task* kipo = KipoTask();
    Task* torvo = EV_GetCharacter(kEv004BTorvoAt);
    // The same point Torvo was created at, set again so that he starts from it whatever the frame
    // in between did to him.
    EV_SetPosition(torvo, kEv004BTorvoArrives.x, kEv004BTorvoArrives.y, kEv004BTorvoArrives.z);
    EV_SetAngle(kipo, 0, 30720, 0);
    CameraLook(kLinear, 0, kArrivalView, kipo->work->position);
    // Started but not waited for: the move is given 200 frames, longer than this whole step, and
    // the hand scene cuts to a new view with its own CameraLook.
    EV_CameraMove(kLinear, 200, kArrivalView.x - 10.0f, kArrivalView.y + 4.0f, kArrivalView.z - 20.0f);
    Byte(kRequestByte, kEv004BLiftLowRising);
    EV_Wait(68);
    // The jump up to deck height comes after the 68 frames given to the lift and right before the
    // pad record, which needs Kipo at the deck to climb from.
    EV_SetPosition(kipo, kEv004BKipoUp.x, kEv004BKipoUp.y, kEv004BKipoUp.z);
    EV_PlayPadRecord(kKipo, &kClimbRecord);
    EV_Wait(30);
    // The runs begin only after the 30 recorded frames are over, so recorded input and the
    // scripted move do not steer Kipo together.
    SetAction(kipo, KipoGameAction(kEv004BKipoRun), KipoTexList(), 2.5f, kLoop, 0);
    SetAction(torvo, TorvoGameAction(kEv004BTorvoRun), &g_ev004BTorvoList, 2.7f, kLoop, 0);
    EV_MoveToPointEx(kipo, kEv004BKipoRunTo.x, kEv004BKipoRunTo.y, kEv004BKipoRunTo.z, 1.5f, 1.9f);
    EV_MoveToPointEx(torvo, kEv004BTorvoRunTo.x, kEv004BTorvoRunTo.y, kEv004BTorvoRunTo.z, 1.7f, 1.9f);
    EV_CameraFollow(kipo);
    // Zero frames sets the wide value at once; the next call then closes in from it over 23
    // frames. That ends inside the 25-frame wait, just as the 38-frame change below ends inside
    // its wait of 40.
    EV_CameraPerspective(kLinear, 0, 15474);
    EV_CameraPerspective(kLinear, 23, 12743);
    EV_Wait(25);
    EV_CameraFollowOff();
    EV_CameraPerspective(kLinear, 38, 7282);
    EV_Wait(40);
}

// The hand and Lirra are moved by separate movers, so the grab works only because their end points
// and frame counts agree. Keep each move and the wait after it equal when retiming.
void Ev004BTheHand() {
    Task* kipo = KipoTask();
    Task* torvo = EV_GetCharacter(kEv004BTorvoAt);
    Task* lirra = Ev004BLirra();
    EV_TurnBy(lirra, 0, 16384, 0);
    EV_LookAtEntity(lirra, torvo, 0.0f, 4.0f, 0.0f);
    // The arrival ended at 7282, so the usual value is set again together with the new view.
    EV_CameraPerspective(kLinear, 0, 12743);
    CameraLook(kLinear, 0, kDeckView, lirra->work->position);
    Ev004BSay(0, 60);
    SetAction(EV_GetHovercraft(), HoverMotion(30), &g_ev004BCraftList, 1.0f, kLoop, 0);
    Ev004BSay(1, 60);
    Keep(&g_ev004BHand, EV_CreateGrabHand(kHandStart.x, kHandStart.y, kHandStart.z, 0, 0, kHandStart.az));
    Task* hand = TaskFromHandle(g_ev004BHand);
    EV_GrabHandSetSpeed(hand, kEv004BHandOpening, kEv004BHandClosing);
    EV_GrabHandSetMode(hand, kGrabHandOpen);
    // Move and wait are both 30 frames, so the hand closes just as it arrives. Another 6 frames
    // pass before Lirra leaves the deck, which gives the fingers time to shut.
    MoveFromTo(hand, VECTOR{kHandStart.x, kHandStart.y, kHandStart.z}, kEv004BHandDown, 30);
    EV_PlaySoundSlot(0, kEv004BSwing, kEv004BSlotLong);
    EV_Wait(30);
    EV_GrabHandSetMode(hand, kGrabHandClose);
    EV_Wait(6);
    SetAction(lirra, Ev004BLirraMotion(60), &g_ev004BLirraList, 2.0f, kOnce, 0);
    // Starts from where Lirra really stands, not from her opening pose, so she does not jump on
    // the first frame.
    MoveFromTo(lirra, lirra->work->position, kLirraLifted, 20);
    EV_CarryEntity(Ev004BWing(), 0.0f, 0.0f, 0.0f, 10, lirra);
    EV_Wait(20);
    EV_GrabHandSetMode(hand, kGrabHandOpen);
    Ev004BSay(2, 40);
    MoveFromTo(hand, kEv004BHandDown, kEv004BHandUp, 28);
    // Ends 4 units below the hand, at 1559 against 1563, over the same 28 frames. With different
    // frame counts she would visibly part from the hand.
    MoveFromTo(lirra, kLirraLifted, VECTOR{kEv004BHandUp.x, kEv004BHandUp.y - 4.0f, kEv004BHandUp.z}, 28);
    EV_Wait(28);
    EV_MsgClose();

    EV_SetPosition(kipo, kEv004BKipoNear.x, kEv004BKipoNear.y, kEv004BKipoNear.z);
    SetAction(kipo, KipoMotion(30), KipoTexList(), 1.0f, kLoop, 0);
    EV_HovercraftMoveTo(kCraftAside.x, kCraftAside.y, kCraftAside.z, 40);
    EV_PlaySE(kEv004BSlide, 0, 0, 0);
    MoveFromTo(Ev004BWing(), Ev004BWing()->work->position, kWingUp, 60);
    // The gem comes in from its far waiting place, 7.5 units below the craft's height, and is
    // given its model action only now.
    EV_SetPosition(Ev004BGem(), kEv004BGemBy.x, kEv004BGemBy.y, kEv004BGemBy.z);
    SetAction(Ev004BGem(), GetSkyGemAction(32), &g_ev004BGemList, 0.2f, kLoop, 0);
    EV_Wait(60);
    MoveFromTo(Ev004BWing(), kEv004BWingFrom, kWingTo, 250);
}

// Uses two cuts for Q408's entrance: he is put up high on a floor of his own, then jumps, and is
// set down on the deck as the camera changes.
void Q408Arrives() {
    Task* lirra = Ev004BLirra();
    Task* q408 = Ev004BQ408();
    Ev004BSay(4, 60);
    // One lip string for each voice language. They are set before the line because Ev004BSay does
    // not return until its 90 frames are over.
    LipsFor(kJapaneseVoices, lirra, "IJ");
    LipsFor(kEnglishVoices, lirra, "IJ");
    Ev004BSay(5, 90);
    EV_StopMouth(lirra);
    EV_PlaySE(kEv004BClank, 0, 0, 0);
    Ev004BSay(6, 50);
    // Made before Q408 is moved up to 1556, so that he has something at 1540 under him there and
    // not just the deck at about 1525.
    Keep(&g_ev004BFloor, EV_CreateEntityFloor(q408, 1540.0f));
    EV_SetPosition(q408, kQ408High.x, kQ408High.y, kQ408High.z);
    Ev004BSay(7, 80);
    EV_FreeObject(&g_ev004BGem);
    EV_PlaySE(kEv004BStep, 0, 0, 0);
    Ev004BSay(8, 40);
    EV_MsgClose();

    // The raised floor goes before the jump, since he has to end at 1524, which is 16 units below
    // it.
    Drop(&g_ev004BFloor);
    SetAction(q408, Q408Action(kEv004BQ408Jump), &g_ev004BQ408List, 1.0f, kOnce, 0);
    MoveFromTo(q408, kQ408StepFrom, kQ408StepTo, 25);
    EV_Wait(25);
    // The jump ends in the air at 1560; he is put on the deck at 1524 in the same frame as the
    // camera cut, so the drop of 36 units is not shown as a movement.
    EV_SetPosition(q408, kQ408Down.x, kQ408Down.y, kQ408Down.z);
    EV_CameraPerspective(kLinear, 0, 8556);
    CameraLook(kLinear, 0, kQ408View, kQ408Down);
    EV_CameraMove(kLinear, 100, kQ408View.x - 6.0f, kQ408View.y, kQ408View.z + 10.0f);
    Ev004BSay(9, 70);
    Ev004BSay(10, 60);
    SetAction(q408, Q408Action(kEv004BQ408Stand), &g_ev004BQ408List, 1.0f, kLoop, 0);
    Ev004BSay(11, 60);
    Ev004BSay(12, 40);
    EV_MsgClose();
    EV_CameraPerspective(kLinear, 0, 12743);
}

// The craft's flight in two parts, with the cast watching. The point they look at is close to
// kCraftRises, so their gaze meets the craft at the top of its climb.
void TheGetaway() {
    Task* kipo = KipoTask();
    Task* torvo = EV_GetCharacter(kEv004BTorvoAt);
    Task* q408 = Ev004BQ408();
    for (Task* who : {kipo, torvo, Ev004BLirra(), q408})
        EV_LookAtPoint(who, kEv004BLookUp.x, kEv004BLookUp.y, kEv004BLookUp.z);
    EV_HovercraftMoveTo(kCraftRises.x, kCraftRises.y, kCraftRises.z, 70);
    EV_Wait(70);
    // The jets start only after the 70-frame climb has been waited out.
    EV_HovercraftSetJets(1);
    EV_PlaySoundSlot(1, kEv004BJets, kEv004BSlotLong);
    EV_SoundSlotVolume(1, -80, 35);
    EV_HovercraftMoveTo(kEv004BCraftGone.x, kEv004BCraftGone.y, kEv004BCraftGone.z, 80);
    SetAction(torvo, TorvoMotion(15), &g_ev004BTorvoList, 1.0f, kLoop, 0);
    SetAction(kipo, KipoMotion(30), KipoTexList(), 1.0f, kLoop, 16);
    SetAction(q408, Q408Action(kEv004BQ408Ready), &g_ev004BQ408List, 0.7f, kOnce, 16);
    // Queued behind the motion above, which plays once, so Q408 passes from it into the loop
    // without a wait in the script.
    EV_QueueAction(q408, Q408Action(kEv004BQ408Rise), &g_ev004BQ408List, 1.0f, kLoop, 16);
    EV_CameraMove(kLinear, 80, kDeckView.x + 20.0f, kDeckView.y + 10.0f, kDeckView.z);
    EV_Wait(80);
    // The craft and the camera have both finished after the first 80 frames; this holds the last
    // picture for 100 more.
    EV_Wait(100);
    // Only Kipo's look is ended here, because he stays as the player. The other three are deleted
    // in the end phase.
    EV_LookOff(kipo);
}

// Undoes the scene without relying on how far the play phase got: it drops the floor and frees the
// gem again even though Q408Arrives normally did both.
void Ev004BEnd() {
    Byte(kRequestByte, kEv004BLiftLow);
    EV_FreeSoundSlots();
    // Comes before the deletions, so that no mover is left working on a task that is gone.
    EV_StopMovers();
    Drop(&g_ev004BFloor);
    EV_DeleteCharacter(kEv004BTorvoAt);
    EV_DeleteCharacter(kEv004BQ408Slot);
    EV_DeleteCharacter(kEv004BLirraSlot);
    // The same x and z as Q408's landing point, 0 and 3415. His character has been deleted by now,
    // so the two do not stand in one place.
    Place(KipoTask(), kEv004BKipoResume);
    EV_ResetCharacter(kKipo);
    EV_FreeObject(&g_ev004BGem);
    EV_FreeObject(&g_ev004BWing);
    Drop(&g_ev004BHand);
    EV_DeleteHovercraft();
    // Written only in the end phase, so the gate gets its command once the cast is gone.
    Byte(kSecondFlagByte, 1);
    EV_CameraEnd();
    // Control returns last, after Kipo has been placed and everything from the scene has been
    // removed.
    EV_ControlOn();
}

} // namespace

// The play phase does not run on into the clean-up; that waits for a call of its own with the end
// phase. Other phase values do nothing.
void ev004B_main(int32_t phase) {
    if (phase == kEventPhasePlay) {
        Ev004BOpening();
        Ev004BTheArrival();
        Ev004BTheHand();
        Q408Arrives();
        TheGetaway();
    } else if (phase == kEventPhaseEnd) {
        Ev004BEnd();
    }
}

// The line the scene keeps but never shows, for checks.
const char* ev004B_UnshownLine(int32_t language) {
    // Both ends are checked before the table is indexed, and the set itself may be null: index 5
    // gives null, index 1 gives the English line.
    if (language < 0 || language >= kTextLanguages) return nullptr;
    const char* const* lines = kEv004BSubtitles.lines[language];
    return lines != nullptr ? lines[kUnshown] : nullptr;
}

// A const object at namespace scope is private to its source file by default in C++. Declaring it
// extern first lets other files link to the header.
extern const EventHeader Event004BHeader;
const EventHeader Event004BHeader = {ev004B_main, kEv004BTexlists};
