#include "content/modules.h"

#include "content/bremmockart.h"
#include "content/cartcourse.h"
#include "content/characterlooks.h"
#include "content/city.h"
#include "content/citypeople.h"
#include "content/drummet.h"
#include "content/effectsprites.h"
#include "content/emblemart.h"
#include "content/entrancesprites.h"
#include "content/finalbattletex.h"
#include "content/fortress.h"
#include "content/fortressinside.h"
#include "content/gardenadart.h"
#include "content/gardenlands.h"
#include "content/hudart.h"
#include "content/jungle.h"
#include "content/kaldreth.h"
#include "content/kessikart.h"
#include "content/kipoeventart.h"
#include "content/lirraeventart.h"
#include "content/lumbrio.h"
#include "content/marketscenery.h"
#include "content/modelkit.h"
#include "content/nyru4art.h"
#include "content/nyru6art.h"
#include "content/nyruart.h"
#include "content/odekakeart.h"
#include "content/okkavanart.h"
#include "content/past.h"
#include "content/pomiplaythings.h"
#include "content/pomitextures.h"
#include "content/pompell.h"
#include "content/q407mk2bosstex.h"
#include "content/q407mk2deck.h"
#include "content/q408eventart.h"
#include "content/raceprops.h"
#include "content/rastovin.h"
#include "content/registration.h"
#include "content/sandboardart.h"
#include "content/teshvan.h"
#include "content/thimbray.h"
#include "content/tolvisk.h"
#include "content/vaskorart.h"
#include "content/vorrasp.h"
#include "content/yorrel.h"
#include "gamestate.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <map>
#include <vector>

namespace {

// The pictures of Brudo's effect list: punch sparks, sparkle, dirt and the hunt display's frames.
constexpr uint32_t kBrudoEffectTextures = 21;

using K = ContentKind;

// Every export with its size: the highest element any reader takes, plus one.
constexpr ContentExport kManifest[] = {
    {"chrmodels", "___LIRRA_ACTIONS", K::kActions, 103},
    {"chrmodels", "___LIRRA_MODELS", K::kModels, 20},
    {"chrmodels", "___LIRRA_MOTIONS", K::kMotions, 10},
    {"chrmodels", "___LIRRA_OBJECTS", K::kObjects, 90},
    {"chrmodels", "___DUNMO_ACTIONS", K::kActions, 100},
    {"chrmodels", "___DUNMO_MODELS", K::kModels, 10},
    {"chrmodels", "___DUNMO_MOTIONS", K::kMotions, 10},
    {"chrmodels", "___DUNMO_OBJECTS", K::kObjects, 118},
    {"chrmodels", "___DUNMO_POINTS", K::kPoints, 4},
    {"chrmodels", "___Q408_ACTIONS", K::kActions, 103},
    {"chrmodels", "___Q408_MATERIALS", K::kMaterials, 8},
    {"chrmodels", "___Q408_MOTIONS", K::kMotions, 25},
    {"chrmodels", "___Q408_OBJECTS", K::kObjects, 61},
    {"chrmodels", "___BRUDO_ACTIONS", K::kActions, 90},
    {"chrmodels", "___BRUDO_MODELS", K::kModels, 70},
    {"chrmodels", "___BRUDO_MOTIONS", K::kMotions, 20},
    {"chrmodels", "___BRUDO_OBJECTS", K::kObjects, 115},
    {"chrmodels", "___KIPO_ACTIONS", K::kActions, 114},
    {"chrmodels", "___KIPO_MODELS", K::kModels, 20},
    {"chrmodels", "___KIPO_MOTIONS", K::kMotions, 101},
    {"chrmodels", "___KIPO_OBJECTS", K::kObjects, 120},
    {"chrmodels", "___TORVO_ACTIONS", K::kActions, 149},
    {"chrmodels", "___TORVO_MODELS", K::kModels, 120},
    {"chrmodels", "___TORVO_MOTIONS", K::kMotions, 120},
    {"chrmodels", "___TORVO_OBJECTS", K::kObjects, 150},

    {"kuv00models", "___KUV00QM00_OBJECTS", K::kObjects, 64},
    {"kuv00models", "___KUV00QM01_OBJECTS", K::kObjects, 395},
    {"kuv00models", "___KUV00QM02_OBJECTS", K::kObjects, 120},
    {"kuv00models", "___KUV00QM03_OBJECTS", K::kObjects, 272},
    {"kuv00models", "___KUV00QM04_OBJECTS", K::kObjects, 84},
    {"kuv00models", "___KUV00QM05_OBJECTS", K::kObjects, 64},
    {"kuv00models", "___KUV00_TEXLISTS", K::kTexLists, 10},
    {"kuv00models", "___LANDTABLEQM", K::kLands, 6},
    {"kuv00models", "___MODEL_QM_PEOPLE_MOTIONS", K::kMotions, 42},
    {"kuv00models", "___MODEL_QM_PEOPLE_OBJECTS", K::kObjects, 26},

    {"kuv01models", "___KUV01FK00_OBJECTS", K::kObjects, 64},
    {"kuv01models", "___KUV01FK01_OBJECTS", K::kObjects, 64},
    {"kuv01models", "___KUV01FK02_OBJECTS", K::kObjects, 64},
    {"kuv01models", "___KUV01FK03_OBJECTS", K::kObjects, 64},
    {"kuv01models", "___KUV01FK04_OBJECTS", K::kObjects, 64},
    {"kuv01models", "___KUV01FK05_OBJECTS", K::kObjects, 64},
    {"kuv01models", "___KUV01_ACTIONS", K::kActions, 32},
    {"kuv01models", "___KUV01_CACTIONS", K::kPairs, 8},
    {"kuv01models", "___KUV01_MODELS", K::kModels, 32},
    {"kuv01models", "___KUV01_MOTIONS", K::kMotions, 32},
    {"kuv01models", "___KUV01_OBJECTS", K::kObjects, 75},
    {"kuv01models", "___KUV01_POINTS", K::kPoints, 8},
    {"kuv01models", "___KUV01_TEXLISTS", K::kTexLists, 40},
    {"kuv01models", "___LANDTABLEFK", K::kLands, 7},

    {"kuv01Cmodels", "___KUV01C_ACTIONS", K::kActions, 16},
    {"kuv01Cmodels", "___KUV01C_CACTIONS", K::kPairs, 8},
    {"kuv01Cmodels", "___KUV01C_MODELS", K::kModels, 26},
    {"kuv01Cmodels", "___KUV01C_MOTIONS", K::kMotions, 7},
    {"kuv01Cmodels", "___KUV01C_OBJECTS", K::kObjects, 50},
    {"kuv01Cmodels", "___KUV01C_TEXLISTS", K::kTexLists, 22},
    {"kuv01Cmodels", "___KUV01FK30_OBJECTS", K::kObjects, 64},
    {"kuv01Cmodels", "___KUV01FK31_OBJECTS", K::kObjects, 64},
    {"kuv01Cmodels", "___KUV01FK32_OBJECTS", K::kObjects, 64},
    {"kuv01Cmodels", "___KUV01FK33_OBJECTS", K::kObjects, 64},
    {"kuv01Cmodels", "___KUV01FK34_OBJECTS", K::kObjects, 64},
    {"kuv01Cmodels", "___KUV01FK35_OBJECTS", K::kObjects, 64},
    {"kuv01Cmodels", "___LANDTABLEFK", K::kLands, 6},

    {"kuv02models", "___KUV02JD00_OBJECTS", K::kObjects, 227},
    {"kuv02models", "___KUV02JD01_OBJECTS", K::kObjects, 117},
    {"kuv02models", "___KUV02JD02_OBJECTS", K::kObjects, 140},
    {"kuv02models", "___KUV02JD03_OBJECTS", K::kObjects, 64},
    {"kuv02models", "___LANDTABLEJD", K::kLands, 4},
    {"kuv02models", "___KUV02_OBJECTS", K::kObjects, 140},
    {"kuv02models", "___KUV02_MOTIONS", K::kMotions, 16},
    {"kuv02models", "___KUV02_MODELS", K::kModels, 23},
    {"kuv02models", "___KUV02_ACTIONS", K::kActions, 54},
    {"kuv02models", "___KUV02_TEXLISTS", K::kTexLists, 42},

    {"kuv03models", "___KUV03PAST00_OBJECTS", K::kObjects, 64},
    {"kuv03models", "___KUV03PAST01_OBJECTS", K::kObjects, 215},
    {"kuv03models", "___KUV03PAST02_OBJECTS", K::kObjects, 213},
    {"kuv03models", "___LANDTABLEPAST", K::kLands, 3},
    {"kuv03models", "___KUV03_OBJECTS", K::kObjects, 38},
    {"kuv03models", "___KUV03_MOTIONS", K::kMotions, 4},
    {"kuv03models", "___KUV03_ACTIONS", K::kActions, 13},
    {"kuv03models", "___KUV03_TEXLISTS", K::kTexLists, 10},

    {"bossnyru0models", "___BOSSNYRU0LAND_OBJECTS", K::kObjects, 16},
    {"bossnyru0models", "___BOSSNYRU0_ACTIONS", K::kActions, 17},
    {"bossnyru0models", "___BOSSNYRU0_OBJECTS", K::kObjects, 35},
    {"bossnyru0models", "___BOSSNYRU0_TEXLISTS", K::kTexLists, 4},
    {"bossnyru0models", "___LANDTABLEBOSSNYRU0", K::kLands, 1},

    {"PomiStgGarden02JD_Daytime", "objLandTableGarden02_Daytime", K::kLand, 1},
    {"PomiStgGarden02JD_Daytime", "stg_garden02_jd_objects", K::kObjects, 32},
    {"PomiStgGarden02JD_Daytime", "stg_garden02_jd_vertuvs", K::kUvArrays, 3},
    {"PomiStgGarden02JD_Daytime", "texlist_garden02jd_daytime", K::kTexList, 1},
    {"PomiStgGarden02JD_Evening", "objLandTableGarden02_Evening", K::kLand, 1},
    {"PomiStgGarden02JD_Evening", "stg_garden02_jd_objects", K::kObjects, 32},
    {"PomiStgGarden02JD_Evening", "stg_garden02_jd_vertuvs", K::kUvArrays, 3},
    {"PomiStgGarden02JD_Evening", "texlist_garden02jd_evening", K::kTexList, 1},
    {"PomiStgGarden02JD_Night", "objLandTableGarden02_Night", K::kLand, 1},
    {"PomiStgGarden02JD_Night", "stg_garden02_jd_objects", K::kObjects, 32},
    {"PomiStgGarden02JD_Night", "stg_garden02_jd_vertuvs", K::kUvArrays, 3},
    {"PomiStgGarden02JD_Night", "texlist_garden02jd_night", K::kTexList, 1},
};

// A character's figure and the elements of its objects table that hold something else.
struct Override {
    int32_t element;
    int32_t nodes; // 1: a separate model; more: a separate figure of that many nodes; below 0: the effect
                   // models below
};

// An effect model its user scales: a box from -1 to 1 on every axis (Lirra's impact ring).
constexpr int32_t kUnitBox = -1;
// Q408's shot effects, scaled by their users: the muzzle ring, a hoop of radius 1 facing along x, and the
// trail, a bar one unit long and wide along x, centred on the segment.
constexpr int32_t kMuzzleRing = -2;
constexpr int32_t kTrailBar = -3;
constexpr int32_t kMuzzleRingSegments = 8;
// Kipo's board (his object 71): a flat deck, long along x, its top at the board task's position.
constexpr int32_t kBoardDeck = -4;
constexpr VECTOR kBoardDeckHalf{7.0f, 0.4f, 2.6f};
constexpr uint32_t kBoardDeckColour = 0xFFE0C020u;
// The fight floor piece: 120 across and 4 deep.
constexpr VECTOR kFightFloorHalf{60.0f, 2.0f, 60.0f};

struct CharacterDesc {
    int32_t id;
    const char* prefix; // "___TORVO"
    int32_t nodes;
    uint32_t colour;
    std::vector<Override> overrides;
    std::vector<int32_t> formActions; // actions on the 74-node form
    std::vector<int32_t> oneNodeActions;
    FigureLimbs limbs = FigureLimbs::kArmsThenLegs;
};

const std::vector<CharacterDesc>& Characters() {
    static const std::vector<CharacterDesc> descs = {
        // The parts the player relinks by upgrade (hosts 6, 14, 19, 62 and what goes behind them) are
        // models of their own, so that relinking never touches the figure.
        {0,
         "___TORVO",
         73,
         0xFF3050E0u,
         {{22, 74},
          {64, 1},
          {65, 1},
          {3, 1},
          {5, 1},
          {6, 1},
          {14, 1},
          {15, 1},
          {19, 1},
          {20, 1},
          {58, 1},
          {60, 1},
          {62, 1},
          {63, 1},
          {54, 73},
          {56, 1},
          {57, 1},
          {72, 1}},
         {14},
         {21, 142}},
        // The parts Kipo relinks (hosts 28, 31, 48, 51 and what goes behind them, the welded parts 60 to
        // 65, the mouth's attachment points and trees 66 to 70) are models of their own, so that relinking
        // never touches the figure; 71 is his board.
        {2,
         "___KIPO",
         68,
         0xFFF0B020u,
         {{1, 68}, {28, 1}, {31, 1}, {32, 1}, {34, 1}, {48, 1}, {51, 1},
          {52, 1}, {54, 1}, {60, 1}, {61, 1}, {62, 1}, {63, 1}, {64, 1},
          {65, 1}, {66, 1}, {67, 1}, {68, 1}, {69, 1}, {70, 1}, {71, kBoardDeck}},
         {},
         {65}},
        // Element 1 is the curled form's tree (his head part sways on both trees); 46 and 47 are the dash
        // flash and the charge glow; the mouth's attachment point and trees (54 to 56) are models of their
        // own, so that linking the mouth never changes the figure his motions are made for.
        {3, "___BRUDO", 73, 0xFFD03030u, {{1, 74}, {46, 1}, {47, 1}, {54, 1}, {55, 1}, {56, 1}}, {61}, {62}},
        // Element 29 is the hammer's impact ring, a model of its own that the ring scales; the mouth's
        // attachment point and trees (30 to 32) are models of their own; element 38 is the two-node
        // Thunkel hammer that takes the place of the hammer (37 and its head) beside node 36.
        {5, "___LIRRA", 78, 0xFFF080C0u, {{29, kUnitBox}, {30, 1}, {31, 1}, {32, 1}, {38, 2}}, {}, {}},
        // The booster, its flame and the upgrade parts with their hosts (2, 13, 14 to 23) are models of their
        // own: the upgrade relinks the parts behind the hosts, which inside the figure would walk nodes
        // twice. The weapon and the laser sights (actions 50 and 7 to 12) pose one-node models.
        {6,
         "___Q408",
         77,
         0xFF909098u,
         {{2, 1},
          {4, kMuzzleRing},
          {6, kTrailBar},
          {13, 1},
          {14, 1},
          {16, 1},
          {18, 1},
          {20, 1},
          {22, 1},
          {23, 1}},
         {},
         {7, 8, 9, 10, 11, 12, 50}},
        // Elements 42 and 43 are the cast cursor's ring and marker (models of their own).
        {7,
         "___DUNMO",
         73,
         0xFF8050A0u,
         {{19, 1}, {37, 1}, {38, 1}, {39, 1}, {40, 1}, {41, 1}, {42, 1}, {43, 1}},
         {},
         {},
         // His rod hangs on node 58, which this order makes the end of his front arm.
         FigureLimbs::kBackSideFirst},
    };
    return descs;
}

// Textures of a linked list: the common object list reaches the item icons (up to 98), the
// effect list holds one picture per sprite type, the jump panels' lists one each; the rest have four.
// The boss battles' own lists of more or fewer than four textures, which the stage loads from the
// level's row and the battles' models draw with.
struct CountedArchive {
    const char* name;
    uint32_t textures;
};
constexpr CountedArchive kBossListArchives[] = {
    {"BOSS_VASKOR_PILOT", 2},
    {"BOSS_VASKOR_FLAME", 3},
    {"BOSS_VASKOR_JET", kVaskorJetSpriteTextures},
    {"BOSS_VASKOR_GLOW", kVaskorGlowTextures},
    {"BOSS_VASKOR_MISSILE", 1},
    {"BOSS_VASKOR_SKY", 1},
    {"BOSS_BREMMOCK_SKY", 1},
    {"BOSS_BREMMOCK_FLASH", kBremmockFlashFrames},
    {"BOSS_BREMMOCK_TANK", 1},
    {"BOSS_BREMMOCK_PIECE", 1},
    {"OBJ_BREMMOCK_KAZARI", 2},
    {"jvu3mdl", kOkkavanArtModelTextures},
    {"NYRU6", kNyru6BossTextures},
    {"NYRU6_DROPPER", 2},
};

uint32_t LinkedTexListCount(const std::string& archive) {
    for (const CountedArchive& a : kBossListArchives)
        if (archive == a.name) return a.textures;
    if (archive == "OBJ_REGULAR") return kCommonObjectTextures;
    if (archive == kCartSkyArchive) return kCartSkyTextures;
    if (archive == "OBJ_GARDEN") return kGardenObjectTextures;
    if (archive == kDrawingArchive) return kDrawingPictures;
    if (const uint32_t pictures = PomiPictureCount(archive); pictures != 0) return pictures;
    if (const uint32_t pictures = EntrancePictureCount(archive); pictures != 0) return pictures;
    if (archive == "LIGHTBALL") return kLightBallTextures;
    if (archive == "EFF_REGULAR") return kEffectTextures;
    if (archive.rfind("OBJ_JP", 0) == 0) return 1; // the jump panels' digits and flash frames
    // The item effects' frames: barrier shell, thunder spark model and quad, invincibility, sparkle.
    if (archive == "OBJ_BARRIER") return kBarrierFrames;
    if (archive == "OBJ_THUNDER") return kThunderSparkLooks;
    if (archive == "OBJ_THUNDERQ") return kThunderQuadLooks;
    if (archive == "OBJ_KIRAKIRA") return kSparkleFrames;
    if (archive == "OBJ_MUTEKI") return 1;
    if (archive == "OBJ_FLARE") return kFlareTextures;
    if (archive == "KIPO_RACE") return kRaceTextures;
    if (archive == "DUNMO") return kDunmoTextures;
    if (archive == "FISHING") return kFishingTextures;
    if (archive == "Q408BEAM") return kQ408BeamTextures;
    if (archive == "Q408EFFECT") return kQ408EffectTextures;
    if (archive == "Q408TIME") return kQ408TimeTextures;
    if (archive == "JWO_EFF") return kBrudoEffectTextures;
    if (archive == "LIRRA_EFF") return kLirraEffectTextures;
    if (archive == "KLONKET") return kPursuerTextures;
    if (archive == "CON_REGULAR") return kHudTextures;
    if (archive == kTolviskLandArchive) return kTolviskLandTextures;
    if (archive == kTolviskObjectArchive) return kTolviskObjectTextures;
    if (archive == kJungleLandArchive) return kJungleLandTextures;
    if (archive.rfind("texlist_garden02jd_", 0) == 0) return kJungleGardenTextures;
    if (archive == kPastLandArchive) return kPastLandTextures;
    if (archive == kCityLandArchive) return kCityLandTextures;
    if (archive == kFortressLandArchive) return kFortressLandTextures;
    if (archive == kFortressInsideLandArchive) return kFortressInsideLandTextures;
    if (archive == kQ407Mk2DeckArchive) return kQ407Mk2DeckTextures;
    if (archive == kPompellLandArchive) return kPompellLandTextures;
    if (archive == kThimbrayObjectArchive) return kThimbrayLandTextures;
    for (const ThimbraySkyArchive& sky : kThimbraySkyArchives)
        if (archive == sky.name) return sky.textures;
    if (archive == kKaldrethLandArchive) return kKaldrethLandTextures;
    if (archive == kKaldrethLavaArchive) return kLavaFrames;
    if (archive == kVorraspObjectArchive) return kVorraspObjectTextures;
    if (archive == kTeshvanLandArchive) return kTeshvanLandTextures;
    if (archive == kTeshvanSkyArchive) return kTeshvanSkyTextures;
    if (archive == kDrummetObjectArchive) return kDrummetObjectTextures;
    if (archive == kYorrelLandArchive) return kYorrelLandTextures;
    if (archive == kYorrelSprayArchive) return kYorrelSprayTextures;
    if (archive == kYorrelSkyArchive) return kYorrelSkyTextures;
    if (archive == kSandObjectArchive) return kSandObjectTextures;
    if (archive == kSandEffectArchive) return kSandEffectTextures;
    if (archive == kSandFrogArchive) return kSandFrogTextures;
    if (archive == kSandSkyArchive) return kSandSkyTextures;
    if (archive == kLumbrioHallArchive) return kLumbrioHallTextures;
    if (archive == kLumbrioHall8Archive) return kLumbrioHall8Textures;
    if (archive == kLumbrioTableArchive) return kLumbrioTableTextures;
    if (archive == kLumbrioTable2Archive) return kLumbrioTable2Textures;
    if (archive == kLumbrioBallCountArchive) return kLumbrioBallCountTextures;
    if (archive == kTolviskSeaArchive) return kTolviskSeaTextures;
    if (archive == "EMBLEM") return kEmblemTextures;
    if (archive == kOdekakeMenuArchiveJp || archive == kOdekakeMenuArchiveEn) return OdekakeArtPictures;
    if (archive == kGardenAdArchive) return kGardenAdPictures;
    if (archive == kMarketObjectArchive) return kMarketObjectPictures;
    // The race stadium's lists (its land and light board) and its sky.
    if (archive == "OBJ_AL_RACE" || archive == "OBJ_AL_RACE_E") return kRaceStadiumTextures;
    if (archive == "BG_AL_RACE02") return kRaceSkyTextures;
    for (const KipoEventArchive& a : kKipoEventArchives)
        if (archive == a.name) return a.textures;
    if (const uint32_t n = Nyru7ArchiveTextures(archive); n != 0) return n;
    for (const Nyru4Archive& a : kNyru4Archives)
        if (archive == a.name) return a.textures;
    // Level 4's skies and cars.
    if (archive == "bg_rastovin" || archive == "bg_rastovin03") return 2;
    if (archive == "bg_rastovin01") return 5;
    if (archive == "bg_rastovin02") return 10;
    if (archive == "RASTOVIN_CAR") return 20;
    if (archive == kRastovinLandArchive) return kRastovinLandTextures;
    // The city's area lists: their sea strips, texture holds and light panels name these textures.
    if (archive.rfind(kCityAreaArchive, 0) == 0 && archive.size() == sizeof kCityAreaArchive) {
        static constexpr uint32_t kCityAreaTextures[] = {4, 4, 47, 177, 83, 13, 4, 4, 4, 4};
        const size_t area = static_cast<size_t>(archive.back() - '0');
        if (area < std::size(kCityAreaTextures)) return kCityAreaTextures[area];
    }
    // The jungle's skies (acts 0-2) and its sea.
    if (archive == "KUV02_TEX9" || archive == "KUV02_TEX10") return 9;
    if (archive == "KUV02_TEX11") return 6;
    if (archive == "KUV02_TEX38") return 129;
    // The fortress inside's reservoir: the water's frames.
    if (archive == "KUV01C_TEX14") return kFortressWaterFrames;
    // The fortress deck's lists: up to the sea's two pictures.
    for (uint32_t act = 0; act < kFortressDeckLists; ++act)
        if (archive == "KUV01_TEX" + std::to_string(act))
            return kFortressSeaTexture[act] + kFortressSeaLayers;
    return 4;
}

const CharacterDesc* CharacterById(int32_t id) {
    for (const CharacterDesc& c : Characters())
        if (c.id == id) return &c;
    return nullptr;
}

const CharacterDesc* CharacterByExport(const std::string& name) {
    for (const CharacterDesc& c : Characters()) {
        const size_t n = std::strlen(c.prefix);
        if (name.compare(0, n, c.prefix) == 0 && name.size() > n && name[n] == '_') return &c;
    }
    return nullptr;
}

// A body-sized figure is this share of its movement row's height (at the full height the taller ones reach
// into the character select's header), and its whole-body trees (this many nodes or more) have their root
// lowered by the row's centre height: the displays draw a character at its body's centre, so its feet
// stand where the character stands.
constexpr float kBodyFigureShare = 0.7f;
constexpr int32_t kWholeBodyNodes = 60;
constexpr int32_t kFormNodes = 74;

struct FigureSize {
    float height;
    float lowered; // the root's drop below half the height
};

// The per-character figures: the main one, the 74-node form and the one-node model.
struct Figures {
    OBJECT* main = nullptr;
    OBJECT* form = nullptr;
    OBJECT* single = nullptr;
    std::vector<OBJECT*> objects; // the objects table
};

constexpr float kFigureHeight = 16.0f;
// The characters draw themselves under the constant white colour: their figures carry their colours in
// their boxes' corners.
constexpr bool kCharacterCorners = true;
// Character 6's material lists: its glow and fade materials go up to material 6.
constexpr int32_t kQ408ListMaterials = 8;

// Lirra's bird: ten nodes (the wings' seams join nodes 6 to 7 and 8 to 9), small beside her.
constexpr int32_t kBirdNodes = 10;
constexpr float kBirdHeight = 2.5f;
constexpr int32_t kBirdVariant = 5005;

uint32_t Tint(uint32_t argb, int32_t n) {
    return argb ^ (uint32_t(n * 0x1F3D) & 0x003F3F3Fu);
}

// Lirra's hammer (node 37, its head 38 the one child) hangs beside node 36 with the rest of the limb
// after it, so that the Thunkel hammer can take its place without changing the walk's order.
constexpr int32_t kLirraId = 5;
constexpr int32_t kDunmoId = 7;
constexpr int32_t kDunmoHungNodes = 2; // the belt and the rod's tip
void HangLirraHammer(Figures& f) {
    OBJECT* host = TreeNodeAt(f.main, 36);
    OBJECT* hammer = host != nullptr ? host->child : nullptr;
    OBJECT* head = hammer != nullptr ? hammer->child : nullptr;
    if (head == nullptr) return;
    OBJECT* rest = head->child;
    host->child = nullptr;
    host->sibling = hammer;
    head->child = nullptr;
    hammer->sibling = rest;
    if (f.objects.size() > 38 && f.objects[38] != nullptr) f.objects[38]->sibling = rest;
}

FigureSize CharacterFigureSize(const CharacterDesc& c) {
    if (c.id < 0 || c.id >= kPlayerCharacterCount) return FigureSize{kFigureHeight, 0.0f};
    const PhysicsParams& row = PhysicsParamsTable[c.id];
    return FigureSize{kBodyFigureShare * row.height, row.centreHeight};
}

// How much a character's hung boxes and swapped-in models are scaled: as its figure is.
float CharacterPartScale(const CharacterDesc& c) {
    return CharacterFigureSize(c).height / kFigureHeight;
}

OBJECT* CharacterFigure(const CharacterDesc& c, int32_t nodes, uint32_t colour) {
    const FigureSize size = CharacterFigureSize(c);
    OBJECT* root = BuildFigure(nodes, colour, size.height, kCharacterCorners, c.limbs);
    // The 74-node form is the character curled up (the spin and the roll): a ball round the body's centre.
    if (nodes == kFormNodes)
        DressCharacterBall(root, c.id, VECTOR{0.0f, size.lowered, 0.0f});
    else
        DressCharacterFigure(root, c.id, c.limbs);
    if (nodes >= kWholeBodyNodes) root->pos.y -= size.lowered;
    return root;
}

// Lirra's skirt nodes hold boxes as wide as a skirt, so that her skirt tasks find points to move: the
// upper skirt's hem above its pivot height, the lower skirt's rim outside its axis.
constexpr int32_t kLirraSkirtNodes[2] = {4, 5};
// The half size of a part of its own (a piece the character's code links onto the figure), in the units
// its place is given in: small beside the body.
constexpr float kPartHalf = 0.6f;
constexpr int32_t kQ408Id = 6;
// The one-node model's ball: about the size of the box it replaces (3 each way from its centre).
constexpr float kSingleBallRadius = 3.2f;
constexpr VECTOR kLirraSkirtHalves[2] = {{1.4f, 0.6f, 1.4f}, {1.6f, 0.5f, 1.6f}};
constexpr uint32_t kLirraDressColour = 0xFFD02838u; // as her look's dress

Figures& CharacterFigures(const CharacterDesc& c) {
    static auto* all = new std::map<int32_t, Figures>();
    Figures& f = (*all)[c.id];
    if (f.main != nullptr) return f;
    const float part = CharacterPartScale(c);
    f.main = CharacterFigure(c, c.nodes, c.colour);
    if (c.id == kLirraId) {
        for (int32_t k = 0; k < 2; ++k)
            if (OBJECT* node = TreeNodeAt(f.main, kLirraSkirtNodes[k]))
                node->model = BuildBoxModel(kLirraSkirtHalves[k], kLirraDressColour, kCharacterCorners);
    }
    int32_t count = GetModuleContentCount("chrmodels", std::string(c.prefix) + "_OBJECTS");
    f.objects.assign(size_t(count), nullptr);
    for (int32_t e = 0; e < count; ++e) {
        int32_t special = 0;
        for (const Override& o : c.overrides)
            if (o.element == e) special = o.nodes;
        if (special == kUnitBox) {
            f.objects[size_t(e)] =
                BuildBoxObject(VECTOR{0, 0, 0}, VECTOR{1, 1, 1}, Tint(c.colour, e), kCharacterCorners);
        } else if (special == kMuzzleRing) {
            OBJECT* ring =
                BuildHoopObject(kMuzzleRingSegments, 1.0f, VECTOR{0.4f, 0.12f, 0.12f}, 0xFFFFE0A0u);
            ring->ang.y = 0x4000;
            f.objects[size_t(e)] = ring;
        } else if (special == kBoardDeck) {
            f.objects[size_t(e)] =
                BuildBoxObject(VECTOR{0, -kBoardDeckHalf.y, 0}, kBoardDeckHalf, kBoardDeckColour);
        } else if (special == kTrailBar) {
            f.objects[size_t(e)] = BuildBoxObject(VECTOR{0, 0, 0}, VECTOR{0.5f, 0.5f, 0.5f}, 0xFFFFA040u);
        } else if (special > 1)
            f.objects[size_t(e)] = CharacterFigure(c, special, Tint(c.colour, e));
        else if (special == 1 || e >= c.nodes)
            f.objects[size_t(e)] = BuildBoxObject(
                VECTOR{0, 2 * part, 0}, VECTOR{kPartHalf * part, kPartHalf * part, kPartHalf * part},
                Tint(c.colour, e), kCharacterCorners);
        else
            f.objects[size_t(e)] = TreeNodeAt(f.main, e);
    }
    if (c.id == kLirraId) HangLirraHammer(f);
    for (const Override& o : c.overrides)
        if (o.nodes == 74) f.form = f.objects[size_t(o.element)];
    if (f.form == nullptr) f.form = CharacterFigure(c, 74, Tint(c.colour, 74));
    f.single = BuildBoxObject(VECTOR{0, 4, 0}, VECTOR{3, 3, 3}, Tint(c.colour, 1), kCharacterCorners);
    // The one-node actions: Q408's weapon and sights, the others' jump ball.
    if (c.id == kQ408Id)
        f.single->model = BuildQ408WeaponModel(CharacterFigureSize(c).height);
    else if (MODEL* ball = BuildCharacterBallModel(c.id, kSingleBallRadius, VECTOR{0.0f, 0.0f, 0.0f}))
        f.single->model = ball;
    return f;
}

// Lirra's skirt: models 1 and 3 are the rest points of her skirt nodes (objects 4 and 5), models 2 and 4
// the copies her skirt tasks write the moved points into and hand to the nodes.
MODEL* CopyOfPoints(const MODEL* m) {
    auto* copy = new MODEL(*m);
    copy->points = new VECTOR[m->pointCount];
    std::copy(m->points, m->points + m->pointCount, copy->points);
    return copy;
}

// The fortress's lightning quad: its model draws the points of "___KUV01_POINTS" element 0, which the
// lightning rewrites.
constexpr int32_t kLightningQuad = 5;

// The models a character's code puts on nodes of his figure as he moves (to bend, morph or swap them),
// with the node each goes on: each is a copy of that node's own model, so the figure keeps its look.
struct ModelHost {
    int32_t model, node;
};
std::vector<ModelHost> CharacterModelHosts(int32_t character) {
    switch (character) {
    case kCharacterTorvo: // the two morphing arm pieces and the swaying leg piece
        return {{2, 21}, {4, 21}, {3, 21}, {0, 21}, {5, 16}, {7, 16}, {6, 16}, {1, 16}, {8, 49}, {9, 49}};
    case kCharacterKipo: // the swaying body pieces, the tail meshes with their bend's source, the upgrade's
                         // hosts
        return {{2, 4},  {3, 5},  {4, 4},   {5, 12},  {7, 12}, {9, 12}, {11, 12}, {13, 12},
                {6, 13}, {8, 13}, {10, 13}, {12, 13}, {0, 62}, {1, 63}, {14, 62}};
    case kCharacterBrudo: { // the hand models on nodes 58-65 and 66-72, the claws, the head parts' sway
        std::vector<ModelHost> hosts = {{0, 68}, {1, 68}, {2, 72}, {3, 72}, {4, 49}, {5, 49}, {6, 49}};
        for (int32_t i = 0; i < 8; ++i) {
            // Each model goes on a leg piece: the second group's places, the first group's from node 63 on
            // (the second group's 71 and 72 hang the shoe, 73 is none).
            const int32_t node = i < 5 ? 66 + i : 58 + i;
            hosts.push_back({7 + i, node});
            hosts.push_back({15 + i, node});
        }
        return hosts;
    }
    case kCharacterDunmo: // the bouncing body piece, and the rod on the hand
        return {{1, 1}, {0, 1}, {2, 58}, {3, 58}};
    default:
        return {};
    }
}

// A copy of a model with points and normals of its own (morphs and welds write them).
MODEL* CopyOfPointsAndNormals(const MODEL* m) {
    auto* copy = new MODEL(*m);
    copy->points = new VECTOR[m->pointCount];
    std::copy(m->points, m->points + m->pointCount, copy->points);
    if (m->normals != nullptr) {
        copy->normals = new VECTOR[m->pointCount];
        std::copy(m->normals, m->normals + m->pointCount, copy->normals);
    }
    return copy;
}

void FillModels(void** t, const ContentExport& e) {
    // A character's models (the parts his figure swaps in as he moves) take his colour.
    const CharacterDesc* character = CharacterByExport(e.name);
    std::vector<ModelHost> hosts;
    if (character != nullptr) hosts = CharacterModelHosts(character->id);
    for (int32_t i = 0; i < e.count; ++i) {
        t[i] = GetJungleContentModel(e.name, i);
        if (t[i] != nullptr) continue;
        const OBJECT* host = nullptr;
        for (const ModelHost& h : hosts) {
            const std::vector<OBJECT*>& objects = CharacterFigures(*character).objects;
            if (h.model == i && size_t(h.node) < objects.size()) host = objects[size_t(h.node)];
        }
        if (host != nullptr && host->model != nullptr) {
            t[i] = CopyOfPointsAndNormals(host->model);
            continue;
        }
        if (character != nullptr) {
            const float half = 1.5f * CharacterPartScale(*character);
            t[i] = BuildBoxModel(VECTOR{half, half, half}, Tint(character->colour, i), kCharacterCorners);
        } else {
            t[i] = BuildBoxModel(VECTOR{1.5f, 1.5f, 1.5f}, Tint(0xFFB0B0B0u, i));
        }
    }
    if (std::strcmp(e.name, "___KUV01_MODELS") == 0) {
        auto** points = static_cast<VECTOR**>(GetModuleContent(e.module, "___KUV01_POINTS"));
        auto* quad = new MODEL(*static_cast<MODEL*>(t[kLightningQuad]));
        if (points != nullptr) quad->points = points[0];
        t[kLightningQuad] = quad;
        return;
    }
    if (std::strcmp(e.name, "___LIRRA_MODELS") != 0) return;
    Figures& f = CharacterFigures(*CharacterById(kLirraId));
    for (int32_t k = 0; k < 2; ++k) {
        MODEL* rest = f.objects[size_t(kLirraSkirtNodes[k])]->model;
        if (rest == nullptr) continue;
        t[1 + 2 * k] = rest;
        t[2 + 2 * k] = CopyOfPoints(rest);
    }
}

bool Contains(const std::vector<int32_t>& v, int32_t x) {
    for (int32_t y : v)
        if (y == x) return true;
    return false;
}

// The first boss's figure: element 33 of its objects table is the root of a 72-node tree whose other
// nodes are the elements of the same number.
constexpr int32_t kBossRootElement = 33;
constexpr int32_t kBossNodes = 72;

OBJECT* BossFigure() {
    return GetNyruArt()->tree;
}

// The past field's actors are small figures.
constexpr int32_t kPastFigureElement = 6; // the first villager kind's model
int32_t PastActorNodes(int32_t element) {
    return element == 1 || element == 6 || element == 7 ? 20 : 0;
}

void** MakeTable(int32_t count) {
    static auto* tables = new std::vector<void**>();
    void** t = new void*[size_t(count) + 1]();
    tables->push_back(t);
    return t;
}

void FillObjects(void** t, const ContentExport& e) {
    const std::string name = e.name;
    if (const CharacterDesc* c = CharacterByExport(name)) {
        Figures& f = CharacterFigures(*c);
        for (int32_t i = 0; i < e.count; ++i)
            t[i] = f.objects[size_t(i)];
        return;
    }
    if (name == "___KUV01_OBJECTS") {
        const uint32_t tint = 0xFF8090A0u;
        for (int32_t i = 0; i < e.count; ++i) {
            OBJECT* own = BuildFortressObject(i);
            t[i] = own != nullptr ? own : BuildBoxObject(VECTOR{0, 3, 0}, VECTOR{3, 3, 3}, Tint(tint, i));
        }
        return;
    }
    if (name == "___MODEL_QM_PEOPLE_OBJECTS") {
        for (int32_t i = 0; i < e.count; ++i)
            t[i] = BuildCityPersonFigure(i);
        return;
    }
    const bool boss = name == "___BOSSNYRU0_OBJECTS";
    const bool past = name == "___KUV03_OBJECTS";
    const bool inside = name == "___KUV01C_OBJECTS";
    const uint32_t colour = 0xFF808080u ^ (uint32_t(std::strlen(e.name) * 0x2713) & 0x007F7F7Fu);
    for (int32_t i = 0; i < e.count; ++i) {
        if (OBJECT* jungle = GetJungleContentObject(name, i))
            t[i] = jungle;
        else if (OBJECT* water = GetPastContentObject(name, i))
            t[i] = water;
        else if (OBJECT* own = inside ? BuildFortressInsideObject(i) : nullptr)
            t[i] = own;
        else if (boss && i == kBossRootElement)
            t[i] = BossFigure();
        else if (boss && i > 0 && i < kBossNodes)
            t[i] = TreeNodeAt(BossFigure(), i);
        else if (past && PastActorNodes(i) > 0)
            t[i] = BuildFigure(PastActorNodes(i), Tint(0xFFC09060u, i), 14.0f);
        else
            t[i] = BuildBoxObject(VECTOR{0, 3, 0}, VECTOR{3, 3, 3}, Tint(colour, i));
    }
}

int32_t CharacterActionNodes(const CharacterDesc& c, int32_t index) {
    if (Contains(c.formActions, index)) return 74;
    if (Contains(c.oneNodeActions, index)) return 1;
    return c.nodes;
}

// Frames of a character's action: Kipo steps the frames of his hand-over-hand hang (action 78) through 64
// and of his slide (31) through 32 himself, Brudo those of his path hang (77) through 64 and his path
// climb (27) through 32; the rest loop over 30.
int32_t CharacterActionFrames(const CharacterDesc& c, int32_t index) {
    if (c.id == 2 && index == 78) return 64;
    if (c.id == 2 && index == 31) return 32;
    // Dunmo's rod-out pose (4) and his casts (94, 3, 10, 17, 24) run to frame 30, where the cast's
    // pull window ends; his path roll (31) steps its frames through 32.
    if (c.id == 7 && (index == 4 || index == 94 || index == 3 || index == 10 || index == 17 || index == 24))
        return 31;
    if (c.id == 7 && index == 31) return 33;
    // Q408's time-up death (56) holds past frame 80, its clear pose (77) shoots at frame 53, its path
    // hold (53) steps its frames through 32.
    if (c.id == 6 && index == 56) return 90;
    if (c.id == 6 && index == 77) return 60;
    if (c.id == 6 && index == 53) return 33;
    if (c.id == 3 && index == 77) return 64;
    if (c.id == 3 && index == 27) return 32;
    return 30;
}

// Lirra's hammer blows. The hit shape sits on node 36 and the drawn hammer on node 37 (both hang from
// node 35, the arm's third node); in the blows both follow one path, given in her own frame: ahead of
// her, height above her feet, to her side. The figure faces -x, and these poses are evaluated from her
// body centre, 5 above her feet. The standing strike comes over her head and lands 15 ahead of her
// feet at frame 4, where its impact burst appears; the jump attack swings from over her head down in
// front of her; the spin carries the hammer round her at arm's reach, one turn in the motion's 30 frames.
constexpr int32_t kLirraArmNode = 35;
constexpr int32_t kLirraHammerPathNodes[] = {36, 37};
constexpr float kLirraPoseHeight = 5.0f;
constexpr int32_t kLirraBlowFrames = 30;
constexpr int32_t kLirraStrikeAction = 5;
constexpr int32_t kLirraSpinAction = 33;
constexpr int32_t kLirraJumpAttackAction = 96;
struct HammerKey {
    uint32_t frame;
    float ahead, height, side;
};
constexpr HammerKey kLirraStrikePath[] = {{0, -3.0f, 27.0f, 0.0f}, {1, 6.0f, 28.0f, 0.0f},
                                          {2, 12.0f, 22.0f, 0.0f}, {3, 15.0f, 12.0f, 0.0f},
                                          {4, 15.0f, 3.0f, 0.0f},  {29, 15.0f, 3.0f, 0.0f}};
constexpr HammerKey kLirraJumpAttackPath[] = {{0, -3.0f, 24.0f, 0.0f},
                                              {1, 8.0f, 20.0f, 0.0f},
                                              {2, 12.0f, 8.0f, 0.0f},
                                              {3, 12.0f, -2.0f, 0.0f},
                                              {29, 12.0f, -2.0f, 0.0f}};
constexpr float kLirraSpinReach = 12.0f;
constexpr float kLirraSpinHeight = 10.0f;

MOTION* LirraHammerMotion(const Figures& f, int32_t nodes, int32_t action) {
    std::vector<HammerKey> path;
    if (action == kLirraStrikeAction) {
        path.assign(std::begin(kLirraStrikePath), std::end(kLirraStrikePath));
    } else if (action == kLirraJumpAttackAction) {
        path.assign(std::begin(kLirraJumpAttackPath), std::end(kLirraJumpAttackPath));
    } else if (action == kLirraSpinAction) {
        for (int32_t k = 0; k <= 8; ++k) {
            const float a = float(k) * 0.78539816f;
            path.push_back(HammerKey{uint32_t(k == 8 ? kLirraBlowFrames - 1 : k * kLirraBlowFrames / 8),
                                     kLirraSpinReach * std::cos(a), kLirraSpinHeight,
                                     kLirraSpinReach * std::sin(a)});
        }
    } else {
        return nullptr;
    }
    // The arm node's origin from the pose's centre: the root and the arm's nodes keep their places.
    VECTOR arm{0.0f, 0.0f, 0.0f};
    for (int32_t n : {0, 33, 34, kLirraArmNode}) {
        const OBJECT* node = TreeNodeAt(f.main, n);
        if (node == nullptr) return nullptr;
        arm = VECTOR{arm.x + node->pos.x, arm.y + node->pos.y, arm.z + node->pos.z};
    }
    std::vector<KEY_VECTOR> keys;
    for (const HammerKey& k : path)
        keys.push_back(
            KEY_VECTOR{k.frame, -k.ahead - arm.x, k.height - kLirraPoseHeight - arm.y, k.side - arm.z});
    std::vector<NodePath> paths;
    for (int32_t n : kLirraHammerPathNodes)
        paths.push_back(NodePath{n, keys});
    return BuildKeyedMotion(nodes, kLirraBlowFrames, paths);
}

void FillActions(void** t, const ContentExport& e) {
    const std::string name = e.name;
    if (const CharacterDesc* c = CharacterByExport(name)) {
        Figures& f = CharacterFigures(*c);
        for (int32_t i = 0; i < e.count; ++i) {
            const int32_t nodes = CharacterActionNodes(*c, i);
            OBJECT* tree = nodes == 74 ? f.form : nodes == 1 ? f.single : f.main;
            MOTION* blow = c->id == kLirraId && nodes == c->nodes ? LirraHammerMotion(f, nodes, i) : nullptr;
            // Character 7 hangs his belt and his rod's tip on his figure as he plays (a sibling of one node,
            // a child of another), so a draw of his figure walks two nodes more than it was built with.
            const int32_t tracks = c->id == kDunmoId && tree == f.main ? nodes + kDunmoHungNodes : nodes;
            t[i] = BuildAction(
                tree, blow != nullptr ? blow : BuildSwayMotion(tracks, i, CharacterActionFrames(*c, i)));
        }
        return;
    }
    if (name == "___BOSSNYRU0_ACTIONS") {
        for (int32_t i = 0; i < e.count && i < kNyru0Motions; ++i)
            t[i] = GetNyruArt()->motions[i];
        return;
    }
    const bool fortress = name == "___KUV01_ACTIONS";
    for (int32_t i = 0; i < e.count; ++i) {
        ACTION* own = fortress ? BuildFortressAction(i) : GetJungleContentAction(name, i);
        if (own == nullptr) own = GetPastContentAction(name, i);
        t[i] = own != nullptr ? own : BuildAction(GetLinkedObject(i), BuildSwayMotion(1, i));
    }
}

// Kipo's motions 80 to 100 are his board's own, one node each, one per board animation 107 to 127.
constexpr int32_t kKipoId = 2;
constexpr int32_t kKipoBoardMotionFirst = 80;

void FillMotions(void** t, const ContentExport& e) {
    const CharacterDesc* c = CharacterByExport(e.name);
    const int32_t nodes = c != nullptr ? c->nodes : 1;
    const bool fortress = std::strcmp(e.name, "___KUV01_MOTIONS") == 0;
    const bool inside = std::strcmp(e.name, "___KUV01C_MOTIONS") == 0;
    // The past's villagers play the field's motions on its figures: one track for each of their nodes.
    const int32_t pastNodes = PastActorNodes(kPastFigureElement);
    const int32_t tracks = std::strcmp(e.name, "___KUV03_MOTIONS") == 0             ? pastNodes
                           : std::strcmp(e.name, "___MODEL_QM_PEOPLE_MOTIONS") == 0 ? kCityPersonNodes
                                                                                    : nodes;
    for (int32_t i = 0; i < e.count; ++i) {
        if (c != nullptr && c->id == kKipoId && i >= kKipoBoardMotionFirst) {
            t[i] = BuildSwayMotion(1, i);
            continue;
        }
        MOTION* own = fortress ? BuildFortressMotion(i) : inside ? BuildFortressInsideMotion(i) : nullptr;
        t[i] = own != nullptr ? own : BuildSwayMotion(tracks, i);
    }
}

void FillTexLists(void** t, const ContentExport& e) {
    for (int32_t i = 0; i < e.count; ++i)
        t[i] = GetLinkedTexList(ModuleTexListArchive(e, i).c_str());
}

void FillLands(void** t, const ContentExport& e) {
    // The fortress field's acts 0 and 1 and its inside's act 1 carry pieces twice for the clip routines.
    if (std::strcmp(e.name, "___LANDTABLEFK") == 0) {
        const bool inside = std::strcmp(e.module, "kuv01Cmodels") == 0;
        for (int32_t i = 0; i < e.count; ++i) {
            LANDTABLE* plain = inside ? BuildFortressInsideLand(i) : BuildFortressLand(i);
            // The walls and filled ground keeping the player in come after the plain pieces, so a table
            // grows past its authored count when they need the room.
            const auto copies = [plain](int32_t authored, int32_t leading) {
                return BuildLandWithLeadingCopies(
                    plain, std::max<int32_t>(authored, plain->entryCount + 2 * leading), leading);
            };
            if (!inside && i == 0) plain = copies(311, 4);
            if (!inside && i == 1) plain = copies(115, 6);
            if (inside && i == 1) plain = copies(129, 1);
            t[i] = plain;
        }
        return;
    }
    // The jungle's acts have land of their own.
    if (std::strcmp(e.name, "___LANDTABLEJD") == 0) {
        for (int32_t i = 0; i < e.count; ++i)
            t[i] = BuildJungleLand(i);
        return;
    }
    // The first water-creature battle's square.
    if (std::strcmp(e.name, "___LANDTABLEBOSSNYRU0") == 0) {
        t[0] = BuildNyru0Land();
        return;
    }
    // The past's acts have land of their own.
    if (std::strcmp(e.name, "___LANDTABLEPAST") == 0) {
        for (int32_t i = 0; i < e.count; ++i)
            t[i] = BuildPastLand(i);
        return;
    }
    // The city's areas have land of their own.
    if (std::strcmp(e.name, "___LANDTABLEQM") == 0) {
        for (int32_t i = 0; i < e.count; ++i)
            t[i] = BuildCityLand(i);
        return;
    }
    for (int32_t i = 0; i < e.count; ++i)
        t[i] =
            BuildArenaLand(400.0f + 100.0f * float(i), Tint(0xFF507850u, i + int32_t(std::strlen(e.name))));
}

struct PairRecord {
    OBJECT* object;
    MOTION* motion;
};

void* Build(const ContentExport& e) {
    switch (e.kind) {
    case K::kLand:
        return GardenLand(kJungleGardenStage);
    case K::kTexList:
        return GetLinkedTexList(ModuleTexListArchive(e, 0).c_str());
    case K::kUvArrays: {
        void** t = MakeTable(3);
        for (int i = 0; i < 3; ++i) {
            auto* uv = new MESHSET_UV[24]();
            // The jungle's three streams: pairs of edges across, rows down the flow.
            for (int j = 0; j < 24; ++j)
                uv[j] = MESHSET_UV{int16_t((j & 1) * 255), int16_t((j >> 1) * 64 + i * 40)};
            t[i] = uv;
        }
        return t;
    }
    default:
        break;
    }
    void** t = MakeTable(e.count);
    switch (e.kind) {
    case K::kObjects:
        FillObjects(t, e);
        break;
    case K::kModels:
        FillModels(t, e);
        break;
    case K::kMotions:
        FillMotions(t, e);
        break;
    case K::kActions:
        FillActions(t, e);
        break;
    case K::kTexLists:
        FillTexLists(t, e);
        break;
    case K::kLands:
        FillLands(t, e);
        break;
    case K::kPoints:
        for (int32_t i = 0; i < e.count; ++i)
            t[i] = BuildBoxModel(VECTOR{1, 1, 1}, 0xFFFFFFFFu)->points;
        break;
    case K::kMaterials:
        for (int32_t i = 0; i < e.count; ++i)
            t[i] = std::strcmp(e.name, "___Q408_MATERIALS") == 0
                       ? new MATERIAL[kQ408ListMaterials]{}
                       : BuildBoxModel(VECTOR{1, 1, 1}, Tint(0xFF909098u, i))->materials;
        break;
    case K::kPairs:
        for (int32_t i = 0; i < e.count; ++i) {
            MOTION* own =
                std::strcmp(e.name, "___KUV01_CACTIONS") == 0 ? BuildFortressCameraMotion(i) : nullptr;
            t[i] = new PairRecord{GetLinkedObject(i), own != nullptr ? own : BuildSwayMotion(1, i)};
        }
        break;
    default:
        break;
    }
    return t;
}

const ContentExport* FindExport(const char* module, const std::string& name) {
    for (const ContentExport& e : kManifest)
        if (std::strcmp(e.module, module) == 0 && name == e.name) return &e;
    return nullptr;
}

} // namespace

const ContentExport* GetContentManifest(int32_t* count) {
    if (count != nullptr) *count = int32_t(sizeof kManifest / sizeof kManifest[0]);
    return kManifest;
}

void* GetModuleContent(const char* module, const std::string& name) {
    static auto* built = new std::map<const ContentExport*, void*>();
    const ContentExport* e = module != nullptr ? FindExport(module, name) : nullptr;
    if (e == nullptr) return nullptr;
    auto it = built->find(e);
    if (it != built->end()) return it->second;
    void* table = Build(*e);
    (*built)[e] = table;
    return table;
}

int32_t GetModuleContentCount(const char* module, const std::string& name) {
    const ContentExport* e = module != nullptr ? FindExport(module, name) : nullptr;
    return e != nullptr ? e->count : 0;
}

std::string ModuleTexListArchive(const ContentExport& e, int32_t n) {
    if (e.kind == K::kTexList) return e.name;
    if (e.kind != K::kTexLists) return {};
    // "___KUV00_TEXLISTS": the stem between the leading underscores and the next one.
    std::string stem(e.name + std::strspn(e.name, "_"));
    stem = stem.substr(0, stem.find('_'));
    return stem + "_TEX" + std::to_string(n);
}

int32_t ContentActionNodes(int32_t character, int32_t index) {
    const CharacterDesc* c = CharacterById(character);
    return c != nullptr ? CharacterActionNodes(*c, index) : 0;
}

MOTION* GetLinkedMotion(int32_t nodes, int32_t variant) {
    return BuildSwayMotion(nodes, variant);
}

OBJECT* GetLinkedObject(int32_t variant) {
    static auto* objects = new std::map<int32_t, OBJECT*>();
    OBJECT*& o = (*objects)[variant];
    if (o == nullptr && variant == kLinkedFightFloor)
        o = BuildBoxObject(VECTOR{0, -kFightFloorHalf.y, 0}, kFightFloorHalf, 0xFF7C7C88u);
    if (o == nullptr) o = BuildBoxObject(VECTOR{0, 3, 0}, VECTOR{3, 3, 3}, Tint(0xFFA0A060u, variant));
    return o;
}

TEXLIST* GetLinkedTexList(const char* archive) {
    static auto* lists = new std::map<std::string, TEXLIST*>();
    TEXLIST*& l = (*lists)[archive];
    // The city's backdrop list is the constant record its sky draws with.
    if (l == nullptr && std::strcmp(archive, kCityBackdropArchive) == 0) l = GetCityBackdropTexList();
    // So are the fortress deck's skies.
    if (l == nullptr && std::strcmp(archive, kFortressCloudArchive) == 0) l = GetFortressCloudTexList();
    if (l == nullptr && std::strcmp(archive, kFortressClearSkyArchive) == 0) l = GetFortressClearSkyTexList();
    // The fortress inside's panel game draws with its own record.
    if (l == nullptr && std::strcmp(archive, kFortressPanelArchive) == 0) l = GetFortressPanelTexList();
    // The KESSIK battle's list carries its textures' own names.
    if (l == nullptr && std::strcmp(archive, kKessikArchive) == 0) l = BuildKessikTexList();
    // So does the Q-407 mk2 battle's (its sea layers and emitter flames are read by name and number).
    if (l == nullptr && std::strcmp(archive, kQ407Mk2BossArchive) == 0) l = BuildQ407Mk2BossTexList();
    // The OKKAVAN battle's sprite list names its beam, spark and blast frames.
    if (l == nullptr && std::strcmp(archive, kOkkavanSpriteArchive) == 0) l = BuildOkkavanSpriteList();
    // Level 10's objects' list names the target burst's frames.
    if (l == nullptr && std::strcmp(archive, kDrummetObjectArchive) == 0) l = BuildDrummetObjectTexList();
    // Q408's cutscene lists are constant records that their event headers name.
    if (l == nullptr) l = FindQ408EventList(archive);
    // The other cutscenes' lists are constant records that their event headers name.
    if (l == nullptr) l = FindEventArchiveList(archive);
    if (l == nullptr) l = BuildTexList(archive, LinkedTexListCount(archive));
    return l;
}

ACTION* GetLinkedBirdAction() {
    static ACTION* bird = BuildAction(BuildFigure(kBirdNodes, 0xFF60A0E0u, kBirdHeight),
                                      BuildSwayMotion(kBirdNodes, kBirdVariant, kBirdFrames));
    return bird;
}

OBJECT* GetLinkedFigure(int32_t nodes, int32_t variant) {
    static auto* figures = new std::map<int64_t, OBJECT*>();
    OBJECT*& o = (*figures)[int64_t(nodes) << 16 | (variant & 0xFFFF)];
    if (o == nullptr) o = BuildFigure(nodes, Tint(0xFF707880u, variant), kFigureHeight);
    return o;
}

OBJECT* GetLinkedSceneTree(int32_t variant) {
    static auto* trees = new std::map<int32_t, OBJECT*>();
    OBJECT*& root = (*trees)[variant];
    if (root != nullptr) return root;
    OBJECT* previous = nullptr;
    for (int i = 0; i < 6; ++i) {
        OBJECT* n =
            BuildBoxObject(VECTOR{float(i) * 8.0f, 0, 0}, VECTOR{2, 2, 2}, Tint(0xFF6080A0u, variant + i));
        n->child = BuildBoxObject(VECTOR{0, 5, 0}, VECTOR{1, 1, 1}, Tint(0xFFA08060u, variant + i));
        if (previous == nullptr)
            root = n;
        else
            previous->sibling = n;
        previous = n;
    }
    return root;
}
