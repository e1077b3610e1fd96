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
