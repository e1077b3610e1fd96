// The event headers of the Brudo story's scenes: their scripts define them, the event table lists them.
#pragma once

#include "event/event.h"

// A const object at namespace scope is private to its source file in C++ unless declared `extern`.
// A script therefore has to include this header before it defines its event header, or the table's
// reference to that name would not link.
extern const EventHeader BrudoEvent080Header;
extern const EventHeader BrudoEvent082Header;
extern const EventHeader BrudoEvent083Header;
extern const EventHeader BrudoEvent084Header;
extern const EventHeader BrudoEvent085Header;
extern const EventHeader BrudoEvent086Header;
extern const EventHeader BrudoEvent087Header;
extern const EventHeader BrudoEvent088Header;
extern const EventHeader BrudoEvent089Header;
extern const EventHeader BrudoEvent08AHeader;
extern const EventHeader BrudoEvent08BHeader;
extern const EventHeader BrudoEvent08CHeader;
extern const EventHeader BrudoEvent08DHeader;
extern const EventHeader BrudoEvent08EHeader;
extern const EventHeader BrudoEvent08FHeader;
// The numbers run in hexadecimal, 089 being followed by 08A, and have gaps: 081, 090, 093 and 09E
// are not declared here, so the names cannot be generated by counting.
extern const EventHeader BrudoEvent091Header;
extern const EventHeader BrudoEvent092Header;
extern const EventHeader BrudoEvent094Header;
extern const EventHeader BrudoEvent095Header;
extern const EventHeader BrudoEvent096Header;
extern const EventHeader BrudoEvent097Header;
extern const EventHeader BrudoEvent098Header;
extern const EventHeader BrudoEvent099Header;
extern const EventHeader BrudoEvent09AHeader;
extern const EventHeader BrudoEvent09BHeader;
extern const EventHeader BrudoEvent09CHeader;
extern const EventHeader BrudoEvent09DHeader;
extern const EventHeader BrudoEvent09FHeader;
extern const EventHeader BrudoEvent0A0Header;
