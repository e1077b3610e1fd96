/* Jumper: run along the ground and jump over the rocks and pits that come your way. */
#include "runtime/hh.h"

#define T_GROUND TILE_GAME
#define T_ROCK (TILE_GAME + 1)
#define T_SKY (TILE_GAME + 2)
#define S_RUNNER (TILE_GAME + 3)
#define GROUND_ROW 14
#define RUNNER_X 32

static const u8 ground_rows[8] = {0xFF, 0xFF, 0x44, 0x00, 0x11, 0x00, 0x44, 0x00};
static const u8 rock_rows[8] = {0x00, 0x18, 0x3C, 0x7E, 0x7E, 0xFF, 0xFF, 0xFF};
static const u8 runner_rows[8] = {0x18, 0x18, 0x7E, 0x18, 0x18, 0x24, 0x42, 0x81};
static const u8 cloud_rows[8] = {0x00, 0x0C, 0x3E, 0x7F, 0x00, 0x00, 0x00, 0x00};

static u8 column[SCREEN_W]; /* 0 ground, 1 rock, 2 pit */
static u8 scroll_x, lives;
/* Height and speed of the runner in sixteenths of a pixel, growing downwards. Standing is 13 * 8 *
   16 = 1664, which is pixel 104. */
static s16 ry, vy;

static void draw_column(u8 x) {
    u8 c = column[x];
    hh_put(x, GROUND_ROW - 1, c == 1 ? T_ROCK : TILE_BLANK);
    hh_put(x, GROUND_ROW, c == 2 ? TILE_BLANK : T_GROUND);
    hh_put(x, GROUND_ROW + 1, c == 2 ? TILE_BLANK : T_GROUND);
}

static void advance(void) {
    u8 x, last = column[SCREEN_W - 1];
    for (x = 0; x < SCREEN_W - 1; ++x)
        column[x] = column[x + 1];
    /* After the shift the old last column sits at SCREEN_W - 2, so a rock or pit needs two clear
       columns before it. It then comes one time in four, and another random bit picks which. */
    column[SCREEN_W - 1] =
        (last == 0 && column[SCREEN_W - 3] == 0 && (hh_rand() & 3) == 0) ? 1 + (hh_rand() & 1) : 0;
    for (x = 0; x < SCREEN_W; ++x)
        draw_column(x);
}

static void play(void) {
    u8 x, t = 0, under, speed, on_ground;
    for (x = 0; x < SCREEN_W; ++x)
        column[x] = 0;
    for (x = 0; x < SCREEN_W; ++x)
        draw_column(x);
    /* The clouds stay put, because draw_column() writes only the ground rows and the row above
       them. */
    for (x = 0; x < 4; ++x)
        hh_put(3 + x * 5, 3 + (x & 1), T_SKY);
    lives = 3;
    ry = (GROUND_ROW - 1) * 8 * 16;
    vy = 0;
    for (;;) {
        hh_wait();
        ++t;
        on_ground = ry >= (GROUND_ROW - 1) * 8 * 16 && column[RUNNER_X / 8] != 2;
        if (on_ground && (pad_new & (PAD_B2 | PAD_B1 | PAD_UP))) {
            /* Gravity is added before the move, so the climb runs 65, 60 and on down to 5: 455
               sixteenths, about 28 pixels. The runner is level with the ground again after 27
               frames. */
            vy = -70;
            hh_note(0, 300, 10, -20);
        }
        vy += 5;
        ry += vy;
        under = column[RUNNER_X / 8];
        /* Gravity also pulls while standing, so the ground must reset both height and speed here.
           Over a pit nothing stops the fall. */
        if (under != 2 && ry > (GROUND_ROW - 1) * 8 * 16) {
            ry = (GROUND_ROW - 1) * 8 * 16;
            vy = 0;
        }
        speed = hh_score > 300 ? 2 : 3;
        if (t % speed == 0) {
            ++scroll_x;
            /* The course moves by whole tiles, once in eight scroll steps: about every 24 frames,
               or 16 once the score is above 300. */
            if ((scroll_x & 7) == 0) {
                advance();
                /* What was under the runner is now one column to the left, while on_ground still
                   tells of the moment before the shift. Clearing an obstacle in the air earns the
                   extra points. */
                if (column[RUNNER_X / 8 - 1] && on_ground == 0) {
                    hh_add_score(10);
                    hh_note(1, 150, 4, 0);
                }
                hh_add_score(1);
            }
        }
        /* Over a rock the runner must be at least four pixels above standing height. A height
           beyond pixel 150 means a fall into a pit. */
        if ((under == 1 && ry > (GROUND_ROW - 2) * 8 * 16 + 64) || ry > 150 * 16) {
            hh_noise(6, 30);
            hh_note(2, 500, 30, 12);
            hh_number(6, 17, --lives, 1);
            if (lives == 0) return;
            /* An empty course gives the next life a clear start. */
            for (x = 0; x < SCREEN_W; ++x)
                column[x] = 0;
            for (x = 0; x < SCREEN_W; ++x)
                draw_column(x);
            ry = (GROUND_ROW - 1) * 8 * 16;
            vy = 0;
            for (x = 0; x < 40; ++x)
                hh_wait();
        }
        hh_sprite(0, RUNNER_X, ry >> 4, S_RUNNER);
        hh_show_score(0, 0);
        hh_text(0, 17, "LIVES");
        hh_number(6, 17, lives, 1);
    }
}

void main(void) {
    hh_init();
    hh_colour(0, 4, 8, 15);
    hh_colour(1, 8, 5, 1);
    hh_colour(2, 3, 11, 2);
    hh_colour(3, 7, 7, 7);
    hh_colour(4, 15, 15, 15);
    hh_colour(17, 15, 3, 3);
    hh_tile(T_GROUND, ground_rows, 2, 1);
    hh_tile(T_ROCK, rock_rows, 3, 0);
    hh_tile(T_SKY, cloud_rows, 4, 0);
    hh_tile(S_RUNNER, runner_rows, 1, 0);
    for (;;) {
        hh_title("HILL JUMPER", "JUMP THE ROCKS", "AND THE PITS", T_ROCK);
        play();
        hh_game_over();
    }
}
