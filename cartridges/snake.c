/* Snake: steer the growing snake to the fruit without biting yourself or the wall. */
#include "runtime/hh.h"

/* The snake is a ring of cells in sx and sy, while the tile map doubles as the collision record:
   each step reads the tile ahead to tell wall, body, fruit or blank. main loads colours and tiles
   once, then repeats title, play and game over. */
#define T_WALL TILE_GAME
#define T_BODY (TILE_GAME + 1)
#define T_FRUIT (TILE_GAME + 2)
#define MAX_LEN 200

static const u8 body_rows[8] = {0x3C, 0x7E, 0xFF, 0xFF, 0xFF, 0xFF, 0x7E, 0x3C};
static const u8 fruit_rows[8] = {0x08, 0x10, 0x7C, 0xFE, 0xFE, 0xFE, 0x7C, 0x38};
/* Indexed by direction in pad bit order (up, down, left, right), so opposites differ only in bit
   0, as d ^ 1 relies on. */
static const s8 dx[4] = {0, 0, -1, 1};
static const s8 dy[4] = {-1, 1, 0, 0};

static u8 sx[MAX_LEN], sy[MAX_LEN];
static u8 head, len, dir, grow;

static void fruit(void) {
    u8 x, y;
    do {
        x = 1 + hh_rand() % (SCREEN_W - 2);
        y = 2 + hh_rand() % (SCREEN_H - 3);
    } while (hh_get(x, y) != TILE_BLANK);
    hh_put(x, y, T_FRUIT);
}

static void play(void) {
    u8 t = 0, d, nx, ny, tail, what;
    hh_fill(0, 1, SCREEN_W, 1, T_WALL);
    hh_fill(0, SCREEN_H - 1, SCREEN_W, 1, T_WALL);
    hh_fill(0, 1, 1, SCREEN_H - 1, T_WALL);
    hh_fill(SCREEN_W - 1, 1, 1, SCREEN_H - 1, T_WALL);
    head = 0;
    len = 1;
    sx[0] = 12;
    sy[0] = 9;
    dir = 2;
    grow = 3;
    hh_put(8, 9, T_FRUIT);
    for (;;) {
        hh_wait();
        for (d = 0; d < 4; ++d)
            if ((pad_new & (1 << d)) && (d ^ 1) != dir) dir = d;
        /* Frames per step fall with length: 8 at length 1, 5 at 30, 4 from 31. */
        if (++t < (len > 30 ? 4 : 8 - len / 8)) continue;
        t = 0;
        nx = sx[head] + dx[dir];
        ny = sy[head] + dy[dir];
        /* Read before the tail is erased, so entering the tail's cell counts as a bite. */
        what = hh_get(nx, ny);
        if (what == T_WALL || what == T_BODY) {
            hh_noise(6, 40);
            hh_note(1, 300, 40, 10);
            return;
        }
        if (what == T_FRUIT) {
            grow += 2;
            hh_add_score(10 + len);
            hh_note(0, 150, 6, -12);
            /* The eaten fruit's tile is still on the map, so the new one cannot land there. */
            fruit();
        }
        if (grow) {
            --grow;
            if (len < MAX_LEN) ++len;
        } else {
            /* Adding MAX_LEN keeps the sum positive: head 2, length 3 gives 200 % 200 = 0. */
            tail = (head + MAX_LEN + 1 - len) % MAX_LEN;
            hh_put(sx[tail], sy[tail], TILE_BLANK);
        }
        head = (head + 1) % MAX_LEN;
        sx[head] = nx;
        sy[head] = ny;
        hh_put(nx, ny, T_BODY);
        hh_show_score(0, 0);
    }
}

void main(void) {
    hh_init();
    hh_colour(0, 1, 3, 1);
    hh_colour(1, 9, 6, 3);
    hh_colour(2, 4, 15, 4);
    hh_colour(3, 15, 2, 2);
    hh_solid(T_WALL, 1);
    hh_tile(T_BODY, body_rows, 2, 0);
    hh_tile(T_FRUIT, fruit_rows, 3, 0);
    for (;;) {
        hh_title("SNAKE PIT", "EAT THE FRUIT", "DO NOT BITE YOURSELF", T_FRUIT);
        play();
        hh_game_over();
    }
}
