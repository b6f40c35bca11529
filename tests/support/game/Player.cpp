/*
 * Launches the game on a test device and turns a player's actions into input and frames. Taps by
 * name, text or tag find a node on screen, and every tap on a node ends in `tapAt` at its centre.
 * A control that cannot be found is recorded as a test failure and the chain of calls goes on.
 */
#include "tests/support/game/Player.h"

#include "ZUtility/widgets/button/ZButton.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "tests/support/engine/Screen.h"

#include <gtest/gtest.h>

namespace support {
namespace {

std::string listed(const std::vector<std::string>& texts)
{
    std::string list;
    for (const auto& text : texts)
        list += fmt::format("{}\"{}\"", list.empty() ? "" : ", ", text);
    return list.empty() ? "no text" : list;
}

// Shared by all players and kept from one to the next until `afterLaunch` sets another.
std::function<void()>& replacement()
{
    static std::function<void()> replace;
    return replace;
}

/// A button takes its touches in a rectangle of its size centred on its position.
std::optional<engine::Rect> buttonBox(const engine::Node& node)
{
    // A button of 100 by 40 gets a box from -50 to 50 across and -20 to 20 up, so its centre is
    // its position.
    if (dynamic_cast<const ZButton*>(&node))
        return engine::Rect::around({}, node.contentSize());
    return std::nullopt;
}

}

Player::Player(std::string area) : Player(Options{std::move(area), {}, {}}) {}

// `app_` reads the member `options_`, which is declared before it and so already filled; the
// parameter has been moved from by then.
Player::Player(Options options) : options_(std::move(options)), app_(options_.app)
{
    setLocalBox(&buttonBox);
    auto device = std::make_unique<TestDevice>();
    device->channel = options_.subChannel;
    // The raw pointer is taken before ownership passes to the platform, and is good only while the
    // platform holds this device.
    device_ = device.get();
    platform::setDevice(std::move(device));
    application_ = platform::createApplication({options_.loginBase});
    if (!application_->launched())
        ADD_FAILURE() << "the game did not launch";
    if (replacement())
        replacement()();
    if (options_.opening == Opening::EmptyScene)
        engine::Director::instance().replaceScene(engine::Scene::create());
    app_.step();
}

void Player::afterLaunch(std::function<void()> replace)
{
    replacement() = std::move(replace);
}

Player::~Player()
{
    quit();
}

void Player::quit()
{
    // The application goes first, so that the device is still in place while it shuts down. The
    // destructor comes here again after an explicit `quit`, when there is no application left to
    // reset.
    application_.reset();
    platform::setDevice(nullptr);
}

Player& Player::tap(std::string_view control)
{
    // A name takes precedence; label text is tried only when no shown node has that name.
    engine::Node* node = findByName(control);
    if (!node)
        node = findByText(control);
    if (!node) {
        ADD_FAILURE() << "nothing named or reading \"" << control << "\" is on screen, which shows "
                      << listed(textOnScreen());
        return *this;
    }
    return tap(*node);
}

Player& Player::tap(int tag)
{
    if (engine::Node* node = findByTag(tag))
        return tap(*node);
    ADD_FAILURE() << "nothing tagged " << tag << " is on screen";
    return *this;
}

Player& Player::tap(const engine::Node& control)
{
    // A node handed in directly has not been through the lookups, so it is checked here.
    if (!isShown(control)) {
        ADD_FAILURE() << "the control \"" << control.name() << "\" is not on screen";
        return *this;
    }
    return tapAt(screenCentre(control));
}

Player& Player::tapAt(engine::Point point)
{
    app_.tap(point);
    return *this;
}

Player& Player::drag(engine::Point from, engine::Point to)
{
    app_.drag(from, to);
    return *this;
}

Player& Player::type(std::string_view text)
{
    app_.type(text);
    app_.step();
    return *this;
}

Player& Player::back()
{
    app_.pressBack();
    app_.step();
    return *this;
}

Player& Player::wait(double seconds)
{
    app_.stepSeconds(seconds);
    return *this;
}

Player& Player::leaveApp()
{
    app_.cancel();
    // Touches in progress are cancelled before the application hears that it is in the background.
    app_.director().touchDispatcher().cancelAll();
    application_->enteredBackground();
    return *this;
}

Player& Player::returnToApp()
{
    application_->enteredForeground();
    app_.step();
    return *this;
}

bool Player::sees(std::string_view text) const
{
    return showsText(text);
}

std::vector<std::string> Player::textOnScreen() const
{
    // The qualifier is needed: the bare name would find this member and call itself without end.
    return support::textOnScreen();
}

Player& Player::shoot(std::string_view name)
{
    app_.shoot(options_.area, name);
    return *this;
}

}
