#pragma once

#include "engine/routines/routine.h"

// The two services that overwrite the RemoteConfig rows. The later write wins.
namespace Velquin::Core {

// Gives the remote-configuration service the rows as its defaults and has it fetch. The fetched values
// arrive after this has ended. If the service is not ready in 15 s, the rows stay as they are.
Routine InitRemoteConfig();

// Copies the game-analytics backend's values. True if it set any.
bool TakeGameAnalyticsConfigs();

}  // namespace Velquin::Core
