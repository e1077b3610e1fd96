// Temporary bodies for the common objects, until their module is built.
#include "objects/storymodules.h"

const StoryModule* GetStoryModule(int32_t) {
    return nullptr;
}

#include "objects/sprites.h"

void CreateTalkPointManager() {}
void ClearHintState() {}
Task* GetReleaseObjectTask() {
    return nullptr;
}

#include "objects/effects.h"
#include "task.h"

void DrawLensFlare(const VECTOR*) {}

#include "objects/itemeffects.h"
#include "player/charext.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "player/playerwork.h"
#include "task.h"

void ProcessEventMoveCommand(TaskWork* work, MotionWork*, PlayerWork*) {
    CharExtWork* ext = work ? work->extension : nullptr;
    if (!ext) return;
    if (ext->autoMode == AutoTurnBy)
        SetPlayerHeading(PlayerNumberOf(work), ext->autoParam.i[1] - work->angle.y + 0x4000);
    else if (ext->autoMode == AutoTurnTo)
        SetPlayerHeading(PlayerNumberOf(work), ext->autoParam.i[1]);
}
