/* Bricks: keep the ball in play with the paddle and knock out the wall of bricks. */
#include "runtime/hh.h"

/* Runs a bat-and-ball game in which the tile map itself holds the bricks: wall puts them there,
   and play reads the tile under the ball and blanks it. Only their count is kept apart, in left.
   The ball's place and speed are in sixteenths of a pixel, shifted right by 4 for tests and
   drawing. */
#define T_BRICK TILE_GAME
#define S_BALL (TILE_GAME + 4)
#define S_PAD (TILE_GAME + 5)
#define BRICK_TOP 2
#define BRICK_ROWS 5
#define PAD_Y 132

static const u8 brick_rows[8] = {0xFF, 0x81, 0x81, 0x81, 0x81, 0x81, 0xFF, 0x00};
static const u8 ball_rows[8] = {0x00, 0x00, 0x18, 0x3C, 0x3C, 0x18, 0x00, 0x00};
static const u8 pad_rows[8] = {0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0x00, 0x00};

static u8 padx, lives, left;
static s16 bx, by, bdx, bdy;

static void wall(void) {
    u8 x, y;
    left = 0;
    for (y = 0; y < BRICK_ROWS; ++y)
        for (x = 0; x < SCREEN_W; ++x) {
            /* Four tiles serve five rows, so the last row looks like the first. */
            hh_put(x, BRICK_TOP + y, T_BRICK + (y & 3));
            ++left;
        }
}

static void serve(void) {
    bx = (padx + 8) << 4;
    by = (PAD_Y - 10) << 4;
    /* Sideways 1.25 pixels a frame, upwards 1.5. */
    bdx = (hh_rand() & 1) ? 20 : -20;
    bdy = -24;
}

static void play(void) {
    u8 x, y, i;
    padx = 72;
    lives = 3;
    wall();
    serve();
    for (;;) {
        hh_wait();
        /* Stopping at 2 or less keeps the unsigned padx from wrapping below zero. */
        if ((pad & PAD_LEFT) && padx > 2) padx -= 3;
        if ((pad & PAD_RIGHT) && padx < 136) padx += 3;
        bx += bdx;
        by += bdy;
        if (bx < 0 || bx > (156 << 4)) {
            bdx = -bdx;
            /* Steps back inside, or the next frame could flip the ball again. */
            bx += bdx;
            hh_note(1, 400, 2, 0);
        }
        if (by < (8 << 4)) {
            bdy = -bdy;
            by += bdy;
        }
        /* The drawn ball starts 2 pixels into its 8 x 8 tile, so this is its top left corner. */
        x = (bx >> 4) + 2;
        y = (by >> 4) + 2;
        if (hh_get(x >> 3, y >> 3) >= T_BRICK && hh_get(x >> 3, y >> 3) < T_BRICK + 4) {
            hh_put(x >> 3, y >> 3, TILE_BLANK);
            bdy = -bdy;
            hh_add_score(10);
            hh_note(0, 180 + ((y >> 3) << 4), 4, 0);
            if (--left == 0) {
                wall();
                serve();
            }
        }
        /* Only a falling ball bounces, so one still touching the paddle isn't turned down again. */
        if (bdy > 0 && y >= PAD_Y + 3 && y <= PAD_Y + 6 && x + 2 >= padx && x <= padx + 20) {
            bdy = -bdy;
            /* At padx + 10 the ball is centred on the 24 pixel paddle; hits range from -36 at the
               left end to 30 at the right. Zero becomes 4 so that it never goes straight up. */
            bdx = ((s16)x - (s16)padx - 10) * 3;
            if (bdx == 0) bdx = 4;
            hh_note(1, 250, 3, 0);
        }
        if (by > (146 << 4)) {
            hh_noise(6, 30);
            /* Drawn here because the return or the pause comes before the usual drawing. */
            hh_number(19, 0, --lives, 1);
            if (lives == 0) return;
            for (i = 0; i < 30; ++i)
                hh_wait();
            serve();
        }
        hh_sprite(0, bx >> 4, by >> 4, S_BALL);
        for (i = 0; i < 3; ++i)
            hh_sprite(1 + i, padx + i * 8, PAD_Y, S_PAD);
        hh_show_score(0, 0);
        hh_number(19, 0, lives, 1);
    }
}

void main(void) {
    u8 i;
    hh_init();
    hh_colour(0, 0, 1, 3);
    hh_colour(1, 15, 3, 3);
    hh_colour(2, 15, 10, 0);
    hh_colour(3, 3, 13, 3);
    hh_colour(4, 3, 8, 15);
    hh_colour(17, 15, 15, 15);
    hh_colour(18, 12, 12, 15);
    for (i = 0; i < 4; ++i)
        hh_tile(T_BRICK + i, brick_rows, 15, 1 + i);
    hh_tile(S_BALL, ball_rows, 1, 0);
    hh_tile(S_PAD, pad_rows, 2, 0);
    for (;;) {
        hh_title("BRICK BREAK", "KEEP THE BALL UP", "BREAK EVERY BRICK", T_BRICK);
        play();
        hh_game_over();
    }
}
