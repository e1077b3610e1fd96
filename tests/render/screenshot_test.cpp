// A headless run of the game writes its screenshot at quit: the picture presented last.
#include "pngread.h"
#include "programrun.h"
#include "testpaths.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// True when this machine gives an OpenGL 3.3 core context (headless: Mesa's software renderer).
bool MachineHasOpenGl() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_Window* window = SDL_CreateWindow("probe", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    SDL_GLContext context = window != nullptr ? SDL_GL_CreateContext(window) : nullptr;
    const bool ok = context != nullptr;
    if (context != nullptr) SDL_GL_DeleteContext(context);
    if (window != nullptr) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return ok;
}

// The last presented frame is written: quit during the start-up logos, it is a logo screen.
TEST(Screenshot, AHeadlessRunWritesThePictureLastPresented) {
    const fs::path build = TestBuildDir();
    if (!fs::exists(build / "brakmoor")) GTEST_SKIP() << "the game is not built";
    if (!MachineHasOpenGl()) GTEST_SKIP() << "no OpenGL context on this machine";
    const fs::path home = build / "testhome" / "render-screenshot";
    fs::remove_all(home);
    fs::create_directories(home / "run");
    const fs::path shot = home / "shot.png";
    const fs::path out = home / "out.txt";
    // A quit signal 1.8 s into the maker's logo (faded in after 0.25 s, held for 2 s): late in the hold, so
    // that a loaded machine has presented a frame of it by then.
    const std::string command =
        "cd '" + build.string() + "' && SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " +
        "BRAKMOOR_FRAMES=20 BRAKMOOR_HOME='" + home.string() + "' " +
        PrivateFolders((home / "run").string()) + " BRAKMOOR_SCREENSHOT='" + shot.string() +
        "' sh -c './brakmoor > \"" + out.string() + "\" 2>/dev/null & p=$!; until grep -q OrvRenderLogo \"" +
        out.string() + "\"; do sleep 0.05; done; sleep 1.8; kill -TERM $p; wait $p'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    ASSERT_TRUE(fs::exists(shot));
    std::ifstream in(shot, std::ios::binary);
    const std::vector<uint8_t> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    uint32_t w = 0, h = 0;
    const std::vector<uint32_t> px = testsupport::ReadStoredPng(file, &w, &h);
    ASSERT_FALSE(px.empty()) << "not a picture of the device's save call";
    // The bands round the logo are white, or an even grey while it fades (a loaded machine can reach
    // the quit during a fade); a fresh home folder is a first run, which asks for a 32-bit back buffer:
    // the logo's smoothed lettering keeps its many shades instead of 16-bit steps.
    const uint32_t band = px[size_t(h / 2) * w] & 0xFFFFFFu;
    EXPECT_NE(band, 0u);
    EXPECT_EQ(band & 0xFFu, (band >> 8) & 0xFFu);
    EXPECT_EQ(band & 0xFFu, (band >> 16) & 0xFFu);
    const std::set<uint32_t> colours(px.begin(), px.end());
    EXPECT_GT(colours.size(), 100u);
}

} // namespace
