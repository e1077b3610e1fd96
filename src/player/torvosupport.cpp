/*
 * Keeps the state around Torvo that outlives a single frame: a swaying body part, a charge-time
 * speed limit, alternate-form physics, fading after-images and the board he rides. Most of it runs
 * as small tasks that find the player by number on each run and end once their condition lapses;
 * speed, physics and the swapped model are put back by task destructors. Drawing goes through one
 * path that swaps body objects while AlternateFormFlag is set, and the after-images reuse that
 * path to draw player 0 again. The animation setters write the requested animation and, in the
 * alternate form, may start an after-image trail.
 */
#include "player/torvosupport.h"

#include "Advertise/gamestatus.h"
#include "angleutil.h"
#include "collision/collision.h"
#include "collision/landcollision.h"
#include "collision/objphysics.h"
#include "data/chartables.h"
#include "gamestate.h"
#include "host/random.h"
#include "lib3d/controlflags.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/trig.h"
#include "objects/gameshared.h"
#include "orv/DataModule.h"
#include "pad.h"
#include "player/boardobject.h"
#include "player/player.h"
#include "player/playerframe.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "render/texlist.h"
#include "stageload.h"
#include "task.h"

#include <cmath>

namespace {

// The sway task: set up on its first frame, then swaying with the player until he is gone.
enum SwayMode : uint8_t { kSwaySetUp = 0, kSwayRunning = 1, kSwayDone = 2 };

constexpr int32_t kChargeHoldLevel = 0;
constexpr int32_t kTrailLevel = 3;
constexpr int32_t kAfterImageLevel = 4;

constexpr float kChargeHoldTopSpeed = 0.5f;
constexpr float kAltCentreHeight = 6.4f;
constexpr float kCentreHeight = 5.4f;
constexpr float kAfterImageAlpha = 0.5f;
constexpr float kAfterImageFade = 0.1f;
constexpr float kAfterImageRadius = 15.0f;

// The sway part: object entry 49 shows model entry 8 (as built) or model entry 9 (bent).
constexpr int32_t kSwayNode = 49;
constexpr int32_t kSwayBuiltModel = 8;
constexpr int32_t kSwayBentModel = 9;

// The alternate stage's stand-ins for the body objects and the motion of the first action.
constexpr int32_t kAltBodyObjects[3][2] = {{0, 68}, {66, 69}, {67, 70}};
constexpr int32_t kAltFirstMotion = 1;

// The level's action-button mask.
constexpr int kActionMaskSlot = 0;

// Answers null when the table is not bound, so callers test the result. The index itself is not
// checked: n must lie inside the table. The three lookups below keep the same rule.
OBJECT* TorvoObject(int32_t n) {
    auto** table = static_cast<OBJECT**>(BoundTables.TORVO_OBJECTS);
    return table != nullptr ? table[n] : nullptr;
}
MODEL* TorvoModel(int32_t n) {
    auto** table = static_cast<MODEL**>(BoundTables.TORVO_MODELS);
    return table != nullptr ? table[n] : nullptr;
}
MOTION* TorvoMotion(int32_t n) {
    auto** table = static_cast<MOTION**>(BoundTables.TORVO_MOTIONS);
    return table != nullptr ? table[n] : nullptr;
}
ACTION* TorvoAction(int32_t n) {
    auto** table = static_cast<ACTION**>(BoundTables.TORVO_ACTIONS);
    return table != nullptr ? table[n] : nullptr;
}

// Writes into the shared object tree, so whatever draws entry 49 afterwards shows the chosen
// model. If either the node or the model is absent, the current model stays in place.
void ShowSwayModel(int32_t model) {
    OBJECT* node = TorvoObject(kSwayNode);
    MODEL* m = TorvoModel(model);
    if (node != nullptr && m != nullptr) node->model = m;
}

// Keeps the low byte only, so the answer is 0 to 255 and can still exceed the player slots; check
// it with ValidPlayer before indexing a player table.
int32_t PlayerNumberOfTask(const Task* task) {
    return static_cast<int32_t>(task->work->value & 0xFF);
}

bool ValidPlayer(int32_t n) {
    return n >= 0 && n < kPlayerSlotCount;
}

// Sway state kept in the sway task's MotionWork words.
struct SwayState {
    float& rise;
    float& wind;
    int32_t& tilt;
    int32_t& windPhase;
    int32_t& risePhase;
};
// The members are references into the task's own words, so writing to the returned struct changes
// the stored state directly and carries it to the next frame. Word order is fixed here: two
// floats, then three integers.
SwayState SwayOf(MotionWork* m) {
    return {m->words[0].f, m->words[1].f, m->words[2].i, m->words[3].i, m->words[4].i};
}

constexpr float kSwayDecay = 0.98f;
constexpr float kSwayRest = 0.2f;
constexpr int32_t kSwayPhaseStep = 0x1000;
constexpr int32_t kSwayPhaseMask = 0xFE00;
constexpr float kSwayPivotY = 2.0f;

// shift halves the sway angles that many times, and below is an exclusive upper limit on the
// vertex's x. An angle of 0x1000 becomes 0x1000, 0x800 and 0x400 for shifts 0, 1 and 2.
struct SwayBand {
    int32_t shift;
    float below;
};
// Applied in this order; a vertex in several bands keeps the last band's bend.
constexpr SwayBand kSwayBands[] = {{0, -2.0f}, {1, -1.2f}, {2, -0.6f}};

// Reads each vertex from the built model and writes the result to the bent one, so the bend is
// worked out afresh each time and never piles up. Vertices at x -0.6 or above are not written and
// keep the bent model's own points.
void BendSwayModel(const TaskWork* work) {
    MODEL* built = TorvoModel(kSwayBuiltModel);
    MODEL* bent = TorvoModel(kSwayBentModel);
    if (built == nullptr || bent == nullptr || built->points == nullptr || bent->points == nullptr) return;
    // The smaller count bounds both arrays, should the two models differ in size.
    const uint32_t count = built->pointCount < bent->pointCount ? built->pointCount : bent->pointCount;
    for (const SwayBand& band : kSwayBands) {
        MATRIX m;
        hxUnitMatrix(&m);
        const int32_t ay = work->angle.y >> band.shift;
        const int32_t az = (work->angle.x + work->angle.z) >> band.shift;
        if (ay != 0) hxRotateY(&m, ay);
        if (az != 0) hxRotateZ(&m, az);
        for (uint32_t i = 0; i < count; ++i) {
            const VECTOR& p = built->points[i];
            if (!(p.x < band.below)) continue;
            // Raising y by 2.0 before the rotation and lowering it afterwards turns the vertex
            // about the point y = -2.0 instead of the model's origin.
            VECTOR v{p.x, p.y + kSwayPivotY, p.z};
            VECTOR out{};
            hxTransformVector(&m, &v, &out);
            out.y -= kSwayPivotY;
            bent->points[i] = out;
        }
    }
}

// Expects a valid player number, as TorvoSwayExec has checked it; the motion work may still be
// null and then counts as standing still. Vertical speed drives angle.z, while wind or running
// speed drives angle.y and angle.x.
void SwayStep(Task* task, TaskWork* player, PlayerWork* pw) {
    TaskWork* work = task->work;
    SwayState s = SwayOf(task->motionWork);
    MotionWork* pm = PlayerMotionWorks[PlayerNumberOfTask(task)];
    const float vy = pm != nullptr ? pm->speed.y : 0.0f;
    // Only a vertical speed stronger than the swing still under way restarts it; a weaker one
    // leaves the old swing to die down. The phase is set to the half turn for upward speed and to
    // 0 for downward speed.
    if (vy > std::fabs(s.rise)) {
        s.rise = vy;
        s.risePhase = 0x8000;
    } else if (vy < -std::fabs(s.rise)) {
        s.rise = vy;
        s.risePhase = 0;
    }

    VECTOR wind{};
    GetWindForce(&player->position, &wind);
    VECTOR f{1.0f, 0.0f, 0.0f};
    LocalToWorldVector(player, &f);
    f.y = 0.0f;
    // With y cleared, a vector with no horizontal part has no direction to measure the wind
    // against. In that case the old wind values are kept and merely decay below; otherwise they
    // are replaced every frame.
    if (NormalizeVector(&f) != 0.0f) {
        s.wind = hxVectorLength(&wind);
        const float speed = pm != nullptr ? hxVectorLength(&pm->speed) : 0.0f;
        // Above a speed of 0.2 the player's own movement replaces the wind strength, with a random
        // share so the sway flutters. At speed 4 a random value of 16384 gives 1.5 * 4 * 0.25 =
        // 1.5. The direction still comes from the wind.
        if (speed > 0.2f) s.wind = (static_cast<float>(host::rand()) / 32768.0f + 1.0f) * speed * 0.25f;
        NormalizeVector(&wind);
        const VECTOR* reference =
            PlayerWorks[0] != nullptr ? &PlayerWorks[0]->groundNormal : &pw->groundNormal;
        s.windPhase = GetAngleBetweenVectors(&f, &wind, reference);
        // A strength of 10 makes a full turn of 65536. Strength 2.5 gives 16384, a quarter turn,
        // whose sine is 1; after the decay to 2.45, angle.x becomes about 1003.
        s.tilt = static_cast<int32_t>(s.wind / 10.0f * 65536.0f);
    }

    // Loses 2 percent a frame and drops to exactly 0 once under 0.2, so the swing comes to rest
    // instead of shrinking endlessly. A rise of 2.0 takes about 115 frames to stop.
    s.rise = std::fabs(s.rise) >= kSwayRest ? s.rise * kSwayDecay : 0.0f;
    // Sixteen steps make one full swing, and the mask wraps the phase: 0xF000 goes on to 0. For an
    // upward speed of 2.0 the phase moves from 0x8000 to 0x9000 and the rise decays to 1.96,
    // giving an angle.z near -1483.
    s.risePhase = (s.risePhase + kSwayPhaseStep) & kSwayPhaseMask;
    work->angle.z = static_cast<int32_t>(s.rise / 5.0f * hxCos(s.risePhase) * 4096.0f);
    s.wind = std::fabs(s.wind) >= kSwayRest ? s.wind * kSwayDecay : 0.0f;
    s.windPhase = (s.windPhase + kSwayPhaseStep) & kSwayPhaseMask;
    work->angle.y = static_cast<int32_t>(s.wind / 5.0f * hxCos(s.windPhase) * 8192.0f);
    work->angle.x = static_cast<int32_t>(s.wind / 5.0f * hxSin(s.tilt) * 2048.0f);

    // The vertex work is left out while logic steps are pending, but the angles above have already
    // advanced, so the sway keeps its pace and the next bend uses the newest angles.
    if (GetPendingLogicSteps() == 0) BendSwayModel(work);
    ShowSwayModel(kSwayBentModel);
}

// Charge hold: the fourth work holds the player's TaskWork, its PlayerWork and the saved top speed.
TaskWork* HoldWork(Task* t) {
    return static_cast<TaskWork*>(t->work4->words[0].p);
}
PlayerWork* HoldPlayer(Task* t) {
    return static_cast<PlayerWork*>(t->work4->words[1].p);
}

// Ends the hold when the player is gone or his slot holds another work, when flag 0x0200 is
// cleared, or when the button is released. Each way out goes through DestroyTask, leaving the
// speed to the destructor.
void TorvoChargeHoldExec(Task* task) {
    TaskWork* work = HoldWork(task);
    const int32_t n = work != nullptr ? PlayerNumberOf(work) : -1;
    // The charging player's own task and pad decide (the release of another player's pad must not end
    // this player's hold).
    if (!ValidPlayer(n) || PlayerTaskWorks[n] != work || (work->flags & 0x0200) == 0) {
        DestroyTask(task);
        return;
    }
    if (PlayerPads[n].released & PadButtonMasks[kActionMaskSlot]) DestroyTask(task);
}

void TorvoChargeHoldDestruct(Task* task) {
    TaskWork* work = HoldWork(task);
    PlayerWork* player = HoldPlayer(task);
    const int32_t n = work != nullptr ? PlayerNumberOf(work) : -1;
    // If the slot now belongs to another PlayerWork, the saved speed does not concern it and
    // nothing is written.
    if (!ValidPlayer(n) || PlayerWorks[n] != player || player == nullptr) return;
    // Give back only this hold's own change, so that another modifier's change made meanwhile stays.
    player->params.runTopSpeed += task->work4->words[2].f - task->work4->words[3].f;
}

// Alternate form: the fourth work's first byte is the player number, then the three saved values.
void TorvoAltFormDestruct(Task* task) {
    const int32_t n = static_cast<int32_t>(task->work4->words[0].u & 0xFF);
    PlayerWork* player = ValidPlayer(n) ? PlayerWorks[n] : nullptr;
    if (player == nullptr) return;
    // Unlike the charge hold, this writes the saved values back whole, so changes made to these
    // three fields during the form are lost. The centre height was not saved and returns to the
    // fixed 5.4.
    player->params.dragX = task->work4->words[1].f;
    player->params.airDragX = task->work4->words[2].f;
    player->params.airAccel = task->work4->words[3].f;
    player->params.centreHeight = kCentreHeight;
}

void TorvoAltFormExec(Task* task) {
    const int32_t n = static_cast<int32_t>(task->work4->words[0].u & 0xFF);
    PlayerWork* player = ValidPlayer(n) ? PlayerWorks[n] : nullptr;
    if (player == nullptr || (player->upgrades & kUpgradeAlternateForm) == 0) DestroyTask(task);
}

// Matches by object pointer: an action on object 0, 66 or 67 is drawn with object 68, 69 or 70 and
// the alternate texture list. DrawTorvoAction has already refused null objects, so an unbound
// table matches nothing and the action is drawn as it is.
void DrawAltSubstitute(ACTION* action, float frame, bool firstAction) {
    for (const auto& pair : kAltBodyObjects) {
        if (action->object != TorvoObject(pair[0])) continue;
        TEXLIST* alt = GetCharacterTexList(8);
        if (alt != nullptr) SetTexList(alt);
        // Only the first action on object 0 takes motion 1; the other replaced objects play the
        // motion of their own action.
        MOTION* motion = firstAction && pair[0] == 0 ? TorvoMotion(kAltFirstMotion) : action->motion;
        DrawMotion(TorvoObject(pair[1]), motion, frame);
        return;
    }
    DrawAction(action, frame);
}

void DrawTorvoAction(ACTION* action, float frame, bool firstAction) {
    if (action == nullptr || action->object == nullptr) return;
    if (AlternateFormFlag != 0) {
        DrawAltSubstitute(action, frame, firstAction);
        return;
    }
    DrawAction(action, frame);
}

// After-images -------------------------------------------------------------------------------------------

void AfterImageDisplay(Task* task) {
    // The image stores only place, angles and alpha. Its pose is player 0's animation and frame at
    // the time of drawing, so older images move along with him rather than freezing.
    TaskWork* work = task->work;
    PlayerWork* player = PlayerWorks[0];
    if (player == nullptr || !IsSphereVisible(&work->position, kAfterImageRadius)) return;
    // The masks are read before the change so that they can be restored at the end; otherwise the
    // added bit would stay on for later draws.
    const uint32_t andMask = hxGetMaterialAndMask();
    const uint32_t orMask = hxGetMaterialOrMask();
    hxSetMaterialAttrMask(andMask, orMask | 0x100000);
    SetBlendMode(0, 8);
    SetBlendMode(1, 10);
    // The first component is the alpha less 1: a new image at 0.5 passes -0.5, and one faded to
    // 0.1 passes -0.9. The colour is set back to zeros after the draw.
    const float colour[4] = {work->scale.x - 1.0f, 1.0f, 1.0f, 1.0f};
    SetMaterialColor(colour);
    hxPushMatrix(nullptr);
    hxTranslateV(nullptr, &work->position);
    if (work->angle.z != 0) hxRotateZ(nullptr, work->angle.z);
    if (work->angle.x != 0) hxRotateX(nullptr, work->angle.x);
    // The model is turned by half a turn less the stored angle, so 0x8000 needs no rotation and
    // 0x4000 gives 0x4000.
    if (work->angle.y != 0x8000) hxRotateY(nullptr, 0x8000 - work->angle.y);
    DrawTorvoAnimation(player, player->anim.reqAnim);
    hxPopMatrix1();
    SetBlendMode(0, 8);
    SetBlendMode(1, 6);
    const float clear[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    SetMaterialColor(clear);
    hxSetMaterialAttrMask(andMask, orMask);
}

void AfterImageExec(Task* task) {
    // Drawn before the fade, so the first image appears at the full starting alpha.
    AfterImageDisplay(task);
    task->work->scale.x -= kAfterImageFade;
    // Five tenths taken off in float steps leave a rounding crumb above 0: what is left of less than half
    // a step counts as none, so an image shows five times (alpha 0.5 down to 0.1) and not a sixth.
    if (task->work->scale.x <= kAfterImageFade * 0.5f) DestroyTask(task);
}

void AfterImageTrailExec(Task* task) {
    // Counts down before use: a count of 5 allows five runs that may leave an image, and the sixth
    // ends the task. Runs without a player, or without a free task for the image, use up the count
    // too.
    if (--task->work->userWord < 0) {
        DestroyTask(task);
        return;
    }
    TaskWork* p = PlayerTaskWorks[0];
    if (p == nullptr || PlayerWorks[0] == nullptr) return;
    Task* image = CreateTask(kTaskFlagTaskWork, kAfterImageLevel, AfterImageExec);
    if (image == nullptr) return;
    image->display = AfterImageDisplay;
    // Takes the first collision shape's offset when the player has shapes, and his plain position
    // otherwise.
    image->work->position = p->collision != nullptr && p->collision->shapeCount > 0
                                ? p->collision->shapes[0].offset
                                : p->position;
    image->work->angle = p->angle;
    image->work->scale.x = kAfterImageAlpha; // the alpha
}

// The board: object entry 71, drawn 5.22 below its position; it rides under the player during the riding
// animations 102 to 124, posed by the action entry of the animation.
constexpr int32_t kBoardObject = 71;
constexpr int32_t kBoardFirstRide = 102;
constexpr int32_t kBoardLastRide = 124;
constexpr int32_t kNoBoardAction = -1;
// The action entry posing the board for each riding animation 102 to 124 (-1: none, drawn unposed).
constexpr int32_t kBoardActions[kBoardLastRide - kBoardFirstRide + 1] = {
    -1, 77, 78, 80, 79, 73, 74, 75, 76, 81, 82, -1, -1, -1, 83, 84, 112, 112, 85, 110, 111, 86, -1,
};

// The board's texture lists: one alternative list and the default list, one texture each.
char g_boardAltName[] = "tvboard_alt0";
char g_boardName[] = "tvboard";
// The lists hold pointers to these entries and names, so all of them have static storage and stay
// valid for as long as a board uses them.
TEXNAME g_boardAltTextures[1] = {{g_boardAltName, 0, nullptr}};
TEXNAME g_boardTextures[1] = {{g_boardName, 0, nullptr}};
TEXLIST g_boardAltLists[1] = {{g_boardAltTextures, 1}};
TEXLIST g_boardList = {g_boardTextures, 1};
// Must equal the number of entries in g_boardAltLists, because InitPlayerBoard indexes that array
// with any value below it.
constexpr uint32_t kBoardAltLists = 1;

OBJECT* BoardTree() {
    return TorvoObject(kBoardObject);
}
// The range test comes first because the animation indexes the table. Animation 105 gives index 3
// and action entry 80; null means no pose, whether from -1, an animation out of range or an absent
// action.
MOTION* BoardPose(int32_t animation) {
    if (animation < kBoardFirstRide || animation > kBoardLastRide) return nullptr;
    const int32_t entry = kBoardActions[animation - kBoardFirstRide];
    const ACTION* action = entry != kNoBoardAction ? TorvoAction(entry) : nullptr;
    return action != nullptr ? action->motion : nullptr;
}
constexpr BoardObjectKind kTorvoBoard = {BoardTree, BoardPose, kBoardFirstRide, kBoardLastRide, 5.22f};

void TorvoBoardDisplay(Task* task) {
    DrawBoardObject(task, kTorvoBoard);
}

void TorvoBoardExec(Task* task) {
    RunBoardObject(task, kTorvoBoard);
}

// The animation is written whether or not a trail starts or finds a free task. Callers work out
// start from the old request before this overwrites it, so repeating the same request does not add
// another trail.
void SetAnimWithTrail(PlayerWork* player, uint16_t anim, int32_t frames, bool start) {
    if (player == nullptr) return;
    if (AlternateFormFlag != 0 && start) StartAfterImageTrail(frames);
    player->anim.reqAnim = anim;
}

} // namespace

// The first run only installs the destructor and shows the bent model; swaying begins on the
// second. When the player disappears the task is marked done and freed on its next run.
void TorvoSwayExec(Task* task) {
    TaskWork* work = task->work;
    const int32_t n = PlayerNumberOfTask(task);
    if (work->mode == kSwaySetUp) {
        work->mode = kSwayRunning;
        task->destructor = TorvoSwayDestruct;
        ShowSwayModel(kSwayBentModel);
        return;
    }
    if (work->mode >= kSwayDone) {
        FreeTask(task);
        return;
    }
    TaskWork* player = ValidPlayer(n) ? PlayerTaskWorks[n] : nullptr;
    if (player == nullptr || PlayerWorks[n] == nullptr) {
        work->mode = kSwayDone;
        return;
    }
    SwayStep(task, player, PlayerWorks[n]);
}

void TorvoSwayDestruct(Task*) {
    ShowSwayModel(kSwayBuiltModel);
}

// player must not be null. Two holds at once still balance: the second saves 0.5 and gives back 0,
// while the first gives back the real difference. Without a free task the speed is left unchanged.
void StartTorvoChargeHold(TaskWork* work, MotionWork*, PlayerWork* player) {
    Task* t = CreateTask(kTaskFlagWork4, kChargeHoldLevel, TorvoChargeHoldExec);
    if (t == nullptr) return;
    t->destructor = TorvoChargeHoldDestruct;
    t->work4->words[0].p = work;
    t->work4->words[1].p = player;
    t->work4->words[2].f = player->params.runTopSpeed;
    t->work4->words[3].f = kChargeHoldTopSpeed;
    player->params.runTopSpeed = kChargeHoldTopSpeed;
}

// The player number must already be in the first word. The old values are saved before they are
// overwritten, and the destructor is installed only after that, so a start without a player
// restores nothing. Replacing exec at the end makes this run once.
void TorvoAltFormInit(Task* task) {
    const int32_t n = static_cast<int32_t>(task->work4->words[0].u & 0xFF);
    PlayerWork* player = ValidPlayer(n) ? PlayerWorks[n] : nullptr;
    if (player == nullptr) {
        FreeTask(task);
        return;
    }
    task->work4->words[1].f = player->params.dragX;
    task->work4->words[2].f = player->params.airDragX;
    task->work4->words[3].f = player->params.airAccel;
    player->params.dragX = -0.001f;
    player->params.airDragX = -0.002f;
    player->params.airAccel = 0.05f;
    player->params.centreHeight = kAltCentreHeight;
    task->destructor = TorvoAltFormDestruct;
    task->exec = TorvoAltFormExec;
}

void DrawTorvoAnimation(PlayerWork* player, int32_t animation) {
    if (player == nullptr || player->anim.table == nullptr || animation < 0 || animation >= kTorvoAnimCount)
        return;
    ACTION* action = player->anim.table[animation].action;
    // The null test keeps a missing action from equalling a missing first entry and passing as the
    // first action.
    DrawTorvoAction(action, player->anim.frame, action != nullptr && action == TorvoAction(0));
}

void DrawTorvoLinkAction(PlayerWork* player) {
    if (player == nullptr) return;
    DrawTorvoAction(player->anim.link, player->anim.frame, false);
}

// Answers the player only when the alternate form took animation 146; a null answer means either
// no player or the ordinary animation 12, which leaves no trail.
PlayerWork* SetPlayerAnimation146Or12(PlayerWork* player) {
    if (player == nullptr) return nullptr;
    if (AlternateFormFlag != 0) {
        SetAnimWithTrail(player, 146, 5, player->anim.reqAnim != 146);
        return player;
    }
    player->anim.reqAnim = 12;
    return nullptr;
}
void SetPlayerAnimation16(PlayerWork* player) {
    if (player != nullptr) SetAnimWithTrail(player, 16, 20, player->anim.reqAnim != 16);
}
// Here the trail starts only when the request changes from 146 to 11, whereas the setters below
// start one on any change to their own animation.
void SetPlayerAnimation11(PlayerWork* player) {
    if (player != nullptr) SetAnimWithTrail(player, 11, 5, player->anim.reqAnim == 146);
}
void SetPlayerAnimation13(PlayerWork* player) {
    if (player != nullptr) SetAnimWithTrail(player, 13, 10, player->anim.reqAnim != 13);
}
void SetPlayerAnimation14(PlayerWork* player) {
    if (player != nullptr) SetAnimWithTrail(player, 14, 10, player->anim.reqAnim != 14);
}
void SetPlayerAnimation73(PlayerWork* player) {
    if (player != nullptr) SetAnimWithTrail(player, 73, 20, player->anim.reqAnim != 73);
}
int32_t IsPlayerAnimation(const PlayerWork* player, int32_t n) {
    return player != nullptr && player->anim.reqAnim == n ? 1 : 0;
}

// Answers 1 when the trail task was created and 0 when none was free. The count is kept in 16
// bits, and each trail counts for itself, so several can overlap.
int32_t StartAfterImageTrail(int32_t frames) {
    Task* t = CreateTask(kTaskFlagTaskWork, kTrailLevel, AfterImageTrailExec);
    if (t == nullptr) return 0;
    t->work->userWord = static_cast<int16_t>(frames);
    return 1;
}

// Does nothing unless the rolled flag is set, and clears that flag itself, so a second call has no
// effect on the mode or animation.
void TorvoLeaveRoll(TaskWork* work, PlayerWork* player) {
    if (work == nullptr || player == nullptr || (work->flags & kTaskWorkRolled) == 0) return;
    work->mode = 2;
    player->anim.reqAnim = 29;
    work->flags &= static_cast<uint16_t>(~(kTaskWorkRolled | 0x0400));
}

void SetEventFlag89() {
    SetEventFlag(89);
}

void InitPlayerBoard(Task* task) {
    // The remainder is 0 or 1: an even frame count picks the alternative list, an odd one the
    // default. Raising kBoardAltLists widens the choice, with the default always taking the last
    // value.
    const uint32_t k = GetPlayFrames() % (1 + kBoardAltLists);
    TEXLIST* list = k < kBoardAltLists ? &g_boardAltLists[k] : &g_boardList;
    SetUpBoardObject(task, kTorvoBoard, list, TorvoBoardExec, TorvoBoardDisplay);
}
