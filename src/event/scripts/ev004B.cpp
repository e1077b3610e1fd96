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

constexpr int32_t kSEBankRow = 90;
constexpr int32_t kSoundSlots = 5;
constexpr int32_t kSlotLong = 1800;
constexpr int32_t kFortressTheme = 31;
constexpr int32_t kTorvoAt = 3, kQ408Slot = 4, kLirraSlot = 5;
constexpr int32_t kLirraId = 5, kQ408Id = 6;
constexpr int32_t kFigure = 0;
constexpr int32_t kVariant = 0x04B * 64;
constexpr int32_t kKipoRun = 48, kTorvoRun = 6, kTorvoWatch = 123;
constexpr int32_t kQ408Stand = 0, kQ408Ready = 1, kQ408Rise = 2, kQ408Jump = 15;
constexpr int32_t kHandOpening = 2304, kHandClosing = 1536;
constexpr int32_t kSwing = 1333, kSlide = 1335, kStep = 1336, kJets = 1337, kClank = 1338;
constexpr int32_t kHover = 0;
// The fortress's state bytes this scene writes.
constexpr int32_t kRequestByte = kFKFlagLiftCommand;
constexpr int32_t kSecondFlagByte = kFKFlagGateCommand;
constexpr int32_t kThirdFlagByte = kFKFlagDoorA;
constexpr uint8_t kLiftLow = 2, kLiftLowRising = 3;

constexpr Pose kGemOut = {-547.33f, -0.5f, 973.9f, 0, 0, 0};
constexpr VECTOR kGemBy = {44.5f, 1527.5f, 3224.0f};
constexpr Pose kCraft = {22.8f, 1535.0f, 3231.6f, 0, 2304, 0};
constexpr Pose kKipoStart = {-4.176f, 1495.0f, 3444.76f, 0, 32768, 0};
constexpr Pose kLirraStart = {-15.0f, 1525.69f, 3245.5f, 0, 20448, 0};
constexpr Pose kQ408Far = {-254.8f, 1525.67f, 3754.6f, 0, 32768, 0};
constexpr VECTOR kTorvoArrives = {-20.0f, 1525.0f, 3466.0f};
constexpr VECTOR kKipoUp = {0.0f, 1528.7f, 3443.76f};
constexpr VECTOR kKipoRunTo = {-2.0f, 1526.0f, 3344.6f};
constexpr VECTOR kTorvoRunTo = {8.0f, 1526.0f, 3354.6f};
constexpr Pose kHandStart = {-27.57f, 1558.18f, 3221.0f, 0, 0, 65536 - 16384};
constexpr VECTOR kHandDown = {-4.5f, 1525.0f, 3242.5f};
constexpr VECTOR kHandUp = {8.0f, 1563.0f, 3221.0f};
constexpr VECTOR kLirraLifted = {-20.0f, 1525.69f, 3249.0f};
constexpr VECTOR kKipoNear = {-5.0f, 1526.0f, 3304.8f};
constexpr VECTOR kCraftAside = {58.8f, 1535.0f, 3230.08f};
constexpr VECTOR kWingUp = {-12.864f, 1555.83f, 3227.0f};
constexpr VECTOR kWingFrom = {61.1f, 1580.0f, 3203.0f};
constexpr VECTOR kWingTo = {-30.6f, 1537.0f, 3233.0f};
constexpr VECTOR kQ408High = {0.0f, 1556.0f, 3459.0f};
constexpr VECTOR kQ408StepFrom = {0.0f, 1546.0f, 3459.0f};
constexpr VECTOR kQ408StepTo = {0.0f, 1560.0f, 3426.0f};
constexpr VECTOR kQ408Down = {0.0f, 1524.0f, 3415.0f};
constexpr VECTOR kLookUp = {90.0f, 1567.7f, 3270.0f};
constexpr VECTOR kCraftRises = {94.46f, 1561.55f, 3267.0f};
constexpr VECTOR kCraftGone = {126.0f, 1533.0f, 2759.86f};
constexpr Pose kKipoResume = {0.0f, 1525.0f, 3415.0f, 0, 32768, 0};
constexpr VECTOR kArrivalView = {30.0f, 1540.0f, 3480.0f};
constexpr VECTOR kDeckView = {-40.0f, 1538.0f, 3300.0f};
constexpr VECTOR kQ408View = {20.0f, 1532.0f, 3380.0f};

// Kipo's climb onto the deck: the jump held, then the stick forward.
struct ClimbRecord {
    EventPadEntry entries[30];
    constexpr ClimbRecord() : entries{} {
        for (int i = 0; i < 30; ++i)
            entries[i] = EventPadEntry{static_cast<uint8_t>(i < 6 ? 0x04 : 0), 0,
                                       static_cast<uint8_t>(i < 24 ? 120 : 0)};
    }
};
constexpr ClimbRecord kClimb;
constexpr EventPadRecord kClimbRecord = {kClimb.entries, 30};

// Thirteen lines; line 3 is kept in every language but never shown.
constexpr int32_t kLineCount = 13;
constexpr int32_t kUnshown = 3;
constexpr int32_t kVoices[kLineCount] = {768, 769, 770, -1, 771, 772, 773, 774, 775, 776, 777, 778, 779};
const char* const kJapanese[kLineCount] = {"\007Kipo! Torvo!",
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
const char* const kEnglish[kLineCount] = {"\007Kipo! Torvo!",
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
const char* const kFrench[kLineCount] = {"\007Kipo ! Torvo !",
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
const char* const kSpanish[kLineCount] = {"\007Kipo! Torvo!",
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
const char* const kGerman[kLineCount] = {"\007Kipo! Torvo!",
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
constexpr Subtitles kSubtitles = {{kJapanese, kEnglish, kFrench, kSpanish, kGerman, nullptr}, kLineCount};

TEXNAME g_textures[7][kTorvoEventArchiveTextures];
TEXLIST g_torvoList = {g_textures[0], kTorvoEventArchiveTextures};
TEXLIST g_lirraList = {g_textures[1], kTorvoEventArchiveTextures};
TEXLIST g_q408List = {g_textures[2], kTorvoEventArchiveTextures};
TEXLIST g_gemList = {g_textures[3], kTorvoEventArchiveTextures};
TEXLIST g_craftList = {g_textures[4], kTorvoEventArchiveTextures};
TEXLIST g_handList = {g_textures[5], kTorvoEventArchiveTextures};
TEXLIST g_wingList = {g_textures[6], kTorvoEventArchiveTextures};
const EventTexlistEntry kTexlists[] = {{"TORVO", &g_torvoList},      {"LIRRA", &g_lirraList},
                                       {"Q408", &g_q408List},        {"M_JQ_SKY", &g_gemList},
                                       {"EV_HOVRIK0", &g_craftList}, {"MGHAND", &g_handList},
                                       {"VER2_WING", &g_wingList},   {nullptr, nullptr}};

TaskHandle g_gem, g_wing, g_hand, g_floor;

Task* Gem() {
    return EV_ObjectOf(&g_gem);
}
Task* Wing() {
    return EV_ObjectOf(&g_wing);
}
Task* Lirra() {
    return EV_GetCharacter(kLirraSlot);
}
Task* Q408() {
    return EV_GetCharacter(kQ408Slot);
}
ACTION* LirraMotion(int32_t frames) {
    return GetEventActionOn(CharacterActionListEntry(kLirraId, kFigure), frames, kVariant + frames);
}
ACTION* Q408Action(int32_t entry) {
    return CharacterActionListEntry(kQ408Id, entry);
}
void Byte(int32_t n, uint8_t value) {
    GetStoryProgress().eventFlags[n] = value;
}
// Line n with its clip; the unshown line is skipped.
void Say(int32_t n, int32_t frames) {
    if (n == kUnshown) return;
    EV_PlayVoice(kVoices[n]);
    EV_ShowMsg(LineOf(kSubtitles, n));
    EV_Wait(frames);
}
void Move(Task* entity, const VECTOR& from, const VECTOR& to, int32_t frames) {
    EV_MoveEntity(entity, from.x, from.y, from.z, to.x, to.y, to.z, frames);
}

void Opening() {
    g_gem = g_wing = g_hand = g_floor = TaskHandle{};
    EV_ResetCharacter(kKipo);
    LoadSEBank(kSEBankRow);
    EV_AllocSoundSlots(kSoundSlots);
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    SetBGM(kFortressTheme);
    Byte(kThirdFlagByte, 1);
    Byte(kRequestByte, kLiftLow);

    EV_CreateObject(&g_gem, kGemOut.x, kGemOut.y, kGemOut.z, 0, 0, 0);
    EV_SetGroundMode(Gem(), 0);
    EV_CreateHovercraft(kCraft.x, kCraft.y, kCraft.z, 0, kCraft.ay, 0);
    EV_CameraPerspective(kLinear, 0, 12743);
    Task* kipo = KipoTask();
    Place(kipo, kKipoStart);
    SetAction(kipo, KipoMotion(30), KipoTexList(), 1.0f, kLoop, 0);
    Task* torvo = EV_CreateCharacter(kTorvoAt, TorvoMain, kTorvoArrives.x, kTorvoArrives.y, kTorvoArrives.z,
                                     0, 32768, 0);
    SetAction(torvo, TorvoGameAction(kTorvoWatch), &g_torvoList, 1.0f, kLoop, 0);
    Task* lirra = EV_CreateCharacter(kLirraSlot, LirraMain, kLirraStart.x, kLirraStart.y, kLirraStart.z, 0,
                                     kLirraStart.ay, 0);
    SetAction(lirra, LirraMotion(5), &g_lirraList, 1.0f, kLoop, 16);
    Task* q408 =
        EV_CreateCharacter(kQ408Slot, Q408Main, kQ408Far.x, kQ408Far.y, kQ408Far.z, 0, kQ408Far.ay, 0);
    SetAction(q408, Q408Action(kQ408Stand), &g_q408List, 0.1f, kLoop, 0);
    EV_CreateObjectFunc(&g_wing, EV_CreateWeldActorA, kLirraStart.x, kLirraStart.y, kLirraStart.z, 0, 11804,
                        0);
    EV_SetGroundMode(Wing(), 0);
    SetAction(Wing(), GetBirdAction(5), &g_wingList, 1.0f, kLoop, 16);
    EV_HovercraftSetMode(kHover);
    EV_Wait(1);
}

void TheArrival() {
    Task* kipo = KipoTask();
    Task* torvo = EV_GetCharacter(kTorvoAt);
    EV_SetPosition(torvo, kTorvoArrives.x, kTorvoArrives.y, kTorvoArrives.z);
    EV_SetAngle(kipo, 0, 30720, 0);
    CameraLook(kLinear, 0, kArrivalView, kipo->work->position);
    EV_CameraMove(kLinear, 200, kArrivalView.x - 10.0f, kArrivalView.y + 4.0f, kArrivalView.z - 20.0f);
    Byte(kRequestByte, kLiftLowRising);
    EV_Wait(68);
    EV_SetPosition(kipo, kKipoUp.x, kKipoUp.y, kKipoUp.z);
    EV_PlayPadRecord(kKipo, &kClimbRecord);
    EV_Wait(30);
    SetAction(kipo, KipoGameAction(kKipoRun), KipoTexList(), 2.5f, kLoop, 0);
    SetAction(torvo, TorvoGameAction(kTorvoRun), &g_torvoList, 2.7f, kLoop, 0);
    EV_MoveToPointEx(kipo, kKipoRunTo.x, kKipoRunTo.y, kKipoRunTo.z, 1.5f, 1.9f);
    EV_MoveToPointEx(torvo, kTorvoRunTo.x, kTorvoRunTo.y, kTorvoRunTo.z, 1.7f, 1.9f);
    EV_CameraFollow(kipo);
    EV_CameraPerspective(kLinear, 0, 15474);
    EV_CameraPerspective(kLinear, 23, 12743);
    EV_Wait(25);
    EV_CameraFollowOff();
    EV_CameraPerspective(kLinear, 38, 7282);
    EV_Wait(40);
}

void TheHand() {
    Task* kipo = KipoTask();
    Task* torvo = EV_GetCharacter(kTorvoAt);
    Task* lirra = Lirra();
    EV_TurnBy(lirra, 0, 16384, 0);
    EV_LookAtEntity(lirra, torvo, 0.0f, 4.0f, 0.0f);
    EV_CameraPerspective(kLinear, 0, 12743);
    CameraLook(kLinear, 0, kDeckView, lirra->work->position);
    Say(0, 60);
    SetAction(EV_GetHovercraft(), HoverMotion(30), &g_craftList, 1.0f, kLoop, 0);
    Say(1, 60);
    Keep(&g_hand, EV_CreateGrabHand(kHandStart.x, kHandStart.y, kHandStart.z, 0, 0, kHandStart.az));
    Task* hand = TaskFromHandle(g_hand);
    EV_GrabHandSetSpeed(hand, kHandOpening, kHandClosing);
    EV_GrabHandSetMode(hand, kGrabHandOpen);
    Move(hand, VECTOR{kHandStart.x, kHandStart.y, kHandStart.z}, kHandDown, 30);
    EV_PlaySoundSlot(0, kSwing, kSlotLong);
    EV_Wait(30);
    EV_GrabHandSetMode(hand, kGrabHandClose);
    EV_Wait(6);
    SetAction(lirra, LirraMotion(60), &g_lirraList, 2.0f, kOnce, 0);
    Move(lirra, lirra->work->position, kLirraLifted, 20);
    EV_CarryEntity(Wing(), 0.0f, 0.0f, 0.0f, 10, lirra);
    EV_Wait(20);
    EV_GrabHandSetMode(hand, kGrabHandOpen);
    Say(2, 40);
    Move(hand, kHandDown, kHandUp, 28);
    Move(lirra, kLirraLifted, VECTOR{kHandUp.x, kHandUp.y - 4.0f, kHandUp.z}, 28);
    EV_Wait(28);
    EV_MsgClose();

    EV_SetPosition(kipo, kKipoNear.x, kKipoNear.y, kKipoNear.z);
    SetAction(kipo, KipoMotion(30), KipoTexList(), 1.0f, kLoop, 0);
    EV_HovercraftMoveTo(kCraftAside.x, kCraftAside.y, kCraftAside.z, 40);
    EV_PlaySE(kSlide, 0, 0, 0);
    Move(Wing(), Wing()->work->position, kWingUp, 60);
    EV_SetPosition(Gem(), kGemBy.x, kGemBy.y, kGemBy.z);
    SetAction(Gem(), GetSkyGemAction(32), &g_gemList, 0.2f, kLoop, 0);
    EV_Wait(60);
    Move(Wing(), kWingFrom, kWingTo, 250);
}

void Q408Arrives() {
    Task* lirra = Lirra();
    Task* q408 = Q408();
    Say(4, 60);
    LipsFor(kJapaneseVoices, lirra, "IJ");
    LipsFor(kEnglishVoices, lirra, "IJ");
    Say(5, 90);
    EV_StopMouth(lirra);
    EV_PlaySE(kClank, 0, 0, 0);
    Say(6, 50);
    Keep(&g_floor, EV_CreateEntityFloor(q408, 1540.0f));
    EV_SetPosition(q408, kQ408High.x, kQ408High.y, kQ408High.z);
    Say(7, 80);
    EV_FreeObject(&g_gem);
    EV_PlaySE(kStep, 0, 0, 0);
    Say(8, 40);
    EV_MsgClose();

    Drop(&g_floor);
    SetAction(q408, Q408Action(kQ408Jump), &g_q408List, 1.0f, kOnce, 0);
    Move(q408, kQ408StepFrom, kQ408StepTo, 25);
    EV_Wait(25);
    EV_SetPosition(q408, kQ408Down.x, kQ408Down.y, kQ408Down.z);
    EV_CameraPerspective(kLinear, 0, 8556);
    CameraLook(kLinear, 0, kQ408View, kQ408Down);
    EV_CameraMove(kLinear, 100, kQ408View.x - 6.0f, kQ408View.y, kQ408View.z + 10.0f);
    Say(9, 70);
    Say(10, 60);
    SetAction(q408, Q408Action(kQ408Stand), &g_q408List, 1.0f, kLoop, 0);
    Say(11, 60);
    Say(12, 40);
    EV_MsgClose();
    EV_CameraPerspective(kLinear, 0, 12743);
}

void TheGetaway() {
    Task* kipo = KipoTask();
    Task* torvo = EV_GetCharacter(kTorvoAt);
    Task* q408 = Q408();
    for (Task* who : {kipo, torvo, Lirra(), q408})
        EV_LookAtPoint(who, kLookUp.x, kLookUp.y, kLookUp.z);
    EV_HovercraftMoveTo(kCraftRises.x, kCraftRises.y, kCraftRises.z, 70);
    EV_Wait(70);
    EV_HovercraftSetJets(1);
    EV_PlaySoundSlot(1, kJets, kSlotLong);
    EV_SoundSlotVolume(1, -80, 35);
    EV_HovercraftMoveTo(kCraftGone.x, kCraftGone.y, kCraftGone.z, 80);
    SetAction(torvo, TorvoMotion(15), &g_torvoList, 1.0f, kLoop, 0);
    SetAction(kipo, KipoMotion(30), KipoTexList(), 1.0f, kLoop, 16);
    SetAction(q408, Q408Action(kQ408Ready), &g_q408List, 0.7f, kOnce, 16);
    EV_QueueAction(q408, Q408Action(kQ408Rise), &g_q408List, 1.0f, kLoop, 16);
    EV_CameraMove(kLinear, 80, kDeckView.x + 20.0f, kDeckView.y + 10.0f, kDeckView.z);
    EV_Wait(80);
    EV_Wait(100);
    EV_LookOff(kipo);
}

void End() {
    Byte(kRequestByte, kLiftLow);
    EV_FreeSoundSlots();
    EV_StopMovers();
    Drop(&g_floor);
    EV_DeleteCharacter(kTorvoAt);
    EV_DeleteCharacter(kQ408Slot);
    EV_DeleteCharacter(kLirraSlot);
    Place(KipoTask(), kKipoResume);
    EV_ResetCharacter(kKipo);
    EV_FreeObject(&g_gem);
    EV_FreeObject(&g_wing);
    Drop(&g_hand);
    EV_DeleteHovercraft();
    Byte(kSecondFlagByte, 1);
    EV_CameraEnd();
    EV_ControlOn();
}

} // namespace

void ev004B_main(int32_t phase) {
    if (phase == kEventPhasePlay) {
        Opening();
        TheArrival();
        TheHand();
        Q408Arrives();
        TheGetaway();
    } else if (phase == kEventPhaseEnd) {
        End();
    }
}

// The line the scene keeps but never shows, for checks.
const char* ev004B_UnshownLine(int32_t language) {
    if (language < 0 || language >= kTextLanguages) return nullptr;
    const char* const* lines = kSubtitles.lines[language];
    return lines != nullptr ? lines[kUnshown] : nullptr;
}

extern const EventHeader Event004BHeader;
const EventHeader Event004BHeader = {ev004B_main, kTexlists};
