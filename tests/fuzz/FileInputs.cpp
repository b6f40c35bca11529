// Every parser of files and login replies, fed whatever bytes come.
#include "tests/fuzz/FuzzInputs.h"

#include "ZData/explore/ZFMapManager.h"
#include "ZData/format/ZByteBuffer.h"
#include "ZData/format/ZDataFile.h"
#include "ZData/rows/ZAllTableRows.h"
#include "engine/animation/AnimationData.h"
#include "engine/audio/SoundCheck.h"
#include "engine/file/PropertyList.h"
#include "engine/render/Texture.h"
#include "login/account/ZAccountFile.h"
#include "login/account/ZLoginReplies.h"
#include "login/update/ZResUpdateManager.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {
namespace {

using Parser = std::function<void(std::string_view)>;

// A parser's place in this list is the number that an input's first byte selects. Inserting,
// removing or reordering entries changes which parser a saved input reaches, and a new length
// changes the remainder for larger bytes.
std::vector<Parser> makeParsers()
{
    std::vector<Parser> parsers{
        [](std::string_view bytes) { (void)login::readLoginReply(bytes); },
        [](std::string_view bytes) { (void)login::readRegistrationReply(bytes); },
        [](std::string_view bytes) { (void)login::readPasswordChangeRefusal(bytes); },
        [](std::string_view bytes) { (void)login::readServerList(bytes); },
        [](std::string_view bytes) { (void)login::readAnnouncements(bytes); },
        [](std::string_view bytes) { (void)login::readServerInfoReply(bytes); },
        [](std::string_view bytes) { (void)login::readAccountFile(bytes); },
        [](std::string_view bytes) {
            // A new map for each input, so no entry carries over from one run to the next.
            ZResUpdateManager::FileMap map;
            ZResUpdateManager::parseCrcFile(bytes, map);
        },
        [](std::string_view bytes) { (void)ZFMapManager::parseMap(bytes); },
        [](std::string_view bytes) {
            std::string error;
            (void)engine::parseAnimation(bytes, error);
        },
        [](std::string_view bytes) { (void)engine::parsePropertyList(bytes); },
        [](std::string_view bytes) { (void)engine::audio::whyUnplayable(bytes); },
        [](std::string_view bytes) { (void)engine::decodePicture(bytes, "fuzzed.png"); },
    };
    // A design-data file read as the tables read theirs: the index, then each row that it points at, for every
    // table's row class.
    ZAllTableRows::forEach([&]<class Row>() {
        // The lambda is instantiated once per row class, so each table gets a parser of its own
        // after the fixed ones.
        parsers.push_back([](std::string_view bytes) {
            for (const ZDataFileEntry& entry : readDataFileIndex(bytes).entries) {
                ZByteBuffer buffer(bytes.data(), entry.offset, entry.length);
                Row row;
                row.read(&buffer);
            }
        });
    });
    return parsers;
}

const std::vector<Parser>& parsers()
{
    // Built on the first call and kept, so the order stays the same for the whole run.
    static const std::vector<Parser> all = makeParsers();
    return all;
}

}

size_t fileParserCount()
{
    return parsers().size();
}

void feedFile(const uint8_t* data, size_t size)
{
    // Without a first byte there is nothing to pick by, and size - 1 below would wrap around.
    if (size == 0)
        return;
    // The remainder makes every byte value valid. Byte 7 picks the CRC file parser, the eighth in
    // the list. An input of one byte hands its parser an empty view.
    parsers()[data[0] % parsers().size()]({reinterpret_cast<const char*>(data) + 1, size - 1});
}

}
