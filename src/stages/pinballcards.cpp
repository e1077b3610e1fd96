/*
 * Deals cards onto the pinball table, collects the ones the ball hits and ranks each hand of five.
 * A card rises to its base height, waits for contact, spins, then shrinks away; Take moves its
 * value to the hand in PinballState and deals a new card into the same slot. The fifth card makes
 * HandEvaluate rank the hand, and a ranked hand starts a ring payout and a result task, whose end
 * can switch on a mode or open the gate. PinballDeck and the hand are counted together to limit
 * how often a value is dealt, so both must be kept up to date.
 */
#include "stages/pinballcards.h"

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "content/pinball.h"
#include "fenwold/debugtext.h"
#include "gamestate.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "player/playertables.h"
#include "render/draw3d.h"
#include "render/rendererstate.h"
#include "soundqueue.h"
#include "stages/levelstate.h"
#include "stages/lumbrio.h"
#include "stages/lumbrioshared.h"
#include "stages/lumbriotimers.h"
#include "stages/pinballcontact.h"
#include "task.h"

#include <cmath>

// Holds the value lying in each slot, or kNoCard. CountOf compares it with real values, so kNoCard
// must not equal one.
uint8_t PinballDeck[kDeckSlots] = {kNoCard, kNoCard, kNoCard, kNoCard, kNoCard, kNoCard, kNoCard,
                                   kNoCard, kNoCard, kNoCard, kNoCard, kNoCard, kNoCard};

namespace {

constexpr int32_t kCardAct = 3;
constexpr uint16_t kCollisionKind = 4;
constexpr int32_t kMaxOfAValue = 4;
constexpr int32_t kDrawTries = 1000;
constexpr float kRiseStep = 0.5f, kRiseFrom = 50.0f;
constexpr int32_t kSpin = 0x800, kSpinFrames = 120, kSlowFrames = 60;
constexpr float kShrink = 0.02f;
constexpr uint8_t kSpecialValue = 4;
constexpr float kSparkLift = 12.0f, kSparkRadius = 10.0f;
constexpr uint8_t kSparkFrames = 6;
constexpr uint32_t kHandModes = 0xF0000u;
constexpr uint32_t kGateOpen = 0x4000u;
constexpr int32_t kGateSound = 243;
constexpr int32_t kBlendSource = 8, kBlendAdd = 10, kBlendNormal = 6;
constexpr int32_t kSortedFlags = 4;
constexpr float kTurnRadians = 6.283184f;
// The hand display: 640 x 480 layout, cards from the bottom right upward.
constexpr float kCardsX = 640.0f - 78.0f, kCardsY = 412.0f, kCardsStep = 72.0f;
constexpr float kBackdropLeft = 640.0f - 120.0f;
constexpr float kNameX = 272.0f, kNameY = 176.0f;
constexpr float kDisplayDepth = -3.0f;
constexpr uint8_t kBlinkBit = 0x8;
constexpr int32_t kFadeFrom = 19;
constexpr float kFadeStep = 0.1f;

const CollisionShape kCardBox{0,     ShapeBox, 0x70, 0,    0,        {0.0f, 15.0f, 0.0f},
                              10.0f, 15.0f,    0.1f, 0.0f, {0, 0, 0}};

// The hand modes by rank 0-3: the card timer, its frames and the table word it clears.
struct HandMode {
    uint32_t bit;
    TaskFunc timer;
    int16_t frames;
};
// Indexed by rank, so the order must follow HandRank: straight, four, three with a pair, three.
const HandMode kHandModesByRank[4] = {
    {0x80000u, CardBonusTimerExec<9>, 3600},
    {0x40000u, CardBonusTimerExec<8>, 2700},
    {0x20000u, CardBonusTimerExec<7>, 1800},
    {0x10000u, CardBonusTimerExec<6>, 1800},
};

bool OnCardAct() {
    const GameStateWords& gs = GetGameState();
    return gs.level == kLumbrioLevel && gs.act == kCardAct;
}

// Adds the deck slots and all five hand cells, whatever cardCount says, so the cards of a finished
// hand still count until new ones overwrite them.
int32_t CountOf(uint8_t value) {
    int32_t n = 0;
    for (const uint8_t v : PinballDeck)
        n += v == value;
    for (const uint8_t v : PinballState.cards)
        n += v == value;
    return n;
}

// Card work: deck slot in userByte, value in subMode, spin frames in userWord, spin step in user0 and its
// deceleration in user1, the card's scale in scale x; the rest angle and base height in the third record.
int32_t& RestAngle(Task* t) {
    return t->work3->block[0].words[0].i;
}
float& BaseY(Task* t) {
    return t->work3->block[0].words[1].f;
}

// LoadCard must have stored the rest angle and base height first. With a base of 0 the card starts
// at -50 and rises 0.5 a frame; frame 100 lands on 0, and frame 101 goes over, is set back to 0
// and begins the wait.
void Deal(Task* t) {
    TaskWork* w = t->work;
    w->subMode = DrawCardValue(w->userByte);
    w->scale.x = 1.0f;
    w->angle.y = RestAngle(t);
    w->userWord = 0;
    w->mode = static_cast<uint8_t>(CardMode::kRising);
    w->position.y = BaseY(t) - kRiseFrom;
}

// Spark work: radius in user0, the sprite frame in userByte.
void SparkExec(Task* task) {
    TaskWork* w = task->work;
    // Over its six frames the spark's radius grows from 11 to 16 and it sinks by 12, from
    // kSparkLift above the card to the card's own height.
    w->user0.f += 1.0f;
    w->position.y -= 2.0f;
    if (!DrawsSkipped()) {
        const float a = float(w->angle.y) * kTurnRadians / 65536.0f;
        SpriteRecord s = *GetPinballCardArt().spark;
        s.pos = {w->position.x + std::sin(a) * w->user0.f, w->position.y,
                 w->position.z + std::cos(a) * w->user0.f};
        SetBlendMode(0, kBlendSource);
        SetBlendMode(1, kBlendAdd);
        hxPushCurrentMatrix();
        hxTranslateCurrentV(&s.pos);
        s.pos = {0.0f, 0.0f, 0.0f};
        LateDrawSprite3D(&s, w->userByte, 0, 0);
        hxPopMatrix1();
        SetBlendMode(1, kBlendNormal);
    }
    if (++w->userByte >= kSparkFrames) DestroyTask(task);
}

void CardDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    PushLumbrioTableMatrix(w);
    hxScale(nullptr, w->scale.x, 1.0f, w->scale.x);
    DrawModelSortedClip(GetPinballCardArt().cards[w->subMode % kCardValues], kSortedFlags, 1.0f);
    hxPopMatrix1();
}

void StartSpin(Task* t) {
    TaskWork* w = t->work;
    const TaskWork* ball = PlayerTaskWorks[0];
    if (ball == nullptr) return;
    const float heading = std::atan2(w->position.z - ball->position.z, w->position.x - ball->position.x);
    const int32_t a = -static_cast<int32_t>(heading * 65536.0f / kTurnRadians);
    // Angle of approach relative to the card's rest angle, wrapped to 16 bits; opposite quarters
    // share a spin direction. With rest angle 0 and the card at (+1, +1) in x and z from the ball,
    // a is about -0x2000 and e about 0xE000, so the step is +0x800.
    const uint32_t e = static_cast<uint32_t>(RestAngle(t) - a - 0x4000) & 0xFFFFu;
    const bool back = e <= 0x4000u || (e >= 0x8000u && e <= 0xC000u);
    w->user0.i = back ? -kSpin : kSpin;
    // 2048 / 60 truncates to 34. Shrinking takes only about 50 frames, so the card still turns the
    // same way, by some 350 a frame, when it vanishes.
    w->user1.i = w->user0.i / kSlowFrames;
    w->mode = static_cast<uint8_t>(CardMode::kSpinning);
}

void Take(Task* t) {
    TaskWork* w = t->work;
    if (w->subMode == kSpecialValue) ++PinballState.specialCards;
    // The value enters the hand before Deal draws the next card, so that draw already counts it.
    // The count returns to 0 after the fifth card, but the cells keep their values for the result
    // display.
    PinballState.cards[PinballState.cardCount % 5] = w->subMode;
    if (++PinballState.cardCount >= 5) {
        PinballState.cardCount = 0;
        HandEvaluate();
    }
    PinballDeck[w->userByte] = kNoCard;
    Deal(t);
}

void CardExec(Task* task) {
    TaskWork* w = task->work;
    // Contact is asked for in each mode but acted on only while waiting, so a hit on a rising or
    // spinning card starts nothing.
    const bool contact = PinballNewContact(w);
    switch (static_cast<CardMode>(w->mode)) {
    case CardMode::kRising:
        w->position.y += kRiseStep;
        if (w->position.y > BaseY(task)) {
            w->position.y = BaseY(task);
            w->mode = static_cast<uint8_t>(CardMode::kWaiting);
        }
        break;
    case CardMode::kWaiting:
        if (contact) StartSpin(task);
        break;
    case CardMode::kSpinning:
        if (++w->userWord >= kSpinFrames) w->mode = static_cast<uint8_t>(CardMode::kSlowing);
        w->angle.y += w->user0.i;
        if (Task* s = CreateChildTask(kTaskFlagTaskWork, SparkExec, task)) {
            s->work->position = {w->position.x, w->position.y + kSparkLift, w->position.z};
            s->work->user0.f = kSparkRadius;
            s->work->userByte = 0;
            s->work->angle.y = w->angle.y + ((w->userWord & 1) == 0 ? -0x4000 : 0x4000);
        }
        break;
    case CardMode::kSlowing:
        if (w->scale.x >= 0.0f) {
            w->user0.i -= w->user1.i;
            w->angle.y += w->user0.i;
            w->scale.x -= kShrink;
        }
        // Take resets scale and height, so the display below already draws the new card at the
        // bottom of its rise.
        if (w->scale.x < 0.0f) Take(task);
        break;
    }
    RunChildTasks(task);
    CardDisplay(task);
    if (w->collision != nullptr) RegisterCollision(w);
}

void FreeChildren(Task* task) {
    while (task->child != nullptr)
        FreeTask(task->child);
}

// The held cards on the right edge over a dark backdrop.
void DrawHeldCards(int32_t count, float alpha) {
    const float sx = ScreenScaleX(), sy = ScreenScaleY();
    // Only the backdrop fades with alpha; the clamp keeps its top byte between 0 and 127 even when
    // alpha has gone below 0.
    const auto a = static_cast<uint32_t>(std::fmax(0.0f, std::fmin(alpha, 1.0f)) * 0.5f * 255.0f);
    LateDrawRect2D(kBackdropLeft * sx, 0.0f, 640.0f * sx, 480.0f * sy, kDisplayDepth, a << 24, 0);
    SpriteRecord face = *GetPinballCardArt().faces;
    face.sx = sx;
    face.sy = sy;
    for (int32_t i = 0; i < count && i < 5; ++i) {
        face.pos = {kCardsX * sx, (kCardsY - kCardsStep * float(i)) * sy, 0.0f};
        LateDrawSprite(&face, PinballState.cards[i] % kCardValues, kDisplayDepth, 0, 0);
    }
}

void HandResultDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    // The blink bit shows the cards for 8 frames and hides them for 8, while the hand's name stays
    // on.
    if ((w->userWord & kBlinkBit) == 0) DrawHeldCards(5, w->user0.f);
    const float sx = ScreenScaleX(), sy = ScreenScaleY();
    SpriteRecord name = *GetPinballCardArt().handNames;
    name.pos = {kNameX * sx, kNameY * sy, 0.0f};
    name.sx = sx;
    name.sy = sy;
    LateDrawSprite(&name, w->mode, kDisplayDepth, 0, 0);
}

void HandResultEnd(int32_t rank) {
    // While a hand mode is running, another hand changes nothing here; its rings were already
    // started by HandEvaluate.
    if ((PinballState.flags & kHandModes) != 0) return;
    if (rank <= 3) {
        const HandMode& m = kHandModesByRank[rank];
        PinballState.flags = (PinballState.flags | m.bit) & ~kGateOpen;
        if (rank == 1) PinballState.targetBonus = 0;
        if (rank == 2) PinballState.pathBonus = 0;
        if (rank == 3) PinballState.rightLaneCount = 1;
        if (Task* t = CreateTask(kTaskFlagTaskWork, 3, m.timer)) t->work->userWord = m.frames;
    } else if ((PinballState.flags & kGateOpen) == 0) {
        PinballState.flags |= kGateOpen;
        PlaySE(kGateSound, nullptr, 0, 0);
    }
}

void CardDisplayExec(Task*) {
    if (PinballState.cardCount > 0 && !DrawsSkipped()) DrawHeldCards(PinballState.cardCount, 1.0f);
}

} // namespace

uint32_t HandBits(const uint8_t (&v)[5]) {
    uint32_t bits = 0, mask = 0;
    bool low = true, high = true;
    for (const uint8_t x : v) {
        low = low && x < 5;
        high = high && x > 4;
    }
    if (low) {
        bits |= HandAllLow;
        for (const uint8_t x : v)
            mask |= 1u << x;
        // Five different low values fill bits 0 to 4 in any order: 3, 0, 4, 1, 2 gives 0x1F.
        if (mask == 0x1Fu) bits |= HandStraight;
    } else if (high) {
        bits |= HandAllHigh;
        for (const uint8_t x : v)
            mask |= 1u << (x - 5);
        if (mask == 0x1Fu) bits |= HandStraight;
    }
    uint32_t used = 0;
    for (int32_t i = 0; i < 5; ++i) {
        int32_t matches = 0;
        for (int32_t j = 0; j < 5; ++j) {
            // Matched positions are marked so that a group is counted once, at its first card: 2,
            // 2, 7, 7, 7 gives one match at position 0 (a pair) and two at position 2 (a three),
            // which HandRank turns into 2.
            if (j == i || v[j] != v[i] || (used & (1u << j)) != 0) continue;
            ++matches;
            used |= (1u << i) | (1u << j);
        }
        if (matches == 1)
            bits |= (bits & HandPair) == 0 ? HandPair : HandSecondPair;
        else if (matches == 2)
            bits |= HandThree;
        else if (matches == 3)
            bits |= HandFour;
    }
    return bits;
}

// Tests the stronger hands first, and a lower number is better. The result also picks the ring
// payout and the name sprite; -1 is a hand that earns nothing.
int32_t HandRank(uint32_t bits) {
    if ((bits & HandStraight) != 0) return 0;
    if ((bits & HandFour) != 0) return 1;
    if ((bits & HandThree) != 0) return (bits & HandPair) != 0 ? 2 : 3;
    if ((bits & HandSecondPair) != 0) return 4;
    if ((bits & HandPair) != 0) return 5;
    return -1;
}

void HandEvaluate() {
    const int32_t rank = HandRank(HandBits(PinballState.cards));
    if (rank < 0) return;
    PlaySE(kHandSound, nullptr, 0, 0);
    if (Task* t = CreateTask(kTaskFlagTaskWork, 3, HandResultExec)) {
        t->work->mode = static_cast<uint8_t>(rank);
        t->work->userWord = kHandResultFrames;
        t->work->user0.f = 1.0f;
        t->display = HandResultDisplay;
    }
    StartRingPayout(kHandRings[rank]);
}

uint8_t DrawCardValue(int32_t deckSlot) {
    // The slot's old card is not counted: the new one replaces it.
    const bool inDeck = deckSlot >= 0 && deckSlot < kDeckSlots;
    if (inDeck) PinballDeck[deckSlot] = kNoCard;
    uint8_t value = 0;
    for (int32_t tries = 0;; ++tries) {
        value = static_cast<uint8_t>(StageRandomUnit() * float(kCardValues));
        if (value >= kCardValues) value = kCardValues - 1;
        if (CountOf(value) < kMaxOfAValue) break; // a fifth of a value is never dealt
        if (tries >= kDrawTries) {
            // 17 other places over nine values always leave one with room; take the least used.
            for (uint8_t v = 0; v < kCardValues; ++v)
                if (CountOf(v) < CountOf(value)) value = v;
            break;
        }
    }
    if (inDeck) PinballDeck[deckSlot] = value;
    return value;
}

void HandResultExec(Task* task) {
    if (!OnCardAct()) {
        DestroyTask(task);
        return;
    }
    TaskWork* w = task->work;
    if (w->userWord <= 0) {
        // The hand's effect comes only when the countdown runs out on the card act; leaving the
        // act earlier drops it.
        HandResultEnd(w->mode);
        DestroyTask(task);
        return;
    }
    // From 19 frames left, 0.1 comes off each frame, so the backdrop is gone after about ten and
    // the value runs on to about -0.9, which DrawHeldCards clamps.
    if (w->userWord <= kFadeFrom) w->user0.f -= kFadeStep;
    --w->userWord;
    HandResultDisplay(task);
}

void LoadCard(Task* task) {
    TaskWork* w = task->work;
    // Scale x carries the deck slot only until Deal sets it to 1, so it is read first. The negated
    // range test also rejects NaN, and 12.9 is accepted as slot 12.
    const float slot = w->scale.x;
    if (task->work3 == nullptr || !(slot >= 0.0f && slot < float(kDeckSlots))) {
        DebugPrintf("pinball card: deck slot %g outside 0-12, the card is left out", double(slot));
        DestroyTask(task);
        return;
    }
    w->userByte = static_cast<uint8_t>(slot);
    RestAngle(task) = w->angle.y;
    BaseY(task) = w->position.y;
    PinballDeck[w->userByte] = kNoCard;
    Deal(task);
    CreateCollision(task, &kCardBox, 1, kCollisionKind);
    task->exec = CardExec;
    task->display = CardDisplay;
    task->destructor = FreeChildren;
}

void LoadCardDisplay(Task* task) {
    // After the fifth card the count is back at 0, so this display draws nothing and the result
    // task shows the full hand instead.
    task->exec = CardDisplayExec;
}

CardMode GetCardMode(const Task* card) {
    return static_cast<CardMode>(card->work->mode);
}
uint8_t CardValue(const Task* card) {
    return card->work->subMode;
}
// Stays 1 until the card slows, then falls by 0.02 a frame until the card is taken and a new one
// dealt.
float CardScale(const Task* card) {
    return card->work->scale.x;
}
