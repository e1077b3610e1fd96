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

constexpr int32_t kSEBankRow = 77;
constexpr int32_t kBrudoSlot = 2, kKipoSlot = 3;
constexpr int32_t kKipo = 2, kBrudo = 3;
constexpr int32_t kGrauvikTheme = 33, kCreatureTheme = 37;
constexpr int32_t kTorvoDash = 6, kTorvoStand = 1, kTorvoGrin = 123;
constexpr int32_t kBrudoDash = 56, kBrudoArmsCrossed = 82;
constexpr int32_t kTorvoVariant = 9110, kKipoVariant = 9120, kBrudoVariant = 9130, kCraftVariant = 9140;
constexpr int32_t kTorvoLaterGesture = 8213; // the 15-frame gesture Torvo shows late in the biplane scene
constexpr int32_t kCraftHeld = 5;
constexpr int32_t kCraftStill = 0;
constexpr int32_t kJetsOn = 1, kJetsOff = 0;
constexpr int16_t kPuffInterval = 5;
constexpr int32_t kCreatureFrames = 240, kChangedFrames = 120;
constexpr int32_t kSoundVolume = 120;
constexpr float kGemShadow = 0.3f, kCraftShadow = 1.35f;
constexpr float kGround = 126.2f;
constexpr float kBounceHeight = kGround + 10.0f;

// The owner keys of the script's timed 3D sounds: three bytes no other owner uses.
constexpr char kSoundOwners[3] = {};

constexpr int32_t kPerspectiveWide = 12561, kPerspectiveRun = 9102, kPerspectiveClash = 7282;
constexpr int32_t kPerspectiveHigh = 1820, kPerspectiveBeam = 5461, kPerspectiveGloat = 6372;
constexpr int32_t kPerspectiveBrudo = 10923, kPerspectiveTease = 4005, kPerspectiveFour = 3641;
constexpr int32_t kPerspectiveOffer = 4551;

constexpr Pose kTorvoStart = {900.0f, kGround, 900.0f, 0, 0x0000, 0};
constexpr Pose kBrudoStart = {900.0f, kGround, 1030.0f, 0, 0x8000, 0};
constexpr Pose kKipoStart = {915.0f, kGround, 890.0f, 0, 0x0000, 0};
constexpr VECTOR kTorvoRunEnd = {900.0f, kGround, 960.0f};
constexpr VECTOR kBrudoRunEnd = {900.0f, kGround, 970.0f};
constexpr VECTOR kTorvoBounce = {900.0f, kBounceHeight, 1008.0f};
constexpr VECTOR kBrudoBounce = {900.0f, kGround, 922.0f};
constexpr VECTOR kMeeting = {900.0f, kGround + 2.0f, 965.0f};
constexpr VECTOR kBlueRest = {890.0f, kGround, 960.0f};
constexpr VECTOR kGreenRest = {910.0f, kGround, 968.0f};
constexpr VECTOR kGemRise = {0.0f, 10.0f, 0.0f};
constexpr Pose kCraftStart = {900.0f, 110.0f, 890.0f, 0, 0x0000, 0};
constexpr VECTOR kCraftUp = {900.0f, 150.0f, 890.0f};
constexpr VECTOR kCraftOver = {900.0f, 150.0f, 970.0f};
constexpr VECTOR kBeamAt = {900.0f, 150.0f, 970.0f};
constexpr float kUnderCraft = 9.2f;
constexpr Pose kKipoAside = {920.0f, kGround, 950.0f, 0, 0xC000, 0};
constexpr Pose kBrudoFacing = {900.0f, kGround, 970.0f, 0, 0x8000, 0};
constexpr VECTOR kBrudoStep = {896.0f, kGround, 964.0f};
constexpr Pose kCreature = {900.0f, kGround, 1000.0f, 0, 0x8000, 0};
constexpr VECTOR kAboveCreature = {900.0f, kGround + 30.0f, 1000.0f};
constexpr int32_t kTurnToCreature = 0x8000;
constexpr Pose kCamera[] = {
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

constexpr const char* kLipsTorvo = "AaHousekiGa";
constexpr const char* kLipsTorvoTease = "MataDamasareta";
constexpr const char* kLipsBrudo = "KoreWaOre";
constexpr const char* kLipsBrudoJa = "UrusaiZo";
constexpr const char* kLipsBrudoEn = "ShutUp";
constexpr const char* kLipsBrudoJaNext = "OmaeKoso";
constexpr const char* kLipsTorvoJa = "HeHe";
constexpr const char* kLipsTorvoEn = "HahHah";

// Subtitles.
const char* const kJapanese[] = {"\007Aa! Houseki ga!",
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
const char* const kEnglish[] = {"\007Oh no! The gems!",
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
const char* const kFrench[] = {"\007Oh non ! Les gemmes !",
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
const char* const kSpanish[] = {"\007Oh, no! Las gemas!",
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
const char* const kGerman[] = {"\007Oh nein! Die Juwelen!",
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
const EventSubtitleTable kSubtitles = {{kJapanese, kEnglish, kFrench, kSpanish, kGerman, nullptr}, 15};

TEXNAME g_craftTextures[kTorvoEventArchiveTextures];
TEXNAME g_beamTextures[kTorvoEventArchiveTextures];
TEXNAME g_blueTextures[kTorvoEventArchiveTextures];
TEXNAME g_greenTextures[kTorvoEventArchiveTextures];
TEXNAME g_kipoTextures[kTorvoEventArchiveTextures];
TEXNAME g_brudoTextures[kTorvoEventArchiveTextures];
TEXNAME g_nyru2Textures[kTorvoEventArchiveTextures];
TEXNAME g_nyruCommonTextures[kTorvoEventArchiveTextures];
TEXNAME g_manjuTextures[kTorvoEventArchiveTextures];
TEXNAME g_surfaceTextures[kTorvoEventArchiveTextures];
TEXLIST g_craftList = {g_craftTextures, kTorvoEventArchiveTextures};
TEXLIST g_beamList = {g_beamTextures, kTorvoEventArchiveTextures};
TEXLIST g_blueList = {g_blueTextures, kTorvoEventArchiveTextures};
TEXLIST g_greenList = {g_greenTextures, kTorvoEventArchiveTextures};
TEXLIST g_kipoList = {g_kipoTextures, kTorvoEventArchiveTextures};
TEXLIST g_brudoList = {g_brudoTextures, kTorvoEventArchiveTextures};
TEXLIST g_nyru2List = {g_nyru2Textures, kTorvoEventArchiveTextures};
TEXLIST g_nyruCommonList = {g_nyruCommonTextures, kTorvoEventArchiveTextures};
TEXLIST g_manjuList = {g_manjuTextures, kTorvoEventArchiveTextures};
TEXLIST g_surfaceList = {g_surfaceTextures, kTorvoEventArchiveTextures};
const EventTexlistEntry kTexlists[] = {{"EV_HOVRIK0", &g_craftList},
                                       {"CAPTUREBEAM", &g_beamList},
                                       {"M_JQ_BLUE", &g_blueList},
                                       {"M_JQ_GREEN", &g_greenList},
                                       {"KIPO", &g_kipoList},
                                       {"BRUDO", &g_brudoList},
                                       {"NYRU2", &g_nyru2List},
                                       {"NYRU4_COMMON", &g_nyruCommonList},
                                       {"EV_NYRU0_MANJU", &g_manjuList},
                                       {"NYRU_SURFACE", &g_surfaceList},
                                       {nullptr, nullptr}};

// Slot variables.
TaskHandle g_blue, g_green;
TaskHandle g_smoke1, g_smoke2;
TaskHandle g_whiteFade, g_endFade;
TaskHandle g_beam;

void Line(int32_t n) {
    EV_ShowMsg(EV_SubtitleLine(&kSubtitles, n));
}
void LineWait(int32_t n, int32_t frames) {
    EV_ShowMsgWait(frames, EV_SubtitleLine(&kSubtitles, n));
}
Task* Brudo() {
    return EV_GetCharacter(kBrudoSlot);
}
Task* Kipo() {
    return EV_GetCharacter(kKipoSlot);
}
Task* Blue() {
    return EV_ObjectOf(&g_blue);
}
Task* Green() {
    return EV_ObjectOf(&g_green);
}
Task* Craft() {
    return EV_GetHovercraft();
}
Task* Slot(const TaskHandle& word) {
    return TaskFromHandle(word);
}
TEXLIST* BrudoTexList() {
    return GetCharacterTexList(kBrudo);
}
TEXLIST* KipoTexList() {
    return GetCharacterTexList(kKipo);
}
ACTION* BrudoAction(int32_t entry) {
    return CharacterActionListEntry(kBrudo, entry);
}
// Torvo's event motions T10 (60), T11 (60), T12 (15), T13 (15) and T14; Brudo's B1 to B5; Kipo's K4.
ACTION* T(int32_t label, int32_t frames) {
    return GetTorvoEventAction(frames, kTorvoVariant + label);
}
ACTION* B(int32_t label, int32_t frames) {
    return GetCharacterEventAction(kBrudo, frames, kBrudoVariant + label);
}
ACTION* H(int32_t frames, int32_t second = 0) {
    return GetEventActionOn(EV_HovercraftAction(), frames, kCraftVariant + 2 * frames + second);
}
void CraftPlays(ACTION* action, float speed, uint32_t mode, int32_t link) {
    EV_QueueAction(Craft(), action, &g_craftList, speed, mode, link);
}
void GemPlays(Task* gem, int32_t kind, int32_t frames, float speed, uint32_t mode) {
    EV_QueueAction(gem, GetGemAction(kind, frames), kind == GemBlue ? &g_blueList : &g_greenList, speed, mode,
                   0);
}
void PlaceAt(Task* entity, const VECTOR& at) {
    EV_SetPosition(entity, at.x, at.y, at.z);
}
VECTOR PositionOf(Task* entity) {
    return entity != nullptr && entity->work != nullptr ? entity->work->position : VECTOR{};
}
VECTOR Plus(const VECTOR& a, const VECTOR& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
void MoveFromTo(Task* entity, const VECTOR& from, const VECTOR& to, int32_t frames) {
    EV_MoveEntity(entity, from.x, from.y, from.z, to.x, to.y, to.z, frames);
}
void Perspective(int32_t value) {
    EV_CameraPerspective(kLinear, 0, value);
}
void Sound3D(int32_t id, const VECTOR& at) {
    PlaySE3D(id, nullptr, 0, kSoundVolume, at.x, at.y, at.z);
}
void Sound3DTimed(int32_t id, int32_t key, int32_t frames, const VECTOR& at) {
    PlaySE3DTimed(id, &kSoundOwners[key - 1], 1, kSoundVolume, frames, at.x, at.y, at.z);
}
void Puffs(const TaskHandle& word, int16_t interval) {
    if (Task* emitter = Slot(word); EV_SmokeEmitterParams(emitter) != nullptr) {
        emitter->work->angle.x = interval;
        emitter->work->angle.y = interval;
    }
}
void Shadows(float gems, float craft) {
    EV_SetShadowSize(Blue(), gems);
    EV_SetShadowSize(Green(), gems);
    EV_SetShadowSize(Craft(), craft);
}
// The gem shows itself: its flash once, then its glow in a loop.
void ShowGem(Task* gem, int32_t kind) {
    GemPlays(gem, kind, 65, 1.0f, kOnce);
    GemPlays(gem, kind, 2, 1.0f, kLoop);
}

void Clash() {
    g_blue = g_green = g_smoke1 = g_smoke2 = g_whiteFade = g_endFade = {};
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_Wait(8);
    EV_ResetCharacter(kTorvo);
    LoadSEBank(kSEBankRow);
    Task* torvo = TorvoTask();
    Place(torvo, kTorvoStart);
    EV_CreateCharacter(kBrudoSlot, BrudoMain, kBrudoStart.x, kBrudoStart.y, kBrudoStart.z, kBrudoStart.ax,
                       kBrudoStart.ay, kBrudoStart.az);
    EV_CreateCharacter(kKipoSlot, KipoMain, kKipoStart.x, kKipoStart.y, kKipoStart.z, kKipoStart.ax,
                       kKipoStart.ay, kKipoStart.az);
    EV_CreateHovercraft(kCraftStart.x, kCraftStart.y, kCraftStart.z, kCraftStart.ax, kCraftStart.ay,
                        kCraftStart.az);
    Keep(&g_beam, EV_CreateCaptureBeam(kBeamAt.x, kBeamAt.y, kBeamAt.z, 0, 0, 0));
    if (Slot(g_smoke1) == nullptr) Keep(&g_smoke1, EV_CreateSmokeEmitter());
    if (Slot(g_smoke2) == nullptr) Keep(&g_smoke2, EV_CreateSmokeEmitter());
    EV_Wait(1);

    Task* brudo = Brudo();
    SetAction(torvo, TorvoAction(kTorvoDash), TorvoTexList(), 2.0f, kLoop, 0);
    SetAction(brudo, BrudoAction(kBrudoDash), BrudoTexList(), 2.0f, kLoop, 0);
    SetAction(Kipo(), GetCharacterEventAction(kKipo, 30, kKipoVariant + 4), KipoTexList(), 1.0f, kLoop, 0);
    EV_Wait(1);
    CraftPlays(H(32), 1.0f, kLoop, 0);
    Task* beam = Slot(g_beam);
    EV_SetCaptureBeamParams(beam, 0.1f, 0.0f, 0.1f, 0.0f, 0.0f, 0);
    EV_SetCaptureBeamParams(beam, 0.0f, 5.0f, 0.0f, 0.0f, 0.0f, 0);
    EV_SetCaptureBeamParams(beam, 0.0f, 0.0f, 0.0f, 0.001f, 0.0f, 0);
    EV_SetCaptureBeamParams(beam, 0.0f, 0.0f, 0.0f, 0.0f, 0.001f, 0);
    EV_SetCaptureBeamParams(beam, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0);
    EV_Wait(1);
    EV_HovercraftSetBob(0.5f, 256);
    EV_HovercraftSetMode(kCraftHeld);
    EV_CreateObject(&g_blue, kTorvoStart.x, kTorvoStart.y, kTorvoStart.z, 0, 0, 0);
    EV_CreateObject(&g_green, kTorvoStart.x, kTorvoStart.y, kTorvoStart.z, 0, 0, 0);

    Perspective(kPerspectiveWide);
    CameraCut(kLinear, kCamera[0]);
    EV_CameraFollow(torvo);
    EV_CameraPerspective(kLinear, 30, kPerspectiveRun);
    MoveFromTo(torvo, {kTorvoStart.x, kTorvoStart.y, kTorvoStart.z}, kTorvoRunEnd, 30);
    MoveFromTo(brudo, {kBrudoStart.x, kBrudoStart.y, kBrudoStart.z}, kBrudoRunEnd, 30);
    EV_Wait(15);
    EV_SetGroundMode(Blue(), 0);
    EV_SetGroundMode(Green(), 0);
    EV_Wait(15);

    PlaceAt(Blue(), kMeeting);
    PlaceAt(Green(), kMeeting);
    EV_StopEntityMovers(torvo);
    EV_StopEntityMovers(brudo);
    EV_DisableCollision(torvo);
    EV_DisableCollision(brudo);
    EV_Wait(1);

    EV_CameraFollowOff();
    EV_CameraAimOff();
    EV_CameraPerspective(kLinear, 30, kPerspectiveClash);
    CameraCut(kLinear, kCamera[1]);
    CameraMoveTo(kLinear, 15, kCamera[2]);
    SetAction(torvo, T(10, 60), TorvoTexList(), 1.0f, kOnce, 0);
    EV_QueueAction(torvo, T(12, 15), TorvoTexList(), 1.0f, kOnce, 0);
    EV_QueueAction(torvo, T(13, 15), TorvoTexList(), 1.0f, kLoop, 0);
    MoveFromTo(torvo, kTorvoRunEnd, kTorvoBounce, 15);
    SetAction(brudo, B(3, 60), BrudoTexList(), 1.0f, kOnce, 0);
    EV_QueueAction(brudo, B(1, 15), BrudoTexList(), 1.0f, kOnce, 0);
    EV_QueueAction(brudo, B(2, 15), BrudoTexList(), 1.0f, kLoop, 0);
    MoveFromTo(brudo, kBrudoRunEnd, kBrudoBounce, 15);
    EV_Wait(10);
    Sound3D(1338, kTorvoBounce);
    EV_Wait(5);

    Shadows(kGemShadow, kCraftShadow);
    StartVibration(0, 1);
    EV_StopEntityMovers(torvo);
    EV_StopEntityMovers(brudo);
    EV_Wait(5);

    EV_CameraPerspective(kLinear, 30, kPerspectiveWide);
    CameraCut(kLinear, kCamera[3]);
    MoveFromTo(torvo, kTorvoBounce, kTorvoRunEnd, 30);
    MoveFromTo(brudo, kBrudoBounce, kBrudoRunEnd, 30);
    MoveFromTo(Slot(g_smoke1), kTorvoBounce, kTorvoRunEnd, 35);
    MoveFromTo(Slot(g_smoke2), kBrudoBounce, kBrudoRunEnd, 35);
    EV_PlayVoice(472);
    EV_Wait(10);
}

void GemsFall() {
    Task* torvo = TorvoTask();
    Task* brudo = Brudo();
    Task* blue = Blue();
    Task* green = Green();
    PlaceAt(blue, kMeeting);
    ShowGem(blue, GemBlue);
    MoveFromTo(blue, kMeeting, kBlueRest, 30);
    Sound3D(1334, kBlueRest);
    Puffs(g_smoke1, kPuffInterval);
    Puffs(g_smoke2, kPuffInterval);
    EV_Wait(15);
    Sound3D(1334, kBlueRest);
    PlaceAt(green, kMeeting);
    ShowGem(green, GemGreen);
    MoveFromTo(green, kMeeting, kGreenRest, 30);
    EV_Wait(5);

    EV_CameraAimOff();
    EV_CameraAimEntity(kLinear, 30, blue, 0.0f, 0.0f, 0.0f, 0);
    EV_StopEntityMovers(torvo);
    EV_StopEntityMovers(brudo);
    EV_StopEntityMovers(Slot(g_smoke1));
    EV_PlayVoice(473);
    Line(0);
    Puffs(g_smoke1, 0);
    Puffs(g_smoke2, 0);
    EV_LookOff(torvo);
    EV_LookAtPoint(torvo, kBlueRest.x, kBlueRest.y, kBlueRest.z);
    EV_EnableCollision(torvo);
    EV_EnableCollision(brudo);
    EV_Wait(5);
    Drop(&g_smoke1);
    Drop(&g_smoke2);
    EV_Wait(5);
    EV_StopEntityMovers(blue);
    EV_Wait(15);
    EV_StopMouth(torvo);
    EV_SetMouthText(torvo, kLipsTorvo);
    EV_StopEntityMovers(green);
    EV_Wait(5);
    EV_MsgClose();
}

void Capture() {
    Task* torvo = TorvoTask();
    Task* craft = Craft();
    Task* blue = Blue();
    Task* green = Green();
    EV_CameraAimOff();
    Perspective(kPerspectiveHigh);
    CameraCut(kLinear, kCamera[5]);
    EV_Wait(15);
    SetBGM(kGrauvikTheme);
    CameraGo(kLinear, 45, kCamera[6]);
    EV_Wait(15);
    EV_StopMouth(torvo);
    EV_HovercraftSlideTo(kCraftUp.x, kCraftUp.y, kCraftUp.z, 50);
    Sound3DTimed(1337, 1, 70, kCraftUp);
    EV_Wait(30);
    EV_PlayVoice(474);
    EV_Wait(30);
    EV_HovercraftSetMode(kCraftHeld);
    EV_Wait(10);

    Perspective(kPerspectiveRun);
    CameraCut(kLinear, kCamera[7]);
    CameraMoveTo(kLinear, 15, kCamera[8]);
    EV_Wait(15);
    CameraMoveTo(kLinear, 45, kCamera[9]);
    EV_Wait(30);
    CameraGo(kLinear, 30, kCamera[10]);
    EV_HovercraftSetMode(kCraftStill);
    EV_Wait(30);
    CameraMoveTo(kLinear, 45, kCamera[11]);
    EV_Wait(15);

    EV_HovercraftSlideTo(kCraftOver.x, kCraftOver.y, kCraftOver.z, 45);
    EV_HovercraftSetJets(kJetsOn);
    Sound3D(1341, kCraftOver);
    CameraGo(kEased, 45, kCamera[12]);
    EV_Wait(45);
    CameraMoveTo(kEased, 80, kCamera[13]);
    EV_PlayVoice(475);
    Line(1);
    EV_Wait(15);
    EV_MsgClose();

    Perspective(kPerspectiveBeam);
    CameraCut(kLinear, kCamera[14]);
    Sound3DTimed(1336, 2, 60, PositionOf(craft));
    EV_SetAngle(craft, kCraftStart.ax, kCraftStart.ay, kCraftStart.az);
    EV_Wait(10);
    EV_SetCaptureBeamMode(Slot(g_beam), CaptureBeamOpen);
    EV_Wait(10);
    MoveFromTo(blue, kBlueRest, Plus(kBlueRest, kGemRise), 30);
    MoveFromTo(green, kGreenRest, Plus(kGreenRest, kGemRise), 35);
    EV_Wait(20);
    EV_PlayVoice(476);
    EV_HovercraftSetJets(kJetsOff);
    EV_Wait(10);
    EV_HovercraftSetMode(kCraftHeld);
    EV_Wait(5);
    EV_StopEntityMovers(blue);
    EV_StopEntityMovers(green);
    EV_SetCaptureBeamMode(Slot(g_beam), CaptureBeamClose);
    StopSE(1336);
    EV_Wait(5);

    EV_ClearActions(craft);
    EV_ClearActions(green);
    EV_ClearActions(green);
    CraftPlays(H(32, 1), 1.0f, kLoop, 0);
    GemPlays(green, GemGreen, 32, 1.0f, kLoop);
    GemPlays(blue, GemBlue, 32, 1.0f, kLoop); // after its current loop: its queue is kept
    EV_Wait(10);
}

void Gloating() {
    Task* torvo = TorvoTask();
    Task* brudo = Brudo();
    Task* kipo = Kipo();
    Task* craft = Craft();
    const VECTOR c = PositionOf(craft);
    const ANGLE3 ca = craft != nullptr ? craft->work->angle : ANGLE3{};
    Perspective(kPerspectiveRun);
    CameraCut(kLinear, kCamera[15]);
    CameraMoveTo(kLinear, 60, kCamera[16]);
    EV_SetPosition(Blue(), c.x, c.y - kUnderCraft, c.z);
    EV_SetAngle(Blue(), ca.x, ca.y, ca.z);
    EV_SetPosition(Green(), c.x + 1.0f, c.y - kUnderCraft, c.z);
    EV_SetAngle(Green(), ca.x, ca.y, ca.z);
    Place(kipo, kKipoAside);
    EV_LookOff(torvo);
    SetAction(torvo, TorvoAction(kTorvoGrin), TorvoTexList(), 1.0f, kLoop, 0);
    const int32_t torvoAngle = torvo != nullptr ? torvo->work->angle.y : 0;
    EV_SetAngle(torvo, 0, (torvoAngle + 0x8000) & 0xFFFF, 0);
    Place(brudo, kBrudoFacing);
    SetAction(brudo, BrudoAction(kBrudoDash), BrudoTexList(), 2.0f, kLoop, 0);
    EV_PlayVoice(477);
    Line(2);
    EV_Wait(70);
    EV_MsgClose();
    EV_Wait(10);

    Perspective(kPerspectiveGloat);
    CameraCut(kLinear, kCamera[17]);
    CameraMoveTo(kLinear, 90, kCamera[18]);
    EV_Wait(60);
    Perspective(kPerspectiveClash);
    CameraCut(kLinear, kCamera[19]);
    CameraMoveTo(kLinear, 60, kCamera[20]);
    MoveFromTo(brudo, {kBrudoFacing.x, kBrudoFacing.y, kBrudoFacing.z}, kBrudoStep, 30);
    EV_Wait(30);
    SetAction(brudo, BrudoAction(kBrudoArmsCrossed), BrudoTexList(), 1.0f, kLoop, 0);
    EV_Wait(30);

    Perspective(kPerspectiveClash);
    CameraCut(kLinear, kCamera[21]);
    CameraCut(kLinear, kCamera[22]);
    EV_SetMouthText(brudo, kLipsBrudo);
    EV_Wait(5);
    EV_PlayVoice(478);
    Line(3);
    EV_Wait(30);
    EV_StopMouth(brudo);

    Perspective(kPerspectiveBrudo);
    CameraCut(kLinear, kCamera[23]);
    EV_LookAtEntity(brudo, craft, 0.0f, 12.0f, 0.0f);
    CameraMoveTo(kEased, 15, kCamera[24]);
    EV_Wait(60);
    CameraGo(kEased, 60, kCamera[25]);
    EV_PlayVoice(479);
    Line(4);
    EV_Wait(60);
    Perspective(kPerspectiveGloat);
    CameraCut(kLinear, kCamera[26]);
    CameraMoveTo(kLinear, 90, kCamera[27]);
    EV_PlayVoice(480);
    Line(5);
    EV_Wait(90);
}

void Teasing() {
    Task* torvo = TorvoTask();
    Task* brudo = Brudo();
    Shadows(0.0f, 0.0f);
    Perspective(kPerspectiveRun);
    CameraCut(kLinear, kCamera[28]);
    CameraMoveTo(kLinear, 60, kCamera[29]);
    EV_SetMouthText(torvo, kLipsTorvo);
    EV_Wait(5);
    EV_PlayVoice(481);
    Line(6);
    EV_Wait(20);
    EV_StopMouth(torvo);
    EV_Wait(30);
    EV_LookAtEntity(torvo, brudo, 0.0f, 6.0f, 0.0f);
    EV_StopMouth(torvo);
    EV_SetMouthText(torvo, kLipsTorvoTease);
    EV_Wait(30);
    EV_CameraPerspective(kLinear, 45, kPerspectiveClash);
    CameraGo(kLinear, 45, kCamera[30]);
    EV_Wait(30);
    EV_StopMouth(torvo);
    EV_Wait(15);

    CameraMoveTo(kLinear, 240, kCamera[29]);
    EV_LookOff(torvo);
    SetAction(torvo, T(11, 60), TorvoTexList(), 0.4f, kOnce, 4);
    EV_QueueAction(torvo, TorvoAction(kTorvoStand), TorvoTexList(), 1.0f, kLoop, 8);
    EV_PlayVoice(482);
    Line(7);
    EV_StopMouth(torvo);
    LipsFor(kJapaneseVoices, torvo, kLipsTorvoJa);
    LipsFor(kEnglishVoices, torvo, kLipsTorvoEn);
    EV_Wait(60);
    EV_LookAtEntity(brudo, torvo, 0.0f, 6.0f, 0.0f);
    EV_Wait(15);
    SetAction(brudo, B(5, 40), BrudoTexList(), 1.0f, kOnce, 4);
    EV_QueueAction(brudo, B(4, 30), BrudoTexList(), 1.0f, kLoop, 0);
    EV_PlayVoice(483);
    EV_StopMouth(brudo);
    LipsFor(kEnglishVoices, brudo, kLipsBrudoEn);
    Line(8);
    EV_Wait(5);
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
    Line(9);
    SetAction(torvo, GetTorvoEventAction(15, kTorvoLaterGesture), TorvoTexList(), 0.25f, kOnce, 16);
    EV_LookAtEntity(torvo, brudo, 0.0f, 6.0f, 0.0f);
    EV_Wait(4);
    SetAction(torvo, TorvoAction(kTorvoStand), TorvoTexList(), 1.0f, kLoop, 8);
    Perspective(kPerspectiveTease);
    CameraCut(kLinear, kCamera[31]);
    CameraMoveTo(kLinear, 120, kCamera[32]);
    EV_StopMouth(torvo);
    LipsFor(kJapaneseVoices, torvo, kLipsTorvoJa);
    LipsFor(kEnglishVoices, torvo, kLipsTorvoEn);
    EV_Wait(30);
    EV_MsgClose();
    LipsOffFor(kJapaneseVoices, torvo);
    LipsOffFor(kEnglishVoices, torvo);
    EV_Wait(60);
}

void Feeding() {
    Task* torvo = TorvoTask();
    Task* brudo = Brudo();
    Task* kipo = Kipo();
    Task* craft = Craft();
    Perspective(kPerspectiveFour);
    CameraCut(kLinear, kCamera[33]);
    EV_Wait(1);
    StopBGM();
    EV_CameraPerspective(kLinear, 100, kPerspectiveWide);
    EV_PlayVoice(485);
    Line(10);
    EV_Wait(90);
    EV_MsgClose();
    EV_Wait(10);

    EV_LookOff(torvo);
    EV_LookOff(brudo);
    EV_LookOff(kipo);
    CameraGo(kLinear, 30, kCamera[34]);
    EV_Wait(20);
    EV_PlayVoice(486);
    Line(11);
    SetBGM(kCreatureTheme);
    EV_Wait(10);
    CameraMoveTo(kLinear, 60, kCamera[35]);
    EV_Wait(60);
    EV_MsgClose();

    Perspective(kPerspectiveWide);
    CameraCut(kLinear, kCamera[36]);
    EV_Wait(10);
    EV_CreateNyruC(kCreature.x, kCreature.y, kCreature.z, kCreature.ax, kCreature.ay, kCreature.az,
                   kCreatureFrames);
    EV_Wait(1);
    EV_NyruCSetPosition(kCreature.x, kCreature.y, kCreature.z);
    EV_NyruCSetAngles(kCreature.ax, kCreature.ay, kCreature.az);
    EV_NyruCStand();
    EV_NyruCSetMotionSpeed(0.5f);
    CameraGo(kLinear, 20, kCamera[37]);
    EV_NyruCMelt();
    EV_Wait(20);
    Sound3DTimed(1339, 3, 265, {kCreature.x, kCreature.y, kCreature.z});
    CameraGo(kLinear, 45, kCamera[38]);
    EV_Wait(45);
    CameraMoveTo(kLinear, 120, kCamera[39]);
    EV_Wait(45);

    Shadows(kGemShadow, kCraftShadow);
    EV_TurnBy(craft, 0, kTurnToCreature, 0);
    EV_TurnBy(Blue(), 0, kTurnToCreature, 0);
    EV_TurnBy(Green(), 0, kTurnToCreature, 0);
    Perspective(kPerspectiveOffer);
    CameraCut(kLinear, kCamera[40]);
    CameraGo(kLinear, 130, kCamera[41]);
    EV_Wait(130);

    Perspective(kPerspectiveBeam);
    CameraCut(kLinear, kCamera[42]);
    CameraMoveTo(kLinear, 60, kCamera[43]);
    EV_ClearActions(craft);
    EV_ClearActions(Green());
    EV_ClearActions(Blue());
    CraftPlays(H(49), 1.0f, kOnce, 0);
    CraftPlays(H(32), 1.0f, kOnce, 8);
    for (const auto& [gem, kind] : {std::pair{Blue(), GemBlue}, std::pair{Green(), GemGreen}}) {
        GemPlays(gem, kind, 49, 1.0f, kLoop);
        GemPlays(gem, kind, 65, 0.3f, kOnce);
        GemPlays(gem, kind, 2, 1.0f, kLoop);
    }
    EV_PlayVoice(487);
    LineWait(12, 50);
    EV_MsgClose();
}

void Change() {
    Task* torvo = TorvoTask();
    Task* kipo = Kipo();
    CameraCut(kLinear, kCamera[44]);
    CameraMoveTo(kEased, 90, kCamera[45]);
    MoveFromTo(Blue(), kAboveCreature, Plus(kAboveCreature, {0.0f, -14.0f, 0.0f}), 60);
    MoveFromTo(Green(), kAboveCreature, Plus(kAboveCreature, {0.0f, -9.5f, 0.0f}), 60);
    EV_TurnBy(torvo, 0, kTurnToCreature, 0);
    EV_TurnBy(kipo, 0, kTurnToCreature, 0);
    EV_Wait(90);

    CameraCut(kLinear, kCamera[46]);
    CameraMoveTo(kEased, 60, kCamera[47]);
    EV_Wait(10);
    static constexpr uint32_t kRays[2] = {0xB4FFFF91u, 0x00FFFF32u};
    EV_CreateLightRays(kCreature.x, kCreature.y, kCreature.z, 3, 5, 0.2f, 4.0f, kRays, 0);
    EV_Wait(30);
    Keep(&g_whiteFade, EV_CreateFade(1.0f / 90.0f, 0.2f, 1.0f, 1.0f, 0.88f));
    EV_Wait(70);
    Sound3D(1340, {kCreature.x, kCreature.y, kCreature.z});
    EV_DeleteNyruC();
    EV_FreeObject(&g_blue);
    EV_FreeObject(&g_green);
    EV_CreateNyruB(kCreature.x, kCreature.y, kCreature.z, kCreature.ax, kCreature.ay, kCreature.az,
                   kChangedFrames);
    EV_Wait(1);
    EV_NyruBSetMotionSpeed(0.5f);
    EV_Wait(10);
    EV_DeleteLightRays();
    EV_SetFadeStep(Slot(g_whiteFade), -1.0f / 60.0f);
    EV_Wait(60);
    Drop(&g_whiteFade);
    EV_Wait(10);

    EV_PlayVoice(488);
    LineWait(13, 50);
    EV_PlayVoice(489);
    CameraMoveTo(kEased, 90, kCamera[48]);
    LineWait(14, 50);
    EV_Wait(50);
    EV_MsgClose();
    Keep(&g_endFade, EV_CreateFade(1.0f / 60.0f, 0.2f, 0.0f, 0.0f, 0.0f));
    EV_Wait(90);
}

void End() {
    EV_ResetCharacter(kTorvo);
    EV_StopMovers();
    Drop(&g_whiteFade);
    Drop(&g_endFade);
    EV_DeleteLightRays();
    EV_EnableCollision(TorvoTask());
    EV_EnableCollision(Brudo());
    EV_DeleteNyruC();
    EV_DeleteNyruB();
    EV_DeleteCharacter(kBrudoSlot);
    EV_DeleteCharacter(kKipoSlot);
    EV_FreeObject(&g_blue);
    EV_FreeObject(&g_green);
    EV_DeleteHovercraft();
    Drop(&g_beam);
    Drop(&g_smoke1);
    Drop(&g_smoke2);
    EV_CameraEnd();
    EV_ControlOn();
}

void ev000B_Main(int32_t phase) {
    if (phase == kEventPhasePlay) {
        Clash();
        GemsFall();
        Capture();
        Gloating();
        Teasing();
        Feeding();
        Change();
    } else if (phase == kEventPhaseEnd) {
        End();
    }
}

} // namespace

extern const EventHeader Event000BHeader;
const EventHeader Event000BHeader = {ev000B_Main, kTexlists};
