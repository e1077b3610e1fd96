#include "content/fortress.h"

#include "content/fieldbounds.h"
#include "content/layoutfile.h"
#include "content/modelkit.h"
#include "content/registration.h"
#include "setmanager.h"
#include "task.h"
#include "vy/vy_basicmodel.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

constexpr uint32_t kGround = kLandSolid | kLandDrawn;
constexpr float kTile = 80.0f;
constexpr int32_t kPadTiles = 3; // a pad is 3 x 3 tiles about its entrance
constexpr uint32_t kActColours[kFKActs] = {0xFF8C8478u, 0xFF7C8490u, 0xFF8C8C94u, 0xFFB0B0A0u,
                                           0xFFA09880u, 0xFF908070u, 0xFF404060u};
constexpr int32_t kFKRoomsAct = 4, kFKBackRoomsAct = 5;

// Act 4's way up to the landing of its exit at (-80, 90, 0): a ramp and a landing platform in a frame
// turned an eighth turn about the landing, t along (1, -1) / sqrt 2 and v along (1, 1) / sqrt 2. The ramp
// rises from the floor at t = 300 to the platform's height at t = 40, between v = 30 and 90; the
// platform runs on to t = -60 between v = -40 and 90.
constexpr float kLandingX = -80.0f, kLandingY = 90.0f, kLandingZ = 0.0f;
constexpr float kRampBottomT = 300.0f, kRampTopT = 40.0f, kRampV0 = 30.0f, kRampV1 = 90.0f;
constexpr float kPlatformFarT = -60.0f, kPlatformV0 = -40.0f;
constexpr int32_t kRampPieces = 4;
constexpr float kHalfSqrt2 = 0.70710678f;
constexpr uint32_t kRampColour = 0xFFC0B090u;
// Act 4's floor, and the wall round its edge that keeps the player from walking off into the void.
constexpr float kRoomsX0 = -240.0f, kRoomsX1 = 240.0f, kRoomsZ0 = -340.0f, kRoomsZ1 = 240.0f;
constexpr float kRimHeight = 120.0f;

VECTOR Turned(float t, float v, float y) {
    return {kLandingX + kHalfSqrt2 * (t + v), y, kLandingZ + kHalfSqrt2 * (v - t)};
}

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

// A quad of the turned frame from t0 to t1 (heights y0 and y1) and v0 to v1, wound so its face looks up.
void AddTurnedQuad(std::vector<LandCorners>& out, float t0, float t1, float v0, float v1, float y0,
                   float y1) {
    LandCorners q{};
    q.corners[0] = Turned(t1, v0, y1);
    q.corners[1] = Turned(t1, v1, y1);
    q.corners[2] = Turned(t0, v0, y0);
    q.corners[3] = Turned(t0, v1, y0);
    const VECTOR a{q.corners[1].x - q.corners[0].x, 0.0f, q.corners[1].z - q.corners[0].z};
    const VECTOR b{q.corners[2].x - q.corners[0].x, 0.0f, q.corners[2].z - q.corners[0].z};
    if (a.z * b.x - a.x * b.z < 0.0f) {
        std::swap(q.corners[0], q.corners[1]);
        std::swap(q.corners[2], q.corners[3]);
    }
    q.colour = kRampColour;
    q.attributes = kGround;
    out.push_back(q);
}

void AddTiles(std::vector<LandCorners>& out, float x0, float z0, float x1, float z1, float y,
              uint32_t colour) {
    for (float x = x0; x < x1; x += kTile)
        for (float z = z0; z < z1; z += kTile)
            AddQuad(out, x, z, std::min(x + kTile, x1), std::min(z + kTile, z1), y, y, colour);
}

// An upright wall from (x0, z0) to (x1, z1), from y up to y + height, in pieces no larger than a tile
// each way so every piece stays within the land probes' reach.
void AddWall(std::vector<LandCorners>& out, float x0, float z0, float x1, float z1, float y, float height,
             uint32_t colour) {
    const auto pieces = [](float length) {
        return std::max(1, static_cast<int32_t>(std::ceil(length / kTile)));
    };
    const int32_t along = pieces(std::hypot(x1 - x0, z1 - z0)), up = pieces(height);
    for (int32_t i = 0; i < along; ++i) {
        const float ta = static_cast<float>(i) / static_cast<float>(along);
        const float tb = static_cast<float>(i + 1) / static_cast<float>(along);
        const float xa = x0 + (x1 - x0) * ta, za = z0 + (z1 - z0) * ta;
        const float xb = x0 + (x1 - x0) * tb, zb = z0 + (z1 - z0) * tb;
        for (int32_t j = 0; j < up; ++j) {
            const float ya = y + height * static_cast<float>(j) / static_cast<float>(up);
            const float yb = y + height * static_cast<float>(j + 1) / static_cast<float>(up);
            out.push_back(
                LandCorners{{{xa, ya, za}, {xb, ya, zb}, {xa, yb, za}, {xb, yb, zb}}, colour, kGround});
        }
    }
}

constexpr int32_t kFKDeckStoryAct = 0;
constexpr float kTorvoDeckY = 745.65f;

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
    if (act == kFKRoomsAct) {
        AddTiles(quads, kRoomsX0, kRoomsZ0, kRoomsX1, kRoomsZ1, 0.0f, kActColours[act]);
        AddWall(quads, kRoomsX0, kRoomsZ0, kRoomsX1, kRoomsZ0, 0.0f, kRimHeight, kActColours[act]);
        AddWall(quads, kRoomsX1, kRoomsZ0, kRoomsX1, kRoomsZ1, 0.0f, kRimHeight, kActColours[act]);
        AddWall(quads, kRoomsX1, kRoomsZ1, kRoomsX0, kRoomsZ1, 0.0f, kRimHeight, kActColours[act]);
        AddWall(quads, kRoomsX0, kRoomsZ1, kRoomsX0, kRoomsZ0, 0.0f, kRimHeight, kActColours[act]);
        const float step = (kRampBottomT - kRampTopT) / kRampPieces;
        for (int32_t n = 0; n < kRampPieces; ++n) {
            const float t0 = kRampBottomT - step * static_cast<float>(n), t1 = t0 - step;
            AddTurnedQuad(quads, t0, t1, kRampV0, kRampV1, kLandingY * static_cast<float>(n) / kRampPieces,
                          kLandingY * static_cast<float>(n + 1) / kRampPieces);
        }
        const float midT = (kRampTopT + kPlatformFarT) * 0.5f, midV = (kPlatformV0 + kRampV1) * 0.5f;
        const float ts[3] = {kRampTopT, midT, kPlatformFarT}, vs[3] = {kPlatformV0, midV, kRampV1};
        for (int32_t i = 0; i < 2; ++i)
            for (int32_t j = 0; j < 2; ++j)
                AddTurnedQuad(quads, ts[i], ts[i + 1], vs[j], vs[j + 1], kLandingY, kLandingY);
    }
    if (act == kFKBridgeAct) AddTiles(quads, -160.0f, -200.0f, 160.0f, 120.0f, 98.0f, kActColours[act]);
    // The stretch of act 0's deck where Brudo's story walks him on (its scenes end at (-147, 1012) and
    // (-84.3, 983.2)).
    if (act == kFKDeckStoryAct) AddTiles(quads, -230.0f, 880.0f, -30.0f, 1080.0f, 733.5f, kActColours[act]);
    // The stretch of act 0's deck where Torvo meets Brudo after the battle on the deck: the scene stands
    // them there, Torvo runs on to z = -300 before his leap, and play resumes at (-44.9, 745.65, -231.87).
    if (act == kFKDeckStoryAct)
        AddTiles(quads, -130.0f, -310.0f, 30.0f, -150.0f, kTorvoDeckY, kActColours[act]);
    return BuildQuadLand(quads.data(), static_cast<int32_t>(quads.size()), kFortressLandArchive,
                         kFortressLandTextures);
}

using LE = ObjectListEntry;
constexpr uint8_t kWork = kTaskFlagTaskWork;
constexpr uint8_t kSwitchWork = kTaskFlagTaskWork | kTaskFlagWork3;

constexpr int16_t kAnywhere = kObjectSpawnAnywhere, kOwn = kObjectSpawnOwnDistance;
const LE kEntries[] = {
    {kSwitchWork, 3, 0, 0.0f, 0, ObjectSwitch, "O SWITCH"},
    {kWork, 3, 0, 0.0f, 0, FKLightningExec, "O LIGHTNING"},
    {kWork, 3, kAnywhere, 0.0f, 0, FKMonorailExec, "O MONORAIL"},
    {kSwitchWork, 3, kAnywhere, 0.0f, 0, FKStationExec, "O STATION"},
    {kSwitchWork, 3, kAnywhere, 0.0f, 0, FKEggLiftLoader, "O EGGLIFT"},
    {kWork, 3, kOwn, 1000000.0f, 0, FKGateExec, "O A GATE"},
    {kWork, 3, kOwn, 250000.0f, 0, FKCannonLoader, "O TAIHOU"},
    {kWork, 2, 0, 0.0f, 0, FKSceneChangeExec, "SCENE CHANGE"},
    {kWork, 3, 0, 0.0f, 0, FKBoatLoader, "O BOAT"},
    {kWork, 3, 0, 0.0f, 0, FKRaftLoader, "O IKADA"},
    {kWork, 3, kOwn, 1000000.0f, 0, FKFramedDoorLoader, "O FK DOOR"},
    {kWork, 3, kOwn, 1000000.0f, 0, FKDoorExec, "O FK DOORS"},
    {kWork, 3, 0, 0.0f, 0, FKElevatorPanelExec, "O ELEVATOR"},
    {kWork, 3, 0, 0.0f, 0, FKBookExec, "O BOOK1"},
    {kWork, 3, 0, 0.0f, 1, FKBookExec, "O BOOK2"},
    {kWork, 3, 0, 0.0f, 2, FKBookExec, "O BOOK3"},
    {kWork, 3, 0, 0.0f, 0, FKPalmExec, "O PALM"},
    {kWork, 3, 0, 0.0f, 0, FKParasolExec, "O PARASOL"},
    {kSwitchWork, 3, 0, 0.0f, 0, FKDeckChairExec, "O BCHAIR"},
    {kWork, 3, kAnywhere, 0.0f, 0, FKLampExec, "O LIVINGLIGHT"},
    {kWork, 3, kAnywhere, 0.0f, 0, FKOrnamentExec, "O DOSEI"},
    {kWork, 3, kAnywhere, 0.0f, 0, FKPropellerExec, "O PROPELLER"},
    {kSwitchWork, 3, kOwn, 250000.0f, 0, FKBiplaneExec, "O ORTAVEL2"},
    {kSwitchWork, 3, 0, 0.0f, 0, FKEggSeatExec, "O EGGSEAT"},
    {kSwitchWork, 3, kAnywhere, 0.0f, 0, FKMastExec, "O MAST"},
    {kWork, 3, 0, 0.0f, 0, FKEggCapExec, "O EGGCAP"},
    {kWork | kTaskFlagMotionWork, 3, kOwn, 250000.0f, 0, FKSearchlightLoader, "O S LIGHT"},
    {kWork, 3, 0, 0.0f, 0, FKBreakBoxExec, "O HBOX"},
    {kWork, 3, 0, 0.0f, 0, FKPierExec, "O PIER"},
    {kWork | kTaskFlagMotionWork | kTaskFlagWork3, 3, 0, 0.0f, 0, FKSideLiftLoader, "O SIDELIFT"},
    {kSwitchWork, 3, 0, 0.0f, 0, FKPalmBaseExec, "O PALMBASE"},
    {kSwitchWork, 3, kAnywhere, 0.0f, 0, FKPoolWaterExec, "O POOLWATER"},
    {kWork, 3, kOwn, 1000000.0f, 0, FKPoolDoorExec, "O POOL DOOR"},
    {kWork, 3, 0, 0.0f, 0, FKFoldingBedExec, "O GRAUVIKBED"},
    {kWork, 3, 0, 0.0f, 0, FKRockingSeatExec, "O MOVESEAT"},
    {kWork, 3, kAnywhere, 0.0f, 0, FKSlotMachineExec, "O SLOT"},
    {kWork, 3, kAnywhere, 0.0f, 0, FKWasherExec, "O WASHER"},
    {kWork, 3, 0, 0.0f, 0, FKGunSightExec, "O GUNSIGHT"},
    {kSwitchWork, 3, 0, 0.0f, 0, FKSkyDoorExec, "O VORRASP"},
};
const ObjectList kList = {static_cast<int16_t>(sizeof kEntries / sizeof kEntries[0]), kEntries};

// The act's monorail at the start of its route, and its station.
void AddMonorail(std::vector<LayoutRow>& out, int32_t act) {
    out.push_back({"O MONORAIL", 0, 0, 0, kFortressRouteX0[act], kFortressRouteY[act], kFortressRouteZ[act],
                   0.0f, 0.0f, 0.0f});
    out.push_back({"O STATION", 0, 0, 0, kFortressStationX[act], kFortressStationY[act],
                   kFortressStationZ[act], 0.0f, 0.0f, 0.0f});
}

std::vector<LayoutRow> ActRows(int32_t act) {
    std::vector<LayoutRow> out;
    switch (act) {
    case 0:
        out.push_back({"O LIGHTNING", 0, 0, 0, 0.0f, 700.0f, 0.0f, 0.0f, 0.0f, 0.0f});
        AddMonorail(out, 0);
        out.push_back(
            {"O EGGLIFT", 0, 0, 0, kFortressLiftX, kFortressLiftY, kFortressLiftZ, 0.0f, 0.0f, 0.0f});
        out.push_back(
            {"O A GATE", 0, 0, 0, kFortressGateX, kFortressGateY, kFortressGateZ, 0.0f, 0.0f, 0.0f});
        // Heading 0, elevation 0x2000, launch speed 5.
        out.push_back({"O TAIHOU", 0x2000, 0, 0, kFortressCannonX, kFortressCannonY, kFortressCannonZ, 5.0f,
                       0.0f, 0.0f});
        // The deck's furniture about entrance 0.
        out.push_back({"O BOOK1", 0, 0, 0, -60.0f, 700.0f, -1060.0f, 0.0f, 0.0f, 0.0f});
        out.push_back({"O BOOK2", 0, 0x2000, 0, -55.0f, 700.0f, -1066.0f, 0.0f, 0.0f, 0.0f});
        out.push_back({"O BOOK3", 0, 0x4000, 0, -50.0f, 700.0f, -1060.0f, 0.0f, 0.0f, 0.0f});
        out.push_back({"O PALM", 0, 0, 0, 90.0f, 700.0f, -1090.0f, 0.0f, 0.0f, 0.0f});
        out.push_back({"O PARASOL", 0, 0, 0, -90.0f, 700.0f, -1090.0f, 0.0f, 0.0f, 0.0f});
        out.push_back({"O BCHAIR", 0, 0x4000, 0, -70.0f, 700.0f, -1100.0f, 0.0f, 0.0f, 0.0f});
        out.push_back({"O LIVINGLIGHT", 0, 0, 0, 100.0f, 700.0f, -940.0f, 0.0f, 0.0f, 0.0f});
        out.push_back({"O DOSEI", 0, 0, 0, -100.0f, 700.0f, -940.0f, 0.0f, 0.0f, 0.0f});
        out.push_back({"O PROPELLER", 0, 0, 0, 0.0f, 760.0f, -1110.0f, 0.0f, 0.0f, 0.0f});
        out.push_back({"O ORTAVEL2", 0, -0x4000, 0, 60.0f, 700.0f, -1100.0f, 0.0f, 0.0f, 0.0f});
        out.push_back({"O PALMBASE", 0, 0, 0, 90.0f, 700.0f, -1090.0f, 0.0f, 0.0f, 0.0f});
        out.push_back({"O GUNSIGHT", 0, 0x4000, 0, -50.0f, 700.0f, -900.0f, 0.0f, 0.0f, 0.0f});
        // Searchlights sweeping over the deck's corners (tilt step, turn step, tilt range), and two
        // breakable boxes ahead of entrance 0.
        out.push_back({"O S LIGHT", 0, 0, 0, -110.0f, 700.0f, -1110.0f, 300.0f, 96.0f, 2048.0f});
        out.push_back({"O S LIGHT", 0, -0x8000, 0, 110.0f, 700.0f, -880.0f, 256.0f, -128.0f, 3072.0f});
        out.push_back({"O HBOX", 0, 0, 0, 40.0f, 700.0f, -960.0f, 0.0f, 0.0f, 0.0f});
        out.push_back({"O HBOX", 0, 0x2000, 0, -40.0f, 700.0f, -960.0f, 0.0f, 0.0f, 0.0f});
        // Past entrance 1: down to the rooms (act 4, entrance 0); the piers by entrances 7 and 6 with the
        // boat and the raft (the piers bring them).
        out.push_back({"SCENE CHANGE", 4, 0, 0, 0.0f, 733.0f, 1120.0f, 30.0f, 20.0f, 0.0f});
        out.push_back({"O PIER", 0, 0, 0, kFortressPierX, kFortressPierY, kFortressPierZ, 0.0f, 0.0f, 0.0f});
        out.push_back(
            {"O PIER", 0, -0x8000, 0, -kFortressPierX, kFortressPierY, kFortressPierZ, 0.0f, 0.0f, 0.0f});
        break;
    case 1:
        AddMonorail(out, 1);
        out.push_back({"O MAST", 0, 0, 0, -270.0f, 570.0f, -300.0f, 0.0f, 0.0f, 0.0f});
        // The door to the sky stage past entrance 1, and the way out behind it.
        out.push_back({"O VORRASP", 0, 0, 0, 0.0f, 748.0f, 330.0f, 0.0f, 0.0f, 0.0f});
        out.push_back({"SCENE CHANGE", 256, 0, 0, 0.0f, 748.0f, 305.0f, 12.0f, 20.0f, 0.0f});
        break;
    case 2:
        // The side lift from entrance 5's floor up to entrance 3's (speed 1, 105 up and 70 back).
        out.push_back({"O SIDELIFT", 0, 0, 0, kFortressSideLiftX, kFortressSideLiftY, kFortressSideLiftZ,
                       1.0f, 105.0f, -70.0f});
        // The pool by entrance 1 and its door.
        out.push_back(
            {"O POOLWATER", 0, 0, 0, kFortressPoolX, kFortressPoolY, kFortressPoolZ, 0.0f, 0.0f, 0.0f});
        out.push_back({"O POOL DOOR", 0, 0, 0, kFortressPoolX + 45.0f, kFortressPoolY, kFortressPoolZ, 0.0f,
                       0.0f, 0.0f});
        break;
    case kFKRoomsAct:
        // A kind-1 door on the way in.
        out.push_back({"O FK DOORS", 0, 0, 1, 60.0f, 0.0f, -50.0f, 0.0f, 0.0f, 0.0f});
        // The rooms' furniture: the folding bed with the push switch (switch 1) that knocks it down, the
        // rocking seat, the slot machine (first pull after 60 frames) and the washing machine.
        out.push_back({"O GRAUVIKBED", 0, 0, 0, kFortressBedX, 0.0f, kFortressBedZ, 0.0f, 0.0f, 0.0f});
        out.push_back({"O SWITCH", 0, 0, 0, kFortressBedSwitchX, 0.0f, kFortressBedSwitchZ,
                       static_cast<float>(SwitchPush), 1.0f, 0.0f});
        out.push_back({"O MOVESEAT", 0, 0x4000, 0, -180.0f, 0.0f, 180.0f, 0.0f, 0.0f, 0.0f});
        out.push_back({"O SLOT", 0, 0, 0, 180.0f, 0.0f, -280.0f, 60.0f, 0.0f, 0.0f});
        out.push_back({"O WASHER", 0, 0, 0, 60.0f, 0.0f, -300.0f, 0.0f, 0.0f, 0.0f});
        break;
    case kFKBackRoomsAct:
        // The capsule over entrance 1, and the elevator panel between its two doors (kinds 2 and 3).
        out.push_back({"O EGGCAP", 0, 0, 0, -18.0f, -61.0f, -12.0f, 0.0f, 0.0f, 0.0f});
        out.push_back({"O ELEVATOR", 0, 0, 0, 25.0f, 10.0f, 70.0f, 0.0f, 0.0f, 0.0f});
        out.push_back({"O FK DOOR", 0, 0, 2, 70.0f, 10.0f, 25.0f, 0.0f, 0.0f, 0.0f});
        out.push_back({"O FK DOOR", 0, 0, 3, -20.0f, 10.0f, 25.0f, 0.0f, 0.0f, 0.0f});
        // The door to the sky stage by entrance 2, and the way out behind it.
        out.push_back({"O VORRASP", 0, 0, 0, 302.0f, 10.0f, -60.0f, 0.0f, 0.0f, 0.0f});
        out.push_back({"SCENE CHANGE", 256, 0, 0, 302.0f, 10.0f, -85.0f, 12.0f, 20.0f, 0.0f});
        break;
    case kFKBridgeAct:
        // The egg seat (it places itself).
        out.push_back({"O EGGSEAT", 0, 0, 0, 0.0f, 98.0f, 0.0f, 0.0f, 0.0f, 0.0f});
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
constexpr int32_t kRouteFrames[kFortressRoutes] = {61, 161};
constexpr int32_t kGateFrames = 21, kFortressFrames = 229, kCameraFrames = 240, kSkyDoorFrames = 30,
                  kGunSightFrames = 19;
constexpr uint32_t kCrateColour = 0xFFA07840u, kLampColour = 0xFF404048u, kPierColour = 0xFF8C7050u;
// The pier's landing, in the pier's frame: from the stairs' foot out to just short of where the boat and
// the raft lie (about 138 out), so a player steps off it down onto the vessel, within the raft's
// boarding height.
constexpr VECTOR kLandingCentre{93.0f, -7.4f, 0.0f};
constexpr VECTOR kLandingHalf{43.0f, 2.0f, 45.0f};
constexpr uint32_t kCarColour = 0xFFD0D0E0u, kLeafColour = 0xFF6070A0u, kLandColour = 0xFF909090u;

// The skies: rings of panels about the origin (see BuildSkyBoxObject); the cloud layer: one square sheet
// whose picture repeats kCloudLayerRepeats times each way.
constexpr SkyBoxShape kSkyShape{8000.0f, 6000.0f, -4000.0f};
constexpr float kCloudLayerHalf = 2500.0f;
constexpr int16_t kUvFull = 255;
constexpr int16_t kCloudLayerRepeats = 8;
// Textured, unlit, with the usual alpha blend (source alpha, inverse source alpha).
constexpr uint32_t kSkyMaterialFlags = kMatTextured | kMatNoLighting | 4u << 29 | 5u << 26;
constexpr uint32_t kSkyTint = 0xFFFFFFFFu;
enum : uint32_t { kCloudSkyTexture = 3, kCloudLayerTexture = 4, kClearSkyTexture = 0 };

OBJECT* BuildSkyObject(uint32_t texture) {
    return BuildSkyBoxObject(kSkyShape, texture);
}

// The cloud layer's sheet: its corners 0 and 2 on the low x edge, 1 and 3 on the high one (the layer's
// scroll rewrites their V), U along z.
OBJECT* BuildCloudLayer() {
    OBJECT* sheet = BuildSheetObject(-kCloudLayerHalf, -kCloudLayerHalf, kCloudLayerHalf, kCloudLayerHalf,
                                     0.0f, kSkyTint);
    MODEL* m = sheet->model;
    m->materials[0].texture = kCloudLayerTexture;
    m->materials[0].attrFlags |= kSkyMaterialFlags;
    constexpr int16_t kLength = kUvFull * kCloudLayerRepeats;
    m->meshsets[0].uvs = new MESHSET_UV[4]{{kLength, kLength}, {kLength, 0}, {0, kLength}, {0, 0}};
    return sheet;
}

// The station: a platform whose top stands 2 over its foot (it reaches as far below), each a step a
// walker takes, with its call button on top, 1 higher. The button's land reaches down into the body.
constexpr VECTOR kStationBodyCentre{0.0f, 0.0f, 0.0f}, kStationBodyHalf{30.0f, 2.0f, 30.0f};
constexpr VECTOR kStationButtonCentre{0.0f, 2.5f, 0.0f}, kStationButtonHalf{6.0f, 0.5f, 6.0f};
constexpr VECTOR kStationButtonLandCentre{0.0f, 1.0f, 0.0f}, kStationButtonLandHalf{6.0f, 2.0f, 6.0f};
constexpr float kCarFloorHalf = 0.5f;
// A car's doorway runs from its floor up to kCarDoorTop (in the car's frame), shut by two leaves, one
// over the other.
constexpr float kCarDoorTop = -26.0f;
constexpr float kCarLeafHeight = (kCarDoorTop + kFortressCarFloorDepth) * 0.5f,
                kCarLeafHalf = kCarLeafHeight * 0.5f;

// A land piece: a box about `centre` of the node's own frame, its node at the origin.
OBJECT* BuildLandPiece(VECTOR centre, VECTOR half) {
    OBJECT* land = BuildBoxObject({0.0f, 0.0f, 0.0f}, half, kLandColour);
    ShiftModel(land->model, centre);
    return land;
}

OBJECT* Chain(OBJECT* root, OBJECT* child) {
    root->child = child;
    return root;
}

OBJECT* BuildObject(int32_t n) {
    switch (n) {
    case 0: // the side lift: its body, wheel, the scaled rail and its cap, and its deck's land
        return BuildBoxObject({0.0f, 6.0f, 0.0f}, {18.0f, 4.0f, 18.0f}, 0xFF708090u);
    case 1:
        return BuildBoxObject({0.0f, 2.0f, 14.0f}, {2.0f, 2.0f, 2.0f}, 0xFF303030u);
    case 2: {
        OBJECT* rail = BuildBoxObject({-16.0f, 14.0f, 0.0f}, {1.0f, 4.0f, 1.0f}, 0xFF9098A0u);
        rail->scl = {1.0f, 1.5f, 1.0f};
        rail->sibling = BuildBoxObject({16.0f, 14.0f, 0.0f}, {1.0f, 4.0f, 1.0f}, 0xFF9098A0u);
        return rail;
    }
    case 3: {
        OBJECT* deck = BuildBoxObject({0.0f, 0.0f, 0.0f}, {18.0f, 2.5f, 18.0f}, kLandColour);
        ShiftModel(deck->model, {0.0f, 7.5f, 0.0f});
        return deck;
    }
    case 8: // the folding bed (drawn turned about z from upright to lying)
        return BuildBoxObject({0.0f, 0.0f, 0.0f}, {30.0f, 3.0f, 22.0f}, 0xFFE0E0F0u);
    case 29: { // the gun sight: its post, the arm and the sight at the arm's end
        OBJECT* sight = BuildBoxObject({0.0f, 3.0f, 0.0f}, {1.5f, 1.5f, 3.0f}, 0xFF202028u);
        OBJECT* arm = Chain(BuildBoxObject({0.0f, 6.0f, 0.0f}, {1.0f, 3.0f, 1.0f}, 0xFF505058u), sight);
        return Chain(BuildBoxObject({0.0f, 2.0f, 0.0f}, {2.5f, 2.0f, 2.5f}, 0xFF606068u), arm);
    }
    case 42: { // the rocking seat: its base, the seat (child) and the back (the seat's sibling)
        OBJECT* seat = BuildBoxObject({0.0f, 6.0f, 0.0f}, {13.0f, 2.0f, 9.0f}, 0xFFC04040u);
        seat->sibling = BuildBoxObject({-11.0f, 14.0f, 0.0f}, {2.0f, 8.0f, 9.0f}, 0xFFC04040u);
        return Chain(BuildBoxObject({0.0f, 2.0f, 0.0f}, {15.0f, 2.0f, 10.0f}, 0xFF604020u), seat);
    }
    case 46:
        return BuildBoxObject({0.0f, 2.5f, 0.0f}, {10.0f, 2.5f, 10.0f}, 0xFF907050u);
    case 51: // the pool's water, a little below the rim
        return BuildBoxObject({0.0f, -2.0f, 0.0f}, {30.0f, 0.5f, 30.0f}, 0xA04080E0u);
    case 52: { // the water's land, placed where the pool stands
        OBJECT* land = BuildBoxObject({kFortressPoolX, kFortressPoolY, kFortressPoolZ}, {30.0f, 0.5f, 30.0f},
                                      kLandColour);
        ShiftModel(land->model, {0.0f, -2.5f, 0.0f});
        return land;
    }
    case 63:
        return BuildBoxObject({0.0f, 19.0f, 0.0f}, {11.0f, 19.0f, 11.0f}, 0xFFF0F0F0u);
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
    case 32: { // the breakable box: five pieces under an empty root (four walls and the lid)
        OBJECT* pieces[5] = {BuildBoxObject({0.0f, 11.0f, 9.0f}, {10.0f, 11.0f, 1.0f}, kCrateColour),
                             BuildBoxObject({0.0f, 11.0f, -9.0f}, {10.0f, 11.0f, 1.0f}, kCrateColour),
                             BuildBoxObject({9.0f, 11.0f, 0.0f}, {1.0f, 11.0f, 8.0f}, kCrateColour),
                             BuildBoxObject({-9.0f, 11.0f, 0.0f}, {1.0f, 11.0f, 8.0f}, kCrateColour),
                             BuildBoxObject({0.0f, 21.0f, 0.0f}, {8.0f, 1.0f, 8.0f}, 0xFFB08850u)};
        for (int32_t i = 0; i < 4; ++i)
            pieces[i]->sibling = pieces[i + 1];
        OBJECT* root = BuildBoxObject({0.0f, 0.0f, 0.0f}, {0.5f, 0.5f, 0.5f}, kCrateColour);
        root->flags |= 0x8; // the root holds no model of its own
        return Chain(root, pieces[0]);
    }
    case 47: { // the pier: the boats' landing and the stairs down to it from the deck (east side)
        OBJECT* landing = BuildBoxObject(kLandingCentre, kLandingHalf, kPierColour);
        OBJECT* last = landing;
        for (int32_t n = 0; n < 6; ++n) {
            const float t = static_cast<float>(n) / 6.0f;
            last->sibling = BuildBoxObject({-104.0f + 150.0f * t, 140.0f - 145.0f * t, 0.0f},
                                           {14.0f, 2.0f, 12.0f}, kPierColour);
            last = last->sibling;
        }
        OBJECT* root = BuildBoxObject({0.0f, 0.0f, 0.0f}, {0.5f, 0.5f, 0.5f}, kPierColour);
        root->flags |= 0x8;
        return Chain(root, landing);
    }
    case 49: { // the pier's land: the landing, 5.4 below the pier's position
        OBJECT* land = BuildBoxObject({0.0f, 0.0f, 0.0f}, kLandingHalf, kLandColour);
        ShiftModel(land->model, kLandingCentre);
        return land;
    }
    case 59: { // the sky-stage door's threshold
        OBJECT* land = BuildBoxObject({0.0f, 0.0f, 0.0f}, {22.0f, 1.0f, 8.0f}, kLandColour);
        ShiftModel(land->model, {0.0f, -1.0f, 0.0f});
        return land;
    }
    case 55: // the searchlight's stand and neck pivots, head and beam
        return BuildBoxObject({0.0f, 6.0f, 0.0f}, {2.0f, 2.0f, 2.0f}, kLampColour);
    case 56:
        return BuildBoxObject({0.0f, 8.0f, 0.0f}, {2.5f, 4.0f, 2.5f}, kLampColour);
    case 57:
        return BuildBoxObject({0.0f, 3.0f, 0.0f}, {4.0f, 4.0f, 5.0f}, 0xFF505860u);
    case 58: {
        OBJECT* beam = BuildBoxObject({0.0f, 0.0f, 0.0f}, {4.0f, 4.0f, 60.0f}, 0x80FFFFC0u);
        ShiftModel(beam->model, {0.0f, 0.0f, 65.0f});
        return beam;
    }
    case 36:
        return BuildBoxObject(kStationBodyCentre, kStationBodyHalf, 0xFFA0A0B0u);
    case 37:
        return BuildBoxObject(kStationButtonCentre, kStationButtonHalf, 0xFFE04040u);
    case 38:
    case 39:
        return BuildBoxObject({0.0f, 10.0f, 0.0f}, {8.0f, 8.0f, 0.2f}, 0xFF80C0FFu);
    case 40: // the station's land and its button's (a land piece takes its owner's place: the shape is
             // moved in the model, not by the node)
        return BuildLandPiece(kStationBodyCentre, kStationBodyHalf);
    case 41:
        return BuildLandPiece(kStationButtonLandCentre, kStationButtonLandHalf);
    case 69:
    case 70: { // a car: the roof, its first child the upper door leaf, that leaf's child the lower one;
               // the upper leaf's siblings the floor and the walls, the doorway in the wall on +z
        OBJECT* lower =
            BuildBoxObject({0.0f, -kCarLeafHeight, 0.0f}, {8.0f, kCarLeafHalf, 0.5f}, kLeafColour);
        OBJECT* upper = Chain(
            BuildBoxObject({0.0f, kCarDoorTop - kCarLeafHalf, 9.5f}, {8.0f, kCarLeafHalf, 0.5f}, kLeafColour),
            lower);
        const VECTOR walls[][2] = {
            {{0.0f, -kFortressCarFloorDepth - 0.05f, 0.0f}, {20.0f, 0.25f, 10.0f}}, // the floor
            {{0.0f, -30.0f, -9.5f}, {20.0f, 15.0f, 0.5f}},                          // the back
            {{-19.5f, -30.0f, 0.0f}, {0.5f, 15.0f, 9.0f}},                          // the two ends
            {{19.5f, -30.0f, 0.0f}, {0.5f, 15.0f, 9.0f}},
            {{-14.0f, -30.0f, 9.5f}, {5.0f, 15.0f, 0.5f}}, // the front beside the doorway
            {{14.0f, -30.0f, 9.5f}, {5.0f, 15.0f, 0.5f}},
            {{0.0f, (kCarDoorTop - 15.0f) * 0.5f, 9.5f},
             {9.0f, (kCarDoorTop + 15.0f) * -0.5f, 0.5f}}, // over it
        };
        OBJECT* last = upper;
        for (const auto& w : walls) {
            last->sibling = BuildBoxObject(w[0], w[1], kCarColour);
            last = last->sibling;
        }
        // The roof's node stays at the car's origin (its children are placed from there).
        OBJECT* roof = BuildBoxObject({0.0f, 0.0f, 0.0f}, {20.0f, 1.0f, 10.0f}, kCarColour);
        ShiftModel(roof->model, {0.0f, -15.0f, 0.0f});
        return Chain(roof, upper);
    }
    case 71: // the cars' roofs and floors, land pieces
    case 72:
        return BuildLandPiece({0.0f, -15.0f, 0.0f}, {20.0f, 1.0f, 10.0f});
    case 73:
    case 74:
        return BuildLandPiece({0.0f, -kFortressCarFloorDepth - kCarFloorHalf, 0.0f},
                              {20.0f, kCarFloorHalf, 10.0f});
    case 65: // the cloud sky
        return BuildSkyObject(kCloudSkyTexture);
    case 66: // the cloud layer
        return BuildCloudLayer();
    case 67: // the clear sky over the sea
        return BuildSkyObject(kClearSkyTexture);
    default:
        return nullptr;
    }
}

MOTION* BuildRoute(int32_t act) {
    const int32_t frames = kRouteFrames[act];
    const float x0 = kFortressRouteX0[act], y = kFortressRouteY[act], z = kFortressRouteZ[act];
    auto* keys = new KEY_VECTOR[2]{{0, x0, y, z},
                                   {uint32_t(frames - 1), x0 + kFortressRouteStep * float(frames - 1), y, z}};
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
    if (n == 3) // the gun sight raised over 18 frames
        return BuildAction(BuildBoxObject({0.0f, 4.0f, 0.0f}, {1.5f, 4.0f, 1.5f}, 0xFF505058u),
                           BuildSwayMotion(1, 3, kGunSightFrames));
    if (n == 6) // the sky-stage door: 30 frames from shut to open
        return BuildAction(BuildBoxObject({0.0f, 20.0f, 0.0f}, {20.0f, 20.0f, 5.0f}, 0xFF6068A0u),
                           BuildSwayMotion(1, 6, kSkyDoorFrames));
    if (n == 7)
        return BuildAction(BuildBoxObject({0.0f, 0.0f, 0.0f}, {200.0f, 40.0f, 400.0f}, 0xFF707070u),
                           BuildSwayMotion(1, 7, kFortressFrames));
    return nullptr;
}

MOTION* BuildFortressMotion(int32_t n) {
    static MOTION* routes[kFortressRoutes] = {};
    if (n < 0 || n >= kFortressRoutes) return nullptr;
    if (routes[n] == nullptr) routes[n] = BuildRoute(n);
    return routes[n];
}

MOTION* BuildFortressCameraMotion(int32_t n) {
    return n == 0 ? BuildSwayMotion(1, 0, kCameraFrames) : nullptr;
}

LANDTABLE* BuildFortressLand(int32_t act) {
    static LANDTABLE* lands[kFKActs] = {};
    if (act < 0 || act >= kFKActs) return nullptr;
    if (lands[act] == nullptr) lands[act] = BuildHeldFieldLand(BuildAct(act), kActColours[act]);
    return lands[act];
}

TEXLIST* GetFortressCloudTexList() {
    static TEXLIST* list = BuildTexList(kFortressCloudArchive, kFortressCloudTextures);
    return list;
}

TEXLIST* GetFortressClearSkyTexList() {
    static TEXLIST* list = BuildTexList("BG_FK_SEA", kFortressClearSkyTextures);
    return list;
}

namespace {

// The backdrop's pictures. The cloud sky: deep blue at the top to a pale horizon at mid height, over a
// sea of cloud tops whose edge rises and falls across the picture (it repeats from one panel to the
// next); the cloud layer: white puffs on a clear ground, repeating each way; the particles' and the
// effect's sprites: one, two or three soft puffs. The clear sky: blue to a pale horizon over the sea's
// blue; the list's other pictures are the sea's blue, darker with depth.
constexpr uint32_t kCloudZenith = 0xFF2850A0u, kCloudHorizon = 0xFFB8CCE8u, kCloudTops = 0xFFE0E6F0u,
                   kCloudShade = 0xFF8890A8u;
constexpr uint32_t kClearZenith = 0xFF3C8CE0u, kClearHorizon = 0xFFD8ECF8u, kSeaNear = 0xFF1C5C98u,
                   kSeaDeep = 0xFF0C3060u;
// The layer and the sprites are added onto what lies behind them: their puffs are greys.
constexpr uint32_t kLayerPuffColour = 0x00687080u, kSpritePuffColour = 0x00B8C0CCu;
constexpr uint32_t kHorizonRow = kFortressBackdropSide / 2;
constexpr uint32_t kSpriteKinds = 3;

uint32_t BlendColour(uint32_t a, uint32_t b, uint32_t t, uint32_t range) {
    uint32_t out = 0xFF000000u;
    for (uint32_t shift : {16u, 8u, 0u}) {
        const uint32_t ca = (a >> shift) & 0xFF, cb = (b >> shift) & 0xFF;
        out |= ((ca * (range - t) + cb * t) / range) << shift;
    }
    return out;
}

// Where the cloud tops begin in column x: a row a little below the horizon, rising and falling with two
// waves that fit the picture's width a whole number of times.
uint32_t CloudEdge(uint32_t x) {
    const float a = 6.2831853f * static_cast<float>(x) / static_cast<float>(kFortressBackdropSide);
    const float rise = 1.6f * std::sin(a) + 1.1f * std::sin(3.0f * a + 1.0f);
    return static_cast<uint32_t>(static_cast<float>(kHorizonRow) + 2.5f + rise);
}

// The cover (0-255) of soft round puffs of radius r about the given centres at texel (x, y), the
// distances taken across the picture's edges when `wrap` is set.
struct Puff {
    float x, y, r;
};
uint32_t PuffCover(const Puff* puffs, size_t count, uint32_t x, uint32_t y, bool wrap) {
    float cover = 0.0f;
    const float side = static_cast<float>(kFortressBackdropSide);
    for (size_t i = 0; i < count; ++i) {
        float dx = std::fabs(static_cast<float>(x) + 0.5f - puffs[i].x);
        float dy = std::fabs(static_cast<float>(y) + 0.5f - puffs[i].y);
        if (wrap) {
            dx = std::min(dx, side - dx);
            dy = std::min(dy, side - dy);
        }
        const float d = std::sqrt(dx * dx + dy * dy) / puffs[i].r;
        if (d < 1.0f) cover = std::max(cover, 1.0f - d * d);
    }
    return static_cast<uint32_t>(std::lround(255.0f * cover));
}

constexpr Puff kLayerPuffs[] = {{6.0f, 7.0f, 6.0f},   {14.0f, 5.0f, 5.0f},  {25.0f, 10.0f, 7.0f},
                                {9.0f, 21.0f, 7.0f},  {20.0f, 24.0f, 6.0f}, {29.0f, 27.0f, 4.0f},
                                {16.0f, 15.0f, 4.0f}, {2.0f, 29.0f, 4.0f}};
constexpr Puff kSpritePuffs[kSpriteKinds][3] = {
    {{16.0f, 16.0f, 14.0f}, {16.0f, 16.0f, 14.0f}, {16.0f, 16.0f, 14.0f}},
    {{11.0f, 17.0f, 10.0f}, {21.0f, 15.0f, 10.0f}, {21.0f, 15.0f, 10.0f}},
    {{9.0f, 19.0f, 8.0f}, {17.0f, 13.0f, 9.0f}, {24.0f, 19.0f, 7.0f}}};

uint32_t WithCover(uint32_t colour, uint32_t cover) {
    return cover << 24 | (colour & 0x00FFFFFFu);
}

} // namespace

uint32_t FortressCloudTexel(uint32_t texture, uint32_t x, uint32_t y) {
    if (texture >= kFortressCloudTextures || x >= kFortressBackdropSide || y >= kFortressBackdropSide)
        return 0;
    if (texture == kCloudSkyTexture) {
        const uint32_t edge = CloudEdge(x);
        if (y >= edge) return BlendColour(kCloudTops, kCloudShade, y - edge, kFortressBackdropSide - edge);
        return BlendColour(kCloudZenith, kCloudHorizon, std::min(y, kHorizonRow), kHorizonRow);
    }
    if (texture == kCloudLayerTexture)
        return WithCover(kLayerPuffColour, PuffCover(kLayerPuffs, std::size(kLayerPuffs), x, y, true));
    const Puff* puffs = kSpritePuffs[texture < kSpriteKinds ? texture : (texture - 2) % kSpriteKinds];
    return WithCover(kSpritePuffColour, PuffCover(puffs, 3, x, y, false));
}

uint32_t FortressClearSkyTexel(uint32_t texture, uint32_t x, uint32_t y) {
    if (texture >= kFortressClearSkyTextures || x >= kFortressBackdropSide || y >= kFortressBackdropSide)
        return 0;
    if (texture != kClearSkyTexture) return BlendColour(kSeaNear, kSeaDeep, y, kFortressBackdropSide - 1);
    if (y >= kHorizonRow) return BlendColour(kSeaNear, kSeaDeep, y - kHorizonRow, kHorizonRow);
    return BlendColour(kClearZenith, kClearHorizon, y, kHorizonRow - 1);
}

namespace {

// The sea's sheen: a pale blue whose cover rises and falls with two crossing swells (whole waves across
// the picture, so it repeats); its glints: near white where two finer swells crest together.
constexpr uint32_t kSheenColour = 0x004888B8u, kGlintColour = 0x00E0F0FFu;
constexpr float kSheenCover = 0.26f, kSheenSwing = 0.2f;
constexpr float kGlintCrest = 0.72f, kGlintCover = 0.55f;

float Swell(uint32_t x, uint32_t y, int32_t kx, int32_t ky) {
    const float side = static_cast<float>(kFortressBackdropSide);
    const float turn =
        static_cast<float>(kx) * static_cast<float>(x) + static_cast<float>(ky) * static_cast<float>(y);
    return std::sin(6.2831853f * turn / side);
}

} // namespace

uint32_t FortressSeaTexel(uint32_t layer, uint32_t x, uint32_t y) {
    if (layer >= kFortressSeaLayers || x >= kFortressBackdropSide || y >= kFortressBackdropSide) return 0;
    if (layer == 0) {
        const float swell = 0.6f * Swell(x, y, 2, 1) + 0.4f * Swell(x, y, 1, -3);
        const float cover = kSheenCover + kSheenSwing * swell;
        return WithCover(kSheenColour,
                         static_cast<uint32_t>(std::lround(255.0f * std::clamp(cover, 0.0f, 1.0f))));
    }
    const float crest = Swell(x, y, 3, 2) * Swell(x, y, 1, -2);
    const float cover =
        crest > kGlintCrest ? kGlintCover * (crest - kGlintCrest) / (1.0f - kGlintCrest) : 0.0f;
    return WithCover(kGlintColour, static_cast<uint32_t>(std::lround(255.0f * cover)));
}

OBJECT* GetFortressPalmBaseLand() {
    static OBJECT* land = BuildFlatObject(-10.0f, -10.0f, 10.0f, 10.0f, 0.0f);
    return land;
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
