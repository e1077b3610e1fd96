// Kipo's display: the body with its blink, the rolled ball and its after-images, and the scripted actions
// of cutscenes.
#include "characters/kipo.h"
#include "collision/collision.h"
#include "collision/shadow.h"
#include "data/chartables.h"
#include "fenwold/display.h"
#include "gamedraw.h"
#include "leveltables.h"
#include "lib3d/controlflags.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "player/charext.h"
#include "player/playerframe.h"
#include "player/playerwork.h"
#include "render/stagelights.h"
#include "render/texlist.h"
#include "task.h"

namespace {

constexpr int32_t kCharacterId = 2;
constexpr float kDisplayRadius = 10.0f;
constexpr uint32_t kAfterImageBit = 0x100000;
constexpr uint16_t kBallAnim = 14;
constexpr uint16_t kBallFlickerAnim = 16;

ACTION* ActionOf(const PlayerWork* player, int32_t a) {
    const CharAnimEntry* table = player->anim.table;
    if (table == nullptr || a < 0 || a >= kKipoAnimCount) return nullptr;
    return table[a].action;
}

// The frame `back` frames behind, wrapped by the motion's frame count.
float FrameBehind(const ACTION* action, float frame, float back) {
    float f = frame - back;
    if (f < 0.0f && action != nullptr && action->motion != nullptr)
        f += static_cast<float>(action->motion->frameCount);
    return f;
}

void DrawBody(TaskWork* work, PlayerWork* player, int32_t a, bool grounded) {
    AnimCtrl& anim = player->anim;
    if (work->extension != nullptr && work->extension->actionQueue != nullptr) {
        SetDepthCompare(3);
        DrawCharScriptedAction(work);
        ResetDepthCompare();
        return;
    }
    if (anim.mode == 2) {
        if (anim.link != nullptr) DrawAction(anim.link, anim.frame);
        return;
    }
    int32_t shown = a;
    if (work->flags & TaskWorkRolled) {
        KipoTaskState& s = KipoStateOf(work);
        if (!IsGamePaused()) ++s.rolledFrames;
        if (s.rolledFrames & 0x11) shown = kBallFlickerAnim;
    }
    if (ACTION* action = ActionOf(player, shown)) DrawAction(action, anim.frame);
    if (a == kBallAnim && grounded) {
        ACTION* action = ActionOf(player, anim.reqAnim);
        if (action == nullptr) return;
        const uint32_t andMask = hxGetMaterialAndMask();
        const uint32_t orMask = hxGetMaterialOrMask();
        hxSetMaterialAttrMask(andMask, orMask | kAfterImageBit);
        DrawAction(action, FrameBehind(action, anim.frame, 2.0f));
        DrawAction(action, FrameBehind(action, anim.frame, 4.0f));
        hxSetMaterialAttrMask(andMask, orMask);
    }
}

} // namespace

void KipoDisplay(Task* task) {
    TaskWork* work = task->work;
    MotionWork* motion = task->motionWork;
    PlayerWork* player = motion != nullptr ? motion->playerWork : nullptr;
    if (work == nullptr || player == nullptr || !IsSphereVisible(&work->position, kDisplayRadius)) return;
    SetupLighting(2);
    KipoScratch& k = KipoScratchOf(player);
    if (KipoStateOf(work).state2 & KipoState2ForcedFlyingLook) {
        k.flightTimer = 0.0f;
        k.spinBlend = 1.0f;
    }
    const AnimCtrl& anim = player->anim;
    const int32_t a = anim.mode == 2 ? anim.curAnim : anim.reqAnim;
    if (!(work->userWord & 2)) {
        if (TEXLIST* list = GetCharacterTexList(kCharacterId)) SetTexList(list);
        SaveControlFlags();
        hxSetControlFlags(16);
        SetMaterialARGB(1.0f, 1.0f, 1.0f, 1.0f);
        hxPushMatrix(nullptr);
        VECTOR c{0.0f, player->params.height * 0.5f, 0.0f};
        LocalToWorldVector(work, &c);
        c = {c.x + work->position.x, c.y + work->position.y, c.z + work->position.z};
        hxTranslateV(nullptr, &c);
        if (work->collision != nullptr) work->collision->shapes[0].offset = c;
        if (work->angle.z != 0) hxRotateZ(nullptr, work->angle.z);
        if (work->angle.x != 0) hxRotateX(nullptr, work->angle.x);
        if (work->angle.y != 0x8000) hxRotateY(nullptr, 0x8000 - work->angle.y);
        const bool grounded = KipoGrounded(work);
        if (a == kBallAnim && grounded) {
            hxTranslate(nullptr, 0.0f, -1.0f, 0.0f);
            hxRotateZ(nullptr, 0x2000);
            hxScale(nullptr, 0.7f, 1.1f, 0.8f);
        }
        DrawBody(work, player, a, grounded);
        hxPopMatrix1();
        ResetMaterialColor();
        RestoreControlFlags();
    }
    SetupLighting(0);
    if (IsGamePaused()) DrawCharacterShadow(work, &player->ground);
}
