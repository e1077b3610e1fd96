// Event 0x04D in the city: Kipo flies in over the roofs carrying Lirra and comes down hard by the harbour;
// Grauvik's hover vehicle looks on while his egg missile rises from the sea, climbs over the city and
// strikes far off; then Grauvik leaves and Kipo and Lirra hurry after. Play resumes where Kipo is left.
#include "event/scripts/ev004D.h"

#include "characters/players.h"
#include "content/torvoeventart.h"
#include "event/eventhovercraft.h"
#include "event/eventmover.h"
#include "event/eventspecialactors.h"
#include "event/scripts/kiposcenes.h"
#include "fields/city/cityfield.h"
#include "gamestate.h"
#include "lib3d/levelfog.h"
#include "player/playertables.h"
#include "sebank.h"
#include "vibration.h"

using namespace kiposcenes;

namespace {

constexpr int32_t kEv004DCarried = 2; // Lirra's character slot
constexpr int32_t kEv004DCarryLevel = 5;
// Added to kCarryHold this gives (0, 3, -3.5) from Kipo, along the world axes: the sum is not
// turned with his heading. On the flight's first point, (340.01, 30, 1650.25), Lirra is put at
// (340.01, 33, 1646.75).
constexpr VECTOR kCarryOffset = {0.0f, 5.0f, 0.0f};
constexpr VECTOR kCarryHold = {0.0f, -2.0f, -3.5f};
constexpr VECTOR kWideSky = {1.0690f, 1.3100f, 1.3090f};

// The scenes share these handles and look the task up again at each use instead of keeping
// pointers between frames. Ev004DOpening clears them before anything is created.
TaskHandle g_ev004DCarry, g_ev004DWing, g_missile;

} // namespace

// Changes skyScale alone. The other stage view settings and the fog stay as the field set them,
// which ev004D_SkyScaleOff relies on when it puts them back.
void ev004D_SkyScaleOn() {
    StageViewSettings.skyScale = kWideSky;
}

// Takes the sky scale back from the field's own table, so no copy of the old value has to outlive
// the event. Both GrauvikLeaves and Ev004DEnd call it, and the second call just reads the table
// value again.
void ev004D_SkyScaleOff() {
    // The settings and fog are saved first because applying the clip entries may overwrite more
    // than the sky scale, and the event wants nothing else changed.
    const StageViewRecord kept = StageViewSettings;
    const auto fog = LevelFog;
    QMFieldApplyClipEntries();
    // Must be read before the saved record goes back, since that record still holds the wide sky
    // and would overwrite the table's value.
    const VECTOR fromTable = StageViewSettings.skyScale;
    StageViewSettings = kept;
    LevelFog = fog;
    StageViewSettings.skyScale = fromTable;
}

// Runs once a frame while the task lives and overwrites Lirra's position, so anything else that
// places her has to end the carry first.
void ev004D_CarryExec(Task* task) {
    const TaskWork* player = PlayerTaskWorks[0];
    Task* carried = EV_GetCharacter(kEv004DCarried);
    // With Kipo or Lirra absent the frame is skipped and the task lives on, picking up again once
    // both are there.
    if (player == nullptr || carried == nullptr || carried->work == nullptr) return;
    // The work's scale field serves as storage for the carry offset here and is not a size.
    // ev004D_CarryStart fills it.
    const VECTOR& o = task->work->scale;
    carried->work->position = {player->position.x + o.x + kCarryHold.x,
                               player->position.y + o.y + kCarryHold.y,
                               player->position.z + o.z + kCarryHold.z};
    // Heading alone is copied. Lirra's pitch and roll stay as they were, even if Kipo tilts in
    // flight.
    carried->work->angle.y = player->angle.y;
}

// While a carry task lives, a second call does nothing: it neither makes another task nor resets
// the offset. If the task can't be created the handle stays as it was and Lirra simply isn't
// carried.
void ev004D_CarryStart() {
    if (TaskFromHandle(g_ev004DCarry) != nullptr) return;
    Task* task = CreateTask(kTaskFlagTaskWork, kEv004DCarryLevel, ev004D_CarryExec);
    if (task == nullptr) return;
    task->work->scale = kCarryOffset;
    g_ev004DCarry = MakeTaskHandle(task);
}

// May be called with no carry running. Ev004DTheLanding ends the carry in normal play and
// Ev004DEnd calls this again, finding the handle already cleared.
void ev004D_CarryEnd() {
    if (Task* task = TaskFromHandle(g_ev004DCarry)) DestroyTask(task);
    g_ev004DCarry = TaskHandle{};
}

Task* ev004D_GetCarry() {
    return TaskFromHandle(g_ev004DCarry);
}
Task* ev004D_GetWing() {
    return EV_ObjectOf(&g_ev004DWing);
}
Task* ev004D_GetMissile() {
    return EV_ObjectOf(&g_missile);
}

namespace {

constexpr int32_t kEv004DSEBankRow = 91;
constexpr int32_t kEv004DSoundSlots = 4;
constexpr int32_t kEv004DSlotLong = 1800;
constexpr int32_t kEv004DCityTheme = 76, kEv004DEventTheme = 37, kHurryTheme = 51;
constexpr int32_t kCityFlagByte = 1; // the city's ambient-sound switch in the story bytes, off as it opens
constexpr int32_t kEv004DLirraId = 5, kEv004DFigure = 0, kLirraStands = 69, kEv004DKipoWalk = 47;
// Gives this event its own block of 64 motion numbers, 77 * 64 = 4928 to 4991. Ev004DLirraMotion
// adds the frame count, so counts must stay below 64 or they run into the block of event 0x04E.
constexpr int32_t kEv004DVariant = 0x04D * 64;
constexpr int32_t kEv004DCrash = 25, kThump = 16, kEv004DChime = 1335, kEv004DRumble = 745,
                  kEv004DEngine = 1336, kBoom = 1339;
constexpr int32_t kHoverMode = 5;
// The far shots use the small size and the pass over the city the larger one, so TheMissile
// changes the scale at its camera cuts, where the jump in size doesn't show.
constexpr float kMissileSmall = 0.25f, kMissileNear = 0.6f;

// Poses give x, y, z and then three angles, with 65536 to a full turn. 17152 is about 94 degrees,
// 32768 is half a turn, and 65520 is 16 units short of a full turn, a very slight negative tilt.
constexpr Pose kEv004DKipoStart = {340.01f, 0.01f, 1650.25f, 0, 17152, 0};
constexpr Pose kEv004DLirraStart = {340.01f, 0.01f, 1630.25f, 0, 30720, 0};
constexpr Pose kMissileStart = {701.5f, -1300.25f, 3900.2f, 65520, 0, 0};
constexpr Pose kEv004DHover = {233.3f, 82.8f, 1545.0f, 0, 53248, 0};
constexpr Pose kLirraLands = {-91.7f, 0.0f, 1479.1f, 0, 0, 0};
constexpr Pose kEv004DKipoLands = {-82.2f, 0.0f, 1493.28f, 0, 32768, 0};
constexpr VECTOR kWingDrop = {-90.0f, 55.0f, 1520.5f};
constexpr VECTOR kEv004DWingFrom = {-90.0f, 54.0f, 1512.5f};
// Offsets from Lirra along the world axes, one for each moment the wing is set on her. Each entry
// pairs with the one at the same index in kWingTurns, so the two arrays must change together.
constexpr VECTOR kWingOnLirra[3] = {{-0.5f, 4.5f, 5.4f}, {-2.0f, 5.0f, 4.5f}, {-5.0f, 4.5f, 6.5f}};
constexpr int32_t kWingTurns[3] = {10496, 10240, 12288};
constexpr VECTOR kEv004DKipoWalksTo = {11.2f, 0.0f, 1523.0f};
constexpr Pose kKipoOn = {21.01f, 0.01f, 1523.25f, 0, 22086, 0};
constexpr VECTOR kKipoWalksOn = {118.2f, 0.0f, 1465.0f};
constexpr VECTOR kEv004DFlightView = {136.0f, 30.2f, 1507.8f};
constexpr VECTOR kFlightTo = {76.78f, 35.2f, 1586.6f};
constexpr VECTOR kFlightLast = {-0.3f, 3.39f, 1510.0f};
// Indexed by the same line number as the subtitle tables, so it needs an entry for each of the
// kEv004DLineCount lines, in the same order.
constexpr int32_t kFirstVoices[11] = {792, 793, 793, 794, 797, 798, 799, 800, 801, 802, 803};

// The flight in over the roofs to the harbour, a point a frame at speed 0.2.
template <int32_t N> struct Ev004DFlight {
    ScriptMovePoint points[N];
    // Builds a straight line from one end to the other and adds an arch of 4t(1 - t) times the
    // lift, which is 0 at both ends and about the full lift halfway. For kFlight, point 47 has t =
    // 47/95, so y = 30 - 11.87 + 40.00, about 58.12. N must be at least 2, since t divides by N -
    // 1.
    constexpr Ev004DFlight(VECTOR from, VECTOR to, float lift) : points{} {
        for (int32_t i = 0; i < N; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(N - 1);
            points[i] = ScriptMovePoint{0,
                                        0,
                                        0,
                                        0,
                                        from.x + t * (to.x - from.x),
                                        from.y + t * (to.y - from.y) + lift * 4.0f * t * (1.0f - t),
                                        from.z + t * (to.z - from.z)};
        }
    }
};
// The last point has the x and z of kEv004DKipoLands but is 6 units up, so the step to the ground
// is made by the Place call in Ev004DTheLanding.
constexpr Ev004DFlight<96> kFlight({340.01f, 30.0f, 1650.25f}, {-82.2f, 6.0f, 1493.28f}, 40.0f);
// The count must equal the template argument of kFlight, as the path holds just a bare pointer to
// the points.
constexpr ScriptMovePath kFlightPath = {96, kFlight.points};

constexpr int32_t kEv004DLineCount = 11;
// The prefix is written in octal because an octal escape ends after three digits. A hex escape
// would also swallow a following letter from A to F, as in "A! Are wa!". The five language tables
// keep the same line order, because one index picks from any of them.
const char* const kEv004DJapanese[kEv004DLineCount] = {"\007Itatata... daijoubu, Lirra?",
                                                       "\007Un, watashi wa heiki.",
                                                       "\007Kipo koso...",
                                                       "\007A! Are wa!",
                                                       "\007Hohoho, yoku kita na.",
                                                       "\007Miru ga ii, waga tamago misairu!",
                                                       "\007Nante koto wo!",
                                                       "\007Tsugi wa kono machi da.",
                                                       "\007Saraba da!",
                                                       "\007Oikakeyou, Lirra!",
                                                       "\007Un!"};
const char* const kEv004DEnglish[kEv004DLineCount] = {"\007Ow ow ow... are you all right, Lirra?",
                                                      "\007Yes, I'm fine.",
                                                      "\007What about you...",
                                                      "\007Ah! Look!",
                                                      "\007Ho ho ho, so you made it.",
                                                      "\007Behold my egg missile!",
                                                      "\007What have you done!",
                                                      "\007This city is next.",
                                                      "\007Farewell!",
                                                      "\007After him, Lirra!",
                                                      "\007Right!"};
const char* const kEv004DFrench[kEv004DLineCount] = {"\007Aie aie... ca va, Lirra ?",
                                                     "\007Oui, je vais bien.",
                                                     "\007Et toi...",
                                                     "\007Ah ! Regarde !",
                                                     "\007Ho ho ho, te voila donc.",
                                                     "\007Contemplez mon missile oeuf !",
                                                     "\007Qu'as-tu fait !",
                                                     "\007Cette ville sera la prochaine.",
                                                     "\007Adieu !",
                                                     "\007Suivons-le, Lirra !",
                                                     "\007Oui !"};
const char* const kEv004DSpanish[kEv004DLineCount] = {"\007Ay ay... estas bien, Lirra?",
                                                      "\007Si, estoy bien.",
                                                      "\007Y tu...",
                                                      "\007Ah! Mira!",
                                                      "\007Jo jo jo, asi que has llegado.",
                                                      "\007Contemplad mi misil huevo!",
                                                      "\007Que has hecho!",
                                                      "\007Esta ciudad es la siguiente.",
                                                      "\007Adios!",
                                                      "\007A por el, Lirra!",
                                                      "\007Si!"};
const char* const kEv004DGerman[kEv004DLineCount] = {"\007Au au... alles in Ordnung, Lirra?",
                                                     "\007Ja, mir geht es gut.",
                                                     "\007Und dir...",
                                                     "\007Ah! Schau!",
                                                     "\007Hohoho, du hast es geschafft.",
                                                     "\007Seht meine Eierrakete!",
                                                     "\007Was hast du getan!",
                                                     "\007Diese Stadt ist die naechste.",
                                                     "\007Lebt wohl!",
                                                     "\007Hinterher, Lirra!",
                                                     "\007Ja!"};
constexpr Subtitles kEv004DSubtitles = {
    {kEv004DJapanese, kEv004DEnglish, kEv004DFrench, kEv004DSpanish, kEv004DGerman, nullptr},
    kEv004DLineCount};

// One row for each list, as wide as the largest, the hover vehicle's 35 names. The other lists use
// the first 4, 4 and 2 entries of their rows, so a list that grows past 35 needs wider rows.
TEXNAME g_ev004DTextures[4][35];
TEXLIST g_ev004DLirraList = {g_ev004DTextures[0], 4};
TEXLIST g_ev004DHoverList = {g_ev004DTextures[1], 35};
TEXLIST g_ev004DWingList = {g_ev004DTextures[2], 4};
TEXLIST g_missileList = {g_ev004DTextures[3], 2};
// The null pair ends the table, so new entries go before it.
const EventTexlistEntry kEv004DTexlists[] = {{"LIRRA", &g_ev004DLirraList},
                                             {"EV_HOVRIK0", &g_ev004DHoverList},
                                             {"VER2_WING", &g_ev004DWingList},
                                             {"EGG_MISSILE", &g_missileList},
                                             {nullptr, nullptr}};

Task* Ev004DLirra() {
    return EV_GetCharacter(kEv004DCarried);
}
// The frame count also serves as the variant number, which keeps motions of different length
// apart: 32 frames gives 4960 and 31 frames gives 4959.
ACTION* Ev004DLirraMotion(int32_t frames) {
    return GetEventActionOn(CharacterActionListEntry(kEv004DLirraId, kEv004DFigure), frames,
                            kEv004DVariant + frames);
}
Task* Ev004DWing() {
    return ev004D_GetWing();
}
Task* Missile() {
    return ev004D_GetMissile();
}
// Waits the given number of frames, not for the voice to finish. A caller that needs the whole
// line calls EV_WaitVoice, and the subtitle is closed by the caller with EV_MsgClose. The index is
// not checked and must be 0 to 10.
void Ev004DSay(int32_t n, int32_t frames) {
    EV_PlayVoice(kFirstVoices[n]);
    EV_ShowMsg(LineOf(kEv004DSubtitles, n));
    EV_Wait(frames);
}
void MissileScale(float s) {
    if (Task* m = Missile()) m->work->scale = {s, s, s};
}
// Sets the wing once and does not tie it to Lirra, so it has to be called again after she moves or
// turns. The mask keeps the summed heading within one turn: with Lirra at 4096, entry 1 gives 4096
// + 10240 = 14336.
void WingOnLirra(int32_t n) {
    Task* lirra = Ev004DLirra();
    if (lirra == nullptr) return;
    const VECTOR at = lirra->work->position;
    const VECTOR& by = kWingOnLirra[n];
    EV_SetPosition(Ev004DWing(), at.x + by.x, at.y + by.y, at.z + by.z);
    EV_SetAngle(Ev004DWing(), lirra->work->angle.x, (lirra->work->angle.y + kWingTurns[n]) & 0xFFFF,
                lirra->work->angle.z);
}

void Ev004DOpening() {
    // Handles left from an earlier run must not be taken for live tasks, or ev004D_CarryStart
    // could return without making a new one.
    g_ev004DCarry = g_ev004DWing = g_missile = TaskHandle{};
    ev004D_SkyScaleOn();
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    LoadSEBank(kEv004DSEBankRow);
    EV_AllocSoundSlots(kEv004DSoundSlots);
    EV_ResetCharacter(kKipo);
    GetStoryProgress().eventFlags[kCityFlagByte] = 0;

    Task* kipo = KipoTask();
    Place(kipo, kEv004DKipoStart);
    // Ground mode 0 is set on Kipo, the wing and the missile for the parts they spend in the air.
    // Ev004DTheLanding changes Kipo and Lirra to mode 3 once they have been placed on the ground.
    EV_SetGroundMode(kipo, 0);
    Task* lirra = EV_CreateCharacter(kEv004DCarried, LirraMain, kEv004DLirraStart.x, kEv004DLirraStart.y,
                                     kEv004DLirraStart.z, 0, kEv004DLirraStart.ay, 0);
    EV_DisableCollision(lirra);
    EV_CreateObjectFunc(&g_ev004DWing, EV_CreateWeldActorA, kEv004DLirraStart.x, kEv004DLirraStart.y,
                        kEv004DLirraStart.z, 0, kEv004DLirraStart.ay, 0);
    EV_SetGroundMode(Ev004DWing(), 0);
    SetAction(Ev004DWing(), GetBirdAction(5), &g_ev004DWingList, 1.0f, kLoop, 0);
    // Starts far below the sea and out of sight. TheMissile gives it a new start point when it is
    // to rise.
    EV_CreateObject(&g_missile, kMissileStart.x, kMissileStart.y, kMissileStart.z, kMissileStart.ax, 0, 0);
    EV_SetGroundMode(Missile(), 0);
    SetAction(Missile(), GetKipoSceneAction(GetEggMissileTree(), 30, 0), &g_missileList, 1.0f, kLoop, 0);
    MissileScale(kMissileSmall);
    EV_CreateHovercraft(kEv004DHover.x, kEv004DHover.y, kEv004DHover.z, 0, kEv004DHover.ay, 0);
    EV_HovercraftSetMode(kHoverMode);
    // The hover vehicle has no motion until TheMissile gives it one, when it comes into the story.
    EV_ClearActions(EV_GetHovercraft());
    SetBGM(kEv004DCityTheme);
    EV_Wait(1);
}

// The waits come to 40 + 240 + 200 = 480 frames, which is also the 96 path points divided by the
// speed 0.2. A change to the point count or the speed needs new waits and camera times.
void TheFlightIn() {
    Task* kipo = KipoTask();
    // Lirra gets no path of her own; from here the carry task moves her with Kipo, while the wing
    // follows the flight separately.
    ev004D_CarryStart();
    SetAction(kipo, KipoMotion(32), KipoTexList(), 1.0f, kLoop, 0);
    SetAction(Ev004DLirra(), Ev004DLirraMotion(32), &g_ev004DLirraList, 1.0f, kLoop, 0);
    EV_QueuePath(kipo, &kFlightPath, 0.2f, 0);
    CameraLook(kLinear, 0, kEv004DFlightView, kipo->work->position);
    EV_CameraMove(kEased, 280, kFlightTo.x, kFlightTo.y, kFlightTo.z);
    EV_Wait(40);
    // The wing takes the same path at the same speed 40 frames behind Kipo, so it is still on its
    // way when the scene ends and its path has to be cleared in Ev004DTheLanding.
    EV_QueuePath(Ev004DWing(), &kFlightPath, 0.2f, 0);
    EV_Wait(240);
    EV_CameraMove(kEased, 200, kFlightLast.x, kFlightLast.y, kFlightLast.z);
    EV_Wait(200);
}

void Ev004DTheLanding() {
    Task* kipo = KipoTask();
    Task* lirra = Ev004DLirra();
    // The paths and the carry end before anyone is placed. Otherwise the next frame would pull
    // Kipo and the wing back to the flight, and Lirra back under Kipo.
    EV_ClearPaths(kipo);
    EV_ClearPaths(Ev004DWing());
    ev004D_CarryEnd();
    Place(lirra, kLirraLands);
    SetAction(lirra, CharacterActionListEntry(kEv004DLirraId, kLirraStands), &g_ev004DLirraList, 1.0f, kLoop,
              0);
    Place(kipo, kEv004DKipoLands);
    SetAction(kipo, KipoMotion(32), KipoTexList(), 1.0f, kLoop, 0);
    EV_SetGroundMode(kipo, 3);
    EV_SetGroundMode(lirra, 3);
    EV_SetPosition(Ev004DWing(), kWingDrop.x, kWingDrop.y, kWingDrop.z);
    // Subtracting can go below zero, so the mask wraps the result: from Lirra's landing angles of
    // 0 this gives 64768 and 36864.
    EV_SetAngle(Ev004DWing(), (lirra->work->angle.x - 768) & 0xFFFF, (lirra->work->angle.y - 28672) & 0xFFFF,
                0);
    const VECTOR at = lirra->work->position;
    // The fall is timed for 200 frames, but the scene stops it after 140 + 14 = 154, when the
    // shake is over.
    MoveFromTo(Ev004DWing(), kEv004DWingFrom, VECTOR{at.x - 0.5f, at.y + 6.5f, at.z + 6.0f}, 200);
    SetAction(lirra, Ev004DLirraMotion(31), &g_ev004DLirraList, 1.2f, kLoop, 16);
    // The first motion plays once and the queued one then loops, so Kipo doesn't freeze on the
    // last frame of his fall.
    SetAction(kipo, KipoMotion(20), KipoTexList(), 1.4f, kOnce, 0);
    EV_QueueAction(kipo, KipoMotion(5), KipoTexList(), 1.4f, kLoop, 0);
    EV_HovercraftMoveTurn(180.9f, 8.5f, 1303.0f, 57344, 54784, 57344, 120, 0);
    EV_Wait(140);

    // Shakes the camera for 14 frames between heights 5.4 and 6.0. The wait comes before the
    // sounds, so they fall on the first, fifth and ninth frames of the shake, and the vibration
    // restarts at steps 0, 5 and 10.
    for (int32_t i = 0; i < 14; ++i) {
        EV_CameraMove(kEased, 1, -90.6f, (i & 1) != 0 ? 6.0f : 5.4f, 1498.1f);
        EV_Wait(1);
        if (i == 0) EV_PlaySE(kEv004DCrash, 60, 0, 0);
        if (i == 4) EV_PlaySE(kEv004DCrash, 40, 0, 0);
        if (i == 8) EV_PlaySE(kThump, 30, 0, 0);
        if (i % 5 == 0) StartVibration(0, 1);
    }
    // The mover is still running and would carry the wing away from the place WingOnLirra gives
    // it.
    EV_StopEntityMovers(Ev004DWing());
    WingOnLirra(0);
    EV_Wait(40);
    StopBGM();
}

void TheWalk() {
    Task* kipo = KipoTask();
    Task* lirra = Ev004DLirra();
    EV_SetAngle(kipo, 0, 12288, 0);
    EV_SetAngle(lirra, 0, 4096, 0);
    // Lirra has just been turned, so the wing is set again from her new heading.
    WingOnLirra(1);
    EV_SetMouthText(kipo, "AEAE");
    EV_Wait(60);
    EV_StopMouth(kipo);
    EV_LookAtEntity(lirra, kipo, 6.0f, 5.0f, 0.0f);
    SetAction(kipo, KipoMotion(16), KipoTexList(), 0.8f, kOnce, 0);
    EV_QueueAction(kipo, KipoMotion(16, 1), KipoTexList(), 1.0f, kOnce, 0);
    EV_CameraAimEntity(kLinear, 40, kipo, 0.0f, 5.0f, 0.0f, 0);
    EV_Wait(40);
    WingOnLirra(2);
    SetAction(kipo, KipoGameAction(kEv004DKipoWalk), KipoTexList(), 1.0f, kLoop, 0);
    EV_MoveToPointEx(kipo, kEv004DKipoWalksTo.x, kEv004DKipoWalksTo.y, kEv004DKipoWalksTo.z, 0.7f, 0.03f);
    EV_Wait(70);
    // Lirra and the wing leave the scene here, while Kipo is moved on to kKipoOn for a second,
    // slower walk. Later scenes must not use either of them; Lirra is present in the voices and
    // subtitles alone.
    EV_DeleteCharacter(kEv004DCarried);
    EV_FreeObject(&g_ev004DWing);
    Place(kipo, kKipoOn);
    EV_MoveToPointEx(kipo, kKipoWalksOn.x, kKipoWalksOn.y, kKipoWalksOn.z, 0.3f, 0.03f);
    // Aiming at Kipo is switched off before following starts, so two camera modes don't both steer
    // the view.
    EV_CameraAimOff();
    EV_CameraFollow(kipo);
    EV_Wait(250);
}

void TheMissile() {
    // Held for the whole scene, which is valid because the missile isn't freed until the scene's
    // last line.
    Task* missile = Missile();
    EV_CameraFollowOff();
    Ev004DSay(0, 90);
    Ev004DSay(1, 30);
    // One frame is enough here because the wait for the voice follows, and the next line starts
    // when this one has been spoken.
    Ev004DSay(2, 1);
    EV_WaitVoice();
    Ev004DSay(3, 60);
    EV_PlaySE(kEv004DChime, 110, 0, 0);
    SetBGM(kEv004DEventTheme);
    SetAction(EV_GetHovercraft(), HoverMotion(30), &g_ev004DHoverList, 1.2f, kLoop, 0);
    EV_HovercraftMoveTurn(236.7f, 40.5f, 1404.0f, 0, 40960, 0, 120, 0);
    // The 200 frame rise is over before the shake begins, since the waits up to then are 120 + 80
    // + 90 = 290 frames.
    MoveFromTo(missile, VECTOR{701.5f, -180.25f, 3300.2f}, VECTOR{701.5f, 86.25f, 3300.2f}, 200);
    CameraLook(kLinear, 0, VECTOR{150.0f, 20.0f, 1470.0f}, VECTOR{236.7f, 40.5f, 1404.0f});
    EV_Wait(120);
    EV_HovercraftMoveTo(297.7f, 8.5f, 1665.0f, 140);
    Ev004DSay(4, 80);
    Ev004DSay(5, 90);
    EV_MsgClose();

    StartVibration(0, 10);
    EV_PlaySoundSlot(2, kEv004DRumble, kEv004DSlotLong);
    EV_SoundSlotVolume(2, 10, 1);
    EV_SoundSlotVolume(2, 100, 80);
    CameraLook(kLinear, 0, VECTOR{600.0f, 60.0f, 3100.0f}, VECTOR{701.5f, 86.25f, 3300.2f});
    // Shakes the missile between 87.25 and 80.25, down in 1 frame and up in 2, each step starting
    // where the last one ended. The 22 steps take 11 * 1 + 11 * 2 = 33 frames and finish at 87.25,
    // close to the 86.25 where the climb starts.
    for (int32_t i = 0; i < 22; ++i) {
        const float from = (i & 1) != 0 ? 80.25f : 87.25f, to = (i & 1) != 0 ? 87.25f : 80.25f;
        const int32_t frames = 1 + (i % 2);
        MoveFromTo(missile, VECTOR{701.5f, from, 3300.2f}, VECTOR{701.5f, to, 3300.2f}, frames);
        EV_Wait(frames);
    }
    EV_MoveTurnEntity(missile, 701.5f, 86.25f, 3300.2f, 701.5f, 1100.25f, 3300.2f, 65520, 0, 0, 61440, 16384,
                      0, 200);
    EV_Wait(200);
    // Size, position and camera change together with no wait between them, so the missile's jump
    // from the sea to the city is hidden in the cut.
    MissileScale(kMissileNear);
    MoveFromTo(missile, VECTOR{351.5f, 320.25f, 2300.2f}, VECTOR{471.5f, 1030.25f, 1800.2f}, 100);
    CameraLook(kLinear, 0, VECTOR{300.0f, 20.0f, 1500.0f}, VECTOR{400.0f, 600.0f, 2000.0f});
    EV_CameraPerspective(kLinear, 80, 12197);
    EV_Wait(100);

    MissileScale(kMissileSmall);
    MoveFromTo(missile, VECTOR{1600.5f, 1300.25f, 1602.2f}, VECTOR{1612.5f, 100.25f, 1000.2f}, 160);
    CameraLook(kLinear, 0, VECTOR{900.0f, 30.0f, 1400.0f}, VECTOR{1612.5f, 300.0f, 1000.2f});
    EV_Wait(160);
    StopBGM();
    EV_PlaySE(kBoom, 110, 0, 0);
    StartVibration(0, 2);
    // Shakes the view for 36 * 2 = 72 frames between heights 30 and 34.32. The last step is odd
    // and would stop at the top, so it is given 30.7 to settle near the resting height. The second
    // vibration comes 38 frames in.
    for (int32_t i = 0; i < 36; ++i) {
        const float y = i == 35 ? 30.7f : ((i & 1) != 0 ? 34.32f : 30.0f);
        EV_CameraMove(kEased, 2, 900.0f, y, 1400.0f);
        EV_Wait(2);
        if (i == 18) StartVibration(0, 2);
    }
    EV_Wait(130);
    EV_FreeObject(&g_missile);
}

void GrauvikLeaves() {
    Task* kipo = KipoTask();
    // The camera stands at a fixed point, (98.2, 10, 1485), worked out from the end of Kipo's
    // walk, but looks at where he actually is, so he is in view even if he hasn't arrived.
    CameraLook(kLinear, 0, VECTOR{kKipoWalksOn.x - 20.0f, 10.0f, kKipoWalksOn.z + 20.0f},
               kipo->work->position);
    EV_SetMouthText(kipo, "AEAEAE");
    EV_Wait(100);
    EV_StopMouth(kipo);
    Ev004DSay(6, 80);
    Ev004DSay(7, 80);
    SetBGM(kHurryTheme);
    Ev004DSay(8, 40);
    // Puts the hover vehicle at its starting point in a single frame, and the wait lets that
    // finish before the 100 frame move away begins from there.
    EV_HovercraftMoveTo(297.7f, 13.0f, 1665.0f, 1);
    EV_Wait(1);
    EV_HovercraftMoveTo(309.7f, 19.0f, 1416.0f, 100);
    EV_PlaySoundSlot(1, kEv004DEngine, kEv004DSlotLong);
    EV_Wait(100);
    // The climb takes 125 frames and the waits after it come to 80 + 60 + 60 = 200, so it is over
    // before the engine sound stops.
    EV_HovercraftMoveTo(309.7f, 27.0f, 1416.0f, 125);
    Ev004DSay(9, 80);
    Ev004DSay(10, 60);
    EV_MsgClose();
    EV_Wait(60);
    EV_StopSoundSlot(1);
    ev004D_SkyScaleOff();
}

// Repeats cleanup that the scenes do along the way, so it does not depend on how far play got. The
// hover vehicle is deleted here alone. Movers, paths and the carry stop before the actors they
// drive are reset or deleted.
void Ev004DEnd() {
    ev004D_SkyScaleOff();
    EV_CameraEnd();
    EV_ControlOn();
    EV_StopSoundSlot(1);
    EV_FreeSoundSlots();
    EV_StopMovers();
    Task* kipo = KipoTask();
    EV_ClearPaths(kipo);
    ev004D_CarryEnd();
    EV_ClearPaths(Ev004DWing());
    EV_ResetCharacter(kKipo);
    EV_DeleteCharacter(kEv004DCarried);
    EV_FreeObject(&g_ev004DWing);
    EV_DeleteHovercraft();
    EV_FreeObject(&g_missile);
}

} // namespace

// The play phase runs the scenes in story order, each blocking in EV_Wait and taking over the
// actors where the one before left them, so they can't be reordered or run singly. The end phase
// is a separate call that finds what is left through the file's handles. Other phases do nothing.
void ev004D_main(int32_t phase) {
    if (phase == kEventPhasePlay) {
        Ev004DOpening();
        TheFlightIn();
        Ev004DTheLanding();
        TheWalk();
        TheMissile();
        GrauvikLeaves();
    } else if (phase == kEventPhaseEnd) {
        Ev004DEnd();
    }
}

// A const object at namespace scope is private to its source file in C++. This extern declaration
// gives the header external linkage so that other files can refer to it.
extern const EventHeader Event004DHeader;
const EventHeader Event004DHeader = {ev004D_main, kEv004DTexlists};
