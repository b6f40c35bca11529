// The hero detail screen: the attribute header over five tabbed pages (training, equipment, skills, group and
// description). For one of the player's heroes it is the current screen and swipes to the next or previous hero;
// for another player's hero it is a read-only overlay that owns the hero it shows.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Node.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class Label;
class Sprite;
}
class ZHero;
class ZHDITagList;
class ZHDIHeroAttribute;
class ZHDIPeiYang;
class ZHDIGroup;
class ZHDIDescribe;
class ZHDIEquip;
class ZHDISkill;
class ZByteBuffer;

class ZHeroDetailInfo : public engine::Node {
public:
    static ZHeroDetailInfo* create(int64_t heroId);
    /// Takes the hero; the screen deletes it.
    static ZHeroDetailInfo* createShowOtherHero(std::unique_ptr<ZHero> hero);
    ~ZHeroDetailInfo() override;

    void createInitAll();
    void createInit1();
    void createInit2() {}
    void createInit3() {}

    void refreshHero(const ZHero& hero);
    void changHeroDetailInfo(bool next);
    bool tagListChange(int tab);
    void heroListSort();
    void UpLeftButtonCallBack(engine::Node* sender);
    void UpLeftButtonEffectCallBack(engine::Node* sender);
    void tagListShowPoint(int tab);

    bool isOtherHero() const { return otherHero_ != nullptr; }
    /// The hero shown now, or null when it has gone.
    const ZHero* shownHero() const;
    ZHDITagList* tagList() const { return tagList_; }
    ZHDIHeroAttribute* header() const { return attribute_; }
    ZHDIPeiYang* trainingPage() const { return peiYang_; }
    ZHDIGroup* groupPage() const { return group_; }
    ZHDIDescribe* describePage() const { return describe_; }
    ZHDIEquip* equipPage() const;
    ZHDISkill* skillPage() const;
    /// The replies of the point purchases.
    void buyEquipPointMsgFunc(ZByteBuffer* reply);
    static void S_buyEquipPointMsgFunc(engine::Object* target, ZByteBuffer* reply);
    void buySkillPointMsgFunc(ZByteBuffer* reply);
    static void S_buySkillPointMsgFunc(engine::Object* target, ZByteBuffer* reply);
    /// The page shown now, 0..4, or -1.
    int visiblePage() const;
    int currentIndex() const { return curIndex_; }
    const std::vector<int64_t>& swipeOrder() const { return heroIds_; }
    engine::Sprite* explanation() const { return explanation_; }

    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    std::vector<engine::Node*> pages() const;
    void lightRedPoints(const ZHero& hero);

    int64_t heroId_ = 0;
    std::unique_ptr<ZHero> otherHero_;
    engine::Rect swipeArea_;
    engine::Ref<ZHDIHeroAttribute> attribute_;
    engine::Ref<ZHDITagList> tagList_;
    engine::Ref<ZHDIPeiYang> peiYang_;
    /// The equipment and skill pages.
    engine::Ref<engine::Node> equip_;
    engine::Ref<engine::Node> skill_;
    engine::Ref<ZHDIGroup> group_;
    engine::Ref<ZHDIDescribe> describe_;
    engine::Ref<engine::Sprite> typeIcon_;
    engine::Ref<engine::Label> nameLabel_;
    /// Ids rather than heroes: a push of the heroes replaces them while the screen is open.
    std::vector<int64_t> heroIds_;
    int32_t curIndex_ = 0;
    engine::Rect explanationArea_;
    engine::Ref<engine::Sprite> explanation_;
    bool built_ = false;
};
