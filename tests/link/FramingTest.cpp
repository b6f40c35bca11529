/*
 * Checks the byte layout of messages in both directions and how the incoming stream is cut back
 * into frames. Some cases run over a real connection to the fixture's server, comparing the bytes
 * it receives or sending it raw frames to pass on to a recorder. Others feed a ZSocket by hand and
 * collect what its callback delivers, which makes the read boundaries exact. The last group sends
 * impossible lengths and expects the connection to close with nothing queued.
 */
#include "LinkFixture.h"

#include <mutex>

using namespace linktest;

namespace {

constexpr int32_t kPushId = (3 << 16) + 2;

// Client frames count the bytes after the length; server frames count the length too.
TEST_F(LinkTest, RequestsGoOutWithTheLengthOfWhatFollows)
{
    ASSERT_TRUE(connectAndWaitUp());
    auto msg = ZNetMsg{6, 33}.request();
    msg->writeData("0123456789", 10);
    net().sendMsg(std::move(msg));
    // Four length bytes, two each for module and command, and ten of body make 18 on the wire; the
    // length says 14 because it leaves itself out.
    EXPECT_EQ(server.receive(18), bytes({14, 0, 0, 0, 6, 0, 33, 0}) + "0123456789");

    net().sendHeartbeat();
    EXPECT_EQ(server.receive(12), bytes({8, 0, 0, 0, 1, 0, 0, 0, 6, 0, 1, 0}));
}

TEST_F(LinkTest, TheGameLoginCarriesAccountZoneTokensAndVersion)
{
    // Each value shows one encoding rule: the account id has eight different bytes, so a wrong
    // byte order shows; the zone is negative; one token is empty; and the last is a single
    // character of two UTF-8 bytes, whose length prefix must be 2, not 1.
    ZGameLogin login{0x0102030405060708, -2, {"ab", "", "\xC3\xA9"}, {1, 0, 3}};
    ASSERT_TRUE(connectAndWaitUp());
    net().sendMsg(login.request());
    const auto expected = bytes({32, 0, 0,   0,   2, 0, 1, 0,                         // length, module 2, command 1
                                 8,  7, 6,   5,   4, 3, 2, 1, 0xFE, 0xFF, 0xFF, 0xFF, // account id, zone -2
                                 2,  0, 'a', 'b', 0, 0, 2, 0, 0xC3, 0xA9,             // the three tokens
                                 1,  0, 0,   0,   3, 0});                             // version 1.0.3
    EXPECT_EQ(server.receive(expected.size()), expected);
}

TEST_F(LinkTest, ServerFramesReachTheirHandlerWithTheReadPositionAtTheBody)
{
    const auto recorder = engine::makeRef<Recorder>();
    recorder->listen(kPushId);
    recorder->listen(ZNetMsg{-1, -2}.id());
    ASSERT_TRUE(connectAndWaitUp());
    // Both frames go out in one send, so the client may have to split them from a single read. The
    // second has module -1 and command -2, with 8 as its whole length.
    server.send(bytes({10, 0, 0, 0, 3, 0, 2, 0, 42, 0}) + bytes({8, 0, 0, 0, 0xFF, 0xFF, 0xFE, 0xFF}));
    ASSERT_TRUE(stepUntil([&] { return recorder->heard.size() == 2; }));
    EXPECT_EQ(recorder->heard[0].body, bytes({42, 0}));
    // Module and command are signed, and a frame of the header alone has an empty body.
    EXPECT_EQ(recorder->heard[1].id, -65536 - 2);
    EXPECT_EQ(recorder->heard[1].body, "");
}

// Feeds the reassembly directly, so that each read is cut exactly where the case says.
struct Split {
    const char* name;
    std::vector<size_t> cuts; ///< Sizes of the reads; the last read takes the rest.
};

class Reassembly : public ::testing::TestWithParam<Split> {};

TEST_P(Reassembly, FramesComeOutWholeAndInOrderWhereverTheReadsAreCut)
{
    // Three frames of 10, 8 and 13 bytes, 31 in all; the second has no body.
    const std::string stream = bytes({10, 0, 0, 0, 3, 0, 2, 0, 1, 0}) + bytes({8, 0, 0, 0, 3, 0, 3, 0}) +
                               bytes({13, 0, 0, 0, 9, 0, 1, 0, 'm', 'a', 'i', 'l', '!'});
    std::mutex mutex;
    std::vector<std::string> frames;
    {
        // The callback appends to frames by reference, so frames and the mutex are declared
        // outside the block and outlive the socket.
        ZSocket socket(mutex, [&](std::unique_ptr<ZByteBuffer> frame) { frames.emplace_back(frame->bytes()); });
        size_t at = 0;
        for (const size_t cut : GetParam().cuts) {
            socket.addRecvData(stream.data() + at, static_cast<int>(cut));
            at += cut;
        }
        // With no cuts this one call delivers the whole stream.
        socket.addRecvData(stream.data() + at, static_cast<int>(stream.size() - at));
    }
    EXPECT_EQ(frames, (std::vector<std::string>{stream.substr(0, 10), stream.substr(10, 8), stream.substr(18)}));
}

std::vector<Split> splits()
{
    // A cut at 12 ends the first read two bytes into the second frame's length, as the first frame
    // takes 10. The zeros stand for reads that bring nothing and must not disturb a frame half
    // received.
    std::vector<Split> cases{
        {"AllInOneRead", {}},    {"LengthSplitOneAndThree", {1, 3}},  {"LengthSplitAcrossFrames", {12}},
        {"HeaderThenBody", {8}}, {"EmptyReadsBetween", {0, 5, 0, 5}},
    };
    Split everyByte{"ByteByByte", {}};
    // Thirty reads of one byte leave the 31st to the final call.
    everyByte.cuts.assign(30, 1);
    cases.push_back(everyByte);
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Reads, Reassembly, ::testing::ValuesIn(splits()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LargeFrames, ArriveWholeFromSmallReads)
{
    std::string stream = bytes({0, 0, 0, 0, 3, 0, 2, 0});
    stream.resize(300'000, 'x');
    // The length is written once the full size is known, lowest byte first: 300000 is 0x0493E0,
    // giving E0, 93, 04. The fourth byte stays 0.
    stream[0] = static_cast<char>(stream.size() & 0xFF);
    stream[1] = static_cast<char>(stream.size() >> 8 & 0xFF);
    stream[2] = static_cast<char>(stream.size() >> 16);
    std::mutex mutex;
    std::vector<std::string> frames;
    {
        ZSocket socket(mutex, [&](std::unique_ptr<ZByteBuffer> frame) { frames.emplace_back(frame->bytes()); });
        for (size_t at = 0; at < stream.size(); at += ZSocket::kReadChunk)
            socket.addRecvData(stream.data() + at,
                               static_cast<int>(std::min<size_t>(ZSocket::kReadChunk, stream.size() - at)));
    }
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0], stream);
}

// A frame shorter than its own length field, or longer than any the server sends, ends the connection.
struct BadLength {
    const char* name;
    std::string header;
};

// LinkTest is already a test fixture, so the parameter comes through WithParamInterface;
// TestWithParam would bring in a second Test base.
class MalformedLength : public LinkTest, public ::testing::WithParamInterface<BadLength> {};

TEST_P(MalformedLength, ClosesTheConnectionAndQueuesNothing)
{
    const auto recorder = engine::makeRef<Recorder>();
    recorder->listen(kPushId);
    ASSERT_TRUE(connectAndWaitUp());
    // A well-formed frame for the listening handler follows the bad header. If the link skipped
    // the header and read on, the recorder could hear it.
    server.send(GetParam().header + bytes({10, 0, 0, 0, 3, 0, 2, 0, 1, 0}));
    EXPECT_TRUE(server.waitForClientClose());
    // Frames run only after the close has been seen, giving anything wrongly queued a chance to
    // reach the recorder.
    step(3);
    EXPECT_TRUE(recorder->heard.empty());
    EXPECT_EQ(net().queuedMsgCount(), 0u);
}

// A length of 3 cannot even cover its own four bytes, four FF bytes read as -1 when signed, and 1,
// 0, 16, 0 is 16 * 65536 + 1 = 1048577.
INSTANTIATE_TEST_SUITE_P(Lengths, MalformedLength,
                         ::testing::Values(BadLength{"ShorterThanItsLengthField", bytes({3, 0, 0, 0, 3, 0, 2, 0})},
                                           BadLength{"Negative", bytes({0xFF, 0xFF, 0xFF, 0xFF})},
                                           BadLength{"OverTheLimit", bytes({1, 0, 16, 0, 3, 0, 2, 0})}),
                         [](const auto& info) { return std::string(info.param.name); });

}
