/*
 * Fills a hero either from the server's buffer or from a list of numbers, and hands its values
 * back in another order. Both sources end in the same values array, whose positions EValue
 * defines.
 */
#include "ZData/records/ZHeroRecords.h"

#include "ZData/format/ZByteBuffer.h"
#include "ZData/state/ZStateSupport.h"

void SPHeroInfo::initHeroInfo(ZByteBuffer* buf)
{
    heroId = buf->readLong();
    heroCode = buf->readInt();
    level = buf->readShort();
    energy = buf->readLong();
    for (auto& value : values)
        value = buf->readShort();
}

void SPHeroInfo::initHeroInfoForWuJinTiaoZhan(const std::vector<int32_t>& v)
{
    if (v.empty())
        return;
    heroId = 0;
    heroCode = zstate::entryOr(v, 0, 0);
    level = static_cast<int16_t>(zstate::entryOr(v, 1, 0));
    energy = 0;
    // Positions 0 and 1 hold code and level, so the values start at 2. The list 101, 5, 3 gives
    // code 101, level 5, grade 3 and zeros for the rest.
    for (int i = 0; i < ValueCount; ++i)
        values[i] = static_cast<int16_t>(zstate::entryOr(v, i + 2, 0));
}

std::array<int, 14> SPHeroInfo::levelFirstValues() const
{
    std::array<int, 14> out{};
    // Skills first (leader, anger, passive), then the four pieces, each swapped into (level, strengthen).
    for (int skill = 0; skill < 3; ++skill) {
        // For skill 1, out[2] is values[13], the level, and out[3] is values[12], the strengthen
        // count. Grade and star are left out.
        out[2 * skill] = values[FirstSkill + 2 * skill + 1];
        out[2 * skill + 1] = values[FirstSkill + 2 * skill];
    }
    for (int piece = 0; piece < 4; ++piece) {
        // The pieces follow the six skill numbers: piece 0 puts values[3] into out[6] and
        // values[2] into out[7].
        out[6 + 2 * piece] = values[FirstEquip + 2 * piece + 1];
        out[6 + 2 * piece + 1] = values[FirstEquip + 2 * piece];
    }
    return out;
}
