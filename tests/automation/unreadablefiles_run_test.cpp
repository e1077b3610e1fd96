// Runs in which every file the game reads is there but cannot be opened (mode 000, for a user without
// the rights that override file modes): each file a normal run of the same script opens is named on the
// debug log by a line saying it cannot be opened (one each time the game tries it, a few at most) and by
// no other line, and the run ends well.
//
// The files a normal run opens are collected by the kernel's file events (inotify) on a program folder of
// the test's own (the program and the build's data files hard-linked) and on the run's own home. The
// unreadable run replaces each of them by a file of the same size and mode 000 and runs without the
// override rights (the test may run as root, whom a file's mode does not stop). A file read only after
// another one was read (a replacement picture once its archive is loaded, a handheld image once the save
// opens its list, a place the story reaches only once a cutscene has played out) is not reached when that
// one is refused: a further run makes only the files the runs before did not name unreadable, until a run
// names none of them.
#include "Advertise/bitmaptext.h"
#include "Advertise/debugselect.h"
#include "Advertise/emblems.h"
#include "Advertise/frontend.h"
#include "Advertise/gamestatus.h"
#include "Advertise/instructions.h"
#include "Advertise/menuquery.h"
#include "Advertise/menutextures.h"
#include "Advertise/mission.h"
#include "Advertise/missioncard.h"
#include "Advertise/pausemap.h"
#include "Advertise/pausemenu.h"
#include "Advertise/pauseoptions.h"
#include "Advertise/results.h"
#include "Advertise/savedata.h"
#include "Advertise/stageui.h"
#include "Advertise/storyend.h"
#include "Advertise/storysummary.h"
#include "Advertise/titlecard.h"
#include "Advertise/titlemode.h"
#include "bosses/finalbattle.h"
#include "collection/TAdvertiseCtrl.h"
#include "collection/TTamblitCtrl.h"
#include "collection/staffroll.h"
#include "content/testlevel.h"
#include "event/event.h"
#include "fields/city/citypeople.h"
#include "fields/jungle/jdpeople.h"
#include "fields/past/pastpeople.h"
#include "gamestate.h"
#include "garden/garden.h"
#include "garden/gardenstage.h"
#include "garden/message.h"
#include "garden/pomiart.h"
#include "music.h"
#include "objects/storysequence.h"
#include "orv/AppMain.h"
#include "orv/ConfigManager.h"
#include "orv/MoviePlayer.h"
#include "pad.h"
#include "player/player.h"
#include "programrun.h"
#include "prs.h"
#include "render/LogoSequence.h"
#include "render/texlist.h"
#include "render/tippictures.h"
#include "sebank.h"
#include "stageharness.h"
#include "task.h"
#include "testpaths.h"
#include "vy/vy_direct3d_texture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <linux/capability.h>
#include <map>
#include <poll.h>
#include <set>
#include <sstream>
#include <string>
#include <sys/inotify.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <tuple>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Drops the rights that let a process open a file its mode forbids, from this process and from every
// program it starts (bounding and inheritable sets too, which a program run as root gets back from).
// Without them (an ordinary user) there is nothing to drop.
void DropOverrideRights() {
    for (const int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH})
        ::prctl(PR_CAPBSET_DROP, cap, 0, 0, 0);
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
    if (::syscall(SYS_capget, &header, data) != 0) return;
    const uint32_t drop = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);
    for (__user_cap_data_struct& d : data) {
        d.effective &= ~drop;
        d.permitted &= ~drop;
        d.inheritable &= ~drop;
    }
    ::syscall(SYS_capset, &header, data);
    ::prctl(PR_CAP_AMBIENT, PR_CAP_AMBIENT_CLEAR_ALL, 0, 0, 0);
}

// The files opened for reading below the watched folders (seen as they are closed, at the latest when the
// program ends), by path relative to the folder it was watched from. Folders opened (listed) are not
// counted.
class OpenWatch {
  public:
    OpenWatch() : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {}
    ~OpenWatch() {
        if (fd_ >= 0) ::close(fd_);
    }
    bool Ready() const { return fd_ >= 0 && !overflow_; }
    // Watches `root` and every folder below it; names are reported as `prefix` + the path below root.
    void Watch(const fs::path& root, const std::string& prefix) {
        AddFolder(root, prefix);
        for (const auto& e : fs::recursive_directory_iterator(root))
            if (e.is_directory() && !e.is_symlink())
                AddFolder(e.path(), prefix + fs::relative(e.path(), root).string() + "/");
    }
    void Drain() {
        alignas(inotify_event) char buffer[1 << 16];
        for (;;) {
            const ssize_t n = ::read(fd_, buffer, sizeof buffer);
            if (n <= 0) return;
            for (ssize_t at = 0; at < n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(buffer + at);
                at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
                if ((e->mask & IN_Q_OVERFLOW) != 0) overflow_ = true;
                if ((e->mask & IN_CLOSE_NOWRITE) == 0 || (e->mask & IN_ISDIR) != 0 || e->len == 0) continue;
                const auto folder = folders_.find(e->wd);
                if (folder != folders_.end()) opened_.insert(folder->second + e->name);
            }
        }
    }
    int fd() const { return fd_; }
    const std::set<std::string>& Opened() const { return opened_; }

  private:
    void AddFolder(const fs::path& folder, const std::string& name) {
        const int wd = ::inotify_add_watch(fd_, folder.c_str(), IN_CLOSE_NOWRITE);
        if (wd >= 0) folders_[wd] = name;
    }
    int fd_;
    bool overflow_ = false;
    std::map<int, std::string> folders_;
    std::set<std::string> opened_;
};

// The settings files the game reads from its home (created here: a first run writes none of them), each
// small and well-formed, so that the normal run opens them as a player's would be.
struct HomeFile {
    const char* path; // below the run's folder
    const char* text;
};
const HomeFile kHomeFiles[] = {
    {"Valdrin/Brakmoor/config.ini", "[Config]\npadconfig=pad_us\n"},
    {"config/Valdrin/Brakmoor/registry.ini", "fog=1\n"},
    {"data/Valdrin/Brakmoor/stats.ini", "[stats]\n"},
};
// The home's folders they (and the saves) are in.
const char* const kHomeFolders[] = {"Valdrin", "config", "data"};
// The program folder's own settings files.
const char* const kProgramSettings[] = {"system_config.xml", "input_config.xml", "keycap_config.xml",
                                        "default_input_config.xml"};
// The data folders the build lays out beside the program.
const char* const kDataFolders[] = {"DLC", "Font", "SYSTEM", "Shader", "SoundData"};

// The unreadable runs of one sweep at most: each makes unreadable only the files the runs before did not
// come to, as they are read only after one of those.
constexpr int kMostRounds = 4;

// The most lines one unreadable file may get in a run: the scripts load no archive more often.
constexpr int kMostTries = 8;

// Prefixes that tell the program folder's files from the home's in the list of opened files.
constexpr const char* kProgramMark = "program:";
constexpr const char* kHomeMark = "home:";

class UnreadableFiles : public ProgramRun {
  protected:
    void SetUp() override {
        ProgramRun::SetUp();
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        const fs::path folder = fs::path(TestBuildDir()) / "testhome" / "unreadable" / name;
        const fs::path build = TestBuildDir();
        fs::remove_all(folder);
        fs::create_directories(folder);
        fs::create_hard_link(build / "brakmoor", folder / "brakmoor");
        for (const char* data : kDataFolders) {
            fs::create_directories(folder / data);
            for (const auto& e : fs::recursive_directory_iterator(build / data)) {
                const fs::path own = folder / fs::relative(e.path(), build);
                if (e.is_directory())
                    fs::create_directories(own);
                else if (e.is_regular_file())
                    fs::create_hard_link(fs::canonical(e.path()), own);
            }
        }
        for (const char* settings : kProgramSettings)
            std::ofstream(folder / settings) << "<settings/>\n";
        program_ = folder.string();
        for (const HomeFile& f : kHomeFiles) {
            fs::create_directories((fs::path(dir_) / f.path).parent_path());
            std::ofstream(fs::path(dir_) / f.path) << f.text;
        }
    }
    void TearDown() override {
        if (!program_.empty()) fs::remove_all(program_);
        ProgramRun::TearDown();
    }

    // A save of the test's fixtures as the first file.
    void WriteSave(const char* fixture) {
        const fs::path saves = fs::path(dir_) / "Valdrin" / "Brakmoor" / "SAVEDATA";
        fs::create_directories(saves);
        fs::copy_file(fs::path(TestFixturesDir()) / "saves" / fixture, saves / "Brakmoor01.wuq",
                      fs::copy_options::overwrite_existing);
    }

    // The files a run (the body, in a child process; its exit code) opens in the program folder and the
    // home.
    std::set<std::string> NormalRun(const std::function<int()>& body) {
        OpenWatch watch;
        watch.Watch(program_, kProgramMark);
        watch.Watch(dir_, kHomeMark);
        EXPECT_TRUE(watch.Ready());
        const pid_t child = ::fork();
        if (child == 0) ::_exit(body());
        const int code = Await(child, &watch);
        EXPECT_TRUE(watch.Ready()) << "file events were lost";
        EXPECT_EQ(code, 0) << Read("err.txt");
        std::istringstream log(Read("out.txt") + Read("err.txt"));
        normalLines_.clear();
        for (std::string line; std::getline(log, line);)
            normalLines_.insert(line);
        std::set<std::string> opened;
        for (const std::string& name : watch.Opened())
            if (IsGameFile(name)) opened.insert(name);
        return opened;
    }

    // A run (the body, in a child process) without the override rights with the given files (names as
    // NormalRun gives them) made unreadable, the others as they are; its exit code.
    int UnreadableRun(const std::function<int()>& body, const std::set<std::string>& unreadable) {
        for (const std::string& name : unreadable) {
            const fs::path file = OnDisk(name);
            const uintmax_t size = fs::file_size(file);
            if (Linked(name)) {
                // The folder's file is a link to the build's: a stand-in of its size takes its place.
                fs::remove(file);
                std::ofstream(file, std::ios::binary).close();
                fs::resize_file(file, size);
            }
            fs::permissions(file, fs::perms::none);
        }
        const pid_t child = ::fork();
        if (child == 0) {
            DropOverrideRights();
            // The rights are gone only if a file of mode 000 stays closed.
            const std::string probe = dir_ + "/probe";
            std::ofstream(probe).close();
            fs::permissions(probe, fs::perms::none);
            const int fd = ::open(probe.c_str(), O_RDONLY);
            if (fd >= 0) ::_exit(125);
            ::_exit(body());
        }
        const int code = Await(child, nullptr);
        for (const std::string& name : unreadable) {
            const fs::path file = OnDisk(name);
            if (Linked(name)) {
                fs::remove(file);
                fs::create_hard_link(fs::canonical(fs::path(TestBuildDir()) / Below(name)), file);
            } else if (fs::exists(file)) {
                fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
            }
        }
        return code;
    }

    // Checks the unreadable run's log for each of `tried`: the lines that name it (but for lines the normal
    // run has too, as a load's own trace line) say it cannot be opened, and there are at most `mostTries`
    // (one each time the game tries it; a file tried each frame would give hundreds). The files no line
    // names are returned (the run did not come to them).
    std::set<std::string> CheckLog(const std::set<std::string>& tried, const std::string& text,
                                   int mostTries) {
        std::vector<std::string> lines;
        std::istringstream log(text);
        for (std::string line; std::getline(log, line);)
            lines.push_back(line);
        std::set<std::string> unnamed;
        for (const std::string& name : tried) {
            const std::string below = Below(name);
            const std::string file = fs::path(below).filename().string();
            int said = 0, other = 0;
            std::string others;
            for (const std::string& line : lines) {
                if (line.find(below) != std::string::npos &&
                    line.find("cannot be opened") != std::string::npos)
                    ++said;
                else if (Names(line, file) && normalLines_.count(line) == 0 && !RefusesNamesake(line, file)) {
                    ++other;
                    others += "\n    " + line;
                }
            }
            if (said == 0 && other == 0) {
                unnamed.insert(name);
                continue;
            }
            EXPECT_GE(said, 1) << below << others;
            EXPECT_EQ(other, 0) << below << " is named by another line too:" << others;
            EXPECT_LE(said, mostTries) << below << " is tried again and again";
        }
        return unnamed;
    }

    // The normal run and the unreadable ones of a body whose log goes to out.txt and err.txt, each file
    // named at most `mostTries` times.
    void Sweep(const std::function<int()>& body, int mostTries) {
        KeepHome();
        const std::set<std::string> opened = NormalRun(body);
        swept_ = opened;
        ASSERT_GT(opened.size(), 20u);
        std::set<std::string> left = opened;
        for (int round = 0; round < kMostRounds && !left.empty(); ++round) {
            RestoreHome();
            EXPECT_EQ(UnreadableRun(body, left), 0) << Read("err.txt");
            const std::set<std::string> unnamed =
                CheckLog(left, Read("out.txt") + Read("err.txt"), mostTries);
            // A round that names none of them reaches none of them.
            if (unnamed.size() == left.size()) break;
            left = unnamed;
        }
        for (const std::string& name : left)
            ADD_FAILURE() << Below(name) << " is refused without a line";
    }
    // The same for a whole-program run of a script.
    void Sweep(const std::string& env, int frames) {
        Sweep([&] { return Run(env, frames); }, kMostTries);
    }

    // The files the last sweep's normal run opened.
    std::set<std::string> swept_;

  private:
    // The lines of the normal run's log.
    std::set<std::string> normalLines_;
    // The home's settings and saves as the sweep found them, by path below the home.
    std::map<std::string, std::string> home_;

    // The folders of the home the game keeps its settings and saves in.
    std::vector<fs::path> HomeFolders() const {
        std::vector<fs::path> folders;
        for (const char* top : kHomeFolders)
            if (fs::is_directory(fs::path(dir_) / top)) folders.push_back(fs::path(dir_) / top);
        return folders;
    }
    void KeepHome() {
        home_.clear();
        for (const fs::path& folder : HomeFolders())
            for (const auto& e : fs::recursive_directory_iterator(folder))
                if (e.is_regular_file()) {
                    std::ifstream in(e.path(), std::ios::binary);
                    std::stringstream bytes;
                    bytes << in.rdbuf();
                    home_[fs::relative(e.path(), dir_).string()] = bytes.str();
                }
    }
    // Every run starts from the same home: a file the run before made (a new save) is removed and the
    // ones it rewrote get their old text back.
    void RestoreHome() {
        std::vector<fs::path> made;
        for (const fs::path& folder : HomeFolders())
            for (const auto& e : fs::recursive_directory_iterator(folder))
                if (e.is_regular_file() && home_.count(fs::relative(e.path(), dir_).string()) == 0)
                    made.push_back(e.path());
        for (const fs::path& file : made)
            fs::remove(file);
        for (const auto& [below, bytes] : home_) {
            fs::create_directories((fs::path(dir_) / below).parent_path());
            std::ofstream(fs::path(dir_) / below, std::ios::binary | std::ios::trunc) << bytes;
        }
    }

    // Waits for the child, draining the file events meanwhile; its exit code.
    int Await(pid_t child, OpenWatch* watch) {
        int status = 0;
        for (;;) {
            if (watch != nullptr) {
                pollfd p{watch->fd(), POLLIN, 0};
                ::poll(&p, 1, 20);
                watch->Drain();
            } else {
                ::usleep(20000);
            }
            const pid_t done = ::waitpid(child, &status, WNOHANG);
            if (done == child) break;
            if (done < 0 && errno != EINTR) return -1;
        }
        if (watch != nullptr) watch->Drain();
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    static std::string Below(const std::string& name) { return name.substr(name.find(':') + 1); }
    fs::path OnDisk(const std::string& name) const {
        return name.rfind(kProgramMark, 0) == 0 ? fs::path(program_) / Below(name)
                                                : fs::path(dir_) / Below(name);
    }
    // A data file of the program folder, linked to the build's (the settings files are the test's own).
    static bool Linked(const std::string& name) {
        if (name.rfind(kProgramMark, 0) != 0) return false;
        const std::string top = Below(name).substr(0, Below(name).find('/'));
        return std::find(std::begin(kDataFolders), std::end(kDataFolders), top) != std::end(kDataFolders);
    }
    // The game's own files: the program folder's data and settings, the home's settings and saves (not
    // the test's pad script, trace and logs, nor the lock file).
    bool IsGameFile(const std::string& name) const {
        if (name.rfind(kProgramMark, 0) == 0) return name != std::string(kProgramMark) + "brakmoor";
        const std::string below = name.substr(std::string(kHomeMark).size());
        if (below.find('/') == std::string::npos) return false;
        return fs::is_regular_file(fs::path(dir_) / below);
    }
    // A refusal of another folder's file of the same name (the voice folders of the two languages hold the
    // same names): a "cannot be opened" line whose path ends in the name after a folder.
    static bool RefusesNamesake(const std::string& line, const std::string& file) {
        if (line.find("cannot be opened") == std::string::npos) return false;
        return line.find("/" + file + " ") != std::string::npos ||
               line.find("\\" + file + " ") != std::string::npos;
    }
    // The line names the file: its name (case ignored), or its name without extension as a word (a texture
    // archive is named so).
    static bool Names(const std::string& line, const std::string& file) {
        std::string low = line, name = file;
        std::transform(low.begin(), low.end(), low.begin(), ::tolower);
        std::transform(name.begin(), name.end(), name.begin(), ::tolower);
        const auto word = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
        for (size_t at = low.find(name); at != std::string::npos; at = low.find(name, at + 1))
            if (at == 0 || !word(low[at - 1])) return true;
        const std::string stem = name.substr(0, name.find_last_of('.'));
        for (size_t at = low.find(stem); at != std::string::npos; at = low.find(stem, at + 1)) {
            const size_t end = at + stem.size();
            // A word of its own, not a folder of a path nor a file of that name with another extension.
            const bool before = at == 0 || (!word(low[at - 1]) && low[at - 1] != '/' && low[at - 1] != '\\');
            const bool after = end == low.size() || (!word(low[end]) && low[end] != '.' && low[end] != '/');
            if (before && after) return true;
        }
        return false;
    }
};

// Game-side pad bits (hex in the script).
constexpr uint32_t kStart = 0x8, kDecide = 0x4, kDown = 0x20, kRight = 0x80, kUnreadablefilesRunNone = 0;

std::string UnreadablefilesRunScript(const std::vector<std::pair<int, uint32_t>>& presses, int* frames) {
    std::string script = "# presses after waits\n";
    *frames = 0;
    for (const auto& [wait, button] : presses) {
        char line[48];
        std::snprintf(line, sizeof line, "%d 0\n1 %x\n", wait, button);
        script += line;
        *frames += wait + 1;
    }
    script += "200 0\n";
    *frames += 200;
    return script;
}

// The start-up logos (kept, as no other sweep has them), the title, the file select with a save, the main
// menu and the trial submenu to the collection's list and its first title.
TEST_F(UnreadableFiles, TheFrontEndNamesEachFileItCannotOpen) {
    WriteSave("open.wuq");
    int frames = 0;
    Write("pads.txt", UnreadablefilesRunScript({{230, kStart},
                                                {60, kDecide},
                                                {60, kDecide},
                                                {90, kDecide},
                                                {90, kDown},
                                                {30, kDecide},
                                                {60, kDown},
                                                {10, kDown},
                                                {10, kDown},
                                                {10, kDecide},
                                                {700, kDecide},
                                                {200, kDecide},
                                                {120, kStart}},
                                               &frames));
    Sweep("BRAKMOOR_SKIP_LOGOS= BRAKMOOR_PADS='" + dir_ + "/pads.txt'", frames);
}

// The same in Japanese (the locale setting of the registry file), whose menus, title and logos have
// pictures of their own.
TEST_F(UnreadableFiles, TheFrontEndInJapaneseNamesEachFileItCannotOpen) {
    WriteSave("open.wuq");
    std::ofstream(fs::path(dir_) / "config/Valdrin/Brakmoor/registry.ini") << "[Brakmoor]\nlocale=1041\n";
    int frames = 0;
    Write("pads.txt", UnreadablefilesRunScript({{230, kStart},
                                                {60, kDecide},
                                                {60, kDecide},
                                                {90, kDecide},
                                                {90, kDown},
                                                {30, kDecide},
                                                {60, kDown},
                                                {10, kDown},
                                                {10, kDown},
                                                {10, kDecide},
                                                {700, kDecide},
                                                {200, kDecide},
                                                {120, kStart}},
                                               &frames));
    Sweep("BRAKMOOR_SKIP_LOGOS= BRAKMOOR_PADS='" + dir_ + "/pads.txt'", frames);
}

// A new file's story start: the character select's popup starts the story, into the opening field,
// played past its first frames.
TEST_F(UnreadableFiles, ANewFilesStoryStartNamesEachFileItCannotOpen) {
    int frames = 0;
    Write("pads.txt", UnreadablefilesRunScript({{230, kStart},
                                                {60, kDecide},
                                                {100, kDecide},
                                                {100, kDecide},
                                                {150, kDecide},
                                                {20, kDecide},
                                                {300, kUnreadablefilesRunNone}},
                                               &frames));
    Sweep("BRAKMOOR_PADS='" + dir_ + "/pads.txt'", frames);
}

// The other characters' story starts from a file with every character open: the character select's
// marker stepped round to the character, the popup's first answer, into the character's first place.
class UnreadableStoryStarts : public UnreadableFiles, public ::testing::WithParamInterface<int> {};

TEST_P(UnreadableStoryStarts, NameEachFileTheyCannotOpen) {
    WriteSave("open.wuq");
    std::vector<std::pair<int, uint32_t>> presses = {{230, kStart}, {60, kDecide},
                                                     {60, kDecide}, {90, kDecide},
                                                     {90, kDecide}, {40, kUnreadablefilesRunNone}};
    for (int step = 0; step < GetParam(); ++step)
        presses.push_back({30, kRight});
    presses.insert(presses.end(), {{60, kDecide}, {20, kDecide}, {300, kUnreadablefilesRunNone}});
    int frames = 0;
    Write("pads.txt", UnreadablefilesRunScript(presses, &frames));
    Sweep("BRAKMOOR_PADS='" + dir_ + "/pads.txt'", frames);
}

// Kipo, Brudo, Lirra, Dunmo and Q408, each that many steps round from Torvo.
INSTANTIATE_TEST_SUITE_P(OtherCharacters, UnreadableStoryStarts, ::testing::Range(1, 6));

// The staff roll of HELP & OPTIONS (its third item), run a while.
TEST_F(UnreadableFiles, TheStaffRollNamesEachFileItCannotOpen) {
    int frames = 0;
    Write("pads.txt", UnreadablefilesRunScript({{230, kStart},
                                                {60, kDecide},
                                                {100, kDown},
                                                {10, kDecide},
                                                {60, kDown},
                                                {10, kDown},
                                                {10, kDecide},
                                                {100, kUnreadablefilesRunNone}},
                                               &frames));
    Sweep("BRAKMOOR_PADS='" + dir_ + "/pads.txt'", frames);
}

// A file whose stories are all cleared: the main menu's MISSION, the first mission of the select started
// and played a while.
TEST_F(UnreadableFiles, AMissionStartNamesEachFileItCannotOpen) {
    WriteSave("open.wuq");
    int frames = 0;
    Write("pads.txt", UnreadablefilesRunScript({{230, kStart},
                                                {60, kDecide},
                                                {60, kDecide},
                                                {90, kDecide},
                                                {90, kDown},
                                                {10, kDown},
                                                {10, kDecide},
                                                {120, kDecide},
                                                {120, kDecide},
                                                {120, kDecide},
                                                {120, kDecide},
                                                {100, kUnreadablefilesRunNone}},
                                               &frames));
    Sweep("BRAKMOOR_PADS='" + dir_ + "/pads.txt'", frames);
}

// The same file: story, the first character and the popup's third answer, his ending with its pictures
// and staff roll.
TEST_F(UnreadableFiles, AnEndingNamesEachFileItCannotOpen) {
    WriteSave("open.wuq");
    int frames = 0;
    Write("pads.txt", UnreadablefilesRunScript({{230, kStart},
                                                {60, kDecide},
                                                {60, kDecide},
                                                {90, kDecide},
                                                {90, kDecide},
                                                {150, kDecide},
                                                {60, kRight},
                                                {20, kRight},
                                                {20, kDecide},
                                                {300, kUnreadablefilesRunNone}},
                                               &frames));
    Sweep("BRAKMOOR_PADS='" + dir_ + "/pads.txt'", frames);
}

// A music track found in neither of its folders is said too (the file layer leaves a missing file to its
// caller): the press-start screen's track, gone from the program folder, is named as the screen asks for
// it.
TEST_F(UnreadableFiles, AMissingMusicTrackIsNamed) {
    fs::remove(fs::path(program_) / "SoundData/BGM/WMA/title2.adx");
    Write("pads.txt", "# no input\n");
    ASSERT_EQ(Run("BRAKMOOR_PADS='" + dir_ + "/pads.txt'", 300), 0) << Read("err.txt");
    std::istringstream log(Read("out.txt") + Read("err.txt"));
    int said = 0;
    for (std::string line; std::getline(log, line);)
        said += line.find("\\title2.adx: the music track is not there") != std::string::npos;
    EXPECT_EQ(said, 1) << Read("err.txt");
}

// The debug stage select into level 1's first act, played a while, then quit from the pause menu into
// the next stage.
TEST_F(UnreadableFiles, AStageNamesEachFileItCannotOpen) {
    Write("pads.txt", "80 0\n1 20\n10 0\n1 8\n300 0\n1 8\n20 0\n1 20\n10 0\n1 20\n10 0\n1 4\n40 0\n1 40\n20 "
                      "0\n1 4\n200 0\n");
    Sweep("BRAKMOOR_START_MODE=3 BRAKMOOR_PADS='" + dir_ + "/pads.txt'", 800);
}

// Every entry of the debug stage select in one process (the stage harness, booted from the build's
// folder, then playing from the test's own): each stage is entered, played past its title card and
// left (about 570 files; a longer play reads a few more).
constexpr int32_t kEntryFrames = 150;

int PlayEveryEntry(const std::string& folder, const std::string& log) {
    const int fd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0 || ::dup2(fd, 2) < 0) return 126;
    { stageharness::Stage boot(stageharness::StageSetup{}); }
    fs::current_path(folder);
    for (int32_t entry = 0; entry < kDebugStageCount; ++entry) {
        const DebugStageEntry& e = GetDebugStageEntry(entry);
        stageharness::Stage stage(stageharness::StageSetup{.level = e.level, .act = e.act});
        if (!stage.Ready()) return 1;
        stage.Step(kEntryFrames);
    }
    // The child ends without the harness's shut-down: the private folder it made for the run (its
    // documents folder's parent) goes here.
    const char* home = std::getenv("BRAKMOOR_HOME");
    const fs::path run = home != nullptr ? fs::path(home).parent_path() : fs::path();
    if (run.string().rfind("/tmp/brakmoor-stage-", 0) == 0) fs::remove_all(run);
    return 0;
}

TEST_F(UnreadableFiles, EveryStageOfTheSelectNamesEachFileItCannotOpen) {
    Sweep([&] { return PlayEveryEntry(program_, dir_ + "/err.txt"); }, kMostTries * kDebugStageCount);
}

// A stage cleared: the test level's goal and its result screen's tally to the stage's end. A run that
// cannot read the level's layout has no goal; the run that clears leaves a mark.
constexpr int32_t kClearFrames = 1200;
constexpr int32_t kTallyFrames = 2600;

int ClearAStage(const std::string& folder, const std::string& log, const std::string& mark) {
    const int fd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0 || ::dup2(fd, 2) < 0) return 126;
    { stageharness::Stage boot(stageharness::StageSetup{}); }
    fs::current_path(folder);
    stageharness::Stage stage(stageharness::StageSetup{.level = kTestLevel});
    if (!stage.Ready()) return 1;
    for (int32_t frames = 0; frames < kClearFrames && GetResultScreenState() <= 0; ++frames)
        stage.Step(1);
    if (GetResultScreenState() > 0) {
        for (int32_t frames = 0; frames < kTallyFrames && GetResultScreenState() != -1; ++frames)
            stage.Step(1);
        if (GetResultScreenState() == -1) std::ofstream(mark) << "cleared\n";
    }
    const char* home = std::getenv("BRAKMOOR_HOME");
    const fs::path run = home != nullptr ? fs::path(home).parent_path() : fs::path();
    if (run.string().rfind("/tmp/brakmoor-stage-", 0) == 0) fs::remove_all(run);
    return 0;
}

TEST_F(UnreadableFiles, AStagesResultScreenNamesEachFileItCannotOpen) {
    const std::string mark = dir_ + "/cleared.txt";
    Sweep([&] { return ClearAStage(program_, dir_ + "/err.txt", mark); }, kMostTries);
    EXPECT_TRUE(fs::exists(mark)) << "the readable run clears the stage and ends its result screen";
}

// Mission play on every mission layout the content has, as its character (its camera, object and
// parameter files, and the character's own model and sound files), then the garden's other places: the
// going-out menu, the market and the stadium's entrance, each asked for as the garden's own doors ask;
// and two cutscenes played in their field.
struct MissionEntry {
    int32_t level, act, character;
};
// Every mission layout of the program folder ("SetMi" level, act and the character's suffix).
std::vector<MissionEntry> MissionLayouts(const fs::path& folder) {
    static const char* const kSuffixes[] = {"TO", "GR", "KI", "BR", "OA", "LI", "QF", "DU"};
    std::vector<MissionEntry> missions;
    for (const auto& e : fs::directory_iterator(folder / "SYSTEM")) {
        const std::string name = e.path().filename().string();
        if (name.size() != 15 || name.rfind("SetMi", 0) != 0 || name.substr(11) != ".bin") continue;
        for (int32_t c = 0; c < static_cast<int32_t>(std::size(kSuffixes)); ++c)
            if (name.compare(9, 2, kSuffixes[c]) == 0)
                missions.push_back({std::stoi(name.substr(5, 2)), std::stoi(name.substr(7, 2)), c});
    }
    std::sort(missions.begin(), missions.end(), [](const MissionEntry& a, const MissionEntry& b) {
        return std::tie(a.level, a.act, a.character) < std::tie(b.level, b.act, b.character);
    });
    return missions;
}
constexpr size_t kLeastMissions = 20;
constexpr int32_t kUnreadablefilesRunMissionMode = 10;
constexpr int32_t kMissionFrames = 160;
constexpr int32_t kGardenLevel = 39;
constexpr int32_t kPlaceFrames = 150;
constexpr int32_t kOtherPlaces[] = {kGardenStageOdekake, kGardenStageMarket, kGardenStageEntrance};
// Two cutscenes with texture archives of their own, in the field they play in, for a while each.
struct Cutscene {
    int32_t level, act, event;
};
constexpr Cutscene kCutscenes[] = {{34, 0, 0x085}, {34, 1, 0x08F}};
constexpr int32_t kUnreadablefilesRunBrudo = 3;
constexpr int32_t kCutsceneFrames = 200;

int PlayMissionsAndPlaces(const std::string& folder, const std::string& log) {
    const int fd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0 || ::dup2(fd, 2) < 0) return 126;
    { stageharness::Stage boot(stageharness::StageSetup{}); }
    fs::current_path(folder);
    for (const MissionEntry& m : MissionLayouts(folder)) {
        stageharness::Stage stage(stageharness::StageSetup{.level = m.level,
                                                           .act = m.act,
                                                           .character = m.character,
                                                           .mode = kUnreadablefilesRunMissionMode});
        if (!stage.Ready()) return 1;
        stage.Step(kMissionFrames);
    }
    for (const Cutscene& c : kCutscenes) {
        stageharness::Stage field(
            stageharness::StageSetup{.level = c.level, .act = c.act, .character = kUnreadablefilesRunBrudo});
        if (!field.Ready()) return 1;
        field.Step(kPlaceFrames);
        EV_Load(c.event);
        EV_Start();
        field.Step(kCutsceneFrames);
    }
    {
        stageharness::Stage garden(stageharness::StageSetup{.level = kGardenLevel});
        if (!garden.Ready()) return 1;
        garden.Step(kPlaceFrames);
        for (const int32_t place : kOtherPlaces) {
            al_requeststage(place);
            garden.Step(kPlaceFrames);
            if (al_getstage() != place) return 2;
        }
    }
    const char* home = std::getenv("BRAKMOOR_HOME");
    const fs::path run = home != nullptr ? fs::path(home).parent_path() : fs::path();
    if (run.string().rfind("/tmp/brakmoor-stage-", 0) == 0) fs::remove_all(run);
    return 0;
}

TEST_F(UnreadableFiles, MissionsCutscenesAndTheGardensOtherPlacesNameEachFileTheyCannotOpen) {
    const size_t missions = MissionLayouts(program_).size();
    ASSERT_GE(missions, kLeastMissions);
    // Each stage and place loads its archives anew.
    const int kLoads = static_cast<int>(missions + std::size(kCutscenes) + 1 + std::size(kOtherPlaces));
    Sweep([&] { return PlayMissionsAndPlaces(program_, dir_ + "/err.txt"); }, kMostTries * kLoads);
}

// Every cutscene's texture archives, every voice clip of both languages, every title card, every
// sound-effect bank, every music track and every movie, each asked for as the game asks for it (an event's
// lists as its load does, a clip and a track through the music task's requests, a bank by its table row, a
// movie through its playlist), on level 1's first act.
constexpr int32_t kVoiceClips = 2047; // the voice folders' numbers run 0000 to 2046
constexpr int32_t kMovies = 9;
constexpr int32_t kBankRows = 123; // the bank table's rows 0 to 122
constexpr int32_t kCardCharacters[] = {0, 2, 3, 5, 6, 7};
constexpr int32_t kLastCardLevel = 42;
constexpr int32_t kMostCardFrames = 300; // a card shows 254 frames at most

int LoadEveryCutsceneVoiceTrackAndMovie(const std::string& folder, const std::string& log) {
    const int fd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0 || ::dup2(fd, 2) < 0) return 126;
    { stageharness::Stage boot(stageharness::StageSetup{}); }
    fs::current_path(folder);
    stageharness::Stage stage(stageharness::StageSetup{.level = 1});
    if (!stage.Ready()) return 1;
    stage.Step(2);
    for (const EventHeader* header : EventTable) {
        if (header == nullptr || header->texlists == nullptr) continue;
        EV_LoadPvm(header->texlists);
        EV_ReleasePvm(header->texlists);
        stage.Step(1);
    }
    // Both voice languages' clips.
    const int32_t language = GetVoiceLanguage();
    for (const int32_t voices : {language, 1 - language}) {
        SetVoiceLanguage(voices);
        for (int32_t clip = 0; clip < kVoiceClips; ++clip) {
            PlayVoice(clip);
            stage.Step(1);
        }
        StopVoice();
    }
    SetVoiceLanguage(language);
    // Every row of the sound-effect bank table, the cutscenes' banks among them.
    for (int32_t row = 0; row < kBankRows; ++row) {
        LoadSEBank(row);
        stage.Step(1);
    }
    for (int32_t track = 0; !MusicTrackPath(track).empty(); ++track) {
        SetBGM(track);
        stage.Step(1);
    }
    StopBGM();
    // Every title card: each character's action stages, the fields and the sub-games, in both of the
    // cards' languages (Japanese, and the "_e" pictures of every other). A card stops the music task, so
    // the cards come after the tracks.
    GameStateWords& state = GetGameState();
    const GameStateWords kept = state;
    const auto keptLanguage = GetScreenSettings().language;
    for (const int32_t text : {0, 1}) {
        GetScreenSettings().language = text;
        for (const int32_t character : kCardCharacters)
            for (int32_t level = 0; level <= kLastCardLevel; ++level) {
                state.level = level;
                state.character = character;
                if (StartStageTitleCard(0) != 0) continue;
                for (int32_t shown = 0; shown < kMostCardFrames && UpdateStageTitleCard(0) == 0; ++shown) {
                }
            }
    }
    GetScreenSettings().language = keptLanguage;
    state = kept;
    stage.Step(1);
    for (int32_t movie = 0; movie < kMovies; ++movie)
        PlayMoviePlaylist(movie);
    // The opening movie of the other text language.
    GetScreenSettings().language = keptLanguage == 0 ? 1 : 0;
    PlayMoviePlaylist(0);
    GetScreenSettings().language = keptLanguage;
    stage.Step(1);
    const char* home = std::getenv("BRAKMOOR_HOME");
    const fs::path run = home != nullptr ? fs::path(home).parent_path() : fs::path();
    if (run.string().rfind("/tmp/brakmoor-stage-", 0) == 0) fs::remove_all(run);
    return 0;
}

TEST_F(UnreadableFiles, EveryCutsceneVoiceTrackAndMovieNamesEachFileItCannotOpen) {
    // An archive that several cutscenes share (a character's textures) is asked for by each of them.
    const int loads =
        static_cast<int>(std::count_if(EventTable.begin(), EventTable.end(), [](const EventHeader* h) {
            return h != nullptr && h->texlists != nullptr;
        }));
    Sweep([&] { return LoadEveryCutsceneVoiceTrackAndMovie(program_, dir_ + "/err.txt"); },
          kMostTries * loads);
    // The route reached what it asks for: voices, tracks and movies among the files swept.
    const auto count = [&](const char* part) {
        return std::count_if(swept_.begin(), swept_.end(),
                             [&](const std::string& name) { return name.find(part) != std::string::npos; });
    };
    EXPECT_GT(count("/VOICE_US/"), 1000) << "voice clips";
    EXPECT_GT(count("/VOICE_JP/"), 1000) << "the other language's voice clips";
    EXPECT_GE(count("/SE/E_"), 45) << "cutscene sound banks";
    EXPECT_GE(count("_stage"), 70) << "title cards";
    EXPECT_GT(count("/BGM/"), 100) << "music tracks";
    EXPECT_GE(count(".sfd"), 10) << "movies";
    EXPECT_GT(count(".PVM"), 50) << "cutscene archives";
}

// Every mission card of both of the cards' languages, each asked for as the result screen asks for the
// next one (the character's emblems of the level won up to the card's task), then the instruction screen
// of each story in every text language and each character's ending with its pictures.
constexpr int32_t kCardCharacterIds[] = {0, 2, 3, 5, 6, 7};
constexpr int32_t kLastCardStage = 14;
constexpr int32_t kMissionCards = 51;
constexpr int32_t kCardLevel = 6; // the card task's level
constexpr int32_t kTextLanguages = 5;
constexpr int32_t kHandheldTitles = 12;
constexpr int32_t kAllTextLanguages = 6; // and Italian, which has pictures of its own
constexpr int32_t kViewOnly = 2;
constexpr int32_t kScreenFrames = 3;

struct ActEntry {
    int32_t level, act, character;
};
constexpr int32_t kActFrames = 150; // past the title card and the load
// The sub-games' and a boss's result screens.
constexpr ActEntry kResultScreens[] = {{35, 0, 0}, {36, 0, 0}, {38, 0, 0}, {15, 0, 0}};
constexpr int32_t kResultFrames = 30;

// Each stage of `rows` entered and its result screen shown, in Japanese and in English; the text language
// is `keptLanguage` again after. False, at once, when a stage does not start.
template <size_t N> bool ShowResultScreens(const ActEntry (&rows)[N], int32_t keptLanguage) {
    for (const int32_t text : {0, 1})
        for (const ActEntry& r : rows) {
            stageharness::Stage stage(stageharness::StageSetup{.level = r.level, .act = r.act});
            if (!stage.Ready()) return false;
            GetScreenSettings().language = text;
            stage.Step(kActFrames);
            CreateResultTask();
            stage.Step(kResultFrames);
        }
    GetScreenSettings().language = keptLanguage;
    return true;
}

// Ends the card task, which releases the card's picture.
void EndMissionCard(stageharness::Stage& stage) {
    for (Task* t = FirstTaskOfLevel(kCardLevel); t != nullptr; t = t->next)
        if (t->exec == MissionCardExec) DestroyTask(t);
    stage.Step(1);
}

int LoadEveryCardInstructionAndEnding(const std::string& folder, const std::string& log) {
    const int fd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0 || ::dup2(fd, 2) < 0) return 126;
    { stageharness::Stage boot(stageharness::StageSetup{}); }
    fs::current_path(folder);
    const auto keptLanguage = GetScreenSettings().language;
    {
        stageharness::Stage stage(stageharness::StageSetup{.level = 1});
        if (!stage.Ready()) return 1;
        stage.Step(2);
        GameStateWords& state = GetGameState();
        const GameStateWords kept = state;
        const SaveData keptSave = GetSaveData();
        for (const int32_t text : {0, 1}) {
            GetScreenSettings().language = text;
            std::set<int32_t> shown;
            for (const int32_t character : kCardCharacterIds)
                for (int32_t level = 1; level <= kLastCardStage; ++level)
                    // No emblem won, the second slot's, the first slot's.
                    for (const int32_t won : {-1, 2, 1}) {
                        GetSaveData() = keptSave;
                        if (won >= 0) SetEmblemWon(GetSaveData(), character, level, won);
                        const int32_t card = GetMissionCardIndex(character, level);
                        if (card < 0 || !shown.insert(card).second) continue;
                        state.level = level;
                        state.character = character;
                        ShowResultMissionCard();
                        EndMissionCard(stage);
                    }
            if (static_cast<int32_t>(shown.size()) != kMissionCards) return 3;
            // The card viewer of the mission menu.
            OpenMissionCardViewer();
            UpdateMissionCardViewer();
            CloseMissionCardViewer();
        }
        GetSaveData() = keptSave;
        state = kept;
        GetScreenSettings().language = keptLanguage;
    }
    // The result screens of the sub-games and of a boss fought from the select, in both of their
    // languages.
    if (!ShowResultScreens(kResultScreens, keptLanguage)) return 1;
    // The handheld collection's title images of both lists and its menus' lists of every text language,
    // as the collection loads them.
    const int32_t keptFramework = FrameworkTextLanguage;
    for (int32_t text = 0; text < kTextLanguages; ++text) {
        FrameworkTextLanguage = text;
        LoadYJTexList();
        ReleaseYJTexList();
        LoadPauseMenuTexList();
        ReleasePauseMenuTexList();
        if (text > 1 || !AllocPrsBuffer()) continue;
        for (int32_t title = 0; title < kHandheldTitles; ++title)
            if (const char* image = GetTitleImageName(title)) LoadPrsFile(image, nullptr);
        FreePrsBuffer();
    }
    FrameworkTextLanguage = keptFramework;
    // The warning screen of the start-up logos and the tip screen's pictures of every text language.
    for (int32_t text = 0; text < kAllTextLanguages; ++text) {
        GetScreenSettings().language = text;
        delete LoadWarningScreen();
        LoadTipPictures();
        FreeTipPictures();
    }
    GetScreenSettings().language = keptLanguage;
    // The instruction screens and the endings start anew (heap and tasks).
    const uint8_t keptStory = MenuCharacterIndex;
    for (int32_t text = 0; text < kAllTextLanguages; ++text) {
        GetScreenSettings().language = text;
        for (int32_t story = 0; story < kInstructionStories; ++story) {
            MenuCharacterIndex = static_cast<uint8_t>(story);
            InstructionScreenInit();
            for (int32_t frame = 0; frame < kScreenFrames; ++frame)
                InstructionScreenStep(kViewOnly);
            InstructionScreenRelease();
        }
    }
    GetScreenSettings().language = keptLanguage;
    for (int32_t story = 0; story < kStoryEndCharacters; ++story) {
        MenuCharacterIndex = static_cast<uint8_t>(story);
        StoryEndScreenInit();
        for (int32_t frame = 0; frame < kScreenFrames; ++frame)
            StoryEndScreenStep();
    }
    MenuCharacterIndex = keptStory;
    const char* home = std::getenv("BRAKMOOR_HOME");
    const fs::path run = home != nullptr ? fs::path(home).parent_path() : fs::path();
    if (run.string().rfind("/tmp/brakmoor-stage-", 0) == 0) fs::remove_all(run);
    return 0;
}

TEST_F(UnreadableFiles, EveryMissionCardInstructionScreenAndEndingNamesEachFileItCannotOpen) {
    // Each instruction screen and ending loads the menus' lists anew.
    const int loads = kAllTextLanguages * kInstructionStories + kStoryEndCharacters +
                      2 * static_cast<int>(std::size(kResultScreens)) + 1;
    Sweep([&] { return LoadEveryCardInstructionAndEnding(program_, dir_ + "/err.txt"); }, kMostTries * loads);
    const auto count = [&](const char* part) {
        return std::count_if(swept_.begin(), swept_.end(),
                             [&](const std::string& name) { return name.find(part) != std::string::npos; });
    };
    EXPECT_EQ(count("/mcard"), 2 * kMissionCards) << "mission cards";
    EXPECT_GE(count("/tutomsg_"), kTextLanguages * kInstructionStories) << "instruction pages";
    EXPECT_GE(count("/SCORE_"), 8) << "result screens";
    EXPECT_EQ(count("/mis_c_"), 2) << "the card viewer";
    EXPECT_GE(count("/yjgame"), kHandheldTitles) << "handheld title images";
    EXPECT_GE(count("/endbg_"), 3 * kStoryEndCharacters) << "ending pictures";
    EXPECT_GE(count("/Tips_DDS/"), 2 * kAllTextLanguages) << "tip pictures";
    EXPECT_GE(count("/Logo/warn"), kAllTextLanguages) << "warning screens";
}

// The acts the select does not enter (a character's own layout of an action stage's act, the mini-game's
// and the test level's later acts, the bosses' and the fields' last acts), each entered as its character;
// the final battle's second phase and Torvo's board in both of its paints; then, for every text language,
// the fields' people's messages of each character (and of the last story) as each field loads them, the
// garden's message files, and the object and level lists that have language forms; and the jungle garden
// of a story's evening and night.
constexpr int32_t kUnreadablefilesRunTorvo = 0, kBrudoId = 3, kUnreadablefilesRunLirra = 5, kQ408 = 6;
constexpr ActEntry kOtherActs[] = {{2, 0, kQ408},
                                   {3, 1, kUnreadablefilesRunLirra},
                                   {4, 2, kBrudoId},
                                   {5, 1, kQ408},
                                   {6, 3, kUnreadablefilesRunTorvo},
                                   {7, 1, kBrudoId},
                                   {12, 1, kUnreadablefilesRunLirra},
                                   {10, 0, kUnreadablefilesRunTorvo},
                                   {10, 1, kUnreadablefilesRunTorvo},
                                   {10, 2, kUnreadablefilesRunTorvo},
                                   {11, 1, kUnreadablefilesRunTorvo},
                                   {11, 2, kUnreadablefilesRunTorvo},
                                   {11, 3, kUnreadablefilesRunTorvo},
                                   {15, 0, kUnreadablefilesRunTorvo},
                                   {16, 0, kUnreadablefilesRunTorvo},
                                   {17, 0, kUnreadablefilesRunTorvo},
                                   {18, 0, kUnreadablefilesRunTorvo},
                                   {18, 1, kUnreadablefilesRunTorvo},
                                   {29, 6, kUnreadablefilesRunTorvo},
                                   {34, 2, kUnreadablefilesRunTorvo}};
constexpr int32_t kAllLanguages = 6; // Japanese, English, French, Spanish, German, Italian
constexpr int32_t kCityField = 26, kJungleField = 33, kPastField = 34;
constexpr int32_t kFieldCharacters[] = {0, 2, 3, 5, 6, 7};
constexpr int32_t kFieldFrames = 40;
constexpr int32_t kMapFields[] = {26, 29, 32, 33, 34}; // the city, the fortress outside and inside, the
                                                       // jungle and the past
constexpr int32_t kMostMapAreas = 6;
// The board takes one of its two paints by the play frame's parity.
constexpr int32_t kBoardPaints = 2;
constexpr int32_t kMostBoardFrames = 4;
// A story's times of day that the select's garden (daytime) does not show.
constexpr int32_t kEvening = 1, kNight = 2;
constexpr const char* kGardenMessages[] = {
    "PomiZR_Message_System", "PomiZR_Message_Race", "PomiZR_Message_PlayerAction", "PomiZR_Message_Odekake",
    "PomiZR_Message_Market", "PomiZR_Message_Item", "PomiZR_Message_Hint"};

int LoadOtherActsAndLanguages(const std::string& folder, const std::string& log) {
    const int fd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0 || ::dup2(fd, 2) < 0) return 126;
    { stageharness::Stage boot(stageharness::StageSetup{}); }
    fs::current_path(folder);
    for (const ActEntry& a : kOtherActs) {
        stageharness::Stage stage(
            stageharness::StageSetup{.level = a.level, .act = a.act, .character = a.character});
        if (!stage.Ready()) return 1;
        stage.Step(kActFrames);
    }
    {
        // Into the final battle, then its second phase, which fills the breath's list anew.
        stageharness::Stage battle(stageharness::StageSetup{.level = kNyru7Level});
        if (!battle.Ready()) return 1;
        battle.Step(kActFrames);
        Nyru7EnterPhase2();
        battle.Step(1);
    }
    {
        // Torvo's board set up on an even and on an odd play frame.
        stageharness::Stage stage(stageharness::StageSetup{.level = 1});
        if (!stage.Ready()) return 1;
        stage.Step(kFieldFrames);
        for (int32_t paint = 0; paint < kBoardPaints; ++paint) {
            Task* board = CreateTask(kTaskFlagTaskWork | kTaskFlagMotionWork, 2, InitPlayerBoard);
            if (board == nullptr) return 1;
            board->exec(board);
            FreeTask(board);
            const uint32_t parity = GetPlayFrames() & 1u;
            for (int32_t frames = 0; frames < kMostBoardFrames && (GetPlayFrames() & 1u) == parity; ++frames)
                stage.Step(1);
            if ((GetPlayFrames() & 1u) == parity) return 4;
        }
    }
    const auto keptLanguage = GetScreenSettings().language;
    // Each field as each character, past its title card and its load; then its people's messages of
    // every text language (and the last story's, which the city and the jungle have) as the field loads
    // them.
    for (const int32_t field : {kCityField, kJungleField, kPastField})
        for (const int32_t character : kFieldCharacters) {
            stageharness::Stage stage(stageharness::StageSetup{.level = field, .character = character});
            if (!stage.Ready()) return 1;
            stage.Step(kActFrames);
            const bool lastStoryKept = GetEventFlag(kStoryFlagLastStory) != 0;
            for (const bool lastStory : {false, true}) {
                if (lastStory)
                    SetEventFlag(kStoryFlagLastStory);
                else
                    ClearEventFlag(kStoryFlagLastStory);
                for (int32_t text = 0; text < kAllLanguages; ++text) {
                    GetScreenSettings().language = text;
                    if (field == kCityField)
                        QMLoadFieldMessages();
                    else if (field == kJungleField)
                        JDPeopleSetup();
                    else
                        PastLoadFieldMessages();
                }
            }
            if (lastStoryKept)
                SetEventFlag(kStoryFlagLastStory);
            else
                ClearEventFlag(kStoryFlagLastStory);
            GetScreenSettings().language = keptLanguage;
            stage.Step(1);
        }
    // The pause map of each field's areas.
    for (const int32_t field : kMapFields) {
        stageharness::Stage stage(stageharness::StageSetup{.level = field});
        if (!stage.Ready()) return 1;
        stage.Step(kActFrames);
        GameStateWords& state = GetGameState();
        const int32_t act = state.act;
        for (int32_t area = 0; area < kMostMapAreas; ++area) {
            state.act = (act & ~0xFF) | area;
            if (OpenPauseMap() != 0) ClosePauseMap();
        }
        state.act = act;
        stage.Step(1);
    }
    {
        stageharness::Stage garden(stageharness::StageSetup{.level = kGardenLevel});
        if (!garden.Ready()) return 1;
        garden.Step(kFieldFrames);
        for (int32_t text = 0; text < kAllLanguages; ++text) {
            GetScreenSettings().language = text;
            for (const char* name : kGardenMessages)
                al_freemessagefile(al_loadmessagefile(name));
            ReleaseObjectTexLists();
            LoadObjectTexLists(0);
            ReleaseLevelTexLists();
            LoadLevelTexLists();
        }
        GetScreenSettings().language = keptLanguage;
        ReleaseObjectTexLists();
        LoadObjectTexLists(0);
        ReleaseLevelTexLists();
        LoadLevelTexLists();
        garden.Step(1);
        // The jungle garden as a story's evening and night give it, each entered from the city garden.
        StoryProgress& story = GetStoryProgress();
        const StoryProgress keptStory = story;
        story.storyMode = 1;
        StartStory(kUnreadablefilesRunTorvo);
        for (const int32_t time : {kEvening, kNight}) {
            if (SetTimeOfDay(time) == nullptr) return 5;
            al_requeststage(kGardenStageJD);
            garden.Step(kPlaceFrames);
            if (al_getstage() != kGardenStageJD) return 2;
            al_requeststage(kGardenStageQM);
            garden.Step(kPlaceFrames);
        }
        story = keptStory;
    }
    const char* home = std::getenv("BRAKMOOR_HOME");
    const fs::path run = home != nullptr ? fs::path(home).parent_path() : fs::path();
    if (run.string().rfind("/tmp/brakmoor-stage-", 0) == 0) fs::remove_all(run);
    return 0;
}

TEST_F(UnreadableFiles, OtherActsAndEveryLanguagesFieldAndGardenFilesNameEachFileTheyCannotOpen) {
    // Each act, field and the garden loads its archives anew.
    const int loads = static_cast<int>(std::size(kOtherActs) + 2 + 3 * std::size(kFieldCharacters) +
                                       std::size(kMapFields) + 1 + 2 * 2);
    Sweep([&] { return LoadOtherActsAndLanguages(program_, dir_ + "/err.txt"); }, kMostTries * loads);
    const auto count = [&](const char* part) {
        return std::count_if(swept_.begin(), swept_.end(),
                             [&](const std::string& name) { return name.find(part) != std::string::npos; });
    };
    EXPECT_GE(count("/jd_mes_"), 30) << "the jungle's messages";
    EXPECT_GE(count("/qm_mes_"), 30) << "the city's messages";
    EXPECT_GE(count("/past_mes_"), 25) << "the past's messages";
    EXPECT_GE(count("/PomiZR_Message_"), 35) << "the garden's messages";
    EXPECT_GE(count("/CON_REGULAR"), 6) << "the common lists of every language";
    EXPECT_GE(count("/map_"), 8) << "the pause maps";
    EXPECT_EQ(count("/NYRU7_0BREATH2ND."), 1) << "the final battle's second phase";
    EXPECT_EQ(count("/tvboard.pvr") + count("/tvboard_alt0.pvr"), 2) << "both of the board's paints";
    EXPECT_EQ(count("_evening.") + count("_night."), 2) << "the jungle garden's evening and night";
}

// The screens and pictures the sweeps above do not come to, in a game started on a 4:3 screen: the
// start-up logos' and every language's warning pictures of that shape, the menus' lists of every text
// language, the pause screen's tips and its controls pictures of every language, the staff roll's
// European logo, each story's summary, the result screens of an action stage in Japanese and of the
// hammer machine in both languages, the mission's time-over banner and its instruction screen, the boss
// gauge, the fortress deck's story lists, level 12 as Dunmo, Kipo's hover race and board, a drawing on
// the garden's ground, the garden's going-out menu
// and the stadium's entrance in Japanese and French, the title and the press-start word.
constexpr int32_t kStandardWidth = 640, kStandardHeight = 480, kStandardRefresh = 60;
constexpr int32_t kMissionMenuMode = 2;
constexpr int32_t kSummaryFrames = 3;
constexpr int32_t kBannerFrames = 3;
// The title idles this many frames into the attract demo (which brings up the loading word); a fade
// takes at most this many.
constexpr int32_t kTitleIdleFrames = 152;
constexpr int32_t kMostFadeFrames = 30;
constexpr uint32_t kTitleStart = 0x08, kTitleDecide = 0x04, kTitleRight = 0x80;
constexpr float kGaugeX = 320.0f, kGaugeY = 40.0f;
constexpr int32_t kGaugeSize = 4;
// A progress point of each story's summary (the first one that is an event flag), so it has a page.
constexpr int32_t kSummaryPoints[] = {176, 233, 288, 342, 450, 415, 79};
constexpr ActEntry kMoreResultScreens[] = {{1, 0, 0}, {0, 0, 0}};
// The pause options' buttons (game-side bits): down to the controls item, confirm, back.
constexpr uint32_t kPauseDown = 0x20, kPauseConfirm = 0x04, kPauseCancel = 0x02;
constexpr int32_t kFrenchText = 2;
constexpr int32_t kTorvoStoryDone = 147; // the fortress deck's lists are its story form's
constexpr ActEntry kDunmoAct = {12, 0, 7};
constexpr ActEntry kHoverRace = {4, 0, 2};    // Kipo's race against the hover vehicle
constexpr ActEntry kKipoBoarding = {8, 2, 2}; // Kipo's board down the slope
constexpr int32_t kEntrancePlaces[] = {kGardenStageOdekake, kGardenStageEntrance};

// One frame of the pause options with `pressed` held on port 0.
void PauseFrame(uint32_t pressed) {
    PortPads[0].pressed = pressed;
    PauseMenu(kPauseMenuRun);
    PortPads[0].pressed = 0;
}

int LoadTheOtherScreens(const std::string& folder, const std::string& log) {
    const int fd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0 || ::dup2(fd, 2) < 0) return 126;
    GraphicsAdapterInfo adapter{};
    adapter.width = kStandardWidth;
    adapter.height = kStandardHeight;
    adapter.refresh = kStandardRefresh;
    ProcessSystemSettings.adapters = {adapter};
    ProcessSystemSettings.selectedAdapter = 0;
    { stageharness::Stage boot(stageharness::StageSetup{}); }
    fs::current_path(folder);
    const auto keptLanguage = GetScreenSettings().language;
    delete LoadMakerLogo();
    delete LoadMiddlewareLogo();
    for (int32_t text = 0; text < kAllTextLanguages; ++text) {
        GetScreenSettings().language = text;
        delete LoadWarningScreen();
        LoadPauseTipsAtlases();
        ReleasePauseScreens();
        for (int32_t screen = 0; screen < kMenuArchiveScreens; ++screen)
            LoadMenuArchiveList(MenuArchiveList(screen));
        ReleaseAllMenuArchives();
    }
    GetScreenSettings().language = keptLanguage;
    // The result screens (Japanese and English) and, in a stage, the banner and the gauge.
    if (!ShowResultScreens(kMoreResultScreens, keptLanguage)) return 1;
    {
        stageharness::Stage stage(stageharness::StageSetup{.level = 1});
        if (!stage.Ready()) return 1;
        stage.Step(kActFrames);
        CreateTimeOverBanner();
        CreateBossGauge(kGaugeX, kGaugeY, kGaugeSize);
        stage.Step(kBannerFrames);
        // The pause options' controls screen of every language.
        for (int32_t text = 0; text < kAllTextLanguages; ++text) {
            GetScreenSettings().language = text;
            PauseMenu(kPauseMenuOpen);
            PauseFrame(kPauseDown);
            PauseFrame(kPauseConfirm);
            PauseFrame(kPauseCancel);
            PauseMenu(kPauseMenuClose);
        }
        GetScreenSettings().language = keptLanguage;
        StaffRollPictures pictures;
        StaffRollLoadPictures(pictures, kFrenchText);
        StaffRollReleasePictures(pictures);
    }
    {
        stageharness::Stage deck(stageharness::StageSetup{.level = 29});
        if (!deck.Ready()) return 1;
        SetEventFlag(kTorvoStoryDone);
        deck.Step(kActFrames);
    }
    for (const ActEntry& a : {kDunmoAct, kHoverRace, kKipoBoarding}) {
        stageharness::Stage stage(
            stageharness::StageSetup{.level = a.level, .act = a.act, .character = a.character});
        if (!stage.Ready()) return 1;
        stage.Step(kActFrames);
    }
    for (const int32_t text : {0, kFrenchText}) {
        stageharness::Stage garden(stageharness::StageSetup{.level = kGardenLevel});
        if (!garden.Ready()) return 1;
        GetScreenSettings().language = text;
        garden.Step(kPlaceFrames);
        // A creature's drawing on the ground brings the drawings' pictures.
        const VECTOR at{};
        al_createdrawing(&at, 0, 0);
        garden.Step(1);
        for (const int32_t place : kEntrancePlaces) {
            al_requeststage(place);
            garden.Step(kPlaceFrames);
            if (al_getstage() != place) return 2;
        }
    }
    GetScreenSettings().language = keptLanguage;
    // The mission's instruction screen.
    const uint8_t keptMode = MainMenuMode;
    MainMenuMode = kMissionMenuMode;
    InstructionScreenInit();
    InstructionScreenStep(kViewOnly);
    InstructionScreenRelease();
    MainMenuMode = keptMode;
    // Each story's summary, with a page reached.
    const uint8_t keptStory = MenuCharacterIndex;
    for (int32_t story = 0; story < kSummaryStories; ++story) {
        MenuCharacterIndex = static_cast<uint8_t>(story);
        SetEventFlag(kSummaryPoints[story]);
        if (StorySummaryInit() != 0) return 4;
        for (int32_t frame = 0; frame < kSummaryFrames; ++frame)
            StorySummaryStep();
        TaskKillAll();
        ClearEventFlag(kSummaryPoints[story]);
    }
    MenuCharacterIndex = keptStory;
    // The press-start word; the title idled into the attract demo; the title's character select and
    // each character's controls pages.
    LoadPressStartTexList();
    TitleModeInit();
    for (int32_t frame = 0; frame < kTitleIdleFrames; ++frame)
        TitleModeStep();
    TaskKillAll();
    const auto titleFrame = [](uint32_t pressed) {
        PortPads[0].pressed = PortPads[0].held = pressed;
        TitleModeStep();
        PortPads[0].pressed = PortPads[0].held = 0;
    };
    const auto stepUntil = [&](int32_t state) {
        for (int32_t frame = 0; frame < kMostFadeFrames && GetTitleState().state != state; ++frame)
            titleFrame(0);
        return GetTitleState().state == state;
    };
    for (int32_t cursor = 0; cursor < kTitleCharacters; ++cursor) {
        TitleModeInit();
        titleFrame(0);
        titleFrame(kTitleStart);
        if (!stepUntil(TitleSelect)) return 5;
        for (int32_t step = 0; step < cursor; ++step)
            titleFrame(kTitleRight);
        titleFrame(kTitleDecide);
        if (!stepUntil(TitlePage1)) return 6;
        TaskKillAll();
    }
    const char* home = std::getenv("BRAKMOOR_HOME");
    const fs::path run = home != nullptr ? fs::path(home).parent_path() : fs::path();
    if (run.string().rfind("/tmp/brakmoor-stage-", 0) == 0) fs::remove_all(run);
    return 0;
}

TEST_F(UnreadableFiles, TheOtherScreensOnAStandardScreenNameEachFileTheyCannotOpen) {
    // Every language loads the menus' lists anew; each stage loads its archives anew.
    const int loads =
        kAllTextLanguages * kMenuArchiveScreens + 2 * static_cast<int>(std::size(kMoreResultScreens)) + 7;
    Sweep([&] { return LoadTheOtherScreens(program_, dir_ + "/err.txt"); }, kMostTries * loads);
    const auto count = [&](const char* part) {
        return std::count_if(swept_.begin(), swept_.end(),
                             [&](const std::string& name) { return name.find(part) != std::string::npos; });
    };
    EXPECT_GE(count("640x480"), 2 + kAllTextLanguages) << "the 4:3 logos and warnings";
    EXPECT_GE(count("/PauseTips"), kAllTextLanguages) << "the pause tips";
    EXPECT_EQ(count("/smrybg_"), kSummaryStories) << "the story summaries";
    EXPECT_GE(count("/SCORE_MOLE"), 2) << "the hammer machine's results";
    EXPECT_EQ(count("/mission_tuto"), 1) << "the mission's instructions";
    EXPECT_EQ(count("/TITLE"), 1) << "the title";
    EXPECT_EQ(count("/TGS_SOUSA_"), kTitleCharacters) << "the controls pages";
    EXPECT_EQ(count("/C_SELECT"), 2) << "the title's character select";
    EXPECT_EQ(count("/MRACE_HOVRIK"), 1) << "the hover vehicle";
    EXPECT_EQ(count("/kpboard"), 1) << "Kipo's board";
    EXPECT_EQ(count("/AL_DRAWING"), 1) << "the garden's drawings";
    EXPECT_EQ(count("Button_Assign_"), 3 * kAllTextLanguages) << "the controls pictures";
    EXPECT_GE(count("_JP"), 2) << "the garden's Japanese lists";
}

} // namespace
