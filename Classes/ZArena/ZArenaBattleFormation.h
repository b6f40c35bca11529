// The arena formation screen: the player's arena teams face an opponent before a challenge. Against the matched
// opponent (enemy id -1) the player may refresh the opponent and challenges with 4.7; against the attacker of a
// defence record (any other id) refreshing is off and the challenge is a revenge, 4.9.
#pragma once

#include "ZData/records/ZArenaRecords.h"
#include "engine/scene/Node.h"

#include <cstdint>
#include <vector>

class ZButton;
class ZByteBuffer;

namespace engine {
class Label;
}

class ZArenaBattelFormationContainer : public engine::Node {
public:
    static ZArenaBattelFormationContainer* create(int64_t enemyId);
    ~ZArenaBattelFormationContainer() override;

    void refreshOwnIfo();
    void refreshEnemyIfo();
    void refreshRefreshTimes();

    void challengeCallBack(engine::Node* sender);
    void adjustCallBack(engine::Node* sender);
    void refreshCallBack(engine::Node* sender);
    void buttonCallBack(engine::Node* sender);
    void headTickMyCallBack(engine::Node* sender);
    void headTickEnergyCallBack(engine::Node* sender);

    void battleStartMsgFunc(ZByteBuffer* reply);
    void refreshServerMsgFunc(ZByteBuffer* reply);
    void revengeMsgFunc(ZByteBuffer* reply);
    /// The receivers registered with the network manager: each calls the member of the same name on its target.
    static void S_battleStartMsgFunc(engine::Object* target, ZByteBuffer* reply);
    static void S_refreshServerMsgFunc(engine::Object* target, ZByteBuffer* reply);
    static void S_revengeMsgFunc(engine::Object* target, ZByteBuffer* reply);

    bool revengeMode() const;
    bool quickFlag() const { return isAdjust_; }
    /// The request of a challenge with the given practice flag; null when there is no opponent to fight.
    std::unique_ptr<ZByteBuffer> challengeRequest(bool practice) const;

private:
    void init(int64_t enemyId);
    void sendChallenge(bool practice);
    void startFromReply(ZByteBuffer* reply, int battleType, bool replay);
    void openTeam(int state);

    int64_t enemyId_ = -1;
    bool isAdjust_ = false;
    int freeRefreshes_ = 0;
    int refreshPrice_ = 0;
    engine::Node* freeText_ = nullptr;
    engine::Node* diamond_ = nullptr;
    engine::Label* refreshCount_ = nullptr;
    std::vector<engine::Ref<engine::Node>> enemyNodes_;
};

class ZArenaBattelFormation : public engine::Node {
public:
    static constexpr int64_t kMatchedOpponent = -1;

    static ZArenaBattelFormation* create(int64_t enemyId);

    void backButtonCallFunc(engine::Node* sender);
    void buttonReturnCallBack(engine::Node* sender);

    ZArenaBattelFormationContainer* container() const { return container_; }

private:
    void init(int64_t enemyId);

    int64_t enemyId_ = kMatchedOpponent;
    ZArenaBattelFormationContainer* container_ = nullptr;
};
