// The profile, currencies and counters: the table `roles`, one row per role.
#include "localserver/state/store/Sections.h"

namespace localserver {

namespace {

// Binds members of Profile to named columns of the table roles and makes one section from the
// whole set. Each entry pairs a column name with a member pointer, so the name in the table and
// the name in the code may differ, as stamina_interval_s and staminaIntervalSeconds do. A member
// added to Profile is stored by this table only once it has an entry here. The intervals are in
// seconds while the times beside them are in milliseconds: an interval of 300 in
// stamina_interval_s corresponds to a step of 300000 in stamina_next_ms.
const RowTable<Profile> kRoles{"roles",
                               {
                                   column("zone", &Profile::zone),
                                   column("name", &Profile::name),
                                   column("show_id", &Profile::showId),
                                   column("level", &Profile::level),
                                   column("vip_level", &Profile::vipLevel),
                                   column("exp", &Profile::exp),
                                   column("gold", &Profile::gold),
                                   column("diamonds", &Profile::diamonds),
                                   column("energy", &Profile::energy),
                                   column("soul_stones", &Profile::soulStones),
                                   column("arena_honour", &Profile::arenaHonour),
                                   column("badges", &Profile::badges),
                                   column("space_rift_currency", &Profile::spaceRiftCurrency),
                                   column("exchange_currency2", &Profile::exchangeCurrency2),
                                   column("exchange_currency3", &Profile::exchangeCurrency3),
                                   column("charge_total", &Profile::chargeTotal),
                                   column("charge_gift_step", &Profile::chargeGiftStep),
                                   column("growth_fund_bought", &Profile::growthFundBought),
                                   column("permanent_gift_bought", &Profile::permanentGiftBought),
                                   column("gift_code_open", &Profile::giftCodeOpen),
                                   column("max_friends", &Profile::maxFriends),
                                   column("gifts_to_give", &Profile::giftsToGive),
                                   column("gifts_to_receive", &Profile::giftsToReceive),
                                   column("free_sweeps", &Profile::freeSweeps),
                                   column("sweeps_used", &Profile::sweepsUsed),
                                   column("stamina", &Profile::stamina),
                                   column("stamina_cap", &Profile::staminaCap),
                                   column("stamina_interval_s", &Profile::staminaIntervalSeconds),
                                   column("stamina_next_ms", &Profile::staminaNextMs),
                                   column("equip_points", &Profile::equipPoints),
                                   column("equip_points_cap", &Profile::equipPointsCap),
                                   column("equip_point_interval_s", &Profile::equipPointIntervalSeconds),
                                   column("equip_point_next_ms", &Profile::equipPointNextMs),
                                   column("equip_points_bought", &Profile::equipPointsBought),
                                   column("skill_points", &Profile::skillPoints),
                                   column("skill_points_cap", &Profile::skillPointsCap),
                                   column("skill_points_bought", &Profile::skillPointsBought),
                                   column("formation_count", &Profile::formationCount),
                                   column("formation_head", &Profile::formationHead),
                                   column("elite_dungeon_value", &Profile::eliteDungeonValue),
                                   column("hero_dungeon_value", &Profile::heroDungeonValue),
                                   column("power", &Profile::power),
                                   column("created_ms", &Profile::createdMs),
                                   column("last_online_ms", &Profile::lastOnlineMs),
                                   column("veteran", &Profile::veteran),
                                   column("guide_step", &Profile::guideStep),
                               }};

// The table and an accessor for role.profile are enough here, because no part of the profile is
// split off into a list table in this file. The counter rows of exploration, rewards and shops are
// written out by hand instead: their structs also hold lists with their own sections, which must
// be left out when two roles are compared. A list with a table of its own added to Profile would
// call for the same treatment. The accessor returns a reference, so the section works on the
// role's own profile and not on a copy.
const RoleSection kProfile = rowSection(
    kRoles, [](auto& role) -> auto& { return role.profile; });

}

}
