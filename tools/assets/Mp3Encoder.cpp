/*
 * Converts mono float samples to 16 bits and runs them through one LAME encoder. The settings must
 * be in place before lame_init_params; then the samples are encoded and the encoder is flushed,
 * and the two outputs are joined in that order.
 */
#include "tools/assets/Mp3Encoder.h"

#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace assets {
namespace {

struct LameDeleter {
  void operator()(lame_global_flags* flags) const { lame_close(flags); }
};

}  // namespace

std::vector<unsigned char> encodeMp3(const Pcm& pcm, int kilobitsPerSecond) {
  if (pcm.samples.empty()) throw std::invalid_argument("cannot encode an empty sound");
  std::unique_ptr<lame_global_flags, LameDeleter> lame(lame_init());
  if (!lame) throw std::runtime_error("LAME is not available");
  lame_set_in_samplerate(lame.get(), pcm.sampleRate);
  lame_set_out_samplerate(lame.get(), pcm.sampleRate);
  lame_set_num_channels(lame.get(), 1);
  lame_set_mode(lame.get(), MONO);
  lame_set_brate(lame.get(), kilobitsPerSecond);
  lame_set_quality(lame.get(), 5);
  lame_set_bWriteVbrTag(lame.get(), 0);
  lame_set_write_id3tag_automatic(lame.get(), 0);
  if (lame_init_params(lame.get()) < 0) throw std::runtime_error("LAME rejected the settings");

  std::vector<short> pcm16(pcm.samples.size());
  std::transform(pcm.samples.begin(), pcm.samples.end(), pcm16.begin(), [](float s) {
    // Clamping first keeps the product within a short: 1.5 is cut to 1.0 and gives 32767, while
    // -1.0 gives -32767.
    return static_cast<short>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
  });
  // LAME's documented worst case: 1.25 x samples + 7200 bytes.
  std::vector<unsigned char> out(pcm16.size() * 5 / 4 + 7200);
  const int written =
      lame_encode_buffer(lame.get(), pcm16.data(), pcm16.data(), static_cast<int>(pcm16.size()),
                         out.data(), static_cast<int>(out.size()));
  if (written < 0) throw std::runtime_error("MP3 encoding failed");
  // LAME holds samples back until a frame is full. The flush pads and emits them; without it the
  // end of the sound would be lost.
  std::vector<unsigned char> tail(7200);
  const int flushed = lame_encode_flush(lame.get(), tail.data(), static_cast<int>(tail.size()));
  if (flushed < 0) throw std::runtime_error("MP3 encoding failed at the end");
  out.resize(static_cast<std::size_t>(written));
  out.insert(out.end(), tail.begin(), tail.begin() + flushed);
  return out;
}

}  // namespace assets
