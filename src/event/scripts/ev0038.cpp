// Event 0x038 in the jungle field: Kipo and Torvo run into Brudo, who wants Kipo's gem and knocks him
// back twice before the two talk it out. The end phase puts Kipo where play resumes, switches the
// collision of Kipo and Brudo back on, deletes Brudo and Torvo and gives the camera and the controls back.
#include "event/scripts/ev0038.h"

#include "characters/players.h"
#include "event/scripts/kiposcenes.h"
#include "soundqueue.h"

using namespace kiposcenes;

namespace {

constexpr int32_t kBrudoSlot = 2;
constexpr int32_t kTorvoAt = 3; // Torvo's slot in this scene
constexpr int32_t kTheBrudo = 92;
constexpr int32_t kWide = 9102, kBlow = 1820;
constexpr int32_t kKipoRun = 47, kKipoStand = 79, kTorvoRun = 4, kTorvoStand = 1, kTorvoPant = 123;
constexpr int32_t kBrudoStand = 82;

constexpr Pose kKipoStart = {34.94f, 60.89f, 427.09f, 3801, 31182, 64503};
constexpr Pose kBrudoStart = {87.87f, 72.71f, 252.82f, 65430, 57079, 18};
constexpr Pose kTorvoStart = {39.39f, 51.38f, 450.68f, 3801, 34081, 64503};
constexpr VECTOR kKipoRunTo = {57.17f, 73.1f, 286.54f};
constexpr VECTOR kTorvoRunTo = {56.67f, 73.1f, 315.3f};
constexpr int32_t kKipoFaces[3] = {65390, 25302, 65442};
constexpr int32_t kTorvoFaces[3] = {65390, 26112, 65442};
constexpr int32_t kTorvoWatches[3] = {145, 39354, 65384};
constexpr Pose kKipoBack = {57.11f, 73.1f, 286.96f, 0, 0, 0};
constexpr Pose kTorvoAside = {86.49f, 72.12f, 369.01f, 145, 35292, 65384};
constexpr VECTOR kBrudoTalks = {54.47f, 73.5f, 296.95f};
constexpr Pose kKipoResume = {28.0f, 80.0f, 220.0f, 0, 25600, 0};
constexpr float kKnockBack = 30.0f, kKnockLift = 0.8f;

constexpr VECTOR kRunView = {20.0f, 90.0f, 330.0f};
constexpr VECTOR kFaceView = {30.0f, 82.0f, 275.0f};
constexpr VECTOR kBlowView = {95.0f, 80.0f, 300.0f};

// Brudo's two punches: the attack button held twice, a pause, then a long hold.
struct PunchRecord {
    EventPadEntry entries[49];
    constexpr PunchRecord() : entries{} {
        for (int i = 0; i < 49; ++i) {
            const bool held = i < 7 || (i >= 15 && i < 22) || i >= 33;
            entries[i] = EventPadEntry{static_cast<uint8_t>(held ? 0x02 : 0), 0, 0};
        }
    }
};
constexpr PunchRecord kPunch;
constexpr EventPadRecord kPunchRecord = {kPunch.entries, 49};

constexpr int32_t kLineCount = 5;
const char* const kJapanese[kLineCount] = {
    "\007Omae ga motteru houseki, ore ni yokose!",      "\007Itatata...",
    "\007Sono houseki wa, ore no shima no mono da!",    "\007Omaera ga nusunda nja nai no ka?",
    "\007Chigau yo! Boku-tachi mo\n\007ubawareta nda!",
};
const char* const kEnglish[kLineCount] = {
    "\007Hand over that gem of yours!",   "\007Ow, ow, ow...",
    "\007That gem belongs to my island!", "\007Weren't you the ones who stole it?",
    "\007No! Ours were\n\007taken too!",
};
const char* const kFrench[kLineCount] = {
    "\007Donne-moi ta pierre !",
    "\007Aie, aie, aie...",
    "\007Cette pierre appartient a mon ile !",
    "\007Ce n'est pas vous qui l'avez volee ?",
    "\007Non ! On nous a\n\007vole les notres aussi !",
};
const char* const kSpanish[kLineCount] = {
    "\007Dame esa gema!",
    "\007Ay, ay, ay...",
    "\007Esa gema es de mi isla!",
    "\007No fuisteis vosotros quienes la robasteis?",
    "\007No! A nosotros tambien\n\007nos las quitaron!",
};
const char* const kGerman[kLineCount] = {
    "\007Gib mir deinen Edelstein!",
    "\007Au, au, au...",
    "\007Dieser Edelstein gehoert meiner Insel!",
    "\007Wart ihr es nicht, die ihn gestohlen haben?",
    "\007Nein! Uns wurden unsere\n\007auch genommen!",
};
constexpr Subtitles kSubtitles = {{kJapanese, kEnglish, kFrench, kSpanish, kGerman, nullptr}, kLineCount};

TEXNAME g_torvoTextures[16];
TEXNAME g_brudoTextures[14];
TEXLIST g_torvoList = {g_torvoTextures, 16};
TEXLIST g_brudoList = {g_brudoTextures, 14};
const EventTexlistEntry kTexlists[] = {{"TORVO", &g_torvoList}, {"BRUDO", &g_brudoList}, {nullptr, nullptr}};

void Line(int32_t n) {
    EV_ShowMsg(LineOf(kSubtitles, n));
}

void SayFor(Task* speaker, int32_t clip, int32_t line, const char* lips, int32_t frames) {
    EV_StopMouth(speaker);
    EV_PlayVoice(clip);
    if (lips != nullptr) EV_SetMouthText(speaker, lips);
    Line(line);
    EV_Wait(frames);
    EV_StopMouth(speaker);
}

void Face(Task* entity, const int32_t (&a)[3]) {
    EV_SetAngle(entity, a[0], a[1], a[2]);
}

// Brudo punches; Kipo reels back and is knocked 30 back in x and 30 on in z.
void Blow(Task* kipo, int32_t toReel, int32_t heading) {
    EV_PlayPadRecord(kBrudoSlot, &kPunchRecord);
    EV_CameraPerspective(kLinear, 0, kBlow);
    EV_CameraPerspective(kEased, 20, kWide);
    EV_Wait(toReel);
    SetAction(kipo, KipoMotion(61), KipoTexList(), 2.0f, kOnce, 4);
    EV_Wait(5);
    const VECTOR at = kipo->work->position;
    EV_MoveEntity(kipo, at.x, at.y + kKnockLift, at.z, at.x - kKnockBack, at.y + kKnockLift,
                  at.z + kKnockBack, 15);
    EV_Wait(15);
    EV_SetAngle(kipo, kKipoFaces[0], heading, kKipoFaces[2]);
    SetAction(kipo, KipoMotion(30), KipoTexList(), 1.0f, kLoop, 0);
}

void Play() {
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_ResetCharacter(kKipo);
    Task* kipo = KipoTask();
    Place(kipo, kKipoStart);
    Task* brudo = EV_CreateCharacter(kBrudoSlot, BrudoMain, kBrudoStart.x, kBrudoStart.y, kBrudoStart.z,
                                     kBrudoStart.ax, kBrudoStart.ay, kBrudoStart.az);
    Task* torvo = EV_CreateCharacter(kTorvoAt, TorvoMain, kTorvoStart.x, kTorvoStart.y, kTorvoStart.z,
                                     kTorvoStart.ax, kTorvoStart.ay, kTorvoStart.az);
    CameraLook(kLinear, 0, kRunView, kKipoRunTo);
    EV_Wait(1);
    Place(kipo, kKipoStart);
    Place(brudo, kBrudoStart);
    SetAction(kipo, KipoGameAction(kKipoRun), KipoTexList(), 2.5f, kLoop, 0);
    EV_MoveToPointEx(kipo, kKipoRunTo.x, kKipoRunTo.y, kKipoRunTo.z, 1.75f, 0.06f);
    SetAction(torvo, TorvoGameAction(kTorvoRun), TorvoTexList(), 2.5f, kLoop, 0);
    EV_MoveToPointEx(torvo, kTorvoRunTo.x, kTorvoRunTo.y, kTorvoRunTo.z, 1.75f, 0.06f);
    SetAction(brudo, BrudoGameAction(kBrudoStand), BrudoTexList(), 1.0f, kLoop, 0);
    SetBGM(kTheBrudo);
    EV_Wait(127);

    // Brudo stands in their way.
    SetAction(kipo, KipoGameAction(kKipoStand), KipoTexList(), 1.0f, kLoop, 0);
    Face(kipo, kKipoFaces);
    SetAction(torvo, TorvoGameAction(kTorvoStand), TorvoTexList(), 1.0f, kLoop, 0);
    Face(torvo, kTorvoFaces);
    CameraLook(kLinear, 0, kFaceView, brudo->work->position);
    EV_Wait(20);
    EV_DisableCollision(kipo);
    EV_DisableCollision(brudo);
    SayFor(brudo, 679, 0, nullptr, 45);
    EV_MsgClose();
    EV_Wait(20);
    EV_CameraAimEntity(kLinear, 0, brudo, 0.0f, 6.0f, 0.0f, 0);

    // The first blow.
    Face(torvo, kTorvoWatches);
    SetAction(torvo, TorvoGameAction(kTorvoPant), TorvoTexList(), 1.0f, kLoop, 0);
    EV_CameraAimOff();
    CameraLook(kLinear, 0, kBlowView, kipo->work->position);
    Blow(kipo, 33, kKipoFaces[1]);
    EV_Wait(30);

    // Back on their feet, the second.
    Place(kipo, kKipoBack);
    Place(brudo, kBrudoStart);
    SetAction(kipo, KipoGameAction(kKipoStand), KipoTexList(), 1.0f, kLoop, 0);
    SetAction(brudo, BrudoGameAction(kBrudoStand), BrudoTexList(), 1.0f, kLoop, 0);
    Place(torvo, kTorvoAside);
    EV_CameraAimEntity(kLinear, 0, kipo, 0.0f, 6.0f, 0.0f, 0);
    EV_Wait(1);
    Blow(kipo, 33, 23040);
    EV_Wait(15);

    // They talk.
    EV_CameraAimOff();
    CameraLook(kLinear, 0, kFaceView, kBrudoTalks);
    EV_SetAngle(brudo, 0, 54528, 0);
    SetAction(brudo, BrudoMotion(30), BrudoTexList(), 1.0f, kLoop, 16);
    EV_StopMouth(kipo);
    EV_PlayVoice(680);
    LipsFor(kJapaneseVoices, kipo, "FFF");
    LipsFor(kEnglishVoices, kipo, "DE");
    Line(1);
    EV_Wait(45);
    EV_StopMouth(kipo);
    EV_SetPosition(brudo, kBrudoTalks.x, kBrudoTalks.y, kBrudoTalks.z);
    SetAction(brudo, BrudoMotion(30, 1), BrudoTexList(), 1.0f, kOnce, 2);
    EV_QueueAction(brudo, BrudoMotion(30, 2), BrudoTexList(), 1.0f, kLoop, 0);
    SayFor(brudo, 681, 2, "FCDE", 60);
    EV_EnableCollision(kipo);
    EV_EnableCollision(brudo);
    SayFor(brudo, 682, 3, "EFCD", 90);
    EV_MsgClose();
    EV_Wait(30);
    SayFor(kipo, 683, 4, "FFF", 50);
    EV_MsgClose();
    EV_Wait(40);
    StopAllSE();
}

void Release() {
    StopAllSE();
    EV_StopMovers();
    Task* kipo = KipoTask();
    EV_EnableCollision(kipo);
    EV_EnableCollision(EV_GetCharacter(kBrudoSlot));
    Place(kipo, kKipoResume);
    EV_ResetCharacter(kKipo);
    EV_DeleteCharacter(kBrudoSlot);
    EV_DeleteCharacter(kTorvoAt);
    EV_CameraEnd();
    EV_ControlOn();
}

} // namespace

void ev0038_main(int32_t phase) {
    if (phase == kEventPhasePlay)
        Play();
    else if (phase == kEventPhaseEnd)
        Release();
}

extern const EventHeader Event0038Header;
const EventHeader Event0038Header = {ev0038_main, kTexlists};
