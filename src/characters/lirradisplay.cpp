// Lirra's display: the hammer's scale following its target and scaling the hammer nodes of her pose, the
// hammer chosen by the Thunkel, her body drawn at the animation's frame (the hiding object's pose while
// she hides or comes out, blinking while the invulnerability counts down, squashed on the take-off frame
// of a jump), the Plumrix she wears, and the after-images her hammer strikes leave.
#include "characters/actionkit.h"
#include "characters/lirrastate.h"
#include "collision/collision.h"
#include "collision/shadow.h"
#include "data/chartables.h"
#include "event/event.h"
#include "fenwold/display.h"
#include "gamedraw.h"
#include "gamestate.h"
#include "leveltables.h"
#include "lib3d/controlflags.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/motion.h"
#include "lib3d/motiondraw.h"
#include "lib3d/motionmatrix.h"
#include "lib3d/objectdraw.h"
#include "orv/DataModule.h"
#include "pad.h"
#include "player/charext.h"
#include "player/playerframe.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "render/stagelights.h"
#include "render/texlist.h"
#include "task.h"

#include <cmath>
#include <iterator>

namespace {

constexpr int32_t kCharacterId = kCharacterLirra;
constexpr float kDisplayRadius = 20.0f;
// Doubles as the snap tolerance in StepHammer; a change from 0 to 1 takes about ten frames.
constexpr float kHammerStep = 0.1f;
// Requested animations from here on leave the hammer's target to the attacks.
constexpr uint16_t kFirstAttackAnim = 85;
constexpr uint16_t kFastestRunAnim = 13;
constexpr float kHiddenRaise = 4.5f;
constexpr float kHiddenCycle = 32.0f;
constexpr uint32_t kDebugModelButton = 0x400;
constexpr int32_t kPlumrixNodes = 22;
constexpr int32_t kPlumrixNode = 22;
constexpr float kPlumrixBack = -0.1f;

enum : int32_t {
    kObjPlumrix = 35,
    kObjHammerHost = 36,
    kObjHammer = 37,
    kObjThunkelHammer = 38,
};
// After-images: a task of the effects list keeps the pose of one hitting frame, draws it once as a dark
// shadow on its fourth run and goes on its fifth.
constexpr int32_t kAfterImageList = 6;
constexpr int16_t kAfterImageDrawRun = 4;
constexpr int16_t kAfterImageLastRun = 5;
constexpr uint32_t kAfterImageAttr = 0x100000;
constexpr uint32_t kAfterImageControl = 32;
// Works out to -0.5 - 0.32 = -0.82.
constexpr float kAfterImageAlpha = -0.5f - 0.4f * 4.0f / 5.0f;
constexpr int32_t kAfterImageLateFlags = 0;

enum : int32_t {
    kActHiddenInside = 74,
    kActHidingObject = 75,
};

// Returns null while the table is unbound. The index is not range checked, and an entry may itself
// be null, so callers test the result.
OBJECT* Obj(int32_t n) {
    auto** table = static_cast<OBJECT**>(BoundTables.LIRRA_OBJECTS);
    return table != nullptr ? table[n] : nullptr;
}
ACTION* Act(int32_t n) {
    auto** table = static_cast<ACTION**>(BoundTables.LIRRA_ACTIONS);
    return table != nullptr ? table[n] : nullptr;
}

void Rotate(int32_t angle, MATRIX* (*turn)(MATRIX*, int32_t)) {
    if (angle != 0) turn(nullptr, angle);
}
// Her turn for drawing: z, x, then the half turn less the heading.
void TurnBody(const TaskWork* work) {
    Rotate(work->angle.z, hxRotateZ);
    Rotate(work->angle.x, hxRotateX);
    Rotate(0x8000 - work->angle.y, hxRotateY);
}

// The automatic hammer: its target by the animation, then 0.1 a frame toward it unless a script fixed it.
void StepHammer(LirraScratch& s, const PlayerWork* player) {
    // Returning here leaves both target and scale alone, so a scripted size holds until the
    // override is cleared.
    if (s.hammerOverride) return;
    const uint16_t a = player->anim.reqAnim;
    // A playing event comes first and puts the hammer away even during an attack animation. From
    // 85 on no branch matches, and the target set by the attack code stands.
    if (EV_IsPlaying())
        s.hammerTarget = 0.0f;
    else if (a == kFastestRunAnim)
        s.hammerTarget = 1.0f;
    else if (a < kFirstAttackAnim)
        s.hammerTarget = 0.0f;
    // Landing exactly on the target stops the scale from swinging around it, and gives
    // ScaleHammerNodes the exact 0 and 1 it compares with. From 1.0 toward a spin's 1.5 it grows
    // by 0.1 a frame, then snaps.
    if (std::fabs(s.hammerScale - s.hammerTarget) <= kHammerStep)
        s.hammerScale = s.hammerTarget;
    else
        s.hammerScale += s.hammerScale < s.hammerTarget ? kHammerStep : -kHammerStep;
}

// The hammer hanging beside node 36 and its head.
void ScaleHammerNodes(float scale) {
    OBJECT* host = Obj(kObjHammerHost);
    // The hammer is found through the sibling link that LirraSelectHammer sets, so whichever
    // hammer hangs there is the one scaled.
    OBJECT* hammer = host != nullptr ? host->sibling : nullptr;
    for (OBJECT* node : {hammer, hammer != nullptr ? hammer->child : nullptr}) {
        if (node == nullptr) continue;
        node->scl = {scale, scale, scale};
        // Both flags are cleared first because the nodes keep them between calls. At 0 the node is
        // hidden, at 1 its scaling is skipped, and at 0.4 neither flag is set and the scale
        // applies.
        node->flags &= ~(kObjHidden | kObjNoScale);
        if (scale == 0.0f)
            node->flags |= kObjHidden;
        else if (scale == 1.0f)
            node->flags |= kObjNoScale;
    }
}

// The hiding object's pose; true when it takes the place of her body.
bool DrawHiddenPose(const TaskWork* work, const PlayerWork* player, const LirraScratch& s) {
    ACTION* action = nullptr;
    float frame = 0.0f;
    // Stays false while she hides or comes out, so the object is drawn together with her body;
    // only the fully hidden state suppresses the body.
    bool replaces = false;
    const AnimCtrl& anim = player->anim;
    if (work->mode == kLirraActHide) {
        action = Act(kActHidingObject);
        // Animations 39 and 41 drive the object frame by frame and 38 holds its first frame. Any
        // other holds the last frame of 39: with 20 frames, frame 19.
        if (anim.reqAnim == 39 || anim.reqAnim == 41)
            frame = anim.frame;
        else if (anim.reqAnim == 38)
            frame = 0.0f;
        else
            frame = LirraFrameCount(player, 39) - 1.0f;
    } else if (work->mode == kLirraActUnhide) {
        action = Act(kActHidingObject);
        frame = s.unhide;
    } else if (s.hidden) {
        action = Act(kActHiddenInside);
        // Wraps the running frame into the 32-frame cycle, so frame 70 shows frame 6.
        frame = std::fmod(anim.frame, kHiddenCycle);
        replaces = true;
    }
    // With no action bound nothing is drawn here, yet a hidden Lirra still returns true and her
    // body stays out of sight.
    if (action == nullptr) return replaces;
    // The raise is turned into world space first, so the offset follows her tilt rather than
    // pointing straight up.
    VECTOR up{0.0f, kHiddenRaise, 0.0f};
    LocalToWorldVector(work, &up);
    hxPushMatrix(nullptr);
    hxTranslate(nullptr, work->position.x + up.x, work->position.y + up.y, work->position.z + up.z);
    TurnBody(work);
    // The clamp covers a frame below zero, such as the -1 that an empty animation 39 would give
    // above.
    DrawAction(action, frame < 0.0f ? 0.0f : frame);
    hxPopMatrix1();
    return replaces;
}

// Picks one source for the pose, in order: a scripted action queue, the debug model, the blend's
// link action, then the plain animation. An index outside the animation table leaves shown null,
// and the last case then draws nothing.
void DrawBody(const TaskWork* work, const PlayerWork* player, int32_t a) {
    const AnimCtrl& anim = player->anim;
    const ACTION* shown = a >= 0 && a < kLirraAnimCount ? LirraAnimTable[a].action : nullptr;
    if (work->extension != nullptr && work->extension->actionQueue != nullptr) {
        DrawCharScriptedAction(const_cast<TaskWork*>(work));
    } else if (work->mode == kLirraActDebugMove && (PlayerPads[0].held & kDebugModelButton)) {
        // While the button is held in debug movement, the animation's object tree is drawn without
        // its motion.
        if (shown != nullptr && shown->object != nullptr) DrawObject(shown->object);
    } else if (anim.mode == kAnimModeBlending) {
        if (anim.link != nullptr) DrawAction(anim.link, anim.frame);
    } else if (shown != nullptr) {
        DrawAction(const_cast<ACTION*>(shown), anim.frame);
    }
}

} // namespace

// Hangs the hammer matching her upgrades beside the host node. The scale is applied afterwards
// because the newly linked nodes may still carry an old size and flags.
void LirraSelectHammer(PlayerWork* player) {
    OBJECT* host = Obj(kObjHammerHost);
    OBJECT* hammer = Obj((player->upgrades & kLirraUpgradeThunkel) ? kObjThunkelHammer : kObjHammer);
    if (host != nullptr && hammer != nullptr) host->sibling = hammer;
    ScaleHammerNodes(LirraScratchOf(player).hammerScale);
}

// The after-image's record: the animation and player number in value, the runs in userWord, the frame,
// height and hammer scale in scale.
void LirraCreateAfterImage(const TaskWork* work, const PlayerWork* player) {
    if (work == nullptr || player == nullptr) return;
    Task* t = CreateTask(kTaskFlagTaskWork, kAfterImageList, LirraAfterImageExec);
    if (t == nullptr) return;
    TaskWork* w = t->work;
    w->position = work->position;
    w->angle = work->angle;
    // Animation in the low 16 bits, player number in bits 16 to 23: animation 90 of player 1 is
    // stored as 0x1005A. LirraAfterImageExec unpacks it the same way.
    w->value = uint32_t{player->anim.reqAnim} | (work->value & 0xFFu) << 16;
    // The hammer's size is copied now because the live scale goes on changing before the image is
    // drawn.
    w->scale = {player->anim.frame, player->params.height,
                LirraScratchOf(const_cast<PlayerWork*>(player)).hammerScale};
}

void LirraAfterImageExec(Task* task) {
    TaskWork* w = task->work;
    ++w->userWord;
    // Tested before the draw check, so the task still ends while drawing is skipped. If the fourth
    // run falls on a skipped draw, the image is never shown.
    if (w->userWord >= kAfterImageLastRun) {
        DestroyTask(task);
        return;
    }
    if (w->userWord != kAfterImageDrawRun || DrawsSkipped()) return;
    const uint32_t anim = w->value & 0xFFFFu;
    ACTION* action = anim < kLirraAnimCount ? LirraAnimTable[anim].action : nullptr;
    if (action == nullptr) return;
    if (TEXLIST* list = GetCharacterTexList(kCharacterId)) SetTexList(list);
    // The hammer nodes are shared with the live figure, so they take the stored size for this draw
    // and get the player's current one back at the end.
    ScaleHammerNodes(w->scale.z);
    SetupLighting(2);
    // Both masks are read before the change so that they can be put back unaltered after the draw.
    const uint32_t andMask = hxGetMaterialAndMask();
    const uint32_t orMask = hxGetMaterialOrMask();
    hxSetMaterialAttrMask(andMask, orMask | kAfterImageAttr);
    SaveControlFlags();
    hxSetControlFlags(kAfterImageControl);
    SetMaterialARGB(kAfterImageAlpha, 0.0f, 0.0f, 0.0f);
    // Only position and height were stored, so the body's centre is taken as half the height above
    // the position, along her own up axis: a height of 10 raises it by 5.
    VECTOR up{0.0f, w->scale.y * 0.5f, 0.0f};
    LocalToWorldVector(w, &up);
    hxPushMatrix(nullptr);
    hxTranslate(nullptr, w->position.x + up.x, w->position.y + up.y, w->position.z + up.z);
    TurnBody(w);
    DrawActionLate(action, w->scale.x, kAfterImageLateFlags);
    hxPopMatrix1();
    ResetMaterialColor();
    RestoreControlFlags();
    hxSetMaterialAttrMask(andMask, orMask);
    SetupLighting(0);
    // The live pose keeps its own hammer.
    const uint32_t n = w->value >> 16 & 0xFFu;
    if (n < std::size(PlayerWorks) && PlayerWorks[n] != nullptr)
        ScaleHammerNodes(LirraScratchOf(PlayerWorks[n]).hammerScale);
}

// A pause freezes the hammer's easing but not the drawing. The scale is applied before the
// visibility test, so the nodes hold the live size even on frames where she is not drawn. Without
// a player record nothing is touched.
void LirraDisplay(Task* task) {
    TaskWork* work = task->work;
    MotionWork* motion = task->motionWork;
    PlayerWork* player = motion != nullptr ? motion->playerWork : nullptr;
    if (player == nullptr) return;
    LirraScratch& s = LirraScratchOf(player);
    if (!IsGamePaused()) StepHammer(s, player);
    ScaleHammerNodes(s.hammerScale);
    SetDepthCompare(3);
    if (!(work->userWord & 2) && IsSphereVisible(&work->position, kDisplayRadius)) {
        const AnimCtrl& anim = player->anim;
        const int32_t a = anim.mode == kAnimModeBlending ? anim.curAnim : anim.reqAnim;
        if (TEXLIST* list = GetCharacterTexList(kCharacterId)) SetTexList(list);
        // Drawn before the lighting, control flags and material colour are set below, so those
        // settings apply to her body alone.
        const bool replaced = DrawHiddenPose(work, player, s);
        SetupLighting(2);
        SaveControlFlags();
        hxSetControlFlags(16);
        SetMaterialARGB(1.0f, 1.0f, 1.0f, 1.0f);
        if (!replaced) {
            hxPushMatrix(nullptr);
            // The first collision shape's offset is used as a world position here; the task's own
            // position stands in when she has no collision.
            const VECTOR centre =
                work->collision != nullptr ? work->collision->shapes[0].offset : work->position;
            hxTranslateV(nullptr, &centre);
            TurnBody(work);
            // Animation 14 while still grounded is the take-off. The squash comes after TurnBody
            // so that the shift, the eighth turn (0x2000 of 0x10000) and the uneven scale work
            // along her own axes.
            if (anim.reqAnim == 14 && actionkit::Grounded(work)) {
                hxTranslate(nullptr, 0.0f, -1.0f, 0.0f);
                hxRotateZ(nullptr, 0x2000);
                hxScale(nullptr, 0.7f, 1.1f, 0.8f);
            }
            DrawBody(work, player, a);
            hxPopMatrix1();
        }
        ResetMaterialColor();
        RestoreControlFlags();
        SetupLighting(0);
    }
    ResetDepthCompare();
    if (IsGamePaused()) DrawCharacterShadow(work, &player->ground);
}

// Rebuilds the matrices of the pose DrawBody shows, then draws the Plumrix at one node of it.
void LirraDrawPlumrix(const TaskWork* work, const PlayerWork* player) {
    if (!(player->upgrades & kLirraUpgradePlumrix) || DrawsSkipped()) return;
    OBJECT* plumrix = Obj(kObjPlumrix);
    if (plumrix == nullptr) return;
    const AnimCtrl& anim = player->anim;
    const ACTION* action = nullptr;
    float frame = anim.frame;
    const CharExtWork* ext = work->extension;
    // The order of choices follows DrawBody so that the Plumrix sits on the pose on screen. A
    // scripted action brings its own frame, so the animation's frame must not be used with it.
    if (ext != nullptr && ext->actionQueue != nullptr) {
        action = &ext->actionQueue->action;
        frame = ext->actionFrame;
    } else if (anim.mode == kAnimModeBlending) {
        action = anim.link;
    } else if (anim.reqAnim < kLirraAnimCount) {
        action = LirraAnimTable[anim.reqAnim].action;
    }
    if (action == nullptr) return;
    // Built from the identity in a local matrix, with the same centre and turns as her body,
    // leaving the matrix stack alone.
    MATRIX base;
    hxUnitMatrix(&base);
    const VECTOR centre = work->collision != nullptr ? work->collision->shapes[0].offset : work->position;
    hxTranslateV(&base, &centre);
    hxRotateZ(&base, work->angle.z);
    hxRotateX(&base, work->angle.x);
    hxRotateY(&base, 0x8000 - work->angle.y);
    // Must run before GetMotionNodeMatrix, which reads the matrices computed here; a result of 0
    // there means no node, and nothing is drawn.
    CalcMotionMatrices(&base, action, frame, kPlumrixNodes, nullptr);
    MATRIX node;
    if (GetMotionNodeMatrix(kPlumrixNode, &node) == 0) return;
    if (TEXLIST* list = GetCharacterTexList(kCharacterId)) SetTexList(list);
    hxPushMatrix(&node);
    // The shift runs along the node's own z axis, so the Plumrix keeps its place on her however
    // she turns.
    hxTranslate(nullptr, 0.0f, 0.0f, kPlumrixBack);
    // Her figures hold plain models: drawn as such, not walked as chunk models.
    DrawObject(plumrix);
    hxPopMatrix1();
}
