// Event 0x00B in the jungle hub field: Torvo and Brudo run into each other and drop the blue and the green
// gem, Grauvik's capture beam takes both, and Grauvik feeds four gems to the water creature, which
// changes. No position is set for the game that follows.
#include "event/event.h"

#include "characters/players.h"
#include "content/torvoeventart.h"
#include "event/eventhovercraft.h"
#include "event/eventmover.h"
#include "event/eventnyru.h"
#include "event/eventoverlay.h"
#include "event/eventparticles.h"
#include "event/eventprops.h"
#include "event/eventscene.h"
#include "event/scripts/torvoscenes.h"
#include "objects/spriteeffects.h"
#include "sebank.h"
#include "soundqueue.h"
#include "vibration.h"

#include <utility>

using namespace torvoscenes;

namespace {

constexpr int32_t kEv000BSEBankRow = 77;
// Slots and character ids are two separate numberings, and their values cross: Brudo sits in slot
// 2 but is character 3, Kipo sits in slot 3 but is character 2. Using one for the other still
// compiles, and fetches the wrong textures and motions.
constexpr int32_t kEv000BBrudoSlot = 2, kEv000BKipoSlot = 3;
constexpr int32_t kEv000BKipo = 2, kEv000BBrudo = 3;
constexpr int32_t kEv000BGrauvikTheme = 33, kCreatureTheme = 37;
constexpr int32_t kEv000BTorvoDash = 6, kEv000BTorvoStand = 1, kTorvoGrin = 123;
constexpr int32_t kEv000BBrudoDash = 56, kBrudoArmsCrossed = 82;
// Bases for the variant numbers of the event motions; a label is added to them, so Brudo's B3 is
// 9133. Torvo's labels 10 to 13 give 9120 to 9123, which run into the numbers from Kipo's base,
// but the two go through different lookup functions.
constexpr int32_t kEv000BTorvoVariant = 9110, kEv000BKipoVariant = 9120, kEv000BBrudoVariant = 9130,
                  kEv000BCraftVariant = 9140;
constexpr int32_t kTorvoLaterGesture = 8213; // the 15-frame gesture Torvo shows late in the biplane scene
constexpr int32_t kEv000BCraftHeld = 5;
constexpr int32_t kCraftStill = 0;
constexpr int32_t kEv000BJetsOn = 1, kEv000BJetsOff = 0;
constexpr int16_t kPuffInterval = 5;
constexpr int32_t kEv000BCreatureFrames = 240, kChangedFrames = 120;
constexpr int32_t kEv000BSoundVolume = 120;
constexpr float kEv000BGemShadow = 0.3f, kEv000BCraftShadow = 1.35f;
constexpr float kEv000BGround = 126.2f;
// 136.2, ten units over the ground. Torvo is thrown this high while Brudo stays at ground height,
// so their paths cross without the two meeting again.
constexpr float kBounceHeight = kEv000BGround + 10.0f;

// The owner keys of the script's timed 3D sounds: three bytes no other owner uses.
constexpr char kSoundOwners[3] = {};

constexpr int32_t kEv000BPerspectiveWide = 12561, kPerspectiveRun = 9102, kPerspectiveClash = 7282;
constexpr int32_t kPerspectiveHigh = 1820, kPerspectiveBeam = 5461, kPerspectiveGloat = 6372;
constexpr int32_t kPerspectiveBrudo = 10923, kPerspectiveTease = 4005, kPerspectiveFour = 3641;
constexpr int32_t kPerspectiveOffer = 4551;

// The three numbers after the position are angles, with 0x8000 as half a turn: Torvo at z 900 and
// Brudo at z 1030 face each other along the z axis, and both have x 900.
constexpr Pose kEv000BTorvoStart = {900.0f, kEv000BGround, 900.0f, 0, 0x0000, 0};
constexpr Pose kEv000BBrudoStart = {900.0f, kEv000BGround, 1030.0f, 0, 0x8000, 0};
constexpr Pose kEv000BKipoStart = {915.0f, kEv000BGround, 890.0f, 0, 0x0000, 0};
// Each runner covers 60 units, Torvo from 900 to 960 and Brudo from 1030 to 970, so equal move
// times give equal speeds and leave them 10 units apart.
constexpr VECTOR kTorvoRunEnd = {900.0f, kEv000BGround, 960.0f};
constexpr VECTOR kBrudoRunEnd = {900.0f, kEv000BGround, 970.0f};
// The bounces carry each one past the other: Torvo goes from z 960 to 1008 and Brudo from 970 to
// 922, 48 units each.
constexpr VECTOR kTorvoBounce = {900.0f, kBounceHeight, 1008.0f};
constexpr VECTOR kBrudoBounce = {900.0f, kEv000BGround, 922.0f};
// The z is halfway between the two run ends (960 and 970), so the gems appear from the point of
// impact. Move it along with the run ends.
constexpr VECTOR kEv000BMeeting = {900.0f, kEv000BGround + 2.0f, 965.0f};
constexpr VECTOR kBlueRest = {890.0f, kEv000BGround, 960.0f};
constexpr VECTOR kGreenRest = {910.0f, kEv000BGround, 968.0f};
// An offset, not a place: Ev000BCapture adds it to each gem's rest point, so the blue gem rises
// from y 126.2 to 136.2.
constexpr VECTOR kGemRise = {0.0f, 10.0f, 0.0f};
// Starts at y 110, 16.2 units lower than the ground height the characters stand on, and climbs to
// 150 in Ev000BCapture.
constexpr Pose kEv000BCraftStart = {900.0f, 110.0f, 890.0f, 0, 0x0000, 0};
constexpr VECTOR kCraftUp = {900.0f, 150.0f, 890.0f};
constexpr VECTOR kCraftOver = {900.0f, 150.0f, 970.0f};
// Must stay equal to kCraftOver. The beam is created here during Clash, long before the craft
// slides to this point, and no later call moves it.
constexpr VECTOR kEv000BBeamAt = {900.0f, 150.0f, 970.0f};
constexpr float kEv000BUnderCraft = 9.2f;
constexpr Pose kKipoAside = {920.0f, kEv000BGround, 950.0f, 0, 0xC000, 0};
// Same spot as kBrudoRunEnd, so Brudo resumes where the collision left him. The step below then
// takes him 4 units in x and 6 in z.
constexpr Pose kEv000BBrudoFacing = {900.0f, kEv000BGround, 970.0f, 0, 0x8000, 0};
constexpr VECTOR kBrudoStep = {896.0f, kEv000BGround, 964.0f};
constexpr Pose kEv000BCreature = {900.0f, kEv000BGround, 1000.0f, 0, 0x8000, 0};
constexpr VECTOR kAboveCreature = {900.0f, kEv000BGround + 30.0f, 1000.0f};
constexpr int32_t kTurnToCreature = 0x8000;
// The scene functions pick rows by literal index, so a row inserted in the middle shifts every
// shot after it. The row comments carry the index for that reason.
constexpr Pose kEv000BCamera[] = {
    {940.0f, 140.0f, 900.0f, 0xF605, 0x4000, 0},  // 0 Torvo's run
    {930.0f, 135.0f, 965.0f, 0xF945, 0x4000, 0},  // 1 the clash
    {935.0f, 136.0f, 965.0f, 0xF915, 0x4000, 0},  // 2
    {950.0f, 140.0f, 940.0f, 0xF8CA, 0x52E4, 0},  // 3 the gems fall
    {950.0f, 140.0f, 940.0f, 0xF8CA, 0x52E4, 0},  // 4
    {860.0f, 135.0f, 930.0f, 0x0A90, 0xE000, 0},  // 5 the vehicle rises
    {855.0f, 140.0f, 925.0f, 0x13BD, 0xDAEF, 0},  // 6
    {940.0f, 140.0f, 930.0f, 0x0721, 0x2000, 0},  // 7
    {942.0f, 141.0f, 932.0f, 0x0621, 0x2000, 0},  // 8
    {945.0f, 142.0f, 935.0f, 0x0518, 0x2000, 0},  // 9
    {930.0f, 140.0f, 950.0f, 0x0B06, 0x280B, 0},  // 10
    {925.0f, 140.0f, 955.0f, 0x0B3B, 0x2000, 0},  // 11
    {940.0f, 145.0f, 990.0f, 0x0489, 0x2D1C, 0},  // 12 over the gems
    {945.0f, 146.0f, 995.0f, 0x0329, 0x2B57, 0},  // 13
    {930.0f, 135.0f, 940.0f, 0x04C8, 0x6000, 0},  // 14 the beam
    {940.0f, 135.0f, 1000.0f, 0xFC2E, 0x22B6, 0}, // 15 Grauvik gloats
    {942.0f, 136.0f, 1003.0f, 0xFBB3, 0x2209, 0}, // 16
    {880.0f, 132.0f, 940.0f, 0xFDBE, 0x97F5, 0},  // 17 Brudo
    {878.0f, 133.0f, 938.0f, 0xFCDC, 0x988A, 0},  // 18
    {920.0f, 132.0f, 990.0f, 0xFD20, 0x2000, 0},  // 19
    {922.0f, 132.0f, 992.0f, 0xFD62, 0x2000, 0},  // 20
    {905.0f, 131.0f, 990.0f, 0xFE06, 0x09FB, 0},  // 21
    {906.0f, 131.0f, 992.0f, 0xFE37, 0x0AD9, 0},  // 22
    {910.0f, 135.0f, 995.0f, 0x14B5, 0x0F81, 0},  // 23
    {911.0f, 135.0f, 996.0f, 0x13E6, 0x104F, 0},  // 24
    {915.0f, 138.0f, 1000.0f, 0xFC5E, 0x12E4, 0}, // 25
    {880.0f, 135.0f, 950.0f, 0x0DD9, 0xA000, 0},  // 26
    {878.0f, 136.0f, 948.0f, 0x0B79, 0xA000, 0},  // 27
    {920.0f, 132.0f, 940.0f, 0xFD43, 0x61F0, 0},  // 28 Torvo and Brudo
    {918.0f, 132.0f, 945.0f, 0xFD37, 0x64F2, 0},  // 29
    {915.0f, 133.0f, 950.0f, 0xFAD0, 0x63B2, 0},  // 30
    {890.0f, 131.0f, 945.0f, 0xFDF0, 0x95AA, 0},  // 31
    {888.0f, 132.0f, 948.0f, 0xFB99, 0x9CDF, 0},  // 32
    {860.0f, 150.0f, 900.0f, 0xFAF9, 0x9527, 0},  // 33 four gems
    {865.0f, 150.0f, 905.0f, 0xFD67, 0x92E4, 0},  // 34
    {870.0f, 150.0f, 910.0f, 0xFD29, 0x919E, 0},  // 35
    {900.0f, 140.0f, 940.0f, 0xF945, 0x8000, 0},  // 36 the creature
    {902.0f, 140.0f, 945.0f, 0xFA1E, 0x7E85, 0},  // 37
    {905.0f, 145.0f, 950.0f, 0xFBF6, 0x7BF0, 0},  // 38
    {908.0f, 148.0f, 955.0f, 0xF8F1, 0x78D5, 0},  // 39
    {850.0f, 160.0f, 960.0f, 0xF5BE, 0xA9FB, 0},  // 40
    {860.0f, 160.0f, 980.0f, 0xF23E, 0xB162, 0},  // 41
    {940.0f, 150.0f, 990.0f, 0x0000, 0x2D1C, 0},  // 42 the gems offered
    {942.0f, 150.0f, 992.0f, 0x0000, 0x2C57, 0},  // 43
    {930.0f, 140.0f, 1040.0f, 0xF7F5, 0x1A38, 0}, // 44 the gems lowered
    {932.0f, 141.0f, 1042.0f, 0xF7A2, 0x1A87, 0}, // 45
    {940.0f, 140.0f, 1030.0f, 0xF7F5, 0x25C8, 0}, // 46 the change
    {942.0f, 142.0f, 1032.0f, 0xF6E5, 0x2579, 0}, // 47
    {950.0f, 150.0f, 1040.0f, 0xF3AA, 0x2482, 0}, // 48
};

constexpr const char* kEv000BLipsTorvo = "AaHousekiGa";
constexpr const char* kLipsTorvoTease = "MataDamasareta";
constexpr const char* kLipsBrudo = "KoreWaOre";
// Where the Japanese and the English voice need different mouth shapes, there is one text for
// each, handed to LipsFor with the matching voice.
constexpr const char* kLipsBrudoJa = "UrusaiZo";
constexpr const char* kLipsBrudoEn = "ShutUp";
constexpr const char* kLipsBrudoJaNext = "OmaeKoso";
constexpr const char* kEv000BLipsTorvoJa = "HeHe";
constexpr const char* kEv000BLipsTorvoEn = "HahHah";

// Subtitles.
const char* const kEv000BJapanese[] = {"\007Aa! Houseki ga!",
                                       "\007Grauvik da!",
                                       "\007Hohoho! Houseki wa itadaita!",
                                       "\007Sore wa ore ga mitsuketa houseki da!",
                                       "\007Hohoho, mata damasareta na,",
                                       "\007Brudo-kun!",
                                       "\007Grauvik! Houseki wo kaese!",
                                       "\007Brudo, mata damasareta no ka?",
                                       "\007Urusai! Omae koso nanda!",
                                       "\007Heheh, kawaranai na.",
                                       "\007Kore de houseki wa yottsu!",
                                       "\007Saa, Nyuru yo!",
                                       "\007Houseki wo kurete yarou!",
                                       "\007Nyuru no sugata ga...!",
                                       "\007Yare yare, yasumu hima mo nai ze."};
// All five tables hold the same 15 lines in the same order, because one index serves every
// language. Entries 4 and 5 are a single sentence split over two voice clips. The octal escape
// uses its full three digits, so the next letter can't become part of it; a hex escape would
// swallow an A that follows.
const char* const kEv000BEnglish[] = {"\007Oh no! The gems!",
                                      "\007It's Grauvik!",
                                      "\007Ho ho ho! The gems are mine!",
                                      "\007That's the gem I found!",
                                      "\007Ho ho, fooled again,",
                                      "\007weren't you, Brudo?",
                                      "\007Grauvik! Give those back!",
                                      "\007Brudo, did he trick you again?",
                                      "\007Shut up! Look who's talking!",
                                      "\007Heh, you never change.",
                                      "\007That makes four gems!",
                                      "\007Come, Nyru!",
                                      "\007These gems are for you!",
                                      "\007Nyru has changed...!",
                                      "\007Sheesh, no rest for us."};
const char* const kEv000BFrench[] = {"\007Oh non ! Les gemmes !",
                                     "\007C'est Grauvik !",
                                     "\007Ho ho ho ! Les gemmes sont a moi !",
                                     "\007C'est moi qui ai trouve cette gemme !",
                                     "\007Ho ho, encore dupe,",
                                     "\007hein, Brudo ?",
                                     "\007Grauvik ! Rends-les !",
                                     "\007Brudo, il t'a encore eu ?",
                                     "\007Tais-toi ! Tu peux parler !",
                                     "\007He, tu ne changes pas.",
                                     "\007Ca fait quatre gemmes !",
                                     "\007Viens, Nyru !",
                                     "\007Ces gemmes sont pour toi !",
                                     "\007Nyru a change...!",
                                     "\007Pff, pas de repos pour nous."};
const char* const kEv000BSpanish[] = {"\007Oh, no! Las gemas!",
                                      "\007Es Grauvik!",
                                      "\007Jo jo jo! Las gemas son mias!",
                                      "\007Esa gema la encontre yo!",
                                      "\007Jo jo, te han vuelto a enganar,",
                                      "\007verdad, Brudo?",
                                      "\007Grauvik! Devuelvelas!",
                                      "\007Brudo, te ha enganado otra vez?",
                                      "\007Calla! Mira quien habla!",
                                      "\007Je, no cambias.",
                                      "\007Ya son cuatro gemas!",
                                      "\007Ven, Nyru!",
                                      "\007Estas gemas son para ti!",
                                      "\007Nyru ha cambiado...!",
                                      "\007Vaya, no hay descanso."};
const char* const kEv000BGerman[] = {"\007Oh nein! Die Juwelen!",
                                     "\007Das ist Grauvik!",
                                     "\007Ho ho ho! Die Juwelen gehoeren mir!",
                                     "\007Das Juwel habe ich gefunden!",
                                     "\007Ho ho, wieder hereingefallen,",
                                     "\007was, Brudo?",
                                     "\007Grauvik! Gib sie zurueck!",
                                     "\007Brudo, hat er dich wieder reingelegt?",
                                     "\007Sei still! Du musst gerade reden!",
                                     "\007He, du aenderst dich nie.",
                                     "\007Das macht vier Juwelen!",
                                     "\007Komm, Nyru!",
                                     "\007Diese Juwelen sind fuer dich!",
                                     "\007Nyru hat sich verwandelt...!",
                                     "\007Mann, keine Ruhe fuer uns."};
// The count is typed by hand and applies to all the tables. A new line has to be added to each of
// the five, at the same index, and the 15 raised with it.
const EventSubtitleTable kEv000BSubtitles = {
    {kEv000BJapanese, kEv000BEnglish, kEv000BFrench, kEv000BSpanish, kEv000BGerman, nullptr}, 15};

// Each archive gets its own name array and a TEXLIST over it. The lists store the array's address
// and the same constant as its size, so the two have to change together.
TEXNAME g_ev000BCraftTextures[kTorvoEventArchiveTextures];
TEXNAME g_ev000BBeamTextures[kTorvoEventArchiveTextures];
TEXNAME g_ev000BBlueTextures[kTorvoEventArchiveTextures];
TEXNAME g_ev000BGreenTextures[kTorvoEventArchiveTextures];
TEXNAME g_ev000BKipoTextures[kTorvoEventArchiveTextures];
TEXNAME g_ev000BBrudoTextures[kTorvoEventArchiveTextures];
TEXNAME g_nyru2Textures[kTorvoEventArchiveTextures];
TEXNAME g_ev000BNyruCommonTextures[kTorvoEventArchiveTextures];
TEXNAME g_ev000BManjuTextures[kTorvoEventArchiveTextures];
TEXNAME g_ev000BSurfaceTextures[kTorvoEventArchiveTextures];
TEXLIST g_ev000BCraftList = {g_ev000BCraftTextures, kTorvoEventArchiveTextures};
TEXLIST g_ev000BBeamList = {g_ev000BBeamTextures, kTorvoEventArchiveTextures};
TEXLIST g_ev000BBlueList = {g_ev000BBlueTextures, kTorvoEventArchiveTextures};
TEXLIST g_ev000BGreenList = {g_ev000BGreenTextures, kTorvoEventArchiveTextures};
TEXLIST g_ev000BKipoList = {g_ev000BKipoTextures, kTorvoEventArchiveTextures};
TEXLIST g_ev000BBrudoList = {g_ev000BBrudoTextures, kTorvoEventArchiveTextures};
TEXLIST g_ev000BNyru2List = {g_nyru2Textures, kTorvoEventArchiveTextures};
TEXLIST g_ev000BNyruCommonList = {g_ev000BNyruCommonTextures, kTorvoEventArchiveTextures};
TEXLIST g_ev000BManjuList = {g_ev000BManjuTextures, kTorvoEventArchiveTextures};
TEXLIST g_ev000BSurfaceList = {g_ev000BSurfaceTextures, kTorvoEventArchiveTextures};
// Pairs each archive name with the list that receives its textures. Event000BHeader passes the
// table on without a length, so the null pair has to stay last to mark the end.
const EventTexlistEntry kEv000BTexlists[] = {{"EV_HOVRIK0", &g_ev000BCraftList},
                                             {"CAPTUREBEAM", &g_ev000BBeamList},
                                             {"M_JQ_BLUE", &g_ev000BBlueList},
                                             {"M_JQ_GREEN", &g_ev000BGreenList},
                                             {"KIPO", &g_ev000BKipoList},
                                             {"BRUDO", &g_ev000BBrudoList},
                                             {"NYRU2", &g_ev000BNyru2List},
                                             {"NYRU4_COMMON", &g_ev000BNyruCommonList},
                                             {"EV_NYRU0_MANJU", &g_ev000BManjuList},
                                             {"NYRU_SURFACE", &g_ev000BSurfaceList},
                                             {nullptr, nullptr}};

// Slot variables.
TaskHandle g_blue, g_ev000BGreen;
// Tasks are kept as handles and looked up again at each use, not held as pointers across scenes. A
// lookup can give null, which Clash tests before it creates an emitter.
TaskHandle g_ev000BSmoke1, g_ev000BSmoke2;
TaskHandle g_whiteFade, g_endFade;
TaskHandle g_ev000BBeam;

// The index runs from 0 to 14. A line stays up until another replaces it or EV_MsgClose is called,
// so several scenes leave out the close between lines.
void Ev000BLine(int32_t n) {
    EV_ShowMsg(EV_SubtitleLine(&kEv000BSubtitles, n));
}
void Ev000BLineWait(int32_t n, int32_t frames) {
    EV_ShowMsgWait(frames, EV_SubtitleLine(&kEv000BSubtitles, n));
}
Task* Ev000BBrudo() {
    return EV_GetCharacter(kEv000BBrudoSlot);
}
Task* Ev000BKipo() {
    return EV_GetCharacter(kEv000BKipoSlot);
}
Task* Blue() {
    return EV_ObjectOf(&g_blue);
}
Task* Green() {
    return EV_ObjectOf(&g_ev000BGreen);
}
Task* Ev000BCraft() {
    return EV_GetHovercraft();
}
Task* Ev000BSlot(const TaskHandle& word) {
    return TaskFromHandle(word);
}
TEXLIST* Ev000BBrudoTexList() {
    return GetCharacterTexList(kEv000BBrudo);
}
TEXLIST* Ev000BKipoTexList() {
    return GetCharacterTexList(kEv000BKipo);
}
ACTION* BrudoAction(int32_t entry) {
    return CharacterActionListEntry(kEv000BBrudo, entry);
}
// Torvo's event motions T10 (60), T11 (60), T12 (15), T13 (15) and T14; Brudo's B1 to B5; Kipo's K4.
ACTION* Ev000BT(int32_t label, int32_t frames) {
    // The label only shifts the variant number; the frame count is passed separately and has to be
    // the one that belongs to the label. T10 with 60 frames asks for variant 9120.
    return GetTorvoEventAction(frames, kEv000BTorvoVariant + label);
}
ACTION* Ev000BB(int32_t label, int32_t frames) {
    return GetCharacterEventAction(kEv000BBrudo, frames, kEv000BBrudoVariant + label);
}
ACTION* Ev000BH(int32_t frames, int32_t second = 0) {
    // Doubling the frame count leaves room for two motions of the same length: 32 frames give 9204
    // and 9205, 49 frames give 9238. The second argument must be 0 or 1, since a 2 would land on
    // the number of the next longer motion.
    return GetEventActionOn(EV_HovercraftAction(), frames, kEv000BCraftVariant + 2 * frames + second);
}
void Ev000BCraftPlays(ACTION* action, float speed, uint32_t mode, int32_t link) {
    EV_QueueAction(Ev000BCraft(), action, &g_ev000BCraftList, speed, mode, link);
}
// Adds to the gem's queue without clearing it, so a caller who wants an immediate change has to
// call EV_ClearActions first. Any kind other than GemBlue gets the green textures.
void GemPlays(Task* gem, int32_t kind, int32_t frames, float speed, uint32_t mode) {
    EV_QueueAction(gem, GetGemAction(kind, frames), kind == GemBlue ? &g_ev000BBlueList : &g_ev000BGreenList,
                   speed, mode, 0);
}
void Ev000BPlaceAt(Task* entity, const VECTOR& at) {
    EV_SetPosition(entity, at.x, at.y, at.z);
}
VECTOR Ev000BPlus(const VECTOR& a, const VECTOR& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
// Uses a duration of 0 to change the perspective along with a cut. Shots that zoom call
// EV_CameraPerspective themselves with a frame count.
void Ev000BPerspective(int32_t value) {
    EV_CameraPerspective(kLinear, 0, value);
}
void Sound3D(int32_t id, const VECTOR& at) {
    PlaySE3D(id, nullptr, 0, kEv000BSoundVolume, at.x, at.y, at.z);
}
// Keys count from 1 to 3, so key 1 uses the first byte; 0 or 4 would fall outside the array. What
// tells the sounds apart is the address of the byte, not its value, and sounds that may overlap
// need different keys.
void Sound3DTimed(int32_t id, int32_t key, int32_t frames, const VECTOR& at) {
    PlaySE3DTimed(id, &kSoundOwners[key - 1], 1, kEv000BSoundVolume, frames, at.x, at.y, at.z);
}
void Ev000BPuffs(const TaskHandle& word, int16_t interval) {
    // The parameter check comes before the write, so an emitter that is gone or not set up is
    // passed over.
    if (Task* emitter = Ev000BSlot(word); EV_SmokeEmitterParams(emitter) != nullptr) {
        // The emitter reads its timing from the angle fields of its work, so these two writes set
        // the puff interval and do not rotate anything.
        emitter->work->angle.x = interval;
        emitter->work->angle.y = interval;
    }
}
// One size covers both gems, the other the craft. Teasing sets all three to 0, and Ev000BFeeding
// puts the normal sizes back before the craft is seen again.
void Ev000BShadows(float gems, float craft) {
    EV_SetShadowSize(Blue(), gems);
    EV_SetShadowSize(Green(), gems);
    EV_SetShadowSize(Ev000BCraft(), craft);
}
// The gem shows itself: its flash once, then its glow in a loop.
void Ev000BShowGem(Task* gem, int32_t kind) {
    GemPlays(gem, kind, 65, 1.0f, kOnce);
    // The loop goes in last, so the gem keeps glowing until something else is queued behind it or
    // its actions are cleared.
    GemPlays(gem, kind, 2, 1.0f, kLoop);
}

// Builds the whole cast, runs the two into each other and starts their way back. It returns 10
// frames into that 30-frame way back; GemsFall waits for the rest and stops the movers, so the two
// functions have to be changed together.
void Clash() {
    // These variables live as long as the program, so handles from an earlier run of the event
    // could still be in them. They are emptied before the tests on the smoke emitters below.
    g_blue = g_ev000BGreen = g_ev000BSmoke1 = g_ev000BSmoke2 = g_whiteFade = g_endFade = {};
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_Wait(8);
    EV_ResetCharacter(kTorvo);
    LoadSEBank(kEv000BSEBankRow);
    Task* torvo = TorvoTask();
    Place(torvo, kEv000BTorvoStart);
    EV_CreateCharacter(kEv000BBrudoSlot, BrudoMain, kEv000BBrudoStart.x, kEv000BBrudoStart.y,
                       kEv000BBrudoStart.z, kEv000BBrudoStart.ax, kEv000BBrudoStart.ay, kEv000BBrudoStart.az);
    EV_CreateCharacter(kEv000BKipoSlot, KipoMain, kEv000BKipoStart.x, kEv000BKipoStart.y, kEv000BKipoStart.z,
                       kEv000BKipoStart.ax, kEv000BKipoStart.ay, kEv000BKipoStart.az);
    EV_CreateHovercraft(kEv000BCraftStart.x, kEv000BCraftStart.y, kEv000BCraftStart.z, kEv000BCraftStart.ax,
                        kEv000BCraftStart.ay, kEv000BCraftStart.az);
    // The beam exists from the start but is opened only in Ev000BCapture, once the craft hovers at
    // this spot.
    Keep(&g_ev000BBeam, EV_CreateCaptureBeam(kEv000BBeamAt.x, kEv000BBeamAt.y, kEv000BBeamAt.z, 0, 0, 0));
    if (Ev000BSlot(g_ev000BSmoke1) == nullptr) Keep(&g_ev000BSmoke1, EV_CreateSmokeEmitter());
    if (Ev000BSlot(g_ev000BSmoke2) == nullptr) Keep(&g_ev000BSmoke2, EV_CreateSmokeEmitter());
    // Gives the new tasks a frame to run before they are fetched and given actions.
    EV_Wait(1);

    Task* brudo = Ev000BBrudo();
    SetAction(torvo, TorvoAction(kEv000BTorvoDash), TorvoTexList(), 2.0f, kLoop, 0);
    SetAction(brudo, BrudoAction(kEv000BBrudoDash), Ev000BBrudoTexList(), 2.0f, kLoop, 0);
    SetAction(Ev000BKipo(), GetCharacterEventAction(kEv000BKipo, 30, kEv000BKipoVariant + 4),
              Ev000BKipoTexList(), 1.0f, kLoop, 0);
    EV_Wait(1);
    Ev000BCraftPlays(Ev000BH(32), 1.0f, kLoop, 0);
    Task* beam = Ev000BSlot(g_ev000BBeam);
    EV_SetCaptureBeamParams(beam, 0.1f, 5.0f, 0.1f, 0.001f, 0.001f, 0);
    EV_Wait(1);
    EV_HovercraftSetBob(0.5f, 256);
    EV_HovercraftSetMode(kEv000BCraftHeld);
    // Both gems are created at Torvo's start with no action. They get their first one in GemsFall,
    // after being moved to the meeting point.
    EV_CreateObject(&g_blue, kEv000BTorvoStart.x, kEv000BTorvoStart.y, kEv000BTorvoStart.z, 0, 0, 0);
    EV_CreateObject(&g_ev000BGreen, kEv000BTorvoStart.x, kEv000BTorvoStart.y, kEv000BTorvoStart.z, 0, 0, 0);

    Ev000BPerspective(kEv000BPerspectiveWide);
    CameraCut(kLinear, kEv000BCamera[0]);
    EV_CameraFollow(torvo);
    EV_CameraPerspective(kLinear, 30, kPerspectiveRun);
    // 60 units in 30 frames is 2 units a frame. The two waits of 15 add up to the same 30 frames,
    // so the movers are done when they are stopped below.
    MoveFromTo(torvo, {kEv000BTorvoStart.x, kEv000BTorvoStart.y, kEv000BTorvoStart.z}, kTorvoRunEnd, 30);
    MoveFromTo(brudo, {kEv000BBrudoStart.x, kEv000BBrudoStart.y, kEv000BBrudoStart.z}, kBrudoRunEnd, 30);
    EV_Wait(15);
    EV_SetGroundMode(Blue(), 0);
    EV_SetGroundMode(Green(), 0);
    EV_Wait(15);

    Ev000BPlaceAt(Blue(), kEv000BMeeting);
    Ev000BPlaceAt(Green(), kEv000BMeeting);
    EV_StopEntityMovers(torvo);
    EV_StopEntityMovers(brudo);
    // Collision goes off because the bounces and the way back send the two through each other;
    // with it on they could push each other off their paths. GemsFall turns it on again once they
    // stand still.
    EV_DisableCollision(torvo);
    EV_DisableCollision(brudo);
    EV_Wait(1);

    EV_CameraFollowOff();
    EV_CameraAimOff();
    EV_CameraPerspective(kLinear, 30, kPerspectiveClash);
    CameraCut(kLinear, kEv000BCamera[1]);
    CameraMoveTo(kLinear, 15, kEv000BCamera[2]);
    SetAction(torvo, Ev000BT(10, 60), TorvoTexList(), 1.0f, kOnce, 0);
    // Queued behind the 60-frame fall: a 15-frame motion played once, then one that loops for as
    // long as the character lies there. Brudo gets the same three-part chain.
    EV_QueueAction(torvo, Ev000BT(12, 15), TorvoTexList(), 1.0f, kOnce, 0);
    EV_QueueAction(torvo, Ev000BT(13, 15), TorvoTexList(), 1.0f, kLoop, 0);
    MoveFromTo(torvo, kTorvoRunEnd, kTorvoBounce, 15);
    SetAction(brudo, Ev000BB(3, 60), Ev000BBrudoTexList(), 1.0f, kOnce, 0);
    EV_QueueAction(brudo, Ev000BB(1, 15), Ev000BBrudoTexList(), 1.0f, kOnce, 0);
    EV_QueueAction(brudo, Ev000BB(2, 15), Ev000BBrudoTexList(), 1.0f, kLoop, 0);
    MoveFromTo(brudo, kBrudoRunEnd, kBrudoBounce, 15);
    // The bounce takes 15 frames. The sound comes at frame 10, just ahead of the landing, and the
    // vibration at frame 15, when the movers stop.
    EV_Wait(10);
    Sound3D(1338, kTorvoBounce);
    EV_Wait(5);

    Ev000BShadows(kEv000BGemShadow, kEv000BCraftShadow);
    StartVibration(0, 1);
    EV_StopEntityMovers(torvo);
    EV_StopEntityMovers(brudo);
    EV_Wait(5);

    EV_CameraPerspective(kLinear, 30, kEv000BPerspectiveWide);
    CameraCut(kLinear, kEv000BCamera[3]);
    MoveFromTo(torvo, kTorvoBounce, kTorvoRunEnd, 30);
    MoveFromTo(brudo, kBrudoBounce, kBrudoRunEnd, 30);
    // The emitters follow the same paths as the characters but take 35 frames instead of 30, so
    // the smoke trails behind. They give off puffs only after GemsFall sets an interval.
    MoveFromTo(Ev000BSlot(g_ev000BSmoke1), kTorvoBounce, kTorvoRunEnd, 35);
    MoveFromTo(Ev000BSlot(g_ev000BSmoke2), kBrudoBounce, kBrudoRunEnd, 35);
    EV_PlayVoice(472);
    EV_Wait(10);
}

// Drops the blue gem first and the green one 15 frames later. The waits are shared by several
// moves, so shortening one cuts off others.
void GemsFall() {
    Task* torvo = TorvoTask();
    Task* brudo = Ev000BBrudo();
    Task* blue = Blue();
    Task* green = Green();
    Ev000BPlaceAt(blue, kEv000BMeeting);
    Ev000BShowGem(blue, GemBlue);
    MoveFromTo(blue, kEv000BMeeting, kBlueRest, 30);
    Sound3D(1334, kBlueRest);
    Ev000BPuffs(g_ev000BSmoke1, kPuffInterval);
    Ev000BPuffs(g_ev000BSmoke2, kPuffInterval);
    EV_Wait(15);
    Sound3D(1334, kBlueRest);
    Ev000BPlaceAt(green, kEv000BMeeting);
    Ev000BShowGem(green, GemGreen);
    MoveFromTo(green, kEv000BMeeting, kGreenRest, 30);
    EV_Wait(5);

    EV_CameraAimOff();
    EV_CameraAimEntity(kLinear, 30, blue, 0.0f, 0.0f, 0.0f, 0);
    // The way back began 10 frames before the end of Clash; with the waits of 15 and 5 above, its
    // 30 frames are now complete.
    EV_StopEntityMovers(torvo);
    EV_StopEntityMovers(brudo);
    EV_StopEntityMovers(Ev000BSlot(g_ev000BSmoke1));
    EV_PlayVoice(473);
    Ev000BLine(0);
    // Interval 0 is set 5 frames before the emitters are dropped.
    Ev000BPuffs(g_ev000BSmoke1, 0);
    Ev000BPuffs(g_ev000BSmoke2, 0);
    EV_LookOff(torvo);
    EV_LookAtPoint(torvo, kBlueRest.x, kBlueRest.y, kBlueRest.z);
    // Safe to restore now that both movers have been stopped at the run ends, 10 units apart.
    EV_EnableCollision(torvo);
    EV_EnableCollision(brudo);
    EV_Wait(5);
    Drop(&g_ev000BSmoke1);
    Drop(&g_ev000BSmoke2);
    EV_Wait(5);
    // The waits since the blue gem's move add up to its 30 frames (15 + 5 + 5 + 5). The green one
    // started 15 frames later and is stopped 15 frames after this.
    EV_StopEntityMovers(blue);
    EV_Wait(15);
    EV_StopMouth(torvo);
    EV_SetMouthText(torvo, kEv000BLipsTorvo);
    EV_StopEntityMovers(green);
    EV_Wait(5);
    EV_MsgClose();
}

// Brings the craft up, slides it over the gems and lifts them in the beam. It leaves the craft at
// kCraftOver, where Gloating reads its position to place the gems.
void Ev000BCapture() {
    Task* torvo = TorvoTask();
    Task* craft = Ev000BCraft();
    Task* blue = Blue();
    Task* green = Green();
    // Ends the aim at the blue gem that GemsFall set up, so that the fixed camera poses of this
    // scene decide the view.
    EV_CameraAimOff();
    Ev000BPerspective(kPerspectiveHigh);
    CameraCut(kLinear, kEv000BCamera[5]);
    EV_Wait(15);
    SetBGM(kEv000BGrauvikTheme);
    CameraGo(kLinear, 45, kEv000BCamera[6]);
    EV_Wait(15);
    EV_StopMouth(torvo);
    // 40 units up in 50 frames. The waits of 30 and 30 outlast the slide before the craft is
    // switched to its held mode, and the sound's 70 frames run up to the next cut.
    EV_HovercraftSlideTo(kCraftUp.x, kCraftUp.y, kCraftUp.z, 50);
    Sound3DTimed(1337, 1, 70, kCraftUp);
    EV_Wait(30);
    EV_PlayVoice(474);
    EV_Wait(30);
    EV_HovercraftSetMode(kEv000BCraftHeld);
    EV_Wait(10);

    Ev000BPerspective(kPerspectiveRun);
    CameraCut(kLinear, kEv000BCamera[7]);
    CameraMoveTo(kLinear, 15, kEv000BCamera[8]);
    EV_Wait(15);
    CameraMoveTo(kLinear, 45, kEv000BCamera[9]);
    EV_Wait(30);
    CameraGo(kLinear, 30, kEv000BCamera[10]);
    EV_HovercraftSetMode(kCraftStill);
    EV_Wait(30);
    CameraMoveTo(kLinear, 45, kEv000BCamera[11]);
    EV_Wait(15);

    // Crosses 80 units in z in 45 frames, the length of the wait below, so the craft is in place
    // over the gems and in line with the beam before the next shot.
    EV_HovercraftSlideTo(kCraftOver.x, kCraftOver.y, kCraftOver.z, 45);
    EV_HovercraftSetJets(kEv000BJetsOn);
    Sound3D(1341, kCraftOver);
    CameraGo(kEased, 45, kEv000BCamera[12]);
    EV_Wait(45);
    CameraMoveTo(kEased, 80, kEv000BCamera[13]);
    EV_PlayVoice(475);
    Ev000BLine(1);
    EV_Wait(15);
    EV_MsgClose();

    Ev000BPerspective(kPerspectiveBeam);
    CameraCut(kLinear, kEv000BCamera[14]);
    Sound3DTimed(1336, 2, 60, PositionOf(craft));
    // Levels the craft after its flight. Gloating copies this angle to the gems.
    EV_SetAngle(craft, kEv000BCraftStart.ax, kEv000BCraftStart.ay, kEv000BCraftStart.az);
    EV_Wait(10);
    EV_SetCaptureBeamMode(Ev000BSlot(g_ev000BBeam), CaptureBeamOpen);
    EV_Wait(10);
    // The beam has had 10 frames to open. The blue gem takes 30 frames and the green one 35; the
    // waits of 20, 10 and 5 cover the longer of the two before both are stopped.
    MoveFromTo(blue, kBlueRest, Ev000BPlus(kBlueRest, kGemRise), 30);
    MoveFromTo(green, kGreenRest, Ev000BPlus(kGreenRest, kGemRise), 35);
    EV_Wait(20);
    EV_PlayVoice(476);
    EV_HovercraftSetJets(kEv000BJetsOff);
    EV_Wait(10);
    EV_HovercraftSetMode(kEv000BCraftHeld);
    EV_Wait(5);
    EV_StopEntityMovers(blue);
    EV_StopEntityMovers(green);
    EV_SetCaptureBeamMode(Ev000BSlot(g_ev000BBeam), CaptureBeamClose);
    // Ends the sound early: 55 of its 60 frames have passed, and the beam closes at this moment.
    StopSE(1336);
    EV_Wait(5);

    EV_ClearActions(craft);
    EV_ClearActions(green);
    EV_ClearActions(green);
    // Uses the second of the two 32-frame craft motions, variant 9205. The old loop was cleared
    // first so that this one does not have to wait behind it. The gems' carried motion has the
    // same length of 32 frames.
    Ev000BCraftPlays(Ev000BH(32, 1), 1.0f, kLoop, 0);
    GemPlays(green, GemGreen, 32, 1.0f, kLoop);
    GemPlays(blue, GemBlue, 32, 1.0f, kLoop); // after its current loop: its queue is kept
    EV_Wait(10);
}

// Puts the gems under the craft, turns Torvo and Brudo toward it and plays the quarrel over
// Brudo's gem. Its last subtitle stays up until Teasing shows the next one.
void Gloating() {
    Task* torvo = TorvoTask();
    Task* brudo = Ev000BBrudo();
    Task* kipo = Ev000BKipo();
    Task* craft = Ev000BCraft();
    const VECTOR c = PositionOf(craft);
    // A missing craft gives zero angles instead of a read through a null pointer.
    const ANGLE3 ca = craft != nullptr ? craft->work->angle : ANGLE3{};
    Ev000BPerspective(kPerspectiveRun);
    CameraCut(kLinear, kEv000BCamera[15]);
    CameraMoveTo(kLinear, 60, kEv000BCamera[16]);
    // The gems are not attached to the craft: they are placed once, 9.2 units below it, which is y
    // 140.8 with the craft at 150. A later slide of the craft would leave them behind. The green
    // gem sits 1 unit aside in x so that the two do not coincide.
    EV_SetPosition(Blue(), c.x, c.y - kEv000BUnderCraft, c.z);
    EV_SetAngle(Blue(), ca.x, ca.y, ca.z);
    EV_SetPosition(Green(), c.x + 1.0f, c.y - kEv000BUnderCraft, c.z);
    EV_SetAngle(Green(), ca.x, ca.y, ca.z);
    Place(kipo, kKipoAside);
    EV_LookOff(torvo);
    SetAction(torvo, TorvoAction(kTorvoGrin), TorvoTexList(), 1.0f, kLoop, 0);
    const int32_t torvoAngle = torvo != nullptr ? torvo->work->angle.y : 0;
    // Half a turn from the current heading. The mask keeps the sum within one turn, so 0x0000
    // becomes 0x8000 and 0x8000 becomes 0x0000.
    EV_SetAngle(torvo, 0, (torvoAngle + 0x8000) & 0xFFFF, 0);
    Place(brudo, kEv000BBrudoFacing);
    SetAction(brudo, BrudoAction(kEv000BBrudoDash), Ev000BBrudoTexList(), 2.0f, kLoop, 0);
    EV_PlayVoice(477);
    Ev000BLine(2);
    EV_Wait(70);
    EV_MsgClose();
    EV_Wait(10);

    Ev000BPerspective(kPerspectiveGloat);
    CameraCut(kLinear, kEv000BCamera[17]);
    CameraMoveTo(kLinear, 90, kEv000BCamera[18]);
    EV_Wait(60);
    Ev000BPerspective(kPerspectiveClash);
    CameraCut(kLinear, kEv000BCamera[19]);
    CameraMoveTo(kLinear, 60, kEv000BCamera[20]);
    // The dash started earlier keeps looping during this 30-frame step; the crossed arms replace
    // it as soon as the step is over.
    MoveFromTo(brudo, {kEv000BBrudoFacing.x, kEv000BBrudoFacing.y, kEv000BBrudoFacing.z}, kBrudoStep, 30);
    EV_Wait(30);
    SetAction(brudo, BrudoAction(kBrudoArmsCrossed), Ev000BBrudoTexList(), 1.0f, kLoop, 0);
    EV_Wait(30);

    Ev000BPerspective(kPerspectiveClash);
    CameraCut(kLinear, kEv000BCamera[21]);
    CameraCut(kLinear, kEv000BCamera[22]);
    EV_SetMouthText(brudo, kLipsBrudo);
    EV_Wait(5);
    EV_PlayVoice(478);
    Ev000BLine(3);
    EV_Wait(30);
    EV_StopMouth(brudo);

    Ev000BPerspective(kPerspectiveBrudo);
    CameraCut(kLinear, kEv000BCamera[23]);
    EV_LookAtEntity(brudo, craft, 0.0f, 12.0f, 0.0f);
    CameraMoveTo(kEased, 15, kEv000BCamera[24]);
    EV_Wait(60);
    CameraGo(kEased, 60, kEv000BCamera[25]);
    EV_PlayVoice(479);
    Ev000BLine(4);
    EV_Wait(60);
    Ev000BPerspective(kPerspectiveGloat);
    CameraCut(kLinear, kEv000BCamera[26]);
    CameraMoveTo(kLinear, 90, kEv000BCamera[27]);
    EV_PlayVoice(480);
    Ev000BLine(5);
    EV_Wait(90);
}

// Plays on Torvo and Brudo alone, with the craft out of the shots. Mouth texts are stopped before
// a new one is set, and the looks set here last until Ev000BFeeding turns them off.
void Teasing() {
    Task* torvo = TorvoTask();
    Task* brudo = Ev000BBrudo();
    Ev000BShadows(0.0f, 0.0f);
    Ev000BPerspective(kPerspectiveRun);
    CameraCut(kLinear, kEv000BCamera[28]);
    CameraMoveTo(kLinear, 60, kEv000BCamera[29]);
    EV_SetMouthText(torvo, kEv000BLipsTorvo);
    EV_Wait(5);
    EV_PlayVoice(481);
    Ev000BLine(6);
    EV_Wait(20);
    EV_StopMouth(torvo);
    EV_Wait(30);
    EV_LookAtEntity(torvo, brudo, 0.0f, 6.0f, 0.0f);
    EV_StopMouth(torvo);
    EV_SetMouthText(torvo, kLipsTorvoTease);
    EV_Wait(30);
    EV_CameraPerspective(kLinear, 45, kPerspectiveClash);
    CameraGo(kLinear, 45, kEv000BCamera[30]);
    EV_Wait(30);
    EV_StopMouth(torvo);
    EV_Wait(15);

    // A slow drift back to the earlier pose. The next cut comes after 109 frames, so less than
    // half of the 240-frame move is seen.
    CameraMoveTo(kLinear, 240, kEv000BCamera[29]);
    EV_LookOff(torvo);
    SetAction(torvo, Ev000BT(11, 60), TorvoTexList(), 0.4f, kOnce, 4);
    EV_QueueAction(torvo, TorvoAction(kEv000BTorvoStand), TorvoTexList(), 1.0f, kLoop, 8);
    EV_PlayVoice(482);
    Ev000BLine(7);
    EV_StopMouth(torvo);
    // Both calls are made each time; the voice in use decides which one takes effect. Everything
    // outside such pairs is common to all languages.
    LipsFor(kJapaneseVoices, torvo, kEv000BLipsTorvoJa);
    LipsFor(kEnglishVoices, torvo, kEv000BLipsTorvoEn);
    EV_Wait(60);
    EV_LookAtEntity(brudo, torvo, 0.0f, 6.0f, 0.0f);
    EV_Wait(15);
    SetAction(brudo, Ev000BB(5, 40), Ev000BBrudoTexList(), 1.0f, kOnce, 4);
    EV_QueueAction(brudo, Ev000BB(4, 30), Ev000BBrudoTexList(), 1.0f, kLoop, 0);
    EV_PlayVoice(483);
    EV_StopMouth(brudo);
    LipsFor(kEnglishVoices, brudo, kLipsBrudoEn);
    Ev000BLine(8);
    EV_Wait(5);
    // The English mouth text starts along with the voice, the Japanese one 5 frames later. Both
    // are then stopped and started again for the repeat, and the Japanese one alone moves on to
    // its next phrase after 20 frames.
    LipsFor(kJapaneseVoices, brudo, kLipsBrudoJa);
    EV_Wait(5);
    LipsOffFor(kJapaneseVoices, brudo);
    LipsOffFor(kEnglishVoices, brudo);
    LipsFor(kJapaneseVoices, brudo, kLipsBrudoJa);
    LipsFor(kEnglishVoices, brudo, kLipsBrudoEn);
    EV_Wait(20);
    LipsOffFor(kJapaneseVoices, brudo);
    LipsFor(kJapaneseVoices, brudo, kLipsBrudoJaNext);

    EV_PlayVoice(484);
    Ev000BLine(9);
    SetAction(torvo, GetTorvoEventAction(15, kTorvoLaterGesture), TorvoTexList(), 0.25f, kOnce, 16);
    EV_LookAtEntity(torvo, brudo, 0.0f, 6.0f, 0.0f);
    EV_Wait(4);
    SetAction(torvo, TorvoAction(kEv000BTorvoStand), TorvoTexList(), 1.0f, kLoop, 8);
    Ev000BPerspective(kPerspectiveTease);
    CameraCut(kLinear, kEv000BCamera[31]);
    CameraMoveTo(kLinear, 120, kEv000BCamera[32]);
    EV_StopMouth(torvo);
    LipsFor(kJapaneseVoices, torvo, kEv000BLipsTorvoJa);
    LipsFor(kEnglishVoices, torvo, kEv000BLipsTorvoEn);
    EV_Wait(30);
    EV_MsgClose();
    LipsOffFor(kJapaneseVoices, torvo);
    LipsOffFor(kEnglishVoices, torvo);
    EV_Wait(60);
}

// Runs from the count of four gems to the offer. The music is stopped at the start and the
// creature's theme begins with the call to it, ahead of its appearance.
void Ev000BFeeding() {
    Task* torvo = TorvoTask();
    Task* brudo = Ev000BBrudo();
    Task* kipo = Ev000BKipo();
    Task* craft = Ev000BCraft();
    Ev000BPerspective(kPerspectiveFour);
    CameraCut(kLinear, kEv000BCamera[33]);
    EV_Wait(1);
    StopBGM();
    // The zoom's 100 frames match the waits of 90 and 10 that follow.
    EV_CameraPerspective(kLinear, 100, kEv000BPerspectiveWide);
    EV_PlayVoice(485);
    Ev000BLine(10);
    EV_Wait(90);
    EV_MsgClose();
    EV_Wait(10);

    EV_LookOff(torvo);
    EV_LookOff(brudo);
    EV_LookOff(kipo);
    CameraGo(kLinear, 30, kEv000BCamera[34]);
    EV_Wait(20);
    EV_PlayVoice(486);
    Ev000BLine(11);
    SetBGM(kCreatureTheme);
    EV_Wait(10);
    CameraMoveTo(kLinear, 60, kEv000BCamera[35]);
    EV_Wait(60);
    EV_MsgClose();

    Ev000BPerspective(kEv000BPerspectiveWide);
    CameraCut(kLinear, kEv000BCamera[36]);
    EV_Wait(10);
    EV_CreateNyruC(kEv000BCreature.x, kEv000BCreature.y, kEv000BCreature.z, kEv000BCreature.ax,
                   kEv000BCreature.ay, kEv000BCreature.az, kEv000BCreatureFrames);
    // Lets the creature's task run for a frame before its position, stance and motion speed are
    // set.
    EV_Wait(1);
    EV_NyruCSetPosition(kEv000BCreature.x, kEv000BCreature.y, kEv000BCreature.z);
    EV_NyruCSetAngles(kEv000BCreature.ax, kEv000BCreature.ay, kEv000BCreature.az);
    EV_NyruCStand();
    EV_NyruCSetMotionSpeed(0.5f);
    CameraGo(kLinear, 20, kEv000BCamera[37]);
    EV_NyruCMelt();
    EV_Wait(20);
    // Lasts 265 frames, longer than the next three waits (45 + 45 + 130 = 220), so it carries on
    // into the shot where the gems are offered.
    Sound3DTimed(1339, 3, 265, {kEv000BCreature.x, kEv000BCreature.y, kEv000BCreature.z});
    CameraGo(kLinear, 45, kEv000BCamera[38]);
    EV_Wait(45);
    CameraMoveTo(kLinear, 120, kEv000BCamera[39]);
    EV_Wait(45);

    Ev000BShadows(kEv000BGemShadow, kEv000BCraftShadow);
    // Craft and gems all get the same half turn, since the gems do not follow the craft on their
    // own.
    EV_TurnBy(craft, 0, kTurnToCreature, 0);
    EV_TurnBy(Blue(), 0, kTurnToCreature, 0);
    EV_TurnBy(Green(), 0, kTurnToCreature, 0);
    Ev000BPerspective(kPerspectiveOffer);
    CameraCut(kLinear, kEv000BCamera[40]);
    CameraGo(kLinear, 130, kEv000BCamera[41]);
    EV_Wait(130);

    Ev000BPerspective(kPerspectiveBeam);
    CameraCut(kLinear, kEv000BCamera[42]);
    CameraMoveTo(kLinear, 60, kEv000BCamera[43]);
    EV_ClearActions(craft);
    EV_ClearActions(Green());
    EV_ClearActions(Blue());
    // The craft's 49-frame motion has the same length as the gems' first one below, and the queues
    // are cleared together beforehand, so the offering starts in step.
    Ev000BCraftPlays(Ev000BH(49), 1.0f, kOnce, 0);
    Ev000BCraftPlays(Ev000BH(32), 1.0f, kOnce, 8);
    // Both gems get the same three entries: the 49-frame motion, the flash at 0.3 speed, then the
    // glow as the closing loop. At that speed the 65 frames of the flash take about 217.
    for (const auto& [gem, kind] : {std::pair{Blue(), GemBlue}, std::pair{Green(), GemGreen}}) {
        GemPlays(gem, kind, 49, 1.0f, kLoop);
        GemPlays(gem, kind, 65, 0.3f, kOnce);
        GemPlays(gem, kind, 2, 1.0f, kLoop);
    }
    EV_PlayVoice(487);
    Ev000BLineWait(12, 50);
    EV_MsgClose();
}

// Lowers the gems to the creature and swaps it for its new form behind a white fade, then speaks
// the last lines and fades to black. The order of the swap matters, because the fade hides it.
void Change() {
    Task* torvo = TorvoTask();
    Task* kipo = Ev000BKipo();
    CameraCut(kLinear, kEv000BCamera[44]);
    CameraMoveTo(kEased, 90, kEv000BCamera[45]);
    // The start is given outright, so the gems jump from under the craft to above the creature on
    // the same frame as the cut. From y 156.2 the blue gem sinks to 142.2 and the green one to
    // 146.7, which leaves them 4.5 units apart.
    MoveFromTo(Blue(), kAboveCreature, Ev000BPlus(kAboveCreature, {0.0f, -14.0f, 0.0f}), 60);
    MoveFromTo(Green(), kAboveCreature, Ev000BPlus(kAboveCreature, {0.0f, -9.5f, 0.0f}), 60);
    EV_TurnBy(torvo, 0, kTurnToCreature, 0);
    EV_TurnBy(kipo, 0, kTurnToCreature, 0);
    EV_Wait(90);

    CameraCut(kLinear, kEv000BCamera[46]);
    CameraMoveTo(kEased, 60, kEv000BCamera[47]);
    EV_Wait(10);
    // Static storage keeps the pointer passed below valid for as long as the rays exist, even if
    // Ev000BEnd is what removes them.
    static constexpr uint32_t kRays[2] = {0xB4FFFF91u, 0x00FFFF32u};
    EV_CreateLightRays(kEv000BCreature.x, kEv000BCreature.y, kEv000BCreature.z, 3, 5, 0.2f, 4.0f, kRays, 0);
    EV_Wait(30);
    // Each frame adds 1/90, so counted from zero the white stands at about 0.78 after the 70
    // frames before the swap.
    Keep(&g_whiteFade, EV_CreateFade(1.0f / 90.0f, 0.2f, 1.0f, 1.0f, 0.88f));
    EV_Wait(70);
    Sound3D(1340, {kEv000BCreature.x, kEv000BCreature.y, kEv000BCreature.z});
    // The old creature, both gems and the new creature are exchanged without a wait in between, so
    // no frame shows two forms or an empty place.
    EV_DeleteNyruC();
    EV_FreeObject(&g_blue);
    EV_FreeObject(&g_ev000BGreen);
    EV_CreateNyruB(kEv000BCreature.x, kEv000BCreature.y, kEv000BCreature.z, kEv000BCreature.ax,
                   kEv000BCreature.ay, kEv000BCreature.az, kChangedFrames);
    EV_Wait(1);
    EV_NyruBSetMotionSpeed(0.5f);
    EV_Wait(10);
    EV_DeleteLightRays();
    // Turns the same fade around instead of making a new one. It has climbed for 81 frames, to
    // about 0.9, and at 1/60 a frame that is gone in 54, within the 60 waited before the drop.
    EV_SetFadeStep(Ev000BSlot(g_whiteFade), -1.0f / 60.0f);
    EV_Wait(60);
    Drop(&g_whiteFade);
    EV_Wait(10);

    EV_PlayVoice(488);
    Ev000BLineWait(13, 50);
    EV_PlayVoice(489);
    CameraMoveTo(kEased, 90, kEv000BCamera[48]);
    Ev000BLineWait(14, 50);
    EV_Wait(50);
    EV_MsgClose();
    // Black is complete after 60 of the 90 frames. The fade is left in place when the play phase
    // ends, and Ev000BEnd removes it.
    Keep(&g_endFade, EV_CreateFade(1.0f / 60.0f, 0.2f, 0.0f, 0.0f, 0.0f));
    EV_Wait(90);
}

// Releases everything the scenes may have created, including what GemsFall and Change already gave
// up, so it does not depend on how far the play phase got. It therefore relies on the delete and
// drop calls accepting things that are already gone. A new object in a scene needs its release
// here too.
void Ev000BEnd() {
    EV_ResetCharacter(kTorvo);
    // Stops the movers while the entities they drive still exist; the deletions follow below.
    EV_StopMovers();
    Drop(&g_whiteFade);
    Drop(&g_endFade);
    EV_DeleteLightRays();
    // Covers an end that comes between the clash and the point in GemsFall where collision is
    // restored. Torvo stays in the game afterwards, so he must not be left without it.
    EV_EnableCollision(TorvoTask());
    EV_EnableCollision(Ev000BBrudo());
    EV_DeleteNyruC();
    EV_DeleteNyruB();
    EV_DeleteCharacter(kEv000BBrudoSlot);
    EV_DeleteCharacter(kEv000BKipoSlot);
    EV_FreeObject(&g_blue);
    EV_FreeObject(&g_ev000BGreen);
    EV_DeleteHovercraft();
    Drop(&g_ev000BBeam);
    Drop(&g_ev000BSmoke1);
    Drop(&g_ev000BSmoke2);
    // Camera and control, taken at the start of Clash, are given back last, when the event's
    // objects are gone.
    EV_CameraEnd();
    EV_ControlOn();
}

void ev000B_Main(int32_t phase) {
    // The scenes run in story order within one call, each taking over positions, looks and running
    // moves from the one before, so none can be left out or moved on its own. Phases other than
    // play and end do nothing.
    if (phase == kEventPhasePlay) {
        Clash();
        GemsFall();
        Ev000BCapture();
        Gloating();
        Teasing();
        Ev000BFeeding();
        Change();
    } else if (phase == kEventPhaseEnd) {
        Ev000BEnd();
    }
}

} // namespace

// A const object at namespace scope is private to its source file by default in C++. Declaring it
// extern first lets other files refer to the header by name.
extern const EventHeader Event000BHeader;
const EventHeader Event000BHeader = {ev000B_Main, kEv000BTexlists};
