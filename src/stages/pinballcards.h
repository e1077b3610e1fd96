// The second table's playing cards: each card rises out of the felt, spins when the ball hits it and is
// taken into the player's hand as it shrinks away; every fifth card deals a hand that is scored (straight,
// four of a kind, full house, three, two pairs, a pair), shown on the right edge and, when no hand mode
// runs, starts a card-hand bonus mode or opens the gate. The hand display shows the cards held so far.
// Values are dealt from the game's generator; no clock. Game thread only.
#pragma once
#include <cstdint>

struct Task;

inline constexpr int32_t kDeckSlots = 13;
inline constexpr uint8_t kNoCard = 10;
inline constexpr int32_t kCardValues = 9;
// One value per deck slot (kNoCard for an empty slot); the act set-up empties it.
extern uint8_t PinballDeck[kDeckSlots];

// Hand evaluation bits.
enum : uint32_t {
    HandAllLow = 0x1,
    HandAllHigh = 0x2,
    HandStraight = 0x4,
    HandPair = 0x8,
    HandSecondPair = 0x10,
    HandThree = 0x20,
    HandFour = 0x40,
};
// The bits of five values, and their rank 0-5 (-1 for no reward) with its rings.
uint32_t HandBits(const uint8_t (&values)[5]);
int32_t HandRank(uint32_t bits);
inline constexpr int32_t kHandRings[6] = {100, 70, 50, 30, 20, 10};
inline constexpr int32_t kHandSound = 244;
inline constexpr int32_t kHandResultFrames = 120;

// Scores PinballState's five cards: for a rank, sound, the result task and the payout.
void HandEvaluate();
// A value (0-8) held fewer than four times by the deck's other slots and the hand, stored in the card's
// slot: no value is ever held five times.
uint8_t DrawCardValue(int32_t deckSlot);

// Card modes (its work's mode byte).
enum class CardMode : uint8_t { kRising = 0, kWaiting = 1, kSpinning = 2, kSlowing = 3 };

// The loaders of "Card" (a deck slot outside 0-12 is refused: the card leaves) and "CardDisp".
void LoadCard(Task* task);
void LoadCardDisplay(Task* task);
// The hand result task: rank in mode, frames left in userWord.
void HandResultExec(Task* task);

CardMode GetCardMode(const Task* card);
uint8_t CardValue(const Task* card);
float CardScale(const Task* card);
