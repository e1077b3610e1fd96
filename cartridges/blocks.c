/* Falling blocks: steer and turn the falling pieces; full rows clear and score. */
#include "runtime/hh.h"

/* Plays a falling-piece game on a grid where 0 is an empty cell and 1 to 3 a settled one. Each
   pass of the outer loop in play brings one piece; the inner loop draws it, waits a frame, wipes
   it, then applies the buttons and the fall. Moves are tried with fits before they are stored, and
   a piece that can't fall goes to settle, which clears rows, scores and repaints. */
#define WELL_X 5
#define WELL_W 10
#define WELL_H 16
#define T_WALL TILE_GAME
#define T_CELL (TILE_GAME + 1)

#ifdef VARIANT
#define NAME "BLOCK DROP E"
#else
#define NAME "BLOCK DROP"
#endif

/* Seven pieces, four turns each, as 4 x 4 bit masks. */
static const u16 pieces[7][4] = {
    {0x0F00, 0x2222, 0x00F0, 0x4444}, {0x44C0, 0x8E00, 0x6440, 0x0E20}, {0x4460, 0x0E80, 0xC440, 0x2E00},
    {0xCC00, 0xCC00, 0xCC00, 0xCC00}, {0x06C0, 0x8C40, 0x6C00, 0x4620}, {0x0E40, 0x4C40, 0x4E00, 0x4640},
    {0x0C60, 0x4C80, 0xC600, 0x2640},
};
static const u8 cell_rows[8] = {0x00, 0x7E, 0x7E, 0x7E, 0x7E, 0x7E, 0x7E, 0x00};

static u8 well[WELL_H][WELL_W];
static u8 kind, turn, lines;
/* Signed, since a mask's empty columns may hang outside the well: 0x4444 fills only its column 1,
   so against the left wall px is -1. */
static s8 px, py;

/* Bit 15 is the mask's top left cell, and bits run along the rows: 0x0F00 at x 3, y -1 takes
   columns 3 to 6 of the well's top row. */
static u8 fits(u8 k, u8 r, s8 x, s8 y) {
    u16 m = pieces[k][r];
    u8 i, j;
    for (j = 0; j < 4; ++j)
        for (i = 0; i < 4; ++i)
            if (m & (0x8000 >> (j * 4 + i))) {
                s8 cx = x + i, cy = y + j;
                /* Keeps the lookup below inside the array. Cells above the top count as free, but
                   still have to lie between the walls. */
                if (cx < 0 || cx >= WELL_W || cy >= WELL_H) return 0;
                if (cy >= 0 && well[cy][cx]) return 0;
            }
    return 1;
}

static void draw_piece(u8 tile) {
    u16 m = pieces[kind][turn];
    u8 i, j;
    for (j = 0; j < 4; ++j)
        for (i = 0; i < 4; ++i)
            if ((m & (0x8000 >> (j * 4 + i))) && py + j >= 0) hh_put(WELL_X + px + i, 1 + py + j, tile);
}

static void redraw(void) {
    u8 x, y;
    for (y = 0; y < WELL_H; ++y)
        for (x = 0; x < WELL_W; ++x)
            hh_put(WELL_X + x, 1 + y, well[y][x] ? T_CELL + well[y][x] - 1 : TILE_BLANK);
}

static void settle(void) {
    u16 m = pieces[kind][turn];
    u8 i, j, y, x, full, got = 0;
    /* Stores the tile offset plus one, so that 0 can mean empty: kind 5 stores 3, which redraw
       shows as T_CELL + 2, the tile it fell with. */
    for (j = 0; j < 4; ++j)
        for (i = 0; i < 4; ++i)
            if ((m & (0x8000 >> (j * 4 + i))) && py + j >= 0) well[py + j][px + i] = 1 + kind % 3;
    hh_add_score(1);
    for (y = 0; y < WELL_H; ++y) {
        full = 1;
        for (x = 0; x < WELL_W; ++x)
            if (!well[y][x]) full = 0;
        if (!full) continue;
        /* The rows that move down were already found not full, so y needs no second look. */
        for (j = y; j > 0; --j)
            for (x = 0; x < WELL_W; ++x)
                well[j][x] = well[j - 1][x];
        for (x = 0; x < WELL_W; ++x)
            well[0][x] = 0;
        ++got;
    }
    if (got) {
        lines += got;
        /* Clearing rows together pays more: one gives 100, four give 1600. */
        hh_add_score(got * got * 100);
        hh_tune((const u8*)"\x35\x04\x2A\x04\x24\x08\x00\x00");
    } else {
        hh_note(0, 500, 4, 20);
    }
    redraw();
}

static void play(void) {
    u8 x, y, t = 0, speed;
    for (y = 0; y < WELL_H; ++y)
        for (x = 0; x < WELL_W; ++x)
            well[y][x] = 0;
    lines = 0;
    hh_fill(WELL_X - 1, 1, 1, WELL_H + 1, T_WALL);
    hh_fill(WELL_X + WELL_W, 1, 1, WELL_H + 1, T_WALL);
    hh_fill(WELL_X - 1, WELL_H + 1, WELL_W + 2, 1, T_WALL);
    for (;;) {
        kind = hh_rand() % 7;
        turn = 0;
        px = 3;
        py = -1;
        if (!fits(kind, turn, px, py)) return;
        for (;;) {
            draw_piece(T_CELL + kind % 3);
            hh_show_score(0, 0);
            hh_text(16, 2, "ROWS");
            hh_number(16, 3, lines, 3);
            hh_wait();
            /* Must come before any move, while the position is still the one drawn. */
            draw_piece(TILE_BLANK);
            ++t;
            if ((pad_new & PAD_LEFT) && fits(kind, turn, px - 1, py)) --px;
            if ((pad_new & PAD_RIGHT) && fits(kind, turn, px + 1, py)) ++px;
            if ((pad_new & (PAD_B2 | PAD_UP)) && fits(kind, (turn + 1) & 3, px, py)) {
                turn = (turn + 1) & 3;
                hh_note(1, 300, 2, 0);
            }
            if ((pad_new & PAD_B1) && fits(kind, (turn + 3) & 3, px, py)) turn = (turn + 3) & 3;
            /* Frames per step, from 26 down to 6 at 20 rows; the limit keeps the divisor below
               from reaching zero. */
            speed = lines > 20 ? 6 : 26 - lines;
            if ((pad & PAD_DOWN) ? (t & 1) : (t % speed == 0)) {
                if (fits(kind, turn, px, py + 1)) {
                    ++py;
                } else {
                    settle();
                    break;
                }
            }
        }
    }
}

void main(void) {
    hh_init();
    hh_colour(1, 6, 6, 8);
    hh_colour(2, 15, 4, 4);
    hh_colour(3, 4, 14, 4);
    hh_colour(4, 6, 8, 15);
#ifdef VARIANT
    hh_colour(0, 2, 0, 4);
#endif
    hh_solid(T_WALL, 1);
    hh_tile(T_CELL, cell_rows, 2, 0);
    hh_tile(T_CELL + 1, cell_rows, 3, 0);
    hh_tile(T_CELL + 2, cell_rows, 4, 0);
    for (;;) {
        hh_title(NAME, "FILL A ROW TO CLEAR", "BUTTON TURNS", T_CELL);
        play();
        hh_game_over();
    }
}
