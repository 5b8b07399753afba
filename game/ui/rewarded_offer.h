#pragma once

#include "engine/core/callback.h"
#include "services/ads/ads_helper.h"

// Plays a rewarded video behind the screen guard. If it pays out, `grant` runs. Whatever the result, the
// guard then goes, the joystick is cleared and `finish` runs. All of that may happen inside this call. With
// NoRewardADS there is neither guard nor video. A call during another video does nothing.
void OfferForVideo(AdsHelper::EPlacement placement, const Action& grant, const Action& finish = {});
