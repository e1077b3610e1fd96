// Event 0x056 in the city: out of a white overlay Kipo and Torvo stand together; Kipo says goodbye before
// he sets off on his own. Play resumes with Kipo where he stands.
#include "event/scripts/ev0056.h"

#include "characters/players.h"
#include "event/eventoverlay.h"
#include "event/scripts/kiposcenes.h"

using namespace kiposcenes;

namespace {

// Plays a talk between Kipo and a Torvo created for the scene, opening under a white overlay that
// clears over the first shot. The play step runs straight through: it sets up actors and overlay,
// then for each line starts the voice, the mouth and the subtitle and waits. Small wrappers send
// each character's actions out with that character's textures. The overlay handle is the one piece
// of state shared with the end step, which places Kipo, deletes Torvo and destroys the overlay
// however far the scene got.
constexpr int32_t kEv0056TorvoStand = 1;
// At -1/60 a frame the full white takes 60 frames to clear.
constexpr float kOverlayOpaque = 1.0f, kOverlayStartAlpha = 0.1f, kOverlayClears = -1.0f / 60.0f;
constexpr const char* kEv0056DazedLips = "VVVVVVVVVVVVVVVVVV";

constexpr Pose kEv0056KipoStart = {-526.0f, -2.0f, 941.0f, 0, 61952, 0};
// About 3.9 units from the start pose, at the same angle. The scene moves Kipo here partway
// through and the end step places him here again, so a scene cut short leaves him in the same
// spot.
constexpr Pose kEv0056KipoResume = {-527.3f, -2.0f, 944.7f, 0, 61952, 0};
constexpr Pose kEv0056TorvoStart = {-535.4f, -2.0f, 944.5f, 0, 64038, 0};
constexpr Pose kShot1 = {-520.753f, 6.2f, 951.515f, 59622, 5809, 0};
constexpr Pose kShot1End = {-520.58f, 10.5f, 959.357f, 59878, 5041, 0};
constexpr Pose kShot2 = {-519.9f, 0.5177f, 951.47f, 3302, 10161, 65280};
constexpr Pose kShot2End = {-524.7646f, 0.4634f, 956.17f, 3302, 4785, 65280};
constexpr Pose kShot3 = {-523.9f, -2.0f, 959.0f, 4326, 3249, 65280};
constexpr Pose kShot3End = {-526.1435f, 0.67f, 952.03f, 4326, 3249, 65280};

const char* const kEv0056Japanese[] = {"\007Torvo, boku wa koko de wakareru yo.", "\007E? Nande da yo, Kipo?",
                                       "\007...Sou ka.", "\007Boku mo jibun no chikara de tatakaitai nda.",
                                       "\007Mata aou ne, Torvo!"};
const char* const kEv0056English[] = {"\007Torvo, this is where we part.", "\007Huh? Why, Kipo?",
                                      "\007...I see.", "\007I want to fight with my own strength too.",
                                      "\007See you again, Torvo!"};
const char* const kEv0056French[] = {
    "\007Torvo, c'est ici qu'on se separe.", "\007Hein ? Pourquoi, Kipo ?", "\007...Je vois.",
    "\007Moi aussi, je veux me battre par mes propres moyens.", "\007A bientot, Torvo !"};
const char* const kEv0056Spanish[] = {
    "\007Torvo, aqui nos separamos.", "\007Eh? Por que, Kipo?", "\007...Ya veo.",
    "\007Yo tambien quiero luchar con mis propias fuerzas.", "\007Hasta pronto, Torvo!"};
const char* const kEv0056German[] = {"\007Torvo, hier trennen sich unsere Wege.", "\007Hae? Warum, Kipo?",
                                     "\007...Verstehe.", "\007Ich will auch aus eigener Kraft kaempfen.",
                                     "\007Bis bald, Torvo!"};
// The tables have no fixed size, so the 5 has to be kept in step with them by hand. Line n goes
// with voice clip 674 + n, and the clip numbers are written out at each line in Ev0056Play.
const Subtitles kEv0056Lines = {
    {kEv0056Japanese, kEv0056English, kEv0056French, kEv0056Spanish, kEv0056German, nullptr}, 5};

TEXNAME g_ev0056TorvoTextures[16];
TEXLIST g_ev0056TorvoList = {g_ev0056TorvoTextures, 16};
const EventTexlistEntry kEv0056Texlists[] = {{"TORVO", &g_ev0056TorvoList}, {nullptr, nullptr}};

// Slot variables.
TaskHandle g_overlay;

// Looks the slot up on each call, so the wrappers below work only once Torvo has been created.
Task* Ev0056Torvo() {
    return EV_GetCharacter(kTorvoSlot);
}
void Ev0056Line(int32_t n) {
    EV_ShowMsg(LineOf(kEv0056Lines, n));
}
// The four wrappers fix the task and texture list together, so one character's action cannot go
// out with the other's textures. The Set forms start an action now; the Queue forms line one up
// behind it.
void Ev0056SetKipo(ACTION* action, float speed, uint32_t mode, int32_t link) {
    SetAction(KipoTask(), action, KipoTexList(), speed, mode, link);
}
void Ev0056QueueKipo(ACTION* action, float speed, uint32_t mode, int32_t link) {
    EV_QueueAction(KipoTask(), action, KipoTexList(), speed, mode, link);
}
void Ev0056SetTorvo(ACTION* action, float speed, uint32_t mode, int32_t link) {
    SetAction(Ev0056Torvo(), action, TorvoTexList(), speed, mode, link);
}
void Ev0056QueueTorvo(ACTION* action, float speed, uint32_t mode, int32_t link) {
    EV_QueueAction(Ev0056Torvo(), action, TorvoTexList(), speed, mode, link);
}

void Ev0056Play() {
    g_overlay = TaskHandle{};
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_ResetCharacter(kKipo);
    Place(KipoTask(), kEv0056KipoStart);
    EV_ResetCharacter(kKipo);
    EV_CreateCharacter(kTorvoSlot, TorvoMain, kEv0056TorvoStart.x, kEv0056TorvoStart.y, kEv0056TorvoStart.z,
                       kEv0056TorvoStart.ax, kEv0056TorvoStart.ay, kEv0056TorvoStart.az);
    // The white goes up in the same frame as the placing and stays whole for 31 frames, which
    // hides the actors taking their first poses.
    Keep(&g_overlay, EV_CreateFade(kOverlayOpaque, kOverlayStartAlpha, 1.0f, 1.0f, 1.0f));
    EV_CameraPerspective(kEased, 1, 10923);
    EV_Wait(1);

    Task* kipo = KipoTask();
    Task* torvo = Ev0056Torvo();
    Ev0056SetKipo(KipoMotion(5), 1.0f, kLoop, 0);
    EV_SetMouthText(kipo, kEv0056DazedLips);
    Ev0056SetTorvo(TorvoMotion(30), 0.8f, kLoop, 0);
    EV_SetMouthText(torvo, kEv0056DazedLips);
    EV_Wait(30);

    CameraCut(kShot1);
    // The white needs 60 frames, so it is still half there when the camera starts to move 30
    // frames later.
    if (Task* overlay = TaskFromHandle(g_overlay)) EV_SetFadeStep(overlay, kOverlayClears);
    EV_Wait(30);

    CameraGo(kLinear, 100, kShot1End);
    EV_Wait(100);

    // Torvo's mouth starts 5 frames ahead of Kipo's, so the two do not move in step.
    EV_SetMouthText(torvo, "XW");
    EV_Wait(5);
    EV_SetMouthText(kipo, "XW");
    EV_Wait(27);

    Ev0056SetTorvo(TorvoMotion(20), 1.0f, kOnce, 0);
    Ev0056QueueTorvo(TorvoGameAction(kEv0056TorvoStand), 1.0f, kLoop, 8);
    EV_Wait(5);

    Ev0056SetKipo(KipoMotion(40), 1.0f, kOnce, 0);
    // This waits for the motion to finish, so the motion before it has to be a kOnce one and not a
    // loop.
    EV_WaitActions(kipo);

    // Kipo's position is changed only after his motion has ended, just as the next one starts.
    EV_SetPosition(kipo, kEv0056KipoResume.x, kEv0056KipoResume.y, kEv0056KipoResume.z);
    Ev0056SetKipo(KipoMotion(32), 1.0f, kLoop, 0);
    EV_Wait(10);

    CameraCut(kShot2);
    Ev0056SetKipo(KipoMotion(20), 1.0f, kOnce, 8);
    Ev0056QueueKipo(KipoMotion(5, 1), 1.3f, kLoop, 0);
    // Each looks at a point 3 above the other's origin. Kipo's look is switched off before his
    // last lines; Torvo's lasts until he is deleted.
    EV_LookAtEntity(kipo, torvo, 0.0f, 3.0f, 0.0f);
    EV_LookAtEntity(torvo, kipo, 0.0f, 3.0f, 0.0f);

    EV_StopMouth(kipo);
    EV_PlayVoice(674);
    EV_SetMouthText(kipo, "CD");
    Ev0056Line(0);
    // The first line is held for a fixed 60 frames; the later ones last as long as their clips.
    EV_Wait(60);
    EV_MsgClose();

    // This slow move is given 350 frames and runs under the next three lines. Those are timed by
    // their clips, so the cut to kShot3 ends the move wherever it has got to.
    CameraGo(kLinear, 350, kShot2End);
    Ev0056SetTorvo(TorvoMotion(15), 0.8f, kOnce, 8);
    // Torvo's single motion plays out before he speaks; the slow loop that follows holds him
    // through both his lines.
    EV_WaitActions(torvo);
    Ev0056SetTorvo(TorvoMotion(15, 1), 0.3f, kLoop, 16);
    EV_SetMouthText(torvo, "CECD");
    EV_PlayVoice(675);
    Ev0056Line(1);
    // The one frame lets the clip get going before its end is waited for; the other voiced lines
    // below do the same.
    EV_Wait(1);
    EV_WaitVoice();
    EV_StopMouth(torvo);

    EV_Wait(10);
    EV_PlayVoice(676);
    EV_SetMouthText(torvo, "EC");
    Ev0056Line(2);
    EV_Wait(1);
    EV_WaitVoice();
    EV_StopMouth(torvo);
    EV_MsgClose();

    EV_LookOff(kipo);
    EV_StopMouth(kipo);
    EV_SetMouthText(kipo, "ECDAACDF");
    EV_PlayVoice(677);
    Ev0056Line(3);
    EV_Wait(1);
    EV_WaitVoice();
    EV_StopMouth(kipo);

    // The cut comes only after Kipo's clip has ended, so the closing shot belongs to the farewell
    // alone.
    CameraCut(kShot3);
    CameraGo(kLinear, 90, kShot3End);

    Ev0056SetKipo(KipoMotion(30), 1.0f, kLoop, 8);
    EV_PlayVoice(678);
    EV_SetMouthText(kipo, "FED");
    Ev0056Line(4);
    EV_Wait(1);
    EV_WaitVoice();
    EV_StopMouth(kipo);
    EV_MsgClose();
    EV_Wait(10);
}

void Ev0056Release() {
    Place(KipoTask(), kEv0056KipoResume);
    EV_ResetCharacter(kKipo);
    EV_DeleteCharacter(kTorvoSlot);
    // The overlay may not exist yet if the scene stopped early, hence the test. Clearing the
    // handle afterwards makes ev0056_GetOverlay stop finding it.
    if (Task* overlay = TaskFromHandle(g_overlay)) DestroyTask(overlay);
    g_overlay = TaskHandle{};
    EV_CameraEnd();
    EV_ControlOn();
}

} // namespace

void ev0056_main(int32_t phase) {
    if (phase == kEventPhasePlay)
        Ev0056Play();
    else if (phase == kEventPhaseEnd)
        Ev0056Release();
}

Task* ev0056_GetOverlay() {
    return TaskFromHandle(g_overlay);
}

extern const EventHeader Event0056Header;
const EventHeader Event0056Header = {ev0056_main, kEv0056Texlists};
