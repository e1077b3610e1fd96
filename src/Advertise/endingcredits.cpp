// The credits of the story-end staff roll: section titles, roles and the people under each, a blank
// screen's height after every section, and the closing line.
#include "Advertise/storyend.h"

#include <array>
#include <string>
#include <vector>

namespace {

struct Role {
    const char* title;
    int32_t people;
};
struct Section {
    const char* title;
    const Role* roles;
    int32_t roleCount;
};

constexpr uint8_t kTitle = 0, kRole = 2, kName = 3, kBlank = 7;

constexpr Role kLeads[] = {{"Director", 2}, {"Producer", 2}, {"Game Design Lead", 1}};
constexpr Role kDesign[] = {
    {"Stage Design", 14}, {"Boss Design", 6}, {"Mini-Game Design", 6}, {"Garden Design", 4}, {"Scenario", 4}};
constexpr Role kProgramming[] = {
    {"Lead Programmer", 1},     {"Player Programming", 6}, {"Enemy Programming", 10},
    {"Object Programming", 14}, {"Camera Programming", 3}, {"Event Programming", 6},
    {"Menu Programming", 6},    {"Tools and Build", 4},    {"Sound Programming", 2}};
constexpr Role kArt[] = {{"Art Direction", 2}, {"Character Models", 8}, {"Character Animation", 10},
                         {"Stage Models", 16}, {"Textures", 12},        {"Effects", 6},
                         {"Event Scenes", 10}, {"Menu Art", 5}};
constexpr Role kSound[] = {
    {"Sound Direction", 1}, {"Music", 6}, {"Sound Effects", 6}, {"Voice Direction", 2}};
constexpr Role kVoices[] = {{"Torvo", 1},
                            {"Kipo", 1},
                            {"Brudo", 1},
                            {"Lirra", 1},
                            {"Dunmo", 1},
                            {"Q408", 1},
                            {"Supporting Voices", 12}};
constexpr Role kTesting[] = {{"Test Lead", 2}, {"Testers", 61}, {"Compatibility", 8}};
constexpr Role kLanguages[] = {
    {"French", 4}, {"Spanish", 4}, {"German", 4}, {"English Editing", 3}, {"Japanese Editing", 3}};
constexpr Role kProduction[] = {
    {"Project Management", 4}, {"Production Assistants", 8}, {"Documentation", 4}};
constexpr Role kPublishing[] = {
    {"Marketing", 8}, {"Public Relations", 6}, {"Web and Community", 4}, {"Legal", 3}, {"Operations", 6}};
constexpr Role kThanks[] = {{"Thanks To", 121}, {"And Our Families", 0}};

template <size_t N> constexpr Section Make(const char* title, const Role (&roles)[N]) {
    return {title, roles, static_cast<int32_t>(N)};
}
constexpr Section kSections[] = {
    Make("BRAKMOOR", kLeads),
    Make("GAME DESIGN", kDesign),
    Make("PROGRAMMING", kProgramming),
    Make("ART", kArt),
    Make("SOUND", kSound),
    Make("VOICES", kVoices),
    Make("QUALITY ASSURANCE", kTesting),
    Make("LOCALISATION", kLanguages),
    Make("PRODUCTION", kProduction),
    Make("PUBLISHING", kPublishing),
    Make("SPECIAL THANKS", kThanks),
};
constexpr const char* kClosingLine = "THANK YOU FOR PLAYING";

constexpr int32_t CountLines() {
    int32_t n = 1; // the closing line
    for (const Section& s : kSections) {
        n += 2; // the title and the blank after the section
        for (int32_t r = 0; r < s.roleCount; ++r)
            n += 1 + s.roles[r].people;
    }
    return n;
}
static_assert(CountLines() == kEndingStaffRollLines);

constexpr std::array<const char*, 24> kGiven = {
    "Aldo",  "Bera",  "Cass", "Dorin", "Elka",  "Fenn",   "Greta", "Hollis", "Ines", "Joren", "Kaia", "Lio",
    "Mirel", "Nadja", "Oren", "Pia",   "Quill", "Rasmus", "Sanne", "Teo",    "Ulla", "Vero",  "Wim",  "Yara"};
constexpr std::array<const char*, 24> kFamily = {
    "Ashgrove", "Brenner",    "Calloway", "Dunmere",   "Eskeland", "Farrow",  "Galdre",   "Holmvik",
    "Islay",    "Jervas",     "Korhal",   "Lindqvist", "Marrow",   "Norvell", "Ostrand",  "Pellam",
    "Quarrie",  "Ravensholt", "Sorrel",   "Tamsk",     "Ulvenne",  "Varga",   "Wendholm", "Yserin"};

// Person k of the roll (k below 576 gives a name no other k has).
std::string PersonName(size_t k) {
    const size_t given = k % kGiven.size();
    const size_t family = (k / kGiven.size() + k * 5) % kFamily.size();
    return std::string(kGiven[given]) + " " + kFamily[family];
}

struct Built {
    std::vector<std::string> names;
    std::vector<StaffRollLine> lines;
};

const Built& BuildRoll() {
    static const Built built = [] {
        Built b;
        b.names.reserve(kEndingStaffRollLines);
        size_t person = 0;
        for (const Section& s : kSections)
            for (int32_t r = 0; r < s.roleCount; ++r)
                for (int32_t p = 0; p < s.roles[r].people; ++p)
                    b.names.push_back(PersonName(person++));
        size_t next = 0;
        b.lines.reserve(kEndingStaffRollLines);
        for (const Section& s : kSections) {
            b.lines.push_back({kTitle, 0, s.title});
            for (int32_t r = 0; r < s.roleCount; ++r) {
                b.lines.push_back({kRole, 0, s.roles[r].title});
                for (int32_t p = 0; p < s.roles[r].people; ++p)
                    b.lines.push_back({kName, 0, b.names[next++].c_str()});
            }
            b.lines.push_back({kBlank, 0, ""});
        }
        b.lines.push_back({kTitle, 0, kClosingLine});
        return b;
    }();
    return built;
}

} // namespace

StaffRollList GetEndingStaffRoll() {
    const Built& b = BuildRoll();
    return {b.lines.data(), static_cast<int32_t>(b.lines.size())};
}
