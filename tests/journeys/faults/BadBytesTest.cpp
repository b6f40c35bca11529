// Short seeded runs of what the fuzz programs feed: well-formed seeds of each parser and of each message handler,
// and seeded mutations of them (bytes changed, dropped, repeated, the end cut), under the sanitizers of the build.
#include "tests/fuzz/FuzzInputs.h"

#include "ZData/format/ZDataFile.h"
#include "ZData/net/ZNetManager.h"
#include "login/account/ZAccountFile.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace faults {
namespace {

// Each change works on the result of the one before, so a later one may hit bytes that an earlier
// one inserted. The string is taken by value, which leaves the caller's seed whole for the next
// round.
std::string mutate(std::string bytes, std::mt19937& random)
{
    const int changes = 1 + static_cast<int>(random() % 8);
    for (int i = 0; i < changes; ++i) {
        // An earlier erase or cut may have left nothing, and a remainder by zero is undefined, so
        // the position is then 0. Insert and resize accept that on an empty string; the other
        // cases check first.
        const size_t at = bytes.empty() ? 0 : random() % bytes.size();
        switch (random() % 5) {
        case 0:
            if (!bytes.empty())
                bytes[at] = static_cast<char>(random());
            break;
        case 1:
            if (!bytes.empty())
                bytes.erase(at, 1 + random() % 4);
            break;
        case 2: bytes.insert(at, 1 + random() % 4, static_cast<char>(random())); break;
        // On a non-empty string the position is below the size, so at least the last byte goes:
        // six bytes cut at 2 leave two.
        case 3: bytes.resize(at); break;
        default:
            if (!bytes.empty())
                bytes[at] = static_cast<char>(bytes[at] ^ (1 << (random() % 8)));
        }
    }
    return bytes;
}

/// Well-formed files of each kind that the parsers read, without the byte that picks the parser.
std::vector<std::string> fileSeeds()
{
    ZDataFileWriter table;
    table.addRow(1, ZRowWriter().int32(1).text("first").intList({1, 2, 3}).int64(7).textList({"a", "b"}));
    table.addRow(2, ZRowWriter().int32(2).int32(5).int32(6).text("second").int32(-1));
    login::AccountFileData account;
    account.accounts.push_back({});
    account.recentServerIds = {1, 2};
    // The last two seeds contain zero bytes, so they carry their lengths, 14 and 83. Without its
    // length the shorter one would end at its first zero, after 4 bytes. A change to their bytes
    // must keep the count in step.
    return {
        "0;77;ann;pw;t1xx;t2;t3;1;4&S&1.1.1.1&80&2&^",
        "0;1;1;4&S&1.1.1.1&80&2&^;1;9;0&t&ti&b&0&&0&^",
        "1;1735000000000;0&News&Hello&[0XFFFF0000,red]&9&1-2&0&^",
        "crc.txt:0123456789abcdef:12,a/b.png:fedcba9876543210:3,",
        R"({"armature":[{"name":"a","bone":[{"name":"b","x":1}]}],"animation":[{"name":"a","mov":[]}]})",
        R"(<?xml version="1.0"?><plist><dict><key>frames</key><dict><key>a.png</key><string>{{0,0},{1,1}}</string></dict></dict></plist>)",
        table.write(),
        login::writeAccountFile(account),
        std::string("ID3\x03\x00\x00\x00\x00\x00\x00\xff\xfb\x90\x64", 14),
        // A 3 x 2 RGBA picture whose rows are filtered by their left and their upper neighbours.
        std::string("\x89PNG\r\n\x1a\n\x00\x00\x00\x0dIHDR\x00\x00\x00\x03\x00\x00\x00\x02\x08\x06\x00\x00\x00\x9d"
                    "\x74\x66\x1a\x00\x00\x00\x1aIDAT\x78\xda\x63\x3c\xc1\xc5\xf5\x9f\x95\x95\xb5\x81\x01\x08\x98"
                    "\x18\x99\x98\x59\x60\x18\x00\x36\x76\x02\x8c\x00\x76\xaa\x3a\x00\x00\x00\x00IEND\xae\x42\x60\x82",
                    83),
    };
}

TEST(BadBytes, EveryFileParserTakesSeedsAndTheirMutations)
{
    // One generator serves the whole loop, so each mutation depends on the draws before it: an
    // added seed or round shifts those that follow.
    std::mt19937 random(20260101);
    const auto seeds = fileSeeds();
    for (size_t parser = 0; parser < fuzz::fileParserCount(); ++parser) {
        for (const std::string& seed : seeds) {
            for (int round = 0; round < 40; ++round) {
                // Every seed goes to every parser, also to those of other formats: 10 seeds by 40
                // rounds make 400 inputs each. The parser's index is put in front after the
                // mutation, so no change can redirect the input.
                const std::string file = static_cast<char>(parser) + (round == 0 ? seed : mutate(seed, random));
                fuzz::feedFile(reinterpret_cast<const uint8_t*>(file.data()), file.size());
            }
        }
    }
}

// The text seed's literal is split before "abc" because those letters are hex digits and would
// otherwise join the escape for the length 3.
TEST(BadBytes, EveryRegisteredHandlerTakesMutatedBodiesWithItsScreenOpen)
{
    std::mt19937 random(20260102);
    // Bodies of ints, longs and texts as the server writes them, then mutated.
    const std::vector<std::string> seeds{
        std::string(16, '\0'),
        std::string("\x00\x00\x00\x01\x00\x00\x00\x02\x00\x03"
                    "abc\x00\x00\x00\x00\x00\x00\x00\x05",
                    21),
        std::string("\x00\x00\x00\x03\x00\x00\x00\x01\x00\x00\x00\x02\x00\x00\x00\x03", 16),
        std::string(64, '\xff'),
    };
    size_t handlers = 0;
    for (int screen = 0; screen <= 37; ++screen) {
        for (int input = 0; input < 24; ++input) {
            std::string body = seeds[random() % seeds.size()];
            // Inputs 0, 4 and so on up to 20 keep their seed unchanged, 6 of the 24 for each
            // screen.
            if (input % 4 != 0)
                body = mutate(body, random);
            const std::string bytes = std::string{static_cast<char>(screen), static_cast<char>(random())} + body;
            fuzz::feedMessage(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
            // The largest count seen is kept, since the number registered may differ from one
            // message to the next. The check after the loops keeps the test from passing with
            // hardly any handler there.
            handlers = std::max(handlers, ZNetManager::instance()->netMsgIds().size());
        }
    }
    EXPECT_GT(handlers, 20U) << "the game registered few handlers: the screens did not open";
}

}
}
