// Event 0x008 in the jungle hub field after the level-20 battle: the damaged hover vehicle's hands take
// the purple gem from Kipo, Grauvik feeds it to the water creature, which rises and grows, tells of his
// plans and leaves; Torvo and Kipo resolve to find the gems first. Play resumes by the station.
#include "event/event.h"

#include "characters/players.h"
#include "content/torvoeventart.h"
#include "event/eventblackout.h"
#include "event/eventhand.h"
#include "event/eventhovercraft.h"
#include "event/eventmover.h"
#include "event/eventnyru.h"
#include "event/eventoverlay.h"
#include "event/eventparticles.h"
#include "event/eventprops.h"
#include "event/scripts/torvoscenes.h"
#include "objects/spriteeffects.h"
#include "sebank.h"
#include "vibration.h"

using namespace torvoscenes;

namespace {

constexpr int32_t kSEBankRow = 76;
constexpr int32_t kSoundSlots = 4;
constexpr int32_t kKipoSlot = 2;
constexpr int32_t kKipo = 2;
constexpr int32_t kGrauvikTheme = 33;
constexpr int32_t kTorvoRun = 4, kKipoRun = 47, kKipoWorried = 79;
constexpr int32_t kTorvoVariant = 8810, kKipoVariant = 8820, kCraftVariant = 8830, kGemVariant = 8840;
constexpr int32_t kCraftHeld = 5; // held where it is, without bob
constexpr int32_t kJetsOn = 1;
constexpr int32_t kCreatureFrames = 80;
constexpr int32_t kPerspective = 12743;
constexpr float kSmoke1Scale = 4.0f, kSmoke1Grey = 0.9f, kSmoke2Scale = 2.5f, kSmoke2Grey = 0.65f;
constexpr int16_t kSmoke1Interval = 4, kSmoke2Interval = 5;
constexpr int32_t kHandSpeed = 4608;
constexpr int32_t kBand1Alpha = 117, kBand2Alpha = 128;
constexpr uint32_t kBandColour = 0x00000000u;

constexpr Pose kTorvoStart = {913.0f, 126.2f, 951.2f, 0, 0x4C00, 0};
constexpr Pose kTorvoFacing = {913.0f, 126.2f, 951.2f, 0, 0x4400, 0};
constexpr Pose kTorvoResume = {913.0f, 126.2f, 951.2f, 0, 0x4C00, 0};
constexpr Pose kKipoStart = {925.0f, 126.2f, 955.0f, 0, 0x4000, 0};
constexpr Pose kKipoTurned = {925.0f, 126.2f, 955.0f, 0, 0x4800, 0};
constexpr VECTOR kKipoWalkTo = {922.0f, 126.2f, 975.0f};
constexpr Pose kCraftStart = {913.0f, 160.0f, 1030.0f, 0, 0, 0};
constexpr VECTOR kCraftLow = {913.0f, 140.0f, 1030.0f};
constexpr VECTOR kSmoke1At = {908.0f, 150.0f, 1028.0f};
constexpr VECTOR kSmoke1Lower = {908.0f, 142.0f, 1028.0f};
constexpr VECTOR kSmoke2At = {918.0f, 148.0f, 1034.0f};
constexpr VECTOR kHand1Start = {905.0f, 138.0f, 1024.0f};
constexpr VECTOR kHand2Start = {921.0f, 138.0f, 1024.0f};
constexpr VECTOR kHand1Reach = {920.0f, 137.0f, 978.0f};
constexpr Pose kHand3 = {922.0f, 146.0f, 975.0f, 0xE000, 0x8000, 0};
constexpr VECTOR kHand3Down = {922.0f, 136.0f, 975.0f};
constexpr VECTOR kHand3ByCraft = {913.0f, 150.0f, 1020.0f};
constexpr VECTOR kHand3Sunk = {913.0f, 121.0f, 1020.0f};
constexpr VECTOR kGemOnHand3 = {-3.94f, 2.91f, -3.92f};
constexpr VECTOR kGemOnHand1 = {-7.35f, 17.5f, -0.1f};
constexpr VECTOR kGemByCraft = {905.0f, 135.0f, 1020.0f};
constexpr Pose kCreature = {913.0f, 126.2f, 1080.0f, 0, 0x8000, 0};
constexpr VECTOR kCreatureNear = {913.0f, 126.2f, 1075.0f};
constexpr VECTOR kCreatureUnder = {913.0f, 126.2f, 1030.0f};
constexpr VECTOR kGemAtCreature = {913.0f, 140.0f, 1030.0f};
constexpr VECTOR kRaysAtCraft = {913.0f, 150.0f, 1030.0f};
constexpr VECTOR kTorvoWalkTo = {913.0f, 126.2f, 985.0f};
constexpr VECTOR kKipoWalkBack = {925.0f, 126.2f, 990.0f};
constexpr Pose kKipoBack = {925.0f, 126.2f, 990.0f, 0, 0xC000, 0};
constexpr Pose kTorvoToKipo = {913.0f, 126.2f, 985.0f, 0, 0x4000, 0};
constexpr Pose kTorvoAway = {913.0f, 126.2f, 985.0f, 0, 0x0000, 0};
constexpr Pose kCamera[] = {
    {880.0f, 150.0f, 960.0f, 0xFD5F, 0x91F3, 0},  // 0 the vehicle comes down
    {870.0f, 145.0f, 980.0f, 0x0000, 0x9CF0, 0},  // 1
    {940.0f, 140.0f, 990.0f, 0x0435, 0x67CF, 0},  // 2
    {950.0f, 135.0f, 1000.0f, 0x086E, 0x5BC2, 0}, // 3
    {900.0f, 135.0f, 930.0f, 0xF8C6, 0x9C4E, 0},  // 4 Kipo and the gem
    {905.0f, 134.0f, 935.0f, 0xF9C4, 0x926C, 0},  // 5
    {913.0f, 142.0f, 1000.0f, 0x0410, 0x8000, 0}, // 6 Grauvik's cry
    {913.0f, 143.0f, 1005.0f, 0x0341, 0x8000, 0}, // 7
    {913.0f, 143.0f, 1008.0f, 0x03B2, 0x8000, 0}, // 8
    {890.0f, 140.0f, 990.0f, 0xFCFB, 0xB07F, 0},  // 9 the hands
    {940.0f, 140.0f, 960.0f, 0xF91C, 0x5C4E, 0},  // 10 the gem
    {945.0f, 142.0f, 955.0f, 0xF815, 0x5D29, 0},  // 11
    {900.0f, 145.0f, 960.0f, 0x0000, 0x8E9E, 0},  // 12 the gem taken up
    {895.0f, 150.0f, 970.0f, 0xFCC1, 0x8BE0, 0},  // 13
    {880.0f, 150.0f, 1000.0f, 0xF2C8, 0xA1F0, 0}, // 14 the gem by the vehicle
    {870.0f, 145.0f, 1010.0f, 0xF788, 0xAE43, 0}, // 15
    {913.0f, 140.0f, 1000.0f, 0x06BB, 0x8000, 0}, // 16 Grauvik calls
    {905.0f, 142.0f, 995.0f, 0x0366, 0x8928, 0},  // 17
    {880.0f, 140.0f, 1060.0f, 0xF5AB, 0xA9CD, 0}, // 18 the creature
    {885.0f, 138.0f, 1065.0f, 0xF5F3, 0xABF6, 0}, // 19
    {870.0f, 140.0f, 1040.0f, 0xFB68, 0xC94F, 0}, // 20 under the vehicle
    {875.0f, 138.0f, 1045.0f, 0xFD03, 0xCF51, 0}, // 21
    {950.0f, 145.0f, 1010.0f, 0xF67D, 0x5431, 0}, // 22
    {955.0f, 150.0f, 1020.0f, 0xF260, 0x4986, 0}, // 23
    {913.0f, 145.0f, 1000.0f, 0x0000, 0x8000, 0}, // 24 the prophecy
    {880.0f, 150.0f, 1000.0f, 0xF54A, 0xA1F0, 0}, // 25 the gem flies
    {900.0f, 140.0f, 990.0f, 0x0000, 0x8CCE, 0},  // 26 the creature grown
    {890.0f, 145.0f, 985.0f, 0xFBFB, 0x9340, 0},  // 27
    {913.0f, 148.0f, 1005.0f, 0xFB22, 0x8000, 0}, // 28 Grauvik's plans
    {913.0f, 148.0f, 1008.0f, 0xFA7A, 0x8000, 0}, // 29
    {940.0f, 150.0f, 1000.0f, 0xFAFA, 0x6224, 0}, // 30
    {950.0f, 152.0f, 1010.0f, 0xF948, 0x5431, 0}, // 31
    {905.0f, 146.0f, 1008.0f, 0xFE43, 0x8E36, 0}, // 32
    {908.0f, 146.0f, 1010.0f, 0xFE06, 0x89FB, 0}, // 33
    {920.0f, 146.0f, 1005.0f, 0xFE6E, 0x74E0, 0}, // 34
    {925.0f, 147.0f, 1008.0f, 0xFCC1, 0x6BA8, 0}, // 35
    {913.0f, 147.0f, 1004.0f, 0xFCDF, 0x8000, 0}, // 36
    {913.0f, 147.0f, 1008.0f, 0xFC4E, 0x8000, 0}, // 37
    {900.0f, 147.0f, 1000.0f, 0xFD83, 0x90A9, 0}, // 38 he sets off
    {900.0f, 147.0f, 1000.0f, 0x0362, 0x97F5, 0}, // 39
    {880.0f, 150.0f, 980.0f, 0xFC9B, 0x97C5, 0},  // 40
    {885.0f, 150.0f, 985.0f, 0xFC2B, 0x96AE, 0},  // 41
    {900.0f, 135.0f, 930.0f, 0xF7DD, 0x9696, 0},  // 42 Torvo
    {905.0f, 135.0f, 935.0f, 0xF4E5, 0x92E4, 0},  // 43
    {890.0f, 150.0f, 930.0f, 0x0B97, 0x8936, 0},  // 44 the vehicle gone
    {940.0f, 135.0f, 1010.0f, 0xF92A, 0x16DD, 0}, // 45 the walk
    {945.0f, 136.0f, 1015.0f, 0xF8B5, 0x1AC6, 0}, // 46
    {905.0f, 132.0f, 1005.0f, 0xF879, 0xDA99, 0}, // 47 Kipo and Torvo
    {900.0f, 132.0f, 1010.0f, 0xFA4E, 0xDBF0, 0}, // 48
    {930.0f, 132.0f, 1010.0f, 0xF9D7, 0x1CB4, 0}, // 49
    {930.0f, 132.0f, 1010.0f, 0xF768, 0x0B0A, 0}, // 50
};
constexpr uint32_t kCreatureRays[2] = {0xFFFF64FFu, 0x00FF1EFFu};
constexpr uint32_t kCraftRays[2] = {0xFFFFFF96u, 0x00FFFFD2u};
constexpr float kBand1[8] = {0.0f, 0.0f, 0.0f, 130.0f, 640.0f, 0.0f, 640.0f, 80.0f};
constexpr float kBand2[8] = {0.0f, 230.0f, 0.0f, 480.0f, 640.0f, 280.0f, 640.0f, 480.0f};

constexpr const char* kLipsTorvo = "YattaZe";
constexpr const char* kLipsKipo = "ToruboKun";
constexpr const char* kLipsKipoNext = "DouSuru";

// Subtitles.
const char* const kJapanese[] = {"\007Heheh, ore-tachi no kachi da na!",
                                 "\007Uwaaaaa!!",
                                 "\007Saa, esa no jikan da yo!",
                                 "\007Nyuru, Nyuru...",
                                 "\007Are wa...",
                                 "\007Ano toki no kaibutsu da!",
                                 "\007Furui iitsutae ni yoreba...",
                                 "\007Hohohohohoho!",
                                 "\007Houseki wo hitotsu taberu tabi ni,",
                                 "\007Nyuru wa dondon ookiku naru no da!",
                                 "\007Houseki ga subete sorottara,",
                                 "\007Nyuru de machi wo shizumete,",
                                 "\007sono ato ni waga teikoku wo",
                                 "\007kizuku no da!",
                                 "\007Sore dewa, tsugi no houseki wo sagashi ni ikou!",
                                 "\007Toruboku~n!",
                                 "\007Kono mama de ii no?",
                                 "\007Ii wake nai daro!",
                                 "\007Jaa, aitsu yori saki ni",
                                 "\007houseki wo mitsukenakya!"};
const char* const kEnglish[] = {"\007Heh, looks like we won!",
                                "\007Waaaaah!!",
                                "\007Come on, it's feeding time!",
                                "\007Nyru, Nyru...",
                                "\007That's...",
                                "\007The monster we saw before!",
                                "\007An old tale says...",
                                "\007Ho ho ho ho ho ho!",
                                "\007With every gem it eats,",
                                "\007Nyru grows bigger and bigger!",
                                "\007Once all the gems are mine,",
                                "\007Nyru will sink the city,",
                                "\007and on its ruins I will",
                                "\007build my empire!",
                                "\007And now, off to find the next gem!",
                                "\007Torvo!",
                                "\007Are we letting this pass?",
                                "\007No way!",
                                "\007Then we have to find",
                                "\007the gems before he does!"};
const char* const kFrench[] = {"\007He, on dirait qu'on a gagne !",
                               "\007Waaaaah !!",
                               "\007Allez, c'est l'heure du repas !",
                               "\007Nyru, Nyru...",
                               "\007C'est...",
                               "\007Le monstre de l'autre fois !",
                               "\007Une vieille legende dit...",
                               "\007Ho ho ho ho ho ho !",
                               "\007A chaque gemme qu'il avale,",
                               "\007Nyru grandit encore et encore !",
                               "\007Quand j'aurai toutes les gemmes,",
                               "\007Nyru engloutira la ville,",
                               "\007et sur ses ruines je",
                               "\007batirai mon empire !",
                               "\007Et maintenant, a la prochaine gemme !",
                               "\007Torvo !",
                               "\007On le laisse faire ?",
                               "\007Pas question !",
                               "\007Alors il faut trouver",
                               "\007les gemmes avant lui !"};
const char* const kSpanish[] = {"\007Je, parece que hemos ganado!",
                                "\007Uaaaaah!!",
                                "\007Vamos, es hora de comer!",
                                "\007Nyru, Nyru...",
                                "\007Eso es...",
                                "\007El monstruo de la otra vez!",
                                "\007Una vieja leyenda dice...",
                                "\007Jo jo jo jo jo jo!",
                                "\007Con cada gema que come,",
                                "\007Nyru se hace mas y mas grande!",
                                "\007Cuando tenga todas las gemas,",
                                "\007Nyru hundira la ciudad,",
                                "\007y sobre sus ruinas",
                                "\007construire mi imperio!",
                                "\007Y ahora, a por la siguiente gema!",
                                "\007Torvo!",
                                "\007Vamos a dejarlo pasar?",
                                "\007Ni hablar!",
                                "\007Entonces hay que encontrar",
                                "\007las gemas antes que el!"};
const char* const kGerman[] = {"\007He, sieht aus, als haetten wir gewonnen!",
                               "\007Waaaaah!!",
                               "\007Komm, Fuetterungszeit!",
                               "\007Nyru, Nyru...",
                               "\007Das ist...",
                               "\007Das Monster von neulich!",
                               "\007Eine alte Sage erzaehlt...",
                               "\007Ho ho ho ho ho ho!",
                               "\007Mit jedem Juwel, das es frisst,",
                               "\007wird Nyru groesser und groesser!",
                               "\007Sind alle Juwelen erst mein,",
                               "\007versenkt Nyru die Stadt,",
                               "\007und auf ihren Truemmern",
                               "\007errichte ich mein Reich!",
                               "\007Und nun zum naechsten Juwel!",
                               "\007Torvo!",
                               "\007Lassen wir das einfach so?",
                               "\007Auf keinen Fall!",
                               "\007Dann muessen wir die Juwelen",
                               "\007vor ihm finden!"};
const EventSubtitleTable kSubtitles = {{kJapanese, kEnglish, kFrench, kSpanish, kGerman, nullptr}, 20};

TEXNAME g_kipoTextures[kTorvoEventArchiveTextures];
TEXNAME g_gemTextures[kTorvoEventArchiveTextures];
TEXNAME g_craftTextures[kTorvoEventArchiveTextures];
TEXNAME g_handTextures[kTorvoEventArchiveTextures];
TEXLIST g_kipoList = {g_kipoTextures, kTorvoEventArchiveTextures};
TEXLIST g_gemList = {g_gemTextures, kTorvoEventArchiveTextures};
TEXLIST g_craftList = {g_craftTextures, kTorvoEventArchiveTextures};
TEXLIST g_handList = {g_handTextures, kTorvoEventArchiveTextures};
// The creature's own list ("NYRU0") is found by its name when it is drawn.
const EventTexlistEntry kTexlists[] = {{"KIPO", &g_kipoList},
                                       {"M_JQ_PURPLE", &g_gemList},
                                       {"EV_HOVRIK0", &g_craftList},
                                       {"MGHAND", &g_handList},
                                       {nullptr, nullptr}};

// Slot variables: the gem, then the ten words phase 1 clears (the last two filled by no beat).
TaskHandle g_gem;
TaskHandle g_fade;
TaskHandle g_smoke1, g_smoke2;
TaskHandle g_hand1, g_hand2, g_hand3;
TaskHandle g_band1, g_band2;
TaskHandle g_spare1, g_spare2;

void Line(int32_t n) {
    EV_ShowMsg(EV_SubtitleLine(&kSubtitles, n));
}
Task* Kipo() {
    return EV_GetCharacter(kKipoSlot);
}
Task* Gem() {
    return EV_ObjectOf(&g_gem);
}
Task* Craft() {
    return EV_GetHovercraft();
}
Task* Slot(const TaskHandle& word) {
    return TaskFromHandle(word);
}
TEXLIST* KipoTexList() {
    return GetCharacterTexList(kKipo);
}
ACTION* KipoAction(int32_t entry) {
    return CharacterActionListEntry(kKipo, entry);
}
// Torvo's 15-frame event motions T2 to T6, and Kipo's K1 (32), K2 (26), K3 (5) and K5 (44).
ACTION* T(int32_t label) {
    return GetTorvoEventAction(15, kTorvoVariant + label);
}
ACTION* K(int32_t label, int32_t frames) {
    return GetCharacterEventAction(kKipo, frames, kKipoVariant + label);
}
// The vehicle's actions by length (the two of a length told apart by their sway).
ACTION* H(int32_t frames, int32_t second = 0) {
    return GetEventActionOn(EV_HovercraftAction(), frames, kCraftVariant + 2 * frames + second);
}
void CraftPlays(ACTION* action, float speed, uint32_t mode, int32_t link) {
    EV_QueueAction(Craft(), action, &g_craftList, speed, mode, link);
}
// The gem's first and second 32-frame actions and its 5-frame one.
ACTION* GemFirst32() {
    return GetGemAction(GemPurple, 32);
}
ACTION* GemSecond32() {
    return GetEventActionOn(GetGemAction(GemPurple, 32), 32, kGemVariant);
}
ACTION* Gem5() {
    return GetGemAction(GemPurple, 5);
}
void PlaceAt(Task* entity, const VECTOR& at) {
    EV_SetPosition(entity, at.x, at.y, at.z);
}
void MoveFromTo(Task* entity, const VECTOR& from, const VECTOR& to, int32_t frames) {
    EV_MoveEntity(entity, from.x, from.y, from.z, to.x, to.y, to.z, frames);
}

// A smoke emitter, made only when its word is empty, at the point with the puff size and grey.
void MakeSmoke(TaskHandle* word, const VECTOR& at, float scale, float grey, int16_t interval) {
    if (Slot(*word) == nullptr) Keep(word, EV_CreateSmokeEmitter());
    Task* emitter = Slot(*word);
    SpriteEffectParams* puff = EV_SmokeEmitterParams(emitter);
    if (puff == nullptr) return;
    puff->scale = scale;
    puff->alpha = 1.0f;
    puff->red = puff->green = puff->blue = grey;
    PlaceAt(emitter, at);
    emitter->work->angle.x = interval;
    emitter->work->angle.y = interval;
}
void MakeBand(TaskHandle* word, const float* points) {
    if (Slot(*word) == nullptr) Keep(word, EV_CreateScreenPolygon(points, 4, kBandColour));
}
void Snap(Task* hand, int32_t lastWait) {
    EV_GrabHandSetMode(hand, kGrabHandOpen);
    EV_Wait(3);
    EV_GrabHandSetMode(hand, kGrabHandClose);
    EV_Wait(lastWait);
}
void Says(Task* who, const char* lips, int32_t voice, int32_t line) {
    EV_SetMouthText(who, lips);
    EV_PlayVoice(voice);
    Line(line);
}

void SetKipoAndGem() {
    Task* kipo = Kipo();
    Place(kipo, kKipoStart);
    EV_SetAngle(kipo, kKipoTurned.ax, kKipoTurned.ay, kKipoTurned.az);
    Place(Gem(), kKipoTurned);
}

void Landing() {
    g_fade = g_smoke1 = g_smoke2 = g_hand1 = g_hand2 = g_hand3 = g_band1 = g_band2 = g_spare1 = g_spare2 = {};
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    LoadSEBank(kSEBankRow);
    EV_AllocSoundSlots(kSoundSlots);
    EV_ResetCharacter(kTorvo);
    EV_CameraPerspective(kEased, 1, kPerspective);
    EV_CreateHovercraft(kCraftStart.x, kCraftStart.y, kCraftStart.z, kCraftStart.ax, kCraftStart.ay,
                        kCraftStart.az);
    EV_Wait(3);
    EV_ClearActions(Craft());
    CraftPlays(H(16), 1.1f, kLoop, 0);

    MakeSmoke(&g_smoke1, kSmoke1At, kSmoke1Scale, kSmoke1Grey, kSmoke1Interval);
    MakeSmoke(&g_smoke2, kSmoke2At, kSmoke2Scale, kSmoke2Grey, kSmoke2Interval);

    Task* torvo = TorvoTask();
    Place(torvo, kTorvoStart);
    EV_CreateCharacter(kKipoSlot, KipoMain, kKipoStart.x, kKipoStart.y, kKipoStart.z, kKipoStart.ax,
                       kKipoStart.ay, kKipoStart.az);
    EV_Wait(1);
    Place(Kipo(), kKipoStart);
    EV_SetAngle(Kipo(), kKipoTurned.ax, kKipoTurned.ay, kKipoTurned.az);
    EV_CreateObject(&g_gem, kKipoStart.x, kKipoStart.y, kKipoStart.z, kKipoStart.ax, kKipoStart.ay,
                    kKipoStart.az);
    EV_Wait(1);
    EV_SetGroundMode(Gem(), 0);

    EV_HovercraftMoveTurn(kCraftLow.x, kCraftLow.y, kCraftLow.z, 512, 20480, 8960, 140, kJetsOn);
    CameraCut(kEased, kCamera[0]);
    CameraGo(kLinear, 70, kCamera[1]);
    EV_PlaySoundSlot(3, 1112, 1800);
    EV_SoundSlotVolume(3, 115, 0);
    EV_Wait(70);

    PlaceAt(Slot(g_smoke1), kSmoke1Lower);
    CameraGo(kLinear, 110, kCamera[2]);
    EV_PlaySE(25, -20, 0, 0);
    EV_Wait(110);
    EV_PlaySE(25, -20, 0, 0);
    EV_SoundSlotVolume(3, 80, 0);
    EV_HovercraftSetMode(kCraftHeld);
    EV_Wait(10);
    CameraGo(kLinear, 80, kCamera[3]);
    EV_Wait(80);
}

void Victory() {
    Task* torvo = TorvoTask();
    CameraCut(kEased, kCamera[4]);
    CameraGo(kLinear, 80, kCamera[5]);
    SetKipoAndGem();
    EV_Wait(1);
    Task* kipo = Kipo();
    EV_QueueAction(Gem(), GemFirst32(), &g_gemList, 1.0f, kLoop, 1);
    EV_QueueAction(kipo, K(1, 32), KipoTexList(), 1.0f, kLoop, 1);
    EV_MoveToPointEx(kipo, kKipoWalkTo.x, kKipoWalkTo.y, kKipoWalkTo.z, 0.4f, 0.06f);
    EV_Wait(1);
    EV_CarryEntity(Gem(), 0.0f, 0.0f, 0.0f, kEventMoverEndless, kipo);

    SetAction(torvo, T(5), TorvoTexList(), 0.5f, kLoop, 8);
    Says(torvo, kLipsTorvo, 442, 0);
    EV_QueueAction(torvo, T(2), TorvoTexList(), 0.5f, kOnce, 4);
    EV_QueueAction(torvo, T(5), TorvoTexList(), 0.5f, kLoop, 8);
    EV_Wait(20);
    EV_StopMouth(torvo);
    EV_ClearActions(Craft());
    EV_MsgClose();
    Drop(&g_smoke1);
    Drop(&g_smoke2);

    CameraCut(kEased, kCamera[6]);
    CameraGo(kEased, 20, kCamera[7]);
    EV_Wait(25);
    CameraGo(kLinear, 3, kCamera[8]);
    MakeBand(&g_band1, kBand1);
    MakeBand(&g_band2, kBand2);
    EV_ScreenPolygonFade(Slot(g_band1), kBand1Alpha, 6);
    EV_ScreenPolygonFade(Slot(g_band2), kBand2Alpha, 6);
    Line(1);
    EV_PlaySE(1333, 128, 0, 0);
    EV_PlayVoice(443);
    EV_Wait(10);
    CameraGo(kLinear, 2, kCamera[7]);
    EV_Wait(2);
    CameraGo(kLinear, 10, kCamera[6]);
    EV_ScreenPolygonFade(Slot(g_band1), 0, 16);
    EV_ScreenPolygonFade(Slot(g_band2), 0, 16);
    EV_Wait(14);
    Drop(&g_band1);
    Drop(&g_band2);
}

void Hands() {
    Task* torvo = TorvoTask();
    Task* kipo = Kipo();
    SetBGM(kGrauvikTheme);
    EV_PlaySoundSlot(1, 1334, 1800);
    EV_SoundSlotVolume(1, 110, 0);
    EV_SoundSlotPan(1, 20, 0);
    Keep(&g_hand1, EV_CreateGrabHand(kHand1Start.x, kHand1Start.y, kHand1Start.z, 0, 0, 0));
    Keep(&g_hand2, EV_CreateGrabHand(kHand2Start.x, kHand2Start.y, kHand2Start.z, 0, 0, 0));
    EV_GrabHandSetSpeed(Slot(g_hand1), kHandSpeed, kHandSpeed);
    EV_GrabHandSetSpeed(Slot(g_hand2), kHandSpeed, kHandSpeed);
    SetAction(torvo, T(5), TorvoTexList(), 0.4f, kLoop, 4);
    CameraCut(kEased, kCamera[9]);
    CameraGo(kLinear, 20, kCamera[10]);
    MoveFromTo(Slot(g_hand1), kHand1Start, kHand1Reach, 25);
    MoveFromTo(Slot(g_hand2), kHand2Start, kHand1Start, 25);
    for (int32_t snap = 0; snap < 4; ++snap)
        Snap(Slot(g_hand1), snap < 3 ? 3 : 1);

    Keep(&g_hand3, EV_CreateGrabHand(kHand3.x, kHand3.y, kHand3.z, kHand3.ax, kHand3.ay, kHand3.az));
    CameraCut(kLinear, kHand3);
    MoveFromTo(Slot(g_hand3), {kHand3.x, kHand3.y, kHand3.z}, kHand3Down, 7);
    EV_SoundSlotVolume(1, 100, 0);
    EV_SoundSlotPan(1, -20, 0);
    EV_SoundSlotPitch(1, -1214, 0);
    CameraCut(kEased, kCamera[10]);
    CameraGo(kLinear, 20, kCamera[11]);
    Snap(Slot(g_hand1), 3);
    EV_PlaySE(1335, 118, 0, 0);
    StartVibration(0, 2);
    SetAction(torvo, T(6), TorvoTexList(), 0.5f, kLoop, 1);
    SetAction(kipo, K(5, 44), KipoTexList(), 1.2f, kOnce, 1);
    EV_QueueAction(kipo, K(2, 26), KipoTexList(), 1.2f, kOnce, 1);
    EV_QueueAction(kipo, K(3, 5), KipoTexList(), 1.2f, kLoop, 1);
    CameraGo(kLinear, 15, kCamera[12]);
    EV_SoundSlotVolume(1, 95, 0);
    EV_SoundSlotPan(1, -20, 0);
    EV_SoundSlotPitch(1, 1214, 0);
    EV_Wait(1);
    EV_SoundSlotPitch(1, -1214, 110);
    SetAction(torvo, T(3), TorvoTexList(), 0.4f, kOnce, 4);
    EV_QueueAction(torvo, T(5), TorvoTexList(), 0.4f, kLoop, 4);
    constexpr int32_t kSnaps[] = {kGrabHandOpen, kGrabHandClose, kGrabHandOpen, kGrabHandClose,
                                  kGrabHandOpen, kGrabHandOpen,  kGrabHandClose};
    for (int32_t mode : kSnaps) {
        EV_GrabHandSetMode(Slot(g_hand1), mode);
        EV_Wait(2);
    }

    CameraGo(kLinear, 20, kCamera[12]);
    EV_PlayVoice(444);
    SetAction(torvo, T(5), TorvoTexList(), 0.4f, kLoop, 4);
    Task* gem = Gem();
    EV_StopEntityMovers(gem);
    SetAction(gem, Gem5(), &g_gemList, 1.0f, kLoop, 1);
    MoveFromTo(Slot(g_hand3), kHand3Down, kHand3ByCraft, 40);
    EV_CarryEntity(gem, kGemOnHand3.x, kGemOnHand3.y, kGemOnHand3.z, 50, Slot(g_hand3));
    EV_WaitVoice();
    EV_Wait(40);

    EV_StopEntityMovers(gem);
    MoveFromTo(Slot(g_hand1), kHand1Reach, kHand1Start, 45);
    MoveFromTo(Slot(g_hand2), kHand1Start, kHand2Start, 45);
    EV_CarryEntity(gem, kGemOnHand1.x, kGemOnHand1.y, kGemOnHand1.z, 50, Slot(g_hand1));
    CameraGo(kLinear, 30, kCamera[13]);
    EV_Wait(50);
    EV_StopEntityMovers(gem);
    EV_MsgClose();
    Drop(&g_hand1);
    Drop(&g_hand2);

    Task* hand3 = Slot(g_hand3);
    PlaceAt(hand3, kHand3ByCraft);
    EV_MoveTurnEntity(hand3, kHand3ByCraft.x, kHand3ByCraft.y, kHand3ByCraft.z, kHand3Sunk.x, kHand3Sunk.y,
                      kHand3Sunk.z, kHand3.ax, kHand3.ay, kHand3.az, kHand3.ax, kHand3.ay + 0x8000, kHand3.az,
                      120);
    CraftPlays(H(33), 1.1f, kLoop, 0);
    EV_SetAngle(torvo, kTorvoFacing.ax, kTorvoFacing.ay, kTorvoFacing.az);
    EV_HovercraftTurnBy(-512, -0x8000, -8960, 1, kJetsOn);
    CameraCut(kLinear, kCamera[14]);
    EV_SoundSlotVolume(1, 70, 0);
    EV_SoundSlotPan(1, -20, 0);
    EV_SoundSlotPitch(1, -1440, 0);
    EV_Wait(5);
    EV_HovercraftSetMode(kCraftHeld);
    EV_Wait(2);
    EV_QueueAction(gem, GemSecond32(), &g_gemList, 1.08f, kLoop, 0);
    PlaceAt(gem, kGemByCraft);
    EV_SetAngle(gem, 0, 0, 0);
    CameraGo(kEased, 100, kCamera[15]);
    EV_Wait(30);
    EV_PlaySE(1336, 128, 0, 0);
    EV_Wait(100);
    Drop(&g_hand3);
}

void Feeding() {
    Task* torvo = TorvoTask();
    SetAction(torvo, T(5), TorvoTexList(), 0.8f, kLoop, 8);
    EV_StopSoundSlot(1);
    CameraCut(kLinear, kCamera[16]);
    CameraGo(kEased, 90, kCamera[17]);
    EV_PlayVoice(445);
    Line(2);
    EV_Wait(1);
    EV_WaitVoice();
    EV_Wait(20);

    EV_CreateNyru(kCreature.x, kCreature.y, kCreature.z, kCreature.ax, kCreature.ay, kCreature.az,
                  kCreatureFrames);
    EV_Wait(1);
    EV_NyruStand();
    EV_NyruMoveTo(kCreatureNear.x, kCreatureNear.y, kCreatureNear.z, 60);
    CameraCut(kLinear, kCamera[18]);
    EV_PlayVoice(446);
    Line(3);
    CameraGo(kEased, 50, kCamera[19]);
    EV_Wait(50);
    EV_MsgClose();

    EV_NyruMoveTo(kCreatureUnder.x, kCreatureUnder.y, kCreatureUnder.z, 90);
    CameraCut(kLinear, kCamera[20]);
    CameraGo(kLinear, 70, kCamera[21]);
    EV_Wait(70);
    EV_MsgClose();
    CameraCut(kEased, kCamera[22]);
    CameraGo(kEased, 110, kCamera[23]);
    EV_NyruMelt();
    EV_Wait(120);

    CameraCut(kEased, kCamera[24]);
    CameraGo(kEased, 12, kCamera[16]);
    EV_PlayVoice(447);
    Line(4);
    EV_Wait(30);
    Line(5);
    EV_Wait(40);
    EV_MsgClose();

    CameraCut(kEased, kCamera[25]);
    CameraGo(kEased, 80, kCamera[14]);
    CraftPlays(H(50), 1.0f, kOnce, 8);
    EV_MoveTurnEntity(Gem(), kGemByCraft.x, kGemByCraft.y, kGemByCraft.z, kGemAtCreature.x, kGemAtCreature.y,
                      kGemAtCreature.z, 0, 0, 0, 0, 0x4000, 0x3000, 55);
    EV_Wait(50);

    EV_CreateLightRays(kCreatureUnder.x, kCreatureUnder.y, kCreatureUnder.z, 3, 10, 0.4f, 2.0f, kCreatureRays,
                       0);
    EV_Wait(8);
    EV_FreeObject(&g_gem);
    EV_NyruRise();
    EV_PlaySE(1338, 128, 0, 0);
    Keep(&g_fade, EV_CreateFade(0.04f, 0.04f, 1.0f, 0.85f, 1.0f));
    EV_Wait(20);

    EV_DeleteNyru();
    EV_CreateNyruD(kCreatureUnder.x, kCreatureUnder.y, kCreatureUnder.z, kCreature.ax, kCreature.ay,
                   kCreature.az, kCreatureFrames);
    EV_Wait(1);
    EV_NyruDStand();
    EV_Wait(1);
    EV_NyruDMelt();
    EV_Wait(1);
    EV_NyruDSetMotionSpeed(0.3f);
    CameraCut(kEased, kCamera[26]);
    CameraGo(kEased, 100, kCamera[27]);
    EV_PlaySoundSlot(2, 1337, 1800);
    EV_SoundSlotVolume(2, -25, 0);
    EV_Wait(30);
    EV_DeleteLightRays();
    EV_SetFadeStep(Slot(g_fade), -0.02f);
    EV_Wait(110);
    Drop(&g_fade);
}

void Plans() {
    Task* torvo = TorvoTask();
    CraftPlays(H(60), 1.0f, kOnce, 8);
    CraftPlays(H(30), 1.2f, kLoop, 8);
    CameraCut(kEased, kCamera[28]);
    EV_PlayVoice(448);
    Line(6);
    CameraGo(kEased, 40, kCamera[29]);
    EV_WaitVoice();
    EV_MsgClose();

    EV_HovercraftTurnBy(0, 0x4300, 0, 80, kJetsOn);
    EV_Wait(2);
    CameraCut(kEased, kCamera[30]);
    CameraGo(kLinear, 160, kCamera[31]);
    EV_PlayVoice(449);
    CraftPlays(H(30), 0.75f, kLoop, 0);
    Line(7);
    EV_Wait(80);
    EV_HovercraftSetMode(kCraftHeld);
    EV_Wait(2);

    CameraCut(kLinear, kCamera[32]);
    CameraGo(kEased, 120, kCamera[33]);
    EV_PlayVoice(450);
    Line(8);
    EV_WaitVoice();
    CameraCut(kEased, kCamera[34]);
    CameraGo(kEased, 180, kCamera[35]);
    EV_PlayVoice(451);
    Line(9);
    EV_Wait(60);
    Line(10);
    EV_Wait(30);
    EV_WaitVoice();
    EV_PlayVoice(452);
    EV_HovercraftSetMode(kCraftHeld);
    EV_Wait(2);
    CraftPlays(H(60, 1), 1.0f, kLoop, 0);
    Line(11);
    EV_WaitVoice();

    CameraCut(kEased, kCamera[36]);
    CameraGo(kEased, 100, kCamera[37]);
    EV_PlayVoice(453);
    Line(12);
    EV_Wait(130);
    Line(13);
    EV_Wait(20);
    CraftPlays(H(30, 1), 0.9f, kOnce, 8);
    CraftPlays(H(30), 1.0f, kLoop, 8);
    EV_WaitVoice();
    CraftPlays(H(60, 1), 1.3f, kLoop, 0);

    CameraCut(kEased, kCamera[38]);
    EV_PlayVoice(454);
    Line(14);
    EV_CameraTurn(kEased, 80, kCamera[39].ax, kCamera[39].ay, kCamera[39].az);
    EV_Wait(30);
    EV_HovercraftTurnBy(0, -8192, 0, 60, 0);
    EV_Wait(3);
    EV_WaitVoice();
    EV_MsgClose();
    EV_Wait(3);
    EV_ClearActions(Craft());
    CraftPlays(H(40), 1.0f, kOnce, 0);
    EV_Wait(8);

    CameraCut(kEased, kCamera[40]);
    CameraGo(kLinear, 30, kCamera[41]);
    EV_Wait(30);
    CraftPlays(H(60, 1), 1.3f, kLoop, 0);
    CameraCut(kEased, kCamera[42]);
    CameraMoveTo(kEased, 30, kCamera[43]);
    EV_CreateLightRays(kRaysAtCraft.x, kRaysAtCraft.y, kRaysAtCraft.z, 4, 6, 0.8f, 2.5f, kCraftRays, 0);
    SetAction(torvo, T(4), TorvoTexList(), 0.7f, kOnce, 0);
    EV_QueueAction(torvo, T(5), TorvoTexList(), 0.9f, kLoop, 0);
    Keep(&g_fade, EV_CreateFade(0.1f, 0.05f, 1.0f, 1.0f, 0.9f));
    EV_Wait(5);
    EV_PlaySE(1339, 120, 0, 0);
    EV_Wait(30);
    EV_DeleteLightRays();
    CameraGo(kEased, 80, kCamera[44]);
    EV_Wait(20);
    EV_DeleteHovercraft();
    EV_DeleteNyruD();
    EV_SetFadeStep(Slot(g_fade), -0.04f);
    EV_Wait(50);
    Drop(&g_fade);
    EV_Wait(10);
    EV_StopSoundSlot(2);
}

void Resolve() {
    Task* torvo = TorvoTask();
    Task* kipo = Kipo();
    CameraCut(kEased, kCamera[45]);
    Place(kipo, kKipoTurned);
    CameraGo(kEased, 110, kCamera[46]);
    SetAction(torvo, TorvoAction(kTorvoRun), TorvoTexList(), 1.0f, kLoop, 1);
    SetAction(kipo, KipoAction(kKipoRun), KipoTexList(), 1.0f, kLoop, 1);
    EV_MoveToPointEx(torvo, kTorvoWalkTo.x, kTorvoWalkTo.y, kTorvoWalkTo.z, 1.0f, 0.1f);
    EV_MoveToPointEx(kipo, kKipoWalkBack.x, kKipoWalkBack.y, kKipoWalkBack.z, 1.0f, 0.1f);
    EV_WaitMove(torvo);
    EV_WaitMove(kipo);
    SetAction(torvo, T(5), TorvoTexList(), 0.5f, kLoop, 4);
    SetAction(kipo, KipoAction(kKipoWorried), KipoTexList(), 1.0f, kLoop, 1);
    EV_Wait(20);

    Place(torvo, kTorvoToKipo);
    Place(kipo, kKipoBack);
    CameraCut(kEased, kCamera[47]);
    Says(kipo, kLipsKipo, 455, 15);
    EV_Wait(10);
    CameraGo(kEased, 80, kCamera[48]);
    Says(kipo, kLipsKipoNext, 456, 16);
    EV_WaitVoice();
    EV_StopMouth(kipo);
    Says(torvo, kLipsTorvo, 457, 17);
    EV_WaitVoice();
    EV_StopMouth(torvo);
    EV_MsgClose();

    Place(torvo, kTorvoAway);
    CameraCut(kEased, kCamera[49]);
    EV_CameraTurn(kEased, 140, kCamera[50].ax, kCamera[50].ay, kCamera[50].az);
    Says(kipo, kLipsKipo, 458, 18);
    EV_WaitVoice();
    Says(kipo, kLipsKipoNext, 459, 19);
    EV_WaitVoice();
    EV_StopMouth(kipo);
    EV_Wait(40);
    EV_StopMovers();
}

void End() {
    EV_CameraEnd();
    EV_ControlOn();
    EV_StopSoundSlot(2);
    EV_FreeSoundSlots();
    EV_ResetCharacter(kTorvo);
    EV_StopMovers();
    EV_DeleteCharacter(kKipoSlot);
    EV_DeleteHovercraft();
    EV_FreeObject(&g_gem);
    EV_DeleteNyru();
    EV_DeleteNyruD();
    EV_DeleteLightRays();
    Drop(&g_fade);
    EV_StopVoice();
    Place(TorvoTask(), kTorvoResume);
    for (TaskHandle* word : {&g_hand1, &g_hand2, &g_hand3, &g_smoke1, &g_smoke2, &g_band1, &g_band2})
        Drop(word);
}

void ev0008_Main(int32_t phase) {
    if (phase == kEventPhasePlay) {
        Landing();
        Victory();
        Hands();
        Feeding();
        Plans();
        Resolve();
    } else if (phase == kEventPhaseEnd) {
        End();
    }
}

} // namespace

extern const EventHeader Event0008Header;
const EventHeader Event0008Header = {ev0008_Main, kTexlists};
