/* Invaders: a block of aliens marches side to side and down; shoot them before they land. */
#include "runtime/hh.h"

#define COLS 8
#define ROWS 4
/* The two march pictures must lie in neighbouring tiles, because T_ALIEN + frame picks one of
   them; S_GUN therefore starts two tiles on. */
#define T_ALIEN TILE_GAME
#define S_GUN (TILE_GAME + 2)
#define S_SHOT (TILE_GAME + 3)
#define S_BOMB (TILE_GAME + 4)
#define GUN_Y 128

static const u8 alien_a[8] = {0x18, 0x3C, 0x7E, 0xDB, 0xFF, 0x24, 0x5A, 0xA5};
static const u8 alien_b[8] = {0x18, 0x3C, 0x7E, 0xDB, 0xFF, 0x5A, 0x81, 0x42};
static const u8 gun_rows[8] = {0x00, 0x18, 0x18, 0x7E, 0xFF, 0xFF, 0xFF, 0x00};
static const u8 shot_rows[8] = {0x00, 0x18, 0x18, 0x18, 0x18, 0x00, 0x00, 0x00};
static const u8 bomb_rows[8] = {0x00, 0x10, 0x08, 0x10, 0x08, 0x00, 0x00, 0x00};

/* Cell [r][c] is drawn at tile (ax + c * 2, ay + r * 2), so a blank tile separates neighbours. The
   hit test in play() reads those tiles back, so this grid, the block's position and the screen
   must change together. */
static u8 alive[ROWS][COLS];
static u8 ax, ay, left_count, lives;
static s8 adir;
static u8 gx, shot, sx, sy, bomb, bx, by;

static void draw_block(u8 frame) {
    u8 r, c;
    /* The wipe starts one row above the block, so it also removes the top row left behind by a
       step down. It never reaches row 0, which holds the score. */
    hh_fill(0, ay > 1 ? ay - 1 : 1, SCREEN_W, ROWS * 2 + 1, TILE_BLANK);
    for (r = 0; r < ROWS; ++r) {
        for (c = 0; c < COLS; ++c)
            if (alive[r][c]) hh_put(ax + c * 2, ay + r * 2, T_ALIEN + frame);
    }
}

static void wave(u8 frame) {
    u8 r, c;
    for (r = 0; r < ROWS; ++r)
        for (c = 0; c < COLS; ++c)
            alive[r][c] = 1;
    left_count = ROWS * COLS;
    ax = 2;
    ay = 2;
    adir = 1;
    hh_fill(0, 1, SCREEN_W, 16, TILE_BLANK);
    draw_block(frame);
}

static void play(void) {
    u8 t = 0, frame = 0, c, r, i, step;
    lives = 3;
    gx = 76;
    shot = bomb = 0;
    wave(frame);
    for (;;) {
        hh_wait();
        ++t;
        if ((pad & PAD_LEFT) && gx > 2) gx -= 2;
        if ((pad & PAD_RIGHT) && gx < 150) gx += 2;
        if ((pad_new & (PAD_B1 | PAD_B2 | PAD_UP)) && !shot) {
            shot = 1;
            sx = gx;
            sy = GUN_Y - 6;
            hh_note(0, 100, 6, 10);
        }
        if (shot) {
            /* sy falls from 122 in steps of 4 and ends at 10, so the tile row tested below is
               never less than 1. */
            if (sy < 12) {
                shot = 0;
            } else {
                sy -= 4;
                /* The point four pixels right and two down in the shot picks the tile. With ax = 2
                   and ay = 2, tile (6, 4) is column 2, row 1 of the grid; odd offsets are gaps.
                   Comparing with the current frame works because frame changes only together with
                   a redraw. */
                c = (sx + 4) >> 3;
                r = (sy + 2) >> 3;
                if (hh_get(c, r) == T_ALIEN + frame && c >= ax && ((c - ax) & 1) == 0 && r >= ay &&
                    ((r - ay) & 1) == 0) {
                    alive[(r - ay) >> 1][(c - ax) >> 1] = 0;
                    hh_put(c, r, TILE_BLANK);
                    shot = 0;
                    /* The top row pays 10 + 4 * 5 = 30, the bottom row 15. */
                    hh_add_score(10 + (ROWS - ((r - ay) >> 1)) * 5);
                    hh_noise(5, 10);
                    if (--left_count == 0) wave(frame);
                }
            }
        }
        /* Fewer aliens march faster: 32 left give a step every 22 frames, the last one every 6. */
        step = 6 + left_count / 2;
        if (t % step == 0) {
            frame ^= 1;
            /* The full block width counts, even when outer columns have been shot away. At an edge
               the block turns and sinks one row instead of moving sideways. */
            if ((adir > 0 && ax + COLS * 2 - 1 >= SCREEN_W - 1) || (adir < 0 && ax == 0)) {
                adir = -adir;
                ++ay;
            } else {
                ax += adir;
            }
            draw_block(frame);
            hh_note(1, frame ? 700 : 760, 3, 0);
            /* At ay = 8 the lowest row of the block is on tile row 14 and counts as landed.
               Setting lives to 1 makes the decrement at hit end the game at once. */
            if (ay + ROWS * 2 > 15) {
                lives = 1;
                goto hit;
            }
        }
        if (!bomb && (hh_rand() & 31) == 0) {
            c = hh_rand() % COLS;
            /* r is one more than the row index, so the unsigned counter can stop at 0. The lowest
               living alien of the column drops the bomb; an empty column drops none. */
            for (r = ROWS; r > 0; --r)
                if (alive[r - 1][c]) {
                    bomb = 1;
                    bx = (ax + c * 2) * 8;
                    by = (ay + (r - 1) * 2) * 8 + 8;
                    break;
                }
        }
        if (bomb) {
            by += 2;
            /* The bomb moves two pixels a frame, so it cannot jump over this band of nine. */
            if (by > GUN_Y - 4 && by < GUN_Y + 6 && (bx > gx ? bx - gx : gx - bx) < 6) goto hit;
            if (by > 140) bomb = 0;
        }
        goto show;
    hit:
        /* A bomb left in place would hit the gun again right after the pause. */
        bomb = 0;
        hh_noise(6, 40);
        hh_note(2, 500, 40, 10);
        hh_number(19, 0, --lives, 1);
        if (lives == 0) return;
        if (ay + ROWS * 2 > 15) wave(frame);
        for (i = 0; i < 40; ++i)
            hh_wait();
    show:
        hh_sprite(0, gx, GUN_Y, S_GUN);
        if (shot)
            hh_sprite(1, sx, sy, S_SHOT);
        else
            hh_sprite_hide(1);
        if (bomb)
            hh_sprite(2, bx, by, S_BOMB);
        else
            hh_sprite_hide(2);
        hh_show_score(0, 0);
        hh_number(19, 0, lives, 1);
    }
}

void main(void) {
    hh_init();
    hh_colour(1, 4, 15, 4);
    hh_colour(17, 15, 15, 15);
    hh_colour(18, 15, 10, 2);
    hh_tile(T_ALIEN, alien_a, 1, 0);
    hh_tile(T_ALIEN + 1, alien_b, 1, 0);
    hh_tile(S_GUN, gun_rows, 1, 0);
    hh_tile(S_SHOT, shot_rows, 1, 0);
    hh_tile(S_BOMB, bomb_rows, 2, 0);
    for (;;) {
        hh_title("SKY INVADERS", "SHOOT THEM DOWN", "BEFORE THEY LAND", T_ALIEN);
        play();
        hh_game_over();
    }
}
