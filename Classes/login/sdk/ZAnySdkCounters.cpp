// The statistics counters that screens feed with spends and gains. They reach the analytics plug-in only while both
// the framework switch and the analytics switch are on.
#include "login/sdk/ZAnySdkManager.h"

#include "ZData/state/ZPlayerManager.h"
#include "engine/core/Log.h"
#include "login/account/ZAccountManager.h"
#include "login/sdk/ZAnalytics.h"

namespace {

/// Logs the counter's start and end around its work.
class CounterLog {
public:
    explicit CounterLog(const char* name) : name_(name) { engine::log("ZAnySdkManager::{} ======= start", name_); }
    ~CounterLog() { engine::log("ZAnySdkManager::{} ======= end", name_); }
    CounterLog(const CounterLog&) = delete;
    CounterLog& operator=(const CounterLog&) = delete;

private:
    const char* name_;
};

ZAnalytics& analytics()
{
    return *ZAnalytics::getInstance();
}

platform::Record useRecord(const char* id, const char* type, int32_t count, const std::string& reason)
{
    return {{"Item_Id", id},
            {"Item_Type", type},
            {"Item_Count", std::to_string(count)},
            {"Item_Price", "1"},
            {"Use_Reason", reason}};
}

platform::Record gainRecord(const char* id, const char* type, int32_t count, const std::string& reason)
{
    return {{"Item_Id", id}, {"Item_Type", type}, {"Item_Count", std::to_string(count)}, {"Use_Reason", reason}};
}

}

void ZAnySdkManager::energySub(int32_t count, const std::string& reason)
{
    if (!counting())
        return;
    const CounterLog log("energySub");
    analytics().onUse(useRecord("003 ", "能量 ", count, reason));
}

void ZAnySdkManager::gameMoneySub(int32_t count, const std::string& reason)
{
    if (!counting())
        return;
    const CounterLog log("gameMoneySub");
    analytics().onUse(useRecord("002 ", "游戏币 ", count, reason));
}

void ZAnySdkManager::diamondSub(const std::string& itemCode, int32_t count, int32_t price, const std::string& reason)
{
    if (!counting())
        return;
    const CounterLog log("diamondSub");
    analytics().onPurchase({{"Item_Id", itemCode},
                            {"Item_Type", "游戏币消耗 "},
                            {"Item_Count", std::to_string(count)},
                            {"Virtual_Currency", std::to_string(price)},
                            {"Currency_Type", getChannelId()}});
    auto use = useRecord("", "游戏币消耗 ", count, reason);
    use["Item_Id"] = itemCode;
    analytics().onUse(use);
}

void ZAnySdkManager::freeGiftDiamond(int32_t count, const std::string& reason)
{
    if (!counting())
        return;
    const CounterLog log("freeGiftDiamond");
    analytics().onReward(gainRecord("001 ", "钻石 ", count, reason));
}

void ZAnySdkManager::energyAdd(int32_t count, const std::string& reason)
{
    if (!counting())
        return;
    const CounterLog log("energyAdd");
    // The gain record is made and not sent: no analytics event fits it.
    static_cast<void>(gainRecord("003 ", "能量 ", count, reason));
}

void ZAnySdkManager::gameMoneyAdd(int32_t count, const std::string& reason)
{
    if (!counting())
        return;
    const CounterLog log("gameMoneyAdd");
    static_cast<void>(gainRecord("002 ", "游戏币 ", count, reason));
}

void ZAnySdkManager::fbPointAttackSuccess(int32_t point)
{
    if (!counting())
        return;
    const CounterLog log("fbPointAttackSuccess");
    analytics().startTask({{"Task_Id", std::to_string(point)}, {"Task_Type", "1"}});
    analytics().finishTask({{"Task_Id", std::to_string(point)}});
}

void ZAnySdkManager::fbPointAttackFail(int32_t point)
{
    if (!counting())
        return;
    const CounterLog log("fbPointAttackFail");
    analytics().startTask({{"Task_Id", std::to_string(point)}, {"Task_Type", "1"}});
    analytics().failTask({{"Task_Id", std::to_string(point)}, {"Fail_Reason", "powerLower"}});
}

void ZAnySdkManager::setNewGuideStep(int32_t step)
{
    if (!counting())
        return;
    const CounterLog log("setNewGuideStep");
    analytics().startTask({{"Task_Id", std::to_string(step)}, {"Task_Type", "0"}});
    analytics().finishTask({{"Task_Id", std::to_string(step)}});
}

void ZAnySdkManager::sendAccountRecord(const char* counter)
{
    if (!counting())
        return;
    const CounterLog log(counter);
    const auto& self = *ZPlayerManager::instance()->player;
    const auto& recent = ZAccountManager::instance()->recentServers;
    analytics().setAccount({{"Account_Id", std::to_string(self.playerId)},
                            {"Account_Type", accountType},
                            {"Account_Name", self.name},
                            {"Account_Level", std::to_string(self.level)},
                            {"Server_Id", recent.empty() ? std::string("0") : std::to_string(recent.front().id)},
                            {"Account_Gender", "0"},
                            {"Account_Age", "0"},
                            {"Account_Operate", "0"}});
}

void ZAnySdkManager::countUserLev()
{
    sendAccountRecord("countUserLev");
}

void ZAnySdkManager::countUserInfo()
{
    sendAccountRecord("countUserInfo");
}

void ZAnySdkManager::setHeroNum(int32_t number)
{
    if (!counting())
        return;
    const CounterLog log("setHeroNum");
    analytics().logEvent(std::to_string(number), {{"describe", "fbPointStar"}});
}
