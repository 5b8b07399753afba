#pragma once

struct StageItem;

// What orders and meals have in common. Prices are in the cafe's money units.

// The line's price plus the barista's bonus and the remote offset, which count `bonusWeight` times; at
// least 1.
int UnitPrice(const StageItem& line, int bonusWeight = 1);
// Rounded up, with the price boost.
int BoostedPrice(int price);
// What every second table from the fourth on adds to an order.
int TableBonus();
