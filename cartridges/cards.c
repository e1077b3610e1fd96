/* High or low: a card is shown; guess whether the next one is higher (up) or lower (down). A right
   guess scores and builds a streak; three wrong guesses end the game. */
#include "runtime/hh.h"

/* Runs a guessing game on a shuffled deck of card numbers 0 to 51. Dividing by 13 gives the suit
   and the remainder the rank, with the ace lowest: 27 is suit 2, rank 1, the two of diamonds. Each
   round of play shows the current card, waits for a guess, draws the next and makes that one
   current. */
#define T_CARD TILE_GAME
#define T_EDGE (TILE_GAME + 1)
#define T_INK (TILE_GAME + 2) /* the font in black and in red on the card */
/* The red font is loaded after the black one, so this offset must leave room for the whole of the
   first. */
#define T_RED_INK (T_INK + 59)

#ifdef VARIANT
#define NAME "HIGH OR LOW E"
#else
#define NAME "HIGH OR LOW"
#endif

static const char* const ranks[13] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
static const char suits[4] = {'S', 'H', 'D', 'C'};
static const u8 edge_rows[8] = {0xFF, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};

static u8 deck[52], next_card, misses, streak;

static void shuffle(void) {
    u8 i, j, v;
    for (i = 0; i < 52; ++i)
        deck[i] = i;
    for (i = 51; i > 0; --i) {
        /* Picks from the places not yet settled, i itself included, so the deck keeps each card
           exactly once. */
        j = hh_rand() % (i + 1);
        v = deck[i];
        deck[i] = deck[j];
        deck[j] = v;
    }
    next_card = 0;
}

static u8 draw(void) {
    /* Reshuffles all 52, so a card seen just before may soon return. */
    if (next_card == 52) shuffle();
    return deck[next_card++];
}

static void show_card(u8 x, u8 card) {
    char suit[2];
    u16 ink = (card / 13 == 1 || card / 13 == 2) ? T_RED_INK : T_INK;
    suit[0] = suits[card / 13];
    suit[1] = 0;
    /* The blank card goes down first, as the edge and text overwrite parts of it. */
    hh_fill(x, 5, 6, 8, T_CARD);
    hh_fill(x, 5, 6, 1, T_EDGE);
    hh_text_in(x + 1, 6, ranks[card % 13], ink);
    hh_text_in(x + 1, 7, suit, ink);
    hh_text_in(x + 2, 9, ranks[card % 13], ink);
    hh_text_in(x + 4, 11, suit, ink);
}

static void play(void) {
    u8 card, now, guess, right, i;
    shuffle();
    misses = 0;
    streak = 0;
    card = draw();
    for (;;) {
        hh_fill(0, 4, SCREEN_W, 10, TILE_BLANK);
        show_card(3, card);
        hh_text(11, 7, "UP HIGH");
        hh_text(11, 9, "DOWN LOW");
        hh_show_score(0, 0);
        hh_text(0, 16, "STREAK");
        hh_number(7, 16, streak, 2);
        hh_text(11, 16, "MISS");
        hh_number(16, 16, misses, 1);
        guess = 0;
        /* Waits without limit; if both directions are pressed in one frame, down wins. */
        while (!guess) {
            hh_wait();
            if (pad_new & PAD_UP) guess = 1;
            if (pad_new & PAD_DOWN) guess = 2;
        }
        now = draw();
        /* The prompts are wider than the 6 column card and would stick out beside it. */
        hh_fill(11, 7, 9, 3, TILE_BLANK);
        show_card(11, now);
        /* An equal rank counts as right for either guess. */
        right = (guess == 1 && now % 13 >= card % 13) || (guess == 2 && now % 13 <= card % 13);
        if (right) {
            ++streak;
            /* The streak has already grown, so successive right guesses pay 10, 20, 30. */
            hh_add_score(10 * streak);
            hh_tune((const u8*)"\x35\x04\x2A\x06\x00\x00");
        } else {
            streak = 0;
            ++misses;
            hh_note(1, 700, 20, 10);
        }
        hh_text(3, 14, right ? "RIGHT" : "WRONG");
        for (i = 0; i < 40; ++i)
            hh_wait();
        /* Five spaces, enough to cover either word. */
        hh_text(3, 14, "     ");
        if (misses == 3) return;
        card = now;
    }
}

void main(void) {
    hh_init();
#ifdef VARIANT
    hh_colour(0, 6, 1, 1);
#else
    hh_colour(0, 0, 6, 2);
#endif
    hh_colour(1, 15, 15, 15);
    hh_colour(2, 0, 0, 0);
    hh_solid(T_CARD, 1);
    hh_tile(T_EDGE, edge_rows, 2, 1);
    hh_colour(3, 13, 0, 0);
    hh_font(T_INK, 2, 1);
    hh_font(T_RED_INK, 3, 1);
    for (;;) {
        hh_title(NAME, "UP: NEXT IS HIGHER", "DOWN: NEXT IS LOWER", T_CARD);
        play();
        hh_game_over();
    }
}
