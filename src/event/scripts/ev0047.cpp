// Event 0x047 in the jungle field: with the red gem in hand Kipo makes up his mind to chase the fortress;
// the underground hangar opens and the upgraded biplane rolls out and takes off. The hangar byte is left
// open (3) after a full play and shut (0) when the scene is skipped before the hangar opens.
#include "event/scripts/ev0047.h"

#include "content/lirraeventart.h"
#include "content/torvoflightart.h"
#include "event/eventmover.h"
#include "event/eventoverlay.h"
#include "event/eventprops.h"
#include "event/scripts/kiposcenes.h"
#include "fields/jungle/jdfield.h"
#include "gamestate.h"
#include "lib3d/types.h"
#include "sebank.h"

using namespace kiposcenes;

namespace {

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

void ev0047_HideRider() {
    if (OBJECT* second = SecondNode(); second != nullptr && g_riderLinked) second->sibling = &g_hiddenRider;
}

void ev0047_ShowRider() {
    if (OBJECT* second = SecondNode(); second != nullptr && g_riderLinked)
        second->sibling = GetTorvoPlaneArt().ov2Rider;
}

namespace {

constexpr int32_t kSEBankRow = 89;
constexpr int32_t kSoundSlots = 5;
constexpr int32_t kSlotLong = 1800;
constexpr int32_t kKiposTheme = 93;
constexpr int32_t kGlowSlot = 0;
constexpr int32_t kGlowFrames = 8;
// The jungle field's hangar byte: 0 shut, 3 open.
constexpr int32_t kHangarByte = kJDWorkshopFlagB;
constexpr uint8_t kHangarShut = 0, kHangarOpen = 3;
constexpr int32_t kClunk = 1333, kRumble = 1335, kEngine = 1338, kDoor = 1334, kWhoosh = 1339;

constexpr VECTOR kGlowAt = {442.0f, -268.5f, 960.0f};
constexpr Pose kPlaneFar = {-738.9f, 1120.0f, 3336.6f, 0, 61440, 0};
constexpr Pose kPlaneInHangar = {439.379f, -299.0f, 296.018f, 0, 21293, 0};
constexpr Pose kKipoStart = {1413.84f, 201.8f, 813.49f, 0, 21293, 0};
constexpr VECTOR kKipoAfter = {1527.3f, 192.8f, 694.49f};
constexpr VECTOR kFirstView = {1377.38f, 271.6f, 843.437f};
constexpr VECTOR kHangarView = {453.89f, -295.42f, 295.174f};
constexpr VECTOR kShaftFrom = {404.88f, 374.5f, 1676.3f};
constexpr VECTOR kShaftTo = {416.45f, 137.4f, 1743.19f};
constexpr VECTOR kRollFrom = {439.993f, -271.0f, 321.01f};
constexpr VECTOR kRollTo = {439.993f, -268.0f, 846.0f};

// The roll to the shaft and the climb out of it, a point a frame.
template <int32_t N> struct Flight {
    ScriptMovePoint points[N];
    constexpr Flight(VECTOR from, VECTOR to) : points{} {
        for (int32_t i = 0; i < N; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(N - 1);
            points[i] = ScriptMovePoint{0,
                                        0,
                                        0,
                                        0,
                                        from.x + t * (to.x - from.x),
                                        from.y + t * (to.y - from.y),
                                        from.z + t * (to.z - from.z)};
        }
    }
};
constexpr Flight<60> kRoll({439.379f, -299.0f, 296.018f}, {439.993f, -271.0f, 321.01f});
constexpr Flight<120> kClimb({442.0f, -268.5f, 900.0f}, {420.0f, 300.0f, 1700.0f});
constexpr ScriptMovePath kRollPath = {60, kRoll.points};
constexpr ScriptMovePath kClimbPath = {120, kClimb.points};

constexpr int32_t kLineCount = 8;
constexpr int32_t kVoices[kLineCount] = {753, 754, 754, 755, 756, 757, 758, 758};
const char* const kJapanese[kLineCount] = {"\007Kore de mittsu...",
                                           "\007Yousai wa sora no ue.",
                                           "\007Oikakeru ni wa...",
                                           "\007Sou da, ano hikouki ga aru!",
                                           "\007Iku zo, Lirra wo tasuke ni!",
                                           "\007Matte te ne, minna!",
                                           "\007Hasshaa!",
                                           "\007Tobe~!"};
const char* const kEnglish[kLineCount] = {"\007That makes three...", "\007The fortress is up in the sky.",
                                          "\007To catch it...",      "\007That's it, I've got the biplane!",
                                          "\007Here I come, Lirra!", "\007Hang on, everyone!",
                                          "\007Take off!",           "\007Fly!"};
const char* const kFrench[kLineCount] = {"\007Et de trois...",       "\007La forteresse est dans le ciel.",
                                         "\007Pour la rattraper...", "\007Mais oui, j'ai le biplan !",
                                         "\007J'arrive, Lirra !",    "\007Tenez bon, tout le monde !",
                                         "\007Decollage !",          "\007Vole !"};
const char* const kSpanish[kLineCount] = {"\007Ya van tres...",     "\007La fortaleza esta en el cielo.",
                                          "\007Para alcanzarla...", "\007Eso es, tengo el biplano!",
                                          "\007Alla voy, Lirra!",   "\007Aguantad, todos!",
                                          "\007Despegue!",          "\007Vuela!"};
const char* const kGerman[kLineCount] = {"\007Das sind drei...",
                                         "\007Die Festung ist am Himmel.",
                                         "\007Um sie einzuholen...",
                                         "\007Genau, ich hab den Doppeldecker!",
                                         "\007Ich komme, Lirra!",
                                         "\007Haltet durch, alle!",
                                         "\007Abheben!",
                                         "\007Flieg!"};
constexpr Subtitles kSubtitles = {{kJapanese, kEnglish, kFrench, kSpanish, kGerman, nullptr}, kLineCount};

TEXNAME g_gemTextures[1];
TEXNAME g_planeTextures[4];
TEXLIST g_gemList = {g_gemTextures, 1};
TEXLIST g_planeList = {g_planeTextures, 4};
const EventTexlistEntry kTexlists[] = {
    {"M_JQ_RED", &g_gemList}, {"EV_OV2BEFORE_WITH_TORVO", &g_planeList}, {nullptr, nullptr}};

TaskHandle g_plane, g_gem, g_fade[2];

Task* Plane() {
    return EV_ObjectOf(&g_plane);
}
Task* Gem() {
    return EV_ObjectOf(&g_gem);
}
const EventSprite* Glow() {
    static const EventSprite sprite{GetBlastSprite(), kGlowFrames};
    return &sprite;
}
void Hangar(uint8_t value) {
    GetStoryProgress().eventFlags[kHangarByte] = value;
}
void Say(int32_t n, bool whole) {
    EV_PlayVoice(kVoices[n]);
    EV_ShowMsg(LineOf(kSubtitles, n));
    EV_Wait(1);
    if (whole) EV_WaitVoice();
}
void Holds(int32_t frames, uint32_t mode, int32_t link) {
    SetAction(KipoTask(), KipoMotion(frames), KipoTexList(), 1.0f, mode, link);
    SetAction(Gem(), GetKipoGemAction(KipoGemRed, frames), &g_gemList, 1.0f, mode, link);
}
void HoldsThen(int32_t frames, int32_t then) {
    Holds(frames, kOnce, 8);
    EV_QueueAction(KipoTask(), KipoMotion(then), KipoTexList(), 1.0f, kLoop, 0);
    EV_QueueAction(Gem(), GetKipoGemAction(KipoGemRed, then), &g_gemList, 1.0f, kLoop, 0);
}
void PlaneAt(float speed) {
    SetAction(Plane(), GetTorvoPlaneArt().ov2Flutter, &g_planeList, speed, kLoop, 0);
}
// The glow at the hangar's mouth, made once and then only sized.
void Glowing(float scale) {
    EV_SetEffectScale(kGlowSlot, scale, scale);
}

void Opening() {
    g_plane = g_gem = g_fade[0] = g_fade[1] = TaskHandle{};
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_ResetCharacter(kKipo);
    EV_AttachEffect(nullptr, kGlowSlot, kGlowAt.x, kGlowAt.y, kGlowAt.z, Glow());
    Glowing(0.0f);
    LoadSEBank(kSEBankRow);
    EV_AllocSoundSlots(kSoundSlots);
    Hangar(kHangarShut);

    EV_CreateObject(&g_plane, kPlaneFar.x, kPlaneFar.y, kPlaneFar.z, 0, kPlaneFar.ay, 0);
    Task* kipo = KipoTask();
    Place(kipo, kKipoStart);
    EV_CreateObject(&g_gem, kKipoStart.x, kKipoStart.y, kKipoStart.z, 0, kKipoStart.ay, 0);
    EV_SetGroundMode(Gem(), 0);
    Holds(32, kLoop, 8);
    CameraLook(kLinear, 0, kFirstView, kipo->work->position);
    EV_CameraMove(kLinear, 50, kFirstView.x + 6.0f, kFirstView.y - 10.0f, kFirstView.z - 6.0f);
    EV_Wait(45);
    Place(Plane(), kPlaneInHangar);
    EV_SetGroundMode(Plane(), 0);
}

void TheResolve() {
    EV_CameraMove(kLinear, 110, kFirstView.x + 14.0f, kFirstView.y - 30.0f, kFirstView.z - 14.0f);
    EV_Wait(40);
    Say(0, true);
    EV_CameraPerspective(kLinear, 100, 15474);
    EV_CameraMove(kLinear, 70, kFirstView.x + 18.0f, kFirstView.y - 36.0f, kFirstView.z - 18.0f);
    Say(1, false);
    EV_Wait(60);
    Say(2, false);
    EV_Wait(40);
    EV_CameraPerspective(kEased, 30, 10194);
    Say(3, true);
    HoldsThen(32, 32);
    EV_Wait(60);
    Holds(20, kOnce, 8);
    EV_QueueAction(KipoTask(), KipoMotion(32), KipoTexList(), 1.0f, kLoop, 0);
    EV_QueueAction(Gem(), GetKipoGemAction(KipoGemRed, 32), &g_gemList, 1.0f, kLoop, 0);
    EV_Wait(20);
    Say(4, false);
    SetBGM(kKiposTheme);
    EV_Wait(60);
    LipsFor(kJapaneseVoices, KipoTask(), "MAEA");
    LipsFor(kEnglishVoices, KipoTask(), "AE");
    Say(5, true);
    EV_StopMouth(KipoTask());
}

void TheHangar() {
    Keep(&g_fade[0], EV_CreateFade(1.0f / 60.0f, 0.1f, 0.0f, 0.0f, 0.0f));
    EV_MsgClose();
    EV_Wait(40);
    EV_PlaySE(kClunk, 0, 0, 0);
    EV_Wait(30);
    EV_PlaySoundSlot(0, kRumble, kSlotLong);
    EV_SetPosition(KipoTask(), kKipoAfter.x, kKipoAfter.y, kKipoAfter.z);
    EV_SetPosition(Gem(), kKipoAfter.x, kKipoAfter.y, kKipoAfter.z);
    EV_SetFadeStep(TaskFromHandle(g_fade[0]), -0.1f);
    ev0047_HideRider();
    PlaneAt(0.0f);
    EV_QueuePath(Plane(), &kRollPath, 0.71f, 0);
    CameraLook(kLinear, 0, kHangarView, VECTOR{kPlaneInHangar.x, kPlaneInHangar.y, kPlaneInHangar.z});
    EV_CameraMove(kLinear, 50, kHangarView.x + 4.0f, kHangarView.y + 1.0f, kHangarView.z + 6.0f);
    EV_Wait(50);
    EV_PlaySoundSlot(1, kEngine, kSlotLong);
    EV_SoundSlotVolume(1, -30, 1);
    CameraLook(kLinear, 0, kShaftFrom, kGlowAt);
    EV_CameraMove(kLinear, 130, kShaftTo.x, kShaftTo.y, kShaftTo.z);
    EV_Wait(130);
    PlaneAt(1.0f);
    EV_CameraPerspective(kLinear, 0, 18204);
    EV_CameraPerspective(kLinear, 60, 12561);
    EV_PlaySoundSlot(0, kRumble, kSlotLong);
    EV_SoundSlotVolume(0, -20, 1);
    EV_Wait(60);
    EV_PlaySoundSlot(3, kEngine, kSlotLong);
    CameraLook(kLinear, 0, kHangarView, kRollFrom);
    EV_CameraMove(kLinear, 50, kHangarView.x, kHangarView.y + 6.0f, kHangarView.z + 20.0f);
    EV_Wait(50);
    EV_CameraMove(kLinear, 70, kHangarView.x - 6.0f, kHangarView.y + 10.0f, kHangarView.z + 60.0f);
    EV_Wait(70);
    Hangar(kHangarOpen);
    EV_PlaySoundSlot(2, kDoor, 60);
    EV_SoundSlotVolume(2, 120, 1);
    EV_Wait(60);
    Hangar(kHangarShut);
    EV_CameraPerspective(kLinear, 0, 8192);
    Hangar(kHangarOpen);
    EV_PlaySE(kDoor, -40, 0, 0);
}

void TheTakeOff() {
    Task* plane = Plane();
    PlaneAt(2.0f);
    Say(6, false);
    EV_Wait(60);
    Say(7, false);
    EV_Wait(40);
    EV_MsgClose();
    EV_ClearPaths(plane);
    EV_MoveEntity(plane, kRollFrom.x, kRollFrom.y, kRollFrom.z, kRollTo.x, kRollTo.y, kRollTo.z, 120);
    EV_Wait(10);
    EV_StopMovers();
    EV_PlaySoundSlot(4, kWhoosh, kSlotLong);
    EV_CameraMove(kLinear, 40, kShaftTo.x, kShaftTo.y - 40.0f, kShaftTo.z - 200.0f);
    EV_Wait(40);
    PlaneAt(2.0f);
    EV_PlaySE(kWhoosh, 120, 0, 0);
    Glowing(1.8f);
    EV_Wait(6);
    Glowing(0.0f);
    EV_QueuePath(plane, &kClimbPath, 1.0f, 0);
    EV_CameraAimEntity(kLinear, 0, plane, 0.0f, 0.0f, 0.0f, 0);
    EV_Wait(54);
    EV_PlaySE(kWhoosh, 120, 0, 0);
    Glowing(1.8f);
    EV_Wait(83);
    Keep(&g_fade[1], EV_CreateFade(1.0f / 60.0f, 0.1f, 0.0f, 0.0f, 0.0f));
    EV_Wait(61);
    EV_DeleteEffectSlot(kGlowSlot);
    ev0047_ShowRider();
}

void End() {
    EV_CameraEnd();
    EV_ControlOn();
    EV_ClearPaths(Plane());
    ev0047_ShowRider();
    EV_StopMovers();
    EV_ResetCharacter(kKipo);
    EV_FreeObject(&g_gem);
    EV_FreeObject(&g_plane);
    EV_FreeSoundSlots();
    Drop(&g_fade[0]);
    Drop(&g_fade[1]);
    EV_DeleteEffectSlot(kGlowSlot);
}

} // namespace

void ev0047_main(int32_t phase) {
    if (phase == kEventPhasePlay) {
        Opening();
        TheResolve();
        TheHangar();
        TheTakeOff();
    } else if (phase == kEventPhaseEnd) {
        End();
    }
}

extern const EventHeader Event0047Header;
const EventHeader Event0047Header = {ev0047_main, kTexlists};
