#include "content/fortress.h"

#include "collision/landtable.h"
#include "content/layoutfile.h"
#include "content/modelkit.h"
#include "fields/fortress/fkbackdrop.h"
#include "fields/fortress/fkfield.h"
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

const LE kEntries[] = {
    {kSwitchWork, 3, 0, 0.0f, 0, ObjectSwitch, "O SWITCH"},
    {kWork, 3, 0, 0.0f, 0, FKLightningExec, "O LIGHTNING"},
};
const ObjectList kList = {static_cast<int16_t>(sizeof kEntries / sizeof kEntries[0]), kEntries};

std::vector<LayoutRow> ActRows(int32_t act) {
    std::vector<LayoutRow> out;
    switch (act) {
    case 0:
        out.push_back({"O LIGHTNING", 0, 0, 0, 0.0f, 700.0f, 0.0f, 0.0f, 0.0f, 0.0f});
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

} // namespace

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
