// The slides of the hero list: rows come in from the right one after another and leave to the left the same way.
#include "hero/center/ZHeroListContainer.h"

#include "engine/render/Sprite.h"

namespace {

// Both values are shares of the view's width. A step moves a card by 0.08 of it and a row trails
// the one before by 0.4, so rows follow each other about five steps apart; the first row crosses
// one full width in 13 steps (12.5, rounded up).
constexpr float kRowLag = 0.4f;
constexpr float kStep = 0.08f;

}

std::vector<ZHeroItem*> ZHeroListContainer::movingCards() const
{
    std::vector<ZHeroItem*> cards;
    for (const auto& child : content_->children())
        if (auto* card = dynamic_cast<ZHeroItem*>(child.get()))
            cards.push_back(card);
    return cards;
}

// Adds the scroll offset to the card's own y, with 0 at the middle of the view and larger values
// higher up: a card at -500 under an offset of 400 gives -100.
float ZHeroListContainer::viewY(const engine::Node& card) const
{
    return card.position().y + content_->position().y;
}

// Puts the cards back at their home x and leaves y alone. The pending callbacks are dropped
// without being run, so a caller waiting for the end of a slide must carry on by itself.
void ZHeroListContainer::stopEnterAndExitEffect()
{
    unschedule(&ZHeroListContainer::enterEffectStep);
    unschedule(&ZHeroListContainer::exitEffectStep);
    enterDone_ = {};
    exitDone_ = {};
    for (ZHeroItem* card : movingCards())
        card->setPosition(card->homePosition.x, card->position().y);
}

void ZHeroListContainer::playOnEnterEffect(engine::Callback<engine::Node*> done)
{
    enterDone_ = std::move(done);
    const auto cards = movingCards();
    if (cards.empty()) {
        endEnter();
        return;
    }
    unschedule(&ZHeroListContainer::enterEffectStep);
    const float w = viewSize_.width;
    float lag = w;
    float rowY = cards.front()->position().y;
    for (ZHeroItem* card : cards) {
        // Rows above the view share the first row's lag; each row from the top of the view on comes later.
        if (card->position().y != rowY && viewY(*card) <= viewSize_.height / 2 + card->contentSize().height) {
            rowY = card->position().y;
            lag += kRowLag * w;
        }
        card->setPosition(card->homePosition.x + lag, card->position().y);
    }
    schedule(&ZHeroListContainer::enterEffectStep, kEffectInterval);
}

void ZHeroListContainer::enterEffectStep(float /*dt*/)
{
    const auto cards = movingCards();
    if (cards.empty()) {
        endEnter();
        return;
    }
    const float w = viewSize_.width;
    const float below = -(viewSize_.height / 2 + ownedCell_.height);
    for (ZHeroItem* card : cards) {
        card->setPosition(card->position().x - kStep * w, card->position().y);
        if (card->position().x > card->homePosition.x)
            continue;
        card->setPosition(card->homePosition.x, card->position().y);
        // Cards run from top to bottom, so once one below the view has landed, the visible rows
        // are home too. The rest are put in place at once, and a long list need not wait for its
        // last row.
        if (viewY(*card) < below || card == cards.back()) {
            for (ZHeroItem* each : cards)
                each->setPosition(each->homePosition.x, each->position().y);
            endEnter();
            return;
        }
    }
    if (cards.back()->position().x <= cards.back()->homePosition.x)
        endEnter();
}

void ZHeroListContainer::endEnter()
{
    unschedule(&ZHeroListContainer::enterEffectStep);
    // Moved out of the field before the call, so that a callback which starts another enter slide
    // can store its own.
    auto done = std::move(enterDone_);
    enterDone_ = {};
    if (done)
        done(this);
}

void ZHeroListContainer::playOnExitEffect(engine::Callback<engine::Node*> done)
{
    exitDone_ = std::move(done);
    const auto cards = movingCards();
    if (cards.empty()) {
        endExit();
        return;
    }
    unschedule(&ZHeroListContainer::exitEffectStep);
    const float top = (viewSize_.height + ownedCell_.height) / 2;
    size_t first = 0;
    while (first < cards.size() && viewY(*cards[first]) >= top)
        ++first;
    if (first == cards.size()) {
        endExit();
        return;
    }
    // The rows above the view go ahead, the higher the further, so that they are gone when the rows below leave.
    const float w = viewSize_.width;
    // Walks upwards from the first row in view, which keeps its place: the nearest hidden row gets
    // a lead of 0.4 of the width, the next 0.8. These gaps already satisfy the lag test in
    // exitEffectStep, so the row in view leaves on the first step.
    float lead = 0;
    float rowY = cards[first]->position().y;
    for (size_t k = first; k-- > 0;) {
        if (cards[k]->position().y != rowY) {
            rowY = cards[k]->position().y;
            lead += kRowLag * w;
        }
        cards[k]->setPosition(cards[k]->homePosition.x - lead, cards[k]->position().y);
    }
    schedule(&ZHeroListContainer::exitEffectStep, kEffectInterval);
}

void ZHeroListContainer::exitEffectStep(float /*dt*/)
{
    const auto cards = movingCards();
    if (cards.empty()) {
        endExit();
        return;
    }
    const float w = viewSize_.width;
    const float below = -(viewSize_.height / 2 + ownedCell_.height);
    auto gapOf = [](const ZHeroItem& card) { return card.homePosition.x - card.position().x; };
    auto move = [w](ZHeroItem& card) { card.setPosition(card.position().x - kStep * w, card.position().y); };

    move(*cards.front());
    float rowY = cards.front()->position().y;
    float gap = gapOf(*cards.front());
    bool rowMoved = true;
    for (size_t k = 0; k < cards.size(); ++k) {
        ZHeroItem& card = *cards[k];
        if (k > 0) {
            if (card.position().y != rowY) {
                rowY = card.position().y;
                // The gap is that of the row above, measured after its move in this same step. The
                // other cards of a row follow rowMoved, which keeps the row together.
                rowMoved = gap >= kRowLag * w;
                if (rowMoved)
                    move(card);
                gap = gapOf(card);
            } else if (rowMoved) {
                move(card);
            }
        }
        // The cards are left out here when the slide ends; the next enter slide or
        // stopEnterAndExitEffect brings them back to their home x.
        if (card.position().x <= -w && viewY(card) < below) {
            endExit();
            return;
        }
    }
    if (cards.back()->position().x <= -w)
        endExit();
}

void ZHeroListContainer::endExit()
{
    unschedule(&ZHeroListContainer::exitEffectStep);
    auto done = std::move(exitDone_);
    exitDone_ = {};
    if (done)
        done(this);
}
