// Every archive an event's header names is among the built content: a scene whose archive is missing
// draws its models untextured and says "texture archive not found" when it loads.
#include "event/event.h"
#include "testpaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

TEST(EventArchives, EveryArchiveAHeaderNamesIsBuilt) {
    // Archives are looked up without regard to case, as the game's file lookup does.
    std::set<std::string> built;
    for (const auto& entry : fs::directory_iterator(fs::path(TestBuildDir()) / "SYSTEM"))
        built.insert(Lower(entry.path().filename().string()));
    ASSERT_FALSE(built.empty());
    int named = 0;
    for (int32_t n = 0; n < kEventCount; ++n) {
        const EventHeader* header = EventTable[n];
        if (header == nullptr || header->texlists == nullptr) continue;
        for (const EventTexlistEntry* e = header->texlists; e->list != nullptr; ++e) {
            if (e->name == nullptr) continue;
            ++named;
            const std::string file = Lower(e->name);
            EXPECT_TRUE(built.count(file.find(".pvm") != std::string::npos ? file : file + ".pvm"))
                << "event " << std::hex << n << " names " << e->name;
        }
    }
    EXPECT_GT(named, 100);
}

} // namespace
