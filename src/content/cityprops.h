// The built-in content of the city's animated props: the wall clock (dial and two hands, the hands
// turning about z from 12 o'clock) and the kart and park signs of area 5, whose third material takes
// the sign's animation texture; and where they stand.
#pragma once
#include <cstdint>
#include <vector>

struct LayoutRow;
struct OBJECT;

struct CityClockParts {
    OBJECT* dial;
    OBJECT* minuteHand;
    OBJECT* hourHand;
};
const CityClockParts& GetCityClockParts();
// The kart sign (0) and the park sign (1); null for another number.
OBJECT* GetCityAnimatedSign(int32_t n);

// The props of an area as layout rows.
std::vector<LayoutRow> CityPropRows(int32_t area);

// The planet mobile: its base and four parts (parts 0 and 1 turn about y, 2 and 3 about z), each part
// drawn at its node position.
struct CityPlanetParts {
    OBJECT* base;
    OBJECT* parts[4];
    float nodes[4][3];
};
const CityPlanetParts& GetCityPlanetParts();

// The lit and plain props: street lamp (post and head), shop lamp, elevator sign, shop sign, traffic
// signal and the heavy lid. Box models: their third material is the one that takes a texture number.
enum CityPropModel : int32_t {
    CityLampPost = 0,
    CityLampHead,
    CityShopLamp,
    CityElevatorSign,
    CityShopSign,
    CitySignal,
    CityLid,
    CityPropModels
};
// Model n of the list above; null outside.
OBJECT* GetCityPropModel(int32_t n);

// The furniture and shop goods, numbered as the city's static prop kinds (20): the model and, for the
// small goods, the node offset their draw adds unturned. A null model outside.
struct CityStaticArt {
    OBJECT* model;
    struct {
        float x, y, z;
    } offset;
};
inline constexpr int32_t kCityStaticArtCount = 20;
const CityStaticArt& GetCityStaticArt(int32_t n);
