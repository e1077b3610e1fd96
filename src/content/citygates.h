// The built-in look of the city's story gates: the office door (frame and two hinged leaves), the
// office barricade's block, the act-1 button (base, button node with its lamp as material 0) and button
// door, the station back wall, the station barricade's land (built in world coordinates where area 3's
// layout puts it), the shutter's closed and open models, the target fence (its three target spots as the
// root's child chain), a target and a falling piece; and where level 26's layouts place them.
// Linked data: built on the first request, kept for the process.
#pragma once
#include <cstdint>
#include <vector>

struct LayoutRow;
struct OBJECT;

struct CityGateArt {
    OBJECT* officeFrame;
    OBJECT* officeLeaves[2]; // hinged at their origin: 0 the leaf at x = +20 (box toward -x), 1 at -20
    OBJECT* barricadeBlock;  // centred on its origin, 26 wide
    OBJECT* buttonBase;
    OBJECT* button;      // its model's material 0 is the lamp
    OBJECT* buttonFrame; // posts and side boards
    OBJECT* buttonDoor;  // the door node, hinged at its origin
    OBJECT* stationBack;
    OBJECT* barricaddeLand; // world coordinates
    OBJECT* shutterClosed;
    OBJECT* shutterOpen;
    OBJECT* fence; // the root board; child, its sibling and theirs: the three target spots
    OBJECT* target;
    OBJECT* piece;
};
const CityGateArt& GetCityGateArt();

// The lamp colours of the button.
inline constexpr uint32_t kCityButtonLit = 0xFFFF4040u, kCityButtonUnlit = 0xFF602020u;

// The set objects of an area as layout rows.
std::vector<LayoutRow> CityGateRows(int32_t area);
