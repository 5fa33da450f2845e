/*
 * Checks that decodeWav turns WAV files of differing rate, sample width and channel count into
 * mono 16-bit samples at kMixRate, and that a failed decode leaves a reason and no samples. Each
 * case is described as a WavLayout, written to the temp folder by writeWav and read back by path,
 * so the decoder sees a real file.
 */
#include "engine/audio/WavDecode.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/audio/AudioTestSupport.h"

using namespace engine;
using audiotest::WavLayout;

namespace {

std::vector<unsigned char> floats(const std::vector<float>& v) {
  std::vector<unsigned char> b(v.size() * 4);
  std::memcpy(b.data(), v.data(), b.size());
  return b;
}

TEST(WavDecode, EveryLayoutBecomesMono16BitAt44k) {
  struct Case {
    const char* name;
    WavLayout layout;
    size_t frames;                 ///< samples expected after decoding
    std::vector<int16_t> samples;  ///< expected at the start (or, resampled, in the middle)
    int tolerance;
  };
  WavLayout u8{1, 44100, 8};
  // 8-bit WAV samples are unsigned with silence at 128, so 255 becomes (255 - 128) * 256 = 32512
  // and 0 becomes -32768.
  u8.payload = {128, 255, 0, 192};
  WavLayout stereo{2, 44100, 16};
  // Three interleaved frames; the two channels are averaged, so 1000 and 3000 give 2000.
  stereo.payload = audiotest::pcm16({1000, 3000, -2000, -4000, 32767, 32767});
  WavLayout half{1, 22050, 16};
  half.payload = audiotest::pcm16(std::vector<int16_t>(2205, 8000));
  WavLayout f32{1, 44100, 32};
  f32.formatTag = 3;
  // Full scale is 32768, so 0.5 gives 16384, while 1.0 has to be clamped to 32767.
  f32.payload = floats({0.5f, -0.25f, 1.0f});
  WavLayout s24{1, 44100, 24};
  // Little-endian 0x123456 and 0x800000; the top 16 bits are kept.
  s24.payload = {0x56, 0x34, 0x12, 0x00, 0x00, 0x80};
  const Case cases[] = {
      {"u8.wav", u8, 4, {0, 32512, -32768, 16384}, 1},
      {"stereo16.wav", stereo, 3, {2000, -3000, 32767}, 1},
      {"rate22050.wav", half, 4410, {8000, 8000, 8000}, 40},
      {"float32.wav", f32, 3, {16384, -8192, 32767}, 1},
      {"pcm24.wav", s24, 2, {0x1234, -32768}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<int16_t> out;
    std::string err;
    ASSERT_TRUE(decodeWav(audiotest::writeWav(c.name, c.layout), out, err)) << err;
    // A resampler may give or take a few samples at the ends; a plain conversion none.
    const size_t slack = c.layout.sampleRate == kMixRate ? 0 : 16;
    EXPECT_NEAR(static_cast<double>(out.size()), static_cast<double>(c.frames), static_cast<double>(slack));
    // Resampled output is compared from its middle, away from the filter's edges.
    const size_t start = slack ? out.size() / 2 : 0;
    ASSERT_GE(out.size(), start + c.samples.size());
    for (size_t i = 0; i < c.samples.size(); ++i)
      EXPECT_NEAR(out[start + i], c.samples[i], c.tolerance) << "sample " << start + i;
  }
}

TEST(WavDecode, AFileSdlCannotDecodeGivesItsReason) {
  WavLayout noData;
  noData.writeData = false;
  const std::string path = audiotest::writeWav("decode_no_data.wav", noData);
  WavLayout mp3;
  mp3.formatTag = 0x55;
  mp3.dataBytes = 400;
  const std::string notWav = ::testing::TempDir() + "/decode_text.wav";
  FILE* f = std::fopen(notWav.c_str(), "wb");
  ASSERT_TRUE(f);
  std::fputs("this is plain text, not sound", f);
  std::fclose(f);
  for (const std::string& file : {path, audiotest::writeWav("decode_mp3.wav", mp3), notWav,
                                  ::testing::TempDir() + "/decode_absent.wav"}) {
    SCOPED_TRACE(file);
    // Starts non-empty so that the last check proves a failure clears it.
    std::vector<int16_t> out{1, 2};
    std::string err;
    EXPECT_FALSE(decodeWav(file, out, err));
    EXPECT_FALSE(err.empty());
    EXPECT_TRUE(out.empty());
  }
}

}  // namespace
