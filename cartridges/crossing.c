/* Crossing: hop the frog up across the lanes of traffic to the far bank, again and again. */
#include "runtime/hh.h"

/* Runs a road-crossing game on a grid of lanes in which a nonzero cell is a car. Each frame of
   play shifts the lanes that are due, then moves the frog, then tests its cell, so a hit is judged
   against the traffic as it now stands. The frog's place is kept in tile units, the same as the
   lanes, and start puts it back on the near bank after a crossing or a hit. */
#define T_ROAD TILE_GAME
#define T_BANK (TILE_GAME + 1)
#define T_CAR (TILE_GAME + 2)
#define S_FROG (TILE_GAME + 3)
#define LANES 12
#define FIRST_LANE 3

static const u8 car_rows[8] = {0x00, 0x3C, 0x7E, 0xFF, 0xFF, 0x7E, 0x24, 0x00};
static const u8 frog_rows[8] = {0x42, 0x3C, 0x5A, 0x7E, 0x3C, 0x7E, 0xC3, 0x81};
static const u8 bank_rows[8] = {0x00, 0x44, 0x00, 0x11, 0x00, 0x44, 0x00, 0x11};

static u8 lane[LANES][SCREEN_W];
static u8 fx, fy, lives, best_row;

static void build(void) {
    u8 l, x;
    for (l = 0; l < LANES; ++l)
        for (x = 0; x < SCREEN_W; ++x)
            lane[l][x] = (hh_rand() & 3) == 0;
    hh_fill(0, 1, SCREEN_W, 2, T_BANK);
    hh_fill(0, FIRST_LANE + LANES, SCREEN_W, 2, T_BANK);
}

static void draw_lane(u8 l) {
    u8 x;
    for (x = 0; x < SCREEN_W; ++x)
        hh_put(x, FIRST_LANE + l, lane[l][x] ? T_CAR : T_ROAD);
}

static void shift(u8 l) {
    u8 x, v;
    /* Odd lanes run right and even ones left. The car leaving one end comes back at the other, so
       a lane keeps its number of cars. */
    if (l & 1) {
        v = lane[l][SCREEN_W - 1];
        for (x = SCREEN_W - 1; x > 0; --x)
            lane[l][x] = lane[l][x - 1];
        lane[l][0] = v;
    } else {
        v = lane[l][0];
        for (x = 0; x < SCREEN_W - 1; ++x)
            lane[l][x] = lane[l][x + 1];
        lane[l][SCREEN_W - 1] = v;
    }
    draw_lane(l);
}

static void start(void) {
    fx = 10;
    fy = FIRST_LANE + LANES;
    best_row = fy;
}

static void play(void) {
    u8 t = 0, l, i, hop = 0;
    lives = 3;
    build();
    for (l = 0; l < LANES; ++l)
        draw_lane(l);
    start();
    for (;;) {
        hh_wait();
        ++t;
        for (l = 0; l < LANES; ++l)
            if (t % (4 + (l % 4) * 3) == 0) shift(l);
        if (hop) {
            --hop;
        } else if (pad & (PAD_UP | PAD_DOWN | PAD_LEFT | PAD_RIGHT)) {
            /* Buttons are read as held, so this spaces the hops: the next can come nine frames
               later. */
            hop = 8;
            if ((pad & PAD_UP) && fy > 1)
                --fy;
            else if ((pad & PAD_DOWN) && fy < FIRST_LANE + LANES)
                ++fy;
            else if ((pad & PAD_LEFT) && fx > 0)
                --fx;
            else if ((pad & PAD_RIGHT) && fx < SCREEN_W - 1)
                ++fx;
            hh_note(0, 220, 3, -20);
            /* Pays only for rows not yet reached since start. A full crossing from row 15 to row 2
               gives 13 times 10, plus 100. */
            if (fy < best_row) {
                best_row = fy;
                hh_add_score(10);
            }
            if (fy < FIRST_LANE) {
                hh_add_score(100);
                hh_tune((const u8*)"\x35\x05\x2A\x05\x24\x0A\x00\x00");
                start();
            }
        }
        /* The range test comes first, since on the banks fy would index outside lane. */
        if (fy >= FIRST_LANE && fy < FIRST_LANE + LANES && lane[fy - FIRST_LANE][fx]) {
            hh_noise(6, 30);
            hh_note(1, 400, 30, 10);
            hh_number(19, 0, --lives, 1);
            if (lives == 0) return;
            /* The sprite isn't redrawn until after the pause, so the frog stays where it was hit. */
            start();
            for (i = 0; i < 30; ++i)
                hh_wait();
        }
        hh_sprite(0, fx * 8, fy * 8, S_FROG);
        hh_show_score(0, 0);
        hh_number(19, 0, lives, 1);
    }
}

void main(void) {
    hh_init();
    hh_colour(0, 0, 0, 0);
    hh_colour(1, 3, 3, 3);
    hh_colour(2, 2, 9, 2);
    hh_colour(3, 15, 4, 2);
    hh_colour(4, 15, 15, 4);
    hh_colour(17, 6, 15, 2);
    hh_solid(T_ROAD, 1);
    hh_tile(T_BANK, bank_rows, 4, 2);
    hh_tile(T_CAR, car_rows, 3, 1);
    hh_tile(S_FROG, frog_rows, 1, 0);
    for (;;) {
        hh_title("FROG CROSSING", "HOP OVER THE ROAD", "MIND THE CARS", T_CAR);
        play();
        hh_game_over();
    }
}
