// Mouth task, mouth patterns and lip movement.
#include "player/mouth.h"

#include "angleutil.h"
#include "gameheap.h"
#include "host/random.h"
#include "lib3d/shapemotion.h"
#include "player/charext.h"
#include "player/player.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "task.h"

namespace {

// Pattern table: (hold, shape) pairs, each pattern ended by a 0 hold.
constexpr uint8_t P0[] = {8, 0, 0, 0};
constexpr uint8_t P1[] = {2, 1, 1, 2, 1, 3, 1, 3, 1, 2, 1, 1, 1, 0, 0, 0};
constexpr uint8_t P2[] = {5, 6, 5, 5, 6, 4, 6, 0, 4, 7, 6, 5, 5, 4, 6, 6, 5, 7, 0, 0};
constexpr uint8_t P3[] = {4, 4, 6, 5, 6, 7, 4, 0, 4, 4, 4, 7, 4, 5, 0, 0};
constexpr uint8_t P4[] = {4, 7, 6, 6, 6, 5, 0, 0};
constexpr uint8_t P5[] = {3, 6, 4, 15, 4, 4, 3, 13, 4, 14, 4, 5, 6, 14, 4, 7, 0, 0};
constexpr uint8_t P6[] = {5, 5, 6, 6, 8, 17, 5, 0, 8, 16, 5, 5, 5, 17, 6, 19, 0, 0};
constexpr uint8_t P7[] = {2, 1, 2, 2, 2, 3, 2, 3, 2, 1, 2, 8, 24, 8, 8, 13, 0, 0};
constexpr uint8_t P8[] = {4, 11, 8, 9, 20, 9, 0, 0};
constexpr uint8_t P9[] = {4, 0, 32, 9, 12, 9, 0, 0};
constexpr uint8_t P10[] = {6, 1, 6, 2, 6, 3, 34, 3, 4, 2, 4, 1, 4, 0, 0, 0};
constexpr uint8_t P11[] = {2, 1, 3, 2, 3, 3, 2, 3, 2, 2, 2, 1, 2, 0, 0, 0};
constexpr uint8_t P12[] = {4, 0, 48, 8, 12, 6, 0, 0};
constexpr uint8_t P13[] = {48, 11, 16, 11, 0, 0};
constexpr uint8_t P14[] = {48, 12, 16, 12, 0, 0};
constexpr uint8_t P15[] = {4, 4, 5, 17, 7, 17, 0, 0};
constexpr uint8_t P16[] = {3, 17, 4, 16, 3, 16, 3, 17, 4, 16, 3, 16, 3, 17, 4, 16, 5, 16, 0, 0};
constexpr uint8_t P17[] = {18, 8, 10, 8, 36, 6, 0, 0};
constexpr uint8_t P18[] = {6, 6, 5, 7, 5, 7, 0, 0};
constexpr uint8_t P19[] = {4, 0, 8, 1, 8, 2, 38, 2, 6, 1, 0, 0};
constexpr uint8_t P20[] = {8, 0, 8, 1, 8, 2, 8, 3, 0, 0};
constexpr uint8_t P21[] = {16, 3, 0, 0};
constexpr uint8_t P22[] = {10, 2, 12, 1, 10, 2, 0, 0};
constexpr uint8_t P23[] = {8, 3, 8, 2, 8, 1, 8, 0, 0, 0};
constexpr uint8_t P24[] = {10, 1, 0, 0};
constexpr uint8_t P25[] = {10, 8, 0, 0};
constexpr uint8_t P26[] = {10, 11, 0, 0};
constexpr uint8_t P27[] = {10, 17, 0, 0};
constexpr uint8_t P28[] = {10, 18, 0, 0};
constexpr uint8_t P29[] = {10, 19, 0, 0};
constexpr uint8_t P30[] = {2, 8, 60, 8, 60, 8, 60, 8, 0, 0};

// The index is the pattern number used by SetPlayerMouth and by the letters of a mouth text. Both
// readers stop at a zero hold, so a new pattern must end with one.
constexpr const uint8_t* MouthPatternTable[kMouthPatternCount] = {
    P0,  P1,  P2,  P3,  P4,  P5,  P6,  P7,  P8,  P9,  P10, P11, P12, P13, P14, P15,
    P16, P17, P18, P19, P20, P21, P22, P23, P24, P25, P26, P27, P28, P29, P30,
};

// Rest patterns: pattern 0 three times in four, else pattern 1.
constexpr float kRestPickShare = 0.75f;
constexpr int32_t kRestPatternA = 0;
constexpr int32_t kRestPatternB = 1;

// Mouth task states (its TaskWork mode byte).
enum : uint8_t {
    // A new task goes from start to rest or straight into a pattern. A pattern alternates between
    // next pair and blend until its end returns it to rest; lips is entered only from rest and
    // goes back there.
    kMouthStart = 0,
    kMouthRest = 1,
    kMouthNextPair = 2,
    kMouthBlend = 3,
    kMouthLips = 4,
};

// The mouth task keeps its MouthWork in the motionWork slot, stored there by SetupCharMouthWork,
// so that slot must not be read as a real MotionWork.
MouthWork* MouthOf(Task* task) {
    return reinterpret_cast<MouthWork*>(task->motionWork);
}

// Masking keeps the number between 0 and 255, so it cannot be negative, but it may still exceed
// the player slots.
int32_t PlayerOfTask(const Task* task) {
    return static_cast<int32_t>(task->work->value & 0xFF);
}

TaskWork* PlayerTaskWork(int32_t n) {
    return n >= 0 && n < kPlayerSlotCount && PlayerTasks[n] ? PlayerTaskWorks[n] : nullptr;
}

// The mouth shown is whichever tree hangs as the sibling of the attach node. Linking one replaces
// the other, so the two are never in the chain through this node together.
void Link(MouthWork* m, OBJECT* tree) {
    if (m->attach) m->attach->sibling = tree;
}

void Rest(MouthWork* m) {
    Link(m, m->mouthTree);
    m->ratio = 0.0f;
    m->step = 0.0f;
}

// Shape n of track k of the shape motion (its vertex keys), or null.
const VECTOR* ShapeVectors(const MOTION* shapes, int32_t track, int32_t n) {
    if (!shapes || !shapes->tracks || !(shapes->kinds & kMotionVertex) || n < 0) return nullptr;
    // Each track has one list per kind of key present, laid out in bit order. With two lower kinds
    // present and three slots per track, the vertex list of track 4 is entry 4 * 3 + 2 = 14.
    uint32_t slot = 0;
    for (uint16_t bit = 1; bit < kMotionVertex; bit = static_cast<uint16_t>(bit << 1))
        if (shapes->kinds & bit) ++slot;
    const uint32_t slots = shapes->slotsMode & kMotionSlotMask;
    if (slot >= slots) return nullptr;
    const MOTION_KEYS& list = shapes->tracks[static_cast<uint32_t>(track) * slots + slot];
    // The shape number is checked against the keys of this track, so a shape the track lacks gives
    // null and the node keeps its points.
    if (!list.keys || static_cast<uint32_t>(n) >= list.count) return nullptr;
    return static_cast<const SHAPE_KEY*>(list.keys)[n].vectors;
}

void Morph(MouthWork* m) {
    int16_t counter = 0;
    MorphMouthTree(m->morphTree, m, &counter);
}

// One step of a pattern pair: the blend toward the pair's shape, then the next pair.
void NextPair(Task* task, MouthWork* m) {
    // The new blend starts from the shape the last one reached, so the mouth does not jump between
    // pairs.
    m->fromShape = m->toShape;
    const uint8_t* pair = m->pattern ? m->pattern + 2 * m->pairIndex : nullptr;
    if (!pair || pair[0] == 0) {
        Rest(m);
        // Clearing toShape makes the next pattern start its first blend from shape 0, which
        // matches the resting mouth tree linked just before.
        m->toShape = 0;
        m->pairIndex = 0;
        m->pattern = nullptr;
        task->work->mode = kMouthRest;
        return;
    }
    m->toShape = pair[1];
    m->ratio = 0.0f;
    // The hold is the number of frames the blend takes: 8 gives steps of 0.125. Zero cannot reach
    // this division because it ended the pattern above.
    m->step = 1.0f / static_cast<float>(pair[0]);
    task->work->mode = kMouthBlend;
}

void Blend(Task* task, MouthWork* m) {
    // The pattern can be cleared in mid-blend by ClearPlayerMouth. NextPair then finds none on the
    // next exec and puts the mouth to rest.
    if (!m->pattern) {
        task->work->mode = kMouthNextPair;
        return;
    }
    m->ratio += m->step;
    if (m->ratio > 1.0f) m->ratio = 1.0f;
    Morph(m);
    if (m->ratio >= 1.0f) {
        task->work->mode = kMouthNextPair;
        ++m->pairIndex;
    }
    Link(m, m->morphTree);
}

void Lips(Task* task, MouthWork* m, const CharExtWork* ext) {
    // The hold is also the divisor below, so a stopped text must leave here first. The resting
    // tree is linked again on the following exec, not on this one.
    if (!ext || ext->mouthHold == 0) {
        task->work->mode = kMouthRest;
        return;
    }
    m->fromShape = ext->mouthShape;
    m->toShape = ext->mouthNextShape;
    // With a hold of 4 the ratio runs 0, 0.25, 0.5, 0.75. The full shape then appears as the
    // starting shape of the next pair, because CharExtStepMouth moves it over and resets the
    // timer.
    m->ratio = static_cast<float>(ext->mouthTimer) / static_cast<float>(ext->mouthHold);
    Morph(m);
    Link(m, m->morphTree);
}

} // namespace

const uint8_t* MouthPattern(int32_t n) {
    return n >= 0 && n < kMouthPatternCount ? MouthPatternTable[n] : nullptr;
}

// Nodes are numbered depth first, children before siblings, and the number selects the track in
// the shape motion. The counter is shared through the recursion, and nodes without a model still
// use up a number, so the tree and the tracks must have the same order.
void MorphMouthTree(OBJECT* node, MouthWork* mouth, int16_t* counter) {
    while (node) {
        MODEL* model = node->model;
        // Shapes are read as signed bytes, so 128 and above turn negative, find no vectors and
        // leave the node unchanged.
        const VECTOR* a = ShapeVectors(mouth->shapes, *counter, static_cast<int8_t>(mouth->fromShape));
        const VECTOR* b = ShapeVectors(mouth->shapes, *counter, static_cast<int8_t>(mouth->toShape));
        if (model && model->points && a && b)
            MorphVertices(a, b, model->points, mouth->ratio, static_cast<int32_t>(model->pointCount));
        if (node->child) {
            ++*counter;
            MorphMouthTree(node->child, mouth, counter);
        }
        if (!node->sibling) return;
        ++*counter;
        node = node->sibling;
    }
}

void CharMouthExec(Task* task) {
    MouthWork* m = MouthOf(task);
    const int32_t n = PlayerOfTask(task);
    TaskWork* player = PlayerTaskWork(n);
    if (!player || !m) {
        DestroyTask(task);
        return;
    }
    // The text is advanced before the state is handled, so Lips draws this frame's timer and
    // shapes. It advances even while a pattern is playing.
    if (player->extension) CharExtStepMouth(player);
    const CharExtWork* ext = player->extension;
    switch (task->work->mode) {
    case kMouthStart:
        m->pairIndex = 0;
        // SetPlayerMouth and ClearPlayerMouth find the mouth through this pointer, so they have no
        // effect before this first exec.
        if (PlayerWorks[n]) PlayerWorks[n]->mouth = m;
        if (!m->pattern) {
            Rest(m);
            task->work->mode = kMouthRest;
            return;
        }
        task->work->mode = kMouthNextPair;
        NextPair(task, m);
        // Blending in the same frame makes a hold of 1 last exactly one frame; waiting for the
        // next exec would add a frame to each pair.
        if (task->work->mode == kMouthBlend) Blend(task, m);
        return;
    case kMouthRest:
        // Text wins over a pattern only here. A pattern already under way plays to its end before
        // the lips take over.
        if (ext && ext->mouthHold != 0) {
            task->work->mode = kMouthLips;
            Lips(task, m, ext);
        } else if (m->pattern) {
            task->work->mode = kMouthNextPair;
        } else {
            Rest(m);
        }
        return;
    case kMouthNextPair:
        NextPair(task, m);
        if (task->work->mode == kMouthBlend) Blend(task, m);
        return;
    case kMouthBlend:
        Blend(task, m);
        return;
    case kMouthLips:
        Lips(task, m, ext);
        return;
    default:
        return;
    }
}

void CharMouthDestruct(Task* task) {
    MouthWork* m = MouthOf(task);
    if (!m || !m->attach) return;
    // The normal mouth goes back on the face, so the character is not left with the morph tree
    // linked after the task ends.
    Link(m, m->mouthTree);
    m->pattern = nullptr;
    const int32_t n = PlayerOfTask(task);
    // The player's pointer is cleared only if it still refers to this mouth; a later task may have
    // put its own there.
    if (n < kPlayerSlotCount && PlayerWorks[n] && PlayerWorks[n]->mouth == m) PlayerWorks[n]->mouth = nullptr;
}

int32_t SetupCharMouthWork(Task* task, OBJECT* attach, OBJECT* mouthTree, OBJECT* morphTree, MOTION* shapes) {
    if (!task || !task->work) return 0;
    // Repeating the setup is accepted but changes nothing: the trees and shapes passed the second
    // time are ignored.
    if (task->motionWork) return 1;
    auto* m = static_cast<MouthWork*>(GameCalloc(1, sizeof(MouthWork)));
    if (!m) return 0;
    m->attach = attach;
    m->mouthTree = mouthTree;
    m->morphTree = morphTree;
    m->shapes = shapes;
    task->motionWork = reinterpret_cast<MotionWork*>(m);
    task->work->mode = kMouthStart;
    return 1;
}

void SetPlayerMouth(uint8_t player, int32_t n) {
    PlayerWork* p = PlayerTaskWork(player) ? PlayerWorks[player] : nullptr;
    const uint8_t* pattern = MouthPattern(n);
    // An unknown pattern number leaves the current pattern playing.
    if (!p || !p->mouth || !pattern) return;
    auto* m = static_cast<MouthWork*>(p->mouth);
    m->pattern = pattern;
    m->pairIndex = 0;
}

void ClearPlayerMouth(uint8_t player) {
    PlayerWork* p = PlayerTaskWork(player) ? PlayerWorks[player] : nullptr;
    if (!p || !p->mouth) return;
    static_cast<MouthWork*>(p->mouth)->pattern = nullptr;
}

void CharExtSetMouthText(TaskWork* work, const char* text) {
    CharExtWork* ext = work->extension;
    // The text is kept by pointer, not copied, so it must outlive the speech. The work must have
    // an extension, as it is not checked here.
    ext->mouthText = text;
    // If lips are already moving, the current sequence finishes first and the new text supplies
    // the letter after it.
    if (ext->mouthHold != 0) return;
    ext->mouthTimer = 0;
    // A hold of 1 with a timer of 0 makes the very next CharExtStepMouth count as due and fetch
    // the first letter.
    ext->mouthHold = 1;
    ext->mouthShape = 0;
    ext->mouthNextShape = 0;
}

void CharExtStopMouth(TaskWork* work) {
    CharExtWork* ext = work->extension;
    ext->mouthText = nullptr;
    ext->mouthSeq = nullptr;
    ext->mouthHold = 0;
}

// Letters become pattern numbers: 'C' gives 2 and 'c' gives 28. Only '0' gives -1, which stops the
// mouth; other characters and the end of the text give 0, so the lips carry on with rest patterns
// after the last letter.
int32_t NextMouthLetter(TaskWork* work) {
    CharExtWork* ext = work->extension;
    if (!ext->mouthText) return 0;
    const char c = *ext->mouthText++;
    if (c == '\0') {
        ext->mouthText = nullptr;
        return 0;
    }
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c == '0') return -1;
    return 0;
}

void SelectMouthPattern(TaskWork* work, int32_t n) {
    if (n < 0) {
        CharExtStopMouth(work);
        return;
    }
    const uint8_t* pattern = MouthPattern(n);
    // Number 0, and so the letter 'A', means a random rest pattern rather than always pattern 0.
    // Letters beyond the table also end up here.
    if (n == 0 || !pattern || pattern[0] == 0) {
        const float r = static_cast<float>(host::rand()) / 32768.0f;
        pattern = MouthPattern(r < kRestPickShare ? kRestPatternA : kRestPatternB);
    }
    work->extension->mouthSeq = pattern;
}

void CharExtStepMouth(TaskWork* work) {
    CharExtWork* ext = work->extension;
    if (ext->mouthHold == 0) return;
    if (++ext->mouthTimer < ext->mouthHold) return;
    ext->mouthShape = ext->mouthNextShape;
    ext->mouthTimer = 0;
    if (!ext->mouthSeq || ext->mouthSeq[0] == 0) {
        SelectMouthPattern(work, NextMouthLetter(work));
        // A stop has set mouthSeq to null, so this return must come before the pair is read.
        // Otherwise SelectMouthPattern has left a sequence with a nonzero first hold.
        if (ext->mouthHold == 0) return;
    }
    ext->mouthHold = ext->mouthSeq[0];
    ext->mouthNextShape = ext->mouthSeq[1];
    ext->mouthSeq += 2;
}
