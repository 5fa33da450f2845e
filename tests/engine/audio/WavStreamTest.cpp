/*
 * Checks that a WavStream delivers a whole resampled file piece by piece, and that opening an
 * unsuitable file fails with a specific reason. The first test alternates fill and read until the
 * stream reports its end, then holds the length against what decodeWav makes of the same file.
 */
#include "engine/audio/WavStream.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/audio/AudioTestSupport.h"
#include "engine/audio/WavDecode.h"

using namespace engine;

namespace {

// Everything a stream gives until it says it has finished.
std::vector<int16_t> drain(WavStream& s) {
  std::vector<int16_t> all;
  int16_t buf[300];
  // The guard bounds the loop, so a stream that never finishes fails the length check instead of
  // hanging the run.
  for (int guard = 0; !s.finished() && guard < 100000; ++guard) {
    s.fill();
    const size_t n = s.read(buf, 300);
    all.insert(all.end(), buf, buf + n);
  }
  return all;
}

TEST(WavStream, AResampledStreamKeepsItsWholeLength) {
  // Music is authored at 22050 Hz: every sample of it, up to its last, is heard at the mix rate.
  std::string err;
  auto s = WavStream::open(audiotest::writeSamples("stream_22k.wav", std::vector<int16_t>(10000, 8000), 22050), false,
                           err, 512);
  ASSERT_TRUE(s) << err;
  const std::vector<int16_t> heard = drain(*s);
  // 10000 samples at 22050 Hz last as long as 20000 at 44100 Hz.
  EXPECT_EQ(heard.size(), 20000u);
  // Stops the test here if the output is short, because the loop below indexes up to 19000.
  ASSERT_GT(heard.size(), 19000u);
  for (size_t i = 100; i < 19000; i += 97) ASSERT_NEAR(heard[i], 8000, 40) << "sample " << i;
  // The same as decoding it whole.
  std::vector<int16_t> whole;
  ASSERT_TRUE(decodeWav(s->file(), whole, err)) << err;
  EXPECT_EQ(whole.size(), heard.size());
}

TEST(WavStream, AFileItCannotStreamIsRefusedWithTheReason) {
  audiotest::WavLayout adpcm;
  adpcm.formatTag = 2;
  adpcm.bitsPerSample = 4;
  adpcm.dataBytes = 512;
  audiotest::WavLayout noData;
  noData.writeData = false;
  struct Case {
    std::string file;
    // A part of the expected message, searched for within err.
    const char* reason;
  };
  const Case cases[] = {
      {audiotest::writeWav("stream_adpcm.wav", adpcm), "a long clip must be PCM"},
      {audiotest::writeWav("stream_no_data.wav", noData), "it has no data chunk"},
      {::testing::TempDir() + "/stream_absent.wav", "cannot open"},
  };
  for (const Case& c : cases) {
    std::string err;
    EXPECT_FALSE(WavStream::open(c.file, false, err)) << c.file;
    EXPECT_NE(err.find(c.reason), std::string::npos) << c.file << ": " << err;
  }
}

}  // namespace
