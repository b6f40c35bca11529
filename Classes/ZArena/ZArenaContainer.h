// The arena hall: a tab bar of the race, ranking, honour exchange and defence-record pages, a back button and the
// red point of new defence records. Every way into the arena builds one with `create(tab)`; the pages are built on
// first use and kept while the hall lives.
#pragma once

#include "ZUtility/widgets/ZWidgetStyle.h"
#include "engine/scene/Node.h"

class ZArenaRaceContainer;
class ZArenaRankContainer;
class ZByteBuffer;
class ZDefensiveRecord;
class ZTagList;

namespace engine {
class Sprite;
}

class ZArenaContainer : public engine::Node {
public:
    enum Tab { kRaceTab = 0, kRankTab = 1, kExchangeTab = 2, kDefenceTab = 3 };

    static ZArenaContainer* create(int tab);
    ~ZArenaContainer() override;

    void topButtonCallFunc1(engine::Node* sender);
    void topButtonCallFunc2(engine::Node* sender);
    void topButtonCallFunc3(engine::Node* sender);
    void topButtonCallFunc4(engine::Node* sender);

    void addArenaRaceInfo(engine::Node* ignored);
    void addArenaRankInfo(engine::Node* ignored);
    void addArenaExchangeInfo(engine::Node* ignored);
    void addDefensiveRecord(engine::Node* ignored);
    /// Rebuilds the older honour-exchange page, which the hall never opens.
    void refreshArenaExchangeInfo(engine::Node* ignored);

    void sendRankRequest();
    void refreshRedSprState();
    void backButtonCallFunc(engine::Node* sender);
    void backButtonEffect(engine::Node* sender);

    void reciveRankServerMsgFunc(ZByteBuffer* reply);
    void buyTimesServerMsgFunc(ZByteBuffer* reply);
    /// The receivers registered with the network manager: each calls the member of the same name on its target.
    static void S_reciveRankServerMsgFunc(engine::Object* target, ZByteBuffer* reply);
    static void S_buyTimesServerMsgFunc(engine::Object* target, ZByteBuffer* reply);

    /// The question before buying attempts, with the price and today's purchases; OK runs `ok`.
    static void askToBuyAttempts(ZSenderCallback ok);
    /// The checks after that question: the day's limit, the diamonds, then the request. The "not enough" dialog
    /// comes back to `tab`; it goes on `parent` at z 2, or centred on the running scene at z 100 without one.
    static void buyAttempts(int tab, engine::Node* parent);

    ZArenaRaceContainer* racePage() const { return race_; }
    ZArenaRankContainer* rankPage() const { return rank_; }
    ZDefensiveRecord* defencePage() const { return defence_; }
    engine::Node* exchangePage() const { return exchange_; }

protected:
    void onEnter() override;
    void onExit() override;

private:
    void init(int tab);
    static bool shown(const engine::Node* page) { return page && page->isVisible(); }
    bool leave(engine::Node* page, const ZSenderCallback& next);
    static void hide(engine::Node* page)
    {
        if (page)
            page->setVisible(false);
    }

    ZTagList* tabs_ = nullptr;
    int startTab_ = 0;
    engine::Node* exchange_ = nullptr;
    ZArenaRaceContainer* race_ = nullptr;
    ZDefensiveRecord* defence_ = nullptr;
    ZArenaRankContainer* rank_ = nullptr;
    /// The older honour-exchange page: never filled.
    engine::Node* honorExchange_ = nullptr;
    engine::Sprite* redPoint_ = nullptr;
};
