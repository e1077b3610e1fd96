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
OBJECT g_ev0048HiddenRider{};
// Guards the copy of the links, so it happens once and is kept for later plays.
bool g_ev0048RiderLinked = false;

OBJECT* Ev0048SecondNode() {
    const TorvoPlaneArt& art = GetTorvoPlaneArt();
    if (art.ov2 == nullptr || art.ov2->child == nullptr) return nullptr;
    if (!g_ev0048RiderLinked && art.ov2Rider != nullptr) {
        g_ev0048HiddenRider.child = art.ov2Rider->child;
        g_ev0048HiddenRider.sibling = art.ov2Rider->sibling;
        g_ev0048HiddenRider.scl = {0.0f, 0.0f, 0.0f};
        g_ev0048RiderLinked = true;
    }
    return art.ov2->child->sibling;
}

} // namespace

void ev0048_HideRider() {
    if (OBJECT* second = Ev0048SecondNode(); second != nullptr && g_ev0048RiderLinked)
        second->sibling = &g_ev0048HiddenRider;
}

void ev0048_ShowRider() {
    if (OBJECT* second = Ev0048SecondNode(); second != nullptr && g_ev0048RiderLinked)
        second->sibling = GetTorvoPlaneArt().ov2Rider;
}

namespace {

constexpr int32_t kEv0048SEBankRow = 78;
// Slots 1, 2 and 3 carry the wind and two propeller sounds; an index must stay below this count.
constexpr int32_t kEv0048SoundSlots = 4;
constexpr int32_t kEv0048SlotLong = 1800;
constexpr int32_t kEv0048FortressSlot = 0;
constexpr float kEv0048FortressScale = 0.03f;
constexpr int32_t kEv0048KiposTheme = 93;
constexpr int32_t kEv0048TorvoAt = 2;
// The pad record is played on this port to steer the character made at kEv0048TorvoAt. Both are 2
// and need to change together.
constexpr int32_t kEv0048TorvoPort = 2;
constexpr int32_t kEv0048Wind = 1344, kEv0048Propeller = 1338;
constexpr int32_t kEv0048FirstVoice = 759;
constexpr float kEv0048FadesOut = 0.02f;

constexpr Pose kEv0048KipoAt = {-545.6f, 1039.7f, 3060.9f, 0, 12288, 0};
constexpr Pose kEv0048TorvoStart = {-404.6f, 1039.6f, 3138.4f, 0, 5888, 0};
constexpr VECTOR kEv0048TorvoLooks = {-378.8f, 1091.7f, 3150.5f};
constexpr VECTOR kTorvoAboard = {-451.6f, 1043.6f, 2985.9f};
constexpr Pose kEv0048FortressFrom = {-455.7f, 1173.6f, 3263.4f, 0, 42752, 0};
constexpr VECTOR kEv0048FortressTo = {482.7f, 1263.6f, 3845.4f};
constexpr Pose kEv0048PlaneStart = {-455.7f, 1173.6f, 3263.4f, 57344, 65280, 0};
constexpr VECTOR kEv0048PlaneFar = {-975.9f, 1041.4f, 3355.0f};
constexpr VECTOR kEv0048PlaneNear = {-691.2f, 1114.0f, 3382.0f};
constexpr VECTOR kEv0048PlaneLow = {-820.7f, 940.6f, 3392.7f};
constexpr VECTOR kPlaneRises = {-772.9f, 934.6f, 3380.8f};
// The plane is set here before the pass, and the pass starts from the same constant, so there is
// no jump between them.
constexpr VECTOR kEv0048PlaneHigh = {-707.7f, 1105.6f, 3428.5f};
constexpr Pose kPlaneOff = {-355.7f, 1257.6f, 3170.4f, 0, 60672, 0};
constexpr VECTOR kEv0048PlaneGone = {-268.0f, 1258.17f, 3216.9f};
constexpr VECTOR kEv0048FirstView = {-1129.9f, 1195.0f, 3052.5f};
constexpr VECTOR kLedgeView = {-500.0f, 1055.0f, 3020.0f};

// The plane's pass by the ledge: from where it last stood to above the point Torvo jumps from.
constexpr int32_t kEv0048PassPoints = 28;
// Fills 28 points in a straight line from kEv0048PlaneHigh to kPlaneOff, both ends included. In x
// that is -707.7 to -355.7, or 352 / 27, about 13.04 a point: point 0 is at -707.7, point 1 near
// -694.7 and point 27 at -355.7.
struct Ev0048Pass {
    ScriptMovePoint points[kEv0048PassPoints];
    constexpr Ev0048Pass() : points{} {
        for (int32_t i = 0; i < kEv0048PassPoints; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(kEv0048PassPoints - 1);
            points[i] = ScriptMovePoint{0,
                                        0,
                                        0,
                                        0,
                                        kEv0048PlaneHigh.x + t * (kPlaneOff.x - kEv0048PlaneHigh.x),
                                        kEv0048PlaneHigh.y + t * (kPlaneOff.y - kEv0048PlaneHigh.y),
                                        kEv0048PlaneHigh.z + t * (kPlaneOff.z - kEv0048PlaneHigh.z)};
        }
    }
};
constexpr Ev0048Pass kEv0048Pass;
// Holds a pointer to the points, so they must be a namespace-scope constant and not a temporary.
constexpr ScriptMovePath kEv0048PassPath = {kEv0048PassPoints, kEv0048Pass.points};

// Torvo's run and leap: the stick held at a steady tilt, the jump held six frames in the middle.
constexpr int32_t kEv0048PadEntries = 106;
struct RunAndLeap {
    EventPadEntry entries[kEv0048PadEntries];
    constexpr RunAndLeap() : entries{} {
        for (int32_t i = 0; i < kEv0048PadEntries; ++i) {
            // Entries 50 to 55 hold the button and the rest have it up, so there is one press, at
            // 50, and one release, at 56. The two stick values are the same in all 106 entries,
            // which keeps Torvo running through the leap.
            const uint8_t buttons = i >= 50 && i < 56 ? 4 : 0;
            entries[i] = EventPadEntry{buttons, static_cast<int8_t>(-12), static_cast<uint8_t>(230)};
        }
    }
};
constexpr RunAndLeap kRunAndLeap;
constexpr EventPadRecord kRunAndLeapRecord = {kRunAndLeap.entries, kEv0048PadEntries};

constexpr int32_t kEv0048LineCount = 6;
const char* const kEv0048Japanese[kEv0048LineCount] = {"\007Mite, Torvo! Boku no hikouki da!",
                                                       "\007Hitori de tonderu no ka!?",
                                                       "\007Bokura wo sagasu you ni\n\007shite oita nda!",
                                                       "\007Torvo, notte! Ato kara iku yo!",
                                                       "\007Yousai wa makasero!",
                                                       "\007Ki wo tsukete ne!"};
const char* const kEv0048English[kEv0048LineCount] = {
    "\007Look, Torvo! My biplane!",           "\007It's flying all by itself!?",
    "\007I set it to come\n\007and find us!", "\007Jump on, Torvo! I'll catch up!",
    "\007Leave the fortress to me!",          "\007Be careful!"};
const char* const kEv0048French[kEv0048LineCount] = {"\007Regarde, Torvo ! Mon biplan !",
                                                     "\007Il vole tout seul !?",
                                                     "\007Je l'ai regle pour\n\007qu'il nous retrouve !",
                                                     "\007Monte, Torvo ! Je te rejoins !",
                                                     "\007Laisse-moi la forteresse !",
                                                     "\007Fais attention !"};
const char* const kEv0048Spanish[kEv0048LineCount] = {"\007Mira, Torvo! Mi biplano!",
                                                      "\007Vuela el solo!?",
                                                      "\007Lo prepare para que\n\007nos encontrara!",
                                                      "\007Sube, Torvo! Te alcanzo!",
                                                      "\007Dejame la fortaleza a mi!",
                                                      "\007Ten cuidado!"};
const char* const kEv0048German[kEv0048LineCount] = {
    "\007Schau, Torvo! Mein Doppeldecker!",
    "\007Der fliegt ganz allein!?",
    "\007Ich hab ihn so eingestellt,\n\007dass er uns findet!",
    "\007Spring auf, Torvo! Ich komme nach!",
    "\007Die Festung ueberlass mir!",
    "\007Pass auf dich auf!"};
// Tables are picked by position, so this order and the null in sixth place must be kept.
constexpr Subtitles kEv0048Subtitles = {
    {kEv0048Japanese, kEv0048English, kEv0048French, kEv0048Spanish, kEv0048German, nullptr},
    kEv0048LineCount};

TEXNAME g_fortressTextures[21];
TEXNAME g_ev0048PlaneTextures[4];
TEXLIST g_ev0048FortressList = {g_fortressTextures, 21};
TEXLIST g_ev0048PlaneList = {g_ev0048PlaneTextures, 4};
// Ends with a null pair. The counts in the two lists above must match their texture arrays.
const EventTexlistEntry kEv0048Texlists[] = {
    {"FK_LIGHT", &g_ev0048FortressList}, {"EV_OV2BEFORE_WITH_TORVO", &g_ev0048PlaneList}, {nullptr, nullptr}};

// Torvo and the fortress have no handle here: they are found again by character number and by
// model slot.
TaskHandle g_ev0048Plane, g_ev0048Fade;

Task* Ev0048Plane() {
    return EV_ObjectOf(&g_ev0048Plane);
}
// The length is given in frames and the voice is not waited for. A caller that needs the voice to
// finish adds EV_WaitVoice, as the first line does.
void Ev0048Say(int32_t n, int32_t frames) {
    EV_PlayVoice(kEv0048FirstVoice + n);
    EV_ShowMsg(LineOf(kEv0048Subtitles, n));
    EV_Wait(frames);
}

void Ev0048Opening() {
    g_ev0048Plane = g_ev0048Fade = TaskHandle{};
    // The fog entry is changed for the scene, and Ev0048End sets it from ClipLevel again.
    SetActFogEntry(0);
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_AllocSoundSlots(kEv0048SoundSlots);
    LoadSEBank(kEv0048SEBankRow);
    // Made with a step of 0, so it changes nothing yet; the departure gives it a step when the
    // picture should go dark.
    Keep(&g_ev0048Fade, EV_CreateFade(0.0f, 0.0f, 0.0f, 0.0f, 0.0f));

    Place(KipoTask(), kEv0048KipoAt);
    Task* torvo = EV_CreateCharacter(kEv0048TorvoAt, TorvoMain, kEv0048TorvoStart.x, kEv0048TorvoStart.y,
                                     kEv0048TorvoStart.z, 0, kEv0048TorvoStart.ay, 0);
    OBJECT* fortress = GetDistantFortressTree();
    EV_CreateModelSlotAlt(kEv0048FortressFrom.x, kEv0048FortressFrom.y, kEv0048FortressFrom.z,
                          kEv0048FortressFrom.ax, kEv0048FortressFrom.ay, kEv0048FortressFrom.az,
                          kEv0048FortressScale, kEv0048FortressScale, kEv0048FortressScale, fortress,
                          &g_ev0048FortressList, kEv0048FortressSlot);
    EV_SetModelSlotMotion(kEv0048FortressSlot, GetKipoSceneAction(fortress, 30, 0), 0);
    EV_PlayModelSlotMotion(kEv0048FortressSlot, 0, 1.0f, kEventRepeatEndless);
    // The way is about 1108 units long and takes 1100 frames, so the fortress drifts by about one
    // unit a frame. With the scale of 0.03 this makes it look large and distant.
    MoveFromTo(EV_GetModelSlot(kEv0048FortressSlot),
               VECTOR{kEv0048FortressFrom.x, kEv0048FortressFrom.y, kEv0048FortressFrom.z}, kEv0048FortressTo,
               1100);
    EV_CreateObject(&g_ev0048Plane, kEv0048PlaneStart.x, kEv0048PlaneStart.y, kEv0048PlaneStart.z,
                    kEv0048PlaneStart.ax, kEv0048PlaneStart.ay, kEv0048PlaneStart.az);
    EV_SetGroundMode(Ev0048Plane(), 0);
    EV_QueueAction(Ev0048Plane(), GetTorvoPlaneArt().ov2Flutter, &g_ev0048PlaneList, 1.0f, kLoop, 0);
    // Done before the first EV_Wait, so the plane is not drawn with a rider in the seat.
    ev0048_HideRider();
    SetBGM(kEv0048KiposTheme);
    EV_PlaySoundSlot(1, kEv0048Wind, kEv0048SlotLong);
    EV_SoundSlotVolume(1, -10, 1);
    EV_PlaySoundSlot(2, kEv0048Propeller, kEv0048SlotLong);
    // The last number is a time in frames: the propeller swells over 120 frames, while the wind is
    // set to its level in one.
    EV_SoundSlotVolume(2, 95, 120);
    EV_Wait(1);
    // A frame has passed since Torvo was created, so his task has had a chance to run before his
    // heading is set again and his look is given.
    EV_SetAngle(torvo, 0, kEv0048TorvoStart.ay, 0);
    EV_LookAtPoint(torvo, kEv0048TorvoLooks.x, kEv0048TorvoLooks.y, kEv0048TorvoLooks.z);
}

void ThePlaneComes() {
    Task* plane = Ev0048Plane();
    Task* torvo = EV_GetCharacter(kEv0048TorvoAt);
    CameraLook(kLinear, 0, kEv0048FirstView, kEv0048PlaneFar);
    EV_CameraMove(kLinear, 130, kEv0048FirstView.x + 60.0f, kEv0048FirstView.y - 20.0f,
                  kEv0048FirstView.z + 20.0f);
    // The flight lasts 130 frames. The line's 60, the rest of its voice and the 70 after it come
    // to at least as much, so the plane has arrived before it is moved to the next shot.
    MoveFromTo(plane, kEv0048PlaneFar, kEv0048PlaneNear, 130);
    Ev0048Say(0, 60);
    EV_WaitVoice();
    EV_Wait(70);
    EV_SetPosition(plane, kEv0048PlaneLow.x, kEv0048PlaneLow.y, kEv0048PlaneLow.z);
    MoveFromTo(plane, kEv0048PlaneLow, kPlaneRises, 50);
    EV_Wait(50);
    EV_SetPosition(plane, kEv0048PlaneHigh.x, kEv0048PlaneHigh.y, kEv0048PlaneHigh.z);
    EV_SoundSlotPitch(2, -2440, 1);
    Ev0048Say(1, 80);
    // Releases the look given in the opening, so his head does not stay turned to that point
    // during the motions that follow.
    EV_LookOff(torvo);
    SetAction(torvo, TorvoMotion(8), TorvoTexList(), 1.0f, kOnce, 4);
    EV_QueueAction(torvo, TorvoMotion(15), TorvoTexList(), 0.5f, kLoop, 0);
    EV_SoundSlotPitch(2, 2440, 1);
    Ev0048Say(2, 90);
    // A second propeller sound for the close pass. From here on the volume and pitch changes go to
    // slot 3.
    EV_PlaySoundSlot(3, kEv0048Propeller, kEv0048SlotLong);
    EV_SoundSlotVolume(3, 100, 1);
    EV_QueuePath(plane, &kEv0048PassPath, 0.094f, 0);
    CameraLook(kLinear, 0, kLedgeView, torvo->work->position);
    Ev0048Say(3, 70);
    EV_MsgClose();
    // The looping motion has to go before the pad record starts, or it would still hold Torvo
    // while the stick is meant to run him.
    EV_ClearActions(torvo);
    EV_PlayPadRecord(kEv0048TorvoPort, &kRunAndLeapRecord);
    // One frame for each pad entry. If kEv0048PadEntries changes, this wait must follow it.
    EV_Wait(106);
    // Torvo is not attached to the plane. He is moved aside and the plane's own rider node appears
    // in his place, with no wait between, so he is not seen twice or missing for a frame.
    EV_SetPosition(torvo, kTorvoAboard.x, kTorvoAboard.y, kTorvoAboard.z);
    ev0048_ShowRider();
}

void Ev0048TheDeparture() {
    Task* plane = Ev0048Plane();
    // The camera and the propeller's volume change over the same 95 frames, then over the same 40,
    // each pair matched by a wait.
    EV_CameraMove(kLinear, 95, kLedgeView.x + 10.0f, kLedgeView.y + 10.0f, kLedgeView.z);
    EV_SoundSlotVolume(3, 105, 95);
    EV_Wait(95);
    EV_CameraMove(kLinear, 40, kLedgeView.x + 20.0f, kLedgeView.y + 20.0f, kLedgeView.z);
    EV_SoundSlotVolume(3, 125, 40);
    EV_Wait(40);
    // Waits for the pass to finish, which shows as an empty path queue. The limit of 300 frames
    // keeps the scene from hanging if the queue does not empty, and the loop also ends when the
    // plane or its work is gone.
    for (int32_t i = 0; i < 300 && EV_ObjectOf(&g_ev0048Plane) != nullptr; ++i) {
        const CharExtWork* ext = plane->work != nullptr ? plane->work->extension : nullptr;
        if (ext == nullptr || ext->pathQueue == nullptr) break;
        EV_Wait(1);
    }
    EV_SoundSlotPitch(3, -2440, 1);
    EV_ClearPaths(plane);
    // This is the last point of the pass, so the plane stands in the same place whether the path
    // ran out or the wait did.
    Place(plane, kPlaneOff);
    EV_SoundSlotPitch(3, -1440, 60);
    Ev0048Say(4, 90);
    Ev0048Say(5, 70);
    EV_MsgClose();
    // The move is set for 210 frames but stopped after 30 + 90 = 120, so the plane is still on its
    // way when the scene ends. At a step of 0.02 the fade takes 50 frames, so it is black by frame
    // 80, 40 frames before the stop.
    MoveFromTo(plane, VECTOR{kPlaneOff.x, kPlaneOff.y, kPlaneOff.z}, kEv0048PlaneGone, 210);
    EV_SoundSlotVolume(3, 30, 160);
    EV_SoundSlotPitch(3, -1440, 160);
    EV_Wait(30);
    if (Task* fade = TaskFromHandle(g_ev0048Fade)) EV_SetFadeStep(fade, kEv0048FadesOut);
    EV_Wait(90);
    EV_StopMovers();
}

// Undoes the scene from fixed slots and handles, wherever it stopped. The rider is shown again
// because a skip before the leap would leave it hidden in the shared tree.
void Ev0048End() {
    EV_CameraEnd();
    EV_ControlOn();
    EV_FreeSoundSlots();
    EV_ResetCharacter(kKipo);
    EV_DeleteCharacter(kEv0048TorvoAt);
    ev0048_ShowRider();
    EV_StopMovers();
    EV_DeleteModelSlot(kEv0048FortressSlot);
    EV_FreeObject(&g_ev0048Plane);
    Drop(&g_ev0048Fade);
    // Comes after EV_ResetCharacter, so the reset cannot undo the position Kipo resumes play from.
    Place(KipoTask(), kEv0048KipoAt);
    SetActFogEntry(ClipLevel);
}

} // namespace

// Phases other than play and end are ignored. The three steps must run in this order, as each uses
// the plane, the camera and the sounds left by the one before.
void ev0048_main(int32_t phase) {
    if (phase == kEventPhasePlay) {
        Ev0048Opening();
        ThePlaneComes();
        Ev0048TheDeparture();
    } else if (phase == kEventPhaseEnd) {
        Ev0048End();
    }
}

// Gives the const header external linkage, which C++ would otherwise not do, so that other files
// can refer to it.
extern const EventHeader Event0048Header;
const EventHeader Event0048Header = {ev0048_main, kEv0048Texlists};
