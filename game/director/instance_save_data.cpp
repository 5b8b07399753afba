/*
 * Stores one stage's record as separate preferences and reads it back. ForEachField pairs each
 * field with its name, and saving and loading both walk it, so the two can't disagree on a key.
 * Overloads of Write and Read pick the stored form by the field's type. Progress, decoration and
 * stamp can also be written alone, which is why Load doesn't take them as proof that the cafe was
 * saved.
 */
#include "game/director/instance_save_data.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "engine/storage/preferences.h"
#include "game/director/save_text.h"
#include "game/director/stage.h"
#include "game/stations/node.h"

std::string SaveKeys::OfStage(int stageIndex) { return fmt::format("Stage_{}", stageIndex); }

std::string SaveKeys::OfStage(int stageIndex, std::string_view field) {
  return fmt::format("Stage_{}_{}", stageIndex, field);
}

namespace {

constexpr std::string_view kProgress = "stageProgress";
constexpr std::string_view kDecoration = "stageDecoration";
constexpr std::string_view kStamp = "lastConnectTime";

// A list of grades, whose pieces that cannot be read stand for stations not built: as 0 they would build
// them.
template <typename List>
struct Grades {
  // A reference to the record's own list, const when saving, so reading through it fills the
  // record.
  List& list;
};

// The one list of what is stored, and under which name. Players' saves depend on every one of them.
void ForEachField(auto& record, auto visit) {
  // A renamed entry would no longer find its stored value. A new field of the record is neither
  // saved nor loaded until it is listed here.
  visit(kProgress, record.stageProgress);
  visit("progressIndex", record.progressIndex);
  visit("guideProgressIndex", record.guideProgressIndex);
  visit(kDecoration, record.stageDecoration);
  visit(kStamp, record.lastConnectTime);
  visit("moneyAreaMoneyCount", record.moneyAreaMoneyCount);
  visit("coffeeMachinesIngredientCount", record.coffeeMachinesIngredientCount);
  visit("packageTableIngredientCount", record.packageTableIngredientCount);
  visit("packageTableItemCount", record.packageTableItemCount);
  visit("counterItemCount", record.counterItemCount);
  visit("counterFoodCount", record.counterFoodCount);
  visit("driveCounterItemCount", record.driveCounterItemCount);
  visit("tableGarbage", record.tableGarbage);
  visit("tableGarbageCount", record.tableGarbageCount);
  visit("nodeGrade", Grades{record.nodeGrade});
  visit("createAreaCostCount", record.createAreaCostCount);
  visit("upgradeAreaCostCount", record.upgradeAreaCostCount);
  visit("tableAreaCostCount", record.tableAreaCostCount);
  visit("doorAreaCostCount", record.doorAreaCostCount);
  visit("hrUpgradeOpenAreaCostCount", record.hrUpgradeOpenAreaCostCount);
  visit("playerUpgradeOpenAreaCostCount", record.playerUpgradeOpenAreaCostCount);
  visit("goodsTableAreaCostCount", record.goodsTableAreaCostCount);
  visit("playerLastPosition", record.playerLastPosition);
  visit("playerLastAngle", record.playerLastAngle);
  visit("playerMaxCountLevel", record.playerMaxCountLevel);
  visit("playerMoveSpeedLevel", record.playerMoveSpeedLevel);
  visit("playerPriceUpLevel", record.playerPriceUpLevel);
  visit("playerItemCount", record.playerItemCount);
  visit("playerItems", record.playerItems);
  visit("workerCount", record.workerCount);
  visit("workerMaxCountLevel", record.workerMaxCountLevel);
  visit("workerMoveSpeedLevel", record.workerMoveSpeedLevel);
  visit("workerLastPosition", record.workerLastPosition);
  visit("activeTableCount", record.activeTableCount);
}

void Write(const std::string& key, int value) { Preferences::SetInt(key, value); }
void Write(const std::string& key, float value) { Preferences::SetFloat(key, value); }
void Write(const std::string& key, const std::string& value) { Preferences::SetText(key, value); }
void Write(const std::string& key, const std::optional<DateTime>& value) {
  // With no stamp nothing is written, and a stamp already in the store stays there.
  if (value) Preferences::SetText(key, value->ToString());
}
void Write(const std::string& key, const auto& list) { Preferences::SetText(key, SaveText::Encode(list)); }
// Being no template, this is chosen over the generic overload above and unwraps the list before it
// is encoded.
void Write(const std::string& key, Grades<const std::vector<int>> grades) { Write(key, grades.list); }

// The present value is passed as the default, so a missing key changes nothing.
void Read(const std::string& key, int& value) { value = Preferences::GetInt(key, value); }
void Read(const std::string& key, float& value) { value = Preferences::GetFloat(key, value); }
void Read(const std::string& key, std::string& value) { value = Preferences::GetText(key, value); }
void Read(const std::string& key, std::optional<DateTime>& value) {
  // A stamp that can't be parsed becomes the present time, which leaves no time away to reward.
  if (Preferences::Has(key)) value = DateTime::Parse(Preferences::GetText(key)).value_or(WallClock::Now());
}
void Read(const std::string& key, auto& list) { SaveText::Decode(Preferences::GetText(key), list); }
void Read(const std::string& key, Grades<std::vector<int>> grades) {
  SaveText::Decode(Preferences::GetText(key), grades.list, Node::kNotBuilt);
}

// Decorations were for the winter of 2022. Since then one lasts through January at most.
bool HaveDecorationsExpired() {
  constexpr int kYearOfTheOffer = 2022;
  const DateTime::Calendar today = WallClock::Now().ToCalendar();
  // Both tests must hold: December 2022 and January 2024 keep the decoration, February 2024 ends
  // it.
  return today.year > kYearOfTheOffer && today.month > 1;
}

}  // namespace

void InstanceSaveData::Save() {
  Stamp();
  SaveKeepingStamp();
}

// A clock that went back must not open a second absence from the same moment: the stamp only moves forward.
void InstanceSaveData::Stamp() {
  const DateTime now = WallClock::Now();
  // If the stamp says 10:00 and the clock 9:00, 10:00 stays.
  lastConnectTime = lastConnectTime ? std::max(*lastConnectTime, now) : now;
}

void InstanceSaveData::SaveKeepingStamp() {
  // The const view makes Grades wrap a const list, the form its Write overload takes.
  ForEachField(std::as_const(*this), [this](std::string_view name, const auto& value) {
    Write(SaveKeys::OfStage(stageIndex, name), value);
  });
  isStored = true;
}

void InstanceSaveData::Load() {
  isStored = false;
  // The forwarding reference takes both the fields themselves and the temporary Grades wrapper.
  ForEachField(*this, [this](std::string_view name, auto&& value) {
    const std::string key = SaveKeys::OfStage(stageIndex, name);
    // Those three are also stored on their own, before a cafe is ever saved.
    if (name != kProgress && name != kDecoration && name != kStamp && Preferences::Has(key)) isStored = true;
    Read(key, value);
  });
  // Leaves a lasting mark that this stage had the Christmas decoration. It must come before the
  // expiry check, which may set the decoration to 0 and so lose the evidence.
  if (stageDecoration == static_cast<int>(Decoration::Christmas)) {
    Write(SaveKeys::OfStage(stageIndex, ToString(Decoration::Christmas)), 1);
  }
  if (stageDecoration > 0 && HaveDecorationsExpired()) StoreDecoration(0);
}

void InstanceSaveData::Clear() {
  // Puts a fresh record in place of this one and takes only the stage index from the old.
  // `isStored` falls back to false as well.
  stageIndex = std::exchange(*this, {}).stageIndex;
  // Time away is counted from now, so the cleared cafe has no absence to be paid for.
  lastConnectTime = WallClock::Now();
}

void InstanceSaveData::StoreProgress(float progress) {
  // `isStored` is left alone here: progress may be stored for a cafe that was never saved.
  stageProgress = progress;
  Write(SaveKeys::OfStage(stageIndex, kProgress), stageProgress);
}

void InstanceSaveData::StoreDecoration(int decoration) {
  stageDecoration = decoration;
  Write(SaveKeys::OfStage(stageIndex, kDecoration), stageDecoration);
}

void InstanceSaveData::StoreStamp() {
  // Moves the stamp in memory first, so the record and its key hold the same time.
  Stamp();
  Write(SaveKeys::OfStage(stageIndex, kStamp), lastConnectTime);
}
