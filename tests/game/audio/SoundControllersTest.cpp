/*
 * Runs the scene sound controllers on real clips and checks what reaches the audio device. A test
 * fills a controller's pools inside the scene function, so they are in place when Start builds the
 * sources and the map from sound type to pool index; only then can a sound be played by type. Game
 * time is advanced between plays because a pool refuses plays that come too close together.
 * Results are read from the device's play history, the sources and the current music clip. Volumes
 * come from the stored settings and later changes arrive through DataController.
 */
#include "audio/SoundControllers.h"

#include "audio/MomentSounds.h"
#include "catalog/AssetRoot.h"
#include "catalog/LevelLibrary.h"

#include "engine/audio/Audio.h"
#include "game/support/GameFixture.h"
#include "profile/DataController.h"
#include "scenes/SoundSetup.h"

using namespace velmora;

namespace {

// The history names a clip without its extension: "timer.wav" would be listed as "timer".
std::shared_ptr<engine::AudioClip> clip(const std::string& file) {
  return engine::AudioClip::load(std::string(VELMORA_ASSET_DIR) + "/sounds/" + file);
}

class SoundControllersTest : public GameFixture {
 protected:
  // The current device is shared by the whole process; dropping it keeps plays of an earlier test
  // out of the history, which some tests compare as a whole.
  void SetUp() override { engine::AudioDevice::setCurrent(nullptr); }
  // Clip names in the order they were played, oldest first.
  std::vector<std::string> played() {
    std::vector<std::string> out;
    for (auto& r : engine::AudioDevice::current().history()) out.push_back(r.clip);
    return out;
  }
};

TEST_F(SoundControllersTest, PoolRotatesItsClipsAndRefusesPlaysWithinItsInterval) {
  GameplaySoundController* c = nullptr;
  load("Game1", [&] {
    engine::GameObject::Create("DataController")->AddComponent<DataController>();
    c = engine::GameObject::Create("sound")->AddComponent<GameplaySoundController>();
    GameAudioPool p;
    p.type = GameplayAudioLibrary::ItemClickSound;
    p.clips = {clip("ItemClickSound_1.wav"), clip("ItemClickSound_2.wav"), clip("ItemClickSound_3.wav")};
    p.minInterval = 0.1f;
    c->pool.push_back(p);
  });
  seconds(0.5);  // past the interval counted from the game's start
  // The 0.2 second gap exceeds the 0.1 second interval, so all four plays pass, and the fourth
  // wraps round to the first of the three clips.
  for (int i = 0; i < 4; ++i) {
    c->playFromPool(GameplayAudioLibrary::ItemClickSound);
    seconds(0.2);
  }
  EXPECT_EQ(played(), (std::vector<std::string>{"ItemClickSound_1", "ItemClickSound_2", "ItemClickSound_3",
                                                 "ItemClickSound_1"}));
  auto* pool = &c->pool[c->audioList.at(GameplayAudioLibrary::ItemClickSound)];
  // The second play comes one frame after the first, well inside the 0.1 second interval, and is
  // refused: the history grows from 4 to 5, not 6. lastPlay keeps the time of the accepted play,
  // so refused plays do not extend the wait.
  float first = static_cast<float>(world.time());
  c->playFromPool(GameplayAudioLibrary::ItemClickSound);
  frames(1);
  c->playFromPool(GameplayAudioLibrary::ItemClickSound);
  EXPECT_EQ(played().size(), 5u);
  EXPECT_FLOAT_EQ(pool->lastPlay, first);
  // A sound without a pool plays nothing and changes nothing.
  c->playFromPool(GameplayAudioLibrary::win);
  EXPECT_EQ(played().size(), 5u);
  // Three children match the three clips: the sources made at the start are reused, and six
  // requests to play have added none.
  EXPECT_EQ(world.FindObject("AudioPool")->childCount(), 3u);
}

TEST_F(SoundControllersTest, StoppingTheTimerPoolStopsTheCountdownThatPlays) {
  GameplaySoundController* c = nullptr;
  load("Game1", [&] {
    c = engine::GameObject::Create("sound")->AddComponent<GameplaySoundController>();
    GameAudioPool p;
    p.type = GameplayAudioLibrary::timer;
    p.clips = {clip("timer.wav")};
    c->pool.push_back(p);
  });
  seconds(0.5);
  c->playFromPool(GameplayAudioLibrary::timer);
  frames(6);
  // Taken by reference, so Stop acts on the controller's own pool and the sources it holds.
  GameAudioPool& timer = c->pool[c->audioList.at(GameplayAudioLibrary::timer)];
  engine::AudioSource* src = timer.sources[0];
  EXPECT_TRUE(src->isPlaying());
  timer.Stop();
  EXPECT_FALSE(src->isPlaying());
}

TEST_F(SoundControllersTest, PoolsOutliveTheirSourcesAndCopiesPlayTheirOwnPools) {
  GameplaySoundController* c = nullptr;
  load("Game1", [&] {
    c = engine::GameObject::Create("sound")->AddComponent<GameplaySoundController>();
    GameAudioPool p;
    p.type = GameplayAudioLibrary::ItemClickSound;
    p.clips = {clip("ItemClickSound_1.wav")};
    c->pool.push_back(p);
  });
  seconds(0.5);
  // The sources' holder goes (a scene object someone destroyed): plays find nothing to start.
  engine::Destroy(world.FindObject("AudioPool"));
  frames(1);
  c->playFromPool(GameplayAudioLibrary::ItemClickSound);
  EXPECT_EQ(c->pool[0].sources.size(), 1u);
  // The entry stays in the list but its handle reads null once the object is gone, so a play has
  // to check the handle and not just the list's size.
  EXPECT_EQ(c->pool[0].sources[0].get(), nullptr);
  // A copy's sound map addresses the copy's own pools, also before its Start rebuilds them.
  float originalLastPlay = c->pool[0].lastPlay;
  // Lets the clock move on, so that a play recorded in the wrong pool would show as a changed
  // time.
  seconds(0.5);
  auto* copy = engine::Instantiate(c->gameObject())->GetComponent<GameplaySoundController>();
  // No frame has run since Instantiate, so the copy's Start has not; the map it was copied with
  // must already lead to its own pools.
  copy->playFromPool(GameplayAudioLibrary::ItemClickSound);
  EXPECT_FLOAT_EQ(c->pool[0].lastPlay, originalLastPlay);
  EXPECT_FLOAT_EQ(copy->pool[0].lastPlay, static_cast<float>(world.time()));
}

TEST_F(SoundControllersTest, StoredVolumesApplyAtStartAndChangesAreFollowedWhileActive) {
  // Stored before the scene loads, because the controllers read the volumes when they start.
  settings.SetFloat("sfx", 0.25f);
  settings.SetFloat("music", 0.5f);
  MenuSoundController* c = nullptr;
  DataController* store = nullptr;
  load("MainMenu", [&] {
    store = engine::GameObject::Create("DataController")->AddComponent<DataController>();
    c = engine::GameObject::Create("sound")->AddComponent<MenuSoundController>();
    authorMenuSounds(*c);
  });
  frames(1);
  EXPECT_EQ(engine::AudioSource::playingMusicClip(), "music_menu");
  EXPECT_FLOAT_EQ(c->menuMusicSource->volume, 0.5f);
  for (auto& [type, at] : c->audioList)
    for (auto& s : c->pool[at].sources) EXPECT_FLOAT_EQ(s->volume, 0.25f);
  store->sfxVolume(0.75f);  // as the settings panel's slider does
  for (auto& [type, at] : c->audioList)
    for (auto& s : c->pool[at].sources) EXPECT_FLOAT_EQ(s->volume, 0.75f);
  c->gameObject()->SetActive(false);
  // Deactivating the controller must drop its subscription; a count of zero also shows that
  // nothing else is still listening.
  EXPECT_EQ(DataController::sfxVolumeChanged.count(), 0u);
  // The new value is what the match scene's controller applies when it starts.
  GameplaySoundController* g = nullptr;
  world.registerScene("Game1", [&](engine::Scene&) {
    g = engine::GameObject::Create("sound")->AddComponent<GameplaySoundController>();
    authorGameplaySounds(*g);
  });
  world.LoadScene("Game1");
  frames(2);
  EXPECT_FLOAT_EQ(g->sfxVolume, 0.75f);
  EXPECT_FLOAT_EQ(g->musicVolume, 0.5f);
  // The first level, on the beach, plays the calm loop.
  EXPECT_EQ(engine::AudioSource::playingMusicClip(), "music_calm");
}

// The table checks the mapping alone, where an unknown or empty backdrop falls back to "match".
// The scene below then checks that a controller turns the mood into a clip, as "festive" becomes
// "music_festive".
TEST_F(SoundControllersTest, EachLevelPlaysTheMusicOfItsMood) {
  struct Case {
    const char* backdrop;
    const char* music;
  };
  for (const Case& c : {Case{"scenes/bg_beach", "calm"}, Case{"scenes/bg_nightGlam", "glam"},
                        Case{"scenes/bg_indianWedding", "festive"}, Case{"scenes/bg_unknownTheme", "match"},
                        Case{"", "match"}})
    EXPECT_EQ(musicForBackdrop(c.backdrop), c.music) << c.backdrop;

  LevelsSO level;
  level.levelBackground = "scenes/bg_musicFestival";
  // The level library is shared by the process, so it is replaced before the controller starts and
  // reloaded from the assets at the end; otherwise later tests would see this single level.
  LevelLibrary::get().assign({level});
  load("Game1", [&] {
    engine::GameObject::Create("DataController")->AddComponent<DataController>();
    authorGameplaySounds(*engine::GameObject::Create("sound")->AddComponent<GameplaySoundController>());
  });
  frames(1);
  EXPECT_EQ(engine::AudioSource::playingMusicClip(), "music_festive");
  LevelLibrary::get().loadFolder(assetRoot() + "/levels");
}

TEST_F(SoundControllersTest, MomentsPlayTheirOwnClipsAtTheStoredEffectsVolume) {
  settings.SetFloat("sfx", 0.4f);
  load("MainMenu", [&] {
    engine::GameObject::Create("DataController")->AddComponent<DataController>();
    authorMenuSounds(*engine::GameObject::Create("sound")->AddComponent<MenuSoundController>());
  });
  seconds(0.5);
  // The counter may already hold plays from earlier tests, so only the increase is checked.
  const int before = SoundStats::count("notEnoughCoins");
  MomentSounds::play(Moment::NotEnoughCoins);
  seconds(0.2);
  MomentSounds::play(Moment::Purchase);
  EXPECT_EQ(SoundStats::count("notEnoughCoins"), before + 1);
  const auto clips = played();
  // Guards the index below: with fewer than two entries, size() - 2 would wrap round to a huge
  // unsigned number.
  ASSERT_GE(clips.size(), 2u);
  EXPECT_EQ(clips[clips.size() - 2], "notEnoughCoins");
  EXPECT_EQ(clips.back(), "purchase");
  MomentSounds* m = MomentSounds::instance();
  ASSERT_NE(m, nullptr);
  for (auto& [type, at] : m->audioList)
    for (auto& src : m->pool[at].sources) EXPECT_FLOAT_EQ(src->volume, 0.4f) << momentName(type);
  // Without a holder in the scene a moment is silent, not a fault.
  load("Empty", [] {});
  MomentSounds::play(Moment::Applause);
  EXPECT_EQ(MomentSounds::instance(), nullptr);
}

}  // namespace
