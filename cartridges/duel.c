/* Duel: two ships face each other across the screen; shoot the other one and dodge its shots. Over the
   link cable the top ship is the partner's, steered on the other machine (each side sends its ship's
   place and trigger every frame); alone, the machine flies it. */
#include "runtime/hh.h"

/* Runs a shooting game between the player's ship at the bottom and a foe at the top, each with at
   most one shot in flight. Every frame of play reads the pad, sends the ship's state, gets the
   foe's move from the link or from chance, then moves the shots and draws. Hits are judged on this
   machine from its own positions; nothing about them is sent. */
#define S_SHIP TILE_GAME
#define S_FOE (TILE_GAME + 1)
#define S_SHOT (TILE_GAME + 2)
#define S_FOESHOT (TILE_GAME + 3)
#define T_STAR (TILE_GAME + 4)
#define ME_Y 128
#define FOE_Y 16

static const u8 ship_rows[8] = {0x18, 0x18, 0x3C, 0x7E, 0xFF, 0xFF, 0xDB, 0x81};
static const u8 foe_rows[8] = {0x81, 0xDB, 0xFF, 0xFF, 0x7E, 0x3C, 0x18, 0x18};
static const u8 shot_rows[8] = {0x18, 0x18, 0x18, 0x18, 0, 0, 0, 0};
static const u8 star_rows[8] = {0, 0, 0x10, 0x38, 0x10, 0, 0, 0};

static u8 mx, fx, lives, foe_hits;
static u8 my_shot, my_sx, my_sy;
static u8 foe_shot, foe_sx, foe_sy;

static u8 near(u8 a, u8 b) {
    /* Subtracts the smaller from the larger, giving the distance either way round. */
    return (a > b ? a - b : b - a) < 7;
}

static void play(void) {
    u8 fire, got, b, t = 0;
    mx = fx = 76;
    lives = 5;
    foe_hits = 0;
    my_shot = foe_shot = 0;
    hh_text(0, 17, "LIVES");
    for (b = 0; b < 14; ++b)
        hh_put(hh_rand() % SCREEN_W, 1 + hh_rand() % 15, T_STAR);
    for (;;) {
        hh_wait();
        ++t;
        if ((pad & PAD_LEFT) && mx > 2) mx -= 2;
        if ((pad & PAD_RIGHT) && mx < 150) mx += 2;
        fire = (pad_new & (PAD_B1 | PAD_B2)) && !my_shot;
        if (fire) {
            my_shot = 1;
            my_sx = mx;
            my_sy = ME_Y - 8;
            hh_note(0, 120, 6, 8);
        }
        /* Bit 7 is the trigger and the low bits half the position. Since mx starts at 76 and moves
           by 2 it stays even, so halving loses nothing. */
        hh_link_send((mx >> 1) | (fire ? 0x80 : 0));
        got = 0;
        if (hh_linked()) {
            if (hh_link_recv(&b)) {
                /* Mirrored, as the players face each other: a partner at 2 appears at 150, one at
                   76 stays at 76. With no byte this frame, fx keeps its value. */
                fx = 152 - ((b & 0x7F) << 1);
                got = (b & 0x80) != 0;
            }
        } else {
            /* Drifts after the player at one pixel every other frame, a quarter of the player's
               speed; the random margin makes its aim waver. */
            if ((t & 1) && fx + 4 < mx + (hh_rand() & 7))
                fx += 1;
            else if ((t & 1) && fx > mx + (hh_rand() & 7))
                fx -= 1;
            /* Fires on about one frame in 64. */
            got = (hh_rand() & 63) == 0;
        }
        if (got && !foe_shot) {
            foe_shot = 1;
            foe_sx = fx;
            foe_sy = FOE_Y + 8;
            hh_note(1, 160, 6, 8);
        }
        if (my_shot) {
            my_sy -= 4;
            /* The shot runs from 120 in steps of 4 and is dropped at 0 at the latest, before the
               unsigned my_sy could wrap. */
            if (my_sy < FOE_Y + 6 && near(my_sx, fx)) {
                my_shot = 0;
                hh_add_score(10);
                hh_noise(5, 12);
            } else if (my_sy < 4) {
                my_shot = 0;
            }
        }
        if (foe_shot) {
            foe_sy += 3;
            /* Steps of 3 from 24 give 123, 126, 129 and 132 in this band, so a shot gets four
               chances to hit. */
            if (foe_sy > ME_Y - 6 && foe_sy < ME_Y + 6 && near(foe_sx, mx)) {
                foe_shot = 0;
                hh_noise(4, 30);
                hh_note(2, 400, 30, 10);
                hh_number(6, 17, --lives, 1);
                if (lives == 0) return;
            } else if (foe_sy > 140) {
                foe_shot = 0;
            }
        }
        hh_sprite(0, mx, ME_Y, S_SHIP);
        hh_sprite(1, fx, FOE_Y, S_FOE);
        if (my_shot)
            hh_sprite(2, my_sx, my_sy, S_SHOT);
        else
            hh_sprite_hide(2);
        if (foe_shot)
            hh_sprite(3, foe_sx, foe_sy, S_FOESHOT);
        else
            hh_sprite_hide(3);
        hh_show_score(0, 0);
        hh_number(6, 17, lives, 1);
        /* Six spaces wipe the word if the link drops. */
        hh_text(12, 17, hh_linked() ? "LINKED" : "      ");
    }
}

void main(void) {
    hh_init();
    hh_colour(0, 0, 0, 3);
    hh_colour(17, 4, 14, 15);
    hh_colour(18, 15, 4, 4);
    hh_colour(19, 15, 15, 6);
    hh_tile(S_SHIP, ship_rows, 1, 0);
    hh_tile(S_FOE, foe_rows, 2, 0);
    hh_tile(S_SHOT, shot_rows, 3, 0);
    hh_tile(S_FOESHOT, shot_rows, 2, 0);
    hh_tile(T_STAR, star_rows, 14, 0);
    for (;;) {
        hh_title("STAR DUEL", "SHOOT THE OTHER SHIP", "TWO CAN PLAY LINKED", T_STAR);
        play();
        hh_game_over();
    }
}
