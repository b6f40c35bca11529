#include "localserver/rules/DesignData.h"

#include "ZData/format/ZByteBuffer.h"
#include "ZData/format/ZDataFile.h"

#include <cstdio>
#include <fstream>
#include <iterator>

namespace localserver {

namespace {

/// The rows of one table under their own first column; the first of two rows with one id stays, as on the client.
template <class Row>
std::map<int32_t, Row> readTable(const std::filesystem::path& contentDir, int tableId)
{
    std::map<int32_t, Row> rows;
    const auto file = contentDir / "data" / (std::to_string(tableId) + ".dat");
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "localserver: no table %s; its rules are left out\n", file.string().c_str());
        return rows;
    }
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const ZDataFileIndex index = readDataFileIndex(bytes);
    if (!index.fault.empty())
        std::fprintf(stderr, "localserver: table %s: %s\n", file.string().c_str(), index.fault.c_str());
    for (const auto& entry : index.entries) {
        ZByteBuffer block(bytes.data(), entry.offset, entry.length);
        const int32_t id = block.getInt();
        Row row;
        row.read(&block);
        rows.try_emplace(id, row);
    }
    return rows;
}

}

DesignData DesignData::load(const std::filesystem::path& contentDir)
{
    DesignData design;
    design.levels_ = readTable<ZPlayerTable>(contentDir, static_cast<int>(tableNumber(ZPlayerTable::kTableId)));
    design.vips_ = readTable<ZVipTable>(contentDir, static_cast<int>(tableNumber(ZVipTable::kTableId)));
    return design;
}

std::optional<int32_t> DesignData::staminaCap(int32_t level, int32_t vipLevel) const
{
    const auto row = levels_.find(level);
    if (row == levels_.end())
        return std::nullopt;
    const auto* bonus = vip(vipLevel);
    return row->second.maxStamina + (bonus ? bonus->staminaMaxBonus : 0);
}

std::optional<int32_t> DesignData::formationCount(int32_t level) const
{
    const auto row = levels_.find(level);
    return row != levels_.end() ? std::optional(row->second.formationCount) : std::nullopt;
}

const ZVipTable* DesignData::vip(int32_t vipLevel) const
{
    const auto row = vips_.find(vipLevel + 1);
    return row != vips_.end() ? &row->second : nullptr;
}

void followLevel(Role& role, const DesignData& design)
{
    auto& p = role.profile;
    if (const auto cap = design.staminaCap(p.level, p.vipLevel))
        p.staminaCap = *cap;
    if (const auto count = design.formationCount(p.level))
        p.formationCount = *count;
    if (const auto* vip = design.vip(p.vipLevel)) {
        p.equipPointsCap = vip->strengthenPointMax;
        p.skillPointsCap = vip->skillPointMax;
    }
}

}
