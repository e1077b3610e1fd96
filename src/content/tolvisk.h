// The built-in content of level 1, the seaside stage: the land of its three acts, its sky and the water
// models whose textures the stage's animation tasks cycle. Each act is a sand beach (surface bit
// 0x100000) from the act's start straight along the start's facing to the act's goal, with rock edges
// (no sand bit) on both sides and the open sea at -1.5 beyond them, all textured from the land's archive.
// Built once, kept for the process.
#pragma once
#include <cstdint>

#include "collision/collision.h"
#include "collision/landtable.h"
#include "lib3d/types.h"

inline constexpr int32_t kTolviskLevel = 1;
inline constexpr int32_t kTolviskActs = 3;
// The surface bit of sand in the land attributes.
inline constexpr uint32_t kLandSand = 0x100000;
// The textures of the level's land list (the water cycles use numbers up to 102).
inline constexpr uint32_t kTolviskLandTextures = 103;
// The land archive's name, and the textures of its sand and rock (the water cycles leave 12 to 46 free).
inline constexpr char kTolviskLandArchive[] = "TOLVISKTEX";
inline constexpr uint32_t kTolviskSandTexture = 12;
inline constexpr uint32_t kTolviskRockTexture = 13;
// The archive of the level's objects (the level's first texture list), its textures and the footprint's
// picture among them (a print of a sole with clear texels round it).
inline constexpr char kTolviskObjectArchive[] = "OBJ_TOLVISK";
inline constexpr uint32_t kTolviskObjectTextures = 5;
inline constexpr uint32_t kTolviskFootprintTexture = 4;
// The sea overlay's archive and its textures (0-14 the cycle, 15 and 16 the strips' second layers).
inline constexpr char kTolviskSeaArchive[] = "TOLVISK_SEA";
inline constexpr uint32_t kTolviskSeaTextures = 18;
inline constexpr uint32_t kTolviskSeaCycle = 15;
inline constexpr float kTolviskSeaHeight = -1.5f;

// Every act's course runs straight from its start along the run that holding the stick forward takes there
// under the follow camera: toward -x and -z alike. Rows of the content are laid out as if the course ran
// along +x from the start (+z across it) and are turned about the start by this Y angle, under which +x
// becomes the run's direction (-x, -z) and +z the direction (+x, -z). A laid-out Y angle gets the same turn.
inline constexpr int16_t kTolviskCourseTurn = 0x6000;
// Act 0 ends at its act change point (5746, 406, 655), 600 back along both axes from its start; acts 1 and 2
// start at the origin and have their goal figures kTolviskGoalRun along the run.
inline constexpr float kTolviskStartAct0X = 6346.0f;
inline constexpr float kTolviskStartAct0Y = 406.0f;
inline constexpr float kTolviskStartAct0Z = 1255.0f;
inline constexpr float kTolviskAct0Run = 848.52814f;
inline constexpr float kTolviskGoalRun = 1200.0f;
// The facing of every start row: along the run.
inline constexpr int32_t kTolviskStartAngle = kTolviskCourseTurn;
// A player's facing angle a looks along (cos a, 0, sin a): this one along the run (-x, -z). Act 1's start
// rows face so, and the act's camera starts at the player's back (the act is carried into by act 0's
// change point, whose camera looked elsewhere).
inline constexpr int32_t kTolviskRunFacing = 0xA000;

// Where act `act` (0-2) starts; the origin for any other act.
VECTOR TolviskActStart(int32_t act);
// The point `along` the run from the act's start, `across` it and `up` above the start: the laid-out point
// (start + along, up, across) turned into place.
VECTOR TolviskCoursePoint(int32_t act, float along, float across, float up);
// The same turn for an offset (no start added).
VECTOR TolviskCourseOffset(float along, float across, float up);

// The land table of an act (0-2); null for any other act.
LANDTABLE* BuildTolviskLand(int32_t act);

// Whether texture n of the land archive is a frame of one of the acts' water cycles; *phase (when given)
// gets its place in that cycle as a share of a turn (0 up to 1).
bool IsTolviskWaterTexture(uint32_t n, float* phase);

// A water texture animation: the models whose listed materials take the cycled texture number, the
// first texture number and the frames each texture shows (only the first entry's are read).
struct LandTextureAnim {
    OBJECT* object;
    uint8_t materialCount;
    uint8_t materials[7];
    uint8_t spare;
    uint8_t firstTexture;
    uint16_t period;
};

// The water texture animation of an act's task (act 0: tasks 0-1, acts 1 and 2: tasks 0-2): its entries
// (one per model) and their number; null and 0 otherwise. The models belong to the act's land table.
const LandTextureAnim* GetTolviskWaterAnim(int32_t act, int32_t task, int32_t* count);

// The sea overlay's texture list (0-14 the cycle, 15 and 16 the strips' second layers, 17 spare) and the
// land model of an act (1 or 2) whose first material takes the sea task's texture phase; null otherwise.
TEXLIST* GetTolviskSeaTexList();
OBJECT* GetTolviskSeaPhaseObject(int32_t act);

// Act 0's sea mesh: 26 x 26 points 40 apart about the origin (point (column c, row r) at x = -500 + 40c,
// z = -500 + 40r, index r x 26 + c), with a normal per point, drawn as quads.
inline constexpr int32_t kTolviskSeaMeshSide = 26;
inline constexpr float kTolviskSeaMeshSpacing = 40.0f;
MODEL* GetTolviskSeaMesh();

// The floating bridge of act 0: its two end pieces (index 0 and 1) and its plank, as land nodes' models.
OBJECT* GetTolviskBridgeEnd(int32_t index);
OBJECT* GetTolviskBridgePlank();

// Act 0's sea creatures: the chaser's shape motion (index 0 chasing, 1 leaving) and the path creature's
// (0 in the air, 1 under water), the chaser's 30-entry pitch table (one entry per motion frame), the
// creature path (open, in and out of the sea beside the bridge) and the splash's ring and column with their
// texture list.
inline constexpr int32_t kTolviskPitchEntries = 30;
struct PathRecord;
struct TolviskCreatureArt {
    ACTION* chaser[2];
    ACTION* pathCreature[2];
    const int32_t* pitch;
    const PathRecord* path;
    OBJECT* splash[2];
    TEXLIST* splashTexList;
};
const TolviskCreatureArt& GetTolviskCreatureArt();

// The two sky objects of an act (0-2), and the sky's texture list; null for another act.
OBJECT* GetTolviskSkyObject(int32_t act, int32_t index);
TEXLIST* GetTolviskSkyTexList();

// The footprint models of a footprint kind (0 ordinary, 1 character 7, 2 character 6): index 0 the first
// foot's, 1 the second foot's, 2 and 3 the run prints (kind 2 only; the same model for both feet); null
// for a kind or index without one. Each is a flat quad facing up, its toes toward +x, textured with the
// level list's footprint picture and alpha blended.
MODEL* GetTolviskFootprintModel(int32_t kind, int32_t index);

// The goal figures of acts 1 and 2: the figure ("O BZ", an animated tree with a looping motion) with its
// texture list, the smoking model beside it and its smoke; the frog ("O FROG") as a tree and as twelve
// part models with their offsets, its texture list, the barrier around it with its list, and the fixed
// marker object.
struct TolviskGoalPart {
    MODEL* model;
    VECTOR offset;
};
inline constexpr int32_t kTolviskFrogParts = 12;
struct TolviskGoalArt {
    ACTION* figure;
    TEXLIST* figureTexList;
    OBJECT* sideModel;
    OBJECT* frog;
    TolviskGoalPart frogParts[kTolviskFrogParts];
    TEXLIST* frogTexList;
    OBJECT* barrier;
    TEXLIST* barrierTexList;
    OBJECT* marker; // the fixed marker of edit displays
};
const TolviskGoalArt& GetTolviskGoalArt();

// The palms "YASI0" to "YASI3": designs 0-2 a trunk model (and for some a sibling object drawn sorted) with
// two crown nodes that turn toward the camera, each a model at an offset from the palm's base; design 3 one
// whole tree drawn sorted. Each design's trunk collision shape (collision kind 4).
inline constexpr int32_t kTolviskPalmDesigns = 4;
struct TolviskPalmDesign {
    MODEL* trunk;
    OBJECT* sibling; // or null
    MODEL* crown[2];
    VECTOR crownOffset[2];
    CollisionShape shape;
    OBJECT* whole; // design 3 only
};
// Design 0-3; null for another number.
const TolviskPalmDesign* GetTolviskPalm(int32_t design);

// The rest of the level's scenery, by kind: each a model tree (the land pieces' trees are dynamic land
// templates); the kinds with collision have their shapes (collision kind 4): "O SEKITYU", "O Rock2" and the
// fences one each, "O KASA" and "O BED" two each. "O MKUSA" is a base model and eight blades, "O BKUSA"
// three tufts (A, B, C) and "O K2" a shell with the small fliers it lets out.
enum TolviskSceneryKind : int32_t {
    TolviskBfloot,
    TolviskBunga,
    TolviskRock,
    TolviskIwapo,
    TolviskSekityu,
    TolviskRock2,
    TolviskKomomo,
    TolviskGrasA,
    TolviskGrasB,
    TolviskGrasC,
    TolviskGrasD,
    TolviskCorA,
    TolviskCorB,
    TolviskFenA,
    TolviskFenB,
    TolviskFenC,
    TolviskFenD,
    TolviskKasa,
    TolviskBed,
    TolviskK2,
    TolviskFlier,
    kTolviskSceneryKinds
};
inline constexpr int32_t kTolviskMkusaBlades = 8;
inline constexpr int32_t kTolviskBkusaModels = 3;
struct TolviskSceneryArt {
    OBJECT* tree[kTolviskSceneryKinds];
    CollisionShape shapes[kTolviskSceneryKinds][2];
    int32_t shapeCount[kTolviskSceneryKinds];
    MODEL* mkusaBase;
    OBJECT* mkusaBlades[kTolviskMkusaBlades];
    OBJECT* bkusa[kTolviskBkusaModels];
};
const TolviskSceneryArt& GetTolviskSceneryArt();
