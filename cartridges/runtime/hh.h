/* The cartridges' tiny runtime: video (tiles, text, sprites), the pad, the sound chip's notes, the
   score and the link cable. The screen is the handheld's 160 x 144 window: 20 x 18 tiles. */
#ifndef HH_H
#define HH_H

typedef unsigned char u8;
typedef signed char s8;
typedef unsigned int u16;
typedef signed int s16;

/* Pad bits (1 = held). */
#define PAD_UP 0x01
#define PAD_DOWN 0x02
#define PAD_LEFT 0x04
#define PAD_RIGHT 0x08
#define PAD_B1 0x10
#define PAD_B2 0x20
#define PAD_START 0x80
#define PAD_ANY_BUTTON (PAD_B1 | PAD_B2 | PAD_START)

/* Game states, kept in hh_state for whoever watches the machine. */
#define ST_TITLE 0
#define ST_PLAY 1
#define ST_OVER 2

#define SCREEN_W 20
#define SCREEN_H 18

/* Tiles: 0 blank, 32..90 the font (the tile of a character is its code), 128 on for the game's own. */
#define TILE_BLANK 0
#define TILE_GAME 128

/* Fixed places in system RAM: the score, the state and the frame count. */
volatile __at(0xC000) u16 hh_score;
volatile __at(0xC002) u8 hh_state;
volatile __at(0xC003) u8 hh_frame_flag; /* raised by the frame interrupt */
volatile __at(0xC004) u16 hh_frames;
volatile __at(0xC006) u16 hh_best;
volatile __at(0xC008) u8 hh_link_rx;   /* bytes received over the cable */
volatile __at(0xC009) u8 hh_pad_latch; /* buttons seen held by the frame interrupts since hh_wait */

extern u8 pad;     /* held this frame */
extern u8 pad_new; /* pressed this frame */

void hh_init(void);
/* Waits for the next frame, uploads the sprites, steps the sounds and reads the pad. */
void hh_wait(void);

/* Colours: 4 bits each; index 0..15 the tiles' palette, 16..31 the sprites'. */
void hh_colour(u8 index, u8 r, u8 g, u8 b);
/* A one-colour tile from 8 rows of bits (bit 7 leftmost), drawn in colour `fg` over `bg`. */
void hh_tile(u16 tile, const u8* rows, u8 fg, u8 bg);
/* A tile of one solid colour. */
void hh_solid(u16 tile, u8 colour);

void hh_put(u8 x, u8 y, u16 tile);
u16 hh_get(u8 x, u8 y);
void hh_fill(u8 x, u8 y, u8 w, u8 h, u16 tile);
void hh_clear(void);
void hh_text(u8 x, u8 y, const char* s);
/* A copy of the font at tiles first.. (59 tiles) in other colours, and text written with it. */
void hh_font(u16 first, u8 fg, u8 bg);
void hh_text_in(u8 x, u8 y, const char* s, u16 first);
void hh_number(u8 x, u8 y, u16 v, u8 digits);

/* Sprites in window pixels (0..159, 0..143); tiles 128..255. Hidden ones are off the screen. */
#define MAX_SPRITES 24
void hh_sprite(u8 n, u8 x, u8 y, u16 tile);
void hh_sprite_hide(u8 n);

/* Sound: a note on tone channel 0..2 (period 1..1023, lower is higher) for `frames` frames, sliding
   by `slide` each frame; noise (0..7) for `frames` frames. */
void hh_note(u8 ch, u16 period, u8 frames, s8 slide);
void hh_noise(u8 kind, u8 frames);
/* A tune on channel 2: pairs of (period / 4, frames), ended by a 0 frames entry. */
void hh_tune(const u8* notes);
void hh_silence(void);

u8 hh_rand(void);
void hh_seed(u16 s);

void hh_add_score(u16 points);
/* The score panel: "SCORE" and five digits at the row. */
void hh_show_score(u8 x, u8 y);

/* Common screens. The title (with a row of the game's tile `emblem`, none when 0) waits for a button
   and returns; the game-over screen keeps the best score and waits for a button too. Both play their
   tune. */
void hh_title(const char* name, const char* line1, const char* line2, u16 emblem);
void hh_game_over(void);

/* The cable: 1 while two machines are linked. hh_link_send queues one byte; hh_link_recv returns 1
   with the partner's byte when one arrived. */
u8 hh_linked(void);
void hh_link_send(u8 v);
u8 hh_link_recv(u8* v);

#endif
