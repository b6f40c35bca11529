/*
 * Shows three team tags and turns a press on one into a team change of the strip. Each tag is a
 * pair of sprites on the same spot, of which the selected or the unselected one is visible. A
 * press and a finished page swipe both end in the same click handler, which makes the strip build
 * the new page and then marks the tag. A team that is not open gets a sound, and a toast if its
 * module is closed, while the marks stay as they are.
 */
#include "mainscene/team/ZTeamChangeTaglist.h"

#include "ZData/state/ZPlayer.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/ui/ZPlace.h"
#include "engine/audio/Audio.h"
#include "engine/input/Touch.h"
#include "engine/render/Sprite.h"
#include "mainscene/ZMainScene.h"
#include "mainscene/ZMainSceneHooks.h"
#include "mainscene/team/ZMainTeamInf.h"

#include <optional>

namespace {

constexpr const char* kSheet = "pic/heroTeam.plist";
constexpr ElementId kTagList{102011};
constexpr std::array<ElementId, 3> kTags{ElementId{102084}, ElementId{102085}, ElementId{102086}};
constexpr std::array<ElementId, 3> kNumbers{ElementId{102077}, ElementId{102078}, ElementId{102079}};
constexpr std::array<const char*, 3> kSelected{"htLeftBg1.png", "htCenterBg1.png", "htLeftBg1.png"};
constexpr std::array<const char*, 3> kUnselected{"htLeftBg2.png", "htCenterBg2.png", "htLeftBg2.png"};
constexpr std::array<const char*, 3> kOpenNumbers{"htTeamIndex1.png", "htTeamIndex2.png", "htTeamIndex3.png"};
constexpr std::array<const char*, 3> kLockedNumbers{"", "htTeamIndex22.png", "htTeamIndex33.png"};
/// The modules that open the second and third teams.
/// The module that opens each team's tag; the first is always open.
constexpr std::array<std::optional<ZUtility::EZModuleOpenType>, 3> kTeamModules{
    std::nullopt, ZUtility::EZModuleOpenType::SecondFormation, ZUtility::EZModuleOpenType::ThirdFormation};

// The count is passed on as the player has it, without a limit, so callers that index the three
// tags also check against 2.
int teamCount()
{
    return ZPlayerManager::instance()->player->formationCount;
}

void playSound(const char* file)
{
    if (ZUtility::instance()->soundOn)
        engine::audio::playEffect(file);
}

}

ZTeamChangeTaglist* ZTeamChangeTaglist::create()
{
    auto* tags = engine::make<ZTeamChangeTaglist>();
    tags->init();
    return tags;
}

void ZTeamChangeTaglist::init()
{
    ZSpriteManager::instance()->addPlistFile(kSheet, false);
    setContentSize(ui::size(kTagList));
    auto* background = ui::addSprite(*this, kTagList, "htTeamIndexBg.png", ui::Fit::Stretch);
    if (background)
        background->setPosition(0, 0);
    for (size_t i = 0; i < kTags.size(); ++i) {
        unselectedTags_[i] = ui::addSprite(*this, kTags[i], kUnselected[i], ui::Fit::Stretch);
        selectedTags_[i] = ui::addSprite(*this, kTags[i], kSelected[i], ui::Fit::Stretch);
        // The third tag is the first one turned round.
        for (auto* tag : {unselectedTags_[i].get(), selectedTags_[i].get()}) {
            // The third tag uses the first one's pictures, so its scale is negated to mirror it,
            // and the width set by the stretch is kept.
            if (tag && i == 2)
                tag->setScaleX(-tag->scaleX());
        }
    }
    const int open = teamCount();
    for (int i = 0; i < 3; ++i) {
        // With two open teams, tags 0 and 1 get the open number and tag 2 the locked one. The
        // choice is made once here, so a team opened later shows its open number only in a newly
        // created list.
        const char* number = i < open ? kOpenNumbers[static_cast<size_t>(i)] : kLockedNumbers[static_cast<size_t>(i)];
        if (*number)
            ui::addSprite(*this, kNumbers[static_cast<size_t>(i)], number, ui::Fit::Stretch);
    }
    const auto* main = ZMainScene::getMainScene();
    showTagType(main ? main->teamIndex : 0);
}

void ZTeamChangeTaglist::onEnter()
{
    engine::Node::onEnter();
    registerTouch(ui::kScreenPriority, true);
}

void ZTeamChangeTaglist::onExit()
{
    unregisterTouch();
    engine::Node::onExit();
}

void ZTeamChangeTaglist::showTagType(int index)
{
    // A refused index returns before any sprite is touched, so the former tag stays marked. This
    // also lets callers pass a locked team without checking first.
    if (index < 0 || index > 2 || index >= teamCount())
        return;
    for (int i = 0; i < 3; ++i) {
        const auto at = static_cast<size_t>(i);
        if (selectedTags_[at])
            selectedTags_[at]->setVisible(i == index);
        if (unselectedTags_[at])
            unselectedTags_[at]->setVisible(i != index);
    }
}

bool ZTeamChangeTaglist::isSelected(int index) const
{
    // An index outside 0 to 2 makes at() throw, unlike showTagType, which ignores it.
    const auto& tag = selectedTags_.at(static_cast<size_t>(index));
    return tag && tag->isVisible();
}

int ZTeamChangeTaglist::moveOnTag(engine::Touch& touch) const
{
    for (int i = 0; i < 3; ++i) {
        auto* tag = selectedTags_[static_cast<size_t>(i)].get();
        // Node space starts at the sprite's lower left corner, and taking off half the size
        // measures from its centre: on a tag of 80 by 40 the point (50, 30) becomes (10, 10). The
        // selected sprites serve for the test even while hidden, because both sprites of a tag
        // share one layout element.
        if (tag && ZUtility::isClickRealSprite(
                       tag, tag->convertToNodeSpace(touch.location) -
                                engine::Point{tag->contentSize().width / 2, tag->contentSize().height / 2}))
            return i;
    }
    return -1;
}

bool ZTeamChangeTaglist::onTouchBegan(engine::Touch& touch)
{
    const engine::Size box = contentSize();
    const engine::Point local = convertToNodeSpace(touch.location);
    // The node's origin is the middle of the background, so half the box is allowed on each side.
    if (std::abs(local.x) > box.width / 2 || std::abs(local.y) > box.height / 2)
        return false;
    const int tag = moveOnTag(touch);
    if (tag < 0)
        return false;
    showTagType(tag);
    onClickTag(tag);
    return true;
}

void ZTeamChangeTaglist::onClickTag(int index)
{
    if (index < 0 || index > 2)
        return;
    if (index < teamCount()) {
        auto* main = ZMainScene::getMainScene();
        // The strip replaces its page node here but keeps this list, so the members can still be
        // used after the call.
        if (main && main->mainTeamInf())
            main->mainTeamInf()->changeTeam(index);
        playSound("music/click_button.mp3");
        // A swipe reaches this method without passing onTouchBegan, so the tag has to be marked
        // here as well.
        showTagType(index);
        return;
    }
    playSound("music/click_shibai.mp3");
    const auto module = kTeamModules[static_cast<size_t>(index)];
    // The sound is played for every locked team, but the toast needs a closed module. If the
    // module is already open and the player's count does not yet include the team, only the sound
    // is heard.
    if (module && !ZUtility::moduleIsOpen(*module)) {
        if (auto* main = ZMainScene::getMainScene())
            main->addPromtInfo(mainhooks::toast(ZUtility::moduleDescText(*module), true));
    }
}
