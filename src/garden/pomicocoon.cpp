/*
 * Takes a creature through its cocoon, either to a new type or to the end of its life by rebirth
 * or death. al_bhvevolve and al_bhvendoflife are step machines on the creature's task; the cocoon
 * is a child task that grows, fills up, stays closed and, once al_opencocoon is called, empties
 * and shrinks away. The two sides do not report to each other but run on matching frame counts, so
 * the waits must be changed together. The creature's cocoonTask ties them and is cleared when the
 * cocoon is destroyed.
 */
#include "garden/pomicocoon.h"

#include "content/pomieffects.h"
#include "gameheap.h"
#include "garden/eggs.h"
#include "garden/gardendata.h"
#include "garden/gardenfile.h"
#include "garden/gardenmove.h"
#include "garden/gardenplaces.h"
#include "garden/gardenstage.h"
#include "garden/gardenview.h"
#include "garden/genes.h"
#include "garden/pomiface.h"
#include "garden/pomiicon.h"
#include "garden/pomimodel.h"
#include "garden/pomimotion.h"
#include "garden/pomirecord.h"
#include "garden/pomitask.h"
#include "garden/pomiwishes.h"
#include "garden/population.h"
#include "lib3d/controlflags.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "music.h"
#include "task.h"
#include "vy/vy_basicmodel.h"

#include <cstring>

namespace {

constexpr int32_t kCloseUpWait = 200;
// Serves twice: as the creature's wait in the growing step and as the length of the shell's
// filling. The shell first takes about 21 frames to reach full size, so it fills up slightly after
// the creature's wait ends.
constexpr int32_t kGrowthWait = 1800;
constexpr int32_t kOpenWait = 900;
// Longer than the 900 frames of emptying, as the shell then needs about 11 more to shrink away. It
// is gone before the creature's task is destroyed.
constexpr int32_t kDeathOpenWait = 930;
constexpr int32_t kFinalWait = 100;
constexpr float kSizeEase = 0.2f;
constexpr float kShrink = 0.8f;
constexpr float kFillStart = 0.1f;
constexpr float kNormalBox = 0.5f;
constexpr float kAlignmentLimit = 0.5f;
constexpr int32_t kRebornHappiness = 30;
constexpr int32_t kRebornStress = 700;
constexpr int32_t kNyruHappiness = 80;
constexpr uint32_t kAllZrAnimals = 0x7FFF;
constexpr float kCocoonScale = 1.4f;
constexpr uint32_t kCocoonDrawFlag = 2048;
constexpr uint32_t kCocoonAttrOn = 2048;
constexpr uint32_t kCocoonAttrOff = 0x7700;
// A basic material's source and destination blend factors (bits 29-31, 26-28), and the see-through
// shell's: blending on (the alpha-test bit), source alpha over the inverse source alpha.
constexpr uint32_t kBlendFactorBits = 0xFC000000u;
constexpr uint32_t kSeeThroughBlend = kMatAlphaTest | 5u << 29 | 6u << 26;
constexpr uint32_t kEventHeroBorn = 16;
constexpr uint32_t kEventDarkBorn = 64;
constexpr uint32_t kEndOfLifeClears = (1u << 9) | (1u << 19) | (1u << 20);

enum : int32_t {
    kTrackBornHeroFirst = 117, // "pomi_g_born_h2"
    kTrackBornDarkFirst = 118, // "pomi_g_born_d2"
    kTrackBornNyru = 119,      // "pomi_g_born_c"
    kTrackBornHero = 120,      // "pomi_g_born_h"
    kTrackBornDark = 121,      // "pomi_g_born_d"
    kTrackDead = 122,          // "pomi_g_dead"
};
enum : uint8_t {
    kTypeNormal = 5,
    kTypeSwim = 8,
    kTypeFly = 11,
    kTypeRun = 14,
    kTypePower = 17,
    kTypeNyru = 20,
    kTypeNyruLast = 22,
};
enum : uint16_t {
    kLifeStart = 0,
    kLifeCloseUp = 1,
    kLifeGrowing = 2,
    kLifeDeathWait = 3,
    kLifeDeathOpen = 4,
    kLifeRebornWait = 5,
    kLifeRebornOpen = 6,
};
enum : uint16_t {
    kEvolveStart = 0,
    kEvolveCloseUp = 1,
    kEvolveGrowing = 2,
    kEvolveWait = 3,
    kEvolveOpen = 4,
    kEvolveFinal = 5,
};

// Held by the first work4 word of the cocoon's task and released in CocoonFree. It is allocated
// zeroed, so the size starts at 0.
struct CocoonWork {
    uint8_t state;
    uint8_t kind;
    VECTOR position;
    int32_t angle;
    float size;
    // Runs between 0.1 and 1 and sets how solid the shell looks; at 1 it is drawn without
    // blending.
    float fill;
    // Change per frame: positive while filling, turned negative when the shell is full.
    float fillStep;
};

// The exec pointer serves as the type check, so other tasks, a null task and a cocoon whose work
// has been released all give null.
CocoonWork* Cocoon(const Task* task) {
    return task != nullptr && task->exec == al_cocoonexec && task->work4 != nullptr
               ? static_cast<CocoonWork*>(task->work4->words[0].p)
               : nullptr;
}

// Frames of the current state: true on the first frame the count read before its increment is above n.
bool Waited(BhvState& b, int32_t n) {
    // With n = 200 the counts 0 to 200 give false and the 202nd call gives true. The timer goes on
    // counting, so the callers zero it when they change step.
    return b.timer++ > n;
}

void EntryMotion(Task* task, bool endOfLife) {
    switch (al_getposture(task)) {
    case 0:
        al_setmotionlink(task, 47, 15);
        break;
    case 2:
        al_setmotionlink(task, 42, 15);
        break;
    case 3:
        // The end of life differs from evolving in posture 3 alone.
        if (endOfLife)
            al_setmotionlink(task, 62, 45);
        else
            al_setmotionlink(task, 42, 35);
        break;
    default:
        al_setmotionlink(task, 62, 15);
        break;
    }
}

// Release undoes this at the end of evolving. The end of life has no matching call, since it ends
// with the task destroyed.
void Hold(Task* task) {
    al_setpushbits70(task);
    al_makeunliftable(task);
}
void Release(Task* task) {
    al_clearpushbits70(task);
    al_makeliftable(task);
}

// The death: the record's whole garden slot (or the creature's private record) becomes 0 bytes.
void ClearWholeRecord(Task* task) {
    PomiRecord* r = al_getrecord(task);
    if (r == nullptr) return;
    GardenData* block = al_getgardendata();
    // The slot is found by comparing addresses, so a creature that lives in the garden data
    // empties its own slot and no other.
    for (int32_t i = 0; i < kPomiRecordCount; ++i)
        if (al_pomirecord(block, i) == r->bytes) {
            std::memset(r->bytes, 0, kPomiRecordSize);
            return;
        }
    al_clearrecord(r);
}

void CocoonFree(Task* task) {
    // Unlinking and flushing come first, while the work still exists; after the free, the word is
    // nulled so that Cocoon gives null.
    al_cocoondestroy(task);
    if (task->work4 != nullptr) {
        GameFree(task->work4->words[0].p);
        task->work4->words[0].p = nullptr;
    }
}

} // namespace

uint8_t al_decideevolution(Task* task) {
    PomiRecord* r = al_getrecord(task);
    if (r == nullptr) return 0;
    const float rp = PomiGetF32(r, kPomiRunPower);
    const float sf = PomiGetF32(r, kPomiSwimFly);
    int32_t base;
    // Both axes must lie strictly inside -0.5 to 0.5 for the middle types; an axis at exactly 0.5
    // already counts as a leaning.
    if (-kNormalBox < rp && rp < kNormalBox && -kNormalBox < sf && sf < kNormalBox) {
        // The rare type needs all 15 animal bits, happiness above 80 and at least two rebirths.
        const bool allAnimals = (PomiGetU32(r, kPomiAnimalsMetZr) & kAllZrAnimals) == kAllZrAnimals;
        base = allAnimals && PomiGetS16(r, kPomiHappiness) > kNyruHappiness && PomiGetU8(r, kPomiRebirths) > 1
                   ? kTypeNyru
                   : kTypeNormal;
    } else if (rp < sf) {
        // The two diagonals split the plane, so the stronger axis decides. Run power 0.2 with
        // swim-fly 0.8 gives fly; -0.9 with 0.1 gives run; 0.9 with 0.1 gives power; 0.1 with -0.8
        // gives swim.
        base = sf > -rp ? kTypeFly : kTypeRun;
    } else {
        base = -rp < sf ? kTypePower : kTypeSwim;
    }
    const float alignment = PomiGetF32(r, kPomiAlignment);
    // The base types lie three apart to leave room for this step: normal 5 becomes 6 at an
    // alignment of 0.5 or more and 7 at -0.5 or less. In between the base stays.
    if (alignment >= kAlignmentLimit) {
        base += 1;
        al_setgardenevent(kEventHeroBorn);
        PlayBGMOnce(kTrackBornHeroFirst);
    } else if (alignment <= -kAlignmentLimit) {
        base += 2;
        al_setgardenevent(kEventDarkBorn);
        PlayBGMOnce(kTrackBornDarkFirst);
    }
    PomiPutF32(r, kPomiGrowth, 0.0f);
    PomiPutU8(r, kPomiType, static_cast<uint8_t>(base));
    // Both leanings are used up by the decision and start again from the middle. al_evolveskill
    // gets the record with the new type already in it.
    PomiPutF32(r, kPomiRunPower, 0.0f);
    PomiPutF32(r, kPomiSwimFly, 0.0f);
    al_evolveskill(PomiGenes(r), r);
    return static_cast<uint8_t>(base);
}

// al_bhvendoflife asks twice: first to choose the look of the cocoon, then after the growth to
// settle the outcome. The second answer is the one that counts.
bool al_canreborn(Task* task) {
    const PomiRecord* r = al_getrecord(task);
    return r != nullptr && PomiGetS16(r, kPomiHappiness) > kRebornHappiness &&
           al_getparam(task, kParamStress) < kRebornStress;
}

void al_reborn(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    PomiRecord* r = al_getrecord(task);
    if (w == nullptr || r == nullptr) return;
    // Raised before the egg is made, so the record handed to the egg carries the new count. It is
    // a byte, so 255 would wrap to 0.
    PomiPutU8(r, kPomiRebirths, static_cast<uint8_t>(PomiGetU8(r, kPomiRebirths) + 1));
    al_rebirth(PomiGenes(r), r);
    al_leaveslot(task);
    // A private record stays the creature's (its task frees it): the egg takes a copy of it then.
    al_createegg(nullptr, r, w->ownsRecord != 0 ? 1 : 0, &w->head.position, kEggKindRebirth);
}

Task* al_createcocoon(Task* task, int32_t kind) {
    PomiWork* w = al_getpomiwork(task);
    // One cocoon per creature: a second request gives null and leaves the first alone.
    if (w == nullptr || w->cocoonTask != nullptr) return nullptr;
    Task* c = CreateChildTask(kTaskFlagTaskWork | kTaskFlagWork4, al_cocoonexec, task);
    if (c == nullptr) return nullptr;
    auto* cw = static_cast<CocoonWork*>(GameCalloc(1, sizeof(CocoonWork)));
    if (cw == nullptr) {
        // The destructor is not yet set here, so CocoonFree does not run for a task that has no
        // work.
        FreeTask(c);
        return nullptr;
    }
    c->work4->words[0].p = cw;
    c->destructor = CocoonFree;
    c->display = al_cocoondisplay;
    cw->state = kCocoonStart;
    cw->kind = static_cast<uint8_t>(kind);
    // The angle is taken once, while the position is refreshed from the parent in each
    // al_cocoonexec.
    cw->angle = w->head.angle.y;
    cw->position = w->head.position;
    w->cocoonTask = c;
    return c;
}

// Call this after the shell has closed: the step turns negative there, and an earlier call would
// keep the fill rising. The waits of both behaviours allow for that. Without a cocoon nothing
// happens.
void al_opencocoon(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return;
    if (CocoonWork* c = Cocoon(w->cocoonTask)) c->state = kCocoonOpening;
}

void al_cocoonexec(Task* task) {
    CocoonWork* c = Cocoon(task);
    if (c == nullptr) return;
    if (task->parent != nullptr && task->parent->work != nullptr) c->position = task->parent->work->position;
    switch (c->state) {
    case kCocoonStart:
        c->fill = kFillStart;
        c->state = kCocoonGrowing;
        [[fallthrough]];
    case kCocoonGrowing:
        // Covers a fifth of the remaining distance per frame: 0.2, 0.36, 0.488 and so on, passing
        // 0.99 on the 21st step.
        c->size += (1.0f - c->size) * kSizeEase;
        if (c->size > 0.99f) {
            c->size = 1.0f;
            c->state = kCocoonFilling;
            // 0.9 / 1800 gives 0.0005 per frame.
            c->fillStep = (1.0f - kFillStart) / static_cast<float>(kGrowthWait);
        }
        break;
    case kCocoonFilling:
        c->fill += c->fillStep;
        if (c->fill > 1.0f) {
            c->fill = 1.0f;
            c->state = kCocoonClosed;
            // 0.9 / 900 gives 0.001 per frame downwards, ready for the opening.
            c->fillStep = -(1.0f - kFillStart) / static_cast<float>(kOpenWait);
        }
        break;
    // Stays here for as long as it takes until al_opencocoon changes the state.
    case kCocoonClosed:
        break;
    case kCocoonOpening:
        c->fill += c->fillStep;
        if (c->fill < kFillStart) {
            c->fill = kFillStart;
            c->state = kCocoonShrinking;
        }
        break;
    default:
        c->size *= kShrink;
        if (c->size < 0.1f) {
            // Returns at once so that the destroyed task is neither read nor displayed.
            DestroyTask(task);
            return;
        }
        break;
    }
    if (task->display != nullptr) task->display(task);
}

void al_cocoondisplay(Task* task) {
    if (Cocoon(task) == nullptr || DrawsSkipped()) return;
    // A greater camera distance gives a lower draw depth: 100 gives -1.01. Without a parent it is
    // -1.
    const float d = task->parent != nullptr ? al_cameradist(task->parent) : 0.0f;
    LateDrawCallback(al_cocoondraw, task, -1.0f - d * 0.0001f, 0);
}

void al_cocoondraw(void* cocoon) {
    const CocoonWork* c = Cocoon(static_cast<Task*>(cocoon));
    if (c == nullptr) return;
    // The flags and both masks are kept for the end, because the see-through shell changes them
    // for the model drawn here.
    const uint32_t flags = hxGetControlFlags();
    const uint32_t andMask = hxGetMaterialAndMask();
    const uint32_t orMask = hxGetMaterialOrMask();
    static constexpr float kNoColour[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    SetBlendMode(0, 8);
    SetBlendMode(1, 6);
    hxSetMaterialColor(kNoColour);
    if (c->fill < 1.0f) {
        // The shell is a basic model (the chunk bit alone would not reach it): the constant colour added
        // to its colours brings their alpha down to the fill, and its materials are made to blend by
        // alpha through the basic-material masks while it is see-through.
        hxSetControlFlags(flags | kCocoonDrawFlag | kCtrlAddConstantColor | kCtrlBasicMaterialMasks);
        // The AND mask clears the old blend bits first, so the OR mask sets the new factors
        // without mixing them with the material's own.
        hxSetMaterialAttrMask(~(kCocoonAttrOff | kBlendFactorBits), kCocoonAttrOn | kSeeThroughBlend);
        SetBlendMode(0, 8);
        SetBlendMode(1, 6);
        // Alpha comes first in the array. A fill of 0.1 adds -0.9, which takes an alpha of 1 down
        // to 0.1.
        const float colour[4] = {c->fill - 1.0f, 0.0f, 0.0f, 0.0f};
        hxSetMaterialColor(colour);
    }
    if (TEXLIST* effects = al_geteffecttexlist(); TexListNotReady(effects) == 0) SetTexList(effects);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, c->position.x, c->position.y, c->position.z);
    if (c->angle != 0) hxRotateY(nullptr, c->angle);
    // A full size of 1 is drawn at 1.4, and the same factor on all axes keeps the shell's shape.
    const float s = c->size * kCocoonScale;
    hxScale(nullptr, s, s, s);
    DrawObject(GardenCocoonModel(c->kind));
    hxPopMatrix1();
    hxSetMaterialColor(kNoColour);
    hxSetMaterialAttrMask(andMask, orMask);
    hxSetControlFlags(flags);
}

void al_cocoondestroy(Task* task) {
    // A queued al_cocoondraw holds the task's pointer, so the queue is flushed before the task
    // goes away.
    FlushLateDraw();
    if (task == nullptr) return;
    // The link is cleared only if it still points to this cocoon, so that another one would not be
    // lost.
    if (PomiWork* w = al_getpomiwork(task->parent); w != nullptr && w->cocoonTask == task)
        w->cocoonTask = nullptr;
}

bool al_getcocoonview(const Task* cocoon, CocoonView* out) {
    const CocoonWork* c = Cocoon(cocoon);
    // On failure the caller's view is left as it was.
    if (c == nullptr || out == nullptr) return false;
    *out = CocoonView{c->state, c->kind, c->size, c->fill};
    return true;
}

int32_t al_bhvevolve(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return kBhvNext;
    BhvState& b = w->bhv;
    switch (b.mode) {
    case kEvolveStart:
        // From here until Release the creature cannot be lifted, since the cocoon is bound to its
        // place.
        Hold(task);
        EntryMotion(task, false);
        b.timer = 0;
        b.tally = 0;
        b.mode = kEvolveCloseUp;
        [[fallthrough]];
    case kEvolveCloseUp:
        // A cocoon that cannot be created does not stop the steps; they run on by their timers.
        if (Waited(b, kCloseUpWait)) {
            b.mode = kEvolveGrowing;
            b.timer = 0;
            al_createcocoon(task, kCocoonEvolve);
        }
        break;
    case kEvolveGrowing:
        if (Waited(b, kGrowthWait)) {
            // The type changes while the shell is almost solid, long before it opens.
            // al_decideevolution also zeroes the growth, so al_wantcocoon has no cause to start
            // again.
            al_changetype(task, al_decideevolution(task));
            b.mode = kEvolveWait;
            b.timer = 0;
        }
        break;
    case kEvolveWait:
        if (Waited(b, kOpenWait)) {
            b.mode = kEvolveOpen;
            b.timer = 0;
            al_opencocoon(task);
            // Read from the record after the change. The nyru range is tested first because it
            // includes that type's own two alignment steps.
            const int32_t type = PomiGetU8(al_getrecord(task), kPomiType);
            if (type >= kTypeNyru && type <= kTypeNyruLast)
                PlayBGMOnce(kTrackBornNyru);
            else if (al_isherotype(type) != 0)
                PlayBGMOnce(kTrackBornHero);
            else if (al_isdarktype(type) != 0)
                PlayBGMOnce(kTrackBornDark);
        }
        break;
    case kEvolveOpen:
        if (Waited(b, kOpenWait)) {
            b.mode = kEvolveFinal;
            b.timer = 0;
        }
        break;
    default:
        // A last wait after the opening time, then the creature may be lifted again and the next
        // behaviour follows.
        if (Waited(b, kFinalWait)) {
            Release(task);
            return kBhvNext;
        }
        break;
    }
    return kBhvContinue;
}

int32_t al_bhvendoflife(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return kBhvContinue;
    BhvState& b = w->bhv;
    switch (b.mode) {
    case kLifeStart:
        Hold(task);
        al_seteyesfix(task, 3);
        al_setmouthfix(task, 4);
        al_setemotionicon(task, kIconUnhappy, 300);
        EntryMotion(task, true);
        b.timer = 0;
        b.mode = kLifeCloseUp;
        [[fallthrough]];
    case kLifeCloseUp:
        if (Waited(b, kCloseUpWait)) {
            b.mode = kLifeGrowing;
            b.timer = 0;
            al_createcocoon(task, al_canreborn(task) ? kCocoonRebirth : kCocoonDeath);
        }
        break;
    case kLifeGrowing:
        if (Waited(b, kGrowthWait)) {
            w->flags &= ~kEndOfLifeClears;
            b.timer = 0;
            // In a rebirth the egg is made now, while the shell is closed, and the old creature
            // stays inside until the end.
            if (al_canreborn(task)) {
                al_reborn(task);
                b.mode = kLifeRebornWait;
            } else {
                PlayBGMOnce(kTrackDead);
                b.mode = kLifeDeathWait;
            }
        }
        break;
    case kLifeDeathWait:
    case kLifeRebornWait:
        if (Waited(b, kOpenWait)) {
            // Both outcomes wait the same time here; the step keeps them apart for the ending.
            b.mode = b.mode == kLifeDeathWait ? kLifeDeathOpen : kLifeRebornOpen;
            b.timer = 0;
            al_opencocoon(task);
        }
        break;
    case kLifeDeathOpen:
        if (Waited(b, kDeathOpenWait)) {
            // The record is wiped while the task can still lead to it, and only then is the task
            // destroyed.
            ClearWholeRecord(task);
            DestroyTask(task);
        }
        break;
    default:
        // The record is not wiped after a rebirth, since al_reborn has already handed its data to
        // the egg.
        if (Waited(b, kDeathOpenWait)) DestroyTask(task);
        break;
    }
    return kBhvContinue;
}
