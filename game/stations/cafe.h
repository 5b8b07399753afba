#pragma once

#include "game/director/game_manager.h"

// Short names for what everything on the floor asks the director for.

inline Stage& CurStage() { return Game().CurStageData(); }
inline Player& Barista() { return Game().GetPlayer(); }
