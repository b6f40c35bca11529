// The item prompt: an item's picture, name, owned count, description, sale price and where it is found, with the one
// action its table row allows (sell, use or resolve into soul stones) when the bag opened it; an information card
// with a close button from every other screen.
#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Node.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Label;
}
class ZByteBuffer;
class ZScrollPage;
class ZTravelList;

class ZPropsPrompt : public engine::Node {
public:
    /// Who opened the prompt: only the bag gets the action buttons and the sale price.
    enum ENCenterType : int32_t {
        Bag = 0,
        Evolution = 1,
        Advancement = 2,
        EquipUpgrade = 3,
        SkillUpgrade = 4,
        VipReward = 5,
        Gift = 6,
    };
    static constexpr int kSceneZ = 98;

    static ZPropsPrompt* create(int itemCode, ENCenterType kind, engine::Node* owner,
                                engine::Callback<engine::Node*> onClose);
    ~ZPropsPrompt() override;

    void salePropsBtn(engine::Node* sender);
    void usePropsBtn(engine::Node* sender);
    void resolvePropsBtn(engine::Node* sender);
    void closePropsBtn(engine::Node* sender);
    void closePropsBtnEffect(engine::Node* /*sender*/) {}
    void resolveCallFunc(engine::Node* sender);
    /// Goes without telling the owner.
    void removeThisNode();

    void usePropsMsgFunc(ZByteBuffer* reply);
    static void S_usePropsMsgFunc(engine::Object* target, ZByteBuffer* reply);
    void salePropsMsgFunc(ZByteBuffer* reply);
    static void S_salePropsMsgFunc(engine::Object* target, ZByteBuffer* reply);
    void resolvePropsMsgFunc(ZByteBuffer* reply);
    static void S_resolvePropsMsgFunc(engine::Object* target, ZByteBuffer* reply);

    int32_t ownedCount() const { return owned_; }
    int32_t resolveQuantity = 1;
    const std::string& itemName() const { return name_; }

    bool onTouchBegan(engine::Touch& touch) override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    void build();
    void buildButtons(int action);
    void countDown(int by);

    engine::Weak<engine::Node> owner_;
    engine::Callback<engine::Node*> onClose_;
    int32_t owned_ = 0;
    int64_t itemId_ = 0;
    int32_t itemCode_ = 0;
    ENCenterType kind_ = Bag;
    engine::Ref<engine::Label> countLabel_;
    int32_t useLevel_ = 0;
    std::string name_;
    std::vector<engine::Ref<ZTravelList>> rows_;
    engine::Ref<ZScrollPage> page_;
};

/// The resolve popup: how many of the item to resolve, between 1 and the owned count, and the stones they give.
class ZResolvePrompt : public engine::Node {
public:
    static ZResolvePrompt* create(const std::string& name, int maximum, ZPropsPrompt* owner,
                                  engine::Callback<engine::Node*> onOk);
    void subBtn(engine::Node* sender);
    void addBtn(engine::Node* sender);
    void okCallback(engine::Node* sender);
    void cancelCallback(engine::Node* sender);
    void refreshText();

    int32_t quantity() const { return quantity_; }
    bool onTouchBegan(engine::Touch& touch) override;

protected:
    void onExit() override;

private:
    void build(const std::string& name);

    int32_t quantity_ = 1;
    int32_t maximum_ = 1;
    engine::Weak<ZPropsPrompt> owner_;
    engine::Callback<engine::Node*> onOk_;
    engine::Ref<engine::Label> quantityLabel_;
    engine::Ref<engine::Label> stonesLabel_;
};
