// Texture lists over the game's own tables: archives written with the content's texture writer into a
// data folder of the test's own, read through the file layer as the game reads them.
#include "render/texlist.h"
#include "texturetablescope.h"

#include "../../tools/texwriter/pvrwriter.h"
#include "content/hudart.h"
#include "content/modules.h"
#include "content/raceprops.h"
#include "content/texlisttables.h"
#include "fenwold/fs.h"
#include "gamestate.h"
#include "orv/AppMain.h"
#include "render/texture.h"
#include "testpaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
namespace pw = pvrwrite;

class TexListTest : public ::testing::Test {
    TextureTableScope tableScope_; // constructed before SetUp, ended after TearDown
  protected:
    void SetUp() override {
        saved_ = fs::current_path();
        root_ = fs::path(TestBuildDir()) / "testhome" / "render-texlists";
        fs::remove_all(root_);
        fs::create_directories(root_ / "SYSTEM");
        fs::create_directories(root_ / "SYSTEM_PS3");
        fs::current_path(root_);
        ASSERT_EQ(FsInit(8, &work_, 712, dirBuffer_), 0);
        hxInitTextureTable(table_.data(), kTextureTableSize);
        InstallTexListTables(GetTexListTables());
        savedLanguage_ = GetScreenSettings().language;
        GetScreenSettings().language = 0;
    }
    void TearDown() override {
        ReleaseAllCharacterTexLists();
        ReleaseObjectTexLists();
        InstallTexListTables(nullptr);
        hxInitTextureTable(nullptr, 0);
        GetScreenSettings().language = savedLanguage_;
        FsShutdown();
        fs::current_path(saved_);
    }
    // An archive of `n` textures whose global indices start at `first`, as "<folder>/<file>".
    void Write(const std::string& file, uint32_t n, uint32_t first, const std::string& folder = "SYSTEM") {
        pw::Picture p;
        p.width = p.height = 4;
        p.argb.assign(16, 0xFF00FF00u);
        std::vector<pw::ArchiveTexture> t;
        for (uint32_t i = 0; i < n; ++i)
            t.push_back(
                {std::string("t").append(std::to_string(i)), first + i,
                 pw::PvrtChunk(pw::kRgb565, pw::kTwiddled, 4, 4, pw::Texels16(p, pw::kRgb565, true))});
        const pw::Bytes bytes = pw::Pvm(t);
        std::ofstream(folder + "/" + file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    static TextureEntry* Entry(const TEXLIST* list, uint32_t i) {
        return static_cast<TextureEntry*>(list->textures[i].texaddr);
    }
    // The first texture's global index, or -1 when the list's first entry has none.
    static int64_t FirstIndex(const char* archive) {
        const TextureEntry* e = Entry(GetLinkedTexList(archive), 0);
        return e != nullptr && e->refCount > 0 ? int64_t(e->globalIndex) : -1;
    }
    int References() const {
        int n = 0;
        for (const TextureEntry& e : table_)
            n += e.refCount;
        return n;
    }

    fs::path saved_, root_;
    FsWork work_;
    uint8_t dirBuffer_[16 + 44 * 712];
    std::vector<TextureEntry> table_ = std::vector<TextureEntry>(kTextureTableSize);
    int32_t savedLanguage_ = 0;
};

} // namespace

TEST_F(TexListTest, ArchivesAreFoundInEitherFolderAndKeepTheCallersCount) {
    Write("FIRST.PVM", 2, 10, "SYSTEM_PS3");
    Write("SECOND.PVM", 4, 20);
    Write("third.pvm", 4, 30);
    std::vector<TEXNAME> names(3);
    TEXLIST list{names.data(), 3};
    // A list longer than the archive: the entries past its count get none.
    EXPECT_EQ(LoadPvm("FIRST", &list), 3);
    EXPECT_EQ(list.nbTexture, 3u);
    EXPECT_EQ(Entry(&list, 1)->globalIndex, 11u);
    EXPECT_EQ(Entry(&list, 2), nullptr);
    // A list shorter than the archive keeps only its own entries referenced.
    EXPECT_EQ(LoadPvm("SECOND", &list), 3);
    EXPECT_EQ(Entry(&list, 2)->globalIndex, 22u);
    EXPECT_EQ(hxFindTextureEntry(23)->refCount, 0);
    // A name that already ends in the extension, in any case, is used as it stands.
    EXPECT_EQ(LoadPvm("THIRD.Pvm", &list), 3);
    EXPECT_EQ(Entry(&list, 0)->globalIndex, 30u);
    EXPECT_EQ(References(), 2 + 3 + 3);
}

// Each refusal is said once, naming the archive and why: missing, more textures than a load takes, bytes
// that are no archive, an archive cut short.
TEST_F(TexListTest, ArchivesThatCannotBeLoadedLeaveTheListAndTheTableAlone) {
    Write("BIG.PVM", kPvmScratchEntries + 1, 100);
    Write("WHOLE.PVM", 3, 200);
    std::ifstream in("SYSTEM/WHOLE.PVM", std::ios::binary);
    const std::string whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::ofstream("SYSTEM/CUT.PVM", std::ios::binary) << whole.substr(0, whole.size() / 2);
    std::ofstream("SYSTEM/JUNK.PVM", std::ios::binary) << std::string(96, 'Z');
    std::vector<TEXNAME> names(2);
    TEXLIST list{names.data(), 2};
    const struct {
        const char* name;
        const char* reason;
    } cases[] = {{"MISSING", "not found"}, {"BIG", "room for"}, {"JUNK", "malformed"}, {"CUT", "malformed"}};
    for (const auto& c : cases) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(LoadPvm(c.name, &list), -1) << c.name;
        const std::string log = testing::internal::GetCapturedStderr();
        std::istringstream lines(log);
        int said = 0;
        for (std::string line; std::getline(lines, line);)
            said += line.find(c.reason) != std::string::npos ? 1 : 0;
        EXPECT_EQ(said, 1) << c.name << ": " << log;
        EXPECT_NE(log.find(c.name), std::string::npos) << c.name << ": " << log;
    }
    EXPECT_EQ(LoadPvm("BIG", nullptr), -1);
    EXPECT_EQ(Entry(&list, 0), nullptr);
    EXPECT_EQ(References(), 0);
}

TEST_F(TexListTest, CharacterListsCountReferences) {
    Write("JWO_EFF.PVM", 21, 40); // his effect list has 21 pictures
    Write("BRUDO.PVM", 4, 50);
    LoadCharacterTexLists(3);
    LoadCharacterTexLists(3);
    EXPECT_EQ(ReleaseCharacterTexLists(3), 3);
    EXPECT_EQ(FirstIndex("BRUDO"), 50);
    EXPECT_EQ(FirstIndex("JWO_EFF"), 40);
    EXPECT_EQ(ReleaseCharacterTexLists(3), 3);
    EXPECT_EQ(FirstIndex("BRUDO"), -1);
    EXPECT_EQ(References(), 0);
    // A third release finds the count at 0 and leaves it there.
    EXPECT_EQ(ReleaseCharacterTexLists(3), 0);
    LoadCharacterTexLists(3);
    EXPECT_EQ(FirstIndex("BRUDO"), 50);
    EXPECT_EQ(References(), 25);
    EXPECT_EQ(LoadCharacterTexLists(9), 9);
}

TEST_F(TexListTest, ObjectAndLevelArchivesFollowTheTextLanguage) {
    // The whole common list, or it never counts as loaded.
    Write("OBJ_REGULAR.PVM", kCommonObjectTextures, 1000);
    Write("CON_REGULAR.PVM", kHudTextures, 2000);
    Write("CON_REGULAR_E.PVM", kHudTextures, 2200);
    Write("OBJ_AL_RACE.PVM", kRaceStadiumTextures, 90);
    Write("OBJ_AL_RACE_E.PVM", kRaceStadiumTextures, 100);
    GetScreenSettings().language = 1;
    LoadObjectTexLists(0);
    EXPECT_EQ(FirstIndex("CON_REGULAR"), 2200);
    EXPECT_EQ(SetCommonTexList(), 1);
    GameStateWords& gs = GetGameState();
    const int16_t level = gs.level;
    gs.level = 42;
    LoadLevelTexLists();
    EXPECT_EQ(FirstIndex("OBJ_AL_RACE"), 100);
    EXPECT_EQ(IsLevelTexListLoaded(), 1);
    ReleaseLevelTexLists();
    EXPECT_EQ(FirstIndex("OBJ_AL_RACE"), -1);
    EXPECT_EQ(SetLevelTexList(), 0);
    ReleaseObjectTexLists();
    EXPECT_EQ(SetCommonTexList(), 0);
    EXPECT_EQ(References(), 0);
    GetScreenSettings().language = 0;
    LoadObjectTexLists(0);
    EXPECT_EQ(FirstIndex("CON_REGULAR"), 2000);
    gs.level = level;
}

TEST_F(TexListTest, LevelActKeysCountReferences) {
    Write("ACTTEX_0101.PVM", 4, 110);
    const int32_t key = 1 << 8 | 1;
    EXPECT_EQ(LoadKeyedTexLists(key), 1);
    EXPECT_EQ(LoadKeyedTexLists(key), 1);
    EXPECT_EQ(ReleaseKeyedTexLists(key), 1);
    EXPECT_EQ(FirstIndex("ACTTEX_0101"), 110);
    EXPECT_EQ(ReleaseKeyedTexLists(key), 1);
    EXPECT_EQ(FirstIndex("ACTTEX_0101"), -1);
    EXPECT_EQ(ReleaseKeyedTexLists(key), 1);
    EXPECT_EQ(References(), 0);
    EXPECT_EQ(LoadKeyedTexLists(10 << 8), 0);
}
