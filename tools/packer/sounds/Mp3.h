// Encodes mono samples as MP3 with the LAME encoder.
#pragma once

#include <string>
#include <vector>

namespace packer {

/// `samples` are -1..1 at kSampleRate. Throws std::runtime_error when the encoder fails.
std::string encodeMp3(const std::vector<float>& samples, int kbps = 96);

}
