#include "mainscene/info/ZScrollInf.h"

#include "ZData/net/ZNetManager.h"
#include "ZData/rows/ZAllTableRows.h"
#include "ZData/state/ZRows.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/caches/ZStringManager.h"
#include "ZUtility/ui/ZPlace.h"
#include "engine/render/ClippingRect.h"
#include "engine/text/Label.h"

#include <algorithm>

namespace {

constexpr const char* kSheet = "pic/main.plist";
constexpr ElementId kStrip{102052};
constexpr ZNetMsg kSystemMessagePush{1, 1};
/// The tip timer adds a tip only while the queue is this short.
constexpr size_t kTipQueueLimit = 2;

}

ZScrollInf* ZScrollInf::create()
{
    auto* marquee = engine::make<ZScrollInf>();
    marquee->init();
    return marquee;
}

void ZScrollInf::init()
{
    ZSpriteManager::instance()->addPlistFile(kSheet, false);
    messageNode_ = ui::addPanel(*this, kStrip, "messagePng.png");
    // The rows show only inside the strip, which stands on the clip's lower left corner; a label entering at the
    // right edge would otherwise hang over the screen's side.
    const engine::Size strip = ui::size(kStrip);
    auto* clip = engine::ClippingRect::create(strip);
    clip->setPosition(-strip.width / 2, -strip.height / 2);
    messageNode_->addChild(clip);
    labels_ = engine::Node::create();
    labels_->setPosition(strip.width / 2, strip.height / 2);
    clip->addChild(labels_);
    for (const ZTipsTable* tip : zstate::rowsByKey<ZTipsTable>()) {
        std::string text = tip->text;
        ZUtility::GBKToUTF8(text);
        // The tips are broken by hand for the loading screen; the ticker has one line.
        std::ranges::replace(text, '\n', ' ');
        tipTexts_.push_back(std::move(text));
    }
    schedule(&ZScrollInf::timerUpdate, kTipInterval);
}

void ZScrollInf::onEnter()
{
    engine::Node::onEnter();
    ZNetManager::instance()->addNetMsgFunc(kSystemMessagePush.id(),
                                           {this, [this](ZByteBuffer* push) { S_systemMsgFunc(this, push); }});
    scheduleUpdate();
    timerUpdate(0);
}

void ZScrollInf::onExit()
{
    if (auto* net = ZNetManager::existing())
        net->removeNetMsgFunc(kSystemMessagePush.id());
    systemMsgList_.clear();
    engine::Node::onExit();
}

void ZScrollInf::timerUpdate(float /*unused*/)
{
    if (systemMsgList_.size() > kTipQueueLimit || tipTexts_.empty())
        return;
    if (tipIndex_ >= tipTexts_.size())
        tipIndex_ = 0;
    systemMsgList_.push_back({kTipPriority, tipTexts_[tipIndex_]});
    ++tipIndex_;
    messageSort();
    loadingMessage();
}

void ZScrollInf::systemMsgFunc(ZByteBuffer* push)
{
    isSystemMsg_ = true;
    STSystemMsg message;
    message.priority = push->readInt();
    message.text = push->readStringFromServer();
    systemMsgList_.push_back(std::move(message));
    messageSort();
    loadingMessage();
}

void ZScrollInf::messageSort()
{
    const size_t count = systemMsgList_.size();
    for (size_t i = 1; i + 1 < count; ++i) {
        for (size_t j = i + 1; j < count; ++j) {
            if (systemMsgList_[j].priority < systemMsgList_[i].priority)
                std::swap(systemMsgList_[i], systemMsgList_[j]);
        }
    }
}

void ZScrollInf::loadingMessage()
{
    ZSpriteManager::instance()->addPlistFile(kSheet, false);
    if (systemMsgList_.empty())
        return;
    rowEndX_ = 0;
    std::string text = systemMsgList_.front().text;
    ZUtility::GBKToUTF8(text);
    systemMsgList_.erase(systemMsgList_.begin());
    std::vector<std::string> parts;
    std::vector<engine::Color> colours;
    ZStringManager::parsingColorString(text, parts, colours);

    const float halfWidth = ui::size(kStrip).width / 2;
    Row row;
    for (size_t i = 0; i < parts.size(); ++i) {
        // An empty part would be an invisible label; a message of nothing but empty parts makes no row.
        if (parts[i].empty())
            continue;
        auto* label = engine::Label::create(parts[i], ui::kFont, static_cast<float>(fontSize_));
        label->setColor(i < colours.size() ? colours[i] : engine::kWhite);
        label->enableShadow(ui::kShadowOffset);
        const float half = label->contentSize().width / 2;
        const float x = row.empty() ? halfWidth + half : static_cast<float>(rowEndX_) + half;
        label->setPosition(x, 0);
        rowEndX_ = static_cast<int32_t>(x + half);
        labels_->addChild(label);
        row.emplace_back(label);
    }
    // Without a label there would be no last label to tell when the row has passed.
    if (row.empty())
        return;
    if (isSystemMsg_ && !rowList_.empty()) {
        const size_t at = std::min(insertCount_ + 1, rowList_.size());
        rowList_.insert(rowList_.begin() + static_cast<std::ptrdiff_t>(at), std::move(row));
        isSystemMsg_ = false;
        ++insertCount_;
    } else {
        rowList_.push_back(std::move(row));
        insertCount_ = 0;
    }
}

void ZScrollInf::update(float /*dt*/)
{
    if (rowList_.empty())
        return;
    // One point a frame, whatever the frame time.
    auto& first = rowList_.front();
    for (auto& label : first)
        label->setPositionX(label->position().x - 1);
    const auto& last = first.back();
    const float gone = -(ui::size(kStrip).width / 2) - last->contentSize().width / 2;
    if (last->position().x < gone) {
        for (auto& label : first)
            label->removeFromParent(true);
        rowList_.erase(rowList_.begin());
    }
}

void ZScrollInf::S_systemMsgFunc(ZScrollInf* target, ZByteBuffer* push)
{
    if (target)
        target->systemMsgFunc(push);
}
