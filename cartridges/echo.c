/* Echo: four lamps light in a sequence; play it back with the pad. Each round the sequence grows. */
#include "runtime/hh.h"

#define T_LAMP TILE_GAME
#define MAX_SEQ 64

static const u16 tones[4] = {190, 240, 285, 340};
static const u8 lamp_x[4] = {8, 8, 3, 13};
static const u8 lamp_y[4] = {3, 11, 7, 7};
static u8 seq[MAX_SEQ];

/* Lamp d drawn lit (its own colour) or dark. */
static void lamp(u8 d, u8 lit) {
    hh_fill(lamp_x[d], lamp_y[d], 4, 3, lit ? T_LAMP + 1 + d : T_LAMP);
}

static void flash(u8 d, u8 frames) {
    u8 i;
    lamp(d, 1);
    hh_note(0, tones[d], frames, 0);
    for (i = 0; i < frames; ++i)
        hh_wait();
    lamp(d, 0);
    for (i = 0; i < 8; ++i)
        hh_wait();
}

static void play(void) {
    u8 len = 0, i, d, got;
    for (d = 0; d < 4; ++d)
        lamp(d, 0);
    for (;;) {
        if (len < MAX_SEQ) seq[len++] = hh_rand() & 3;
        hh_show_score(0, 0);
        hh_text(4, 16, "WATCH   ");
        for (i = 0; i < 30; ++i)
            hh_wait();
        for (i = 0; i < len; ++i)
            flash(seq[i], 20);
        hh_text(4, 16, "YOUR TURN");
        for (i = 0; i < len; ++i) {
            got = 0xFF;
            while (got == 0xFF) {
                hh_wait();
                for (d = 0; d < 4; ++d)
                    if (pad_new & (1 << d)) got = d;
            }
            if (got != seq[i]) {
                hh_note(1, 900, 40, 0);
                hh_noise(6, 20);
                for (i = 0; i < 50; ++i)
                    hh_wait();
                return;
            }
            flash(got, 10);
            hh_add_score(1);
        }
        hh_add_score(len * 10);
        hh_text(4, 16, "         ");
    }
}

void main(void) {
    static const u8 lamp_rows[8] = {0x00, 0x7E, 0x7E, 0x7E, 0x7E, 0x7E, 0x7E, 0x00};
    /* The host shows this title under a translucent black cover, which lets less than half of each
       colour through: the ground stays black and the letters white, the lamps full colours, so the
       screen keeps its contrast. */
    hh_init();
    hh_colour(0, 0, 0, 0);
    hh_colour(1, 5, 5, 6);
    hh_colour(2, 15, 2, 2);
    hh_colour(3, 2, 15, 2);
    hh_colour(4, 4, 8, 15);
    hh_colour(5, 15, 15, 2);
    hh_tile(T_LAMP, lamp_rows, 1, 0);
    hh_tile(T_LAMP + 1, lamp_rows, 2, 0);
    hh_tile(T_LAMP + 2, lamp_rows, 3, 0);
    hh_tile(T_LAMP + 3, lamp_rows, 4, 0);
    hh_tile(T_LAMP + 4, lamp_rows, 5, 0);
    for (;;) {
        hh_title("ECHO LAMPS", "WATCH THE LAMPS", "PLAY THEM BACK", T_LAMP + 1);
        play();
        hh_game_over();
    }
}
