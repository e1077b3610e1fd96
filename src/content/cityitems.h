// The built-in look of the city's carried objects and the egg stand: the mannequin, the pomi card, the
// real and the fake egg, the key block (block, key and translucent key socket), the egg stand (the
// stand alone, the stand with an egg on it, and the stand's top as land), the shop fence's three-part
// tree (the base node, its child and the child's sibling, each moved by its height), the kart pass, the
// ice key and the card with their motions, and where level 26's layouts place them. Linked data: built on the
// first request, kept for the process.
#pragma once
#include <cstdint>
#include <vector>

struct ACTION;
struct LayoutRow;
struct MODEL;
struct OBJECT;

struct CityItemArt {
    OBJECT* mannequin;
    OBJECT* pomiCard;
    OBJECT* realEgg;
    OBJECT* fakeEgg;
    OBJECT* block;
    OBJECT* blockWithKey;
    OBJECT* key;
    OBJECT* socket; // its first material takes the alpha-blend bit
    OBJECT* stand;
    OBJECT* standWithEgg;
    OBJECT* standTop;
    OBJECT* fence; // the base node; child and the child's sibling the two telescoping parts
    OBJECT* kartPass;
    ACTION* iceKey; // its motion has 40 frames
    ACTION* card;   // its motion has 16 frames
};
CityItemArt& GetCityItemArt();

// The seat spot of the egg stand in area 0.
inline constexpr float kCityEggSeatX = 428.5f, kCityEggSeatZ = 677.5f;

// The set objects of an area as layout rows.
std::vector<LayoutRow> CityItemRows(int32_t area);
