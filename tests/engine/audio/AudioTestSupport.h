#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudio.h"

namespace audiotest {

/// How a generated WAV file is laid out.
struct WavLayout {
  int channels = 1;
  int sampleRate = 44100;
  int bitsPerSample = 16;
  uint32_t dataBytes = 0;
  /// Value written as the data chunk's size (default: dataBytes).
  int64_t declaredDataBytes = -1;
  /// Byte rate written in the header (default: computed).
  int64_t byteRate = -1;
  /// A LIST chunk of this (odd) size before the data, to exercise chunk skipping and padding.
  uint32_t listBytes = 0;
  bool writeFmt = true;
  bool writeData = true;
  /// 1 integer PCM, 3 float.
  uint16_t formatTag = 1;
  /// The data chunk's bytes (default: dataBytes of silence).
  std::vector<unsigned char> payload = {};
};

inline void put32(std::vector<unsigned char>& b, uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<unsigned char>(v >> (8 * i)));
}
inline void put16(std::vector<unsigned char>& b, uint16_t v) {
  b.push_back(static_cast<unsigned char>(v));
  b.push_back(static_cast<unsigned char>(v >> 8));
}
inline void putId(std::vector<unsigned char>& b, const char* id) { b.insert(b.end(), id, id + 4); }

/// Writes a WAV file of silence laid out as layout says, under the test temp folder; returns its path.
inline std::string writeWav(const std::string& name, const WavLayout& layout) {
  std::vector<unsigned char> body;
  putId(body, "WAVE");
  if (layout.writeFmt) {
    putId(body, "fmt ");
    put32(body, 16);
    put16(body, layout.formatTag);
    put16(body, static_cast<uint16_t>(layout.channels));
    put32(body, static_cast<uint32_t>(layout.sampleRate));
    uint32_t block = static_cast<uint32_t>(layout.channels * layout.bitsPerSample / 8);
    put32(body, layout.byteRate >= 0 ? static_cast<uint32_t>(layout.byteRate) : block * static_cast<uint32_t>(layout.sampleRate));
    put16(body, static_cast<uint16_t>(block));
    put16(body, static_cast<uint16_t>(layout.bitsPerSample));
  }
  if (layout.listBytes) {
    putId(body, "LIST");
    put32(body, layout.listBytes);
    body.insert(body.end(), layout.listBytes + (layout.listBytes & 1), 'x');
  }
  if (layout.writeData) {
    putId(body, "data");
    const uint32_t bytes = layout.payload.empty() ? layout.dataBytes : static_cast<uint32_t>(layout.payload.size());
    put32(body, layout.declaredDataBytes >= 0 ? static_cast<uint32_t>(layout.declaredDataBytes) : bytes);
    if (layout.payload.empty()) body.insert(body.end(), layout.dataBytes, 0);
    else body.insert(body.end(), layout.payload.begin(), layout.payload.end());
  }
  std::vector<unsigned char> file;
  putId(file, "RIFF");
  put32(file, static_cast<uint32_t>(body.size()));
  file.insert(file.end(), body.begin(), body.end());
  const std::string path = ::testing::TempDir() + "/" + name;
  FILE* f = std::fopen(path.c_str(), "wb");
  if (f) {
    std::fwrite(file.data(), 1, file.size(), f);
    std::fclose(f);
  }
  return path;
}

/// The little-endian bytes of 16-bit samples.
inline std::vector<unsigned char> pcm16(const std::vector<int16_t>& samples) {
  std::vector<unsigned char> b;
  for (int16_t s : samples) put16(b, static_cast<uint16_t>(s));
  return b;
}

/// A 16-bit mono 44.1 kHz clip holding samples, as a file.
inline std::string writeSamples(const std::string& name, const std::vector<int16_t>& samples, int sampleRate = 44100) {
  WavLayout s;
  s.sampleRate = sampleRate;
  s.payload = pcm16(samples);
  return writeWav(name, s);
}

/// A 16-bit mono 44.1 kHz silent clip of the given length, as a file.
inline std::string writeClip(const std::string& name, double seconds) {
  WavLayout s;
  s.dataBytes = static_cast<uint32_t>(seconds * 44100) * 2;
  return writeWav(name, s);
}

}  // namespace audiotest
