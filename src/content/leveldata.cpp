#include "content/leveldata.h"

#include "gamestate.h"
#include "leveltables.h"

namespace {

// Characters 0, 2 and 3 start in the test level, one per act, at the start of each act's group.
const StartPosition kTorvoStarts[] = {
    {1, 0, {0.0f, 0.0f, 0.0f}, 0},
    {1, 1, {0.0f, 0.0f, 2000.0f}, 0},
    {1, 2, {0.0f, 0.0f, 4000.0f}, 0},
    {43, 0, {0.0f, 0.0f, 0.0f}, 0},
};
const StartPosition kNoPositions[] = {{43, 0, {0.0f, 0.0f, 0.0f}, 0}};
const AfterClearRow kNoAfterClear[] = {{0, 255, 0, 0, 0, 0, 0, 0}};
const LevelActPair kNoSuccessors[] = {{43, 0}};
const ClearFlagRow kNoClearFlags[] = {{-1, 0}};

bool Playable(int32_t c) {
    return c == 0 || c == 2 || c == 3 || c == 5 || c == 6 || c == 7;
}

} // namespace

const StartPosition* GetStartPositionTable(int32_t character) {
    if (!Playable(character)) return nullptr;
    return character == 0 || character == 2 || character == 3 ? kTorvoStarts : kNoPositions;
}

const StartPosition* GetFieldReturnTable(int32_t character) {
    return Playable(character) ? kNoPositions : nullptr;
}
const AfterClearRow* GetAfterClearTable(int32_t character) {
    return Playable(character) ? kNoAfterClear : nullptr;
}
const LevelActPair* GetMenuStageSuccessors(int32_t character) {
    return Playable(character) ? kNoSuccessors : nullptr;
}
const ClearFlagRow* GetClearFlagTable(int32_t character) {
    return Playable(character) ? kNoClearFlags : nullptr;
}

#include "gameutil.h"

namespace {
// No level of the built-in content has paths yet.
const LevelActPaths kNoPaths[] = {{0xFFFF, nullptr}};
} // namespace

const LevelActPaths* GetLevelActPathTable() {
    return kNoPaths;
}
