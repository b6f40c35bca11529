/*
 * Plays the real game through its login screens against a game server and a sign-in server that
 * the fixture holds as members. launch builds a new player over a data folder that outlives it,
 * and the other steps act through that player, so a launch must come first. Steps that wait for a
 * reply poll with stepUntil, which advances the game frame by frame while the servers answer. An
 * ASSERT leaves only the helper it stands in, so a journey goes on to its next line after a helper
 * has failed.
 */
#include "tests/journeys/login/SignInJourney.h"

#include "ZData/net/ZNetManager.h"
#include "ZUtility/dialogs/prompt/ZPromptUI.h"
#include "ZUtility/widgets/text/ZEditBox.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "login/account/ZAccountLogin.h"
#include "login/account/ZRegisteredAccount.h"
#include "login/screens/ZLoginUI.h"
#include "mainscene/notice/ZNoticeView.h"
#include "tests/support/engine/Screen.h"

#include <thread>

namespace loginjourney {
namespace {

localserver::ServerOptions gameOptions()
{
    localserver::ServerOptions options;
    // The server's clock stands where the client's stepped clock starts.
    options.clockStartMs = support::kStartOfTime;
    // The game server reads the game's own pack even when a journey hands the sign-in server a
    // changed copy.
    options.contentDir = CONTENT_DIR;
    return options;
}

localserver::LoginOptions signInOptions(const std::filesystem::path& resources)
{
    localserver::LoginOptions options;
    options.resourceRoot = resources;
    return options;
}

// Looks only at the scene's direct children and keeps the last match, so the prompt added later
// wins over an earlier one. Null without a scene or a prompt.
ZPromptUI* topPrompt()
{
    auto* scene = engine::Director::instance().runningScene();
    ZPromptUI* top = nullptr;
    if (scene)
        for (const auto& child : scene->children())
            if (auto* prompt = dynamic_cast<ZPromptUI*>(child.get()))
                top = prompt;
    return top;
}

// Joins a node's own text and then its children's, depth first, with nothing between them: labels
// "too" and "short" give "tooshort". A test should therefore look for words that stand within one
// label.
std::string textOf(const engine::Node& node)
{
    std::string text;
    if (const auto* label = dynamic_cast<const engine::Label*>(&node))
        text += label->string();
    for (const auto& child : node.children())
        text += textOf(*child);
    return text;
}

}

// game is declared before signIn, so it exists when signIn takes it and is destroyed after it.
SignInJourney::SignInJourney(const std::filesystem::path& resources)
    : game(gameOptions()), signIn(game, signInOptions(resources))
{}

support::Player& SignInJourney::launch()
{
    // Closes the running game first. The data folder belongs to the fixture and stays, which is
    // how the next launch can remember the account.
    player_.reset();
    support::Player::Options options{shotArea, signIn.base(), {}};
    options.app.dataDir = data_.path();
    options.app.frame = window;
    options.subChannel = subChannel;
    player_.emplace(std::move(options));
    // The link comes up after one quiet wait of the receive thread; a short one keeps the journey quick.
    auto* net = ZNetManager::instance();
    auto settings = net->settings();
    settings.quietWait = std::chrono::milliseconds(20);
    net->setSettings(settings);
    return *player_;
}

support::Player& SignInJourney::launchToLogin()
{
    launch();
    // EXPECT, as ASSERT cannot leave a function that returns a reference.
    EXPECT_TRUE(stepUntil([] { return onScreen<ZLoginUI>() != nullptr; })) << "no login screen";
    // The title grows in.
    player_->wait(1.5);
    closeNoticeBoard();
    return *player_;
}

void SignInJourney::closeNoticeBoard()
{
    ASSERT_TRUE(stepUntil([] { return onScreen<ZNoticeView>() != nullptr; })) << "the login screen showed no notices";
    tapButton("noticeClose");
    ASSERT_TRUE(stepUntil([] { return onScreen<ZNoticeView>() == nullptr; })) << "the notice board did not close";
}

void SignInJourney::tapButton(std::string_view name)
{
    const engine::Node* button = support::findByName(name);
    ASSERT_NE(button, nullptr) << name << " is not on screen";
    ASSERT_TRUE(support::isShown(*button)) << name << " is not shown";
    // A node's position is given in its parent's space, so the parent does the conversion.
    player_->tapAt(button->parent()->convertToWorldSpace(button->position()));
}

bool SignInJourney::stepUntil(const std::function<bool()>& done, std::chrono::milliseconds within)
{
    // Gives up only when both the clock and the game have gone past the limit: a loaded machine steps slowly, and a
    // reply from the server's thread takes real time.
    const auto deadline = std::chrono::steady_clock::now() + within;
    // The default 15 seconds make 900 frames, so giving up takes 901 steps and 15 real seconds.
    // The condition is tested before each step, so one that already holds costs no frame.
    const long frames = static_cast<long>(std::chrono::duration<double>(within).count() * 60);
    for (long stepped = 0; !done(); ++stepped) {
        if (stepped > frames && std::chrono::steady_clock::now() > deadline)
            return false;
        player_->app().step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void SignInJourney::typeInto(engine::Node* box, std::string_view text)
{
    ASSERT_NE(box, nullptr);
    player_->tap(*box).type(text);
}

std::string SignInJourney::promptText()
{
    const auto* prompt = topPrompt();
    return prompt ? textOf(*prompt) : std::string();
}

void SignInJourney::confirmPrompt()
{
    ASSERT_NE(topPrompt(), nullptr) << "no message dialog shows";
    player_->tap("promptOk").wait(0.1);
}

void SignInJourney::openAccountDialog()
{
    player_->tap("loginAccount").wait(0.3);
    ASSERT_NE(onScreen<ZAccountLogin>(), nullptr) << "the account dialog did not open";
}

void SignInJourney::logIn(std::string_view name, std::string_view password)
{
    auto* dialog = onScreen<ZAccountLogin>();
    ASSERT_NE(dialog, nullptr);
    typeInto(dialog->nameBox(), name);
    typeInto(dialog->passwordBox(), password);
    player_->tap("accountLogIn");
    // Ends on either answer: the dialog closes, or a prompt comes up. Returning does not mean that
    // the login was accepted; the caller checks which it was.
    ASSERT_TRUE(stepUntil([] { return onScreen<ZAccountLogin>() == nullptr || topPrompt(); }))
        << "the login got no answer";
}

void SignInJourney::signUp(std::string_view name, std::string_view password)
{
    player_->tap("accountSignUp").wait(0.3);
    auto* dialog = onScreen<ZRegisteredAccount>();
    ASSERT_NE(dialog, nullptr) << "the sign-up dialog did not open";
    typeInto(dialog->box(0), name);
    typeInto(dialog->box(1), password);
    // The third box repeats the password of the second.
    typeInto(dialog->box(2), password);
    player_->wait(0.3).shoot("sign-up");
    player_->tap("registerConfirm");
    ASSERT_TRUE(stepUntil([] { return onScreen<ZRegisteredAccount>() == nullptr || topPrompt(); }))
        << "the sign-up got no answer";
}

PackCopy::PackCopy()
{
    // Throws if the copy fails, so no journey starts on half a pack.
    std::filesystem::copy(CONTENT_DIR, root(), std::filesystem::copy_options::recursive);
}

}
