// Event 0x045 in the past: Kipo meets Oanu, the girl of the ancient tribe, by the altar; she tells him of
// the gems and of the creature her people sealed away, and the scene ends in a white flash that carries
// Kipo back. Play resumes where the scene left him.
#include "characters/players.h"
#include "content/lirraeventart.h"
#include "event/eventoanu.h"
#include "event/eventoverlay.h"
#include "event/scripts/kiposcenes.h"
#include "sebank.h"

using namespace kiposcenes;

namespace {

// Drives a two-person talk from tables. Ev0045Opening creates Oanu in a character slot and starts
// Kipo walking, Ev0045TheTalk steps through kBeats with one index shared by voice clip, subtitle
// and lips, and TheFlash closes the scene in white. These run in that order in the play phase, and
// each finds Oanu again by her slot number rather than being handed a pointer. Ev0045End deletes
// her and the flash and returns the camera and controls.
constexpr int32_t kEv0045SEBankRow = 78;
constexpr int32_t kEv0045SoundSlots = 1;
constexpr int32_t kOanusTheme = 95;
constexpr int32_t kEv0045OanuSlot = 2;
constexpr int32_t kEv0045KipoWalk = 47;
// Line n plays clip 732 + n, so the fifteen lines use 732 to 746 and the clips must stay in line
// order.
constexpr int32_t kEv0045FirstVoice = 732;
constexpr int32_t kEv0045Chime = 760;
constexpr int32_t kEv0045OanuFigure = 1; // the label whose figure carries her scene actions

constexpr Pose kEv0045OanuStart = {17.69f, 0.01f, 480.85f, 0, 34930, 0};
constexpr VECTOR kOanuStands = {17.69f, -0.1f, 480.85f};
constexpr Pose kEv0045KipoStart = {-51.4f, -0.02f, 528.23f, 0, 9789, 0};
// Also the camera target for Kipo's shots during the talk, in place of his live position.
constexpr VECTOR kEv0045KipoWalksTo = {-27.91f, 0.007f, 536.82f};
constexpr VECTOR kEv0045Opening = {-19.36f, 2.65f, 541.28f};
constexpr VECTOR kEv0045OpeningTo = {-19.98f, 2.04f, 549.88f};

// One beat of the talk: the line's wait, who speaks, where the camera cuts to (or stays) and how long its
// move after the cut takes.
struct Beat {
    // Counted from the moment the line is shown, and the next line starts when it runs out.
    int32_t wait;
    bool oanu;
    bool cut;
    // Read only when cut is true; rows without a cut leave both empty and keep the current shot.
    VECTOR from, to;
    // May be longer than the shot lasts. In row 11 the move takes 330 frames, but rows 11 and 12
    // wait only 90 + 60 = 150 before row 13 cuts away.
    int32_t move;
};
constexpr int32_t kEv0045LineCount = 15;
// Row n belongs to line n of the subtitles and to entry n of kOanuLips, so adding or moving a line
// means changing all of them. The waits add up to 1220 frames.
constexpr Beat kBeats[kEv0045LineCount] = {
    {100, true, false, {}, {}, 0},
    {80, false, true, {-10.0f, 4.0f, 520.0f}, {-8.0f, 4.0f, 515.0f}, 120},
    {90, true, false, {}, {}, 0},
    {70, true, true, {5.0f, 5.0f, 500.0f}, {6.0f, 5.0f, 496.0f}, 90},
    {60, false, false, {}, {}, 0},
    {120, true, true, {-30.0f, 6.0f, 510.0f}, {-26.0f, 6.5f, 505.0f}, 150},
    {110, true, false, {}, {}, 0},
    {50, false, true, {-20.0f, 3.0f, 530.0f}, {-21.0f, 3.0f, 528.0f}, 25},
    {100, true, true, {10.0f, 3.5f, 505.0f}, {12.0f, 3.5f, 500.0f}, 120},
    {150, true, false, {}, {}, 0},
    {40, false, true, {-15.0f, 4.0f, 525.0f}, {-14.0f, 4.0f, 520.0f}, 60},
    {90, true, true, {0.0f, 8.0f, 470.0f}, {-4.0f, 9.0f, 470.0f}, 330},
    {60, false, false, {}, {}, 0},
    {80, true, true, {4.0f, 3.0f, 505.0f}, {5.0f, 3.0f, 502.0f}, 100},
    {20, false, false, {}, {}, 0},
};
// Oanu's lip letters for each of her lines (voice language 0 only).
constexpr const char* kOanuLips[kEv0045LineCount] = {"AEIA",  nullptr, "EAO",   "IAE", nullptr,
                                                     "AEOA",  "OEA",   nullptr, "EIA", "AOEIA",
                                                     nullptr, "EA",    nullptr, "AIE", nullptr};

const char* const kEv0045Japanese[kEv0045LineCount] = {
    "\007Anata wa... dare?",
    "\007Boku wa Kipo. Kimi wa?",
    "\007Watashi wa Oanu. Kono mura no mono yo.",
    "\007Sono houseki... anata mo motte iru no ne.",
    "\007Kore no koto, shitteru no?",
    "\007Houseki wa, mizu no kami wo\n\007shizumeru tame no mono.",
    "\007Demo, chikara wo motomeru mono ga\n\007sore wo ubaou to shite iru.",
    "\007Grauvik no koto da!",
    "\007Houseki ga subete sorou to,\n\007kami wa mezameru.",
    "\007Soshite ikari no mama ni\n\007subete wo nomikonde shimau...",
    "\007Sonna koto, sasenai yo!",
    "\007...Anata nara, dekiru kamo shirenai.",
    "\007Makasete!",
    "\007Houseki wo, mamotte...",
    "\007Oanu!"};
const char* const kEv0045English[kEv0045LineCount] = {
    "\007Who... are you?",
    "\007I'm Kipo. And you?",
    "\007I am Oanu. I belong to this village.",
    "\007That gem... you carry one too.",
    "\007You know what it is?",
    "\007The gems were made to calm\n\007the god of the waters.",
    "\007But one who craves power\n\007is trying to take them.",
    "\007That's Grauvik!",
    "\007When all the gems are together,\n\007the god awakens.",
    "\007And in its rage it swallows\n\007everything...",
    "\007I won't let that happen!",
    "\007...You might be the one who can stop it.",
    "\007Leave it to me!",
    "\007Protect the gems...",
    "\007Oanu!"};
const char* const kEv0045French[kEv0045LineCount] = {
    "\007Qui... es-tu ?",
    "\007Je suis Kipo. Et toi ?",
    "\007Je suis Oanu. Je suis de ce village.",
    "\007Cette pierre... tu en portes une aussi.",
    "\007Tu sais ce que c'est ?",
    "\007Les pierres ont ete faites pour\n\007apaiser le dieu des eaux.",
    "\007Mais quelqu'un avide de pouvoir\n\007cherche a s'en emparer.",
    "\007C'est Grauvik !",
    "\007Quand toutes les pierres sont reunies,\n\007le dieu s'eveille.",
    "\007Et dans sa colere il engloutit\n\007tout...",
    "\007Je ne le laisserai pas faire !",
    "\007...Tu es peut-etre celui qui peut l'arreter.",
    "\007Compte sur moi !",
    "\007Protege les pierres...",
    "\007Oanu !"};
const char* const kEv0045Spanish[kEv0045LineCount] = {
    "\007Quien... eres?",
    "\007Soy Kipo. Y tu?",
    "\007Soy Oanu. Soy de esta aldea.",
    "\007Esa gema... tu tambien llevas una.",
    "\007Sabes lo que es?",
    "\007Las gemas se hicieron para calmar\n\007al dios de las aguas.",
    "\007Pero alguien que ansia poder\n\007intenta quitarlas.",
    "\007Es Grauvik!",
    "\007Cuando todas las gemas se juntan,\n\007el dios despierta.",
    "\007Y en su furia se lo traga\n\007todo...",
    "\007No dejare que pase!",
    "\007...Quiza tu puedas detenerlo.",
    "\007Dejamelo a mi!",
    "\007Protege las gemas...",
    "\007Oanu!"};
const char* const kEv0045German[kEv0045LineCount] = {
    "\007Wer... bist du?",
    "\007Ich bin Kipo. Und du?",
    "\007Ich bin Oanu. Ich gehoere zu diesem Dorf.",
    "\007Dieser Edelstein... du traegst auch einen.",
    "\007Weisst du, was das ist?",
    "\007Die Steine wurden gemacht, um den\n\007Gott der Wasser zu besaenftigen.",
    "\007Doch einer, der nach Macht giert,\n\007will sie an sich reissen.",
    "\007Das ist Grauvik!",
    "\007Sind alle Steine beisammen,\n\007erwacht der Gott.",
    "\007Und in seinem Zorn verschlingt\n\007er alles...",
    "\007Das lasse ich nicht zu!",
    "\007...Vielleicht kannst du ihn aufhalten.",
    "\007Verlass dich auf mich!",
    "\007Beschuetze die Steine...",
    "\007Oanu!"};
// The sixth place is null, and the five before it follow the order Japanese, English, French,
// Spanish, German.
constexpr Subtitles kEv0045Subtitles = {
    {kEv0045Japanese, kEv0045English, kEv0045French, kEv0045Spanish, kEv0045German, nullptr},
    kEv0045LineCount};

TEXNAME g_ev0045OanuTextures[4];
TEXLIST g_ev0045OanuList = {g_ev0045OanuTextures, 4};
const EventTexlistEntry kEv0045Texlists[] = {{"OANU", &g_ev0045OanuList}, {nullptr, nullptr}};

// Takes the model from one of her event figures and asks for a scene action of the given length on
// it. If there is no figure, a null model is passed on instead of being read through. The last
// argument is this event's own number.
ACTION* OanuMotion(int32_t frames) {
    const ACTION* figure = GetOanuEventAction(kEv0045OanuFigure);
    return GetKipoSceneAction(figure != nullptr ? figure->object : nullptr, frames, 0x045);
}
// Plays once with a link of 8. The flash needs other values, so it calls SetAction directly.
void OanuDoes(Task* oanu, int32_t frames, float speed) {
    SetAction(oanu, OanuMotion(frames), &g_ev0045OanuList, speed, kOnce, 8);
}

void Ev0045Opening() {
    LoadSEBank(kEv0045SEBankRow);
    EV_AllocSoundSlots(kEv0045SoundSlots);
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    EV_ResetCharacter(kKipo);
    SetBGM(kOanusTheme);
    EV_CreateCharacter(kEv0045OanuSlot, OanuExec, kEv0045OanuStart.x, kEv0045OanuStart.y, kEv0045OanuStart.z,
                       0, kEv0045OanuStart.ay, 0);
    // Oanu is created first, and the script lets one frame pass before it resets her, looks her up
    // by slot and sets her standing position.
    EV_Wait(1);
    EV_ResetCharacter(kEv0045OanuSlot);
    Task* oanu = EV_GetCharacter(kEv0045OanuSlot);
    EV_SetPosition(oanu, kOanuStands.x, kOanuStands.y, kOanuStands.z);
    Task* kipo = KipoTask();
    Place(kipo, kEv0045KipoStart);
    SetAction(kipo, KipoGameAction(kEv0045KipoWalk), KipoTexList(), 1.0f, kLoop, 0);
    // Starts the walk and goes on at once, so he is still walking when the talk begins. The
    // walking action loops until the first beat replaces it.
    EV_MoveToPointEx(kipo, kEv0045KipoWalksTo.x, kEv0045KipoWalksTo.y, kEv0045KipoWalksTo.z, 0.2f, 0.06f);
    CameraLook(kLinear, 0, kEv0045Opening, kOanuStands);
    // The move is 140 frames long, but the first line waits 100 and the second one cuts, so its
    // end is not reached.
    EV_CameraMove(kEased, 140, kEv0045OpeningTo.x, kEv0045OpeningTo.y, kEv0045OpeningTo.z);
}

void Ev0045TheTalk() {
    Task* kipo = KipoTask();
    Task* oanu = EV_GetCharacter(kEv0045OanuSlot);
    const int32_t oanuMotions[4] = {31, 12, 100, 30};
    for (int32_t n = 0; n < kEv0045LineCount; ++n) {
        const Beat& b = kBeats[n];
        Task* speaker = b.oanu ? oanu : kipo;
        if (b.cut) {
            // The cut comes first so that the move starts from its position. The target is the
            // speaker of this line.
            CameraLook(kLinear, 0, b.from, b.oanu ? kOanuStands : kEv0045KipoWalksTo);
            EV_CameraMove(kEased, b.move, b.to.x, b.to.y, b.to.z);
        }
        EV_PlayVoice(kEv0045FirstVoice + n);
        EV_ShowMsgWait(0, LineOf(kEv0045Subtitles, n));
        if (b.oanu && kOanuLips[n] != nullptr) LipsFor(kJapaneseVoices, oanu, kOanuLips[n]);
        // The first line has its own ending: when it is over, Kipo stops walking, turns and
        // stands, and Oanu makes her first gesture. The continue skips the general steps below,
        // including a second wait.
        if (n == 0) {
            EV_Wait(b.wait);
            EV_StopMouth(oanu);
            EV_SetAngle(kipo, 0, 27351, 0);
            SetAction(kipo, KipoMotion(30), KipoTexList(), 1.0f, kLoop, 0);
            OanuDoes(oanu, 31, 0.5f);
            continue;
        }
        if (n >= 2 && n <= 5 && b.oanu) OanuDoes(oanu, oanuMotions[n % 4], n == 5 ? 0.1f : 0.5f);
        if (n == 6) EV_SetAngle(oanu, 0, 60946, 0);
        EV_Wait(b.wait);
        // Lips are started only for Japanese voices, so only then is there a mouth to stop.
        if (GetVoiceLanguage() == kJapaneseVoices) EV_StopMouth(speaker);
    }
}

// Keeps the last line on screen for 60 frames beyond its own 20 before closing it, then starts the
// flash. The final wait lets the flash and the chime run before the play phase ends; both are left
// for Ev0045End to clear.
void TheFlash() {
    Task* oanu = EV_GetCharacter(kEv0045OanuSlot);
    SetAction(oanu, OanuMotion(12), &g_ev0045OanuList, 0.07f, kOnce, 32);
    EV_Wait(60);
    EV_MsgClose();
    EV_CreateScreenFlash(60, 30, 0);
    EV_PlaySoundSlot(0, kEv0045Chime, 1800);
    EV_SoundSlotVolume(0, -120, 120);
    EV_Wait(120);
}

// Kipo is not placed here, so play resumes from where he is standing. The flash is removed before
// the camera and controls return.
void Ev0045End() {
    EV_FreeSoundSlots();
    EV_ResetCharacter(kKipo);
    EV_DeleteCharacter(kEv0045OanuSlot);
    EV_DeleteScreenFlash();
    EV_CameraEnd();
    EV_ControlOn();
}

} // namespace

// The three play steps run one after the other and block on their own waits, so the order here is
// the order on screen.
void ev0045_main(int32_t phase) {
    if (phase == kEventPhasePlay) {
        Ev0045Opening();
        Ev0045TheTalk();
        TheFlash();
    } else if (phase == kEventPhaseEnd) {
        Ev0045End();
    }
}

// Declared extern because a const object would otherwise be visible in this file alone.
extern const EventHeader Event0045Header;
const EventHeader Event0045Header = {ev0045_main, kEv0045Texlists};
