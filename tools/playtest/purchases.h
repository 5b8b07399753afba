#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

class Object;

// Something that the current cafe offers for money right now.
struct Purchase {
  // The pad, or the room whose panel has `button`.
  Object* place;
  std::string_view button;
  // Coins still to pay.
  int64_t price;
  bool isBuild;
};

std::vector<Purchase> OpenPurchases();

// What has been bought in the current cafe.
struct Investment {
  // With what lies in pads that are not yet paid off.
  int64_t coins = 0;
  int count = 0;
};

Investment CountInvestment();
// What the piles would pay.
int64_t CoinsLyingAbout();
