#include "content/fortress.h"

#include "collision/landtable.h"
#include "content/layoutfile.h"
#include "content/modelkit.h"
#include "fields/fortress/fkbackdrop.h"
#include "fields/fortress/fkcannon.h"
#include "fields/fortress/fkegglift.h"
#include "fields/fortress/fkfield.h"
#include "fields/fortress/fkmonorail.h"
#include "objects/switches.h"
#include "setmanager.h"
#include "task.h"

#include <algorithm>
#include <vector>

namespace {

constexpr uint32_t kGround = kLandSolid | kLandDrawn;
constexpr float kTile = 80.0f;
constexpr int32_t kPadTiles = 3; // a pad is 3 x 3 tiles about its entrance
constexpr uint32_t kFortressTextures = 8;
constexpr uint32_t kActColours[kFKActs] = {0xFF8C8478u, 0xFF7C8490u, 0xFF8C8C94u, 0xFFB0B0A0u,
                                           0xFFA09880u, 0xFF908070u, 0xFF404060u};
constexpr char kLandArchive[] = "FK_LAND";

// Act 4's ramp: from the floor at z = -300 up to the landing's height at z = -60, between x = -110 and
// -50; the landing runs on to z = 40.
constexpr float kRampX0 = -110.0f, kRampX1 = -50.0f, kRampZ0 = -300.0f, kRampZ1 = -60.0f;
constexpr float kLandingY = 90.0f, kLandingZ1 = 40.0f;
constexpr int32_t kRampPieces = 4;

void AddQuad(std::vector<LandCorners>& out, float x0, float z0, float x1, float z1, float y0, float y1,
             uint32_t colour) {
    LandCorners q{};
    // The far edge first: the land's probes take the quad from above in this order.
    q.corners[0] = {x0, y1, z1};
    q.corners[1] = {x1, y1, z1};
    q.corners[2] = {x0, y0, z0};
    q.corners[3] = {x1, y0, z0};
    q.colour = colour;
    q.attributes = kGround;
    out.push_back(q);
}

void AddTiles(std::vector<LandCorners>& out, float x0, float z0, float x1, float z1, float y,
              uint32_t colour) {
    for (float x = x0; x < x1; x += kTile)
        for (float z = z0; z < z1; z += kTile)
            AddQuad(out, x, z, std::min(x + kTile, x1), std::min(z + kTile, z1), y, y, colour);
}

LANDTABLE* BuildAct(int32_t act) {
    std::vector<LandCorners> quads;
    int32_t count = 0;
    const FKEntrance* entrances = FKFieldEntranceTable(kFKLevel, act, &count);
    const float half = kTile * kPadTiles * 0.5f;
    for (int32_t i = 0; i < count; ++i) {
        const FKEntrance& e = entrances[i];
        bool covered = false;
        for (int32_t j = 0; j < i; ++j)
            covered = covered || (entrances[j].y == e.y && std::abs(entrances[j].x - e.x) < half &&
                                  std::abs(entrances[j].z - e.z) < half);
        if (!covered) AddTiles(quads, e.x - half, e.z - half, e.x + half, e.z + half, e.y, kActColours[act]);
    }
    if (act == 4) {
        AddTiles(quads, -240.0f, -340.0f, 240.0f, 240.0f, 0.0f, kActColours[act]);
        const float step = (kRampZ1 - kRampZ0) / kRampPieces;
        for (int32_t n = 0; n < kRampPieces; ++n) {
            const float z0 = kRampZ0 + step * static_cast<float>(n), z1 = z0 + step;
            AddQuad(quads, kRampX0, z0, kRampX1, z1, kLandingY * static_cast<float>(n) / kRampPieces,
                    kLandingY * static_cast<float>(n + 1) / kRampPieces, 0xFFC0B090u);
        }
        AddTiles(quads, kRampX0, kRampZ1, kRampX1, kLandingZ1, kLandingY, 0xFFC0B090u);
    }
    if (act == kFKBridgeAct) AddTiles(quads, -160.0f, -200.0f, 160.0f, 120.0f, 98.0f, kActColours[act]);
    return BuildQuadLand(quads.data(), static_cast<int32_t>(quads.size()), kLandArchive, kFortressTextures);
}

using LE = ObjectListEntry;
constexpr uint8_t kWork = TaskFlagTaskWork;
constexpr uint8_t kSwitchWork = TaskFlagTaskWork | TaskFlagWork3;

constexpr int16_t kAnywhere = ObjectSpawnAnywhere, kOwn = ObjectSpawnOwnDistance;
const LE kEntries[] = {
    {kSwitchWork, 3, 0, 0.0f, 0, ObjectSwitch, "O SWITCH"},
    {kWork, 3, 0, 0.0f, 0, FKLightningExec, "O LIGHTNING"},
    {kWork, 3, kAnywhere, 0.0f, 0, FKMonorailExec, "O MONORAIL"},
    {kSwitchWork, 3, kAnywhere, 0.0f, 0, FKStationExec, "O STATION"},
    {kSwitchWork, 3, kAnywhere, 0.0f, 0, FKEggLiftLoader, "O EGGLIFT"},
    {kWork, 3, kOwn, 1000000.0f, 0, FKGateExec, "O A GATE"},
    {kWork, 3, kOwn, 250000.0f, 0, FKCannonLoader, "O TAIHOU"},
};
const ObjectList kList = {static_cast<int16_t>(sizeof kEntries / sizeof kEntries[0]), kEntries};

std::vector<LayoutRow> ActRows(int32_t act) {
    std::vector<LayoutRow> out;
    switch (act) {
    case 0:
        out.push_back({"O LIGHTNING", 0, 0, 0, 0.0f, 700.0f, 0.0f, 0.0f, 0.0f, 0.0f});
        out.push_back(
            {"O MONORAIL", 0, 0, 0, kFortressRouteX0, kFortressRouteY, kFortressRouteZ, 0.0f, 0.0f, 0.0f});
        out.push_back({"O STATION", 0, 0, 0, kFortressStationX, kFortressStationY, kFortressStationZ, 0.0f,
                       0.0f, 0.0f});
        out.push_back(
            {"O EGGLIFT", 0, 0, 0, kFortressLiftX, kFortressLiftY, kFortressLiftZ, 0.0f, 0.0f, 0.0f});
        out.push_back(
            {"O A GATE", 0, 0, 0, kFortressGateX, kFortressGateY, kFortressGateZ, 0.0f, 0.0f, 0.0f});
        // Heading 0, elevation 0x2000, launch speed 5.
        out.push_back({"O TAIHOU", 0x2000, 0, 0, kFortressCannonX, kFortressCannonY, kFortressCannonZ, 5.0f,
                       0.0f, 0.0f});
        break;
    case 1:
        out.push_back(
            {"O MONORAIL", 0, 0, 0, kFortressRouteX0, kFortressRouteY, kFortressRouteZ, 0.0f, 0.0f, 0.0f});
        break;
    case kFKBridgeAct:
        // A push switch numbered 0.
        out.push_back({"O SWITCH", 0, 0, 0, kFortressSwitchX, kFortressSwitchY, kFortressSwitchZ,
                       static_cast<float>(SwitchPush), 0.0f, 0.0f});
        break;
    default:
        break;
    }
    return out;
}

std::string ActStem(int32_t act) {
    return "FK0" + std::to_string(act);
}

// Frames of the act's route: 10 units a frame along x, so the measured length is 10 x (frames - 2).
constexpr int32_t kRouteFrames[2] = {61, 161};
constexpr int32_t kGateFrames = 21, kFortressFrames = 229, kCameraFrames = 240;
constexpr uint32_t kCarColour = 0xFFD0D0E0u, kLeafColour = 0xFF6070A0u, kLandColour = 0xFF909090u;

OBJECT* Chain(OBJECT* root, OBJECT* child) {
    root->child = child;
    return root;
}

OBJECT* BuildObject(int32_t n) {
    switch (n) {
    case 14: { // the cannon: base, barrel (child), hatch (the barrel's child), recoiling part (its sibling)
        OBJECT* hatch = BuildBoxObject({0.0f, 6.0f, 0.0f}, {5.0f, 1.0f, 5.0f}, 0xFF404850u);
        hatch->sibling = BuildBoxObject({0.0f, 0.0f, 0.0f}, {4.0f, 4.0f, 2.0f}, 0xFF505860u);
        OBJECT* barrel = Chain(BuildBoxObject({0.0f, 24.0f, 0.0f}, {9.0f, 12.0f, 9.0f}, 0xFF606870u), hatch);
        return Chain(BuildBoxObject({0.0f, 6.0f, 0.0f}, {12.0f, 6.0f, 12.0f}, 0xFF707880u), barrel);
    }
    case 19:
        return BuildBoxObject({0.0f, -2.0f, 0.0f}, {20.0f, 2.0f, 20.0f}, 0xFFE0E0C0u);
    case 20:
        return BuildBoxObject({0.0f, -1.0f, 0.0f}, {20.0f, 1.0f, 20.0f}, kLandColour);
    case 36:
        return BuildBoxObject({0.0f, 2.0f, 0.0f}, {30.0f, 2.0f, 30.0f}, 0xFFA0A0B0u);
    case 37:
        return BuildBoxObject({0.0f, 4.5f, 0.0f}, {6.0f, 0.5f, 6.0f}, 0xFFE04040u);
    case 38:
    case 39:
        return BuildBoxObject({0.0f, 10.0f, 0.0f}, {8.0f, 8.0f, 0.2f}, 0xFF80C0FFu);
    case 40:
        return BuildBoxObject({0.0f, 2.0f, 0.0f}, {30.0f, 2.0f, 30.0f}, kLandColour);
    case 41:
        return BuildBoxObject({0.0f, 4.5f, 0.0f}, {6.0f, 0.5f, 6.0f}, kLandColour);
    case 69:
    case 70: { // a car: the body, its first child the outer door leaf, that leaf's child the inner one
        OBJECT* inner = BuildBoxObject({0.0f, -4.0f, 0.0f}, {8.0f, 4.0f, 0.5f}, kLeafColour);
        OBJECT* outer = Chain(BuildBoxObject({0.0f, -30.0f, 10.0f}, {8.0f, 4.0f, 0.5f}, kLeafColour), inner);
        return Chain(BuildBoxObject({0.0f, -30.0f, 0.0f}, {20.0f, 15.0f, 10.0f}, kCarColour), outer);
    }
    case 71:
    case 72:
        return BuildBoxObject({0.0f, -15.0f, 0.0f}, {20.0f, 1.0f, 10.0f}, kLandColour);
    case 73:
    case 74:
        return BuildBoxObject({0.0f, -45.0f, 0.0f}, {20.0f, 0.5f, 10.0f}, kLandColour);
    default:
        return nullptr;
    }
}

MOTION* BuildRoute(int32_t act) {
    const int32_t frames = kRouteFrames[act];
    auto* keys =
        new KEY_VECTOR[2]{{0, kFortressRouteX0, kFortressRouteY, kFortressRouteZ},
                          {uint32_t(frames - 1), kFortressRouteX0 + kFortressRouteStep * float(frames - 1),
                           kFortressRouteY, kFortressRouteZ}};
    auto* tracks = new MOTION_KEYS[2]{{keys, 2}, {nullptr, 0}};
    return new MOTION{tracks, uint32_t(frames), kMotionPosition | kMotionAngles, 2};
}

} // namespace

OBJECT* BuildFortressObject(int32_t n) {
    return BuildObject(n);
}

ACTION* BuildFortressAction(int32_t n) {
    if (n == 0)
        return BuildAction(BuildBoxObject({0.0f, 20.0f, 0.0f}, {60.0f, 20.0f, 2.0f}, 0xFF8080A0u),
                           BuildSwayMotion(1, 0, kGateFrames));
    if (n == 7)
        return BuildAction(BuildBoxObject({0.0f, 0.0f, 0.0f}, {200.0f, 40.0f, 400.0f}, 0xFF707070u),
                           BuildSwayMotion(1, 7, kFortressFrames));
    return nullptr;
}

MOTION* BuildFortressMotion(int32_t n) {
    static MOTION* routes[2] = {};
    if (n < 0 || n > 1) return nullptr;
    if (routes[n] == nullptr) routes[n] = BuildRoute(n);
    return routes[n];
}

MOTION* BuildFortressCameraMotion(int32_t n) {
    return n == 0 ? BuildSwayMotion(1, 0, kCameraFrames) : nullptr;
}

LANDTABLE* BuildFortressLand(int32_t act) {
    static LANDTABLE* lands[kFKActs] = {};
    if (act < 0 || act >= kFKActs) return nullptr;
    if (lands[act] == nullptr) lands[act] = BuildAct(act);
    return lands[act];
}

TEXLIST* GetFortressCloudTexList() {
    static TEXLIST* list = BuildTexList("BG_FK_CLOUD", 9);
    return list;
}

TEXLIST* GetFortressClearSkyTexList() {
    static TEXLIST* list = BuildTexList("BG_FK_SEA", 14);
    return list;
}

const ObjectList* GetFortressObjectList() {
    return &kList;
}

bool WriteFortressLayouts(const std::string& folder) {
    for (int32_t act = 0; act < kFKSequenceAct; ++act)
        if (!WriteStemLayoutFiles(folder, ActStem(act).c_str(), "TO", BuildLayoutImage(&kList, ActRows(act))))
            return false;
    return true;
}
