// What each button of the bottom menu opens: a press plays the shown screen's exit effect, the screen darkens, and
// then the new screen takes the main layer. A screen the game lacks leaves everything as it was.
#include "mainscene/menu/ZMenuBtn.h"

#include "ZUtility/ZUtility.h"
#include "ZUtility/ui/ZNet.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "mainscene/ZMainScene.h"
#include "mainscene/ZMainSceneHooks.h"

namespace {

constexpr ZNetMsg kFriendListMsg{3, 42};

ZMainScene* mainLayer()
{
    return ZMainScene::getMainScene();
}

bool alreadyShown(int index)
{
    using Kind = mainhooks::ScreenKind;
    constexpr std::array<Kind, ZMenuBtn::kButtons> kShows{Kind::None, Kind::HeroCenter, Kind::Bag,
                                                          Kind::Shop, Kind::Friends,    Kind::Settings};
    auto* main = mainLayer();
    if (!main)
        return true;
    if (index == 0)
        return main->isHomeView();
    return mainhooks::kindOf(main->curShowNode()) == kShows[static_cast<size_t>(index)];
}

}

bool ZMenuBtn::open(engine::Node* screen, int z)
{
    auto* main = mainLayer();
    if (!main || !screen) {
        // No screen was built: the light goes back to what is shown.
        refreshMenuBg(litBefore_);
        return false;
    }
    main->removeCurShowNode();
    main->setViewVisiableState(HomeWidgets::bars());
    main->showScreen(screen, z);
    return true;
}

void ZMenuBtn::homePageButtonCallback(engine::Node* sender)
{
    if (!alreadyShown(0))
        buttonCloseLastViewEffect(sender, {this, &ZMenuBtn::homePageButtonEffectCallback});
}

void ZMenuBtn::heroButtonCallback(engine::Node* sender)
{
    if (!alreadyShown(1))
        buttonCloseLastViewEffect(sender, {this, &ZMenuBtn::heroButtonEffectCallback});
}

void ZMenuBtn::propsButtonCallbakc(engine::Node* sender)
{
    if (!alreadyShown(2))
        buttonCloseLastViewEffect(sender, {this, &ZMenuBtn::propsButtonEffectCallbakc});
}

void ZMenuBtn::storeButtonCallback(engine::Node* sender)
{
    if (!alreadyShown(3))
        buttonCloseLastViewEffect(sender, {this, &ZMenuBtn::storeButtonEffectCallBack});
}

void ZMenuBtn::socialButtonCallback(engine::Node* sender)
{
    if (!alreadyShown(4))
        buttonCloseLastViewEffect(sender, {this, &ZMenuBtn::socialButtonEffectCallback});
}

void ZMenuBtn::systemButtonCallback(engine::Node* sender)
{
    if (!alreadyShown(5))
        buttonCloseLastViewEffect(sender, {this, &ZMenuBtn::systemButtonEffectCallback});
}

void ZMenuBtn::homePageButtonEffectCallback()
{
    mainhooks::darken({this, &ZMenuBtn::homePageButtonEffectCallback2});
}

void ZMenuBtn::heroButtonEffectCallback()
{
    mainhooks::darken({this, &ZMenuBtn::heroButtonEffectCallback2});
}

void ZMenuBtn::propsButtonEffectCallbakc()
{
    mainhooks::darken({this, &ZMenuBtn::propsButtonEffectCallbakc2});
}

void ZMenuBtn::storeButtonEffectCallBack()
{
    mainhooks::darken({this, &ZMenuBtn::storeButtonEffectCallBack2});
}

void ZMenuBtn::socialButtonEffectCallback()
{
    net::send(kFriendListMsg);
    friendListReady_ = false;
    mainhooks::darken({this, &ZMenuBtn::socialButtonEffectCallback2});
}

void ZMenuBtn::systemButtonEffectCallback()
{
    mainhooks::darken({this, &ZMenuBtn::systemButtonEffectCallback2});
}

void ZMenuBtn::homePageButtonEffectCallback2(engine::Node* /*sender*/)
{
    auto* main = mainLayer();
    if (!main)
        return;
    ZUtility::instance()->clearUiBackInfo();
    main->heroListPosPercent = 0;
    main->removeCurShowNode();
    // The menu that pressed is removed here only when the home view rebuilds it; it is held until the call ends.
    main->setViewVisiableState(HomeWidgets::all());
}

void ZMenuBtn::heroButtonEffectCallback2(engine::Node* /*sender*/)
{
    const int step = mainhooks::guideOpenStep();
    if (step == 11 || step == 40 || step == 67)
        mainhooks::guideCloseCurStep();
    if (auto* main = mainLayer())
        main->heroListPosPercent = 0;
    open(mainhooks::heroCenter(0), 0);
}

void ZMenuBtn::propsButtonEffectCallbakc2(engine::Node* /*sender*/)
{
    open(mainhooks::bag(0), 0);
}

void ZMenuBtn::storeButtonEffectCallBack2(engine::Node* /*sender*/)
{
    if (mainhooks::guideOpenStep() == 1)
        mainhooks::guideCloseCurStep();
    open(mainhooks::shop(), 2);
}

void ZMenuBtn::socialButtonEffectCallback2(engine::Node* /*sender*/)
{
    if (friendListReady_) {
        openFriends();
        return;
    }
    friendListReady_ = true;
    mainhooks::openWait();
}

void ZMenuBtn::receiveMsgFunc(ZByteBuffer* /*reply*/)
{
    if (friendListReady_) {
        mainhooks::closeWait();
        openFriends();
        return;
    }
    friendListReady_ = true;
}

void ZMenuBtn::openFriends()
{
    open(mainhooks::friends(0), 0);
}

void ZMenuBtn::systemButtonEffectCallback2(engine::Node* /*sender*/)
{
    open(mainhooks::settingsMenu(), 0);
}
