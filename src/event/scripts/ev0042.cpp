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

// Runs a chase with three actors: Kipo, a gem and a frog. Ev0042Play creates the gem and frog,
// keeps them in two file-level handles, and drives them with movers that run on while the script
// waits, so sounds and camera cuts are placed by counting frames against those moves. The small
// helpers look the actors up through the handles at each use, as do the two public getters.
// Ev0042Release stops the movers, frees both actors and puts Kipo at the end of his run.
constexpr int32_t kEv0042SEBankRow = 87;
constexpr int32_t kJungleTheme = 67;
constexpr int32_t kEv0042KipoRun = 47;
constexpr int32_t kEv0042HopSound = 1334, kCroakSound = 1335, kGulpSound = 1333;

constexpr Pose kEv0042KipoStart = {-1128.37f, 29.3f, -255.28f, 0, 54458, 0};
constexpr Pose kGemAt = {-1193.45f, 49.84f, -194.97f, 64623, 51715, 63335};
// Has the same ax and az as kGemAt, so the frog and the gem share their tilt; of the angles only
// ay differs.
constexpr Pose kEv0042FrogAt = {-1156.71f, 40.21f, -200.71f, 64623, 49673, 63335};
// This is kEv0042FrogAt with the 2.0 that Play adds to its height: 40.21 + 2.0 = 42.21.
constexpr VECTOR kFrogHopFrom = {-1156.71f, 42.21f, -200.71f};
constexpr VECTOR kFrogPastGem = {-1208.55f, 56.11f, -194.17f};
constexpr Pose kEv0042FrogUp = {-1250.16f, 75.0f, -158.41f, 61377, 56602, 60300};
constexpr VECTOR kFrogHop2 = {-1262.08f, 80.95f, -140.29f};
constexpr VECTOR kFrogHop3 = {-1288.67f, 83.0f, -124.28f};
constexpr Pose kEv0042KipoResume = {-1197.47f, 50.99f, -193.91f, 0, 54458, 0};

// Each count sizes its TEXNAME array and is also stored in its TEXLIST, so the two cannot drift
// apart.
constexpr int32_t kEv0042GemTextures = 1, kEv0042FrogTextures = 4;
TEXNAME g_ev0042GemTextures[kEv0042GemTextures];
TEXNAME g_ev0042FrogTextures[kEv0042FrogTextures];
TEXLIST g_ev0042GemList = {g_ev0042GemTextures, kEv0042GemTextures};
TEXLIST g_ev0042FrogList = {g_ev0042FrogTextures, kEv0042FrogTextures};
const EventTexlistEntry kEv0042Texlists[] = {
    {"M_JQ_RED", &g_ev0042GemList}, {"FROG", &g_ev0042FrogList}, {nullptr, nullptr}};

constexpr int32_t kEv0042LineCount = 3;
const char* const kEv0042Japanese[kEv0042LineCount] = {
    "\007A! Akai houseki da!",
    "\007Aaa! Nomikonjatta!",
    "\007Matte~! Sore wa boku no da yo~!",
};
const char* const kEv0042English[kEv0042LineCount] = {
    "\007Oh! A red gem!",
    "\007Aah! It swallowed it!",
    "\007Wait! That's mine!",
};
const char* const kEv0042French[kEv0042LineCount] = {
    "\007Oh ! Une pierre rouge !",
    "\007Aah ! Elle l'a avalee !",
    "\007Attends ! Elle est a moi !",
};
const char* const kEv0042Spanish[kEv0042LineCount] = {
    "\007Oh! Una gema roja!",
    "\007Aah! Se la ha tragado!",
    "\007Espera! Es mia!",
};
const char* const kEv0042German[kEv0042LineCount] = {
    "\007Oh! Ein roter Edelstein!",
    "\007Aah! Er hat ihn verschluckt!",
    "\007Warte! Der gehoert mir!",
};
constexpr Subtitles kEv0042Subtitles = {
    {kEv0042Japanese, kEv0042English, kEv0042French, kEv0042Spanish, kEv0042German, nullptr},
    kEv0042LineCount};

// Shared by Play, Release and the getters. Play clears both before creating anything, so a handle
// from an earlier run is not taken for a live actor.
TaskHandle g_ev0042Gem, g_ev0042Frog;

Task* Ev0042Gem() {
    return EV_ObjectOf(&g_ev0042Gem);
}
Task* Ev0042Frog() {
    return EV_ObjectOf(&g_ev0042Frog);
}
void FrogAction(int32_t frames) {
    SetAction(Ev0042Frog(), GetKipoSceneAction(EV_FrogModel(), frames, 0), &g_ev0042FrogList, 1.0f, kLoop, 0);
}
// Starts from wherever the frog is now, so place it first if the hop must begin at a set point.
// The position is copied before the move is started. With no frog it does nothing, and it returns
// without waiting for the landing.
void Ev0042Hop(const VECTOR& to, int32_t frames) {
    if (Task* f = Ev0042Frog()) {
        const VECTOR at = f->work->position;
        EV_MoveEntity(f, at.x, at.y, at.z, to.x, to.y, to.z, frames);
    }
}
// Null lips leave the mouth text as it is, for lines whose lips the caller has already set by
// voice language. Unlike a line that holds the script, this returns at once and the caller does
// the waiting.
void Ev0042Say(Task* kipo, const char* lips, int32_t clip, int32_t line) {
    if (lips != nullptr) EV_SetMouthText(kipo, lips);
    EV_PlayVoice(clip);
    EV_ShowMsg(LineOf(kEv0042Subtitles, line));
}

void Ev0042Play() {
    g_ev0042Gem = g_ev0042Frog = TaskHandle{};
    LoadSEBank(kEv0042SEBankRow);
    EV_AllocSoundSlots(1);
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_ResetCharacter(kKipo);
    SetBGM(kJungleTheme);
    Task* kipo = KipoTask();
    Place(kipo, kEv0042KipoStart);
    EV_LookAtPoint(kipo, -1200.55f, 84.82f, -191.3f);
    SetAction(kipo, KipoMotion(30), KipoTexList(), 1.0f, kLoop, 0);
    EV_CreateObject(&g_ev0042Gem, kGemAt.x, kGemAt.y, kGemAt.z, 0, 25796, 0);
    EV_Wait(1);
    // The ground mode is set to 0 before the final pose goes on, and the frog gets the same
    // treatment below.
    EV_SetGroundMode(Ev0042Gem(), 0);
    Place(Ev0042Gem(), kGemAt);
    SetAction(Ev0042Gem(), GetKipoGemAction(KipoGemRed, 5), &g_ev0042GemList, 1.0f, kLoop, 0);

    // The gem in the grass; a frog sits beside it.
    CameraLook(kLinear, 0, {-1170.0f, 58.0f, -215.0f}, {kGemAt.x, kGemAt.y, kGemAt.z});
    EV_Wait(10);
    EV_CreateObject(&g_ev0042Frog, kEv0042FrogAt.x, kEv0042FrogAt.y, kEv0042FrogAt.z, kEv0042FrogAt.ax,
                    kEv0042FrogAt.ay, kEv0042FrogAt.az);
    EV_Wait(1);
    EV_SetPosition(Ev0042Frog(), kEv0042FrogAt.x, kEv0042FrogAt.y + 2.0f, kEv0042FrogAt.z);
    EV_SetGroundMode(Ev0042Frog(), 0);
    FrogAction(48);
    EV_Wait(10);
    CameraLook(kLinear, 30, {-1165.0f, 56.0f, -222.0f}, {-1175.0f, 46.0f, -198.0f});

    // He runs for it.
    Ev0042Say(kipo, "GE", 726, 0);
    EV_Wait(50);
    EV_MsgClose();
    CameraLook(kLinear, 0, {-1140.0f, 50.0f, -235.0f}, {-1175.0f, 46.0f, -205.0f});
    CameraLook(kLinear, 150, {-1150.0f, 58.0f, -240.0f}, {-1195.0f, 52.0f, -200.0f});
    EV_LookAtPoint(kipo, -1200.55f, 54.82f, -191.3f);
    SetAction(kipo, KipoGameAction(kEv0042KipoRun), KipoTexList(), 1.0f, kLoop, 20);
    // Only starts the run: the frog's part is scripted on top of it, and nothing here waits for
    // him to arrive.
    EV_MoveToPointEx(kipo, -1180.8f, 45.61f, -209.11f, 0.55f, 0.06f);
    EV_Wait(10);

    // The frog takes it.
    EV_PlaySE(kCroakSound, 0, 0, 0);
    FrogAction(30);
    EV_Wait(30);
    EV_PlaySE(kEv0042HopSound, 0, 0, 0);
    // Puts the frog back on the exact start point, because Ev0042Hop measures from its current
    // position.
    EV_SetPosition(Ev0042Frog(), kFrogHopFrom.x, kFrogHopFrom.y, kFrogHopFrom.z);
    Ev0042Hop(kFrogPastGem, 90);
    EV_Wait(30);
    EV_PlaySE(kEv0042HopSound, 0, 0, 0);
    EV_Wait(10);
    CameraLook(kLinear, 0, {-1180.0f, 62.0f, -225.0f}, {-1200.0f, 52.0f, -195.0f});
    EV_Wait(20);
    EV_PlaySE(kEv0042HopSound, 0, 0, 0);
    EV_Wait(5);
    EV_PlaySE(kGulpSound, 0, 0, 0);
    // The gem goes 65 frames into the 90-frame hop (30 + 10 + 20 + 5). At an even pace the frog is
    // then at x = -1156.71 - 51.84 * 65 / 90, about -1194.2, right by the gem at -1193.45.
    // Changing one of those waits or the hop length breaks the match.
    EV_FreeObject(&g_ev0042Gem);
    EV_Wait(30);

    SetAction(kipo, KipoMotion(30), KipoTexList(), 1.0f, kLoop, 8);
    EV_LookAtPoint(kipo, -1263.15f, 114.87f, -137.09f);
    EV_Wait(15);
    // The lips differ by voice language, so they are set here and the line itself is given null
    // lips.
    LipsFor(kJapaneseVoices, kipo, "I");
    LipsFor(kEnglishVoices, kipo, "II");
    Ev0042Say(kipo, nullptr, 727, 1);
    EV_Wait(40);
    CameraLook(kLinear, 0, {-1215.0f, 70.0f, -215.0f}, {-1250.0f, 76.0f, -158.0f});
    CameraLook(kLinear, 60, {-1225.0f, 74.0f, -205.0f}, {-1260.0f, 80.0f, -145.0f});

    // Up the rocks after it.
    Place(Ev0042Frog(), kEv0042FrogUp);
    EV_Wait(1);
    Ev0042Hop(kFrogHop2, 28);
    EV_PlaySE(kEv0042HopSound, 0, 0, 0);
    SetAction(kipo, KipoGameAction(kEv0042KipoRun), KipoTexList(), 1.0f, kLoop, 20);
    EV_MoveToPointEx(kipo, kEv0042KipoResume.x, kEv0042KipoResume.y, kEv0042KipoResume.z, 0.5f, 0.06f);
    EV_Wait(10);
    Ev0042Say(kipo, "EZZZZ", 728, 2);
    EV_PlaySE(kEv0042HopSound, 0, 0, 0);
    EV_Wait(17);
    EV_PlaySE(kEv0042HopSound, 0, 0, 0);
    // Comes 27 frames after the previous hop began (10 + 17), and carries on from the point the
    // frog has reached by then.
    Ev0042Hop(kFrogHop3, 28);
    SetAction(kipo, KipoMotion(30), KipoTexList(), 1.0f, kLoop, 8);
    EV_PlaySE(kEv0042HopSound, 0, 0, 0);
    EV_Wait(10);
    EV_PlaySE(kEv0042HopSound, 0, 0, 0);
    EV_Wait(10);
    // Ends what is still moving: this last 28-frame hop has had 20 frames, and Kipo's run may not
    // be over.
    EV_StopMovers();
}

// Stops the movers before freeing the frog or placing Kipo, so no move is left to act on either.
// The gem is freed here too, for a scene that ends before the frog has swallowed it.
void Ev0042Release() {
    EV_FreeSoundSlots();
    EV_StopMovers();
    EV_ResetCharacter(kKipo);
    EV_FreeObject(&g_ev0042Frog);
    EV_FreeObject(&g_ev0042Gem);
    Place(KipoTask(), kEv0042KipoResume);
    EV_Wait(1);
    EV_CameraEnd();
    EV_ControlOn();
}

} // namespace

void ev0042_main(int32_t phase) {
    if (phase == kEventPhasePlay)
        Ev0042Play();
    else if (phase == kEventPhaseEnd)
        Ev0042Release();
}

// The handles and their helpers are private to this file, so outside code reaches the actors
// through these two functions. Ask again at each use rather than keeping the pointer, since the
// gem goes away in mid-scene.
Task* ev0042_GetGem() {
    return Ev0042Gem();
}
Task* ev0042_GetFrog() {
    return Ev0042Frog();
}

extern const EventHeader Event0042Header;
const EventHeader Event0042Header = {ev0042_main, kEv0042Texlists};
