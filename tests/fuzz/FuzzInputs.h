// What the fuzz targets feed, shared by the libFuzzer programs and by the seeded runs of the ordinary tests.
#pragma once

#include <cstddef>
#include <cstdint>

namespace fuzz {

/// The first byte picks a parser of files and login replies; the rest is the file.
void feedFile(const uint8_t* data, size_t size);
/// The first byte picks a screen to open, the next the registered message handler; the rest is the message body.
/// The first call launches the game and signs in at a local server in this process.
void feedMessage(const uint8_t* data, size_t size);

/// Launches the game and signs in, as the first `feedMessage` would; the fuzz program does it before the first input.
void startMessages();

/// How many parsers `feedFile` picks among.
size_t fileParserCount();

}
