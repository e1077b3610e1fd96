#include "content/texlisttables.h"

#include "content/gardencommonart.h"

#include "content/entrancesprites.h"
#include "content/pomiplaythings.h"
#include "content/pomitextures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>

#include "../../tools/texwriter/pvrwriter.h"
#include "content/cartcourse.h"
#include "content/city.h"
#include "content/cobbrith.h"
#include "content/drawingpictures.h"
#include "content/drummet.h"
#include "content/effectsprites.h"
#include "content/emblemart.h"
#include "content/finalbattletex.h"
#include "content/fortress.h"
#include "content/fortressinside.h"
#include "content/gardenart.h"
#include "content/gardenlands.h"
#include "content/hudart.h"
#include "content/jungle.h"
#include "content/kaldreth.h"
#include "content/kessikart.h"
#include "content/kipoeventart.h"
#include "content/lirraeventart.h"
#include "content/lumbrio.h"
#include "content/modules.h"
#include "content/nyru2art.h"
#include "content/nyru4art.h"
#include "content/okkavanart.h"
#include "content/paint.h"
#include "content/past.h"
#include "content/pompell.h"
#include "content/q407mk2bosstex.h"
#include "content/q407mk2deck.h"
#include "content/q408eventart.h"
#include "content/raceprops.h"
#include "content/rastovin.h"
#include "content/registration.h"
#include "content/sandboardart.h"
#include "content/shootart.h"
#include "content/storyendart.h"
#include "content/teshvan.h"
#include "content/testlevel.h"
#include "content/thimbray.h"
#include "content/tolvisk.h"
#include "content/tolviskart.h"
#include "content/torvocityart.h"
#include "content/torvoeventart.h"
#include "content/torvoflightart.h"
#include "content/vorrasp.h"
#include "content/yorrel.h"
#include "content/yorrelart.h"
#include "host/fileio.h"
#include "lib3d/types.h"
#include "render/texlist.h"

namespace {

namespace pw = pvrwrite;

constexpr uint32_t kFirstArchiveIndex = 0x00100000;
constexpr uint32_t kIndicesPerArchive = 0x100;
constexpr uint32_t kTextureSide = 16;
constexpr uint32_t kCheckerCell = 4;

// The level/act keys that have lists of their own: level and the acts 0 to last.
struct KeyedLevel {
    int32_t level;
    int32_t lastAct;
};
// The test level's keys are the last row.
constexpr KeyedLevel kKeyedLevels[] = {{1, 2},  {2, 2},  {3, 2},  {4, 2},  {5, 2},  {6, 2},
                                       {7, 2},  {8, 3},  {9, 3},  {12, 3}, {26, 5}, {33, 3},
                                       {34, 2}, {29, 6}, {32, 5}, {19, 0}, {11, 3}};
static_assert(kTestLevel == 11 && kTestLevelActs == 4);
constexpr size_t KeyedRecordCount() {
    size_t n = 0;
    for (const KeyedLevel& k : kKeyedLevels)
        n += size_t(k.lastAct + 1);
    return n;
}
// The records are kept in place: the table points into them.
constexpr size_t kKeyedRecords = KeyedRecordCount();
constexpr int32_t kSharedActLevel = 8, kSharedAct = 3, kSharedWith = 1;
constexpr int32_t kCityKeyLevel = 26, kCityAreas = 6;
constexpr int32_t kFortressKeyLevel = 29, kFortressInsideKeyLevel = 32;
constexpr int32_t kJungleLevel = 33; // the past field's level comes with the game code (kPastLevel)
constexpr int32_t kLastCityLevel = 28, kHammerLevel = 0;
// The city people's four lists (elements of "___KUV00_TEXLISTS").
constexpr int32_t kCityPeopleLists[] = {6, 7, 8, 9};

// The archive of a level/act key ("ACTTEX_0100" for level 1 act 0); the city's areas key their own
// area lists ("KUV00_TEX<area>", which its data module hands out too).
std::string KeyedArchive(int32_t level, int32_t act) {
    if (level == kCityKeyLevel) return kCityAreaArchive + std::to_string(act);
    if (level == kSharedActLevel && act == kSharedAct) act = kSharedWith;
    char name[32];
    std::snprintf(name, sizeof name, "ACTTEX_%02d%02d", level, act);
    return name;
}

// The archive of element n of a field data module's texture-list table ("___<stem>_TEXLISTS"); loaded
// under this name, it fills the list the module hands out.
std::string ModuleArchive(const char* stem, int32_t n) {
    return std::string(stem) + "_TEX" + std::to_string(n);
}

// The hub fields whose act keys fill their data modules' lists: the act's own list, then the lists the
// act's sky and objects draw with.
constexpr int32_t kFortressTransformAct = 6, kFortressTransformList = 39;
constexpr int32_t kInsideFirstActList = 15;
constexpr int32_t kInsideMoleList = 0, kInsideBallList = 3, kInsideLightList = 12, kInsideWarpList = 13,
                  kInsideWaterList = 14;
constexpr int32_t kJungleFirstActList = 38, kJungleFirstSkyList = 9, kJungleSkyActs = 3;
constexpr int32_t kJungleTrainList = 4, kJunglePyramidList = 2, kJungleWorkshopList = 1;
constexpr int32_t kPastFirstActList = 4, kPastSkyList0 = 8, kPastSkyList1 = 7;

// The archives a level/act key loads: most keys load their act list alone; the fields' keys fill their
// data modules' lists.
std::vector<std::string> KeyedArchives(int32_t level, int32_t act) {
    switch (level) {
    case kFortressKeyLevel:
        return {ModuleArchive("KUV01", act == kFortressTransformAct ? kFortressTransformList : act)};
    case kFortressInsideKeyLevel: {
        std::vector<std::string> names = {ModuleArchive("KUV01C", kInsideFirstActList + act)};
        // The ball of the hall (act 0), the hall lights and the warp pad (act 1), the mole machine (acts 2
        // and 5) and the reservoir's water (act 4).
        if (act == 0) names.push_back(ModuleArchive("KUV01C", kInsideBallList));
        if (act == 1) {
            names.push_back(ModuleArchive("KUV01C", kInsideLightList));
            names.push_back(ModuleArchive("KUV01C", kInsideWarpList));
        }
        if (act == 2 || act == 5) names.push_back(ModuleArchive("KUV01C", kInsideMoleList));
        if (act == 4) names.push_back(ModuleArchive("KUV01C", kInsideWaterList));
        return names;
    }
    case kJungleLevel: {
        std::vector<std::string> names = {ModuleArchive("KUV02", kJungleFirstActList + act)};
        if (act < kJungleSkyActs) names.push_back(ModuleArchive("KUV02", kJungleFirstSkyList + act));
        if (act == 0) names.push_back(ModuleArchive("KUV02", kJungleTrainList));
        if (act == 2) {
            names.push_back(ModuleArchive("KUV02", kJunglePyramidList));
            names.push_back(ModuleArchive("KUV02", kJungleWorkshopList));
        }
        return names;
    }
    case kPastLevel:
        return {ModuleArchive("KUV03", kPastFirstActList + act),
                ModuleArchive("KUV03", act == 0 ? kPastSkyList0 : kPastSkyList1)};
    default:
        return {KeyedArchive(level, act)};
    }
}

// The sea's layer (0 or 1) that texture i of the archive is, when it is one of the fortress deck's
// lists; kFortressSeaLayers otherwise.
uint32_t FortressSeaLayer(const std::string& archive, uint32_t i) {
    for (uint32_t act = 0; act < kFortressDeckLists; ++act)
        if (archive == ModuleArchive("KUV01", static_cast<int32_t>(act)) && i >= kFortressSeaTexture[act] &&
            i < kFortressSeaTexture[act] + kFortressSeaLayers)
            return i - kFortressSeaTexture[act];
    return kFortressSeaLayers;
}

TexListPair Pair(const char* name) {
    return TexListPair{name, GetLinkedTexList(name)};
}
constexpr TexListPair kEnd = {nullptr, nullptr};

// Element n of a field data module's texture-list table ("___<stem>_TEXLISTS"), the list the module
// hands out.
TEXLIST* ModuleList(const char* stem, int32_t n) {
    return GetLinkedTexList(ModuleArchive(stem, n).c_str());
}

// The jump panels' digit lists (1 to 9) and flash frames (0 to 4), loaded with the object set.
constexpr const char* kJumpPanelLists[] = {"OBJ_JPNUM1",   "OBJ_JPNUM2",   "OBJ_JPNUM3",   "OBJ_JPNUM4",
                                           "OBJ_JPNUM5",   "OBJ_JPNUM6",   "OBJ_JPNUM7",   "OBJ_JPNUM8",
                                           "OBJ_JPNUM9",   "OBJ_JPFLASH0", "OBJ_JPFLASH1", "OBJ_JPFLASH2",
                                           "OBJ_JPFLASH3", "OBJ_JPFLASH4"};
constexpr char kJumpDigitPrefix[] = "OBJ_JPNUM";
constexpr char kJumpFlashPrefix[] = "OBJ_JPFLASH";
constexpr uint32_t kJumpPictureSide = 32;
constexpr uint32_t kFlashColour = 0xFFFFF0A0u;
constexpr uint32_t kFlashFrames = 5;
constexpr TexListPair kEmptySlot = {nullptr, nullptr};

// The item effects' archives, loaded with the object set: the barrier shell's 15 frames, the thunder
// spark model's 3 looks and its quad's 8, the invincibility body and its sparkle's 8 frames. Each frame is
// bound as a list of its own (a one-texture view of the archive's list). The lens flare's 8 pictures ride
// along with them.
constexpr const char* kItemEffectLists[] = {"OBJ_BARRIER", "OBJ_THUNDER",  "OBJ_THUNDERQ",
                                            "OBJ_MUTEKI",  "OBJ_KIRAKIRA", "OBJ_FLARE"};
constexpr uint32_t kItemEffectColours[] = {0xFF60A0FFu, 0xFFFFF060u, 0xFFFFFFB0u,
                                           0xFFFF80E0u, 0xFFFFFFFFu, 0xFFFFF0D0u};
constexpr uint32_t kItemEffectSide = 32;

struct Tables {
    std::array<std::vector<TexListPair>, kTexListCharacters> characterRows;
    std::array<const TexListPair*, kTexListCharacters> characters = {};
    std::array<std::vector<TexListPair>, kTexListObjectSets> setRows;
    std::array<const TexListPair*, kTexListObjectSets> sets = {};
    std::array<std::vector<TexListPair>, kTexListLevels> levelRows;
    std::array<const TexListPair*, kTexListLevels> levels = {};
    std::vector<TexListPair> level29Story, missions;
    std::vector<std::vector<std::string>> keyedNames;
    std::vector<std::vector<TexListPair>> keyedPairs;
    std::vector<std::string> cityNames;
    std::string moleName;
    std::vector<KeyedTexLists> keyedRecords;
    std::vector<KeyedTexLists*> keyed;
    TexListTables tables = {};
};

std::vector<TexListPair> Row(std::initializer_list<const char*> names) {
    std::vector<TexListPair> row;
    for (const char* n : names)
        row.push_back(n != nullptr ? Pair(n) : kEmptySlot);
    row.push_back(kEnd);
    return row;
}

Tables* BuildTables() {
    auto* t = new Tables();
    t->characterRows = {Row({"TORVO", "ZVU_EFF"}),
                        Row({"GRAUVIK"}),
                        Row({"KIPO"}),
                        Row({"JWO_EFF", "BRUDO"}),
                        Row({"OANU"}),
                        Row({"LIRRA", "LIRRA_EFF"}),
                        Row({"Q408", "Q408BEAM", "Q408EFFECT", "Q408TIME", "Q408HIT"}),
                        Row({"FISHING", "DUNMO", "DUNMO_KAERU"}),
                        Row({"METALTORVO"})};
    auto regular = Row({"OBJ_REGULAR", "EFF_REGULAR", "CON_REGULAR", "HINT", "EXTRA", "JQO_KIRAN"});
    regular.pop_back();
    for (const char* name : kJumpPanelLists)
        regular.push_back(Pair(name));
    for (const char* name : kItemEffectLists)
        regular.push_back(Pair(name));
    regular.push_back(kEnd);
    t->setRows = {regular, regular, Row({"EFF_REGULAR", "CON_REGULAR"})};
    // The test level: object, sea, enemy and background archives, then its creatures'.
    t->levelRows[kTestLevel] =
        Row({"OBJ_SHORE", "SHORE_SEA", "SHORE_ENEMY", "SHORE_BG", "SHORE_ANIMALS", "SHORE_FISH", "EMBLEM"});
    // Level 1: its objects' archive and the sea overlay's.
    t->levelRows[kTolviskLevel] = Row({kTolviskObjectArchive, kTolviskSeaArchive, nullptr, nullptr});
    // Level 5: its objects' archive and the lava's frames.
    t->levelRows[kKaldrethLevel] = Row({kKaldrethLandArchive, kKaldrethLavaArchive, nullptr, nullptr});
    // Level 6: its objects' archive (the land's too).
    t->levelRows[kVorraspLevel] = Row({kVorraspObjectArchive, nullptr, nullptr, nullptr});
    // Level 7: its objects' (and land's) archive.
    t->levelRows[kTeshvanLevel] = Row({kTeshvanLandArchive, nullptr, nullptr, nullptr});
    // Level 10: its objects' archive.
    t->levelRows[kDrummetLevel] = Row({kDrummetObjectArchive, nullptr, nullptr, nullptr});
    // Level 8: its objects' archive and the avalanche's front spray.
    t->levelRows[kYorrelLevel] = Row({kYorrelLandArchive, kYorrelSprayArchive, nullptr, nullptr});
    // Level 12: its objects' (and land's) archive.
    t->levelRows[kCobbrithLevel] = Row({kCobbrithObjectArchive, nullptr, nullptr, nullptr});
    // Level 16: the hall's land list in the first slot, the gauge and brain frame after the four.
    t->levelRows[kNyru2Level] = Row(
        {kNyru2LevelArchives[2], nullptr, nullptr, nullptr, kNyru2LevelArchives[0], kNyru2LevelArchives[1]});
    // Level 17: the level list in the first slot, the battle's other archives after the four.
    {
        std::vector<TexListPair>& row = t->levelRows[kNyru4ArtLevel];
        row = {Pair(kNyru4Archives[0].name), kEmptySlot, kEmptySlot, kEmptySlot};
        for (size_t i = 1; i < std::size(kNyru4Archives); ++i)
            row.push_back(Pair(kNyru4Archives[i].name));
        row.push_back(kEnd);
    }
    // Boss levels keep the four slots empty and list the boss's archives.
    static constexpr const char* kBossArchives[] = {"BOSS_RAFFAR",  "BOSS_ORDREK", "BOSS_HULLCRAB",
                                                    kKessikArchive, "BOSS_VELMIR", kQ407Mk2BossArchive};
    for (int32_t level = 20; level <= 25; ++level)
        t->levelRows[size_t(level)] = Row({nullptr, nullptr, nullptr, nullptr, kBossArchives[level - 20]});
    // The battles whose models draw with lists of their own: the stage loads those after the four.
    t->levelRows[15] = Row({nullptr, nullptr, nullptr, nullptr, "NYRU_SURFACE", "NYRU_EFFECT", "NYRU0",
                            "NYRU0_EFFECT", "LM_NYRU0", "NYRU_LIFEGAUGE", "NYRU_BRAINFRAME", "OBJ_NYRU0"});
    t->levelRows[18] = Row({nullptr, nullptr, nullptr, nullptr, "NYRU6", "NYRU6_EFFECT", "NYRU6_DROPPER"});
    t->levelRows[20] =
        Row({nullptr, nullptr, nullptr, nullptr, "BOSS_VASKOR", "BOSS_VASKOR_PILOT", "BOSS_VASKOR_FLAME",
             "BOSS_VASKOR_JET", "BOSS_VASKOR_GLOW", "BOSS_VASKOR_MISSILE", "BOSS_VASKOR_SKY"});
    t->levelRows[21] =
        Row({nullptr, nullptr, nullptr, nullptr, "BOSS_BREMMOCK", "BOSS_BREMMOCK_SKY", "BOSS_BREMMOCK_FLASH",
             "BOSS_BREMMOCK_TANK", "BOSS_BREMMOCK_PIECE", "BOSS_BREMMOCK_EFFECT", "OBJ_BREMMOCK_KAZARI"});
    t->levelRows[22] = Row({nullptr, nullptr, nullptr, nullptr, kOkkavanModelArchive, kOkkavanSpriteArchive});
    // Level 19: the objects' list in the first slot (the sea and the city draw with it), the body's after
    // the four with the final form's; the battle director loads the fight's own lists.
    t->levelRows[kNyru7ArtLevel] =
        Row({kNyru7ObjectArchive, nullptr, nullptr, nullptr, kNyru7BodyArchive, kNyru7WakeArchive});
    // Level 29: the deck's objects, the clear sky in the second slot, the clouds after the four.
    t->levelRows[29] = Row({"OBJ_FK00", kFortressClearSkyArchive, nullptr, nullptr, kFortressCloudArchive});
    // Levels 36 and 37, the shooting game: its objects' list, the two skies' after the four.
    for (int32_t level = 36; level <= 37; ++level)
        t->levelRows[size_t(level)] =
            Row({kShootObjectArchive, nullptr, nullptr, nullptr, kShootSkyArchive1, kShootSkyArchive2});
    // Level 38: the course's objects, the combo digits, the dust, the frog and the score labels.
    t->levelRows[kSandLevel] =
        Row({kSandObjectArchive, "Q408TIME", kSandEffectArchive, kSandFrogArchive, "BOARD_SCORE"});
    // The jungle and the past fields: archives loaded into their data modules' lists and linked ones.
    t->levelRows[kJungleLevel] = {{"JDOBJ", ModuleList("KUV02", 21)},
                                  Pair("TANKEN"),
                                  Pair("E_SARU"),
                                  Pair("EMBLEM"),
                                  Pair("ORROWEN"),
                                  Pair("JD_EGG"),
                                  kEnd};
    t->levelRows[kPastLevel] = {
        {"OBJ_PAST", ModuleList("KUV03", 9)}, {"EV_ALIFE", ModuleList("KUV03", 0)},    Pair("EFF_PAST"),
        {"K_PATYA", ModuleList("KUV03", 1)},  {"PAST_BU_FAM", ModuleList("KUV03", 3)}, kEnd};
    t->level29Story =
        Row({"OBJ_FK00", kFortressClearSkyArchive, "FK_BOAT", "FK_IKADA", "EMBLEM", kFortressCloudArchive});
    // The city's three levels share one row: the backdrop's list in the second slot, the people's lists of
    // its data module in the third slot and after the four.
    t->cityNames = {ModuleArchive("KUV00", kCityPeopleLists[0]), ModuleArchive("KUV00", kCityPeopleLists[3]),
                    ModuleArchive("KUV00", kCityPeopleLists[1]), ModuleArchive("KUV00", kCityPeopleLists[2])};
    for (int32_t level = kCityKeyLevel; level <= kLastCityLevel; ++level)
        t->levelRows[size_t(level)] =
            Row({nullptr, kCityBackdropArchive, t->cityNames[0].c_str(), nullptr, t->cityNames[1].c_str(),
                 t->cityNames[2].c_str(), t->cityNames[3].c_str()});
    // The hammer machine: the moles' list of the fortress inside's module in the second slot.
    t->moleName = ModuleArchive("KUV01C", kInsideMoleList);
    t->levelRows[kHammerLevel] = Row({nullptr, t->moleName.c_str(), nullptr, nullptr});
    // The fortress inside: the panel game's list in the second slot (its other pairs draw nothing here).
    t->levelRows[kFortressInsideKeyLevel] = Row({nullptr, kFortressPanelArchive, nullptr, nullptr});
    for (int32_t level = 39; level <= 41; ++level)
        t->levelRows[size_t(level)] =
            Row({"OBJ_GARDEN", nullptr, nullptr, nullptr, "POMI", "AL_ICON", "POMI_OBJECT", "POMI_HYOUJI"});
    t->levelRows[42] = Row({"OBJ_AL_RACE", nullptr, nullptr, nullptr, "POMI", "AL_ICON", "POMI_HYOUJI"});
    t->missions = Row({"Mission", "mi_3dasu", "SUPI_SUPI", "mecha", "bq_xmas"});
    for (const KeyedLevel& k : kKeyedLevels)
        for (int32_t act = 0; act <= k.lastAct; ++act)
            t->keyedNames.push_back(KeyedArchives(k.level, act));
    t->keyedPairs.reserve(kKeyedRecords);
    t->keyedRecords.reserve(kKeyedRecords);
    size_t n = 0;
    for (const KeyedLevel& k : kKeyedLevels) {
        for (int32_t act = 0; act <= k.lastAct; ++act, ++n) {
            std::vector<TexListPair> pairs;
            for (const std::string& name : t->keyedNames[n])
                pairs.push_back(Pair(name.c_str()));
            t->keyedPairs.push_back(std::move(pairs));
            t->keyedRecords.push_back(KeyedTexLists{int16_t(k.level << 8 | act),
                                                    int8_t(t->keyedPairs.back().size()), 0,
                                                    t->keyedPairs.back().data()});
        }
    }
    for (KeyedTexLists& r : t->keyedRecords)
        t->keyed.push_back(&r);
    t->keyed.push_back(nullptr);

    for (size_t i = 0; i < t->characters.size(); ++i)
        t->characters[i] = t->characterRows[i].data();
    for (size_t i = 0; i < t->sets.size(); ++i)
        t->sets[i] = t->setRows[i].data();
    for (size_t i = 0; i < t->levels.size(); ++i)
        t->levels[i] = t->levelRows[i].empty() ? nullptr : t->levelRows[i].data();
    t->tables = TexListTables{t->characters.data(),   t->sets.data(),     t->levels.data(),
                              t->level29Story.data(), t->missions.data(), t->keyed.data()};
    return t;
}

Tables& TheTables() {
    static Tables* t = BuildTables();
    return *t;
}

// A texture of the archive: a checkerboard of two near shades of one colour taken from the archive's
// number and the texture's, so every texture looks different while the land's and models' own colours,
// which multiply it, still read: the colour is mostly a light grey with a tint, the second cell a little
// darker.
CheckerColours CheckerOf(uint32_t archive, uint32_t texture) {
    constexpr uint32_t kGrey = 0xB4, kTint = 3, kOf = 8; // kTint / kOf of the hashed colour
    const uint32_t hashed = archive * 0x4F1BBCDCu + texture * 0x2545F491u;
    uint32_t a = 0xFF000000u;
    for (int shift = 0; shift <= 16; shift += 8) {
        const uint32_t c = (hashed >> shift) & 0xFFu;
        a |= ((c * kTint + kGrey * (kOf - kTint)) / kOf) << shift;
    }
    uint32_t b = 0xFF000000u;
    for (int shift = 0; shift <= 16; shift += 8)
        b |= (((a >> shift) & 0xFFu) * 7 / 8) << shift;
    return {a, b};
}

pw::Picture ArchivePicture(uint32_t archive, uint32_t texture) {
    const auto [a, b] = CheckerOf(archive, texture);
    pw::Picture p;
    p.width = p.height = kTextureSide;
    for (uint32_t y = 0; y < kTextureSide; ++y)
        for (uint32_t x = 0; x < kTextureSide; ++x)
            p.argb.push_back(((x / kCheckerCell + y / kCheckerCell) & 1) != 0 ? b : a);
    return p;
}

// A texture of the effect archive: the sprite type's soft blob, with alpha.
pw::ArchiveTexture EffectTexture(const std::string& archive, uint32_t index, uint32_t n) {
    constexpr uint32_t kSide = 32;
    pw::Picture p;
    p.width = p.height = kSide;
    p.argb.resize(kSide * kSide);
    EffectSpritePicture(n, p.argb.data());
    return {archive + "_" + std::to_string(n), index,
            pw::PvrtChunk(pw::kArgb4444, pw::kTwiddled, kSide, kSide, pw::Texels16(p, pw::kArgb4444, true))};
}

// The jump panels' pictures: a digit list shows its digit, a flash list a ring of light that widens and
// fades with the frame.
pw::ArchiveTexture JumpPanelTexture(const std::string& archive, uint32_t index) {
    const bool digit = archive.rfind(kJumpDigitPrefix, 0) == 0;
    const std::string tail =
        archive.substr(digit ? sizeof kJumpDigitPrefix - 1 : sizeof kJumpFlashPrefix - 1);
    pw::Picture p = paint::Blank(kJumpPictureSide, kJumpPictureSide);
    if (digit) {
        paint::StartFace();
        paint::Text(p, tail, 22.0f, 16.0f, 16.0f, paint::kWhite);
    } else {
        const uint32_t frame = static_cast<uint32_t>(std::stoul(tail));
        const uint32_t alpha = 255u * (kFlashFrames - frame) / kFlashFrames;
        p = paint::Disc(kJumpPictureSide, (kFlashColour & 0x00FFFFFFu) | alpha << 24,
                        0.2f + 0.15f * static_cast<float>(frame));
    }
    return {archive + "_0", index,
            pw::PvrtChunk(pw::kArgb4444, pw::kTwiddled, kJumpPictureSide, kJumpPictureSide,
                          pw::Texels16(p, pw::kArgb4444, true))};
}

// An item effect's frame: a ring of its colour that thickens and fades through the frames, so each frame
// of the cycle differs.
pw::ArchiveTexture ItemEffectTexture(const std::string& archive, uint32_t index, uint32_t frame,
                                     uint32_t frames) {
    uint32_t colour = kItemEffectColours[0];
    for (size_t k = 0; k < std::size(kItemEffectLists); ++k)
        if (archive == kItemEffectLists[k]) colour = kItemEffectColours[k];
    const float t = static_cast<float>(frame) / static_cast<float>(frames);
    const uint32_t alpha = 255u - static_cast<uint32_t>(128.0f * t);
    const pw::Picture p = paint::Disc(kItemEffectSide, (colour & 0x00FFFFFFu) | alpha << 24, 0.7f - 0.5f * t);
    return {archive + "_" + std::to_string(frame), index,
            pw::PvrtChunk(pw::kArgb4444, pw::kTwiddled, kItemEffectSide, kItemEffectSide,
                          pw::Texels16(p, pw::kArgb4444, true))};
}

// A frame of level 10's target burst: an orange puff that opens out and fades through the eight frames.
pw::ArchiveTexture DrummetBurstTexture(uint32_t index, uint32_t texture) {
    constexpr uint32_t kSide = 32, kBurstColour = 0x00FFA040u;
    const uint32_t frame = texture - kDrummetBurstFirstTexture;
    const float t = static_cast<float>(frame) / static_cast<float>(kDrummetBurstFrames);
    const uint32_t alpha = 255u - static_cast<uint32_t>(192.0f * t);
    const pw::Picture p = paint::Disc(kSide, kBurstColour | alpha << 24, 0.1f + 0.6f * t);
    return {DrummetObjectTextureName(texture), index,
            pw::PvrtChunk(pw::kArgb4444, pw::kTwiddled, kSide, kSide, pw::Texels16(p, pw::kArgb4444, true))};
}

// The sand-board course's pictures: grained sand, stone and wall, a dust puff thinning out over its 16
// frames, the frog's green and the desert sky; a little grain from the texel's place keeps them lively.
bool IsSandArchive(const std::string& name) {
    return name == kSandObjectArchive || name == kSandEffectArchive || name == kSandFrogArchive ||
           name == kSandSkyArchive;
}

pw::ArchiveTexture SandTexture(const std::string& name, uint32_t index, uint32_t texture) {
    constexpr uint32_t kSide = 32;
    const std::string id = name + "_" + std::to_string(texture);
    if (name == kSandEffectArchive) {
        const float t = static_cast<float>(texture) / static_cast<float>(kSandEffectTextures);
        const uint32_t alpha = 224u - static_cast<uint32_t>(176.0f * t);
        const pw::Picture p = paint::Disc(kSide, 0x00E0C898u | alpha << 24, 0.2f + 0.6f * t);
        return {
            id, index,
            pw::PvrtChunk(pw::kArgb4444, pw::kTwiddled, kSide, kSide, pw::Texels16(p, pw::kArgb4444, true))};
    }
    static constexpr uint32_t kObjectColours[kSandObjectTextures] = {0xFFE2C48Au, 0xFFC8A468u, 0xFF8C8278u,
                                                                     0xFFA07850u};
    const uint32_t base = name == kSandObjectArchive ? kObjectColours[texture % kSandObjectTextures]
                          : name == kSandFrogArchive ? 0xFF48B048u
                          : texture == 0             ? 0xFF9CC4EEu
                                                     : 0xFFE8D8B0u;
    pw::Picture p = paint::Blank(kTextureSide, kTextureSide, base);
    for (uint32_t y = 0; y < kTextureSide; ++y)
        for (uint32_t x = 0; x < kTextureSide; ++x) {
            const uint32_t grain = (x * 7919u + y * 104729u + x * y * 31u) % 9u;
            p.argb[size_t(y) * kTextureSide + x] = paint::Shade(base, 28u + grain, 32u);
        }
    return {id, index,
            pw::PvrtChunk(pw::kRgb565, pw::kTwiddled, kTextureSide, kTextureSide,
                          pw::Texels16(p, pw::kRgb565, true))};
}

bool IsItemEffectList(const std::string& name) {
    for (const char* n : kItemEffectLists)
        if (name == n) return true;
    return false;
}

} // namespace

const TexListTables* GetTexListTables() {
    return &TheTables().tables;
}

std::vector<std::string> TexListArchivesToWrite() {
    std::vector<std::string> names = {"TORVO",         "ZVU_EFF",       "OBJ_REGULAR",   "EFF_REGULAR",
                                      "CON_REGULAR",   "CON_REGULAR_E", "CON_REGULAR_F", "CON_REGULAR_S",
                                      "CON_REGULAR_G", "CON_REGULAR_I", "HINT",          "EXTRA",
                                      "JQO_KIRAN",     "JWO_EFF"};
    names.insert(names.end(), std::begin(kJumpPanelLists), std::end(kJumpPanelLists));
    names.insert(names.end(), std::begin(kItemEffectLists), std::end(kItemEffectLists));
    names.push_back("KIPO_RACE");
    // The frog of character 7's story events.
    names.push_back("FROG");
    names.push_back("SHAPE_FROG");
    names.push_back("OV2CRASH");
    names.push_back("M_JQ_YELLOW");
    names.push_back("MRACE_HOVRIK");
    // Every character's lists (Torvo's two are above).
    for (const auto& row : TheTables().characterRows)
        for (const TexListPair& p : row)
            if (p.name != nullptr && std::find(names.begin(), names.end(), p.name) == names.end())
                names.push_back(p.name);
    // The pursuing robot's list, which character 5's lists bring along.
    names.push_back("KLONKET");
    for (const TexListPair* p = TheTables().levels[kTestLevel]; p->list != nullptr; ++p)
        names.push_back(p->name);
    for (int32_t act = 0; act < kTestLevelActs; ++act)
        names.push_back(KeyedArchive(kTestLevel, act));
    // Level 1's object lists, its act keys and its land's archive.
    for (const TexListPair* p = TheTables().levels[kTolviskLevel]; p->list != nullptr; ++p)
        if (p->name != nullptr) names.push_back(p->name);
    for (int32_t act = 0; act < kTolviskActs; ++act)
        names.push_back(KeyedArchive(kTolviskLevel, act));
    names.push_back(kTolviskLandArchive);
    // The ship deck's land archive (level 25).
    names.push_back(kQ407Mk2DeckArchive);
    // Level 3's act keys and its land's archive.
    for (int32_t act = 0; act < kPompellActs; ++act)
        names.push_back(KeyedArchive(kPompellLevel, act));
    names.push_back(kPompellLandArchive);
    // Level 4's act keys, its land's archive, its skies and its traffic cars' list.
    for (int32_t act = 0; act < kRastovinActs; ++act)
        names.push_back(KeyedArchive(kRastovinLevel, act));
    names.push_back(kRastovinLandArchive);
    for (const char* name :
         {"bg_rastovin", "bg_rastovin01", "bg_rastovin02", "bg_rastovin03", "RASTOVIN_CAR"})
        names.push_back(name);
    // Level 5's act keys, its objects' (and land's) archive and the lava's frames.
    for (int32_t act = 0; act < kKaldrethActs; ++act)
        names.push_back(KeyedArchive(kKaldrethLevel, act));
    names.push_back(kKaldrethLandArchive);
    names.push_back(kKaldrethLavaArchive);
    // Level 6's act keys and its objects' archive.
    for (int32_t act = 0; act < kVorraspActs; ++act)
        names.push_back(KeyedArchive(kVorraspLevel, act));
    names.push_back(kVorraspObjectArchive);
    // Level 7's act keys, its objects' (and land's) archive and the sky.
    for (int32_t act = 0; act < kTeshvanActs; ++act)
        names.push_back(KeyedArchive(kTeshvanLevel, act));
    for (const char* name : {kTeshvanLandArchive, kTeshvanSkyArchive})
        names.push_back(name);
    // Level 10's objects' archive (the level has no act keys).
    names.push_back(kDrummetObjectArchive);
    // Level 8's act keys, its objects' (and land's) archive, the front spray's frames and the skies.
    for (int32_t act = 0; act < kYorrelActs; ++act)
        names.push_back(KeyedArchive(kYorrelLevel, act));
    for (const char* name : {kYorrelLandArchive, kYorrelSprayArchive, kYorrelSkyArchive})
        names.push_back(name);
    // Level 9's act keys and its hall and table lists (the tables' ball-count label is read texture by
    // texture, from a picture file of its own).
    for (int32_t act = 0; act < kLumbrioActs; ++act)
        names.push_back(KeyedArchive(kLumbrioLevel, act));
    for (const char* name :
         {kLumbrioHallArchive, kLumbrioHall8Archive, kLumbrioTableArchive, kLumbrioTable2Archive})
        names.push_back(name);
    // Level 38's course, dust, frog and sky archives.
    for (const char* name : {kSandObjectArchive, kSandEffectArchive, kSandFrogArchive, kSandSkyArchive})
        names.push_back(name);
    // Level 12's act keys and its objects' archive.
    for (int32_t act = 0; act < kCobbrithActs; ++act)
        names.push_back(KeyedArchive(kCobbrithLevel, act));
    names.push_back(kCobbrithObjectArchive);
    // The jungle's and the past's lands (their act keys fill their data modules' lists).
    names.push_back(kJungleLandArchive);
    names.push_back(kPastLandArchive);
    // Levels 16 and 17: the water creature's second and fourth battles; the jungle's and the past's
    // lists.
    for (int32_t level : {kNyru2Level, kNyru4ArtLevel, kJungleLevel, kPastLevel})
        for (const TexListPair& p : TheTables().levelRows[size_t(level)])
            if (p.name != nullptr && std::find(names.begin(), names.end(), p.name) == names.end())
                names.push_back(p.name);
    // Level 19: its act key and the final battle's archives.
    names.push_back(KeyedArchive(kNyru7ArtLevel, 0));
    for (const Nyru7Archive& a : kNyru7Archives)
        names.push_back(a.name);
    // The shooting game's objects' and skies' lists.
    for (const char* name : {kShootObjectArchive, kShootSkyArchive1, kShootSkyArchive2})
        names.push_back(name);
    // The city's area lists.
    for (int32_t area = 0; area < kCityAreas; ++area)
        names.push_back(KeyedArchive(kCityKeyLevel, area));
    // Q408's cutscene lists.
    for (int32_t n = 0; n < kQ408ListCount; ++n)
        if (std::find(names.begin(), names.end(), Q408EventListName(n)) == names.end())
            names.push_back(Q408EventListName(n));
    // The cutscenes' own lists.
    for (int32_t n = 0; n < kEventArchiveCount; ++n)
        if (std::find(names.begin(), names.end(), EventArchiveName(n)) == names.end())
            names.push_back(EventArchiveName(n));
    // The mission mode's object lists.
    for (const TexListPair& p : TheTables().missions)
        if (p.name != nullptr) names.push_back(p.name);
    // Torvo's story cutscenes' lists.
    for (const char* name : kTorvoEventArchives)
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    // The texture lists the data modules hand out that a row or a key of the tables loads under their
    // own names (the others are filled from archives of other names, or nothing draws with them), and
    // the modules' single lists.
    std::vector<std::string> named;
    for (const auto& row : TheTables().levelRows)
        for (const TexListPair& p : row)
            if (p.name != nullptr) named.push_back(p.name);
    for (const auto& keyed : TheTables().keyedNames)
        named.insert(named.end(), keyed.begin(), keyed.end());
    int32_t exports = 0;
    const ContentExport* manifest = GetContentManifest(&exports);
    for (int32_t x = 0; x < exports; ++x)
        for (int32_t n = 0; n < manifest[x].count; ++n) {
            const std::string archive = ModuleTexListArchive(manifest[x], n);
            if (archive.empty() || std::find(names.begin(), names.end(), archive) != names.end()) continue;
            if (manifest[x].kind == ContentKind::kTexList ||
                std::find(named.begin(), named.end(), archive) != named.end())
                names.push_back(archive);
        }
    // Written after the others so their indices stay: the city's and the fortress's lands, and the deck's
    // lists (the story form's too).
    for (const char* name : {kCityLandArchive, kFortressLandArchive, kFortressInsideLandArchive})
        names.push_back(name);
    for (const TexListPair& p : TheTables().level29Story)
        if (p.name != nullptr && std::strcmp(p.name, kFortressCloudArchive) != 0 &&
            std::find(names.begin(), names.end(), p.name) == names.end())
            names.push_back(p.name);
    // Kipo's story cutscenes' lists.
    for (const KipoEventArchive& a : kKipoEventArchives)
        if (std::find(names.begin(), names.end(), a.name) == names.end()) names.push_back(a.name);
    // The lists Brudo's story cutscenes bring in with their headers.
    // The garden mode's own lists, its windows' common list, and the garden levels' object lists in every
    // language form.
    for (const char* name :
         {"AL_ZR_PARTS_TEX", "AL_BODY", "AL_jewel", "AL_ICON", "AL_EYE", "AL_MOUTH", "AL_TEX_COMMON",
          "OBJ_GARDEN", "POMI", "POMI_OBJECT", "POMI_HYOUJI", "POMI_HYOUJI_E", "POMI_HYOUJI_F",
          "POMI_HYOUJI_S", "POMI_HYOUJI_G", "OBJ_AL_RACE", "OBJ_AL_RACE_E", "AL_TOY"})
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    for (const char* name : {"EV_FKCLOUD", "NYRU0", "EV_B_VORSK", "M_JQ_WHITE", "EV_NYRU1", "EV_NYRU0_MANJU",
                             "NYRU_SURFACE", "GRAUVIK", "M_JQ_GREEN", "EV_HOVRIK0", "CAPTUREBEAM", "FK_LIGHT",
                             "M_JQ_BLUE", "NYRU2", "NYRU4_COMMON"})
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    // The last scenes of Brudo's and Q408's stories.
    for (int32_t n = 0; n < kEndListCount; ++n)
        if (std::find(names.begin(), names.end(), StoryEndArchiveName(n)) == names.end())
            names.push_back(StoryEndArchiveName(n));
    // Torvo's scenes from the jungle workshop to the flying ship's deck.
    for (const char* name : kTorvoFlightArchives)
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    // Torvo's scenes in the city, his flight over the clouds and the final machine's arena.
    for (const char* name : kTorvoCityArchives)
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    // The garden's small animals, one list per kind (last, so that the other lists keep their indices).
    for (const char* name : {"GOMA", "PEN", "RAKO", "KUJA", "TUBA", "OUM", "BANB", "USA", "WARA", "GORI",
                             "LION", "ZOU", "MOGU", "KOAR", "SUKA"})
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    // The boss arenas' lands (levels 15, 18, 20, 21, 22 and 24), the wreck of level 22's opening scene, and
    // the battles' own lists.
    for (const char* name : {"LM_NYRU0", "OBJ_NYRU6DECK", "OBJ_VASKORDECK", "OBJ_BREMMOCKYARD", "jvu3chikei",
                             "OBJ_Q407ARENA", "F_EGG_ZANGAI"})
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    for (int32_t level : {15, 18, 20, 21, 22, 24})
        for (const TexListPair& p : TheTables().levelRows[size_t(level)])
            if (p.name != nullptr && std::find(names.begin(), names.end(), p.name) == names.end())
                names.push_back(p.name);
    // Level 2's act keys, its objects' (and land's) archive and its skies.
    for (int32_t act = 0; act < kThimbrayActs; ++act)
        names.push_back(KeyedArchive(kThimbrayLevel, act));
    names.push_back(kThimbrayObjectArchive);
    for (const ThimbraySkyArchive& sky : kThimbraySkyArchives)
        names.push_back(sky.name);
    // The last story's arrival and gathering scenes (the road, the black gem), its jungle scene's splash,
    // and the display of Q-407's pursuit report; the hover vehicle's jets over the city square.
    for (const char* name : {"LAST1A_RASTOVIN_A", "M_JQ_BLACK", "L_SIBUKI", "ICM0142", "EV_HOVRIK2"})
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    // The garden creatures' ground drawings (last, so that the other lists keep their indices).
    names.push_back(kDrawingArchive);
    // The stadium entrance's lists.
    for (const char* name :
         {"AL_TEX_ENT_COMMON_JP", "AL_TEX_ENT_COMMON_FR", "AL_TEX_ENT_COMMON_EN", "AL_ENT_CHAR_J_TEX",
          "AL_ENT_CHAR_E_TEX", "AL_ENT_TITLE_J_TEX", "AL_ENT_TITLE_E_TEX"})
        names.push_back(name);
    // The garden's sprite font and the race's sky (last, so that the other lists keep their indices).
    names.push_back(kPomiSpriteFontArchive);
    names.push_back("BG_AL_RACE02");
    // The fortress deck's clouds and the cart race's sky (last, so that the other lists keep their
    // indices).
    names.push_back(kFortressCloudArchive);
    names.push_back(kCartSkyArchive);
    // The fortress inside's panel game (last, so that the other lists keep their indices).
    names.push_back(kFortressPanelArchive);
    return names;
}

CheckerColours ArchiveCheckerColours(const std::string& archive, uint32_t texture) {
    const std::vector<std::string> names = TexListArchivesToWrite();
    const auto it = std::find(names.begin(), names.end(), archive);
    if (it == names.end()) return {0, 0};
    return CheckerOf(static_cast<uint32_t>(it - names.begin()), texture);
}

namespace {

// The drop shadow's picture (texture 58 of "OBJ_REGULAR"): black, opaque in the middle and fading to
// clear before the square's edge, so that the shadow quad shows a round patch.
constexpr uint32_t kDropShadowTexture = 58, kDropShadowSide = 32;

pw::Picture DropShadowPicture() {
    pw::Picture p = paint::Blank(kDropShadowSide, kDropShadowSide);
    constexpr float kHalf = kDropShadowSide * 0.5f, kSolid = 0.55f, kClear = 0.95f;
    for (uint32_t y = 0; y < kDropShadowSide; ++y)
        for (uint32_t x = 0; x < kDropShadowSide; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f - kHalf) / kHalf;
            const float dy = (static_cast<float>(y) + 0.5f - kHalf) / kHalf;
            const float r = std::sqrt(dx * dx + dy * dy);
            const float a = r <= kSolid ? 1.0f : r >= kClear ? 0.0f : (kClear - r) / (kClear - kSolid);
            p.argb[size_t(y) * kDropShadowSide + x] = static_cast<uint32_t>(a * 255.0f + 0.5f) << 24;
        }
    return p;
}

} // namespace

bool WriteTexListArchives(const std::string& folder) {
    if (!host::MakeFolders(folder)) return false;
    const std::vector<std::string> names = TexListArchivesToWrite();
    for (uint32_t a = 0; a < names.size(); ++a) {
        // The linked list of the object set's language forms is the one of "CON_REGULAR".
        const std::string& name = names[a];
        const TEXLIST* list =
            GetLinkedTexList(name.rfind("CON_REGULAR", 0) == 0 ? "CON_REGULAR" : name.c_str());
        std::vector<pw::ArchiveTexture> textures;
        for (uint32_t i = 0; i < list->nbTexture; ++i) {
            if (name.rfind("CON_REGULAR", 0) == 0) {
                textures.push_back(HudTexture(name, kFirstArchiveIndex + a * kIndicesPerArchive + i, i));
                continue;
            }
            if (Nyru7ArchiveTextures(name) != 0) {
                textures.push_back(Nyru7Texture(name, kFirstArchiveIndex + a * kIndicesPerArchive + i, i));
                continue;
            }
            if (IsTolviskArchive(name) || IsTolviskFootprintPicture(name, i)) {
                textures.push_back(TolviskTexture(name, kFirstArchiveIndex + a * kIndicesPerArchive + i, i));
                continue;
            }
            if (IsYorrelLandPicture(name, i)) {
                textures.push_back(
                    YorrelLandTexture(name, kFirstArchiveIndex + a * kIndicesPerArchive + i, i));
                continue;
            }
            if (IsSandArchive(name)) {
                textures.push_back(SandTexture(name, kFirstArchiveIndex + a * kIndicesPerArchive + i, i));
                continue;
            }
            if (IsGardenCommonPicture(name, i)) {
                textures.push_back(
                    GardenCommonTexture(name, kFirstArchiveIndex + a * kIndicesPerArchive + i, i));
                continue;
            }
            if (EntrancePictureCount(name) != 0) {
                textures.push_back(
                    EntrancePictureTexture(name, kFirstArchiveIndex + a * kIndicesPerArchive + i, i));
                continue;
            }
            if (PomiPictureCount(name) != 0) {
                textures.push_back(
                    PomiPictureTexture(name, kFirstArchiveIndex + a * kIndicesPerArchive + i, i));
                continue;
            }
            if (name == "FISHING") {
                textures.push_back(FishingTexture(name, kFirstArchiveIndex + a * kIndicesPerArchive + i, i));
                continue;
            }
            if (name == "EMBLEM") {
                textures.push_back(EmblemTexture(name, kFirstArchiveIndex + a * kIndicesPerArchive + i, i));
                continue;
            }
            if (name == kDrawingArchive) {
                textures.push_back(GroundDrawingTexture(name + "_" + std::to_string(i),
                                                        kFirstArchiveIndex + a * kIndicesPerArchive + i, i));
                continue;
            }
            if (name == "EFF_REGULAR") {
                textures.push_back(EffectTexture(name, kFirstArchiveIndex + a * kIndicesPerArchive + i, i));
                continue;
            }
            if (IsItemEffectList(name)) {
                textures.push_back(ItemEffectTexture(name, kFirstArchiveIndex + a * kIndicesPerArchive + i, i,
                                                     list->nbTexture));
                continue;
            }
            if (name == kDrummetObjectArchive && i >= kDrummetBurstFirstTexture &&
                i < kDrummetBurstFirstTexture + kDrummetBurstFrames) {
                textures.push_back(DrummetBurstTexture(kFirstArchiveIndex + a * kIndicesPerArchive + i, i));
                continue;
            }
            if (name.rfind("texlist_garden02jd_", 0) == 0 && i == kJungleGardenWaterTexture) {
                textures.push_back({name + "_" + std::to_string(i),
                                    kFirstArchiveIndex + a * kIndicesPerArchive + i, GardenWaterChunk()});
                continue;
            }
            if (name.rfind(kJumpDigitPrefix, 0) == 0 || name.rfind(kJumpFlashPrefix, 0) == 0) {
                textures.push_back(JumpPanelTexture(name, kFirstArchiveIndex + a * kIndicesPerArchive + i));
                continue;
            }
            // The race stadium's water: the garden's rippled water picture.
            if (name.rfind("OBJ_AL_RACE", 0) == 0 && i == kRaceWaterTexture) {
                textures.push_back({name + "_" + std::to_string(i),
                                    kFirstArchiveIndex + a * kIndicesPerArchive + i, GardenWaterChunk()});
                continue;
            }
            // The race stadium's light board: its lamps' lit and dark pictures in plain colours.
            if (name.rfind("OBJ_AL_RACE", 0) == 0 && i >= kRaceLampFirstTexture) {
                const pw::Picture lamp =
                    paint::Blank(kTextureSide, kTextureSide, RaceStadiumPictureColour(i));
                textures.push_back({name + "_" + std::to_string(i),
                                    kFirstArchiveIndex + a * kIndicesPerArchive + i,
                                    pw::PvrtChunk(pw::kRgb565, pw::kTwiddled, kTextureSide, kTextureSide,
                                                  pw::Texels16(lamp, pw::kRgb565, true))});
                continue;
            }
            // The gardens' sky.
            if (name == "OBJ_GARDEN" && i == kGardenSkyTexture) {
                pw::Picture sky = paint::Blank(kGardenSkySide, kGardenSkySide);
                for (uint32_t y = 0; y < kGardenSkySide; ++y)
                    for (uint32_t x = 0; x < kGardenSkySide; ++x)
                        sky.argb[size_t(y) * kGardenSkySide + x] = GardenSkyTexel(x, y);
                textures.push_back({name + "_" + std::to_string(i),
                                    kFirstArchiveIndex + a * kIndicesPerArchive + i,
                                    pw::PvrtChunk(pw::kRgb565, pw::kTwiddled, kGardenSkySide, kGardenSkySide,
                                                  pw::Texels16(sky, pw::kRgb565, true))});
                continue;
            }
            // The cart race's sky.
            if (name == kCartSkyArchive && i < kCartSkyTextures) {
                pw::Picture sky = paint::Blank(kCartSkySide, kCartSkySide);
                for (uint32_t y = 0; y < kCartSkySide; ++y)
                    for (uint32_t x = 0; x < kCartSkySide; ++x)
                        sky.argb[size_t(y) * kCartSkySide + x] = CartSkyTexel(x, y);
                textures.push_back({name + "_" + std::to_string(i),
                                    kFirstArchiveIndex + a * kIndicesPerArchive + i,
                                    pw::PvrtChunk(pw::kRgb565, pw::kTwiddled, kCartSkySide, kCartSkySide,
                                                  pw::Texels16(sky, pw::kRgb565, true))});
                continue;
            }
            // The fortress deck's skies and clouds.
            if (name == kFortressCloudArchive || name == kFortressClearSkyArchive) {
                const bool clouds = name == kFortressCloudArchive;
                pw::Picture sky = paint::Blank(kFortressBackdropSide, kFortressBackdropSide);
                for (uint32_t y = 0; y < kFortressBackdropSide; ++y)
                    for (uint32_t x = 0; x < kFortressBackdropSide; ++x)
                        sky.argb[size_t(y) * kFortressBackdropSide + x] =
                            clouds ? FortressCloudTexel(i, x, y) : FortressClearSkyTexel(i, x, y);
                const auto format = clouds ? pw::kArgb4444 : pw::kRgb565;
                textures.push_back({name + "_" + std::to_string(i),
                                    kFirstArchiveIndex + a * kIndicesPerArchive + i,
                                    pw::PvrtChunk(format, pw::kTwiddled, kFortressBackdropSide,
                                                  kFortressBackdropSide, pw::Texels16(sky, format, true))});
                continue;
            }
            // The fortress deck's sea.
            if (const uint32_t layer = FortressSeaLayer(name, i); layer < kFortressSeaLayers) {
                pw::Picture sea = paint::Blank(kFortressBackdropSide, kFortressBackdropSide);
                for (uint32_t y = 0; y < kFortressBackdropSide; ++y)
                    for (uint32_t x = 0; x < kFortressBackdropSide; ++x)
                        sea.argb[size_t(y) * kFortressBackdropSide + x] = FortressSeaTexel(layer, x, y);
                textures.push_back(
                    {name + "_" + std::to_string(i), kFirstArchiveIndex + a * kIndicesPerArchive + i,
                     pw::PvrtChunk(pw::kArgb4444, pw::kTwiddled, kFortressBackdropSide, kFortressBackdropSide,
                                   pw::Texels16(sea, pw::kArgb4444, true))});
                continue;
            }
            // The common object list's drop shadow: a soft dark disc, clear round it.
            if (name == "OBJ_REGULAR" && i == kDropShadowTexture) {
                const pw::Picture shade = DropShadowPicture();
                textures.push_back(
                    {name + "_" + std::to_string(i), kFirstArchiveIndex + a * kIndicesPerArchive + i,
                     pw::PvrtChunk(pw::kArgb4444, pw::kTwiddled, kDropShadowSide, kDropShadowSide,
                                   pw::Texels16(shade, pw::kArgb4444, true))});
                continue;
            }
            // The city's sky pictures.
            if (name == kCityBackdropArchive && i < kCityBackdropTextures) {
                pw::Picture sky = paint::Blank(kCityBackdropSide, kCityBackdropSide);
                for (uint32_t y = 0; y < kCityBackdropSide; ++y)
                    for (uint32_t x = 0; x < kCityBackdropSide; ++x)
                        sky.argb[size_t(y) * kCityBackdropSide + x] = CityBackdropTexel(i, x, y);
                textures.push_back({name + "_" + std::to_string(i),
                                    kFirstArchiveIndex + a * kIndicesPerArchive + i,
                                    pw::PvrtChunk(pw::kRgb565, pw::kTwiddled, kCityBackdropSide,
                                                  kCityBackdropSide, pw::Texels16(sky, pw::kRgb565, true))});
                continue;
            }
            const pw::Picture p = ArchivePicture(a, i);
            textures.push_back({name + "_" + std::to_string(i),
                                kFirstArchiveIndex + a * kIndicesPerArchive + i,
                                pw::PvrtChunk(pw::kRgb565, pw::kTwiddled, kTextureSide, kTextureSide,
                                              pw::Texels16(p, pw::kRgb565, true))});
        }
        const pw::Bytes bytes = pw::Pvm(textures);
        if (!host::WriteFileAtomic(folder + "/" + name + ".PVM", bytes.data(), bytes.size())) return false;
    }
    return true;
}
