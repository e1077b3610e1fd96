// Every texture list the data modules hand out loads from the build's data folder, each of its entries
// textured.
#include "content/modules.h"
#include "fenwold/fs.h"
#include "lib3d/types.h"
#include "render/texlist.h"
#include "render/texture.h"
#include "testpaths.h"
#include "texturetablescope.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

TEST(ModuleTexLists, EveryListLoadsWithNoArchiveMissing) {
    const fs::path saved = fs::current_path();
    fs::current_path(TestBuildDir());
    FsWork work;
    static uint8_t dirBuffer[16 + 44 * 712];
    ASSERT_EQ(FsInit(8, &work, 712, dirBuffer), 0);
    std::vector<TextureEntry> table(kTextureTableSize);
    TextureTableScope tableScope;
    hxInitTextureTable(table.data(), kTextureTableSize);

    int32_t exports = 0;
    const ContentExport* manifest = GetContentManifest(&exports);
    int32_t lists = 0;
    for (int32_t x = 0; x < exports; ++x) {
        const ContentExport& e = manifest[x];
        if (e.kind != ContentKind::TexLists && e.kind != ContentKind::TexList) continue;
        void* content = GetModuleContent(e.module, e.name);
        ASSERT_NE(content, nullptr) << e.name;
        for (int32_t n = 0; n < e.count; ++n) {
            TEXLIST* list = e.kind == ContentKind::TexList ? static_cast<TEXLIST*>(content)
                                                           : static_cast<TEXLIST**>(content)[n];
            ASSERT_NE(list, nullptr) << e.name << " " << n;
            const std::string archive = ModuleTexListArchive(e, n);
            EXPECT_GE(LoadPvm(archive.c_str(), list), 0) << archive << " is missing";
            for (uint32_t i = 0; i < list->nbTexture; ++i)
                EXPECT_NE(list->textures[i].texaddr, nullptr) << archive << " texture " << i;
            hxReleaseTexList(list);
            for (uint32_t i = 0; i < list->nbTexture; ++i)
                list->textures[i].texaddr = nullptr;
            ++lists;
        }
    }
    EXPECT_EQ(lists, 10 + 40 + 22 + 42 + 10 + 4 + 3);

    hxInitTextureTable(nullptr, 0);
    FsShutdown();
    fs::current_path(saved);
}

} // namespace
