#pragma once

// The steps of the first cafe's tutorial, each named after what ends it. Saves store the values.
enum class TutorialStep {
  PickUpMoney,
  CreateDoor,
  CreateTable,
  CreateCoffeeMachine,
  CreateCounter,
  CustomerSpawns,
  CustomerArrives,
  PickUpCoffee,
  StockCounter,
  SellCoffee,
  TableGetsDirty,
  CleanTable,
  ThrowEmptyCup,
  HireCashier,
  CreateSecondTable,
  OpenHROffice,
  OpenUpgradeOffice,
  CreateDriveThru,
  CreatePackageTable,
  PickUpCoffeeToPack,
  StockPackageTable,
  PackageLands,
  PickUpPackage,
  StockWindow,
  ServeCar,
  Total
};

// How the game tells the guide that something was done. A hook fires only in the first cafe, and only while
// its step is the current one.
namespace Tutorial {

bool IsAt(TutorialStep step);
// In the first cafe, and this step is still to come.
bool IsBefore(TutorialStep step);

// Ends the step and shows the next. False if it was not the current one.
bool Complete(TutorialStep step);
// The two halves of that, for when something has to happen in between.
bool End(TutorialStep step);
void ShowNext(TutorialStep ended);

// After a restore: ends the steps whose purchase already stands. A save can fall between the two.
void SkipWhatIsBuilt();

}  // namespace Tutorial
