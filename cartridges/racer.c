/* Racer: drive up a winding road, passing the slower cars; the score grows with the distance. */
#include "runtime/hh.h"

#define T_GRASS TILE_GAME
#define T_ROAD (TILE_GAME + 1)
#define T_EDGE (TILE_GAME + 2)
#define S_CAR (TILE_GAME + 3)
#define S_OTHER (TILE_GAME + 4)
#define CARS 3
#define ROAD_W 10

static const u8 grass_rows[8] = {0x00, 0x22, 0x00, 0x88, 0x00, 0x22, 0x00, 0x88};
static const u8 edge_rows[8] = {0xF0, 0xF0, 0xF0, 0xF0, 0x0F, 0x0F, 0x0F, 0x0F};
static const u8 car_rows[8] = {0x3C, 0x7E, 0x5A, 0x7E, 0x3C, 0x7E, 0xFF, 0x66};

/* The road's leftmost tile column for each screen row. Row 0 is not used for road, as the score
   stands there. */
static u8 road_left[SCREEN_H];
static u8 top, bend, crashes;
static u8 carx, ox[CARS], oy[CARS];

static void draw_row(u8 screen_row, u8 left) {
    u8 x;
    /* The edges lie just outside the ROAD_W road tiles, at left - 1 and left + ROAD_W, so left
       must be at least 1. */
    for (x = 0; x < SCREEN_W; ++x)
        hh_put(x, screen_row,
               x == left - 1 || x == left + ROAD_W ? T_EDGE
               : (x >= left && x < left + ROAD_W)  ? T_ROAD
                                                   : T_GRASS);
}

/* The road scrolls down one row: a new row comes in at the top. */
static void scroll(void) {
    s8 y;
    u8 left = road_left[1];
    /* Copying from the bottom up lets every row take its upper neighbour's value before that is
       overwritten. */
    for (y = SCREEN_H - 1; y > 1; --y)
        road_left[y] = road_left[y - 1];
    /* 0 bends left, 1 runs straight and 2 bends right. A bend lasts until a one in eight chance
       draws anew, and the limits below keep both edges on the screen. */
    if ((hh_rand() & 7) == 0) bend = hh_rand() % 3;
    if (bend == 0 && left > 1) --left;
    if (bend == 2 && left + ROAD_W < SCREEN_W - 1) ++left;
    road_left[1] = left;
    for (y = 1; y < SCREEN_H; ++y)
        draw_row(y, road_left[y]);
}

static void play(void) {
    u8 i, t = 0, speed = 6, row, left;
    for (i = 1; i < SCREEN_H; ++i)
        road_left[i] = 5;
    bend = 1;
    crashes = 0;
    carx = 76;
    for (i = 0; i < CARS; ++i) {
        ox[i] = 0;
        /* A car at 150 or more is parked: it is hidden, cannot be hit, and waits to enter at the
           top. */
        oy[i] = 200;
    }
    scroll();
    for (;;) {
        hh_wait();
        ++t;
        if ((pad & PAD_LEFT) && carx > 2) carx -= 2;
        if ((pad & PAD_RIGHT) && carx < 150) carx += 2;
        /* Frames per road row: the button doubles the pace and with it the score. */
        speed = (pad & (PAD_B2 | PAD_UP)) ? 3 : 6;
        hh_note(0, 600 - (speed == 3 ? 200 : 0) - (t & 15) * 4, 2, 0);
        if (t % speed == 0) {
            scroll();
            hh_add_score(1);
            for (i = 0; i < CARS; ++i) {
                if (oy[i] < 150) {
                    /* The road moves 8 pixels a step and the cars 7, so they seem to creep forward
                       along it. */
                    oy[i] += 8 - 1;
                } else if ((hh_rand() & 15) == 0) {
                    oy[i] = 8;
                    ox[i] = (road_left[1] + (hh_rand() % (ROAD_W - 1))) * 8;
                }
            }
        }
        /* off the road or into a car */
        row = 15;
        left = road_left[row] * 8;
        /* The car may hang six pixels over either side. With the road at column 5, left is 40 and
           carx from 34 to 118 is still on it. */
        if (carx + 6 < left || carx > left + ROAD_W * 8 - 2) goto crash;
        /* Parked cars are skipped; the others hit when they overlap the player's rows 120 to 127
           and lie less than 7 pixels apart sideways. */
        for (i = 0; i < CARS; ++i)
            if (oy[i] < 150 && oy[i] + 7 > 120 && oy[i] < 128 &&
                (ox[i] > carx ? ox[i] - carx : carx - ox[i]) < 7)
                goto crash;
        goto shown;
    crash:
        hh_noise(6, 40);
        hh_note(1, 200, 40, 15);
        hh_number(19, 0, 3 - ++crashes, 1);
        if (crashes == 3) return;
        /* The car returns near the middle of the road as it now runs, and the others are parked,
           so the next frame cannot crash again. */
        carx = road_left[row] * 8 + 32;
        for (i = 0; i < CARS; ++i)
            oy[i] = 200;
        for (i = 0; i < 40; ++i)
            hh_wait();
    shown:
        hh_sprite(0, carx, 120, S_CAR);
        for (i = 0; i < CARS; ++i)
            if (oy[i] < 150)
                hh_sprite(1 + i, ox[i], oy[i], S_OTHER);
            else
                hh_sprite_hide(1 + i);
        hh_show_score(0, 0);
        hh_number(19, 0, 3 - crashes, 1);
    }
}

void main(void) {
    hh_init();
    hh_colour(1, 2, 9, 2);
    hh_colour(2, 5, 5, 5);
    hh_colour(3, 15, 15, 15);
    hh_colour(4, 15, 2, 2);
    hh_colour(17, 15, 12, 0);
    hh_colour(18, 3, 6, 15);
    hh_tile(T_GRASS, grass_rows, 3, 1);
    hh_solid(T_ROAD, 2);
    hh_tile(T_EDGE, edge_rows, 4, 3);
    hh_tile(S_CAR, car_rows, 1, 0);
    hh_tile(S_OTHER, car_rows, 2, 0);
    for (;;) {
        hh_title("ROAD RACER", "STAY ON THE ROAD", "BUTTON GOES FAST", T_EDGE);
        play();
        hh_game_over();
    }
}
