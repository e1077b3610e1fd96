// The built-in pages that replace some of the hub fields' hint pages, by character, text language and
// page number (pages counted through the field's hint table): the fishing hints of character 7, the
// garden's naming hint and a few control hints. Japanese in Shift-JIS, the others in Latin-1.
#include "Advertise/hints.h"

namespace {

struct Replacement {
    int8_t character, language;
    int16_t page;
    const char* text;
};

constexpr Replacement kReplacements[] = {
    {7, 1, 0, "\x07When the cast point seems missed,\npress L1 and R1 together."},
    {7, 1, 1, "\x07Once a fish is on,\npush the left stick down quickly."},
    {7, 0, 0,
     "\x07\x93\x8A\x82\xB0\x82\xBD\x8F\xEA\x8F\x8A\x82\xF0\x8C\xA9\x8E\xB8\x82\xC1\x82\xBD\x82\xE7\nL1\x82"
     "\xC6R1\x82\xF0\x93\xAF\x8E\x9E\x82\xC9\x89\x9F\x82\xBB\x82\xA4\x81"
     "B"},
    {7, 0, 1,
     "\x07\x8B\x9B\x82\xAA\x82\xA9\x82\xA9\x82\xC1\x82\xBD\x82\xE7\n\x82\xB7\x82\xAE\x8D\xB6\x83X\x83"
     "e\x83"
     "B\x83"
     "b\x83N\x82\xF0\x89\xBA\x82\xD6\x81"
     "B"},
    {7, 2, 0,
     "\x07"
     "appuyez sur L1 et R1 en m\xEAme temps."},
    {7, 2, 1, "\x07Quand le poisson mord,\npoussez vite le stick gauche."},
    {7, 2, 2, "\x07Suivez les mouvements du poisson\navec la canne."},
    {7, 4, 0, "\x07Wenn der Wurf verfehlt scheint,"},
    {7, 4, 1,
     "\x07"
     "dr\xFC"
     "cke L1 und R1 gleichzeitig."},
    {7, 4, 2,
     "\x07Sobald der Fisch anbei\xDFt,\ndr\xFC"
     "cke den linken Stick schnell nach unten."},
    {7, 4, 3, "\x07Zieh die Angel passend zu den\nBewegungen des Fisches."},
    {7, 3, 0, "\x07Si parece que fallaste el lanzamiento,\npulsa L1 y R1 a la vez."},
    {7, 3, 1, "\x07Puedes volver a empezar\ndesde el principio."},
    {7, 3, 2,
     "\x07"
     "Cuando el pez pique,\nempuja el stick izquierdo hacia abajo."},
    {7, 3, 3,
     "\x07Luego tira de la ca\xF1"
     "a seg\xFAn\nlos movimientos del pez."},
    {0, 1, 0, "\x07You can give the creatures\nany name you like."},
    {0, 0, 0,
     "\x07\x90i\x82\xDE\x95\xFB\x8C\xFC\x82\xC9\x82\xE0\x82\xA4\x88\xEA\x93x\n\x8D\xB6\x83X\x83"
     "e\x83"
     "B\x83"
     "b\x83N\x82\xF0\x93|\x82\xBB\x82\xA4\x81"
     "B"},
    {0, 0, 1,
     "\x07\x90\xB6\x82\xAB\x95\xA8\x82\xC9\x82\xCD\x96\xBC\x91O\x82\xF0\n\x82\xC2\x82\xAF\x82\xE7\x82\xEA\x82"
     "\xE9\x82\xE6\x81"
     "B"},
    {0, 2, 0, "\x07Le r\xE9sultat d\xE9pend de la fa\xE7on\ndont vous appuyez sur le bouton."},
    {0, 2, 1,
     "\x07Vous pouvez donner aux cr\xE9"
     "atures\nle nom que vous voulez."},
    {0, 4, 0,
     "\x07"
     "Du kannst den Wesen\njeden beliebigen Namen geben."},
    {0, 3, 0, "\x07Puedes dar a las criaturas\nel nombre que quieras."},
    {3, 2, 0,
     "\x07"
     "Appuyez sur saut pendant un saut\npour planer."},
    {2, 2, 0,
     "\x07"
     "Appuyez sur le bouton pour sauter."},
};

} // namespace

const char* FieldHintReplacement(int32_t character, int32_t language, int32_t page) {
    for (const Replacement& r : kReplacements)
        if (r.character == character && r.language == language && r.page == page) return r.text;
    return nullptr;
}
