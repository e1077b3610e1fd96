// Event 0x01B on the flying ship's deck: Torvo charges at Q408 until Lirra stands between them; the ship
// shakes and sinks; Torvo sends Kipo off with Lirra and runs after Grauvik. For one beat Torvo's figure
// shows an event-only part; play resumes where the scene puts him.
#include "event/event.h"

#include "characters/players.h"
#include "content/torvoeventart.h"
#include "content/torvoflightart.h"
#include "event/eventparticles.h"
#include "event/scripts/torvoscenes.h"
#include "lib3d/types.h"
#include "orv/DataModule.h"
#include "sebank.h"
#include "soundqueue.h"
#include "vibration.h"

using namespace torvoscenes;

namespace {

constexpr int32_t kSEBankRow = 81;
constexpr int32_t kLirraSlot = 2, kKipoSlot = 3, kQ408Slot = 4;
constexpr int32_t kKipo = 2, kLirra = 5, kQ408 = 6;
constexpr int32_t kPlayerPort = 0;
constexpr int32_t kTorvosTheme = 94;
constexpr int32_t kTorvoStand = 1, kTorvoDash = 5, kTorvoSkid = 7, kTorvoWatch = 123;
constexpr int32_t kLirraRun = 44, kLirraHold = 69;
constexpr int32_t kFigure = 0;
constexpr int32_t kTorvoVariant = 9760, kKipoVariant = 9770, kLirraVariant = 9780, kQ408Variant = 9790;
constexpr int32_t kClusterEffects = 4;
constexpr int32_t kStep = 1334, kPower = 1335, kRumble = 1333, kHit = 18, kCreak = 1325;
// Torvo's objects: node 6's sibling heads the part the event node stands in for.
constexpr int32_t kPartNode = 6, kTorvoObjects = 150;
constexpr float kDash = 60.0f, kLongDash = 80.0f;

constexpr float kDeck = 1525.69f;
constexpr Pose kTorvoMark = {-40.0f, kDeck, 3300.0f, 0, 0x0000, 0};
constexpr Pose kTorvoResume = {-42.46f, kDeck, 3240.8f, 0, 0x8D17, 0};
constexpr Pose kQ408At = {-40.0f, kDeck, 3420.0f, 0, 0x8000, 0};
constexpr Pose kLirraStart = {-70.0f, kDeck, 3380.0f, 0, 0x4000, 0};
constexpr Pose kKipoStart = {-80.0f, kDeck, 3310.0f, 0, 0x1000, 0};
constexpr VECTOR kFarDeck = {80.0f, kDeck, 3600.0f};
constexpr Pose kCamera[] = {
    {-20.0f, 1545.0f, 3260.0f, 0xF800, 0x1800, 0}, // 0 the deck
    {-25.0f, 1547.0f, 3270.0f, 0, 0, 0},           // 1
    {-10.0f, 1535.0f, 3410.0f, 0xFC00, 0xC000, 0}, // 2 Q408 powers up
    {-15.0f, 1538.0f, 3400.0f, 0xFC00, 0xC400, 0}, // 3
    {-20.0f, 1540.0f, 3390.0f, 0xFA00, 0xC800, 0}, // 4
    {-40.0f, 1530.0f, 3270.0f, 0xFE00, 0x0000, 0}, // 5 the charge
    {-42.0f, 1532.0f, 3275.0f, 0xFE00, 0x0200, 0}, // 6
    {-60.0f, 1535.0f, 3340.0f, 0xFC00, 0x4000, 0}, // 7
    {-58.0f, 1537.0f, 3345.0f, 0xFC00, 0x4400, 0}, // 8
    {-56.0f, 1539.0f, 3350.0f, 0xFC00, 0x4800, 0}, // 9
    {-40.0f, 1535.0f, 3360.0f, 0xFC00, 0x8000, 0}, // 10 Lirra steps in
    {-42.0f, 1537.0f, 3355.0f, 0, 0, 0},           // 11
    {-45.0f, 1539.0f, 3350.0f, 0, 0, 0},           // 12
    {-20.0f, 1540.0f, 3320.0f, 0xFA00, 0xD000, 0}, // 13
    {-22.0f, 1542.0f, 3325.0f, 0xFA00, 0xD400, 0}, // 14
    {-60.0f, 1535.0f, 3300.0f, 0xFC00, 0x3000, 0}, // 15 Torvo gives in
    {-62.0f, 1537.0f, 3305.0f, 0, 0, 0},           // 16
    {-40.0f, 1550.0f, 3250.0f, 0x1280, 0x0000, 0}, // 17 the shaking
    {-40.0f, 1552.0f, 3245.0f, 0, 0, 0},           // 18
    {-20.0f, 1540.0f, 3260.0f, 0xF780, 0x1000, 0}, // 19
    {-22.0f, 1542.0f, 3258.0f, 0, 0, 0},           // 20
    {-50.0f, 1540.0f, 3280.0f, 0xFA00, 0x2000, 0}, // 21
    {-80.0f, 1535.0f, 3330.0f, 0xFC00, 0x5000, 0}, // 22 Lirra asks
    {-60.0f, 1538.0f, 3260.0f, 0xF800, 0x1000, 0}, // 23 off he goes
    {-62.0f, 1545.0f, 3250.0f, 0xF400, 0x1400, 0}, // 24
};

// Subtitles.
const char* const kJapanese[] = {"\007Yamete, Torvo-kun!",
                                 "\007Doke yo, Lirra!",
                                 "\007Kono ko wa warui ko ja nai no!",
                                 "\007Onegai, kowasanaide!",
                                 "\007...Wakatta yo.",
                                 "\007Omae ga sou iu nara, shikata nai.",
                                 "\007Fune ga shizumu yo!",
                                 "\007Kipo, Lirra wo tsurete nigero!",
                                 "\007Torvo-kun wa?",
                                 "\007Ore wa Grauvik wo oikakeru!",
                                 "\007Saki ni itte ro!"};
const char* const kEnglish[] = {"\007Stop it, Torvo!",
                                "\007Get out of the way, Lirra!",
                                "\007He's not a bad robot!",
                                "\007Please, don't hurt him!",
                                "\007...Fine.",
                                "\007If that's what you want, I'll leave him be.",
                                "\007The ship is sinking!",
                                "\007Kipo, get Lirra out of here!",
                                "\007What about you, Torvo?",
                                "\007I'm going after Grauvik!",
                                "\007Go on ahead!"};
const char* const kFrench[] = {"\007Arrete, Torvo !",
                               "\007Pousse-toi, Lirra !",
                               "\007Ce n'est pas un mechant robot !",
                               "\007S'il te plait, ne lui fais pas de mal !",
                               "\007...D'accord.",
                               "\007Si c'est ce que tu veux, je le laisse.",
                               "\007Le vaisseau coule !",
                               "\007Kipo, emmene Lirra loin d'ici !",
                               "\007Et toi, Torvo ?",
                               "\007Je pars a la poursuite de Grauvik !",
                               "\007Partez devant !"};
const char* const kSpanish[] = {"\007Para, Torvo!",
                                "\007Apartate, Lirra!",
                                "\007No es un robot malo!",
                                "\007Por favor, no le hagas dano!",
                                "\007...Vale.",
                                "\007Si eso es lo que quieres, lo dejare.",
                                "\007La nave se hunde!",
                                "\007Kipo, saca a Lirra de aqui!",
                                "\007Y tu, Torvo?",
                                "\007Voy a por Grauvik!",
                                "\007Id delante!"};
const char* const kGerman[] = {"\007Hoer auf, Torvo!",
                               "\007Geh aus dem Weg, Lirra!",
                               "\007Er ist kein boeser Roboter!",
                               "\007Bitte tu ihm nichts!",
                               "\007...Na gut.",
                               "\007Wenn du es so willst, lasse ich ihn.",
                               "\007Das Schiff sinkt!",
                               "\007Kipo, bring Lirra hier weg!",
                               "\007Und du, Torvo?",
                               "\007Ich jage Grauvik hinterher!",
                               "\007Geht schon vor!"};
const EventSubtitleTable kSubtitles = {{kJapanese, kEnglish, kFrench, kSpanish, kGerman, nullptr}, 11};

TEXNAME g_lirraTextures[kTorvoEventArchiveTextures];
TEXNAME g_kipoTextures[kTorvoEventArchiveTextures];
TEXNAME g_q408Textures[kTorvoEventArchiveTextures];
TEXLIST g_lirraList = {g_lirraTextures, kTorvoEventArchiveTextures};
TEXLIST g_kipoList = {g_kipoTextures, kTorvoEventArchiveTextures};
TEXLIST g_q408List = {g_q408Textures, kTorvoEventArchiveTextures};
const EventTexlistEntry kTexlists[] = {
    {"LIRRA", &g_lirraList}, {"KIPO", &g_kipoList}, {"Q408", &g_q408List}, {nullptr, nullptr}};

// Node 6 of Torvo's objects and its sibling link as the figure was linked (saved before the first change,
// and again should the table be linked anew).
OBJECT* g_partNode = nullptr;
OBJECT* g_partLink = nullptr;

void Line(int32_t n) {
    EV_ShowMsg(EV_SubtitleLine(&kSubtitles, n));
}
void LineFor(int32_t frames, int32_t n) {
    EV_ShowMsgWait(frames, EV_SubtitleLine(&kSubtitles, n));
}
Task* Lirra() {
    return EV_GetCharacter(kLirraSlot);
}
Task* Kipo() {
    return EV_GetCharacter(kKipoSlot);
}
Task* Q408() {
    return EV_GetCharacter(kQ408Slot);
}
ACTION* TorvoEvent(int32_t frames) {
    return GetTorvoEventAction(frames, kTorvoVariant + frames);
}
ACTION* KipoEvent(int32_t frames) {
    return GetCharacterEventAction(kKipo, frames, kKipoVariant + frames);
}
ACTION* LirraEvent(int32_t frames) {
    return GetEventActionOn(CharacterActionListEntry(kLirra, kFigure), frames, kLirraVariant + frames);
}
ACTION* Q408Event(int32_t frames) {
    return GetEventActionOn(CharacterActionListEntry(kQ408, kFigure), frames, kQ408Variant + frames);
}
void SetTorvo(ACTION* action, float speed, uint32_t mode, int32_t link) {
    SetAction(TorvoTask(), action, TorvoTexList(), speed, mode, link);
}
void QueueTorvo(ACTION* action, float speed, uint32_t mode, int32_t link) {
    EV_QueueAction(TorvoTask(), action, TorvoTexList(), speed, mode, link);
}
void SetLirra(ACTION* action, float speed, uint32_t mode, int32_t link) {
    SetAction(Lirra(), action, GetCharacterTexList(kLirra), speed, mode, link);
}
void SetQ408(ACTION* action, float speed, uint32_t mode, int32_t link) {
    SetAction(Q408(), action, GetCharacterTexList(kQ408), speed, mode, link);
}
VECTOR PositionOf(Task* entity) {
    return entity != nullptr && entity->work != nullptr ? entity->work->position : VECTOR{};
}
int32_t FacingOf(Task* entity) {
    // The script angle of the entity's heading.
    return entity != nullptr && entity->work != nullptr ? 0x4000 - entity->work->angle.y : 0;
}
void Lips(Task* who, const char* letters) {
    EV_StopMouth(who);
    EV_SetMouthText(who, letters);
}
void LipsByVoice(Task* who, const char* japanese, const char* english) {
    EV_StopMouth(who);
    LipsFor(kJapaneseVoices, who, japanese);
    LipsFor(kEnglishVoices, who, english);
}
void SoundAt(int32_t id, const VECTOR& at, int32_t volume) {
    PlaySE3D(id, nullptr, 0, volume, at.x, at.y, at.z);
}
OBJECT* PartNode() {
    auto** objects = static_cast<OBJECT**>(BoundTables.TORVO_OBJECTS);
    if (objects == nullptr || kPartNode >= kTorvoObjects) return nullptr;
    OBJECT* node = objects[kPartNode];
    if (node != nullptr && node != g_partNode) {
        g_partNode = node;
        g_partLink = node->sibling;
    }
    return node;
}
void ShowEventPart() {
    if (OBJECT* node = PartNode()) node->sibling = GetTorvoEventPart();
}
// Back to the link the figure was built with (node 5 where the figure links it there).
void RestoreFigure() {
    if (OBJECT* node = PartNode()) node->sibling = g_partLink;
}
// The camera's pitch swings between two values, one eased turn of `frames` frames every `gap` frames.
void Swing(int32_t turns, int32_t frames, int32_t gap, int32_t pitchA, int32_t pitchB, int32_t yaw) {
    for (int32_t i = 0; i < turns; ++i) {
        EV_CameraTurn(kLinear, frames, i % 2 == 0 ? pitchA : pitchB, yaw, 0);
        EV_Wait(gap);
    }
}

void TheCharge() {
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_ResetCharacter(kTorvo);
    LoadSEBank(kSEBankRow);
    CameraCut(kEased, kCamera[0]);
    CameraMoveTo(kLinear, 120, kCamera[1]);
    Task* torvo = TorvoTask();
    Place(torvo, kTorvoMark);
    EV_Wait(1);

    SetTorvo(TorvoAction(kTorvoWatch), 0.5f, kLoop, 0);
    EV_CreateCharacter(kQ408Slot, Q408Main, kQ408At.x, kQ408At.y, kQ408At.z, kQ408At.ax, kQ408At.ay,
                       kQ408At.az);
    EV_Wait(1);
    Task* q408 = Q408();
    Place(q408, kQ408At);
    EV_CreateEffectCluster(kQ408At.x, kQ408At.y, kQ408At.z, kClusterEffects);
    SetQ408(Q408Event(60), 1.0f, kLoop, 16);
    EV_CreateCharacter(kLirraSlot, LirraMain, kLirraStart.x, kLirraStart.y, kLirraStart.z, kLirraStart.ax,
                       kLirraStart.ay, kLirraStart.az);
    EV_Wait(1);
    Place(Lirra(), kLirraStart);
    SetLirra(CharacterActionListEntry(kLirra, kLirraHold), 1.0f, kLoop, 0);
    EV_CreateCharacter(kKipoSlot, KipoMain, kKipoStart.x, kKipoStart.y, kKipoStart.z, kKipoStart.ax,
                       kKipoStart.ay, kKipoStart.az);
    EV_Wait(1);
    Place(Kipo(), kKipoStart);
    SetAction(Kipo(), KipoEvent(30), GetCharacterTexList(kKipo), 1.0f, kLoop, 0);
    SetBGM(kTorvosTheme);
    EV_LookAtEntity(Kipo(), q408, 0.0f, 6.0f, 0.0f);
    EV_Wait(60);

    const VECTOR feet = PositionOf(q408);
    constexpr int32_t kStepWaits[] = {35, 15, 10, 15, 5};
    for (int32_t i = 0; i < 5; ++i) {
        SoundAt(kStep, feet, 100);
        if (i == 3) CameraMoveTo(kLinear, 160, kCamera[2]);
        EV_Wait(kStepWaits[i]);
    }

    EV_ClearActions(q408);
    EV_QueueAction(q408, Q408Event(60), GetCharacterTexList(kQ408), 1.0f, kOnce, 16);
    EV_QueueAction(q408, Q408Event(30), GetCharacterTexList(kQ408), 1.0f, kLoop, 0);
    EV_Wait(40);
    SoundAt(kPower, feet, 120);
    EV_Wait(80);
    EV_DeleteEffectCluster();

    CameraCut(kLinear, kCamera[2]);
    CameraGo(kLinear, 70, kCamera[3]);
    EV_Wait(70);
    CameraGo(kLinear, 150, kCamera[4]);
    EV_Wait(50);

    EV_CameraPerspective(kEased, 0, 7282);
    CameraCut(kLinear, kCamera[5]);
    EV_Wait(20);
    CameraGo(kLinear, 45, kCamera[6]);
    EV_Wait(10);

    SetTorvo(TorvoAction(kTorvoDash), 3.5f, kLoop, 8);
    EV_MoveToPoint(torvo, kTorvoMark.x, kTorvoMark.y, kTorvoMark.z + kDash);
    EV_Wait(30);

    Place(torvo, kTorvoMark);
    SetTorvo(TorvoAction(kTorvoDash), 3.5f, kLoop, 0);
    EV_MoveToPoint(torvo, kTorvoMark.x, kTorvoMark.y, kTorvoMark.z + kDash);
    EV_CameraPerspective(kEased, 0, 12561);
    CameraCut(kLinear, kCamera[7]);
    EV_CameraTurn(kLinear, 30, kCamera[8].ax, kCamera[8].ay, kCamera[8].az);
    EV_Wait(25);

    Place(torvo, kTorvoMark);
    EV_CameraPerspective(kLinear, 0, 15474);
    SetTorvo(TorvoAction(kTorvoDash), 3.5f, kLoop, 10);
    EV_MoveToPoint(torvo, kTorvoMark.x, kTorvoMark.y, kTorvoMark.z + kDash);
    CameraCut(kLinear, kCamera[8]);
    CameraGo(kLinear, 35, kCamera[9]);
    EV_Wait(30);
    CameraGo(kLinear, 15, kCamera[8]);
    EV_Wait(15);
}

void LirraStepsIn() {
    Task* torvo = TorvoTask();
    Task* lirra = Lirra();
    Task* q408 = Q408();
    const VECTOR q = PositionOf(q408);
    EV_SetPosition(lirra, q.x - 20.0f, q.y, q.z - 15.0f);
    CameraCut(kLinear, kCamera[10]);
    CameraMoveTo(kLinear, 20, kCamera[11]);
    Lips(lirra, "FF");
    EV_PlayVoice(548);
    Line(0);
    EV_Wait(20);
    CameraMoveTo(kLinear, 50, kCamera[12]);
    EV_Wait(3);
    LipsOffFor(kEnglishVoices, lirra);
    EV_Wait(27);
    LipsOffFor(kJapaneseVoices, lirra);
    EV_MsgClose();

    CameraCut(kLinear, kCamera[13]);
    CameraGo(kLinear, 150, kCamera[14]);
    SetLirra(CharacterActionListEntry(kLirra, kLirraRun), 2.5f, kLoop, 0);
    EV_MoveToPoint(lirra, q.x, q.y, q.z - 15.0f);
    Place(torvo, kTorvoMark);
    SetTorvo(TorvoAction(kTorvoDash), 2.5f, kLoop, 0);
    EV_MoveToPoint(torvo, kTorvoMark.x, kTorvoMark.y, kTorvoMark.z + kLongDash);
    EV_Wait(60);

    SetLirra(CharacterActionListEntry(kLirra, kLirraHold), 1.0f, kLoop, 0);
    EV_SetAngle(lirra, 0, FacingOf(torvo) + 0x8000, 0);
    WaitMoveAtMost(torvo, kLongestWalk);
    PlaySE(kHit, nullptr, 0, 0);
    SetTorvo(TorvoAction(kTorvoSkid), 0.8f, kOnce, 0);
    const VECTOR at = PositionOf(torvo);
    EV_MoveToPoint(torvo, at.x, at.y, at.z + 10.0f);
    WaitActionsAtMost(torvo, kLongestActions);
    SetTorvo(TorvoAction(kTorvoWatch), 0.5f, kLoop, 0);
    EV_Wait(30);

    EV_CameraPerspective(kLinear, 0, 12561);
    CameraCut(kLinear, kCamera[15]);
    EV_LookOff(torvo);
    Lips(torvo, "F");
    EV_PlayVoice(549);
    Line(1);
    QueueTorvo(TorvoEvent(30), 1.0f, kOnce, 2);
    LipsFor(kEnglishVoices, torvo, "DE");
    EV_Wait(10);
    LipsFor(kJapaneseVoices, torvo, "CD");
    ShowEventPart();
    EV_Wait(25);

    SetTorvo(TorvoEvent(31), 1.0f, kLoop, 4);
    EV_Wait(20);
    EV_MsgClose();
    EV_StopMouth(torvo);
    RestoreFigure();
    SetTorvo(TorvoAction(kTorvoWatch), 0.5f, kLoop, 4);

    CameraCut(kLinear, kCamera[10]);
    CameraMoveTo(kLinear, 60, kCamera[11]);
    SetLirra(LirraEvent(25), 1.0f, kLoop, 16);
    EV_Wait(10);
    EV_SetMouthText(lirra, "F");
    EV_PlayVoice(550);
    EV_Wait(20);
    EV_StopMouth(lirra);
    EV_QueueAction(lirra, CharacterActionListEntry(kLirra, kLirraHold), GetCharacterTexList(kLirra), 1.0f,
                   kLoop, 8);
    EV_Wait(10);

    Lips(lirra, "ECD");
    EV_PlayVoice(551);
    LineFor(90, 2);
    EV_MsgClose();
    EV_StopMouth(lirra);
    EV_Wait(20);

    CameraCut(kLinear, kCamera[12]);
    EV_Wait(4);
    EV_SetMouthText(lirra, "FFF");
    EV_PlayVoice(552);
    Line(3);
    EV_Wait(16);
    EV_StopMouth(lirra);
    EV_Wait(14);
    EV_MsgClose();
    EV_Wait(10);
}

void TorvoGivesIn() {
    Task* torvo = TorvoTask();
    Task* kipo = Kipo();
    const VECTOR at = PositionOf(torvo);
    EV_SetPosition(kipo, at.x - 40.0f, at.y, at.z - 10.0f);
    EV_SetAngle(kipo, 0, FacingOf(torvo) + 0x2000, 0);
    EV_LookOff(kipo);
    EV_LookAtEntity(kipo, torvo, 0.0f, 6.0f, 0.0f);
    CameraCut(kLinear, kCamera[15]);
    CameraMoveTo(kLinear, 45, kCamera[16]);
    EV_Wait(45);

    LipsByVoice(torvo, "EE", "EEDEEE");
    EV_PlayVoice(553);
    LineFor(70, 4);
    EV_MsgClose();
    LipsOffFor(kEnglishVoices, torvo);
    EV_Wait(20);

    SetTorvo(TorvoAction(kTorvoStand), 1.0f, kLoop, 32);
    EV_Wait(30);
    LipsOffFor(kJapaneseVoices, torvo);
    LipsFor(kJapaneseVoices, torvo, "DDE");
    LipsFor(kEnglishVoices, torvo, "EE");
    EV_PlayVoice(554);
    LineFor(60, 5);
    LipsOffFor(kEnglishVoices, torvo);
    EV_Wait(15);
    EV_MsgClose();
    LipsOffFor(kJapaneseVoices, torvo);
    EV_Wait(30);
}

void TheShipShakes() {
    Task* torvo = TorvoTask();
    Task* q408 = Q408();
    Task* lirra = Lirra();
    Task* kipo = Kipo();
    const VECTOR feet = PositionOf(q408);
    constexpr int32_t kYaw = 0x0000;
    CameraCut(kLinear, kCamera[17]);
    EV_Wait(20);
    CameraMoveTo(kLinear, 120, kCamera[18]);
    EV_CameraTurn(kLinear, 5, 0x1280, kYaw, 0);
    EV_Wait(3);

    SetTorvo(TorvoEvent(15), 1.0f, kLoop, 4);
    SetQ408(Q408Event(30), 1.0f, kLoop, 4);
    SetLirra(LirraEvent(32), 1.0f, kLoop, 8);
    SoundAt(kRumble, feet, 120);
    StartVibration(kPlayerPort, 3);
    Swing(14, 5, 3, 0x0480, 0x1280, kYaw);

    SetTorvo(TorvoEvent(15), 0.5f, kLoop, 0);
    SetQ408(Q408Event(30), 0.5f, kLoop, 0);
    SetLirra(LirraEvent(32), 0.5f, kLoop, 0);
    Swing(8, 4, 3, 0x0480, 0x0980, kYaw);
    Swing(8, 4, 3, 0x0480, 0x0980, kYaw);
    Swing(4, 4, 3, 0x0480, 0x0580, kYaw);
    StopSE(kCreak);
    Swing(4, 4, 3, 0x0480, 0x0580, kYaw);

    StartVibration(kPlayerPort, 3);
    SoundAt(kRumble, feet, 120);
    CameraCut(kLinear, kCamera[19]);
    CameraMoveTo(kLinear, 60, kCamera[20]);
    EV_CameraTurn(kLinear, 0, 0xF780, 0x1000, 0);
    for (int32_t i = 0; i < 14; ++i) {
        EV_CameraTurn(kLinear, 4, i % 2 == 0 ? 0xF680 : 0xF780, 0x1000, 0);
        EV_Wait(3);
        if (i == 4) Line(6);
        if (i == 6) {
            EV_PlayVoice(555);
            Lips(kipo, "EFCD");
        }
    }
    EV_CameraTurn(kLinear, 0, 0xF680, 0x1000, 0);
    EV_Wait(60);

    StopSE(kCreak);
    SetTorvo(TorvoAction(kTorvoStand), 1.0f, kLoop, 0);
    EV_Wait(1);
    SetTorvo(TorvoEvent(60), 0.4f, kOnce, 4);
    EV_Wait(15);
    SoundAt(kRumble, kFarDeck, 100);
    EV_StopMouth(kipo);
    EV_MsgClose();
    CameraGo(kLinear, 30, kCamera[21]);
    EV_Wait(30);

    LipsByVoice(torvo, "FCE", "FDE");
    EV_PlayVoice(556);
    LineFor(80, 7);
    EV_MsgClose();
    EV_StopMouth(torvo);

    CameraCut(kLinear, kCamera[22]);
    SetLirra(CharacterActionListEntry(kLirra, kLirraHold), 1.0f, kLoop, 8);
    SetQ408(Q408Event(30), 1.0f, kLoop, 0);
    Lips(lirra, "D");
    EV_PlayVoice(557);
    LineFor(25, 8);
    EV_MsgClose();
    EV_StopMouth(lirra);
    SoundAt(kRumble, kFarDeck, 80);
    EV_LookOff(torvo);
    EV_Wait(5);
}

void AfterGrauvik() {
    Task* torvo = TorvoTask();
    Task* lirra = Lirra();
    EV_LookAtEntity(torvo, lirra, 0.0f, 8.0f, 0.0f);
    SetTorvo(TorvoEvent(8), 1.0f, kOnce, 8);
    QueueTorvo(TorvoEvent(15), 1.0f, kLoop, 0);
    CameraCut(kLinear, kCamera[15]);
    EV_CameraPerspective(kLinear, 120, 10012);
    LipsByVoice(torvo, "FCEDEC", "FCE");
    EV_PlayVoice(558);
    LineFor(60, 9);
    LineFor(60, 10);
    EV_MsgClose();
    EV_StopMouth(torvo);
    EV_LookOff(torvo);
    EV_CameraPerspective(kLinear, 0, 12561);
    EV_Wait(1);

    SoundAt(kRumble, kFarDeck, 80);
    CameraCut(kLinear, kCamera[23]);
    CameraMoveTo(kLinear, 120, kCamera[24]);
    const VECTOR at = PositionOf(torvo);
    SetTorvo(TorvoAction(kTorvoDash), 2.5f, kLoop, 10);
    EV_MoveToPoint(torvo, at.x - 80.0f, at.y, at.z - 240.0f);
    EV_LookAtEntity(lirra, torvo, 0.0f, 6.0f, 0.0f);
    EV_Wait(40);
    SoundAt(kRumble, kFarDeck, 50);
    EV_Wait(80);
    StopAllSE();
    EV_Wait(22);
}

void End() {
    StopAllSE();
    EV_Wait(29);
    EV_DeleteEffectCluster();
    RestoreFigure();
    EV_ResetCharacter(kTorvo);
    Place(TorvoTask(), kTorvoResume);
    EV_DeleteCharacter(kLirraSlot);
    EV_DeleteCharacter(kKipoSlot);
    EV_DeleteCharacter(kQ408Slot);
    EV_CameraEnd();
    EV_ControlOn();
}

void ev001B_Main(int32_t phase) {
    if (phase == kEventPhasePlay) {
        TheCharge();
        LirraStepsIn();
        TorvoGivesIn();
        TheShipShakes();
        AfterGrauvik();
    } else if (phase == kEventPhaseEnd) {
        End();
    }
}

} // namespace

extern const EventHeader Event001BHeader;
const EventHeader Event001BHeader = {ev001B_Main, kTexlists};
