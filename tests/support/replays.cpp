/*
 * Checks a run against its committed replay, or in listing mode writes the replay out instead. A
 * test asks ListReplay first and skips its run on true; otherwise it plays the script and hands
 * the trace to ExpectReplay, which compares the inputs and then the hash.
 */
#include "replays.h"

#include "testpaths.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

constexpr size_t kHashDigits = 16;

// A file that cannot be opened reads as empty text.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The name becomes a file name and the first field of a row split at spaces, so slashes and spaces
// are refused.
bool GoodName(const std::string& name) {
    if (name.empty()) return false;
    for (const char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '-')) return false;
    return true;
}

// The first hex digits of the SHA-256 of the file (the same digits as tools/replays prints), empty when
// it cannot be read.
std::string FileHash(const std::string& path) {
    // The path stands between single quotes in the shell command, and a quote inside it would end
    // them early.
    if (path.find('\'') != std::string::npos) return "";
    std::FILE* out = ::popen(("sha256sum -- '" + path + "' 2>/dev/null").c_str(), "r");
    if (out == nullptr) return "";
    char digits[kHashDigits + 1] = {};
    const size_t got = std::fread(digits, 1, kHashDigits, out);
    const int status = ::pclose(out);
    if (status != 0 || got != kHashDigits) return "";
    return digits;
}

struct Row {
    std::string start, hash;
    int frames = 0;
    bool found = false;
};

Row FindRow(const std::string& name) {
    std::istringstream lines(ReadFile(fs::path(TestFixturesDir()) / "replays.txt"));
    Row row;
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string rowName;
        fields >> rowName;
        if (rowName != name) continue;
        // A row with a missing or malformed field counts as not found.
        row.found = static_cast<bool>(fields >> row.start >> row.frames >> row.hash);
        return row;
    }
    return row;
}

} // namespace

bool ListReplay(const Replay& replay) {
    const char* folder = std::getenv("BRAKMOOR_REPLAYS_LIST");
    if (folder == nullptr || folder[0] == '\0') return false;
    if (!GoodName(replay.name)) {
        // A refused replay still answers true, since the process is listing and the caller must
        // not play the run.
        ADD_FAILURE() << "replay name \"" << replay.name << "\": use a-z, 0-9, '.' and '-'";
        return true;
    }
    const fs::path row = fs::path(folder) / (replay.name + ".row");
    // The row file doubles as the mark that the name is taken.
    if (fs::exists(row)) {
        ADD_FAILURE() << "two replays are named " << replay.name;
        return true;
    }
    std::ofstream(fs::path(folder) / (replay.name + ".pads"), std::ios::binary) << replay.pads;
    // Only three fields are written here; the hash has to come from a run.
    std::ofstream(row) << replay.name << ' ' << replay.start << ' ' << replay.frames << '\n';
    return true;
}

void ExpectReplay(const Replay& replay, const std::string& tracePath) {
    constexpr const char* kUpdate = "; if the change is intended, run tools/replays --update";
    const Row row = FindRow(replay.name);
    if (!row.found) {
        ADD_FAILURE() << "no replay " << replay.name << " in tests/fixtures/replays.txt" << kUpdate;
        return;
    }
    const fs::path script = fs::path(TestFixturesDir()) / "replays" / (replay.name + ".pads");
    // Inputs are compared before the hash, so an outdated script is reported as such and not as a
    // moved trace.
    if (row.start != replay.start || row.frames != replay.frames || ReadFile(script) != replay.pads) {
        ADD_FAILURE() << "replay " << replay.name << ": its committed start, length or script ("
                      << script.string() << ") is not this test's" << kUpdate;
        return;
    }
    // An unreadable trace gives an empty hash, which never equals a row's, because a found row has
    // a hash of at least one character.
    const std::string hash = FileHash(tracePath);
    EXPECT_EQ(hash, row.hash) << "replay " << replay.name
                              << " moved: its trace differs from the committed one" << kUpdate;
}

std::string ReplayCharacter(int character) {
    switch (character) {
    case 0:
        return "torvo";
    case 2:
        return "kipo";
    case 3:
        return "brudo";
    case 5:
        return "lirra";
    case 6:
        return "q408";
    case 7:
        return "dunmo";
    default:
        return "character" + std::to_string(character);
    }
}
