/* Four in a row: drop discs into the seven columns against the machine; four of yours in a line wins. */
#include "runtime/hh.h"

#define COLS 7
#define ROWS 6
#define BX 3
#define BY 4
#define T_HOLE TILE_GAME
#define T_MINE (TILE_GAME + 1)
#define T_THEIRS (TILE_GAME + 2)
#define T_ARROW (TILE_GAME + 3)

static const u8 disc_rows[8] = {0x00, 0x3C, 0x7E, 0x7E, 0x7E, 0x7E, 0x3C, 0x00};
static const u8 arrow_rows[8] = {0x00, 0x18, 0x18, 0x18, 0x7E, 0x3C, 0x18, 0x00};
static u8 board[ROWS][COLS];
static u8 cursor, wins, losses;

static u8 drop(u8 c, u8 who) {
    s8 r;
    for (r = ROWS - 1; r >= 0; --r)
        if (!board[r][c]) {
            board[r][c] = who;
            hh_put(BX + c * 2, BY + r * 2, who == 1 ? T_MINE : T_THEIRS);
            return 1;
        }
    return 0;
}

static u8 line_of(u8 who) {
    static const s8 ddx[4] = {1, 0, 1, 1};
    static const s8 ddy[4] = {0, 1, 1, -1};
    u8 r, c, d, k;
    s8 x, y;
    for (r = 0; r < ROWS; ++r)
        for (c = 0; c < COLS; ++c)
            for (d = 0; d < 4; ++d) {
                for (k = 0; k < 4; ++k) {
                    x = c + ddx[d] * k;
                    y = r + ddy[d] * k;
                    if (x < 0 || x >= COLS || y < 0 || y >= ROWS || board[y][x] != who) break;
                }
                if (k == 4) return 1;
            }
    return 0;
}

/* The machine: win if it can, block a win of yours, else a random open column. */
static u8 choose(void) {
    u8 c, who;
    for (who = 2; who >= 1; --who)
        for (c = 0; c < COLS; ++c)
            if (!board[0][c]) {
                u8 r = ROWS - 1;
                while (board[r][c])
                    --r;
                board[r][c] = who;
                if (line_of(who)) {
                    board[r][c] = 0;
                    return c;
                }
                board[r][c] = 0;
            }
    do
        c = hh_rand() % COLS;
    while (board[0][c]);
    return c;
}

static u8 full(void) {
    u8 c;
    for (c = 0; c < COLS; ++c)
        if (!board[0][c]) return 0;
    return 1;
}

static void round(void) {
    u8 r, c, i;
    for (r = 0; r < ROWS; ++r)
        for (c = 0; c < COLS; ++c) {
            board[r][c] = 0;
            hh_put(BX + c * 2, BY + r * 2, T_HOLE);
        }
    for (;;) {
        hh_fill(BX, BY - 1, COLS * 2, 1, TILE_BLANK);
        hh_put(BX + cursor * 2, BY - 1, T_ARROW);
        hh_show_score(0, 0);
        hh_text(0, 16, "WON");
        hh_number(4, 16, wins, 2);
        hh_text(10, 16, "LOST");
        hh_number(15, 16, losses, 1);
        hh_wait();
        if ((pad_new & PAD_LEFT) && cursor > 0) --cursor;
        if ((pad_new & PAD_RIGHT) && cursor < COLS - 1) ++cursor;
        if (!(pad_new & (PAD_B1 | PAD_B2 | PAD_DOWN))) continue;
        if (!drop(cursor, 1)) continue;
        hh_add_score(5);
        hh_note(0, 250, 5, 10);
        if (line_of(1)) {
            ++wins;
            hh_add_score(100);
            hh_tune((const u8*)"\x35\x06\x2A\x06\x24\x06\x1B\x10\x00\x00");
            break;
        }
        if (full()) break;
        for (i = 0; i < 15; ++i)
            hh_wait();
        drop(choose(), 2);
        hh_note(1, 350, 5, 10);
        if (line_of(2)) {
            ++losses;
            hh_note(1, 600, 30, 10);
            break;
        }
        if (full()) break;
    }
    for (i = 0; i < 60; ++i)
        hh_wait();
}

void main(void) {
    hh_init();
    hh_colour(0, 1, 2, 8);
    hh_colour(1, 0, 0, 0);
    hh_colour(2, 15, 3, 3);
    hh_colour(3, 15, 14, 0);
    hh_colour(4, 15, 15, 15);
    hh_tile(T_HOLE, disc_rows, 1, 0);
    hh_tile(T_MINE, disc_rows, 3, 0);
    hh_tile(T_THEIRS, disc_rows, 2, 0);
    hh_tile(T_ARROW, arrow_rows, 4, 0);
    for (;;) {
        hh_title("FOUR IN A ROW", "YELLOW IS YOURS", "LINE UP FOUR TO WIN", T_MINE);
        wins = losses = 0;
        cursor = 3;
        while (losses < 3)
            round();
        hh_game_over();
    }
}
