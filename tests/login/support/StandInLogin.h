// Stand-ins for the update, account and dialog services that the sign-in screens call: states that a test sets,
// and a record of every dialog and request, installed as the screens' links for the test's life.
#pragma once

#include "login/ZLoginLinks.h"

#include <string>
#include <vector>

namespace login_test {

struct StandInLogin {
    int32_t versionState = ZLoginLinks::kVersionSent;
    bool newPackage = false;
    int32_t resState = ZLoginLinks::kResBriefList;
    int32_t checkFlag = 1;
    int resourceChecks = 0;
    int versionRequests = 0;
    std::vector<std::pair<int32_t, int64_t>> serverListRequests;
    std::vector<std::string> prompts;
    std::vector<engine::Callback<engine::Node*>> promptOks;

    std::string accountName;
    std::string password;
    std::string firstLoginText;
    std::vector<ZLoginLinks::Server> servers;
    std::vector<ZLoginLinks::Server> recent;
    std::vector<ZLoginLinks::Server> recorded;
    std::string suggestedName;
    std::string channelId = "000000";
    std::string subChannel = "XianZai";
    int64_t bytesLeft = 0;
    int downloads = 0;
    int tableReloads = 0;
    std::vector<std::string> packageDownloads;
    std::string downloadFraction = "0";
    std::vector<std::pair<std::string, std::string>> saved;
    std::vector<std::string> registered;
    std::string refusal;
    int passwordChanges = 0;
    int logins = 0;
    int mainScenes = 0;
    bool channelLoggedIn = false;
    /// Every channel sign-in or channel login screen asked for.
    std::vector<ZStartRoute> channelLogins;

    StandInLogin();
    ~StandInLogin();
    StandInLogin(const StandInLogin&) = delete;
    StandInLogin& operator=(const StandInLogin&) = delete;
};

}
