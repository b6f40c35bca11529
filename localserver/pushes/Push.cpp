#include "localserver/pushes/Push.h"

#include "localserver/state/RoleStore.h"

namespace localserver {

namespace {

std::map<MessageId, PushWriter>& writers()
{
    static std::map<MessageId, PushWriter> all;
    return all;
}

}

const Role* PushContext::other(int64_t playerId) const
{
    if (playerId == 0 || !store_)
        return nullptr;
    if (playerId == role.playerId)
        return &role;
    auto found = others_.find(playerId);
    if (found == others_.end())
        found = others_.emplace(playerId, store_->load(playerId)).first;
    return found->second ? &*found->second : nullptr;
}

Push::Register::Register(MessageId id, PushWriter writer)
{
    writers()[id] = std::move(writer);
}

std::optional<std::string> Push::write(MessageId id, const PushContext& context)
{
    const auto found = writers().find(id);
    if (found == writers().end())
        return std::nullopt;
    ZByteBuffer body(4096);
    if (!found->second(context, body))
        return std::nullopt;
    return body.toData();
}

bool Push::known(MessageId id)
{
    return writers().contains(id);
}

namespace push {

size_t writeShortCount(ZByteBuffer& body, size_t size)
{
    const size_t count = std::min(size, kMaxShortCount);
    body.writeShort(static_cast<int16_t>(count));
    return count;
}

size_t writeIntCount(ZByteBuffer& body, size_t size)
{
    const size_t count = std::min<size_t>(size, INT32_MAX);
    body.writeInt(static_cast<int32_t>(count));
    return count;
}

void keepRoom(ZByteBuffer& body)
{
    constexpr int kRoom = 1024;
    if (body.capacity - body.writePos <= kRoom)
        body.ensureCapacity(body.writePos + kRoom);
}

void writeHeroRecord(ZByteBuffer& body, const Hero& hero)
{
    keepRoom(body);
    body.writeLong(hero.id);
    body.writeInt(hero.code);
    body.writeShort(static_cast<int16_t>(hero.level));
    body.writeLong(hero.energy);
    for (const auto value : hero.values)
        body.writeShort(static_cast<int16_t>(value));
}

std::vector<Team> padded(const std::vector<Team>& teams, size_t rows)
{
    auto result = teams;
    if (result.size() < rows)
        result.resize(rows);
    return result;
}

const Hero* leaderOf(const Role& role)
{
    if (!role.formations.empty()) {
        const auto& places = role.formations.front().heroes;
        for (const int64_t id : {places[1], places[0], places[2]})
            if (const Hero* hero = role.hero(id))
                return hero;
    }
    return role.heroes.empty() ? nullptr : &role.heroes.front();
}

std::array<const Hero*, 3> arenaHeroesOf(const Role& role)
{
    std::array<const Hero*, 3> heroes{};
    const auto pick = [&](const Team& team) {
        for (size_t k = 0; k < 3; ++k)
            heroes[k] = role.hero(team.heroes[k]);
    };
    if (!role.arena.teams.empty())
        pick(role.arena.teams.front());
    if (heroes == std::array<const Hero*, 3>{} && !role.formations.empty())
        pick(role.formations.front());
    return heroes;
}

}

}
