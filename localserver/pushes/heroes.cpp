// Formations, items and heroes: whole lists, since the client deletes what a list leaves out.
#include "localserver/pushes/Push.h"

namespace localserver {

namespace {

using namespace push;

// The rows themselves have no length or number in front of them; a formation is known by its place
// in the list alone.
bool writeFormations(const PushContext& c, ZByteBuffer& b)
{
    const auto& role = c.role;
    b.writeShort(static_cast<int16_t>(role.profile.formationHead));
    // The floor at 0 matters because the count is signed: -1 cast straight to size_t would ask
    // padded for an enormous list.
    const auto rows = padded(role.formations, static_cast<size_t>(std::max(0, role.profile.formationCount)));
    const size_t n = writeShortCount(b, rows.size());
    for (size_t k = 0; k < n; ++k) {
        keepRoom(b);
        for (const int64_t id : rows[k].heroes)
            b.writeLong(id);
    }
    return true;
}

bool writeItems(const PushContext& c, ZByteBuffer& b)
{
    const auto& items = c.role.items;
    const size_t n = writeShortCount(b, items.size());
    for (size_t k = 0; k < n; ++k) {
        keepRoom(b);
        b.writeLong(items[k].id);
        b.writeInt(items[k].code);
        b.writeInt(items[k].count);
    }
    return true;
}

bool writeHeroes(const PushContext& c, ZByteBuffer& b)
{
    const auto& heroes = c.role.heroes;
    const size_t n = writeShortCount(b, heroes.size());
    for (size_t k = 0; k < n; ++k)
        writeHeroRecord(b, heroes[k]);
    return true;
}

// The writers have internal linkage and are named nowhere else, so a push goes out only through
// its pairing with an id here.
const Push::Register kWriters[] = {{kFormations, writeFormations}, {kItems, writeItems}, {kHeroes, writeHeroes}};

}

}
