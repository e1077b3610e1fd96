// The garden places' set-up and tear-down (race, entrance, going-out menu, the three gardens, the
// market), run by the garden main task on entering a place; each epilog runs when the place is left.
#pragma once

void PomiStgRaceProlog();
void PomiStgRaceEpilog();
void PomiStgEntranceProlog();
void PomiStgEntranceEpilog();
void PomiStgOdekakeProlog();
void PomiStgOdekakeEpilog();
void PomiStgGarden00QMProlog();
void PomiStgGarden00QMEpilog();
void PomiStgGarden01FKProlog();
void PomiStgGarden01FKEpilog();
void PomiStgGarden02JDProlog();
void PomiStgGarden02JDEpilog();
void PomiStgMarketProlog();
void PomiStgMarketEpilog();
