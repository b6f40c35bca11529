// Tells a whole sound file from one that was cut short or garbled, which the decoders would play in part or as noise.
#pragma once

#include <string_view>

namespace engine::audio {

/// Why the bytes are no whole MP3 or WAV file, or empty when they look whole. Bytes of any other format pass: the
/// mixer judges those itself.
std::string_view whyUnplayable(std::string_view bytes);

}
