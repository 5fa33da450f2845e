#include "engine/audio/DeviceAudio.h"
#include "engine/audio/WavStream.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "engine/audio/AudioTestSupport.h"
#include "engine/support/LogCapture.h"
#include "engine/support/WaitFor.h"

using namespace engine;
using audiotest::writeClip;

namespace {

/// Waits until the device has played `frames` more samples than `since`.
::testing::AssertionResult played(uint64_t since, uint64_t frames) {
  auto* device = dynamic_cast<DeviceAudio*>(&AudioDevice::current());
  if (!device) return ::testing::AssertionFailure() << "the sound device is not SDL's";
  return test_support::waitUntil([&] { return device->framesMixed() >= since + frames; }, [&] {
    return std::to_string(device->framesMixed() - since) + " of " + std::to_string(frames) + " samples played";
  });
}
uint64_t mixed() {
  auto* device = dynamic_cast<DeviceAudio*>(&AudioDevice::current());
  return device ? device->framesMixed() : 0;
}

// The dummy driver needs no sound card and pulls samples in real time; the test runner sets it too.
class DeviceAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    AudioClip::clearCache();
    std::string err;
    if (!openDeviceAudio(err)) GTEST_SKIP() << "no sound device: " << err;
  }
  void TearDown() override {
    AudioDevice::setCurrent(nullptr);
    AudioClip::clearCache();
  }
  AudioDevice& dev() { return AudioDevice::current(); }
};

TEST_F(DeviceAudioTest, AShortClipPlaysForItsLengthInRealTime) {
  auto clip = AudioClip::load(audiotest::writeSamples("device_50ms.wav", std::vector<int16_t>(2205, 3000)));
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->samples(), nullptr);  // a clip decodes when it first plays
  const auto start = std::chrono::steady_clock::now();
  const int voice = dev().play(*clip, 1, false);
  ASSERT_NE(voice, 0);
  ASSERT_TRUE(clip->samples());
  EXPECT_EQ(clip->samples()->size(), 2205u);
  EXPECT_TRUE(dev().isPlaying(voice));
  ASSERT_TRUE(test_support::waitUntil([&] { return !dev().isPlaying(voice); }, [] { return "the 50 ms clip"; }));
  // The device plays in real time: the clip cannot end before its length, however fast or
  // loaded the machine (a lower bound only).
  const auto took = std::chrono::steady_clock::now() - start;
  EXPECT_GE(took, std::chrono::milliseconds(40));
}

TEST_F(DeviceAudioTest, PlaysStopsAndKeepsVoicesApart) {
  auto clip = AudioClip::load(writeClip("device.wav", 2));
  ASSERT_TRUE(clip);
  int a = dev().play(*clip, 0.5f, true);
  ASSERT_NE(a, 0);
  EXPECT_TRUE(dev().isPlaying(a));
  dev().stop(a);
  EXPECT_FALSE(dev().isPlaying(a));
  // The next play takes the same channel; the old voice id must not see or stop it.
  int b = dev().play(*clip, 1.0f, true);
  ASSERT_NE(b, 0);
  EXPECT_NE(a, b);
  dev().stop(a);
  dev().setVolume(a, 0);
  EXPECT_TRUE(dev().isPlaying(b));
  ASSERT_EQ(dev().history().size(), 2u);
  EXPECT_EQ(dev().history()[0].clip, "device");
  EXPECT_FLOAT_EQ(dev().history()[0].volume, 0.5f);

  // Dropped from the cache and the source while it plays: the channel keeps its own share.
  std::weak_ptr<AudioClip> weak = clip;
  AudioClip::clearCache();
  clip.reset();
  EXPECT_TRUE(weak.expired());
  // Two buffers mixed since: the callback has read the channel's samples after the drop.
  ASSERT_TRUE(played(mixed(), 2 * DeviceAudio::kBufferFrames));
  EXPECT_TRUE(dev().isPlaying(b));
}

TEST_F(DeviceAudioTest, ClosingTheDeviceFreesDecodedSamples) {
  auto clip = AudioClip::load(writeClip("device_close.wav", 0.2));
  ASSERT_TRUE(clip);
  ASSERT_NE(dev().play(*clip, 1, true), 0);
  ASSERT_TRUE(clip->samples());
  AudioDevice::setCurrent(nullptr);
  EXPECT_EQ(clip->samples(), nullptr);
}

TEST_F(DeviceAudioTest, LongClipsStreamOneAtATimeBesideTheChannels) {
  auto menu = AudioClip::load(writeClip("stream_menu.wav", AudioClip::kStreamMinSeconds + 1));
  auto match = AudioClip::load(writeClip("stream_match.wav", AudioClip::kStreamMinSeconds + 2));
  auto click = AudioClip::load(writeClip("stream_click.wav", 0.5));
  ASSERT_TRUE(menu && match && click);
  EXPECT_TRUE(menu->streamed);
  EXPECT_EQ(menu->samples(), nullptr);  // nothing decoded up front
  EXPECT_FALSE(click->streamed);
  EXPECT_DOUBLE_EQ(menu->length, AudioClip::kStreamMinSeconds + 1);

  int a = dev().play(*menu, 0.8f, true);
  ASSERT_NE(a, 0);
  int c = dev().play(*click, 1.0f, false);
  ASSERT_NE(c, 0);
  EXPECT_TRUE(dev().isPlaying(a));
  EXPECT_TRUE(dev().isPlaying(c));
  dev().setVolume(a, 0.2f);
  // A second stream ends the first; the first voice no longer reads or stops the new one.
  int b = dev().play(*match, 1.0f, true);
  ASSERT_NE(b, 0);
  EXPECT_NE(a, b);
  EXPECT_FALSE(dev().isPlaying(a));
  dev().stop(a);
  EXPECT_TRUE(dev().isPlaying(b));
  EXPECT_TRUE(dev().isPlaying(c));
  // The feeder keeps it going past what one ring holds.
  ASSERT_TRUE(played(mixed(), WavStream::kRingFrames * 3 / 2));
  EXPECT_TRUE(dev().isPlaying(b));
  dev().stop(b);
  EXPECT_FALSE(dev().isPlaying(b));
  EXPECT_EQ(menu->samples(), nullptr);

  // A streamed file that went missing after loading plays nothing and says why.
  auto gone = AudioClip::load(writeClip("stream_gone.wav", AudioClip::kStreamMinSeconds));
  ASSERT_TRUE(gone && gone->streamed);
  std::remove(gone->path.c_str());
  LogCapture log;
  EXPECT_EQ(dev().play(*gone, 1.0f, false), 0);
  EXPECT_EQ(log.countContaining("cannot stream '" + gone->path + "'"), 1);
}

TEST_F(DeviceAudioTest, ABrokenFileIsNoClipAndSaysWhy) {
  // Cut off inside its fmt chunk.
  const std::string full = writeClip("device_cut_source.wav", 0.1);
  const std::string cut = ::testing::TempDir() + "/device_cut.wav";
  {
    FILE* in = std::fopen(full.c_str(), "rb");
    FILE* out = std::fopen(cut.c_str(), "wb");
    ASSERT_TRUE(in && out);
    char head[26];
    ASSERT_EQ(std::fread(head, 1, sizeof head, in), sizeof head);
    std::fwrite(head, 1, sizeof head, out);
    std::fclose(in);
    std::fclose(out);
  }
  // An encoding SDL does not decode at all.
  audiotest::WavLayout mp3;
  mp3.formatTag = 0x55;
  mp3.dataBytes = 400;
  const std::string mp3File = audiotest::writeWav("device_mp3.wav", mp3);
  // An encoding SDL decodes, with a header it refuses: found only when the clip first plays.
  audiotest::WavLayout adpcm;
  adpcm.formatTag = 2;
  adpcm.bitsPerSample = 4;
  adpcm.dataBytes = 400;
  const std::string adpcmFile = audiotest::writeWav("device_adpcm.wav", adpcm);
  const std::string ogg = ::testing::TempDir() + "/device_theme.ogg";
  FILE* f = std::fopen(ogg.c_str(), "wb");
  ASSERT_TRUE(f);
  std::fputs("OggS", f);
  std::fclose(f);

  LogCapture log;
  EXPECT_EQ(AudioClip::load(cut), nullptr);
  EXPECT_EQ(AudioClip::load(mp3File), nullptr);
  EXPECT_EQ(AudioClip::load(ogg), nullptr);
  EXPECT_EQ(log.countContaining("device_cut.wav': its fmt chunk is cut off"), 1);
  EXPECT_EQ(log.countContaining("device_mp3.wav': its samples are encoded as 85"), 1);
  EXPECT_EQ(log.countContaining("device_theme.ogg': only WAV clips are played"), 1);

  auto refused = AudioClip::load(adpcmFile);
  ASSERT_TRUE(refused);
  EXPECT_EQ(dev().play(*refused, 1, false), 0);
  EXPECT_EQ(dev().play(*refused, 1, false), 0);
  EXPECT_EQ(log.countContaining("device_adpcm.wav'"), 1);
  EXPECT_EQ(log.countContaining("the clip plays nothing"), 1);
  EXPECT_EQ(dev().history().size(), 2u);  // every play is recorded, sounding or not
}

TEST(DeviceAudioOutput, MusicKeepsPlayingThroughAStalledMainThread) {
  // The disk driver writes what the device plays to a file, in real time.
  const char* driver = std::getenv("SDL_AUDIODRIVER");
  const std::string previous = driver ? driver : "";
  const std::string out = ::testing::TempDir() + "/device_output.raw";
  std::remove(out.c_str());
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);
  AudioClip::clearCache();
  std::string err;
  const bool opened = openDeviceAudio(err);
  if (previous.empty()) unsetenv("SDL_AUDIODRIVER");
  else setenv("SDL_AUDIODRIVER", previous.c_str(), 1);
  if (!opened) GTEST_SKIP() << "no disk sound driver: " << err;

  // Authored at half the mix rate, as the game's music is, so it is resampled as it streams.
  const size_t frames = static_cast<size_t>((AudioClip::kStreamMinSeconds + 1) * 22050);
  auto music = AudioClip::load(audiotest::writeSamples("device_music.wav", std::vector<int16_t>(frames, 6000), 22050));
  ASSERT_TRUE(music && music->streamed);
  const int voice = AudioDevice::current().play(*music, 0.5f, true);
  ASSERT_NE(voice, 0);
  // A frame that takes twice as long as the stream's ring lasts: the main thread does nothing
  // while the device plays two rings' worth.
  ASSERT_TRUE(played(mixed(), 2 * WavStream::kRingFrames));
  EXPECT_TRUE(AudioDevice::current().isPlaying(voice));
  AudioDevice::setCurrent(nullptr);
  AudioClip::clearCache();

  FILE* f = std::fopen(out.c_str(), "rb");
  ASSERT_TRUE(f);
  std::vector<int16_t> played(44100 * 3);
  played.resize(std::fread(played.data(), sizeof(int16_t), played.size(), f));
  std::fclose(f);
  size_t start = 0;
  while (start < played.size() && played[start] == 0) ++start;
  // The resampler settles within its first samples; after that every sample is the music.
  ASSERT_GT(played.size(), start + 44100u);
  size_t off = 0;
  for (size_t i = start + 64; i < played.size(); ++i)
    if (std::abs(played[i] - 3000) > 30) ++off;
  EXPECT_EQ(off, 0u) << "of " << played.size() - start << " samples played";
}

}  // namespace
