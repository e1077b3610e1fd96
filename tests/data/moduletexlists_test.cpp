// Every texture list the data modules hand out that the texture-list tables fill (a level's row or a
// level/act key names it with its archive) loads from the build's data folder under each name that
// fills it, each of its entries textured; a module's single list loads under its own name.
#include "content/modules.h"
#include "content/texlisttables.h"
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

// The archive names the tables give `list`.
std::vector<std::string> NamesFilling(const TEXLIST* list) {
    const TexListTables* t = GetTexListTables();
    std::vector<std::string> names;
    for (int32_t level = 0; level < kTexListLevels; ++level)
        if (const TexListPair* row = t->levels[level])
            for (int32_t i = 0; i < 4 || row[i].list != nullptr; ++i)
                if (row[i].list == list && row[i].name != nullptr) names.push_back(row[i].name);
    for (KeyedTexLists* const* r = t->keyed; *r != nullptr; ++r)
        for (int32_t i = 0; i < (*r)->count; ++i)
            if ((*r)->pairs[i].list == list && (*r)->pairs[i].name != nullptr)
                names.push_back((*r)->pairs[i].name);
    return names;
}

TEST(ModuleTexLists, EveryListTheTablesFillLoadsWithNoArchiveMissing) {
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
        if (e.kind != ContentKind::kTexLists && e.kind != ContentKind::kTexList) continue;
        void* content = GetModuleContent(e.module, e.name);
        ASSERT_NE(content, nullptr) << e.name;
        for (int32_t n = 0; n < e.count; ++n) {
            TEXLIST* list = e.kind == ContentKind::kTexList ? static_cast<TEXLIST*>(content)
                                                            : static_cast<TEXLIST**>(content)[n];
            ASSERT_NE(list, nullptr) << e.name << " " << n;
            const std::vector<std::string> names = e.kind == ContentKind::kTexList
                                                       ? std::vector<std::string>{ModuleTexListArchive(e, n)}
                                                       : NamesFilling(list);
            for (const std::string& archive : names) {
                EXPECT_GE(LoadPvm(archive.c_str(), list), 0) << archive << " is missing";
                for (uint32_t i = 0; i < list->nbTexture; ++i)
                    EXPECT_NE(list->textures[i].texaddr, nullptr) << archive << " texture " << i;
                hxReleaseTexList(list);
                for (uint32_t i = 0; i < list->nbTexture; ++i)
                    list->textures[i].texaddr = nullptr;
            }
            lists += names.empty() ? 0 : 1;
        }
    }
    // The city's 10 lists, the fortress deck's 7 and its inside's 11, the jungle's 11, the past's 9 and
    // the jungle garden's three single lists.
    EXPECT_EQ(lists, 10 + 7 + 11 + 11 + 9 + 3);

    hxInitTextureTable(nullptr, 0);
    FsShutdown();
    fs::current_path(saved);
}

} // namespace
