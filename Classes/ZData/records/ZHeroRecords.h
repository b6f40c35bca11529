// A hero as the server describes it: in the hero list push, in arena opponents' teams and in endless-trial enemies.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

class ZByteBuffer;

struct SPHeroInfo {
    /// The order of `values` on the wire. Each pair of equipment and skill values comes strengthen count first.
    enum EValue {
        Grade = 0,
        Star = 1,
        FirstEquip = 2,  // four pieces of (strengthen count, level)
        FirstSkill = 10, // leader, anger and passive skill: (strengthen count, level)
        ValueCount = 16,
    };

    int64_t heroId = 0;
    int32_t heroCode = 0;
    int16_t level = 0;
    int64_t energy = 0;
    std::array<int16_t, ValueCount> values{};

    void initHeroInfo(ZByteBuffer* buf);
    /// From an endless-trial text: hero code, level and the sixteen values; id and energy 0. An empty list changes
    /// nothing, and numbers missing from a short list are 0.
    void initHeroInfoForWuJinTiaoZhan(const std::vector<int32_t>& v);

    int grade() const { return values[Grade]; }
    int star() const { return values[Star]; }
    /// The fourteen values in the order a hero is rebuilt from: each skill then each piece as (level, strengthen).
    std::array<int, 14> levelFirstValues() const;
};
