// One row of the notice board: a kind background, a tag, a title and an arrow; unfolded, its body text below, on a
// background stretched to the body.
#pragma once

#include "engine/scene/Node.h"
#include "login/account/ZAccountRecords.h"

class ZRichText;
namespace engine {
class Sprite;
}

/// A column of slices of the middle picture that together fill a height.
class ZNoticeVbH : public engine::Node {
public:
    static ZNoticeVbH* createBkVbH(float height);
    explicit ZNoticeVbH(float height);
    size_t slices() const { return children().size(); }

protected:
    void onEnter() override;
    void onExit() override;
};

class ZNoticeItem : public engine::Node {
public:
    static ZNoticeItem* create(const SPNoteItemInfo& note);
    explicit ZNoticeItem(const SPNoteItemInfo& note);

    void onClick();
    void createBg(int unfolded);
    /// The pitch below an unfolded body.
    static float getHightPitch();

    bool unfolded() const { return unfolded_; }
    /// The written height of the body text.
    float bodyHeight() const;
    float rowHeight() const { return size_.height; }
    ZRichText* body() const { return body_; }

private:
    engine::Size size_;
    engine::Ref<engine::Sprite> arrow_;
    engine::Ref<ZRichText> body_;
    engine::Ref<engine::Sprite> foldedBg_;
    engine::Ref<engine::Sprite> top_;
    engine::Ref<ZNoticeVbH> middle_;
    engine::Ref<engine::Sprite> bottom_;
    bool unfolded_ = false;
};
