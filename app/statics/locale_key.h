/*
 * Gives the keys of the Locale table names that the compiler can check, each with a text equal to
 * its name. ExtensionMethod::Locale takes such a key, finds the row by its exact text, and returns
 * the key itself when there is no row. Nothing here checks that the table has a row for a key. The
 * constants are views of string literals, which last as long as the program, so they can be kept
 * without copying.
 */
#pragma once

#include <string_view>

// The rows of the Locale table.
namespace Velquin::Statics::LocaleKey {

// The text has to match the table's key letter for letter, case included; otherwise Locale logs it
// and returns Create_Door itself. Renaming the constant does not affect the lookup, but changing
// its text calls for the same change in the table.
inline constexpr std::string_view Create_Door = "Create_Door";
inline constexpr std::string_view Create_Table = "Create_Table";
inline constexpr std::string_view Create_Coffee_Machine = "Create_Coffee_Machine";
inline constexpr std::string_view Create_Counter = "Create_Counter";
inline constexpr std::string_view Create_DriveThru = "Create_DriveThru";
inline constexpr std::string_view Create_PackageTable = "Create_PackageTable";
inline constexpr std::string_view PickUp_Money = "PickUp_Money";
inline constexpr std::string_view PickUp_Coffee = "PickUp_Coffee";
inline constexpr std::string_view PickUp_CoffeePackage = "PickUp_CoffeePackage";
inline constexpr std::string_view Put_It_Counter = "Put_It_Counter";
inline constexpr std::string_view Put_It_PackageTable = "Put_It_PackageTable";
inline constexpr std::string_view Sell_Coffee = "Sell_Coffee";
inline constexpr std::string_view Clean_Table = "Clean_Table";
inline constexpr std::string_view Throw_EmptyCup = "Throw_EmptyCup";
inline constexpr std::string_view Hire_Cashier = "Hire_Cashier";
inline constexpr std::string_view Open_HROffice = "Open_HROffice";
inline constexpr std::string_view Open_UpgradeOffice = "Open_UpgradeOffice";
inline constexpr std::string_view Player = "Player";
inline constexpr std::string_view Staff = "Staff";
inline constexpr std::string_view Move_Speed = "Move_Speed";
inline constexpr std::string_view Capacity = "Capacity";
inline constexpr std::string_view Employ = "Employ";
inline constexpr std::string_view PriceUp = "PriceUp";
inline constexpr std::string_view Max = "Max";
inline constexpr std::string_view Free = "Free";
inline constexpr std::string_view Enter = "Enter";
inline constexpr std::string_view Stage = "Stage";
// Inside a class that has a member called Get, the bare name means that member, so write
// LocaleKey::Get there. The same goes for other short names such as Open, Set and Max.
inline constexpr std::string_view Get = "Get";
// A different row from SETTING_ON below, as Off is from SETTING_OFF. A translation changed in one
// does not reach the other.
inline constexpr std::string_view On = "On";
inline constexpr std::string_view Off = "Off";
inline constexpr std::string_view Sound = "Sound";
inline constexpr std::string_view Haptic = "Haptic";
inline constexpr std::string_view Follow_Us = "Follow_Us";
inline constexpr std::string_view Setting = "Setting";
// The endings of this group are column names from Locale::kColumns, po for Portuguese among them.
// Seven of the fourteen columns have a key here; Spanish, es, is one of those without.
inline constexpr std::string_view LANGUAGE_en = "LANGUAGE_en";
inline constexpr std::string_view LANGUAGE_ko = "LANGUAGE_ko";
inline constexpr std::string_view LANGUAGE_ja = "LANGUAGE_ja";
inline constexpr std::string_view LANGUAGE_po = "LANGUAGE_po";
inline constexpr std::string_view LANGUAGE_de = "LANGUAGE_de";
inline constexpr std::string_view LANGUAGE_fr = "LANGUAGE_fr";
inline constexpr std::string_view LANGUAGE_zh_trad = "LANGUAGE_zh_trad";
inline constexpr std::string_view Offline = "Offline";
inline constexpr std::string_view Current_Location = "Current_Location";
inline constexpr std::string_view Lock = "Lock";
inline constexpr std::string_view Place = "Place";
inline constexpr std::string_view SETTING_TITLE = "SETTING_TITLE";
inline constexpr std::string_view SETTING_SOUND = "SETTING_SOUND";
inline constexpr std::string_view SETTING_HAPTIC = "SETTING_HAPTIC";
inline constexpr std::string_view SETTING_ON = "SETTING_ON";
inline constexpr std::string_view SETTING_OFF = "SETTING_OFF";
inline constexpr std::string_view Boost = "Boost";
inline constexpr std::string_view Boost_Speed = "Boost_Speed";
inline constexpr std::string_view Boost_Capacity = "Boost_Capacity";
inline constexpr std::string_view Boost_Timer = "Boost_Timer";
// Looked up apart from Boost_Speed, as Boost_Worker_Capacity is from Boost_Capacity. A lookup
// compares whole keys, so a missing row does not fall back on a shorter key.
inline constexpr std::string_view Boost_Worker_Speed = "Boost_Worker_Speed";
inline constexpr std::string_view Boost_Worker_Capacity = "Boost_Worker_Capacity";
inline constexpr std::string_view Boost_PriceUp = "Boost_PriceUp";
inline constexpr std::string_view Money_Pocket = "Money_Pocket";
// Capacity_Up and Speed_Up each have a second key further down that ends in _No_Mark. Each of the
// four needs its own row.
inline constexpr std::string_view Capacity_Up = "Capacity_Up";
inline constexpr std::string_view Speed_Up = "Speed_Up";
inline constexpr std::string_view Claim = "Claim";
inline constexpr std::string_view Christmas_Title = "Christmas_Title";
inline constexpr std::string_view Christmas_Desc = "Christmas_Desc";
inline constexpr std::string_view World_Map_Title = "World_Map_Title";
inline constexpr std::string_view World_Map_Desc = "World_Map_Desc";
inline constexpr std::string_view New_Cafe_Desc = "New_Cafe_Desc";
inline constexpr std::string_view Income = "Income";
inline constexpr std::string_view Open = "Open";
inline constexpr std::string_view Quickly_Coffee = "Quickly_Coffee";
inline constexpr std::string_view Capacity_Up_No_Mark = "Capacity_Up_No_Mark";
inline constexpr std::string_view Speed_Up_No_Mark = "Speed_Up_No_Mark";
inline constexpr std::string_view Set = "Set";
// Numbered from 0 without a gap. Since a lookup goes by text, a key put together from a number
// works as well: 3 gives Cafe_Name3. There is no constant for 5.
inline constexpr std::string_view Cafe_Name0 = "Cafe_Name0";
inline constexpr std::string_view Cafe_Name1 = "Cafe_Name1";
inline constexpr std::string_view Cafe_Name2 = "Cafe_Name2";
inline constexpr std::string_view Cafe_Name3 = "Cafe_Name3";
inline constexpr std::string_view Cafe_Name4 = "Cafe_Name4";

}  // namespace Velquin::Statics::LocaleKey
