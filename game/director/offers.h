#pragma once

#include "engine/routines/routine.h"

class GameManager;

// The director's endless routines that bring out something to be had for a video.
namespace Offers {

// A boost pad near the barista.
Routine ADObjectCheck(GameManager& game);
// A boost button on the HUD.
Routine BoostADUICheck(GameManager& game);
// The dearest upgrade.
Routine UpgradeAreaADCheck(GameManager& game);

// The pace of interstitials. Play shows none, so only the development cheat starts it.
Routine InterstitialCoroutine(GameManager& game);
// Opens one now, and counts it.
void ForceInterstitial();

}  // namespace Offers
