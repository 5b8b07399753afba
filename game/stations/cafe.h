#pragma once

#include "game/director/game_manager.h"
#include "game/director/singletons.h"
#include "game/director/stage.h"

// Short names for what everything on the floor asks for.

inline GameManager& Game() { return *Singletons::gameManager; }
inline Stage& CurStage() { return Game().CurStageData(); }
inline Player& Barista() { return Game().GetPlayer(); }
