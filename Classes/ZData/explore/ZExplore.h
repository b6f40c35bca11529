// The player's resource explorations and friend visits, counted down every frame.
#pragma once

#include "ZData/state/ZBucketMap.h"
#include "ZData/state/ZStateSupport.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

class ZByteBuffer;

class ZExplore {
public:
    enum EState { Open = 1, UnderWay = 2, Finished = 3 };

    /// One resource point of the resource map.
    struct SEResourceInfo {
        int32_t id = 0;
        int32_t kind = 0;
        int32_t state = 0;
        int64_t recommendedPower = 0;
        /// Left, middle (the leader) and right; 0 for an empty place.
        std::array<int64_t, 3> heroIds{};
        /// The team's combat power when the exploration started.
        int64_t startPower = 0;
        /// 1 to 6.
        int32_t successBand = 0;
        /// 2 for an item.
        int16_t rewardKind = 0;
        int32_t rewardItemCode = 0;
        /// 0 when the amount is not known yet.
        int32_t rewardAmount = 0;
        /// 2 or more is a success.
        int32_t result = 0;
        int32_t baseDurationSecs = 0;
        int32_t savingPercent = 0;
        /// Milliseconds.
        int64_t totalTime = 0;
        int64_t elapsedTime = 0;

        void initInfo(ZByteBuffer* buf);
    };

    /// One point of the friend-visit map.
    struct SEFriendInfo {
        struct SHero {
            int32_t heroCode = 0;
            int16_t level = 0;
            int16_t grade = 0;
        };
        struct SItem {
            int32_t itemCode = 0;
            int16_t count = 0;
        };

        int32_t id = 0;
        int32_t state = 0;
        int64_t friendId = 0;
        std::string friendName;
        /// The middle one is the leader.
        std::array<SHero, 3> heroes{};
        /// The items the visit asks for.
        std::array<SItem, 3> items{};
        int32_t durationMinutes = 0;
        /// Milliseconds.
        int64_t totalTime = 0;
        int64_t elapsedTime = 0;

        void initInfo(ZByteBuffer* buf);
    };

    /// Exploration badges, the currency of the exploration exchange.
    int64_t badges = 0;
    /// Refreshes done today; the map refuses one when this is not below the player's VIP level.
    int32_t resourceRefreshes = 0;
    int32_t resourceRefreshPrice = 0;
    /// Key of the exploration-map table.
    int32_t resourceMapId = 0;
    int32_t friendRefreshes = 0;
    int32_t friendRefreshPrice = 0;
    int32_t friendMapId = 0;
    ZBucketMap<int32_t, std::unique_ptr<SEResourceInfo>> resources;
    ZBucketMap<int32_t, std::unique_ptr<SEFriendInfo>> friendVisits;

    /// The entries of an id that comes again keep their objects; those of ids that do not are deleted.
    void refreshInfo(ZByteBuffer* buf);
    /// Runs the expeditions under way and tells the server once when any of them has finished.
    void updateExploreTime(float dt);
    /// The countdown alone: whether an expedition finished in this frame.
    bool advanceExploreTime(float dt);
    int getNowExploreResourceNum() const;
    /// The resource records by id, in ascending id; the records stay the model's, and a push may delete them.
    std::map<int32_t, SEResourceInfo*> getResourceMap() const;
    int getNowExploreFriendNum() const;
    void deleteMapInfo();

private:
    zstate::ZFrameMs frameMs_;
};
