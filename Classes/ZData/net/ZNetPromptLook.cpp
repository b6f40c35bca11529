// How the network prompt looks: the game's dialog frame with its retry button, or, for a link without the game's
// layout (its own tests), a plain stand-in that behaves the same.
#include "ZData/net/ZNetPrompt.h"

#include "ZUtility/caches/ZStringManager.h"
#include "ZUtility/dialogs/ZDialogLook.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/ui/ZText.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "ZUtility/widgets/button/ZButtonType.h"
#include "engine/input/Touch.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"

namespace {

constexpr int kCoverElement = 102000;
constexpr int kPanelElement = 131001;
constexpr int kRetryButtonElement = 131005;
constexpr int kRolePictureElement = 131006;
constexpr int kTitleElement = 131020;
constexpr int kMessageElement = 131021;
constexpr int kButtonZ = 3;

constexpr const char* kSheet = "pic/titleBox.plist";
constexpr const char* kPanelFrame = "tbPromptBg.png";
constexpr const char* kRoleFrame = "tbPromptRole.png";
constexpr const char* kFont = "FZDHTJW.TTF";
constexpr engine::Color kTitleColor{255, 240, 0};
constexpr engine::Point kShadowOffset{1, -1};
constexpr engine::Size kCoverPixels{10, 10};
constexpr engine::Color kButtonColor{70, 170, 60};
constexpr const char* kRetryCaption = "Retry";

// The display texts by key. The game reads them from its text table; without one, as in the link's own tests, the
// prompt says the same in its own words.
constexpr std::pair<const char*, const char*> kTitleText{"wangluoyichang", "Network error"};
constexpr std::pair<const char*, const char*> kMessageText{"jyqdwltchcs",
                                                           "Could not connect to the game server.\nPlease try again."};
constexpr uint8_t kCoverAlpha = 200;

struct ElementBox {
    int id;
    engine::Point offset; ///< From the centre of the screen.
    engine::Size size;
};

// Without the layout file, the stand-in's elements sit where the prompt's layout puts them.
constexpr ElementBox kElements[] = {
    {kCoverElement, {0, 0}, {640, 960}},
    {kPanelElement, {0, 0}, {520, 340}},
    {kRolePictureElement, {-190, 150}, {150, 190}},
    {kTitleElement, {0, 120}, {360, 40}},
    {kMessageElement, {0, 30}, {440, 80}},
    {kRetryButtonElement, {0, -100}, {200, 72}},
};

const ElementBox& element(int id)
{
    for (const auto& box : kElements) {
        if (box.id == id)
            return box;
    }
    return kElements[0];
}

/// Fires when a touch begins and ends inside it, at the prompt's own priority: registered after the prompt, it is
/// asked first.
class RetryButton : public engine::Node {
public:
    RetryButton(engine::Size size, engine::Callback<engine::Node*> pressed) : pressed_(std::move(pressed))
    {
        setContentSize(size);
        setAnchorPoint({0.5f, 0.5f});
        registerTouch(ZNetPrompt::kTouchPriority, true);
        auto* face = engine::Sprite::createSolid(kButtonColor, 255, size);
        face->setPosition(size.center());
        addChild(face);
        auto* caption = engine::Label::create(kRetryCaption, kFont, 26);
        caption->setPosition(size.center());
        caption->enableShadow(kShadowOffset, engine::kBlack, 255);
        addChild(caption);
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

engine::Node* addAt(engine::Node& parent, int id, engine::Node* node, int z = 0)
{
    node->setPosition(element(id).offset);
    parent.addChild(node, z);
    return node;
}

/// Stretches a picture over its element.
void fit(engine::Node& node, engine::Size size)
{
    const auto own = node.contentSize();
    if (own.width > 0 && own.height > 0) {
        node.setScaleX(size.width / own.width);
        node.setScaleY(size.height / own.height);
    }
}

void addPicture(engine::Node& parent, int id, const char* frame)
{
    if (auto* picture = engine::Sprite::createWithFrameName(frame)) {
        fit(*picture, element(id).size);
        addAt(parent, id, picture);
    }
}

std::string displayText(std::pair<const char*, const char*> text)
{
    const auto* table = ZStringManager::existing();
    return table ? table->getStr(text.first) : text.second;
}

void addText(engine::Node& parent, int id, std::pair<const char*, const char*> text, float size, engine::Color color)
{
    auto* label = engine::Label::create(displayText(text), kFont, size, element(id).size);
    label->setName(text.first);
    label->setColor(color);
    label->enableShadow(kShadowOffset, engine::kBlack, 255);
    addAt(parent, id, label);
}

}

void ZNetPrompt::buildLook()
{
    // The layout file places the prompt once the game has loaded it; the retry button's element tells.
    if (ui::size(ElementId{kRetryButtonElement}).width > 0)
        buildDialogLook();
    else
        buildStandInLook();
}

void ZNetPrompt::buildDialogLook()
{
    dialogs::addDialogFrame(*this);
    ui::addLabel(*this, ElementId{kTitleElement}, ui::text(kTitleText.first), {.size = 28, .color = kTitleColor})
        ->setName(kTitleText.first);
    ui::addLabel(*this, ElementId{kMessageElement}, ui::text(kMessageText.first), {.size = 24})
        ->setName(kMessageText.first);
    retryButton_ = ui::addButton(*this, ElementId{kRetryButtonElement}, ButtonType::RetryConnection,
                                 Retry(this, &ZNetPrompt::retry), kTouchPriority, kButtonZ);
}

void ZNetPrompt::buildStandInLook()
{
    engine::FrameCache::instance().addSheet(kSheet);
    auto* cover = engine::Sprite::createSolid(engine::kBlack, kCoverAlpha, kCoverPixels);
    fit(*cover, engine::Director::instance().winSize());
    addAt(*this, kCoverElement, cover);
    addPicture(*this, kPanelElement, kPanelFrame);
    addPicture(*this, kRolePictureElement, kRoleFrame);
    addText(*this, kTitleElement, kTitleText, 28, kTitleColor);
    addText(*this, kMessageElement, kMessageText, 24, engine::kWhite);
    const auto& button = element(kRetryButtonElement);
    auto* retry = engine::make<RetryButton>(button.size, Retry(this, &ZNetPrompt::retry));
    retryButton_ = addAt(*this, kRetryButtonElement, retry, kButtonZ);
}
