// The hero list page of the hero centre: every owned hero, best first, then below a caption the heroes that soul
// stones can still recruit. It also takes the server's answer to a recruit.
#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Node.h"

#include <cstdint>
#include <vector>

class ZByteBuffer;
class ZHeroListContainer;
class ZHeroScrollItem;

class ZHeroListShowUI : public engine::Node {
public:
    static ZHeroListShowUI* show(bool restoreScroll);

    /// Builds the cards and the list again from the player's state.
    void initViewUI();
    void sortScrollItem();
    void setRecruitHero(int heroCode, int grade, int star);
    void heroExchangeMsgFunc(ZByteBuffer* reply);
    static void S_heroExchangeMsgFunc(engine::Object* target, ZByteBuffer* reply);

    void scrollEnterEffect(engine::Callback<engine::Node*> done = {});
    void scrollLeaveEffect(engine::Callback<engine::Node*> done = {});
    void scrollStopEffect(engine::Callback<engine::Node*> done = {});
    void playListEnterEffect1(engine::Node* sender);

    const std::vector<engine::Ref<ZHeroScrollItem>>& ownedCards() const { return owned_; }
    const std::vector<engine::Ref<ZHeroScrollItem>>& recruitCards() const { return recruits_; }
    ZHeroListContainer* list() const { return list_; }
    int32_t recruitHeroCode() const { return recruitHeroCode_; }

    ~ZHeroListShowUI() override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    void init(bool restoreScroll);

    std::vector<engine::Ref<ZHeroScrollItem>> owned_;
    std::vector<engine::Ref<ZHeroScrollItem>> recruits_;
    engine::Ref<ZHeroListContainer> list_;
    bool restoreScroll_ = false;
    int32_t recruitHeroCode_ = 0;
    int32_t recruitGrade_ = 0;
    int32_t recruitStar_ = 0;
    engine::Ref<engine::Node> holder_;
};

/// Exchange sorts of the hero list, kept apart so that their order can be checked. `before(b, a)` is true when b
/// comes before a; ties are never swapped directly.
template <class T, class Before>
void heroExchangeSort(std::vector<T>& items, Before before)
{
    for (size_t i = 0; i + 1 < items.size(); ++i)
        for (size_t j = i + 1; j < items.size(); ++j)
            if (before(items[j], items[i]))
                std::swap(items[i], items[j]);
}
