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

constexpr int32_t kEv0008SEBankRow = 76;
// The beats use slot 1 for the hands, slot 2 for the grown creature and slot 3 for the vehicle.
// Raise this count before giving a sound a higher slot. Slot 3 has no stop of its own and lasts
// until Ev0008End frees the slots.
constexpr int32_t kEv0008SoundSlots = 4;
constexpr int32_t kEv0008KipoSlot = 2;
// The character number, used to look up Kipo's textures and actions. It equals kEv0008KipoSlot
// only by coincidence: the slot is what the create, get and delete calls take, so changing one
// must not change the other.
constexpr int32_t kEv0008Kipo = 2;
constexpr int32_t kEv0008GrauvikTheme = 33;
constexpr int32_t kEv0008TorvoRun = 4, kEv0008KipoRun = 47, kEv0008KipoWorried = 79;
// Bases for the variant numbers that tell event actions apart. With the labels and lengths used
// here, Torvo takes 8812 to 8816, Kipo 8821 to 8825, the gem 8840 and the vehicle 8862 to 8951, so
// no two actions share a number. Check these ranges before adding a motion.
constexpr int32_t kEv0008TorvoVariant = 8810, kEv0008KipoVariant = 8820, kEv0008CraftVariant = 8830,
                  kGemVariant = 8840;
constexpr int32_t kEv0008CraftHeld = 5; // held where it is, without bob
constexpr int32_t kEv0008JetsOn = 1;
constexpr int32_t kEv0008CreatureFrames = 80;
constexpr int32_t kPerspective = 12743;
constexpr float kSmoke1Scale = 4.0f, kSmoke1Grey = 0.9f, kSmoke2Scale = 2.5f, kSmoke2Grey = 0.65f;
constexpr int16_t kSmoke1Interval = 4, kSmoke2Interval = 5;
constexpr int32_t kHandSpeed = 4608;
constexpr int32_t kBand1Alpha = 117, kBand2Alpha = 128;
constexpr uint32_t kBandColour = 0x00000000u;

constexpr Pose kEv0008TorvoStart = {913.0f, 126.2f, 951.2f, 0, 0x4C00, 0};
// Same spot as the start pose with the yaw 0x0800 lower, a thirty-second of a turn. Hands applies
// only its angles, so Torvo turns without moving.
constexpr Pose kEv0008TorvoFacing = {913.0f, 126.2f, 951.2f, 0, 0x4400, 0};
constexpr Pose kEv0008TorvoResume = {913.0f, 126.2f, 951.2f, 0, 0x4C00, 0};
constexpr Pose kEv0008KipoStart = {925.0f, 126.2f, 955.0f, 0, 0x4000, 0};
constexpr Pose kEv0008KipoTurned = {925.0f, 126.2f, 955.0f, 0, 0x4800, 0};
constexpr VECTOR kEv0008KipoWalkTo = {922.0f, 126.2f, 975.0f};
constexpr Pose kEv0008CraftStart = {913.0f, 160.0f, 1030.0f, 0, 0, 0};
constexpr VECTOR kEv0008CraftLow = {913.0f, 140.0f, 1030.0f};
constexpr VECTOR kSmoke1At = {908.0f, 150.0f, 1028.0f};
constexpr VECTOR kSmoke1Lower = {908.0f, 142.0f, 1028.0f};
constexpr VECTOR kSmoke2At = {918.0f, 148.0f, 1034.0f};
// The two hands start 8 units either side of the vehicle's x of 913. Hand 1 goes out to
// kHand1Reach while hand 2 moves into the place hand 1 has left, and Hands later plays both moves
// backwards.
constexpr VECTOR kHand1Start = {905.0f, 138.0f, 1024.0f};
constexpr VECTOR kHand2Start = {921.0f, 138.0f, 1024.0f};
constexpr VECTOR kHand1Reach = {920.0f, 137.0f, 978.0f};
// Its x and z are those of kEv0008KipoWalkTo, so the third hand comes down right above the place
// Kipo walked to in Victory. Move both together or the hand will miss him.
constexpr Pose kHand3 = {922.0f, 146.0f, 975.0f, 0xE000, 0x8000, 0};
constexpr VECTOR kHand3Down = {922.0f, 136.0f, 975.0f};
constexpr VECTOR kHand3ByCraft = {913.0f, 150.0f, 1020.0f};
constexpr VECTOR kHand3Sunk = {913.0f, 121.0f, 1020.0f};
constexpr VECTOR kGemOnHand3 = {-3.94f, 2.91f, -3.92f};
constexpr VECTOR kGemOnHand1 = {-7.35f, 17.5f, -0.1f};
constexpr VECTOR kGemByCraft = {905.0f, 135.0f, 1020.0f};
constexpr Pose kEv0008Creature = {913.0f, 126.2f, 1080.0f, 0, 0x8000, 0};
constexpr VECTOR kCreatureNear = {913.0f, 126.2f, 1075.0f};
// Shares x and z with the lowered vehicle, so the creature ends up directly beneath it. The gem's
// end point, the light rays and the grown creature use the same x and z, and the scene only lines
// up if they all change together.
constexpr VECTOR kCreatureUnder = {913.0f, 126.2f, 1030.0f};
constexpr VECTOR kGemAtCreature = {913.0f, 140.0f, 1030.0f};
constexpr VECTOR kRaysAtCraft = {913.0f, 150.0f, 1030.0f};
constexpr VECTOR kTorvoWalkTo = {913.0f, 126.2f, 985.0f};
constexpr VECTOR kKipoWalkBack = {925.0f, 126.2f, 990.0f};
constexpr Pose kEv0008KipoBack = {925.0f, 126.2f, 990.0f, 0, 0xC000, 0};
constexpr Pose kTorvoToKipo = {913.0f, 126.2f, 985.0f, 0, 0x4000, 0};
constexpr Pose kEv0008TorvoAway = {913.0f, 126.2f, 985.0f, 0, 0x0000, 0};
// The beats pick poses by index, and 6, 7, 10, 12, 14 and 16 are used more than once, so add new
// poses at the end. Angles are 16-bit, 0x10000 to a turn, and yaw 0x8000 looks along +z. Pose 0
// shows how they aim: its yaw points from (880, 960) straight at the vehicle's (913, 1030), and
// its pitch 0xFD5F is -673, about 3.7 degrees down, which drops 5 units over those 77.
constexpr Pose kEv0008Camera[] = {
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
// Four x, y pairs in zigzag order: top left, bottom left, top right, bottom right. This band
// covers the top of the picture and kBand2 the bottom. The gap between them runs from y 130 to 230
// at the left edge and from 80 to 280 at the right, so it widens from 100 to 200.
constexpr float kBand1[8] = {0.0f, 0.0f, 0.0f, 130.0f, 640.0f, 0.0f, 640.0f, 80.0f};
constexpr float kBand2[8] = {0.0f, 230.0f, 0.0f, 480.0f, 640.0f, 280.0f, 640.0f, 480.0f};

// The mouth texts are separate from the subtitles and stay the same whichever language is shown.
// Changing a subtitle therefore does not change how the mouth moves.
constexpr const char* kEv0008LipsTorvo = "YattaZe";
constexpr const char* kEv0008LipsKipo = "ToruboKun";
constexpr const char* kLipsKipoNext = "DouSuru";

// Subtitles.
const char* const kEv0008Japanese[] = {"\007Heheh, ore-tachi no kachi da na!",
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
// Each language holds the same 20 lines in the same order, since one index serves all of them.
// Some sentences run over two entries, such as 8 and 9 or 18 and 19, so translate those as pairs.
// The prefix must stay the octal \007: an octal escape ends after three digits, whereas a hex one
// would swallow following letters such as the C of "Come".
const char* const kEv0008English[] = {"\007Heh, looks like we won!",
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
const char* const kEv0008French[] = {"\007He, on dirait qu'on a gagne !",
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
const char* const kEv0008Spanish[] = {"\007Je, parece que hemos ganado!",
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
const char* const kEv0008German[] = {"\007He, sieht aus, als haetten wir gewonnen!",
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
// Five languages, with the sixth place left null. The 20 is the length of every array above and
// has to grow with them, because the arrays are passed as bare pointers and carry no length.
const EventSubtitleTable kEv0008Subtitles = {
    {kEv0008Japanese, kEv0008English, kEv0008French, kEv0008Spanish, kEv0008German, nullptr}, 20};

TEXNAME g_ev0008KipoTextures[kTorvoEventArchiveTextures];
TEXNAME g_ev0008GemTextures[kTorvoEventArchiveTextures];
TEXNAME g_ev0008CraftTextures[kTorvoEventArchiveTextures];
TEXNAME g_ev0008HandTextures[kTorvoEventArchiveTextures];
// A texture list is a pointer to its name array plus a count, so the count here must not exceed
// the size of the array it points to. Both use the same constant to keep them in step.
TEXLIST g_ev0008KipoList = {g_ev0008KipoTextures, kTorvoEventArchiveTextures};
TEXLIST g_ev0008GemList = {g_ev0008GemTextures, kTorvoEventArchiveTextures};
TEXLIST g_ev0008CraftList = {g_ev0008CraftTextures, kTorvoEventArchiveTextures};
TEXLIST g_ev0008HandList = {g_ev0008HandTextures, kTorvoEventArchiveTextures};
// The creature's own list ("NYRU0") is found by its name when it is drawn.
const EventTexlistEntry kEv0008Texlists[] = {{"KIPO", &g_ev0008KipoList},
                                             {"M_JQ_PURPLE", &g_ev0008GemList},
                                             {"EV_HOVRIK0", &g_ev0008CraftList},
                                             {"MGHAND", &g_ev0008HandList},
                                             {nullptr, nullptr}};

// Slot variables: the gem, then the ten words phase 1 clears (the last two filled by no beat).
TaskHandle g_ev0008Gem;
// Used for two flashes in turn, one in Feeding and one in Plans. Feeding drops its fade before
// Plans keeps a new one in the same word, which leaves one fade to look after at a time.
TaskHandle g_ev0008Fade;
TaskHandle g_ev0008Smoke1, g_ev0008Smoke2;
TaskHandle g_hand1, g_hand2, g_hand3;
TaskHandle g_band1, g_band2;
TaskHandle g_spare1, g_spare2;

// Puts up line n, from 0 to 19, and returns at once. A new line may follow without closing the
// last one, as 4 and 5 do, but the final line of a passage needs EV_MsgClose or a later line to
// replace it.
void Ev0008Line(int32_t n) {
    EV_ShowMsg(EV_SubtitleLine(&kEv0008Subtitles, n));
}
Task* Ev0008Kipo() {
    return EV_GetCharacter(kEv0008KipoSlot);
}
Task* Ev0008Gem() {
    return EV_ObjectOf(&g_ev0008Gem);
}
Task* Ev0008Craft() {
    return EV_GetHovercraft();
}
// Turns a stored handle into a task at the moment of use. MakeSmoke and MakeBand read a null
// result as nothing there yet and create the task.
Task* Ev0008Slot(const TaskHandle& word) {
    return TaskFromHandle(word);
}
TEXLIST* Ev0008KipoTexList() {
    return GetCharacterTexList(kEv0008Kipo);
}
ACTION* Ev0008KipoAction(int32_t entry) {
    return CharacterActionListEntry(kEv0008Kipo, entry);
}
// Torvo's 15-frame event motions T2 to T6, and Kipo's K1 (32), K2 (26), K3 (5) and K5 (44).
ACTION* Ev0008T(int32_t label) {
    // All these motions are 15 frames long, so the variant alone picks one: label 5 gives 8815,
    // the pose Torvo returns to between his other motions.
    return GetTorvoEventAction(15, kEv0008TorvoVariant + label);
}
ACTION* Ev0008K(int32_t label, int32_t frames) {
    return GetCharacterEventAction(kEv0008Kipo, frames, kEv0008KipoVariant + label);
}
// The vehicle's actions by length (the two of a length told apart by their sway).
ACTION* Ev0008H(int32_t frames, int32_t second = 0) {
    // Doubling the length leaves room for two actions of each length, the first on an even number
    // and the second on the odd one after it. H(60) gives 8830 + 120 = 8950 and H(60, 1) gives
    // 8951. A second above 1 would run into the next length.
    return GetEventActionOn(EV_HovercraftAction(), frames, kEv0008CraftVariant + 2 * frames + second);
}
// Adds to the end of the vehicle's queue and does not replace what is there. Callers that want a
// fresh start call EV_ClearActions first, as Landing does and as Plans does before the vehicle
// departs.
void Ev0008CraftPlays(ACTION* action, float speed, uint32_t mode, int32_t link) {
    EV_QueueAction(Ev0008Craft(), action, &g_ev0008CraftList, speed, mode, link);
}
// The gem's first and second 32-frame actions and its 5-frame one.
ACTION* GemFirst32() {
    return GetGemAction(GemPurple, 32);
}
ACTION* GemSecond32() {
    // Has the same length as the gem's first action and is fetched from it, so the variant is what
    // makes it a separate one.
    return GetEventActionOn(GetGemAction(GemPurple, 32), 32, kGemVariant);
}
ACTION* Gem5() {
    return GetGemAction(GemPurple, 5);
}
void Ev0008PlaceAt(Task* entity, const VECTOR& at) {
    EV_SetPosition(entity, at.x, at.y, at.z);
}

// A smoke emitter, made only when its word is empty, at the point with the puff size and grey.
void MakeSmoke(TaskHandle* word, const VECTOR& at, float scale, float grey, int16_t interval) {
    // An emitter that already exists is kept and only given new settings and a new place, so a
    // second call with the same word does not leave two emitters running.
    if (Ev0008Slot(*word) == nullptr) Keep(word, EV_CreateSmokeEmitter());
    Task* emitter = Ev0008Slot(*word);
    SpriteEffectParams* puff = EV_SmokeEmitterParams(emitter);
    // Without its parameters the emitter cannot be set up, so leave before its work fields are
    // written.
    if (puff == nullptr) return;
    puff->scale = scale;
    puff->alpha = 1.0f;
    puff->red = puff->green = puff->blue = grey;
    Ev0008PlaceAt(emitter, at);
    // The emitter's angle fields hold the puff interval here, not a rotation. Both get the same
    // value, 4 for the first smoke and 5 for the second, so turning an emitter like an ordinary
    // entity would upset its timing.
    emitter->work->angle.x = interval;
    emitter->work->angle.y = interval;
}
void MakeBand(TaskHandle* word, const float* points) {
    // The colour is zero, so a new band does not show until EV_ScreenPolygonFade raises its alpha.
    // Unlike MakeSmoke, this changes nothing on a band that exists: the points count only when it
    // is created.
    if (Ev0008Slot(*word) == nullptr) Keep(word, EV_CreateScreenPolygon(points, 4, kBandColour));
}
// Opens and closes the hand once and holds up the scene for 3 + lastWait frames. Callers use that
// time as their wait while other moves go on, so changing it shifts everything that follows.
void Ev0008Snap(Task* hand, int32_t lastWait) {
    EV_GrabHandSetMode(hand, kGrabHandOpen);
    EV_Wait(3);
    EV_GrabHandSetMode(hand, kGrabHandClose);
    EV_Wait(lastWait);
}
// Starts mouth, voice and subtitle together and waits for none of them, so the caller must wait
// and then call EV_StopMouth. Voices and lines do not pair up one to one: voices 442 to 459 are 18
// for 20 lines, since 444 has no line while 447, 451 and 453 each cover two.
void Ev0008Says(Task* who, const char* lips, int32_t voice, int32_t line) {
    EV_SetMouthText(who, lips);
    EV_PlayVoice(voice);
    Ev0008Line(line);
}

// Puts Kipo and the gem on the same point with the same yaw of 0x4800. Victory then makes the gem
// follow him at zero offset, so it does not jump when the carry begins.
void SetKipoAndGem() {
    Task* kipo = Ev0008Kipo();
    Place(kipo, kEv0008KipoStart);
    EV_SetAngle(kipo, kEv0008KipoTurned.ax, kEv0008KipoTurned.ay, kEv0008KipoTurned.az);
    Place(Ev0008Gem(), kEv0008KipoTurned);
}

void Landing() {
    // This forgets the old handles without deleting anything, so it relies on Ev0008End having
    // dropped them. It has to come before MakeSmoke, which creates an emitter only when its word
    // is empty.
    g_ev0008Fade = g_ev0008Smoke1 = g_ev0008Smoke2 = g_hand1 = g_hand2 = g_hand3 = g_band1 = g_band2 =
        g_spare1 = g_spare2 = {};
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    LoadSEBank(kEv0008SEBankRow);
    EV_AllocSoundSlots(kEv0008SoundSlots);
    EV_ResetCharacter(kTorvo);
    EV_CameraPerspective(kEased, 1, kPerspective);
    EV_CreateHovercraft(kEv0008CraftStart.x, kEv0008CraftStart.y, kEv0008CraftStart.z, kEv0008CraftStart.ax,
                        kEv0008CraftStart.ay, kEv0008CraftStart.az);
    EV_Wait(3);
    EV_ClearActions(Ev0008Craft());
    Ev0008CraftPlays(Ev0008H(16), 1.1f, kLoop, 0);

    MakeSmoke(&g_ev0008Smoke1, kSmoke1At, kSmoke1Scale, kSmoke1Grey, kSmoke1Interval);
    MakeSmoke(&g_ev0008Smoke2, kSmoke2At, kSmoke2Scale, kSmoke2Grey, kSmoke2Interval);

    Task* torvo = TorvoTask();
    Place(torvo, kEv0008TorvoStart);
    EV_CreateCharacter(kEv0008KipoSlot, KipoMain, kEv0008KipoStart.x, kEv0008KipoStart.y, kEv0008KipoStart.z,
                       kEv0008KipoStart.ax, kEv0008KipoStart.ay, kEv0008KipoStart.az);
    EV_Wait(1);
    Place(Ev0008Kipo(), kEv0008KipoStart);
    EV_SetAngle(Ev0008Kipo(), kEv0008KipoTurned.ax, kEv0008KipoTurned.ay, kEv0008KipoTurned.az);
    // The gem starts on Kipo's spot. As with Kipo just before, a frame passes after the creation
    // before the new object is adjusted further, and new objects in later beats follow the same
    // pattern.
    EV_CreateObject(&g_ev0008Gem, kEv0008KipoStart.x, kEv0008KipoStart.y, kEv0008KipoStart.z,
                    kEv0008KipoStart.ax, kEv0008KipoStart.ay, kEv0008KipoStart.az);
    EV_Wait(1);
    EV_SetGroundMode(Ev0008Gem(), 0);

    // The vehicle sinks 20 units, from y 160 to 140, while turning, over 140 frames. The two waits
    // below add up to 70 + 110 = 180, so the move has been over for 40 frames when the vehicle is
    // set to be held still.
    EV_HovercraftMoveTurn(kEv0008CraftLow.x, kEv0008CraftLow.y, kEv0008CraftLow.z, 512, 20480, 8960, 140,
                          kEv0008JetsOn);
    CameraCut(kEased, kEv0008Camera[0]);
    CameraGo(kLinear, 70, kEv0008Camera[1]);
    EV_PlaySoundSlot(3, 1112, 1800);
    EV_SoundSlotVolume(3, 115, 0);
    EV_Wait(70);

    // The smoke is not attached to the vehicle, so it is moved by hand partway through the
    // descent, 8 units down from y 150 to 142.
    Ev0008PlaceAt(Ev0008Slot(g_ev0008Smoke1), kSmoke1Lower);
    CameraGo(kLinear, 110, kEv0008Camera[2]);
    EV_PlaySE(25, -20, 0, 0);
    EV_Wait(110);
    EV_PlaySE(25, -20, 0, 0);
    EV_SoundSlotVolume(3, 80, 0);
    EV_HovercraftSetMode(kEv0008CraftHeld);
    EV_Wait(10);
    CameraGo(kLinear, 80, kEv0008Camera[3]);
    EV_Wait(80);
}

void Victory() {
    Task* torvo = TorvoTask();
    CameraCut(kEased, kEv0008Camera[4]);
    CameraGo(kLinear, 80, kEv0008Camera[5]);
    SetKipoAndGem();
    EV_Wait(1);
    Task* kipo = Ev0008Kipo();
    EV_QueueAction(Ev0008Gem(), GemFirst32(), &g_ev0008GemList, 1.0f, kLoop, 1);
    EV_QueueAction(kipo, Ev0008K(1, 32), Ev0008KipoTexList(), 1.0f, kLoop, 1);
    EV_MoveToPointEx(kipo, kEv0008KipoWalkTo.x, kEv0008KipoWalkTo.y, kEv0008KipoWalkTo.z, 0.4f, 0.06f);
    EV_Wait(1);
    // The gem now follows Kipo with no time limit. Only EV_StopEntityMovers in Hands ends this,
    // and it must do so before a hand takes the gem.
    EV_CarryEntity(Ev0008Gem(), 0.0f, 0.0f, 0.0f, kEventMoverEndless, kipo);

    SetAction(torvo, Ev0008T(5), TorvoTexList(), 0.5f, kLoop, 8);
    Ev0008Says(torvo, kEv0008LipsTorvo, 442, 0);
    // The motion that plays once is followed by a looping one, so the queue ends on something that
    // repeats. The other one-shot motions of Torvo and Kipo in this scene are queued the same way.
    EV_QueueAction(torvo, Ev0008T(2), TorvoTexList(), 0.5f, kOnce, 4);
    EV_QueueAction(torvo, Ev0008T(5), TorvoTexList(), 0.5f, kLoop, 8);
    EV_Wait(20);
    EV_StopMouth(torvo);
    EV_ClearActions(Ev0008Craft());
    EV_MsgClose();
    // No later beat makes smoke, so on a full run the drops in Ev0008End find these two words
    // already dealt with.
    Drop(&g_ev0008Smoke1);
    Drop(&g_ev0008Smoke2);

    CameraCut(kEased, kEv0008Camera[6]);
    // The cry is a push in and back out along z: 1000 to 1005 over 20 frames, a 5-frame hold, a
    // jolt to 1008 in 3 frames, then back through 1005 to 1000. The bands, the sound and the voice
    // start with the jolt, so these waits must be tuned together.
    CameraGo(kEased, 20, kEv0008Camera[7]);
    EV_Wait(25);
    CameraGo(kLinear, 3, kEv0008Camera[8]);
    MakeBand(&g_band1, kBand1);
    MakeBand(&g_band2, kBand2);
    EV_ScreenPolygonFade(Ev0008Slot(g_band1), kBand1Alpha, 6);
    EV_ScreenPolygonFade(Ev0008Slot(g_band2), kBand2Alpha, 6);
    Ev0008Line(1);
    EV_PlaySE(1333, 128, 0, 0);
    EV_PlayVoice(443);
    EV_Wait(10);
    CameraGo(kLinear, 2, kEv0008Camera[7]);
    EV_Wait(2);
    CameraGo(kLinear, 10, kEv0008Camera[6]);
    EV_ScreenPolygonFade(Ev0008Slot(g_band1), 0, 16);
    EV_ScreenPolygonFade(Ev0008Slot(g_band2), 0, 16);
    EV_Wait(14);
    Drop(&g_band1);
    Drop(&g_band2);
}

// Hand 3 takes the gem from Kipo and brings it to the vehicle, where hand 1 takes over. Each time,
// the gem's old mover is stopped before the next carry starts, otherwise two movers would set its
// position at once. The beat ends with the three hands gone and the gem at kGemByCraft, where
// Feeding expects it.
void Hands() {
    Task* torvo = TorvoTask();
    Task* kipo = Ev0008Kipo();
    SetBGM(kEv0008GrauvikTheme);
    EV_PlaySoundSlot(1, 1334, 1800);
    EV_SoundSlotVolume(1, 110, 0);
    EV_SoundSlotPan(1, 20, 0);
    Keep(&g_hand1, EV_CreateGrabHand(kHand1Start.x, kHand1Start.y, kHand1Start.z, 0, 0, 0));
    Keep(&g_hand2, EV_CreateGrabHand(kHand2Start.x, kHand2Start.y, kHand2Start.z, 0, 0, 0));
    EV_GrabHandSetSpeed(Ev0008Slot(g_hand1), kHandSpeed, kHandSpeed);
    EV_GrabHandSetSpeed(Ev0008Slot(g_hand2), kHandSpeed, kHandSpeed);
    SetAction(torvo, Ev0008T(5), TorvoTexList(), 0.4f, kLoop, 4);
    CameraCut(kEased, kEv0008Camera[9]);
    CameraGo(kLinear, 20, kEv0008Camera[10]);
    MoveFromTo(Ev0008Slot(g_hand1), kHand1Start, kHand1Reach, 25);
    MoveFromTo(Ev0008Slot(g_hand2), kHand2Start, kHand1Start, 25);
    // The snapping also serves as the wait for the reach. Three snaps of 6 frames and a last one
    // of 4 make 22 of the 25 frames, so the third hand appears just before hand 1 arrives.
    for (int32_t snap = 0; snap < 4; ++snap)
        Ev0008Snap(Ev0008Slot(g_hand1), snap < 3 ? 3 : 1);

    Keep(&g_hand3, EV_CreateGrabHand(kHand3.x, kHand3.y, kHand3.z, kHand3.ax, kHand3.ay, kHand3.az));
    CameraCut(kLinear, kHand3);
    MoveFromTo(Ev0008Slot(g_hand3), {kHand3.x, kHand3.y, kHand3.z}, kHand3Down, 7);
    EV_SoundSlotVolume(1, 100, 0);
    EV_SoundSlotPan(1, -20, 0);
    EV_SoundSlotPitch(1, -1214, 0);
    CameraCut(kEased, kEv0008Camera[10]);
    CameraGo(kLinear, 20, kEv0008Camera[11]);
    Ev0008Snap(Ev0008Slot(g_hand1), 3);
    EV_PlaySE(1335, 118, 0, 0);
    StartVibration(0, 2);
    SetAction(torvo, Ev0008T(6), TorvoTexList(), 0.5f, kLoop, 1);
    SetAction(kipo, Ev0008K(5, 44), Ev0008KipoTexList(), 1.2f, kOnce, 1);
    EV_QueueAction(kipo, Ev0008K(2, 26), Ev0008KipoTexList(), 1.2f, kOnce, 1);
    EV_QueueAction(kipo, Ev0008K(3, 5), Ev0008KipoTexList(), 1.2f, kLoop, 1);
    CameraGo(kLinear, 15, kEv0008Camera[12]);
    EV_SoundSlotVolume(1, 95, 0);
    EV_SoundSlotPan(1, -20, 0);
    EV_SoundSlotPitch(1, 1214, 0);
    EV_Wait(1);
    EV_SoundSlotPitch(1, -1214, 110);
    SetAction(torvo, Ev0008T(3), TorvoTexList(), 0.4f, kOnce, 4);
    EV_QueueAction(torvo, Ev0008T(5), TorvoTexList(), 0.4f, kLoop, 4);
    // Seven modes of 2 frames each make 14, and with the single frame waited above they fill the
    // 15 frames of the camera move. The two opens in a row keep the hand open for 4 frames, which
    // breaks the even rhythm.
    constexpr int32_t kSnaps[] = {kGrabHandOpen, kGrabHandClose, kGrabHandOpen, kGrabHandClose,
                                  kGrabHandOpen, kGrabHandOpen,  kGrabHandClose};
    for (int32_t mode : kSnaps) {
        EV_GrabHandSetMode(Ev0008Slot(g_hand1), mode);
        EV_Wait(2);
    }

    CameraGo(kLinear, 20, kEv0008Camera[12]);
    EV_PlayVoice(444);
    SetAction(torvo, Ev0008T(5), TorvoTexList(), 0.4f, kLoop, 4);
    Task* gem = Ev0008Gem();
    EV_StopEntityMovers(gem);
    SetAction(gem, Gem5(), &g_ev0008GemList, 1.0f, kLoop, 1);
    MoveFromTo(Ev0008Slot(g_hand3), kHand3Down, kHand3ByCraft, 40);
    // The carry lasts 50 frames and the hand's move 40, so the gem is still held when the hand
    // arrives. The wait for the voice plus 40 frames lets the move finish even if the voice ends
    // at once.
    EV_CarryEntity(gem, kGemOnHand3.x, kGemOnHand3.y, kGemOnHand3.z, 50, Ev0008Slot(g_hand3));
    EV_WaitVoice();
    EV_Wait(40);

    EV_StopEntityMovers(gem);
    MoveFromTo(Ev0008Slot(g_hand1), kHand1Reach, kHand1Start, 45);
    MoveFromTo(Ev0008Slot(g_hand2), kHand1Start, kHand2Start, 45);
    // Same rule as for the third hand: the hand moves for 45 frames, the carry lasts 50, and the
    // wait of 50 covers both before the movers are stopped and the hands dropped.
    EV_CarryEntity(gem, kGemOnHand1.x, kGemOnHand1.y, kGemOnHand1.z, 50, Ev0008Slot(g_hand1));
    CameraGo(kLinear, 30, kEv0008Camera[13]);
    EV_Wait(50);
    EV_StopEntityMovers(gem);
    EV_MsgClose();
    Drop(&g_hand1);
    Drop(&g_hand2);

    Task* hand3 = Ev0008Slot(g_hand3);
    Ev0008PlaceAt(hand3, kHand3ByCraft);
    // The hand sinks 29 units while turning half round. The end yaw is 0x8000 + 0x8000 = 0x10000,
    // the same heading as 0 but written half a turn above the start. The waits up to its drop come
    // to 5 + 2 + 30 + 100 = 137 frames, past the 120 of the move.
    EV_MoveTurnEntity(hand3, kHand3ByCraft.x, kHand3ByCraft.y, kHand3ByCraft.z, kHand3Sunk.x, kHand3Sunk.y,
                      kHand3Sunk.z, kHand3.ax, kHand3.ay, kHand3.az, kHand3.ax, kHand3.ay + 0x8000, kHand3.az,
                      120);
    Ev0008CraftPlays(Ev0008H(33), 1.1f, kLoop, 0);
    EV_SetAngle(torvo, kEv0008TorvoFacing.ax, kEv0008TorvoFacing.ay, kEv0008TorvoFacing.az);
    // Takes back the pitch of 512 and the roll of 8960 from the landing, so the vehicle is level
    // again, and brings its yaw from 20480 to -12288. It takes a single frame and coincides with a
    // camera cut, so no turn is seen.
    EV_HovercraftTurnBy(-512, -0x8000, -8960, 1, kEv0008JetsOn);
    CameraCut(kLinear, kEv0008Camera[14]);
    EV_SoundSlotVolume(1, 70, 0);
    EV_SoundSlotPan(1, -20, 0);
    EV_SoundSlotPitch(1, -1440, 0);
    EV_Wait(5);
    EV_HovercraftSetMode(kEv0008CraftHeld);
    EV_Wait(2);
    EV_QueueAction(gem, GemSecond32(), &g_ev0008GemList, 1.08f, kLoop, 0);
    // Sets the gem exactly where Feeding's move begins, with zero angles, whatever the carry left
    // behind. Without this the gem would jump when that move starts.
    Ev0008PlaceAt(gem, kGemByCraft);
    EV_SetAngle(gem, 0, 0, 0);
    CameraGo(kEased, 100, kEv0008Camera[15]);
    EV_Wait(30);
    EV_PlaySE(1336, 128, 0, 0);
    EV_Wait(100);
    Drop(&g_hand3);
}

// The small creature comes in and melts away beneath the vehicle, the gem drops to it, and a flash
// hides its exchange for the grown one. It leaves the grown creature, its looping sound in slot 2
// and an empty fade word for Plans.
void Ev0008Feeding() {
    Task* torvo = TorvoTask();
    SetAction(torvo, Ev0008T(5), TorvoTexList(), 0.8f, kLoop, 8);
    EV_StopSoundSlot(1);
    CameraCut(kLinear, kEv0008Camera[16]);
    CameraGo(kEased, 90, kEv0008Camera[17]);
    EV_PlayVoice(445);
    Ev0008Line(2);
    EV_Wait(1);
    EV_WaitVoice();
    EV_Wait(20);

    EV_CreateNyru(kEv0008Creature.x, kEv0008Creature.y, kEv0008Creature.z, kEv0008Creature.ax,
                  kEv0008Creature.ay, kEv0008Creature.az, kEv0008CreatureFrames);
    EV_Wait(1);
    EV_NyruStand();
    EV_NyruMoveTo(kCreatureNear.x, kCreatureNear.y, kCreatureNear.z, 60);
    CameraCut(kLinear, kEv0008Camera[18]);
    EV_PlayVoice(446);
    Ev0008Line(3);
    CameraGo(kEased, 50, kEv0008Camera[19]);
    EV_Wait(50);
    EV_MsgClose();

    EV_NyruMoveTo(kCreatureUnder.x, kCreatureUnder.y, kCreatureUnder.z, 90);
    CameraCut(kLinear, kEv0008Camera[20]);
    CameraGo(kLinear, 70, kEv0008Camera[21]);
    EV_Wait(70);
    EV_MsgClose();
    CameraCut(kEased, kEv0008Camera[22]);
    CameraGo(kEased, 110, kEv0008Camera[23]);
    EV_NyruMelt();
    EV_Wait(120);

    CameraCut(kEased, kEv0008Camera[24]);
    CameraGo(kEased, 12, kEv0008Camera[16]);
    EV_PlayVoice(447);
    Ev0008Line(4);
    EV_Wait(30);
    Ev0008Line(5);
    EV_Wait(40);
    EV_MsgClose();

    CameraCut(kEased, kEv0008Camera[25]);
    CameraGo(kEased, 80, kEv0008Camera[14]);
    Ev0008CraftPlays(Ev0008H(50), 1.0f, kOnce, 8);
    // The fall takes 55 frames. The gem is freed after 50 + 8 = 58, so it has arrived by then, and
    // the light rays that start at frame 50 cover the moment it vanishes. Shortening either wait
    // could make it disappear in mid-air.
    EV_MoveTurnEntity(Ev0008Gem(), kGemByCraft.x, kGemByCraft.y, kGemByCraft.z, kGemAtCreature.x,
                      kGemAtCreature.y, kGemAtCreature.z, 0, 0, 0, 0, 0x4000, 0x3000, 55);
    EV_Wait(50);

    EV_CreateLightRays(kCreatureUnder.x, kCreatureUnder.y, kCreatureUnder.z, 3, 10, 0.4f, 2.0f, kCreatureRays,
                       0);
    EV_Wait(8);
    EV_FreeObject(&g_ev0008Gem);
    EV_NyruRise();
    EV_PlaySE(1338, 128, 0, 0);
    Keep(&g_ev0008Fade, EV_CreateFade(0.04f, 0.04f, 1.0f, 0.85f, 1.0f));
    EV_Wait(20);

    // The small and the grown creature are separate objects. The exchange happens 20 frames into
    // the flash, at the same point and with the same angles, so that it looks like growth. Keep it
    // before the camera cut and before the fade turns back.
    EV_DeleteNyru();
    EV_CreateNyruD(kCreatureUnder.x, kCreatureUnder.y, kCreatureUnder.z, kEv0008Creature.ax,
                   kEv0008Creature.ay, kEv0008Creature.az, kEv0008CreatureFrames);
    EV_Wait(1);
    EV_NyruDStand();
    EV_Wait(1);
    EV_NyruDMelt();
    EV_Wait(1);
    EV_NyruDSetMotionSpeed(0.3f);
    CameraCut(kEased, kEv0008Camera[26]);
    CameraGo(kEased, 100, kEv0008Camera[27]);
    EV_PlaySoundSlot(2, 1337, 1800);
    EV_SoundSlotVolume(2, -25, 0);
    EV_Wait(30);
    EV_DeleteLightRays();
    // A negative step takes the flash away again. At 0.02 a frame, the 110 frames below allow for
    // 2.2, more than a full range of 1, so the fade is gone before it is dropped.
    EV_SetFadeStep(Ev0008Slot(g_ev0008Fade), -0.02f);
    EV_Wait(110);
    Drop(&g_ev0008Fade);
}

void Plans() {
    Task* torvo = TorvoTask();
    Ev0008CraftPlays(Ev0008H(60), 1.0f, kOnce, 8);
    Ev0008CraftPlays(Ev0008H(30), 1.2f, kLoop, 8);
    CameraCut(kEased, kEv0008Camera[28]);
    EV_PlayVoice(448);
    Ev0008Line(6);
    CameraGo(kEased, 40, kEv0008Camera[29]);
    EV_WaitVoice();
    EV_MsgClose();

    EV_HovercraftTurnBy(0, 0x4300, 0, 80, kEv0008JetsOn);
    EV_Wait(2);
    CameraCut(kEased, kEv0008Camera[30]);
    CameraGo(kLinear, 160, kEv0008Camera[31]);
    EV_PlayVoice(449);
    Ev0008CraftPlays(Ev0008H(30), 0.75f, kLoop, 0);
    Ev0008Line(7);
    EV_Wait(80);
    // Holding the vehicle still has to wait until its turn is over: the turn takes 80 frames and 2
    // + 80 = 82 have passed here.
    EV_HovercraftSetMode(kEv0008CraftHeld);
    EV_Wait(2);

    CameraCut(kLinear, kEv0008Camera[32]);
    CameraGo(kEased, 120, kEv0008Camera[33]);
    EV_PlayVoice(450);
    Ev0008Line(8);
    EV_WaitVoice();
    CameraCut(kEased, kEv0008Camera[34]);
    CameraGo(kEased, 180, kEv0008Camera[35]);
    EV_PlayVoice(451);
    Ev0008Line(9);
    EV_Wait(60);
    Ev0008Line(10);
    EV_Wait(30);
    EV_WaitVoice();
    EV_PlayVoice(452);
    EV_HovercraftSetMode(kEv0008CraftHeld);
    EV_Wait(2);
    Ev0008CraftPlays(Ev0008H(60, 1), 1.0f, kLoop, 0);
    Ev0008Line(11);
    EV_WaitVoice();

    CameraCut(kEased, kEv0008Camera[36]);
    CameraGo(kEased, 100, kEv0008Camera[37]);
    EV_PlayVoice(453);
    Ev0008Line(12);
    EV_Wait(130);
    Ev0008Line(13);
    EV_Wait(20);
    Ev0008CraftPlays(Ev0008H(30, 1), 0.9f, kOnce, 8);
    Ev0008CraftPlays(Ev0008H(30), 1.0f, kLoop, 8);
    EV_WaitVoice();
    Ev0008CraftPlays(Ev0008H(60, 1), 1.3f, kLoop, 0);

    CameraCut(kEased, kEv0008Camera[38]);
    EV_PlayVoice(454);
    Ev0008Line(14);
    // Poses 38 and 39 share one position, so turning alone is enough. The pitch goes from -637 to
    // 866, a tilt upwards of about 8 degrees, as the vehicle gets ready to leave.
    EV_CameraTurn(kEased, 80, kEv0008Camera[39].ax, kEv0008Camera[39].ay, kEv0008Camera[39].az);
    EV_Wait(30);
    EV_HovercraftTurnBy(0, -8192, 0, 60, 0);
    EV_Wait(3);
    EV_WaitVoice();
    EV_MsgClose();
    EV_Wait(3);
    EV_ClearActions(Ev0008Craft());
    Ev0008CraftPlays(Ev0008H(40), 1.0f, kOnce, 0);
    EV_Wait(8);

    CameraCut(kEased, kEv0008Camera[40]);
    CameraGo(kLinear, 30, kEv0008Camera[41]);
    EV_Wait(30);
    Ev0008CraftPlays(Ev0008H(60, 1), 1.3f, kLoop, 0);
    CameraCut(kEased, kEv0008Camera[42]);
    CameraMoveTo(kEased, 30, kEv0008Camera[43]);
    EV_CreateLightRays(kRaysAtCraft.x, kRaysAtCraft.y, kRaysAtCraft.z, 4, 6, 0.8f, 2.5f, kCraftRays, 0);
    SetAction(torvo, Ev0008T(4), TorvoTexList(), 0.7f, kOnce, 0);
    EV_QueueAction(torvo, Ev0008T(5), TorvoTexList(), 0.9f, kLoop, 0);
    // The vehicle is not flown out of sight. It and the grown creature are deleted 5 + 30 + 20 =
    // 55 frames into this flash, and only then does the fade step turn negative to show the empty
    // water. Deleting them sooner risks a visible pop.
    Keep(&g_ev0008Fade, EV_CreateFade(0.1f, 0.05f, 1.0f, 1.0f, 0.9f));
    EV_Wait(5);
    EV_PlaySE(1339, 120, 0, 0);
    EV_Wait(30);
    EV_DeleteLightRays();
    CameraGo(kEased, 80, kEv0008Camera[44]);
    EV_Wait(20);
    EV_DeleteHovercraft();
    EV_DeleteNyruD();
    EV_SetFadeStep(Ev0008Slot(g_ev0008Fade), -0.04f);
    EV_Wait(50);
    Drop(&g_ev0008Fade);
    EV_Wait(10);
    EV_StopSoundSlot(2);
}

void Resolve() {
    Task* torvo = TorvoTask();
    Task* kipo = Ev0008Kipo();
    CameraCut(kEased, kEv0008Camera[45]);
    // Kipo was last moved by the walk in Victory, so he is put back on his starting spot before
    // running the 35 units to z 990. The camera has just cut, which hides the jump.
    Place(kipo, kEv0008KipoTurned);
    CameraGo(kEased, 110, kEv0008Camera[46]);
    SetAction(torvo, TorvoAction(kEv0008TorvoRun), TorvoTexList(), 1.0f, kLoop, 1);
    SetAction(kipo, Ev0008KipoAction(kEv0008KipoRun), Ev0008KipoTexList(), 1.0f, kLoop, 1);
    EV_MoveToPointEx(torvo, kTorvoWalkTo.x, kTorvoWalkTo.y, kTorvoWalkTo.z, 1.0f, 0.1f);
    EV_MoveToPointEx(kipo, kKipoWalkBack.x, kKipoWalkBack.y, kKipoWalkBack.z, 1.0f, 0.1f);
    // The waits run one after the other, so together they last as long as the slower runner. If
    // Kipo has already arrived, the second has nothing left to wait for.
    EV_WaitMove(torvo);
    EV_WaitMove(kipo);
    SetAction(torvo, Ev0008T(5), TorvoTexList(), 0.5f, kLoop, 4);
    SetAction(kipo, Ev0008KipoAction(kEv0008KipoWorried), Ev0008KipoTexList(), 1.0f, kLoop, 1);
    EV_Wait(20);

    // Both poses repeat the end points of the runs, so only the yaws change. Torvo's 0x4000 and
    // Kipo's 0xC000 are half a turn apart, which makes the two face each other. Change the walk
    // targets and these poses together.
    Place(torvo, kTorvoToKipo);
    Place(kipo, kEv0008KipoBack);
    CameraCut(kEased, kEv0008Camera[47]);
    Ev0008Says(kipo, kEv0008LipsKipo, 455, 15);
    EV_Wait(10);
    CameraGo(kEased, 80, kEv0008Camera[48]);
    Ev0008Says(kipo, kLipsKipoNext, 456, 16);
    EV_WaitVoice();
    EV_StopMouth(kipo);
    Ev0008Says(torvo, kEv0008LipsTorvo, 457, 17);
    EV_WaitVoice();
    EV_StopMouth(torvo);
    EV_MsgClose();

    Place(torvo, kEv0008TorvoAway);
    CameraCut(kEased, kEv0008Camera[49]);
    EV_CameraTurn(kEased, 140, kEv0008Camera[50].ax, kEv0008Camera[50].ay, kEv0008Camera[50].az);
    Ev0008Says(kipo, kEv0008LipsKipo, 458, 18);
    EV_WaitVoice();
    // Kipo goes straight into his next words with a new mouth text, so his mouth is stopped just
    // once, after the last voice.
    Ev0008Says(kipo, kLipsKipoNext, 459, 19);
    EV_WaitVoice();
    EV_StopMouth(kipo);
    EV_Wait(40);
    EV_StopMovers();
}

// Assumes nothing about how far the beats got. On a full run the gem, both creatures, the vehicle,
// the rays, the fade, the hands, the smoke and the bands are already gone, yet all are released
// again here. A new object or handle in any beat needs its release added to this function.
void Ev0008End() {
    EV_CameraEnd();
    EV_ControlOn();
    EV_StopSoundSlot(2);
    EV_FreeSoundSlots();
    EV_ResetCharacter(kTorvo);
    EV_StopMovers();
    EV_DeleteCharacter(kEv0008KipoSlot);
    EV_DeleteHovercraft();
    EV_FreeObject(&g_ev0008Gem);
    EV_DeleteNyru();
    EV_DeleteNyruD();
    EV_DeleteLightRays();
    Drop(&g_ev0008Fade);
    EV_StopVoice();
    // Comes after the reset and after the movers are stopped, so that nothing left from the scene
    // pulls Torvo away from the place where play resumes.
    Place(TorvoTask(), kEv0008TorvoResume);
    for (TaskHandle* word :
         {&g_hand1, &g_hand2, &g_hand3, &g_ev0008Smoke1, &g_ev0008Smoke2, &g_band1, &g_band2})
        Drop(word);
}

// The beats run in order and each needs what the earlier ones left: Victory uses the Kipo and gem
// made in Landing, and Plans the creature and sound from Feeding. They cannot be swapped or run
// alone. Any phase other than these two does nothing.
void ev0008_Main(int32_t phase) {
    if (phase == kEventPhasePlay) {
        Landing();
        Victory();
        Hands();
        Ev0008Feeding();
        Plans();
        Resolve();
    } else if (phase == kEventPhaseEnd) {
        Ev0008End();
    }
}

} // namespace

// A const object at namespace scope has internal linkage in C++, so without this declaration the
// header below could not be reached from other source files. It is also the only way to the main
// function and texture table, which the unnamed namespace hides.
extern const EventHeader Event0008Header;
const EventHeader Event0008Header = {ev0008_Main, kEv0008Texlists};
