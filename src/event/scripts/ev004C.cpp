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

// Plays the scene as five blocking steps on the event thread, while one small task beside it holds
// Lirra to the player during the flight. That task is started by the departure step, writes her
// position each time it runs and has to be ended before normal play. The steps fetch characters by
// slot and share only the carry and fade handles. The end phase takes back what the departure
// changes on Kipo, such as collision and queued paths, because he remains as the player while the
// others are deleted.
constexpr int32_t kEv004CCarried = 2; // Lirra's character slot
constexpr int32_t kEv004CCarryLevel = 5;
// The first is the offset above the player while carried, the second the distance below him during
// the first kLowFrames runs.
constexpr float kEv004CCarryHeight = 3.0f, kBelowFirst = 5.0f;
constexpr int16_t kLowFrames = 6;

TaskHandle g_ev004CCarry;

} // namespace

// Sets Lirra's position from the player's on each run, so no error builds up over the flight. The
// task's own scale field holds the offset and userWord counts the low runs. The offset is added
// along the world axes and does not turn with the player; with x and z at zero this makes no
// difference.
void ev004C_CarryExec(Task* task) {
    TaskWork* w = task->work;
    const TaskWork* player = PlayerTaskWorks[0];
    Task* carried = EV_GetCharacter(kEv004CCarried);
    // Returns before the counter is touched, so low frames are not used up while either character
    // is absent.
    if (player == nullptr || carried == nullptr || carried->work == nullptr) return;
    VECTOR at = {player->position.x + w->scale.x, player->position.y + w->scale.y,
                 player->position.z + w->scale.z};
    if (w->userWord < kLowFrames) {
        // With the player at y 1550, runs 1 to 6 put her at 1545 and run 7 onwards at 1553, so she
        // starts below him and then comes up into his arms. Her heading is left alone until then
        // and follows his afterwards.
        at.y = player->position.y - kBelowFirst;
        ++w->userWord;
    } else {
        carried->work->angle.y = player->angle.y;
    }
    carried->work->position = at;
}

// A second call while the task lives does nothing, so there is one carry at a time and its low
// frames are not restarted. If no task can be created the handle stays as it was and Lirra is
// simply not carried.
void ev004C_CarryStart() {
    if (TaskFromHandle(g_ev004CCarry) != nullptr) return;
    Task* task = CreateTask(kTaskFlagTaskWork, kEv004CCarryLevel, ev004C_CarryExec);
    if (task == nullptr) return;
    // CreateTask is given only the routine, so the offset and the counter it reads are filled in
    // here, before the handle is stored.
    task->work->scale = {0.0f, kEv004CCarryHeight, 0.0f};
    task->work->userWord = 0;
    g_ev004CCarry = MakeTaskHandle(task);
}

// Clears the handle as well, so a repeated call finds nothing to destroy. The event relies on
// this: the departure ends the carry and the end phase calls it again.
void ev004C_CarryEnd() {
    if (Task* task = TaskFromHandle(g_ev004CCarry)) DestroyTask(task);
    g_ev004CCarry = TaskHandle{};
}

// Null when no carry is running.
Task* ev004C_GetCarry() {
    return TaskFromHandle(g_ev004CCarry);
}

namespace {

constexpr int32_t kEv004CSEBankRow = 81;
constexpr int32_t kEv004CSoundSlots = 5;
constexpr int32_t kEv004CSlotLong = 1800;
constexpr int32_t kEv004CFortressTheme = 31, kEv004CEventTheme = 37;
constexpr int32_t kEv004CTorvoAt = 3, kEv004CQ408Slot = 4;
constexpr int32_t kEv004CLirraId = 5, kEv004CQ408Id = 6;
constexpr int32_t kEv004CFigure = 0;
// Works out to 76 * 64 = 4864, the base to which the motion helpers add their frame counts.
constexpr int32_t kEv004CVariant = 0x04C * 64;
constexpr int32_t kEv004CKipoRun = 47, kKipoFly = 48, kKipoLook = 79, kEv004CTorvoRun = 5;
constexpr int32_t kEv004CLirraHold = 69, kEv004CQ408Stand = 0, kQ408Off = 24;
constexpr int32_t kEv004CPowerUp = 1334, kEv004CStep = 1335, kBlast = 1333;
constexpr int32_t kEv004CFirstVoice = 780;

// Also the pose in which Kipo is put back at the end.
constexpr Pose kEv004CKipoStart = {-2.6f, 1525.72f, 3270.0f, 0, 0, 0};
constexpr Pose kEv004CTorvoStart = {-91.2f, 1533.6f, 3342.4f, 0, 7390, 0};
constexpr VECTOR kLirraWalksTo = {-1.6547f, 1526.0f, 3373.7f};
constexpr VECTOR kKipoRunsTo = {-1.338f, 1526.0f, 3340.0f};
constexpr VECTOR kEv004CTorvoNear = {-44.0f, 1528.34f, 3344.27f};
constexpr Pose kLirraAfter = {-6.235f, 1531.0f, 3371.6f, 0, 38912, 0};
constexpr VECTOR kTorvoWalksTo = {-37.34f, 1525.7f, 3349.16f};
constexpr VECTOR kTorvoRunsOff = {-44.6f, 1530.46f, 3026.0f};
constexpr VECTOR kKipoToLirra = {-2.0754f, 1530.46f, 3358.68f};
constexpr Pose kKipoTakesOff = {-3.82f, 1525.7f, 3319.0f, 0, 0, 0};
constexpr Pose kLirraTakenFrom = {-1.95f, 1531.0f, 3368.0f, 0, 32768, 0};
constexpr VECTOR kEv004CTalkView = {30.0f, 1540.0f, 3330.0f};
constexpr VECTOR kEv004CFlightView = {-30.0f, 1560.0f, 3300.0f};

// Kipo's flight off the deck: up and out over the edge, relative to where he starts (flag 2).
template <int32_t N> struct Ev004CClimb {
    ScriptMovePoint points[N];
    constexpr Ev004CClimb(VECTOR by) : points{} {
        for (int32_t i = 0; i < N; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(N - 1);
            points[i] = ScriptMovePoint{0, 0, 0, 0, by.x * t, by.y * t, by.z * t};
        }
    }
};
constexpr Ev004CClimb<40> kEv004CLift({0.0f, 20.0f, 10.0f});
constexpr Ev004CClimb<120> kEv004CAway({0.0f, 120.0f, -600.0f});
constexpr Ev004CClimb<60> kQ408Away({0.0f, 80.0f, 200.0f});
// The counts here repeat the template arguments above by hand; change both together.
constexpr ScriptMovePath kEv004CLiftPath = {40, kEv004CLift.points};
constexpr ScriptMovePath kAwayPath = {120, kEv004CAway.points};
constexpr ScriptMovePath kQ408Path = {60, kQ408Away.points};
// The points are offsets that begin at zero, so each path in this scene is queued with this flag.
constexpr uint32_t kFromHere = 2;

constexpr int32_t kEv004CLineCount = 12;
// All five tables are indexed by the same line number, which also picks the clip, so a line added
// to one language has to be added to each of them.
const char* const kEv004CJapanese[kEv004CLineCount] = {"\007Lirra!",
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
const char* const kEv004CEnglish[kEv004CLineCount] = {"\007Lirra!",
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
const char* const kEv004CFrench[kEv004CLineCount] = {"\007Lirra !",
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
const char* const kEv004CSpanish[kEv004CLineCount] = {"\007Lirra!",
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
const char* const kEv004CGerman[kEv004CLineCount] = {"\007Lirra!",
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
constexpr Subtitles kEv004CSubtitles = {
    {kEv004CJapanese, kEv004CEnglish, kEv004CFrench, kEv004CSpanish, kEv004CGerman, nullptr},
    kEv004CLineCount};

// One row for each of the three lists. Kipo has none here because his actions use KipoTexList().
TEXNAME g_ev004CTextures[3][kTorvoEventArchiveTextures];
TEXLIST g_ev004CLirraList = {g_ev004CTextures[0], kTorvoEventArchiveTextures};
TEXLIST g_ev004CQ408List = {g_ev004CTextures[1], kTorvoEventArchiveTextures};
TEXLIST g_ev004CTorvoList = {g_ev004CTextures[2], kTorvoEventArchiveTextures};
// Ends with a null pair, the only mark of the table's length.
const EventTexlistEntry kEv004CTexlists[] = {{"LIRRA", &g_ev004CLirraList},
                                             {"Q408", &g_ev004CQ408List},
                                             {"TORVO", &g_ev004CTorvoList},
                                             {nullptr, nullptr}};

TaskHandle g_ev004CFade;

Task* Ev004CLirra() {
    return EV_GetCharacter(kEv004CCarried);
}
Task* Ev004CQ408() {
    return EV_GetCharacter(kEv004CQ408Slot);
}
ACTION* Ev004CLirraMotion(int32_t frames) {
    return GetEventActionOn(CharacterActionListEntry(kEv004CLirraId, kEv004CFigure), frames,
                            kEv004CVariant + frames);
}
// The added 32 sets these numbers apart from Lirra's: a 30-frame motion is 4894 for her and 4926
// for Q408.
ACTION* Q408Motion(int32_t frames) {
    return GetEventActionOn(CharacterActionListEntry(kEv004CQ408Id, kEv004CFigure), frames,
                            kEv004CVariant + 32 + frames);
}
// Takes one lip string, or null for none. Lines whose Japanese and English voices need different
// strings do not go through here but are written out with LipsFor.
void Ev004CSay(Task* who, int32_t n, const char* lips, int32_t frames) {
    SayLineFor(who, kEv004CSubtitles, kEv004CFirstVoice + n, n, lips, frames);
}

// Gathers the scene around one point: Q408 is created at Kipo's start and Lirra 4 units from it in
// x and 8 in z. Torvo alone stands well off to the side.
void Ev004COpening() {
    g_ev004CFade = TaskHandle{};
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_ResetCharacter(kKipo);
    LoadSEBank(kEv004CSEBankRow);
    EV_AllocSoundSlots(kEv004CSoundSlots);
    Task* kipo = KipoTask();
    Place(kipo, kEv004CKipoStart);
    EV_SetGroundMode(kipo, 1);
    Task* q408 = EV_CreateCharacter(kEv004CQ408Slot, Q408Main, kEv004CKipoStart.x, kEv004CKipoStart.y,
                                    kEv004CKipoStart.z, 0, 0, 0);
    SetAction(q408, CharacterActionListEntry(kEv004CQ408Id, kEv004CQ408Stand), &g_ev004CQ408List, 1.0f, kLoop,
              16);
    Task* torvo = EV_CreateCharacter(kEv004CTorvoAt, TorvoMain, kEv004CTorvoStart.x, kEv004CTorvoStart.y,
                                     kEv004CTorvoStart.z, 0, kEv004CTorvoStart.ay, 0);
    SetAction(torvo, TorvoMotion(15), &g_ev004CTorvoList, 1.0f, kLoop, 0);
    Task* lirra = EV_CreateCharacter(kEv004CCarried, LirraMain, kEv004CKipoStart.x + 4.0f, kEv004CKipoStart.y,
                                     kEv004CKipoStart.z + 8.0f, 0, 0, 0);
    SetAction(lirra, CharacterActionListEntry(kEv004CLirraId, kEv004CLirraHold), &g_ev004CLirraList, 1.0f,
              kLoop, 0);
    // Taken down by Ev004CTheTalk, and once more in the end phase.
    EV_CreateEffectCluster(kEv004CKipoStart.x, kEv004CKipoStart.y, kEv004CKipoStart.z, 4);
    SetBGM(kEv004CFortressTheme);
    EV_Wait(1);
}

// Q408 stays where he is while Lirra and Kipo move off along the deck, which opens the space
// between them and him for the talk.
void Q408PowersUp() {
    Task* kipo = KipoTask();
    Task* q408 = Ev004CQ408();
    Task* lirra = Ev004CLirra();
    CameraLook(kLinear, 0, kEv004CTalkView, q408->work->position);
    SetAction(q408, Q408Motion(60), &g_ev004CQ408List, 1.1f, kLoop, 0);
    EV_Wait(60);
    SetAction(q408, Q408Motion(60), &g_ev004CQ408List, 1.0f, kOnce, 16);
    EV_PlaySoundSlot(1, kEv004CPowerUp, 60);
    EV_Wait(30);
    // The same slot and sound again 30 frames later, halfway through the 60-frame motion.
    EV_PlaySoundSlot(1, kEv004CPowerUp, 60);
    EV_Wait(30);
    SetAction(q408, Q408Motion(30), &g_ev004CQ408List, 1.0f, kLoop, 0);
    EV_PlaySE(kEv004CStep, 0, 0, 0);
    // Lirra and Kipo set off together, but only Kipo's move is waited for.
    EV_MoveToPointEx(lirra, kLirraWalksTo.x, kLirraWalksTo.y, kLirraWalksTo.z, 1.0f, 0.0f);
    SetAction(kipo, KipoGameAction(kEv004CKipoRun), KipoTexList(), 2.5f, kLoop, 0);
    EV_MoveToPointEx(kipo, kKipoRunsTo.x, kKipoRunsTo.y, kKipoRunsTo.z, 1.5f, 0.0f);
    // The limit of 120 frames keeps the scene going even if Kipo does not reach his goal.
    WaitMoveAtMost(kipo, 120);
    SetAction(kipo, KipoMotion(30), KipoTexList(), 1.0f, kLoop, 0);
    EV_TurnBy(lirra, 0, 33280, 0);
    EV_LookAtEntity(lirra, kipo, 0.0f, 4.0f, 0.0f);
    // Played once for 25 frames and matched by the wait below, so the talk starts as it ends.
    SetAction(lirra, Ev004CLirraMotion(25), &g_ev004CLirraList, 1.0f, kOnce, 0);
    EV_Wait(25);
}

// Opens with the music of the deck and stops it after the first line; the rest is spoken without
// music until the blast starts the event theme.
void Ev004CTheTalk() {
    Task* kipo = KipoTask();
    Task* torvo = EV_GetCharacter(kEv004CTorvoAt);
    Task* lirra = Ev004CLirra();
    EV_DeleteEffectCluster();
    Ev004CSay(kipo, 0, nullptr, 40);
    StopBGM();
    Ev004CSay(kipo, 1, "FE", 60);
    SetAction(lirra, Ev004CLirraMotion(25), &g_ev004CLirraList, 1.0f, kOnce, 0);
    // Follows the 25-frame motion above by itself, so Lirra has a loop to stay in for the lines
    // below.
    EV_QueueAction(lirra, Ev004CLirraMotion(30), &g_ev004CLirraList, 1.2f, kLoop, 0);
    for (int32_t n = 2; n <= 4; ++n) {
        EV_StopMouth(lirra);
        EV_PlayVoice(kEv004CFirstVoice + n);
        LipsFor(kJapaneseVoices, lirra, "F");
        LipsFor(kEnglishVoices, lirra, "D");
        EV_ShowMsg(LineOf(kEv004CSubtitles, n));
        EV_Wait(60);
    }
    EV_StopMouth(lirra);
    EV_CameraAimEntity(kEased, 70, kipo, 0.0f, 7.0f, 0.0f, 0);
    // Brings Torvo about 47 units closer in x, while the camera is turning to Kipo, ready for his
    // part in the blast.
    EV_SetPosition(torvo, kEv004CTorvoNear.x, kEv004CTorvoNear.y, kEv004CTorvoNear.z);
    Ev004CSay(kipo, 5, nullptr, 70);
    SetAction(kipo, KipoGameAction(kKipoLook), KipoTexList(), 0.5f, kLoop, 24);
    // The aim point lies 55 units below Lirra's position, so Kipo looks steeply down and not into
    // her face.
    EV_LookAtEntity(kipo, lirra, 0.0f, -55.0f, 0.0f);
    Ev004CSay(lirra, 6, nullptr, 50);
    Ev004CSay(Ev004CQ408(), 7, nullptr, 50);
    EV_CameraAimOff();
}

// Sound, vibration and the new theme start together, then the camera shakes before anyone speaks.
void TheBlast() {
    Task* kipo = KipoTask();
    Task* torvo = EV_GetCharacter(kEv004CTorvoAt);
    Task* lirra = Ev004CLirra();
    Task* q408 = Ev004CQ408();
    EV_PlaySoundSlot(0, kBlast, kEv004CSlotLong);
    StartVibration(0, 10);
    SetBGM(kEv004CEventTheme);
    SetAction(q408, Q408Motion(30), &g_ev004CQ408List, 1.0f, kOnce, 4);
    SetAction(lirra, Ev004CLirraMotion(32), &g_ev004CLirraList, 1.0f, kOnce, 8);
    EV_SoundSlotVolume(0, -30, 0);
    // Follows directly on the call that sets -30 at once, so the sound drops to -70 over 21 frames
    // from there.
    EV_SoundSlotVolume(0, -70, 21);
    constexpr int32_t kShakes = 36;
    // 36 shakes of 3 frames make 108 frames. Each turn is given 5 frames but the next one starts
    // after 3, so the camera never comes to rest in between.
    for (int32_t i = 0; i < kShakes; ++i) {
        // Odd steps give a pitch from 2536 to 4535 and even steps one from 61623 to 63622, which
        // is negative modulo 65536: step 0 is -3913, step 1 is 4438. The sign changes each time,
        // so the view swings up and down. The multipliers only vary the size, and without random
        // numbers the shake is the same on each playing.
        const int32_t pitch = (i & 1) != 0 ? 4535 - (i * 97) % 2000 : 61623 + (i * 131) % 2000;
        EV_CameraTurn(kLinear, 5, pitch & 0xFFFF, 8926, 0);
        EV_Wait(3);
    }
    EV_CameraPerspective(kLinear, 15, 10012);
    Ev004CSay(kipo, 8, "FED", 40);
    EV_LookAtEntity(kipo, torvo, 0.0f, 4.0f, 0.0f);
    Place(lirra, kLirraAfter);
    SetAction(lirra, CharacterActionListEntry(kEv004CLirraId, kEv004CLirraHold), &g_ev004CLirraList, 1.0f,
              kLoop, 0);
    SetAction(torvo, TorvoMotion(15), &g_ev004CTorvoList, 1.2f, kLoop, 8);
    EV_StopMouth(torvo);
    EV_PlayVoice(kEv004CFirstVoice + 9);
    LipsFor(kJapaneseVoices, torvo, "FAEFD");
    LipsFor(kEnglishVoices, torvo, "FEF");
    EV_ShowMsg(LineOf(kEv004CSubtitles, 9));
    EV_Wait(70);
    EV_MoveToPointEx(torvo, kTorvoWalksTo.x, kTorvoWalksTo.y, kTorvoWalksTo.z, 0.8f, 4.0f);
    EV_StopMouth(lirra);
    EV_PlayVoice(kEv004CFirstVoice + 10);
    LipsFor(kJapaneseVoices, lirra, "E");
    LipsFor(kEnglishVoices, lirra, "EE");
    EV_ShowMsg(LineOf(kEv004CSubtitles, 10));
    EV_Wait(50);
    SetAction(torvo, TorvoMotion(8), &g_ev004CTorvoList, 1.0f, kOnce, 0);
    // Takes over when the short 8-frame motion has played once, and keeps Torvo moving through his
    // last line.
    EV_QueueAction(torvo, TorvoMotion(15), &g_ev004CTorvoList, 1.0f, kLoop, 0);
    Ev004CSay(torvo, 11, "FEDFE", 60);
    EV_StopMouth(torvo);
    EV_MsgClose();
}

// Cuts from the run to prepared take-off poses, sends Kipo along his paths and attaches Lirra once
// both flying motions are running. The fade covers the moment she is let go.
void Ev004CTheDeparture() {
    Task* kipo = KipoTask();
    Task* torvo = EV_GetCharacter(kEv004CTorvoAt);
    Task* lirra = Ev004CLirra();
    Task* q408 = Ev004CQ408();
    EV_LookAtEntity(kipo, lirra, 0.0f, 4.0f, 0.0f);
    EV_LookAtEntity(torvo, kipo, 0.0f, 4.0f, 0.0f);
    EV_SetAngle(lirra, 0, 31198, 0);
    SetAction(torvo, TorvoGameAction(kEv004CTorvoRun), &g_ev004CTorvoList, 1.7f, kLoop, 0);
    EV_MoveToPointEx(torvo, kTorvoRunsOff.x, kTorvoRunsOff.y, kTorvoRunsOff.z, 1.6f, 0.0f);
    SetAction(kipo, KipoGameAction(kKipoFly), KipoTexList(), 1.3f, kLoop, 0);
    EV_MoveToPointEx(kipo, kKipoToLirra.x, kKipoToLirra.y, kKipoToLirra.z, 1.3f, 0.0f);
    EV_Wait(40);
    EV_LookOff(kipo);
    EV_LookOff(torvo);
    // The runs above are shown for 40 frames and not waited out; the take-off starts from fixed
    // poses, so it does not depend on how far the runners got.
    Place(kipo, kKipoTakesOff);
    Place(lirra, kLirraTakenFrom);
    EV_CameraAimEntity(kLinear, 0, kipo, 0.0f, 5.0f, 0.0f, 0);
    // Kipo and Q408 are released from the ground before they are given paths that leave it.
    EV_SetGroundMode(kipo, 0);
    EV_SetGroundMode(q408, 0);
    const VECTOR q = q408->work->position;
    EV_CreateSmokeRing(q.x, q.y, q.z);
    // The carry holds the two only a few units apart, so collision is turned off for both before
    // the flight. The end phase turns it on again.
    EV_DisableCollision(kipo);
    EV_DisableCollision(lirra);
    EV_QueuePath(kipo, &kEv004CLiftPath, 0.6f, kFromHere);
    // Queued behind the lift: first 20 units up, then 120 up and 600 out towards smaller z.
    EV_QueuePath(kipo, &kAwayPath, 2.0f, kFromHere);
    EV_Wait(40);
    // Both actions are 32 frames long, loop at speed 1 and are set in the same frame, so the
    // bodies stay in step with each other.
    SetAction(kipo, GetLirraStoryAction(StoryOwnerKipoFlying, 32, kEv004CVariant), KipoTexList(), 1.0f, kLoop,
              0);
    SetAction(lirra, Ev004CLirraMotion(32), &g_ev004CLirraList, 1.0f, kLoop, 0);
    EV_Wait(6);
    // Starts 46 frames after the paths were queued and 6 after the carrying poses were set. From
    // here the carry task decides where Lirra is.
    ev004C_CarryStart();
    EV_CameraAimOff();
    CameraLook(kLinear, 0, kEv004CFlightView, kipo->work->position);
    EV_CameraFollow(kipo);
    SetAction(q408, CharacterActionListEntry(kEv004CQ408Id, kQ408Off), &g_ev004CQ408List, 1.0f, kLoop, 16);
    EV_SmokeRingSetMode(1);
    EV_QueuePath(q408, &kQ408Path, 0.7f, kFromHere);
    EV_Wait(35);
    EV_SmokeRingSetMode(0);
    EV_CameraPerspective(kLinear, 0, 14382);
    // Q408 is removed after 35 frames of his own path, while the camera is following Kipo.
    EV_DeleteCharacter(kEv004CQ408Slot);
    EV_StopSoundSlot(0);
    EV_Wait(140);
    // A step of 1/60 adds up to 1 after 60 frames, the length of the wait below, so the picture is
    // black before Lirra is released.
    Keep(&g_ev004CFade, EV_CreateFade(1.0f / 60.0f, 0.1f, 0.0f, 0.0f, 0.0f));
    EV_Wait(60);
    ev004C_CarryEnd();
}

// Returns Kipo to a playable state first and clears the stage after that, without relying on how
// far the play phase came.
void Ev004CEnd() {
    EV_CameraEnd();
    EV_ControlOn();
    // Needed again in case the play phase stopped during the flight; otherwise the task would go
    // on running after the scene.
    ev004C_CarryEnd();
    Task* kipo = KipoTask();
    EV_EnableCollision(kipo);
    EV_EnableCollision(Ev004CLirra());
    // Has to come before Kipo is placed, because a path still queued would carry him away from the
    // pose set below.
    EV_ClearPaths(kipo);
    EV_ClearPaths(Ev004CLirra());
    EV_ClearPaths(Ev004CQ408());
    Place(kipo, kEv004CKipoStart);
    EV_ResetCharacter(kKipo);
    EV_DeleteCharacter(kEv004CCarried);
    EV_DeleteCharacter(kEv004CTorvoAt);
    EV_DeleteCharacter(kEv004CQ408Slot);
    EV_DeleteSmokeRing();
    EV_DeleteEffectCluster();
    // Dropped only after Kipo stands in place and the cast is gone, so the black picture hides the
    // change.
    Drop(&g_ev004CFade);
    EV_FreeSoundSlots();
}

} // namespace

// Each step returns only when its waits are over, so the order of calls is the order of the scene.
// The end phase arrives as a separate call, and other phase values are ignored.
void ev004C_main(int32_t phase) {
    if (phase == kEventPhasePlay) {
        Ev004COpening();
        Q408PowersUp();
        Ev004CTheTalk();
        TheBlast();
        Ev004CTheDeparture();
    } else if (phase == kEventPhaseEnd) {
        Ev004CEnd();
    }
}

// The extern declaration gives the const header external linkage, without which it would be
// visible in this source file alone.
extern const EventHeader Event004CHeader;
const EventHeader Event004CHeader = {ev004C_main, kEv004CTexlists};
