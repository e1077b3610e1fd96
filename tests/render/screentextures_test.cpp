// Screen archives loaded by name: each load counts, the textures stay until the last release, and a
// missing archive holds nothing.
#include "render/screentextures.h"

#include "content/handheldmenu.h"
#include "contentfolder.h"
#include "render/texture.h"

#include <gtest/gtest.h>

namespace {

constexpr int32_t kMenuTextures = 6; // the handheld pause menu's archive

TEST(ScreenTextures, ANamedArchiveStaysUntilItsLastRelease) {
    ContentFolder folder("named-archives");
    ASSERT_TRUE(WriteHandheldMenuArchives(folder.System()));
    ASSERT_TRUE(folder.Open());
    struct Step {
        bool load;
        const char* name;
        int32_t inUse;
    };
    const Step steps[] = {
        {true, "yjmenu_texlist", kMenuTextures},
        {true, "yjmenu_texlist", kMenuTextures},
        {false, "yjmenu_texlist", kMenuTextures},
        {false, "yjmenu_texlist", 0},
        {false, "yjmenu_texlist", 0},
        {true, "no_such_archive", 0},
        {false, "no_such_archive", 0},
    };
    for (const Step& s : steps) {
        if (s.load)
            LoadNamedTexList(s.name);
        else
            ReleaseNamedTexList(s.name);
        EXPECT_EQ(CountTexturesInUse(), s.inUse) << (s.load ? "load " : "release ") << s.name;
    }
}

} // namespace
