/*
 * Reports an error to a chat channel in two posts: a message with the error and its stack trace,
 * then a screenshot in that message's thread. SendToRemote decides whether a report goes out and
 * starts UploadScreenShot, a coroutine that waits for each HTTP reply. The picture passes through
 * a file in the data folder, and a failure before the upload ends the report with the message
 * alone.
 */
#include "app/core/slack_logger.h"

#include <nlohmann/json.hpp>

#include "app/core/app.h"
#include "app/core/build_setting.h"
#include "app/core/file_save_util.h"
#include "engine/render/renderer.h"
#include "foundation/util/records.h"
#include "platform/http.h"

namespace Velquin::Core {
namespace {

using Util::Json;

constexpr std::string_view kOs = "aos";
constexpr std::string_view kScreenShotFile = "screen_shot.png";
constexpr float kSecondsBeforeUpload = 2;

HttpRequest ChatRequest(std::string_view endpoint, decltype(HttpRequest::fields) fields) {
  // Inserted in front, so the token precedes whatever fields the caller passed; the other two
  // shared fields go at the end.
  fields.emplace(fields.begin(), "token", BuildSetting::ChatToken());
  fields.emplace_back("icon_emoji", ":" + BuildSetting::CODE() + ":");
  fields.emplace_back("username", BuildSetting::ProductName());
  return {BuildSetting::ChatServer() + std::string(endpoint), std::move(fields)};
}

auto PostMessage(const std::string& attachments) {
  const std::string text =
      fmt::format("Exception Occured : {} v{} {}", kOs, BuildSetting::Version(), BuildSetting::ProductName());
  return HttpClient::Get().Send(
      ChatRequest("/api/chat.postMessage",
                  {{"channel", BuildSetting::SLACK()}, {"text", text}, {"attachments", attachments}}));
}

auto PostPicture(const std::string& thread, std::string png) {
  HttpRequest request =
      ChatRequest("/api/files.upload", {{"thread_ts", thread}, {"channels", BuildSetting::SLACK()}});
  request.file = {"file", "screenshot.png", "image/png", std::move(png)};
  return HttpClient::Get().Send(request);
}

// Empty when the message was refused.
std::string ThreadOf(const HttpResponse& response) {
  if (!response.error.empty()) return {};
  // In the Slack API "ts" identifies the posted message. Sent back as thread_ts, it places the
  // picture under that message.
  return Util::StringExtensions::TextOf(Json::parse(response.text, nullptr, false), "ts");
}

}  // namespace

void SlackLogger::SetupAdditionalData(std::string title, std::string contents) {
  // The color is kept as a view, so it must point to storage that outlives the attachment, as a
  // literal does.
  _additionalDataList.push_back({"5040ff", std::move(title), std::move(contents)});
}

void SlackLogger::SendToRemote(std::string_view condition, std::string_view stackTrace) {
  // Worked out on the first report and kept from then on.
  if (!_enabled) _enabled = !BuildSetting::SLACK().empty();
  // The hash is stored before anything is sent, so a report that fails is not tried again. The
  // condition plays no part: two different errors with the same stack trace give one report. A
  // disabled logger stores no hashes.
  if (!*_enabled || !_reportHashValue.insert(std::hash<std::string_view>()(stackTrace)).second) return;
  // The views are copied into strings because the coroutine goes on after this call has returned.
  App::Coroutine(UploadScreenShot(std::string(condition), std::string(stackTrace)));
}

Routine SlackLogger::UploadScreenShot(std::string condition, std::string stackTrace) const {
  const auto message = PostMessage(AttachmentsFor(std::move(condition), std::move(stackTrace)));
  co_await WaitUntil([&message] { return message->isDone; });
  Log::Info("{}", message->text.empty() ? "ERROR" : message->text);
  const std::string thread = ThreadOf(*message);
  if (thread.empty()) co_return;

  co_await EndOfFrame();
  std::optional<Bitmap> screen = CaptureScreen();
  co_await EndOfFrame();
  // Without a new picture, an earlier report's must not be sent in its place.
  if (!screen || !FileSaveUtil::SaveBytes(kScreenShotFile, screen->EncodePng(), false)) co_return;
  // Frees the bitmap before the wait, since only the file is needed from here on.
  screen.reset();
  co_await Seconds(kSecondsBeforeUpload);

  std::optional<std::string> png = FileSaveUtil::LoadBytes(kScreenShotFile, false);
  if (!png) co_return;
  const auto upload = PostPicture(thread, std::move(*png));
  co_await WaitUntil([&upload] { return upload->isDone; });
}

std::string SlackLogger::AttachmentsFor(std::string condition, std::string stackTrace) const {
  Json list = Json::array();
  const auto add = [&list](const Attachment& attachment) {
    list.push_back({{"color", attachment.color}, {"title", attachment.title}, {"text", attachment.text}});
  };
  add({"ff5040", "Exception type", std::move(condition)});
  add({"50ff40", "Callstack", std::move(stackTrace)});
  for (const Attachment& attachment : _additionalDataList) add(attachment);
  // The replace handler substitutes invalid UTF-8 in an error text; the default one would throw,
  // and the report would be lost.
  return list.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace Velquin::Core
