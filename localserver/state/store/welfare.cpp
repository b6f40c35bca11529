// The welfare centre: eight pages, each with its entries.
#include "localserver/state/store/Sections.h"

namespace localserver {

namespace {

// Stores the welfare centre in two tables that belong to one section: the pages, and the entries
// of all pages with the page's place as the kind. A load reads the pages first and then hangs the
// entries on them, and a save writes both tables in the same order. The section supplies its own
// load and save because the entries are nested inside the pages.
const ListTable<WelfareBlock> kBlocks{"welfare_pages",
                                      {column("page_id", &WelfareBlock::pageId), column("open", &WelfareBlock::open),
                                       column("hot", &WelfareBlock::hot), column("value1", &WelfareBlock::value1),
                                       column("value2", &WelfareBlock::value2),
                                       column("end_ms", &WelfareBlock::endMs)}};
// The page's place (0..7) is the kind.
const ListTable<WelfareEntry> kEntries{
    "welfare_entries",
    {column("entry_id", &WelfareEntry::id), column("value1", &WelfareEntry::value1),
     column("value2", &WelfareEntry::value2), column("value3", &WelfareEntry::value3),
     column("value4", &WelfareEntry::value4), column("text1", &WelfareEntry::text1),
     column("text2", &WelfareEntry::text2), column("rewards", &WelfareEntry::rewards)}};

void load(Database& db, Role& role)
{
    // The loop below stops at the shorter of the two lists. With three stored pages, places 0 to 2
    // are replaced and 3 to 7 keep their defaults; stored pages beyond the role's own are ignored.
    auto blocks = kBlocks.load(db, role.playerId);
    // A role without stored pages keeps the default ones, all closed.
    for (size_t k = 0; k < blocks.size() && k < role.welfare.blocks.size(); ++k)
        role.welfare.blocks[k] = std::move(blocks[k]);
    // This has to follow the loop above, since moving a stored page into place replaces the whole
    // block, its entries included. It covers every place, so a page that kept its default values
    // also gets its entries from the table.
    for (size_t k = 0; k < role.welfare.blocks.size(); ++k)
        role.welfare.blocks[k].entries = kEntries.load(db, role.playerId, static_cast<int64_t>(k));
}

// Writes each page's entries under the place that load will use to find them. The place counts
// here, not pageId, so moving a page within the blocks moves its entries to another kind.
void save(Database& db, const Role& role)
{
    const auto& blocks = role.welfare.blocks;
    // The pages are copied into a vector for the table's save. The entries inside them have no
    // column in kBlocks, which is why the loop below saves them separately.
    kBlocks.save(db, role.playerId, std::vector<WelfareBlock>(blocks.begin(), blocks.end()));
    for (size_t k = 0; k < blocks.size(); ++k)
        kEntries.save(db, role.playerId, blocks[k].entries, static_cast<int64_t>(k));
}

// The two schemas are joined so that this one section sets up both tables. The comparison takes
// the welfare value as a whole, and save rewrites pages and entries together.
const RoleSection kWelfare{kBlocks.schema() + kEntries.schema(), load, save,
                           [](const Role& a, const Role& b) { return a.welfare == b.welfare; }};

}

}
