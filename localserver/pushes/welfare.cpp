// The welfare centre: always eight pages, a closed one as its id and a 0.
#include "localserver/pushes/Push.h"

namespace localserver {

namespace {

using namespace push;

// The kind takes 32 bits here, unlike the 16 it gets in the login, sign-in and online rewards, so
// those loops cannot be exchanged with this one.
void writeRewards(ZByteBuffer& b, const Rewards& rewards)
{
    const size_t m = writeIntCount(b, rewards.size());
    for (size_t k = 0; k < m; ++k) {
        keepRoom(b);
        b.writeInt(rewards[k].kind);
        b.writeInt(rewards[k].id);
        b.writeInt(rewards[k].amount);
    }
}

/// Id, received state, required level (or picture, or threshold), rewards.
void writeGiftRows(ZByteBuffer& b, const std::vector<WelfareEntry>& entries)
{
    const size_t n = writeIntCount(b, entries.size());
    for (size_t k = 0; k < n; ++k) {
        keepRoom(b);
        b.writeInt(entries[k].id);
        b.writeInt(entries[k].value1);
        b.writeInt(entries[k].value2);
        writeRewards(b, entries[k].rewards);
    }
}

/// Each entry as `fields` plain numbers: the id and value1.. in order.
void writeNumberRows(ZByteBuffer& b, const std::vector<WelfareEntry>& entries, int fields)
{
    const size_t n = writeIntCount(b, entries.size());
    for (size_t k = 0; k < n; ++k) {
        const auto& e = entries[k];
        // With 4 fields the row is the id and value1 to value3; with 5 it takes in value4 too. The
        // array sets the limit, so a caller must not ask for more than 5.
        const int32_t values[] = {e.id, e.value1, e.value2, e.value3, e.value4};
        keepRoom(b);
        for (int f = 0; f < fields; ++f)
            b.writeInt(values[f]);
    }
}

// The two texts sit between value1 and value2, which is why these rows cannot go through
// writeNumberRows.
void writeDrawRows(ZByteBuffer& b, const std::vector<WelfareEntry>& entries)
{
    const size_t n = writeIntCount(b, entries.size());
    for (size_t k = 0; k < n; ++k) {
        const auto& e = entries[k];
        keepRoom(b);
        b.writeInt(e.id);
        b.writeInt(e.value1);
        b.writeString(e.text1);
        b.writeString(e.text2);
        b.writeInt(e.value2);
    }
}

// Writes what follows an open page's id and flags. The pages differ in which header values come
// before the rows and in the form of the rows, and nothing in the data says which form was used;
// the reader has to choose it by the page.
void writeBody(ZByteBuffer& b, WelfarePage page, const WelfareBlock& block)
{
    switch (page) {
    case WelfarePage::SignIn:
        b.writeInt(block.value1);
        b.writeInt(block.value2);
        writeNumberRows(b, block.entries, 5);
        break;
    case WelfarePage::Gambling:
        b.writeLong(block.endMs);
        b.writeInt(block.value1);
        writeNumberRows(b, block.entries, 4);
        break;
    case WelfarePage::LevelGifts: writeGiftRows(b, block.entries); break;
    case WelfarePage::GrowthFund:
    case WelfarePage::SevenDays:
        b.writeInt(block.value1);
        writeGiftRows(b, block.entries);
        break;
    case WelfarePage::TimeLimited:
        b.writeLong(block.endMs);
        b.writeInt(block.value1);
        writeGiftRows(b, block.entries);
        break;
    case WelfarePage::HeroDraw:
        b.writeLong(block.endMs);
        b.writeInt(block.value1);
        b.writeInt(block.value2);
        writeDrawRows(b, block.entries);
        break;
    // Has no body: this page is complete with its id and two flags.
    case WelfarePage::Permanent: break;
    }
}

// End times go out as absolute epoch ms: the client subtracts its own clock.
bool writeWelfare(const PushContext& c, ZByteBuffer& b)
{
    // No count is sent, so the number of blocks is part of the format and closed pages cannot be
    // skipped.
    const auto& blocks = c.role.welfare.blocks;
    for (size_t k = 0; k < blocks.size(); ++k) {
        const auto& block = blocks[k];
        b.writeInt(block.pageId);
        b.writeInt(block.open ? 1 : 0);
        // A closed page ends after two numbers; an open one goes on with the hot flag and its
        // body.
        if (!block.open)
            continue;
        b.writeInt(block.hot ? 1 : 0);
        // The body is chosen by the block's position, not by the pageId sent above, so the blocks
        // must stand in the order of the WelfarePage values.
        writeBody(b, static_cast<WelfarePage>(k), block);
    }
    return true;
}

const Push::Register kWriter{kWelfare, writeWelfare};

}

}
