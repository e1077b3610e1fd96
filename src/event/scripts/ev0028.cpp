// Event 0x028 in the jungle field: Torvo and Kipo run up to Brudo, who attacks them (his own player driven
// by a recorded input), demands Torvo's gems and is defied. Play resumes where the scene puts Torvo.
#include "event/event.h"

#include "characters/players.h"
#include "content/torvoeventart.h"
#include "event/eventactors.h"
#include "event/eventmover.h"
#include "event/eventpad.h"
#include "event/scripts/torvoscenes.h"
#include "sebank.h"
#include "soundqueue.h"

using namespace torvoscenes;

namespace {

constexpr int32_t kBrudoBankRow = 49, kJapaneseVoiceRow = 69, kOtherVoiceRow = 70;
constexpr int32_t kBrudoSlot = 2, kKipoSlot = 3;
constexpr int32_t kKipo = 2, kBrudo = 3;
constexpr int32_t kBrudoPort = 2;
constexpr int32_t kRivalTheme = 92;
constexpr int32_t kTorvoStand = 1, kTorvoRun = 4;
constexpr int32_t kKipoRun = 47, kKipoStand = 79;
constexpr int32_t kBrudoStand = 82;
constexpr int32_t kTorvoVariant = 9870, kKipoVariant = 9880, kBrudoVariant = 9890;
constexpr int32_t kStartWait = 8;
constexpr float kKipoBehind = 30.0f, kKnockBack = 25.0f;

constexpr Pose kTorvoStart = {-20.0f, 80.0f, 160.0f, 0, -39936, 0};
constexpr Pose kTorvoResume = {28.0f, 80.0f, 220.0f, 0, -39936, 0};
constexpr Pose kBrudoStart = {60.0f, 80.0f, 260.0f, 0, 0x6000, 0};
constexpr Pose kBrudoFacing = {55.0f, 80.0f, 255.0f, 0, 0x6000, 0};
constexpr VECTOR kTorvoTo = {20.0f, 80.0f, 210.0f};
constexpr VECTOR kKipoTo = {10.0f, 80.0f, 225.0f};
constexpr int32_t kTorvoTurned = 0xA000, kKipoTurned = 0xA000, kTorvoFaces = 0x9C00;
constexpr Pose kCamera[] = {
    {-40.0f, 95.0f, 180.0f, 0xF400, 0xE000, 0}, // 0 they run up
    {-20.0f, 92.0f, 200.0f, 0, 0, 0},           // 1
    {0.0f, 90.0f, 215.0f, 0, 0, 0},             // 2
    {10.0f, 92.0f, 190.0f, 0xF800, 0xF000, 0},  // 3
    {12.0f, 92.0f, 195.0f, 0, 0, 0},            // 4
    {40.0f, 90.0f, 200.0f, 0xFA00, 0x2000, 0},  // 5 Brudo
    {42.0f, 90.0f, 205.0f, 0, 0, 0},            // 6
    {30.0f, 88.0f, 190.0f, 0xFA00, 0x1000, 0},  // 7 the attack
    {0.0f, 90.0f, 230.0f, 0xFA00, 0xA000, 0},   // 8 questions
    {2.0f, 91.0f, 235.0f, 0xFA00, 0xA400, 0},   // 9
    {50.0f, 92.0f, 190.0f, 0xF800, 0x3000, 0},  // 10 defiance
    {48.0f, 94.0f, 195.0f, 0xF800, 0x3400, 0},  // 11
};

// Brudo's attack on controller 2: the button held in three stretches.
constexpr int32_t kAttackEntries = 49;
struct Attack {
    EventPadEntry entries[kAttackEntries];
    constexpr Attack() : entries{} {
        for (int32_t i = 0; i < kAttackEntries; ++i) {
            const bool held = (i >= 2 && i < 10) || (i >= 16 && i < 24) || (i >= 32 && i < 44);
            entries[i] = EventPadEntry{static_cast<uint8_t>(held ? 2 : 0), 0, 0};
        }
    }
};
constexpr Attack kAttack;
constexpr EventPadRecord kAttackRecord = {kAttack.entries, kAttackEntries};

// Subtitles.
const char* const kJapanese[] = {"\007Yo, Brudo!", "\007Nani suru nda yo, Brudo!", "\007Damare.",
                                 "\007Omae no houseki wo watase!", "\007Yanda ne!"};
const char* const kEnglish[] = {"\007Hey, Brudo!", "\007What's the big idea, Brudo?", "\007Quiet.",
                                "\007Hand over your gems!", "\007No way!"};
const char* const kFrench[] = {"\007Salut, Brudo !", "\007Qu'est-ce qui te prend, Brudo ?", "\007Silence.",
                               "\007Donne-moi tes gemmes !", "\007Jamais !"};
const char* const kSpanish[] = {"\007Eh, Brudo!", "\007Que te pasa, Brudo?", "\007Calla.",
                                "\007Dame tus gemas!", "\007Ni hablar!"};
const char* const kGerman[] = {"\007He, Brudo!", "\007Was soll das, Brudo?", "\007Ruhe.",
                               "\007Gib mir deine Steine!", "\007Niemals!"};
const EventSubtitleTable kSubtitles = {{kJapanese, kEnglish, kFrench, kSpanish, kGerman, nullptr}, 5};

TEXNAME g_kipoTextures[kTorvoEventArchiveTextures];
TEXNAME g_brudoTextures[kTorvoEventArchiveTextures];
TEXLIST g_kipoList = {g_kipoTextures, kTorvoEventArchiveTextures};
TEXLIST g_brudoList = {g_brudoTextures, kTorvoEventArchiveTextures};
const EventTexlistEntry kTexlists[] = {{"KIPO", &g_kipoList}, {"BRUDO", &g_brudoList}, {nullptr, nullptr}};

void Line(int32_t n) {
    EV_ShowMsg(EV_SubtitleLine(&kSubtitles, n));
}
Task* Brudo() {
    return EV_GetCharacter(kBrudoSlot);
}
Task* Kipo() {
    return EV_GetCharacter(kKipoSlot);
}
ACTION* T(int32_t label, int32_t frames) {
    return GetTorvoEventAction(frames, kTorvoVariant + label);
}
ACTION* Br(int32_t label) {
    return GetCharacterEventAction(kBrudo, 30, kBrudoVariant + label);
}
void QueueTorvo(ACTION* action, float speed, uint32_t mode, int32_t link) {
    EV_QueueAction(TorvoTask(), action, TorvoTexList(), speed, mode, link);
}
void SetBrudo(ACTION* action, float speed, uint32_t mode, int32_t link) {
    SetAction(Brudo(), action, GetCharacterTexList(kBrudo), speed, mode, link);
}
void QueueBrudo(ACTION* action, float speed, uint32_t mode, int32_t link) {
    EV_QueueAction(Brudo(), action, GetCharacterTexList(kBrudo), speed, mode, link);
}
void SetKipo(ACTION* action, float speed, uint32_t mode, int32_t link) {
    SetAction(Kipo(), action, GetCharacterTexList(kKipo), speed, mode, link);
}
VECTOR PositionOf(Task* entity) {
    return entity != nullptr && entity->work != nullptr ? entity->work->position : VECTOR{};
}
void Collisions(bool on) {
    for (Task* who : {TorvoTask(), Brudo()}) {
        if (on)
            EV_EnableCollision(who);
        else
            EV_DisableCollision(who);
    }
}

void TheMeeting() {
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_Wait(kStartWait);
    LoadSEBank(kBrudoBankRow);
    LoadSEBank(GetVoiceLanguage() == kJapaneseVoices ? kJapaneseVoiceRow : kOtherVoiceRow);
    EV_ResetCharacter(kTorvo);
    Task* torvo = TorvoTask();
    Place(torvo, kTorvoStart);
    EV_CreateCharacter(kBrudoSlot, BrudoMain, kBrudoStart.x, kBrudoStart.y, kBrudoStart.z, kBrudoStart.ax,
                       kBrudoStart.ay, kBrudoStart.az);
    EV_Wait(1);
    EV_CreateCharacter(kKipoSlot, KipoMain, kTorvoStart.x, kTorvoStart.y, kTorvoStart.z + kKipoBehind,
                       kTorvoStart.ax, kTorvoStart.ay, kTorvoStart.az);
    Place(torvo, kTorvoStart);
    Place(Brudo(), kBrudoStart);
    SetAction(torvo, TorvoAction(kTorvoRun), TorvoTexList(), 2.5f, kLoop, 0);
    SetBrudo(CharacterActionListEntry(kBrudo, kBrudoStand), 1.0f, kLoop, 0);
    EV_Wait(1);
    Task* kipo = Kipo();
    SetKipo(CharacterActionListEntry(kKipo, kKipoRun), 2.5f, kLoop, 0);
    SetBGM(kRivalTheme);

    EV_CameraPerspective(kLinear, 1, 9102);
    CameraCut(kLinear, kCamera[0]);
    EV_MoveToPointEx(torvo, kTorvoTo.x, kTorvoTo.y, kTorvoTo.z, 1.75f, 0.06f);
    EV_MoveToPointEx(kipo, kKipoTo.x, kKipoTo.y, kKipoTo.z, 1.75f, 0.06f);
    CameraMoveTo(kLinear, 110, kCamera[1]);
    EV_Wait(110);
    CameraMoveTo(kLinear, 120, kCamera[2]);
    EV_Wait(13);

    SetAction(torvo, TorvoAction(kTorvoStand), TorvoTexList(), 1.0f, kLoop, 0);
    SetKipo(CharacterActionListEntry(kKipo, kKipoStand), 1.0f, kLoop, 0);
    EV_SetAngle(torvo, 0, kTorvoTurned, 0);
    EV_SetAngle(kipo, 0, kKipoTurned, 0);
    EV_Wait(20);
    CameraGo(kLinear, 20, kCamera[3]);
    EV_Wait(20);

    Collisions(false);
    CameraMoveTo(kLinear, 120, kCamera[4]);
    EV_Wait(20);
    CameraCut(kEased, kCamera[5]);
    CameraMoveTo(kLinear, 60, kCamera[6]);
    EV_Wait(60);

    EV_CameraPerspective(kLinear, 45, 10923);
    EV_PlayVoice(604);
    Line(0);
    EV_Wait(45);
    EV_MsgClose();
}

void TheAttack() {
    Task* torvo = TorvoTask();
    Task* brudo = Brudo();
    Task* kipo = Kipo();
    EV_CameraAimEntity(kLinear, 45, brudo, 0.0f, 6.0f, 0.0f, 0);
    CameraMoveTo(kEased, 45, kCamera[7]);
    SetKipo(GetCharacterEventAction(kKipo, 30, kKipoVariant + 3), 1.0f, kLoop, 0);
    EV_LookAtEntity(kipo, brudo, 0.0f, 6.0f, 0.0f);
    EV_CameraPerspective(kLinear, 1, 10923);
    Place(torvo, {kTorvoTo.x, kTorvoTo.y, kTorvoTo.z, 0, kTorvoTurned, 0});
    Place(brudo, kBrudoFacing);
    SetAction(torvo, TorvoAction(kTorvoStand), TorvoTexList(), 2.5f, kLoop, 0);
    SetBrudo(CharacterActionListEntry(kBrudo, kBrudoStand), 1.0f, kLoop, 0);
    EV_Wait(1);

    EV_CameraAimOff();
    CameraMoveTo(kLinear, 0, kCamera[7]);
    EV_CameraAimEntity(kLinear, 0, brudo, 0.0f, 6.0f, 0.0f, 0);
    EV_ClearActions(brudo);
    EV_PlayPadRecord(kBrudoPort, &kAttackRecord);
    EV_Wait(20);

    QueueTorvo(T(20, 40), 1.0f, kOnce, 0);
    QueueTorvo(T(21, 15), 1.0f, kLoop, 0);
    const VECTOR at = PositionOf(torvo);
    EV_MoveEntity(torvo, at.x, at.y, at.z, at.x - kKnockBack, at.y, at.z - kKnockBack, 40);
    EV_Wait(10);
    EV_CameraAimOff();
    EV_CameraAimEntity(kLinear, 30, torvo, 0.0f, 6.0f, 0.0f, 0);
    EV_Wait(50);
    EV_CameraAimOff();

    CameraCut(kLinear, kCamera[8]);
    Place(brudo, kBrudoFacing);
    EV_SetAngle(kipo, 0, kKipoTurned + 0x1000, 0);
    QueueBrudo(Br(1), 1.0f, kLoop, 0);
    EV_Wait(15);
    EV_StopMouth(torvo);
    EV_SetMouthText(torvo, "F");
    EV_PlayVoice(605);
    EV_Wait(15);
    Line(1);
    CameraGo(kLinear, 60, kCamera[9]);
    QueueTorvo(T(22, 60), 1.0f, kOnce, 0);
    WaitActionsAtMost(torvo, kLongestActions);
    EV_SetAngle(torvo, 0, kTorvoFaces, 0);
    QueueTorvo(T(23, 8), 1.0f, kOnce, 0);
    QueueTorvo(T(24, 15), 0.5f, kLoop, 4);

    EV_StopMouth(brudo);
    EV_SetMouthText(brudo, "F");
    EV_PlayVoice(606);
    Line(2);
    EV_Wait(25);
    EV_MsgClose();
    EV_StopMouth(torvo);
    EV_Wait(5);
}

void TheDefiance() {
    Task* torvo = TorvoTask();
    Task* brudo = Brudo();
    Collisions(true);
    QueueBrudo(Br(2), 1.0f, kOnce, 2);
    QueueBrudo(Br(3), 1.0f, kLoop, 0);
    QueueTorvo(T(6, 15), 0.5f, kLoop, 16);
    EV_SetMouthText(brudo, "CDE");
    EV_PlayVoice(607);
    Line(3);
    EV_Wait(70);
    EV_MsgClose();
    EV_StopMouth(brudo);

    CameraCut(kLinear, kCamera[10]);
    CameraGo(kLinear, 160, kCamera[11]);
    Line(4);
    EV_StopMouth(torvo);
    EV_SetMouthText(torvo, "F");
    EV_Wait(10);
    EV_PlayVoice(608);
    EV_Wait(30);
    LipsFor(kJapaneseVoices, torvo, "F");
    LipsFor(kEnglishVoices, torvo, "F");
    EV_Wait(20);
    LipsOffFor(kEnglishVoices, torvo);
    LipsFor(kEnglishVoices, torvo, "F");
    EV_Wait(12);
    EV_MsgClose();
    LipsOffFor(kJapaneseVoices, torvo);
    EV_Wait(17);
    LipsOffFor(kEnglishVoices, torvo);
    StopAllSE();
    EV_Wait(73);
}

void End() {
    StopAllSE();
    EV_Wait(kStartWait);
    EV_StopMovers();
    Collisions(true);
    Place(TorvoTask(), kTorvoResume);
    EV_ResetCharacter(kTorvo);
    EV_DeleteCharacter(kBrudoSlot);
    EV_DeleteCharacter(kKipoSlot);
    EV_CameraEnd();
    EV_ControlOn();
}

void ev0028_Main(int32_t phase) {
    if (phase == kEventPhasePlay) {
        TheMeeting();
        TheAttack();
        TheDefiance();
    } else if (phase == kEventPhaseEnd) {
        End();
    }
}

} // namespace

extern const EventHeader Event0028Header;
const EventHeader Event0028Header = {ev0028_Main, kTexlists};
