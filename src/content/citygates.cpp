/*
 * Builds the models of the city's story gates in one go and gives their places in an area's
 * layout. The first call of GetCityGateArt makes the whole set and later calls return the same
 * one; the reference is const but the nodes behind its pointers are not, so a change to a node
 * shows for every user. The station barricade's land depends on its placement, and a shared
 * constant ties the two.
 */
#include "content/citygates.h"

#include "content/layoutfile.h"
#include "content/modelkit.h"
#include "lib3d/types.h"

namespace {

constexpr uint32_t kWood = 0xFF8A6A40u, kWall = 0xFFB0A898u, kMetal = 0xFF7880A0u, kPlank = 0xFFA07848u;
// Where area 3's layout puts the station barricade (its land is built there).
constexpr VECTOR kBarricaddeAt{150.0f, 0.0f, 1100.0f};

OBJECT* Node(OBJECT* child) {
    auto* node = new OBJECT{};
    // A zeroed OBJECT has scale 0, which would shrink everything below it to a point.
    node->scl = {1.0f, 1.0f, 1.0f};
    node->child = child;
    return node;
}

CityGateArt* Build() {
    auto* a = new CityGateArt{};
    // The office door: wall parts and posts, leaves 20 wide hinged at x = +-20.
    a->officeFrame = BuildBoxObject({0.0f, 37.0f, 0.0f}, {45.0f, 4.0f, 1.0f}, kWall);
    a->officeFrame->child = BuildBoxObject({30.0f, 16.5f, 0.0f}, {10.0f, 16.5f, 1.0f}, kWall);
    a->officeFrame->child->sibling = BuildBoxObject({-30.0f, 16.5f, 0.0f}, {10.0f, 16.5f, 1.0f}, kWall);
    // Leaf 0 hangs at x = 20 and reaches 20 toward -x, leaf 1 hangs at -20 and reaches 20 toward
    // +x, so they meet at x = 0 when closed.
    a->officeLeaves[0] = BuildBoxObject({-10.0f, 16.0f, 0.0f}, {10.0f, 16.0f, 0.5f}, kWood);
    a->officeLeaves[1] = BuildBoxObject({10.0f, 16.0f, 0.0f}, {10.0f, 16.0f, 0.5f}, kWood);
    a->barricadeBlock = BuildBoxObject({0.0f, 7.5f, 0.0f}, {13.0f, 7.5f, 0.5f}, kPlank);
    a->buttonBase = BuildBoxObject({0.0f, 0.0f, 4.0f}, {6.0f, 6.0f, 4.0f}, kMetal);
    a->button = BuildBoxObject({0.0f, 0.0f, 0.0f}, {4.0f, 4.0f, 2.0f}, kCityButtonUnlit);
    a->buttonFrame = BuildBoxObject({24.0f, 12.0f, 0.0f}, {2.0f, 12.0f, 2.0f}, kWood);
    a->buttonFrame->child = BuildBoxObject({-24.0f, 12.0f, 0.0f}, {2.0f, 12.0f, 2.0f}, kWood);
    a->buttonDoor = BuildBoxObject({23.0f, 12.0f, 0.0f}, {23.0f, 12.0f, 1.0f}, kPlank);
    a->stationBack = BuildBoxObject({0.0f, 30.0f, 0.0f}, {2.0f, 30.0f, 40.0f}, kWall);
    // Spans x 110 to 190, y 0 to 30 and z 1097 to 1103 in the world. Taking the place from the
    // constant, as CityGateRows does, keeps the land and the object together when it is moved.
    a->barricaddeLand = BuildBoxObject({kBarricaddeAt.x, kBarricaddeAt.y + 15.0f, kBarricaddeAt.z},
                                       {40.0f, 15.0f, 3.0f}, kPlank);
    a->shutterClosed = BuildBoxObject({0.0f, 25.0f, 0.0f}, {20.0f, 25.0f, 1.0f}, kMetal);
    // The open shutter is the strip from y 46 to 50, the top of the closed one, which leaves 46
    // clear below.
    a->shutterOpen = BuildBoxObject({0.0f, 48.0f, 0.0f}, {20.0f, 2.0f, 1.0f}, kMetal);
    // The fence runs along z; the three target spots stand on its top.
    a->fence = BuildBoxObject({0.0f, 20.0f, 0.0f}, {2.0f, 20.0f, 40.0f}, kWood);
    // Empty nodes that only mark places. The loop sets them at z -25, 0 and 25, and the chain
    // keeps that order, so walking the siblings meets the spots from 0 to 2.
    OBJECT* spots[3] = {Node(nullptr), Node(nullptr), Node(nullptr)};
    for (int32_t n = 0; n < 3; ++n)
        spots[n]->pos = {0.0f, 44.0f, -25.0f + 25.0f * static_cast<float>(n)};
    a->fence->child = spots[0];
    spots[0]->sibling = spots[1];
    spots[1]->sibling = spots[2];
    a->target = BuildBoxObject({0.0f, 0.0f, 0.0f}, {1.0f, 6.0f, 6.0f}, 0xFFE0E0E0u);
    // Half the target's height and width, so four pieces would cover its face.
    a->piece = BuildBoxObject({0.0f, 0.0f, 0.0f}, {0.8f, 3.0f, 3.0f}, 0xFFE0E0E0u);
    return a;
}

} // namespace

const CityGateArt& GetCityGateArt() {
    static const CityGateArt* art = Build();
    return *art;
}

std::vector<LayoutRow> CityGateRows(int32_t area) {
    std::vector<LayoutRow> out;
    switch (area) {
    case 0:
        out.push_back({"O STATION BACK", 0, 0, 0, 740.0f, 0.0f, 900.0f, 0.0f, 0.0f, 0.0f});
        out.push_back({"O RZBSHUTTER", 0, 0, 0, 150.0f, 0.0f, 900.0f, 0.0f, 0.0f, 0.0f});
        break;
    case 2:
        // The office south of the square: the barricade before its door is pushed away toward z 260.
        out.push_back({"O OFFICE DOOR", 0, 0, 0, 400.0f, -55.0f, 780.0f, 0.0f, 0.0f, 0.0f});
        out.push_back({"O OFFICE BARRICADE", 0, 0, 0, 400.0f, -55.0f, 800.0f, 0.0f, 0.0f, 0.0f});
        out.push_back({"O M SAKU", 0, 0, 0, 200.0f, -55.0f, 1000.0f, 0.0f, 0.0f, 0.0f});
        break;
    case 1:
        out.push_back({"O LUMBRIO BUTTON", 0, 0, 0, -100.0f, 10.0f, 1000.0f, 0.0f, 0.0f, 0.0f});
        out.push_back({"O LUMBRIO DOOR", 0, 0, 0, -150.0f, 0.0f, 1050.0f, 0.0f, 0.0f, 0.0f});
        break;
    case 3:
        out.push_back(
            {"O BARRICADDE", 0, 0, 0, kBarricaddeAt.x, kBarricaddeAt.y, kBarricaddeAt.z, 0.0f, 0.0f, 0.0f});
        break;
    default:
        break;
    }
    return out;
}
