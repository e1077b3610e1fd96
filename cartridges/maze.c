/* Maze: eat every dot of the maze while two chasers hunt you. */
#include "runtime/hh.h"

#define MAZE_W 20
#define MAZE_H 15
#define TOP 1
#define T_WALL TILE_GAME
#define T_DOT (TILE_GAME + 1)
#define S_HERO (TILE_GAME + 2)
#define S_CHASER (TILE_GAME + 3)

static const char* const layout[MAZE_H] = {
    "####################", "#........##........#", "#.##.###.##.###.##.#", "#..................#",
    "#.##.#.######.#.##.#", "#....#...##...#....#", "####.###.##.###.####", "#........  ........#",
    "####.#.######.#.####", "#....#........#....#", "#.##.###.##.###.##.#", "#...#....##....#...#",
    "###.#.#.####.#.#.###", "#.....#......#.....#", "####################",
};

static const u8 wall_rows[8] = {0xFF, 0x81, 0xBD, 0xA5, 0xA5, 0xBD, 0x81, 0xFF};
static const u8 dot_rows[8] = {0, 0, 0, 0x18, 0x18, 0, 0, 0};
static const u8 hero_rows[8] = {0x3C, 0x7E, 0xF8, 0xF0, 0xF0, 0xF8, 0x7E, 0x3C};
static const u8 chaser_rows[8] = {0x3C, 0x7E, 0xDB, 0xFF, 0xFF, 0xFF, 0xFF, 0xAA};
/* Directions run up, down, left, right. They match the low four pad bits, and d ^ 1 is the
   opposite way; play() and move_chaser() rely on both. */
static const s8 dx[4] = {0, 0, -1, 1};
static const s8 dy[4] = {-1, 1, 0, 0};

static u8 hx, hy, hdir, want;
static u8 cx[2], cy[2], cdir[2];
static u8 dots, lives, level;

/* Walls are read from the screen, not from layout, so draw_maze() must run before anything moves.
   The closed border keeps every walker inside the maze. */
static u8 open(u8 x, u8 y, u8 d) {
    return hh_get(x + dx[d], y + dy[d] + TOP) != T_WALL;
}

static void draw_maze(void) {
    u8 x, y;
    char c;
    /* The count restarts with the drawing, as play() ends a level when it falls to 0. Inside the
       border there are 18 * 13 = 234 cells, so it fits a byte. */
    dots = 0;
    for (y = 0; y < MAZE_H; ++y)
        for (x = 0; x < MAZE_W; ++x) {
            c = layout[y][x];
            hh_put(x, y + TOP, c == '#' ? T_WALL : c == '.' ? T_DOT : TILE_BLANK);
            if (c == '.') ++dots;
        }
}

static void place(void) {
    hx = 9;
    hy = 9;
    hdir = want = 2;
    cx[0] = 9;
    cx[1] = 10;
    cy[0] = cy[1] = 7;
    cdir[0] = cdir[1] = 0;
}

static u8 distance(u8 x, u8 y) {
    u8 a = x > hx ? x - hx : hx - x;
    u8 b = y > hy ? y - hy : hy - y;
    return a + b;
}

/* Steps to the open neighbour nearest to the hero, without turning back unless nothing else is
   open. On a tie the first direction wins: from (9, 7) heading up, with the hero at (9, 9), left
   and right both score 3, so it goes left. */
static void move_chaser(u8 i) {
    u8 d, best = 0xFF, bestd = cdir[i], back = cdir[i] ^ 1, dist;
    for (d = 0; d < 4; ++d) {
        if (d == back || !open(cx[i], cy[i], d)) continue;
        dist = distance(cx[i] + dx[d], cy[i] + dy[d]);
        /* The second chaser swaps about half of its distances for a random 0 to 15, so the two do
           not move as one. */
        if (i == 1 && (hh_rand() & 1)) dist = hh_rand() & 15;
        if (dist < best) {
            best = dist;
            bestd = d;
        }
    }
    /* best is still 0xFF only in a dead end, the one case where turning back is allowed. */
    if (best == 0xFF) bestd = back;
    cdir[i] = bestd;
    cx[i] += dx[bestd];
    cy[i] += dy[bestd];
}

static void show(void) {
    hh_sprite(0, hx * 8, (hy + TOP) * 8, S_HERO);
    hh_sprite(1, cx[0] * 8, (cy[0] + TOP) * 8, S_CHASER);
    hh_sprite(2, cx[1] * 8, (cy[1] + TOP) * 8, S_CHASER + 1);
    hh_number(0, 17, lives, 1);
    hh_text(2, 17, "LIVES");
    hh_number(15, 17, level, 2);
}

static u8 caught(void) {
    return (cx[0] == hx && cy[0] == hy) || (cx[1] == hx && cy[1] == hy);
}

static void play(void) {
    u8 t = 0, i, d;
    lives = 3;
    level = 1;
    draw_maze();
    place();
    for (;;) {
        hh_wait();
        /* want outlives the key press, so a turn asked for early is taken at the next opening. If
           several directions are held, the last in the order wins. */
        for (d = 0; d < 4; ++d)
            if (pad & (1 << d)) want = d;
        ++t;
        if (t % 5 == 0) {
            /* A blocked wish leaves hdir alone and the hero keeps going the old way. */
            if (open(hx, hy, want)) hdir = want;
            if (open(hx, hy, hdir)) {
                hx += dx[hdir];
                hy += dy[hdir];
            }
            if (hh_get(hx, hy + TOP) == T_DOT) {
                hh_put(hx, hy + TOP, TILE_BLANK);
                hh_add_score(10);
                hh_note(0, 200 + (dots & 7) * 8, 3, -10);
                if (--dots == 0) {
                    hh_add_score(100);
                    hh_tune((const u8*)"\x35\x05\x2A\x05\x24\x05\x1B\x0A\x00\x00");
                    ++level;
                    draw_maze();
                    place();
                }
            }
        }
        /* Testing before the chasers move catches a hero who has stepped onto one; otherwise that
           chaser could walk off first. The second test, after show(), catches a chaser stepping
           onto the hero. */
        if (caught()) goto hit;
        /* Chasers step every 8 frames on level 1 and one frame sooner per level, down to 5 from
           level 4 on, which equals the hero's pace. */
        if (t % (level > 4 ? 5 : 9 - level) == 0)
            for (i = 0; i < 2; ++i)
                move_chaser(i);
        hh_show_score(0, 0);
        show();
        if (!caught()) continue;
    hit:
        hh_noise(6, 30);
        hh_note(1, 300, 30, 12);
        for (i = 0; i < 40; ++i)
            hh_wait();
        hh_number(0, 17, --lives, 1);
        if (lives == 0) return;
        /* Only the positions are reset; eaten dots stay eaten after a lost life. */
        place();
    }
}

void main(void) {
    hh_init();
    hh_colour(15, 15, 15, 0);
    hh_colour(1, 0, 4, 15);
    hh_colour(2, 15, 12, 8);
    hh_colour(17, 15, 15, 0);
    hh_colour(18, 15, 2, 2);
    hh_colour(19, 15, 8, 14);
    hh_tile(T_WALL, wall_rows, 1, 0);
    hh_tile(T_DOT, dot_rows, 2, 0);
    hh_tile(S_HERO, hero_rows, 1, 0);
    hh_tile(S_CHASER, chaser_rows, 2, 0);
    hh_tile(S_CHASER + 1, chaser_rows, 3, 0);
    for (;;) {
        hh_title("DOT MAZE", "EAT EVERY DOT", "DODGE THE CHASERS", T_WALL);
        play();
        hh_game_over();
    }
}
