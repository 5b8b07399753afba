#pragma once

#include <string_view>

#include "engine/core/enum_names.h"
#include "game/director/singleton.h"

// Marks a table zone whose purchase is reported.
enum class AnalyticsType { None, CreateTable3, CreateTable5, Total };
NAME_ENUM(AnalyticsType, None, CreateTable3, CreateTable5, Total);

// Reports the player's way through the tutorial and on to later cafes, as funnel events.
class AnalyticsManager : public Singleton<AnalyticsManager> {
 public:
  void PickMoney();
  void CreateDoor() { Open("Step01"); }
  void CreateTable() { Open("Step02"); }
  void CreateCoffeeMachine() { Open("Step03"); }
  void CreateCounter() { Open("Step04"); }
  void TrashPickUp() { Open("Step05"); }
  void HireCounter() { Open("Step06"); }
  void CreateTable2() { Open("Step07"); }
  void CreateHROffice() { Open("Step08"); }
  void CreatePlayerOffice() { Open("Step09"); }
  void CreateDriveThru() { Open("Step10"); }
  void CreatePackageTable() { Open("Step11"); }
  void EnterStage(int stageIndex);

  // These are sent once for each installation.
  void CreateTable3() { OpenOnce("AnalyticsCreateTable3", "Step12"); }
  void CreateTable5() { OpenOnce("AnalyticsCreateTable5", "Step13"); }
  void OpenStage(int stageIndex);

  void OnCreate() override;

 private:
  static void Open(std::string_view event);
  static void OpenOnce(std::string_view flag, std::string_view event);
};
