// The popup that closes an arena battle: the victory or defeat animation with the score and honour rows, closed by
// any touch; after a victory the promotion popup follows when the new score reached a higher band.
#pragma once

#include "ZUtility/widgets/ZWidgetStyle.h"
#include "engine/scene/Node.h"

struct ZAreanTable;

class ZArenaSettlement : public engine::Node {
public:
    enum ZASType { Victory = 0, Defeat = 1 };
    enum EZASEnterType { ScoreAndHonour = 0, PrestigeAndMoney = 1 };

    static ZArenaSettlement* show(ZASType type, float value, int intValue, ZSenderCallback callback,
                                  EZASEnterType enter);

    void removeThisUI();
    void loadingPromotionUI(float dt);
    ZASType type() const { return type_; }

    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    void init(ZASType type, float value, int intValue, EZASEnterType enter);

    engine::Node* panel_ = nullptr;
    ZSenderCallback callback_;
    ZASType type_ = Victory;
    float value_ = 0;
};

class ZSortPromotion : public engine::Node {
public:
    /// The old and the new band of a promotion: the new one is the band that the score before the battle entered.
    struct Promotion {
        const ZAreanTable* band = nullptr;
        bool promoted = false;
    };

    static ZSortPromotion* show(float gain);
    /// The band check: the last band holding the truncated score (both ends included) decides whether the score
    /// before the battle lay at or below its low end.
    static Promotion findPromotion(int64_t scoreHundredths, float gain);

    void closeBtnCallFunc(engine::Node* sender);

    bool onTouchBegan(engine::Touch& touch) override;
    engine::Node* panel() const { return panel_; }

protected:
    void onEnter() override;
    void onExit() override;

private:
    void init(float gain);
    void build(const ZAreanTable& band);

    engine::Node* panel_ = nullptr;
};
