/* The cartridges' runtime. */
#include "hh.h"

/* I/O ports of the Game Gear: video chip, sound chip, pad, start button, stereo and link cable. */
__sfr __at(0xBE) vdp_data;
__sfr __at(0xBF) vdp_ctrl;
__sfr __at(0x7F) psg;
__sfr __at(0xDC) joy;
__sfr __at(0x00) sys_port;
__sfr __at(0x06) stereo;
__sfr __at(0x03) link_tx;
__sfr __at(0x04) link_rxd;
__sfr __at(0x05) link_status;

/* pad holds the buttons down now, pad_new those pressed since the last hh_wait(). Both change only
   there. */
u8 pad, pad_new;

/* A copy of the tiles on screen, so that hh_get() need not read video memory. It stays right as
   long as tiles are placed through hh_put(). */
static u8 shadow[SCREEN_W * SCREEN_H];
/* Sprite positions wait here until hh_wait() sends them to the chip. */
static u8 spr_y[MAX_SPRITES];
static u8 spr_xt[MAX_SPRITES * 2];
/* Must not be 0: the shifts and XORs in hh_rand() would then give 0 for ever. */
static u16 rng = 0x5A3C;

/* Sound: per tone channel the period, frames left, slide and age; the noise's frames; the tune. */
static u16 snd_period[3];
static u8 snd_left[3];
static s8 snd_slide[3];
static u8 snd_age[3];
static u8 noise_left, noise_age;
static const u8* tune;
static u8 tune_left;

/* Five bytes per glyph, one per column with the top row in bit 0, for character codes 32 to 90.
   Lower case letters have no glyph. */
static const u8 font[59 * 5] = {
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x5F, 0x00, 0x00, 0x00, 0x07, 0x00, 0x07, 0x00, 0x14, 0x7F,
    0x14, 0x7F, 0x14, 0x24, 0x2A, 0x7F, 0x2A, 0x12, 0x23, 0x13, 0x08, 0x64, 0x62, 0x36, 0x49, 0x55, 0x22,
    0x50, 0x00, 0x05, 0x03, 0x00, 0x00, 0x00, 0x1C, 0x22, 0x41, 0x00, 0x00, 0x41, 0x22, 0x1C, 0x00, 0x08,
    0x2A, 0x1C, 0x2A, 0x08, 0x08, 0x08, 0x3E, 0x08, 0x08, 0x00, 0x50, 0x30, 0x00, 0x00, 0x08, 0x08, 0x08,
    0x08, 0x08, 0x00, 0x60, 0x60, 0x00, 0x00, 0x20, 0x10, 0x08, 0x04, 0x02, 0x3E, 0x51, 0x49, 0x45, 0x3E,
    0x00, 0x42, 0x7F, 0x40, 0x00, 0x42, 0x61, 0x51, 0x49, 0x46, 0x21, 0x41, 0x45, 0x4B, 0x31, 0x18, 0x14,
    0x12, 0x7F, 0x10, 0x27, 0x45, 0x45, 0x45, 0x39, 0x3C, 0x4A, 0x49, 0x49, 0x30, 0x01, 0x71, 0x09, 0x05,
    0x03, 0x36, 0x49, 0x49, 0x49, 0x36, 0x06, 0x49, 0x49, 0x29, 0x1E, 0x00, 0x36, 0x36, 0x00, 0x00, 0x00,
    0x56, 0x36, 0x00, 0x00, 0x00, 0x08, 0x14, 0x22, 0x41, 0x14, 0x14, 0x14, 0x14, 0x14, 0x41, 0x22, 0x14,
    0x08, 0x00, 0x02, 0x01, 0x51, 0x09, 0x06, 0x32, 0x49, 0x79, 0x41, 0x3E, 0x7E, 0x11, 0x11, 0x11, 0x7E,
    0x7F, 0x49, 0x49, 0x49, 0x36, 0x3E, 0x41, 0x41, 0x41, 0x22, 0x7F, 0x41, 0x41, 0x22, 0x1C, 0x7F, 0x49,
    0x49, 0x49, 0x41, 0x7F, 0x09, 0x09, 0x01, 0x01, 0x3E, 0x41, 0x41, 0x51, 0x32, 0x7F, 0x08, 0x08, 0x08,
    0x7F, 0x00, 0x41, 0x7F, 0x41, 0x00, 0x20, 0x40, 0x41, 0x3F, 0x01, 0x7F, 0x08, 0x14, 0x22, 0x41, 0x7F,
    0x40, 0x40, 0x40, 0x40, 0x7F, 0x02, 0x04, 0x02, 0x7F, 0x7F, 0x04, 0x08, 0x10, 0x7F, 0x3E, 0x41, 0x41,
    0x41, 0x3E, 0x7F, 0x09, 0x09, 0x09, 0x06, 0x3E, 0x41, 0x51, 0x21, 0x5E, 0x7F, 0x09, 0x19, 0x29, 0x46,
    0x46, 0x49, 0x49, 0x49, 0x31, 0x01, 0x01, 0x7F, 0x01, 0x01, 0x3F, 0x40, 0x40, 0x40, 0x3F, 0x1F, 0x20,
    0x40, 0x20, 0x1F, 0x7F, 0x20, 0x18, 0x20, 0x7F, 0x63, 0x14, 0x08, 0x14, 0x63, 0x03, 0x04, 0x78, 0x04,
    0x03, 0x61, 0x51, 0x49, 0x45, 0x43,
};

/* Pairs of a quarter of the tone period and a length in frames; 53 plays period 212. A length of 0
   ends the tune. */
static const u8 jingle_start[] = {53, 6, 42, 6, 36, 6, 27, 12, 0, 0};
static const u8 jingle_over[] = {36, 10, 42, 10, 53, 10, 71, 20, 0, 0};

/* The two bytes of a control word. The frame interrupt reads the chip's status, which starts the
   control word again: it must not come between the two. */
static void control(u8 low, u8 high) {
    __asm__("di");
    vdp_ctrl = low;
    vdp_ctrl = high;
    /* Interrupts are on after this call, whatever they were before, so it does not fit inside a
       section that must keep them off. */
    __asm__("ei");
}

static void vdp_reg(u8 reg, u8 v) {
    control(v, 0x80 | reg);
}

/* Sets the address for writing. The chip moves on by itself after each data byte, so callers can
   send a run of bytes. */
static void vram_at(u16 address) {
    control(address & 0xFF, ((address >> 8) & 0x3F) | 0x40);
}

void hh_colour(u8 index, u8 r, u8 g, u8 b) {
    /* Two bytes per colour, green and red first, then blue, each part 0 to 15. Colours 16 to 31
       are the sprites' palette, so a sprite tile drawn in colour 1 shows colour 17. */
    control(index * 2, 0xC0);
    vdp_data = (g << 4) | r;
    vdp_data = b;
}

void hh_tile(u16 tile, const u8* rows, u8 fg, u8 bg) {
    u8 r, p, bits;
    vram_at(tile * 32);
    for (r = 0; r < 8; ++r) {
        bits = rows[r];
        /* Each row is four bytes, one per bit of the colour number. With row 0x18, fg 2 and bg 1
           they are 0xE7, 0x18, 0 and 0. */
        for (p = 0; p < 4; ++p) {
            u8 v = 0;
            if (fg & (1 << p)) v |= bits;
            if (bg & (1 << p)) v |= ~bits;
            vdp_data = v;
        }
    }
}

void hh_solid(u16 tile, u8 colour) {
    static const u8 full[8] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    hh_tile(tile, full, colour, colour);
}

void hh_put(u8 x, u8 y, u16 tile) {
    /* Positions off the screen are dropped, so hh_fill() and hh_text() are clipped at the right
       and bottom edges. */
    if (x >= SCREEN_W || y >= SCREEN_H) return;
    shadow[y * SCREEN_W + x] = (u8)tile;
    /* The visible window starts 6 columns and 3 rows into the chip's 32-column map, two bytes per
       cell. Tile (0, 0) is at 0x3800 + 204. */
    vram_at(0x3800 + ((y + 3) * 32 + x + 6) * 2);
    vdp_data = (u8)tile;
    vdp_data = 0;
}

u16 hh_get(u8 x, u8 y) {
    /* No stored tile can equal 0xFFFF, since the copy holds bytes; a test for a certain tile
       simply fails off the screen. */
    if (x >= SCREEN_W || y >= SCREEN_H) return 0xFFFF;
    return shadow[y * SCREEN_W + x];
}

void hh_fill(u8 x, u8 y, u8 w, u8 h, u16 tile) {
    u8 i, j;
    for (j = 0; j < h; ++j)
        for (i = 0; i < w; ++i)
            hh_put(x + i, y + j, tile);
}

void hh_clear(void) {
    u8 i;
    hh_fill(0, 0, SCREEN_W, SCREEN_H, TILE_BLANK);
    for (i = 0; i < MAX_SPRITES; ++i)
        hh_sprite_hide(i);
}

/* Character codes serve as tile numbers, because hh_init() loads the font from tile 32 on. */
void hh_text(u8 x, u8 y, const char* s) {
    while (*s)
        hh_put(x++, y, (u8)*s++);
}

void hh_number(u8 x, u8 y, u16 v, u8 digits) {
    static const u16 tens[5] = {10000, 1000, 100, 10, 1};
    u8 i, d;
    /* Keeps the lowest digits: 123 shown with two digits gives 23. Leading zeros are drawn, and
       digits may be at most 5. */
    if (digits < 5) v %= tens[4 - digits];
    for (i = 5 - digits; i < 5; ++i) {
        for (d = '0'; v >= tens[i]; ++d)
            v -= tens[i];
        hh_put(x++, y, d);
    }
}

void hh_sprite(u8 n, u8 x, u8 y, u16 tile) {
    if (n >= MAX_SPRITES) return;
    /* The window starts 24 lines down, but the chip shows a sprite one line below its stored
       position, hence 23. The 48 is six tiles. */
    spr_y[n] = y + 23;
    spr_xt[n * 2] = x + 48;
    spr_xt[n * 2 + 1] = (u8)tile;
}

void hh_sprite_hide(u8 n) {
    if (n >= MAX_SPRITES) return;
    /* This lies below the picture. 0xD0 would not do, as the chip takes it as the end of the
       sprite list. */
    spr_y[n] = 0xE0;
}

static void psg_tone(u8 ch, u16 period, u8 att) {
    /* The ten-bit period goes out as its low four bits with the channel, then the upper six: 300
       on channel 0 is sent as 0x8C, 0x12. An attenuation of 0 is loudest and 15 silent. */
    psg = 0x80 | (ch << 5) | (period & 0x0F);
    psg = (period >> 4) & 0x3F;
    psg = 0x90 | (ch << 5) | att;
}

/* Only records the note; sound_step() starts it at the next hh_wait() and replaces whatever the
   channel was playing. */
void hh_note(u8 ch, u16 period, u8 frames, s8 slide) {
    if (ch > 2) return;
    snd_period[ch] = period;
    snd_left[ch] = frames;
    snd_slide[ch] = slide;
    snd_age[ch] = 0;
    /* Tunes play on channel 2, so a note there ends the tune. */
    if (ch == 2) tune = 0;
}

void hh_noise(u8 kind, u8 frames) {
    psg = 0xE0 | (kind & 7);
    noise_left = frames;
    noise_age = 0;
}

void hh_tune(const u8* notes) {
    /* The pointer is kept and read while the tune plays, so the notes must stay in memory until
       its end. */
    tune = notes;
    tune_left = 0;
}

void hh_silence(void) {
    u8 ch;
    for (ch = 0; ch < 3; ++ch) {
        snd_left[ch] = 0;
        psg = 0x9F | (ch << 5);
    }
    noise_left = 0;
    psg = 0xFF;
    tune = 0;
}

/* Runs once per hh_wait(), so lengths count frames and sound stands still if a game stops waiting. */
static void sound_step(void) {
    u8 ch, att;
    if (tune != 0 && tune_left == 0) {
        if (tune[1] == 0) {
            tune = 0;
        } else {
            snd_period[2] = tune[0] * 4;
            snd_left[2] = tune[1];
            tune_left = tune[1];
            snd_slide[2] = 0;
            snd_age[2] = 0;
            tune += 2;
        }
    }
    /* The loading frame counts too, so a note of 6 lasts six calls and the next follows without a
       gap. */
    if (tune_left) --tune_left;
    for (ch = 0; ch < 3; ++ch) {
        if (snd_left[ch] == 0) {
            psg = 0x9F | (ch << 5);
            continue;
        }
        --snd_left[ch];
        /* The tone fades one step every four frames: ages 0 to 3 give 1, ages 4 to 7 give 2, up to
           15. */
        att = 1 + (snd_age[ch] >> 2);
        if (att > 15) att = 15;
        psg_tone(ch, snd_period[ch], att);
        /* The slide comes after the output, so the first frame sounds the period asked for. The
           limits keep it within the chip's ten bits. */
        snd_period[ch] += snd_slide[ch];
        if (snd_period[ch] < 8) snd_period[ch] = 8;
        if (snd_period[ch] > 1023) snd_period[ch] = 1023;
        ++snd_age[ch];
    }
    if (noise_left) {
        --noise_left;
        att = 2 + (noise_age >> 1);
        psg = 0xF0 | (att > 15 ? 15 : att);
        ++noise_age;
    } else {
        psg = 0xFF;
    }
}

u8 hh_rand(void) {
    rng ^= rng << 7;
    rng ^= rng >> 9;
    rng ^= rng << 8;
    return (u8)rng;
}

void hh_seed(u16 s) {
    /* The set bit keeps the state from being 0; seeds 4 and 5 therefore give the same numbers. */
    rng = s | 1;
}

void hh_font(u16 first, u8 fg, u8 bg) {
    u8 c, r, row, bits;
    u8 rows[8];
    /* Glyphs are five columns of seven rows. */
    for (c = 0; c < 59; ++c) {
        for (row = 0; row < 8; ++row) {
            bits = 0;
            for (r = 0; r < 5; ++r)
                if (row < 7 && (font[c * 5 + r] >> row) & 1) bits |= 0x40 >> r;
            rows[row] = bits;
        }
        hh_tile(first + c, rows, fg, bg);
    }
}

/* Writes with a font loaded elsewhere by hh_font(); first is the tile of the space, code 32. */
void hh_text_in(u8 x, u8 y, const char* s, u16 first) {
    while (*s)
        hh_put(x++, y, first + (u8)*s++ - 32);
}

void hh_init(void) {
    static const u8 regs[11] = {0x04, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFB, 0x00, 0x00, 0x00, 0xFF};
    u8 r, c;
    u16 i;
    /* The display stays off while video memory, palette and font are filled. The last register
       write turns on the picture and the frame interrupt, without which hh_wait() would not
       return. */
    for (r = 0; r < 11; ++r)
        vdp_reg(r, regs[r]);
    vram_at(0);
    for (i = 0; i < 0x4000; ++i)
        vdp_data = 0;
    for (c = 0; c < 32; ++c)
        hh_colour(c, 0, 0, 0);
    hh_colour(15, 15, 15, 15);
    hh_colour(14, 15, 12, 0);
    hh_font(32, 15, 0);
    hh_clear();
    stereo = 0xFF;
    link_status = 0x08;
    hh_silence();
    vdp_reg(1, 0x60);
    __asm__("ei");
}

void hh_wait(void) {
    u8 i, held, seen;
    /* The flag is cleared first so that only a new frame ends the wait. The loop is needed because
       halt ends on any interrupt. */
    hh_frame_flag = 0;
    while (!hh_frame_flag)
        __asm__("halt");
    /* Sprites go out right after the frame interrupt, while no picture is drawn: heights at
       0x3F00, then pairs of x and tile at 0x3F80. 0xD0 ends the list after MAX_SPRITES. */
    control(0x00, 0x3F | 0x40);
    for (i = 0; i < MAX_SPRITES; ++i)
        vdp_data = spr_y[i];
    vdp_data = 0xD0;
    control(0x80, 0x3F | 0x40);
    for (i = 0; i < MAX_SPRITES * 2; ++i)
        vdp_data = spr_xt[i];
    sound_step();
    /* The ports read 0 for a pressed button. */
    held = ~joy & 0x3F;
    if (!(sys_port & 0x80)) held |= PAD_START;
    /* Reading and clearing the latch must not be split, or a press arriving in between would be
       lost. */
    __asm__("di");
    seen = held | hh_pad_latch;
    hh_pad_latch = 0;
    __asm__("ei");
    /* Needs the old pad, so it comes before the update. A tap found only in the latch shows in
       pad_new but not in pad. */
    pad_new = seen & ~pad;
    pad = held;
    ++hh_frames;
}

void hh_add_score(u16 points) {
    hh_score += points;
}

void hh_show_score(u8 x, u8 y) {
    hh_text(x, y, "SCORE");
    hh_number(x + 6, y, hh_score, 5);
}

static void centre(u8 y, const char* s) {
    u8 n = 0;
    while (s[n])
        ++n;
    /* The text may be at most SCREEN_W characters long, or the start column would be negative. */
    hh_text((SCREEN_W - n) / 2, y, s);
}

void hh_title(const char* name, const char* line1, const char* line2, u16 emblem) {
    u8 t = 0, i;
    hh_state = ST_TITLE;
    hh_clear();
    hh_silence();
    centre(3, name);
    centre(7, line1);
    centre(9, line2);
    if (emblem)
        for (i = 0; i < 5; ++i)
            hh_put(4 + i * 3, 11, emblem);
    hh_text(4, 16, "BEST");
    hh_number(10, 16, hh_best, 5);
    for (;;) {
        hh_wait();
        ++t;
        /* The blank text is as long as the prompt, so it wipes it fully; the two swap every 32
           frames. */
        centre(13, (t & 32) ? "           " : "PRESS START");
        /* Presses in the first 20 frames are ignored, so hammering the button does not skip the
           title. */
        if (t > 20 && (pad_new & PAD_ANY_BUTTON)) break;
    }
    /* The moment of the press decides the seed, so games differ from one another. */
    hh_seed(hh_frames);
    hh_tune(jingle_start);
    hh_clear();
    hh_score = 0;
    hh_state = ST_PLAY;
}

void hh_game_over(void) {
    u8 t;
    hh_state = ST_OVER;
    if (hh_score > hh_best) hh_best = hh_score;
    /* hh_silence() also drops the tune, so it has to come before hh_tune(). */
    hh_silence();
    hh_tune(jingle_over);
    hh_fill(4, 6, 12, 5, TILE_BLANK);
    centre(7, "GAME OVER");
    hh_show_score(4, 9);
    /* Presses during this pause are passed over, so that a player still hitting buttons sees the
       score. */
    for (t = 0; t < 90; ++t)
        hh_wait();
    while (!(pad_new & PAD_ANY_BUTTON))
        hh_wait();
}

u8 hh_linked(void) {
    return (link_status & 0x08) != 0;
}

void hh_link_send(u8 v) {
    link_tx = v;
}

u8 hh_link_recv(u8* v) {
    /* With no byte waiting the result is 0 and *v keeps its old value. */
    if (!(link_status & 0x02)) return 0;
    *v = link_rxd;
    ++hh_link_rx;
    return 1;
}
