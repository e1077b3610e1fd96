/*
 * Runs an orb that wakes when the player stands close in front of it, turns to the player and,
 * once talked to, opens a menu of hint topics. The orb's task sets itself up on its first run and
 * then steps through its modes each frame; the menu and the glow fade are child tasks that it
 * creates. The orb polls the menu for its end and frees it, while the fade writes its result
 * straight into the orb's work and private model. The menu switches between a topic list and a
 * page that types out one topic, sharing one cursor position between them.
 */
#include "garden/hintorb.h"

#include "Advertise/gamestatus.h"
#include "Advertise/hints.h"
#include "collision/camerainstalled.h"
#include "collision/camerastate.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/shadow.h"
#include "content/gardenplacemodels.h"
#include "event/event.h"
#include "event/eventhintkeep.h"
#include "gameheap.h"
#include "gamestate.h"
#include "garden/draw2d.h"
#include "garden/gardenflags.h"
#include "garden/gardenplaces.h"
#include "garden/gardenprompt.h"
#include "garden/message.h"
#include "garden/placeframes.h"
#include "garden/placestate.h"
#include "garden/text.h"
#include "garden/window.h"
#include "lib3d/controlflags.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "objects/talkpoints.h"
#include "orv/AppMain.h"
#include "pad.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "soundqueue.h"
#include "task.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

constexpr float kTalkExtra = 15.0f;
constexpr float kNearExtra = 10.0f;
// Angles wrap at 0x10000, so this is about 30 degrees to either side of the orb's home heading;
// kFaceWithin is about 20 degrees and kStopSpeed about one degree a frame.
constexpr int32_t kFacingLimit = 5461;
constexpr int32_t kFaceWithin = 3640;
constexpr int32_t kStopSpeed = 181;
constexpr int32_t kBobStep = 728;
constexpr float kBobHeight = 1.5f;
constexpr float kBlobLift = 0.3f;
constexpr int32_t kFadeSteps = 6;
constexpr int32_t kGlowLit = 178;
constexpr float kTalkPointRadius = 25.0f;
constexpr int32_t kSoundWake = 14;
constexpr int32_t kSoundMove = 1;
constexpr int32_t kSoundConfirm = 607;
constexpr int32_t kSoundCancel = 610;
constexpr uint32_t kOrbControlClear = 512;
constexpr uint32_t kOrbControlGlow = 16;
constexpr int32_t kOrbKind = 4;
// Either of the two bits is enough.
constexpr uint32_t kStatusGround = 0x3;
constexpr uint32_t kStatusFree = 0x800;
constexpr uint32_t kStatusCharacter0 = 0x200;

constexpr ANGLE3 kShapeTurn = {0, 0, 16384};
// Holds the player and is never pushed.
constexpr uint8_t kOrbPush = 0x71;
const CollisionShape kOrbShape = {0,    ShapeSphere, kOrbPush, 0,    0,         {-2.5f, -1.5f, 0.0f},
                                  7.0f, 0.0f,        0.0f,     0.0f, kShapeTurn};

// Topics of the hint message file; topic i runs from entry i to entry i + 1.
constexpr int32_t kTopicTable[kHintTopics + 1] = {0, 3, 8, 11, 15, 20, 24, 27, 31, 76, 79, 83, 92};
// Topics 8 and 11 stop short of the next topic's start: topic 8 uses entries 31 to 33 and topic 11
// entries 83 to 85. The table alone would run them on to 75 and 91.
constexpr int32_t kTopic8End = 34;
constexpr int32_t kTopic11End = 86;
// The row after the last topic. Its title is the table's last entry, 92, and it has no page.
constexpr int32_t kExitRow = kHintTopics;

// Pad bits.
constexpr uint32_t kPadUpBit = 0x10;
constexpr uint32_t kPadDownBit = 0x20;
constexpr uint32_t kPadLeftBit = 0x40;
constexpr uint32_t kPadRightBit = 0x80;
constexpr uint32_t kConfirmMask = 12;
constexpr uint32_t kCancelMask = 0x402;

// Page steps.
enum : uint8_t {
    // The order counts: PageLogic hands steps up to kPageTyping to BuildPage and treats those
    // after kPageButtons as a change of topic.
    kPageTitle = 0,
    kPageBody = 1,
    kPageTyping = 2,
    kPageButtons = 3,
    kPageNextTopic = 4,
};

// Page cursor.
enum : int32_t {
    // The values from kCursorBack to kCursorExit index the cursor and label positions in BookDraw,
    // and PageInput moves between them by adding or taking 1.
    kCursorNone = -1,
    kCursorBack = 0,
    kCursorNext = 1,
    kCursorExit = 2,
};

// The built-in page of topic 11 for the Western languages: which buttons cheer a creature on in a race.
constexpr const char* kCheerPage[6] = {
    nullptr,
    "In a race, press A, B or X to cheer your creature on. A cheered creature runs faster for a moment.",
    "Pendant une course, appuyez sur A, B ou X pour encourager votre creature. Elle court plus vite un "
    "instant.",
    "En una carrera, pulsa A, B o X para animar a tu criatura. Correra mas rapido un momento.",
    "Druecke im Rennen A, B oder X, um dein Geschoepf anzufeuern. Es laeuft dann kurz schneller.",
    "In a race, press A, B or X to cheer your creature on. A cheered creature runs faster for a moment.",
};
// The page buttons (back, next, exit) in the text languages 0-5.
constexpr const char* kButtonLabels[6][3] = {
    {"< Modoru", "Tsugi >", "Tojiru"},   {"< Back", "Next >", "Exit"},
    {"< Retour", "Suivant >", "Sortir"}, {"< Atras", "Siguiente >", "Salir"},
    {"< Zurueck", "Weiter >", "Ende"},   {"< Back", "Next >", "Exit"},
};
constexpr int32_t kWhiteText = -1;
constexpr int32_t kNoWrap = 9999; // rows and labels are one line
constexpr int32_t kBlackText = 0x000000FF;

int16_t Signed16(int32_t a) {
    return static_cast<int16_t>(a & 0xFFFF);
}

TaskWork* Player() {
    return PlayerTaskWorks[0];
}

// The work4 block holds just a pointer to the orb's own memory. Null before setup and after
// destruction, so callers test it.
OrbWork* Orb(const Task* task) {
    return task != nullptr && task->work4 != nullptr ? static_cast<OrbWork*>(task->work4->words[0].p)
                                                     : nullptr;
}

void PlaySound(int32_t id, Task* task) {
    PlaySE(id, task, 1, 0);
}

// The private model copy: the shared model's header and materials.
MODEL* CopyModel() {
    const MODEL* shared = GardenOrbModel();
    // Proves once that the glow material exists, so that WriteGlow can index it without a check.
    if (shared == nullptr || shared->materialCount <= kOrbGlowMaterial) return nullptr;
    auto* m = static_cast<MODEL*>(GameCalloc(1, sizeof(MODEL)));
    auto* materials = static_cast<MATERIAL*>(GameCalloc(shared->materialCount, sizeof(MATERIAL)));
    if (m == nullptr || materials == nullptr) {
        GameFree(m);
        GameFree(materials);
        return nullptr;
    }
    *m = *shared;
    // Only the materials get their own block, so that one orb's glow does not change the shared
    // model. The other pointers in the header still belong to the shared model, which is why
    // FreeModel releases just these two blocks.
    std::memcpy(materials, shared->materials, sizeof(MATERIAL) * shared->materialCount);
    m->materials = materials;
    return m;
}

void FreeModel(MODEL* m) {
    if (m == nullptr) return;
    GameFree(m->materials);
    GameFree(m);
}

uint32_t GreyGlow(int32_t g) {
    const auto v = static_cast<uint32_t>(g & 0xFF);
    return v << 24 | v << 16 | v << 8 | 0xFFu;
}

// The glow word (red, green, blue, alpha) as the model's material colour (alpha, red, green, blue).
void WriteGlow(MODEL* m, uint32_t glow) {
    if (m == nullptr) return;
    // Moves alpha from the low byte to the top: the lit grey 178 is 0xB2B2B2FF as a glow word and
    // 0xFFB2B2B2 here.
    m->materials[kOrbGlowMaterial].diffuse = (glow & 0xFF) << 24 | glow >> 8;
}

// Fade.
struct FadeWork {
    OrbWork* orb;
    float level;
    int32_t steps;
    int32_t target;
};

// The fade lies in the work4 block itself, unlike OrbWork, which is reached through a pointer. It
// therefore must fit in that block and has no memory of its own to free.
FadeWork* Fade(const Task* task) {
    return task != nullptr && task->work4 != nullptr ? reinterpret_cast<FadeWork*>(task->work4) : nullptr;
}

// Moves the level a sixth per drawn frame towards the target and writes the grey to both the glow
// word, used for the base, and the private model. Skipped frames do not use up steps.
void FadeExec(Task* task) {
    FadeWork* f = Fade(task);
    if (f == nullptr || f->orb == nullptr || DrawsSkipped()) return;
    int32_t grey;
    if (f->steps > 0) {
        --f->steps;
        f->level += (f->target != 0 ? 1.0f : -1.0f) / static_cast<float>(kFadeSteps);
        if (f->level < 0.0f) f->level = 0.0f;
        if (f->level > 1.0f) f->level = 1.0f;
        // Truncated, not rounded: the first step up from dark is 0.1667 * 178 = 29.
        grey = static_cast<int32_t>(f->level * kGlowLit);
    } else {
        // With no steps left the level is set outright, so that the rounding of six added sixths
        // does not remain in the glow.
        f->level = static_cast<float>(f->target);
        grey = f->target != 0 ? kGlowLit : 0;
    }
    f->orb->glow = GreyGlow(grey);
    WriteGlow(f->orb->model, f->orb->glow);
}

// Left alone while an event plays, so that the event keeps control of where the player looks.
// ClearLook follows the same rule.
void LookAtOrb(Task* task) {
    if (EV_IsPlaying() == 0) SetPlayerLookAtPoint(0, &task->work->position);
}
void ClearLook() {
    if (EV_IsPlaying() == 0) ClearPlayerLookAt(0);
}

// Checks for the player and wakes the orb. RunState also calls it right after going back to idle,
// so a player who is still in range is noticed in the same frame.
void IdleState(Task* task, OrbWork* o) {
    if (al_hintinrange(task, o->talkRadius) == 0) return;
    task->work->mode = kOrbNear;
    al_orbfade(task, 1);
    if (EV_IsPlaying() == 0) {
        LookAtOrb(task);
        PlaySound(kSoundWake, task);
    }
    // Hands out the address of the talked flag inside OrbWork, which the orb then watches in
    // kOrbNear. The point must be unregistered before that memory is freed.
    RegisterTalkPoint(task, &task->work->position, nullptr, &o->talked, 0, kTalkPointRadius);
}

void RunState(Task* task, OrbWork* o) {
    TaskWork* w = task->work;
    switch (w->mode) {
    case kOrbIdle:
        IdleState(task, o);
        break;
    case kOrbNear:
        // The orb wakes at talkRadius but lets go 10 units further out, so a player standing on
        // the edge does not make it flicker between the two modes. This call also refreshes the
        // angle that al_turntoplayer aims at.
        if (al_hintinrange(task, o->talkRadius + kNearExtra) != 0) {
            al_turntoplayer(task);
            if (o->talked != 0) {
                StopTimer();
                w->mode = kOrbStart;
            }
        } else {
            w->mode = kOrbLeaving;
            al_orbfade(task, 0);
            ClearLook();
            UnregisterTalkPoint(task);
        }
        break;
    case kOrbStart:
        // The range is no longer tested from here on, so the orb turns to the angle stored last in
        // kOrbNear, and the book waits until it faces that way.
        if (al_turntoplayer(task) != 0) {
            o->book = CreateChildTask(kTaskFlagWork4, al_hintbook, task);
            al_orbcamera(task);
            w->mode = kOrbReading;
        }
        break;
    case kOrbReading:
        al_turntoplayer(task);
        if (al_hintbookdone(o->book) != 0) {
            // The orb owns the book task: the book only reports that it is done. Freeing it here,
            // before the children run at the end of OrbExec, means it does not run again.
            FreeTask(o->book);
            o->book = nullptr;
            // Cleared before the orb can wake again, otherwise kOrbNear would find the old talk
            // and open the book once more.
            o->talked = 0;
            w->mode = kOrbIdle;
            al_orbfade(task, 0);
            ClearLook();
            UnregisterTalkPoint(task);
            // Must follow the unregistering, because it may register the talk point anew. If the
            // player is still in range, a finished fade goes from 0 steps to 6 and back to 0 with
            // its target lit again, so the glow does not dip.
            IdleState(task, o);
            StartTimer();
            CameraRestore();
        }
        break;
    case kOrbLeaving:
        // A returning player is not noticed until the orb has finished turning home.
        if (al_turnhome(task) != 0) {
            w->mode = kOrbIdle;
            IdleState(task, o);
        }
        break;
    default:
        break;
    }
}

void OrbDraw(Task* task) {
    OrbWork* o = Orb(task);
    if (o == nullptr || DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const VECTOR centre{w->position.x + kOrbShape.offset.x, w->position.y + kOrbShape.offset.y,
                        w->position.z + kOrbShape.offset.z};
    // Tests the same sphere that the collision uses, and leaves before any drawing state is
    // changed.
    if (IsSphereVisible(&centre, kOrbShape.a) == 0) return;
    SetTexList(al_getcommonobjtexlist());
    const uint32_t saved = hxGetControlFlags();
    hxSetControlFlags(saved & ~kOrbControlClear);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateY(nullptr, w->angle.y);
    if (o->model != nullptr) {
        const uint32_t kept = hxGetControlFlags();
        hxSetControlFlags(kOrbControlGlow);
        // The glow word is red, green, blue, alpha from the top byte down, but the material colour
        // takes alpha first.
        const float glow[4] = {static_cast<float>(o->glow & 0xFF) / 255.0f,
                               static_cast<float>(o->glow >> 24) / 255.0f,
                               static_cast<float>(o->glow >> 16 & 0xFF) / 255.0f,
                               static_cast<float>(o->glow >> 8 & 0xFF) / 255.0f};
        SetMaterialColor(glow);
        DrawModelPolySortedClip(GardenOrbBase(), 0, 1.0f);
        // Puts the colour back to zero so that the glow reaches the base alone; the private model
        // carries its own glow in its material.
        const float none[4] = {0.0f, 0.0f, 0.0f, 0.0f};
        SetMaterialColor(none);
        hxSetControlFlags(kept);
        DrawModelPolySortedClip(o->model, 0, 1.0f);
    }
    // Still inside the orb's matrix, so the offset is measured from the bobbing orb and brings the
    // blob to just above the ground.
    hxTranslate(nullptr, 0.0f, o->groundOffset, 0.0f);
    // The offset is negative while the orb is above the ground, so the blob shrinks with height:
    // at -10 the scale is 1.5 / 1.3 = 1.15, at 0 it is 1.5.
    const float h = 1.5f / (1.0f - 0.03f * o->groundOffset);
    hxScale(nullptr, h, h, 0.8f * h);
    LateDrawModelClipBias(GardenGroundBlob(), 1.0f);
    hxPopMatrix1();
    hxSetControlFlags(saved);
}

void OrbExec(Task* task) {
    OrbWork* o = Orb(task);
    if (o == nullptr) return;
    // Stops everything for the orb during such an event: no drawing, no collision and no child
    // tasks, so an open book waits as well.
    if (EV_IsPlaying() != 0 && EV_KeepsHintsRunning() == 0) return;
    TaskWork* w = task->work;
    // On skipped frames the modes and the bob stand still, but the collision is still registered
    // and the children still run.
    if (!DrawsSkipped()) {
        RunState(task, o);
        o->bob = (o->bob + kBobStep) & 0xFFFF;
        // Worked out from the fixed base height, not added to the last one, so the bob cannot
        // drift. A full cycle takes about 65536 / 728 = 90 frames.
        w->position.y = o->baseHeight + kBobHeight * hxSin(o->bob);
        o->groundOffset = o->groundHeight - w->position.y + kBlobLift;
        OrbDraw(task);
    }
    RegisterCollision(w);
    RunChildTasks(task);
}

// The city garden's orb while it lives.
Task* g_orb = nullptr;

void OrbDestroy(Task* task) {
    OrbWork* o = Orb(task);
    // Cleared only if it is still this orb, since a later one may have taken the pointer.
    if (g_orb == task) g_orb = nullptr;
    // Comes before the work is freed, because the talk point holds addresses inside it.
    UnregisterTalkPoint(task);
    if (o == nullptr) return;
    FreeModel(o->model);
    GameFree(o);
    task->work4->words[0].p = nullptr;
}

// The hint book --------------------------------------------------------------------------------------------

struct BookWork {
    int32_t state;
    Task* owner;
    const PomiMessageFile* file;
    // choiceMade is raised by ListInput and acted on by al_hintbook on its next run; pageClosed
    // does the same for the page within one run.
    uint8_t listShown, choiceMade;
    // The chosen topic is row + scroll. The highest sum must equal kExitRow: the cancel jump in
    // ListInput lands there, and BookDraw indexes the title arrays with the same sum.
    int8_t row, scroll;
    uint8_t pageShown, pageClosed, pageStep;
    int8_t pageCursor;
    // Drawn in array order, so the dark copy has to stay in front of the white title in the array.
    PomiWindow* windows[3]; // dark title copy, title, body
    PomiText rows[kHintTopics + 1];
    PomiText darkRows[kHintTopics + 1];
    PomiText labels[3];
    uint8_t textsBuilt;
};

BookWork* Book(const Task* task) {
    return task != nullptr && task->work4 != nullptr ? static_cast<BookWork*>(task->work4->words[0].p)
                                                     : nullptr;
}

// Language 0 texts are two-byte; the others are read as single bytes.
int32_t TwoByte() {
    return GetScreenSettings().language == 0 ? 1 : 0;
}

int32_t Index(const BookWork* b) {
    return b->row + b->scroll;
}

// Nulls each slot, so it can run again when the page closes, the topic changes or the book is
// destroyed.
void FreeWindows(BookWork* b) {
    for (PomiWindow*& w : b->windows) {
        if (w == nullptr) continue;
        al_freemessagewindow(w);
        GameFree(w);
        w = nullptr;
    }
}

// Returns null when memory or the window's setup fails. Callers then go on without that window.
PomiWindow* NewWindow(float x, float y, float width, float height) {
    auto* w = static_cast<PomiWindow*>(GameCalloc(1, sizeof(PomiWindow)));
    if (w == nullptr) return nullptr;
    if (al_win_init(w) == 0) {
        GameFree(w);
        return nullptr;
    }
    al_win_setpos(w, x, y, -1.0f);
    al_win_setsize(w, width, height);
    al_win_addcommand(w, kWindowCommandClear);
    al_win_show(w);
    return w;
}

void BookDestroy(Task* task) {
    BookWork* b = Book(task);
    // Undoes the flag that al_hintbook sets on each run, even when the book never got its memory.
    al_cleargardenflag(1);
    if (b == nullptr) return;
    FreeWindows(b);
    for (PomiText& t : b->rows)
        al_freetext(&t);
    for (PomiText& t : b->darkRows)
        al_freetext(&t);
    for (PomiText& t : b->labels)
        al_freetext(&t);
    GameFree(b);
    task->work4->words[0].p = nullptr;
}

// Moves the row within the visible list first and scrolls only at its edge: row 0 with scroll 3
// goes from topic 3 to topic 2 by scrolling. False at the very top, so that no sound plays.
// MoveDown mirrors this.
bool MoveUp(BookWork* b) {
    if (b->row > 0) {
        --b->row;
        return true;
    }
    if (b->scroll > 0) {
        --b->scroll;
        return true;
    }
    return false;
}

bool MoveDown(BookWork* b) {
    if (b->row < kBookRows - 1) {
        ++b->row;
        return true;
    }
    if (b->scroll < kBookScrollMax) {
        ++b->scroll;
        return true;
    }
    return false;
}

void ListInput(Task* task, BookWork* b) {
    // The device's record: the player's own goes neutral while the talk holds the player's control.
    const uint32_t pressed = PortPads[0].pressed;
    if ((pressed & kPadUpBit) != 0) {
        if (MoveUp(b)) PlaySound(kSoundMove, task);
    } else if ((pressed & kPadDownBit) != 0) {
        if (MoveDown(b)) PlaySound(kSoundMove, task);
    } else if ((pressed & kConfirmMask) != 0) {
        b->choiceMade = 1;
        PlaySound(kSoundConfirm, task);
    } else if ((pressed & kCancelMask) != 0) {
        // Cancel leaves at once only from the exit row. From elsewhere it moves the cursor there,
        // so a second press closes the book.
        if (Index(b) == kExitRow)
            b->choiceMade = 1;
        else {
            b->scroll = kBookScrollMax;
            b->row = kBookRows - 1;
        }
        PlaySound(kSoundCancel, task);
    }
}

// Does one step of opening a page per call. PageLogic updates the windows after it in the same
// frame, which is what lets the waiting steps below come to an end.
void BuildPage(BookWork* b) {
    const float sx = kLayoutScaleX, sy = kLayoutScaleY;
    const int32_t topic = Index(b);
    const int32_t start = al_hinttopicstart(topic);
    const int32_t end = al_hinttopicend(topic);
    switch (b->pageStep) {
    case kPageTitle: {
        const char* title = al_getmessage(b->file, start);
        // The white title over its black copy one unit right and down.
        b->windows[1] = NewWindow(172.0f * sx, 84.0f * sy, 296.0f * sx, 24.0f * sy);
        b->windows[0] = NewWindow(173.0f * sx, 85.0f * sy, 296.0f * sx, 24.0f * sy);
        constexpr int32_t kTitleColours[2] = {kBlackText, kWhiteText};
        for (int32_t i = 0; i < 2; ++i) {
            if (b->windows[i] == nullptr || title == nullptr) continue;
            // The colour is set before each text is added, because the two windows share one
            // colour setting.
            al_settextcolor(0, kTitleColours[i]);
            al_win_addtextex(b->windows[i], title, TwoByte(), 0.0f, 0.0f, 1.0f, 1.0f, kWindowTextShrink);
        }
        b->pageCursor = kCursorNone;
        b->pageStep = kPageBody;
        break;
    }
    case kPageBody: {
        // The body waits until the title has worked through its commands. A title window that
        // could not be made does not hold it up.
        if (b->windows[1] != nullptr && al_win_hascommands(b->windows[1]) != 0) break;
        PomiWindow* body = NewWindow(124.0f * sx, 120.0f * sy, 400.0f * sx, 208.0f * sy);
        b->windows[2] = body;
        if (body != nullptr) {
            al_win_setmarkercolor(body, static_cast<int32_t>(0xFFC00000u));
            al_settextcolor(0, kBlackText);
            const int32_t language = GetScreenSettings().language;
            // Only the first body entry of the last topic is replaced. Its further entries still
            // come from the message file, as does the whole topic in language 0.
            const char* first = topic == kHintTopics - 1 && language >= 1 && language <= 5
                                    ? kCheerPage[language]
                                    : al_getmessage(b->file, start + 1);
            if (first != nullptr) al_win_addtext(body, first, TwoByte());
            // The first entry is the title and the second the opening page. Topic 0 has start 0
            // and end 3, so entry 0 is the title, 1 the opening page and just entry 2 is added
            // here.
            for (int32_t m = start + 2; m < end; ++m) {
                const char* page = al_getmessage(b->file, m);
                // Skipped before the wait is queued, so the player is not asked to press a button
                // for an empty page.
                if (page == nullptr || page[0] == '\0') continue;
                al_win_waitnextmask(body, kConfirmMask, kCancelMask);
                al_win_addtext(body, page, TwoByte());
            }
        }
        b->pageStep = kPageTyping;
        break;
    }
    case kPageTyping:
        // The waits between pages are queued commands too, so the buttons appear only after the
        // player has gone through the last page.
        if (b->windows[2] != nullptr && al_win_hascommands(b->windows[2]) != 0) break;
        b->pageStep = kPageButtons;
        // Starting on exit lets a single confirm or cancel close the page.
        b->pageCursor = kCursorExit;
        break;
    default:
        break;
    }
}

void PageInput(Task* task, BookWork* b) {
    // The device's record: the player's own goes neutral while the talk holds the player's control.
    const uint32_t pressed = PortPads[0].pressed;
    if ((pressed & kPadLeftBit) != 0 && b->pageCursor > kCursorBack) {
        --b->pageCursor;
        PlaySound(kSoundMove, task);
    } else if ((pressed & kPadRightBit) != 0 && b->pageCursor < kCursorExit) {
        ++b->pageCursor;
        PlaySound(kSoundMove, task);
    } else if ((pressed & kConfirmMask) != 0) {
        // Back and next move the same row and scroll as the list, so the list later opens on the
        // topic read last. At the first or last topic they change nothing but still sound, and the
        // limit on next keeps it off the exit row.
        if (b->pageCursor == kCursorBack && Index(b) > 0) {
            MoveUp(b);
            b->pageStep = kPageNextTopic;
        } else if (b->pageCursor == kCursorNext && Index(b) < kHintTopics - 1) {
            MoveDown(b);
            b->pageStep = kPageNextTopic;
        } else if (b->pageCursor == kCursorExit) {
            b->pageClosed = 1;
        }
        PlaySound(kSoundConfirm, task);
    } else if ((pressed & kCancelMask) != 0) {
        if (b->pageCursor == kCursorExit)
            b->pageClosed = 1;
        else
            b->pageCursor = kCursorExit;
        PlaySound(kSoundCancel, task);
    }
}

void PageLogic(Task* task, BookWork* b) {
    if (b->pageClosed != 0) return;
    if (b->pageStep <= kPageTyping) {
        BuildPage(b);
    } else if (b->pageStep == kPageButtons) {
        PageInput(task, b);
    } else {
        // The old windows go one frame before the new title is built. BuildPage would otherwise
        // overwrite their pointers.
        FreeWindows(b);
        b->pageStep = kPageTitle;
    }
    // PageInput may just have closed the page, so the windows are freed here and the update below
    // is skipped.
    if (b->pageClosed != 0) {
        FreeWindows(b);
        return;
    }
    for (PomiWindow* w : b->windows)
        if (w != nullptr) al_win_update(w);
}

// Lays out the titles and labels once per book, since the language and the message file do not
// change the rows again while it is open.
void BuildTexts(BookWork* b) {
    if (b->textsBuilt != 0) return;
    b->textsBuilt = 1;
    for (int32_t i = 0; i <= kHintTopics; ++i) {
        const int32_t m = i < kHintTopics ? kTopicTable[i] : kTopicTable[kHintTopics];
        const char* title = al_getmessage(b->file, m);
        if (title == nullptr) continue;
        al_settextcolor(0, kWhiteText);
        al_settext(&b->rows[i], title, TwoByte(), kNoWrap);
        al_settextcolor(0, kBlackText);
        al_settext(&b->darkRows[i], title, TwoByte(), kNoWrap);
    }
    const int32_t language = GetScreenSettings().language;
    // A language outside 0 to 5 falls back to the labels of language 1.
    const int32_t labels = language >= 0 && language <= 5 ? language : 1;
    // The title loop ends on black, so white has to be set again for the labels.
    al_settextcolor(0, kWhiteText);
    for (int32_t i = 0; i < 3; ++i)
        al_settext(&b->labels[i], kButtonLabels[labels][i], 0, kNoWrap);
}

enum : int32_t {
    kSheetPlain = 0,
    kSheetDim = 1,
    kSheetLit = 2,
};

void CentredText(const PomiText& t, float x, float y, float scale) {
    // Half the scaled width is taken off: a text 200 wide at scale 1.5 starts 150 to the left of
    // x.
    al_drawtext(&t, x - static_cast<float>(t.width) * 0.5f * scale, y, -1.0f, scale);
}

void Rects(const SpriteRect* rects, int32_t n, int32_t texture, float x, float y) {
    SetTexture(texture);
    al_drawspriterectsat(rects, n, kWhiteText, x, y);
}

void BookDraw(Task* task) {
    const BookWork* b = Book(task);
    if (b == nullptr || DrawsSkipped()) return;
    const float sx = kLayoutScaleX, sy = kLayoutScaleY;
    SetBlendMode(0, 8);
    SetBlendMode(1, 6);
    if (b->listShown != 0) {
        SetTexList(al_getcity2dtexlist());
        al_set2dstates();
        Rects(al_booklistframe(), kBookListRects, kSheetPlain, 320.0f * sx, 52.0f * sy);
        // An arrow is lit only while the list can still scroll that way.
        Rects(al_bookuparrow(), 1, b->scroll > 0 ? kSheetLit : kSheetDim, 320.0f * sx, 100.0f * sy);
        Rects(al_bookdownarrow(), 1, b->scroll < kBookScrollMax ? kSheetLit : kSheetDim, 320.0f * sx,
              392.0f * sy);
        for (int32_t i = 0; i < kBookRows; ++i)
            Rects(al_bookrowframe(), kBookRowRects, i == b->row ? kSheetLit : kSheetDim, 320.0f * sx,
                  (128.0f + 44.0f * static_cast<float>(i)) * sy);
        al_setdepthless();
        for (int32_t i = 0; i < kBookRows; ++i) {
            const float y = (136.0f + 44.0f * static_cast<float>(i)) * sy;
            // The black copy goes first, one unit right and down, so the white text lies over it
            // as a shadowed title.
            CentredText(b->darkRows[i + b->scroll], 320.0f * sx + 1.0f, y + 1.0f, sy);
            CentredText(b->rows[i + b->scroll], 320.0f * sx, y, sy);
        }
    }
    if (b->pageShown != 0) {
        SetTexList(al_getcity2dtexlist());
        al_set2dstates();
        Rects(al_bookpageframe(), kBookPageRects, kSheetPlain, kFrameLeft * sx, kFrameTop * sy);
        // No button is marked until the page has been typed out.
        if (b->pageCursor >= kCursorBack && b->pageCursor <= kCursorExit) {
            // Each value is 136 less than its label's x in kLabelX, and kFrameLeft is added on
            // top. Changing one list means changing the other.
            constexpr float kCursorX[3] = {16.0f, 136.0f, 352.0f};
            Rects(al_bookcursorframe(), kBookCursorRects, kSheetLit,
                  (kCursorX[b->pageCursor] + kFrameLeft) * sx, kFrameTop * sy);
        }
        al_setdepthless();
        for (const PomiWindow* w : b->windows)
            if (w != nullptr) al_drawwindow(w);
        constexpr float kLabelX[3] = {152.0f, 272.0f, 488.0f};
        for (int32_t i = 0; i < 3; ++i)
            CentredText(b->labels[i], kLabelX[i] * sx, 388.0f * sy, sy);
    }
}

} // namespace

// The orb ------------------------------------------------------------------------------------------------

Task* al_createhintorb(const VECTOR& position, int32_t heading, float cameraDistance, float cameraHeight,
                       int32_t hint) {
    Task* t = CreateTask(kTaskFlagTaskWork | kTaskFlagWork4, 2, al_hintorb);
    if (t == nullptr) return nullptr;
    t->work->position = position;
    t->work->angle.y = heading;
    // The scale is not a size here. It carries the camera distance and height to al_orbcameraeye
    // and the hint number to al_hintorb.
    t->work->scale = VECTOR{cameraDistance, cameraHeight, static_cast<float>(hint)};
    return t;
}

// The task's first run. It gathers what can fail before touching the task, then swaps exec for
// OrbExec so that setup happens once.
void al_hintorb(Task* task) {
    TaskWork* w = task->work;
    HintRecord found{};
    auto* o = static_cast<OrbWork*>(GameCalloc(1, sizeof(OrbWork)));
    MODEL* copy = o != nullptr ? CopyModel() : nullptr;
    // One exit for a missing hint, work or model copy: whatever was made is released and the task
    // removes itself. No collision or destructor has been set by then.
    if (FindStageHint(static_cast<int32_t>(w->scale.z), &found) == 0 || o == nullptr || copy == nullptr) {
        FreeModel(copy);
        GameFree(o);
        FreeTask(task);
        return;
    }
    o->model = copy;
    o->glow = GreyGlow(0);
    WriteGlow(copy, o->glow);
    task->work4->words[0].p = o;
    w->mode = kOrbIdle;
    o->homeHeading = w->angle.y;
    // Kept apart from the position, whose height OrbExec overwrites with the bob.
    o->baseHeight = w->position.y;
    // Read once, because the orb never moves sideways.
    o->groundHeight = GetGroundHeight(w->position.x, w->position.y, w->position.z, nullptr);
    const PlayerWork* pw = PlayerWorks[0];
    // Counts from the player's edge: the player's radius plus 15, or 15 alone when there is no
    // player work.
    o->talkRadius = (pw != nullptr ? pw->params.radius : 0.0f) + kTalkExtra;
    CreateCollision(task, &kOrbShape, 1, kOrbKind);
    task->exec = OrbExec;
    task->display = OrbDraw;
    task->destructor = OrbDestroy;
    g_orb = task;
    KeepTaskPointer(&g_orb);
}

Task* al_gethintorb() {
    return g_orb;
}

OrbWork* al_getorbwork(const Task* task) {
    return Orb(task);
}

// Besides its answer it stores the angle to the player, which al_turntoplayer uses. A player who
// is too far away leaves the old angle in place; the later tests fail only after it has been
// updated.
int32_t al_hintinrange(Task* task, float radius) {
    OrbWork* o = Orb(task);
    const TaskWork* p = Player();
    if (o == nullptr || p == nullptr) return 0;
    const VECTOR& at = task->work->position;
    if (DistanceSquaredXZ(&at, &p->position) > radius * radius) return 0;
    const float a = p->position.x - at.x, b = p->position.z - at.z;
    // Turns the angle so that heading 0 looks along +x: a player straight along +x gives 0x4000 -
    // 0x4000 = 0, one along +z gives 0x4000.
    o->angleToPlayer = (0x4000 - hxRadiansToAngle(std::atan2(a, b))) & 0xFFFF;
    // Compared with the home heading, not the current one, so turning to the player does not widen
    // the range. The signed wrap keeps angles on both sides of 0 close: 500 - 65000 becomes 1036.
    if (std::abs(static_cast<int32_t>(Signed16(o->angleToPlayer - o->homeHeading))) > kFacingLimit) return 0;
    if ((p->flags & kStatusGround) == 0) return 0;
    // Modes above 2 count only with the free bit set.
    if (p->mode > 2 && (p->flags & kStatusFree) == 0) return 0;
    if (GetCurrentCharacter() == kCharacterTorvo && (p->flags & kStatusCharacter0) != 0) return 0;
    return 1;
}

// Eases the heading towards the player with a speed that builds up and dies down. Returns 1 as
// soon as the orb roughly faces the player, even while it is still moving.
int32_t al_turntoplayer(Task* task) {
    OrbWork* o = Orb(task);
    if (o == nullptr) return 0;
    int32_t& heading = task->work->angle.y;
    const int32_t d = Signed16(o->angleToPlayer - heading);
    // The pull grows with the remaining angle and is damped by the current speed. From rest with
    // 10500 to go the speed becomes 100, and the next frame 100 + (10400 - 1500) / 105 = 184.
    int32_t v = o->turnSpeed + (d - 15 * o->turnSpeed) / 105;
    const bool facing = std::abs(d) < kFaceWithin;
    // Integer division would leave a small speed running, so a slow turn that is close enough is
    // stopped.
    if (facing && std::abs(v) <= kStopSpeed) v = 0;
    o->turnSpeed = v;
    heading = (heading + v) & 0xFFFF;
    return facing ? 1 : 0;
}

// The same easing as al_turntoplayer, but it is finished only when the orb is both close and slow.
// It then stops where it is, up to 3639 off the home heading, without snapping to it.
int32_t al_turnhome(Task* task) {
    OrbWork* o = Orb(task);
    if (o == nullptr) return 1;
    int32_t& heading = task->work->angle.y;
    const int32_t d = Signed16(o->homeHeading - heading);
    const int32_t v = o->turnSpeed + (d - 15 * o->turnSpeed) / 105;
    if (std::abs(d) <= kFaceWithin - 1 && std::abs(v) <= kStopSpeed) {
        o->turnSpeed = 0;
        return 1;
    }
    o->turnSpeed = v;
    heading = (heading + v) & 0xFFFF;
    return 0;
}

Task* al_orbfade(Task* task, int32_t target) {
    OrbWork* o = Orb(task);
    if (o == nullptr || o->model == nullptr) return nullptr;
    // The fade task is made once and then reused for later fades.
    if (o->fade != nullptr) {
        FadeWork* f = Fade(o->fade);
        if (f != nullptr && f->target != target) {
            f->target = target;
            // Going back takes as many steps as were already done: after 2 of 6 steps 4 are left,
            // and the way back gets 6 - 4 = 2. A finished fade gets the full 6. Asking for the
            // same target again changes nothing.
            f->steps = kFadeSteps - f->steps;
        }
        return o->fade;
    }
    Task* t = CreateChildTask(kTaskFlagWork4, FadeExec, task);
    if (t == nullptr) return nullptr;
    FadeWork* f = Fade(t);
    f->orb = o;
    f->target = target;
    f->steps = kFadeSteps;
    f->level = 0.0f;
    o->fade = t;
    return t;
}

// Places the eye on the player's side of the orb. With the player along +x, distance 20 and height
// 5 it sits at the orb plus (20, 5, 0). Without a direction, because there is no player or both
// share one spot, it is straight above the orb.
VECTOR al_orbcameraeye(const Task* task) {
    const TaskWork* w = task->work;
    const TaskWork* p = Player();
    VECTOR toward{0.0f, 0.0f, 0.0f};
    if (p != nullptr) toward = VECTOR{p->position.x - w->position.x, 0.0f, p->position.z - w->position.z};
    VECTOR u{};
    NormalizeVectorTo(&toward, &u);
    const float distance = w->scale.x < 0.1f ? kOrbDefaultCameraDistance : w->scale.x;
    return VECTOR{w->position.x + u.x * distance, w->position.y + u.y * distance + w->scale.y,
                  w->position.z + u.z * distance};
}

// Called once as the book opens; RunState gives the camera back when the book is done.
void al_orbcamera(Task* task) {
    CameraSetFunc(CameraFreezeAtCurrent, 1, kCameraPoseLookAt);
    const VECTOR eye = al_orbcameraeye(task);
    CameraSetFixedSlots(&eye, &task->work->position);
}

// The book -----------------------------------------------------------------------------------------------

void al_hintbook(Task* task) {
    BookWork* b = Book(task);
    // The first run makes the work. If memory fails, the function stays the task's exec and tries
    // again on its next run.
    if (b == nullptr) {
        b = static_cast<BookWork*>(GameCalloc(1, sizeof(BookWork)));
        if (b == nullptr) return;
        task->work4->words[0].p = b;
        b->owner = task->parent;
        b->state = kBookStart;
        task->destructor = BookDestroy;
        task->display = BookDraw;
        al_layoutbookframes(kLayoutScaleX, kLayoutScaleY);
    }
    switch (b->state) {
    case kBookStart:
        b->file = al_gethintmessagefile();
        BuildTexts(b);
        b->pageShown = 0;
        b->pageClosed = 1;
        b->listShown = 1;
        b->choiceMade = 0;
        // row is not set here: it is still 0 from the cleared allocation, because a new book task
        // is made for each talk.
        b->scroll = 0;
        b->state = kBookList;
        break;
    case kBookList:
        if (b->choiceMade == 0) {
            ListInput(task, b);
        } else if (Index(b) == kExitRow) {
            // Only marks the end. The orb sees it through al_hintbookdone and frees the task.
            b->state = kBookDone;
        } else {
            b->listShown = 0;
            b->pageShown = 1;
            b->pageClosed = 0;
            b->pageStep = kPageTitle;
            b->state = kBookPage;
        }
        break;
    case kBookPage:
        PageLogic(task, b);
        if (b->pageClosed != 0) {
            b->pageShown = 0;
            b->listShown = 1;
            // Cleared so that the old choice does not reopen the page. Row and scroll stay, which
            // leaves the cursor on the topic.
            b->choiceMade = 0;
            b->state = kBookList;
        }
        break;
    default:
        break;
    }
    al_setgardenflag(1);
    // Drawn every frame from here, and by the display while logic is frozen.
    BookDraw(task);
}

int32_t al_hintbookdone(const Task* book) {
    const BookWork* b = Book(book);
    return b != nullptr && b->state == kBookDone ? 1 : 0;
}

HintBookView al_gethintbookview(const Task* book) {
    const BookWork* b = Book(book);
    if (b == nullptr) return {-1, -1, -1, -1, -1, -1, -1};
    return {b->state, b->row, b->scroll, b->pageStep, b->pageCursor, b->listShown, b->pageShown};
}

// Accepts kHintTopics as well, giving the entry of the exit row's title, while al_hinttopicend
// gives -1 for it.
int32_t al_hinttopicstart(int32_t i) {
    return i >= 0 && i <= kHintTopics ? kTopicTable[i] : -1;
}

// The end is exclusive. Topics 8 and 11 must be tested before the table, which would give them
// later ends.
int32_t al_hinttopicend(int32_t i) {
    if (i == 8) return kTopic8End;
    if (i == 11) return kTopic11End;
    return i >= 0 && i < kHintTopics ? kTopicTable[i + 1] : -1;
}

// Returns the inverse of the length, not the length: (3, 0, 4) gives (0.6, 0, 0.8) and 0.2. A zero
// vector gives zeros instead of a division by zero. Source and destination may be the same vector.
float NormalizeVectorTo(const VECTOR* source, VECTOR* destination) {
    const float len = std::sqrt(source->x * source->x + source->y * source->y + source->z * source->z);
    if (len <= 0.0f) {
        *destination = VECTOR{0.0f, 0.0f, 0.0f};
        return 0.0f;
    }
    const float inv = 1.0f / len;
    *destination = VECTOR{source->x * inv, source->y * inv, source->z * inv};
    return inv;
}

// Ignores height and stays squared, so callers compare it with a squared radius.
float DistanceSquaredXZ(const VECTOR* a, const VECTOR* b) {
    const float dx = b->x - a->x, dz = b->z - a->z;
    return dx * dx + dz * dz;
}
