// WAV files: the header check and the decoder take any bytes; a file that decodes yields no more
// samples than the limit allows, and one the check refuses never reaches the decoder.
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "FuzzScratch.h"
#include "engine/audio/WavDecode.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string why;
  const bool passes = engine::checkWavHeader(data, size, why);
  if (passes == !why.empty()) std::abort();
  std::vector<int16_t> out;
  std::string err;
  const bool decoded = engine::decodeWav(fuzz::writeInput("clip.wav", data, size), out, err);
  if (decoded && !passes) std::abort();
  if (decoded == !err.empty() && !(decoded && err.empty())) std::abort();
  if (out.size() * sizeof(int16_t) > engine::kMostSampleBytes) std::abort();
  return 0;
}
