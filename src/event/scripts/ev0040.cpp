// Event 0x040 in the jungle field at evening: Kipo, alone, thinks aloud about Torvo, the biplane and the
// gem it would need. The end phase puts him where play resumes and gives the camera and controls back.
#include "event/scripts/ev0040.h"

#include "event/scripts/kiposcenes.h"

using namespace kiposcenes;

namespace {

// Plays a solo scene as one straight script of timed waits: Ev0040Play takes the camera and
// controls, poses Kipo, then mixes camera shots, motions and spoken lines, the lines going through
// Think. ev0040_main picks Ev0040Play or Ev0040Release from the phase it is handed. Play does not
// give the camera and controls back itself, so the play phase needs the end phase after it. The
// two share no variables, only the resume pose.
constexpr int32_t kEv0040KipoWatch = 79;
constexpr Pose kEv0040KipoStart = {125.92f, 72.64f, 267.9f, 0, 0, 0};
constexpr Pose kEv0040KipoResume = {126.23f, 72.64f, 272.26f, 0, 0, 0};
constexpr VECTOR kEv0040KipoHead = {126.0f, 76.0f, 270.0f};

// Holds just the null pair that ends the table, since this event lists no textures of its own.
const EventTexlistEntry kEv0040Texlists[] = {{nullptr, nullptr}};

// Sizes the five text tables and goes into kEv0040Subtitles. Change it together with them: too
// many strings will not compile, and too few leave null pointers at the end of a table.
constexpr int32_t kEv0040LineCount = 8;
// Each row of text starts with \007, so a line split by \n carries it again after the break.
const char* const kEv0040Japanese[kEv0040LineCount] = {
    "\007Torvo, doko ni itchatta no kana...",
    "\007Boku hitori ja nani mo dekinai ya.",
    "\007Demo...",
    "\007Hikouki ga areba oikakerareru noni.",
    "\007Tornado wa mou ugokanai shi...",
    "\007Atarashii enjin ni wa\n\007chikara no tsuyoi houseki ga iru nda.",
    "\007Sou da, houseki wo sagasou!",
    "\007Yoshi!",
};
const char* const kEv0040English[kEv0040LineCount] = {
    "\007Torvo, where did you go...",
    "\007I can't do anything on my own.",
    "\007But...",
    "\007If I had a plane, I could go after him.",
    "\007The old one won't fly any more...",
    "\007A new engine needs\n\007a gem with real power in it.",
    "\007That's it, I'll look for a gem!",
    "\007All right!",
};
const char* const kEv0040French[kEv0040LineCount] = {
    "\007Torvo, ou es-tu passe...",
    "\007Tout seul, je ne peux rien faire.",
    "\007Mais...",
    "\007Avec un avion, je pourrais le suivre.",
    "\007Le vieux ne volera plus...",
    "\007Un nouveau moteur demande\n\007une pierre pleine de puissance.",
    "\007C'est ca, je vais chercher une pierre !",
    "\007Allez !",
};
const char* const kEv0040Spanish[kEv0040LineCount] = {
    "\007Torvo, adonde te has ido...",
    "\007Yo solo no puedo hacer nada.",
    "\007Pero...",
    "\007Con un avion podria seguirle.",
    "\007El viejo ya no vuela...",
    "\007Un motor nuevo necesita\n\007una gema con mucho poder.",
    "\007Eso es, buscare una gema!",
    "\007Vamos!",
};
const char* const kEv0040German[kEv0040LineCount] = {
    "\007Torvo, wo bist du nur...",
    "\007Allein schaffe ich gar nichts.",
    "\007Aber...",
    "\007Mit einem Flugzeug koennte ich ihm folgen.",
    "\007Das alte fliegt nicht mehr...",
    "\007Ein neuer Motor braucht\n\007einen Edelstein voller Kraft.",
    "\007Genau, ich suche einen Edelstein!",
    "\007Los geht's!",
};
// Line n must mean the same thing in each of the five tables, because one index is used whatever
// the language. The sixth place is left null.
constexpr Subtitles kEv0040Subtitles = {
    {kEv0040Japanese, kEv0040English, kEv0040French, kEv0040Spanish, kEv0040German, nullptr},
    kEv0040LineCount};

// Lips, the clip and line n shown, then `frames` frames.
void Think(Task* kipo, const char* lips, int32_t clip, int32_t line, int32_t frames) {
    EV_SetMouthText(kipo, lips);
    EV_PlayVoice(clip);
    EV_ShowMsg(LineOf(kEv0040Subtitles, line));
    EV_Wait(frames);
}

void Ev0040Play() {
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_ResetCharacter(kKipo);
    Task* kipo = KipoTask();
    Place(kipo, kEv0040KipoStart);
    EV_Wait(1);
    EV_SetMouthText(kipo, "VVVVVVVVVVVVVVVVVVVVVVVVVVVVV");
    SetAction(kipo, KipoMotion(5), KipoTexList(), 1.0f, kLoop, 0);

    // The evening sky, then down to him.
    CameraCut({150.0f, 90.0f, 300.0f, 60000, 40000, 0});
    // Only the first 120 of these 240 frames are used, because the next cut comes after the wait.
    EV_CameraTurn(kEased, 240, 62000, 44000, 0);
    EV_Wait(120);
    CameraCut({140.0f, 80.0f, 290.0f, 4000, 42000, 32768});
    EV_CameraTurn(kLinear, 200, 64000, 42000, 0);
    EV_CameraMove(kLinear, 200, 140.0f, 86.0f, 290.0f);
    EV_Wait(120);
    // A look over 0 frames sets the view at once, and the timed look after it glides on from
    // there. Later shots use the same pair.
    CameraLook(kLinear, 0, {140.0f, 78.0f, 285.0f}, kEv0040KipoHead);
    CameraLook(kLinear, 100, {134.0f, 77.0f, 280.0f}, kEv0040KipoHead);
    EV_Wait(72);
    EV_SetMouthText(kipo, "XBB");
    // The waits so far, 1 + 120 + 120 + 72 + 158, make the 471 noted below.
    EV_Wait(158);

    // Frame 471.
    Think(kipo, "GE", 718, 0, 120);
    CameraLook(kLinear, 0, {118.0f, 77.0f, 278.0f}, kEv0040KipoHead);
    EV_CameraTurn(kLinear, 200, 64800, 24000, 0);
    Think(kipo, "EDE", 719, 1, 120);
    Think(kipo, "EH", 720, 2, 80);

    // Frame 791: he gets up.
    CameraLook(kLinear, 0, {136.0f, 78.0f, 284.0f}, kEv0040KipoHead);
    CameraLook(kLinear, 60, {138.0f, 79.0f, 286.0f}, kEv0040KipoHead);
    SetAction(kipo, KipoMotion(41), KipoTexList(), 1.0f, kOnce, 0);
    // The motion plays once and must finish before he is put on the resume spot, or the jump would
    // cut into it.
    EV_WaitActions(kipo);
    Place(kipo, kEv0040KipoResume);
    EV_Wait(1);
    SetAction(kipo, KipoMotion(30), KipoTexList(), 1.0f, kLoop, 0);
    EV_QueueAction(kipo, KipoMotion(32), KipoTexList(), 1.0f, kOnce, 0);
    EV_WaitActions(kipo);
    CameraLook(kLinear, 0, {120.0f, 78.0f, 285.0f}, kEv0040KipoHead);
    CameraLook(kLinear, 160, {118.0f, 77.0f, 282.0f}, kEv0040KipoHead);
    SetAction(kipo, KipoMotion(20), KipoTexList(), 1.0f, kOnce, 8);
    EV_Wait(20);
    EV_QueueAction(kipo, KipoMotion(5), KipoTexList(), 1.0f, kLoop, 0);
    // The frame marks count fixed waits only: 791 + 1 + 20 + 61 = 873, leaving out the time spent
    // in the two EV_WaitActions calls.
    EV_Wait(61);

    // Frame 873.
    Think(kipo, "ONO", 721, 3, 80);
    EV_Wait(20);
    CameraLook(kLinear, 0, {140.0f, 80.0f, 300.0f}, kEv0040KipoHead);
    // Spans the last four lines: it starts at frame 973 and ends at 1473, 42 frames before the
    // script runs out at 1515.
    CameraLook(kLinear, 500, {150.0f, 84.0f, 310.0f}, kEv0040KipoHead);
    SetAction(kipo, KipoGameAction(kEv0040KipoWatch), KipoTexList(), 0.5f, kLoop, 16);
    Think(kipo, "FHAFF", 722, 4, 80);
    EV_Wait(50);
    Think(kipo, "FDEAADEFDEAAF", 723, 5, 150);
    EV_Wait(10);
    Think(kipo, "EAAFF", 724, 6, 80);
    EV_Wait(20);

    // Frame 1363: his mind made up.
    SetAction(kipo, KipoMotion(20), KipoTexList(), 1.0f, kOnce, 10);
    EV_QueueAction(kipo, KipoMotion(5), KipoTexList(), 1.0f, kLoop, 0);
    EV_Wait(40);
    Think(kipo, "FFF", 725, 7, 40);
    EV_Wait(72);
    EV_ClearActions(kipo);
}

// Sets the resume pose itself, so he ends on the same spot however far Play got. The controls come
// back last, once the pose and camera are dealt with.
void Ev0040Release() {
    Task* kipo = KipoTask();
    Place(kipo, kEv0040KipoResume);
    EV_ResetCharacter(kKipo);
    EV_CameraEnd();
    EV_ControlOn();
}

} // namespace

// A phase that is neither play nor end does nothing.
void ev0040_main(int32_t phase) {
    if (phase == kEventPhasePlay)
        Ev0040Play();
    else if (phase == kEventPhaseEnd)
        Ev0040Release();
}

// A const at namespace scope is private to its file in C++; declaring it extern first is what lets
// other files link to it.
extern const EventHeader Event0040Header;
const EventHeader Event0040Header = {ev0040_main, kEv0040Texlists};
