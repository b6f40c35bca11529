// The draw container: a dark layer over the treasure page that holds the choice dialog, sends the draw, plays the
// draw animation whose frame events lay out the results, and ends with the confirm dialog.
#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Node.h"

#include <string>
#include <string_view>
#include <vector>

class ZByteBuffer;
class ZSVFindTreasure;
class ZSVFTConfirmDialog;
class ZSVFTSelectDialog;
class ZSVFTShowObject;

namespace engine {
class Armature;
enum class MovementEvent;
}

/// One result of a draw, as the reply lists it.
struct SFTDrawResult {
    int32_t kind = 0; ///< 1 hero, 2 item
    int32_t id = 0;
    int32_t amount = 0;
    int32_t grade = 0;
    int32_t star = 0;
    std::string text;
};

/// Swallows every touch while it is in the scene, so the page below cannot be touched.
class ZSVFTContainer : public engine::Node {
public:
    static constexpr const char* kArmatureSpec = "ea/Find_Treasure.ExportJson,100";

    static ZSVFTContainer* create();
    ZSVFTContainer();
    ~ZSVFTContainer() override;

    void openType(int drawType, bool currencyIsGold, int32_t priceOne, int32_t priceTen, std::string picture);
    void setOwner(ZSVFindTreasure* owner);
    void closeFindTreasureContainer();
    void sendFindTreasure(int numType);

    void findTreasureMsgFunc(ZByteBuffer* reply);

    /// The receiver that the link calls: hands the reply to the node that `target` is.

    static void S_findTreasureMsgFunc(engine::Object* target, ZByteBuffer* reply);
    void playFindTreasureArmature(ZByteBuffer* reply);
    void onArmatureFrameEvent(std::string_view bone, std::string_view event, int originFrame, int currentFrame);
    void onAnimationEvent(engine::Armature* armature, engine::MovementEvent type, std::string_view movement);

    void selectDialogCallback1(engine::Node* sender);
    void selectDialogCallback2(engine::Node* sender);
    void selectDialogCallback3(engine::Node* sender);
    void confirmDialogCallback1(engine::Node* sender);
    void confirmDialogCallback2(engine::Node* sender);

    /// The hero reveal closed: the draw goes on.
    void resumeDraw();

    int drawType() const { return drawType_; }
    const std::vector<SFTDrawResult>& results() const { return results_; }
    size_t shownCount() const { return shown_.size(); }
    ZSVFTSelectDialog* selectDialog() const { return select_; }
    ZSVFTConfirmDialog* confirmDialog() const { return confirm_; }
    engine::Armature* armature() const { return armature_; }

    bool onTouchBegan(engine::Touch& touch) override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    void addConfirmDialog();
    void showResult(size_t index, engine::Point at);
    /// After OK or close: the guide's next step.
    static void guideAfterClosing();

    int drawType_ = 1;
    bool currencyIsGold_ = true;
    int32_t priceOne_ = 0;
    int32_t priceTen_ = 0;
    std::string picture_;
    int numType_ = 1;
    engine::Ref<ZSVFTSelectDialog> select_;
    engine::Ref<ZSVFTConfirmDialog> confirm_;
    engine::Ref<engine::Armature> armature_;
    std::vector<SFTDrawResult> results_;
    std::vector<engine::Ref<ZSVFTShowObject>> shown_;
    engine::Weak<ZSVFindTreasure> owner_;
};
