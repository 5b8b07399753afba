/*
 * Checks which source a sound gets, whether it plays or is muted, and where the listener stands.
 * Each test starts from a bare application and moves time on by stepping it. The cache test builds
 * a CacheAudio of its own, to choose its limits.
 */
#include "app/audio/audio_manager.h"

#include "tests/support/app_test.h"

namespace {

using namespace Velquin::Core::Audio;

class AudioManagerTest : public AppTest {
 protected:
  AudioManagerTest() { StartBare(); }
};

TEST_F(AudioManagerTest, EffectsTakeTurnsAndStopByKey) {
  AudioManager::Init(2);
  // The key is the address, not the number, so stopping by it leaves the second sound alone.
  const int key = 0;
  const AudioPlayInfo first = AudioManager::PlaySFX("sounds/trash", {.loop = true}, {}, &key);
  const AudioPlayInfo second =
      AudioManager::PlaySFX("sounds/trash", {.loop = true}, {.DopplerLevel = 7, .Spread = 400});
  EXPECT_EQ(first.Source()->maxDistance, 500);
  EXPECT_EQ(second.Source()->spread, 360);
  // Both sources of Init(2) are looping, so a third effect gets none.
  EXPECT_FALSE(AudioManager::PlaySFX("sounds/trash").Source());

  StepFor(5);
  AudioManager::StopAudio_TargetKey(&key);
  EXPECT_FALSE(first.IsPlaying());
  EXPECT_TRUE(second.IsPlaying());
  // A missing clip must not use up the free source, which the next effect then gets.
  EXPECT_FALSE(AudioManager::PlaySFX("sounds/absent").Source());
  EXPECT_EQ(AudioManager::PlaySFX("sounds/get_item").Source(), first.Source());
  // The source plays again, but for another sound, so the old handle must say that its own is
  // over.
  EXPECT_FALSE(first.IsPlaying());

  AudioManager::SetMuteSFX(true);
  StartBare();
  EXPECT_TRUE(AudioManager::PlaySFX("sounds/trash").Source()->IsMuted());
  EXPECT_FALSE(AudioManager::PlayBGM("sounds/trash").Source()->IsMuted());
}

TEST_F(AudioManagerTest, AMusicListSkipsWhatIsMissingAndLoopsIfAsked) {
  const Lines paths{"sounds/trash", "", "sounds/absent", "sounds/get_item"};
  for (const bool loops : {false, true}) {
    const AudioSource& source = *AudioManager::PlayBGMList(paths, 1, 1, loops).Source();
    const auto reaches = [&](const char* name) {
      return StepUntil([&] { return source.clip->Name() == name; });
    };
    EXPECT_TRUE(reaches("sounds/get_item.wav"));
    // Without looping the first clip never comes round again, and StepUntil gives up.
    EXPECT_EQ(reaches("sounds/trash.wav"), loops);
  }
  AudioManager::StopBGMList();
  StepFor(0.1f);
  EXPECT_FALSE(AudioManager::IsPlayingBGM());
}

TEST_F(AudioManagerTest, AFullCacheForgetsTheLeastPlayedSilentClips) {
  const std::string bytes = Assets::Get().Open("sounds/trash", ".wav").ReadBytes();
  AudioSource& source = Scene::Get().Create("Source").Add<AudioSource>();
  CacheAudio cache(4, 2);
  std::vector<std::weak_ptr<ClipInfo>> entries;
  for (int clip = 0; clip < 16; ++clip) {
    resources.Write(fmt::format("{}.wav", clip), bytes);
    const auto entry = cache.GetClipInfo(std::to_string(clip), false);
    if (clip == 0) {
      source.clip = entry->Clip();
      source.Play();
    }
    // Clip n is chained n + 1 times, so 1 to 8 are the least played and go. Clip 0 has fewer
    // still, but stays because the source is playing it.
    for (int play = 0; play <= clip; ++play) entry->Chain(&source);
    // Held weakly, so this list does not keep alive what the cache drops.
    entries.push_back(entry);
  }
  for (int clip = 0; clip < 16; ++clip) EXPECT_EQ(entries[clip].expired(), clip >= 1 && clip <= 8) << clip;
}

TEST_F(AudioManagerTest, TheListenerFollowsItsTargetWhileThereIsOne) {
  Object& target = Scene::Get().Create("Target");
  AudioManager::SetListener_AutoPositioning(&target);
  target.SetPosition({1, 2, 3});
  Step();
  target.Destroy();
  Step(2);
  EXPECT_TRUE(IsNear(Scene::Get().FindObject("AudioManager/Listener")->Position(), {1, 2, 3}));
}

}  // namespace
