#pragma once

#include "engine/core/ref.h"

class AnalyticsManager;
class AppInfomation;
class CustomerSpawner;
class DriveCarSpawner;
class FollowCamera;
class GameManager;
class GuideManager;
class Joystick;
class ObjectPoolManager;
class OrderBalloonManager;
class SoundManager;
class StringManager;
class TouchManager;
class TransitionManager;
class UIManager;

// Where the game scene's services find each other. Each fills its own slot with its `Instance` when it is
// created, and a slot reads as empty again once its service is destroyed.
struct Singletons {
  static inline Ref<AppInfomation> appInfomation;
  static inline Ref<::Joystick> Joystick;
  static inline Ref<TouchManager> touchManager;
  static inline Ref<GameManager> gameManager;
  static inline Ref<UIManager> uiManager;
  static inline Ref<ObjectPoolManager> objectPoolManager;
  static inline Ref<FollowCamera> followCamera;
  static inline Ref<GuideManager> guideManager;
  static inline Ref<SoundManager> soundManager;
  static inline Ref<AnalyticsManager> analyticsManager;
  static inline Ref<DriveCarSpawner> driveCarSpawner;
  static inline Ref<CustomerSpawner> customerSpawner;
  static inline Ref<StringManager> stringManager;
  static inline Ref<OrderBalloonManager> orderBalloonManager;
  static inline Ref<TransitionManager> transitionManager;

  // For whoever needs a service in its own creation step, which may come before the service's.
  template <class T>
  static void FillIfEmpty(Ref<T>& slot) {
    if (!slot) slot = T::Instance();
  }
};
