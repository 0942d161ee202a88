/* Every function gameport.h declares, by name, with the address the import
   table gives it (made by liaisons.py). */
#ifndef GAMEPORT_LIAISONS_H
#define GAMEPORT_LIAISONS_H

#include <stdint.h>

#define GAMEPORT_NOMBRE_EXPORTS 111

struct gameport_liaison {
  const char* nom;
  uintptr_t adresse;
};

#ifdef __cplusplus
extern "C"
#endif
    /* Fills t (room for GAMEPORT_NOMBRE_EXPORTS entries); returns how many. */
    unsigned
    gameport_liaisons(struct gameport_liaison* t);

#endif
