/*
 * Holds the settings for the two loading screens and the component that shows them. The view keeps
 * its own copy of the settings from Init on, and its public calls come down to one fade for the
 * full screen and an on/off switch for the partial one.
 */
#pragma once

#include "engine/ui/image.h"

namespace Velquin::Util {

enum class EPartsOfScreenIconDirectingStyle { Rotation, HeartBeat };
NAME_ENUM(EPartsOfScreenIconDirectingStyle, Rotation, HeartBeat);

struct SimpleLoadingSettings {
  struct FullOfScreen {
    void Declare(Fields& f);

    Color DimdColor = Color::FromHex(0x000000);
    Asset<Sprite> Thumbnail;
    float Duration_show = 0.25f;
    float Duration_hide = 0.25f;
  };

  struct PartsOfScreen {
    void Declare(Fields& f);

    Color DimdColor = Color::FromHex(0x000000, 0);
    Asset<Sprite> LoadingIcon;
    // Only a rotation moves the icon.
    EPartsOfScreenIconDirectingStyle DirectingStyle{};
    float DirectingSpeed = 1;  // Turns a second, clockwise.
  };

  void Declare(Fields& f);

  // When empty, the view puts a default-built section in its place.
  std::optional<FullOfScreen> FullOfScreenInfo;
  std::optional<PartsOfScreen> PartsOfScreenInfo;
};

// What SimpleLoading shows.
class SimpleLoadingView : public Component {
 public:
  void Init(const SimpleLoadingSettings& settings);

  void ShowFullOfScreen(const Action& doneCallback);
  void HideFullOfScreen(const Action& doneCallback) { FadeFullScreen(false, doneCallback); }
  void ShowPartsOfScreen();
  void HidePartsOfScreen();

  // Shown or fading in.
  bool IsVisibleFullOfScreen() const { return _isVisibleFull; }
  // Read from the object itself, so there is no second flag to keep in step.
  bool IsVisiblePartsOfScreen() const { return _partsOfScreen.Self().IsActive(); }

  void Declare(Fields& f) override;
  void Validate() const override;

 private:
  struct ScreenInfo {
    void Declare(Fields& f);
    // The group's object stands for the whole screen: switching it on or off shows or hides
    // everything under it.
    Object& Self() const { return group->Owner(); }

    Ref<CanvasGroup> group;
    Ref<Image> dimd;
    Ref<Image> thumbnail;
  };

  void FadeFullScreen(bool shows, const Action& doneCallback);
  Routine Co_ChangeFullScreenAlpha(bool shows, float duration);
  Routine Spin(float turnsPerSecond);

  ScreenInfo _fullOfScreen;
  ScreenInfo _partsOfScreen;

  SimpleLoadingSettings _settings;
  // Belongs to the fade now running, and is run when that fade ends or another replaces it.
  Action _doneCallback;
  // The goal, not the present look: it is already false while the screen is still fading out.
  bool _isVisibleFull = false;
};

// An empty component for a scene that tries the cover out by hand.
class SimpleLoadingTestMain : public Component {};

}  // namespace Velquin::Util
