/*
 * Checks the walk order of ZBucketMap: buckets in ascending order and, inside one bucket, the key
 * stored last first. The order is read through keys() after a value change, an erase and a growth.
 */
#include "ZData/state/ZBucketMap.h"

#include <gtest/gtest.h>

namespace {

using Keys = std::vector<int64_t>;

TEST(BucketMap, SmallKeysWalkInAscendingOrderAndABucketNewestFirst)
{
    ZBucketMap<int64_t, int> map;
    // 194 leaves 1 modulo 193, so it falls into the bucket of key 1.
    for (int64_t key : {5, 1, 194, 3})
        map.set(key, static_cast<int>(key));
    EXPECT_EQ(map.keys(), (Keys{194, 1, 3, 5})) << "1 and 194 share a bucket; 194 came last";
    map.set(194, 10);
    EXPECT_EQ(map.keys(), (Keys{194, 1, 3, 5})) << "a new value keeps the key's place";
    map.erase(1);
    map.set(1, 11);
    EXPECT_EQ(map.keys(), (Keys{1, 194, 3, 5})) << "stored again, it is the newest";
    EXPECT_EQ(*map.find(1), 11);
    EXPECT_EQ(map.find(2), nullptr);
    EXPECT_EQ(map.keys(), map.transformed([](int v) { return v * 2; }).keys());
}

TEST(BucketMap, GrowingKeepsEveryBucketNewestFirstAndEmptyingKeepsTheBuckets)
{
    ZBucketMap<int64_t, int> map;
    for (int64_t key = 0; key < 194; ++key)
        map.set(key, 0);
    // 394 and 783 both leave 5 modulo 389, so after the growth they share key 5's bucket, which is
    // walked 783, 394, 5.
    map.set(389 + 5, 0);
    map.set(5 + 389 * 2, 0);
    ASSERT_EQ(map.bucketCount(), 389u);
    const auto keys = map.keys();
    const auto at = std::find(keys.begin(), keys.end(), 5);
    ASSERT_LE(std::distance(at, keys.end()), static_cast<long>(keys.size()));
    EXPECT_EQ(*(at - 2), 5 + 389 * 2);
    EXPECT_EQ(*(at - 1), 389 + 5);
    map.clear();
    EXPECT_EQ(map.bucketCount(), 389u);
    EXPECT_TRUE(map.empty());
}

}
