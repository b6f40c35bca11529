// What the three growth screens (level-up, evolution and advancement) share: the three-tab bar that switches between
// them for the same hero, the back button to the hero detail screen, the red points of the evolution and
// advancement tabs, the strip of hero cards from which a hero is dragged onto the platform, and the hero's standing
// figure. The hero shown is held by its id: the server's pushes replace the heroes while a screen is open.
#pragma once

#include "ZData/net/ZNetMessages.h"
#include "ZData/objects/ZHero.h"
#include "ZUtility/lists/ZDragItem.h"
#include "engine/animation/Armature.h"
#include "engine/core/Geometry.h"
#include "engine/scene/Node.h"
#include "hero/ZHeroCardPicture.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Label;
class Sprite;
}
class ZButton;
class ZByteBuffer;
class ZDragList;
class ZHero;
class ZTagList;

namespace growth {

/// The standard hero figure is this tall; a standing figure is scaled so that it fills its stand area's height.
inline constexpr float kStandardHeroHeight = 330;

/// A standing figure and the file reference it holds.
struct StandFigure {
    engine::Ref<engine::Armature> node;
    std::string spec;

    /// Removes the figure from its parent and gives its file reference back.
    void drop();
    /// The standing figure of `armature` (a hero's animation spec) with its feet at `feet`, as tall as `height`;
    /// false, and nothing shown, when the content has no standing figure for it.
    bool show(engine::Node& parent, const std::string& armature, engine::Point feet, float height, int z = 0);
};

inline constexpr engine::Color kYellow{255, 240, 0};
inline constexpr engine::Color kGreen{30, 255, 0};
inline constexpr engine::Color kRed{255, 0, 0};

/// The values a free-standing copy of a hero is built from: its skills' and pieces' levels and strengthen counts.
std::vector<int> growthValuesOf(const ZHero& hero);
/// A free-standing copy of a hero at another level, grade or star, with the same skills and pieces and no energy:
/// what the hero would be after a step.
std::unique_ptr<ZHero> heroAfter(const ZHero& hero, int level, int grade, int star);
/// Scales a picture to a size, x and y apart.
void stretch(engine::Node& picture, engine::Size size);
/// A shadowed label in the game's font, not yet placed.
engine::Label* label(std::string_view text, float size, engine::Point anchor);

/// The hero's level cap: its level limit, or the player level's hero level cap when that is lower.
int levelCapOf(const ZHero& hero);

/// The table of the evolution and advancement screens: HP, attack, defence and speed of the hero now (white) and
/// after the step (green), each row with its caption in both columns and a maximum mark for a hero that has no step
/// left.
struct AttributeTable {
    enum Column { Now = 0, After = 1 };
    /// [column][row].
    std::array<std::array<engine::Ref<engine::Label>, 4>, 2> values;
    std::array<std::array<engine::Ref<engine::Label>, 4>, 2> captions;
    std::array<engine::Ref<engine::Sprite>, 4> maxMarks;

    /// The lines under both columns (the second `columnOffset` further), the table's background, the captions, the
    /// values, the arrow between the columns and, from element `firstMax` on, the hidden marks.
    void build(engine::Node& screen, engine::Point columnOffset, int firstMax);
    void show(Column column, const ZHero& hero);
    void clear(Column column);
    void showMaxMarks(bool shown);
};

/// The animation that a successful evolution or advancement plays, and the file reference it holds.
struct GrowthEffect {
    const char* file;
    engine::Ref<engine::Armature> node;

    /// Drops a previous one and plays `movement` on `parent` at `z`; null when the content lacks the animation.
    engine::Armature* play(engine::Node& parent, const std::string& movement, int z);
    /// Removes it and gives its file reference back.
    void drop();
    bool playing() const { return node != nullptr; }
};

/// Sorts cards in place, exchanging them as the growth strips always have: a card whose hero is `ready` first, then
/// by descending combat power, equal power by ascending hero code.
template <class Card, class Ready>
void sortByReadiness(std::vector<Card*>& cards, Ready ready);

}

/// One hero card of a growth screen's strip: head in its grade's frames, level, stars and a corner mark.
class ZHLUIDragObject : public ZDragItem {
public:
    enum class Mark { None, Formation, CanEvolve };

    using Places = ZHeroCardPlaces;
    /// The places of layout file 132's card, from the card's centre.
    static Places standardPlaces();

    static ZHLUIDragObject* createDragObject(int64_t heroId, const Places& places, Mark mark);

    void onClick() override {}
    engine::Node* getDragSprie() override { return getShowSprite(true); }
    /// A new picture of the card; the copy that follows the finger carries the card as its user data.
    engine::Node* getShowSprite(bool carriesCard = false);
    /// Rewrites the level text. Nothing calls it.
    void refreshInfo();

    /// Looked up on use; null once the hero has gone.
    ZHero* hero() const;
    int64_t heroId() const { return heroId_; }
    Mark mark() const { return mark_; }

protected:
    void setMark(Mark mark);
    void rebuildPicture();

    int64_t heroId_ = 0;
    Places places_;
    Mark mark_ = Mark::None;
};

/// An evolution screen card, marked when the hero can evolve now.
class ZHEUIDragObject : public ZHLUIDragObject {
public:
    static ZHEUIDragObject* create(int64_t heroId);
    void setCanEvolutionState(bool canEvolve);
    bool canEvolution() const { return canEvolution_; }

private:
    bool canEvolution_ = false;
};

/// An advancement screen card: whether the hero can gain a star now, from the player's gold and soul stones.
class ZHAUIDragObject : public ZHLUIDragObject {
public:
    static ZHAUIDragObject* create(int64_t heroId);
    bool canAdvance() const { return canAdvance_; }

private:
    bool canAdvance_ = false;
};

class ZHeroGrowthFrame : public engine::Node {
public:
    enum Tab { LevelTab = 0, EvolutionTab = 1, AdvancementTab = 2 };

    ~ZHeroGrowthFrame() override;

    /// The hero shown, looked up by its id; null while none is shown or once it has gone.
    ZHero* currentHero() const;
    int64_t currentHeroId() const { return heroId_; }
    ZDragList* dragList() const { return dragList_; }
    ZTagList* tagList() const { return tagList_; }
    engine::Sprite* evolutionRedPoint() const { return evolutionRed_; }
    engine::Sprite* advancementRedPoint() const { return advancementRed_; }
    engine::Rect dropRect() const;
    /// The cards in the strip's order.
    std::vector<ZHLUIDragObject*> cards() const;

    /// Shows the tab's growth screen for the hero in place of the current screen; the home widgets stay.
    static void openGrowth(Tab tab, int64_t heroId);
    /// The item prompt of a material or soul stone over the running scene, with the growth screen as its opener.
    static void openItemPrompt(int itemCode, int openerKind);

    /// Shows a hero; null shows nothing.
    virtual void setHeroInfo(ZHero* hero) = 0;
    /// The strip's drop: a card released inside the drop rectangle shows its hero.
    void dragItemCallback(engine::Node* object);
    /// The red points of the evolution and advancement tabs for the current hero.
    void refreshRedSpr();

protected:
    explicit ZHeroGrowthFrame(Tab tab) : tab_(tab) {}

    /// The tab bar with this screen's tab selected, the back button and the two red points.
    void buildFrame();
    /// The strip of cards from layout file 132 at `z`, and the drop rectangle.
    void buildDragList(int z, engine::Point dropPoint, engine::Size dropSize);
    /// The hero whose card was dropped inside the drop rectangle, or null. The point under the finger counts.
    ZHLUIDragObject* droppedCard(engine::Node* dragPicture) const;
    void showRedPoints(bool evolution, bool advancement);

    void tabCallback(engine::Node* sender);
    void backCallback(engine::Node* sender);
    /// The end of the back button's darkening.
    virtual void backDone(engine::Node* sender) = 0;
    /// Opens the hero detail screen of the current hero, or the home view without one.
    void leaveToDetail();
    /// The current screen goes, the whole home view shows and the guide step opens.
    void leaveHomeWithGuideStep(int step);
    /// The end of the back darkening on a screen whose guided visit ends with `step`: an open `step` closes, and when
    /// it was the last finished one the home view opens with the next step; otherwise the detail screen.
    void leaveClosingGuideStep(int step);

    // What the evolution and advancement screens share.
    /// The sheets of the screen's pictures.
    static void loadGrowthSheets();
    /// Too little gold: the gold quick-buy prompt, whose trip to the recharge list comes back to this screen.
    void offerGold(int backType) const;
    /// Reports the spend, opens the waiting overlay and sends the request for the hero.
    static void sendGrowthRequest(ZNetMsg msg, int64_t heroId, int64_t gold, const char* reason);
    /// Closes the waiting overlay and reads the reply; a refusal shows the server's text. True on success, with the
    /// hero id that the screen does not use read.
    static bool readGrowthReply(ZByteBuffer& reply);
    /// The ids of every hero that `wanted` keeps, the current hero left out, in the hero store's order.
    std::vector<int64_t> heroIdsFor(const std::function<bool(const ZHero&)>& wanted) const;

    Tab tab_;
    int64_t heroId_ = 0;
    engine::Ref<ZTagList> tagList_;
    engine::Ref<ZButton> backButton_;
    engine::Ref<engine::Sprite> evolutionRed_;
    engine::Ref<engine::Sprite> advancementRed_;
    engine::Ref<ZDragList> dragList_;
    engine::Point dropPoint_;
    engine::Size dropSize_;
};

template <class Card, class Ready>
void growth::sortByReadiness(std::vector<Card*>& cards, Ready ready)
{
    auto first = [&](Card* a, Card* b) {
        const ZHero* ha = a->hero();
        const ZHero* hb = b->hero();
        if (!ha || !hb)
            return false;
        if (ready(*a) != ready(*b))
            return ready(*a);
        if (ha->combatPower != hb->combatPower)
            return ha->combatPower > hb->combatPower;
        return ha->heroCode < hb->heroCode;
    };
    for (size_t i = 0; i < cards.size(); ++i)
        for (size_t j = i + 1; j < cards.size(); ++j)
            if (first(cards[j], cards[i]))
                std::swap(cards[i], cards[j]);
}
