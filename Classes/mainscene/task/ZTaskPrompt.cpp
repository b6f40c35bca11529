#include "mainscene/task/ZTaskPrompt.h"

#include "ZData/net/ZNetManager.h"
#include "ZData/rows/ZGuideRows.h"
#include "ZData/rows/ZPlayerRows.h"
#include "ZData/state/ZPlayer.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZData/state/ZRows.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/dialogs/ZDialogLook.h"
#include "ZUtility/dialogs/overlays/ZWaitUI.h"
#include "ZUtility/ui/ZNet.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/ui/ZText.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "ZUtility/widgets/button/ZButtonManager.h"
#include "ZUtility/widgets/button/ZButtonType.h"
#include "ZUtility/widgets/text/ZRichText.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "login/sdk/ZAnySdkManager.h"
#include "mainscene/ZMainScene.h"
#include "mainscene/ZMainSceneHooks.h"
#include "mainscene/hubui/ZRewardSlot.h"
#include "mainscene/menu/ZButtonUI.h"
#include "mainscene/menu/ZMenuBtn.h"
#include "mainscene/task/ZTaskIds.h"
#include "mainscene/tips/ZNGTaskTip.h"

#include <charconv>

namespace {

using namespace taskui;

constexpr engine::Color kYellow{255, 255, 0};
constexpr engine::Color kGrey{125, 125, 125};
constexpr size_t kMostRewards = 3;

/// The daily task, in the code page that the statistics expect.
constexpr const char kDailyTaskReason[] = "\xC3\xBF\xC8\xD5\xC8\xCE\xCE\xF1";

std::vector<int> numbersOf(std::string_view text)
{
    std::vector<int> numbers;
    for (const std::string& part : ZUtility::parseString(text, ',')) {
        int value = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        if (error == std::errc{} && end != part.data())
            numbers.push_back(value);
    }
    return numbers;
}

/// The starting hero's row of the role-creation table, by the hero at the leader's place of the first team.
const ZSelectHeroTable* leaderStartRow()
{
    const auto& player = *ZPlayerManager::instance()->player;
    if (player.formations.empty())
        return nullptr;
    const ZHero* leader = player.getHeroByHeroId(player.formations.front()[1]);
    if (!leader)
        return nullptr;
    const ZSelectHeroTable* found = nullptr;
    zstate::forEachRow<ZSelectHeroTable>([&](const ZSelectHeroTable& row) {
        if (!found && row.heroCode == leader->heroCode)
            found = &row;
    });
    return found;
}

}

ZTaskPrompt* ZTaskPrompt::create(const SPDailyTask& task, ZSenderCallback claimed)
{
    return engine::make<ZTaskPrompt>(task, std::move(claimed));
}

ZTaskPrompt::ZTaskPrompt(const SPDailyTask& task, ZSenderCallback claimed) : task_(task), claimed_(std::move(claimed))
{
    setName("taskPrompt");
    registerTouch(ui::kScreenPriority, true);
    build();
}

std::vector<ZTaskPrompt::SReward> ZTaskPrompt::shownRewards(int taskId)
{
    std::vector<SReward> rewards;
    if (mainhooks::guideLastStep() == kGuideTaskDetail2) {
        // A hero without a leader at place 1 has no guide rewards to show.
        if (const auto* start = leaderStartRow()) {
            for (const std::string& part : ZUtility::parseString(start->guideRewards, ';')) {
                const std::vector<int> n = numbersOf(part);
                if (n.size() >= 3 && rewards.size() < kMostRewards)
                    rewards.push_back({n[0], n[1], n[2]});
            }
        }
        return rewards;
    }
    const auto* row = zstate::findRow<ZTaskTable>(static_cast<unsigned>(taskId));
    if (!row)
        return rewards;
    const size_t n = std::min({row->rewardKinds.size(), row->rewardIds.size(), row->rewardCounts.size(), kMostRewards});
    for (size_t k = 0; k < n; ++k)
        rewards.push_back({row->rewardKinds[k], row->rewardIds[k], row->rewardCounts[k]});
    return rewards;
}

void ZTaskPrompt::build()
{
    auto* sprites = ZSpriteManager::instance();
    sprites->addPlistFile("pic/rewardUI.plist", false);
    sprites->addPlistFile("pic/equipSkillUI.plist", false);
    dialogs::addScreenCover(*this, 200, ui::point(kCover));
    ui::addSprite(*this, kPromptBg, "ruBigBg.png", ui::Fit::Stretch);

    const auto* row = zstate::findRow<ZTaskTable>(static_cast<unsigned>(task_.taskId));
    if (row) {
        auto* name = ui::addLabel(*this, kPromptName, row->name, {.size = 24, .color = kYellow, .anchor = {0, 0.5f}});
        if (row->target != 0) {
            const engine::Color colour = task_.state != 0 ? engine::Color{0, 255, 0} : engine::Color{255, 0, 0};
            auto* progress = ui::addLabel(*this, kPromptName, ui::format("(%lld/%d)", task_.progress, row->target),
                                          {.size = 24, .color = colour, .anchor = {0, 0.5f}});
            progress->setPositionX(name->position().x + name->contentSize().width);
        }
        auto* description = ZRichText::create(22, ui::size(kPromptDescription), false, engine::kBlack);
        const engine::Point centre = ui::point(kPromptDescription);
        const engine::Size box = ui::size(kPromptDescription);
        description->setPosition(centre.x - box.width / 2, centre.y + box.height / 2);
        description->addStringWithColor(row->description);
        addChild(description);
    }
    ui::addSprite(*this, kPromptState, task_.state != 0 ? "ruYesPng.png" : "ruJingXing.png", ui::Fit::Stretch);
    addRewards();

    if (task_.state != 0) {
        auto* receive = ui::addButton(*this, kReceiveButton, ButtonType::ClaimReward, {this, &ZTaskPrompt::receiveBtn});
        receive->setName("taskReceive");
    } else {
        for (const char* picture :
             {"pic/pushButton.plist,pbButtonBg27.png", "pic/pushButton.plist,pbButtonText44.png"}) {
            if (auto* sprite = ui::addSprite(*this, kReceiveButton, picture))
                sprite->setColor(kGrey);
        }
    }
    auto* close = ui::addButton(*this, kCloseButton, ButtonType::ClosePopup, {this, &ZTaskPrompt::closeBtn});
    close->setName("taskClose");

    if (task_.state == 1 && mainhooks::guideLastStep() > kGuideLastStep && isTipTask(task_.taskId))
        ZNGTaskTip::show(ZNGTaskTip::Prompt);
}

void ZTaskPrompt::addRewards()
{
    const std::vector<SReward> rewards = shownRewards(task_.taskId);
    for (size_t k = 0; k < rewards.size(); ++k) {
        const SReward& r = rewards[k];
        auto* cell = ui::addPanel(*this, kRewardCells[k]);
        if (r.kind == 0)
            continue;
        ui::addSprite(*cell, kCellBox, "esuItemBox.png", ui::Fit::Stretch);
        hubui::addRewardPictures(*cell, hubui::RewardLook::TaskPrompt, r.kind, r.id, kCellFrame, kCellIcon);
        ui::addLabel(*cell, kCellCount, hubui::amountText(r.count), {.size = 20});
    }
}

bool ZTaskPrompt::onTouchBegan(engine::Touch& /*touch*/)
{
    return true;
}

void ZTaskPrompt::receiveBtn(engine::Node* /*sender*/)
{
    const int open = mainhooks::guideOpenStep();
    if (open == kGuideReceive1 || open == kGuideReceive2)
        mainhooks::guideCloseCurStep();
    ZWaitUI::openWait();
    net::send(kClaimMsg, int32_t{task_.taskId});
    reportRewards();
}

// Statistics go out when the claim is sent, before the server has granted anything.
void ZTaskPrompt::reportRewards() const
{
    const auto* row = zstate::findRow<ZTaskTable>(static_cast<unsigned>(task_.taskId));
    if (!row)
        return;
    auto* sdk = ZAnySdkManager::instance();
    const size_t n = std::min(row->rewardKinds.size(), row->rewardCounts.size());
    for (size_t k = 0; k < n; ++k) {
        switch (row->rewardKinds[k]) {
        case 5: sdk->freeGiftDiamond(row->rewardCounts[k], kDailyTaskReason); break;
        case 7: sdk->energyAdd(row->rewardCounts[k], "能量 "); break;
        case 4: sdk->gameMoneyAdd(row->rewardCounts[k], "游戏币 "); break;
        default: break;
        }
    }
}

void ZTaskPrompt::closeBtn(engine::Node* /*sender*/)
{
    removeFromParent(true);
}

void ZTaskPrompt::S_dailyTaskMsgFunc(engine::Object* target, ZByteBuffer* reply)
{
    if (auto* prompt = dynamic_cast<ZTaskPrompt*>(target))
        prompt->dailyTaskMsgFunc(reply);
}

void ZTaskPrompt::dailyTaskMsgFunc(ZByteBuffer* reply)
{
    ZWaitUI::closeWait();
    if (net::showRefusal<int16_t>(*reply))
        return;
    const engine::Ref<ZTaskPrompt> self = this;
    if (claimed_)
        claimed_(this);
    if (auto* main = ZMainScene::getMainScene()) {
        if (main->menuBtn())
            main->menuBtn()->refreshRedInfo();
        if (main->buttonUI())
            main->buttonUI()->refreshRedInfo();
    }
    removeFromParent(true);
}

void ZTaskPrompt::onEnter()
{
    engine::Node::onEnter();
    ZNetManager::instance()->addNetMsgFunc(kClaimReplyMsg.id(),
                                           {this, [this](ZByteBuffer* reply) { S_dailyTaskMsgFunc(this, reply); }});
}

void ZTaskPrompt::onExit()
{
    if (auto* net = ZNetManager::existing())
        net->removeNetMsgFunc(kClaimReplyMsg.id());
    unregisterTouch();
    engine::Node::onExit();
}
