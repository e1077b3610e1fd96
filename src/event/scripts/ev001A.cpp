// Event 0x01A on the flying ship's deck: Grauvik's grabbing hand snatches the small bird from Lirra; the
// bird flies back to her while a gem stays with Grauvik, who summons Q408 from below the deck to deal with
// Torvo, Kipo and Lirra and flies off. The deck's gate and lift get their commands and the story flag of
// the scene stays set; play resumes where Torvo stands at the end.
#include "event/event.h"

#include "characters/players.h"
#include "content/torvoeventart.h"
#include "content/torvoflightart.h"
#include "event/eventhand.h"
#include "event/eventhovercraft.h"
#include "event/eventmover.h"
#include "event/eventoverlay.h"
#include "event/eventpad.h"
#include "event/eventspecialactors.h"
#include "event/scripts/torvoscenes.h"
#include "fields/fortress/fkfield.h"
#include "gamestate.h"
#include "sebank.h"

#include <cstring>

using namespace torvoscenes;

namespace {

constexpr int32_t kSEBankRow = 80;
constexpr int32_t kSoundSlots = 5;
constexpr int32_t kSlotLong = 1800;
constexpr int32_t kKipoSlot = 3, kQ408Slot = 4, kLirraSlot = 5;
constexpr int32_t kKipo = 2, kLirra = 5, kQ408 = 6;
constexpr int32_t kPlayerPort = 0;
constexpr int32_t kShipTheme = 31;
constexpr int32_t kSceneFlag = 144;
constexpr uint8_t kLiftLow = 2, kLiftLowRising = 3, kGateShut = 1;
constexpr int32_t kTorvoRunFast = 6, kTorvoWatch = 123;
constexpr int32_t kKipoRun = 48, kKipoPoint = 67;
constexpr int32_t kLirraHold = 69;
constexpr int32_t kQ408Stand = 0, kQ408Ready = 1, kQ408Rise = 2, kQ408Jump = 15;
constexpr int32_t kFigure = 0;
constexpr int32_t kTorvoVariant = 9710, kKipoVariant = 9720, kLirraVariant = 9730;
constexpr int32_t kCraftVariant = 9750;
constexpr int32_t kHover = 0, kHoldStill = 5;
constexpr int32_t kJetsABC = 1;
constexpr int32_t kHandOpening = 2304, kHandClosing = 1536;
constexpr int32_t kGrab = 1336, kSwoop = 1338, kThud = 1339, kChime = 1340, kJets = 1341;
constexpr float kUnderDeck = 1398.0f, kAboveDeck = 1540.0f;

constexpr float kDeck = 1525.0f;
constexpr Pose kTorvoStart = {0.0f, kDeck, 3470.0f, 0, 0x8000, 0};
constexpr Pose kTorvoResume = {0.0f, kDeck, 3415.0f, 0, 0x8000, 0};
constexpr VECTOR kKipoBy = {8.0f, -4.0f, 8.0f};
constexpr Pose kLirraStart = {10.0f, kDeck, 3300.0f, 0, 0x0000, 0};
constexpr Pose kQ408Far = {60.0f, kUnderDeck, 3250.0f, 0, 0x0000, 0};
constexpr Pose kQ408Deck = {40.0f, kDeck, 3330.0f, 0, 0x0000, 0};
constexpr Pose kCraft = {-30.0f, 1565.0f, 3230.0f, 0, 0x1000, 0};
constexpr Pose kGemOut = {-30.0f, 1200.0f, 3230.0f, 0, 0, 0};
constexpr VECTOR kGemBy = {-24.0f, 1560.0f, 3236.0f};
constexpr Pose kTorvoRunFrom = {0.0f, kDeck, 3440.0f, 0, 0x8000, 0};
constexpr Pose kKipoRunFrom = {12.0f, kDeck, 3446.0f, 0, 0x8000, 0};
constexpr VECTOR kTorvoTo = {4.0f, kDeck, 3360.0f};
constexpr VECTOR kKipoTo = {18.0f, kDeck, 3370.0f};
constexpr Pose kTorvoByLirra = {4.0f, kDeck, 3350.0f, 0, 0x8000, 0};
constexpr Pose kKipoByLirra = {22.0f, kDeck, 3360.0f, 0, 0x8000, 0};
constexpr VECTOR kKipoStep = {20.0f, kDeck, 3340.0f};
constexpr VECTOR kLirraPushed = {14.0f, kDeck, 3306.0f};
constexpr VECTOR kAboveLirra = {10.0f, 1600.0f, 3300.0f};
constexpr VECTOR kHandDown = {10.0f, 1540.0f, 3300.0f};
constexpr VECTOR kHandUp = {-10.0f, 1590.0f, 3260.0f};
constexpr VECTOR kHandAway = {-10.0f, 1300.0f, 3260.0f};
constexpr VECTOR kBirdInHand = {10.0f, 1542.0f, 3300.0f};
constexpr VECTOR kBirdFlies = {-10.0f, 1570.0f, 3250.0f};
constexpr VECTOR kBirdAbove = {0.0f, 1600.0f, 3280.0f};
constexpr VECTOR kBirdBack = {14.0f, 1533.0f, 3302.0f};
constexpr VECTOR kCraftSlide = {-30.0f, 1570.0f, 3225.0f};
constexpr Pose kCraftTurned = {-40.0f, 1580.0f, 3220.0f, 0, 0x3000, 0};
constexpr VECTOR kCraftGone = {-600.0f, 1900.0f, 2400.0f};
constexpr VECTOR kByCraft = {-30.0f, 1570.0f, 3230.0f};
constexpr VECTOR kSkyAbove = {10.0f, 1620.0f, 3300.0f};
constexpr int32_t kLirraTurnX = 0x03D9, kLirraTurnY = 0x3DFD;
constexpr int32_t kTorvoTurn = 0x2E00, kLirraNudge = 0x0300, kCraftTurn = 0x3400;
constexpr Pose kCamera[] = {
    {40.0f, 1540.0f, 3420.0f, 0xF800, 0xD000, 0},  // 0 the deck
    {30.0f, 1545.0f, 3400.0f, 0xF600, 0xD400, 0},  // 1
    {-20.0f, 1540.0f, 3490.0f, 0xFA00, 0x1000, 0}, // 2 Torvo and Kipo
    {-15.0f, 1542.0f, 3480.0f, 0xFA00, 0x1400, 0}, // 3
    {-10.0f, 1545.0f, 3470.0f, 0xF800, 0x1800, 0}, // 4
    {20.0f, 1540.0f, 3480.0f, 0xFA00, 0xE800, 0},  // 5 the run
    {-30.0f, 1536.0f, 3320.0f, 0xFC00, 0x5000, 0}, // 6 Lirra calls
    {-25.0f, 1538.0f, 3325.0f, 0xFC00, 0x5400, 0}, // 7
    {20.0f, 1560.0f, 3280.0f, 0x0800, 0xB000, 0},  // 8 Grauvik gloats
    {22.0f, 1562.0f, 3282.0f, 0x0600, 0xB400, 0},  // 9
    {24.0f, 1564.0f, 3284.0f, 0x0400, 0xB800, 0},  // 10
    {40.0f, 1550.0f, 3330.0f, 0x0C00, 0x9800, 0},  // 11 the hand
    {42.0f, 1552.0f, 3335.0f, 0x1000, 0x9C00, 0},  // 12
    {45.0f, 1555.0f, 3340.0f, 0x1000, 0xA000, 0},  // 13
    {-20.0f, 1545.0f, 3400.0f, 0xF800, 0x0800, 0}, // 14 the bird flies back
    {-22.0f, 1548.0f, 3396.0f, 0xF400, 0x0C00, 0}, // 15
    {0.0f, 1545.0f, 3270.0f, 0x0400, 0x8000, 0},   // 16 the gem
    {2.0f, 1546.0f, 3275.0f, 0, 0, 0},             // 17
    {4.0f, 1548.0f, 3280.0f, 0, 0, 0},             // 18
    {-60.0f, 1570.0f, 3280.0f, 0x0400, 0x5000, 0}, // 19 Grauvik
    {-58.0f, 1572.0f, 3284.0f, 0x0400, 0x5400, 0}, // 20
    {-56.0f, 1574.0f, 3288.0f, 0, 0, 0},           // 21
    {70.0f, 1405.0f, 3270.0f, 0x1000, 0xC000, 0},  // 22 below the deck
    {80.0f, 1530.0f, 3290.0f, 0xF800, 0xC000, 0},  // 23 Q408 rises
    {70.0f, 1535.0f, 3310.0f, 0xF400, 0xC800, 0},  // 24
    {40.0f, 1540.0f, 3380.0f, 0xF800, 0x8000, 0},  // 25
    {42.0f, 1542.0f, 3385.0f, 0, 0, 0},            // 26
    {-40.0f, 1560.0f, 3300.0f, 0x0400, 0x5800, 0}, // 27 his orders
    {-38.0f, 1562.0f, 3305.0f, 0x0400, 0x5C00, 0}, // 28
    {60.0f, 1535.0f, 3300.0f, 0xFC00, 0xD000, 0},  // 29 Q408 answers
    {-20.0f, 1540.0f, 3440.0f, 0xF800, 0x0000, 0}, // 30 the threat
    {-25.0f, 1545.0f, 3445.0f, 0xF400, 0x0800, 0}, // 31
    {30.0f, 1540.0f, 3470.0f, 0xF800, 0xE000, 0},  // 32 off he flies
    {35.0f, 1545.0f, 3480.0f, 0xF600, 0xE400, 0},  // 33
    {60.0f, 1540.0f, 3360.0f, 0xFC00, 0xC000, 0},  // 34 Q408 faces them
    {55.0f, 1538.0f, 3370.0f, 0xFC00, 0xC400, 0},  // 35
};

// Torvo's jump at the hand: the stick at rest, the jump button held 5 frames, released 4, held 6.
constexpr int32_t kHopEntries = 60;
struct Hop {
    EventPadEntry entries[kHopEntries];
    constexpr Hop() : entries{} {
        for (int32_t i = 4; i < 19; ++i)
            if (i < 9 || i >= 13) entries[i] = EventPadEntry{4, 0, 0};
    }
};
constexpr Hop kHop;
constexpr EventPadRecord kHopRecord = {kHop.entries, kHopEntries};

// Torvo's leap at the hand: three runs of the stick separated by neutral stretches (the jump button held
// for 2 and then 4 frames in the second), then 6 empty entries.
constexpr int32_t kLeapEntries = 105;
struct Leap {
    EventPadEntry entries[kLeapEntries];
    constexpr Leap() : entries{} {
        int32_t n = 0;
        for (int32_t i = 0; i < 14; ++i)
            entries[n++] = EventPadEntry{0, -6, 240};
        n += 4;
        for (int32_t i = 0; i < 44; ++i) {
            const uint8_t buttons = (i >= 10 && i < 12) || (i >= 20 && i < 24) ? 4 : 0;
            entries[n++] = EventPadEntry{buttons, static_cast<int8_t>(-60 - (i * 28) / 43), 250};
        }
        n += 4;
        for (int32_t i = 0; i < 33; ++i) {
            const int32_t direction = i < 20 ? 53 + (i * 11) / 19 : 64 - ((i - 20) * 62) / 12;
            entries[n++] = EventPadEntry{0, static_cast<int8_t>(direction), 235};
        }
    }
};
constexpr Leap kLeap;
constexpr EventPadRecord kLeapRecord = {kLeap.entries, kLeapEntries};

// Subtitles.
const char* const kJapanese[] = {"\007Torvo-kun!",
                                 "\007Fufufu, yoku koko made kita na.",
                                 "\007Ah! Ano ko wo kaeshite!",
                                 "\007Are wa... houseki da!",
                                 "\007Sonna!",
                                 "\007Fun, kono houseki sae areba kimitachi ni you wa nai.",
                                 "\007Q408! Dete koi!",
                                 "\007Hai, goshujin-sama.",
                                 "\007Koitsura wo katazukero!",
                                 "\007Kitai shite iru zo.",
                                 "\007Ryoukai.",
                                 "\007Shippai wa yurusan zo, Q408!"};
const char* const kEnglish[] = {"\007Torvo!",
                                "\007Heh heh, so you made it this far.",
                                "\007Oh! Give it back!",
                                "\007That's... a gem!",
                                "\007No way!",
                                "\007Hmph, with this gem I have no more use for you.",
                                "\007Q408! Come forth!",
                                "\007Yes, master.",
                                "\007Dispose of these pests!",
                                "\007I'm counting on you.",
                                "\007Understood.",
                                "\007Do not fail me, Q408!"};
const char* const kFrench[] = {"\007Torvo !",
                               "\007Hin hin, vous etes donc arrives jusqu'ici.",
                               "\007Oh ! Rends-le-moi !",
                               "\007C'est... une gemme !",
                               "\007Pas possible !",
                               "\007Avec cette gemme, je n'ai plus besoin de vous.",
                               "\007Q408 ! Parais !",
                               "\007Oui, maitre.",
                               "\007Debarrasse-moi de ces nuisibles !",
                               "\007Je compte sur toi.",
                               "\007Compris.",
                               "\007Ne me decois pas, Q408 !"};
const char* const kSpanish[] = {"\007Torvo!",
                                "\007Je je, asi que habeis llegado hasta aqui.",
                                "\007Oh! Devuelvemelo!",
                                "\007Eso es... una gema!",
                                "\007No puede ser!",
                                "\007Con esta gema ya no os necesito.",
                                "\007Q408! Aparece!",
                                "\007Si, amo.",
                                "\007Acaba con estas plagas!",
                                "\007Cuento contigo.",
                                "\007Entendido.",
                                "\007No me falles, Q408!"};
const char* const kGerman[] = {"\007Torvo!",
                               "\007Heh heh, ihr habt es also bis hierher geschafft.",
                               "\007Oh! Gib ihn zurueck!",
                               "\007Das ist... ein Edelstein!",
                               "\007Das gibt's nicht!",
                               "\007Mit diesem Stein brauche ich euch nicht mehr.",
                               "\007Q408! Komm hervor!",
                               "\007Ja, Meister.",
                               "\007Beseitige dieses Ungeziefer!",
                               "\007Ich zaehle auf dich.",
                               "\007Verstanden.",
                               "\007Enttaeusche mich nicht, Q408!"};
const EventSubtitleTable kSubtitles = {{kJapanese, kEnglish, kFrench, kSpanish, kGerman, nullptr}, 12};

TEXNAME g_craftTextures[kTorvoEventArchiveTextures];
TEXNAME g_wingTextures[kTorvoEventArchiveTextures];
TEXNAME g_handTextures[kTorvoEventArchiveTextures];
TEXNAME g_kipoTextures[kTorvoEventArchiveTextures];
TEXNAME g_q408Textures[kTorvoEventArchiveTextures];
TEXNAME g_lirraTextures[kTorvoEventArchiveTextures];
TEXNAME g_gemTextures[kTorvoEventArchiveTextures];
TEXLIST g_craftList = {g_craftTextures, kTorvoEventArchiveTextures};
TEXLIST g_wingList = {g_wingTextures, kTorvoEventArchiveTextures};
TEXLIST g_handList = {g_handTextures, kTorvoEventArchiveTextures};
TEXLIST g_kipoList = {g_kipoTextures, kTorvoEventArchiveTextures};
TEXLIST g_q408List = {g_q408Textures, kTorvoEventArchiveTextures};
TEXLIST g_lirraList = {g_lirraTextures, kTorvoEventArchiveTextures};
TEXLIST g_gemList = {g_gemTextures, kTorvoEventArchiveTextures};
const EventTexlistEntry kTexlists[] = {
    {"EV_HOVRIK0", &g_craftList}, {"VER2_WING", &g_wingList}, {"MGHAND", &g_handList},  {"KIPO", &g_kipoList},
    {"Q408", &g_q408List},        {"LIRRA", &g_lirraList},    {"M_JQ_SKY", &g_gemList}, {nullptr, nullptr}};

// Slot variables.
TaskHandle g_bird;
TaskHandle g_gem;
TaskHandle g_hand;
TaskHandle g_fadeA, g_fadeB;
TaskHandle g_floorA, g_floorB;

void Line(int32_t n) {
    EV_ShowMsg(EV_SubtitleLine(&kSubtitles, n));
}
Task* Kipo() {
    return EV_GetCharacter(kKipoSlot);
}
Task* Q408() {
    return EV_GetCharacter(kQ408Slot);
}
Task* Lirra() {
    return EV_GetCharacter(kLirraSlot);
}
Task* Bird() {
    return EV_ObjectOf(&g_bird);
}
Task* Gem() {
    return EV_ObjectOf(&g_gem);
}
Task* Hand() {
    return TaskFromHandle(g_hand);
}
Task* Craft() {
    return EV_GetHovercraft();
}
ACTION* TorvoEvent(int32_t frames) {
    return GetTorvoEventAction(frames, kTorvoVariant + frames);
}
ACTION* KipoEvent(int32_t frames) {
    return GetCharacterEventAction(kKipo, frames, kKipoVariant + frames);
}
ACTION* LirraEvent(int32_t frames) {
    return GetEventActionOn(CharacterActionListEntry(kLirra, kFigure), frames, kLirraVariant + frames);
}
// The craft's actions; `second` picks the other motion of the same length.
ACTION* CraftAction(int32_t frames, int32_t second = 0) {
    return GetEventActionOn(EV_HovercraftAction(), frames, kCraftVariant + 2 * frames + second);
}
void SetKipo(ACTION* action, float speed, uint32_t mode, int32_t link) {
    SetAction(Kipo(), action, GetCharacterTexList(kKipo), speed, mode, link);
}
void SetLirra(ACTION* action, float speed, uint32_t mode, int32_t link) {
    SetAction(Lirra(), action, GetCharacterTexList(kLirra), speed, mode, link);
}
void QueueLirra(ACTION* action, float speed, uint32_t mode, int32_t link) {
    EV_QueueAction(Lirra(), action, GetCharacterTexList(kLirra), speed, mode, link);
}
void SetQ408(ACTION* action, float speed, uint32_t mode, int32_t link) {
    SetAction(Q408(), action, GetCharacterTexList(kQ408), speed, mode, link);
}
void SetCraft(ACTION* action, float speed, uint32_t mode, int32_t link) {
    SetAction(Craft(), action, &g_craftList, speed, mode, link);
}
void SetBird(int32_t frames, float speed, uint32_t mode, int32_t link) {
    SetAction(Bird(), GetBirdAction(frames), &g_wingList, speed, mode, link);
}
VECTOR PositionOf(Task* entity) {
    return entity != nullptr && entity->work != nullptr ? entity->work->position : VECTOR{};
}
void Lift(uint8_t command) {
    GetStoryProgress().eventFlags[kFKFlagLiftCommand] = command;
}
void FadeStep(const TaskHandle& fade, float step) {
    if (Task* f = TaskFromHandle(fade)) EV_SetFadeStep(f, step);
}
void DropTask(TaskHandle* word) {
    if (Task* t = TaskFromHandle(*word)) DestroyTask(t);
    *word = TaskHandle{};
}
// The gate's and the lift's commands, side by side in the story bytes, in one 16-bit store.
void GateShutLiftLow() {
    static_assert(kFKFlagLiftCommand == kFKFlagGateCommand + 1);
    const uint8_t both[2] = {kGateShut, kLiftLow};
    uint16_t word = 0;
    std::memcpy(&word, both, sizeof word);
    std::memcpy(&GetStoryProgress().eventFlags[kFKFlagGateCommand], &word, sizeof word);
}

void OnDeck() {
    g_gem = {};
    g_hand = {};
    g_fadeA = {};
    g_fadeB = {};
    g_floorA = {};
    g_floorB = {};
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_ResetCharacter(kTorvo);
    LoadSEBank(kSEBankRow);
    EV_AllocSoundSlots(kSoundSlots);
    SetBGM(kShipTheme);
    SetEventFlag(kSceneFlag);
    Lift(kLiftLow);
    EV_CreateObject(&g_gem, kGemOut.x, kGemOut.y, kGemOut.z, kGemOut.ax, kGemOut.ay, kGemOut.az);
    EV_SetGroundMode(Gem(), 0);
    EV_CreateHovercraft(kCraft.x, kCraft.y, kCraft.z, kCraft.ax, kCraft.ay, kCraft.az);
    EV_CameraPerspective(kEased, 0, 12743);
    Task* torvo = TorvoTask();
    Place(torvo, kTorvoStart);
    SetAction(torvo, TorvoAction(kTorvoWatch), TorvoTexList(), 1.0f, kLoop, 0);
    EV_CreateCharacter(kKipoSlot, KipoMain, kTorvoStart.x + kKipoBy.x, kTorvoStart.y + kKipoBy.y,
                       kTorvoStart.z + kKipoBy.z, 0, 0x8000, 0);
    EV_ResetCharacter(kKipoSlot);
    SetKipo(KipoEvent(30), 1.0f, kLoop, 0);
    EV_CreateCharacter(kQ408Slot, Q408Main, kQ408Far.x, kQ408Far.y, kQ408Far.z, kQ408Far.ax, kQ408Far.ay,
                       kQ408Far.az);
    SetQ408(CharacterActionListEntry(kQ408, kQ408Stand), 0.1f, kLoop, 0);
    EV_CreateCharacter(kLirraSlot, LirraMain, kLirraStart.x, kLirraStart.y, kLirraStart.z, kLirraStart.ax,
                       kLirraStart.ay, kLirraStart.az);
    Keep(&g_fadeA, EV_CreateFade(1.0f, 0.0f, 0.0f, 0.0f, 0.0f));
    EV_CreateObjectFunc(&g_bird, EV_CreateWeldActorA, kLirraStart.x, kLirraStart.y, kLirraStart.z, 0, 0, 0);
    EV_SetAngle(Bird(), kLirraStart.ax, kLirraStart.ay, kLirraStart.az);
    EV_Wait(1);

    Task* bird = Bird();
    EV_SetGroundMode(bird, 0);
    const VECTOR lirraAt = PositionOf(Lirra());
    EV_SetPosition(bird, lirraAt.x, lirraAt.y, lirraAt.z);
    EV_SetAngle(bird, kLirraStart.ax, kLirraStart.ay, kLirraStart.az);
    EV_ClearActions(Lirra());
    SetBird(5, 1.0f, kLoop, 16);
    SetLirra(LirraEvent(5), 1.0f, kLoop, 16);
    CameraCut(kEased, kCamera[0]);
    CameraMoveTo(kLinear, 40, kCamera[1]);
    Lift(kLiftLowRising);
    EV_Wait(48);

    FadeStep(g_fadeA, -1.0f / 15.0f);
    EV_Wait(20);

    EV_HovercraftSetMode(kHover);
    EV_CameraFollowOff();
    Place(torvo, kTorvoStart);
    Place(Kipo(), {kTorvoStart.x + kKipoBy.x, kDeck, kTorvoStart.z + kKipoBy.z, 0, 0x8000, 0});
    CameraCut(kEased, kCamera[2]);
    CameraMoveTo(kLinear, 90, kCamera[3]);
    EV_Wait(68);
    CameraMoveTo(kLinear, 90, kCamera[4]);
    EV_Wait(60);

    CameraGo(kEased, 59, kCamera[5]);
    EV_Wait(56);
}

void TheHand() {
    Task* torvo = TorvoTask();
    Task* kipo = Kipo();
    Task* lirra = Lirra();
    EV_ClearActions(torvo);
    EV_PlayPadRecord(kPlayerPort, &kHopRecord);
    CameraGo(kLinear, 90, kCamera[4]);
    EV_Wait(52);

    Place(torvo, kTorvoRunFrom);
    SetAction(torvo, TorvoAction(kTorvoRunFast), TorvoTexList(), 2.7f, kLoop, 8);
    Place(kipo, kKipoRunFrom);
    SetKipo(CharacterActionListEntry(kKipo, kKipoRun), 2.5f, kLoop, 8);
    EV_CameraPerspective(kEased, 0, 15474);
    EV_Wait(1);

    CameraCut(kEased, kCamera[5]);
    EV_CameraFollow(torvo);
    EV_MoveToPointEx(torvo, kTorvoTo.x, kTorvoTo.y, kTorvoTo.z, 1.7f, 1.9f);
    EV_MoveToPointEx(kipo, kKipoTo.x, kKipoTo.y, kKipoTo.z, 1.5f, 1.9f);
    EV_CameraPerspective(kLinear, 23, 12743);
    EV_Wait(25);

    EV_CameraFollowOff();
    CameraGo(kLinear, 38, kCamera[6]);
    EV_CameraPerspective(kLinear, 38, 7282);
    EV_TurnBy(lirra, kLirraTurnX, kLirraTurnY, 0);
    EV_LookAtEntity(lirra, torvo, 0.0f, 4.0f, 0.0f);
    EV_StopMouth(lirra);
    EV_PlayVoice(536);
    EV_SetMouthText(lirra, "DE");
    Line(0);
    EV_Wait(20);
    CameraGo(kLinear, 45, kCamera[7]);
    EV_WaitVoice();
    EV_MsgClose();

    EV_HovercraftSetMode(kHoldStill);
    EV_CameraPerspective(kLinear, 0, 10012);
    CameraCut(kEased, kCamera[8]);
    CameraGo(kLinear, 30, kCamera[9]);
    EV_PlayVoice(537);
    Line(1);
    SetCraft(CraftAction(32), 2.0f, kOnce, 5);
    WaitActionsAtMost(Craft(), kLongestActions);
    EV_QueueAction(Craft(), CraftAction(60), &g_craftList, 1.0f, kLoop, 8);
    CameraGo(kLinear, 40, kCamera[10]);
    EV_Wait(30);

    EV_LookOff(lirra);
    EV_LookAtPoint(lirra, kSkyAbove.x, kSkyAbove.y, kSkyAbove.z);
    EV_TurnBy(lirra, kLirraTurnX, kLirraTurnY, 0);
    EV_SetAngle(Bird(), 0, kLirraTurnY, 0);
    EV_CameraFollowOff();
    Place(torvo, kTorvoByLirra);
    EV_ClearActions(torvo);
    Lift(kLiftLow);
    EV_HovercraftSetMode(kHover);
    Keep(&g_hand, EV_CreateGrabHand(kAboveLirra.x, kAboveLirra.y, kAboveLirra.z, 0, 0, 0));
    EV_GrabHandSetSpeed(Hand(), kHandOpening, kHandClosing);
    EV_Wait(1);

    CameraCut(kEased, kCamera[11]);
    CameraGo(kEased, 58, kCamera[12]);
    EV_CameraPerspective(kEased, 58, 10923);
    EV_MsgClose();
    EV_PlaySoundSlot(0, kGrab, kSlotLong);
    EV_MoveTurnEntity(Hand(), kAboveLirra.x, kAboveLirra.y, kAboveLirra.z, kHandDown.x, kHandDown.y,
                      kHandDown.z, 0, 0, 0, 0, 0x4000, 0, 30);
    EV_Wait(20);

    EV_GrabHandSetMode(Hand(), kGrabHandOpen);
    SetLirra(LirraEvent(60), 2.0f, kLoop, 0);
    const VECTOR at = PositionOf(lirra);
    EV_MoveEntity(lirra, at.x, at.y, at.z, kLirraPushed.x, kLirraPushed.y, kLirraPushed.z, 20);
    EV_CarryEntity(Bird(), 0.0f, 0.0f, 0.0f, 10, lirra);
    EV_Wait(10);

    CameraMoveTo(kLinear, 90, kCamera[13]);
    EV_GrabHandSetMode(Hand(), kGrabHandClose);
    SetLirra(LirraEvent(33), 1.0f, kOnce, 2);
    QueueLirra(CharacterActionListEntry(kLirra, kLirraHold), 1.0f, kLoop, 8);
    EV_PlayVoice(538);
    EV_SetMouthText(lirra, "E");
    Line(2);
    EV_StopEntityMovers(Bird());
    EV_SetPosition(Bird(), kBirdInHand.x, kBirdInHand.y, kBirdInHand.z);
    EV_MoveEntity(Hand(), kHandDown.x, kHandDown.y, kHandDown.z, kHandUp.x, kHandUp.y, kHandUp.z, 28);
    EV_ClearActions(torvo);
    EV_PlayPadRecord(kPlayerPort, &kLeapRecord);
    EV_Wait(30);

    EV_StopSoundSlot(0);
    EV_Wait(50);
    EV_MsgClose();
    EV_TurnBy(torvo, 0, kTorvoTurn, 0);
    SetAction(torvo, TorvoAction(kTorvoWatch), TorvoTexList(), 1.0f, kLoop, 16);
    EV_LookOff(torvo);
    EV_LookAtPoint(torvo, kHandUp.x, kHandUp.y, kHandUp.z);
    EV_LookOff(lirra);
    Place(kipo, kKipoByLirra);
    EV_ClearActions(kipo);
    EV_Wait(24);
}

void TheGem() {
    Task* torvo = TorvoTask();
    Task* kipo = Kipo();
    Task* lirra = Lirra();
    Task* bird = Bird();
    EV_HovercraftSetMode(kHoldStill);
    EV_Wait(3);
    EV_ClearActions(bird);
    EV_ClearActions(Craft());
    SetBird(32, 1.0f, kLoop, 3);
    SetCraft(CraftAction(32, 1), 1.0f, kLoop, 0);
    EV_Wait(3);

    EV_HovercraftSlideTo(kCraftSlide.x, kCraftSlide.y, kCraftSlide.z, 1);
    EV_CameraPerspective(kEased, 0, 12743);
    CameraCut(kEased, kCamera[14]);
    EV_PlaySoundSlot(1, kSwoop, kSlotLong);
    Place(lirra, {kLirraPushed.x, kDeck, kLirraPushed.z, 0, 0x4000, 0});
    Place(torvo, kTorvoByLirra);
    EV_Wait(2);

    EV_HovercraftSetMode(kHoldStill);
    SetKipo(CharacterActionListEntry(kKipo, kKipoRun), 1.5f, kLoop, 8);
    EV_MoveToPointEx(kipo, kKipoStep.x, kKipoStep.y, kKipoStep.z, 1.5f, 2.0f);
    CameraGo(kLinear, 120, kCamera[15]);
    EV_CameraPerspective(kEased, 120, 8192);
    WaitMoveAtMost(kipo, kLongestWalk);

    SetKipo(CharacterActionListEntry(kKipo, kKipoPoint), 1.5f, kOnce, 8);
    WaitActionsAtMost(kipo, kLongestActions);
    EV_SetAngle(kipo, 0, 0x8000, 0);
    SetKipo(KipoEvent(30), 1.5f, kLoop, 16);
    EV_Wait(10);

    EV_StopSoundSlot(1);
    SetCraft(CraftAction(40), 1.0f, kOnce, 0);
    const VECTOR birdAt = PositionOf(bird);
    EV_MoveEntity(bird, birdAt.x, birdAt.y, birdAt.z, kBirdFlies.x, kBirdFlies.y, kBirdFlies.z, 60);
    EV_SetPosition(Gem(), kGemBy.x, kGemBy.y, kGemBy.z);
    EV_Wait(18);

    EV_StopMovers();
    EV_SetAngle(bird, 0, 0x0000, 0);
    SetBird(30, 1.0f, kLoop, 0);
    EV_SetPosition(bird, kBirdAbove.x, kBirdAbove.y, kBirdAbove.z);
    EV_MoveEntity(bird, kBirdAbove.x, kBirdAbove.y, kBirdAbove.z, kBirdBack.x, kBirdBack.y, kBirdBack.z, 250);
    EV_LookAtEntity(kipo, Craft(), 0.0f, 0.0f, 0.0f);
    EV_LookAtEntity(lirra, Craft(), 0.0f, 0.0f, 0.0f);
    EV_CameraPerspective(kLinear, 0, 9102);
    EV_ClearActions(Craft());
    EV_ClearActions(Gem());
    SetCraft(CraftAction(33), 0.2f, kLoop, 0);
    SetAction(Gem(), GetSkyGemAction(32), &g_gemList, 0.3f, kLoop, 0);
    CameraCut(kEased, kCamera[16]);
    CameraMoveTo(kLinear, 10, kCamera[17]);
    EV_PlaySE(kChime, 0, 0, 0);
    EV_PlayVoice(539);
    EV_SetMouthText(kipo, "D");
    Line(3);
    CameraMoveTo(kLinear, 80, kCamera[18]);
    EV_Wait(1);
    EV_WaitVoice();
    EV_StopMouth(kipo);
    EV_MsgClose();

    SetCraft(CraftAction(33), 0.4f, kLoop, 0);
    EV_CameraPerspective(kLinear, 60, 12743);
    CameraCut(kEased, kCamera[19]);
    CameraGo(kLinear, 110, kCamera[20]);
    EV_PlayVoice(540);
    Line(4);
    EV_Wait(30);
    EV_MsgClose();
    EV_Wait(20);

    CameraCut(kEased, kCamera[20]);
    CameraGo(kLinear, 80, kCamera[21]);
    EV_PlayVoice(541);
    Line(5);
    EV_Wait(35);
}

void Q408Rises() {
    Task* torvo = TorvoTask();
    Task* q408 = Q408();
    Place(q408, kQ408Far);
    Keep(&g_floorB, EV_CreateEntityFloor(q408, kUnderDeck));
    EV_Wait(70);

    SetCraft(CraftAction(32), 1.0f, kOnce, 3);
    CameraMoveTo(kEased, 20, kCamera[21]);
    EV_PlayVoice(542);
    Line(6);
    EV_QueueAction(torvo, TorvoEvent(15), TorvoTexList(), 1.0f, kLoop, 8);
    EV_WaitVoice();
    EV_FreeObject(&g_gem);
    Keep(&g_fadeB, EV_CreateFade(1.0f, 0.0f, 0.0f, 0.0f, 0.0f));
    CameraCut(kEased, kCamera[22]);
    EV_CameraPerspective(kLinear, 0, 7282);
    EV_MsgClose();
    EV_Wait(50);

    FadeStep(g_fadeB, -0.1f);
    EV_PlaySE(kThud, 0, 0, 0);
    EV_Wait(2);
    FadeStep(g_fadeB, 0.0f);
    EV_Wait(38);

    EV_PlayVoice(543);
    Line(7);
    EV_Wait(60);
    EV_MsgClose();
    DropTask(&g_floorB);
    Place(q408, kQ408Far);
    Lift(kLiftLowRising);
    SetQ408(CharacterActionListEntry(kQ408, kQ408Rise), 0.5f, kLoop, 0);
    CameraCut(kEased, kCamera[23]);
    FadeStep(g_fadeB, -1.0f);
    EV_CameraPerspective(kLinear, 0, 12561);
    EV_Wait(37);

    EV_MoveEntity(q408, kQ408Far.x, kQ408Far.y, kQ408Far.z, kQ408Far.x, kQ408Far.y + 15.0f, kQ408Far.z, 66);
    EV_Wait(5);
    CameraCut(kLinear, kCamera[24]);
    EV_Wait(35);
    CameraCut(kLinear, kCamera[23]);
    EV_Wait(26);

    EV_StopEntityMovers(q408);
    EV_SetPosition(q408, kQ408Far.x, kAboveDeck, kQ408Far.z);
    Keep(&g_floorA, EV_CreateEntityFloor(q408, kAboveDeck));
    EV_SetPosition(Hand(), kHandAway.x, kHandAway.y, kHandAway.z);
    EV_SetAngle(torvo, 0, 0, 0);
    EV_SetAngle(Kipo(), 0, 0, 0);
    EV_LookOff(torvo);
    EV_LookOff(Kipo());
    EV_LookOff(Lirra());
    EV_TurnBy(Lirra(), 0, kLirraNudge, 0);
    EV_HovercraftTurnBy(0, kCraftTurn, 0, 10, 0);
    EV_Wait(50);

    CameraMoveTo(kLinear, 30, kCamera[24]);
    SetQ408(CharacterActionListEntry(kQ408, kQ408Jump), 1.0f, kOnce, 0);
    DropTask(&g_floorA);
    EV_MoveEntity(q408, kQ408Far.x, kAboveDeck, kQ408Far.z, kQ408Deck.x, kQ408Deck.y, kQ408Deck.z, 25);
    EV_Wait(85);
    EV_ClearActions(q408);
    EV_Wait(75);

    Place(q408, kQ408Deck);
    CameraCut(kEased, kCamera[25]);
    EV_CameraPerspective(kLinear, 0, 8556);
    CameraMoveTo(kLinear, 100, kCamera[26]);
    EV_Wait(110);
}

void Orders() {
    Task* torvo = TorvoTask();
    Task* kipo = Kipo();
    Task* lirra = Lirra();
    CameraCut(kEased, kCamera[27]);
    EV_PlayVoice(544);
    Line(8);
    CameraGo(kLinear, 130, kCamera[28]);
    EV_Wait(1);
    EV_WaitVoice();
    EV_PlayVoice(545);
    Line(9);
    EV_Wait(1);
    EV_WaitVoice();
    EV_MsgClose();

    CameraCut(kEased, kCamera[29]);
    SetQ408(CharacterActionListEntry(kQ408, kQ408Stand), 1.0f, kLoop, 0);
    EV_PlayVoice(546);
    Line(10);
    EV_WaitVoice();
    EV_MsgClose();

    EV_CameraPerspective(kLinear, 0, 10012);
    CameraCut(kEased, kCamera[30]);
    EV_PlayVoice(547);
    Line(11);
    EV_CameraTurn(kEased, 80, kCamera[31].ax, kCamera[31].ay, kCamera[31].az);
    for (Task* who : {torvo, kipo, lirra})
        EV_LookAtPoint(who, kByCraft.x, kByCraft.y, kByCraft.z);
    EV_HovercraftMoveTurn(kCraftTurned.x, kCraftTurned.y, kCraftTurned.z, kCraftTurned.ax, kCraftTurned.ay,
                          kCraftTurned.az, 70, 1);
    EV_QueueAction(torvo, TorvoEvent(15), TorvoTexList(), 1.0f, kLoop, 8);
    EV_Wait(72);
    EV_MsgClose();

    EV_PlaySoundSlot(2, kJets, kSlotLong);
    EV_HovercraftSetJets(kJetsABC);
    EV_Wait(1);
    EV_HovercraftMoveTo(kCraftGone.x, kCraftGone.y, kCraftGone.z, 80);
    EV_Wait(37);
    EV_SoundSlotVolume(2, -80, 35);
    for (Task* who : {torvo, kipo, lirra})
        EV_LookOff(who);
    EV_QueueAction(torvo, TorvoEvent(15), TorvoTexList(), 1.0f, kLoop, 16);
    CameraGo(kLinear, 60, kCamera[32]);
    EV_Wait(70);

    EV_StopSoundSlot(2);
    CameraCut(kEased, kCamera[32]);
    CameraGo(kLinear, 70, kCamera[33]);
    EV_Wait(20);
    SetQ408(CharacterActionListEntry(kQ408, kQ408Ready), 0.7f, kOnce, 16);
    EV_QueueAction(Q408(), CharacterActionListEntry(kQ408, kQ408Rise), GetCharacterTexList(kQ408), 1.0f,
                   kLoop, 16);
    EV_Wait(70);
    CameraCut(kEased, kCamera[34]);
    CameraGo(kLinear, 80, kCamera[35]);
    EV_Wait(100);
    EV_LookOff(torvo);
}

void End() {
    EV_StopMovers();
    EV_CameraEnd();
    EV_ControlOn();
    DropTask(&g_floorA);
    DropTask(&g_floorB);
    Place(TorvoTask(), kTorvoResume);
    EV_ResetCharacter(kTorvo);
    EV_DeleteCharacter(kKipoSlot);
    EV_DeleteCharacter(kQ408Slot);
    EV_DeleteCharacter(kLirraSlot);
    EV_FreeObject(&g_bird);
    EV_FreeObject(&g_gem);
    DropTask(&g_hand);
    EV_DeleteHovercraft();
    DropTask(&g_fadeB);
    DropTask(&g_fadeA);
    EV_FreeSoundSlots();
    GateShutLiftLow();
}

void ev001A_Main(int32_t phase) {
    if (phase == kEventPhasePlay) {
        OnDeck();
        TheHand();
        TheGem();
        Q408Rises();
        Orders();
    } else if (phase == kEventPhaseEnd) {
        End();
    }
}

} // namespace

extern const EventHeader Event001AHeader;
const EventHeader Event001AHeader = {ev001A_Main, kTexlists};
