#include "ZUtility/widgets/button/ZButtonManager.h"

#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "engine/render/Sprite.h"

#include <array>

namespace {

constexpr const char* kSheet = "pic/pushButton.plist";

// Type, background N, caption M, caption place. The words are those of the caption pictures.
constexpr std::array<ZStandardButton, kStandardButtonCount> kButtons{{
    {ButtonType::OkOrange, 1, 1, 178002},          // "OK"
    {ButtonType::OkBlue, 2, 1, 178004},            // "OK"
    {ButtonType::StartBattle, 3, 2, 178006},       // "Battle"
    {ButtonType::NextLarge, 4, 4, 178010},         // "Next"
    {ButtonType::Send, 5, 5, 178012},              // "Send"
    {ButtonType::AddFriend, 5, 6, 178014},         // "Add"
    {ButtonType::CollectGift, 5, 94, 178014},      // "Collect"
    {ButtonType::AcceptRequest, 5, 96, 178014},    // "Accept"
    {ButtonType::View, 6, 7, 178016},              // "View"
    {ButtonType::Sweep, 6, 19, 178016},            // "Sweep"
    {ButtonType::Go, 6, 50, 178016},               // "Go"
    {ButtonType::RechargeSmall, 6, 57, 178016},    // "Recharge"
    {ButtonType::Details, 6, 73, 178016},          // "Details"
    {ButtonType::Revenge, 6, 80, 178016},          // "Revenge"
    {ButtonType::GiveGift, 6, 95, 178016},         // "Give"
    {ButtonType::RefuseRequest, 7, 8, 178018},     // "Refuse"
    {ButtonType::EvolveOrange, 8, 9, 178020},      // "Evolve"
    {ButtonType::EquipOrange, 8, 10, 178020},      // "Equip"
    {ButtonType::Remove, 8, 11, 178020},           // "Remove"
    {ButtonType::EvolveHeroOrange, 8, 12, 178022}, // "Evolve Hero"
    {ButtonType::EnhanceOrange, 8, 35, 178020},    // "Enhance"
    {ButtonType::Train, 8, 36, 178020},            // "Train"
    {ButtonType::Learn, 8, 37, 178020},            // "Learn"
    {ButtonType::RevengeOrange, 8, 80, 178020},    // "Revenge"
    {ButtonType::Refresh, 8, 87, 178020},          // "Refresh"
    {ButtonType::BuyMore, 10, 14, 178026},         // "Buy More"
    {ButtonType::BuyPoints, 10, 16, 178056},       // "Buy"
    {ButtonType::ClaimGold, 10, 44, 178026},       // "Claim"
    {ButtonType::ChangeTeam, 10, 100, 178026},     // "Change Team"
    {ButtonType::StartGame, 11, 15, 178028},       // "Start Game"
    {ButtonType::Continue, 11, 41, 178028},        // "Continue"
    {ButtonType::Start, 11, 42, 178028},           // "Start"
    {ButtonType::EvolveEquip, 12, 9, 178036},      // "Evolve"
    {ButtonType::CancelPurple, 12, 21, 178036},    // "Cancel"
    {ButtonType::PasswordPurple, 12, 25, 178036},  // "Password"
    {ButtonType::Enhance, 12, 35, 178036},         // "Enhance"
    {ButtonType::ReceivePurple, 12, 39, 178018},   // "Receive"
    {ButtonType::ClosePurple, 12, 40, 178018},     // "Close"
    {ButtonType::LeavePurple, 12, 46, 178018},     // "Leave"
    {ButtonType::OkTeal, 13, 1, 178036},           // "OK"
    {ButtonType::EvolveTeal, 13, 9, 178036},       // "Evolve"
    {ButtonType::EnhanceTeal, 13, 35, 178036},     // "Enhance"
    {ButtonType::SubmitTeal, 13, 34, 178036},      // "Submit"
    {ButtonType::EquipSmall, 14, 10, 178030},      // "Equip"
    {ButtonType::BuyGoods, 14, 16, 178030},        // "Buy"
    {ButtonType::Exchange, 14, 56, 178030},        // "Exchange"
    {ButtonType::SoldOut, 14, 58, 178030},         // "Sold Out"
    {ButtonType::SignIn, 15, 17, 178032},          // "Sign In"
    {ButtonType::TitleRules, 16, 18, 178034},      // "Rules"
    {ButtonType::TitleSweep, 16, 19, 178034},      // "Sweep"
    {ButtonType::TitleSalvage, 16, 20, 178034},    // "Salvage"
    {ButtonType::TitleRanking, 16, 22, 178034},    // "Ranking"
    {ButtonType::Vip, 16, 38, 178034},             // "VIP"
    {ButtonType::TitleRecords, 16, 43, 178034},    // "Records"
    {ButtonType::TitleSell, 16, 51, 178034},       // "Sell"
    {ButtonType::TitleShop, 16, 52, 178034},       // "Shop"
    {ButtonType::TitleHelp, 16, 53, 178034},       // "Help"
    {ButtonType::TitleRewards, 16, 78, 178034},    // "Rewards"
    {ButtonType::LogIn, 17, 23, 178048},           // "Log In"
    {ButtonType::SignUp, 17, 24, 178048},          // "Sign Up"
    {ButtonType::ConfirmPassword, 17, 28, 178048}, // "Confirm"
    {ButtonType::ConfirmGreen, 18, 28, 178038},    // "Confirm"
    {ButtonType::PreviousPage, 19, 26, 178040},    // "Previous"
    {ButtonType::NextPage, 19, 27, 178040},        // "Next"
    {ButtonType::CloseDialog, 20, 0, 0},           // a picture only
    {ButtonType::Back, 21, 29, 178044},            // "Back"
    {ButtonType::NextStage, 22, 0, 0},             // a picture only
    {ButtonType::Replay, 23, 0, 0},                // a picture only
    {ButtonType::OkPurple, 25, 1, 178046},         // "OK"
    {ButtonType::EvolveHero, 25, 12, 178046},      // "Evolve Hero"
    {ButtonType::ContinuePurple, 25, 41, 178046},  // "Continue"
    {ButtonType::Unlock, 25, 54, 178046},          // "Unlock"
    {ButtonType::Upgrade, 25, 55, 178046},         // "Upgrade"
    {ButtonType::Advance, 25, 93, 178046},         // "Advance"
    {ButtonType::Cancel, 26, 21, 178048},          // "Cancel"
    {ButtonType::ChangePassword, 26, 25, 178048},  // "Password"
    {ButtonType::ClosePopup, 26, 40, 178048},      // "Close"
    {ButtonType::ClaimRed, 26, 44, 178048},        // "Claim"
    {ButtonType::LeaveBattle, 26, 46, 178048},     // "Leave"
    {ButtonType::Ok, 27, 1, 178048},               // "OK"
    {ButtonType::Salvage, 27, 20, 178048},         // "Salvage"
    {ButtonType::Yes, 27, 32, 178048},             // "Yes"
    {ButtonType::No, 27, 33, 178048},              // "No"
    {ButtonType::Submit, 27, 34, 178048},          // "Submit"
    {ButtonType::ReceiveMail, 27, 39, 178048},     // "Receive"
    {ButtonType::CloseBoard, 27, 40, 178048},      // "Close"
    {ButtonType::ClaimReward, 27, 44, 178048},     // "Claim"
    {ButtonType::Gamble, 27, 47, 178048},          // "Spin"
    {ButtonType::Sell, 27, 51, 178048},            // "Sell"
    {ButtonType::DrawOnce, 27, 61, 178048},        // "Draw x1"
    {ButtonType::DrawTen, 27, 62, 178048},         // "Draw x10"
    {ButtonType::AgainOnce, 27, 63, 178048},       // "Again"
    {ButtonType::AgainTen, 27, 64, 178048},        // "Again x10"
    {ButtonType::Use, 27, 74, 178048},             // "Use"
    {ButtonType::FreeDraw, 27, 76, 178048},        // "Free"
    {ButtonType::GotIt, 27, 77, 178048},           // "Got It"
    {ButtonType::FinishNow, 27, 81, 178048},       // "Finish Now"
    {ButtonType::Visit, 27, 82, 178048},           // "Visit"
    {ButtonType::BuyOffer, 27, 86, 178048},        // "Buy"
    {ButtonType::Done, 27, 92, 178048},            // "Done"
    {ButtonType::RetryConnection, 27, 98, 178048}, // "Retry"
    {ButtonType::Enter, 27, 105, 178048},          // "Enter"
    {ButtonType::GemBoost, 27, 106, 178048},       // "Gem Boost"
    {ButtonType::GoldBoost, 27, 107, 178048},      // "Gold Boost"
    {ButtonType::StartTrial, 28, 85, 178060},      // "Start Trial"
    {ButtonType::AttackBoss, 28, 108, 178060},     // "Attack"
    {ButtonType::OkSky, 29, 1, 178050},            // "OK"
    {ButtonType::BuyGems, 29, 65, 178050},         // "Buy Gems"
    {ButtonType::TrainSkills, 29, 66, 178050},     // "Skills"
    {ButtonType::GetGold, 29, 67, 178050},         // "Get Gold"
    {ButtonType::LevelUpHero, 29, 68, 178050},     // "Level Up"
    {ButtonType::EvolveHeroSky, 29, 69, 178050},   // "Evolve"
    {ButtonType::AdvanceHero, 29, 70, 178050},     // "Advance"
    {ButtonType::Plus, 30, 0, 0},                  // a picture only
    {ButtonType::Minus, 31, 0, 0},                 // a picture only
    {ButtonType::Recruit, 33, 3, 178008},          // "Recruit"
    {ButtonType::BattleMenu, 35, 72, 178052},      // "Menu"
    {ButtonType::Challenge, 38, 84, 178054},       // "Challenge"
    {ButtonType::Evolution, 38, 89, 178054},       // "Evolution"
    {ButtonType::Advancement, 39, 90, 178054},     // "Advance"
    {ButtonType::Reset, 40, 83, 178054},           // "Reset"
    {ButtonType::LevelUp, 40, 91, 178054},         // "Level Up"
    {ButtonType::Help, 41, 0, 0},                  // a picture only
    {ButtonType::Delete, 42, 0, 0},                // a picture only
    {ButtonType::GoTask, 43, 97, 178058},          // "Go"
    {ButtonType::ClaimDaily, 45, 101, 178030},     // "Claim"
    {ButtonType::Claimed, 45, 102, 178030},        // "Claimed"
    {ButtonType::BuyGift, 45, 103, 178030},        // "Buy Gift"
    {ButtonType::GiftBought, 45, 104, 178030},     // "Bought"
    {ButtonType::QuickTrial, 46, 79, 178060},      // "Quick Trial"
    {ButtonType::AutoFight, 47, 109, 178048},      // "Auto"
    {ButtonType::StopAuto, 47, 110, 178048},       // "Stop Auto"
}};

constexpr bool inTypeOrder()
{
    for (size_t i = 0; i < kButtons.size(); ++i)
        if (static_cast<size_t>(kButtons[i].type) != i)
            return false;
    return true;
}
static_assert(inTypeOrder(), "the table is indexed by type");

}

std::string ZStandardButton::backgroundFrame() const
{
    return fmt::format("pbButtonBg{}.png", background);
}

std::string ZStandardButton::captionFrame() const
{
    return caption ? fmt::format("pbButtonText{}.png", caption) : std::string();
}

const ZStandardButton* ZButtonManager::standardButton(ButtonType type)
{
    const auto index = static_cast<int32_t>(type);
    return index >= 0 && index < kStandardButtonCount ? &kButtons[static_cast<size_t>(index)] : nullptr;
}

ZButton* ZButtonManager::createButton(ButtonType type, engine::Point position, engine::Size size,
                                      ZSenderCallback callback, int priority)
{
    const ZStandardButton* row = standardButton(type);
    if (!row)
        return ZButton::create(position, size, nullptr, nullptr, std::move(callback), priority);
    ZSpriteManager* sprites = ZSpriteManager::instance();
    // The application keeps the sheet for good; asking again costs nothing.
    sprites->addPlistFile(kSheet, false);
    engine::Sprite* background = sprites->spriteFromPlistFile(row->backgroundFrame());
    engine::Sprite* caption = nullptr;
    if (row->caption) {
        caption = sprites->spriteFromPlistFile(row->captionFrame());
        if (caption)
            caption->setPosition(ui::point(ElementId{row->captionPlace}));
    }
    return ZButton::create(position, size, background, caption, std::move(callback), priority);
}
