/*
 * Tests error reports, the HTTP client and the remote tables against a server that runs on a
 * thread of the test itself. The fixture writes build settings that point at this server. A test
 * chooses the pages with Serve, drives the program with Await and reads what arrived with
 * Requests. The pages and the requests are shared with the server, so one mutex guards them.
 */
#include <httplib.h>

#include <mutex>
#include <thread>

#include "app/statics/helper.h"
#include "app/statics/remote_config.h"
#include "engine/window/offscreen.h"
#include "platform/http.h"
#include "tests/support/app_test.h"

namespace {

using namespace testing;
using Velquin::Core::App;
namespace Statics = Velquin::Statics;

// A development build that talks to a real server on this machine.
class NetworkTest : public AppTest {
 protected:
  NetworkTest() {
    const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
      const std::lock_guard lock(_mutex);
      // Recorded before the answer is chosen, so redirected and unknown paths count too.
      _requests.push_back(request);
      if (request.path == "/moved") return response.set_redirect("/elsewhere");
      response.status = _pages.contains(request.path) ? 200 : 404;
      if (response.status == 200) response.set_content(_pages[request.path], "application/json");
    };
    _server.Get(".*", serve).Post(".*", serve).set_keep_alive_max_count(1);
    // The system picks a free port, so the address is known only after binding, and the settings
    // are written after that.
    address = fmt::format("http://127.0.0.1:{}", _server.bind_to_any_port("127.0.0.1"));
    // Listening begins on the other thread; the constructor waits for it, so no test can send too
    // early.
    _thread = std::jthread([this] { _server.listen_after_bind(); });
    while (!_server.is_running()) std::this_thread::yield();
    data.Write(
        "build_setting.json",
        fmt::format(
            R"({{"dev": true, "slack": "bugs", "chatToken": "hush", "chatServer": "{0}", "tableServer": "{0}"}})",
            address));
  }
  // Ends the listening, without which joining the thread would wait forever.
  ~NetworkTest() override { _server.stop(); }

  void Serve(const std::string& path, const std::string& text) {
    const std::lock_guard lock(_mutex);
    _pages[path] = text;
  }
  // Returns a copy, which a test can read without the lock while the server goes on recording.
  std::vector<httplib::Request> Requests() {
    const std::lock_guard lock(_mutex);
    return _requests;
  }

  // Gives the server real time, while hardly any game time passes.
  bool Await(const std::function<bool()>& condition) {
    // At least 20 seconds of real time in all, but at most 20000 * 0.00001 = 0.2 seconds of game
    // time, so timers in the game hardly move.
    for (int round = 0; round < 20000; ++round) {
      if (condition()) return true;
      Engine::Get().Step(1e-5);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  }
  bool AwaitLog(const std::string& line) {
    return Await([&] { return std::ranges::count(logged, line) > 0; });
  }

  std::string address;

 private:
  httplib::Server _server;
  std::mutex _mutex;
  std::map<std::string, std::string> _pages;
  std::vector<httplib::Request> _requests;
  // Declared last, so it is joined first, while the server, the mutex and the lists that it uses
  // still exist.
  std::jthread _thread;
};

TEST_F(NetworkTest, AnErrorIsPostedOnceAndFollowedByAScreenshot) {
  Serve("/api/chat.postMessage", R"({"ts": "17.5"})");
  options.engine.device.screenSize = {36, 64};
  options.engine.device.model = "Toaster";
  StartServices();
  Offscreen surface;
  surface.Draw();
  Log::Warning("Lukewarm");
  // The warning and the repeated error must add no message, so the two requests expected below are
  // one message and one screenshot.
  for (int i = 0; i < 2; ++i) Log::Error("Milk & sugar spilt");
  EXPECT_THAT(TakeErrors(), SizeIs(2));
  // The upload has to name this "ts" as its thread, so it cannot go before the answer is in.
  ASSERT_TRUE(AwaitLog(R"({"ts": "17.5"})"));
  // The upload waits for game time, which Await hardly moves.
  StepFor(2.2f);
  ASSERT_TRUE(Await([this] { return Requests().size() == 2; }));

  const auto requests = Requests();
  EXPECT_EQ(requests[0].get_param_value("token"), "hush");
  EXPECT_EQ(requests[0].get_param_value("text"), "Exception Occured : aos v1.0.0 Moccaro");
  EXPECT_THAT(requests[0].get_param_value("attachments"),
              AllOf(StartsWith(R"([{"color":"ff5040","title":"Exception type","text":"Milk & sugar spilt"})"),
                    HasSubstr("Toaster")));
  EXPECT_EQ(requests[1].path, "/api/files.upload");
  EXPECT_EQ(requests[1].get_file_value("thread_ts").content, "17.5");
  EXPECT_EQ(Bitmap::DecodePng(requests[1].get_file_value("file").content).value().Size(), glm::ivec2(36, 64));
  // Crash reports get both errors, though the chat gets the repeated one once.
  EXPECT_THAT(TakeCalls("crash_reports"), AllOf(SizeIs(2), Each(HasSubstr("spilt"))));
  EXPECT_THAT(data.Read("journal.jsonl"), Not(HasSubstr("hush")));
  EXPECT_THAT(logged, Each(Not(HasSubstr("hush"))));
}

TEST_F(NetworkTest, ARefusedMessageGetsNoScreenshot) {
  // The status is still 200; only the text tells of the refusal, and it has no "ts" to attach a
  // screenshot to.
  Serve("/api/chat.postMessage", R"({"ok": false})");
  options.engine.device.screenSize = {36, 64};
  StartServices();
  Offscreen surface;
  surface.Draw();
  Log::Error("Spilt");
  TakeErrors();
  ASSERT_TRUE(AwaitLog(R"({"ok": false})"));
  // Longer than the 2.2 seconds that the test above allows, so a screenshot would have been sent
  // by now.
  StepFor(3);
  EXPECT_THAT(TakeCalls("http"), SizeIs(1));
}

TEST_F(NetworkTest, NothingGoesInTheClearOrFollowsARedirect) {
  StartBare();
  const std::pair<std::string, const char*> cases[] = {
      {address + "/moved", "status 302"},
      {"http://127.0.0.1@moccaro.invalid/", "the address is not HTTPS"},
      {"file:///etc/hostname", "the address is not HTTPS"}};
  for (const auto& [url, error] : cases) {
    const auto response = HttpClient::Get().Send({url, {{"token", "hush"}}});
    ASSERT_TRUE(Await([&response] { return response->isDone; }));
    EXPECT_EQ(response->error, error);
  }
  // Just "/moved" arrived, so the redirect was not followed.
  EXPECT_THAT(Requests(), SizeIs(1));
}

TEST_F(NetworkTest, TheRemoteLoaderSaysWhetherItGotEveryTable) {
  const std::string versions = "/statics/moccaro/versions.json";
  const std::string table = "/statics/moccaro/RemoteConfig/data.json";
  std::optional<bool> result;
  // Starts the services anew and clears the result, so that a value in it can only come from this
  // load.
  const auto begin = [&] {
    StartServices();
    result.reset();
    App::Coroutine(
        Statics::Helper::Get().Co_LoadFromServer([&result](bool isSuccess) { result = isSuccess; }));
  };
  const auto load = [&] {
    begin();
    EXPECT_TRUE(Await([&result] { return result.has_value(); }));
    return result;
  };
  EXPECT_EQ(load(), true) << "without versions, the shipped tables do";
  // The table of RemoteConfig is not served yet, so the load fails. The check of the paths below
  // shows that neither Locale nor "../secret" is ever asked for.
  Serve(versions, R"({"RemoteConfig": 2, "Locale": 1, "../secret": 1})");
  EXPECT_EQ(load(), false);
  // A row whose key is not a text must not spoil the rows after it.
  Serve(table, R"([{"key": 0}, {"key": "PRICE_OFFS", "value": "9"}])");
  EXPECT_EQ(load(), true);
  EXPECT_EQ(Statics::GetRemoteConfigValue("PRICE_OFFS"), "9");
  EXPECT_THAT(data.Read("versions.txt"), HasSubstr("RemoteConfig"));
  for (const httplib::Request& request : Requests()) EXPECT_THAT(request.path, AnyOf(versions, table));

  begin();
  Switchboard::Get().SetBehaviour("http", ServiceBehaviour::Stall);
  // Waits until the table itself is asked for, so that it is this request that gets no answer.
  ASSERT_TRUE(
      Await([this] { return !TakeCalls("http.get host:127.0.0.1,path:/statics/moccaro/Remote").empty(); }));
  // Still waiting after 14 seconds and failed by about 16, so the time limit lies between the two.
  StepFor(14);
  EXPECT_EQ(result, std::nullopt);
  StepFor(2);
  EXPECT_EQ(result, false);
}

}  // namespace
