#include "content/citypeople.h"

#include "content/layoutfile.h"
#include "content/modelkit.h"
#include "content/registration.h"
#include "host/fileio.h"

#include <cmath>
#include <cstring>
#include <iterator>

namespace {

constexpr uint16_t kScriptEnd = 0xFFFF;
constexpr size_t kHeaderBytes = 8, kEntryBytes = 8;

void Put32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

void PutFloat(std::vector<uint8_t>& b, size_t at, float f) {
    uint32_t v = 0;
    static_assert(sizeof v == sizeof f);
    std::memcpy(&v, &f, sizeof v);
    Put32(b, at, v);
}

size_t Align4(size_t n) {
    return (n + 3) & ~size_t{3};
}

// The placed people's lines, one per placed person.
const char* const kPlacedLines[][2] = {
    {"The trams stopped running years ago.", "Now the cars own the streets. Mind them!"},
    {"Lovely weather for a stroll, isn't it?", nullptr},
    {"My shop? Closed for the festival.", "Come back when the lanterns are down."},
    {"They say the harbour hides a secret.", "Ask the old sailor by the pier."},
    {"Watch your step, the road is busy here.", nullptr},
    {"I lost my hat somewhere by the fountain.", "If you see a red hat, it's mine!"},
    {"The hotel pool is the best in town.", nullptr},
    {"Have you seen the signs light up at night?", "Quite a show, every evening."},
    {"Cars only stop when you stand right in front.", "Not that I'd recommend it."},
    {"The boat leaves from the pier to the east.", nullptr},
    {"I've lived in this city all my life.", "It has never been this lively."},
    {"Shh... I'm waiting for someone.", nullptr},
};
constexpr int32_t kPlacedCount = static_cast<int32_t>(sizeof kPlacedLines / sizeof kPlacedLines[0]);

// The walkers' lines: a greeting and a remark for each of the 36 walker messages.
const char* const kGreetings[6] = {"Hello there!",     "Oh, excuse me.",     "Busy day, isn't it?",
                                   "Good to see you!", "Pardon, in a rush.", "Hi!"};
const char* const kRemarks[6] = {"The market opens at dawn.",   "I'm off to the harbour.",
                                 "Lovely breeze from the sea.", "Have you tried the fish stew?",
                                 "The streets are full today.", "Mind the cars on the corner."};

// Street paths: a straight street from a start along a heading, 20 wide.
struct Street {
    float x, z;   // the first point's centre
    float dx, dz; // unit heading
    float step;   // distance between points
    int32_t points;
};
constexpr float kStreetHalfWidth = 10.0f;
constexpr Street kStreets[] = {
    {230.0f, 180.0f, 0.3714f, 0.9285f, 13.0f, 59},    // area 0
    {-600.0f, 950.0f, 0.2952f, 0.9554f, 18.0f, 31},   // area 1
    {-150.0f, 1640.0f, 0.7071f, -0.7071f, 13.0f, 66}, // area 3
};
constexpr int32_t kStreetAreas[] = {0, 1, 3};

// The placed people: model, facing, message number and place, per area.
struct Placed {
    int32_t area;
    int16_t model;
    uint16_t facing;
    int32_t message;
    float x, y, z;
};
constexpr Placed kPlaced[] = {
    {0, 1, 0x4000, 0, 300.0f, 0.0f, 320.0f},    {0, 6, 0x0000, 1, 420.0f, 0.0f, 560.0f},
    {0, 12, 0x8000, 2, 540.0f, 0.0f, 820.0f},   {0, 18, 0xC000, 3, 330.0f, 0.0f, 700.0f},
    {1, 3, 0x2000, 4, -560.0f, 0.0f, 960.0f},   {1, 10, 0x6000, 5, -480.0f, 0.0f, 1460.0f},
    {1, 22, 0xA000, 6, -140.0f, 0.0f, 1240.0f}, {3, 2, 0x4000, 7, 120.0f, 0.0f, 1400.0f},
    {3, 13, 0x8000, 8, 420.0f, 0.0f, 1100.0f},  {3, 20, 0xE000, 9, -100.0f, 0.0f, 1700.0f},
    {4, 5, 0x4000, 10, -330.0f, 0.0f, 1700.0f}, {4, 25, 0x0000, 11, -420.0f, 0.0f, 2000.0f},
};

const char kCharacterLetters[] = {'s', 'm', 'k', 'a', 'e', 'b', 'l'};
const char kLanguageLetters[] = {'j', 'e', 'f', 's', 'g'};

} // namespace

std::vector<uint8_t> BuildFieldMessageFile(uint32_t placed, const std::vector<FieldMessageSource>& entries,
                                           uint32_t base) {
    // Sections: header, entry table, scripts, text lists, texts.
    const size_t scriptsAt = kHeaderBytes + kEntryBytes * entries.size();
    size_t listsAt = scriptsAt;
    for (const FieldMessageSource& e : entries)
        listsAt += 2 * (e.script.size() + 1);
    listsAt = Align4(listsAt);
    size_t textsAt = listsAt;
    for (const FieldMessageSource& e : entries)
        for (const auto& g : e.groups)
            textsAt += 4 * (g.size() + 1);
    size_t end = textsAt;
    for (const FieldMessageSource& e : entries)
        for (const auto& g : e.groups)
            for (const std::string& t : g)
                end += t.size() + 1;
    std::vector<uint8_t> b(Align4(end), 0);
    Put32(b, 0, placed);
    Put32(b, 4, base + static_cast<uint32_t>(kHeaderBytes));
    size_t script = scriptsAt, list = listsAt, text = textsAt;
    for (size_t n = 0; n < entries.size(); ++n) {
        const FieldMessageSource& e = entries[n];
        Put32(b, kHeaderBytes + n * kEntryBytes, base + static_cast<uint32_t>(script));
        Put32(b, kHeaderBytes + n * kEntryBytes + 4, base + static_cast<uint32_t>(list));
        for (uint16_t w : e.script) {
            b[script] = static_cast<uint8_t>(w);
            b[script + 1] = static_cast<uint8_t>(w >> 8);
            script += 2;
        }
        b[script] = static_cast<uint8_t>(kScriptEnd);
        b[script + 1] = static_cast<uint8_t>(kScriptEnd >> 8);
        script += 2;
        for (const auto& g : e.groups) {
            for (const std::string& t : g) {
                Put32(b, list, base + static_cast<uint32_t>(text));
                list += 4;
                for (char c : t)
                    b[text++] = static_cast<uint8_t>(c);
                b[text++] = 0;
            }
            list += 4; // the group's 0 word
        }
    }
    return b;
}

int32_t CityPlacedMessageCount() {
    return kPlacedCount;
}

std::vector<FieldMessageSource> CityMessages() {
    std::vector<FieldMessageSource> out;
    for (const auto& lines : kPlacedLines) {
        FieldMessageSource m;
        m.groups.push_back({lines[0]});
        if (lines[1] != nullptr) m.groups[0].push_back(lines[1]);
        out.push_back(m);
    }
    for (int32_t w = 0; w < kQMWalkerMessages; ++w)
        out.push_back(FieldMessageSource{{}, {{kGreetings[w % 6], kRemarks[w / 6]}}});
    return out;
}

std::vector<CityPathPoint> CityStreetPath(int32_t area) {
    std::vector<CityPathPoint> out;
    for (size_t i = 0; i < sizeof kStreetAreas / sizeof kStreetAreas[0]; ++i) {
        if (kStreetAreas[i] != area) continue;
        const Street& s = kStreets[i];
        for (int32_t p = 0; p < s.points; ++p) {
            const float along = s.step * static_cast<float>(p);
            const float cx = s.x + s.dx * along, cz = s.z + s.dz * along;
            // Edge a on the left of the heading, edge b on the right.
            out.push_back({static_cast<int32_t>(std::lround(along)), cx - s.dz * kStreetHalfWidth,
                           cz + s.dx * kStreetHalfWidth, cx + s.dz * kStreetHalfWidth,
                           cz - s.dx * kStreetHalfWidth});
        }
    }
    return out;
}

std::vector<uint8_t> BuildCityPathFile(const std::vector<CityPathPoint>& points) {
    constexpr size_t kPointBytes = 20;
    std::vector<uint8_t> b(points.size() * kPointBytes, 0);
    for (size_t i = 0; i < points.size(); ++i) {
        const CityPathPoint& p = points[i];
        Put32(b, i * kPointBytes, static_cast<uint32_t>(p.distance));
        PutFloat(b, i * kPointBytes + 4, p.xa);
        PutFloat(b, i * kPointBytes + 8, p.za);
        PutFloat(b, i * kPointBytes + 12, p.xb);
        PutFloat(b, i * kPointBytes + 16, p.zb);
    }
    return b;
}

std::vector<LayoutRow> CityPeopleRows(int32_t area) {
    std::vector<LayoutRow> out;
    for (const Placed& p : kPlaced)
        if (p.area == area)
            out.push_back({"O PEOPLE", p.model, static_cast<int16_t>(p.facing), 0, p.x, p.y, p.z, 0.0f, 0.0f,
                           static_cast<float>(p.message)});
    return out;
}

uint32_t CityPersonBodyKind(int32_t model) {
    constexpr uint8_t kKinds[kCityPeopleModelCount] = {0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                       1, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5};
    return model >= 0 && model < kCityPeopleModelCount ? kKinds[model] : 0;
}

// Per body kind the height of the hips above the feet (the kind's height offset, by which the field
// raises the figure) and of the eyes (the kind's look-at height, where a player looks when talking).
struct PersonBuild {
    float hips, eyes;
};
constexpr PersonBuild kPersonBuilds[6] = {{9.8067f, 16.4f}, {10.8472f, 15.6f}, {10.18f, 15.6f},
                                          {5.7f, 9.6f},     {8.0f, 13.8f},     {5.66f, 9.8f}};

float CityPersonHipHeight(int32_t model) {
    return kPersonBuilds[CityPersonBodyKind(model)].hips;
}

OBJECT* BuildCityPersonFigure(int32_t model) {
    // Clothes colours, one a model in turn; the blocks carry their colours in their corners, so the
    // people's white constant colour keeps them.
    constexpr uint32_t kClothes[7] = {0xFFC05040u, 0xFF4070B0u, 0xFF60A050u, 0xFFD0A040u,
                                      0xFF8060A0u, 0xFF50A0A0u, 0xFFB07050u};
    constexpr uint32_t kSkin = 0xFFE0B890u, kHair = 0xFF503828u, kTrousers = 0xFF3C4450u;
    const int32_t n = model >= 0 && model < kCityPeopleModelCount ? model : 0;
    const PersonBuild build = kPersonBuilds[CityPersonBodyKind(n)];
    // Heights from the hips (the root): the legs reach the feet at -hips; the eyes stand at 93 % of the
    // whole height and the head takes a seventh of it; the neck and the shoulders come below the chin.
    const float h = build.eyes / 0.93f; // the whole height, which sets the widths too
    const float top = h - build.hips, head = h / 7.0f;
    const float chin = top - head, shoulders = chin - h * 0.04f;
    const uint32_t clothes = kClothes[n % 7];
    auto node = [](VECTOR at, const ModelBlock* blocks, size_t count) {
        OBJECT* o = new OBJECT{};
        o->model = BuildBlockModel(blocks, count);
        o->pos = at;
        o->scl = VECTOR{1.0f, 1.0f, 1.0f};
        return o;
    };
    // The root at the hips: the body and the head above it. The figure faces -x, its sides along z.
    const ModelBlock body[] = {
        {{0, 0, 0}, {0, shoulders, 0}, h * 0.12f, h * 0.08f, h * 0.15f, h * 0.08f, clothes},
        {{0, shoulders, 0}, {0, chin, 0}, h * 0.05f, h * 0.05f, h * 0.04f, h * 0.04f, kSkin},
        {{0, chin, 0}, {0, top - head * 0.15f, 0}, h * 0.075f, h * 0.08f, h * 0.07f, h * 0.075f, kSkin},
        {{0, top - head * 0.3f, 0}, {0, top, 0}, h * 0.075f, h * 0.08f, h * 0.06f, h * 0.07f, kHair},
    };
    OBJECT* root = node({0, 0, 0}, body, std::size(body));
    // Arms from the shoulders (the hands reach the thighs) and legs from the hips, each a child node
    // turning at its joint.
    OBJECT* limbs[4];
    const float sleeve = h * 0.3f, hand = h * 0.08f, foot = h * 0.035f;
    for (int side = 0; side < 2; ++side) {
        const float z = side == 0 ? -1.0f : 1.0f;
        const ModelBlock arm[] = {
            {{0, 0, 0}, {0, -sleeve, 0}, h * 0.035f, h * 0.035f, h * 0.032f, h * 0.032f, clothes},
            {{0, -sleeve, 0}, {0, -sleeve - hand, 0}, h * 0.03f, h * 0.03f, h * 0.025f, h * 0.025f, kSkin},
        };
        limbs[side] = node({0, shoulders - h * 0.02f, z * h * 0.19f}, arm, std::size(arm));
        const float knee = build.hips - foot;
        const ModelBlock leg[] = {
            {{0, 0, 0}, {0, -knee, 0}, h * 0.055f, h * 0.06f, h * 0.04f, h * 0.045f, kTrousers},
            {{-h * 0.02f, -knee, 0},
             {-h * 0.02f, -build.hips, 0},
             h * 0.045f,
             h * 0.08f,
             h * 0.045f,
             h * 0.08f,
             kHair},
        };
        limbs[2 + side] = node({0, 0, z * h * 0.065f}, leg, std::size(leg));
    }
    root->child = limbs[0];
    for (int i = 0; i < 3; ++i)
        limbs[i]->sibling = limbs[i + 1];
    return root;
}

bool WriteCityPeopleFiles(const std::string& folder) {
    if (!host::MakeFolders(folder)) return false;
    const std::vector<uint8_t> messages =
        BuildFieldMessageFile(static_cast<uint32_t>(kPlacedCount), CityMessages(), kQMMessageBase);
    for (char c : kCharacterLetters)
        for (char l : kLanguageLetters) {
            const std::string name = folder + "/qm_mes_" + c + "_" + l + ".bin";
            if (!host::WriteFileAtomic(name, messages.data(), messages.size())) return false;
        }
    const char* const paths[] = {"qm_path_o.bin", "qm_path_c.bin", "qm_path_s.bin"};
    for (size_t i = 0; i < sizeof kStreetAreas / sizeof kStreetAreas[0]; ++i) {
        const std::vector<uint8_t> path = BuildCityPathFile(CityStreetPath(kStreetAreas[i]));
        if (!host::WriteFileAtomic(folder + "/" + paths[i], path.data(), path.size())) return false;
    }
    return true;
}
