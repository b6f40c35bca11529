// Records and texts that name what the player no longer has: a back record of a hero that was sold or never owned,
// an equipment slot the hero has not, a drop source without its stage. Each is left out rather than read, and a
// hero screen without its hero gives way to the home view.
#include "tests/journeys/hub/SignedIn.h"

#include "ZData/objects/ZHero.h"
#include "ZData/state/ZPlayer.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/back/ZBackRecord.h"
#include "hero/detail/ZEquipEvolution.h"
#include "hero/detail/ZHeroDetailInfo.h"
#include "hero/iteminfo/ZDropSources.h"
#include "mainscene/ZMainScene.h"

#include <string>
#include <vector>

namespace hero {
namespace {

using Type = ZUtility::EZU_BackType;

class StaleRecords : public hub::SignedIn {
protected:
    StaleRecords() : SignedIn("hero") {}

    ZUtility& utility() { return *ZUtility::instance(); }
    ZHeroDetailInfo* detail() { return dynamic_cast<ZHeroDetailInfo*>(main().curShowNode()); }

    /// Replays `record` as the only record on the stack, as the back key does.
    void replay(ZUtility::SZUBackUIInfo record)
    {
        utility().clearUiBackInfo();
        utility().addUiBackInfo(std::move(record));
        utility().jumpToBeforeUI();
        player.app().step(2);
    }

    bool equipPopupShown()
    {
        if (!detail())
            return false;
        for (const auto& child : detail()->children())
            if (dynamic_cast<ZEquipEvolution*>(child.get()))
                return true;
        return false;
    }
};

TEST_F(StaleRecords, AHeroScreenOfAnUnknownHeroShowsTheHomeViewAndASlotTooFarOpensNoPopup)
{
    signIn();
    const ZHero* owned = ZPlayerManager::instance()->player->getHeroFromHeroCode(101);
    ASSERT_NE(owned, nullptr);
    const int64_t mine = owned->id;
    constexpr int64_t kNotOwned = 987'654'321;

    struct Case {
        const char* what;
        ZUtility::SZUBackUIInfo record;
    };
    const std::vector<Case> unknown = {
        {"hero detail with its equipment panel", back::record(Type::HeroDetail, kNotOwned, 3, 0, 0)},
        {"hero detail with its skill panel", back::record(Type::HeroDetail, kNotOwned, 4, 0, 0)},
        {"an equipment piece", back::record(Type::HeroEquipPiece, kNotOwned, 0)},
        {"a skill", back::record(Type::HeroSkillPiece, kNotOwned, 0)},
        {"the equipment tab", back::record(Type::HeroEquipTab, kNotOwned)},
        {"the skill tab", back::record(Type::HeroSkillTab, kNotOwned)},
    };
    for (const auto& [what, record] : unknown) {
        SCOPED_TRACE(what);
        // Another screen is up when the stale record is replayed: the owned hero's detail.
        replay(back::record(Type::HeroEquipTab, mine));
        ASSERT_NE(detail(), nullptr) << "the owned hero's detail opens";
        replay(record);
        EXPECT_EQ(main().curShowNode(), nullptr);
        EXPECT_TRUE(main().isHomeView());
        EXPECT_TRUE(utility().uiBackInfos.empty());
    }

    // The owned hero with a slot past its equipment: the detail opens on its tab, without a popup.
    replay(back::record(Type::HeroEquipPiece, mine, 9));
    ASSERT_NE(detail(), nullptr);
    EXPECT_FALSE(equipPopupShown());
    replay(back::record(Type::HeroEquipPiece, mine, 0));
    EXPECT_TRUE(equipPopupShown()) << "slot 0 of the same record opens the popup";
    player.shoot("hero-stale-slot");
}

TEST_F(StaleRecords, ADropSourceOfOneNumberNamesNoStage)
{
    signIn();
    struct Case {
        const char* source;
        int32_t stage;
        const char* chapter;
    };
    const Case cases[] = {
        {"101,10101", 10101, "Green Meadow"},
        {"101", 0, ""},   // a chapter key alone
        {"10101", 0, ""}, // a stage id alone
    };
    for (const auto& [source, stage, chapter] : cases) {
        SCOPED_TRACE(source);
        engine::Ref<ZGoList> row(ZGoList::create(source, nullptr));
        EXPECT_EQ(row->stageId, stage);
        EXPECT_EQ(row->chapterName, chapter);
        if (stage == 0) {
            EXPECT_EQ(row->chapterKey, 0);
            for (const auto& child : row->children())
                EXPECT_NE(child->name(), "dropGo") << "no go button leads anywhere";
        }
    }
}

}
}
