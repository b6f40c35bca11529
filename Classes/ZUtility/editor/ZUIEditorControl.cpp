/*
 * Builds a node tree from a binary UI-editor layout and indexes its elements by name. initUi()
 * reads the number of roots, and addControl() reads one record, makes its node and recurses into
 * the children that follow, so the buffer holds the tree depth first. A record is found only by
 * reading on from the one before, so each must be read in full even when its element cannot be
 * made. Once loaded, elements are reached by name through getControl() and the two button setters.
 */
#include "ZUtility/editor/ZUIEditorControl.h"

#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/editor/ZUIEditorButton.h"
#include "ZUtility/ui/ZPlace.h"
#include "engine/animation/Armature.h"
#include "engine/core/Log.h"
#include "engine/text/Label.h"

#include <charconv>

namespace {

float parseFontSize(const std::string& digits)
{
    int size = 0;
    // Reads the leading digits and leaves 0 when there are none: "24" gives 24, an empty string
    // gives 0.
    std::from_chars(digits.data(), digits.data() + digits.size(), size);
    return static_cast<float>(size);
}

}

void ZUIEditorControl::SZUIECInfo::initData(ZByteBuffer* buffer)
{
    // The order and width of these reads are the record format; changing one shifts all the fields
    // and records after it.
    name = buffer->readStringFromDat();
    type = buffer->readShort();
    const int32_t x = buffer->readInt();
    const int32_t y = buffer->readInt();
    position = {x, y};
    const int32_t width = buffer->readInt();
    const int32_t height = buffer->readInt();
    size = {width, height};
    // Scales are stored in hundredths: 150 becomes 1.5.
    scaleX = static_cast<float>(buffer->readInt()) / 100;
    scaleY = static_cast<float>(buffer->readInt()) / 100;
    z = buffer->readShort();
    visible = buffer->readShort();
    // Anchors are stored in thousandths: 500 becomes 0.5.
    const int32_t anchorX = buffer->readInt();
    const int32_t anchorY = buffer->readInt();
    anchor = {static_cast<float>(anchorX) / 1000, static_cast<float>(anchorY) / 1000};
    // The unused strings are read too, to reach the next record. The loop variable hides the
    // member text, hence this->text.
    for (std::string* text : {&picture, &pressedPicture, &disabledPicture, &unused16, &unused17, &this->text, &fontSize,
                              &unused20, &unused21, &unused22})
        *text = buffer->readStringFromDat();
}

ZUIEditorControl* ZUIEditorControl::create()
{
    return engine::make<ZUIEditorControl>();
}

void ZUIEditorControl::initUi(ZByteBuffer* buffer)
{
    const int16_t roots = buffer->readShort();
    for (int i = 0; buffer->hasEntry(i, roots); ++i)
        addControl(this, buffer);
}

void ZUIEditorControl::addControl(engine::Node* parent, ZByteBuffer* buffer)
{
    SZUIECInfo info;
    info.initData(buffer);
    engine::Node* element = createControl(info);
    if (!element) {
        // Nothing to hang the children on: they are read, so that the records after them stay aligned, and dropped.
        const int16_t children = buffer->readShort();
        for (int i = 0; buffer->hasEntry(i, children); ++i)
            skipControl(buffer);
        return;
    }
    parent->addChild(element, info.z);
    readChildren(element, buffer);
}

void ZUIEditorControl::readChildren(engine::Node* parent, ZByteBuffer* buffer)
{
    const int16_t children = buffer->readShort();
    for (int i = 0; buffer->hasEntry(i, children); ++i)
        addControl(parent, buffer);
}

void ZUIEditorControl::skipControl(ZByteBuffer* buffer)
{
    // Reads exactly what addControl() would, but makes no nodes. Children may have children of
    // their own, so it recurses: an element with two children, one of which has three, takes six
    // records. None of them gets a name in the index.
    SZUIECInfo info;
    info.initData(buffer);
    const int16_t children = buffer->readShort();
    for (int i = 0; buffer->hasEntry(i, children); ++i)
        skipControl(buffer);
}

engine::Node* ZUIEditorControl::makeElement(const SZUIECInfo& info)
{
    switch (info.type) {
    case SZUIECInfo::TypeNode: {
        auto* node = engine::make<engine::Node>();
        node->setScaleX(info.scaleX);
        node->setScaleY(info.scaleY);
        return node;
    }
    case SZUIECInfo::TypePicture: {
        engine::Sprite* picture = engine::Sprite::createWithFrameName(info.picture);
        // The scale combines the stretch to the record's size with the record's own scale: width
        // 200, scale 1.5 and a frame 100 wide give 3. A missing frame returns null, which also
        // drops the element's children.
        if (picture && picture->contentSize().width > 0 && picture->contentSize().height > 0) {
            picture->setScaleX(info.size.width * info.scaleX / picture->contentSize().width);
            picture->setScaleY(info.size.height * info.scaleY / picture->contentSize().height);
        }
        return picture;
    }
    case SZUIECInfo::TypeButton: {
        ZUIEditorButton* button = ZUIEditorButton::create();
        // The pictures are already stretched to the record's size here, so the node takes only the
        // record's scale; multiplying in the size again would count it twice. The content size set
        // below is the button's hit area.
        button->initButton(info);
        button->setScaleX(info.scaleX);
        button->setScaleY(info.scaleY);
        button->setContentSize(info.size);
        return button;
    }
    case SZUIECInfo::TypeAnimation:
        // The two strings travel as one argument joined by a comma, and only the horizontal scale
        // is passed on.
        return ZSpriteManager::instance()->parseAndAddRoleArmatureRes(info.picture + "," + info.text, info.scaleX,
                                                                      engine::kWhite);
    // Editor labels name no font; the game's one font stands in for the default.
    case SZUIECInfo::TypeLabel: return engine::Label::create(info.text, ui::kFont, parseFontSize(info.fontSize));
    default:
        engine::logError("ZUIEditorControl: element '{}' has the unknown type {}", info.name, info.type);
        return nullptr;
    }
}

engine::Node* ZUIEditorControl::createControl(const SZUIECInfo& info)
{
    engine::Node* element = makeElement(info);
    if (!element)
        return nullptr;
    element->setPosition(info.position);
    element->setAnchorPoint(info.anchor);
    // Only a stored 1 shows the element; any other value hides it.
    element->setVisible(info.visible == 1);
    // With a repeated name the element read last takes the entry; the earlier one stays in the
    // tree but can no longer be found by name.
    names_[info.name] = element;
    return element;
}

engine::Node* ZUIEditorControl::getControl(const std::string& name) const
{
    const auto found = names_.find(name);
    return found == names_.end() ? nullptr : found->second.get();
}

void ZUIEditorControl::setButtonIsCanClick(const std::string& name, bool enabled)
{
    // An unknown name and an element that is not a button both give null here, and the call does
    // nothing.
    if (auto* button = dynamic_cast<ZUIEditorButton*>(getControl(name)))
        button->setIsCanClick(enabled);
}

void ZUIEditorControl::setButtonOnClickCallBack(const std::string& name, engine::Callback<> callback)
{
    if (auto* button = dynamic_cast<ZUIEditorButton*>(getControl(name)))
        button->setOnClickCallBack(std::move(callback));
}
