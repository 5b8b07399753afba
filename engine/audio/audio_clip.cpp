/*
 * Walks the chunks of a WAV file once, when the clip is made, and keeps only the format and the
 * place of the samples. ReadSamples later cuts them out of a fresh read by that offset and size.
 */
#include "engine/audio/audio_clip.h"

namespace {

constexpr size_t kFileHeader = 12;
constexpr size_t kChunkHeader = 8;
constexpr size_t kFormatSize = 16;
constexpr uint32_t kPcm = 1;
constexpr uint32_t kHighestRate = 384000;

uint32_t LittleEndian(std::string_view bytes) {
  uint32_t value = 0;
  // Runs from the last byte down, so the first ends up lowest: 44 AC 00 00 gives 0xAC44, which is
  // 44100.
  for (size_t i = bytes.size(); i-- > 0;) value = value << 8 | static_cast<uint8_t>(bytes[i]);
  return value;
}

}  // namespace

AudioClip::AudioClip(const AssetFile& file) : _file(file) {
  const std::string content = file.ReadBytes();
  const std::string_view bytes = content;
  if (bytes.size() < kFileHeader || !bytes.starts_with("RIFF")) file.Fail("not a WAV file");

  for (size_t at = kFileHeader; at + kChunkHeader <= bytes.size();) {
    const std::string_view kind = bytes.substr(at, 4);
    const size_t size = LittleEndian(bytes.substr(at + 4, 4));
    // substr clamps to what is left, so a body shorter than its declared size means a truncated
    // file.
    const std::string_view body = bytes.substr(at + kChunkHeader, size);
    if (body.size() < size) file.Fail("the file is cut short");
    if (kind == "fmt " && size >= kFormatSize) {
      const uint32_t rate = LittleEndian(body.substr(4, 4));
      const bool isPlain = LittleEndian(body.substr(0, 2)) == kPcm && LittleEndian(body.substr(14, 2)) == 16;
      _channels = static_cast<int>(LittleEndian(body.substr(2, 2)));
      // A rate of 0 marks a format that is not supported, which the check after the loop then
      // refuses.
      _rate = isPlain && rate <= kHighestRate ? static_cast<int>(rate) : 0;
    } else if (kind == "data") {
      _offset = at + kChunkHeader;
      _size = size;
    }
    // Chunks are padded to an even length: a body of 5 bytes moves on by 8 + 5 + 1 = 14.
    at += kChunkHeader + size + size % 2;
  }
  if (_rate == 0 || _channels < 1 || _channels > 2) file.Fail("expected 16-bit PCM, mono or stereo");
  if (_size == 0) file.Fail("it has no samples");
}
