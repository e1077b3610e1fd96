/*
 * Sets up, runs and tears down the three garden places. A prolog creates the stage task and
 * selects the land; the jungle's also loads the data module for the time of day, which fills the
 * jungle fields of PomiStageWork. The stage task's first exec loads textures, places creatures and
 * fixtures, and installs a per-frame exec that tests the player's position and a destructor that
 * releases what was loaded. The texture lists are static, reached through accessors and loaded
 * into group 1, except the city's object list, which goes through LoadPvm.
 */
#include "garden/gardenplaces.h"

#include "collision/landtable.h"
#include "content/gardenlands.h"
#include "content/gardenplacemodels.h"
#include "fenwold/debugtext.h"
#include "fenwold/display.h"
#include "gamestate.h"
#include "garden/garden.h"
#include "garden/gardenanimals.h"
#include "garden/gardencamera.h"
#include "garden/gardenfile.h"
#include "garden/gardenfixtures.h"
#include "garden/gardenprompt.h"
#include "garden/gardenstage.h"
#include "garden/hintorb.h"
#include "garden/message.h"
#include "garden/odekakemachine.h"
#include "garden/places.h"
#include "garden/placestate.h"
#include "garden/playobjects.h"
#include "garden/population.h"
#include "garden/texgroups.h"
#include "leveltables.h"
#include "lib3d/drawstate.h"
#include "lib3d/levelfog.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "mainloop.h"
#include "music.h"
#include "objects/hint.h"
#include "objects/specialdraw.h"
#include "orv/DataModule.h"
#include "player/playertables.h"
#include "render/RenderStates.h"
#include "render/draw3d.h"
#include "render/quads.h"
#include "render/texlist.h"
#include "render/texreplace.h"
#include "task.h"

#include <cstring>

namespace {

// Story flag numbers per character index: visited QM, FK, JD, then the transporter flag.
constexpr int16_t kGardenFlags[6][4] = {
    {183, 184, 185, 82}, {238, 239, 240, 83}, {295, 296, 297, 84},
    {347, 348, 349, 85}, {418, 419, 420, 86}, {474, 475, 476, 87},
};
// Column of a kGardenFlags row. Columns 0 to 2 are indexed directly by the garden index, so the
// transporter flag has to stay behind them.
constexpr int32_t kTransporterFlag = 3;
// The characters that have garden flags, in character-index order.
constexpr int32_t kGardenCharacters[6] = {kCharacterTorvo, kCharacterKipo, kCharacterBrudo,
                                          kCharacterLirra, kCharacterQ408, kCharacterDunmo};

// Module slot of the jungle data. The jungle prolog fills it and VariantProlog reads it back, so
// both must use the same number.
constexpr int32_t kJungleSlot = 2;
constexpr int32_t kTexGroup = 1;
constexpr int32_t kPlaceTrack = 16;
// Index into the city object list. List() gives a list 12 entries, so 11 is the last index that
// fits.
constexpr int32_t kCityWaterTexture = 11;
constexpr int32_t kJungleWaterTexture = static_cast<int32_t>(kJungleGardenWaterTexture);
constexpr int32_t kUvArrays = 3;
constexpr int32_t kUvEntries = 24;
constexpr int32_t kWaterStrip = 0;

// Exits and falls.
constexpr float kCityNorthExit = 160.0f;
constexpr float kCitySouthExit = -160.0f;
constexpr float kCityMarketSide = -40.0f;
constexpr float kCityCeiling = 56.0f;
constexpr float kCityFall = -16.0f;
constexpr float kFortressFall = -20.0f;
constexpr VECTOR kFortressFallPoint = {80.0f, 10.0f, -190.0f};
constexpr float kJungleExitX = 10.0f;
constexpr float kJungleExitZ = -150.0f;
constexpr float kJungleCeiling = 200.0f;
constexpr float kJungleFall = -40.0f;
constexpr int32_t kHubEntrance = 4;
constexpr int32_t kCityHubLevel = 26;
constexpr int32_t kCityHubAct = 4;
constexpr int32_t kJungleHubLevel = 33;
constexpr int32_t kJungleHubAct = 0;

// The water surface's blend and depth settings.
constexpr int32_t kDepthLessEqual = 3;
constexpr int32_t kBlendSourceAlpha = 8;
constexpr int32_t kBlendOne = 10;
constexpr int32_t kWaterSwayRate = 64;

// Scroll steps.
constexpr int16_t kScrollWrap = 250;
constexpr int16_t kScrollStep = 6;
constexpr int32_t kWaveStep = 32;
constexpr float kWaveSize = 400.0f;
constexpr int16_t kFeatureStep = 4;
constexpr int16_t kFeatureWrap = 256;
constexpr uint32_t kFeatureMaterialAttr = 0x86B82400u;
constexpr VECTOR kFeatureOffset = {-196.0f, 0.0f, 0.0f};

// The places' texture lists, loaded into garden group 1.
enum PlaceList : int32_t {
    kListObjCmn,
    kListEtc,
    kListObject,
    kListToy,
    kList2D,
    kListButton,
    kListCityObj,
    kPlaceListCount,
};
constexpr const char* kListNames[kPlaceListCount] = {
    "AL_ZR_OBJ_CMN",    "AL_ZR_ETC",          "AL_OBJECT",     "AL_TOY",
    "al_garden00qm_2d", "al_zr_tex_xybutton", "Garden00QMObj",
};
// Each list holds exactly its archive's textures: a list with unloaded entries draws nothing.
constexpr uint32_t kListEntries = 12;
constexpr char kButtonKey[] = "texlist_al_zr_tex_xybutton";
// The garden's common list ("AL_TEX_COMMON") is the main garden task's, loaded for the whole garden: a
// second load into the places' group would keep some of its textures after the garden is left.
constexpr PlaceList kCityLists[] = {kListObjCmn, kListEtc, kListObject, kListToy, kList2D, kListButton};
// Unlike the city's set, this one has no 2D list, so al_getcity2dtexlist returns a list that the
// fortress and the jungle do not load.
constexpr PlaceList kOtherLists[] = {kListEtc, kListObject, kListToy, kListObjCmn, kListButton};

TEXNAME g_listNames[kPlaceListCount][kListEntries];
TEXLIST g_lists[kPlaceListCount];

// Binds a list to its name array on first use, so a caller gets a usable TEXLIST even before
// anything is loaded into it. The storage is static: the pointer stays the same across garden
// visits and nobody frees it.
TEXLIST* List(PlaceList n) {
    TEXLIST& l = g_lists[n];
    if (l.textures == nullptr) l = TEXLIST{g_listNames[n], kListEntries};
    return &l;
}

template <size_t N> void LoadPlaceLists(const PlaceList (&lists)[N]) {
    for (PlaceList n : lists)
        al_loadtexlist(kListNames[n], List(n), kTexGroup);
    // The replacements go on after the loop because the button list must be loaded first.
    // ReleasePlaceCommon takes them off again.
    ApplyTexListReplacements(List(kListButton), kButtonKey);
}

// The jungle variants.
struct JungleVariant {
    const char* module;
    const char* texList;
    const char* land;
    void (*prolog)();
};
// Indexed by the time of day, 0 to 2. The order must match the numbers that the three variant
// prologs pass to VariantProlog.
constexpr JungleVariant kJungleVariants[3] = {
    {"PomiStgGarden02JD_Daytime", "texlist_garden02jd_daytime", "objLandTableGarden02_Daytime",
     PomiStgGarden02JDDaytimeProlog},
    {"PomiStgGarden02JD_Evening", "texlist_garden02jd_evening", "objLandTableGarden02_Evening",
     PomiStgGarden02JDEveningProlog},
    {"PomiStgGarden02JD_Night", "texlist_garden02jd_night", "objLandTableGarden02_Night",
     PomiStgGarden02JDNightProlog},
};

// The variant the jungle garden was entered with.
int32_t g_jungleVariant = 0;

// An out-of-range time of day falls back to the daytime entry: 2 gives the night variant, 3 or -1
// gives entry 0. The result refers into kJungleVariants, which lets the jungle prolog recover the
// index by pointer subtraction.
const JungleVariant& VariantOf(int32_t timeOfDay) {
    return timeOfDay >= 0 && timeOfDay <= 2 ? kJungleVariants[timeOfDay] : kJungleVariants[0];
}

// Publishes the tables of the module in slot 2 through PomiStageWork. The module must already be
// loaded there.
void VariantProlog(int32_t n) {
    const JungleVariant& v = kJungleVariants[n];
    DebugPrintf("%s _prolog\n", v.module);
    PomiStageWork& w = GetPomiStageWork();
    IModule* module = al_getmodule(kJungleSlot);
    if (module == nullptr) {
        DebugPrintf("%s: the data module is missing\n", v.module);
        // Cleared so that pointers from an earlier visit are not used: the prolog, al_garden02jd
        // and the water drawing test the land or the list for null and then do without it.
        w.jungleObjects = nullptr;
        w.jungleTexList = nullptr;
        w.jungleLand = nullptr;
        return;
    }
    w.jungleObjects = ModuleGetTable(module, "stg_garden02_jd_objects");
    w.jungleTexList = static_cast<TEXLIST*>(ModuleGetTable(module, v.texList));
    w.jungleLand = static_cast<LANDTABLE*>(ModuleGetTable(module, v.land));
    auto** uvs = static_cast<MESHSET_UV**>(ModuleGetTable(module, "stg_garden02_jd_vertuvs"));
    if (uvs == nullptr) {
        DebugPrintf("%s: no texture coordinates to scroll\n", v.module);
        return;
    }
    // One scroll task for each array that is present; a missing array does not stop the others.
    for (int32_t i = 0; i < kUvArrays; ++i)
        if (uvs[i] != nullptr) al_uvscroll(uvs[i], kUvEntries);
}

// Player 1's task work, or null.
TaskWork* Player() {
    return PlayerTaskWorks[0];
}

// Changes the position only; speed, angle and action stay as they are. Does nothing without a
// player.
void PutPlayer(const VECTOR& at) {
    if (TaskWork* p = Player()) p->position = at;
}

void CommonSetUp() {
    SetBackgroundColor(0, 0, 0);
    LevelFog.enabled = 0;
    al_initgardencamera();
    al_createcameratarget();
}

// Shared by the three gardens. The textures loaded first here are given back by
// al_releaseanimaltextures in the stage destructors.
void PlaceCreatures() {
    al_loadanimaltextures();
    al_createanimalreleasetask();
    al_initstagecommon();
    al_placegardenpomi();
    al_placegardenobjects();
    al_placeplayobjects();
}

// Besides starting the track this sets the stage's clip distances, so a place that skips the call
// for the sake of its music loses those too.
void StartPlaceMusic() {
    CreateBGMTask();
    SetBGM(kPlaceTrack);
    StageViewSettings.clipNear = -1.0f;
    StageViewSettings.clipFar = -5000.0f;
}

// The button list's replacements must come off while the list is still loaded, so the stage
// destructors call this before al_releasetexlists.
void ReleasePlaceCommon() {
    RestoreReplacedTexList(List(kListButton));
    StopBGM();
    StopVoice();
}

// Per-frame execs ---------------------------------------------------------------------------------------

void CityExec(Task* task) {
    // The children run first, so the tests below see any move they made in this frame.
    RunChildTasks(task);
    TaskWork* p = Player();
    if (p == nullptr) return;
    if (p->position.z < kCitySouthExit) {
        al_requeststage(kGardenStageEntrance);
    } else if (p->position.z > kCityNorthExit) {
        // Two exits share the north edge, split by x. At z 161, x -50 leads to the market, while x
        // 0 leaves the garden for level 26, act 4, at entrance 4.
        if (p->position.x < kCityMarketSide) {
            // The stage check in the next branch keeps the entrance and the level from being set
            // again on later frames while the change is under way and the player still stands past
            // the edge.
            al_requeststage(kGardenStageMarket);
        } else if (al_isstagechanging() == 0) {
            SetEntrance(kHubEntrance);
            al_leavegarden(kCityHubLevel, kCityHubAct);
        }
    }
    if (p->position.y > kCityCeiling) p->position.y = kCityCeiling;
    if (p->position.y < kCityFall) PutPlayer(VECTOR{0.0f, 0.0f, 0.0f});
}

// No exit is tested here, only the fall: below y -20 the player is put back at a fixed point
// rather than at the origin, as the other two gardens do.
void FortressExec(Task* task) {
    RunChildTasks(task);
    TaskWork* p = Player();
    if (p != nullptr && p->position.y < kFortressFall) PutPlayer(kFortressFallPoint);
}

void JungleExec(Task* task) {
    RunChildTasks(task);
    TaskWork* p = Player();
    if (p != nullptr) {
        // Both limits must be passed, which makes the exit a corner: x 5, z -151 leaves, but x 12,
        // z -151 does not.
        if (p->position.x < kJungleExitX && p->position.z < kJungleExitZ && al_isstagechanging() == 0) {
            SetEntrance(kHubEntrance);
            al_leavegarden(kJungleHubLevel, kJungleHubAct);
        }
        if (p->position.y > kJungleCeiling) p->position.y = kJungleCeiling;
        if (p->position.y < kJungleFall) PutPlayer(VECTOR{0.0f, 0.0f, 0.0f});
    }
    // Outside the player test, so the water is drawn even when there is no player.
    al_drawwatersurface();
}

void JungleDisplay(Task*) {
    al_drawwatersurface();
}

// Scrolling and swaying texture coordinates --------------------------------------------------------------

struct UvScrollWork {
    MESHSET_UV* uvs;
    int32_t count;
};

void UvScrollExec(Task* task) {
    auto* w = reinterpret_cast<UvScrollWork*>(task->work4);
    if (w->uvs == nullptr || w->count <= 0) return;
    // The first coordinate decides for the whole array, so the entries keep their distances.
    // Adding 250 is a wrap of 256 less the usual step of 6, which keeps the pace even: the first v
    // runs 0, -6, 244, 238 and so on down to 4, -2, 248.
    const int16_t step = w->uvs[0].v < 0 ? kScrollWrap : static_cast<int16_t>(-kScrollStep);
    for (int32_t i = 0; i < w->count; ++i)
        w->uvs[i].v = static_cast<int16_t>(w->uvs[i].v + step);
}

void WaveDraw(Task*) {
    if (DrawsSkipped()) return;
    SetTexList(List(kListEtc));
    hxPushCurrentMatrix();
    DrawModel(GardenFortressWater());
    hxPopMatrix1();
}

// Sways the coordinates about their starting values. Word 0 keeps the angle and word 1 the
// whole-number offset applied so far.
void WaveExec(Task* task) {
    TaskWord* words = task->work4->words;
    MESHSET_UV* uvs = GardenFortressWaterUvs();
    // The mask wraps the angle at 65536, so at 32 a run the sway repeats after 2048 runs.
    const int32_t angle = (words[0].i + kWaveStep) & 0xFFFF;
    const auto offset = static_cast<int32_t>(kWaveSize * hxSin(angle));
    // Only the change since the last run is added. As the stored offset is the truncated one,
    // rounding does not build up: offsets 1, 2, 3 add 1 each time, and when the offset returns to
    // 0 the coordinates are back where they began.
    const int32_t delta = offset - words[1].i;
    words[0].i = angle;
    words[1].i = offset;
    task->display = WaveDraw;
    // Without coordinates this run draws nothing, but the angle has advanced and the display is
    // already set.
    if (uvs == nullptr) return;
    for (int32_t i = 0; i < kFortressWaterUvs; ++i)
        uvs[i].v = static_cast<int16_t>(uvs[i].v + delta);
    WaveDraw(task);
}

// The city garden's water feature ----------------------------------------------------------------------

void FeatureDraw(Task*) {
    PomiStageWork& w = GetPomiStageWork();
    for (OBJECT* model : w.waterFeature) {
        MESHSET_UV* uvs = GardenWaterFeatureUvs(model);
        if (uvs == nullptr) continue;
        // Each model wraps by its own first coordinate. A negative one gets 252, that is 256 less
        // the step of 4: 0, -4, 248, 244 and so on back to 0.
        const int16_t step = static_cast<int16_t>(-kFeatureStep + (uvs[0].v < 0 ? kFeatureWrap : 0));
        for (int32_t i = 0; i < kWaterFeatureUvs; ++i)
            uvs[i].v = static_cast<int16_t>(uvs[i].v + step);
    }
    if (!DrawsSkipped()) {
        SetTexList(al_getcityobjtexlist());
        hxPushCurrentMatrix();
        hxTranslate(nullptr, kFeatureOffset.x, kFeatureOffset.y, kFeatureOffset.z);
        for (OBJECT* model : w.waterFeature)
            if (model != nullptr) DrawObject(model);
        hxPopMatrix1();
    }
    al_drawwatersurface();
}

void FeatureDestroy(Task* task) {
    task->display = nullptr;
}

// The child's exec only draws: on its first run the draw becomes its exec and its display.
void FeatureExec(Task* task) {
    task->display = FeatureDraw;
    task->destructor = FeatureDestroy;
    task->exec = FeatureDraw;
    FeatureDraw(task);
}

// Stores the models in PomiStageWork before creating the child, whose draw reads them from there.
// The attribute flags are written into the model's own first material, so anything else drawing
// that model sees them too.
void CreateWaterFeature(Task* parent) {
    PomiStageWork& w = GetPomiStageWork();
    for (int32_t i = 0; i < kWaterFeatureModels; ++i) {
        w.waterFeature[i] = GardenWaterFeature(i);
        if (w.waterFeature[i] != nullptr && w.waterFeature[i]->model != nullptr &&
            w.waterFeature[i]->model->materials != nullptr)
            w.waterFeature[i]->model->materials[0].attrFlags = kFeatureMaterialAttr;
    }
    CreateChildTask(0, FeatureExec, parent);
}

// The three hint objects of the city garden.
struct HintSpot {
    VECTOR position;
    int32_t heading;
    int32_t message;
};
constexpr HintSpot kHintSpots[3] = {
    {{172.0f, 20.0f, 80.0f}, 57344, 4},
    {{143.76f, 32.0f, -136.25f}, 5101, 5},
    {{39.63f, 20.0f, -125.09f}, 16384, 6},
};
constexpr float kHintCameraDistance = 40.0f;
constexpr float kHintCameraHeight = 10.0f;

void CreateHintObjects() {
    for (const HintSpot& s : kHintSpots) {
        Task* t = CreateTask(kTaskFlagTaskWork, 3, ObjectHint);
        if (t == nullptr) continue;
        t->work->position = s.position;
        t->work->angle.y = s.heading;
        // The scale fields carry parameters, not a size: camera distance, camera height and the
        // message number as a float. The hint orb gets the same three as plain arguments.
        t->work->scale = VECTOR{kHintCameraDistance, kHintCameraHeight, static_cast<float>(s.message)};
    }
}

// Fixture positions per place.
constexpr VECTOR kCityMachine = {160.0f, 10.0f, -116.0f};
constexpr int32_t kCityMachineHeading = 40960;
constexpr VECTOR kFortressMachine = {132.0f, 0.0f, -204.0f};
constexpr int32_t kFortressMachineHeading = 28672;
constexpr VECTOR kJungleMachine = {258.0f, 15.3f, -61.0f};
constexpr int32_t kJungleMachineHeading = 42152;
constexpr VECTOR kOrbPosition = {-40.0f, 20.0f, -40.0f};
constexpr int32_t kOrbHeading = 30720;
constexpr int32_t kOrbMessage = 3;

// Replaces the exec, so the city's set-up runs once and later runs go to CityExec.
void CityExecSetUp(Task* task) {
    task->exec = CityExec;
    task->display = nullptr;
    task->destructor = al_garden00qm_FDest;
}

} // namespace

// Flags ----------------------------------------------------------------------------------------------------

int32_t al_getcharindex() {
    const int32_t c = GetCurrentCharacter();
    for (int32_t i = 0; i < 6; ++i)
        if (kGardenCharacters[i] == c) return i;
    return -1;
}

// Example: stage 6 gives 2 and stage 7 gives -1. Callers use the result as a kGardenFlags column
// and must reject -1 first.
int32_t al_getgardenindex(int32_t stage) {
    return stage >= kGardenStageQM && stage <= kGardenStageJD ? stage - kGardenStageQM : -1;
}

int32_t al_getcurgardenindex() {
    return al_getgardenindex(al_getstage());
}

void al_setgardenvisited() {
    const int32_t c = al_getcharindex();
    const int32_t g = al_getcurgardenindex();
    // Example: character index 1 in stage 5 has garden index 1 and sets flag 239. A character
    // without garden flags, or a stage that is no garden, sets nothing.
    if (c >= 0 && g >= 0) SetEventFlag(kGardenFlags[c][g]);
}

int32_t al_istransporteropen(int32_t stage) {
    const int32_t c = al_getcharindex();
    const int32_t g = al_getgardenindex(stage);
    // A destination that is not one of the three gardens is reported as closed. For character
    // index 0 and stage 6 the flags tested below are 82 and 185.
    if (c < 0 || g < 0) return 0;
    return GetEventFlag(kGardenFlags[c][kTransporterFlag]) != 0 && GetEventFlag(kGardenFlags[c][g]) != 0 ? 1
                                                                                                         : 0;
}

// Water ----------------------------------------------------------------------------------------------------

void al_watersurfaceinit(float y, float x, float, float z) {
    QuadStripHeader& h = GetQuadStripTable().header[kWaterStrip];
    h.origin = VECTOR{x, y, z};
    h.userByte = 10;
    h.count = 10;
    h.size = 32.0f;
    h.userFloat = 2.0f;
    InitNodeStrip(kWaterStrip);
}

void al_drawwatersurface() {
    if (DrawsSkipped()) return;
    const QuadStripHeader& h = GetQuadStripTable().header[kWaterStrip];
    TEXLIST* list = nullptr;
    if (al_getstage() == kGardenStageQM) {
        list = al_getcityobjtexlist();
        // A list too short to hold the water texture means no water, rather than an index past its
        // end.
        if (list->nbTexture <= kCityWaterTexture) return;
        SetTexList(list);
        SetTexture(kCityWaterTexture);
    } else {
        list = GetPomiStageWork().jungleTexList;
        if (list == nullptr || list->nbTexture <= kJungleWaterTexture) return;
        SetTexList(list);
        SetTexture(kJungleWaterTexture);
    }
    SetDepthCompare(kDepthLessEqual);
    // The surface is blended by adding to what is behind it, so it tests depth but does not write
    // it; otherwise it would hide things drawn later beneath it.
    SetZWrite(false);
    SetBlendMode(0, kBlendSourceAlpha);
    SetBlendMode(1, kBlendOne);
    SetAlphaBlend(true);
    // Sways between -2 and 2. The angle grows by 64 a frame, so 65536 is reached after 1024
    // frames.
    const float c = 2.0f * hxSin(static_cast<int32_t>(GetMainLoopBlock().frameCounter * kWaterSwayRate));
    hxPushCurrentMatrix();
    hxTranslate(nullptr, h.origin.x + c, h.origin.y, h.origin.z + c);
    hxPushCurrentMatrix();
    // Adds to the translation above, so the copies are drawn 1.5 times c from the origin in x and
    // z and 1 lower: with c at 2 they sit 3 units off.
    hxTranslate(nullptr, c * 0.5f, -1.0f, c * 0.5f);
    DrawNodeStripCopies(h);
    hxPopMatrix1();
    hxPopMatrix1();
    ResetDepthCompare();
    SetZWrite(true);
}

// Keeps the pointer, not a copy, so the coordinates must stay valid for as long as the task runs.
// Returns null when no task could be created.
Task* al_uvscroll(MESHSET_UV* uvs, int32_t count) {
    Task* t = CreateTask(kTaskFlagWork4, 3, UvScrollExec);
    if (t == nullptr) return nullptr;
    auto* w = reinterpret_cast<UvScrollWork*>(t->work4);
    w->uvs = uvs;
    w->count = count;
    return t;
}

Task* al_wavetask() {
    return CreateTask(kTaskFlagWork4, 6, WaveExec);
}

// Prologs and epilogs --------------------------------------------------------------------------------------

void PomiStgGarden00QMProlog() {
    DebugPrintf("PomiStgGarden00QM Prolog begin\n");
    CreateTask(kTaskFlagTaskWork, 2, al_garden00qm);
    SetCurrentLandTable(GardenLand(kGardenStageQM));
    DebugPrintf("PomiStgGarden00QM Prolog end\n");
}

void PomiStgGarden00QMEpilog() {
    DebugPrintf("PomiStgGarden00QM Epilog begin\n");
    DebugPrintf("PomiStgGarden00QM Epilog end\n");
}

void PomiStgGarden01FKProlog() {
    DebugPrintf("PomiStgGarden01FK Prolog begin\n");
    CreateTask(kTaskFlagTaskWork, 2, al_garden01fk);
    SetCurrentLandTable(GardenLand(kGardenStageFK));
    DebugPrintf("PomiStgGarden01FK Prolog end\n");
}

void PomiStgGarden01FKEpilog() {
    DebugPrintf("PomiStgGarden01FK Epilog begin\n");
    DebugPrintf("PomiStgGarden01FK Epilog end\n");
}

void PomiStgGarden02JDProlog() {
    DebugPrintf("PomiStgGarden02JD Prolog\n");
    CreateTask(kTaskFlagTaskWork, 2, al_garden02jd);
    const int32_t n = static_cast<int32_t>(&VariantOf(GetTimeOfDay()) - kJungleVariants);
    // Remembered because al_garden02jd later needs the variant's archive name to load its
    // textures.
    g_jungleVariant = n;
    al_loadmodule(kJungleVariants[n].module, kJungleSlot);
    // Must follow al_loadmodule, since it looks the module up in the slot, and come before
    // jungleLand is read. If the module gave no land, the current land table is left alone.
    kJungleVariants[n].prolog();
    LANDTABLE* land = GetPomiStageWork().jungleLand;
    if (land != nullptr) SetCurrentLandTable(land);
}

void PomiStgGarden02JDEpilog() {
    DebugPrintf("PomiStgGarden02JD Epilog begin\n");
    al_unloadmodule(kJungleSlot);
    DebugPrintf("PomiStgGarden02JD Epilog end\n");
}

void PomiStgGarden02JDDaytimeProlog() {
    VariantProlog(0);
}
void PomiStgGarden02JDEveningProlog() {
    VariantProlog(1);
}
void PomiStgGarden02JDNightProlog() {
    VariantProlog(2);
}

// Stage tasks ----------------------------------------------------------------------------------------------

void al_garden00qm(Task* task) {
    CityExecSetUp(task);
    CommonSetUp();
    al_openmessage();
    GetPomiStageWork().hintMessages = al_loadmessagefile("PomiZR_Message_Hint");
    LoadPlaceLists(kCityLists);
    PlaceCreatures();
    al_createodekakemachine(kCityMachine.x, kCityMachine.y, kCityMachine.z, kCityMachineHeading);
    al_createtransporter(task, kGardenStageJD, 148.0f, 1.75f, 124.0f, 40338);
    al_createtransporter(task, kGardenStageFK, 170.0f, 1.75f, 108.0f, 40338);
    CreateWaterFeature(task);
    al_createhintorb(kOrbPosition, kOrbHeading, kHintCameraDistance, kHintCameraHeight, kOrbMessage);
    CreateHintObjects();
    al_createnoticeboard();
    al_placecarriedpomi();
    al_placecarrieditem();
    // Not part of kCityLists, so it is loaded separately here. The water feature and the city's
    // water surface draw with it.
    LoadPvm(kListNames[kListCityObj], List(kListCityObj));
    al_creategate(task);
    al_createstadiumdoor(task);
    al_createcitydoor(task);
    al_createactionprompt();
    al_setgardenvisited();
    al_watersurfaceinit(0.6f, -260.0f, 0.0f, -160.0f);
    StartPlaceMusic();
    ShowLoadingScreen(3);
}

void al_garden01fk(Task* task) {
    CommonSetUp();
    al_openmessage();
    LoadPlaceLists(kOtherLists);
    PlaceCreatures();
    al_createodekakemachine(kFortressMachine.x, kFortressMachine.y, kFortressMachine.z,
                            kFortressMachineHeading);
    al_createtransporter(task, kGardenStageJD, 80.0f, 16.5f, -42.0f, 22747);
    al_createtransporter(task, kGardenStageQM, 93.0f, 16.2f, -11.0f, 21467);
    al_createtransporter(task, kTransporterExit, -288.0f, 4.53f, -99.0f, 16384);
    al_placecarriedpomi();
    al_placecarrieditem();
    al_wavetask();
    al_createactionprompt();
    al_setgardenvisited();
    StartPlaceMusic();
    task->exec = FortressExec;
    task->display = nullptr;
    task->destructor = al_garden01fk_FDest;
}

void al_garden02jd(Task* task) {
    CommonSetUp();
    al_openmessage();
    LoadPlaceLists(kOtherLists);
    PlaceCreatures();
    al_createodekakemachine(kJungleMachine.x, kJungleMachine.y, kJungleMachine.z, kJungleMachineHeading);
    al_createtransporter(task, kGardenStageFK, 234.0f, 15.3f, -90.0f, 58536);
    al_createtransporter(task, kGardenStageQM, 207.0f, 15.3f, -112.0f, 58536);
    al_placecarriedpomi();
    al_placecarrieditem();
    al_createactionprompt();
    al_setgardenvisited();
    // The variant's own list (its texture 43 is the water surface) comes with the place's group.
    if (TEXLIST* list = GetPomiStageWork().jungleTexList)
        al_loadtexlist(kJungleVariants[g_jungleVariant].texList, list, kTexGroup);
    al_watersurfaceinit(-0.4f, -180.0f, 0.0f, -130.0f);
    StartPlaceMusic();
    task->exec = JungleExec;
    task->display = JungleDisplay;
    task->destructor = al_garden02jd_FDest;
}

void al_garden00qm_FDest(Task*) {
    ReleasePlaceCommon();
    al_releaseanimaltextures();
    al_releasetexlists(kTexGroup);
    PomiStageWork& w = GetPomiStageWork();
    al_freemessagefile(w.hintMessages);
    // Cleared after the free so that the shared work does not keep a dangling pointer.
    w.hintMessages = nullptr;
    al_closemessage();
    al_unloadmodule(kJungleSlot);
}

void al_garden01fk_FDest(Task*) {
    ReleasePlaceCommon();
    // Messages of the going-out menu may still be held when the place ends; they are released only
    // if present.
    if (GetPomiPlaceState().odekakeMessages != nullptr) al_freeodekakemessages();
    al_releaseanimaltextures();
    al_releasetexlists(kTexGroup);
    al_closemessage();
    al_unloadmodule(kJungleSlot);
}

// Leaves module slot 2 alone, unlike the other two destructors; PomiStgGarden02JDEpilog unloads
// it.
void al_garden02jd_FDest(Task*) {
    ReleasePlaceCommon();
    if (GetPomiPlaceState().odekakeMessages != nullptr) al_freeodekakemessages();
    al_releaseanimaltextures();
    al_releasetexlists(kTexGroup);
    al_closemessage();
}

TEXLIST* al_getcommonobjtexlist() {
    return List(kListObjCmn);
}
TEXLIST* al_getcityobjtexlist() {
    return List(kListCityObj);
}
TEXLIST* al_getbuttonprompttexlist() {
    return List(kListButton);
}
TEXLIST* al_getcity2dtexlist() {
    return List(kList2D);
}
TEXLIST* al_geteffecttexlist() {
    TEXLIST* effects = List(kListEtc);
    // TexListNotReady returns 0 for a ready list. The choice is made on each call, so callers
    // should ask again for each draw rather than keep the pointer.
    return TexListNotReady(effects) == 0 ? effects : al_commontexlist();
}
