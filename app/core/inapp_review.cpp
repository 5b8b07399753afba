/*
 * Runs the rating prompt as a chain of callbacks: Show sends an analytics event and makes the
 * request, OnRequested launches the prompt, and OnLaunched logs the end of it.
 */
#include "app/core/inapp_review.h"

#include "app/core/ads_and_analytics.h"
#include "engine/core/log.h"
#include "platform/review.h"

namespace Velquin::Core::InappReview {
namespace {

void OnLaunched(ReviewError error) {
  Log::Info("Review - LaunchReviewFlow - complete");
  if (error == ReviewError::ErrorLaunchingFlow) Log::Info("Review - LaunchReviewFlow - ErrorLaunchingFlow");
}

void OnRequested(ReviewError error) {
  Log::Info("Review - Complete");
  // An error ends the chain here, so Launch is called only after a request that succeeded.
  if (error != ReviewError::NoError) return Log::Info("Review - ErrorCode : ${}", ToString(error));
  Log::Info("Review - LaunchReviewFlow");
  ReviewService::Get().Launch(OnLaunched);
}

}  // namespace

void Show() {
  AdsAndAnalytics::Get().SendCustomEvent("prompt_ratings");
  Log::Info("Review - Request");
  ReviewService::Get().Request(OnRequested);
  Log::Info("Review - Wait");
}

}  // namespace Velquin::Core::InappReview
