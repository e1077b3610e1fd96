#include "objects/storymodules.h"

#include "fields/city/cityscenes.h"
#include "fields/fortress/fkscenes.h"
#include "gamestate.h"

#include <iterator>

namespace {

constexpr int32_t kLastStorySlot = 4;

// Every story's steps: where in the hub fields the step begins (level, act, entrance) and, for the
// city's and the fortress's steps, their story-scene rows. The other fields' handlers come with those
// fields. The comment
// after each row is its debug label.
constexpr StoryRow kTorvoSteps[] = {
    {&QMSceneTorvo0, 26, 3, 0},       // "OPENING  - NYRU0"
    {&QMSceneTorvo1, 26, 4, 1},       // "TOLVISK    - KIPO"
    {nullptr, 26, 1, 2},              // city station
    {&QMSceneTorvo3, 26, 3, 0},       // "QM SEWER - LUMBRIO"
    {&QMSceneTorvo4, 26, 1, 0},       // "WAKE     - "
    {nullptr, 26, 1, 3},              // back in town
    {&QMSceneTorvo6, 26, 4, 0},       // "LIRRA      - POMPELL"
    {&QMSceneTorvo7, 26, 5, 0},       // "POMPELL  - RASTOVIN"
    {&QMSceneTorvo8, 26, 3, 0},       // "RASTOVIN  - JD"
    {nullptr, 26, 2, 4},              // town at night
    {nullptr, 34, 0, 0},              // the forest path
    {nullptr, 34, 1, 1},              // forest clearing
    {&FKSceneTorvoOutside, 29, 0, 2}, // "FK       - VORRASP"
    {nullptr, 33, 0, 3},              // ruins, second visit
    {nullptr, 26, 0, 5},              // the last errand
    {&FKSceneTorvoHall, 32, 1, 2},    // "FK HALL  - NYRU6"
};
constexpr StoryRow kKipoSteps[] = {
    {&QMSceneKipo0, 26, 3, 0},       // "OPENING  - TOLVISK"
    {nullptr, 26, 0, 0},             // into town
    {&QMSceneKipo2, 26, 1, 0},       // "LUMBRIO   - HOOREE"
    {&QMSceneKipo3, 26, 1, 0},       // "WAKE     - "
    {nullptr, 33, 1, 1},             // ruins gate
    {&FKSceneKipoOutside, 29, 0, 0}, // "FK       - VORRASP"
    {&FKSceneKipoHall, 32, 1, 1},    // "FK HALL  - ESCAPE"
    {nullptr, 26, 2, 2},             // town at night
    {nullptr, 34, 1, 1},             // forest clearing
    {nullptr, 33, 2, 2},             // the altar
    {&QMSceneKipo10, 26, 3, 0},      // "RASTOVIN  - MOBILE2"
    {nullptr, 26, 0, 3},             // farewell
};
constexpr StoryRow kBrudoSteps[] = {
    {nullptr, 34, 0, 0},              // the island camp
    {&QMSceneBrudo1, 26, 3, 0},       // "RASTOVIN  - LUMBRIO"
    {nullptr, 26, 1, 0},              // city station
    {&QMSceneBrudo3, 26, 1, 0},       // "NYRU2"
    {nullptr, 33, 0, 0},              // to the ruins
    {nullptr, 33, 2, 1},              // the altar
    {&FKSceneBrudoOutside, 29, 0, 0}, // "FK       - VORRASP"
    {&FKSceneBrudoRooms, 29, 5, 1},   // "NYRU6"
    {nullptr, 26, 0, 2},              // city hall
    {nullptr, 33, 1, 2},              // ruins gate
    {nullptr, 34, 0, 2},              // back at camp
    {nullptr, 26, 1, 3},              // the last hunt
};
constexpr StoryRow kLirraSteps[] = {
    {&QMSceneLirra0, 26, 0, 0},     // "OPENING  - MOVIE"
    {&QMSceneLirra1, 26, 0, 0},     // "TORVO    - POMPELL"
    {nullptr, 33, 0, 0},            // to the ruins
    {nullptr, 34, 0, 0},            // forest path
    {nullptr, 26, 2, 2},            // town at night
    {&QMSceneLirra5, 26, 3, 0},     // "SAVE BIRDS BROS"
    {&FKSceneLirraMoles, 32, 3, 1}, // "MOGURA   - COBBRITH"
    {nullptr, 33, 1, 1},            // ruins gate
    {nullptr, 26, 0, 3},            // home again
};
constexpr StoryRow kQ408Steps[] = {
    {&FKSceneQ408Mission, 32, 1, 0}, // "1ST MISSION"
    {&FKSceneQ408Return, 32, 1, 1},  // "LIRRA      - TORVO"
    {&QMSceneQ408_2, 26, 3, 0},      // "TOLVISK"
    {nullptr, 26, 0, 1},             // city hall
    {nullptr, 33, 0, 0},             // to the ruins
    {nullptr, 34, 0, 0},             // forest path
    {&FKSceneQ408Outside, 29, 0, 1}, // "Q-407 R"
    {nullptr, 33, 2, 1},             // the altar
    {nullptr, 26, 2, 2},             // town at night
};
constexpr StoryRow kDunmoSteps[] = {
    {nullptr, 34, 0, 0},             // the lake shore
    {&QMSceneDunmo1, 26, 3, 0},      // "POMPELL"
    {nullptr, 26, 1, 0},             // city station
    {&QMSceneDunmo3, 26, 1, 0},      // "TOLVISK"
    {&FKSceneDunmoHall, 32, 1, 0},   // "COBBRITH"
    {&FKSceneDunmoEscape, 32, 1, 1}, // "NYRU6"
    {nullptr, 33, 1, 1},             // ruins gate
    {nullptr, 34, 0, 2},             // the lake again
};
constexpr StoryRow kLastSteps[] = {
    {nullptr, 26, 2, 0}, // the flooded town
    {nullptr, 33, 2, 0}, // the altar
    {nullptr, 29, 0, 0}, // the airship
    {nullptr, 26, 2, 1}, // the end
};

template <size_t N> constexpr StoryModule Module(const StoryRow (&rows)[N]) {
    return {rows, static_cast<int32_t>(N), nullptr};
}

// By story slot: the characters' stories, slot 4 the last story; slots 1 and 8 have none.
constexpr StoryModule kModules[kStorySlots] = {
    Module(kTorvoSteps), {nullptr, 0, nullptr}, Module(kKipoSteps),
    Module(kBrudoSteps), Module(kLastSteps),    Module(kLirraSteps),
    Module(kQ408Steps),  Module(kDunmoSteps),   {nullptr, 0, nullptr},
};

// The story slot a character's steps come from: the last story's while it runs.
const StoryModule* ModuleOfCharacter(int32_t character) {
    if (GetStoryProgress().lastStory != 0) return &kModules[kLastStorySlot];
    if (character < 0 || character >= kStorySlots || character == kLastStorySlot) return nullptr;
    return &kModules[character];
}

} // namespace

const StoryModule* GetStoryModule(int32_t slot) {
    if (slot < 0 || slot >= static_cast<int32_t>(std::size(kModules)) || kModules[slot].rows == nullptr)
        return nullptr;
    return &kModules[slot];
}

const StoryRow* GetStoryStepTable(int32_t character) {
    const StoryModule* m = ModuleOfCharacter(character);
    return m != nullptr ? m->rows : nullptr;
}

int32_t GetStoryStepCount(int32_t character) {
    const StoryModule* m = ModuleOfCharacter(character);
    return m != nullptr ? m->rowCount : 0;
}
