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

constexpr int32_t kCarried = 2; // Lirra's character slot
constexpr int32_t kCarryLevel = 5;
constexpr VECTOR kCarryOffset = {0.0f, 5.0f, 0.0f};
constexpr VECTOR kCarryHold = {0.0f, -2.0f, -3.5f};
constexpr VECTOR kWideSky = {1.0690f, 1.3100f, 1.3090f};

TaskHandle g_carry, g_wing, g_missile;

} // namespace

void ev004D_SkyScaleOn() {
    StageViewSettings.skyScale = kWideSky;
}

void ev004D_SkyScaleOff() {
    const StageViewRecord kept = StageViewSettings;
    const auto fog = LevelFog;
    QMFieldApplyClipEntries();
    const VECTOR fromTable = StageViewSettings.skyScale;
    StageViewSettings = kept;
    LevelFog = fog;
    StageViewSettings.skyScale = fromTable;
}

void ev004D_CarryExec(Task* task) {
    const TaskWork* player = PlayerTaskWorks[0];
    Task* carried = EV_GetCharacter(kCarried);
    if (player == nullptr || carried == nullptr || carried->work == nullptr) return;
    const VECTOR& o = task->work->scale;
    carried->work->position = {player->position.x + o.x + kCarryHold.x,
                               player->position.y + o.y + kCarryHold.y,
                               player->position.z + o.z + kCarryHold.z};
    carried->work->angle.y = player->angle.y;
}

void ev004D_CarryStart() {
    if (TaskFromHandle(g_carry) != nullptr) return;
    Task* task = CreateTask(kTaskFlagTaskWork, kCarryLevel, ev004D_CarryExec);
    if (task == nullptr) return;
    task->work->scale = kCarryOffset;
    g_carry = MakeTaskHandle(task);
}

void ev004D_CarryEnd() {
    if (Task* task = TaskFromHandle(g_carry)) DestroyTask(task);
    g_carry = TaskHandle{};
}

Task* ev004D_GetCarry() {
    return TaskFromHandle(g_carry);
}
Task* ev004D_GetWing() {
    return EV_ObjectOf(&g_wing);
}
Task* ev004D_GetMissile() {
    return EV_ObjectOf(&g_missile);
}

namespace {

constexpr int32_t kSEBankRow = 91;
constexpr int32_t kSoundSlots = 4;
constexpr int32_t kSlotLong = 1800;
constexpr int32_t kCityTheme = 76, kEventTheme = 37, kHurryTheme = 51;
constexpr int32_t kCityFlagByte = 1; // the city's ambient-sound switch in the story bytes, off as it opens
constexpr int32_t kLirraId = 5, kFigure = 0, kLirraStands = 69, kKipoWalk = 47;
constexpr int32_t kVariant = 0x04D * 64;
constexpr int32_t kCrash = 25, kThump = 16, kChime = 1335, kRumble = 745, kEngine = 1336, kBoom = 1339;
constexpr int32_t kHoverMode = 5;
constexpr float kMissileSmall = 0.25f, kMissileNear = 0.6f;

constexpr Pose kKipoStart = {340.01f, 0.01f, 1650.25f, 0, 17152, 0};
constexpr Pose kLirraStart = {340.01f, 0.01f, 1630.25f, 0, 30720, 0};
constexpr Pose kMissileStart = {701.5f, -1300.25f, 3900.2f, 65520, 0, 0};
constexpr Pose kHover = {233.3f, 82.8f, 1545.0f, 0, 53248, 0};
constexpr Pose kLirraLands = {-91.7f, 0.0f, 1479.1f, 0, 0, 0};
constexpr Pose kKipoLands = {-82.2f, 0.0f, 1493.28f, 0, 32768, 0};
constexpr VECTOR kWingDrop = {-90.0f, 55.0f, 1520.5f};
constexpr VECTOR kWingFrom = {-90.0f, 54.0f, 1512.5f};
constexpr VECTOR kWingOnLirra[3] = {{-0.5f, 4.5f, 5.4f}, {-2.0f, 5.0f, 4.5f}, {-5.0f, 4.5f, 6.5f}};
constexpr int32_t kWingTurns[3] = {10496, 10240, 12288};
constexpr VECTOR kKipoWalksTo = {11.2f, 0.0f, 1523.0f};
constexpr Pose kKipoOn = {21.01f, 0.01f, 1523.25f, 0, 22086, 0};
constexpr VECTOR kKipoWalksOn = {118.2f, 0.0f, 1465.0f};
constexpr VECTOR kFlightView = {136.0f, 30.2f, 1507.8f};
constexpr VECTOR kFlightTo = {76.78f, 35.2f, 1586.6f};
constexpr VECTOR kFlightLast = {-0.3f, 3.39f, 1510.0f};
constexpr int32_t kFirstVoices[11] = {792, 793, 793, 794, 797, 798, 799, 800, 801, 802, 803};

// The flight in over the roofs to the harbour, a point a frame at speed 0.2.
template <int32_t N> struct Flight {
    ScriptMovePoint points[N];
    constexpr Flight(VECTOR from, VECTOR to, float lift) : points{} {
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
constexpr Flight<96> kFlight({340.01f, 30.0f, 1650.25f}, {-82.2f, 6.0f, 1493.28f}, 40.0f);
constexpr ScriptMovePath kFlightPath = {96, kFlight.points};

constexpr int32_t kLineCount = 11;
const char* const kJapanese[kLineCount] = {"\007Itatata... daijoubu, Lirra?",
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
const char* const kEnglish[kLineCount] = {"\007Ow ow ow... are you all right, Lirra?",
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
const char* const kFrench[kLineCount] = {"\007Aie aie... ca va, Lirra ?",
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
const char* const kSpanish[kLineCount] = {"\007Ay ay... estas bien, Lirra?",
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
const char* const kGerman[kLineCount] = {"\007Au au... alles in Ordnung, Lirra?",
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
constexpr Subtitles kSubtitles = {{kJapanese, kEnglish, kFrench, kSpanish, kGerman, nullptr}, kLineCount};

TEXNAME g_textures[4][35];
TEXLIST g_lirraList = {g_textures[0], 4};
TEXLIST g_hoverList = {g_textures[1], 35};
TEXLIST g_wingList = {g_textures[2], 4};
TEXLIST g_missileList = {g_textures[3], 2};
const EventTexlistEntry kTexlists[] = {{"LIRRA", &g_lirraList},
                                       {"EV_HOVRIK0", &g_hoverList},
                                       {"VER2_WING", &g_wingList},
                                       {"EGG_MISSILE", &g_missileList},
                                       {nullptr, nullptr}};

Task* Lirra() {
    return EV_GetCharacter(kCarried);
}
ACTION* LirraMotion(int32_t frames) {
    return GetEventActionOn(CharacterActionListEntry(kLirraId, kFigure), frames, kVariant + frames);
}
Task* Wing() {
    return ev004D_GetWing();
}
Task* Missile() {
    return ev004D_GetMissile();
}
void Say(int32_t n, int32_t frames) {
    EV_PlayVoice(kFirstVoices[n]);
    EV_ShowMsg(LineOf(kSubtitles, n));
    EV_Wait(frames);
}
void Move(Task* entity, const VECTOR& from, const VECTOR& to, int32_t frames) {
    EV_MoveEntity(entity, from.x, from.y, from.z, to.x, to.y, to.z, frames);
}
void MissileScale(float s) {
    if (Task* m = Missile()) m->work->scale = {s, s, s};
}
void WingOnLirra(int32_t n) {
    Task* lirra = Lirra();
    if (lirra == nullptr) return;
    const VECTOR at = lirra->work->position;
    const VECTOR& by = kWingOnLirra[n];
    EV_SetPosition(Wing(), at.x + by.x, at.y + by.y, at.z + by.z);
    EV_SetAngle(Wing(), lirra->work->angle.x, (lirra->work->angle.y + kWingTurns[n]) & 0xFFFF,
                lirra->work->angle.z);
}

void Opening() {
    g_carry = g_wing = g_missile = TaskHandle{};
    ev004D_SkyScaleOn();
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    LoadSEBank(kSEBankRow);
    EV_AllocSoundSlots(kSoundSlots);
    EV_ResetCharacter(kKipo);
    GetStoryProgress().eventFlags[kCityFlagByte] = 0;

    Task* kipo = KipoTask();
    Place(kipo, kKipoStart);
    EV_SetGroundMode(kipo, 0);
    Task* lirra = EV_CreateCharacter(kCarried, LirraMain, kLirraStart.x, kLirraStart.y, kLirraStart.z, 0,
                                     kLirraStart.ay, 0);
    EV_DisableCollision(lirra);
    EV_CreateObjectFunc(&g_wing, EV_CreateWeldActorA, kLirraStart.x, kLirraStart.y, kLirraStart.z, 0,
                        kLirraStart.ay, 0);
    EV_SetGroundMode(Wing(), 0);
    SetAction(Wing(), GetBirdAction(5), &g_wingList, 1.0f, kLoop, 0);
    EV_CreateObject(&g_missile, kMissileStart.x, kMissileStart.y, kMissileStart.z, kMissileStart.ax, 0, 0);
    EV_SetGroundMode(Missile(), 0);
    SetAction(Missile(), GetKipoSceneAction(GetEggMissileTree(), 30, 0), &g_missileList, 1.0f, kLoop, 0);
    MissileScale(kMissileSmall);
    EV_CreateHovercraft(kHover.x, kHover.y, kHover.z, 0, kHover.ay, 0);
    EV_HovercraftSetMode(kHoverMode);
    EV_ClearActions(EV_GetHovercraft());
    SetBGM(kCityTheme);
    EV_Wait(1);
}

void TheFlightIn() {
    Task* kipo = KipoTask();
    ev004D_CarryStart();
    SetAction(kipo, KipoMotion(32), KipoTexList(), 1.0f, kLoop, 0);
    SetAction(Lirra(), LirraMotion(32), &g_lirraList, 1.0f, kLoop, 0);
    EV_QueuePath(kipo, &kFlightPath, 0.2f, 0);
    CameraLook(kLinear, 0, kFlightView, kipo->work->position);
    EV_CameraMove(kEased, 280, kFlightTo.x, kFlightTo.y, kFlightTo.z);
    EV_Wait(40);
    EV_QueuePath(Wing(), &kFlightPath, 0.2f, 0);
    EV_Wait(240);
    EV_CameraMove(kEased, 200, kFlightLast.x, kFlightLast.y, kFlightLast.z);
    EV_Wait(200);
}

void TheLanding() {
    Task* kipo = KipoTask();
    Task* lirra = Lirra();
    EV_ClearPaths(kipo);
    EV_ClearPaths(Wing());
    ev004D_CarryEnd();
    Place(lirra, kLirraLands);
    SetAction(lirra, CharacterActionListEntry(kLirraId, kLirraStands), &g_lirraList, 1.0f, kLoop, 0);
    Place(kipo, kKipoLands);
    SetAction(kipo, KipoMotion(32), KipoTexList(), 1.0f, kLoop, 0);
    EV_SetGroundMode(kipo, 3);
    EV_SetGroundMode(lirra, 3);
    EV_SetPosition(Wing(), kWingDrop.x, kWingDrop.y, kWingDrop.z);
    EV_SetAngle(Wing(), (lirra->work->angle.x - 768) & 0xFFFF, (lirra->work->angle.y - 28672) & 0xFFFF, 0);
    const VECTOR at = lirra->work->position;
    Move(Wing(), kWingFrom, VECTOR{at.x - 0.5f, at.y + 6.5f, at.z + 6.0f}, 200);
    SetAction(lirra, LirraMotion(31), &g_lirraList, 1.2f, kLoop, 16);
    SetAction(kipo, KipoMotion(20), KipoTexList(), 1.4f, kOnce, 0);
    EV_QueueAction(kipo, KipoMotion(5), KipoTexList(), 1.4f, kLoop, 0);
    EV_HovercraftMoveTurn(180.9f, 8.5f, 1303.0f, 57344, 54784, 57344, 120, 0);
    EV_Wait(140);

    for (int32_t i = 0; i < 14; ++i) {
        EV_CameraMove(kEased, 1, -90.6f, (i & 1) != 0 ? 6.0f : 5.4f, 1498.1f);
        EV_Wait(1);
        if (i == 0) EV_PlaySE(kCrash, 60, 0, 0);
        if (i == 4) EV_PlaySE(kCrash, 40, 0, 0);
        if (i == 8) EV_PlaySE(kThump, 30, 0, 0);
        if (i % 5 == 0) StartVibration(0, 1);
    }
    EV_StopEntityMovers(Wing());
    WingOnLirra(0);
    EV_Wait(40);
    StopBGM();
}

void TheWalk() {
    Task* kipo = KipoTask();
    Task* lirra = Lirra();
    EV_SetAngle(kipo, 0, 12288, 0);
    EV_SetAngle(lirra, 0, 4096, 0);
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
    SetAction(kipo, KipoGameAction(kKipoWalk), KipoTexList(), 1.0f, kLoop, 0);
    EV_MoveToPointEx(kipo, kKipoWalksTo.x, kKipoWalksTo.y, kKipoWalksTo.z, 0.7f, 0.03f);
    EV_Wait(70);
    EV_DeleteCharacter(kCarried);
    EV_FreeObject(&g_wing);
    Place(kipo, kKipoOn);
    EV_MoveToPointEx(kipo, kKipoWalksOn.x, kKipoWalksOn.y, kKipoWalksOn.z, 0.3f, 0.03f);
    EV_CameraAimOff();
    EV_CameraFollow(kipo);
    EV_Wait(250);
}

void TheMissile() {
    Task* missile = Missile();
    EV_CameraFollowOff();
    Say(0, 90);
    Say(1, 30);
    Say(2, 1);
    EV_WaitVoice();
    Say(3, 60);
    EV_PlaySE(kChime, 110, 0, 0);
    SetBGM(kEventTheme);
    SetAction(EV_GetHovercraft(), HoverMotion(30), &g_hoverList, 1.2f, kLoop, 0);
    EV_HovercraftMoveTurn(236.7f, 40.5f, 1404.0f, 0, 40960, 0, 120, 0);
    Move(missile, VECTOR{701.5f, -180.25f, 3300.2f}, VECTOR{701.5f, 86.25f, 3300.2f}, 200);
    CameraLook(kLinear, 0, VECTOR{150.0f, 20.0f, 1470.0f}, VECTOR{236.7f, 40.5f, 1404.0f});
    EV_Wait(120);
    EV_HovercraftMoveTo(297.7f, 8.5f, 1665.0f, 140);
    Say(4, 80);
    Say(5, 90);
    EV_MsgClose();

    StartVibration(0, 10);
    EV_PlaySoundSlot(2, kRumble, kSlotLong);
    EV_SoundSlotVolume(2, 10, 1);
    EV_SoundSlotVolume(2, 100, 80);
    CameraLook(kLinear, 0, VECTOR{600.0f, 60.0f, 3100.0f}, VECTOR{701.5f, 86.25f, 3300.2f});
    for (int32_t i = 0; i < 22; ++i) {
        const float from = (i & 1) != 0 ? 80.25f : 87.25f, to = (i & 1) != 0 ? 87.25f : 80.25f;
        const int32_t frames = 1 + (i % 2);
        Move(missile, VECTOR{701.5f, from, 3300.2f}, VECTOR{701.5f, to, 3300.2f}, frames);
        EV_Wait(frames);
    }
    EV_MoveTurnEntity(missile, 701.5f, 86.25f, 3300.2f, 701.5f, 1100.25f, 3300.2f, 65520, 0, 0, 61440, 16384,
                      0, 200);
    EV_Wait(200);
    MissileScale(kMissileNear);
    Move(missile, VECTOR{351.5f, 320.25f, 2300.2f}, VECTOR{471.5f, 1030.25f, 1800.2f}, 100);
    CameraLook(kLinear, 0, VECTOR{300.0f, 20.0f, 1500.0f}, VECTOR{400.0f, 600.0f, 2000.0f});
    EV_CameraPerspective(kLinear, 80, 12197);
    EV_Wait(100);

    MissileScale(kMissileSmall);
    Move(missile, VECTOR{1600.5f, 1300.25f, 1602.2f}, VECTOR{1612.5f, 100.25f, 1000.2f}, 160);
    CameraLook(kLinear, 0, VECTOR{900.0f, 30.0f, 1400.0f}, VECTOR{1612.5f, 300.0f, 1000.2f});
    EV_Wait(160);
    StopBGM();
    EV_PlaySE(kBoom, 110, 0, 0);
    StartVibration(0, 2);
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
    CameraLook(kLinear, 0, VECTOR{kKipoWalksOn.x - 20.0f, 10.0f, kKipoWalksOn.z + 20.0f},
               kipo->work->position);
    EV_SetMouthText(kipo, "AEAEAE");
    EV_Wait(100);
    EV_StopMouth(kipo);
    Say(6, 80);
    Say(7, 80);
    SetBGM(kHurryTheme);
    Say(8, 40);
    EV_HovercraftMoveTo(297.7f, 13.0f, 1665.0f, 1);
    EV_Wait(1);
    EV_HovercraftMoveTo(309.7f, 19.0f, 1416.0f, 100);
    EV_PlaySoundSlot(1, kEngine, kSlotLong);
    EV_Wait(100);
    EV_HovercraftMoveTo(309.7f, 27.0f, 1416.0f, 125);
    Say(9, 80);
    Say(10, 60);
    EV_MsgClose();
    EV_Wait(60);
    EV_StopSoundSlot(1);
    ev004D_SkyScaleOff();
}

void End() {
    ev004D_SkyScaleOff();
    EV_CameraEnd();
    EV_ControlOn();
    EV_StopSoundSlot(1);
    EV_FreeSoundSlots();
    EV_StopMovers();
    Task* kipo = KipoTask();
    EV_ClearPaths(kipo);
    ev004D_CarryEnd();
    EV_ClearPaths(Wing());
    EV_ResetCharacter(kKipo);
    EV_DeleteCharacter(kCarried);
    EV_FreeObject(&g_wing);
    EV_DeleteHovercraft();
    EV_FreeObject(&g_missile);
}

} // namespace

void ev004D_main(int32_t phase) {
    if (phase == kEventPhasePlay) {
        Opening();
        TheFlightIn();
        TheLanding();
        TheWalk();
        TheMissile();
        GrauvikLeaves();
    } else if (phase == kEventPhaseEnd) {
        End();
    }
}

extern const EventHeader Event004DHeader;
const EventHeader Event004DHeader = {ev004D_main, kTexlists};
