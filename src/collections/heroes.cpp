#include "collections/heroes.h"

void Heroes::SetHeroes() { heroes.fill(Hero{}); }
