// Three pages of the hero detail screen: training (progress to the next level, evolution and star, each with the
// button to its screen), the hero's group, and its description with its standing figure.
#pragma once

#include "engine/scene/Node.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Armature;
class Label;
class Sprite;
}
class ZButton;
class ZHero;
class ZRichText;
class ZScrollBarBase;

// Keeps the id of the hero shown, not a pointer to it; the level button looks the hero up again
// when pressed.
class ZHDIPeiYang : public engine::Node {
public:
    static ZHDIPeiYang* create();
    ~ZHDIPeiYang() override;

    void refreshHeroPeiYang(const ZHero& hero);
    void levelCallback(engine::Node* sender);
    void evolutionCallback(engine::Node* sender);
    void advancedCallback(engine::Node* sender);

    /// Whether material i shows as complete; read for the training tab's red point.
    bool materialEnough(size_t i) const;
    // This and advancementGlowing() report what the last refresh showed; they don't check the
    // player's items again.
    bool evolutionGlowing() const;
    bool advancementGlowing() const;
    engine::Label* levelLabel() const { return levelLabel_; }
    engine::Label* starLabel() const { return starLabel_; }
    ZButton* evolutionButton() const { return evolutionButton_; }
    ZButton* advancementButton() const { return advancedButton_; }

private:
    void build();
    void refreshLevel(const ZHero& hero);
    void refreshEvolution(const ZHero& hero);
    void refreshAdvancement(const ZHero& hero);
    // Sets all five material marks to complete, as the starting point before the materials really
    // asked for are checked.
    void showAllEnough();

    int64_t heroId_ = 0;
    engine::Ref<ZButton> levelButton_;
    engine::Ref<ZScrollBarBase> levelBar_;
    engine::Ref<engine::Label> levelLabel_;
    engine::Ref<engine::Sprite> levelMax_;
    engine::Ref<ZButton> evolutionButton_;
    engine::Ref<engine::Armature> evolutionGlow_;
    // Mark i of enough_ and mark i of missing_ share one place, and a refresh leaves one of them
    // visible.
    std::array<engine::Ref<engine::Sprite>, 5> enough_;
    std::array<engine::Ref<engine::Sprite>, 5> missing_;
    engine::Ref<ZButton> advancedButton_;
    engine::Ref<engine::Armature> advancedGlow_;
    engine::Ref<ZScrollBarBase> starBar_;
    engine::Ref<engine::Label> starLabel_;
    engine::Ref<engine::Sprite> starMax_;
    // How many times the glow armature was loaded, and so how many releases the destructor owes.
    int glowReferences_ = 0;
};

class ZHDIGroup : public engine::Node {
public:
    static ZHDIGroup* create();
    void refreshHeroGroup(const ZHero& hero);

    engine::Label* nameLabel() const { return name_; }
    // Counts the members with a head picture entry; one without a row or an icon for its grade is
    // left out.
    size_t memberCount() const { return heads_.size(); }

private:
    void build();

    // Filled anew by each refresh; every sprite in them is also a child of the page.
    std::vector<engine::Ref<engine::Sprite>> boxes_;
    std::vector<engine::Ref<engine::Sprite>> heads_;
    std::vector<engine::Ref<engine::Sprite>> frames_;
    engine::Ref<engine::Label> name_;
    engine::Ref<ZRichText> text_;
};

class ZHDIDescribe : public engine::Node {
public:
    static ZHDIDescribe* create();
    ~ZHDIDescribe() override;
    void refreshHeroDescribe(const ZHero& hero);

    engine::Node* figure() const { return figure_; }

private:
    void build();
    void dropFigure();

    // Null while the hero shown has no figure.
    engine::Ref<engine::Node> figure_;
    // The string the current figure was loaded with, needed to release it; empty when there is
    // none.
    std::string spec_;
    engine::Ref<ZRichText> text_;
};
