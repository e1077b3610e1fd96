// Event 0x0D8, Dunmo inside the flying fortress: he looks around the hall, wonders aloud, sniffs the air
// and makes for the way on. Play continues where his walk ends.
#include "content/dunmoeventart.h"
#include "content/modules.h"
#include "data/chartables.h"
#include "event/event.h"
#include "event/eventscript.h"
#include "music.h"
#include "task.h"

#include <cmath>
#include <numbers>

namespace {

constexpr int32_t kEv00D8Dunmo = 7;
constexpr int32_t kEv00D8Stance = 23;
constexpr int32_t kEv00D8Gait = 16;
constexpr int32_t kEv00D8Music = 31;
// The length of his walk in world units, turned into an end point along his heading in Play.
constexpr float kWalkAhead = 60.0f;
// The two camera offsets lie on opposite sides of Dunmo in z, -30 here and 45 for the high one, so
// the shot changes sides when he starts to sniff.
constexpr VECTOR kFront = {0.0f, 9.0f, -30.0f};
constexpr VECTOR kEv00D8High = {18.0f, 30.0f, 45.0f};
constexpr VECTOR kEv00D8Face = {0.0f, 6.0f, 0.0f};
// An eighth of a turn, as a full turn is 65536 units: 0x2000 is 8192, or 45 degrees. Play uses it
// with both signs.
constexpr int32_t kLookAside = 0x2000;

const char* const kEv00D8Japanese[] = {
    "\aNanda, koko wa...", "\aDekkai tatemono da na.", "\aHm?",
    "\aHm... kusai zo.",   "\aGuribo no nioi da!",     "\aKocchi da!",
};
const char* const kEv00D8English[] = {
    "\aWhat is this place...",    "\aIt's a huge building.",  "\aHm?",
    "\aHm... I smell something.", "\aThat's Gribbo's smell!", "\aThis way!",
};
const char* const kEv00D8French[] = {
    "\aQu'est-ce que c'est que cet endroit...", "\aC'est un batiment enorme.", "\aHm ?",
    "\aHm... ca sent quelque chose.",           "\aC'est l'odeur de Gribbo !", "\aPar ici !",
};
const char* const kEv00D8Spanish[] = {
    "\aQue es este sitio...", "\aEs un edificio enorme.", "\aHm?",
    "\aHm... huele a algo.",  "\aEs el olor de Gribbo!",  "\aPor aqui!",
};
const char* const kEv00D8German[] = {
    "\aWas ist das hier...",    "\aEin riesiges Gebaeude.",  "\aHm?",
    "\aHm... hier riecht was.", "\aDas ist Gribbos Geruch!", "\aHier lang!",
};
constexpr int32_t kEv00D8Lines = 6;
constexpr EventSubtitleTable kEv00D8Subtitles = {
    {kEv00D8Japanese, kEv00D8English, kEv00D8French, kEv00D8Spanish, kEv00D8German, nullptr}, kEv00D8Lines};

constexpr int32_t kEv00D8Clips[kEv00D8Lines] = {1339, 1340, 1341, 1341, 1342, 1343};
constexpr const char* kEv00D8MouthJa[kEv00D8Lines] = {"Aa0o0a", "Eaiaeooa0a", "M0",
                                                      "M0uaio", "Uioooiia",   "Ooia0"};
constexpr const char* kEv00D8MouthEn[kEv00D8Lines] = {"Aiiie0ae", "Iaueii0", "M0",
                                                      "M0aeeei",  "Aoiooe0", "Iee0"};

// Where his walk ends: set when the play starts, used by the end phase whether or not the walk ran.
VECTOR g_endAt = {};
// Held as a 16-bit angle in the form PlaceFacing takes, which differs from the task's own angle.
int32_t g_endAngle = 0;
// True while g_endAt and g_endAngle belong to the current run. Finish moves Dunmo only then, so he
// is never put on a spot left from an earlier run.
bool g_placed = false;

void Ev00D8Speak(Task* dunmo, int32_t line) {
    SpeakSubtitleLine(dunmo, kEv00D8MouthJa[line], kEv00D8MouthEn[line], kEv00D8Clips[line], 50,
                      kEv00D8Subtitles, line);
}

void Ev00D8Play() {
    // Cleared before anything else, so that a run which finds no Dunmo leaves Finish nothing to
    // place.
    g_placed = false;
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_ResetCharacter(0);
    SetBGM(kEv00D8Music);
    Task* dunmo = EV_GetCharacter(0);
    TEXLIST* dunmoTex = GetLinkedTexList("DUNMO");
    if (dunmo != nullptr) {
        // The heading the scripts give (EV_SetAngle) is a quarter turn from the task's own angle.
        g_endAngle = (0x4000 - dunmo->work->angle.y) & 0xFFFF;
        // Turns the 16-bit angle into radians. At angle 0 he walks 60 units along +x and the end
        // heading is 0x4000; at 0x4000 he walks 60 units along -z and the end heading is 0. The
        // mask on the heading wraps negative results: 0x4000 - 0x5000 becomes 0xF000.
        const double a = (dunmo->work->angle.y & 0xFFFF) * (2.0 * std::numbers::pi / 65536.0);
        const VECTOR at = dunmo->work->position;
        g_endAt = {at.x + kWalkAhead * static_cast<float>(std::cos(a)), at.y,
                   at.z - kWalkAhead * static_cast<float>(std::sin(a))};
        // Set last, once both the point and the heading are known.
        g_placed = true;
    }
    EV_QueueAction(dunmo, CharacterActionListEntry(kEv00D8Dunmo, kEv00D8Stance), dunmoTex, 1.0f, 1, 0);
    EV_CameraMoveRelative(0, 0, dunmo, kEv00D8High.x, kEv00D8High.y, kEv00D8High.z);
    EV_CameraAimEntity(0, 0, dunmo, kEv00D8Face.x, kEv00D8Face.y, kEv00D8Face.z, 0);
    EV_Wait(40);

    // He looks 45 degrees to one side for the first line, then as far to the other before the
    // second.
    EV_LookAtAngles(dunmo, 0, kLookAside, 0);
    Ev00D8Speak(dunmo, 0);
    EV_LookAtAngles(dunmo, 0, -kLookAside, 0);
    EV_Wait(30);
    Ev00D8Speak(dunmo, 1);
    EV_LookOff(dunmo);
    EV_MsgTextOut();
    EV_Wait(30);

    EV_CameraMoveRelative(1, 30, dunmo, kFront.x, kFront.y, kFront.z);
    Ev00D8Speak(dunmo, 2);
    EV_QueueAction(dunmo, GetDunmoEventAction(DunmoGesture::kSniff), dunmoTex, 0.5f, 0, 16);
    // Queued behind the sniff, so he falls back into his stance when the gesture is over.
    EV_QueueAction(dunmo, CharacterActionListEntry(kEv00D8Dunmo, kEv00D8Stance), dunmoTex, 1.0f, 1, 16);
    Ev00D8Speak(dunmo, 3);
    EV_Wait(20);
    Ev00D8Speak(dunmo, 4);
    EV_QueueAction(dunmo, GetDunmoEventAction(DunmoGesture::kPoint), dunmoTex, 0.5f, 0, 16);
    Ev00D8Speak(dunmo, 5);
    EV_MsgClose();

    // Empties the queue so the gait does not have to wait behind the pointing gesture. That is
    // also why no stance is queued after kPoint.
    EV_ClearActions(dunmo);
    EV_QueueAction(dunmo, CharacterActionListEntry(kEv00D8Dunmo, kEv00D8Gait), dunmoTex, 1.0f, 1, 20);
    EV_CameraMoveRelative(1, 60, dunmo, kEv00D8High.x, kEv00D8High.y, kEv00D8High.z);
    // The target is the same point Finish uses, so a walk that ran to its end and one that was cut
    // leave him in the same place.
    EV_MoveToPoint(dunmo, g_endAt.x, g_endAt.y, g_endAt.z);
    EV_Wait(90);
    // The walk gets 90 frames and is then ended whether or not he has arrived; Finish makes up the
    // rest.
    EV_ClearMove(dunmo);
}

// Puts Dunmo at the stored end point after his reset, then lets one frame pass before the camera
// and the controls are given back. Swapping these steps would return play to the player before he
// is in place.
void Ev00D8Finish() {
    EV_StopVoice();
    EV_ResetCharacter(0);
    if (g_placed) {
        Task* dunmo = EV_GetCharacter(0);
        PlaceFacing(dunmo, g_endAt, g_endAngle);
    }
    // The stored spot is used once. A later end phase without a play before it does not move him.
    g_placed = false;
    EV_Wait(1);
    EV_CameraAimOff();
    EV_CameraEnd();
    EV_ControlOn();
}

void ev00D8(int32_t phase) {
    if (phase == kEventPhasePlay)
        Ev00D8Play();
    else if (phase == kEventPhaseEnd)
        Ev00D8Finish();
}

constexpr EventTexlistEntry kEv00D8NoTexlists[] = {{nullptr, nullptr}};

} // namespace

// Declared extern first because a const at this scope would otherwise be visible in this source
// alone.
extern const EventHeader Ev00D8Header;
const EventHeader Ev00D8Header = {ev00D8, kEv00D8NoTexlists};
