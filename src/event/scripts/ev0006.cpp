// Event 0x006 at the biplane's wreck in the city's area 4: Torvo and Kipo meet again, Kipo shows the purple
// gem he means to power his plane with and invites Torvo to his workshop in the jungle, by train. Play
// resumes where the end phase puts Torvo.
#include "event/event.h"

#include "characters/players.h"
#include "content/torvoeventart.h"
#include "event/eventoverlay.h"
#include "event/scripts/torvoscenes.h"

using namespace torvoscenes;

namespace {

// The slot Kipo is created in, and the number to change if another character needs slot 3. Meet
// creates him there, the later scenes look him up by it and Ev0006End deletes it. It is not his
// character number, which is the 2 below and picks his actions and textures.
constexpr int32_t kEv0006KipoSlot = 3;
constexpr int32_t kEv0006Kipo = 2;
constexpr int32_t kKipoTheme = 93;
constexpr int32_t kEv0006WalkLoop = 3;
constexpr int32_t kEv0006StandLoop = 1;
constexpr int32_t kEv0006KipoStand = 80;
constexpr int32_t kGemShine = 743;
// Kipo's offset from Torvo at the start: -440 - 20 and 1920 + 10 put him at x -460, z 1930. Meet
// uses it twice, for creating him and for the gem's fallback position.
constexpr float kKipoSideX = -20.0f, kKipoSideZ = 10.0f;
constexpr float kEv0006LookHeight = 6.0f;
constexpr int32_t kEv0006TorvoVariant = 8610, kEv0006KipoVariant = 8620;
constexpr float kEv0006FadeStep = 1.0f / 60.0f;

constexpr Pose kEv0006TorvoStart = {-440.0f, 0.0f, 1920.0f, 0, 0x4000, 0};
constexpr VECTOR kTorvoMeet = {-446.0f, 0.0f, 1924.0f};
constexpr VECTOR kKipoMeet = {-454.0f, 0.0f, 1928.0f};
// The two headings lie 0x8000 apart, half of the 0x10000 circle, so the pair face each other
// exactly. Change one and the other has to move with it.
constexpr int32_t kTorvoFacesKipo = 0x5800, kKipoFacesTorvo = 0xD800;
constexpr VECTOR kKipoAway = {-470.0f, 0.0f, 1950.0f};
constexpr VECTOR kKipoFar = {-500.0f, 0.0f, 1990.0f};
// Two ranges of headings that Parting steps through downwards. Between 47104 and 46080 lie two
// steps of 512, so the value 46592 is skipped where the loops meet.
constexpr int32_t kTurnStart1 = 0xCA00, kTurnEnd1 = 47104, kTurnStart2 = 46080, kTurnEnd2 = 39424;
constexpr int32_t kTurnStep = 512;
// One step of 512 below kTurnEnd2 (39424 - 512 = 38912). It is also the heading in
// kEv0006TorvoResume, so Torvo faces the same way when play resumes.
constexpr int32_t kTurnLast = 0x9800;
constexpr Pose kEv0006TorvoResume = {-450.67f, 0.01f, 1901.05f, 0, 0x9800, 0};
// The scenes pick these poses by literal index, so a new pose belongs at the end; inserting one
// would shift the later shots. Angles wrap at 0x10000: a pitch of 0xFABA is 0x10000 - 0x546, a
// small negative tilt.
constexpr Pose kEv0006Camera[] = {
    {-420.0f, 14.0f, 1890.0f, 0xFABA, 0x6321, 0}, // 0 the meeting
    {-430.0f, 12.0f, 1900.0f, 0xFB71, 0x64DE, 0}, // 1
    {-455.0f, 10.0f, 1905.0f, 0xFC23, 0x9206, 0}, // 2 over Kipo's shoulder
    {-470.0f, 12.0f, 1915.0f, 0xFB7B, 0xB549, 0}, // 3 the gem shown
    {-462.0f, 9.0f, 1920.0f, 0xFA47, 0xA000, 0},  // 4 close on the gem
    {-458.0f, 11.0f, 1912.0f, 0xF789, 0x8D1C, 0}, // 5
    {-425.0f, 10.0f, 1935.0f, 0xFE15, 0x2000, 0}, // 6 Torvo
    {-420.0f, 30.0f, 1880.0f, 0xEEFC, 0x680B, 0}, // 7 both from above
    {-415.0f, 16.0f, 1895.0f, 0xF74C, 0x5CDF, 0}, // 8
    {-430.0f, 12.0f, 1880.0f, 0xFC5E, 0x6D1C, 0}, // 9 Kipo walks off
};

// Mouth texts by speaker. The pair for Kipo's Japanese and English voices goes through LipsFor;
// the other two are set directly, whatever the voice language.
constexpr const char* kEv0006LipsKipo = "ToruboOi";
constexpr const char* kEv0006LipsTorvo = "KipoYokatta";
constexpr const char* kEv0006LipsKipoJa = "MiteKoreSugoi";
constexpr const char* kEv0006LipsKipoEn = "LookAtThis";

// Subtitles.
const char* const kEv0006Japanese[] = {"\007Torvo!",
                                       "\007Kipo! Buji de yokatta.",
                                       "\007Ittai nani ga atta n da?",
                                       "\007Sora de abarete ita zo.",
                                       "\007Atarashii enjin no tesuto o",
                                       "\007shite ita n da kedo...",
                                       "\007Shibaraku wa furui hikouki de ii n ja nai ka?",
                                       "\007Dame dame! Kore o mite,",
                                       "\007atarashii pawaa gen da yo!",
                                       "\007Sore wa... chikara no houseki da!",
                                       "\007Janguru de mitsuketa n da.",
                                       "\007Furui ki no ne moto de hikatte ita.",
                                       "\007Kore de hikouki o ugokaseba",
                                       "\007motto tooku made toberu!",
                                       "\007Boku no kouba ni oide yo.",
                                       "\007Zenbu misete ageru!",
                                       "\007Eki kara kisha ni notte,",
                                       "\007janguru made ikeru yo."};
// The order must match the other languages line for line, since the scenes ask for a line by
// number only. The octal escape takes at most three digits, so the leading byte 7 stays apart from
// the text even if a line were to begin with a digit.
const char* const kEv0006English[] = {"\007Torvo!",
                                      "\007Kipo! Glad you're in one piece.",
                                      "\007So what happened up there?",
                                      "\007You were all over the sky!",
                                      "\007I was testing a new engine,",
                                      "\007but the old plane couldn't take it.",
                                      "\007Maybe stick with the old engine for a while?",
                                      "\007No way! Look what I found -",
                                      "\007a brand new power source!",
                                      "\007Hey, that's a gem of power!",
                                      "\007I found it in the jungle,",
                                      "\007shining in the roots of an old tree.",
                                      "\007With this I can power my plane",
                                      "\007and fly farther than ever!",
                                      "\007Come and see my workshop,",
                                      "\007I'll show you everything!",
                                      "\007Take the train from the station,",
                                      "\007it goes all the way to the jungle."};
// Plain ASCII like the other tables: accents are dropped here, and the German table spells umlauts
// out as "ae", "oe" and "ue".
const char* const kEv0006French[] = {"\007Torvo !",
                                     "\007Kipo ! Content que tu sois entier.",
                                     "\007Qu'est-ce qui s'est passe la-haut ?",
                                     "\007Tu zigzaguais dans tout le ciel !",
                                     "\007J'essayais un nouveau moteur,",
                                     "\007mais le vieil avion n'a pas tenu.",
                                     "\007Garde l'ancien moteur pour l'instant ?",
                                     "\007Pas question ! Regarde ce que j'ai trouve :",
                                     "\007une toute nouvelle source d'energie !",
                                     "\007He, c'est une gemme de pouvoir !",
                                     "\007Je l'ai trouvee dans la jungle,",
                                     "\007qui brillait sous un vieil arbre.",
                                     "\007Avec elle, mon avion volera",
                                     "\007plus loin que jamais !",
                                     "\007Viens voir mon atelier,",
                                     "\007je te montrerai tout !",
                                     "\007Prends le train a la gare,",
                                     "\007il va jusqu'a la jungle."};
const char* const kEv0006Spanish[] = {"\007Torvo!",
                                      "\007Kipo! Me alegra verte entero.",
                                      "\007Que paso ahi arriba?",
                                      "\007Ibas por todo el cielo!",
                                      "\007Probaba un motor nuevo,",
                                      "\007pero el viejo avion no lo aguanto.",
                                      "\007Y si sigues con el motor viejo?",
                                      "\007Ni hablar! Mira lo que encontre:",
                                      "\007una fuente de energia nueva!",
                                      "\007Eh, es una gema de poder!",
                                      "\007La encontre en la jungla,",
                                      "\007brillando bajo un arbol viejo.",
                                      "\007Con ella movere mi avion",
                                      "\007y volare mas lejos que nunca!",
                                      "\007Ven a ver mi taller,",
                                      "\007te lo ensenare todo!",
                                      "\007Toma el tren en la estacion,",
                                      "\007llega hasta la jungla."};
const char* const kEv0006German[] = {"\007Torvo!",
                                     "\007Kipo! Schoen, dass dir nichts passiert ist.",
                                     "\007Was war denn da oben los?",
                                     "\007Du warst ueberall am Himmel!",
                                     "\007Ich habe einen neuen Motor getestet,",
                                     "\007aber das alte Flugzeug hat das nicht ausgehalten.",
                                     "\007Bleib doch erst mal beim alten Motor?",
                                     "\007Auf keinen Fall! Schau, was ich gefunden habe:",
                                     "\007eine ganz neue Energiequelle!",
                                     "\007He, das ist ein Kraftjuwel!",
                                     "\007Ich habe es im Dschungel gefunden,",
                                     "\007es leuchtete unter einem alten Baum.",
                                     "\007Damit treibe ich mein Flugzeug an",
                                     "\007und fliege weiter als je zuvor!",
                                     "\007Komm in meine Werkstatt,",
                                     "\007ich zeige dir alles!",
                                     "\007Nimm den Zug am Bahnhof,",
                                     "\007er faehrt bis in den Dschungel."};
// The 18 is written by hand and covers all five arrays. A line added to one language has to be
// added to the other four at the same index, and the count raised. The sixth pointer is null.
const EventSubtitleTable kEv0006Subtitles = {
    {kEv0006Japanese, kEv0006English, kEv0006French, kEv0006Spanish, kEv0006German, nullptr}, 18};

// Storage for the texture names; each list below points at its own array, so the arrays must live
// as long as the lists do.
TEXNAME g_ev0006KipoTextures[kTorvoEventArchiveTextures];
TEXNAME g_ev0006GemTextures[kTorvoEventArchiveTextures];
TEXLIST g_ev0006KipoList = {g_ev0006KipoTextures, kTorvoEventArchiveTextures};
TEXLIST g_ev0006GemList = {g_ev0006GemTextures, kTorvoEventArchiveTextures};
// Pairs an archive name with the list it belongs to and closes with a null pair. The table is
// handed out through Event0006Header. Ev0006Gem draws the gem with g_ev0006GemList directly, while
// the scenes get Kipo's list from GetCharacterTexList.
const EventTexlistEntry kEv0006Texlists[] = {
    {"KIPO", &g_ev0006KipoList}, {"M_JQ_PURPLE", &g_ev0006GemList}, {nullptr, nullptr}};

// Slot variables.
TaskHandle g_ev0006Gem;
// Holds the closing fade from the end of Parting until Ev0006End drops it. Like the gem's handle
// it is a global because the two phases are separate calls and share no locals.
TaskHandle g_ev0006Fade;

// Shows line n in the table's current language and leaves the timing to the caller, who follows it
// with a wait.
void Ev0006Line(int32_t n) {
    EV_ShowMsg(EV_SubtitleLine(&kEv0006Subtitles, n));
}
void Ev0006LineFor(int32_t frames, int32_t n) {
    EV_ShowMsgWait(frames, EV_SubtitleLine(&kEv0006Subtitles, n));
}

// Lips, the voice and its line, then the lips stop once the voice has played.
void Ev0006Says(Task* who, const char* lips, int32_t voice, int32_t line) {
    // EV_StopMouth is left to the caller. That lets Meet run Torvo's lips on from voice 419 into
    // voice 420 and stop them once, after the second.
    EV_SetMouthText(who, lips);
    EV_PlayVoice(voice);
    Ev0006Line(line);
    // Each EV_WaitVoice in these scenes comes at least a frame after its EV_PlayVoice; keep that
    // gap when adding lines.
    EV_Wait(1);
    EV_WaitVoice();
}

// Both calls are made every time, one for each voice language with its own mouth text; the choice
// is left to LipsFor. The lips then run until the matching LipsOffFor, so a caller can let them
// span several clips.
void Ev0006LipsByVoice(Task* who) {
    LipsFor(kJapaneseVoices, who, kEv0006LipsKipoJa);
    LipsFor(kEnglishVoices, who, kEv0006LipsKipoEn);
}
void LipsOffByVoice(Task* who) {
    LipsOffFor(kJapaneseVoices, who);
    LipsOffFor(kEnglishVoices, who);
}

// Takes an entry of Kipo's general action list, as opposed to GetCharacterEventAction, which
// Ev0006Gem uses with this event's variant number.
ACTION* Ev0006KipoAction(int32_t entry) {
    return CharacterActionListEntry(kEv0006Kipo, entry);
}

// Sets the stage and plays the talk up to Torvo's advice about the old engine. It sleeps in
// EV_Wait between steps, so what is written between two waits happens in the same frame.
void Meet() {
    // The handles outlive a run of the event, so they are emptied before anything is created.
    // Otherwise a second run would start with the values of the first.
    g_ev0006Gem = g_ev0006Fade = {};
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_ResetCharacter(kTorvo);
    Task* torvo = TorvoTask();
    Place(torvo, kEv0006TorvoStart);
    SetAction(torvo, TorvoAction(kEv0006WalkLoop), TorvoTexList(), 1.0f, kLoop, 0);
    EV_CreateCharacter(kEv0006KipoSlot, KipoMain, kEv0006TorvoStart.x + kKipoSideX, kEv0006TorvoStart.y,
                       kEv0006TorvoStart.z + kKipoSideZ, kEv0006TorvoStart.ax, kEv0006TorvoStart.ay,
                       kEv0006TorvoStart.az);
    // Kipo's task is fetched a frame after he was requested. The code below still allows for null.
    EV_Wait(1);
    Task* kipo = EV_GetCharacter(kEv0006KipoSlot);
    TEXLIST* kipoList = GetCharacterTexList(kEv0006Kipo);
    SetAction(kipo, Ev0006KipoAction(kEv0006KipoStand), kipoList, 1.0f, kLoop, 0);
    // The gem starts out at Kipo's own position and angles. Without a Kipo it gets the spot he was
    // meant for, (-460, 0, 1930), with angles of zero.
    const TaskWork* k = kipo != nullptr ? kipo->work : nullptr;
    const VECTOR at = k != nullptr
                          ? k->position
                          : VECTOR{kEv0006TorvoStart.x + kKipoSideX, 0.0f, kEv0006TorvoStart.z + kKipoSideZ};
    const ANGLE3 turned = k != nullptr ? k->angle : ANGLE3{};
    // The gem object exists from here on but is given its action in Ev0006Gem, when Kipo brings it
    // out.
    EV_CreateObject(&g_ev0006Gem, at.x, at.y, at.z, turned.x, turned.y, turned.z);
    CameraCut(kEased, kEv0006Camera[0]);
    EV_Wait(1);

    SetBGM(kKipoTheme);
    EV_LookAtEntity(torvo, kipo, 0.0f, kEv0006LookHeight, 0.0f);
    EV_LookAtEntity(kipo, torvo, 0.0f, kEv0006LookHeight, 0.0f);
    EV_Wait(1);
    // Both walk towards each other: Torvo from (-440, 1920) to (-446, 1924), Kipo from (-460,
    // 1930) to (-454, 1928). That leaves them about 9 units apart. The 90 frames of waiting below
    // give them time to arrive before their actions are cleared.
    EV_MoveToPointEx(torvo, kTorvoMeet.x, kTorvoMeet.y, kTorvoMeet.z, 0.58f, 0.06f);
    EV_MoveToPointEx(kipo, kKipoMeet.x, kKipoMeet.y, kKipoMeet.z, 0.56f, 0.06f);
    EV_Wait(60);
    CameraGo(kLinear, 30, kEv0006Camera[1]);
    EV_Wait(30);

    EV_ClearActions(torvo);
    EV_ClearActions(kipo);
    Ev0006Says(kipo, kEv0006LipsKipo, 417, 0);
    EV_StopMouth(kipo);
    EV_MsgClose();
    Ev0006Says(torvo, kEv0006LipsTorvo, 418, 1);
    EV_StopMouth(torvo);
    EV_MsgTextOut();
    EV_Wait(30);

    // The walk may have left them at other headings, so both are set face to face in the same
    // frame as the cut, where the jump doesn't show.
    EV_SetAngle(kipo, 0, kKipoFacesTorvo, 0);
    EV_SetAngle(torvo, 0, kTorvoFacesKipo, 0);
    SetAction(torvo, TorvoAction(kEv0006StandLoop), TorvoTexList(), 1.0f, kLoop, 8);
    EV_LookOff(torvo);
    CameraCut(kLinear, kEv0006Camera[2]);
    // A slow pan by 0x0800, from 0x9206 to 0x9A06, under Torvo's questions. The turn further down
    // goes back to 0x9206 in 30 frames.
    EV_CameraTurn(kLinear, 60, kEv0006Camera[2].ax, kEv0006Camera[2].ay + 0x0800, 0);
    EV_Wait(40);
    Ev0006Says(torvo, kEv0006LipsTorvo, 419, 2);
    EV_PlayVoice(420);
    Ev0006Line(3);
    EV_Wait(1);
    EV_WaitVoice();
    EV_StopMouth(torvo);
    EV_MsgClose();
    EV_Wait(5);

    // Kipo's goal is taken from where Torvo really stands. If he is at kTorvoMeet, (-446, 1924),
    // Kipo goes to (-454, 1932). The same point serves as the fallback without a Torvo.
    const VECTOR t = torvo != nullptr ? torvo->work->position : kTorvoMeet;
    EV_MoveToPointEx(kipo, t.x - 8.0f, t.y, t.z + 8.0f, 0.56f, 0.06f);
    EV_CameraTurn(kLinear, 30, kEv0006Camera[2].ax, kEv0006Camera[2].ay, 0);
    EV_Wait(30);
    EV_SetMouthText(kipo, kEv0006LipsKipo);
    EV_PlayVoice(421);
    Ev0006LineFor(75, 4);
    Ev0006LineFor(35, 5);
    EV_Wait(1);
    EV_WaitVoice();
    EV_StopMouth(kipo);
    EV_MsgClose();

    Ev0006Says(torvo, kEv0006LipsTorvo, 422, 6);
    EV_StopMouth(torvo);
    EV_MsgClose();
}

// The gem's scene: Kipo shows it, Torvo recognises it, Kipo tells where he found it and invites
// him over. Tasks are looked up again here, by slot and by handle, since Meet's locals are gone.
void Ev0006Gem() {
    Task* torvo = TorvoTask();
    Task* kipo = EV_GetCharacter(kEv0006KipoSlot);
    Task* gem = EV_ObjectOf(&g_ev0006Gem);
    CameraCut(kLinear, kEv0006Camera[3]);
    // Kipo has walked twice since the gem was created at his feet, so it is moved to his present
    // pose. His action and the gem's, both entry 44 below, then play from the same origin and stay
    // lined up.
    if (kipo != nullptr) {
        EV_SetPosition(gem, kipo->work->position.x, kipo->work->position.y, kipo->work->position.z);
        if (gem != nullptr) gem->work->angle = kipo->work->angle;
    }
    Ev0006LipsByVoice(kipo);
    EV_PlayVoice(423);
    Ev0006Line(7);
    EV_Wait(1);
    EV_WaitVoice();
    EV_PlayVoice(424);
    Ev0006Line(8);
    EV_Wait(1);
    EV_WaitVoice();
    LipsOffByVoice(kipo);
    EV_MsgClose();

    EV_PlaySE(kGemShine, 0, 0, 0);
    CameraCut(kLinear, kEv0006Camera[4]);
    SetAction(kipo, GetCharacterEventAction(kEv0006Kipo, 44, kEv0006KipoVariant),
              GetCharacterTexList(kEv0006Kipo), 1.0f, kLoop, 0);
    SetAction(gem, GetGemAction(GemPurple, 44), &g_ev0006GemList, 1.0f, kLoop, 0);
    EV_Wait(1);
    CameraGo(kLinear, 30, kEv0006Camera[5]);
    EV_Wait(90);
    EV_MsgClose();

    // A turn of duration 0 takes the angles of pose 6 while the camera stays where pose 5 left it.
    // The full cut to pose 6 follows after Torvo's line.
    EV_CameraTurn(kLinear, 0, kEv0006Camera[6].ax, kEv0006Camera[6].ay, 0);
    SetAction(torvo, GetTorvoEventAction(15, kEv0006TorvoVariant), TorvoTexList(), 0.3f, kLoop, 8);
    EV_SetMouthText(torvo, kEv0006LipsTorvo);
    EV_PlayVoice(425);
    Ev0006Line(9);
    // A fixed 46 frames in place of EV_WaitVoice. Torvo's lips run a little longer, through the
    // cut, and stop one frame after it.
    EV_Wait(46);
    EV_MsgClose();
    SetAction(torvo, TorvoAction(kEv0006StandLoop), TorvoTexList(), 1.0f, kLoop, 8);
    CameraCut(kLinear, kEv0006Camera[6]);
    // This move lasts 240 frames but just 31 are waited for, so the camera keeps drifting while
    // Kipo begins his story.
    CameraGo(kLinear, 240, kEv0006Camera[7]);
    EV_Wait(1);
    EV_StopMouth(torvo);
    EV_Wait(30);

    Ev0006LipsByVoice(kipo);
    EV_PlayVoice(426);
    Ev0006LineFor(70, 10);
    Ev0006LineFor(30, 11);
    EV_Wait(1);
    EV_WaitVoice();
    // From here to the end of voice 428 the English lips are stopped and restarted around each
    // clip, while the Japanese ones started before voice 426 run through to LipsOffByVoice.
    LipsOffFor(kEnglishVoices, kipo);
    EV_Wait(20);
    EV_PlayVoice(427);
    Ev0006Line(12);
    LipsFor(kEnglishVoices, kipo, kEv0006LipsKipoEn);
    EV_Wait(1);
    EV_WaitVoice();
    LipsOffFor(kEnglishVoices, kipo);
    EV_PlayVoice(428);
    Ev0006Line(13);
    LipsFor(kEnglishVoices, kipo, kEv0006LipsKipoEn);
    EV_Wait(1);
    EV_WaitVoice();
    LipsOffByVoice(kipo);
    EV_MsgTextOut();
    EV_Wait(45);

    Ev0006LipsByVoice(kipo);
    EV_PlayVoice(429);
    Ev0006LineFor(60, 14);
    Ev0006LineFor(60, 15);
    EV_Wait(1);
    EV_WaitVoice();
    LipsOffByVoice(kipo);
}

// Kipo leaves and Torvo watches him go, up to the fade. It runs after Ev0006Gem and needs Kipo's
// slot and the gem's handle still filled.
void Parting() {
    Task* torvo = TorvoTask();
    Task* kipo = EV_GetCharacter(kEv0006KipoSlot);
    // Torvo's gaze follows Kipo as an entity and so keeps up with his walk. Kipo gets a fixed
    // point instead, a copy of Torvo's position.
    EV_LookAtEntity(torvo, kipo, 0.0f, kEv0006LookHeight, 0.0f);
    EV_LookOff(kipo);
    if (torvo != nullptr)
        EV_LookAtPoint(kipo, torvo->work->position.x, torvo->work->position.y, torvo->work->position.z);
    CameraCut(kLinear, kEv0006Camera[8]);
    EV_ClearActions(kipo);
    EV_ClearActions(EV_ObjectOf(&g_ev0006Gem));
    EV_MoveToPointEx(kipo, kKipoAway.x, kKipoAway.y, kKipoAway.z, 0.46f, 0.05f);
    EV_Wait(10);
    // Torvo turns on the spot to watch him go, a step a frame.
    for (int32_t a = kTurnStart1; a >= kTurnEnd1; a -= kTurnStep) {
        if (torvo != nullptr) torvo->work->angle.y = a;
        EV_Wait(1);
    }
    // Fourteen frames, from 46080 down to 39424. With the loop above and the 10 frames before it,
    // Kipo has a lead of 34 frames when he starts to speak.
    for (int32_t a = kTurnStart2; a >= kTurnEnd2; a -= kTurnStep) {
        if (torvo != nullptr) torvo->work->angle.y = a;
        EV_Wait(1);
    }
    if (torvo != nullptr) torvo->work->angle.y = kTurnLast;

    EV_SetMouthText(kipo, kEv0006LipsKipo);
    EV_PlayVoice(430);
    // Voice 430 is not waited for; the 70, 40 and 120 frames of waits give it 230 frames before
    // the message closes and the lips stop.
    Ev0006LineFor(70, 16);
    Ev0006LineFor(40, 17);
    CameraGo(kLinear, 120, kEv0006Camera[9]);
    EV_MoveToPointEx(kipo, kKipoFar.x, kKipoFar.y, kKipoFar.z, 0.46f, 0.05f);
    EV_Wait(120);
    EV_MsgClose();
    EV_StopMouth(kipo);
    Keep(&g_ev0006Fade, EV_CreateFade(kEv0006FadeStep, 0.0f, 0.0f, 0.0f, 0.0f));
    // Ten frames more than the 60 steps of 1/60 that make up a whole, before this phase returns.
    EV_Wait(70);
}

// Undoes the play phase and sets Torvo up for play. It finds things through the slot and the
// handles and uses nothing local to the scenes. Control comes back last, once Torvo is in place
// and the event's camera has ended.
void Ev0006End() {
    Place(TorvoTask(), kEv0006TorvoResume);
    EV_FreeObject(&g_ev0006Gem);
    EV_DeleteCharacter(kEv0006KipoSlot);
    EV_ResetCharacter(kTorvo);
    Drop(&g_ev0006Fade);
    EV_FreeSoundSlots();
    EV_CameraEnd();
    EV_ControlOn();
}

// The play phase runs the three scenes one after another in a single call, each sleeping in its
// own waits. Their order matters: Meet creates Kipo and the gem that the other two look up.
// Cleaning up belongs to the end phase, and other phases do nothing.
void ev0006_Main(int32_t phase) {
    if (phase == kEventPhasePlay) {
        Meet();
        Ev0006Gem();
        Parting();
    } else if (phase == kEventPhaseEnd) {
        Ev0006End();
    }
}

} // namespace

// A const at namespace scope has internal linkage in C++. This declaration gives the header
// external linkage, so that other sources can refer to it.
extern const EventHeader Event0006Header;
const EventHeader Event0006Header = {ev0006_Main, kEv0006Texlists};
