/*
 * Checks how the link hands queued messages to handlers: one message per stepped frame, matched by
 * the id made of module and command. The cases build their messages by hand and put them straight
 * into the receive queue, so nothing has to travel over a socket and each case fixes what is
 * waiting when a frame runs. Recorders and small lambdas then show who was called, in what order
 * and with which bytes left to read.
 */
#include "LinkFixture.h"

using namespace linktest;

namespace {

// The module sits above the low 16 bits and the command is added below it, so module 3, command 2
// gives 196610.
constexpr int32_t kFirst = (3 << 16) + 2;
constexpr int32_t kSecond = (3 << 16) + 6;

std::unique_ptr<ZByteBuffer> frame(int16_t module, int16_t command, std::string_view body = "")
{
    auto msg = std::make_unique<ZByteBuffer>();
    // The length counts the eight header bytes as well: four for itself, two each for module and
    // command. A body of "a" gives 9.
    msg->writeInt(static_cast<int32_t>(8 + body.size()));
    msg->writeShort(module);
    msg->writeShort(command);
    msg->writeData(body.data(), static_cast<int>(body.size()));
    return msg;
}

class Dispatch : public LinkTest {
protected:
    void queue(int16_t module, int16_t command, std::string_view body = "")
    {
        net().addRecvMsg(frame(module, command, body));
    }
};

TEST_F(Dispatch, OneMessageAFrameInArrivalOrderAlsoWhilePaused)
{
    const auto recorder = engine::makeRef<Recorder>();
    recorder->listen(kFirst);
    recorder->listen(kSecond);
    queue(3, 2, "a");
    queue(9, 9, "nobody listens");
    queue(3, 6, "b");
    queue(3, 2, "c");
    engine::Director::instance().pause();
    std::vector<size_t> heardPerFrame;
    for (int i = 0; i < 5; ++i) {
        step();
        heardPerFrame.push_back(recorder->heard.size());
    }
    // The message for module 9 has no handler but still uses up the second frame, so the count
    // stays at 1; the fifth frame finds the queue empty.
    EXPECT_EQ(heardPerFrame, (std::vector<size_t>{1, 1, 2, 3, 3}));
    ASSERT_EQ(recorder->heard.size(), 3u);
    EXPECT_EQ(recorder->heard[0].body, "a");
    EXPECT_EQ(recorder->heard[1].id, kSecond);
    EXPECT_EQ(recorder->heard[2].body, "c");
}

TEST_F(Dispatch, ALaterHandlerReplacesTheEarlierAndRemovingAnUnknownIdChangesNothing)
{
    const auto first = engine::makeRef<Recorder>();
    const auto second = engine::makeRef<Recorder>();
    first->listen(kFirst);
    second->listen(kFirst);
    net().removeNetMsgFunc(kSecond);
    queue(3, 2);
    step();
    EXPECT_TRUE(first->heard.empty());
    EXPECT_EQ(second->heard.size(), 1u);
}

TEST_F(Dispatch, AHandlerMayRemoveItselfAndAddOthersWhileItRuns)
{
    const auto later = engine::makeRef<Recorder>();
    int calls = 0;
    auto* self = engine::make<engine::Node>();
    net().addNetMsgFunc(kFirst, ZNetManager::Receiver(self, [&](ZByteBuffer* msg) {
                            ++calls;
                            net().removeNetMsgFunc(kFirst);
                            later->listen(kSecond);
                            EXPECT_EQ(msg->readShort(), 7);
                        }));
    queue(3, 2, bytes({7, 0}));
    queue(3, 2, bytes({8, 0}));
    // Queued before kSecond has a handler, and still heard: the handler is looked up when the
    // message's turn comes, not on arrival.
    queue(3, 6);
    step(3);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(net().hasNetMsgFunc(kFirst));
    EXPECT_EQ(later->heard.size(), 1u);
}

TEST_F(Dispatch, AHandlerWhoseTargetHasDiedIsNotCalled)
{
    int calls = 0;
    {
        // This reference ends with the block, so the node is gone while its registration stays
        // behind.
        const auto target = engine::makeRef<engine::Node>();
        net().addNetMsgFunc(kFirst, ZNetManager::Receiver(target.get(), [&] { ++calls; }));
    }
    queue(3, 2);
    step();
    EXPECT_EQ(calls, 0);
}

TEST_F(Dispatch, ReadsPastTheEndOfAShortMessageGiveZeros)
{
    // Neither start value is what a short read gives, so the checks below also prove that the
    // handler ran. The body has two bytes where readInt needs four, and the result is 0, not a
    // partial 5.
    int32_t status = -1;
    std::string text = "unset";
    auto* target = engine::make<engine::Node>();
    net().addNetMsgFunc(kFirst, ZNetManager::Receiver(target, [&](ZByteBuffer* msg) {
                            status = msg->readInt();
                            text = msg->readStringFromServer();
                        }));
    queue(3, 2, bytes({5, 0}));
    step();
    EXPECT_EQ(status, 0);
    EXPECT_EQ(text, "");
}

}
