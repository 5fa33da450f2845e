/*
 * Plays short sample buffers and streamed WAV files through the mixer and compares the pulled
 * output sample by sample. A test starts voices, pulls blocks by hand in place of an audio thread,
 * and uses the returned voice id to ask about, stop or fade a sound. An id of 0 means the sound
 * was refused. Streams also need a fill before each pull once their ring runs down, and they are
 * declared before the mixer, which gets a plain pointer, so they outlive it.
 */
#include "engine/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioTestSupport.h"
#include "engine/audio/WavStream.h"

using namespace engine;

namespace {

AudioMixer::Samples samples(std::vector<int16_t> s) { return std::make_shared<const std::vector<int16_t>>(std::move(s)); }

// The buffer starts at 12345 rather than 0, so silence passes a test only if the mixer really
// wrote zeros.
std::vector<int16_t> pull(AudioMixer& m, size_t frames) {
  std::vector<int16_t> out(frames, 12345);
  m.pull(out.data(), frames);
  return out;
}

TEST(AudioMixer, OverlapsSumScaleAndSaturate) {
  struct Case {
    const char* name;
    int16_t a, b;
    float volA, volB;
    int16_t expected;
  };
  // Volumes scale before the sum: 10000 * 0.5 + 8000 * 0.25 = 7000. A sum of 40000 stops at 32767
  // instead of wrapping to a negative value. Volumes 3 and -1 count as 1 and 0, which leaves the
  // first sound's 1000 alone.
  const Case cases[] = {
      {"plain sum", 10000, 5000, 1, 1, 15000},
      {"volumes scale", 10000, 8000, 0.5f, 0.25f, 7000},
      {"loud positive overlap saturates", 20000, 20000, 1, 1, 32767},
      {"loud negative overlap saturates", -20000, -30000, 1, 1, -32768},
      {"volume out of range is clamped", 1000, 1000, 3, -1, 1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AudioMixer m;
    ASSERT_NE(m.play(samples(std::vector<int16_t>(600, c.a)), c.volA, false), 0);
    ASSERT_NE(m.play(samples(std::vector<int16_t>(600, c.b)), c.volB, false), 0);
    // 600 samples cross the mixer's inner block of 256.
    const std::vector<int16_t> out = pull(m, 600);
    for (size_t i = 0; i < out.size(); ++i) ASSERT_EQ(out[i], c.expected) << "sample " << i;
  }
}

TEST(AudioMixer, ALoopWrapsAndAOneShotEndsWithItsLastSample) {
  AudioMixer m;
  const int loop = m.play(samples({1, 2, 3}), 1, true);
  EXPECT_EQ(pull(m, 7), (std::vector<int16_t>{1, 2, 3, 1, 2, 3, 1}));
  EXPECT_TRUE(m.isPlaying(loop));
  m.stop(loop);
  EXPECT_FALSE(m.isPlaying(loop));
  EXPECT_EQ(pull(m, 2), (std::vector<int16_t>{0, 0}));

  const int once = m.play(samples({4, 5, 6}), 1, false);
  EXPECT_EQ(pull(m, 3), (std::vector<int16_t>{4, 5, 6}));
  // Pulling exactly the sound's length already ends it; no further pull is needed to notice the
  // end.
  EXPECT_FALSE(m.isPlaying(once));
  EXPECT_EQ(pull(m, 2), (std::vector<int16_t>{0, 0}));
  // An empty buffer and a null one are both refused with id 0, so neither takes a channel.
  EXPECT_EQ(m.play(samples({}), 1, false), 0);
  EXPECT_EQ(m.play(nullptr, 1, false), 0);
}

TEST(AudioMixer, AFinishedVoiceNoLongerReachesItsChannelsNextSound) {
  AudioMixer m;
  const int first = m.play(samples({100, 100}), 1, false);
  pull(m, 2);
  ASSERT_FALSE(m.isPlaying(first));
  // The freed channel is the first free one, so the next sound takes it.
  const int second = m.play(samples(std::vector<int16_t>(1000, 1000)), 1, true);
  ASSERT_NE(second, 0);
  EXPECT_NE(first, second);
  EXPECT_EQ(m.slotOf(first), -1);
  EXPECT_EQ(m.slotOf(second), 0);
  // The old id must miss even though its channel is in use again. Had either call reached the new
  // loop, the last of the next 1000 samples would not be at full level.
  m.stop(first);
  m.setVolume(first, 0);
  EXPECT_FALSE(m.isPlaying(first));
  EXPECT_TRUE(m.isPlaying(second));
  EXPECT_EQ(pull(m, 1000).back(), 1000);
}

TEST(AudioMixer, A33rdSoundTakesNoChannelUntilOneFrees) {
  AudioMixer m;
  std::vector<int> voices;
  // Loops never run out, so every channel stays taken until one is stopped explicitly.
  for (int i = 0; i < AudioMixer::kChannels; ++i) voices.push_back(m.play(samples({1}), 0.01f, true));
  for (int v : voices) ASSERT_NE(v, 0);
  EXPECT_EQ(m.play(samples({1}), 1, false), 0);
  m.stop(voices[7]);
  const int next = m.play(samples({1}), 1, false);
  EXPECT_NE(next, 0);
  EXPECT_EQ(m.slotOf(next), 7);
}

TEST(AudioMixer, AVolumeChangeGlidesInsteadOfJumping) {
  AudioMixer m;
  const int v = m.play(samples(std::vector<int16_t>(2000, 10000)), 1, true);
  EXPECT_EQ(pull(m, 10).back(), 10000);
  m.setVolume(v, 0);
  const std::vector<int16_t> out = pull(m, 400);
  // Each step is small, the level falls monotonically and reaches silence within about 6 ms.
  int previous = 10000;
  for (int16_t s : out) {
    EXPECT_LE(s, previous);
    // At most 40 per sample from 10000 means the fade takes at least 250 samples, so 400 leave
    // room to reach zero and sample 100 must still be audible.
    EXPECT_LE(previous - s, 40);
    previous = s;
  }
  EXPECT_EQ(out.back(), 0);
  EXPECT_GT(out[100], 0);
}

// A ramp of distinct values, so a dropped, repeated or misplaced sample shows.
std::vector<int16_t> ramp(size_t n) {
  std::vector<int16_t> s(n);
  // The inner cast comes first because subtracting 15000 from an unsigned index would wrap. Values
  // repeat only after 30000 samples, more than the tests here ask for.
  for (size_t i = 0; i < n; ++i) s[i] = static_cast<int16_t>(static_cast<int>(i % 30000) - 15000);
  return s;
}

TEST(AudioMixer, AStreamLongerThanItsRingArrivesBlockByBlockUnchanged) {
  const std::vector<int16_t> file = ramp(20000);
  std::string err;
  auto stream = WavStream::open(audiotest::writeSamples("stream_blocks.wav", file), false, err, 1024);
  ASSERT_TRUE(stream) << err;
  EXPECT_EQ(stream->buffered(), 1024u);  // opening fills the ring once, and no further

  AudioMixer m;
  const int voice = m.playStream(stream.get(), 1);
  std::vector<int16_t> heard;
  // The size limit ends the test if the voice never does. Filling before each pull of 700 keeps
  // the 1024-sample ring ahead of the mixer.
  while (m.isPlaying(voice) && heard.size() < 30000) {
    stream->fill();
    const std::vector<int16_t> out = pull(m, 700);
    heard.insert(heard.end(), out.begin(), out.end());
  }
  EXPECT_FALSE(m.isPlaying(voice));
  ASSERT_GE(heard.size(), file.size());
  // Blocks of 700 do not divide 20000, so the last one runs past the file's end; that tail is cut
  // before comparing.
  heard.resize(file.size());
  EXPECT_EQ(heard, file);
}

TEST(AudioMixer, ALoopedStreamGoesBackToItsFirstSample) {
  const std::vector<int16_t> file = ramp(1000);
  std::string err;
  auto stream = WavStream::open(audiotest::writeSamples("stream_loop.wav", file), true, err, 256);
  ASSERT_TRUE(stream) << err;
  AudioMixer m;
  const int voice = m.playStream(stream.get(), 1);
  std::vector<int16_t> heard;
  // Twenty pulls of 200 make 4000 samples, four rounds of the file, through a ring that holds
  // about a quarter of it.
  for (int i = 0; i < 20; ++i) {
    stream->fill();
    const std::vector<int16_t> out = pull(m, 200);
    heard.insert(heard.end(), out.begin(), out.end());
  }
  EXPECT_TRUE(m.isPlaying(voice));
  for (size_t i = 0; i < heard.size(); ++i) ASSERT_EQ(heard[i], file[i % file.size()]) << "sample " << i;
}

TEST(AudioMixer, ASecondStreamEndsTheFirst) {
  std::string err;
  auto menu = WavStream::open(audiotest::writeSamples("stream_first.wav", std::vector<int16_t>(4000, 111)), true, err);
  auto match = WavStream::open(audiotest::writeSamples("stream_second.wav", std::vector<int16_t>(4000, 222)), true, err);
  ASSERT_TRUE(menu && match) << err;
  AudioMixer m;
  const int a = m.playStream(menu.get(), 1);
  const int click = m.play(samples(std::vector<int16_t>(4000, 5)), 1, false);
  // The stream's 111 and the click's 5 add up to 116. After the switch the sum is 222 + 5 = 227,
  // which shows the first stream is gone and the click played on.
  EXPECT_EQ(pull(m, 10).back(), 116);
  const int b = m.playStream(match.get(), 1);
  EXPECT_NE(a, b);
  EXPECT_FALSE(m.isPlaying(a));
  // The first stream's id is stale now, so stopping or muting it must leave the second stream
  // alone.
  m.stop(a);
  m.setVolume(a, 0);
  EXPECT_TRUE(m.isPlaying(b));
  EXPECT_TRUE(m.isPlaying(click));
  EXPECT_EQ(m.stream(), match.get());
  EXPECT_EQ(pull(m, 10).back(), 227);
  m.stop(b);
  EXPECT_EQ(m.stream(), nullptr);
  EXPECT_EQ(pull(m, 10).back(), 5);
}

}  // namespace
