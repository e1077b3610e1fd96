// Event 0x038 in the jungle field: Kipo and Torvo run into Brudo, who wants Kipo's gem and knocks him
// back twice before the two talk it out. The end phase puts Kipo where play resumes, switches the
// collision of Kipo and Brudo back on, deletes Brudo and Torvo and gives the camera and the controls back.
#include "event/scripts/ev0038.h"

#include "characters/players.h"
#include "event/scripts/kiposcenes.h"
#include "soundqueue.h"

using namespace kiposcenes;

namespace {

// The slots given to EV_CreateCharacter are also how Ev0038Release finds the two characters again,
// so creation and deletion must use the same number. Blow sends its pad record to the Brudo slot
// too.
constexpr int32_t kEv0038BrudoSlot = 2;
constexpr int32_t kEv0038TorvoAt = 3; // Torvo's slot in this scene
constexpr int32_t kTheBrudo = 92;
constexpr int32_t kEv0038Wide = 9102, kBlow = 1820;
constexpr int32_t kEv0038KipoRun = 47, kEv0038KipoStand = 79, kEv0038TorvoRun = 4, kEv0038TorvoStand = 1,
                  kEv0038TorvoPant = 123;
constexpr int32_t kEv0038BrudoStand = 82;

// A Pose holds x, y, z and then the three angles, while a VECTOR holds the position alone. The run
// targets are VECTORs because the facing on arrival is set separately from the face arrays.
constexpr Pose kEv0038KipoStart = {34.94f, 60.89f, 427.09f, 3801, 31182, 64503};
constexpr Pose kEv0038BrudoStart = {87.87f, 72.71f, 252.82f, 65430, 57079, 18};
constexpr Pose kEv0038TorvoStart = {39.39f, 51.38f, 450.68f, 3801, 34081, 64503};
constexpr VECTOR kEv0038KipoRunTo = {57.17f, 73.1f, 286.54f};
constexpr VECTOR kEv0038TorvoRunTo = {56.67f, 73.1f, 315.3f};
// The middle value is the heading. Blow takes the first and last values from here and lets its
// caller supply the heading.
constexpr int32_t kEv0038KipoFaces[3] = {65390, 25302, 65442};
constexpr int32_t kEv0038TorvoFaces[3] = {65390, 26112, 65442};
constexpr int32_t kTorvoWatches[3] = {145, 39354, 65384};
// Less than half a unit from kEv0038KipoRunTo in x and z, so the second blow starts almost where
// the first one did.
constexpr Pose kEv0038KipoBack = {57.11f, 73.1f, 286.96f, 0, 0, 0};
constexpr Pose kEv0038TorvoAside = {86.49f, 72.12f, 369.01f, 145, 35292, 65384};
// Serves first as the point the camera looks at and, 45 frames later, as the place where Brudo is
// put.
constexpr VECTOR kBrudoTalks = {54.47f, 73.5f, 296.95f};
constexpr Pose kEv0038KipoResume = {28.0f, 80.0f, 220.0f, 0, 25600, 0};
constexpr float kEv0038KnockBack = 30.0f, kKnockLift = 0.8f;

constexpr VECTOR kEv0038RunView = {20.0f, 90.0f, 330.0f};
constexpr VECTOR kFaceView = {30.0f, 82.0f, 275.0f};
constexpr VECTOR kBlowView = {95.0f, 80.0f, 300.0f};

// Brudo's two punches: the attack button held twice, a pause, then a long hold.
struct PunchRecord {
    // Entries 0-6 are held, 7-14 released, 15-21 held, 22-32 released and 33-48 held. For example,
    // i = 14 fails all three tests and gives 0, while i = 15 gives 0x02.
    EventPadEntry entries[49];
    constexpr PunchRecord() : entries{} {
        for (int i = 0; i < 49; ++i) {
            const bool held = i < 7 || (i >= 15 && i < 22) || i >= 33;
            entries[i] = EventPadEntry{static_cast<uint8_t>(held ? 0x02 : 0), 0, 0};
        }
    }
};
constexpr PunchRecord kEv0038Punch;
// The record points into kEv0038Punch instead of copying it, so that object needs static storage.
// The count here must stay equal to the size of the entries array.
constexpr EventPadRecord kEv0038PunchRecord = {kEv0038Punch.entries, 49};

// Sizes all five tables. Too many strings in a table will not compile, but too few leave null
// pointers at its end, so raise the count and extend each language together.
constexpr int32_t kEv0038LineCount = 5;
// The control byte is repeated after a line break inside a string. It is written with three octal
// digits, which end the escape, so the letter that follows cannot be read as part of it.
const char* const kEv0038Japanese[kEv0038LineCount] = {
    "\007Omae ga motteru houseki, ore ni yokose!",      "\007Itatata...",
    "\007Sono houseki wa, ore no shima no mono da!",    "\007Omaera ga nusunda nja nai no ka?",
    "\007Chigau yo! Boku-tachi mo\n\007ubawareta nda!",
};
const char* const kEv0038English[kEv0038LineCount] = {
    "\007Hand over that gem of yours!",   "\007Ow, ow, ow...",
    "\007That gem belongs to my island!", "\007Weren't you the ones who stole it?",
    "\007No! Ours were\n\007taken too!",
};
const char* const kEv0038French[kEv0038LineCount] = {
    "\007Donne-moi ta pierre !",
    "\007Aie, aie, aie...",
    "\007Cette pierre appartient a mon ile !",
    "\007Ce n'est pas vous qui l'avez volee ?",
    "\007Non ! On nous a\n\007vole les notres aussi !",
};
const char* const kEv0038Spanish[kEv0038LineCount] = {
    "\007Dame esa gema!",
    "\007Ay, ay, ay...",
    "\007Esa gema es de mi isla!",
    "\007No fuisteis vosotros quienes la robasteis?",
    "\007No! A nosotros tambien\n\007nos las quitaron!",
};
const char* const kEv0038German[kEv0038LineCount] = {
    "\007Gib mir deinen Edelstein!",
    "\007Au, au, au...",
    "\007Dieser Edelstein gehoert meiner Insel!",
    "\007Wart ihr es nicht, die ihn gestohlen haben?",
    "\007Nein! Uns wurden unsere\n\007auch genommen!",
};
// The tables share one index: line n must be the same sentence in each language. The sixth
// language entry is null.
constexpr Subtitles kEv0038Subtitles = {
    {kEv0038Japanese, kEv0038English, kEv0038French, kEv0038Spanish, kEv0038German, nullptr},
    kEv0038LineCount};

TEXNAME g_ev0038TorvoTextures[16];
TEXNAME g_ev0038BrudoTextures[14];
TEXLIST g_ev0038TorvoList = {g_ev0038TorvoTextures, 16};
TEXLIST g_ev0038BrudoList = {g_ev0038BrudoTextures, 14};
// The pair of nulls ends the table. The two lists above are referred to from here alone; the
// actions below use TorvoTexList() and BrudoTexList().
const EventTexlistEntry kEv0038Texlists[] = {
    {"TORVO", &g_ev0038TorvoList}, {"BRUDO", &g_ev0038BrudoList}, {nullptr, nullptr}};

// Puts up the text without voice, lips or wait, for the line whose timing and lips Ev0038Play
// handles itself.
void Ev0038Line(int32_t n) {
    EV_ShowMsg(LineOf(kEv0038Subtitles, n));
}

// Leaves the text on screen when it returns. Callers use EV_MsgClose where it has to go before the
// next shot, and otherwise let the next line follow directly.
void Ev0038SayFor(Task* speaker, int32_t clip, int32_t line, const char* lips, int32_t frames) {
    SayLineFor(speaker, kEv0038Subtitles, clip, line, lips, frames);
    EV_StopMouth(speaker);
}

void Face(Task* entity, const int32_t (&a)[3]) {
    EV_SetAngle(entity, a[0], a[1], a[2]);
}

// Brudo punches; Kipo reels back and is knocked 30 back in x and 30 on in z.
void Blow(Task* kipo, int32_t toReel, int32_t heading) {
    // Starts Brudo's punch, cuts the camera perspective to kBlow and eases it out to kEv0038Wide
    // while the punch runs. Both callers pass 33 for toReel, the same number as the entry where
    // the long hold begins. The call takes toReel + 5 + 15 frames, so 53 for each blow.
    EV_PlayPadRecord(kEv0038BrudoSlot, &kEv0038PunchRecord);
    EV_CameraPerspective(kLinear, 0, kBlow);
    EV_CameraPerspective(kEased, 20, kEv0038Wide);
    EV_Wait(toReel);
    SetAction(kipo, KipoMotion(61), KipoTexList(), 2.0f, kOnce, 4);
    EV_Wait(5);
    // Read after the reel has begun, so the flight starts from where Kipo is now. From
    // kEv0038KipoBack he would go from (57.11, 73.9, 286.96) to (27.11, 73.9, 316.96): the lift is
    // added at both ends, which keeps the path level.
    const VECTOR at = kipo->work->position;
    EV_MoveEntity(kipo, at.x, at.y + kKnockLift, at.z, at.x - kEv0038KnockBack, at.y + kKnockLift,
                  at.z + kEv0038KnockBack, 15);
    EV_Wait(15);
    EV_SetAngle(kipo, kEv0038KipoFaces[0], heading, kEv0038KipoFaces[2]);
    SetAction(kipo, KipoMotion(30), KipoTexList(), 1.0f, kLoop, 0);
}

// Runs the scene in order, with EV_Wait spacing the steps. Movers, motions and camera changes are
// started and then left running during the waits, so changing a wait shifts whatever was meant to
// end with it.
void Ev0038Play() {
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_ResetCharacter(kKipo);
    Task* kipo = KipoTask();
    Place(kipo, kEv0038KipoStart);
    Task* brudo = EV_CreateCharacter(kEv0038BrudoSlot, BrudoMain, kEv0038BrudoStart.x, kEv0038BrudoStart.y,
                                     kEv0038BrudoStart.z, kEv0038BrudoStart.ax, kEv0038BrudoStart.ay,
                                     kEv0038BrudoStart.az);
    Task* torvo = EV_CreateCharacter(kEv0038TorvoAt, TorvoMain, kEv0038TorvoStart.x, kEv0038TorvoStart.y,
                                     kEv0038TorvoStart.z, kEv0038TorvoStart.ax, kEv0038TorvoStart.ay,
                                     kEv0038TorvoStart.az);
    CameraLook(kLinear, 0, kEv0038RunView, kEv0038KipoRunTo);
    EV_Wait(1);
    // One frame has passed since the characters were created. Setting the poses again discards any
    // movement from that frame before the run begins.
    Place(kipo, kEv0038KipoStart);
    Place(brudo, kEv0038BrudoStart);
    SetAction(kipo, KipoGameAction(kEv0038KipoRun), KipoTexList(), 2.5f, kLoop, 0);
    EV_MoveToPointEx(kipo, kEv0038KipoRunTo.x, kEv0038KipoRunTo.y, kEv0038KipoRunTo.z, 1.75f, 0.06f);
    SetAction(torvo, TorvoGameAction(kEv0038TorvoRun), TorvoTexList(), 2.5f, kLoop, 0);
    EV_MoveToPointEx(torvo, kEv0038TorvoRunTo.x, kEv0038TorvoRunTo.y, kEv0038TorvoRunTo.z, 1.75f, 0.06f);
    SetAction(brudo, BrudoGameAction(kEv0038BrudoStand), BrudoTexList(), 1.0f, kLoop, 0);
    SetBGM(kTheBrudo);
    // This count decides when the run is over; nothing here tests whether the two have arrived. If
    // the targets or the movement values change, it has to be adjusted as well.
    EV_Wait(127);

    // Brudo stands in their way.
    SetAction(kipo, KipoGameAction(kEv0038KipoStand), KipoTexList(), 1.0f, kLoop, 0);
    Face(kipo, kEv0038KipoFaces);
    SetAction(torvo, TorvoGameAction(kEv0038TorvoStand), TorvoTexList(), 1.0f, kLoop, 0);
    Face(torvo, kEv0038TorvoFaces);
    CameraLook(kLinear, 0, kFaceView, brudo->work->position);
    EV_Wait(20);
    // Off while the blows and the placing move the two about, and on again during the talk.
    // Ev0038Release switches it on once more, which covers a scene that ends in between.
    EV_DisableCollision(kipo);
    EV_DisableCollision(brudo);
    Ev0038SayFor(brudo, 679, 0, nullptr, 45);
    EV_MsgClose();
    EV_Wait(20);
    EV_CameraAimEntity(kLinear, 0, brudo, 0.0f, 6.0f, 0.0f, 0);

    // The first blow.
    Face(torvo, kTorvoWatches);
    SetAction(torvo, TorvoGameAction(kEv0038TorvoPant), TorvoTexList(), 1.0f, kLoop, 0);
    // The aim at an entity is ended before a fixed look is set. The same pair comes before the
    // talk.
    EV_CameraAimOff();
    CameraLook(kLinear, 0, kBlowView, kipo->work->position);
    Blow(kipo, 33, kEv0038KipoFaces[1]);
    EV_Wait(30);

    // Back on their feet, the second.
    Place(kipo, kEv0038KipoBack);
    // Kipo was carried off by the first blow and Brudo has been punching, so both are put back for
    // the second to start from known poses.
    Place(brudo, kEv0038BrudoStart);
    SetAction(kipo, KipoGameAction(kEv0038KipoStand), KipoTexList(), 1.0f, kLoop, 0);
    SetAction(brudo, BrudoGameAction(kEv0038BrudoStand), BrudoTexList(), 1.0f, kLoop, 0);
    Place(torvo, kEv0038TorvoAside);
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
    // The lip string differs between the Japanese and English voices. Ev0038SayFor takes a single
    // string, so voice, lips, text and wait are written out here.
    LipsFor(kJapaneseVoices, kipo, "FFF");
    LipsFor(kEnglishVoices, kipo, "DE");
    Ev0038Line(1);
    EV_Wait(45);
    EV_StopMouth(kipo);
    EV_SetPosition(brudo, kBrudoTalks.x, kBrudoTalks.y, kBrudoTalks.z);
    // SetAction starts the first motion and EV_QueueAction adds the one that follows it: variant 1
    // plays once, then variant 2 loops under the talk.
    SetAction(brudo, BrudoMotion(30, 1), BrudoTexList(), 1.0f, kOnce, 2);
    EV_QueueAction(brudo, BrudoMotion(30, 2), BrudoTexList(), 1.0f, kLoop, 0);
    Ev0038SayFor(brudo, 681, 2, "FCDE", 60);
    EV_EnableCollision(kipo);
    EV_EnableCollision(brudo);
    Ev0038SayFor(brudo, 682, 3, "EFCD", 90);
    EV_MsgClose();
    EV_Wait(30);
    Ev0038SayFor(kipo, 683, 4, "FFF", 50);
    EV_MsgClose();
    EV_Wait(40);
    StopAllSE();
}

// Looks the characters up again by slot, since the pointers in Ev0038Play were local. Movers are
// stopped before Kipo is placed, or one still running could carry him off the resume point.
// Brudo's collision is restored before he is deleted.
void Ev0038Release() {
    StopAllSE();
    EV_StopMovers();
    Task* kipo = KipoTask();
    EV_EnableCollision(kipo);
    EV_EnableCollision(EV_GetCharacter(kEv0038BrudoSlot));
    Place(kipo, kEv0038KipoResume);
    EV_ResetCharacter(kKipo);
    EV_DeleteCharacter(kEv0038BrudoSlot);
    EV_DeleteCharacter(kEv0038TorvoAt);
    EV_CameraEnd();
    EV_ControlOn();
}

} // namespace

// Phases other than play and end do nothing.
void ev0038_main(int32_t phase) {
    if (phase == kEventPhasePlay)
        Ev0038Play();
    else if (phase == kEventPhaseEnd)
        Ev0038Release();
}

// A const object at namespace scope has internal linkage by default. This declaration gives the
// header external linkage so that other files can refer to it.
extern const EventHeader Event0038Header;
const EventHeader Event0038Header = {ev0038_main, kEv0038Texlists};
