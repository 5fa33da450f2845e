/*
 * Checks sound playback from the WAV header up to the AudioSource component, without audio
 * hardware. The header tests write small files and read back a length or a fault. The fixture then
 * installs a SilentAudio device and a scene with one speaker; a source's plays reach that device,
 * which keeps a voice for each running sound and a history of plays. Time moves only when a test
 * steps frames, so clip ends fall on exact frame counts. The last tests use a small device and a
 * play history directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Inspector.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudio.h"
#include "engine/audio/WavInfo.h"
#include "engine/audio/AudioTestSupport.h"
#include "engine/support/LogCapture.h"

using namespace engine;
using audiotest::WavLayout;
using audiotest::writeClip;
using audiotest::writeWav;

namespace {

// Clip lengths are chosen against this step: 0.1 s is six frames.
constexpr double kFrame = 1.0 / 60;

TEST(WavInfo, LengthComesFromTheHeader) {
  struct Case {
    const char* name;
    WavLayout layout;
    double seconds;
  };
  // The expected length is data bytes / (rate * channels * bytes per sample). For 24-bit stereo at
  // 48 kHz that is 288000 / (48000 * 2 * 3) = 1 s, and for 8-bit mono at 22050 Hz it is 11025 /
  // 22050 = 0.5 s.
  const Case cases[] = {
      {"mono16.wav", {1, 44100, 16, 88200}, 1.0},
      {"stereo16.wav", {2, 44100, 16, 44100}, 0.25},
      {"mono8_22k.wav", {1, 22050, 8, 11025}, 0.5},
      {"stereo24_48k.wav", {2, 48000, 24, 288000}, 1.0},
      // A LIST chunk of odd size (padded) sits before the data.
      {"with_list.wav", {1, 44100, 16, 44100, -1, -1, 7}, 0.5},
      // A data size larger than the file (a cut-off or streamed file): what is there counts.
      {"overstated.wav", {1, 44100, 16, 22050, 0xFFFFFFF0}, 0.25},
      // An encoder that left the byte rate empty.
      {"no_byte_rate.wav", {1, 8000, 16, 16000, -1, 0}, 1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WavInfo info;
    std::string err;
    ASSERT_TRUE(readWavInfo(writeWav(c.name, c.layout), info, err)) << err;
    EXPECT_NEAR(info.seconds, c.seconds, 1e-9);
  }
}

TEST(WavInfo, FaultsSayWhatIsWrong) {
  WavLayout noData;
  noData.writeData = false;
  WavLayout noFmt;
  noFmt.writeFmt = false;
  WavLayout zeroChannels;
  zeroChannels.channels = 0;
  zeroChannels.dataBytes = 10;
  const std::string notWav = ::testing::TempDir() + "/not_a.wav";
  FILE* f = std::fopen(notWav.c_str(), "wb");
  ASSERT_TRUE(f);
  std::fputs("OggS and then some", f);
  std::fclose(f);
  struct Case {
    std::string file;
    const char* message;
  };
  const Case cases[] = {
      {writeWav("no_data.wav", noData), "it has no data chunk"},
      {writeWav("no_fmt.wav", noFmt), "it has no fmt chunk"},
      {writeWav("zero_channels.wav", zeroChannels), "its header gives 0 channel(s) at 44100 Hz"},
      {notWav, "not a WAV file"},
      {::testing::TempDir() + "/absent.wav", "cannot open"},
  };
  for (const Case& c : cases) {
    WavInfo info;
    std::string err;
    EXPECT_FALSE(readWavInfo(c.file, info, err)) << c.file;
    // Only part of the message is compared, so the text around the named fault may change.
    EXPECT_NE(err.find(c.message), std::string::npos) << c.file << ": " << err;
  }
}

// Gives each test a fresh silent device and a world holding one speaker. The raw pointers own
// nothing: the device belongs to AudioDevice and the speaker and source to the world. TearDown
// runs before the members are destroyed, so the device is replaced while the world still exists.
class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto device = std::make_unique<SilentAudio>();
    // The pointer is taken before the move, which leaves the local one empty. It is valid only
    // until another device is installed.
    silent = device.get();
    AudioDevice::setCurrent(std::move(device));
    // The cache outlives a single test, so clips loaded by an earlier one would otherwise still be
    // found here.
    AudioClip::clearCache();
    world.registerScene("Sound", [this](Scene&) {
      speaker = GameObject::Create("Speaker");
      source = speaker->AddComponent<AudioSource>();
    });
    // Loading the scene runs the builder above, which sets speaker and source; they are null
    // before this.
    ASSERT_TRUE(world.loadSceneNow("Sound"));
  }
  void TearDown() override { AudioDevice::setCurrent(nullptr); }
  // The app advances the mixer's clock with the unscaled delta of every frame; so do the tests.
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      // The step comes first because the device advances by the delta of the frame just run.
      world.step(kFrame);
      AudioDevice::current().advance(world.unscaledDeltaTime());
    }
  }

  World world;
  SilentAudio* silent = nullptr;
  GameObject* speaker = nullptr;
  AudioSource* source = nullptr;
};

TEST_F(AudioTest, ClipsAreCachedByPath) {
  const std::string path = writeClip("cached.wav", 0.1);
  auto a = AudioClip::load(path);
  ASSERT_TRUE(a);
  // Equal pointers are wanted here, not just equal contents: a second load hands out the same clip
  // object.
  EXPECT_EQ(AudioClip::load(path), a);
  EXPECT_EQ(a->name, "cached");
  EXPECT_NEAR(a->length, 0.1, 1e-9);
  // The extension may be left out; it is still the same clip.
  EXPECT_EQ(AudioClip::load(path.substr(0, path.size() - 4)), a);

  // A sound of the game's content by its plain name: relative to the sounds folder.
  auto click = AudioClip::load("ForwardClick");
  ASSERT_TRUE(click);
  EXPECT_EQ(AudioClip::load("ForwardClick.wav"), click);
  WavInfo info;
  std::string err;
  ASSERT_TRUE(readWavInfo(std::string(VELMORA_ASSET_DIR) + "/sounds/ForwardClick.wav", info, err)) << err;
  EXPECT_DOUBLE_EQ(click->length, info.seconds);
  EXPECT_GT(click->length, 0.0);
}

TEST_F(AudioTest, AMissingOrBadClipIsReportedOnceAndIsNull) {
  LogCapture log;
  WavLayout bad;
  bad.writeData = false;
  const std::string badPath = writeWav("bad_clip.wav", bad);
  EXPECT_EQ(AudioClip::load(badPath), nullptr);
  // A failed load is remembered too: asking again gives null without a second message, which the
  // counts of 1 below confirm.
  EXPECT_EQ(AudioClip::load(badPath), nullptr);
  EXPECT_EQ(AudioClip::load("no_such_sound"), nullptr);
  EXPECT_EQ(AudioClip::load("no_such_sound"), nullptr);
  EXPECT_EQ(log.countContaining("bad_clip.wav': it has no data chunk"), 1);
  EXPECT_EQ(log.countContaining("no sound file"), 1);
  EXPECT_EQ(log.countContaining("no_such_sound"), 1);

  // A source without a clip plays nothing and does not fail.
  source->Play();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(silent->history().empty());
}

TEST_F(AudioTest, SilentVoicesPlayForTheirClipsLength) {
  source->clip = AudioClip::load(writeClip("tenth.wav", 0.1));
  ASSERT_TRUE(source->clip);
  source->volume = 0.5f;
  source->Play();
  ASSERT_EQ(silent->history().size(), 1u);
  EXPECT_EQ(silent->history()[0].clip, "tenth");
  EXPECT_FLOAT_EQ(silent->history()[0].volume, 0.5f);
  EXPECT_FALSE(silent->history()[0].loop);
  frames(5);
  EXPECT_TRUE(source->isPlaying());
  frames(1);  // 0.1 s: six frames
  EXPECT_FALSE(source->isPlaying());

  // Play restarts from the beginning: halfway through, a new play runs its full length again.
  source->Play();
  frames(3);
  source->Play();
  EXPECT_EQ(silent->voiceCount(), 1u);  // the restart did not leave the first voice behind
  // The first 0.1 s of this play would have ended three frames after the restart. Still playing
  // after five shows that the length began anew.
  frames(5);
  EXPECT_TRUE(source->isPlaying());
  frames(1);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(silent->history().size(), 3u);
  // Six frames of the first play and three of the second come before this one: 9 / 60 = 0.15 s.
  EXPECT_NEAR(silent->history()[2].time, 0.15, 1e-9);
}

TEST_F(AudioTest, LoopingPlaysUntilStoppedAndVolumeFollowsTheVoice) {
  source->clip = AudioClip::load(writeClip("loop.wav", 0.1));
  source->loop = true;
  source->Play();
  // Two seconds are twenty times the clip's length, so only looping can keep the voice alive.
  frames(120);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_TRUE(silent->history().back().loop);

  source->volume = 0.25f;
  // The call carries the new level to the voice that is already playing.
  source->setVolume(source->volume);
  // A fresh device numbers its voices from 1, so this is the voice Play just started.
  EXPECT_FLOAT_EQ(silent->volumeOf(1), 0.25f);

  source->Stop();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(silent->voiceCount(), 0u);
}

TEST_F(AudioTest, DeactivationAndDestructionStopTheSource) {
  // Ten seconds are far longer than the frames run here, so a voice that disappears was stopped
  // and did not simply end.
  source->clip = AudioClip::load(writeClip("long.wav", 10));
  source->Play();
  speaker->SetActive(false);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(silent->voiceCount(), 0u);

  speaker->SetActive(true);
  source->Play();
  source->setEnabled(false);
  EXPECT_EQ(silent->voiceCount(), 0u);
  source->setEnabled(true);

  source->Play();
  ASSERT_EQ(silent->voiceCount(), 1u);
  world.Destroy(speaker);
  // The check for the destroyed object's voice comes after one more frame has run.
  frames(1);
  EXPECT_EQ(silent->voiceCount(), 0u);
}

TEST_F(AudioTest, AnInactiveSourceDoesNotPlay) {
  LogCapture log;
  source->clip = AudioClip::load(writeClip("quiet.wav", 1));
  speaker->SetActive(false);
  source->Play();
  source->Play();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(silent->history().empty());
  // Two refused plays leave a single message, so code that calls Play every frame does not flood
  // the log.
  EXPECT_EQ(log.countContaining("cannot play 'quiet' on inactive object 'Speaker'"), 1);
}

TEST_F(AudioTest, PlayOnAwakePlaysAtEveryActivation) {
  auto clip = AudioClip::load(writeClip("menu_theme.wav", 30));
  GameObject* holder = GameObject::Create("Music");
  // The object is inactive while the component is added and set up; activating it later is what
  // triggers playOnAwake with the clip already in place.
  holder->SetActive(false);
  auto* music = holder->AddComponent<AudioSource>();
  music->clip = clip;
  music->loop = true;
  music->music = true;
  music->playOnAwake = true;
  EXPECT_EQ(AudioSource::playingMusicClip(), "none");

  holder->SetActive(true);
  EXPECT_TRUE(music->isPlaying());
  EXPECT_EQ(AudioSource::playingMusicClip(), "menu_theme");

  // An effect playing is not music.
  source->clip = AudioClip::load(writeClip("blip.wav", 5));
  source->Play();
  holder->SetActive(false);
  // The five-second effect is still running at this point, so "none" shows that sources not marked
  // as music are left out.
  EXPECT_EQ(AudioSource::playingMusicClip(), "none");
  holder->SetActive(true);
  EXPECT_EQ(AudioSource::playingMusicClip(), "menu_theme");
  // Two activations of the music and one play of the effect make three.
  EXPECT_EQ(silent->history().size(), 3u);
}

TEST_F(AudioTest, ACopyDoesNotShareTheOriginalsVoice) {
  source->clip = AudioClip::load(writeClip("shared.wav", 5));
  source->Play();
  GameObject* copy = world.Instantiate(speaker);
  auto* copySource = copy->GetComponent<AudioSource>();
  ASSERT_TRUE(copySource);
  EXPECT_FALSE(copySource->isPlaying());
  // If the copy had taken over the voice id, this would silence the original.
  copySource->Stop();
  EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioTest, ReplacingTheDeviceForgetsOldVoices) {
  source->clip = AudioClip::load(writeClip("old_device.wav", 5));
  source->Play();
  ASSERT_TRUE(source->isPlaying());
  auto fresh = std::make_unique<SilentAudio>();
  SilentAudio* now = fresh.get();
  AudioDevice::setCurrent(std::move(fresh));
  // Voice ids restart with a new device: the new first voice is not this source's old one.
  auto other = AudioClip::load(writeClip("new_device.wav", 5));
  // The new device hands out id 1, the same number the source got from the old device. Comparing
  // ids alone would make the source claim this voice as its own.
  EXPECT_EQ(now->play(*other, 1, false), 1);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, InspectorExposesTheSource) {
  const ClassInfo* info = Inspector::get().find("AudioSource");
  ASSERT_TRUE(info);
  std::string err;
  // The clip is set from a path in text form and reads back as the clip's plain name.
  ASSERT_TRUE(info->field("clip")->set(source, Value(writeClip("by_name.wav", 1)), err)) << err;
  EXPECT_EQ(valueToString(*info->field("clip")->get(source)), "by_name");
  ASSERT_TRUE(info->field("volume")->set(source, Value(0.5f), err)) << err;
  // The number after the operation's name matches its argument count: none for Play and Stop, one
  // for setVolume.
  ASSERT_TRUE(info->operation("Play", 0)->invoke(source, {}, err)) << err;
  EXPECT_EQ(valueToString(*info->field("isPlaying")->get(source)), "true");
  EXPECT_FLOAT_EQ(silent->history().back().volume, 0.5f);
  ASSERT_TRUE(info->operation("setVolume", 1)->invoke(source, {Value(0.75f)}, err)) << err;
  EXPECT_FLOAT_EQ(silent->volumeOf(1), 0.75f);
  ASSERT_TRUE(info->operation("Stop", 0)->invoke(source, {}, err)) << err;
  EXPECT_FALSE(source->isPlaying());
}

// With room for two voices, the third play ends the first. The history still holds all three,
// since it records plays and not running voices.
TEST(SilentAudio, OldestVoiceGivesWayWhenAllAreBusy) {
  SilentAudio dev(2);
  AudioClip clip;
  clip.name = "c";
  clip.length = 1;
  int a = dev.play(clip, 1, false);
  int b = dev.play(clip, 1, false);
  int c = dev.play(clip, 1, false);
  EXPECT_FALSE(dev.isPlaying(a));
  EXPECT_TRUE(dev.isPlaying(b));
  EXPECT_TRUE(dev.isPlaying(c));
  EXPECT_EQ(dev.history().size(), 3u);
}

TEST(PlayHistory, DropsTheOldestHalfWhenFull) {
  PlayHistory h(8);
  // Each record's time equals its number, so name and time can both be checked against the same
  // count.
  for (int i = 0; i < 11; ++i) h.record("clip" + std::to_string(i), i, 1, false);
  // Full at 8: the 9th record dropped clip0..clip3; 9..11 followed.
  ASSERT_EQ(h.records().size(), 7u);
  EXPECT_EQ(h.records().front().clip, "clip4");
  EXPECT_EQ(h.records().back().clip, "clip10");
  EXPECT_DOUBLE_EQ(h.records().back().time, 10);
}

}  // namespace
