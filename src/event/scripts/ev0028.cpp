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
// Slot and character numbers cross over: Brudo sits in slot 2 as character 3, Kipo in slot 3 as
// character 2. EV_GetCharacter and EV_DeleteCharacter take the slot, the action and texture
// lookups the character.
constexpr int32_t kEv0028BrudoSlot = 2, kEv0028KipoSlot = 3;
constexpr int32_t kEv0028Kipo = 2, kEv0028Brudo = 3;
constexpr int32_t kBrudoPort = 2;
constexpr int32_t kRivalTheme = 92;
constexpr int32_t kEv0028TorvoStand = 1, kEv0028TorvoRun = 4;
constexpr int32_t kEv0028KipoRun = 47, kEv0028KipoStand = 79;
constexpr int32_t kEv0028BrudoStand = 82;
// Torvo's labels 20 to 24 reach 9890 to 9894, across Brudo's 9891 to 9893, so a number alone does
// not tell whose motion it is.
constexpr int32_t kEv0028TorvoVariant = 9870, kEv0028KipoVariant = 9880, kEv0028BrudoVariant = 9890;
constexpr int32_t kStartWait = 8;
constexpr float kEv0028KipoBehind = 30.0f, kEv0028KnockBack = 25.0f;

constexpr Pose kEv0028TorvoStart = {-20.0f, 80.0f, 160.0f, 0, -39936, 0};
constexpr Pose kEv0028TorvoResume = {28.0f, 80.0f, 220.0f, 0, -39936, 0};
constexpr Pose kEv0028BrudoStart = {60.0f, 80.0f, 260.0f, 0, 0x6000, 0};
constexpr Pose kEv0028BrudoFacing = {55.0f, 80.0f, 255.0f, 0, 0x6000, 0};
constexpr VECTOR kEv0028TorvoTo = {20.0f, 80.0f, 210.0f};
constexpr VECTOR kEv0028KipoTo = {10.0f, 80.0f, 225.0f};
constexpr int32_t kEv0028TorvoTurned = 0xA000, kEv0028KipoTurned = 0xA000, kEv0028TorvoFaces = 0x9C00;
// Poses 1, 2, 4 and 6 have zero angles and are used by CameraMoveTo alone. Give them real angles
// before passing them to CameraGo or CameraCut, which turn the camera as well.
constexpr Pose kEv0028Camera[] = {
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
struct Ev0028Attack {
    EventPadEntry entries[kAttackEntries];
    constexpr Ev0028Attack() : entries{} {
        for (int32_t i = 0; i < kAttackEntries; ++i) {
            // Held for entries 2 to 9, 16 to 23 and 32 to 43, that is 8, 8 and 12 entries. The
            // gaps make them separate presses, and the five empty entries at the end leave the
            // button released.
            const bool held = (i >= 2 && i < 10) || (i >= 16 && i < 24) || (i >= 32 && i < 44);
            entries[i] = EventPadEntry{static_cast<uint8_t>(held ? 2 : 0), 0, 0};
        }
    }
};
constexpr Ev0028Attack kEv0028Attack;
constexpr EventPadRecord kEv0028AttackRecord = {kEv0028Attack.entries, kAttackEntries};

// Subtitles.
const char* const kEv0028Japanese[] = {"\007Yo, Brudo!", "\007Nani suru nda yo, Brudo!", "\007Damare.",
                                       "\007Omae no houseki wo watase!", "\007Yanda ne!"};
const char* const kEv0028English[] = {"\007Hey, Brudo!", "\007What's the big idea, Brudo?", "\007Quiet.",
                                      "\007Hand over your gems!", "\007No way!"};
const char* const kEv0028French[] = {"\007Salut, Brudo !", "\007Qu'est-ce qui te prend, Brudo ?",
                                     "\007Silence.", "\007Donne-moi tes gemmes !", "\007Jamais !"};
// Octal escapes stop after three digits, so the text can follow at once. A hex escape would run on
// into letters such as the D and a of "Dame".
const char* const kEv0028Spanish[] = {"\007Eh, Brudo!", "\007Que te pasa, Brudo?", "\007Calla.",
                                      "\007Dame tus gemas!", "\007Ni hablar!"};
const char* const kEv0028German[] = {"\007He, Brudo!", "\007Was soll das, Brudo?", "\007Ruhe.",
                                     "\007Gib mir deine Steine!", "\007Niemals!"};
const EventSubtitleTable kEv0028Subtitles = {
    {kEv0028Japanese, kEv0028English, kEv0028French, kEv0028Spanish, kEv0028German, nullptr}, 5};

TEXNAME g_ev0028KipoTextures[kTorvoEventArchiveTextures];
TEXNAME g_ev0028BrudoTextures[kTorvoEventArchiveTextures];
TEXLIST g_ev0028KipoList = {g_ev0028KipoTextures, kTorvoEventArchiveTextures};
TEXLIST g_ev0028BrudoList = {g_ev0028BrudoTextures, kTorvoEventArchiveTextures};
const EventTexlistEntry kEv0028Texlists[] = {
    {"KIPO", &g_ev0028KipoList}, {"BRUDO", &g_ev0028BrudoList}, {nullptr, nullptr}};

void Ev0028Line(int32_t n) {
    EV_ShowMsg(EV_SubtitleLine(&kEv0028Subtitles, n));
}
Task* Ev0028Brudo() {
    return EV_GetCharacter(kEv0028BrudoSlot);
}
Task* Ev0028Kipo() {
    return EV_GetCharacter(kEv0028KipoSlot);
}
ACTION* Ev0028T(int32_t label, int32_t frames) {
    return GetTorvoEventAction(frames, kEv0028TorvoVariant + label);
}
ACTION* Br(int32_t label) {
    return GetCharacterEventAction(kEv0028Brudo, 30, kEv0028BrudoVariant + label);
}
void Ev0028SetBrudo(ACTION* action, float speed, uint32_t mode, int32_t link) {
    SetAction(Ev0028Brudo(), action, GetCharacterTexList(kEv0028Brudo), speed, mode, link);
}
void QueueBrudo(ACTION* action, float speed, uint32_t mode, int32_t link) {
    EV_QueueAction(Ev0028Brudo(), action, GetCharacterTexList(kEv0028Brudo), speed, mode, link);
}
void Ev0028SetKipo(ACTION* action, float speed, uint32_t mode, int32_t link) {
    SetAction(Ev0028Kipo(), action, GetCharacterTexList(kEv0028Kipo), speed, mode, link);
}
// Switches Torvo and Brudo together and leaves Kipo's collision as it is. It is off from the end
// of the run-up until TheDefiance.
void Collisions(bool on) {
    for (Task* who : {TorvoTask(), Ev0028Brudo()}) {
        if (on)
            EV_EnableCollision(who);
        else
            EV_DisableCollision(who);
    }
}

void Ev0028TheMeeting() {
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_Wait(kStartWait);
    LoadSEBank(kBrudoBankRow);
    LoadSEBank(GetVoiceLanguage() == kJapaneseVoices ? kJapaneseVoiceRow : kOtherVoiceRow);
    EV_ResetCharacter(kTorvo);
    Task* torvo = TorvoTask();
    Place(torvo, kEv0028TorvoStart);
    EV_CreateCharacter(kEv0028BrudoSlot, BrudoMain, kEv0028BrudoStart.x, kEv0028BrudoStart.y,
                       kEv0028BrudoStart.z, kEv0028BrudoStart.ax, kEv0028BrudoStart.ay, kEv0028BrudoStart.az);
    EV_Wait(1);
    EV_CreateCharacter(kEv0028KipoSlot, KipoMain, kEv0028TorvoStart.x, kEv0028TorvoStart.y,
                       kEv0028TorvoStart.z + kEv0028KipoBehind, kEv0028TorvoStart.ax, kEv0028TorvoStart.ay,
                       kEv0028TorvoStart.az);
    // A frame has passed since Torvo was placed and Brudo created, in which their own code can
    // have moved them, so both are set on their marks again.
    Place(torvo, kEv0028TorvoStart);
    Place(Ev0028Brudo(), kEv0028BrudoStart);
    SetAction(torvo, TorvoAction(kEv0028TorvoRun), TorvoTexList(), 2.5f, kLoop, 0);
    Ev0028SetBrudo(CharacterActionListEntry(kEv0028Brudo, kEv0028BrudoStand), 1.0f, kLoop, 0);
    EV_Wait(1);
    Task* kipo = Ev0028Kipo();
    Ev0028SetKipo(CharacterActionListEntry(kEv0028Kipo, kEv0028KipoRun), 2.5f, kLoop, 0);
    SetBGM(kRivalTheme);

    EV_CameraPerspective(kLinear, 1, 9102);
    CameraCut(kLinear, kEv0028Camera[0]);
    EV_MoveToPointEx(torvo, kEv0028TorvoTo.x, kEv0028TorvoTo.y, kEv0028TorvoTo.z, 1.75f, 0.06f);
    EV_MoveToPointEx(kipo, kEv0028KipoTo.x, kEv0028KipoTo.y, kEv0028KipoTo.z, 1.75f, 0.06f);
    CameraMoveTo(kLinear, 110, kEv0028Camera[1]);
    EV_Wait(110);
    // Just 13 + 20 = 33 of the 120 frames are used before CameraGo heads for pose 3; the long time
    // makes this a slow drift.
    CameraMoveTo(kLinear, 120, kEv0028Camera[2]);
    EV_Wait(13);

    SetAction(torvo, TorvoAction(kEv0028TorvoStand), TorvoTexList(), 1.0f, kLoop, 0);
    Ev0028SetKipo(CharacterActionListEntry(kEv0028Kipo, kEv0028KipoStand), 1.0f, kLoop, 0);
    EV_SetAngle(torvo, 0, kEv0028TorvoTurned, 0);
    EV_SetAngle(kipo, 0, kEv0028KipoTurned, 0);
    EV_Wait(20);
    CameraGo(kLinear, 20, kEv0028Camera[3]);
    EV_Wait(20);

    Collisions(false);
    CameraMoveTo(kLinear, 120, kEv0028Camera[4]);
    EV_Wait(20);
    CameraCut(kEased, kEv0028Camera[5]);
    CameraMoveTo(kLinear, 60, kEv0028Camera[6]);
    EV_Wait(60);

    EV_CameraPerspective(kLinear, 45, 10923);
    EV_PlayVoice(604);
    Ev0028Line(0);
    EV_Wait(45);
    EV_MsgClose();
}

void Ev0028TheAttack() {
    Task* torvo = TorvoTask();
    Task* brudo = Ev0028Brudo();
    Task* kipo = Ev0028Kipo();
    EV_CameraAimEntity(kLinear, 45, brudo, 0.0f, 6.0f, 0.0f, 0);
    CameraMoveTo(kEased, 45, kEv0028Camera[7]);
    Ev0028SetKipo(GetCharacterEventAction(kEv0028Kipo, 30, kEv0028KipoVariant + 3), 1.0f, kLoop, 0);
    EV_LookAtEntity(kipo, brudo, 0.0f, 6.0f, 0.0f);
    EV_CameraPerspective(kLinear, 1, 10923);
    // Wherever the run ended, this puts Torvo exactly on kEv0028TorvoTo, the spot from which the
    // knock-back below then starts.
    Place(torvo, {kEv0028TorvoTo.x, kEv0028TorvoTo.y, kEv0028TorvoTo.z, 0, kEv0028TorvoTurned, 0});
    Place(brudo, kEv0028BrudoFacing);
    SetAction(torvo, TorvoAction(kEv0028TorvoStand), TorvoTexList(), 2.5f, kLoop, 0);
    Ev0028SetBrudo(CharacterActionListEntry(kEv0028Brudo, kEv0028BrudoStand), 1.0f, kLoop, 0);
    EV_Wait(1);

    EV_CameraAimOff();
    CameraMoveTo(kLinear, 0, kEv0028Camera[7]);
    EV_CameraAimEntity(kLinear, 0, brudo, 0.0f, 6.0f, 0.0f, 0);
    // Queued actions have to go before the record starts: from here Brudo's own player code moves
    // him, on the input at port 2.
    EV_ClearActions(brudo);
    EV_PlayPadRecord(kBrudoPort, &kEv0028AttackRecord);
    EV_Wait(20);

    QueueTorvoAction(Ev0028T(20, 40), 1.0f, kOnce, 0);
    QueueTorvoAction(Ev0028T(21, 15), 1.0f, kLoop, 0);
    // Read once, as both ends of the move are worked out from it. From x 20, z 210 Torvo goes to x
    // -5, z 185 with his height of 80 unchanged, and the 40 frames are over within the 10 + 50
    // waited below.
    const VECTOR at = PositionOf(torvo);
    EV_MoveEntity(torvo, at.x, at.y, at.z, at.x - kEv0028KnockBack, at.y, at.z - kEv0028KnockBack, 40);
    EV_Wait(10);
    EV_CameraAimOff();
    EV_CameraAimEntity(kLinear, 30, torvo, 0.0f, 6.0f, 0.0f, 0);
    EV_Wait(50);
    EV_CameraAimOff();

    CameraCut(kLinear, kEv0028Camera[8]);
    // The recorded attack has let Brudo move by himself, so he is set back on his mark for the
    // dialogue shots.
    Place(brudo, kEv0028BrudoFacing);
    EV_SetAngle(kipo, 0, kEv0028KipoTurned + 0x1000, 0);
    QueueBrudo(Br(1), 1.0f, kLoop, 0);
    EV_Wait(15);
    EV_StopMouth(torvo);
    EV_SetMouthText(torvo, "F");
    EV_PlayVoice(605);
    EV_Wait(15);
    Ev0028Line(1);
    CameraGo(kLinear, 60, kEv0028Camera[9]);
    QueueTorvoAction(Ev0028T(22, 60), 1.0f, kOnce, 0);
    // Has to come before the two actions queued below, since the last of them loops and would not
    // finish by itself. The limit kLongestActions ends the wait if Torvo's action does not.
    WaitActionsAtMost(torvo, kLongestActions);
    EV_SetAngle(torvo, 0, kEv0028TorvoFaces, 0);
    QueueTorvoAction(Ev0028T(23, 8), 1.0f, kOnce, 0);
    QueueTorvoAction(Ev0028T(24, 15), 0.5f, kLoop, 4);

    EV_StopMouth(brudo);
    EV_SetMouthText(brudo, "F");
    EV_PlayVoice(606);
    Ev0028Line(2);
    EV_Wait(25);
    EV_MsgClose();
    EV_StopMouth(torvo);
    EV_Wait(5);
}

void TheDefiance() {
    Task* torvo = TorvoTask();
    Task* brudo = Ev0028Brudo();
    Collisions(true);
    QueueBrudo(Br(2), 1.0f, kOnce, 2);
    QueueBrudo(Br(3), 1.0f, kLoop, 0);
    QueueTorvoAction(Ev0028T(6, 15), 0.5f, kLoop, 16);
    EV_SetMouthText(brudo, "CDE");
    EV_PlayVoice(607);
    Ev0028Line(3);
    EV_Wait(70);
    EV_MsgClose();
    EV_StopMouth(brudo);

    CameraCut(kLinear, kEv0028Camera[10]);
    CameraGo(kLinear, 160, kEv0028Camera[11]);
    Ev0028Line(4);
    EV_StopMouth(torvo);
    EV_SetMouthText(torvo, "F");
    EV_Wait(10);
    EV_PlayVoice(608);
    EV_Wait(30);
    // From here the lips are timed by voice language, counted from the start of voice 608. Both
    // sets begin at frame 30. Japanese lips stop at 30 + 20 + 12 = 62; English ones are restarted
    // at 50 and stop at 62 + 17 = 79.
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

// Repeats the sound stop and the collision switch of TheDefiance, so that both are in order even
// when play did not get that far. Movers are stopped before Torvo is placed, or a leftover move
// could drag him off the resume pose.
void Ev0028End() {
    StopAllSE();
    EV_Wait(kStartWait);
    EV_StopMovers();
    // Looks Brudo up by his slot, so it has to run before EV_DeleteCharacter empties that slot.
    Collisions(true);
    Place(TorvoTask(), kEv0028TorvoResume);
    EV_ResetCharacter(kTorvo);
    EV_DeleteCharacter(kEv0028BrudoSlot);
    EV_DeleteCharacter(kEv0028KipoSlot);
    EV_CameraEnd();
    // Undoes the EV_ControlOff of Ev0028TheMeeting, last of all, so the player gets Torvo back
    // once the other two are gone and the event camera has ended.
    EV_ControlOn();
}

// The three parts depend on their order: the later two look up the characters that
// Ev0028TheMeeting creates. A phase other than play or end does nothing.
void ev0028_Main(int32_t phase) {
    if (phase == kEventPhasePlay) {
        Ev0028TheMeeting();
        Ev0028TheAttack();
        TheDefiance();
    } else if (phase == kEventPhaseEnd) {
        Ev0028End();
    }
}

} // namespace

extern const EventHeader Event0028Header;
const EventHeader Event0028Header = {ev0028_Main, kEv0028Texlists};
