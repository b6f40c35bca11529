// The three-state button of a UI-editor layout: normal, pressed and disabled pictures, and a click callback.
#pragma once

#include "ZUtility/editor/ZUIEditorControl.h"
#include "ZUtility/ui/ZTouchPriority.h"
#include "engine/core/Callback.h"
#include "engine/render/Sprite.h"

/// Its hit area is its content size centred on its origin. It takes touches at priority -128 and swallows them.
class ZUIEditorButton : public engine::Node {
public:
    static constexpr int kTouchPriority = ui::kScreenPriority;

    static ZUIEditorButton* create();
    /// Makes the three pictures of the record's frames, each stretched to the record's size; a frame missing from the
    /// frame cache leaves its picture out.
    void initButton(const ZUIEditorControl::SZUIECInfo& info);
    /// A disabled button ignores touches and shows only its disabled picture.
    void setIsCanClick(bool enabled);
    bool isCanClick() const { return enabled_; }
    void setOnClickCallBack(engine::Callback<> callback) { callback_ = std::move(callback); }

    engine::Sprite* normalPicture() const { return normal_; }
    engine::Sprite* pressedPicture() const { return pressed_; }
    engine::Sprite* disabledPicture() const { return disabled_; }

    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchMoved(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;
    void onTouchCancelled(engine::Touch& touch) override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    bool contains(const engine::Touch& touch) const;
    void show(bool normal, bool pressed, bool disabled);

    bool enabled_ = true;
    engine::Ref<engine::Sprite> normal_;
    engine::Ref<engine::Sprite> pressed_;
    engine::Ref<engine::Sprite> disabled_;
    engine::Callback<> callback_;
};
