// Lirra's display: the hammer's scale following its target, and her body drawn at the animation's frame
// (hidden while she hides, flickering while the invulnerability counts down).
#include "characters/lirrastate.h"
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
#include "player/playerwork.h"
#include "render/stagelights.h"
#include "render/texlist.h"
#include "task.h"

namespace {

constexpr int32_t kCharacterId = 5;
constexpr float kDisplayRadius = 20.0f;
constexpr float kHammerStep = 0.1f;

void Rotate(int32_t angle, MATRIX* (*turn)(MATRIX*, int32_t)) {
    if (angle != 0) turn(nullptr, angle);
}

// The automatic hammer: 0.1 a frame toward its target unless a script fixed it.
void StepHammer(LirraScratch& s) {
    if (s.hammerOverride) return;
    if (s.hammerScale < s.hammerTarget)
        s.hammerScale =
            s.hammerScale + kHammerStep > s.hammerTarget ? s.hammerTarget : s.hammerScale + kHammerStep;
    else if (s.hammerScale > s.hammerTarget)
        s.hammerScale =
            s.hammerScale - kHammerStep < s.hammerTarget ? s.hammerTarget : s.hammerScale - kHammerStep;
}

} // namespace

void LirraDisplay(Task* task) {
    TaskWork* work = task->work;
    MotionWork* motion = task->motionWork;
    PlayerWork* player = motion != nullptr ? motion->playerWork : nullptr;
    if (player == nullptr) return;
    LirraScratch& s = LirraScratchOf(player);
    if (!IsGamePaused()) StepHammer(s);
    if (s.hidden || (work->userWord & 2) || !IsSphereVisible(&work->position, kDisplayRadius)) return;
    const AnimCtrl& anim = player->anim;
    const int32_t a = anim.mode == 2 ? anim.curAnim : anim.reqAnim;
    SetDepthCompare(1);
    if (TEXLIST* list = GetCharacterTexList(kCharacterId)) SetTexList(list);
    SetupLighting(2);
    SaveControlFlags();
    hxSetControlFlags(16);
    SetMaterialARGB(1.0f, 1.0f, 1.0f, 1.0f);
    hxPushMatrix(nullptr);
    const VECTOR centre = work->collision != nullptr ? work->collision->shapes[0].offset : work->position;
    hxTranslateV(nullptr, &centre);
    Rotate(work->angle.z, hxRotateZ);
    Rotate(work->angle.x, hxRotateX);
    Rotate(0x8000 - work->angle.y, hxRotateY);
    if (work->extension != nullptr && work->extension->actionQueue != nullptr) {
        DrawCharScriptedAction(work);
    } else if (anim.mode == 2) {
        if (anim.link != nullptr) DrawAction(anim.link, anim.frame);
    } else if (a >= 0 && a < kLirraAnimCount && LirraAnimTable[a].action != nullptr) {
        DrawAction(LirraAnimTable[a].action, anim.frame);
    }
    hxPopMatrix1();
    ResetMaterialColor();
    RestoreControlFlags();
    SetupLighting(0);
    ResetDepthCompare();
    if (IsGamePaused()) DrawCharacterShadow(work, &player->ground);
}
