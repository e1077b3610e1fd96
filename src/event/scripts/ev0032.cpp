// Event 0x032 in the city: Torvo and Kipo walk up to each other and talk; Kipo holds up the purple gem he
// found in the wreck and asks Torvo to come to his workshop in the jungle, then walks off. The end phase
// puts Kipo where the walk leaves him, frees the gem and Torvo and gives the camera and the controls back.
#include "event/scripts/ev0032.h"

#include "characters/players.h"
#include "event/scripts/kiposcenes.h"
#include "lib3d/types.h"

using namespace kiposcenes;

namespace {

constexpr int32_t kEv0032TheTorvo = 94; // music track "thetorvo"
constexpr int32_t kGemSound = 743;
constexpr int32_t kEv0032KipoStand = 80, kEv0032TorvoStand = 3, kTorvoTalk = 1;

// The three numbers after the position are 16-bit angles, 65536 being a full turn, so the heading
// 25611 is about 140.7 degrees. The gem is created at this pose too, and Torvo's start is worked
// out from it.
constexpr Pose kEv0032KipoStart = {-470.99f, 0.01f, 2023.55f, 0, 25611, 0};
constexpr VECTOR kEv0032TorvoBeside = {20.0f, 0.0f, -10.0f};
constexpr VECTOR kEv0032TorvoWalk = {-450.67f, 0.01f, 1901.05f};
constexpr VECTOR kEv0032KipoWalk = {-460.17f, 1.01f, 1912.28f};
constexpr VECTOR kKipoWalkAgain = {-457.17f, 1.01f, 1917.28f};
constexpr VECTOR kEv0032KipoStep = {-457.17f, 1.01f, 1913.28f};
constexpr VECTOR kTorvoStands = {-445.67f, 0.01f, 1901.05f};
constexpr VECTOR kEv0032KipoLeaves = {-450.29f, 0.01f, 1865.43f};
// Used twice, as Kipo's last walking target in Ev0032Play and as the pose Ev0032Release sets. Keep
// the two uses on one constant, or the end phase would put him somewhere other than where he was
// heading.
constexpr Pose kKipoGone = {-416.5f, 0.01f, 1848.12f, 0, 25709, 0};
// Headings of about 160.3 and 329.1 degrees, set once the two have come together.
constexpr int32_t kEv0032KipoFaces = 29184, kEv0032TorvoFaces = 59904;
constexpr float kEv0032Head = 6.0f;

constexpr VECTOR kEv0032HighAbove = {-420.0f, 90.0f, 1990.0f};
constexpr VECTOR kDown = {-430.0f, 30.0f, 1950.0f};
// First the point the camera looks at from above, then the camera's own place when it cuts to look
// at kTalkAt.
constexpr VECTOR kMeet = {-430.0f, 12.0f, 1925.0f};
constexpr VECTOR kMeetEnd = {-437.0f, 9.0f, 1918.0f};
constexpr VECTOR kTalkAt = {-454.0f, 8.0f, 1907.0f};
constexpr VECTOR kEv0032GemView = {-452.0f, 10.0f, 1922.0f};
constexpr VECTOR kGemClose = {-454.0f, 11.0f, 1920.0f};
constexpr VECTOR kTorvoView = {-462.0f, 9.0f, 1898.0f};
constexpr VECTOR kEv0032TorvoClose = {-459.0f, 8.5f, 1901.0f};

// Voice clip of each line (lines that continue a clip share it).
constexpr int32_t kEv0032LineCount = 17;

// The same index means the same line in each language, so a line added here must go in at the same
// place in the other four tables. An octal escape takes at most three digits, so the character
// after \007 is never read as part of it. Entry 16 is null in this table only; the other four have
// text for it.
const char* const kEv0032Japanese[kEv0032LineCount] = {
    "\007Yo, Kipo! Daijoubu ka?",
    "\007Hikouki, hade ni ochita na.",
    "\007Kega wa nai mitai da na.",
    "\007Un, boku wa heiki dayo.",
    "\007Hikouki wa mou dame dakedo ne.",
    "\007Atarashii dengen de\n\007tondemita kedo...",
    "\007Demo ne, ochita tokoro de",
    "\007konna no wo mitsuketa nda.",
    "\007Hora, kore!",
    "\007Murasaki no... houseki ka?",
    "\007Sugoi chikara wo kanjiru.",
    "\007Kore ga areba,",
    "\007hikouki wo naoseru kamo.",
    "\007Boku no kouba wa",
    "\007janguru no naka ni aru nda.",
    "\007Issho ni kite kureru?",
    nullptr,
};
const char* const kEv0032English[kEv0032LineCount] = {
    "\007Hey, Kipo! Are you all right?",
    "\007Your plane sure went down hard.",
    "\007Looks like you're not hurt, at least.",
    "\007Yeah, I'm fine.",
    "\007The plane's done for, though.",
    "\007I tried it with a new\n\007power supply, but...",
    "\007But look what I found",
    "\007where I crashed.",
    "\007Here, see?",
    "\007A purple... gem?",
    "\007I can feel a strange power in it.",
    "\007With this,",
    "\007I might be able to fix the plane.",
    "\007My workshop is",
    "\007out in the jungle.",
    "\007Will you come with me?",
    "\007It's this way!",
};
// The text is plain ASCII: accents are dropped here and in the Spanish table, and German umlauts
// are written with a following e.
const char* const kEv0032French[kEv0032LineCount] = {
    "\007He, Kipo ! Ca va ?",
    "\007Ton avion est tombe drolement fort.",
    "\007On dirait que tu n'as rien, au moins.",
    "\007Oui, ca va.",
    "\007Mais l'avion est fichu.",
    "\007J'ai essaye une nouvelle\n\007alimentation, mais...",
    "\007Mais regarde ce que j'ai trouve",
    "\007la ou je suis tombe.",
    "\007Tiens, regarde !",
    "\007Une pierre... violette ?",
    "\007Je sens une drole d'energie.",
    "\007Avec ca,",
    "\007je pourrais reparer l'avion.",
    "\007Mon atelier est",
    "\007dans la jungle.",
    "\007Tu viens avec moi ?",
    "\007C'est par la !",
};
const char* const kEv0032Spanish[kEv0032LineCount] = {
    "\007Eh, Kipo! Estas bien?",
    "\007Tu avion cayo con fuerza.",
    "\007Parece que no te has hecho dano.",
    "\007Si, estoy bien.",
    "\007Pero el avion ya no sirve.",
    "\007Probe una nueva fuente\n\007de energia, pero...",
    "\007Pero mira lo que encontre",
    "\007donde me estrelle.",
    "\007Mira, esto!",
    "\007Una gema... morada?",
    "\007Siento un poder extrano.",
    "\007Con esto,",
    "\007quiza pueda arreglar el avion.",
    "\007Mi taller esta",
    "\007en la jungla.",
    "\007Vienes conmigo?",
    "\007Es por aqui!",
};
const char* const kEv0032German[kEv0032LineCount] = {
    "\007He, Kipo! Alles in Ordnung?",
    "\007Dein Flugzeug ist ganz schoen abgestuerzt.",
    "\007Wenigstens bist du nicht verletzt.",
    "\007Ja, mir geht's gut.",
    "\007Aber das Flugzeug ist hin.",
    "\007Ich habe eine neue\n\007Energiequelle versucht, aber...",
    "\007Aber schau, was ich",
    "\007an der Absturzstelle gefunden habe.",
    "\007Hier, sieh mal!",
    "\007Ein violetter... Edelstein?",
    "\007Ich spuere eine seltsame Kraft.",
    "\007Damit",
    "\007kann ich das Flugzeug vielleicht reparieren.",
    "\007Meine Werkstatt",
    "\007ist im Dschungel.",
    "\007Kommst du mit?",
    "\007Hier entlang!",
};
// The position of each table matters: Japanese, English, French, Spanish, German, then a sixth
// place left null. One count serves the five tables because each is declared with that size.
constexpr Subtitles kEv0032Subtitles = {
    {kEv0032Japanese, kEv0032English, kEv0032French, kEv0032Spanish, kEv0032German, nullptr},
    kEv0032LineCount};

TEXNAME g_ev0032TorvoTextures[16];
TEXNAME g_ev0032GemTextures[1];
// The count repeats the size of the array above by hand, so the two must be changed together.
TEXLIST g_ev0032TorvoList = {g_ev0032TorvoTextures, 16};
TEXLIST g_ev0032GemList = {g_ev0032GemTextures, 1};
const EventTexlistEntry kEv0032Texlists[] = {
    {"TORVO", &g_ev0032TorvoList}, {"M_JQ_PURPLE", &g_ev0032GemList}, {nullptr, nullptr}};

// Kept as a handle rather than a Task pointer, so each use looks the actor up again through
// EV_ObjectOf. That lookup can give null, which is why the result is tested before its fields are
// written.
TaskHandle g_ev0032Gem;

void Ev0032Line(int32_t n) {
    EV_ShowMsg(LineOf(kEv0032Subtitles, n));
}

// A line on the speaker that lasts as long as its clip.
void Ev0032Say(Task* speaker, int32_t clip, int32_t line) {
    // Returns only when the clip is over. The mouth is stopped before the clip as well as after
    // it, so lips still moving from an earlier line don't run on into this one. No lip letters are
    // started here; lines that need them call Ev0032Lips and do the waiting themselves.
    EV_StopMouth(speaker);
    EV_PlayVoice(clip);
    Ev0032Line(line);
    EV_Wait(1);
    EV_WaitVoice();
    EV_StopMouth(speaker);
}

// Lip letters by voice language.
void Ev0032Lips(Task* speaker, const char* japanese, const char* english) {
    // Both patterns are handed over every time, each tagged with its voice language, so callers
    // need no language test. The letters differ because they follow different recordings.
    LipsFor(kJapaneseVoices, speaker, japanese);
    LipsFor(kEnglishVoices, speaker, english);
}

// Plays the scene from top to bottom, its timing set by the waits. Clips 625 to 637 run in order,
// and thirteen clips carry seventeen lines because 628, 630, 636 and 637 hold two each. The gem,
// the camera and the controls are left for Ev0032Release to give back.
void Ev0032Play() {
    // A handle left from an earlier run must not be taken for this run's gem.
    g_ev0032Gem = TaskHandle{};
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_ResetCharacter(kKipo);
    SetBGM(kEv0032TheTorvo);
    Task* kipo = KipoTask();
    Place(kipo, kEv0032KipoStart);
    SetAction(kipo, KipoGameAction(kEv0032KipoStand), KipoTexList(), 1.0f, kLoop, 0);
    // The gem exists from the start but gets its motion and texture list only when Kipo holds it
    // up.
    EV_CreateObject(&g_ev0032Gem, kEv0032KipoStart.x, kEv0032KipoStart.y, kEv0032KipoStart.z,
                    kEv0032KipoStart.ax, kEv0032KipoStart.ay, kEv0032KipoStart.az);
    Task* torvo = EV_CreateCharacter(kTorvoSlot, TorvoMain, kEv0032KipoStart.x + kEv0032TorvoBeside.x,
                                     kEv0032KipoStart.y + kEv0032TorvoBeside.y,
                                     kEv0032KipoStart.z + kEv0032TorvoBeside.z, kEv0032KipoStart.ax,
                                     kEv0032KipoStart.ay, kEv0032KipoStart.az);
    EV_Wait(1);
    EV_SetGroundMode(EV_ObjectOf(&g_ev0032Gem), 0);
    SetAction(torvo, TorvoGameAction(kEv0032TorvoStand), TorvoTexList(), 1.0f, kLoop, 0);
    EV_Wait(2);

    // They walk up to each other.
    CameraLook(kLinear, 0, kEv0032HighAbove, kMeet);
    EV_LookAtEntity(kipo, torvo, 0.0f, kEv0032Head, 0.0f);
    EV_LookAtEntity(torvo, kipo, 0.0f, kEv0032Head, 0.0f);
    EV_MoveToPointEx(torvo, kEv0032TorvoWalk.x, kEv0032TorvoWalk.y, kEv0032TorvoWalk.z, 0.58f, 3.0f);
    EV_MoveToPointEx(kipo, kEv0032KipoWalk.x, kEv0032KipoWalk.y, kEv0032KipoWalk.z, 0.56f, 3.0f);
    // The look just before this, with 0 frames, puts the camera in place at once; this one then
    // glides for 90, matched by the wait below.
    CameraLook(kEased, 90, kDown, kMeet);
    EV_Wait(90);
    CameraLook(kLinear, 0, kMeet, kTalkAt);
    // The glide takes 110 but only 60 is waited, so the camera keeps moving for another 50 while
    // Torvo starts to speak.
    CameraLook(kLinear, 110, kMeetEnd, kTalkAt);
    EV_Wait(60);

    EV_ClearMove(torvo);
    EV_ClearMove(kipo);
    // Torvo gets his old target again after the clear, while Kipo's new one lies 3 further along x
    // and 5 further along z than before.
    EV_MoveToPointEx(torvo, kEv0032TorvoWalk.x, kEv0032TorvoWalk.y, kEv0032TorvoWalk.z, 0.58f, 3.0f);
    EV_MoveToPointEx(kipo, kKipoWalkAgain.x, kKipoWalkAgain.y, kKipoWalkAgain.z, 0.56f, 3.0f);
    EV_ClearActions(kipo);
    EV_ClearActions(torvo);
    Ev0032Say(torvo, 625, 0);
    EV_MsgTextOut();
    EV_Wait(30);
    EV_SetAngle(kipo, 0, kEv0032KipoFaces, 0);
    EV_SetAngle(torvo, 0, kEv0032TorvoFaces, 0);
    Ev0032Say(torvo, 626, 1);
    Ev0032Say(torvo, 627, 2);
    SetAction(torvo, TorvoGameAction(kTorvoTalk), TorvoTexList(), 1.0f, kLoop, 16);
    EV_MoveToPointEx(kipo, kEv0032KipoStep.x, kEv0032KipoStep.y, kEv0032KipoStep.z, 0.56f, 0.06f);
    EV_WaitMove(kipo);
    EV_Wait(40);
    EV_PlayVoice(628);
    Ev0032Line(3);
    EV_Wait(75);
    Ev0032Line(4);
    EV_WaitVoice();
    EV_MsgClose();
    EV_PlayVoice(629);
    Ev0032Lips(torvo, "FAF", "FAFE");
    Ev0032Line(5);
    EV_Wait(1);
    EV_WaitVoice();
    EV_StopMouth(torvo);
    EV_MsgClose();

    // The gem.
    EV_CameraAimEntity(kLinear, 120, kipo, 0.0f, kEv0032Head, 0.0f, 0);
    CameraLook(kLinear, 0, kEv0032GemView, kipo->work->position);
    // Puts the gem exactly on Kipo, position and angles alike. Its motion 44 is played together
    // with Kipo's motion 44, so the two must start from the same pose for the gem to fit his
    // hands.
    if (Task* gem = EV_ObjectOf(&g_ev0032Gem)) {
        gem->work->position = kipo->work->position;
        gem->work->angle = kipo->work->angle;
    }
    EV_PlayVoice(630);
    Ev0032Lips(kipo, "GAEAD", "GAEADGGA");
    Ev0032Line(6);
    EV_Wait(20);
    Ev0032Line(7);
    EV_WaitVoice();
    EV_StopMouth(kipo);
    EV_PlayVoice(631);
    Ev0032Line(8);
    EV_Wait(4);
    EV_PlaySE(kGemSound, 0, 0, 0);
    SetAction(kipo, KipoMotion(44), KipoTexList(), 1.0f, kLoop, 0);
    // Same motion number, speed, mode and link as Kipo's action just above, so hand and gem stay
    // in step; change both or neither.
    SetAction(EV_ObjectOf(&g_ev0032Gem), GetKipoGemAction(KipoGemPurple, 44), &g_ev0032GemList, 1.0f, kLoop,
              0);
    EV_CameraMove(kLinear, 20, kGemClose.x, kGemClose.y, kGemClose.z);
    EV_WaitVoice();
    EV_Wait(26);
    SetAction(torvo, TorvoMotion(15), TorvoTexList(), 0.3f, kLoop, 8);
    EV_PlayVoice(632);
    Ev0032Lips(torvo, "IAADE", "IFE");
    Ev0032Line(9);
    EV_CameraAimEntity(kLinear, 25, torvo, 0.0f, kEv0032Head, 0.0f, 0);
    EV_CameraMove(kLinear, 25, kTorvoView.x, kTorvoView.y, kTorvoView.z);
    EV_Wait(25);
    EV_CameraMove(kLinear, 50, kEv0032TorvoClose.x, kEv0032TorvoClose.y, kEv0032TorvoClose.z);
    EV_WaitVoice();
    EV_StopMouth(torvo);

    // Round Kipo while he tells of the workshop.
    EV_CameraOrbit(kLinear, 240, kipo, 10.0f, 0, 32768, 0, 7.0f, 0, 0, 0, 10.0f);
    EV_CameraAimEntity(kLinear, 0, kipo, 0.0f, kEv0032Head, 0.0f, 0);
    // Torvo is shifted 5 along x from his walking target at the moment the camera cuts to circling
    // Kipo.
    EV_SetPosition(torvo, kTorvoStands.x, kTorvoStands.y, kTorvoStands.z);
    Ev0032Say(kipo, 633, 10);
    Ev0032Say(kipo, 634, 11);
    Ev0032Say(kipo, 635, 12);
    EV_MsgTextOut();
    EV_Wait(60);
    EV_PlayVoice(636);
    Ev0032Line(13);
    EV_Wait(40);
    Ev0032Line(14);
    EV_WaitVoice();

    EV_LookAtEntity(kipo, torvo, 0.0f, kEv0032Head, 0.0f);
    EV_CameraOrbit(kLinear, 150, kipo, 40.0f, 0, 16384, 0, 7.0f, 0, -4096, 0, 10.0f);
    EV_MoveToPointEx(kipo, kEv0032KipoLeaves.x, kEv0032KipoLeaves.y, kEv0032KipoLeaves.z, 0.46f, 3.0f);
    EV_ClearActions(kipo);
    // The holding motion was set on Kipo and the gem as a pair, so it is cleared on both;
    // otherwise the gem would go on looping its half alone.
    EV_ClearActions(EV_ObjectOf(&g_ev0032Gem));
    EV_PlayVoice(637);
    Ev0032Line(15);
    EV_Wait(25);
    Ev0032Line(16);
    EV_Wait(40);
    // Given without waiting for the first leg: 65 after Kipo set off, this target takes the place
    // of kEv0032KipoLeaves.
    EV_MoveToPointEx(kipo, kKipoGone.x, kKipoGone.y, kKipoGone.z, 0.46f, 3.0f);
    EV_WaitVoice();
    EV_MsgClose();
    EV_DeleteCharacter(kTorvoSlot);
    EV_Wait(40);
    EV_CameraAimOff();
    EV_Wait(1);
}

void Ev0032Release() {
    Task* kipo = KipoTask();
    // The walk may not have reached this point when the phase changes, so he is placed outright
    // instead of being waited for.
    Place(kipo, kKipoGone);
    EV_ResetCharacter(kKipo);
    // Ev0032Play deletes Torvo near its end as well; asking again here covers an end phase that
    // comes before that point.
    EV_DeleteCharacter(kTorvoSlot);
    EV_FreeObject(&g_ev0032Gem);
    EV_CameraEnd();
    EV_ControlOn();
}

} // namespace

void ev0032_main(int32_t phase) {
    // Any phase other than these two does nothing.
    if (phase == kEventPhasePlay)
        Ev0032Play();
    else if (phase == kEventPhaseEnd)
        Ev0032Release();
}

Task* ev0032_GetGem() {
    return EV_ObjectOf(&g_ev0032Gem);
}

// A const object at namespace scope has internal linkage in C++. This extern declaration is what
// makes the header visible to other source files, so it must stay ahead of the definition.
extern const EventHeader Event0032Header;
const EventHeader Event0032Header = {ev0032_main, kEv0032Texlists};
