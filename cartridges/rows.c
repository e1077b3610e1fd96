/* Four in a row: drop discs into the seven columns; four of yours in a line wins. Alone you play the
   machine. Over the link cable you play the partner on the other machine: the two machines draw lots
   for who begins, then each sends its cursor and its count of moves every frame, so the waiting side
   sees the other's cursor and copies its drop. The first side begins the next round. */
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
static u8 linked, moves, partner_cursor, first_turn, round_no;

/* The byte a side sends: bit 7 marks a lot drawn at the start (its roll in bits 0-6), else the round's
   parity (bit 6), the side's move count (bits 3-5) and its cursor (bits 0-2). */
#define LOT 0x80
#define MOVE_BYTE() ((round_no & 1) << 6 | (moves & 7) << 3 | cursor)

/* Draws lots with the partner: 1 when this side begins. Equal lots are drawn again, with the pad held
   mixed in (two machines started on the same frame draw the same numbers until their players differ).
   Falls back to beginning alone when the cable goes. */
static u8 draw_lots(void) {
    u8 mine = (hh_rand() & 0x7F) | 1, b, i, lot = 0;
    hh_text(0, 17, "WAITING FOR PARTNER");
    for (;;) {
        hh_link_send(LOT | mine);
        hh_wait();
        if (!hh_linked()) break;
        if (!hh_link_recv(&b) || !(b & LOT)) continue;
        lot = b & 0x7F;
        if (lot != mine) break;
        mine = ((hh_rand() + pad * 37) & 0x7F) | 1;
    }
    /* The partner may have taken an older byte first: it gets this lot again for a while. */
    for (i = 0; i < 10; ++i) {
        hh_link_send(LOT | mine);
        hh_wait();
        hh_link_recv(&b);
    }
    hh_text(0, 17, "                   ");
    return !hh_linked() || mine < lot;
}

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

/* Waits for the partner's next drop, showing its cursor; its column, or 0xFF when the cable went. */
static u8 partner_drop(void) {
    u8 b;
    for (;;) {
        hh_link_send(MOVE_BYTE());
        hh_fill(BX, BY - 1, COLS * 2, 1, TILE_BLANK);
        hh_put(BX + partner_cursor * 2, BY - 1, T_ARROW + 1);
        hh_wait();
        if (!hh_linked()) return 0xFF;
        if (!hh_link_recv(&b) || (b & LOT) || ((b >> 6) & 1) != (round_no & 1)) continue;
        partner_cursor = b & 7;
        if (partner_cursor >= COLS) partner_cursor = COLS - 1;
        if (((b >> 3) & 7) == ((moves + 1) & 7)) return partner_cursor;
    }
}

static void round(void) {
    u8 r, c, i, mine = first_turn;
    for (r = 0; r < ROWS; ++r)
        for (c = 0; c < COLS; ++c) {
            board[r][c] = 0;
            hh_put(BX + c * 2, BY + r * 2, T_HOLE);
        }
    moves = 0;
    for (;;) {
        hh_show_score(0, 0);
        hh_text(0, 16, "WON");
        hh_number(4, 16, wins, 2);
        hh_text(10, 16, "LOST");
        hh_number(15, 16, losses, 1);
        hh_text(0, 17, linked ? (mine ? "YOUR TURN " : "THEIR TURN") : "          ");
        if (mine) {
            for (;;) {
                hh_fill(BX, BY - 1, COLS * 2, 1, TILE_BLANK);
                hh_put(BX + cursor * 2, BY - 1, T_ARROW);
                if (linked) hh_link_send(MOVE_BYTE());
                hh_wait();
                if ((pad_new & PAD_LEFT) && cursor > 0) --cursor;
                if ((pad_new & PAD_RIGHT) && cursor < COLS - 1) ++cursor;
                if ((pad_new & (PAD_B1 | PAD_B2 | PAD_DOWN)) && drop(cursor, 1)) break;
            }
            ++moves;
            if (linked) hh_link_send(MOVE_BYTE());
            hh_add_score(5);
            hh_note(0, 250, 5, 10);
            if (line_of(1)) {
                ++wins;
                hh_add_score(100);
                hh_tune((const u8*)"\x35\x06\x2A\x06\x24\x06\x1B\x10\x00\x00");
                break;
            }
        } else {
            if (linked) {
                c = partner_drop();
                if (c == 0xFF) {
                    linked = 0;
                    c = choose();
                }
            } else {
                for (i = 0; i < 15; ++i)
                    hh_wait();
                c = choose();
            }
            if (!drop(c, 2)) c = choose(), drop(c, 2);
            ++moves;
            hh_note(1, 350, 5, 10);
            if (line_of(2)) {
                ++losses;
                hh_note(1, 600, 30, 10);
                break;
            }
        }
        if (full()) break;
        mine = !mine;
    }
    /* The side that began this round waits in the next. */
    first_turn = !first_turn;
    ++round_no;
    for (i = 0; i < 60; ++i) {
        if (linked) hh_link_send(MOVE_BYTE());
        hh_wait();
    }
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
    hh_tile(T_ARROW + 1, arrow_rows, 2, 0);
    for (;;) {
        hh_title("FOUR IN A ROW", "YELLOW IS YOURS", "TWO CAN PLAY LINKED", T_MINE);
        wins = losses = 0;
        cursor = partner_cursor = 3;
        round_no = 0;
        linked = hh_linked();
        first_turn = linked ? draw_lots() : 1;
        while (losses < 3 && !(linked && wins == 3))
            round();
        hh_game_over();
    }
}
