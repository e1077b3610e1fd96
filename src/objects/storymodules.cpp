#include "objects/storymodules.h"

#include "fields/city/cityscenes.h"
#include "fields/fortress/fkscenes.h"
#include "fields/jungle/jdscenes.h"
#include "fields/past/pastscenes.h"
#include "gamestate.h"

#include <iterator>

namespace {

constexpr int32_t kLastStorySlot = 4;

// Every story's steps: where in the hub fields the step begins (level, act, entrance) and, for the
// city's, the jungle's, the fortress's and the past's steps, that field's story-scene row. A step in the
// past begins in the act its row asks for first: the row's scenes run only once the player is there. The
// other fields' handlers come with those fields. The comment after each row is its debug label.
constexpr StoryRow kTorvoSteps[] = {
    {&QMSceneTorvo0, 26, 3, 0},       // "OPENING  - NYRU0"
    {&QMSceneTorvo1, 26, 4, 1},       // "TOLVISK    - KIPO"
    {&JDSceneTorvo2, 33, 0, 0},       // "MOBILE1  - THIMBRAY"
    {&QMSceneTorvo3, 26, 3, 0},       // "QM SEWER - LUMBRIO"
    {&QMSceneTorvo4, 26, 1, 0},       // "WAKE     - "
    {&JDSceneTorvo5, 33, 0, 0},       // "YORREL   - SHOOTING"
    {&QMSceneTorvo6, 26, 4, 0},       // "LIRRA      - POMPELL"
    {&QMSceneTorvo7, 26, 5, 0},       // "POMPELL  - RASTOVIN"
    {&QMSceneTorvo8, 26, 3, 0},       // "RASTOVIN  - JD"
    {&JDSceneTorvo9, 33, 0, 0},       // "KALDRETH - SHOOTING2"
    {&FKSceneTorvoOutside, 29, 0, 0}, // "FK       - VORRASP"
    {&FKSceneTorvoHall, 32, 1, 1},    // "FK HALL  - NYRU6"
    {&JDSceneTorvo12, 33, 2, 0},      // "TESHVAN"
    {&PastSceneTorvoFire, 34, 2, 1},  // "PAST FIRE"
    {&JDSceneTorvo14, 33, 2, 0},      // "DRUMMET"
    {&JDSceneTorvo15, 33, 0, 0},      // "ENDING"
};
constexpr StoryRow kKipoSteps[] = {
    {&QMSceneKipo0, 26, 3, 0},       // "OPENING  - TOLVISK"
    {&JDSceneKipo1, 33, 0, 0},       // "MOBILE1  - THIMBRAY"
    {&QMSceneKipo2, 26, 1, 0},       // "LUMBRIO   - HOOREE"
    {&QMSceneKipo3, 26, 1, 0},       // "WAKE     - "
    {&JDSceneKipo4, 33, 0, 0},       // "YORREL   - SHOOTING"
    {&JDSceneKipo5, 33, 2, 0},       // "LOSE     - SANDBOARD"
    {&PastSceneKipoOanu, 34, 0, 0},  // "PAST ... OANU"
    {&JDSceneKipo7, 33, 0, 0},       // "SHOOTING2"
    {&FKSceneKipoOutside, 29, 0, 0}, // "FK       - VORRASP"
    {&FKSceneKipoHall, 32, 1, 1},    // "FK HALL  - ESCAPE"
    {&QMSceneKipo10, 26, 3, 0},      // "RASTOVIN  - MOBILE2"
    {&JDSceneKipo11, 33, 0, 0},      // "ENDING"
};
constexpr StoryRow kBrudoSteps[] = {
    {&JDSceneBrudo0, 33, 1, 0},       // "OPENING"
    {&QMSceneBrudo1, 26, 3, 0},       // "RASTOVIN  - LUMBRIO"
    {&PastSceneBrudoOanu, 34, 0, 0},  // "PAST ... OANU"
    {&QMSceneBrudo3, 26, 1, 0},       // "NYRU2"
    {&JDSceneBrudo4, 33, 0, 0},       // "KALDRETH - NYRU4"
    {&PastSceneBrudoNyru, 34, 1, 0},  // "PAST ... NYRU"
    {&JDSceneBrudo6, 33, 1, 0},       // "M GLINDER"
    {&FKSceneBrudoOutside, 29, 0, 4}, // "FK       - VORRASP"
    {&PastSceneBrudoFire, 34, 2, 1},  // "PAST ... FIRE"
    {&FKSceneBrudoRooms, 29, 5, 1},   // "NYRU6"
    {&JDSceneBrudo10, 33, 1, 0},      // "ENDING1"
    {&JDSceneBrudo11, 33, 1, 0},      // "ENDING2"
};
constexpr StoryRow kLirraSteps[] = {
    {&QMSceneLirra0, 26, 0, 0},       // "OPENING  - MOVIE"
    {&QMSceneLirra1, 26, 0, 0},       // "TORVO    - POMPELL"
    {&FKSceneLirraMoles, 32, 3, 0},   // "MOGURA   - COBBRITH"
    {&PastSceneLirraOanu, 34, 0, 0},  // "PAST ... OANU"
    {&FKSceneLirraRooms, 29, 5, 0},   // "SINK FOSSKAR"
    {&QMSceneLirra5, 26, 3, 0},       // "SAVE BIRDS BROS"
    {&JDSceneLirra6, 33, 0, 0},       // "JD       - DRUMMET"
    {&JDSceneLirra7, 33, 3, 0},       // "GO FOSSKAR"
    {&FKSceneLirraOutside, 29, 0, 0}, // "KESSIK"
};
constexpr StoryRow kQ408Steps[] = {
    {&JDSceneQ408_0, 33, 3, 0},      // "BIRTH    - Q407"
    {&FKSceneQ408Mission, 32, 1, 0}, // "1ST MISSION"
    {&QMSceneQ408_2, 26, 3, 0},      // "TOLVISK"
    {&PastSceneQ408Nyru, 34, 1, 0},  // "PAST ... NYRU"
    {&FKSceneQ408Return, 32, 1, 1},  // "LIRRA      - TORVO"
    {&JDSceneQ408_5, 33, 0, 0},      // "THIMBRAY"
    {&JDSceneQ408_6, 33, 0, 0},      // "KALDRETH"
    {&JDSceneQ408_7, 33, 1, 0},      // "GO FOSSKAR"
    {&FKSceneQ408Outside, 29, 0, 0}, // "Q-407 R"
};
constexpr StoryRow kDunmoSteps[] = {
    {&JDSceneDunmo0, 33, 2, 0},         // "OPENING"
    {&QMSceneDunmo1, 26, 3, 0},         // "POMPELL"
    {&JDSceneDunmo2, 33, 0, 0},         // "YORREL"
    {&QMSceneDunmo3, 26, 1, 0},         // "TOLVISK"
    {&FKSceneDunmoHall, 32, 1, 0},      // "COBBRITH"
    {&PastSceneDunmoGlinder, 34, 1, 0}, // "PAST ... GLINDER"
    {&FKSceneDunmoEscape, 32, 1, 1},    // "NYRU6"
    {&JDSceneDunmo7, 33, 2, 0},         // "ENDING"
};
constexpr StoryRow kLastSteps[] = {
    {&JDSceneLast0, 33, 2, 0},       // "OPENING 1"
    {&JDSceneLast1, 33, 2, 0},       // "OPENING 2"
    {&PastSceneLastAngry, 34, 2, 0}, // "NYRU GET ANGRY"
    {&JDSceneLast3, 33, 1, 0},       // "LAST NYRU-GLINDER"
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
