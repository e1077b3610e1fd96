// Event 0x042 in the jungle field (act 2), when Kipo comes near the red gem: he spots it, a frog hops past
// and swallows it, and he runs after the frog. The end phase leaves him where the chase stopped, with
// neither the gem nor the frog left on the field.
#include "event/scripts/ev0042.h"

#include "event/evententity.h"
#include "event/eventfrog.h"
#include "event/eventmover.h"
#include "event/scripts/kiposcenes.h"
#include "sebank.h"

using namespace kiposcenes;

namespace {

constexpr int32_t kSEBankRow = 87;
constexpr int32_t kJungleTheme = 67;
constexpr int32_t kKipoRun = 47;
constexpr int32_t kHopSound = 1334, kCroakSound = 1335, kGulpSound = 1333;

constexpr Pose kKipoStart = {-1128.37f, 29.3f, -255.28f, 0, 54458, 0};
constexpr Pose kGemAt = {-1193.45f, 49.84f, -194.97f, 64623, 51715, 63335};
constexpr Pose kFrogAt = {-1156.71f, 40.21f, -200.71f, 64623, 49673, 63335};
constexpr VECTOR kFrogHopFrom = {-1156.71f, 42.21f, -200.71f};
constexpr VECTOR kFrogPastGem = {-1208.55f, 56.11f, -194.17f};
constexpr Pose kFrogUp = {-1250.16f, 75.0f, -158.41f, 61377, 56602, 60300};
constexpr VECTOR kFrogHop2 = {-1262.08f, 80.95f, -140.29f};
constexpr VECTOR kFrogHop3 = {-1288.67f, 83.0f, -124.28f};
constexpr Pose kKipoResume = {-1197.47f, 50.99f, -193.91f, 0, 54458, 0};

constexpr int32_t kGemTextures = 1, kFrogTextures = 4;
TEXNAME g_gemTextures[kGemTextures];
TEXNAME g_frogTextures[kFrogTextures];
TEXLIST g_gemList = {g_gemTextures, kGemTextures};
TEXLIST g_frogList = {g_frogTextures, kFrogTextures};
const EventTexlistEntry kTexlists[] = {{"M_JQ_RED", &g_gemList}, {"FROG", &g_frogList}, {nullptr, nullptr}};

constexpr int32_t kLineCount = 3;
const char* const kJapanese[kLineCount] = {
    "\007A! Akai houseki da!",
    "\007Aaa! Nomikonjatta!",
    "\007Matte~! Sore wa boku no da yo~!",
};
const char* const kEnglish[kLineCount] = {
    "\007Oh! A red gem!",
    "\007Aah! It swallowed it!",
    "\007Wait! That's mine!",
};
const char* const kFrench[kLineCount] = {
    "\007Oh ! Une pierre rouge !",
    "\007Aah ! Elle l'a avalee !",
    "\007Attends ! Elle est a moi !",
};
const char* const kSpanish[kLineCount] = {
    "\007Oh! Una gema roja!",
    "\007Aah! Se la ha tragado!",
    "\007Espera! Es mia!",
};
const char* const kGerman[kLineCount] = {
    "\007Oh! Ein roter Edelstein!",
    "\007Aah! Er hat ihn verschluckt!",
    "\007Warte! Der gehoert mir!",
};
constexpr Subtitles kSubtitles = {{kJapanese, kEnglish, kFrench, kSpanish, kGerman, nullptr}, kLineCount};

TaskHandle g_gem, g_frog;

Task* Gem() {
    return EV_ObjectOf(&g_gem);
}
Task* Frog() {
    return EV_ObjectOf(&g_frog);
}
void FrogAction(int32_t frames) {
    SetAction(Frog(), GetKipoSceneAction(EV_FrogModel(), frames, 0), &g_frogList, 1.0f, kLoop, 0);
}
void Hop(const VECTOR& to, int32_t frames) {
    if (Task* f = Frog()) {
        const VECTOR at = f->work->position;
        EV_MoveEntity(f, at.x, at.y, at.z, to.x, to.y, to.z, frames);
    }
}
void Say(Task* kipo, const char* lips, int32_t clip, int32_t line) {
    if (lips != nullptr) EV_SetMouthText(kipo, lips);
    EV_PlayVoice(clip);
    EV_ShowMsg(LineOf(kSubtitles, line));
}

void Play() {
    g_gem = g_frog = TaskHandle{};
    LoadSEBank(kSEBankRow);
    EV_AllocSoundSlots(1);
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_ResetCharacter(kKipo);
    SetBGM(kJungleTheme);
    Task* kipo = KipoTask();
    Place(kipo, kKipoStart);
    EV_LookAtPoint(kipo, -1200.55f, 84.82f, -191.3f);
    SetAction(kipo, KipoMotion(30), KipoTexList(), 1.0f, kLoop, 0);
    EV_CreateObject(&g_gem, kGemAt.x, kGemAt.y, kGemAt.z, 0, 25796, 0);
    EV_Wait(1);
    EV_SetGroundMode(Gem(), 0);
    Place(Gem(), kGemAt);
    SetAction(Gem(), GetKipoGemAction(KipoGemRed, 5), &g_gemList, 1.0f, kLoop, 0);

    // The gem in the grass; a frog sits beside it.
    CameraLook(kLinear, 0, {-1170.0f, 58.0f, -215.0f}, {kGemAt.x, kGemAt.y, kGemAt.z});
    EV_Wait(10);
    EV_CreateObject(&g_frog, kFrogAt.x, kFrogAt.y, kFrogAt.z, kFrogAt.ax, kFrogAt.ay, kFrogAt.az);
    EV_Wait(1);
    EV_SetPosition(Frog(), kFrogAt.x, kFrogAt.y + 2.0f, kFrogAt.z);
    EV_SetGroundMode(Frog(), 0);
    FrogAction(48);
    EV_Wait(10);
    CameraLook(kLinear, 30, {-1165.0f, 56.0f, -222.0f}, {-1175.0f, 46.0f, -198.0f});

    // He runs for it.
    Say(kipo, "GE", 726, 0);
    EV_Wait(50);
    EV_MsgClose();
    CameraLook(kLinear, 0, {-1140.0f, 50.0f, -235.0f}, {-1175.0f, 46.0f, -205.0f});
    CameraLook(kLinear, 150, {-1150.0f, 58.0f, -240.0f}, {-1195.0f, 52.0f, -200.0f});
    EV_LookAtPoint(kipo, -1200.55f, 54.82f, -191.3f);
    SetAction(kipo, KipoGameAction(kKipoRun), KipoTexList(), 1.0f, kLoop, 20);
    EV_MoveToPointEx(kipo, -1180.8f, 45.61f, -209.11f, 0.55f, 0.06f);
    EV_Wait(10);

    // The frog takes it.
    EV_PlaySE(kCroakSound, 0, 0, 0);
    FrogAction(30);
    EV_Wait(30);
    EV_PlaySE(kHopSound, 0, 0, 0);
    EV_SetPosition(Frog(), kFrogHopFrom.x, kFrogHopFrom.y, kFrogHopFrom.z);
    Hop(kFrogPastGem, 90);
    EV_Wait(30);
    EV_PlaySE(kHopSound, 0, 0, 0);
    EV_Wait(10);
    CameraLook(kLinear, 0, {-1180.0f, 62.0f, -225.0f}, {-1200.0f, 52.0f, -195.0f});
    EV_Wait(20);
    EV_PlaySE(kHopSound, 0, 0, 0);
    EV_Wait(5);
    EV_PlaySE(kGulpSound, 0, 0, 0);
    EV_FreeObject(&g_gem);
    EV_Wait(30);

    SetAction(kipo, KipoMotion(30), KipoTexList(), 1.0f, kLoop, 8);
    EV_LookAtPoint(kipo, -1263.15f, 114.87f, -137.09f);
    EV_Wait(15);
    LipsFor(kJapaneseVoices, kipo, "I");
    LipsFor(kEnglishVoices, kipo, "II");
    Say(kipo, nullptr, 727, 1);
    EV_Wait(40);
    CameraLook(kLinear, 0, {-1215.0f, 70.0f, -215.0f}, {-1250.0f, 76.0f, -158.0f});
    CameraLook(kLinear, 60, {-1225.0f, 74.0f, -205.0f}, {-1260.0f, 80.0f, -145.0f});

    // Up the rocks after it.
    Place(Frog(), kFrogUp);
    EV_Wait(1);
    Hop(kFrogHop2, 28);
    EV_PlaySE(kHopSound, 0, 0, 0);
    SetAction(kipo, KipoGameAction(kKipoRun), KipoTexList(), 1.0f, kLoop, 20);
    EV_MoveToPointEx(kipo, kKipoResume.x, kKipoResume.y, kKipoResume.z, 0.5f, 0.06f);
    EV_Wait(10);
    Say(kipo, "EZZZZ", 728, 2);
    EV_PlaySE(kHopSound, 0, 0, 0);
    EV_Wait(17);
    EV_PlaySE(kHopSound, 0, 0, 0);
    Hop(kFrogHop3, 28);
    SetAction(kipo, KipoMotion(30), KipoTexList(), 1.0f, kLoop, 8);
    EV_PlaySE(kHopSound, 0, 0, 0);
    EV_Wait(10);
    EV_PlaySE(kHopSound, 0, 0, 0);
    EV_Wait(10);
    EV_StopMovers();
}

void Release() {
    EV_FreeSoundSlots();
    EV_StopMovers();
    EV_ResetCharacter(kKipo);
    EV_FreeObject(&g_frog);
    EV_FreeObject(&g_gem);
    Place(KipoTask(), kKipoResume);
    EV_Wait(1);
    EV_CameraEnd();
    EV_ControlOn();
}

} // namespace

void ev0042_main(int32_t phase) {
    if (phase == kEventPhasePlay)
        Play();
    else if (phase == kEventPhaseEnd)
        Release();
}

Task* ev0042_GetGem() {
    return Gem();
}
Task* ev0042_GetFrog() {
    return Frog();
}

extern const EventHeader Event0042Header;
const EventHeader Event0042Header = {ev0042_main, kTexlists};
