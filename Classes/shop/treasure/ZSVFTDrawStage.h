// What the two draw containers share: the results that a draw reply lists, the draw animation whose frame events lay
// them out, the reveal of each new hero that pauses it, and the confirm dialog that ends it.
#pragma once

#include "ZUtility/ui/ZElementId.h"
#include "engine/core/Object.h"
#include "engine/scene/Node.h"

#include <string>
#include <string_view>
#include <vector>

class ZByteBuffer;
class ZSVFTConfirmDialog;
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

class ZSVFTDrawStage : public engine::Node {
public:
    static constexpr const char* kArmatureSpec = "ea/Find_Treasure.ExportJson,100";

    ~ZSVFTDrawStage() override;

    /// The hero reveal closed: the draw goes on.
    void resumeDraw();
    /// An event "i,x,y" lays result i (from 1) out at x, y; an event naming no result ends the draw.
    void onArmatureFrameEvent(std::string_view bone, std::string_view eventName, int originFrame, int currentFrame);
    void onAnimationEvent(engine::Armature* animation, engine::MovementEvent movementType,
                          std::string_view movementName);

    /// The confirm dialog's OK and Again.
    virtual void confirmDialogCallback1(engine::Node* sender) = 0;
    virtual void confirmDialogCallback2(engine::Node* sender) = 0;

    const std::vector<SFTDrawResult>& results() const { return results_; }
    size_t shownCount() const { return shown_.size(); }
    ZSVFTConfirmDialog* confirmDialog() const { return confirm_; }
    engine::Armature* armature() const { return armature_; }

protected:
    /// The z orders of the animation, the results and the confirm dialog.
    struct Layers {
        int armature;
        int results;
        int confirm;
    };

    /// `revealKind` is the reveal's owner kind; `confirmDrop`'s height moves the confirm dialog below a ten-draw.
    ZSVFTDrawStage(Layers layers, int revealKind, ElementId confirmDrop);

    /// Drops the last draw's results and reads the reply's, at most `most`. False when it lists none.
    bool readResults(ZByteBuffer& reply, size_t most);
    /// Plays the draw of the results read. Without the animation they show in a row and the draw can be confirmed.
    void playDraw();
    /// The count of draws that the confirm dialog offers again.
    virtual int confirmCount() const = 0;
    void openConfirmDialog();
    void removeConfirmDialog();
    /// Takes the animation, the results shown and the confirm dialog away.
    void clearDraw();

private:
    void showResult(size_t index, engine::Point at);

    Layers layers_;
    int revealKind_;
    ElementId confirmDrop_;
    engine::Ref<engine::Armature> armature_;
    engine::Ref<ZSVFTConfirmDialog> confirm_;
    std::vector<SFTDrawResult> results_;
    std::vector<engine::Ref<ZSVFTShowObject>> shown_;
};
