#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/routines/routine.h"

namespace Velquin::Core {

// Posts a development build's errors to the team's chat, each with a picture of the game's screen.
class SlackLogger {
 public:
  // Adds a line about the device to every report.
  void SetupAdditionalData(std::string title, std::string contents);

  // Each stack trace is reported once; none is, when the build names no channel.
  void SendToRemote(std::string_view condition, std::string_view stackTrace);

 private:
  struct Attachment {
    std::string_view color;
    std::string title;
    std::string text;
  };

  Routine UploadScreenShot(std::string condition, std::string stackTrace) const;
  std::string AttachmentsFor(std::string condition, std::string stackTrace) const;

  std::set<size_t> _reportHashValue;
  std::vector<Attachment> _additionalDataList;
  std::optional<bool> _enabled;
};

}  // namespace Velquin::Core
