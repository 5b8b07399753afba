/*
 * Sends the player's milestones as funnel events, in one category and with either a start or an
 * open action. OpenOnce keeps a flag in the preferences, so a milestone sent through it is not
 * repeated in a later session.
 */
#include "game/director/analytics_manager.h"

#include <fmt/core.h>

#include "engine/storage/preferences.h"
#include "game/director/singletons.h"
#include "services/analytics/analytics_sender.h"

namespace {

using namespace Velquin::Core::AnalyticsV2;

void Send(EFunnelAction action, std::string_view event) {
  AnalyticsSender::FunnelEvent().SendFunnelEvent(EFunnelCategory::Tutorial, action, event);
}

// Indexes count from 0 and names from 1, so index 0 gives Stage1.
std::string StageName(int stageIndex) { return fmt::format("Stage{}", stageIndex + 1); }

}  // namespace

void AnalyticsManager::OnCreate() { Singletons::analyticsManager = Instance(); }

void AnalyticsManager::PickMoney() { Send(EFunnelAction::Start, "Firstopen"); }

void AnalyticsManager::EnterStage(int stageIndex) { Send(EFunnelAction::Start, StageName(stageIndex)); }

// The stage's name serves as both the stored flag and the event.
void AnalyticsManager::OpenStage(int stageIndex) { OpenOnce(StageName(stageIndex), StageName(stageIndex)); }

void AnalyticsManager::Open(std::string_view event) { Send(EFunnelAction::Open, event); }

void AnalyticsManager::OpenOnce(std::string_view flag, std::string_view event) {
  if (Preferences::GetBool(flag)) return;
  Preferences::SetBool(flag, true);
  Open(event);
}
