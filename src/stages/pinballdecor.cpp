/*
 * Animates and draws the table's scenery and moves the gate. A loader sets up the task's work
 * record and installs an exec and a display function; the exec updates its object and then calls
 * the display itself, which draws nothing while DrawsSkipped holds. The neons, eggs, ornaments and
 * gate keep their state in their own work, while the card strips share one tick and the wall's
 * scrolling changes the shared models. The gate alone has a collision record and takes its orders
 * from PinballState.flags.
 */
#include "stages/pinballdecor.h"

#include "collision/camera.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "content/lumbrio.h"
#include "content/pinball.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "objects/pathsample.h"
#include "stages/lumbrio.h"
#include "stages/lumbriokit.h"
#include "stages/lumbrioshared.h"
#include "task.h"

#include <algorithm>

namespace {

constexpr uint16_t kCollisionKind = 4;
constexpr uint32_t kGateOpen = 0x4000u;
constexpr float kEggAnimStep = 0.1f, kEggAnimFrames = 19.0f;
constexpr int32_t kSortedFlags = 4;

const CollisionShape kGateBox{0,     ShapeBox, 0x77, 0,    0,        {0.0f, 40.0f, 10.0f},
                              30.0f, 42.0f,    1.0f, 0.0f, {0, 0, 0}};

// Neon work: kind in userByte, state in subMode, frame count in userWord; SET parameter 1 the scale,
// parameter 3 the frames per state.
int32_t KindFromParameter(float p, int32_t first) {
    // The cast drops the fraction, so 1.9 counts as 1. Whole values other than 0 and 1, negative
    // ones included, give the third kind: with first = 4, a parameter of 7 gives kind 6.
    const int32_t v = static_cast<int32_t>(p);
    return first + (v == 0 ? 0 : v == 1 ? 1 : 2);
}

MODEL* NeonModel(int32_t kind) {
    const PinballArt& art = GetPinballArt();
    // Kind 0 has a model of its own; kinds 1-3 share the second and 4-6 the third, told apart by
    // their textures.
    return art.neons[kind == 0 ? 0 : kind <= 3 ? 1 : 2];
}

void NeonDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const int32_t kind = w->userByte, state = w->subMode;
    // Several signs can share this model, so its texture numbers are written before every draw:
    // the sign drawn before may have left its own there.
    MODEL* model = NeonModel(kind);
    // The state picks the lit faces' textures.
    if (kind == 0) {
        model->materials[0].texture = static_cast<uint32_t>(state);
    } else if (kind <= 3) {
        // Two textures for each of kinds 1-3, numbers 2 to 7: kind 3 in state 1 uses 7.
        model->materials[0].texture = static_cast<uint32_t>(state + 2 * kind);
    } else {
        // Three pairs for each of kinds 4-6, numbers 8 to 25. Kind 5 in state 2 gives base (15 -
        // 12 + 2) * 2 = 10, so textures 19 and 18.
        const int32_t base = (3 * kind - 12 + state) * 2;
        model->materials[0].texture = static_cast<uint32_t>(base + 9);
        model->materials[1].texture = static_cast<uint32_t>(base + 8);
    }
    SetLumbrioTexList(kLumbrioTableList);
    hxPushCurrentMatrix();
    hxTranslateCurrentV(&w->position);
    hxRotateZ(nullptr, w->angle.z);
    hxRotateX(nullptr, w->angle.x);
    hxRotateY(nullptr, w->angle.y);
    // A zero scale draws at full size instead of shrinking the sign to nothing.
    const float s = w->scale.x != 0.0f ? w->scale.x : 1.0f;
    hxScale(nullptr, s, s, s);
    DrawModelSortedClip(model, kSortedFlags, 1.0f);
    hxPopMatrix1();
}

void NeonExec(Task* task) {
    TaskWork* w = task->work;
    // The change of state takes a call of its own: with a parameter of 10, eleven calls count from
    // 0 to 11 and the twelfth resets the count and moves to the next state.
    if (float(w->userWord) <= w->scale.z) {
        ++w->userWord;
    } else {
        w->userWord = 0;
        const int32_t states = w->userByte <= 3 ? 2 : 3;
        w->subMode = static_cast<uint8_t>((w->subMode + 1) % states);
    }
    NeonDisplay(task);
}

void LoadNeonKind(Task* task, int32_t kind) {
    task->work->userByte = static_cast<uint8_t>(kind);
    task->work->subMode = 0;
    task->work->userWord = 0;
    task->exec = NeonExec;
    task->display = NeonDisplay;
}

// Egg work: the loop in userByte, distance in user1, frame in user0.
const PathRecord* EggLoop(const TaskWork* w) {
    return GetPinballPath(w->userByte != 0 ? PinballPath::kEggUpper : PinballPath::kEggLower);
}

void EggDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    SetLumbrioTexList(kLumbrioTableList);
    hxPushCurrentMatrix();
    hxTranslateCurrentV(&w->position);
    // The egg takes the camera's y angle, not a heading from its path, so it turns with the view;
    // without a camera it is drawn unturned.
    if (CameraTaskWork != nullptr) hxRotateY(nullptr, CameraTaskWork->angle.y);
    DrawModelSortedClip(GetPinballArt().walkingEgg, kSortedFlags, 1.0f);
    hxPopMatrix1();
}

void EggExec(Task* task) {
    TaskWork* w = task->work;
    w->user1.f += 1.0f;
    // userByte is 0 or 1 here and doubles as the index of the loop length.
    if (w->user1.f >= kEggLoopLengths[w->userByte]) w->user1.f = 0.0f;
    PathSample s;
    // The loop length comes from a table and the total from the path record. If the length is the
    // larger, the cap holds the egg at the path's end until the distance wraps.
    s.distance = std::min(w->user1.f, EggLoop(w)->total);
    // A failed lookup leaves the egg where it was.
    if (GetPathPointAtDistance(EggLoop(w), &s) != 0) w->position = s.position;
    w->user0.f += kEggAnimStep;
    if (w->user0.f >= kEggAnimFrames) w->user0.f = 0.0f;
    EggDisplay(task);
}

void LoadEgg(Task* task, uint8_t upper) {
    TaskWork* w = task->work;
    w->userByte = upper;
    w->user1.f = 0.0f;
    w->user0.f = 0.0f;
    task->exec = EggExec;
    task->display = EggDisplay;
}

// The gate: its height is the work's y.
void GateDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    PushLumbrioTableMatrix(w);
    DrawModelSortedClip(GetPinballArt().gate, kSortedFlags, 1.0f);
    hxPopMatrix1();
}

void GateExec(Task* task) {
    TaskWork* w = task->work;
    // The clamps stop the gate exactly at its ends. The full 90 units take 18 frames, and a bit
    // that changes midway turns the gate round from its current height.
    if ((PinballState.flags & kGateOpen) != 0)
        w->position.y = std::max(w->position.y - kGateStep, kGateDown);
    else
        w->position.y = std::min(w->position.y + kGateStep, kGateUp);
    // Registered after the move, when the work already holds this frame's height.
    if (w->collision != nullptr) RegisterCollision(w);
    GateDisplay(task);
}

// --- the scrolling strips: one tick for all seven ---

int32_t g_cardStripTick = 0;
constexpr int32_t kStripCount = 7, kTickMask = 0xFFF;
// The shifted texture points of the strip being drawn.
MESHSET_UV g_stripUvs[kLumbrioScrollPoints];

void CardStripsDisplay(Task*) {
    if (DrawsSkipped()) return;
    const PinballArt& art = GetPinballArt();
    SetLumbrioTexList(kLumbrioTableList);
    for (int32_t i = 0; i < kStripCount; ++i) {
        UvScrollEntry* e = &art.cardStripScroll[i];
        // One buffer serves all seven strips, so each is shifted, drawn and restored before the
        // next one begins.
        ScrollUvs(e, 1, g_stripUvs, kLumbrioScrollPoints, g_cardStripTick);
        hxPushCurrentMatrix();
        hxTranslateCurrentV(&kCardStrips[i].position);
        LateDrawObjectClip(art.cardStrips[i], 0, 1.0f);
        hxPopMatrix1();
        RestoreScrollUvs(e, 1);
    }
}

void CardStripsExec(Task* task) {
    // The mask keeps twelve bits: 4095 is followed by 0.
    g_cardStripTick = (g_cardStripTick + 1) & kTickMask;
    CardStripsDisplay(task);
}

// --- "Neon": the model at each place in user0's bytes, the frame count in userWord ---

struct PanelPlace {
    VECTOR at;
    int32_t angleY;
};
constexpr PanelPlace kPanelPlaces[3] = {
    {{-9.8377f, 0.0f, -2.053f}, 0x6C1}, {{9.2365f, 0.0f, 3.961f}, 0xE05B}, {{0.0f, 0.0f, 0.0f}, 0xF38F}};
constexpr int32_t kPanelTurn = 6;

// Byte n of user0 is the model number at place n, so 0x020100 puts model 0 at place 0, model 1 at
// place 1 and model 2 at place 2.
int32_t PanelAt(const TaskWork* w, int32_t place) {
    return static_cast<int32_t>((w->user0.u >> (8 * place)) & 0xFFu);
}

void NeonPanelsDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const PinballArt& art = GetPinballArt();
    PushLumbrioTableMatrix(w);
    for (int32_t p = 0; p < 3; ++p) {
        hxPushCurrentMatrix();
        hxTranslateCurrentV(&kPanelPlaces[p].at);
        hxRotateY(nullptr, kPanelPlaces[p].angleY);
        LateDrawModelClip(art.neonPanels[PanelAt(w, p) % 3], 0, 1.0f);
        hxPopMatrix1();
    }
    hxPopMatrix1();
}

void NeonPanelsExec(Task* task) {
    TaskWork* w = task->work;
    // Every sixth call turns the numbers by one place: 0x020100 becomes 0x000201, then 0x010002,
    // and after 18 calls the first order is back.
    if (++w->userWord >= kPanelTurn) {
        w->userWord = 0;
        const uint32_t a = PanelAt(w, 0), b = PanelAt(w, 1), c = PanelAt(w, 2);
        w->user0.u = b | c << 8 | a << 16; // each place takes the next one's model
    }
    NeonPanelsDisplay(task);
}

// --- "Neonkabe": the scroll count in userWord, each panel's frame count in the third record ---

constexpr int32_t kWallPanels = 6, kScrollEvery = 4, kScrollStep = 32;
constexpr int32_t kBlinkUntil = 100, kBlinkPeriod = 25, kBlinkOn = 11;

int32_t WallModel(int32_t count) {
    // Counts run from 0 to 255. Below 100 the panel blinks four times, 11 frames of model 1 and 14
    // of model 0: count 30 leaves 5 and shows model 1, count 40 leaves 15 and shows model 0. From
    // 100 on, model 2 stays for 156 frames.
    if (count >= kBlinkUntil) return 2;
    return count % kBlinkPeriod < kBlinkOn ? 1 : 0;
}

void NeonWallDisplay(Task* task) {
    if (DrawsSkipped() || task->work3 == nullptr) return;
    const TaskWork* w = task->work;
    const PinballArt& art = GetPinballArt();
    SetLumbrioTexList(kLumbrioTableList);
    for (int32_t p = 0; p < kWallPanels; ++p) {
        hxPushCurrentMatrix();
        hxTranslate(nullptr, w->position.x + 20.0f * float(p), w->position.y, w->position.z);
        hxRotateY(nullptr, w->angle.y);
        LateDrawObjectClip(art.wallPanels6[p][WallModel(task->work3->block[0].words[p].i)], 0, 1.0f);
        hxPopMatrix1();
    }
}

void NeonWallExec(Task* task) {
    TaskWork* w = task->work;
    if (task->work3 == nullptr) return;
    if (++w->userWord >= kScrollEvery) {
        w->userWord = 0;
        const PinballArt& art = GetPinballArt();
        // All models are scrolled, shown or not, so the texture does not jump when WallModel
        // switches between them. The points belong to the shared art and are changed in place;
        // nothing here puts them back, and the cast lets v wrap round.
        for (auto& panel : art.wallPanels6)
            for (OBJECT* m : panel) {
                MESHSET& set = m->model->meshsets[0];
                if (set.uvs == nullptr) continue;
                for (int32_t i = 0; i < 4 * set.count; ++i)
                    set.uvs[i].v = static_cast<int16_t>(set.uvs[i].v + kScrollStep);
            }
    }
    for (int32_t p = 0; p < kWallPanels; ++p) {
        // All six counts start at 0 and step together, so the panels blink in unison; the mask
        // restarts the pattern after 256 frames.
        TaskWord& count = task->work3->block[0].words[p];
        count.i = (count.i + 1) & 0xFF;
    }
    NeonWallDisplay(task);
}

// --- the ornaments: frame in userByte, count in userWord, kind in subMode ---

enum OrnamentKind : uint8_t { kOrnamentArrows = 0, kOrnamentSeeds = 1 };

void OrnamentDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const PinballArt& art = GetPinballArt();
    PushLumbrioTableMatrix(w);
    if (w->subMode == kOrnamentArrows) {
        // Only the arrows use the SET scale, each axis by itself, with zero meaning 1. The seeds
        // ignore it.
        hxScale(nullptr, w->scale.x != 0.0f ? w->scale.x : 1.0f, w->scale.y != 0.0f ? w->scale.y : 1.0f,
                w->scale.z != 0.0f ? w->scale.z : 1.0f);
        LateDrawModelClip(art.arrows[w->userByte % 4], 0, 1.0f);
    } else {
        LateDrawModelClip(art.ornaments[w->userByte % 22], 4, 1.0f);
    }
    hxPopMatrix1();
}

void OrnamentExec(Task* task) {
    TaskWork* w = task->work;
    // A full arrow cycle takes 5 * 4 = 20 frames, a full seed cycle 31 * 22 = 682. The frame
    // counts must match the remainders taken in OrnamentDisplay.
    const int32_t every = w->subMode == kOrnamentArrows ? 5 : 31,
                  frames = w->subMode == kOrnamentArrows ? 4 : 22;
    if (++w->userWord >= every) {
        w->userWord = 0;
        w->userByte = static_cast<uint8_t>((w->userByte + 1) % frames);
    }
    OrnamentDisplay(task);
}

void LoadOrnament(Task* task, OrnamentKind kind) {
    task->work->subMode = kind;
    task->work->userByte = 0;
    task->work->userWord = 0;
    task->exec = OrnamentExec;
    task->display = OrnamentDisplay;
}

} // namespace

void LoadNeonPanels(Task* task) {
    task->work->user0.u = 0u | 1u << 8 | 2u << 16;
    task->work->userWord = 0;
    task->exec = NeonPanelsExec;
    task->display = NeonPanelsDisplay;
}

void LoadNeonWall(Task* task) {
    // The panel counts live in the third record, so a task without one is destroyed before any
    // function is installed.
    if (task->work3 == nullptr) {
        DestroyTask(task);
        return;
    }
    task->work->userWord = 0;
    for (int32_t p = 0; p < kWallPanels; ++p)
        task->work3->block[0].words[p].i = 0;
    task->exec = NeonWallExec;
    task->display = NeonWallDisplay;
}

void LoadArrowOrnament(Task* task) {
    LoadOrnament(task, kOrnamentArrows);
}
void LoadSeedOrnament(Task* task) {
    LoadOrnament(task, kOrnamentSeeds);
}

int32_t NeonPanelAt(const Task* neon, int32_t place) {
    return PanelAt(neon->work, place);
}
int32_t NeonWallModel(const Task* wall, int32_t panel) {
    // Reads the third record untested: the caller must pass a live wall that LoadNeonWall
    // accepted.
    return WallModel(wall->work3->block[0].words[panel].i);
}
int32_t OrnamentFrame(const Task* ornament) {
    return ornament->work->userByte;
}

void LoadCardStrips(Task* task) {
    g_cardStripTick = 0;
    // Saved before the first exec can shift the points, since the display restores them after
    // every strip.
    SaveScrollUvs(GetPinballArt().cardStripScroll, kStripCount);
    task->exec = CardStripsExec;
    task->display = CardStripsDisplay;
}

int32_t CardStripTick() {
    return g_cardStripTick;
}

void LoadStarNeon(Task* task) {
    LoadNeonKind(task, 0);
}
void LoadArrowNeon(Task* task) {
    // SET parameter 2 picks one of kinds 1-3 here, and one of kinds 4-6 for the lamps.
    LoadNeonKind(task, KindFromParameter(task->work->scale.y, 1));
}
void LoadLampNeon(Task* task) {
    LoadNeonKind(task, KindFromParameter(task->work->scale.y, 4));
}
void LoadLowerEgg(Task* task) {
    LoadEgg(task, 0);
}
void LoadUpperEgg(Task* task) {
    LoadEgg(task, 1);
}

void LoadGate(Task* task) {
    // The bit lives in the shared table state and can outlast a gate task, so it is cleared here:
    // a new gate heads for kGateUp until the bit is set again.
    PinballState.flags &= ~kGateOpen;
    CreateCollision(task, &kGateBox, 1, kCollisionKind);
    task->exec = GateExec;
    task->display = GateDisplay;
}

int32_t NeonKind(const Task* neon) {
    return neon->work->userByte;
}
int32_t NeonState(const Task* neon) {
    return neon->work->subMode;
}
float EggDistance(const Task* egg) {
    return egg->work->user1.f;
}
