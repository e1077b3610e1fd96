// Event 0x012 in the city's area 1: Lirra runs up to Torvo with a small bird in her arms, hugs him and asks
// him to protect the bird, against his protest. No position is set for the game that follows.
#include "event/event.h"

#include "characters/players.h"
#include "content/torvoeventart.h"
#include "event/eventmover.h"
#include "event/eventspecialactors.h"
#include "event/scripts/torvoscenes.h"
#include "sebank.h"
#include "soundqueue.h"

using namespace torvoscenes;

namespace {

constexpr int32_t kEv0012SEBankRow = 79;
// The slot addresses her task, while kEv0012Lirra selects her actions and textures; the two
// numbers are independent.
constexpr int32_t kEv0012LirraSlot = 2;
constexpr int32_t kEv0012Lirra = 1;
constexpr int32_t kEv0012LirraTheme = 6;
constexpr int32_t kEv0012TorvoStand = 1, kEv0012TorvoShrug = 122;
constexpr int32_t kEv0012LirraRun = 44, kLirraHug = 56, kEv0012LirraHold = 69, kLirraBeg = 70;
constexpr int32_t kEv0012LirraFigure = 0; // the entry whose figure her event actions pose
// The bases lie only 10 apart, so the ranges overlap: a 40-frame action for Torvo would get 9450,
// the number of Lirra's 30-frame one. The counts used here (15, 32 and 60 for him, 30 for her)
// give 9425, 9442, 9470 and 9450, all different.
constexpr int32_t kEv0012TorvoVariant = 9410, kEv0012LirraVariant = 9420;
constexpr int32_t kNotice = 1333, kChirp = 1325;
constexpr int32_t kEv0012SoundVolume = 127;
// Torvo is pushed back by 20 steps of 0.2 and a last one of 1.2, 5.2 units in all: from z 1450 to
// 1444.8.
constexpr float kPushStep = 0.2f, kPushLast = 1.2f;
constexpr int32_t kPushFrames = 20;
constexpr int32_t kBirdTilt = 0x200;

constexpr Pose kEv0012TorvoStart = {-450.0f, 0.0f, 1450.0f, 0, 0x8000, 0};
constexpr Pose kEv0012LirraStart = {-450.0f, 0.0f, 1520.0f, 0, 0x8000, 0};
constexpr Pose kLirraBehind = {-450.0f, 0.0f, 1500.0f, 0, 0x8000, 0};
constexpr VECTOR kLirraRunTo = {-450.0f, 0.0f, 1466.0f};
constexpr Pose kEv0012TorvoFacing = {-450.0f, 0.0f, 1450.0f, 0, 0x0000, 0};
constexpr Pose kLirraNear = {-450.0f, 0.0f, 1472.0f, 0, 0x8000, 0};
constexpr VECTOR kLirraMeet = {-450.0f, 0.0f, 1458.0f};
constexpr VECTOR kLirraCloser = {-450.0f, 0.0f, 1455.0f};
// Both are 0x0800 past the straight facings 0x8000 and 0x0000, so the two still stand exactly half
// a turn apart, face to face.
constexpr int32_t kEv0012LirraTurned = 0x8800, kEv0012TorvoTurned = 0x0800;
// This and the other offsets given to Ev0012BirdBy are added along the world's axes and do not
// turn with Lirra; a change to her facing calls for new offsets.
constexpr VECTOR kEv0012BirdOnLirra = {4.8f, 2.5f, 0.4f};
constexpr VECTOR kEv0012BirdHeld = {4.8f, 2.5f, 2.4f};
constexpr VECTOR kBirdToTorvo = {-450.0f, 5.0f, 1455.0f};
constexpr VECTOR kBirdHugged = {4.5f, 8.0f, 0.2f};
constexpr VECTOR kBirdInArms = {0.0f, 1.0f, -0.6f};
constexpr VECTOR kBirdShown = {0.2f, 1.0f, -0.6f};
// The same point as kBirdToTorvo, five units above the spot where Lirra's last step ends.
constexpr VECTOR kNoticeAt = {-450.0f, 5.0f, 1455.0f};
// Of entry 8 only the angles are used, as the second leg of a turn; the camera's position stays
// with entry 7 in that shot.
constexpr Pose kEv0012Camera[] = {
    {-430.0f, 12.0f, 1420.0f, 0xF948, 0x680B, 0}, // 0 Torvo
    {-425.0f, 10.0f, 1430.0f, 0xFC8E, 0x693E, 0}, // 1 Lirra calls
    {-420.0f, 10.0f, 1440.0f, 0xFC84, 0x69FB, 0}, // 2 she runs up
    {-470.0f, 8.0f, 1440.0f, 0xFCFA, 0xA224, 0},  // 3 she reaches him
    {-435.0f, 8.0f, 1445.0f, 0xFBE9, 0x5D18, 0},  // 4 the hug
    {-440.0f, 9.0f, 1440.0f, 0xFA1B, 0x6B57, 0},  // 5
    {-465.0f, 8.0f, 1465.0f, 0xFB1A, 0xD1CA, 0},  // 6 the bird
    {-468.0f, 8.0f, 1462.0f, 0xFB99, 0xC8E9, 0},  // 7
    {-466.0f, 8.0f, 1463.0f, 0xFB77, 0xD2E4, 0},  // 8
    {-440.0f, 7.0f, 1462.0f, 0xFC3A, 0x307F, 0},  // 9 Torvo refuses
    {-442.0f, 7.0f, 1466.0f, 0xFC68, 0x2000, 0},  // 10
    {-430.0f, 10.0f, 1470.0f, 0xF914, 0x29FB, 0}, // 11 Lirra insists
    {-426.0f, 11.0f, 1475.0f, 0xF924, 0x26E4, 0}, // 12
};

// Subtitles.
const char* const kEv0012Japanese[] = {"\007Torvo-kuuun!",
                                       "\007Yatto mitsuketa!",
                                       "\007L-L-Lirra...!",
                                       "\007Mou! Doushite nigeru no yo!",
                                       "\007Kono ko, nakama to hagurete",
                                       "\007Torvo-kun, kono ko wo mamotte ageteyo!",
                                       "\007Jouudan janai!",
                                       "\007Atashi mo issho ni iku kara ne!"};
// Eight lines go with seven voice clips: 4 and 5 are two halves of one sentence and are shown in
// turn while clip 501 plays.
const char* const kEv0012English[] = {"\007Torvooo!",
                                      "\007Found you at last!",
                                      "\007L-L-Lirra...!",
                                      "\007Hey! Why do you always run away?",
                                      "\007This little one lost its friends,",
                                      "\007so you have to protect it, Torvo!",
                                      "\007No way!",
                                      "\007I'm coming with you, then!"};
const char* const kEv0012French[] = {"\007Torvooo !",
                                     "\007Enfin je te trouve !",
                                     "\007L-L-Lirra... !",
                                     "\007He ! Pourquoi tu te sauves toujours ?",
                                     "\007Ce petit a perdu ses amis,",
                                     "\007alors tu dois le proteger, Torvo !",
                                     "\007Pas question !",
                                     "\007Alors je viens avec toi !"};
const char* const kEv0012Spanish[] = {"\007Torvooo!",
                                      "\007Por fin te encuentro!",
                                      "\007L-L-Lirra...!",
                                      "\007Oye! Por que siempre huyes?",
                                      "\007Este pequeno perdio a sus amigos,",
                                      "\007asi que tienes que protegerlo, Torvo!",
                                      "\007Ni hablar!",
                                      "\007Entonces voy contigo!"};
const char* const kEv0012German[] = {"\007Torvooo!",
                                     "\007Endlich hab ich dich!",
                                     "\007L-L-Lirra...!",
                                     "\007He! Warum laeufst du immer weg?",
                                     "\007Der Kleine hat seine Freunde verloren,",
                                     "\007also musst du ihn beschuetzen, Torvo!",
                                     "\007Kommt nicht in Frage!",
                                     "\007Dann komme ich eben mit!"};
// The 8 is the length of each of the five arrays. Ev0012Line indexes them by position, so a line
// added to one language alone would shift that language against the voices.
const EventSubtitleTable kEv0012Subtitles = {
    {kEv0012Japanese, kEv0012English, kEv0012French, kEv0012Spanish, kEv0012German, nullptr}, 8};

// Storage for the archives named in kEv0012Texlists. Each buffer and its list's count come from
// the same constant, so they cannot drift apart when it changes.
TEXNAME g_wing1Textures[kTorvoEventArchiveTextures];
TEXNAME g_wing2Textures[kTorvoEventArchiveTextures];
TEXNAME g_ev0012LirraTextures[kTorvoEventArchiveTextures];
TEXLIST g_wing1List = {g_wing1Textures, kTorvoEventArchiveTextures};
TEXLIST g_wing2List = {g_wing2Textures, kTorvoEventArchiveTextures};
TEXLIST g_ev0012LirraList = {g_ev0012LirraTextures, kTorvoEventArchiveTextures};
// Pairs an archive name with the list that receives it; the null pair marks the end and has to
// stay last. The bird's 30-frame action is drawn with the VER2_WING list and its 32-frame action
// with VER1_WING.
const EventTexlistEntry kEv0012Texlists[] = {{"VER1_WING", &g_wing1List},
                                             {"VER2_WING", &g_wing2List},
                                             {"LIRRA", &g_ev0012LirraList},
                                             {nullptr, nullptr}};

// Slot variables.
TaskHandle g_ev0012Bird;

void Ev0012Line(int32_t n) {
    EV_ShowMsg(EV_SubtitleLine(&kEv0012Subtitles, n));
}
// Looks her up by slot at each call, so it is of use only after Ev0012Arrival has created her.
Task* Ev0012Lirra() {
    return EV_GetCharacter(kEv0012LirraSlot);
}
// Resolves the handle anew at each call instead of keeping a pointer, and finds the bird only
// between its creation in Ev0012Arrival and EV_FreeObject in Ev0012End.
Task* Ev0012Bird() {
    return EV_ObjectOf(&g_ev0012Bird);
}
TEXLIST* Ev0012LirraTexList() {
    return GetCharacterTexList(kEv0012Lirra);
}
ACTION* LirraAction(int32_t entry) {
    return CharacterActionListEntry(kEv0012Lirra, entry);
}
// Unlike Torvo's helper this one has to supply the figure to pose, which it takes from entry 0 of
// her action list.
ACTION* Ev0012LirraEvent(int32_t frames) {
    return GetEventActionOn(LirraAction(kEv0012LirraFigure), frames, kEv0012LirraVariant + frames);
}
ACTION* Ev0012TorvoEvent(int32_t frames) {
    return GetTorvoEventAction(frames, kEv0012TorvoVariant + frames);
}
// The bird at Lirra's position plus the offset.
void Ev0012BirdBy(const VECTOR& offset) {
    // Her position is read once, at the call. The bird does not follow her afterwards; that takes
    // EV_CarryEntity.
    const VECTOR at = PositionOf(Ev0012Lirra());
    EV_SetPosition(Ev0012Bird(), at.x + offset.x, at.y + offset.y, at.z + offset.z);
}
// The two recordings need different mouth movements, so both texts are passed on, each tagged with
// its voice language. The matching LipsOffFor calls can then end each one at its own time.
void Ev0012LipsByVoice(Task* who, const char* japanese, const char* english) {
    LipsFor(kJapaneseVoices, who, japanese);
    LipsFor(kEnglishVoices, who, english);
}

// Sets up the cast, plays the run and returns once Lirra has reached Torvo. Hug and TheBird rely
// on the characters, the bird and the music started here.
void Ev0012Arrival() {
    // Empties the handle first, so that one left from an earlier run is not taken for this run's
    // bird.
    g_ev0012Bird = {};
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_Wait(1);
    EV_ResetCharacter(kTorvo);
    EV_CreateCharacter(kEv0012LirraSlot, LirraMain, kEv0012LirraStart.x, kEv0012LirraStart.y,
                       kEv0012LirraStart.z, kEv0012LirraStart.ax, kEv0012LirraStart.ay, kEv0012LirraStart.az);
    // A frame passes between creating Lirra and fetching her task from the slot.
    EV_Wait(1);

    Task* torvo = TorvoTask();
    Task* lirra = Ev0012Lirra();
    Place(torvo, kEv0012TorvoStart);
    Place(lirra, kEv0012LirraStart);
    // The bird is made by a creator function instead of plain EV_CreateObject. Its first place and
    // tilt last one frame: below it is set to kEv0012BirdHeld, 2 units further along z, with her
    // untilted angles.
    EV_CreateObjectFunc(&g_ev0012Bird, EV_CreateWeldActorA, kEv0012LirraStart.x + kEv0012BirdOnLirra.x,
                        kEv0012LirraStart.y + kEv0012BirdOnLirra.y,
                        kEv0012LirraStart.z + kEv0012BirdOnLirra.z, kEv0012LirraStart.ax,
                        kEv0012LirraStart.ay, kEv0012LirraStart.az + kBirdTilt);
    EV_Wait(1);

    Task* bird = Ev0012Bird();
    EV_SetGroundMode(bird, 0);
    EV_QueueAction(bird, GetBirdAction(30), &g_wing2List, 0.8f, kLoop, 0);
    Ev0012BirdBy(kEv0012BirdHeld);
    EV_SetAngle(bird, kEv0012LirraStart.ax, kEv0012LirraStart.ay, kEv0012LirraStart.az);
    EV_ClearActions(torvo);
    Place(torvo, kEv0012TorvoStart);
    CameraCut(kEased, kEv0012Camera[0]);
    CameraGo(kEased, 50, kEv0012Camera[1]);
    EV_QueueAction(torvo, TorvoAction(kEv0012TorvoStand), TorvoTexList(), 1.0f, kLoop, 8);
    EV_Wait(20);

    EV_PlayVoice(497);
    Ev0012Line(0);
    // She starts the visible run from z 1500, 20 units nearer than where she was created.
    Place(lirra, kLirraBehind);
    SetAction(lirra, LirraAction(kEv0012LirraRun), Ev0012LirraTexList(), 1.3f, kLoop, 1);
    EV_MoveToPointEx(lirra, kLirraRunTo.x, kLirraRunTo.y, kLirraRunTo.z, 0.65f, 0.06f);
    SetAction(torvo, Ev0012TorvoEvent(60), TorvoTexList(), 0.25f, kOnce, 8);
    // The bird is not attached to her during the run. It gets its own glide of 117 frames,
    // starting from wherever it stands now and ending beside Torvo.
    const VECTOR from = PositionOf(bird);
    EV_MoveEntity(bird, from.x, from.y, from.z, kBirdToTorvo.x, kBirdToTorvo.y, kBirdToTorvo.z, 117);
    EV_Wait(10);

    SetBGM(kEv0012LirraTheme);
    CameraGo(kEased, 40, kEv0012Camera[2]);
    EV_Wait(45);

    // The angle of the picture changes here, so both are rearranged at once: Torvo is turned half
    // round to face her, and she is put at z 1472, leaving a last 14 units to walk in view.
    EV_LookAtEntity(lirra, torvo, 0.0f, 5.0f, 0.0f);
    SetAction(torvo, Ev0012TorvoEvent(15), TorvoTexList(), 0.5f, kLoop, 16);
    EV_SetAngle(torvo, kEv0012TorvoFacing.ax, kEv0012TorvoFacing.ay, kEv0012TorvoFacing.az);
    Place(torvo, kEv0012TorvoFacing);
    Place(lirra, kLirraNear);
    EV_CameraFollowOff();
    CameraCut(kEased, kEv0012Camera[3]);
    EV_MoveToPointEx(lirra, kLirraMeet.x, kLirraMeet.y, kLirraMeet.z, 0.9f, 0.1f);
    EV_MsgClose();
    CameraGo(kEased, 120, kEv0012Camera[4]);
    // Holds the scene until she has arrived, however long the walk takes; the hug is posed for the
    // spot where she stops.
    EV_WaitMove(lirra);
}

// Torvo gives way while she hugs him, then she steps after him and begs. It expects Lirra at
// kLirraMeet, where Ev0012Arrival leaves her.
void Hug() {
    Task* torvo = TorvoTask();
    Task* lirra = Ev0012Lirra();
    EV_QueueAction(torvo, Ev0012TorvoEvent(15), TorvoTexList(), 0.5f, kLoop, 8);
    // Played once and not looped, which gives the EV_WaitActions further down an end to wait for.
    SetAction(lirra, LirraAction(kLirraHug), Ev0012LirraTexList(), 0.7f, kOnce, 1);
    EV_Wait(1);

    EV_SetMouthText(lirra, "EEC0");
    EV_PlayVoice(498);
    Ev0012Line(1);
    EV_WaitVoice();
    EV_StopMouth(lirra);

    EV_QueueAction(torvo, Ev0012TorvoEvent(32), TorvoTexList(), 0.4f, kOnce, 4);
    EV_QueueAction(torvo, Ev0012TorvoEvent(15), TorvoTexList(), 1.0f, kLoop, 4);
    EV_SetMouthText(torvo, "DBBAA0");
    EV_PlayVoice(499);
    Ev0012Line(2);
    // From here the bird is tied to Lirra at this offset for 100 frames, in place of its free
    // glide.
    EV_CarryEntity(Ev0012Bird(), kBirdHugged.x, kBirdHugged.y, kBirdHugged.z, 100, lirra);
    EV_Wait(2);

    // The position is read once and then counted on in this copy, so whatever moves him between
    // frames is overwritten and the push comes out the same length each time.
    VECTOR at = PositionOf(torvo);
    for (int32_t i = 0; i < kPushFrames; ++i) {
        at.z -= kPushStep;
        EV_SetPosition(torvo, at.x, at.y, at.z);
        EV_Wait(1);
    }
    // The last, larger step lands in the same frame as no further wait follows it, so it reads as
    // a small jolt at the end of the push.
    at.z -= kPushLast;
    EV_SetPosition(torvo, at.x, at.y, at.z);

    EV_WaitActions(lirra);
    // She is turned only after the hug has played out, so that the turn does not cut into it.
    EV_SetAngle(lirra, 0, kEv0012LirraTurned, 0);
    SetAction(lirra, LirraAction(kEv0012LirraHold), Ev0012LirraTexList(), 1.0f, kLoop, 1);
    EV_StopMouth(torvo);
    EV_LookAtEntity(lirra, torvo, 0.0f, 4.0f, 0.0f);
    EV_MsgClose();
    EV_Wait(10);

    EV_QueueAction(lirra, LirraAction(kLirraBeg), Ev0012LirraTexList(), 0.75f, kLoop, 1);
    EV_Wait(20);

    CameraGo(kEased, 90, kEv0012Camera[5]);
    Ev0012LipsByVoice(lirra, "FFFFGF0", "FF");
    EV_MoveToPointEx(lirra, kLirraCloser.x, kLirraCloser.y, kLirraCloser.z, 0.5f, 0.06f);
    EV_PlayVoice(500);
    Ev0012Line(3);
    EV_Wait(15);
    EV_QueueAction(lirra, LirraAction(kEv0012LirraHold), Ev0012LirraTexList(), 0.75f, kLoop, 8);
    EV_Wait(40);
    // The English mouth movement ends 55 frames after the line appears and the Japanese one 10
    // frames later; the voice itself is cut off after another 10.
    LipsOffFor(kEnglishVoices, lirra);
    EV_Wait(10);
    LipsOffFor(kJapaneseVoices, lirra);
    EV_Wait(10);
    EV_StopVoice();
}

// Shows the bird close up, then Torvo's refusal and Lirra's answer. It takes over the poses and
// turned angles Hug ends with and leaves no mover running.
void TheBird() {
    Task* torvo = TorvoTask();
    Task* lirra = Ev0012Lirra();
    Task* bird = Ev0012Bird();
    // The old flapping has to go before the new action is queued, and the texture list changes
    // with it: the 32-frame action belongs to g_wing1List.
    EV_ClearActions(bird);
    EV_QueueAction(bird, GetBirdAction(32), &g_wing1List, 0.7f, kLoop, 0);
    // Placed by hand, with the same turned angle as Lirra, so that it lies in her arms when the
    // camera cuts to it.
    Ev0012BirdBy(kBirdInArms);
    EV_SetAngle(bird, 0, kEv0012LirraTurned, 0);
    SetAction(lirra, Ev0012LirraEvent(30), Ev0012LirraTexList(), 0.75f, kLoop, 0);
    EV_Wait(1);

    CameraCut(kEased, kEv0012Camera[6]);
    EV_SetAngle(torvo, 0, kEv0012TorvoTurned, 0);
    SetAction(torvo, TorvoAction(kEv0012TorvoStand), TorvoTexList(), 1.0f, kLoop, 12);
    EV_SetMouthText(lirra, "AGCCGAAAAACEGCCGGDE0");
    EV_PlayVoice(501);
    Ev0012Line(4);
    // Position and direction run separately here: one move of 75 frames, but two turns of 40 and
    // 85 frames. The first turn is given exactly the 40 frames waited before the second starts.
    CameraMoveTo(kEased, 75, kEv0012Camera[7]);
    EV_CameraTurn(kLinear, 40, kEv0012Camera[7].ax, kEv0012Camera[7].ay, kEv0012Camera[7].az);
    EV_Wait(40);
    EV_CameraTurn(kLinear, 85, kEv0012Camera[8].ax, kEv0012Camera[8].ay, kEv0012Camera[8].az);
    Ev0012Line(5);
    EV_Wait(40);
    EV_WaitVoice();

    CameraCut(kLinear, kEv0012Camera[9]);
    EV_SetMouthText(torvo, "AED0");
    CameraGo(kLinear, 8, kEv0012Camera[10]);
    SetAction(torvo, TorvoAction(kEv0012TorvoShrug), TorvoTexList(), 2.0f, kOnce, 5);
    EV_QueueAction(torvo, Ev0012TorvoEvent(15), TorvoTexList(), 0.8f, kLoop, 4);
    CameraGo(kLinear, 30, kEv0012Camera[9]);
    EV_SetMouthText(torvo, "F");
    // No task is given as the source, so the sound comes from the fixed point kNoticeAt.
    PlaySE3D(kNotice, nullptr, 0, kEv0012SoundVolume, kNoticeAt.x, kNoticeAt.y, kNoticeAt.z);
    EV_PlayVoice(502);
    EV_StopMouth(lirra);
    Ev0012Line(6);
    // The 300 frames cover the rest of the refusal and most of the answer; EV_StopMovers at the
    // end of the function ends the hold if it is still running.
    EV_CarryEntity(bird, kBirdShown.x, kBirdShown.y, kBirdShown.z, 300, lirra);
    EV_WaitVoice();
    EV_Wait(15);
    EV_StopMouth(torvo);
    EV_Wait(30);

    CameraCut(kLinear, kEv0012Camera[11]);
    CameraGo(kEased, 90, kEv0012Camera[12]);
    EV_SetMouthText(lirra, "EEDDEEDDEEED0");
    EV_PlayVoice(503);
    Ev0012Line(7);
    EV_Wait(20);
    // The Japanese movement stops 20 frames into the line and the English one 50 frames after
    // that.
    LipsOffFor(kJapaneseVoices, lirra);
    EV_Wait(50);
    LipsOffFor(kEnglishVoices, lirra);
    EV_Wait(10);

    EV_QueueAction(torvo, Ev0012TorvoEvent(15), TorvoTexList(), 0.5f, kLoop, 4);
    EV_Wait(120);
    StopSE(kChirp);
    EV_StopMovers();
}

// Movers are stopped first because the carry ties the bird to Lirra, and both are removed below.
// The bird's handle and Lirra's slot are the two things the event owns.
void Ev0012End() {
    EV_StopMovers();
    StopBGM();
    EV_CameraEnd();
    EV_ControlOn();
    EV_ResetCharacter(kTorvo);
    EV_DeleteCharacter(kEv0012LirraSlot);
    EV_FreeObject(&g_ev0012Bird);
}

// The sound bank is loaded in the load phase, ahead of the scene, so it is in place before the
// play phase asks for a sound. The three parts of the play phase have to run in this order, since
// each starts from the poses the last one left.
void ev0012_Main(int32_t phase) {
    if (phase == kEventPhaseLoad) {
        LoadSEBank(kEv0012SEBankRow);
    } else if (phase == kEventPhasePlay) {
        Ev0012Arrival();
        Hug();
        TheBird();
    } else if (phase == kEventPhaseEnd) {
        Ev0012End();
    }
}

} // namespace

// Declared extern first, since the const definition alone would stay private to this source file.
extern const EventHeader Event0012Header;
const EventHeader Event0012Header = {ev0012_Main, kEv0012Texlists};
