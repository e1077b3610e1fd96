// The built-in look of the city's doors, fixtures, train and elevators, and where the layouts of level
// 26 place them. Door trees keep their moving leaves as the root's child and the child's sibling, each
// leaf a hinge (or slide) node whose own child carries the leaf's box; door motions have 8 frames,
// frame 0 closed and frame 7 fully open. Linked data: built on the first request, kept for the process.
#pragma once
#include <cstdint>
#include <vector>

struct ACTION;
struct LayoutRow;
struct MODEL;
struct OBJECT;

inline constexpr int32_t kCityDoorFrames = 8;

// The hotel doors' action (the frame and the two swinging leaves with their motion) and the frame's
// two looks: 0 the outside model, 1 the inside model.
ACTION* GetCityHotelDoorAction();
MODEL* GetCityHotelDoorModel(int32_t inside);

// The hidden door: the frame at the root, the left leaf node (child) and the right leaf node (the
// child's sibling); each leaf node holds its box as its own child, 7.5 inward of the node.
OBJECT* GetCityHiddenDoorTree();

// The power box (0) and the container (1); null for another number.
OBJECT* GetCityFixture(int32_t which);

// The translucent 10-unit cube drawn over a light changer's box (centred on its origin).
OBJECT* GetCityLightCube();

// A train car: the body tree (floor, roof and back wall; two sliding door pairs at x = +40 and -40 on
// the +z side) with its door motion, and its land tree (the floor the player rides on). A car is 135
// long along x, its origin on the rails at floor level.
ACTION* GetCityTrainCarAction();
OBJECT* GetCityTrainCarLand();

// An elevator door's cabin-and-door tree (0 the hotel and observation doors, 1 the high door): the
// cabin floor at the root (centred on the doorway), its child the first side's outer leaf, whose
// sibling is the inner leaf, both closed at x = 5 in the doorway's plane.
OBJECT* GetCityElevatorTree(int32_t which);
// The elevator cabins' action (the cabin and its two leaves with the 8-frame door motion).
ACTION* GetCityCabinAction();
// The lift platform: the floor with its rails as child and sibling.
OBJECT* GetCityLiftTree();

// The shop, park and station doors: the sliding doors' action (two leaves 13.75 wide sliding apart
// along x by 13.75 over the 8 frames), the touch-opened swing door's leaf (hinged at its origin, the box
// 5 along +z), a double swing door's leaf (hinged at its origin, the box 7.5 along -z; 1 x 13.75 x 7.5),
// and the station gate's frame and leaf (hinged at its origin, the box 8 along +x).
ACTION* GetCitySlidingDoorAction();
OBJECT* GetCitySwingLeaf();
OBJECT* GetCityShopLeaf();
OBJECT* GetCityGateFrame();
OBJECT* GetCityGateLeaf();

// The set objects of an area as layout rows.
std::vector<LayoutRow> CityDoorRows(int32_t area);
