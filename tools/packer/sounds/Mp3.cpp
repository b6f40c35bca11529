/*
 * Encodes mono float samples as an MP3 held in memory. The samples become 16-bit integers, go to
 * LAME in a single call, and a final flush adds what the encoder still holds back.
 */
#include "tools/packer/sounds/Mp3.h"

#include "tools/packer/sounds/Synth.h"

#include <lame/lame.h>

#include <stdexcept>

namespace packer {

namespace {

// Lets unique_ptr close the encoder on every way out, the throws included.
struct EncoderRelease {
    void operator()(lame_global_flags* flags) const { lame_close(flags); }
};

}

std::string encodeMp3(const std::vector<float>& samples, int kbps)
{
    std::unique_ptr<lame_global_flags, EncoderRelease> lame(lame_init());
    if (!lame)
        throw std::runtime_error("cannot start the MP3 encoder");
    lame_set_in_samplerate(lame.get(), kSampleRate);
    lame_set_out_samplerate(lame.get(), kSampleRate);
    lame_set_num_channels(lame.get(), 1);
    lame_set_mode(lame.get(), MONO);
    lame_set_brate(lame.get(), kbps);
    lame_set_quality(lame.get(), 2);
    // No tag frames: the files are short effects and loops, and some decoders play an empty tag frame as silence.
    lame_set_bWriteVbrTag(lame.get(), 0);
    lame_set_write_id3tag_automatic(lame.get(), 0);
    // Must come after all the settings above and before the first encode call, as it is what
    // applies them.
    if (lame_init_params(lame.get()) < 0)
        throw std::runtime_error("the MP3 encoder refused its settings");

    // Clamping comes first, so 1.5 becomes 32767 instead of overflowing a short; 0.5 gives
    // 16383.5, rounded to 16384.
    std::vector<short> pcm(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i)
        pcm[i] = static_cast<short>(std::lround(std::clamp(samples[i], -1.0f, 1.0f) * 32767));
    // LAME's own rule for the room that a chunk may need.
    std::vector<unsigned char> buffer(pcm.size() * 5 / 4 + 7200);
    int written = lame_encode_buffer(lame.get(), pcm.data(), pcm.data(), static_cast<int>(pcm.size()), buffer.data(),
                                     static_cast<int>(buffer.size()));
    if (written < 0)
        throw std::runtime_error(fmt::format("the MP3 encoder failed ({})", written));
    // Copied out now because the flush writes over the same buffer, which holds at least 7200
    // bytes even for no samples.
    std::string out(reinterpret_cast<const char*>(buffer.data()), static_cast<std::size_t>(written));
    written = lame_encode_flush(lame.get(), buffer.data(), static_cast<int>(buffer.size()));
    if (written < 0)
        throw std::runtime_error(fmt::format("the MP3 encoder failed to finish ({})", written));
    out.append(reinterpret_cast<const char*>(buffer.data()), static_cast<std::size_t>(written));
    return out;
}

}
