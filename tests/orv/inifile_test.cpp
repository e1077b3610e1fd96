/*
 * Writes small settings files, loads them with IniFile and checks the values, the status codes and
 * the text left on disk. The object rewrites its file when it is destroyed, so tests that read the
 * file back keep the object in an inner block and look only after that block ends. All files share
 * one folder that is not emptied between tests, so a stray temporary from one test can fail
 * another.
 */
#include "orv/IniFile.h"

#include "../support/filelimit.h"
#include "testpaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

std::string Folder() {
    fs::path dir = fs::path(TestBuildDir()) / "testhome" / "orv-ini";
    fs::create_directories(dir);
    return dir.string();
}

// Binary mode keeps line ends and zero bytes as given. The stream is a temporary that closes at
// the end of its statement, so the file is complete before the path is returned.
std::string WriteIni(const std::string& name, const std::string& text) {
    std::string path = Folder() + "/" + name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

std::string ReadText(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Looks at the whole shared folder, not just the caller's file, and matches ".tmp" anywhere in a
// name.
bool HasTemporaries(const std::string& folder) {
    for (const auto& e : fs::directory_iterator(folder))
        if (e.path().filename().string().find(".tmp") != std::string::npos) return true;
    return false;
}

} // namespace

// The last of two equal keys wins (3, then 7, gives 7), and a number ends at its first non-digit,
// so "-12abc" gives -12. An empty value counts as no entry, while "off" is an entry without a
// digit; both yield the default 1.
TEST(IniFile, FogLineCases) {
    struct Case {
        const char* text;
        int32_t status;
        int32_t value;
    } cases[] = {
        {"[Brakmoor]\nFOG=0\n", kIniValueRead, 0},
        {"[Brakmoor]\r\n  FOG \t=  0 \r\n", kIniValueRead, 0},
        {"[Brakmoor]\n#FOG=0\n", kIniNoEntry, 1},
        {"[Brakmoor]\n//FOG=0\n", kIniNoEntry, 1},
        {"[Brakmoor]\nFOG=\n", kIniNoEntry, 1},
        {"[Brakmoor]\nFOG=off\n", kIniValueNoDigit, 1},
        {"FOG=0\n[Brakmoor]\n", kIniNoEntry, 1},
        {"[]\nFOG=0\n", kIniNoEntry, 1},
        {"[Brakmoor]\nFOG=3\nFOG=7\n", kIniValueRead, 7},
        {"# a [comment] line\n[Brakmoor]\nFOG=0\n", kIniValueRead, 0},
        {"[Other]\n# see [Brakmoor] below\nFOG=0\n", kIniValueRead, 0}, // the section test comes first
        {"[Brakmoor]\nFOG=-12abc\n", kIniValueRead, -12},
    };
    for (const Case& c : cases) {
        IniFile ini;
        ASSERT_EQ(ini.Load(WriteIni("fog.ini", c.text)), kIniDone) << c.text;
        // A start value that no case expects, so the check also proves that GetValue stores the
        // default when it finds nothing.
        int32_t v = -99;
        EXPECT_EQ(ini.GetValue("Brakmoor", "FOG", 1, &v), c.status) << c.text;
        EXPECT_EQ(v, c.value) << c.text;
    }
}

// The key is a and its value b=c, which the rewrite joins again to a=b=c, followed by the added x.
TEST(IniFile, TwoEqualsSplitAtTheFirst) {
    {
        IniFile ini;
        ASSERT_EQ(ini.Load(WriteIni("eq.ini", "[s]\na=b=c\n")), kIniDone);
        ASSERT_EQ(ini.SetValue("s", "x", "1"), kIniDone);
    }
    EXPECT_EQ(ReadText(Folder() + "/eq.ini"), "[s]\na=b=c\nx=1\n");
}

TEST(IniFile, RewriteIsSortedWithoutComments) {
    std::string path = WriteIni("sorted.ini", "; header\n[b]\nz=1\n# note\ny = 2\n\n[a]\nk=v\n");
    {
        // Loading alone is enough to cause the rewrite; no value is set. Sections and keys come
        // back in sorted order, and the spaces around the equals sign are gone.
        IniFile ini;
        ASSERT_EQ(ini.Load(path), kIniDone);
    }
    EXPECT_EQ(ReadText(path), "[a]\nk=v\n[b]\ny=2\nz=1\n");
    EXPECT_FALSE(HasTemporaries(Folder()));
}

TEST(IniFile, StatusCodesAndNoFileCreated) {
    std::string path = Folder() + "/missing.ini";
    // Removes what an earlier run may have left; it is no error if the file is absent.
    fs::remove(path);
    int32_t v = 0;
    {
        IniFile missing;
        EXPECT_EQ(missing.Load(""), kIniLoadFailed);
        EXPECT_EQ(missing.Load(path), kIniLoadFailed);
        // Even without a loaded file the default is stored, so a caller can use the value without
        // looking at the status.
        EXPECT_EQ(missing.GetValue("Brakmoor", "FOG", 5, &v), kIniNotLoaded);
        EXPECT_EQ(v, 5);
        EXPECT_EQ(missing.SetValue("Brakmoor", "FOG", "0"), kIniNotLoaded);
    }
    // Checked after the block because the object's end is when a file could have been written.
    EXPECT_FALSE(fs::exists(path));

    IniFile ini;
    ASSERT_EQ(ini.Load(WriteIni("codes.ini", "[s]\nk=1\n")), kIniDone);
    // An empty section, an empty key and a null key all give the same code, here with a file that
    // did load.
    EXPECT_EQ(ini.GetValue("", "k", 0, &v), kIniEmptyName);
    EXPECT_EQ(ini.GetValue("s", "", 0, &v), kIniEmptyName);
    EXPECT_EQ(ini.SetValue("s", nullptr, "1"), kIniEmptyName);
}

TEST(IniFile, FailedRewriteKeepsTheOldFile) {
    std::string path = WriteIni("keep.ini", "[s]\n# keep\nk=1\n");
    {
        FileSizeLimit full; // outlives the object, whose end rewrites the file
        IniFile ini;
        ASSERT_EQ(ini.Load(path), kIniDone);
        // Changes only the value in memory; the write that fails comes when the object ends. A
        // rewrite that succeeded would have dropped the comment line, so finding it below shows
        // the old file is intact.
        ini.SetValue("s", "k", "2");
    }
    EXPECT_EQ(ReadText(path), "[s]\n# keep\nk=1\n");
    EXPECT_FALSE(HasTemporaries(Folder()));
}

TEST(IniFile, AFileWithAZeroByteIsReadButNeverRewritten) {
    const char raw[] = "[Brakmoor]\nFOG=0\n\0[later]\nkept=1\n";
    // The length is given because the text contains a zero byte, where a plain C string would end;
    // the 1 taken off is the literal's own terminator.
    const std::string text(raw, sizeof raw - 1);
    const std::string path = WriteIni("nul.ini", text);
    {
        IniFile ini;
        ASSERT_EQ(ini.Load(path), kIniDone);
        int32_t v = 1;
        EXPECT_EQ(ini.GetValue("Brakmoor", "FOG", 1, &v), kIniValueRead);
        EXPECT_EQ(v, 0);
        EXPECT_EQ(ini.GetValue("later", "kept", 0, &v), kIniNoEntry) << "the parser stops at the 0 byte";
    }
    // The section behind the zero byte was never parsed, so a rewrite would lose it. The file must
    // therefore stay the same byte for byte.
    EXPECT_EQ(ReadText(path), text);
}

// Names to be removed are the file's own name plus ".tmp", alone or followed by a dash and six
// characters: "a1B2c3" fits, "long7" has only five.
TEST(IniFile, LoadRemovesTheTemporariesOfInterruptedRewritesOnly) {
    const std::string path = WriteIni("stale.ini", "[s]\nk=1\n");
    const std::string folder = Folder();
    for (const char* name :
         {"stale.ini.tmp-a1B2c3", "stale.ini.tmp", "other.ini.tmp-a1B2c3", "stale.ini.tmp-long7"})
        std::ofstream(folder + "/" + name) << "x";
    {
        IniFile ini;
        ASSERT_EQ(ini.Load(path), kIniDone);
    }
    EXPECT_FALSE(fs::exists(folder + "/stale.ini.tmp-a1B2c3"));
    EXPECT_FALSE(fs::exists(folder + "/stale.ini.tmp"));
    EXPECT_TRUE(fs::exists(folder + "/other.ini.tmp-a1B2c3")) << "another file's temporary stays";
    EXPECT_TRUE(fs::exists(folder + "/stale.ini.tmp-long7")) << "not a name the writer makes";
    // These two survive by design, so they are deleted here; otherwise HasTemporaries would find
    // them in the shared folder.
    fs::remove(folder + "/other.ini.tmp-a1B2c3");
    fs::remove(folder + "/stale.ini.tmp-long7");
}

// Without a line end, "pad_u" may be only part of a longer value, so the key is treated as
// missing. With its line end, "pad_usb" is a whole entry that merely has no digit, and the rewrite
// keeps it.
TEST(IniFile, ALastLineCutByTheFileEndCountsAsAbsent) {
    struct Case {
        const char* text;
        const char* rewritten; // after the default is set for the cut key
    } cases[] = {
        {"[Brakmoor]\nFOG=0\npadconfig=pad_u", "[Brakmoor]\nFOG=0\npadconfig=0\n"},
        {"[Brakmoor]\r\nFOG=0\r\npadconfig=pad_u", "[Brakmoor]\nFOG=0\npadconfig=0\n"},
        {"[Brakmoor]\nFOG=0\npadconfig=pad_usb\n", "[Brakmoor]\nFOG=0\npadconfig=pad_usb\n"},
        {"padconfig=pad_u", nullptr}, // nothing whole: nothing to write back
    };
    for (const Case& c : cases) {
        const std::string text = c.text;
        const std::string path = WriteIni("torn.ini", text);
        {
            IniFile ini;
            ASSERT_EQ(ini.Load(path), kIniDone) << c.text;
            int32_t v = -1;
            const bool cut = text.back() != '\n';
            EXPECT_EQ(ini.GetValue("Brakmoor", "padconfig", 0, &v), cut ? kIniNoEntry : kIniValueNoDigit)
                << c.text;
            EXPECT_EQ(v, 0) << c.text;
            // Only the first two cases set a value. The last one sets nothing, so the object ends
            // with no entries and must leave the file's text alone.
            if (cut && c.rewritten != nullptr) ini.SetValue("Brakmoor", "padconfig", "0");
        }
        EXPECT_EQ(ReadText(path), c.rewritten != nullptr ? c.rewritten : c.text) << c.text;
    }
}
