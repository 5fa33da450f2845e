/*
 * Checks decodeWav on real files written to the test temp folder, from accepted layouts to refused
 * ones. Accepted files must come out as mono 16-bit samples at the mix rate, compared by count and
 * by value within a tolerance. Refused files must return false, give a reason and leave the output
 * empty. Well-formed layouts come from the shared audio helpers, while headers that contradict
 * their contents are put together byte by byte from the local format, chunk and wave builders.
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

// Copies the floats' memory as it stands, 4 bytes each, which matches WAV's byte order on a
// little-endian machine.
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
  // Unsigned 8-bit sound has its zero at 128, so 255 becomes (255 - 128) * 256 = 32512 and 0
  // becomes -32768.
  u8.payload = {128, 255, 0, 192};
  WavLayout stereo{2, 44100, 16};
  // Each left and right pair is averaged: 1000 and 3000 give 2000. The pair at 32767 shows that
  // the sum does not wrap in 16 bits.
  stereo.payload = audiotest::pcm16({1000, 3000, -2000, -4000, 32767, 32767});
  WavLayout half{1, 22050, 16};
  // 2205 samples at 22050 Hz last 0.1 s, which is 4410 at 44100 Hz. A constant level lets the
  // middle be checked without knowing how the resampler interpolates.
  half.payload = audiotest::pcm16(std::vector<int16_t>(2205, 8000));
  WavLayout f32{1, 44100, 32};
  f32.formatTag = 3;
  // 0.5 scales to 16384, while 1.0 would reach 32768 and has to be held at 32767.
  f32.payload = floats({0.5f, -0.25f, 1.0f});
  WavLayout s24{1, 44100, 24};
  // Little-endian 24-bit values: the first is 0x123456, whose upper 16 bits are 0x1234, and the
  // second is the lowest possible, giving -32768.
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
    // Resampled output is read from its middle, away from the ends where the filter has not
    // settled.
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
    // Filled beforehand, so finding it empty proves that a failed decode clears what the caller
    // passed in.
    std::vector<int16_t> out{1, 2};
    std::string err;
    EXPECT_FALSE(decodeWav(file, out, err));
    EXPECT_FALSE(err.empty());
    EXPECT_TRUE(out.empty());
  }
}

}  // namespace

namespace {

// A WAV file of exactly these bytes, under the test temp folder.
std::string writeBytes(const std::string& name, const std::vector<unsigned char>& bytes) {
  const std::string path = ::testing::TempDir() + "/" + name;
  FILE* f = std::fopen(path.c_str(), "wb");
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
  return path;
}

// RIFF/WAVE around a format chunk of `fmt` and the given further chunks, its RIFF size exact.
std::vector<unsigned char> wave(const std::vector<unsigned char>& fmt, const std::vector<unsigned char>& rest) {
  std::vector<unsigned char> body;
  audiotest::putId(body, "WAVE");
  audiotest::putId(body, "fmt ");
  // The declared size follows the bytes given, so a 4-byte format yields a chunk that honestly
  // says 4 and reaches the check for fewer than 16.
  audiotest::put32(body, static_cast<uint32_t>(fmt.size()));
  body.insert(body.end(), fmt.begin(), fmt.end());
  body.insert(body.end(), rest.begin(), rest.end());
  std::vector<unsigned char> file;
  audiotest::putId(file, "RIFF");
  audiotest::put32(file, static_cast<uint32_t>(body.size()));
  file.insert(file.end(), body.begin(), body.end());
  return file;
}

// With samplesPerBlock left at -1 the result is the plain 16 bytes. From 0 up, a 2-byte extension
// holding that value follows, preceded by its size, for 20 bytes in all.
std::vector<unsigned char> format(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t block, uint16_t bits,
                                  int samplesPerBlock = -1) {
  std::vector<unsigned char> f;
  audiotest::put16(f, tag);
  audiotest::put16(f, channels);
  audiotest::put32(f, rate);
  audiotest::put32(f, rate * block);
  audiotest::put16(f, block);
  audiotest::put16(f, bits);
  if (samplesPerBlock >= 0) {
    audiotest::put16(f, 2);
    audiotest::put16(f, static_cast<uint16_t>(samplesPerBlock));
  }
  return f;
}

// The declared size and the number of zero bytes written are independent, so a chunk can claim
// more than it holds. No padding byte is added after an odd size.
std::vector<unsigned char> chunk(const char* id, uint32_t declared, size_t actual) {
  std::vector<unsigned char> c;
  audiotest::putId(c, id);
  audiotest::put32(c, declared);
  c.insert(c.end(), actual, 0);
  return c;
}

}  // namespace

TEST(WavDecode, SizesTheHeaderDeclaresAreCheckedBeforeTheDecoderSeesThem) {
  struct Case {
    const char* name;
    std::vector<unsigned char> bytes;
    const char* reason;
  };
  std::vector<unsigned char> longRiff = wave(format(1, 1, 44100, 2, 16), chunk("data", 700, 700));
  // Bytes 4 to 7 hold the RIFF size, lowest byte first. Setting the lower two turns 736 into
  // 65535, far more than the 744-byte file holds.
  longRiff[4] = 0xff;
  longRiff[5] = 0xff;
  // The chunk declares 4 bytes but starts empty; the put32 that follows supplies them as the frame
  // count. The data chunk has to be appended after that.
  std::vector<unsigned char> withFact = chunk("fact", 4, 0);
  audiotest::put32(withFact, 0x40000000u);
  const std::vector<unsigned char> data = chunk("data", 700, 700);
  withFact.insert(withFact.end(), data.begin(), data.end());
  // The reasons carry worked figures. The data chunk starts at byte 36: 12 bytes of RIFF header
  // plus 24 of format chunk. The ADPCM case has 1200 / 4 = 300 blocks of 65535 samples, or
  // 19660500 frames. At 1 Hz, 800 bytes last 800 s, which is 35280000 samples or about 70 million
  // bytes once at 44100 Hz.
  const Case cases[] = {
      {"data past the end", wave(format(1, 1, 44100, 2, 16), chunk("data", 0xC4000000u, 700)),
       "the 'data' chunk at byte 36 declares 3288334336 bytes, but only 700 follow"},
      {"RIFF past the end", longRiff, "the RIFF header declares"},
      {"adpcm blocks of 65535 samples", wave(format(2, 2, 44100, 4, 4, 65535), chunk("data", 1200, 1200)),
       "of samples (19660500 frames of 2 channels at 44100 Hz), more than 64 MB"},
      {"a rate of 1 Hz", wave(format(1, 1, 1, 1, 8), chunk("data", 800, 800)), "more than 64 MB"},
      {"a fact chunk of a billion frames", wave(format(6, 1, 8000, 1, 8), withFact), "more than 64 MB"},
      {"a rate of 6.3 MHz (found by fuzzing)", wave(format(1, 1, 0x606000, 2, 16), chunk("data", 700, 700)),
       "a rate of 6316032 Hz, more than 384000"},
      {"no channels", wave(format(1, 0, 44100, 2, 16), chunk("data", 700, 700)), "declares 0 channels"},
      {"a short format chunk", wave({1, 0, 1, 0}, chunk("data", 700, 700)), "fewer than 16"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<int16_t> out;
    std::string err;
    EXPECT_FALSE(decodeWav(writeBytes("header_check.wav", c.bytes), out, err));
    EXPECT_NE(err.find(c.reason), std::string::npos) << err;
    EXPECT_TRUE(out.empty());
  }
  // A file of one second at the same layouts decodes.
  std::vector<int16_t> out;
  std::string err;
  // The counterpart to the refusals: 8000 one-byte samples at 8000 Hz last one second, so about
  // 44100 samples must come out.
  EXPECT_TRUE(decodeWav(writeBytes("header_ok.wav", wave(format(1, 1, 8000, 1, 8), chunk("data", 8000, 8000))), out,
                        err))
      << err;
  EXPECT_NEAR(static_cast<double>(out.size()), 44100.0, 16.0);
}
