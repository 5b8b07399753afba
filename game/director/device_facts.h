#pragma once

#include "game/director/singleton.h"

// The screen as it was at the start, measured against the 720 x 1280 layout.
class Manager : public Singleton<Manager> {
 public:
  void ResolutionSetting();

  void OnCreate() override { ResolutionSetting(); }

  float screenWidth = 0;
  float screenHeight = 0;
  float screenHalfWidth = 0;
  float screenHalfHeight = 0;
  // How much of the layout's other side is left once one side fills the screen.
  float screenRate = 1;
  float standardRate = 1;
  // From the middle of the screen.
  Vec3 top{}, bottom{}, right{}, left{};
  Vec3 rightTop{}, rightBottom{}, leftTop{}, leftBottom{};
};

enum class CountryCode { USA, Korea, China, Japan, Indonesia, ETC };

// The country that the game is set up for, which is the same in every language.
class AppInfomation : public Singleton<AppInfomation> {
 public:
  void OnCreate() override;

  CountryCode countryCode = CountryCode::USA;
  int countryIndex = 0;
};
