#pragma once
#include <cstdint>
#include <string>

namespace engine {

/// What a WAV file's header says about its samples.
struct WavInfo {
  int format = 0;          ///< 1 integer PCM, 3 float, 0xFFFE extensible, ...
  int encoding = 0;        ///< format, or for an extensible file the code of its sub-format
  int channels = 0;
  int sampleRate = 0;
  int bitsPerSample = 0;
  int blockAlign = 0;      ///< bytes of one sample frame (every channel)
  uint32_t byteRate = 0;   ///< bytes per second of sound
  uint64_t dataOffset = 0; ///< where the samples start in the file
  uint64_t dataBytes = 0;  ///< bytes of sound actually present in the file
  double seconds = 0;      ///< dataBytes / byteRate
};

/// Reads the RIFF/WAVE header of a file (not its samples); false with a reason in err when the
/// file is missing, not a WAV file, or its header is inconsistent.
bool readWavInfo(const std::string& file, WavInfo& info, std::string& err);

}  // namespace engine
