#include "engine/audio/WavInfo.h"

#include <fstream>

namespace engine {
namespace {

uint32_t le32(const unsigned char* p) {
  return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}
uint16_t le16(const unsigned char* p) { return uint16_t(p[0] | (p[1] << 8)); }

}  // namespace

bool readWavInfo(const std::string& file, WavInfo& info, std::string& err) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    err = "cannot open the file";
    return false;
  }
  in.seekg(0, std::ios::end);
  const uint64_t fileSize = static_cast<uint64_t>(in.tellg());
  in.seekg(0);
  unsigned char riff[12];
  if (!in.read(reinterpret_cast<char*>(riff), 12) || std::string(reinterpret_cast<char*>(riff), 4) != "RIFF" ||
      std::string(reinterpret_cast<char*>(riff) + 8, 4) != "WAVE") {
    err = "not a WAV file (no RIFF/WAVE header)";
    return false;
  }
  info = WavInfo{};
  bool haveFmt = false, haveData = false;
  uint64_t pos = 12;
  // Walk the chunk list; only "fmt " and "data" matter, everything else (LIST, fact, ...) is skipped.
  while (pos + 8 <= fileSize && !(haveFmt && haveData)) {
    unsigned char head[8];
    in.seekg(static_cast<std::streamoff>(pos));
    if (!in.read(reinterpret_cast<char*>(head), 8)) break;
    std::string id(reinterpret_cast<char*>(head), 4);
    uint64_t size = le32(head + 4);
    uint64_t body = pos + 8;
    if (id == "fmt ") {
      if (size < 16) {
        err = "its fmt chunk is too short";
        return false;
      }
      unsigned char fmt[16];
      if (!in.read(reinterpret_cast<char*>(fmt), 16)) {
        err = "its fmt chunk is cut off";
        return false;
      }
      info.format = le16(fmt);
      info.encoding = info.format;
      info.channels = le16(fmt + 2);
      info.sampleRate = static_cast<int>(le32(fmt + 4));
      info.byteRate = le32(fmt + 8);
      info.blockAlign = le16(fmt + 12);
      info.bitsPerSample = le16(fmt + 14);
      // An extensible header names its real encoding in the first two bytes of a sub-format GUID.
      unsigned char ext[2];
      if (info.format == 0xFFFE && size >= 40 && in.seekg(static_cast<std::streamoff>(body + 24)) &&
          in.read(reinterpret_cast<char*>(ext), 2))
        info.encoding = le16(ext);
      haveFmt = true;
    } else if (id == "data") {
      // Writers that stream sometimes leave the size unset or too large; trust the file's end.
      uint64_t available = fileSize > body ? fileSize - body : 0;
      info.dataOffset = body;
      info.dataBytes = size < available ? size : available;
      haveData = true;
    }
    pos = body + size + (size & 1);  // chunks are padded to an even length
  }
  if (!haveFmt) {
    err = "it has no fmt chunk";
    return false;
  }
  if (!haveData) {
    err = "it has no data chunk";
    return false;
  }
  if (info.channels <= 0 || info.sampleRate <= 0) {
    err = "its header gives " + std::to_string(info.channels) + " channel(s) at " +
          std::to_string(info.sampleRate) + " Hz";
    return false;
  }
  if (info.byteRate == 0) {
    // Some encoders leave the byte rate empty; derive it from the frame layout.
    info.byteRate = static_cast<uint32_t>(info.sampleRate) * static_cast<uint32_t>(info.channels) *
                    static_cast<uint32_t>((info.bitsPerSample + 7) / 8);
    if (info.byteRate == 0) {
      err = "its header gives no byte rate and no sample size";
      return false;
    }
  }
  if (info.blockAlign <= 0) info.blockAlign = info.channels * ((info.bitsPerSample + 7) / 8);
  info.seconds = static_cast<double>(info.dataBytes) / info.byteRate;
  return true;
}

}  // namespace engine
