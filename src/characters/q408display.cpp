// Character 6's drawing: the upgrade parts, the body with its float bob and the node callback (head turn,
// gun recoil), the weapon, the booster and its flame, the laser sight, the head turn toward a tracked
// target, the laser and muzzle geometry handed to the weapon record, the glow and the death fade.
#include "angleutil.h"
#include "characters/q408state.h"
#include "collision/collision.h"
#include "collision/shadow.h"
#include "content/modules.h"
#include "data/chartables.h"
#include "gamedraw.h"
#include "gamestate.h"
#include "leveltables.h"
#include "lib3d/controlflags.h"
#include "lib3d/drawstate.h"
#include "lib3d/levelfog.h"
#include "lib3d/matrix.h"
#include "lib3d/motion.h"
#include "lib3d/motiondraw.h"
#include "lib3d/motionmatrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "orv/DataModule.h"
#include "player/animctrl.h"
#include "player/charext.h"
#include "player/playerwork.h"
#include "player/q408weapon.h"
#include "render/stagelights.h"
#include "render/texlist.h"
#include "sysroutines.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

using namespace q408;

namespace {

constexpr int32_t kCharacterId = kCharacterQ408;
constexpr int32_t kLighting = 4;
constexpr float kWeaponHeight = 14.0f;
constexpr float kLowerShape = 5.0f;
constexpr float kBobHeight = 1.8f;
// Angles run 65536 to a turn, so this smallest step gives a bob cycle of about 43 frames. At the
// top speed factor of 2 the step is 4608, about 14 frames a cycle.
constexpr int32_t kBobStep = 1536;
constexpr int32_t kBobTurn = 2048;
// 1456 units, about 8 degrees, is the most the head turns in one unpaused update.
constexpr int32_t kHeadTurnStep = 0x5B0;
constexpr int32_t kGlowStep = 1024;
constexpr float kHeightBase = 15.0f;
constexpr float kBoosterSide = 6.0f;
constexpr float kFadeFrom = 40.0f;
constexpr float kFadeEnd = 80.0f;
// 255 divided by the 40 frames between kFadeFrom and kFadeEnd, so alpha runs from full to zero
// over exactly that span.
constexpr float kFadeRate = 6.375f;
constexpr uint32_t kHiddenFlag = 8;
constexpr int32_t kWeaponAction = 50;
constexpr int32_t kFlameTextures = 8;

// Objects of the character's table.
enum : int32_t {
    kObjBooster = 2,
    kObjHead = 12,
    kObjFlame = 13,
    kObjHandPlain = 14,
    kObjHandUpgraded = 16,
    kObjArmPlain = 18,
    kObjArmUpgraded = 20,
    kObjHandHost = 22,
    kObjArmHost = 23,
    kObjGun = 28,
};

// Node matrices of the evaluated pose.
enum : int32_t {
    kNodeWeapon = 54,
    kNodeBooster = 30,
    kNodeSight = 39,
    kNodeTorso = 2,
    kNodeArm = 37,
};

// Slots of g_nodes. The node list in Q408FetchNodeMatrices follows this order, so the two must
// change together.
enum : int32_t {
    kMatWeapon = 0,
    kMatBooster = 1,
    kMatSight = 2,
    kMatTorso = 3,
    kMatArm = 4,
    kMatCount = 5,
};

// The pose a scripted action is drawn in keeps matrices for nodes 0 to this one.
constexpr int32_t kScriptedPoseLastNode = 76;

MATRIX g_nodes[kMatCount];
// Filled while the weapon is drawn and read afterwards by Geometry. If the weapon action is
// missing, the previous contents stay.
MATRIX g_weaponNodes[2];
MATRIX g_sightNodes[6];
Q408Work* g_current = nullptr; // the block the node callback reads
const Q408WeaponWork* g_currentWeapon = nullptr;

// Gives null for an unbound table or an index past the content's count, so callers test the
// result. Negative indices are not checked; callers pass the constants above.
OBJECT* Obj(int32_t n) {
    auto** table = static_cast<OBJECT**>(BoundTables.Q408_OBJECTS);
    const int32_t count = GetModuleContentCount("chrmodels", "___Q408_OBJECTS");
    return table != nullptr && n < count ? table[n] : nullptr;
}

ACTION* Act(int32_t n) {
    auto** table = static_cast<ACTION**>(BoundTables.Q408_ACTIONS);
    const int32_t count = GetModuleContentCount("chrmodels", "___Q408_ACTIONS");
    return table != nullptr && n < count ? table[n] : nullptr;
}

// Material m of list l of the character's material lists, or null where the content has none.
MATERIAL* Material(int32_t list, int32_t m) {
    auto** lists = static_cast<MATERIAL**>(BoundTables.Q408_MATERIALS);
    if (lists == nullptr || list >= GetModuleContentCount("chrmodels", "___Q408_MATERIALS")) return nullptr;
    if (m >= kQ408MaterialsPerList) return nullptr;
    return lists[list] != nullptr ? &lists[list][m] : nullptr;
}

// The five materials whose alpha is animated: material 6 of list 1, material 2 of lists 5 to 2.
template <typename F> void ForAnimatedMaterials(F f, bool glowOnly) {
    if (MATERIAL* m = Material(1, 6)) f(m);
    // The glow touches the first material alone; the death fade and the setup go on to the other
    // four.
    if (glowOnly) return;
    for (int32_t list = 5; list >= 2; --list)
        if (MATERIAL* m = Material(list, 2)) f(m);
}

// Alpha replaces the top byte and the colour stays: 128 turns 0xFFAABBCC into 0x80AABBCC. The
// value must lie in 0 to 255, since a larger one would lose its high bits in the shift.
void SetAlpha(MATERIAL* m, int32_t alpha) {
    m->diffuse = (m->diffuse & 0x00FFFFFFu) | static_cast<uint32_t>(alpha) << 24;
}

MATRIX Unit() {
    MATRIX m;
    hxUnitMatrix(&m);
    return m;
}

// Turns the current matrix, which is what a null matrix argument selects.
void Rotate(int32_t angle, MATRIX* (*turn)(MATRIX*, int32_t)) {
    if (angle != 0) turn(nullptr, angle);
}

uint32_t FrameCount(const ACTION* action) {
    return action != nullptr && action->motion != nullptr ? action->motion->frameCount : 0;
}

// The part is chosen by relinking siblings inside the character's object table, so this must run
// before the body is drawn. The weld entry is pointed at the chosen hand's child as well, or the
// weld would keep using the other hand's node.
void UpgradeParts(const PlayerWork* player) {
    const bool upgraded = (player->upgrades & kQ408UpgradeBeam) != 0;
    OBJECT* handHost = Obj(kObjHandHost);
    OBJECT* armHost = Obj(kObjArmHost);
    if (handHost != nullptr) handHost->sibling = Obj(upgraded ? kObjHandUpgraded : kObjHandPlain);
    if (armHost != nullptr) armHost->sibling = Obj(upgraded ? kObjArmUpgraded : kObjArmPlain);
    OBJECT* part = handHost != nullptr ? handHost->sibling : nullptr;
    if (part != nullptr && part->child != nullptr) Q408WeldTable[0].nodeA = part->child;
}

// The point 14 units up the character's own axis, turned by its angles and added to its position.
// With all angles zero this is simply position.y + 14; with a tilt it also shifts sideways.
VECTOR BodyPoint(const TaskWork* work) {
    MATRIX m;
    hxUnitMatrix(&m);
    if (work->angle.z != 0) hxRotateZ(&m, work->angle.z);
    if (work->angle.x != 0) hxRotateX(&m, work->angle.x);
    if (work->angle.y != 0) hxRotateY(&m, -work->angle.y);
    const VECTOR up{0.0f, kWeaponHeight, 0.0f};
    VECTOR o{};
    hxTransformVector(&m, &up, &o);
    return {work->position.x + o.x, work->position.y + o.y, work->position.z + o.z};
}

// The weapon and booster follow the pose of a scripted action.
void TakeScriptedPoseNodes() {
    if (!GetMotionNodeMatrix(kNodeWeapon, &g_nodes[kMatWeapon])) hxUnitMatrix(&g_nodes[kMatWeapon]);
    if (!GetMotionNodeMatrix(kNodeBooster, &g_nodes[kMatBooster])) hxUnitMatrix(&g_nodes[kMatBooster]);
}

void DrawScriptedBody(TaskWork* work) {
    const CharExtWork* ext = work->extension;
    // Action and frame are copied before the draw call, so the later evaluation uses these values
    // whatever that call does to the extension.
    const ACTION shown = ext->actionQueue->action;
    const float frame = ext->actionFrame;
    const bool blended = Q408EvalScriptedPose(work) != 0;
    // A blended pose is read right after its evaluation, before drawing can evaluate something
    // else. Without a blend, the pose is evaluated again after the draw and read then.
    if (blended) TakeScriptedPoseNodes();
    DrawCharScriptedActionLit(work, kLighting);
    if (!blended && shown.object != nullptr && shown.motion != nullptr) {
        MATRIX identity;
        hxUnitMatrix(&identity);
        CalcMotionMatrices(&identity, &shown, frame, kScriptedPoseLastNode, nullptr);
        TakeScriptedPoseNodes();
    }
    // The weapon and booster are drawn after this, so the character's lighting is set again for
    // them.
    SetupLighting(kLighting);
}

void DrawBody(TaskWork* work, PlayerWork* player, int32_t a) {
    AnimCtrl& anim = player->anim;
    if (work->extension != nullptr && work->extension->actionQueue != nullptr) {
        DrawScriptedBody(work);
        return;
    }
    // The callback is installed just for this draw and removed afterwards, so that other actions
    // do not get the head turn or the recoil. A missing link, or an animation number outside the
    // table, draws no body.
    hxSetMotionNodeCallback(Q408NodeCallback);
    if (anim.mode == kAnimModeBlending) {
        if (anim.link != nullptr) DrawAction(anim.link, anim.frame);
    } else if (a >= 0 && a < kQ408AnimCount && Q408AnimTable[a].action != nullptr) {
        DrawAction(Q408AnimTable[a].action, anim.frame);
    }
    hxSetMotionNodeCallback(nullptr);
}

void DrawWeapon(const Q408WeaponWork* weapon, const Q408Work* q) {
    ACTION* gun = Act(kWeaponAction);
    if (gun == nullptr) return;
    hxPushMatrix(nullptr);
    hxTranslate(nullptr, 0.0f, -2.0f * weapon->recoil, 0.0f);
    hxMultiplyMatrix(nullptr, &g_nodes[kMatWeapon]);
    Rotate(q->headTurnAngle, hxRotateY);
    const float frames = static_cast<float>(FrameCount(gun));
    // The button ramp serves as the animation frame and is held to the last one: with 30 frames, a
    // ramp of 40 shows frame 29. A motion without frames shows 0.
    const float f = frames > 0.0f ? std::fmin(weapon->buttonRamp, frames - 1.0f) : 0.0f;
    DrawAction(gun, f);
    // The weapon's nodes in its own frame: the laser and muzzle geometry places them on the body matrix,
    // whatever matrix the drawing happens to be under.
    const MATRIX own = Unit();
    CalcMotionMatrices(&own, gun, f, 1, nullptr);
    // A missing node 0 becomes the unit matrix and a missing node 1 copies node 0, so Geometry
    // finds usable matrices in both slots.
    for (int32_t i = 0; i < 2; ++i)
        if (!GetMotionNodeMatrix(i, &g_weaponNodes[i])) g_weaponNodes[i] = i > 0 ? g_weaponNodes[0] : Unit();
    hxPopMatrix1();
}

void DrawBooster(const PlayerWork* player, const Q408Work* q) {
    if (!(player->upgrades & kQ408UpgradeHover)) return;
    hxPushMatrix(nullptr);
    hxMultiplyMatrix(nullptr, &g_nodes[kMatBooster]);
    hxRotateZ(nullptr, 0x8000);
    hxTranslate(nullptr, 5.0f, q->flameOffset + 5.0f, 0.0f);
    Rotate(q->flameAngleZ, hxRotateZ);
    Rotate(q->flameAngleX, hxRotateX);
    if (OBJECT* booster = Obj(kObjBooster)) DrawObject(booster);
    OBJECT* flame = Obj(kObjFlame);
    if (Q408Flags().hovering && flame != nullptr) {
        // The flame is drawn without fog and with its own texture list. The character's list, the
        // fog and the blend modes are all set again below, because more of the character is drawn
        // after it.
        SuspendFog();
        if (TEXLIST* list = GetLinkedTexList("Q408EFFECT")) SetTexList(list);
        // The flame cycles through textures 8 to 11, changing every second count: a counter of 6
        // gives 3, and with 8 or-ed in, 11.
        if (flame->model != nullptr && flame->model->materials != nullptr && flame->model->materialCount > 0)
            flame->model->materials[0].texture =
                static_cast<uint32_t>(((q->frameCounter >> 1) & 3) | kFlameTextures);
        LateDrawObject(flame, 4);
        if (TEXLIST* list = GetCharacterTexList(kCharacterId)) SetTexList(list);
        RestoreFog();
        SetBlendMode(0, 8);
        SetBlendMode(1, 6);
    }
    hxPopMatrix1();
}

// The local names cross over: lock holds fireState and aim holds lockState. Either one can bring
// the sight out.
bool SightOut(const Q408WeaponWork* weapon) {
    const uint8_t lock = weapon->fireState;
    const uint8_t aim = weapon->lockState;
    return (lock >= 2 && lock <= 5) || aim == LockOpen || aim == LockSweeping;
}

// The laser sight; true when it was drawn.
bool DrawSight(const Q408WeaponWork* weapon) {
    auto** hands = reinterpret_cast<uint32_t**>(Q408HandNodes);
    if (!SightOut(weapon)) {
        ClearFlagsInList(hands, kHiddenFlag);
        return false;
    }
    // The hand nodes are hidden even if the sight action turns out to be missing. The body has
    // already been drawn when this runs, so the flag counts from the next draw of those nodes.
    SetFlagsInList(hands, kHiddenFlag);
    ACTION* sight = weapon->aimAction;
    if (sight == nullptr) return false;
    const float frames = static_cast<float>(FrameCount(sight));
    // The timer is wrapped into the motion, so the sight loops: 45 over 20 frames shows frame 5.
    // The sign is dropped first because fmod would keep it.
    const float f = frames > 0.0f ? std::fmod(std::fabs(weapon->shotTimer), frames) : 0.0f;
    hxPushMatrix(nullptr);
    hxTranslate(nullptr, 0.0f, -2.0f * weapon->recoil, 0.0f);
    hxMultiplyMatrix(nullptr, &g_nodes[kMatSight]);
    DrawAction(sight, f);
    const MATRIX own = Unit();
    CalcMotionMatrices(&own, sight, f, 5, nullptr);
    for (int32_t i = 0; i < 6; ++i)
        if (!GetMotionNodeMatrix(i, &g_sightNodes[i])) g_sightNodes[i] = i > 0 ? g_sightNodes[0] : Unit();
    hxPopMatrix1();
    return true;
}

VECTOR Apply(const MATRIX& m, VECTOR p) {
    VECTOR o{};
    hxTransformPoint(&m, &p, &o);
    return o;
}

// Gives a unit direction, or the zero vector unchanged when there is no length to divide by.
VECTOR Axis(const MATRIX& m, VECTOR v) {
    VECTOR o{};
    hxTransformVector(&m, &v, &o);
    const float l = std::sqrt(o.x * o.x + o.y * o.y + o.z * o.z);
    return l > 0.0f ? VECTOR{o.x / l, o.y / l, o.z / l} : o;
}

void HeadTurn(TaskWork* work, Q408WeaponWork* weapon, Q408Work* q) {
    // Outside the sweep the target stays 0, which brings the head back to the front step by step.
    // A centred stick during the sweep does the same.
    int32_t target = 0;
    if (weapon->lockState == LockSweeping) {
        const Task* marker = weapon->lastMarker;
        if (weapon->lockInterval > 0 && marker != nullptr && marker->work != nullptr) {
            // aimOrigin still holds the value from the previous Geometry call, since this runs
            // before the new one is computed.
            const VECTOR& t = marker->work->position;
            const int32_t to = static_cast<int32_t>(
                std::atan2(t.z - weapon->aimOrigin.z, t.x - weapon->aimOrigin.x) * 65536.0f / 6.2831853f);
            target = work->angle.y - to;
            // A tracked marker sets the angle outright, even while paused, without the step limit
            // used for the stick.
            q->headTurnAngle = static_cast<int16_t>(target);
        } else {
            int32_t angle = 0;
            float mag = 0.0f;
            GetPlayerAnalog(work, &angle, &mag);
            target = mag == 0.0f ? 0 : work->angle.y - angle;
        }
    }
    if (IsGamePaused()) return;
    // A difference of 4000 is covered in steps of 1456, 1456 and 1088. DiffAngle measures between
    // angles, so the turn is not thrown off where they wrap.
    const int32_t d = std::clamp(DiffAngle(q->headTurnAngle, target), -kHeadTurnStep, kHeadTurnStep);
    q->headTurnAngle = static_cast<int16_t>(q->headTurnAngle + d);
}

// The laser and the muzzle for the weapon record, from the body matrix.
void Geometry(TaskWork* work, Q408WeaponWork* weapon, Q408Work* q, const VECTOR& body, bool sightDrawn) {
    MATRIX base;
    hxUnitMatrix(&base);
    hxTranslate(&base, body.x, body.y, body.z);
    // The same half turn minus the heading as in Q408Display, but without the x and z turns. The
    // matrices are built from scratch here, so the drawing stack does not matter.
    hxRotateY(&base, 0x8000 - work->angle.y);
    MATRIX torso = base;
    hxMultiplyMatrix(&torso, &g_nodes[kMatTorso]);
    weapon->ventPos[0] = Apply(torso, {0.0f, 0.0f, kBoosterSide});
    weapon->ventPos[1] = Apply(torso, {0.0f, 0.0f, -kBoosterSide});
    q->boosterPos[0] = weapon->ventPos[0];
    q->boosterPos[1] = weapon->ventPos[1];
    // The head must be turned before the gun matrix is built, because that matrix includes the new
    // angle.
    HeadTurn(work, weapon, q);
    MATRIX gun = base;
    hxMultiplyMatrix(&gun, &g_nodes[kMatWeapon]);
    if (q->headTurnAngle != 0) hxRotateY(&gun, q->headTurnAngle);
    // Kept before node 0 is multiplied in. Both weapon nodes are stored relative to the weapon
    // itself, so the muzzle applies node 1 to this copy and not on top of node 0.
    MATRIX muzzleBase = gun;
    hxMultiplyMatrix(&gun, &g_weaponNodes[0]);
    weapon->aimOrigin = Apply(gun, {0.0f, 0.0f, 0.0f});
    const Task* marker = weapon->lastMarker;
    if (weapon->lockInterval > 0 && marker != nullptr && marker->work != nullptr) {
        const VECTOR& t = marker->work->position;
        VECTOR d{t.x - weapon->aimOrigin.x, t.y - weapon->aimOrigin.y, t.z - weapon->aimOrigin.z};
        const float l = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
        // A marker lying exactly on the aim origin gives no direction, so the gun's own backward x
        // axis is used, as it is with no marker.
        weapon->aimDir = l > 0.0f ? VECTOR{d.x / l, d.y / l, d.z / l} : Axis(gun, {-1.0f, 0.0f, 0.0f});
        // The interval counts unpaused draws. HeadTurn has already read it in this call, so both
        // see the same value.
        if (!IsGamePaused()) --weapon->lockInterval;
    } else {
        weapon->aimDir = Axis(gun, {-1.0f, 0.0f, 0.0f});
    }
    MATRIX muzzle = muzzleBase;
    // With the sight drawn, the muzzle moves to the sight's first node; otherwise it stays on the
    // weapon's second.
    if (sightDrawn) {
        MATRIX sightBase = base;
        hxMultiplyMatrix(&sightBase, &g_nodes[kMatSight]);
        muzzle = sightBase;
        hxMultiplyMatrix(&muzzle, &g_sightNodes[0]);
    } else {
        hxMultiplyMatrix(&muzzle, &g_weaponNodes[1]);
    }
    weapon->muzzlePos = Apply(muzzle, {0.0f, 0.0f, 0.0f});
    weapon->muzzleDir = Axis(muzzle, {1.0f, 0.0f, 0.0f});
}

void GlowAndFade(PlayerWork* player, Q408Work* q) {
    // Row 3 of the matrix holds the translation, so the height follows the weapon node: a y of 4
    // gives 19.
    const VECTOR origin{g_nodes[kMatWeapon].m[3][0], g_nodes[kMatWeapon].m[3][1],
                        g_nodes[kMatWeapon].m[3][2]};
    player->params.height = kHeightBase + origin.y;
    if (!IsGamePaused()) q->glowPhase += kGlowStep;
    // The absolute sine gives two pulses per turn. With steps of 1024, alpha climbs from 0 to 255
    // in 16 frames and is back at 0 after 32.
    const int32_t glow = static_cast<int32_t>(std::fabs(hxSin(q->glowPhase) * 255.0f));
    ForAnimatedMaterials([glow](MATERIAL* m) { SetAlpha(m, glow); }, true);
    const float frame = player->anim.frame;
    // The fade runs after the glow and overwrites its alpha, so from frame 40 of animation 69 all
    // five materials fade together.
    if (player->anim.reqAnim == 69 && frame >= kFadeFrom) {
        const int32_t v = Q408FadeAlpha(frame);
        ForAnimatedMaterials([v](MATERIAL* m) { SetAlpha(m, v); }, false);
    }
}

} // namespace

// Animation 69 holds its last frame: past frame 80 the fade stays at 0 instead of wrapping to opaque.
int32_t Q408FadeAlpha(float frame) {
    // Frame 40 gives 255, and frame 60 gives 127.5, cut to 127. The clamp comes before the cast,
    // so SetAlpha receives a value that fits its byte.
    return static_cast<int32_t>(std::clamp((kFadeEnd - frame) * kFadeRate, 0.0f, 255.0f));
}

void Q408SetUpMaterials() {
    ForAnimatedMaterials([](MATERIAL* m) { m->attrFlags = (m->attrFlags & 0x3FFFFFFu) | 0x80100000u; },
                         false);
    // The four materials that the glow skips start opaque. The one in list 1 gets its alpha from
    // GlowAndFade.
    for (int32_t list = 5; list >= 2; --list)
        if (MATERIAL* m = Material(list, 2)) SetAlpha(m, 255);
}

void Q408SetCurrentBlock(Q408Work* block) {
    g_current = block;
}

// Clears the pointer only if it still names this block, so one character going away does not cut
// off another that was set later. It must run before the block is freed, because the node callback
// reads through the pointer.
void Q408ClearCurrentBlock(const Q408Work* block) {
    if (g_current == block) g_current = nullptr;
}

// Returns 0 when there is nothing to blend: no extension, no current or previous action, or no
// link frames. Callers then evaluate the plain action themselves.
int32_t Q408EvalScriptedPose(TaskWork* work) {
    const CharExtWork* ext = work != nullptr ? work->extension : nullptr;
    if (ext == nullptr) return 0;
    const ScriptActionNode* cur = ext->actionQueue;
    const ScriptActionNode* prev = ext->actionPrev;
    if (cur == nullptr || prev == nullptr || cur->linkFrames == 0) return 0;
    // Adding one to both sides makes the first frame move already: with 4 link frames, frame 0
    // weighs 0.2 and frame 4 weighs 1.
    const float weight = (ext->actionFrame + 1.0f) / (static_cast<float>(cur->linkFrames) + 1.0f);
    return CalcBlendedMotionMatrices(cur->action.object, prev->action.motion, ScriptActionEndFrame(prev),
                                     cur->action.motion, weight, kScriptedPoseLastNode);
}

// Reads the most recently evaluated pose, so it must run after that pose is calculated and before
// another replaces it. A node the pose lacks gets the unit matrix.
void Q408FetchNodeMatrices() {
    constexpr int32_t nodes[kMatCount] = {kNodeWeapon, kNodeBooster, kNodeSight, kNodeTorso, kNodeArm};
    for (int32_t i = 0; i < kMatCount; ++i)
        if (!GetMotionNodeMatrix(nodes[i], &g_nodes[i])) hxUnitMatrix(&g_nodes[i]);
    // The extra quarter turn belongs to the sight slot alone. It is applied to a freshly read
    // matrix, so it does not build up over repeated calls.
    hxRotateZ(&g_nodes[kMatSight], 0x4000);
}

// Runs for each node as the body is drawn and changes the current matrix. Nodes are recognised by
// comparing their address with the table's entry.
void Q408NodeCallback(OBJECT* node) {
    if (g_current == nullptr) return;
    if (node == Obj(kObjHead) && g_current->headTurnAngle != 0) hxRotateY(nullptr, g_current->headTurnAngle);
    if (node == Obj(kObjGun) && g_currentWeapon != nullptr)
        hxTranslate(nullptr, 0.0f, 2.0f * g_currentWeapon->recoil, 0.0f);
}

void Q408Display(Task* task) {
    TaskWork* work = task->work;
    MotionWork* motion = task->motionWork;
    PlayerWork* player = motion != nullptr ? motion->playerWork : nullptr;
    Q408Work* q = GetQ408Work(player);
    Q408WeaponWork* weapon = GetQ408Weapon(player);
    if (player == nullptr || q == nullptr || weapon == nullptr) return;
    g_current = q;
    g_currentWeapon = weapon;
    UpgradeParts(player);
    SetupLighting(kLighting);
    const AnimCtrl& anim = player->anim;
    const int32_t a = anim.mode == kAnimModeBlending ? anim.curAnim : anim.reqAnim;
    // With this bit set the whole block is skipped, so besides the drawing, the shape offsets,
    // aim, muzzle and glow also keep their last values.
    if ((work->userWord & 2) == 0) {
        if (TEXLIST* list = GetCharacterTexList(kCharacterId)) SetTexList(list);
        // The control flags and material attributes saved here are restored in reverse order at
        // the end of the block, so a return added in between would leave them changed.
        SaveControlFlags();
        hxSetControlFlags(16);
        SetMaterialARGB(1.0f, 1.0f, 1.0f, 1.0f);
        SaveMaterialAttr();
        DisableMaterialAttr(0, 0x80000);
        const VECTOR body = BodyPoint(work);
        if (work->collision != nullptr && work->collision->shapeCount >= 2) {
            // Shape 0 is moved to the body point and shape 1 to 5 units above the feet.
            // Q408CarryHeld uses shape 0 as the base for a carried object.
            work->collision->shapes[0].offset = body;
            work->collision->shapes[1].offset = {body.x, work->position.y + kLowerShape, body.z};
        }
        hxPushMatrix(nullptr);
        hxTranslateV(nullptr, &body);
        Rotate(work->angle.z, hxRotateZ);
        Rotate(work->angle.x, hxRotateX);
        Rotate(0x8000 - work->angle.y, hxRotateY);
        if (anim.reqAnim == 46 || anim.reqAnim == 52) {
            if (!IsGamePaused()) {
                // Speed below 0.8 adds nothing and the factor stops at 2. A speed of 1.8 gives 1:
                // the phase moves by 3072 and the body tilts by 2048, about 11 degrees.
                const float s =
                    std::clamp(std::fabs(player->localSpeed.z + player->localSpeed.x) - 0.8f, 0.0f, 2.0f);
                q->bobPhase += static_cast<int32_t>(s * kBobStep) + kBobStep;
                hxTranslate(nullptr, 0.0f, hxSin(q->bobPhase) * kBobHeight, 0.0f);
                Rotate(static_cast<int32_t>(s * kBobTurn), hxRotateZ);
            }
        } else {
            q->bobPhase = 0;
        }
        // The body comes first because a scripted pose fills the weapon and booster matrices while
        // it is drawn. Geometry comes last because it needs the nodes stored by the weapon and
        // sight draws.
        DrawBody(work, player, a);
        DrawWeapon(weapon, q);
        DrawBooster(player, q);
        const bool sightDrawn = DrawSight(weapon);
        hxPopMatrix1();
        Geometry(work, weapon, q, body, sightDrawn);
        GlowAndFade(player, q);
        RestoreMaterialAttr();
        ResetMaterialColor();
        RestoreControlFlags();
    }
    SetupLighting(0);
    if (IsGamePaused()) DrawShadow(work, 1.5f);
}
