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

namespace {

// Until the effects are drawn, each keeps only its lifetime rule.
void EndItemEffectWithout(Task* task, uint16_t bit) {
    const PlayerWork* player = GetPlayerWork(static_cast<int32_t>(task->work->value & 0xFF));
    if (!player || !(player->itemFlags & bit)) DestroyTask(task);
}

} // namespace

void ShieldAEffectExec(Task* task) {
    EndItemEffectWithout(task, ItemShieldA);
}
void ShieldBEffectExec(Task* task) {
    EndItemEffectWithout(task, ItemShieldB);
}
void InvincibilityEffectExec(Task* task) {
    EndItemEffectWithout(task, ItemInvincible);
}
void ProcessEventMoveCommand(TaskWork* work, MotionWork*, PlayerWork*) {
    CharExtWork* ext = work ? work->extension : nullptr;
    if (!ext) return;
    if (ext->autoMode == AutoTurnBy)
        SetPlayerHeading(PlayerNumberOf(work), ext->autoParam.i[1] - work->angle.y + 0x4000);
    else if (ext->autoMode == AutoTurnTo)
        SetPlayerHeading(PlayerNumberOf(work), ext->autoParam.i[1]);
}
