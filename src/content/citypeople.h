// The built-in content of the city's townspeople: the message files ("qm_mes_" + character letter + "_"
// + language letter + ".bin", seven letters by five languages), the street paths of areas 0, 1 and 3
// ("qm_path_o.bin", "qm_path_c.bin", "qm_path_s.bin") and where the placed people stand.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct LayoutRow;

// One message of a message file: its script words (without the 0xFFFF end) and per alternative its
// pages.
struct FieldMessageSource {
    std::vector<uint16_t> script;
    std::vector<std::vector<std::string>> groups;
};

// The image of a message file laid out at `base`: N = `placed`, then the entries in order.
std::vector<uint8_t> BuildFieldMessageFile(uint32_t placed, const std::vector<FieldMessageSource>& entries,
                                           uint32_t base);

// The city's messages: the placed people's (numbers 0 to count - 1) followed by the 36 walkers'.
int32_t CityPlacedMessageCount();
std::vector<FieldMessageSource> CityMessages();

// A street path: per point its distance along the path and the two street edges.
struct CityPathPoint {
    int32_t distance;
    float xa, za, xb, zb;
};
// The path of area 0, 1 or 3 (empty for another area) and its file image (20 bytes a point).
std::vector<CityPathPoint> CityStreetPath(int32_t area);
std::vector<uint8_t> BuildCityPathFile(const std::vector<CityPathPoint>& points);

// The placed people of an area as layout rows of "O PEOPLE".
std::vector<LayoutRow> CityPeopleRows(int32_t area);

// Writes the 35 message files and the three path files into the folder; false on a write error.
bool WriteCityPeopleFiles(const std::string& folder);
