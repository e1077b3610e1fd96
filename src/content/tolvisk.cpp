#include "content/tolvisk.h"

#include "content/modelkit.h"
#include "content/modules.h"
#include "content/registration.h"
#include "lib3d/trig.h"
#include "vy/vy_basicmodel.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

namespace {

constexpr uint32_t kGround = kLandSolid | kLandDrawn;
constexpr uint32_t kSandColour = 0xFFE0C890u;
constexpr uint32_t kRockColour = 0xFF7A7068u;
constexpr uint32_t kSeaColour = 0x803C78C8u;
constexpr float kTile = 100.0f;          // every rectangle stays within the land probes' reach
constexpr float kSandHalfWidth = 150.0f; // the beach on either side of the course
constexpr float kRockWidth = 100.0f;
constexpr float kSeaWidth = 500.0f;
constexpr float kBehindStart = 200.0f;
constexpr float kBeyondGoal = 300.0f;
// The footprints: the picture tinted a darker sand, drawn textured with the usual alpha blend (source
// alpha, inverse source alpha).
constexpr uint32_t kFootprintColour = 0xFFA08860u;
constexpr uint32_t kFootprintMaterialFlags =
    kMatTextured | kMatAlphaTest | kMatClampU | kMatClampV | 4u << 29 | 5u << 26;
constexpr int16_t kUvFull = 255;

// The turn of the laid-out courses into the run's direction (kTolviskCourseTurn, 135 degrees).
constexpr float kTurnCos = -0.70710678f, kTurnSin = 0.70710678f;

// One act's course as laid out: along +x from its start for `run`.
struct Course {
    VECTOR start;
    float run;
};
// Act 0 ends at its act change point (5746, 406, 655); acts 1 and 2 at their goal figures.
constexpr Course kCourses[kTolviskActs] = {
    {{kTolviskStartAct0X, kTolviskStartAct0Y, kTolviskStartAct0Z}, kTolviskAct0Run},
    {{0.0f, 0.0f, 0.0f}, kTolviskGoalRun},
    {{0.0f, 0.0f, 0.0f}, kTolviskGoalRun},
};

// The water texture cycles: models, first texture and period per act and task.
struct WaterCycle {
    int32_t models;
    uint8_t first;
    uint16_t period;
};
constexpr int32_t kMaxCycles = 3;
// Frames of a cycle: 15, but 12 for the third task of acts 1 and 2.
constexpr uint32_t kCycleFrames = 15, kShortCycleFrames = 12;
constexpr WaterCycle kCycles[kTolviskActs][kMaxCycles] = {
    {{13, 88, 2}, {17, 73, 5}, {0, 0, 0}},
    {{12, 62, 2}, {14, 47, 5}, {1, 77, 2}},
    {{28, 74, 2}, {9, 59, 5}, {1, 0, 2}},
};

struct ActContent {
    LANDTABLE* land = nullptr;
    OBJECT* seaPhase = nullptr;
    std::array<std::vector<LandTextureAnim>, kMaxCycles> anims;
};

void AddStrip(std::vector<LandRect>& rects, float x0, float x1, float z0, float z1, float y, uint32_t colour,
              uint32_t attributes, uint32_t texture) {
    for (float x = x0; x < x1; x += kTile)
        for (float z = z0; z < z1; z += kTile)
            rects.push_back(LandRect{x, z, x + kTile < x1 ? x + kTile : x1, z + kTile < z1 ? z + kTile : z1,
                                     y, colour, attributes, texture});
}

ActContent* BuildAct(int32_t act) {
    const Course& course = kCourses[act];
    const float cz = course.start.z, cy = course.start.y;
    const float x0 = course.start.x - kBehindStart, x1 = course.start.x + course.run + kBeyondGoal;
    std::vector<LandRect> rects;
    // The sea first: one model per water cycle entry, strips on the far side of both rock edges.
    int32_t seaModels = 0;
    for (const WaterCycle& w : kCycles[act])
        seaModels += w.models;
    const float seaZ0 = cz + kSandHalfWidth + kRockWidth;
    const float step = (x1 - x0) / static_cast<float>(seaModels);
    int32_t n = 0;
    for (const WaterCycle& w : kCycles[act]) {
        for (int32_t m = 0; m < w.models; ++m, ++n) {
            const float a = x0 + step * static_cast<float>(n);
            const bool far = n % 2 != 0;
            const float z0 = far ? seaZ0 : cz - seaZ0 - kSeaWidth;
            rects.push_back(LandRect{a, z0, a + step, z0 + kSeaWidth, kTolviskSeaHeight, kSeaColour,
                                     kLandWater | kLandDrawn, w.first});
        }
    }
    // The open sea beyond the course's far side: the model whose texture the sea task turns.
    const float openSeaZ0 = seaZ0 + kSeaWidth;
    const size_t openSea = rects.size();
    rects.push_back(LandRect{x0, openSeaZ0, x0 + kSeaWidth, openSeaZ0 + kSeaWidth, kTolviskSeaHeight,
                             kSeaColour, kLandWater | kLandDrawn, 0});
    AddStrip(rects, x0, x1, cz - kSandHalfWidth, cz + kSandHalfWidth, cy, kSandColour, kGround | kLandSand,
             kTolviskSandTexture);
    AddStrip(rects, x0, x1, cz + kSandHalfWidth, cz + kSandHalfWidth + kRockWidth, cy, kRockColour, kGround,
             kTolviskRockTexture);
    AddStrip(rects, x0, x1, cz - kSandHalfWidth - kRockWidth, cz - kSandHalfWidth, cy, kRockColour, kGround,
             kTolviskRockTexture);

    auto* content = new ActContent();
    content->land =
        BuildRectLand(rects.data(), static_cast<int32_t>(rects.size()), kTolviskLandArchive,
                      kTolviskLandTextures, LandTurn{course.start.x, course.start.z, kTurnCos, kTurnSin});
    if (act != 0) content->seaPhase = content->land->entries[openSea].object;
    n = 0;
    for (int32_t t = 0; t < kMaxCycles; ++t) {
        const WaterCycle& w = kCycles[act][t];
        for (int32_t m = 0; m < w.models; ++m, ++n) {
            LandTextureAnim e{};
            e.object = content->land->entries[n].object;
            e.materialCount = 1;
            e.firstTexture = w.first;
            e.period = w.period;
            content->anims[static_cast<std::size_t>(t)].push_back(e);
        }
    }
    return content;
}

ActContent* Act(int32_t act) {
    static ActContent* acts[kTolviskActs] = {};
    if (acts[act] == nullptr) acts[act] = BuildAct(act);
    return acts[act];
}

bool ValidAct(int32_t act) {
    return act >= 0 && act < kTolviskActs;
}

} // namespace

LANDTABLE* BuildTolviskLand(int32_t act) {
    return ValidAct(act) ? Act(act)->land : nullptr;
}

VECTOR TolviskActStart(int32_t act) {
    return ValidAct(act) ? kCourses[act].start : VECTOR{0.0f, 0.0f, 0.0f};
}

VECTOR TolviskCourseOffset(float along, float across, float up) {
    return {along * kTurnCos + across * kTurnSin, up, -along * kTurnSin + across * kTurnCos};
}

VECTOR TolviskCoursePoint(int32_t act, float along, float across, float up) {
    const VECTOR s = TolviskActStart(act), d = TolviskCourseOffset(along, across, up);
    return {s.x + d.x, s.y + d.y, s.z + d.z};
}

bool IsTolviskWaterTexture(uint32_t n, float* phase) {
    for (int32_t act = 0; act < kTolviskActs; ++act)
        for (int32_t t = 0; t < kMaxCycles; ++t) {
            const WaterCycle& w = kCycles[act][t];
            const uint32_t frames = t == kMaxCycles - 1 ? kShortCycleFrames : kCycleFrames;
            if (w.models == 0 || n < w.first || n >= w.first + frames) continue;
            if (phase != nullptr) *phase = static_cast<float>(n - w.first) / static_cast<float>(frames);
            return true;
        }
    return false;
}

const LandTextureAnim* GetTolviskWaterAnim(int32_t act, int32_t task, int32_t* count) {
    *count = 0;
    if (!ValidAct(act) || task < 0 || task >= kMaxCycles) return nullptr;
    const std::vector<LandTextureAnim>& a = Act(act)->anims[static_cast<std::size_t>(task)];
    if (a.empty()) return nullptr;
    *count = static_cast<int32_t>(a.size());
    return a.data();
}

TEXLIST* GetTolviskSeaTexList() {
    return GetLinkedTexList(kTolviskSeaArchive);
}

OBJECT* GetTolviskSeaPhaseObject(int32_t act) {
    return ValidAct(act) ? Act(act)->seaPhase : nullptr;
}

MODEL* GetTolviskSeaMesh() {
    static MODEL* mesh = [] {
        constexpr int32_t n = kTolviskSeaMeshSide, quads = (n - 1) * (n - 1);
        constexpr float half = kTolviskSeaMeshSpacing * static_cast<float>(n - 1) * 0.5f;
        auto* points = new VECTOR[n * n];
        auto* normals = new VECTOR[n * n];
        for (int32_t r = 0; r < n; ++r)
            for (int32_t c = 0; c < n; ++c) {
                points[r * n + c] = {-half + kTolviskSeaMeshSpacing * static_cast<float>(c), 0.0f,
                                     -half + kTolviskSeaMeshSpacing * static_cast<float>(r)};
                normals[r * n + c] = {0.0f, 1.0f, 0.0f};
            }
        // Each quad in strip order: (c, r + 1), (c + 1, r + 1), (c, r), (c + 1, r) faces up.
        auto* indices = new int16_t[quads * 4];
        auto* faceNormals = new VECTOR[quads];
        for (int32_t r = 0, q = 0; r < n - 1; ++r)
            for (int32_t c = 0; c < n - 1; ++c, ++q) {
                indices[q * 4] = static_cast<int16_t>((r + 1) * n + c);
                indices[q * 4 + 1] = static_cast<int16_t>((r + 1) * n + c + 1);
                indices[q * 4 + 2] = static_cast<int16_t>(r * n + c);
                indices[q * 4 + 3] = static_cast<int16_t>(r * n + c + 1);
                faceNormals[q] = {0.0f, 1.0f, 0.0f};
            }
        auto* material = new MATERIAL{kSeaColour, 0xFFFFFFFFu, 8.0f, 0u, 0u};
        auto* set = new MESHSET{
            kMeshQuads, static_cast<uint16_t>(quads), indices, nullptr, faceNormals, nullptr, nullptr,
            nullptr};
        return new MODEL{points,    normals,    static_cast<uint32_t>(n * n), set, material, 1, 1,
                         {0, 0, 0}, half * 1.5f};
    }();
    return mesh;
}

OBJECT* GetTolviskBridgeEnd(int32_t index) {
    // The near end a little wider than the far one, so the two are told apart.
    static OBJECT* ends[2] = {BuildBoxObject({0.0f, 5.0f, 0.0f}, {75.0f, 3.0f, 50.0f}, 0xFF8A6A48u),
                              BuildBoxObject({0.0f, 5.0f, 0.0f}, {70.0f, 3.0f, 48.0f}, 0xFF7A5C3Eu)};
    return index == 0 || index == 1 ? ends[index] : nullptr;
}

OBJECT* GetTolviskBridgePlank() {
    static OBJECT* plank = BuildBoxObject({0.0f, 2.0f, 0.0f}, {19.0f, 1.5f, 25.0f}, 0xFF9A7A58u);
    return plank;
}

const TolviskCreatureArt& GetTolviskCreatureArt() {
    static const TolviskCreatureArt art = [] {
        TolviskCreatureArt a{};
        constexpr int32_t kNodes = 6;
        for (int32_t i = 0; i < 2; ++i) {
            OBJECT* chaser = BuildFigure(kNodes, i == 0 ? 0xFF305070u : 0xFF406080u, 60.0f);
            a.chaser[i] = BuildAction(chaser, BuildSwayMotion(kNodes, i, kTolviskPitchEntries));
            OBJECT* swimmer = BuildFigure(kNodes, i == 0 ? 0xFF507090u : 0xFF30506Au, 40.0f);
            a.pathCreature[i] = BuildAction(swimmer, BuildSwayMotion(kNodes, i, kTolviskPitchEntries));
        }
        // The body noses up through the leap and down through the fall.
        static int32_t pitch[kTolviskPitchEntries];
        for (int32_t i = 0; i < kTolviskPitchEntries; ++i)
            pitch[i] = static_cast<int32_t>(-4096.0f * hxSin(i * 65536 / kTolviskPitchEntries));
        a.pitch = pitch;
        // Beside the bridge along +x: out of the water and back in, three times.
        constexpr int32_t kPoints = 25;
        static PathPoint points[kPoints];
        float total = 0.0f;
        for (int32_t i = 0; i < kPoints; ++i) {
            const float y = 60.0f * hxSin(i * 65536 / 8) - 20.0f;
            points[i] = PathPoint{0, 0, 0.0f, {2700.0f + 60.0f * static_cast<float>(i), y, 520.0f}};
            if (i > 0) {
                const VECTOR& p = points[i - 1].position;
                const float dx = points[i].position.x - p.x, dy = points[i].position.y - p.y;
                points[i - 1].length = std::sqrt(dx * dx + dy * dy);
                total += points[i - 1].length;
            }
        }
        static const PathRecord path{PathOpen, 0, kPoints, total, points, nullptr};
        a.path = &path;
        a.splash[0] = BuildHoopObject(16, 10.0f, {1.0f, 0.5f, 1.0f}, 0xC0E0F0FFu);
        a.splash[1] = BuildBoxObject({0.0f, 50.0f, 0.0f}, {6.0f, 50.0f, 6.0f}, 0xC0E0F0FFu);
        a.splashTexList = BuildTexList("TOLVISK_SPLASH", 1);
        return a;
    }();
    return art;
}

OBJECT* GetTolviskSkyObject(int32_t act, int32_t index) {
    static OBJECT* skies[kTolviskActs][2] = {};
    if (!ValidAct(act) || index < 0 || index > 1) return nullptr;
    OBJECT*& o = skies[act][index];
    if (o == nullptr) {
        // A wide dome of sky and a lower band of haze, both centred on the camera by the stage.
        const uint32_t colour = index == 0 ? 0xFF6F96E1u : 0xC0B0D0F0u;
        const VECTOR half = index == 0 ? VECTOR{2000.0f, 20.0f, 2000.0f} : VECTOR{1800.0f, 200.0f, 1800.0f};
        o = BuildBoxObject({0.0f, index == 0 ? 1500.0f : 300.0f, 0.0f}, half, colour);
    }
    return o;
}

TEXLIST* GetTolviskSkyTexList() {
    static TEXLIST* list = BuildTexList("TOLVISK_SKY", 1);
    return list;
}

MODEL* GetTolviskFootprintModel(int32_t kind, int32_t index) {
    constexpr int32_t kKinds = 3, kModels = 3;
    static MODEL* models[kKinds][kModels] = {};
    if (kind < 0 || kind >= kKinds || index < 0 || index > 3) return nullptr;
    // Kinds 0 and 1 have no run prints; kind 2 runs on one model for both feet.
    const int32_t slot = index == 3 ? 2 : index;
    if (slot == 2 && kind != 2) return nullptr;
    MODEL*& m = models[kind][slot];
    if (m == nullptr) {
        // A flat print, a little larger for the larger characters and longer when running.
        const float size = 1.0f + 0.25f * static_cast<float>(kind);
        const float half = 1.8f * size, length = (slot == 2 ? 5.0f : 3.5f) * size;
        // The print runs along x (the way the drawn print's turn makes the player's heading), toes at +x.
        m = BuildSheetObject(-length, -half, length, half, 0.0f, kFootprintColour)->model;
        MATERIAL& mat = m->materials[0];
        mat.texture = kTolviskFootprintTexture;
        mat.attrFlags |= kFootprintMaterialFlags;
        // The sheet's corners run (-x, +z), (+x, +z), (-x, -z), (+x, -z); the picture's top row (the toes)
        // goes to +x, its columns across z.
        auto* uvs = new MESHSET_UV[4]{{0, kUvFull}, {0, 0}, {kUvFull, kUvFull}, {kUvFull, 0}};
        m->meshsets[0].uvs = uvs;
    }
    return m;
}

const TolviskGoalArt& GetTolviskGoalArt() {
    static const TolviskGoalArt art = [] {
        TolviskGoalArt a{};
        constexpr int32_t kFigureNodes = 11, kFrogNodes = 6;
        OBJECT* figure = BuildFigure(kFigureNodes, 0xFFB04020u, 20.0f);
        a.figure = BuildAction(figure, BuildSwayMotion(kFigureNodes, 1, 40));
        a.figureTexList = BuildTexList("TOLVISK_BZ", 1);
        a.sideModel = BuildBoxObject({0.0f, 4.0f, 0.0f}, {4.0f, 4.0f, 4.0f}, 0xFF505050u);
        a.frog = BuildFigure(kFrogNodes, 0xFF40A040u, 10.0f);
        for (int32_t i = 0; i < kTolviskFrogParts; ++i) {
            // The frog's parts in a ring of two rows about its middle.
            const float x = static_cast<float>(i % 6 - 3) * 2.0f, y = static_cast<float>(i / 6) * 3.0f + 2.0f;
            a.frogParts[i] = {BuildBoxModel({1.2f, 1.2f, 1.2f}, 0xFF40A040u), {x, y, 0.0f}};
        }
        a.frogTexList = BuildTexList("TOLVISK_FROG", 1);
        a.barrier = BuildHoopObject(16, 12.0f, {1.0f, 8.0f, 1.0f}, 0x8060C0FFu);
        a.barrierTexList = BuildTexList("TOLVISK_BARRIER", 1);
        a.marker = BuildBoxObject({0.0f, 0.0f, 0.0f}, {2.0f, 2.0f, 2.0f}, 0xFFFFFF00u);
        return a;
    }();
    return art;
}

const TolviskPalmDesign* GetTolviskPalm(int32_t design) {
    static const std::array<TolviskPalmDesign, kTolviskPalmDesigns> palms = [] {
        constexpr uint32_t kBark = 0xFF8A6440u, kFrond = 0xFF3C9040u, kNuts = 0xFF6A4A28u;
        constexpr float kTrunkRadius = 4.0f;
        std::array<TolviskPalmDesign, kTolviskPalmDesigns> p{};
        for (int32_t d = 0; d < kTolviskPalmDesigns; ++d) {
            TolviskPalmDesign& t = p[static_cast<std::size_t>(d)];
            const float height = 60.0f + 15.0f * static_cast<float>(d);
            t.shape = {
                0,    ShapeCylinder, 0x77,     0, 0, {0.0f, height * 0.5f, 0.0f}, kTrunkRadius, height * 0.5f,
                0.0f, 0.0f,          {0, 0, 0}};
            if (d == kTolviskPalmDesigns - 1) {
                // One tree: the trunk with a flat crown on top.
                OBJECT* trunk = BuildBoxObject({0.0f, height * 0.5f, 0.0f},
                                               {kTrunkRadius, height * 0.5f, kTrunkRadius}, kBark);
                trunk->child = BuildBoxObject({0.0f, height * 0.5f, 0.0f}, {30.0f, 2.0f, 30.0f}, kFrond);
                t.whole = JoinBoxFaces(trunk);
                continue;
            }
            // The trunk stands on the base; the crowns are two crossed fronds at its top, flat toward the
            // viewer once turned.
            t.trunk = JoinBoxFaces(BuildBoxModel({kTrunkRadius, height * 0.5f, kTrunkRadius}, kBark));
            for (uint32_t i = 0; i < t.trunk->pointCount; ++i)
                t.trunk->points[i].y += height * 0.5f;
            t.trunk->centre.y += height * 0.5f;
            if (d != 1)
                t.sibling =
                    JoinBoxFaces(BuildBoxObject({0.0f, height - 4.0f, 0.0f}, {5.0f, 3.0f, 5.0f}, kNuts));
            for (int32_t c = 0; c < 2; ++c) {
                t.crown[c] =
                    JoinBoxFaces(BuildBoxModel({28.0f - 4.0f * static_cast<float>(c), 10.0f, 1.0f}, kFrond));
                t.crownOffset[c] = {0.0f, height + 4.0f * static_cast<float>(c), 0.0f};
            }
        }
        return p;
    }();
    if (design < 0 || design >= kTolviskPalmDesigns) return nullptr;
    // Nothing changes a palm's points, normals or colours while the game runs.
    const TolviskPalmDesign& t = palms[static_cast<std::size_t>(design)];
    KeepBuffersPrepared(t.whole);
    KeepBuffersPrepared(t.trunk);
    KeepBuffersPrepared(t.sibling);
    for (MODEL* crown : t.crown)
        KeepBuffersPrepared(crown);
    return &t;
}

const TolviskSceneryArt& GetTolviskSceneryArt() {
    static const TolviskSceneryArt art = [] {
        TolviskSceneryArt a{};
        struct Piece {
            VECTOR half;
            uint32_t colour;
            int32_t shapes;
        };
        constexpr uint32_t kRockGrey = 0xFF807870u, kSandStone = 0xFFC8B080u, kGreen = 0xFF3C9040u,
                           kCoral = 0xFFE07060u, kWood = 0xFF8A6440u, kCloth = 0xFFE0E0F0u;
        const Piece pieces[kTolviskSceneryKinds] = {
            {{40.0f, 4.0f, 40.0f}, kSandStone, 0}, // BFLOOT: a low floor slab
            {{25.0f, 8.0f, 25.0f}, kSandStone, 0}, // BUNGA: a stone terrace
            {{18.0f, 12.0f, 18.0f}, kRockGrey, 0}, // ROCK
            {{8.0f, 6.0f, 8.0f}, kRockGrey, 0},    // IWAPO: a small rock
            {{5.0f, 20.0f, 5.0f}, kSandStone, 1},  // SEKITYU: a stone pillar
            {{12.0f, 10.0f, 12.0f}, kRockGrey, 1}, // Rock2
            {{3.0f, 3.0f, 3.0f}, kGreen, 0},       // KOMOMO: a shrub, drawn scaled
            {{2.0f, 4.0f, 2.0f}, kGreen, 0},       // GRASA
            {{3.0f, 5.0f, 3.0f}, kGreen, 0},       // GRASB
            {{2.5f, 3.0f, 2.5f}, kGreen, 0},       // GRASC
            {{4.0f, 2.0f, 4.0f}, kGreen, 0},       // GRASD
            {{3.0f, 4.0f, 3.0f}, kCoral, 0},       // CORA
            {{4.0f, 3.0f, 4.0f}, kCoral, 0},       // CORB
            {{20.0f, 6.0f, 1.0f}, kWood, 1},       // FENA: fence lengths
            {{15.0f, 6.0f, 1.0f}, kWood, 1},       // FENB
            {{10.0f, 6.0f, 1.0f}, kWood, 1},       // FENC
            {{5.0f, 6.0f, 1.0f}, kWood, 1},        // FEND
            {{1.0f, 15.0f, 1.0f}, kCloth, 2},      // KASA: the beach umbrella's pole (its shade a child)
            {{6.0f, 2.0f, 14.0f}, kCloth, 2},      // BED: a sun lounger
            {{6.0f, 4.0f, 6.0f}, kSandStone, 0},   // K2: the shell the fliers come from
            {{1.0f, 0.1f, 1.0f}, 0xFFF0E060u, 0},  // a flier
        };
        for (int32_t k = 0; k < kTolviskSceneryKinds; ++k) {
            const Piece& p = pieces[k];
            // Standing on its base at the node's origin, so that a land node copying the model stands there
            // too.
            a.tree[k] = BuildBoxObject({0.0f, 0.0f, 0.0f}, p.half, p.colour);
            MODEL* m = a.tree[k]->model;
            for (uint32_t i = 0; i < m->pointCount; ++i)
                m->points[i].y += p.half.y;
            m->centre.y += p.half.y;
            a.shapeCount[k] = p.shapes;
            for (int32_t s = 0; s < p.shapes; ++s)
                a.shapes[k][s] = {0,        ShapeBox, 0x77,     0,    0,        {0.0f, p.half.y, 0.0f},
                                  p.half.x, p.half.y, p.half.z, 0.0f, {0, 0, 0}};
        }
        // The umbrella's shade above its pole, and the lounger's head rest; each a shape of its own.
        a.tree[TolviskKasa]->child = BuildBoxObject({0.0f, 30.0f, 0.0f}, {18.0f, 1.5f, 18.0f}, 0xFFE04040u);
        a.shapes[TolviskKasa][1] = {0,     ShapeBox, 0x77,  0,    0,        {0.0f, 30.0f, 0.0f},
                                    18.0f, 1.5f,     18.0f, 0.0f, {0, 0, 0}};
        a.tree[TolviskBed]->child = BuildBoxObject({0.0f, 6.0f, -11.0f}, {6.0f, 4.0f, 3.0f}, kCloth);
        a.shapes[TolviskBed][1] = {0,    ShapeBox, 0x77, 0,    0,        {0.0f, 6.0f, -11.0f},
                                   6.0f, 4.0f,     3.0f, 0.0f, {0, 0, 0}};
        a.mkusaBase = BuildBoxModel({4.0f, 1.0f, 4.0f}, kGreen);
        for (int32_t b = 0; b < kTolviskMkusaBlades; ++b) {
            const float t = static_cast<float>(b) * 0.785398f;
            a.mkusaBlades[b] =
                BuildBoxObject({3.0f * std::cos(t), 5.0f, 3.0f * std::sin(t)}, {0.4f, 5.0f, 0.4f}, kGreen);
        }
        for (int32_t m = 0; m < kTolviskBkusaModels; ++m) {
            const float h = 3.0f + 3.0f * static_cast<float>(m);
            a.bkusa[m] = BuildBoxObject({0.0f, h, 0.0f}, {2.0f + static_cast<float>(m), h, 2.0f}, kGreen);
        }
        // Each box at one go: the stage places many of these. The kinds their loaders draw under the
        // scenery's constant white keep no shades of their own (they would show through it).
        for (int32_t k = 0; k < kTolviskSceneryKinds; ++k) {
            const bool white = k == TolviskSekityu || k == TolviskRock2 || k == TolviskGrasA ||
                               k == TolviskGrasC || k == TolviskGrasD ||
                               (k >= TolviskFenA && k <= TolviskFenD);
            if (white)
                JoinBoxFacesUnshaded(a.tree[k]);
            else
                JoinBoxFaces(a.tree[k]);
        }
        JoinBoxFaces(a.mkusaBase);
        for (OBJECT* blade : a.mkusaBlades)
            JoinBoxFaces(blade);
        for (OBJECT* tuft : a.bkusa)
            JoinBoxFaces(tuft);
        return a;
    }();
    return art;
}
