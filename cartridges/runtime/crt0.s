; Start-up code shared by the cartridges: RAM cleared, stack at the top of system RAM, the C data
; initialised, then main. The frame interrupt acknowledges the video chip, raises a flag for hh_wait
; and adds the pad's held buttons to a latch, so that a press is seen even by a game whose frame took
; longer than one of the machine's; the link cable's NMI is ignored.
        .module crt0
        .globl  _main

        .area   _HEADER (ABS)
        .org    0x0000
        di
        im      1
        jp      start

        .org    0x0038
        push    af
        push    bc
        in      a, (0xBF)
        ld      a, #1
        ld      (0xC003), a
        in      a, (0xDC)
        cpl
        and     a, #0x3F
        ld      b, a
        in      a, (0x00)
        cpl
        and     a, #0x80
        or      a, b
        ld      b, a
        ld      a, (0xC009)
        or      a, b
        ld      (0xC009), a
        pop     bc
        pop     af
        ei
        reti

        .org    0x0066
        retn

start:
        ld      hl, #0xC000
        ld      de, #0xC001
        ld      bc, #0x1FEF
        ld      (hl), #0
        ldir
        ld      sp, #0xDFF0
        call    gsinit
        call    _main
halted:
        halt
        jr      halted

        .area   _HOME
        .area   _CODE
        .area   _INITIALIZER
        .area   _GSINIT
        .area   _GSFINAL
        .area   _DATA
        .area   _INITIALIZED
        .area   _BSEG
        .area   _BSS
        .area   _HEAP

        .area   _GSINIT
gsinit:
        ld      bc, #l__INITIALIZER
        ld      a, b
        or      a, c
        jr      z, gsinit_done
        ld      de, #s__INITIALIZED
        ld      hl, #s__INITIALIZER
        ldir
gsinit_done:
        .area   _GSFINAL
        ret
