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

constexpr int32_t kEv001ASEBankRow = 80;
constexpr int32_t kEv001ASoundSlots = 5;
constexpr int32_t kEv001ASlotLong = 1800;
// These are slots for EV_GetCharacter and EV_DeleteCharacter, while the next line holds the
// character numbers for action lists and texture lists. The two must not be mixed: Kipo is slot 3
// but character 2, Q408 is slot 4 but character 6, and only Lirra has 5 for both.
constexpr int32_t kEv001AKipoSlot = 3, kEv001AQ408Slot = 4, kEv001ALirraSlot = 5;
constexpr int32_t kEv001AKipo = 2, kEv001ALirra = 5, kEv001AQ408 = 6;
constexpr int32_t kEv001APlayerPort = 0;
constexpr int32_t kEv001AShipTheme = 31;
constexpr int32_t kSceneFlag = 144;
constexpr uint8_t kEv001ALiftLow = 2, kEv001ALiftLowRising = 3, kGateShut = 1;
constexpr int32_t kTorvoRunFast = 6, kEv001ATorvoWatch = 123;
constexpr int32_t kEv001AKipoRun = 48, kKipoPoint = 67;
constexpr int32_t kEv001ALirraHold = 69;
constexpr int32_t kEv001AQ408Stand = 0, kEv001AQ408Ready = 1, kEv001AQ408Rise = 2, kEv001AQ408Jump = 15;
constexpr int32_t kEv001AFigure = 0;
// A motion's length is added to its base to give its id, so Torvo's 15 frames give 9725 and Kipo's
// 30 give 9750. The bases are only 10 or 20 apart, so check a new length against the others: 40
// frames for Torvo would also give 9750.
constexpr int32_t kEv001ATorvoVariant = 9710, kEv001AKipoVariant = 9720, kEv001ALirraVariant = 9730;
constexpr int32_t kEv001ACraftVariant = 9750;
constexpr int32_t kEv001AHover = 0, kEv001AHoldStill = 5;
constexpr int32_t kEv001AJetsABC = 1;
constexpr int32_t kEv001AHandOpening = 2304, kEv001AHandClosing = 1536;
constexpr int32_t kEv001AGrab = 1336, kEv001ASwoop = 1338, kEv001AThud = 1339, kEv001AChime = 1340,
                  kEv001AJets = 1341;
// Both heights serve as floors made for Q408: 1398 while Q408 waits below, and 1540, which is 15
// above the deck at 1525, before the jump down onto it.
constexpr float kUnderDeck = 1398.0f, kAboveDeck = 1540.0f;

constexpr float kEv001ADeck = 1525.0f;
constexpr Pose kEv001ATorvoStart = {0.0f, kEv001ADeck, 3470.0f, 0, 0x8000, 0};
constexpr Pose kEv001ATorvoResume = {0.0f, kEv001ADeck, 3415.0f, 0, 0x8000, 0};
// OnDeck creates Kipo with the whole offset, 4 units below deck height. After the opening fade it
// uses just the x and z parts and places Kipo at (8, 1525, 3478), on the deck itself.
constexpr VECTOR kKipoBy = {8.0f, -4.0f, 8.0f};
constexpr Pose kEv001ALirraStart = {10.0f, kEv001ADeck, 3300.0f, 0, 0x0000, 0};
constexpr Pose kEv001AQ408Far = {60.0f, kUnderDeck, 3250.0f, 0, 0x0000, 0};
constexpr Pose kQ408Deck = {40.0f, kEv001ADeck, 3330.0f, 0, 0x0000, 0};
constexpr Pose kEv001ACraft = {-30.0f, 1565.0f, 3230.0f, 0, 0x1000, 0};
// The gem exists from the start but waits here, 325 units below the deck and so out of the
// picture. Ev001ATheGem then needs just to set its position to kEv001AGemBy to bring it in beside
// the craft.
constexpr Pose kEv001AGemOut = {-30.0f, 1200.0f, 3230.0f, 0, 0, 0};
constexpr VECTOR kEv001AGemBy = {-24.0f, 1560.0f, 3236.0f};
constexpr Pose kTorvoRunFrom = {0.0f, kEv001ADeck, 3440.0f, 0, 0x8000, 0};
constexpr Pose kKipoRunFrom = {12.0f, kEv001ADeck, 3446.0f, 0, 0x8000, 0};
constexpr VECTOR kEv001ATorvoTo = {4.0f, kEv001ADeck, 3360.0f};
constexpr VECTOR kEv001AKipoTo = {18.0f, kEv001ADeck, 3370.0f};
constexpr Pose kTorvoByLirra = {4.0f, kEv001ADeck, 3350.0f, 0, 0x8000, 0};
constexpr Pose kKipoByLirra = {22.0f, kEv001ADeck, 3360.0f, 0, 0x8000, 0};
constexpr VECTOR kEv001AKipoStep = {20.0f, kEv001ADeck, 3340.0f};
constexpr VECTOR kLirraPushed = {14.0f, kEv001ADeck, 3306.0f};
constexpr VECTOR kAboveLirra = {10.0f, 1600.0f, 3300.0f};
constexpr VECTOR kEv001AHandDown = {10.0f, 1540.0f, 3300.0f};
constexpr VECTOR kEv001AHandUp = {-10.0f, 1590.0f, 3260.0f};
constexpr VECTOR kHandAway = {-10.0f, 1300.0f, 3260.0f};
constexpr VECTOR kBirdInHand = {10.0f, 1542.0f, 3300.0f};
constexpr VECTOR kBirdFlies = {-10.0f, 1570.0f, 3250.0f};
constexpr VECTOR kBirdAbove = {0.0f, 1600.0f, 3280.0f};
constexpr VECTOR kBirdBack = {14.0f, 1533.0f, 3302.0f};
constexpr VECTOR kCraftSlide = {-30.0f, 1570.0f, 3225.0f};
constexpr Pose kEv001ACraftTurned = {-40.0f, 1580.0f, 3220.0f, 0, 0x3000, 0};
constexpr VECTOR kEv001ACraftGone = {-600.0f, 1900.0f, 2400.0f};
constexpr VECTOR kByCraft = {-30.0f, 1570.0f, 3230.0f};
constexpr VECTOR kSkyAbove = {10.0f, 1620.0f, 3300.0f};
constexpr int32_t kLirraTurnX = 0x03D9, kLirraTurnY = 0x3DFD;
constexpr int32_t kEv001ATorvoTurn = 0x2E00, kLirraNudge = 0x0300, kEv001ACraftTurn = 0x3400;
// Rows are picked by literal index, so an inserted row shifts all the later shots. Rows 17, 18 and
// 26 have zero angles and are used only as targets of CameraMoveTo. Row 31 is the reverse case:
// Orders takes its angles for a turn and ignores its position.
constexpr Pose kEv001ACamera[] = {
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
// The loop runs over entries 4 to 18 and skips 9 to 12, which gives a press at 4 to 8 and another
// at 13 to 18. The rest keep the zeros from entries{}, so the stick and button are at rest before,
// between and after.
struct Ev001AHop {
    EventPadEntry entries[kHopEntries];
    constexpr Ev001AHop() : entries{} {
        for (int32_t i = 4; i < 19; ++i)
            if (i < 9 || i >= 13) entries[i] = EventPadEntry{4, 0, 0};
    }
};
constexpr Ev001AHop kEv001AHop;
constexpr EventPadRecord kEv001AHopRecord = {kEv001AHop.entries, kHopEntries};

// Torvo's leap at the hand: three runs of the stick separated by neutral stretches (the jump button held
// for 2 and then 4 frames in the second), then 6 empty entries.
constexpr int32_t kEv001ALeapEntries = 105;
// The parts add up to 14 + 4 + 44 + 4 + 33 = 99 entries, and the last 6 of the 105 stay zero. A
// longer run would have to raise kEv001ALeapEntries; a write past the end in a constexpr
// constructor stops the build.
struct Ev001ALeap {
    EventPadEntry entries[kEv001ALeapEntries];
    constexpr Ev001ALeap() : entries{} {
        int32_t n = 0;
        for (int32_t i = 0; i < 14; ++i)
            entries[n++] = EventPadEntry{0, -6, 240};
        // Moving n on without writing leaves four entries at the zeros set by entries{}, which is
        // the neutral gap between two runs.
        n += 4;
        for (int32_t i = 0; i < 44; ++i) {
            // The run starts at entry 18, so the button is down in entries 28 and 29 and again in
            // 38 to 41. Meanwhile the direction goes from -60 to -60 - (43 * 28) / 43 = -88, still
            // inside an int8_t.
            const uint8_t buttons = (i >= 10 && i < 12) || (i >= 20 && i < 24) ? 4 : 0;
            entries[n++] = EventPadEntry{buttons, static_cast<int8_t>(-60 - (i * 28) / 43), 250};
        }
        n += 4;
        for (int32_t i = 0; i < 33; ++i) {
            // The stick first climbs from 53 to 53 + (19 * 11) / 19 = 64, then falls back over 13
            // entries to 64 - (12 * 62) / 12 = 2, so it is close to centred when the run ends.
            const int32_t direction = i < 20 ? 53 + (i * 11) / 19 : 64 - ((i - 20) * 62) / 12;
            entries[n++] = EventPadEntry{0, static_cast<int8_t>(direction), 235};
        }
    }
};
constexpr Ev001ALeap kEv001ALeap;
constexpr EventPadRecord kEv001ALeapRecord = {kEv001ALeap.entries, kEv001ALeapEntries};

// Subtitles.
const char* const kEv001AJapanese[] = {"\007Torvo-kun!",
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
const char* const kEv001AEnglish[] = {"\007Torvo!",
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
const char* const kEv001AFrench[] = {"\007Torvo !",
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
const char* const kEv001ASpanish[] = {"\007Torvo!",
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
const char* const kEv001AGerman[] = {"\007Torvo!",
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
const EventSubtitleTable kEv001ASubtitles = {
    {kEv001AJapanese, kEv001AEnglish, kEv001AFrench, kEv001ASpanish, kEv001AGerman, nullptr}, 12};

TEXNAME g_ev001ACraftTextures[kTorvoEventArchiveTextures];
TEXNAME g_ev001AWingTextures[kTorvoEventArchiveTextures];
TEXNAME g_ev001AHandTextures[kTorvoEventArchiveTextures];
TEXNAME g_ev001AKipoTextures[kTorvoEventArchiveTextures];
TEXNAME g_ev001AQ408Textures[kTorvoEventArchiveTextures];
TEXNAME g_ev001ALirraTextures[kTorvoEventArchiveTextures];
TEXNAME g_ev001AGemTextures[kTorvoEventArchiveTextures];
TEXLIST g_ev001ACraftList = {g_ev001ACraftTextures, kTorvoEventArchiveTextures};
TEXLIST g_ev001AWingList = {g_ev001AWingTextures, kTorvoEventArchiveTextures};
TEXLIST g_ev001AHandList = {g_ev001AHandTextures, kTorvoEventArchiveTextures};
TEXLIST g_ev001AKipoList = {g_ev001AKipoTextures, kTorvoEventArchiveTextures};
TEXLIST g_ev001AQ408List = {g_ev001AQ408Textures, kTorvoEventArchiveTextures};
TEXLIST g_ev001ALirraList = {g_ev001ALirraTextures, kTorvoEventArchiveTextures};
TEXLIST g_ev001AGemList = {g_ev001AGemTextures, kTorvoEventArchiveTextures};
// Each archive name is paired with a list that has its own texture array, so the seven archives
// don't overwrite each other. The pair of nulls ends the table.
const EventTexlistEntry kEv001ATexlists[] = {
    {"EV_HOVRIK0", &g_ev001ACraftList}, {"VER2_WING", &g_ev001AWingList},
    {"MGHAND", &g_ev001AHandList},      {"KIPO", &g_ev001AKipoList},
    {"Q408", &g_ev001AQ408List},        {"LIRRA", &g_ev001ALirraList},
    {"M_JQ_SKY", &g_ev001AGemList},     {nullptr, nullptr}};

// Slot variables.
TaskHandle g_ev001ABird;
TaskHandle g_ev001AGem;
TaskHandle g_ev001AHand;
TaskHandle g_ev001AFadeA, g_ev001AFadeB;
TaskHandle g_floorA, g_floorB;

void Ev001ALine(int32_t n) {
    EV_ShowMsg(EV_SubtitleLine(&kEv001ASubtitles, n));
}
Task* Ev001AKipo() {
    return EV_GetCharacter(kEv001AKipoSlot);
}
Task* Ev001AQ408() {
    return EV_GetCharacter(kEv001AQ408Slot);
}
Task* Ev001ALirra() {
    return EV_GetCharacter(kEv001ALirraSlot);
}
// The bird, the gem and the hand are looked up through their handles at each call, so the result
// is the task as it stands at that moment. OnDeck has to create them before a later part asks for
// one.
Task* Ev001ABird() {
    return EV_ObjectOf(&g_ev001ABird);
}
Task* Ev001AGem() {
    return EV_ObjectOf(&g_ev001AGem);
}
Task* Ev001AHand() {
    return TaskFromHandle(g_ev001AHand);
}
Task* Ev001ACraft() {
    return EV_GetHovercraft();
}
ACTION* Ev001ATorvoEvent(int32_t frames) {
    return GetTorvoEventAction(frames, kEv001ATorvoVariant + frames);
}
ACTION* Ev001AKipoEvent(int32_t frames) {
    return GetCharacterEventAction(kEv001AKipo, frames, kEv001AKipoVariant + frames);
}
ACTION* Ev001ALirraEvent(int32_t frames) {
    // The event motion is put on the figure taken from Lirra's own action list, entry 0, where
    // Torvo and Kipo go through calls of their own.
    return GetEventActionOn(CharacterActionListEntry(kEv001ALirra, kEv001AFigure), frames,
                            kEv001ALirraVariant + frames);
}
// The craft's actions; `second` picks the other motion of the same length.
ACTION* CraftAction(int32_t frames, int32_t second = 0) {
    // Doubling the length leaves room for two ids per length, so `second` has to be 0 or 1. The
    // second motion of 32 frames gets 9750 + 64 + 1 = 9815 and the first of 33 gets 9816; with a
    // plain sum both would be 9783.
    return GetEventActionOn(EV_HovercraftAction(), frames, kEv001ACraftVariant + 2 * frames + second);
}
void Ev001ASetKipo(ACTION* action, float speed, uint32_t mode, int32_t link) {
    SetAction(Ev001AKipo(), action, GetCharacterTexList(kEv001AKipo), speed, mode, link);
}
void Ev001ASetLirra(ACTION* action, float speed, uint32_t mode, int32_t link) {
    SetAction(Ev001ALirra(), action, GetCharacterTexList(kEv001ALirra), speed, mode, link);
}
// This adds to the motions Lirra already has, where Ev001ASetLirra starts a new one. Ev001ATheHand
// uses the two together: one motion set to play once, then a looping hold queued behind it.
void Ev001AQueueLirra(ACTION* action, float speed, uint32_t mode, int32_t link) {
    EV_QueueAction(Ev001ALirra(), action, GetCharacterTexList(kEv001ALirra), speed, mode, link);
}
void Ev001ASetQ408(ACTION* action, float speed, uint32_t mode, int32_t link) {
    SetAction(Ev001AQ408(), action, GetCharacterTexList(kEv001AQ408), speed, mode, link);
}
void SetCraft(ACTION* action, float speed, uint32_t mode, int32_t link) {
    SetAction(Ev001ACraft(), action, &g_ev001ACraftList, speed, mode, link);
}
void Ev001ASetBird(int32_t frames, float speed, uint32_t mode, int32_t link) {
    SetAction(Ev001ABird(), GetBirdAction(frames), &g_ev001AWingList, speed, mode, link);
}
// The lift is driven by a byte in the story flags and not by a call, so the command stays in force
// until another is written. The scene writes 2, then 3, twice over, and its end phase writes 2
// again.
void Lift(uint8_t command) {
    GetStoryProgress().eventFlags[kFKFlagLiftCommand] = command;
}
// A fade that is already gone is skipped. The step is what the fade gains each frame: a negative
// one clears the picture and zero holds it where it is.
void Ev001AFadeStep(const TaskHandle& fade, float step) {
    if (Task* f = TaskFromHandle(fade)) EV_SetFadeStep(f, step);
}
// The handle is cleared through the pointer as well, so a second call finds nothing to destroy.
// That matters for the two floors, which Q408Rises drops during play and Ev001AEnd drops again.
void Ev001ADropTask(TaskHandle* word) {
    if (Task* t = TaskFromHandle(*word)) DestroyTask(t);
    *word = TaskHandle{};
}
// The gate's and the lift's commands, side by side in the story bytes, in one 16-bit store.
void GateShutLiftLow() {
    // One store covers two neighbouring bytes, so the lift's byte has to follow the gate's
    // directly. If the flags were ever moved apart, the second byte would land on an unrelated
    // flag; the assert stops the build instead.
    static_assert(kFKFlagLiftCommand == kFKFlagGateCommand + 1);
    const uint8_t both[2] = {kGateShut, kEv001ALiftLow};
    uint16_t word = 0;
    // Copying bytes into the word and out again keeps their order on either kind of byte order:
    // the gate's byte gets 1 and the lift's gets 2. It also avoids a misaligned 16-bit access into
    // the flag array.
    std::memcpy(&word, both, sizeof word);
    std::memcpy(&GetStoryProgress().eventFlags[kFKFlagGateCommand], &word, sizeof word);
}

// Builds the whole cast before the picture opens. The later parts take the craft, the three
// characters, the bird and the gem as already there, so this has to run first. The hand is the
// exception and is created in Ev001ATheHand.
void OnDeck() {
    g_ev001AGem = {};
    g_ev001AHand = {};
    g_ev001AFadeA = {};
    g_ev001AFadeB = {};
    g_floorA = {};
    g_floorB = {};
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_ResetCharacter(kTorvo);
    LoadSEBank(kEv001ASEBankRow);
    EV_AllocSoundSlots(kEv001ASoundSlots);
    SetBGM(kEv001AShipTheme);
    SetEventFlag(kSceneFlag);
    Lift(kEv001ALiftLow);
    EV_CreateObject(&g_ev001AGem, kEv001AGemOut.x, kEv001AGemOut.y, kEv001AGemOut.z, kEv001AGemOut.ax,
                    kEv001AGemOut.ay, kEv001AGemOut.az);
    EV_SetGroundMode(Ev001AGem(), 0);
    EV_CreateHovercraft(kEv001ACraft.x, kEv001ACraft.y, kEv001ACraft.z, kEv001ACraft.ax, kEv001ACraft.ay,
                        kEv001ACraft.az);
    EV_CameraPerspective(kEased, 0, 12743);
    Task* torvo = TorvoTask();
    Place(torvo, kEv001ATorvoStart);
    SetAction(torvo, TorvoAction(kEv001ATorvoWatch), TorvoTexList(), 1.0f, kLoop, 0);
    EV_CreateCharacter(kEv001AKipoSlot, KipoMain, kEv001ATorvoStart.x + kKipoBy.x,
                       kEv001ATorvoStart.y + kKipoBy.y, kEv001ATorvoStart.z + kKipoBy.z, 0, 0x8000, 0);
    EV_ResetCharacter(kEv001AKipoSlot);
    Ev001ASetKipo(Ev001AKipoEvent(30), 1.0f, kLoop, 0);
    EV_CreateCharacter(kEv001AQ408Slot, Q408Main, kEv001AQ408Far.x, kEv001AQ408Far.y, kEv001AQ408Far.z,
                       kEv001AQ408Far.ax, kEv001AQ408Far.ay, kEv001AQ408Far.az);
    Ev001ASetQ408(CharacterActionListEntry(kEv001AQ408, kEv001AQ408Stand), 0.1f, kLoop, 0);
    EV_CreateCharacter(kEv001ALirraSlot, LirraMain, kEv001ALirraStart.x, kEv001ALirraStart.y,
                       kEv001ALirraStart.z, kEv001ALirraStart.ax, kEv001ALirraStart.ay, kEv001ALirraStart.az);
    // The black cover starts at full strength and stays while the cast is set up and the lift
    // begins to move, 1 + 48 frames in all.
    Keep(&g_ev001AFadeA, EV_CreateFade(1.0f, 0.0f, 0.0f, 0.0f, 0.0f));
    EV_CreateObjectFunc(&g_ev001ABird, EV_CreateWeldActorA, kEv001ALirraStart.x, kEv001ALirraStart.y,
                        kEv001ALirraStart.z, 0, 0, 0);
    EV_SetAngle(Ev001ABird(), kEv001ALirraStart.ax, kEv001ALirraStart.ay, kEv001ALirraStart.az);
    EV_Wait(1);

    Task* bird = Ev001ABird();
    EV_SetGroundMode(bird, 0);
    // Lirra's position is read after a frame has passed and not taken from the constant, so the
    // bird lands on her even if she has shifted since she was created.
    const VECTOR lirraAt = PositionOf(Ev001ALirra());
    EV_SetPosition(bird, lirraAt.x, lirraAt.y, lirraAt.z);
    EV_SetAngle(bird, kEv001ALirraStart.ax, kEv001ALirraStart.ay, kEv001ALirraStart.az);
    EV_ClearActions(Ev001ALirra());
    // The bird and Lirra get motions of the same length with the same speed, mode and link, from
    // the same spot and angle. That keeps the two loops in step while she has the bird; changing
    // one of them means changing the other.
    Ev001ASetBird(5, 1.0f, kLoop, 16);
    Ev001ASetLirra(Ev001ALirraEvent(5), 1.0f, kLoop, 16);
    CameraCut(kEased, kEv001ACamera[0]);
    CameraMoveTo(kLinear, 40, kEv001ACamera[1]);
    Lift(kEv001ALiftLowRising);
    EV_Wait(48);

    // From full strength the cover needs 15 steps of 1/15 to clear, so the 20 frames of waiting
    // leave 5 with an open picture.
    Ev001AFadeStep(g_ev001AFadeA, -1.0f / 15.0f);
    EV_Wait(20);

    EV_HovercraftSetMode(kEv001AHover);
    EV_CameraFollowOff();
    Place(torvo, kEv001ATorvoStart);
    Place(Ev001AKipo(),
          {kEv001ATorvoStart.x + kKipoBy.x, kEv001ADeck, kEv001ATorvoStart.z + kKipoBy.z, 0, 0x8000, 0});
    CameraCut(kEased, kEv001ACamera[2]);
    CameraMoveTo(kLinear, 90, kEv001ACamera[3]);
    EV_Wait(68);
    CameraMoveTo(kLinear, 90, kEv001ACamera[4]);
    EV_Wait(60);

    CameraGo(kEased, 59, kEv001ACamera[5]);
    EV_Wait(56);
}

// The hand comes down, closes and rises while Torvo runs up and leaps at it. The steps are timed
// to each other by fixed waits, so changing the length of a move also means changing the waits
// beside it.
void Ev001ATheHand() {
    Task* torvo = TorvoTask();
    Task* kipo = Ev001AKipo();
    Task* lirra = Ev001ALirra();
    EV_ClearActions(torvo);
    EV_PlayPadRecord(kEv001APlayerPort, &kEv001AHopRecord);
    CameraGo(kLinear, 90, kEv001ACamera[4]);
    EV_Wait(52);

    // The hop record has 60 entries and has been given 52 frames, but its button presses ended at
    // entry 18. The placing, hidden by the cut to the next shot, therefore meets no input that
    // could pull Torvo away.
    Place(torvo, kTorvoRunFrom);
    SetAction(torvo, TorvoAction(kTorvoRunFast), TorvoTexList(), 2.7f, kLoop, 8);
    Place(kipo, kKipoRunFrom);
    Ev001ASetKipo(CharacterActionListEntry(kEv001AKipo, kEv001AKipoRun), 2.5f, kLoop, 8);
    EV_CameraPerspective(kEased, 0, 15474);
    EV_Wait(1);

    CameraCut(kEased, kEv001ACamera[5]);
    EV_CameraFollow(torvo);
    EV_MoveToPointEx(torvo, kEv001ATorvoTo.x, kEv001ATorvoTo.y, kEv001ATorvoTo.z, 1.7f, 1.9f);
    EV_MoveToPointEx(kipo, kEv001AKipoTo.x, kEv001AKipoTo.y, kEv001AKipoTo.z, 1.5f, 1.9f);
    // The run opens at 15474 and narrows to 12743 in 23 frames, just inside the wait of 25, so the
    // next change of perspective starts from a settled value.
    EV_CameraPerspective(kLinear, 23, 12743);
    EV_Wait(25);

    EV_CameraFollowOff();
    CameraGo(kLinear, 38, kEv001ACamera[6]);
    EV_CameraPerspective(kLinear, 38, 7282);
    EV_TurnBy(lirra, kLirraTurnX, kLirraTurnY, 0);
    EV_LookAtEntity(lirra, torvo, 0.0f, 4.0f, 0.0f);
    EV_StopMouth(lirra);
    EV_PlayVoice(536);
    EV_SetMouthText(lirra, "DE");
    Ev001ALine(0);
    EV_Wait(20);
    CameraGo(kLinear, 45, kEv001ACamera[7]);
    EV_WaitVoice();
    EV_MsgClose();

    EV_HovercraftSetMode(kEv001AHoldStill);
    EV_CameraPerspective(kLinear, 0, 10012);
    CameraCut(kEased, kEv001ACamera[8]);
    CameraGo(kLinear, 30, kEv001ACamera[9]);
    EV_PlayVoice(537);
    Ev001ALine(1);
    SetCraft(CraftAction(32), 2.0f, kOnce, 5);
    // The wait has an upper limit, so a motion that does not report its end can't hold up the
    // scene. The looping motion is queued after it, as a loop would give the wait no end to find.
    WaitActionsAtMost(Ev001ACraft(), kLongestActions);
    EV_QueueAction(Ev001ACraft(), CraftAction(60), &g_ev001ACraftList, 1.0f, kLoop, 8);
    CameraGo(kLinear, 40, kEv001ACamera[10]);
    EV_Wait(30);

    EV_LookOff(lirra);
    EV_LookAtPoint(lirra, kSkyAbove.x, kSkyAbove.y, kSkyAbove.z);
    EV_TurnBy(lirra, kLirraTurnX, kLirraTurnY, 0);
    EV_SetAngle(Ev001ABird(), 0, kLirraTurnY, 0);
    EV_CameraFollowOff();
    Place(torvo, kTorvoByLirra);
    EV_ClearActions(torvo);
    Lift(kEv001ALiftLow);
    EV_HovercraftSetMode(kEv001AHover);
    Keep(&g_ev001AHand, EV_CreateGrabHand(kAboveLirra.x, kAboveLirra.y, kAboveLirra.z, 0, 0, 0));
    EV_GrabHandSetSpeed(Ev001AHand(), kEv001AHandOpening, kEv001AHandClosing);
    EV_Wait(1);

    CameraCut(kEased, kEv001ACamera[11]);
    CameraGo(kEased, 58, kEv001ACamera[12]);
    EV_CameraPerspective(kEased, 58, 10923);
    EV_MsgClose();
    EV_PlaySoundSlot(0, kEv001AGrab, kEv001ASlotLong);
    // The hand drops from 1600 to 1540 in 30 frames. It is told to open after 20 of them and to
    // close after 10 more, so the closing starts just as it arrives. The length and the two waits
    // belong together.
    EV_MoveTurnEntity(Ev001AHand(), kAboveLirra.x, kAboveLirra.y, kAboveLirra.z, kEv001AHandDown.x,
                      kEv001AHandDown.y, kEv001AHandDown.z, 0, 0, 0, 0, 0x4000, 0, 30);
    EV_Wait(20);

    EV_GrabHandSetMode(Ev001AHand(), kGrabHandOpen);
    Ev001ASetLirra(Ev001ALirraEvent(60), 2.0f, kLoop, 0);
    // The push starts from where Lirra stands now, so she slides to kLirraPushed without a jump at
    // the start.
    const VECTOR at = PositionOf(lirra);
    EV_MoveEntity(lirra, at.x, at.y, at.z, kLirraPushed.x, kLirraPushed.y, kLirraPushed.z, 20);
    EV_CarryEntity(Ev001ABird(), 0.0f, 0.0f, 0.0f, 10, lirra);
    EV_Wait(10);

    CameraMoveTo(kLinear, 90, kEv001ACamera[13]);
    EV_GrabHandSetMode(Ev001AHand(), kGrabHandClose);
    Ev001ASetLirra(Ev001ALirraEvent(33), 1.0f, kOnce, 2);
    Ev001AQueueLirra(CharacterActionListEntry(kEv001ALirra, kEv001ALirraHold), 1.0f, kLoop, 8);
    EV_PlayVoice(538);
    EV_SetMouthText(lirra, "E");
    Ev001ALine(2);
    // The bird was tied to Lirra by EV_CarryEntity. That has to end before the bird is set into
    // the hand, or the carrying could draw it back to her.
    EV_StopEntityMovers(Ev001ABird());
    EV_SetPosition(Ev001ABird(), kBirdInHand.x, kBirdInHand.y, kBirdInHand.z);
    EV_MoveEntity(Ev001AHand(), kEv001AHandDown.x, kEv001AHandDown.y, kEv001AHandDown.z, kEv001AHandUp.x,
                  kEv001AHandUp.y, kEv001AHandUp.z, 28);
    EV_ClearActions(torvo);
    // The record lasts 105 frames. The waits from here to the placing of Torvo in Ev001ATheGem add
    // up to 30 + 50 + 24 + 3 + 3 = 110, so the input has run out by then and can't move him off
    // his mark.
    EV_PlayPadRecord(kEv001APlayerPort, &kEv001ALeapRecord);
    EV_Wait(30);

    EV_StopSoundSlot(0);
    EV_Wait(50);
    EV_MsgClose();
    EV_TurnBy(torvo, 0, kEv001ATorvoTurn, 0);
    SetAction(torvo, TorvoAction(kEv001ATorvoWatch), TorvoTexList(), 1.0f, kLoop, 16);
    EV_LookOff(torvo);
    EV_LookAtPoint(torvo, kEv001AHandUp.x, kEv001AHandUp.y, kEv001AHandUp.z);
    EV_LookOff(lirra);
    Place(kipo, kKipoByLirra);
    EV_ClearActions(kipo);
    EV_Wait(24);
}

void Ev001ATheGem() {
    Task* torvo = TorvoTask();
    Task* kipo = Ev001AKipo();
    Task* lirra = Ev001ALirra();
    Task* bird = Ev001ABird();
    EV_HovercraftSetMode(kEv001AHoldStill);
    EV_Wait(3);
    EV_ClearActions(bird);
    EV_ClearActions(Ev001ACraft());
    // The bird and the craft both get 32-frame loops at speed 1, here with the craft's second
    // motion of that length, so they repeat together.
    Ev001ASetBird(32, 1.0f, kLoop, 3);
    SetCraft(CraftAction(32, 1), 1.0f, kLoop, 0);
    EV_Wait(3);

    EV_HovercraftSlideTo(kCraftSlide.x, kCraftSlide.y, kCraftSlide.z, 1);
    EV_CameraPerspective(kEased, 0, 12743);
    CameraCut(kEased, kEv001ACamera[14]);
    EV_PlaySoundSlot(1, kEv001ASwoop, kEv001ASlotLong);
    Place(lirra, {kLirraPushed.x, kEv001ADeck, kLirraPushed.z, 0, 0x4000, 0});
    Place(torvo, kTorvoByLirra);
    EV_Wait(2);

    EV_HovercraftSetMode(kEv001AHoldStill);
    Ev001ASetKipo(CharacterActionListEntry(kEv001AKipo, kEv001AKipoRun), 1.5f, kLoop, 8);
    EV_MoveToPointEx(kipo, kEv001AKipoStep.x, kEv001AKipoStep.y, kEv001AKipoStep.z, 1.5f, 2.0f);
    CameraGo(kLinear, 120, kEv001ACamera[15]);
    EV_CameraPerspective(kEased, 120, 8192);
    // The walk has no fixed length, so the scene waits for Kipo to arrive, but no longer than
    // kLongestWalk. The pointing motion that follows would otherwise begin on the move.
    WaitMoveAtMost(kipo, kLongestWalk);

    Ev001ASetKipo(CharacterActionListEntry(kEv001AKipo, kKipoPoint), 1.5f, kOnce, 8);
    WaitActionsAtMost(kipo, kLongestActions);
    EV_SetAngle(kipo, 0, 0x8000, 0);
    Ev001ASetKipo(Ev001AKipoEvent(30), 1.5f, kLoop, 16);
    EV_Wait(10);

    EV_StopSoundSlot(1);
    SetCraft(CraftAction(40), 1.0f, kOnce, 0);
    const VECTOR birdAt = PositionOf(bird);
    // The first flight is 60 frames long and is cut off after 18 by EV_StopMovers. The bird is
    // then set to kBirdAbove and gets a new move, so the stop has to come before the placing or
    // the old move would go on pulling at it.
    EV_MoveEntity(bird, birdAt.x, birdAt.y, birdAt.z, kBirdFlies.x, kBirdFlies.y, kBirdFlies.z, 60);
    EV_SetPosition(Ev001AGem(), kEv001AGemBy.x, kEv001AGemBy.y, kEv001AGemBy.z);
    EV_Wait(18);

    EV_StopMovers();
    EV_SetAngle(bird, 0, 0x0000, 0);
    Ev001ASetBird(30, 1.0f, kLoop, 0);
    EV_SetPosition(bird, kBirdAbove.x, kBirdAbove.y, kBirdAbove.z);
    // At 250 frames this is far longer than the shots around it. The bird's return goes on behind
    // the lines about the gem while the camera is elsewhere.
    EV_MoveEntity(bird, kBirdAbove.x, kBirdAbove.y, kBirdAbove.z, kBirdBack.x, kBirdBack.y, kBirdBack.z, 250);
    EV_LookAtEntity(kipo, Ev001ACraft(), 0.0f, 0.0f, 0.0f);
    EV_LookAtEntity(lirra, Ev001ACraft(), 0.0f, 0.0f, 0.0f);
    EV_CameraPerspective(kLinear, 0, 9102);
    EV_ClearActions(Ev001ACraft());
    EV_ClearActions(Ev001AGem());
    SetCraft(CraftAction(33), 0.2f, kLoop, 0);
    SetAction(Ev001AGem(), GetSkyGemAction(32), &g_ev001AGemList, 0.3f, kLoop, 0);
    CameraCut(kEased, kEv001ACamera[16]);
    CameraMoveTo(kLinear, 10, kEv001ACamera[17]);
    EV_PlaySE(kEv001AChime, 0, 0, 0);
    EV_PlayVoice(539);
    EV_SetMouthText(kipo, "D");
    Ev001ALine(3);
    CameraMoveTo(kLinear, 80, kEv001ACamera[18]);
    EV_Wait(1);
    EV_WaitVoice();
    EV_StopMouth(kipo);
    EV_MsgClose();

    SetCraft(CraftAction(33), 0.4f, kLoop, 0);
    EV_CameraPerspective(kLinear, 60, 12743);
    CameraCut(kEased, kEv001ACamera[19]);
    CameraGo(kLinear, 110, kEv001ACamera[20]);
    EV_PlayVoice(540);
    Ev001ALine(4);
    EV_Wait(30);
    EV_MsgClose();
    EV_Wait(20);

    CameraCut(kEased, kEv001ACamera[20]);
    CameraGo(kLinear, 80, kEv001ACamera[21]);
    EV_PlayVoice(541);
    Ev001ALine(5);
    EV_Wait(35);
}

void Q408Rises() {
    Task* torvo = TorvoTask();
    Task* q408 = Ev001AQ408();
    Place(q408, kEv001AQ408Far);
    // The floor is at Q408's own height of 1398 and gives footing below the deck. It is dropped,
    // with the handle cleared, before the climb begins.
    Keep(&g_floorB, EV_CreateEntityFloor(q408, kUnderDeck));
    EV_Wait(70);

    SetCraft(CraftAction(32), 1.0f, kOnce, 3);
    CameraMoveTo(kEased, 20, kEv001ACamera[21]);
    EV_PlayVoice(542);
    Ev001ALine(6);
    EV_QueueAction(torvo, Ev001ATorvoEvent(15), TorvoTexList(), 1.0f, kLoop, 8);
    EV_WaitVoice();
    EV_FreeObject(&g_ev001AGem);
    Keep(&g_ev001AFadeB, EV_CreateFade(1.0f, 0.0f, 0.0f, 0.0f, 0.0f));
    CameraCut(kEased, kEv001ACamera[22]);
    EV_CameraPerspective(kLinear, 0, 7282);
    EV_MsgClose();
    EV_Wait(50);

    // Two frames at -0.1 take the cover from 1 down to about 0.8, and the step of 0 then holds it,
    // so the shot below the deck stays dark. The later step of -1 clears what is left in a single
    // frame, together with the cut to the next shot.
    Ev001AFadeStep(g_ev001AFadeB, -0.1f);
    EV_PlaySE(kEv001AThud, 0, 0, 0);
    EV_Wait(2);
    Ev001AFadeStep(g_ev001AFadeB, 0.0f);
    EV_Wait(38);

    EV_PlayVoice(543);
    Ev001ALine(7);
    EV_Wait(60);
    EV_MsgClose();
    Ev001ADropTask(&g_floorB);
    Place(q408, kEv001AQ408Far);
    Lift(kEv001ALiftLowRising);
    Ev001ASetQ408(CharacterActionListEntry(kEv001AQ408, kEv001AQ408Rise), 0.5f, kLoop, 0);
    CameraCut(kEased, kEv001ACamera[23]);
    Ev001AFadeStep(g_ev001AFadeB, -1.0f);
    EV_CameraPerspective(kLinear, 0, 12561);
    EV_Wait(37);

    // The climb is just 15 units, from 1398 to 1413, in 66 frames, which is the sum of the next
    // three waits: 5 + 35 + 26. The rest of the way is made by setting the height to kAboveDeck
    // afterwards.
    EV_MoveEntity(q408, kEv001AQ408Far.x, kEv001AQ408Far.y, kEv001AQ408Far.z, kEv001AQ408Far.x,
                  kEv001AQ408Far.y + 15.0f, kEv001AQ408Far.z, 66);
    EV_Wait(5);
    CameraCut(kLinear, kEv001ACamera[24]);
    EV_Wait(35);
    CameraCut(kLinear, kEv001ACamera[23]);
    EV_Wait(26);

    EV_StopEntityMovers(q408);
    EV_SetPosition(q408, kEv001AQ408Far.x, kAboveDeck, kEv001AQ408Far.z);
    // The second floor carries Q408 at 1540 for the 50 frames before the jump. It has to be made
    // after the position is set, and with the mover already stopped, so that nothing still pulls
    // Q408 back down.
    Keep(&g_floorA, EV_CreateEntityFloor(q408, kAboveDeck));
    EV_SetPosition(Ev001AHand(), kHandAway.x, kHandAway.y, kHandAway.z);
    EV_SetAngle(torvo, 0, 0, 0);
    EV_SetAngle(Ev001AKipo(), 0, 0, 0);
    EV_LookOff(torvo);
    EV_LookOff(Ev001AKipo());
    EV_LookOff(Ev001ALirra());
    EV_TurnBy(Ev001ALirra(), 0, kLirraNudge, 0);
    EV_HovercraftTurnBy(0, kEv001ACraftTurn, 0, 10, 0);
    EV_Wait(50);

    CameraMoveTo(kLinear, 30, kEv001ACamera[24]);
    Ev001ASetQ408(CharacterActionListEntry(kEv001AQ408, kEv001AQ408Jump), 1.0f, kOnce, 0);
    // The floor at 1540 has to go before the move down to 1525, or it would hold Q408 up above the
    // deck.
    Ev001ADropTask(&g_floorA);
    EV_MoveEntity(q408, kEv001AQ408Far.x, kAboveDeck, kEv001AQ408Far.z, kQ408Deck.x, kQ408Deck.y, kQ408Deck.z,
                  25);
    EV_Wait(85);
    EV_ClearActions(q408);
    EV_Wait(75);

    // The jump's move ended long before, 25 frames into a wait of 85 + 75. Placing Q408 again sets
    // the exact spot and angle for the shots that follow.
    Place(q408, kQ408Deck);
    CameraCut(kEased, kEv001ACamera[25]);
    EV_CameraPerspective(kLinear, 0, 8556);
    CameraMoveTo(kLinear, 100, kEv001ACamera[26]);
    EV_Wait(110);
}

void Orders() {
    Task* torvo = TorvoTask();
    Task* kipo = Ev001AKipo();
    Task* lirra = Ev001ALirra();
    CameraCut(kEased, kEv001ACamera[27]);
    EV_PlayVoice(544);
    Ev001ALine(8);
    CameraGo(kLinear, 130, kEv001ACamera[28]);
    EV_Wait(1);
    EV_WaitVoice();
    EV_PlayVoice(545);
    Ev001ALine(9);
    EV_Wait(1);
    EV_WaitVoice();
    EV_MsgClose();

    CameraCut(kEased, kEv001ACamera[29]);
    Ev001ASetQ408(CharacterActionListEntry(kEv001AQ408, kEv001AQ408Stand), 1.0f, kLoop, 0);
    EV_PlayVoice(546);
    Ev001ALine(10);
    EV_WaitVoice();
    EV_MsgClose();

    EV_CameraPerspective(kLinear, 0, 10012);
    CameraCut(kEased, kEv001ACamera[30]);
    EV_PlayVoice(547);
    Ev001ALine(11);
    // Only the angles change over these 80 frames; the camera keeps its place from row 30.
    EV_CameraTurn(kEased, 80, kEv001ACamera[31].ax, kEv001ACamera[31].ay, kEv001ACamera[31].az);
    for (Task* who : {torvo, kipo, lirra})
        EV_LookAtPoint(who, kByCraft.x, kByCraft.y, kByCraft.z);
    // The turn takes 70 frames and the wait after it 72, so the craft has come to rest before the
    // jets start and it is sent away.
    EV_HovercraftMoveTurn(kEv001ACraftTurned.x, kEv001ACraftTurned.y, kEv001ACraftTurned.z,
                          kEv001ACraftTurned.ax, kEv001ACraftTurned.ay, kEv001ACraftTurned.az, 70, 1);
    EV_QueueAction(torvo, Ev001ATorvoEvent(15), TorvoTexList(), 1.0f, kLoop, 8);
    EV_Wait(72);
    EV_MsgClose();

    EV_PlaySoundSlot(2, kEv001AJets, kEv001ASlotLong);
    EV_HovercraftSetJets(kEv001AJetsABC);
    EV_Wait(1);
    // The craft is gone after 80 frames. The sound starts to fall 37 frames in and takes 35, so it
    // has died away by frame 72, and the slot is stopped at 107, when nothing is left to hear.
    EV_HovercraftMoveTo(kEv001ACraftGone.x, kEv001ACraftGone.y, kEv001ACraftGone.z, 80);
    EV_Wait(37);
    EV_SoundSlotVolume(2, -80, 35);
    for (Task* who : {torvo, kipo, lirra})
        EV_LookOff(who);
    EV_QueueAction(torvo, Ev001ATorvoEvent(15), TorvoTexList(), 1.0f, kLoop, 16);
    CameraGo(kLinear, 60, kEv001ACamera[32]);
    EV_Wait(70);

    EV_StopSoundSlot(2);
    CameraCut(kEased, kEv001ACamera[32]);
    CameraGo(kLinear, 70, kEv001ACamera[33]);
    EV_Wait(20);
    Ev001ASetQ408(CharacterActionListEntry(kEv001AQ408, kEv001AQ408Ready), 0.7f, kOnce, 16);
    // The ready motion plays once and this loop is queued behind it, so Q408 stays in motion
    // through the last two shots, however long they are made.
    EV_QueueAction(Ev001AQ408(), CharacterActionListEntry(kEv001AQ408, kEv001AQ408Rise),
                   GetCharacterTexList(kEv001AQ408), 1.0f, kLoop, 16);
    EV_Wait(70);
    CameraCut(kEased, kEv001ACamera[34]);
    CameraGo(kLinear, 80, kEv001ACamera[35]);
    EV_Wait(100);
    EV_LookOff(torvo);
}

// The movers are stopped first, so none is still working on a task that is about to go. Both
// floors are dropped before Q408, for whom they were made, is deleted. Each handle is checked or
// passed through its own call, so parts that were never reached need no special case.
void Ev001AEnd() {
    EV_StopMovers();
    EV_CameraEnd();
    EV_ControlOn();
    Ev001ADropTask(&g_floorA);
    Ev001ADropTask(&g_floorB);
    Place(TorvoTask(), kEv001ATorvoResume);
    EV_ResetCharacter(kTorvo);
    EV_DeleteCharacter(kEv001AKipoSlot);
    EV_DeleteCharacter(kEv001AQ408Slot);
    EV_DeleteCharacter(kEv001ALirraSlot);
    EV_FreeObject(&g_ev001ABird);
    EV_FreeObject(&g_ev001AGem);
    Ev001ADropTask(&g_ev001AHand);
    EV_DeleteHovercraft();
    Ev001ADropTask(&g_ev001AFadeB);
    Ev001ADropTask(&g_ev001AFadeA);
    EV_FreeSoundSlots();
    // The last write to the lift's byte, it replaces the 3 left by Q408Rises. The end phase writes
    // both commands whether or not play got that far, so the deck is left in the same state each
    // time.
    GateShutLiftLow();
}

// The parts run in story order, and each takes over positions, open text and handles from the one
// before, so they can't be swapped or left out singly. Clearing up is left to the end phase.
void ev001A_Main(int32_t phase) {
    if (phase == kEventPhasePlay) {
        OnDeck();
        Ev001ATheHand();
        Ev001ATheGem();
        Q408Rises();
        Orders();
    } else if (phase == kEventPhaseEnd) {
        Ev001AEnd();
    }
}

} // namespace

// As in the other events, the extern declaration is needed because a const at namespace scope
// would otherwise be visible in this source alone.
extern const EventHeader Event001AHeader;
const EventHeader Event001AHeader = {ev001A_Main, kEv001ATexlists};
