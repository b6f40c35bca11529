// The dialog that confirms buying one shop good: the item, how many the player owns, its description, what the
// purchase gives and its price, and the request of the good's currency. A refused purchase keeps it open.
#pragma once

#include "ZData/records/ZShopRecords.h"
#include "ZUtility/widgets/ZWidgetStyle.h"
#include "engine/scene/Node.h"

#include <string>

class ZByteBuffer;

/// Swallows every touch while it lives. The caller centres it on the window and adds it to the running scene.
class ZShopPrompt : public engine::Node {
public:
    enum Currency { Diamonds = 1, Gold = 2, ArenaHonour = 3, Badges = 4, SoulStones = 5 };

    /// The good is copied: the opener's list may be replaced while the dialog is open.
    static ZShopPrompt* create(const SPMysteroiusShop& good, ZSenderCallback bought);
    ZShopPrompt(const SPMysteroiusShop& good, ZSenderCallback bought);

    void buyBtnCallFunc(engine::Node* sender);
    void closeBtnCallFunc(engine::Node* sender);
    void buyItemCallFunc();

    void buyMsgFunc(ZByteBuffer* reply);

    /// The receiver that the link calls: hands the reply to the node that `target` is.

    static void S_buyMsgFunc(engine::Object* target, ZByteBuffer* reply);
    void arenaExchangeMsgFunc(ZByteBuffer* reply);
    /// The receiver that the link calls: hands the reply to the node that `target` is.
    static void S_arenaExchangeMsgFunc(engine::Object* target, ZByteBuffer* reply);
    void exploreExchangeMsgFunc(ZByteBuffer* reply);
    /// The receiver that the link calls: hands the reply to the node that `target` is.
    static void S_exploreExchangeMsgFunc(engine::Object* target, ZByteBuffer* reply);
    void soulStoneExchangeMsgFunc(ZByteBuffer* reply);
    /// The receiver that the link calls: hands the reply to the node that `target` is.
    static void S_soulStoneExchangeMsgFunc(engine::Object* target, ZByteBuffer* reply);

    const SPMysteroiusShop& good() const { return good_; }
    /// Whether a request is out: a second press waits for its reply, so nothing is bought twice.
    bool waiting() const { return waiting_; }

    bool onTouchBegan(engine::Touch& touch) override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    void receiveServerInfo(ZByteBuffer* reply);
    /// Another dialog that takes this one's place, centred where it stands.
    void handOver(engine::Node* dialog);

    SPMysteroiusShop good_;
    int32_t currency_ = 0;
    int32_t price_ = 0;
    ZSenderCallback bought_;
    std::string name_;
    bool waiting_ = false;
};
