// Event 0x04C on the flying fortress's deck: Q408 powers up, Lirra walks over to Kipo, and the three talk
// until Q408's blast throws them about; Torvo stays behind to hold Q408 off while Kipo takes to the air
// with Lirra in his arms. The picture fades to black; play resumes where Kipo stood.
#include "event/scripts/ev004C.h"

#include "characters/players.h"
#include "content/lirraeventart.h"
#include "content/torvoeventart.h"
#include "event/eventmover.h"
#include "event/eventoverlay.h"
#include "event/eventparticles.h"
#include "event/scripts/kiposcenes.h"
#include "player/playertables.h"
#include "sebank.h"
#include "vibration.h"

using namespace kiposcenes;

namespace {

constexpr int32_t kCarried = 2; // Lirra's character slot
constexpr int32_t kCarryLevel = 5;
constexpr float kCarryHeight = 3.0f, kBelowFirst = 5.0f;
constexpr int16_t kLowFrames = 6;

TaskHandle g_carry;

} // namespace

void ev004C_CarryExec(Task* task) {
    TaskWork* w = task->work;
    const TaskWork* player = PlayerTaskWorks[0];
    Task* carried = EV_GetCharacter(kCarried);
    if (player == nullptr || carried == nullptr || carried->work == nullptr) return;
    VECTOR at = {player->position.x + w->scale.x, player->position.y + w->scale.y,
                 player->position.z + w->scale.z};
    if (w->userWord < kLowFrames) {
        at.y = player->position.y - kBelowFirst;
        ++w->userWord;
    } else {
        carried->work->angle.y = player->angle.y;
    }
    carried->work->position = at;
}

void ev004C_CarryStart() {
    if (TaskFromHandle(g_carry) != nullptr) return;
    Task* task = CreateTask(kTaskFlagTaskWork, kCarryLevel, ev004C_CarryExec);
    if (task == nullptr) return;
    task->work->scale = {0.0f, kCarryHeight, 0.0f};
    task->work->userWord = 0;
    g_carry = MakeTaskHandle(task);
}

void ev004C_CarryEnd() {
    if (Task* task = TaskFromHandle(g_carry)) DestroyTask(task);
    g_carry = TaskHandle{};
}

Task* ev004C_GetCarry() {
    return TaskFromHandle(g_carry);
}

namespace {

constexpr int32_t kSEBankRow = 81;
constexpr int32_t kSoundSlots = 5;
constexpr int32_t kSlotLong = 1800;
constexpr int32_t kFortressTheme = 31, kEventTheme = 37;
constexpr int32_t kTorvoAt = 3, kQ408Slot = 4;
constexpr int32_t kLirraId = 5, kQ408Id = 6;
constexpr int32_t kFigure = 0;
constexpr int32_t kVariant = 0x04C * 64;
constexpr int32_t kKipoRun = 47, kKipoFly = 48, kKipoLook = 79, kTorvoRun = 5;
constexpr int32_t kLirraHold = 69, kQ408Stand = 0, kQ408Off = 24;
constexpr int32_t kPowerUp = 1334, kStep = 1335, kBlast = 1333;
constexpr int32_t kFirstVoice = 780;

constexpr Pose kKipoStart = {-2.6f, 1525.72f, 3270.0f, 0, 0, 0};
constexpr Pose kTorvoStart = {-91.2f, 1533.6f, 3342.4f, 0, 7390, 0};
constexpr VECTOR kLirraWalksTo = {-1.6547f, 1526.0f, 3373.7f};
constexpr VECTOR kKipoRunsTo = {-1.338f, 1526.0f, 3340.0f};
constexpr VECTOR kTorvoNear = {-44.0f, 1528.34f, 3344.27f};
constexpr Pose kLirraAfter = {-6.235f, 1531.0f, 3371.6f, 0, 38912, 0};
constexpr VECTOR kTorvoWalksTo = {-37.34f, 1525.7f, 3349.16f};
constexpr VECTOR kTorvoRunsOff = {-44.6f, 1530.46f, 3026.0f};
constexpr VECTOR kKipoToLirra = {-2.0754f, 1530.46f, 3358.68f};
constexpr Pose kKipoTakesOff = {-3.82f, 1525.7f, 3319.0f, 0, 0, 0};
constexpr Pose kLirraTakenFrom = {-1.95f, 1531.0f, 3368.0f, 0, 32768, 0};
constexpr VECTOR kTalkView = {30.0f, 1540.0f, 3330.0f};
constexpr VECTOR kFlightView = {-30.0f, 1560.0f, 3300.0f};

// Kipo's flight off the deck: up and out over the edge, relative to where he starts (flag 2).
template <int32_t N> struct Climb {
    ScriptMovePoint points[N];
    constexpr Climb(VECTOR by) : points{} {
        for (int32_t i = 0; i < N; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(N - 1);
            points[i] = ScriptMovePoint{0, 0, 0, 0, by.x * t, by.y * t, by.z * t};
        }
    }
};
constexpr Climb<40> kLift({0.0f, 20.0f, 10.0f});
constexpr Climb<120> kAway({0.0f, 120.0f, -600.0f});
constexpr Climb<60> kQ408Away({0.0f, 80.0f, 200.0f});
constexpr ScriptMovePath kLiftPath = {40, kLift.points};
constexpr ScriptMovePath kAwayPath = {120, kAway.points};
constexpr ScriptMovePath kQ408Path = {60, kQ408Away.points};
constexpr uint32_t kFromHere = 2;

constexpr int32_t kLineCount = 12;
const char* const kJapanese[kLineCount] = {"\007Lirra!",
                                           "\007Buji de yokatta!",
                                           "\007Kipo... kite kureta no ne.",
                                           "\007Demo, Q408 ga...",
                                           "\007Watashi wo oikakete kuru no.",
                                           "\007Daijoubu, boku ga mamoru yo!",
                                           "\007...Kipo.",
                                           "\007Haijo suru.",
                                           "\007Uwaa!",
                                           "\007Kipo! Lirra wo tsurete nigero!",
                                           "\007Torvo wa!?",
                                           "\007Ore wa daijoubu da! Ike!"};
const char* const kEnglish[kLineCount] = {"\007Lirra!",
                                          "\007I'm so glad you're safe!",
                                          "\007Kipo... you came for me.",
                                          "\007But Q408...",
                                          "\007He's coming after me.",
                                          "\007Don't worry, I'll protect you!",
                                          "\007...Kipo.",
                                          "\007Eliminating.",
                                          "\007Whoa!",
                                          "\007Kipo! Take Lirra and get out of here!",
                                          "\007What about you, Torvo!?",
                                          "\007I'll be fine! Go!"};
const char* const kFrench[kLineCount] = {"\007Lirra !",
                                         "\007Je suis si content que tu ailles bien !",
                                         "\007Kipo... tu es venu.",
                                         "\007Mais Q408...",
                                         "\007Il me poursuit.",
                                         "\007Ne t'en fais pas, je te protegerai !",
                                         "\007...Kipo.",
                                         "\007Elimination.",
                                         "\007Waah !",
                                         "\007Kipo ! Emmene Lirra et fuyez !",
                                         "\007Et toi, Torvo !?",
                                         "\007Ca ira ! Vas-y !"};
const char* const kSpanish[kLineCount] = {"\007Lirra!",
                                          "\007Que alegria que estes bien!",
                                          "\007Kipo... has venido.",
                                          "\007Pero Q408...",
                                          "\007Viene a por mi.",
                                          "\007Tranquila, yo te protegere!",
                                          "\007...Kipo.",
                                          "\007Eliminando.",
                                          "\007Uaah!",
                                          "\007Kipo! Llevate a Lirra y huid!",
                                          "\007Y tu, Torvo!?",
                                          "\007Estare bien! Vete!"};
const char* const kGerman[kLineCount] = {"\007Lirra!",
                                         "\007Zum Glueck geht es dir gut!",
                                         "\007Kipo... du bist gekommen.",
                                         "\007Aber Q408...",
                                         "\007Er ist hinter mir her.",
                                         "\007Keine Angst, ich beschuetze dich!",
                                         "\007...Kipo.",
                                         "\007Beseitigung.",
                                         "\007Waah!",
                                         "\007Kipo! Nimm Lirra und flieh!",
                                         "\007Und du, Torvo!?",
                                         "\007Mir passiert nichts! Los!"};
constexpr Subtitles kSubtitles = {{kJapanese, kEnglish, kFrench, kSpanish, kGerman, nullptr}, kLineCount};

TEXNAME g_textures[3][kTorvoEventArchiveTextures];
TEXLIST g_lirraList = {g_textures[0], kTorvoEventArchiveTextures};
TEXLIST g_q408List = {g_textures[1], kTorvoEventArchiveTextures};
TEXLIST g_torvoList = {g_textures[2], kTorvoEventArchiveTextures};
const EventTexlistEntry kTexlists[] = {
    {"LIRRA", &g_lirraList}, {"Q408", &g_q408List}, {"TORVO", &g_torvoList}, {nullptr, nullptr}};

TaskHandle g_fade;

Task* Lirra() {
    return EV_GetCharacter(kCarried);
}
Task* Q408() {
    return EV_GetCharacter(kQ408Slot);
}
ACTION* LirraMotion(int32_t frames) {
    return GetEventActionOn(CharacterActionListEntry(kLirraId, kFigure), frames, kVariant + frames);
}
ACTION* Q408Motion(int32_t frames) {
    return GetEventActionOn(CharacterActionListEntry(kQ408Id, kFigure), frames, kVariant + 32 + frames);
}
void Say(Task* who, int32_t n, const char* lips, int32_t frames) {
    EV_StopMouth(who);
    EV_PlayVoice(kFirstVoice + n);
    if (lips != nullptr) EV_SetMouthText(who, lips);
    EV_ShowMsg(LineOf(kSubtitles, n));
    EV_Wait(frames);
}

void Opening() {
    g_fade = TaskHandle{};
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_ResetCharacter(kKipo);
    LoadSEBank(kSEBankRow);
    EV_AllocSoundSlots(kSoundSlots);
    Task* kipo = KipoTask();
    Place(kipo, kKipoStart);
    EV_SetGroundMode(kipo, 1);
    Task* q408 = EV_CreateCharacter(kQ408Slot, Q408Main, kKipoStart.x, kKipoStart.y, kKipoStart.z, 0, 0, 0);
    SetAction(q408, CharacterActionListEntry(kQ408Id, kQ408Stand), &g_q408List, 1.0f, kLoop, 16);
    Task* torvo = EV_CreateCharacter(kTorvoAt, TorvoMain, kTorvoStart.x, kTorvoStart.y, kTorvoStart.z, 0,
                                     kTorvoStart.ay, 0);
    SetAction(torvo, TorvoMotion(15), &g_torvoList, 1.0f, kLoop, 0);
    Task* lirra = EV_CreateCharacter(kCarried, LirraMain, kKipoStart.x + 4.0f, kKipoStart.y,
                                     kKipoStart.z + 8.0f, 0, 0, 0);
    SetAction(lirra, CharacterActionListEntry(kLirraId, kLirraHold), &g_lirraList, 1.0f, kLoop, 0);
    EV_CreateEffectCluster(kKipoStart.x, kKipoStart.y, kKipoStart.z, 4);
    SetBGM(kFortressTheme);
    EV_Wait(1);
}

void Q408PowersUp() {
    Task* kipo = KipoTask();
    Task* q408 = Q408();
    Task* lirra = Lirra();
    CameraLook(kLinear, 0, kTalkView, q408->work->position);
    SetAction(q408, Q408Motion(60), &g_q408List, 1.1f, kLoop, 0);
    EV_Wait(60);
    SetAction(q408, Q408Motion(60), &g_q408List, 1.0f, kOnce, 16);
    EV_PlaySoundSlot(1, kPowerUp, 60);
    EV_Wait(30);
    EV_PlaySoundSlot(1, kPowerUp, 60);
    EV_Wait(30);
    SetAction(q408, Q408Motion(30), &g_q408List, 1.0f, kLoop, 0);
    EV_PlaySE(kStep, 0, 0, 0);
    EV_MoveToPointEx(lirra, kLirraWalksTo.x, kLirraWalksTo.y, kLirraWalksTo.z, 1.0f, 0.0f);
    SetAction(kipo, KipoGameAction(kKipoRun), KipoTexList(), 2.5f, kLoop, 0);
    EV_MoveToPointEx(kipo, kKipoRunsTo.x, kKipoRunsTo.y, kKipoRunsTo.z, 1.5f, 0.0f);
    WaitMoveAtMost(kipo, 120);
    SetAction(kipo, KipoMotion(30), KipoTexList(), 1.0f, kLoop, 0);
    EV_TurnBy(lirra, 0, 33280, 0);
    EV_LookAtEntity(lirra, kipo, 0.0f, 4.0f, 0.0f);
    SetAction(lirra, LirraMotion(25), &g_lirraList, 1.0f, kOnce, 0);
    EV_Wait(25);
}

void TheTalk() {
    Task* kipo = KipoTask();
    Task* torvo = EV_GetCharacter(kTorvoAt);
    Task* lirra = Lirra();
    EV_DeleteEffectCluster();
    Say(kipo, 0, nullptr, 40);
    StopBGM();
    Say(kipo, 1, "FE", 60);
    SetAction(lirra, LirraMotion(25), &g_lirraList, 1.0f, kOnce, 0);
    EV_QueueAction(lirra, LirraMotion(30), &g_lirraList, 1.2f, kLoop, 0);
    for (int32_t n = 2; n <= 4; ++n) {
        EV_StopMouth(lirra);
        EV_PlayVoice(kFirstVoice + n);
        LipsFor(kJapaneseVoices, lirra, "F");
        LipsFor(kEnglishVoices, lirra, "D");
        EV_ShowMsg(LineOf(kSubtitles, n));
        EV_Wait(60);
    }
    EV_StopMouth(lirra);
    EV_CameraAimEntity(kEased, 70, kipo, 0.0f, 7.0f, 0.0f, 0);
    EV_SetPosition(torvo, kTorvoNear.x, kTorvoNear.y, kTorvoNear.z);
    Say(kipo, 5, nullptr, 70);
    SetAction(kipo, KipoGameAction(kKipoLook), KipoTexList(), 0.5f, kLoop, 24);
    EV_LookAtEntity(kipo, lirra, 0.0f, -55.0f, 0.0f);
    Say(lirra, 6, nullptr, 50);
    Say(Q408(), 7, nullptr, 50);
    EV_CameraAimOff();
}

void TheBlast() {
    Task* kipo = KipoTask();
    Task* torvo = EV_GetCharacter(kTorvoAt);
    Task* lirra = Lirra();
    Task* q408 = Q408();
    EV_PlaySoundSlot(0, kBlast, kSlotLong);
    StartVibration(0, 10);
    SetBGM(kEventTheme);
    SetAction(q408, Q408Motion(30), &g_q408List, 1.0f, kOnce, 4);
    SetAction(lirra, LirraMotion(32), &g_lirraList, 1.0f, kOnce, 8);
    EV_SoundSlotVolume(0, -30, 0);
    EV_SoundSlotVolume(0, -70, 21);
    constexpr int32_t kShakes = 36;
    for (int32_t i = 0; i < kShakes; ++i) {
        const int32_t pitch = (i & 1) != 0 ? 4535 - (i * 97) % 2000 : 61623 + (i * 131) % 2000;
        EV_CameraTurn(kLinear, 5, pitch & 0xFFFF, 8926, 0);
        EV_Wait(3);
    }
    EV_CameraPerspective(kLinear, 15, 10012);
    Say(kipo, 8, "FED", 40);
    EV_LookAtEntity(kipo, torvo, 0.0f, 4.0f, 0.0f);
    Place(lirra, kLirraAfter);
    SetAction(lirra, CharacterActionListEntry(kLirraId, kLirraHold), &g_lirraList, 1.0f, kLoop, 0);
    SetAction(torvo, TorvoMotion(15), &g_torvoList, 1.2f, kLoop, 8);
    EV_StopMouth(torvo);
    EV_PlayVoice(kFirstVoice + 9);
    LipsFor(kJapaneseVoices, torvo, "FAEFD");
    LipsFor(kEnglishVoices, torvo, "FEF");
    EV_ShowMsg(LineOf(kSubtitles, 9));
    EV_Wait(70);
    EV_MoveToPointEx(torvo, kTorvoWalksTo.x, kTorvoWalksTo.y, kTorvoWalksTo.z, 0.8f, 4.0f);
    EV_StopMouth(lirra);
    EV_PlayVoice(kFirstVoice + 10);
    LipsFor(kJapaneseVoices, lirra, "E");
    LipsFor(kEnglishVoices, lirra, "EE");
    EV_ShowMsg(LineOf(kSubtitles, 10));
    EV_Wait(50);
    SetAction(torvo, TorvoMotion(8), &g_torvoList, 1.0f, kOnce, 0);
    EV_QueueAction(torvo, TorvoMotion(15), &g_torvoList, 1.0f, kLoop, 0);
    Say(torvo, 11, "FEDFE", 60);
    EV_StopMouth(torvo);
    EV_MsgClose();
}

void TheDeparture() {
    Task* kipo = KipoTask();
    Task* torvo = EV_GetCharacter(kTorvoAt);
    Task* lirra = Lirra();
    Task* q408 = Q408();
    EV_LookAtEntity(kipo, lirra, 0.0f, 4.0f, 0.0f);
    EV_LookAtEntity(torvo, kipo, 0.0f, 4.0f, 0.0f);
    EV_SetAngle(lirra, 0, 31198, 0);
    SetAction(torvo, TorvoGameAction(kTorvoRun), &g_torvoList, 1.7f, kLoop, 0);
    EV_MoveToPointEx(torvo, kTorvoRunsOff.x, kTorvoRunsOff.y, kTorvoRunsOff.z, 1.6f, 0.0f);
    SetAction(kipo, KipoGameAction(kKipoFly), KipoTexList(), 1.3f, kLoop, 0);
    EV_MoveToPointEx(kipo, kKipoToLirra.x, kKipoToLirra.y, kKipoToLirra.z, 1.3f, 0.0f);
    EV_Wait(40);
    EV_LookOff(kipo);
    EV_LookOff(torvo);
    Place(kipo, kKipoTakesOff);
    Place(lirra, kLirraTakenFrom);
    EV_CameraAimEntity(kLinear, 0, kipo, 0.0f, 5.0f, 0.0f, 0);
    EV_SetGroundMode(kipo, 0);
    EV_SetGroundMode(q408, 0);
    const VECTOR q = q408->work->position;
    EV_CreateSmokeRing(q.x, q.y, q.z);
    EV_DisableCollision(kipo);
    EV_DisableCollision(lirra);
    EV_QueuePath(kipo, &kLiftPath, 0.6f, kFromHere);
    EV_QueuePath(kipo, &kAwayPath, 2.0f, kFromHere);
    EV_Wait(40);
    SetAction(kipo, GetLirraStoryAction(StoryOwnerKipoFlying, 32, kVariant), KipoTexList(), 1.0f, kLoop, 0);
    SetAction(lirra, LirraMotion(32), &g_lirraList, 1.0f, kLoop, 0);
    EV_Wait(6);
    ev004C_CarryStart();
    EV_CameraAimOff();
    CameraLook(kLinear, 0, kFlightView, kipo->work->position);
    EV_CameraFollow(kipo);
    SetAction(q408, CharacterActionListEntry(kQ408Id, kQ408Off), &g_q408List, 1.0f, kLoop, 16);
    EV_SmokeRingSetMode(1);
    EV_QueuePath(q408, &kQ408Path, 0.7f, kFromHere);
    EV_Wait(35);
    EV_SmokeRingSetMode(0);
    EV_CameraPerspective(kLinear, 0, 14382);
    EV_DeleteCharacter(kQ408Slot);
    EV_StopSoundSlot(0);
    EV_Wait(140);
    Keep(&g_fade, EV_CreateFade(1.0f / 60.0f, 0.1f, 0.0f, 0.0f, 0.0f));
    EV_Wait(60);
    ev004C_CarryEnd();
}

void End() {
    EV_CameraEnd();
    EV_ControlOn();
    ev004C_CarryEnd();
    Task* kipo = KipoTask();
    EV_EnableCollision(kipo);
    EV_EnableCollision(Lirra());
    EV_ClearPaths(kipo);
    EV_ClearPaths(Lirra());
    EV_ClearPaths(Q408());
    Place(kipo, kKipoStart);
    EV_ResetCharacter(kKipo);
    EV_DeleteCharacter(kCarried);
    EV_DeleteCharacter(kTorvoAt);
    EV_DeleteCharacter(kQ408Slot);
    EV_DeleteSmokeRing();
    EV_DeleteEffectCluster();
    Drop(&g_fade);
    EV_FreeSoundSlots();
}

} // namespace

void ev004C_main(int32_t phase) {
    if (phase == kEventPhasePlay) {
        Opening();
        Q408PowersUp();
        TheTalk();
        TheBlast();
        TheDeparture();
    } else if (phase == kEventPhaseEnd) {
        End();
    }
}

extern const EventHeader Event004CHeader;
const EventHeader Event004CHeader = {ev004C_main, kTexlists};
