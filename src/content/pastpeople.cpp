/*
 * Turns the constant tables below into the messages, street and layout rows of the past's
 * townspeople. The tables are tied by position: an entry of kPlaced, the line at the same index in
 * kPlacedLines and the message of that number belong to one person. One function writes messages
 * and street to disk; the rows are only returned to the caller.
 */
#include "content/pastpeople.h"

#include "content/layoutfile.h"
#include "content/registration.h"
#include "host/fileio.h"

#include <cmath>

namespace {

// The walkers' street: an oval round the green between the village gate and the hill door, 40 wide.
constexpr float kCentreX = 0.0f, kCentreZ = 600.0f, kRadiusX = 200.0f, kRadiusZ = 340.0f;
constexpr float kHalfWidth = 20.0f;

struct Placed {
    int32_t act;
    // A facing above 0x7FFF does not fit the signed type and braces refuse to narrow it, hence the
    // casts in the table: 0xC000 is stored as -16384.
    int16_t model, facing;
    float x, y, z;
};
// Act 0 beside the street's north end (clear of the raised pads round entrance 0), act 1 by the
// shore below entrance 1.
constexpr Placed kPlaced[] = {{0, 0, 0x4000, 250.0f, 0.0f, 1250.0f},
                              {0, 1, 0x0000, -260.0f, 0.0f, 1200.0f},
                              {0, 2, static_cast<int16_t>(0xC000), 240.0f, 0.0f, 1150.0f},
                              {1, 1, static_cast<int16_t>(0x8000), 70.0f, -71.0f, 760.0f},
                              {1, 0, 0x2000, -70.0f, -71.0f, 760.0f}};
constexpr int32_t kPlacedCount = static_cast<int32_t>(sizeof kPlaced / sizeof kPlaced[0]);

// Sized by kPlaced: a surplus line fails to compile, but a person added without a line leaves a
// null pointer here.
constexpr const char* kPlacedLines[kPlacedCount] = {
    "The elders say the great gem fell from the sky.", "Fetch water before the sun goes down.",
    "Strangers rarely find our village.", "The sea was calm this morning.",
    "Mind the rocks along the shore."};
constexpr const char* kWalkerLines[4] = {"Good day to you.", "Have you seen the fire dancers?",
                                         "The harvest was good this year.",
                                         "Follow the path round the green."};

constexpr char kCharacterLetters[] = {'t', 'k', 'b', 'l', 'q', 'd'};
constexpr char kLanguageLetters[] = {'j', 'e', 'f', 's', 'g'};

} // namespace

int32_t PastPlacedPeopleCount() {
    return kPlacedCount;
}

std::vector<FieldMessageSource> PastMessages() {
    std::vector<FieldMessageSource> out;
    for (const char* line : kPlacedLines)
        out.push_back(FieldMessageSource{{}, {{line}}});
    for (int32_t w = 0; w < kPastWalkerMessages; ++w)
        out.push_back(FieldMessageSource{{}, {{kWalkerLines[w % 4]}}});
    return out;
}

std::vector<CityPathPoint> PastStreetPath() {
    std::vector<CityPathPoint> out;
    // The last point wraps to angle 0 through i % segments, so it repeats the first exactly. There
    // the centre is (200, 600) and the edges lie at x 220 and 180.
    const int32_t segments = kPastPathPoints - 1;
    double along = 0.0;
    float px = 0.0f, pz = 0.0f;
    for (int32_t i = 0; i < kPastPathPoints; ++i) {
        const double t =
            6.283185307179586 * static_cast<double>(i % segments) / static_cast<double>(segments);
        const float cx = kCentreX + kRadiusX * static_cast<float>(std::cos(t));
        const float cz = kCentreZ + kRadiusZ * static_cast<float>(std::sin(t));
        if (i > 0) along += std::hypot(static_cast<double>(cx - px), static_cast<double>(cz - pz));
        px = cx;
        pz = cz;
        // Edge a outside the oval, edge b inside.
        const float nx = std::cos(static_cast<float>(t)), nz = std::sin(static_cast<float>(t));
        // Rounded only on output; the sum stays in double, so rounding errors do not add up along
        // the loop.
        out.push_back({static_cast<int32_t>(std::lround(along)), cx + nx * kHalfWidth, cz + nz * kHalfWidth,
                       cx - nx * kHalfWidth, cz - nz * kHalfWidth});
    }
    return out;
}

std::vector<LayoutRow> PastPeopleRows(int32_t act) {
    std::vector<LayoutRow> out;
    for (int32_t i = 0; i < kPlacedCount; ++i) {
        const Placed& p = kPlaced[i];
        // The last column is the index over both acts, so act 1's rows carry 3 and 4 and still
        // match their messages.
        if (p.act == act)
            out.push_back(
                {"O PEOPLE", p.model, p.facing, 0, p.x, p.y, p.z, 0.0f, 0.0f, static_cast<float>(i)});
    }
    return out;
}

bool WritePastPeopleFiles(const std::string& folder) {
    if (!host::MakeFolders(folder)) return false;
    const std::vector<uint8_t> messages =
        BuildFieldMessageFile(static_cast<uint32_t>(kPlacedCount), PastMessages(), kPastMessageBase);
    for (char c : kCharacterLetters)
        for (char l : kLanguageLetters) {
            const std::string name = folder + "/past_mes_" + c + "_" + l + ".bin";
            // The first failed write ends the work; files written before it stay.
            if (!host::WriteFileAtomic(name, messages.data(), messages.size())) return false;
        }
    const std::vector<uint8_t> path = BuildCityPathFile(PastStreetPath());
    return host::WriteFileAtomic(folder + "/" + kPastPathFile, path.data(), path.size());
}
