// The framing of both directions, as bytes.
#include "localserver/net/Frames.h"
#include "tests/localserver/support/Bytes.h"

#include <gtest/gtest.h>

namespace testing_server {
namespace {

using localserver::clientFrame;
using localserver::clientPayloadLength;
using localserver::serverFrame;

TEST(Frames, ServerLengthCountsItselfAndClientLengthDoesNot)
{
    // A server frame of a 3-byte body is 4 + 2 + 2 + 3 = 11 bytes long and says so.
    EXPECT_EQ(toHex(serverFrame({3, 7}, hex("AA BB CC"))), toHex(hex("0B 00 00 00 03 00 07 00 AA BB CC")));
    // The heartbeat as a client sends it: the length leaves its own four bytes out.
    EXPECT_EQ(toHex(clientFrame({1, 0}, hex("06 00 01 00"))), toHex(hex("08 00 00 00 01 00 00 00 06 00 01 00")));
    // Negative modules and commands keep their 16-bit patterns.
    EXPECT_EQ(toHex(serverFrame({-1, -2}, "")), toHex(hex("08 00 00 00 FF FF FE FF")));
}

TEST(Frames, ClientLengthsThatCannotBeAFrameAreRefused)
{
    struct Case {
        const char* bytes;
        std::optional<int32_t> length;
    };
    const Case cases[] = {
        {"04 00 00 00", 4},            // module and command, no body
        {"0A 00 00 00", 10},           //
        {"03 00 00 00", std::nullopt}, // shorter than module and command
        {"00 00 00 00", std::nullopt}, //
        {"FF FF FF FF", std::nullopt}, // negative
        {"00 00 10 00", 1 << 20},      // the largest accepted
        {"01 00 10 00", std::nullopt}, // one more
    };
    for (const auto& c : cases)
        EXPECT_EQ(clientPayloadLength(hex(c.bytes)), c.length) << c.bytes;
}

}
}
