/*
 * Filters the ids that texts ask for through a fixed table of keys, then hands the result to the
 * localisation library. A component with an id of its own sends it through the same static path
 * when it starts, so scene texts and texts set from code follow one rule. No state is kept beyond
 * the singleton pointer, so lookups do not depend on the order of creation.
 */
#include "game/ui/string_manager.h"

#include <algorithm>

#include "engine/ui/text.h"
#include "foundation/localize/locale_helper.h"
#include "game/director/singletons.h"

namespace {

// clang-format off
constexpr std::string_view kKeys[] = {
    "Boost", "Boost_Capacity", "Boost_PriceUp", "Boost_Speed", "Boost_Timer", "Boost_Worker_Capacity",
    "Boost_Worker_Speed", "Cafe_Name0", "Cafe_Name1", "Cafe_Name2", "Cafe_Name3", "Cafe_Name4",
    "Capacity", "Capacity_Up", "Capacity_Up_No_Mark", "Christmas_Desc", "Christmas_Title", "Claim",
    "Clean_Table", "Create_Coffee_Machine", "Create_Counter", "Create_Door", "Create_DriveThru",
    "Create_PackageTable", "Create_Table", "Current_Location", "Employ", "Enter", "Follow_Us", "Free",
    "Get", "Haptic", "Hire_Cashier", "Income", "LANGUAGE_de", "LANGUAGE_en", "LANGUAGE_fr", "LANGUAGE_ja",
    "LANGUAGE_ko", "LANGUAGE_po", "LANGUAGE_zh_trad", "Lock", "Max", "Money_Pocket", "Move_Speed",
    "New_Cafe_Desc", "Off", "Offline", "On", "Open", "Open_HROffice", "Open_UpgradeOffice",
    "PickUp_Coffee", "PickUp_CoffeePackage", "PickUp_Money", "Place", "Player", "PriceUp",
    "Put_It_Counter", "Put_It_PackageTable", "Quickly_Coffee", "SETTING_HAPTIC", "SETTING_ON",
    "SETTING_SOUND", "SETTING_TITLE", "Sell_Coffee", "Set", "Setting", "Skin_Vehicle", "Sound",
    "Speed_Up", "Speed_Up_No_Mark", "Staff", "Stage", "Throw_EmptyCup", "World_Map_Desc",
    "World_Map_Title"};
// clang-format on
static_assert(std::ranges::is_sorted(kKeys));

}  // namespace

void StringManager::OnCreate() { Singletons::stringManager = Instance(); }

std::string_view StringManager::ChangeKey(std::string_view id) {
  // The search needs kKeys in byte order, which the static_assert checks when building. Capitals
  // sort before small letters, so "SETTING_TITLE" stands before "Sell_Coffee". Matching is exact:
  // "sell_coffee" is not found. A hit returns the caller's own view, valid only as long as the
  // caller's characters are.
  return std::ranges::binary_search(kKeys, id) ? id : std::string_view();
}

void StringManager::Localize(Text& text, std::string_view id) {
  Velquin::Localize::LocaleHelper::Localize(&text, ChangeKey(id));
}

void StringChange::Declare(Fields& f) { f("id", id); }

void StringChange::ChangeString() {
  if (Text* text = Owner().Find<Text>()) StringManager::Localize(*text, id);
}
