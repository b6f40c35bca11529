// The space rift: two entrances that start a rift battle when the mode is open, the rift formation and the rift's
// exchange shop. `ZSettlementUI` is the result popup after such a battle.
#pragma once

#include "ZUtility/widgets/ZWidgetStyle.h"
#include "engine/scene/Node.h"

#include <memory>

class ZByteBuffer;

class ZShiKongLieHen : public engine::Node {
public:
    static ZShiKongLieHen* createShiKongLieHen();
    ~ZShiKongLieHen() override;

    bool init();

    void leftEnterButtonCallBack(engine::Node* sender);
    void rightEnterButtonCallBack(engine::Node* sender);
    void fromationButtonCallBack(engine::Node* sender);
    void shopButtonCallBack(engine::Node* sender);
    void UpLeftButtonCallBack(engine::Node* sender);
    void battleStartMsgFunc(ZByteBuffer* reply);
    /// The receiver registered with the network manager: calls the member of the same name on its target.
    static void S_battleStartMsgFunc(engine::Object* target, ZByteBuffer* reply);

    /// The request of an entrance: 0 left, 1 right.
    static std::unique_ptr<ZByteBuffer> enterRequest(int16_t side);

private:
    void enter(int16_t side);
};

class ZSettlementUI : public engine::Node {
public:
    enum Type { WorldBoss = 0, SpaceRift = 1, EndlessTrial = 2 };

    static ZSettlementUI* create(int type, int value1, int value2, int value3, ZSenderCallback callback);

    void worldBoss();
    void spaceLiehen();
    void endlessTrial();
    void closeBtnCallFunc(engine::Node* sender);
    void starScheduleUpdate(float dt);

    bool onTouchBegan(engine::Touch& touch) override;
    int starsShown() const { return stars_; }
    /// The amounts beside the space rift's currency and gold.
    int currencyShown() const { return value2_; }
    int goldShown() const { return value3_; }

protected:
    void onEnter() override;
    void onExit() override;

private:
    void init();
    void addValueRow(const char* picture, engine::Point pictureAt, int value, engine::Point valueAt);

    int type_ = SpaceRift;
    int value1_ = 0;
    int value2_ = 0;
    int value3_ = 0;
    ZSenderCallback callback_;
    engine::Node* content_ = nullptr;
    int stars_ = 0;
};
