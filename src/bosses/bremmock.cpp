/*
 * Runs the level around one boss battle: a master task that starts the battle and then holds the
 * player inside the arena box, a background task that sets view and fog, the alarm, two spoken
 * hints and a decoration with blinking and running lights. The tasks are small state machines on
 * their mode byte. The hints share BremmockHints, where the legs hint counts down the timer that
 * blocks both, so it has to be called regularly. The decoration's task runs its lights as a child,
 * which takes its place from the parent.
 */
#include "bosses/bremmock.h"

#include "Advertise/bitmaptext.h"
#include "Advertise/gamestatus.h"
#include "Advertise/hints.h"
#include "bosses/bossstate.h"
#include "bosses/bremmockboss.h"
#include "collision/camerastate.h"
#include "content/bremmockart.h"
#include "fields/city/cityscenery.h"
#include "gamedraw.h"
#include "gamestate.h"
#include "leveltables.h"
#include "lib3d/controlflags.h"
#include "lib3d/drawstate.h"
#include "lib3d/levelfog.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "music.h"
#include "objects/hintorb.h"
#include "orv/AppMain.h"
#include "player/playertables.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "stageload.h"
#include "task.h"

#include <algorithm>

BremmockHintState BremmockHints = {};
BremmockAlarmState BremmockAlarm = {};

namespace {

constexpr int32_t kBattleMusic = 34;
constexpr float kTitleX = -1.0f, kTitleY = 240.0f;
constexpr int32_t kTitleDelay = 120;
constexpr int32_t kBgColour = 30;
constexpr int32_t kVoiceTable[kBremmockVoices] = {174, 175, 172, 173, 176};
constexpr int32_t kAlarmSound = 478;
constexpr int8_t kAlarmFrames = 60;
constexpr int32_t kAlarmPriority = 3;
constexpr int32_t kHintBlockFrames = 300;
constexpr int32_t kHintClock = 9001; // hundredths: 1:30 and 1 frame
constexpr int32_t kLegsVoice = 1578, kCockpitVoice = 1937;
constexpr uint32_t kHintFrames = 120;
constexpr float kCockpitUntouched = 5.0f;
constexpr uint8_t kCockpitHintKnockDowns = 2;

// The view of act 0 by detail setting.
struct ViewRow {
    VECTOR skyScale;
    float skyNear, skyFar;
    float clipNear, clipFar;
};
constexpr ViewRow kViewRows[3] = {
    {{1.0f, 1.0f, 1.0f}, -1.0f, -10000.0f, -1.0f, -3000.0f},
    {{1.0f, 1.0f, 1.0f}, -1.0f, -10000.0f, -1.0f, -1800.0f},
    {{1.0f, 1.0f, 1.0f}, -1.0f, -10000.0f, -1.0f, -1000.0f},
};
constexpr float kSkyFarMargin = 1000.0f;
constexpr LevelFogRecord kFog{-1206.0f, 3444.0f, 0xFF3B3862u, 1};

// The hints: aim at the legs; then not only at the legs but at the cockpit. Six text languages, the
// sixth repeating the second.
#define BREMMOCK_PAGE(name, text) const StageHintPage name[] = {{text, kHintFrames}, {nullptr, 0}}
// A hint is a list of pages ended by a null text, here one page of 120 frames.
BREMMOCK_PAGE(kLegsJapanese, "Ashi o nerae! Baransu o kuzuseru zo!");
BREMMOCK_PAGE(kLegsEnglish, "Aim for the legs to make it lose its balance!");
BREMMOCK_PAGE(kLegsFrench, "Vise les jambes pour lui faire perdre l'equilibre !");
BREMMOCK_PAGE(kLegsSpanish, "Apunta a las patas para que pierda el equilibrio.");
BREMMOCK_PAGE(kLegsGerman, "Ziel auf die Beine, damit es das Gleichgewicht verliert!");
BREMMOCK_PAGE(kCockpitJapanese, "Ashi dake ja nai, kokkupitto o nerau n da!");
BREMMOCK_PAGE(kCockpitEnglish, "Don't aim only at the legs: hit the cockpit!");
BREMMOCK_PAGE(kCockpitFrench, "Ne vise pas que les jambes : frappe le cockpit !");
BREMMOCK_PAGE(kCockpitSpanish, "No apuntes solo a las patas: golpea la cabina.");
BREMMOCK_PAGE(kCockpitGerman, "Ziel nicht nur auf die Beine, triff das Cockpit!");
#undef BREMMOCK_PAGE
const BossHint kLegsHints[kBossTextLanguages] = {{kLegsJapanese, kLegsVoice}, {kLegsEnglish, kLegsVoice},
                                                 {kLegsFrench, kLegsVoice},   {kLegsSpanish, kLegsVoice},
                                                 {kLegsGerman, kLegsVoice},   {kLegsEnglish, kLegsVoice}};
const BossHint kCockpitHints[kBossTextLanguages] = {
    {kCockpitJapanese, kCockpitVoice}, {kCockpitEnglish, kCockpitVoice}, {kCockpitFrench, kCockpitVoice},
    {kCockpitSpanish, kCockpitVoice},  {kCockpitGerman, kCockpitVoice},  {kCockpitEnglish, kCockpitVoice}};

void BremmockBgSetup() {
    // A detail setting outside the table is held to its ends: 5 uses row 2, with the far clip at
    // -1000.
    const ViewRow& row = kViewRows[std::clamp(ClipLevel, 0, 2)];
    LevelFog = kFog;
    StageViewSettings.clipNear = row.clipNear;
    StageViewSettings.clipFar = row.clipFar;
    StageViewSettings.skyClipNear = row.skyNear;
    // Depths are negative, so taking the margin off pushes the sky's far plane out: -10000 - 1000
    // = -11000.
    StageViewSettings.skyClipFar = row.skyFar - kSkyFarMargin;
    StageViewSettings.skyScale = row.skyScale;
}

void BremmockStartBattle(TaskWork* w) {
    BremmockBossCreate();
    CreateBitmapText("BREMMOCK", kTitleX, kTitleY, kTitleDelay);
    w->mode = kBremmockMasterClamp;
    // Only a first attempt clears the hints here. On a retry the shown marks and the knock-down
    // count stay as they were.
    if (GetRetryCount() == 0) {
        BremmockHintLegs(1);
        BremmockHintCockpit(1);
    }
}

void BremmockClampPlayer() {
    TaskWork* p = PlayerTaskWorks[0];
    if (p == nullptr) return;
    p->position.z = std::clamp(p->position.z, kBremmockBoxZ0, kBremmockBoxZ1);
    p->position.x = std::clamp(p->position.x, kBremmockBoxX0, kBremmockBoxX1);
    p->position.y = std::clamp(p->position.y, kBremmockBoxY0, kBremmockBoxY1);
}

int32_t Language() {
    return GetScreenSettings().language;
}

// The decoration -----------------------------------------------------------------------------------------

constexpr int32_t kKazariPhase = 360, kKazariBlinkPeriod = 60, kKazariBlinkLit = 29;
constexpr float kKazariRangeSq = 1000000.0f;
constexpr int32_t kChaseFrames = 800, kChaseEvery = 10, kSweepEvery = 6;
constexpr int32_t kLastLight = kBremmockLights - 1;
constexpr uint32_t kUnlit = kMaterialUnlit; // material bit 25

uint8_t g_lights[kBremmockLights] = {};

// Forces the unlit bit through the AND and OR masks: on keeps all bits and sets it, off clears it
// and sets nothing. The masks stay changed, so callers save and restore them along with the
// control flags.
void DrawForced(bool on, uint32_t flags) {
    hxSetControlFlags(flags | kCtrlBasicMaterialMasks);
    if (on)
        hxSetMaterialAttrMask(0xFFFFFFFFu, kUnlit);
    else
        hxSetMaterialAttrMask(~kUnlit, 0);
}

void KazariDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const BremmockArt* art = GetBremmockArt();
    const TaskWork* w = task->work;
    SetTexList(art->decorList);
    const uint32_t flags = hxGetControlFlags();
    // Saved because DrawForced overwrites them; they go back before the trees are drawn, which
    // therefore show without the forced bit.
    const uint32_t andMask = hxGetMaterialAndMask(), orMask = hxGetMaterialOrMask();
    DrawForced(w->subMode == kBremmockKazariLit, flags);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x - art->decorOffset.x, w->position.y - art->decorOffset.y,
                w->position.z - art->decorOffset.z);
    DrawObject(art->decor);
    hxPopMatrix1();
    hxSetMaterialAttrMask(andMask, orMask);
    hxSetControlFlags(flags);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    for (const OBJECT* tree : art->decorTrees)
        DrawObject(tree);
    hxPopMatrix1();
}

// The lights child reads its parent's work for its place, so it must go with the parent.
void KazariDestroy(Task* task) {
    FreeChildTasks(task);
}

void KazariLightsDisplay(Task* task) {
    if (DrawsSkipped() || task->parent == nullptr || task->parent->work == nullptr) return;
    const BremmockArt* art = GetBremmockArt();
    const TaskWork* place = task->parent->work;
    SetTexList(art->decorList);
    const uint32_t flags = hxGetControlFlags();
    const uint32_t andMask = hxGetMaterialAndMask(), orMask = hxGetMaterialOrMask();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, place->position.x - art->decorOffset.x, place->position.y - art->decorOffset.y,
                place->position.z - art->decorOffset.z);
    // The root's own position applies only to its model: it is popped before the child lights are
    // drawn, whose positions count from the decoration's place, not from the root.
    hxPushCurrentMatrix();
    hxTranslate(nullptr, art->lights->pos.x, art->lights->pos.y, art->lights->pos.z);
    DrawModel(art->lights->model);
    hxPopMatrix1();
    int32_t n = 0;
    // Child number n takes g_lights[n]; the walk stops at the array's size even when the tree has
    // more children.
    for (const OBJECT* light = art->lights->child; light != nullptr && n < kBremmockLights;
         light = light->sibling, ++n) {
        DrawForced(g_lights[n] != 0, flags);
        hxPushCurrentMatrix();
        hxTranslate(nullptr, light->pos.x, light->pos.y, light->pos.z);
        if (light->ang.y != 0) hxRotateY(nullptr, light->ang.y);
        DrawModel(light->model);
        hxPopMatrix1();
    }
    hxPopMatrix1();
    hxSetMaterialAttrMask(andMask, orMask);
    hxSetControlFlags(flags);
}

// Changes one light per call through four passes: on upwards, off upwards, on downwards, off
// downwards, then back to the chase. With a step every 6 frames, a whole sweep takes 24 frames per
// light.
void SweepStep(TaskWork* w) {
    int32_t& step = w->user1.i;
    switch (w->subMode) {
    case kBremmockSweepOnUp:  // on, 0 to 9
    case kBremmockSweepOffUp: // off, 0 to 9
        g_lights[step] = w->subMode == kBremmockSweepOnUp ? 1 : 0;
        if (++step > kLastLight) {
            // After the first pass the next one also runs upwards and starts at 0; after the
            // second the next runs down and starts at the last light.
            step = w->subMode == kBremmockSweepOnUp ? 0 : kLastLight;
            // Relies on the sub-modes being numbered in pass order: on up, off up, on down.
            w->subMode = static_cast<uint8_t>(w->subMode + 1);
        }
        break;
    case kBremmockSweepOnDown: // on, 9 to 0
        g_lights[step] = 1;
        if (--step < 0) {
            step = kLastLight;
            w->subMode = kBremmockSweepOffDown;
        }
        break;
    default: // off, 9 to 0
        g_lights[step] = 0;
        if (--step < 0) {
            w->user0.i = 0;
            step = 0;
            w->subMode = kBremmockSweepOnUp;
            w->mode = kBremmockLightsChase;
        }
        break;
    }
}

void KazariLightsExec(Task* task) {
    TaskWork* w = task->work;
    int32_t& counter = w->user0.i;
    int32_t& step = w->user1.i;
    if (w->mode == kBremmockLightsChase) {
        if (++counter > kChaseFrames) {
            counter = 0;
            // The sweep uses step as an index into g_lights, and the chase has brought it to 80,
            // so it must start again at 0.
            step = 0;
            w->subMode = kBremmockSweepOnUp;
            w->mode = kBremmockLightsSweep;
            std::fill(std::begin(g_lights), std::end(g_lights), uint8_t{0});
        } else if (counter % kChaseEvery == 0) {
            ++step;
            for (int32_t i = 0; i < kBremmockLights; ++i)
                g_lights[i] = (step % 3 + i) % 3 == 0 ? 1 : 0;
        }
    } else if (++counter % kSweepEvery == 0) {
        SweepStep(w);
    }
    KazariLightsDisplay(task);
}

void KazariLightsInit(Task* task) {
    TaskWork* w = task->work;
    w->angle = ANGLE3{0, 0, 0};
    w->mode = kBremmockLightsChase;
    w->subMode = kBremmockSweepOnUp;
    w->user0.i = 0;
    w->user1.i = 0;
    // Clears the unlit bit in the shared models, leaving DrawForced's masks to decide how a light
    // looks.
    AndObjectTreeMaterialFlags(GetBremmockArt()->lights, ~kUnlit);
    task->exec = KazariLightsExec;
    task->display = KazariLightsDisplay;
}

} // namespace

// Level tasks ------------------------------------------------------------------------------------------

void BremmockMaster(Task* task) {
    CameraAllowFree(0);
    TaskWork* w = task->work;
    switch (w->mode) {
    case kBremmockMasterStart:
        w->mode = kBremmockMasterBattle;
        StopTimer();
        break;
    case kBremmockMasterBattle:
        CreateBGMTask();
        SetBGM(kBattleMusic);
        StopTimer();
        BremmockStartBattle(w);
        break;
    case kBremmockMasterClamp:
        BremmockClampPlayer();
        break;
    case kBremmockMasterFog:
        SuspendFog();
        break;
    default:
        break;
    }
}

void BremmockBgExec(Task* task) {
    TaskWork* w = task->work;
    switch (w->mode) {
    case kBremmockBackgroundStart:
        SetBackgroundColor(kBgColour, kBgColour, kBgColour);
        BremmockBgSetup();
        w->mode = kBremmockBackgroundShown;
        break;
    case kBremmockBackgroundReset:
        w->mode = kBremmockBackgroundStart;
        break;
    default:
        break;
    }
}

// Voices, alarm, hints -----------------------------------------------------------------------------------

void BremmockPlayVoice(int32_t n) {
    if (n >= 0 && n < kBremmockVoices) PlayVoice(kVoiceTable[n]);
}

void BremmockAlarmReset() {
    BremmockAlarm = BremmockAlarmState{};
}

void BremmockAlarmStart() {
    // Only sets the count; the sound starts at the next update. A call during the alarm refills
    // the count to 60 and lengthens it without starting the sound again.
    BremmockAlarm.counter = kAlarmFrames;
}

void BremmockAlarmUpdate() {
    BremmockAlarmState& a = BremmockAlarm;
    if (a.playing == 0) {
        if (a.counter > 0) {
            PlaySEHeld(kAlarmSound, nullptr, kAlarmPriority, 0);
            a.playing = 1;
        }
        // The update that starts the sound does not count, so 60 more follow and the 60th stops
        // it.
        return;
    }
    if (--a.counter < 1) {
        StopSE(kAlarmSound);
        a.playing = 0;
    }
}

void BremmockHintLegs(int32_t reset) {
    BremmockHintState& h = BremmockHints;
    if (reset != 0) {
        h.timer = 0;
        h.legsShown = 0;
        return;
    }
    // The timer is counted down here and not in BremmockHintCockpit, so the cockpit hint waits on
    // these calls too.
    if (h.timer >= 1) {
        --h.timer;
        return;
    }
    if (h.legsShown != 0) return;
    if (h.knockDowns != 0) h.legsShown = 1; // no longer needed, but it still speaks this once
    // A first attempt waits until the clock reads 1:30 and 1 frame, a retry does not wait. After a
    // knock-down marked above, returning here leaves the hint marked and unspoken.
    if (GetRetryCount() < 1 && BossClock() < kHintClock) return;
    ShowBossHint(kLegsHints, Language());
    h.legsShown = 1;
    h.timer = kHintBlockFrames;
}

void BremmockHintCockpit(int32_t reset) {
    BremmockHintState& h = BremmockHints;
    if (reset != 0) {
        h.cockpitShown = 0;
        // The knock-down count is cleared here and the timer in BremmockHintLegs, so a full reset
        // needs both calls.
        h.knockDowns = 0;
        return;
    }
    if (h.timer >= 1 || h.cockpitShown != 0) return;
    if (GetBossGauge().value < kCockpitUntouched) h.cockpitShown = 1;
    if (h.knockDowns > kCockpitHintKnockDowns) {
        ShowBossHint(kCockpitHints, Language());
        h.cockpitShown = 1;
        h.timer = kHintBlockFrames;
    }
}

void BremmockCountDown() {
    ++BremmockHints.knockDowns;
}

void EndBossHint() {
    EndFollowSparkle();
}

// The decoration -----------------------------------------------------------------------------------------

void KazariLoad(Task* task) {
    TaskWork* w = task->work;
    const GameStateWords& gs = GetGameState();
    w->angle = ANGLE3{0, 0, 0};
    w->mode = kBremmockKazariStill;
    // Level in the high byte, act in the low one: level 20, act 1 gives 0x1401.
    w->userWord = static_cast<int16_t>((gs.level & 0xFF) << 8 | (gs.act & 0xFF));
    w->subMode = kBremmockKazariDark;
    w->user1.i = 0;
    CreateChildTask(kTaskFlagTaskWork, KazariLightsInit, task);
    AndObjectTreeMaterialFlags(GetBremmockArt()->decor, ~kUnlit);
    task->exec = KazariExec;
    task->display = KazariDisplay;
    task->destructor = KazariDestroy;
}

void KazariExec(Task* task) {
    // When the range check is true the whole frame is skipped: no timer, scrolling, drawing or
    // child lights.
    if (CheckRangeOutDist(task, kKazariRangeSq)) return;
    TaskWork* w = task->work;
    const BremmockArt* art = GetBremmockArt();
    int32_t& timer = w->user1.i;
    if (w->mode == kBremmockKazariBlinking) {
        if (++timer <= kKazariPhase) {
            // Dark for remainders 0 to 29 and lit for 30 to 59, so six blinks in 360 runs. Run 360
            // has remainder 0, which leaves the decoration dark for the still phase.
            w->subMode =
                timer % kKazariBlinkPeriod > kKazariBlinkLit ? kBremmockKazariLit : kBremmockKazariDark;
        } else {
            timer = 0;
            w->mode = kBremmockKazariStill;
        }
    } else {
        if (++timer > kKazariPhase) {
            timer = 0;
            w->mode = kBremmockKazariBlinking;
        }
        // These two scroll only in the still phase; the third scrolls in both.
        ScrollMeshUV(art->scrolls[0]);
        ScrollMeshUV(art->scrolls[1]);
    }
    ScrollMeshUV(art->scrolls[2]);
    KazariDisplay(task);
    RunChildTasks(task);
}
