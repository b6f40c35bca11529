// Friends, friend requests and the players offered as battle friends.
#include "localserver/state/store/Sections.h"

namespace localserver {

namespace {

// Stores the role's friends, friend requests and two lists of battle friends. The first two have a
// table each, while the battle friends on offer and the fixed ones share a table and are told
// apart by the kind, 0 or 1. In all three tables the other player's id is in the column other_id.
const ListTable<Friend> kFriends{"friends",
                                 {column("other_id", &Friend::playerId), column("gift_waiting", &Friend::giftWaiting),
                                  column("may_give", &Friend::mayGive)}};
const ListTable<FriendRequest> kRequests{"friend_requests",
                                         {column("other_id", &FriendRequest::playerId),
                                          column("requested_ms", &FriendRequest::requestedMs),
                                          column("listed_first", &FriendRequest::listedFirst)}};
// Kind 0: the battle friends on offer now; kind 1: the fixed list.
const ListTable<BattleFriend> kBattleFriends{"battle_friends",
                                             {column("other_id", &BattleFriend::playerId),
                                              column("friend_kind", &BattleFriend::kind),
                                              column("price", &BattleFriend::price)}};

const RoleSection kFriendList = listSection(
    kFriends, [](auto& role) -> auto& { return role.social.friends; });
const RoleSection kRequestList = listSection(
    kRequests, [](auto& role) -> auto& { return role.social.requests; });
// The kind passed here selects the list. It is separate from the column friend_kind, which stores
// the member BattleFriend::kind of each entry, so an entry keeps its own friend_kind whichever
// list it is in.
const RoleSection kBattleFriendList = listSection(
    kBattleFriends, [](auto& role) -> auto& { return role.social.battleFriends; }, 0);
// The 1 has to differ from the 0 above, or the fixed list and the current offer would use the same
// rows.
const RoleSection kFixedBattleFriendList = listSection(
    kBattleFriends, [](auto& role) -> auto& { return role.social.fixedBattleFriends; }, 1);

}

}
