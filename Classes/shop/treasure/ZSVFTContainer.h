// The draw container: a dark layer over the treasure page that holds the choice dialog, sends the draw, plays the
// draw animation whose frame events lay out the results, and ends with the confirm dialog.
#pragma once

#include "engine/core/Object.h"
#include "shop/treasure/ZSVFTDrawStage.h"

#include <string>

class ZByteBuffer;
class ZSVFindTreasure;
class ZSVFTSelectDialog;

/// Swallows every touch while it is in the scene, so the page below cannot be touched.
class ZSVFTContainer : public ZSVFTDrawStage {
public:
    static ZSVFTContainer* create();
    ZSVFTContainer();
    ~ZSVFTContainer() override;

    void openType(int drawType, bool currencyIsGold, int32_t priceOne, int32_t priceTen, std::string picture);
    void setOwner(ZSVFindTreasure* owner);
    void closeFindTreasureContainer();
    void sendFindTreasure(int numType);

    void findTreasureMsgFunc(ZByteBuffer* reply);

    /// The receiver that the link calls: hands the reply to the node that `target` is.

    static void S_findTreasureMsgFunc(engine::Object* target, ZByteBuffer* reply);
    void playFindTreasureArmature(ZByteBuffer* reply);

    void selectDialogCallback1(engine::Node* sender);
    void selectDialogCallback2(engine::Node* sender);
    void selectDialogCallback3(engine::Node* sender);
    void confirmDialogCallback1(engine::Node* sender) override;
    void confirmDialogCallback2(engine::Node* sender) override;

    int drawType() const { return drawType_; }
    ZSVFTSelectDialog* selectDialog() const { return select_; }

    bool onTouchBegan(engine::Touch& touch) override;

protected:
    void onEnter() override;
    void onExit() override;
    int confirmCount() const override { return numType_; }

private:
    /// After OK or close: the guide's next step.
    static void guideAfterClosing();

    int drawType_ = 1;
    bool currencyIsGold_ = true;
    int32_t priceOne_ = 0;
    int32_t priceTen_ = 0;
    std::string picture_;
    int numType_ = 1;
    engine::Ref<ZSVFTSelectDialog> select_;
    engine::Weak<ZSVFindTreasure> owner_;
};
