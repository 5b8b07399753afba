/*
 * Lists the kinds of pooled things and gives each enum its names. The two tests at the end sort
 * the item kinds: packages are listed one by one, and coffee or food is whatever remains once
 * money, empty cups, packages and Total are excluded.
 */
#pragma once

#include "engine/core/enum_names.h"

// The kinds of everything that is pooled. `Total` counts the real kinds and also stands for none.
// Saves store the names and balloons use the values: only ever append.

// clang-format off
enum class ItemType {
  // Total is 14 here and grows with each appended kind, so its number must not be stored.
  Money, Coffee, CoffeePackage, EmptyCup, Coffee2, CoffeePackage2, Coffee3, CoffeePackage3,
  Coffee4, CoffeePackage4, Coffee5, CoffeePackage5, Doughnut, McMorning, Total
};
enum class ParticleType {
  DollorExplosion, ConfettiRain, BuildEffect, SellEffect, DeathEffect, CoinEffect, UpgradeEffect, Total
};
// clang-format on
enum class GoodsType { Doughnut, HappyMeal, BlueCup, IceCream, Total };
enum class GarbageType { Garbage01, Garbage02, Garbage03, Total };
enum class UIEffectType { Star, Total };
enum class CustomerType { Customer01, Customer02, Customer03, Customer04, Customer05, Total };
enum class CustomerVIPType { VIPCustomer01, Total };
enum class CarType { Car01, Car02, Car03, Car04, Car05, Total };
enum class CarVIPType { CarVIP01, CarVIP02, Total };

// Repeats the enum's members in the same order; a kind appended above has to be appended here too.
NAME_ENUM(ItemType, Money, Coffee, CoffeePackage, EmptyCup, Coffee2, CoffeePackage2, Coffee3, CoffeePackage3,
          Coffee4, CoffeePackage4, Coffee5, CoffeePackage5, Doughnut, McMorning, Total);
NAME_ENUM(ParticleType, DollorExplosion, ConfettiRain, BuildEffect, SellEffect, DeathEffect, CoinEffect,
          UpgradeEffect, Total);
NAME_ENUM(GoodsType, Doughnut, HappyMeal, BlueCup, IceCream, Total);
NAME_ENUM(GarbageType, Garbage01, Garbage02, Garbage03, Total);
NAME_ENUM(UIEffectType, Star, Total);
NAME_ENUM(CustomerType, Customer01, Customer02, Customer03, Customer04, Customer05, Total);
NAME_ENUM(CustomerVIPType, VIPCustomer01, Total);
NAME_ENUM(CarType, Car01, Car02, Car03, Car04, Car05, Total);
NAME_ENUM(CarVIPType, CarVIP01, CarVIP02, Total);

constexpr bool IsPackage(ItemType type) {
  using enum ItemType;
  // A new package kind has to be added here, or IsCoffeeOrFood takes it for food.
  return type == CoffeePackage || type == CoffeePackage2 || type == CoffeePackage3 ||
         type == CoffeePackage4 || type == CoffeePackage5;
}

constexpr bool IsCoffeeOrFood(ItemType type) {
  using enum ItemType;
  // Doughnut and Coffee2 pass; EmptyCup and CoffeePackage2 do not.
  return type != Money && type != EmptyCup && type != Total && !IsPackage(type);
}
