#pragma once

#include <string_view>

// A cafe on an open floor with one of everything, and the whole tutorial.
inline constexpr std::string_view kTestCafe = R"({
  "params": { "moneyUnit": 1 },
  "NavSurface": { "shapes": [{ "size": [80, 80] }] },
  "Stage": {
    "stageObject": ".", "firstPosition": [0, 0, -10], "moneyUnit": "$moneyUnit",
    "stageProgresses": [
      { "checkObjects": ["Entrance/Door"], "createObjects": ["Table1"] },
      { "checkObjects": ["Table1/Table"], "createObjects": ["Machine"] },
      { "checkObjects": ["Machine/Station"], "createObjects": ["Counter"] },
      { "checkObjects": ["Counter/Station"], "createObjects": ["Machine/Upgrade"] },
      { "checkObjects": ["Counter/Station/Cashier"], "createObjects": ["Table2"], "floorLock": "Annex" },
      { "checkObjects": ["Table2/Table"], "createObjects": ["StaffRoom", "PlayerRoom", "Window", "Packer", "Goods"] }
    ],
    "customerInPath": ["Street", "Hall", "Counter/QueueEnd"], "customerOutPoint": "Street",
    "customerType": ["Customer01"], "customerVIPType": ["VIPCustomer01"],
    "customerCoffeeOrder": { "itemType": "Coffee", "itemPrice": 3, "minCount": 1, "maxCount": 2 },
    "driveInPath": ["RoadIn", "RoadStop"], "driveOutPath": ["RoadStop", "RoadOut"],
    "driveCarType": ["Car01"], "driveCarVIPType": ["CarVIP01"],
    "driveCarCoffeeOrder": { "itemType": "CoffeePackage", "itemPrice": 10, "minCount": 1, "maxCount": 1 },
    "playerUpgradeData": { "playerSpeedUpgradePrice": [10, 20], "playerCapacityUpgradePrice": [10, 20],
                           "playerPriceUpgradePrice": [10, 20] },
    "workerUpgradeData": { "workerSpeedUpgradePrice": [10, 20], "workerCapacityUpgradePrice": [10, 20],
                           "workerEmployPrice": [10, 20] },
    "workers": ["Worker1", "Worker2"], "trashBoxs": ["Bin"], "moneyAreas": ["Starter", "MoneyBoost/Money"],
    "nodes": ["Machine", "Counter", "Window", "Packer"], "doorCreateAreas": ["Entrance/Build"],
    "tableCreateAreas": ["Table1/Build", "Table2/Build"], "goodsTableCreateAreas": ["Goods/Build"],
    "hrUpgradeAreaOpenAreas": ["StaffRoom/Build"], "playerUpgradeAreaOpenAreas": ["PlayerRoom/Build"],
    "moneyADBoostArea": ["MoneyBoost/Pad"], "playerSpeedADBoostArea": ["SpeedBoost"],
    "playerCapacityADBoostArea": ["CapacityBoost"]
  },
  "StageGuide": { "guide": [
    { "transform": "Starter", "textID": "PickUp_Money" },
    { "transform": "Entrance/Build", "textID": "Create_Door" },
    { "transform": "Table1/Build", "textID": "Create_Table" },
    { "transform": "Machine/Build", "textID": "Create_Coffee_Machine" },
    { "transform": "Counter/Build", "textID": "Create_Counter" },
    {}, {}, {}, {}, {}, {}, {}, {},
    { "transform": "Counter/Upgrade", "textID": "Hire_Cashier", "checkArea": "Counter/Upgrade",
      "createObject": ["Counter/Upgrade"] },
    { "transform": "Table2/Build", "textID": "Create_Table" },
    {}, {}, {}, {}, {}, {}, {}, {}, {}, {}
  ] },
  "children": [
    { "name": "Starter", "prefab": "prefabs/pads/money_area", "position": [5, 0, -10], "with": { "count": 50 } },
    { "name": "Entrance", "prefab": "prefabs/zones/door", "position": [-8, 0, -14], "with": { "cost": 10 } },
    { "name": "Table1", "prefab": "prefabs/zones/table", "position": [8, 0, 6], "with": { "cost": 20 } },
    { "name": "Table2", "prefab": "prefabs/zones/table", "position": [16, 0, 6], "with": { "cost": 5000 } },
    { "name": "Goods", "prefab": "prefabs/zones/goods_table", "position": [24, 0, 6],
      "with": { "cost": [{ "itemType": "Coffee", "itemCount": 3 }, { "itemType": "Money", "itemCount": 10 }] } },
    { "name": "Machine", "prefab": "prefabs/stations/coffee_machine", "position": [-12, 0, -4],
      "with": { "padProgress": 3, "data": { "cost": [30, 100, 200], "delay": [2, 1, 0.5], "maxValue": [4, 8, 12] } } },
    { "name": "Counter", "prefab": "prefabs/stations/counter",
      "with": { "padGuide": 13, "data": { "cost": [40, 50, 300], "workerSellTimer": [1, 0.5, 0.5] } } },
    { "name": "Window", "prefab": "prefabs/stations/window", "position": [-20, 0, 20],
      "with": { "data": { "cost": [60, 70], "workerSellTimer": 1, "sellPrice": [1, 2] } } },
    { "name": "Packer", "prefab": "prefabs/stations/package_table", "position": [-22, 0, 4],
      "with": { "data": { "cost": [60, 70], "delay": [0.5, 0.3], "maxItemValue": [4, 8] } } },
    { "name": "StaffRoom", "prefab": "prefabs/zones/staff_room", "position": [14, 0, -20], "with": { "cost": 60 } },
    { "name": "PlayerRoom", "prefab": "prefabs/zones/player_room", "position": [22, 0, -20], "with": { "cost": 60 } },
    { "name": "Annex", "prefab": "prefabs/zones/floor_lock", "position": [16, 0, 6], "with": { "size": [7, 7] } },
    { "name": "Bin", "prefab": "prefabs/stations/trash_box", "position": [10, 0, -4] },
    { "name": "Worker1", "prefab": "prefabs/characters/worker", "position": [-6, 0, -6] },
    { "name": "Worker2", "prefab": "prefabs/characters/worker", "position": [-6, 0, -4] },
    { "name": "MoneyBoost", "prefab": "prefabs/pads/money_boost", "position": [0, 0, -24] },
    { "name": "SpeedBoost", "prefab": "prefabs/pads/speed_boost", "position": [-8, 0, -24] },
    { "name": "CapacityBoost", "prefab": "prefabs/pads/capacity_boost", "position": [-16, 0, -24] },
    { "name": "Street", "position": [0, 0, 25] }, { "name": "Hall", "position": [0, 0, 10] },
    { "name": "RoadIn", "position": [-39, 0, 22.8] }, { "name": "RoadStop", "position": [-20, 0, 22.8] },
    { "name": "RoadOut", "position": [-5, 0, 22.8] }
  ]
})";

// Two of them, the second with a money unit of 10.
inline constexpr std::string_view kTestScene = R"({
  "name": "Game", "prefab": "prefabs/game", "with": { "stages": ["First", "Second"], "guides": ["First"] },
  "children": [
    { "name": "First", "prefab": "cafes/test/cafe", "active": false },
    { "name": "Second", "prefab": "cafes/test/cafe", "active": false, "with": { "moneyUnit": 10 } }
  ]
})";
