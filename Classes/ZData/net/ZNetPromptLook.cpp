// How the network prompt looks: the frame of the message dialogs, its title and message, and the standard retry
// button's pictures. It stands alone so that the prompt's behaviour reads without it.
#include "ZData/net/ZNetPrompt.h"

#include "ZUtility/caches/ZStringManager.h"
#include "ZUtility/caches/ZUIPositionManager.h"
#include "ZUtility/dialogs/ZDialogLook.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/widgets/button/ZButtonManager.h"
#include "ZUtility/widgets/button/ZButtonType.h"
#include "engine/input/Touch.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/text/Label.h"

#include <fmt/format.h>

namespace {

constexpr ElementId kRetryButton{131005};
constexpr ElementId kTitle{131020};
constexpr ElementId kMessage{131021};
constexpr int kButtonZ = 3;
constexpr const char* kButtonSheet = "pic/pushButton.plist";

struct Place {
    engine::Point at; ///< From the prompt's centre, y up.
    engine::Size size;
};
// Where the layout puts the title, the message and the button, for a game without its layout file, as in the
// link's own tests.
constexpr Place kTitlePlace{{0, 130}, {300, 40}};
constexpr Place kMessagePlace{{0, 30}, {440, 100}};
constexpr Place kButtonPlace{{0, -135}, {180, 66}};

Place placeOf(ElementId element, Place byHand)
{
    const auto* layout = ZUIPositionManager::existing();
    if (layout == nullptr || layout->fileCount() == 0)
        return byHand;
    return {ui::point(element), ui::size(element)};
}

// The display texts by key. The game reads them from its text table; without one, as in the link's own tests, the
// prompt says the same in its own words.
constexpr std::pair<const char*, const char*> kTitleText{"wangluoyichang", "Network error"};
constexpr std::pair<const char*, const char*> kMessageText{"jyqdwltchcs",
                                                           "Could not connect to the game server.\nPlease try again."};

/// A picture of the standard buttons' sheet stretched over `size`, centred on `at`; nothing when it does not exist.
void addButtonPicture(engine::Node& parent, const std::string& frame, engine::Point at, engine::Size size)
{
    auto* picture = engine::Sprite::createWithFrameName(frame);
    if (!picture)
        return;
    const auto own = picture->contentSize();
    if (own.width > 0 && own.height > 0 && size.width > 0 && size.height > 0) {
        picture->setScaleX(size.width / own.width);
        picture->setScaleY(size.height / own.height);
    }
    picture->setPosition(at);
    parent.addChild(picture);
}

/// Fires when a touch begins and ends inside it, at the prompt's own priority: registered after the prompt, it is
/// asked first. It wears the standard retry button's pictures.
class RetryButton : public engine::Node {
public:
    RetryButton(engine::Size size, engine::Callback<engine::Node*> pressed) : pressed_(std::move(pressed))
    {
        setContentSize(size);
        setAnchorPoint({0.5f, 0.5f});
        registerTouch(ZNetPrompt::kTouchPriority, true);
        engine::FrameCache::instance().addSheet(kButtonSheet);
        if (const auto* look = ZButtonManager::standardButton(ButtonType::RetryConnection)) {
            addButtonPicture(*this, fmt::format("pbButtonBg{}.png", look->background), size.center(), size);
            if (look->caption != 0) {
                auto* caption = engine::Sprite::createWithFrameName(fmt::format("pbButtonText{}.png", look->caption));
                if (caption) {
                    caption->setPosition(size.center());
                    addChild(caption);
                }
            }
        }
    }

    bool onTouchBegan(engine::Touch& touch) override { return inside(touch.location); }
    void onTouchEnded(engine::Touch& touch) override
    {
        if (inside(touch.location))
            pressed_(this);
    }

protected:
    void onExit() override
    {
        unregisterTouch();
        Node::onExit();
    }

private:
    bool inside(engine::Point world) const
    {
        return engine::Rect{{0, 0}, contentSize()}.contains(convertToNodeSpace(world));
    }

    engine::Callback<engine::Node*> pressed_;
};

std::string displayText(std::pair<const char*, const char*> text)
{
    const auto* table = ZStringManager::existing();
    return table ? table->getStr(text.first) : text.second;
}

void addText(engine::Node& parent, Place place, std::pair<const char*, const char*> text, float size,
             engine::Color colour)
{
    auto* label = engine::Label::create(displayText(text), ui::kFont, size, place.size);
    label->setName(text.first);
    label->setColor(colour);
    label->enableShadow(ui::kShadowOffset, engine::kBlack, 255);
    label->setPosition(place.at);
    parent.addChild(label);
}

}

void ZNetPrompt::buildLook()
{
    dialogs::addDialogFrame(*this);
    addText(*this, placeOf(kTitle, kTitlePlace), kTitleText, 28, dialogs::kGold);
    addText(*this, placeOf(kMessage, kMessagePlace), kMessageText, 24, engine::kWhite);
    const Place button = placeOf(kRetryButton, kButtonPlace);
    auto* retry = engine::make<RetryButton>(button.size, Retry(this, &ZNetPrompt::retry));
    retry->setPosition(button.at);
    addChild(retry, kButtonZ);
    retryButton_ = retry;
}
