// Event 0x048 on the volcano top, played before Kipo's clear of level 5 act 1 takes effect: the biplane
// flies in while Grauvik's fortress crosses the sky far off, Torvo takes a run and leaps aboard, and the
// plane climbs away after the fortress; the picture fades to black. Play resumes where the scene opened.
#include "event/scripts/ev0048.h"

#include "characters/players.h"
#include "content/torvoflightart.h"
#include "event/eventmover.h"
#include "event/eventoverlay.h"
#include "event/eventpad.h"
#include "event/eventprops.h"
#include "event/scripts/kiposcenes.h"
#include "lib3d/types.h"
#include "sebank.h"
#include "stageload.h"
#include "stages/kaldreth.h"

using namespace kiposcenes;

namespace {

// The stand-in for the rider node, its links copied from the rider node on first use.
OBJECT g_hiddenRider{};
bool g_riderLinked = false;

OBJECT* SecondNode() {
    const TorvoPlaneArt& art = GetTorvoPlaneArt();
    if (art.ov2 == nullptr || art.ov2->child == nullptr) return nullptr;
    if (!g_riderLinked && art.ov2Rider != nullptr) {
        g_hiddenRider.child = art.ov2Rider->child;
        g_hiddenRider.sibling = art.ov2Rider->sibling;
        g_hiddenRider.scl = {0.0f, 0.0f, 0.0f};
        g_riderLinked = true;
    }
    return art.ov2->child->sibling;
}

} // namespace

void ev0048_HideRider() {
    if (OBJECT* second = SecondNode(); second != nullptr && g_riderLinked) second->sibling = &g_hiddenRider;
}

void ev0048_ShowRider() {
    if (OBJECT* second = SecondNode(); second != nullptr && g_riderLinked)
        second->sibling = GetTorvoPlaneArt().ov2Rider;
}

namespace {

constexpr int32_t kSEBankRow = 78;
constexpr int32_t kSoundSlots = 4;
constexpr int32_t kSlotLong = 1800;
constexpr int32_t kFortressSlot = 0;
constexpr float kFortressScale = 0.03f;
constexpr int32_t kKiposTheme = 93;
constexpr int32_t kTorvoAt = 2;
constexpr int32_t kTorvoPort = 2;
constexpr int32_t kWind = 1344, kPropeller = 1338;
constexpr int32_t kFirstVoice = 759;
constexpr float kFadesOut = 0.02f;

constexpr Pose kKipoAt = {-545.6f, 1039.7f, 3060.9f, 0, 12288, 0};
constexpr Pose kTorvoStart = {-404.6f, 1039.6f, 3138.4f, 0, 5888, 0};
constexpr VECTOR kTorvoLooks = {-378.8f, 1091.7f, 3150.5f};
constexpr VECTOR kTorvoAboard = {-451.6f, 1043.6f, 2985.9f};
constexpr Pose kFortressFrom = {-455.7f, 1173.6f, 3263.4f, 0, 42752, 0};
constexpr VECTOR kFortressTo = {482.7f, 1263.6f, 3845.4f};
constexpr Pose kPlaneStart = {-455.7f, 1173.6f, 3263.4f, 57344, 65280, 0};
constexpr VECTOR kPlaneFar = {-975.9f, 1041.4f, 3355.0f};
constexpr VECTOR kPlaneNear = {-691.2f, 1114.0f, 3382.0f};
constexpr VECTOR kPlaneLow = {-820.7f, 940.6f, 3392.7f};
constexpr VECTOR kPlaneRises = {-772.9f, 934.6f, 3380.8f};
constexpr VECTOR kPlaneHigh = {-707.7f, 1105.6f, 3428.5f};
constexpr Pose kPlaneOff = {-355.7f, 1257.6f, 3170.4f, 0, 60672, 0};
constexpr VECTOR kPlaneGone = {-268.0f, 1258.17f, 3216.9f};
constexpr VECTOR kFirstView = {-1129.9f, 1195.0f, 3052.5f};
constexpr VECTOR kLedgeView = {-500.0f, 1055.0f, 3020.0f};

// The plane's pass by the ledge: from where it last stood to above the point Torvo jumps from.
constexpr int32_t kPassPoints = 28;
struct Pass {
    ScriptMovePoint points[kPassPoints];
    constexpr Pass() : points{} {
        for (int32_t i = 0; i < kPassPoints; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(kPassPoints - 1);
            points[i] = ScriptMovePoint{0,
                                        0,
                                        0,
                                        0,
                                        kPlaneHigh.x + t * (kPlaneOff.x - kPlaneHigh.x),
                                        kPlaneHigh.y + t * (kPlaneOff.y - kPlaneHigh.y),
                                        kPlaneHigh.z + t * (kPlaneOff.z - kPlaneHigh.z)};
        }
    }
};
constexpr Pass kPass;
constexpr ScriptMovePath kPassPath = {kPassPoints, kPass.points};

// Torvo's run and leap: the stick held at a steady tilt, the jump held six frames in the middle.
constexpr int32_t kPadEntries = 106;
struct RunAndLeap {
    EventPadEntry entries[kPadEntries];
    constexpr RunAndLeap() : entries{} {
        for (int32_t i = 0; i < kPadEntries; ++i) {
            const uint8_t buttons = i >= 50 && i < 56 ? 4 : 0;
            entries[i] = EventPadEntry{buttons, static_cast<int8_t>(-12), static_cast<uint8_t>(230)};
        }
    }
};
constexpr RunAndLeap kRunAndLeap;
constexpr EventPadRecord kRunAndLeapRecord = {kRunAndLeap.entries, kPadEntries};

constexpr int32_t kLineCount = 6;
const char* const kJapanese[kLineCount] = {"\007Mite, Torvo! Boku no hikouki da!",
                                           "\007Hitori de tonderu no ka!?",
                                           "\007Bokura wo sagasu you ni\n\007shite oita nda!",
                                           "\007Torvo, notte! Ato kara iku yo!",
                                           "\007Yousai wa makasero!",
                                           "\007Ki wo tsukete ne!"};
const char* const kEnglish[kLineCount] = {
    "\007Look, Torvo! My biplane!",           "\007It's flying all by itself!?",
    "\007I set it to come\n\007and find us!", "\007Jump on, Torvo! I'll catch up!",
    "\007Leave the fortress to me!",          "\007Be careful!"};
const char* const kFrench[kLineCount] = {"\007Regarde, Torvo ! Mon biplan !",
                                         "\007Il vole tout seul !?",
                                         "\007Je l'ai regle pour\n\007qu'il nous retrouve !",
                                         "\007Monte, Torvo ! Je te rejoins !",
                                         "\007Laisse-moi la forteresse !",
                                         "\007Fais attention !"};
const char* const kSpanish[kLineCount] = {"\007Mira, Torvo! Mi biplano!",
                                          "\007Vuela el solo!?",
                                          "\007Lo prepare para que\n\007nos encontrara!",
                                          "\007Sube, Torvo! Te alcanzo!",
                                          "\007Dejame la fortaleza a mi!",
                                          "\007Ten cuidado!"};
const char* const kGerman[kLineCount] = {"\007Schau, Torvo! Mein Doppeldecker!",
                                         "\007Der fliegt ganz allein!?",
                                         "\007Ich hab ihn so eingestellt,\n\007dass er uns findet!",
                                         "\007Spring auf, Torvo! Ich komme nach!",
                                         "\007Die Festung ueberlass mir!",
                                         "\007Pass auf dich auf!"};
constexpr Subtitles kSubtitles = {{kJapanese, kEnglish, kFrench, kSpanish, kGerman, nullptr}, kLineCount};

TEXNAME g_fortressTextures[21];
TEXNAME g_planeTextures[4];
TEXLIST g_fortressList = {g_fortressTextures, 21};
TEXLIST g_planeList = {g_planeTextures, 4};
const EventTexlistEntry kTexlists[] = {
    {"FK_LIGHT", &g_fortressList}, {"EV_OV2BEFORE_WITH_TORVO", &g_planeList}, {nullptr, nullptr}};

TaskHandle g_plane, g_fade;

Task* Plane() {
    return EV_ObjectOf(&g_plane);
}
void Say(int32_t n, int32_t frames) {
    EV_PlayVoice(kFirstVoice + n);
    EV_ShowMsg(LineOf(kSubtitles, n));
    EV_Wait(frames);
}
void Move(Task* entity, const VECTOR& from, const VECTOR& to, int32_t frames) {
    EV_MoveEntity(entity, from.x, from.y, from.z, to.x, to.y, to.z, frames);
}

void Opening() {
    g_plane = g_fade = TaskHandle{};
    SetActFogEntry(0);
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_AllocSoundSlots(kSoundSlots);
    LoadSEBank(kSEBankRow);
    Keep(&g_fade, EV_CreateFade(0.0f, 0.0f, 0.0f, 0.0f, 0.0f));

    Place(KipoTask(), kKipoAt);
    Task* torvo = EV_CreateCharacter(kTorvoAt, TorvoMain, kTorvoStart.x, kTorvoStart.y, kTorvoStart.z, 0,
                                     kTorvoStart.ay, 0);
    OBJECT* fortress = GetDistantFortressTree();
    EV_CreateModelSlotAlt(kFortressFrom.x, kFortressFrom.y, kFortressFrom.z, kFortressFrom.ax,
                          kFortressFrom.ay, kFortressFrom.az, kFortressScale, kFortressScale, kFortressScale,
                          fortress, &g_fortressList, kFortressSlot);
    EV_SetModelSlotMotion(kFortressSlot, GetKipoSceneAction(fortress, 30, 0), 0);
    EV_PlayModelSlotMotion(kFortressSlot, 0, 1.0f, kEventRepeatEndless);
    Move(EV_GetModelSlot(kFortressSlot), VECTOR{kFortressFrom.x, kFortressFrom.y, kFortressFrom.z},
         kFortressTo, 1100);
    EV_CreateObject(&g_plane, kPlaneStart.x, kPlaneStart.y, kPlaneStart.z, kPlaneStart.ax, kPlaneStart.ay,
                    kPlaneStart.az);
    EV_SetGroundMode(Plane(), 0);
    EV_QueueAction(Plane(), GetTorvoPlaneArt().ov2Flutter, &g_planeList, 1.0f, kLoop, 0);
    ev0048_HideRider();
    SetBGM(kKiposTheme);
    EV_PlaySoundSlot(1, kWind, kSlotLong);
    EV_SoundSlotVolume(1, -10, 1);
    EV_PlaySoundSlot(2, kPropeller, kSlotLong);
    EV_SoundSlotVolume(2, 95, 120);
    EV_Wait(1);
    EV_SetAngle(torvo, 0, kTorvoStart.ay, 0);
    EV_LookAtPoint(torvo, kTorvoLooks.x, kTorvoLooks.y, kTorvoLooks.z);
}

void ThePlaneComes() {
    Task* plane = Plane();
    Task* torvo = EV_GetCharacter(kTorvoAt);
    CameraLook(kLinear, 0, kFirstView, kPlaneFar);
    EV_CameraMove(kLinear, 130, kFirstView.x + 60.0f, kFirstView.y - 20.0f, kFirstView.z + 20.0f);
    Move(plane, kPlaneFar, kPlaneNear, 130);
    Say(0, 60);
    EV_WaitVoice();
    EV_Wait(70);
    EV_SetPosition(plane, kPlaneLow.x, kPlaneLow.y, kPlaneLow.z);
    Move(plane, kPlaneLow, kPlaneRises, 50);
    EV_Wait(50);
    EV_SetPosition(plane, kPlaneHigh.x, kPlaneHigh.y, kPlaneHigh.z);
    EV_SoundSlotPitch(2, -2440, 1);
    Say(1, 80);
    EV_LookOff(torvo);
    SetAction(torvo, TorvoMotion(8), TorvoTexList(), 1.0f, kOnce, 4);
    EV_QueueAction(torvo, TorvoMotion(15), TorvoTexList(), 0.5f, kLoop, 0);
    EV_SoundSlotPitch(2, 2440, 1);
    Say(2, 90);
    EV_PlaySoundSlot(3, kPropeller, kSlotLong);
    EV_SoundSlotVolume(3, 100, 1);
    EV_QueuePath(plane, &kPassPath, 0.094f, 0);
    CameraLook(kLinear, 0, kLedgeView, torvo->work->position);
    Say(3, 70);
    EV_MsgClose();
    EV_ClearActions(torvo);
    EV_PlayPadRecord(kTorvoPort, &kRunAndLeapRecord);
    EV_Wait(106);
    EV_SetPosition(torvo, kTorvoAboard.x, kTorvoAboard.y, kTorvoAboard.z);
    ev0048_ShowRider();
}

void TheDeparture() {
    Task* plane = Plane();
    EV_CameraMove(kLinear, 95, kLedgeView.x + 10.0f, kLedgeView.y + 10.0f, kLedgeView.z);
    EV_SoundSlotVolume(3, 105, 95);
    EV_Wait(95);
    EV_CameraMove(kLinear, 40, kLedgeView.x + 20.0f, kLedgeView.y + 20.0f, kLedgeView.z);
    EV_SoundSlotVolume(3, 125, 40);
    EV_Wait(40);
    for (int32_t i = 0; i < 300 && EV_ObjectOf(&g_plane) != nullptr; ++i) {
        const CharExtWork* ext = plane->work != nullptr ? plane->work->extension : nullptr;
        if (ext == nullptr || ext->pathQueue == nullptr) break;
        EV_Wait(1);
    }
    EV_SoundSlotPitch(3, -2440, 1);
    EV_ClearPaths(plane);
    Place(plane, kPlaneOff);
    EV_SoundSlotPitch(3, -1440, 60);
    Say(4, 90);
    Say(5, 70);
    EV_MsgClose();
    Move(plane, VECTOR{kPlaneOff.x, kPlaneOff.y, kPlaneOff.z}, kPlaneGone, 210);
    EV_SoundSlotVolume(3, 30, 160);
    EV_SoundSlotPitch(3, -1440, 160);
    EV_Wait(30);
    if (Task* fade = TaskFromHandle(g_fade)) EV_SetFadeStep(fade, kFadesOut);
    EV_Wait(90);
    EV_StopMovers();
}

void End() {
    EV_CameraEnd();
    EV_ControlOn();
    EV_FreeSoundSlots();
    EV_ResetCharacter(kKipo);
    EV_DeleteCharacter(kTorvoAt);
    ev0048_ShowRider();
    EV_StopMovers();
    EV_DeleteModelSlot(kFortressSlot);
    EV_FreeObject(&g_plane);
    Drop(&g_fade);
    Place(KipoTask(), kKipoAt);
    SetActFogEntry(ClipLevel);
}

} // namespace

void ev0048_main(int32_t phase) {
    if (phase == kEventPhasePlay) {
        Opening();
        ThePlaneComes();
        TheDeparture();
    } else if (phase == kEventPhaseEnd) {
        End();
    }
}

extern const EventHeader Event0048Header;
const EventHeader Event0048Header = {ev0048_main, kTexlists};
