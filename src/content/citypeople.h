// The built-in content of the city's townspeople: the message files ("qm_mes_" + character letter + "_"
// + language letter + ".bin", seven letters by five languages), the street paths of areas 0, 1 and 3
// ("qm_path_o.bin", "qm_path_c.bin", "qm_path_s.bin") and where the placed people stand.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct LayoutRow;
struct OBJECT;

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

// The townspeople's models (26) fall into six body kinds: rows 0-5 kind 0, 6-9 and 13 kind 1, 10-12
// kind 2, 14-17 kind 3, 18-21 kind 4, 22-25 kind 5 (0 for another row).
inline constexpr int32_t kCityPeopleModelCount = 26;
uint32_t CityPersonBodyKind(int32_t model);
// A townsperson's figure in its own clothes colour, facing -x: the root at the hips holds the body and
// the head, its children the two arms and the two legs (kCityPersonNodes nodes, depth first), so the
// field's people, drawn raised by their kind's height offset, stand on the ground. Their motions carry
// one track a node.
inline constexpr int32_t kCityPersonNodes = 5;
OBJECT* BuildCityPersonFigure(int32_t model);
// How far above the feet a townsperson's figure has its root: where a scene places one standing.
float CityPersonHipHeight(int32_t model);

// Writes the 35 message files and the three path files into the folder; false on a write error.
bool WriteCityPeopleFiles(const std::string& folder);
