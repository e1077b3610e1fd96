/*
 * Supplies the stage around the battle: view and fog settings, sky and cloud plane, music start,
 * hints, smoke and drifting particles. The master task applies the draw settings, creates the boss
 * and the ambient task on its first call, and from then on runs its child tasks. The settings live
 * in g_params, chosen by act and clip level, and the sky drawing reads them from there while the
 * fog and stage view get copies. Sky and cloud drawing switch to the sky's clip range and must
 * hand back the level's range, as well as the fog they suspend. The remaining tasks keep their
 * counters in their own work, so they run independently of one another.
 */
#include "bosses/nyru6level.h"

#include "Advertise/gamestatus.h"
#include "Advertise/hints.h"
#include "bosses/ambientfield.h"
#include "bosses/bossstate.h"
#include "bosses/nyru6.h"
#include "bosses/nyrueffects.h"
#include "collision/camera.h"
#include "collision/camerastate.h"
#include "content/nyru6art.h"
#include "gamedraw.h"
#include "gamestate.h"
#include "leveltables.h"
#include "lib3d/drawstate.h"
#include "lib3d/levelfog.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "music.h"
#include "objects/rings.h"
#include "objects/spriteeffects.h"
#include "objects/volumes.h"
#include "orv/AppMain.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "stageload.h"
#include "task.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int32_t kActs = 2, kDetails = 3;
constexpr float kSkyFarMargin = 1000.0f;
constexpr uint32_t kFogAct0 = 0xFF060605u, kFogAct1 = 0xFF050606u;
// Clip distances are negative here. The clip range used for the sky reaches kSkyFarMargin further
// still: -7600 becomes -8600 in act 0.
constexpr float kSkyFar[kActs] = {-7600.0f, -10000.0f};
constexpr float kFogNear[kActs] = {1.0f, 507.0f}, kFogFar[kActs] = {2084.0f, 2470.0f};
// Indexed by ClipLevel: a higher level draws less far.
constexpr float kLevelFar[kDetails] = {-2000.0f, -700.0f, -500.0f};
constexpr float kSkyScale = 0.96f;
constexpr int32_t kSkyTurn = 0xE000;
constexpr uint32_t kNoFogFlag = 0x40;
constexpr float kCloudPlaneHeight = 2300.0f, kCloudPlaneScale = 3.0f;
// The scroll wraps by 255 and the far corners lie 2040 ahead, which is exactly eight wraps.
constexpr int32_t kScrollStep = 2, kScrollWrap = 255, kFarCorners = 2040;
constexpr int32_t kHintLongFight = 7200, kHintCoolDown = 600;
constexpr float kHintHitPoints = 3.0f;
constexpr int32_t kSmokeEvery = 6;
constexpr float kDriftStep = 5.0f, kDriftWrap = 800.0f, kSway = 100.0f, kBob = 20.0f;
constexpr int32_t kSwayStep = 0x100, kBobStep = 0x200;
constexpr float kMinOpacity = 1.0f;

// Hints: the line lists of the four hints in the six text languages (Italian takes the English lines).
const StageHintPage kFreezeJa[] = {{"Bakudan de kooraseru no da!", 180}, {nullptr, 0}};
// Every list ends with a null line, which has to stay last when lines are added.
const StageHintPage kFreezeEn[] = {{"Freeze it with the bombs, then strike!", 180}, {nullptr, 0}};
const StageHintPage kFreezeFr[] = {{"Gele-le avec les bombes, puis frappe !", 180}, {nullptr, 0}};
const StageHintPage kFreezeEs[] = {{"Congelalo con las bombas y luego golpea.", 180}, {nullptr, 0}};
const StageHintPage kFreezeDe[] = {{"Friere es mit den Bomben ein, dann schlag zu!", 180}, {nullptr, 0}};
const StageHintPage kMouthJa[] = {{"Bakudan wo kuchi no naka ni nage konda!", 180}, {nullptr, 0}};
const StageHintPage kMouthEn[] = {{"Throw the bombs into its mouth!", 180}, {nullptr, 0}};
const StageHintPage kMouthFr[] = {{"Lance les bombes dans sa bouche !", 180}, {nullptr, 0}};
const StageHintPage kMouthEs[] = {{"Lanza las bombas a su boca.", 180}, {nullptr, 0}};
const StageHintPage kMouthDe[] = {{"Wirf die Bomben in sein Maul!", 180}, {nullptr, 0}};
const StageHintPage kFrogJa[] = {{"Rua wo kaeru ni nerau no da!", 180}, {nullptr, 0}};
const StageHintPage kFrogEn[] = {{"Aim your lure at the frog inside it!", 180}, {nullptr, 0}};
const StageHintPage kFrogFr[] = {{"Vise la grenouille avec ton leurre !", 180}, {nullptr, 0}};
const StageHintPage kFrogEs[] = {{"Apunta el senuelo a la rana.", 180}, {nullptr, 0}};
const StageHintPage kFrogDe[] = {{"Ziel mit dem Koder auf den Frosch!", 180}, {nullptr, 0}};
const StageHintPage kCloseJa[] = {{"Chikazuite kitara...", 120}, {"Rua wo nageru no da!", 180}, {nullptr, 0}};
const StageHintPage kCloseEn[] = {{"When it comes close...", 120}, {"cast your lure!", 180}, {nullptr, 0}};
const StageHintPage kCloseFr[] = {{"Quand il s'approche...", 120}, {"lance ton leurre !", 180}, {nullptr, 0}};
const StageHintPage kCloseEs[] = {{"Cuando se acerque...", 120}, {"lanza el senuelo.", 180}, {nullptr, 0}};
const StageHintPage kCloseDe[] = {
    {"Wenn es naher kommt...", 120}, {"wirf deinen Koder aus!", 180}, {nullptr, 0}};
// One voice per hint, shared by all the languages; only the text differs.
constexpr int32_t kVoices[kNyru6Hints] = {184, 1959, 1962, 1964};
// Rows follow the hint numbers Nyru6HintExec picks: 0 freeze, 1 mouth, 2 frog, 3 close. Columns
// follow the language setting, so neither order can change alone.
const BossHint kHints[kNyru6Hints][kBossTextLanguages] = {
    {{kFreezeJa, kVoices[0]},
     {kFreezeEn, kVoices[0]},
     {kFreezeFr, kVoices[0]},
     {kFreezeEs, kVoices[0]},
     {kFreezeDe, kVoices[0]},
     {kFreezeEn, kVoices[0]}},
    {{kMouthJa, kVoices[1]},
     {kMouthEn, kVoices[1]},
     {kMouthFr, kVoices[1]},
     {kMouthEs, kVoices[1]},
     {kMouthDe, kVoices[1]},
     {kMouthEn, kVoices[1]}},
    {{kFrogJa, kVoices[2]},
     {kFrogEn, kVoices[2]},
     {kFrogFr, kVoices[2]},
     {kFrogEs, kVoices[2]},
     {kFrogDe, kVoices[2]},
     {kFrogEn, kVoices[2]}},
    {{kCloseJa, kVoices[3]},
     {kCloseEn, kVoices[3]},
     {kCloseFr, kVoices[3]},
     {kCloseEs, kVoices[3]},
     {kCloseDe, kVoices[3]},
     {kCloseEn, kVoices[3]}},
};

// Starts with the values for act 0 at full detail, so it holds usable clip ranges even before
// Nyru6SetDrawParams runs.
Nyru6DrawParams g_params = Nyru6DrawParamsFor(0, 0);

// One particle array for each of the two fields; they must not share one, because both fields can
// run in the same frame.
AmbientParticle g_particles[2][kAmbientFieldParticles] = {};
AmbientField g_fields[2] = {
    {{0, 0, 0}, {0, 0, 0}, {800, 200, 800}, g_particles[0], kAmbientFieldParticles, 1.0f},
    {{0, 0, 0}, {0, 0, 0}, {800, 200, 800}, g_particles[1], kAmbientFieldParticles, 1.0f},
};

// The smoke record of "SMOKE__": its scale, position and grey are the object's.
SpriteEffectParams g_smoke{1.0f, 0.04f, 0.23f, 0.06f, 0.015f, {}, {0.0f, 1.0f, 0.0f}, 1.0f, 1.0f, 1.0f, 1.0f};

constexpr uint8_t kWork = kTaskFlagTaskWork;
const ObjectListEntry kEntries[] = {
    {kWork, 3, 0, 0.0f, 0, ObjectRing, "RING___"},
    {kWork, 3, 0, 0.0f, 0, Nyru6SmokeExec, "SMOKE__"},
    {kWork, 3, 0, 0.0f, 0, CollisionWallExec, "C WALL"},
    {kWork, 2, 0, 0.0f, 0, CollisionSphereExec, "C SPHERE"},
    {kWork, 2, 0, 0.0f, 0, CollisionCylinderExec, "C CYLINDER"},
    {kWork, 2, 0, 0.0f, 0, CollisionCubeExec, "C CUBE"},
    {kWork, 2, 0, 0.0f, 0, OttottoVolumeExec, "C OTTOTTO"},
};
// The count comes from the array itself, so a new entry needs no second edit.
const ObjectList kList = {int16_t(sizeof kEntries / sizeof kEntries[0]), kEntries};

int32_t CurrentAct() {
    return GetGameState().act;
}

void SetSkyClip() {
    SetNearFarClip(g_params.skyNear, g_params.skyFar);
}

void SetLevelClip() {
    SetNearFarClip(g_params.levelNear, g_params.levelFar);
}

// Falls back to the origin while there is no camera, so the sky can still be drawn.
VECTOR CameraPosition() {
    return CameraTaskWork != nullptr ? CameraTaskWork->position : VECTOR{0.0f, 0.0f, 0.0f};
}

// The order matters: the field is moved to the camera and updated before it is drawn, so the
// picture matches this frame's camera.
void RunField(AmbientField* f) {
    AmbientFieldFollowCamera(f);
    AmbientFieldUpdate(f);
    AmbientFieldDraw(f);
}

} // namespace

// Values out of range take the nearest valid one, so act 3 uses act 1's row. Act 1 with detail 2
// gives fog from 507 to 2470, a sky range to -11000 and a level range to -500.
Nyru6DrawParams Nyru6DrawParamsFor(int32_t act, int32_t detail) {
    act = std::clamp(act, 0, kActs - 1);
    detail = std::clamp(detail, 0, kDetails - 1);
    return Nyru6DrawParams{kFogNear[act],
                           kFogFar[act],
                           act == 0 ? kFogAct0 : kFogAct1,
                           1,
                           -1.0f,
                           kSkyFar[act] - kSkyFarMargin,
                           -1.0f,
                           kLevelFar[detail],
                           {kSkyScale, kSkyScale, kSkyScale}};
}

const ObjectList* GetNyru6ObjectList() {
    return &kList;
}

// Any number above 0 gives the second field and any below 0 the first, so the result is never
// null.
AmbientField* Nyru6CloudField(int32_t which) {
    return &g_fields[std::clamp(which, 0, 1)];
}

void Nyru6MasterExec(Task* task) {
    // Repeated on every call, not just at set-up, so the setting holds throughout the battle.
    CameraAllowFree(0);
    switch (task->work->mode) {
    case kNyru6MasterSetUp:
        Nyru6SetDrawParams();
        NyruBossFlagsInit();
        Nyru6CreateBoss();
        NyruEffectsInit();
        CreateTask(kTaskFlagTaskWork, 3, Nyru6AmbientExec);
        task->work->mode = kNyru6MasterBattle;
        // The hint marks are cleared only on the first try. After a retry they survive, so a hint
        // already heard isn't given again.
        if (GetRetryCount() == 0) {
            std::fill(Nyru6Battle.hintShown, Nyru6Battle.hintShown + kNyru6Hints, 0);
            std::fill(Nyru6Battle.hintSpare, Nyru6Battle.hintSpare + kNyru6Hints, 0);
        }
        break;
    default:
        RunChildTasks(task);
        break;
    }
}

// Must run again if the act or clip level changes, as nothing here watches them. The sky functions
// keep reading g_params, so it has to stay in step with the copies made below.
void Nyru6SetDrawParams() {
    g_params = Nyru6DrawParamsFor(CurrentAct(), ClipLevel);
    LevelFog = LevelFogRecord{g_params.fogNear, g_params.fogFar, g_params.fogColour, g_params.fogMode};
    StageViewSettings.clipNear = g_params.levelNear;
    StageViewSettings.clipFar = g_params.levelFar;
    StageViewSettings.skyClipNear = g_params.skyNear;
    StageViewSettings.skyClipFar = g_params.skyFar;
    StageViewSettings.skyScale = VECTOR{g_params.skyScale[0], g_params.skyScale[1], g_params.skyScale[2]};
}

void Nyru6BgExec(Task* task) {
    TaskWork* w = task->work;
    // The first call only installs the display function; later calls also draw directly. The
    // scroll moves on in both cases.
    if (w->mode == kNyru6SceneSetUp) {
        task->display = Nyru6BgDisplay;
        task->destructor = EmptyFunction;
        w->mode = kNyru6SceneRunning;
    } else {
        Nyru6BgDisplay(task);
    }
    int32_t scroll = int32_t(uint16_t(w->userWord)) - kScrollStep;
    // Wraps by adding 255 rather than resetting to a fixed value, so no step is lost: 1 becomes -1
    // and then 254, 0 becomes 253.
    if (scroll < 0) scroll += kScrollWrap;
    w->userWord = static_cast<int16_t>(scroll);
}

void Nyru6BgDisplay(Task* task) {
    const int32_t act = CurrentAct();
    // Acts 0 to 3 have a sky, but only acts 0 to 2 get the cloud plane.
    if (act < 0 || act > 3) return;
    Nyru6DrawSky();
    if (act <= 2) Nyru6DrawCloudPlane(task->work);
}

void Nyru6DrawSky() {
    // Leaves before any state is touched, so there is nothing to restore on this path.
    if (DrawsSkipped()) return;
    const Nyru6Art* art = GetNyru6Art();
    const VECTOR c = CameraPosition();
    SetSkyClip();
    SaveControlFlags();
    DisableControlFlags(kNoFogFlag);
    SuspendFog();
    SetTexList(art->backdrop);
    hxPushCurrentMatrix();
    // The dome follows the camera across the level but not in height, so the camera can't travel
    // out of it sideways, while climbing still shifts the horizon.
    hxTranslate(nullptr, c.x, 0.0f, c.z);
    hxRotateY(nullptr, kSkyTurn);
    hxScale(nullptr, g_params.skyScale[0], g_params.skyScale[1], g_params.skyScale[2]);
    DrawObject(art->dome);
    hxPopMatrix1();
    RestoreFog();
    RestoreControlFlags();
    // Sets the level's range again, since whatever is drawn next would otherwise be clipped with
    // the sky's.
    SetLevelClip();
}

void Nyru6DrawCloudPlane(TaskWork* bg) {
    if (DrawsSkipped() || bg == nullptr) return;
    const Nyru6Art* art = GetNyru6Art();
    const VECTOR c = CameraPosition();
    SetSkyClip();
    // The far corners (the plane's +z side) run 2040 ahead of the near ones.
    const int16_t scroll = static_cast<int16_t>(uint16_t(bg->userWord));
    // Scrolls the clouds by rewriting the texture coordinates in the model itself, so they keep
    // the last values written. There is one coordinate per triangle corner, hence count * 3, and
    // the index list leads from a corner to its point. With a scroll of 100, near corners get 100
    // and far ones 2140.
    if (MODEL* m = art->cloudPlane->model;
        m != nullptr && m->meshsetCount > 0 && m->meshsets[0].uvs != nullptr) {
        const MESHSET& set = m->meshsets[0];
        for (int32_t i = 0; i < set.count * 3; ++i) {
            const VECTOR& p = m->points[set.indices[i]];
            set.uvs[i].v = static_cast<int16_t>(p.z > 0.0f ? scroll + kFarCorners : scroll);
        }
    }
    SuspendFog();
    SetTexList(art->backdrop);
    hxPushCurrentMatrix();
    // Blend modes and material colour are global drawing state. Mode 1 is put back to 6 and the
    // colour reset after the draw, or later objects would inherit the plane's look.
    SetBlendMode(0, 8);
    SetBlendMode(1, 10);
    SetMaterialARGB(0.5f, 0.0f, 0.0f, 0.0f);
    hxTranslate(nullptr, c.x, kCloudPlaneHeight, c.z);
    // Stretched only across, since the height is already set by the translation.
    hxScale(nullptr, kCloudPlaneScale, 1.0f, kCloudPlaneScale);
    DrawObject(art->cloudPlane);
    SetBlendMode(0, 8);
    SetBlendMode(1, 6);
    hxPopMatrix1();
    ResetMaterialColor();
    RestoreFog();
    SetLevelClip();
}

// Waits out the delay in userWord, then starts the music and ends itself. A delay of 0 starts it
// on the first call, 60 on the 61st. The work's mode isn't a state here but the track handed to
// SwitchBGM, so the task can be freed only after that call.
void Nyru6MusicStartExec(Task* task) {
    TaskWork* w = task->work;
    if (--w->userWord >= 0) return;
    CreateBGMTask();
    SwitchBGM(w->mode);
    FreeTask(task);
    SuspendFog();
}

// Gives at most one hint at a time and none twice. user1 counts every call, also those during a
// cooldown; user0 is the cooldown, and hintShowing stays 1 while it runs.
void Nyru6HintExec(Task* task) {
    TaskWork* w = task->work;
    Nyru6BattleBlock& b = Nyru6Battle;
    ++w->user1.i;
    if (w->user0.i > 0) {
        --w->user0.i;
        b.hintShowing = 1;
        return;
    }
    b.hintShowing = 0;
    const int32_t character = GetCurrentCharacter();
    int32_t h = -1;
    if (character == kCharacterTorvo || character == kCharacterBrudo) {
        // A retry suggests hint 0. After 7200 calls with the boss still at 3 hit points or more,
        // hint 1 replaces it, even if hint 0 was never given.
        if (GetRetryCount() >= 1) h = 0;
        const NyruBody* body = BossState.body;
        if (w->user1.i > kHintLongFight && body != nullptr && body->hitPoints >= kHintHitPoints) h = 1;
    } else if (character == kCharacterDunmo) {
        // On a first try hint 2 comes at once and hint 3 after 7200 calls; on a retry only hint 3
        // is considered.
        h = GetRetryCount() >= 1 || w->user1.i > kHintLongFight ? 3 : 2;
    }
    if (h < 0 || b.hintShown[h] != 0) return;
    // Marked and put on cooldown before the character test below, so the silent case also holds
    // hintShowing at 1 for 600 calls.
    b.hintShown[h] = 1;
    w->user0.i = kHintCoolDown;
    if (h == 1 && character == kCharacterBrudo) return; // marked as heard, never spoken
    ShowBossHint(kHints[h], GetScreenSettings().language);
}

void Nyru6SmokeExec(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == kNyru6SceneSetUp) w->mode = kNyru6SceneRunning;
    // The counter has to pass 6, so a puff comes on every seventh call.
    if (++w->userWord <= kSmokeEvery) return;
    w->userWord = 0;
    // The record is shared by all smoke objects, so whatever differs between them is written anew
    // before each puff. The object's scale isn't used as a scale throughout: x is the puff's size
    // and y its grey.
    g_smoke.scale = w->scale.x;
    g_smoke.position = w->position;
    g_smoke.red = g_smoke.green = g_smoke.blue = w->scale.y;
    CreateSmokeEx(&g_smoke);
}

void Nyru6AmbientExec(Task* task) {
    TaskWork* w = task->work;
    // The second field runs only at clip level 0, the most detailed one.
    const bool both = ClipLevel == 0;
    AmbientField& a = g_fields[0];
    AmbientField& b = g_fields[1];
    if (w->mode == kNyru6SceneSetUp) {
        w->userByte = static_cast<uint8_t>(CurrentAct());
        task->display = Nyru6AmbientDisplay;
        task->destructor = nullptr;
        AmbientFieldSprite.texList = GetNyru6Art()->backdrop;
        AmbientFieldInit(&a);
        if (both) AmbientFieldInit(&b);
        w->mode = kNyru6SceneRunning;
        return;
    }
    // The act noted at set-up ties the task to it: once the act changes, the task ends itself. It
    // must return at once, because its work can't be used after that.
    if (CurrentAct() != w->userByte) {
        DestroyTask(task);
        return;
    }
    RunField(&a);
    if (both) RunField(&b);
    // Moves the origins for the next frame, as the fields have already been drawn. The drift wraps
    // at 800, the fields' own depth, after 160 steps of 5.
    w->scale.x += kDriftStep;
    if (w->scale.x > kDriftWrap) w->scale.x -= kDriftWrap;
    a.origin.z = b.origin.z = w->scale.x;
    a.origin.x = b.origin.x = hxCos(w->angle.x) * kSway;
    a.opacity = b.opacity = kMinOpacity;
    // At 0x100 a call a sway takes 256 calls; the bob at 0x200 takes 128. The second field bobs by
    // cosine, a quarter cycle apart from the first, so the two don't rise and fall together.
    w->angle.x += kSwayStep;
    a.origin.y = hxSin(w->angle.y) * kBob;
    if (both) b.origin.y = hxCos(w->angle.y) * kBob;
    w->angle.y += kBobStep;
}

// Draws without following the camera or updating, so an extra draw doesn't move the particles on.
void Nyru6AmbientDisplay(Task*) {
    AmbientFieldDraw(&g_fields[0]);
}
