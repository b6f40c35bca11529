#include "localserver/hub/HubStart.h"

#include "localserver/db/Schema.h"
#include "localserver/hub/OnlineSteps.h"

namespace localserver {

namespace {

constexpr int64_t kDayMs = 24LL * 3600 * 1000;

}

void startHub(Database& db, Role& role, int64_t nowMs)
{
    startOnlineStep(role.rewards, 1);
    role.rewards.taskRefreshMs = nowMs + kDayMs;
    role.rewards.tasks = {{1, 0, 0}, {7, 0, 0}, {9, 0, 0}};
    Mail welcome;
    welcome.id = nextId(db, "mail");
    welcome.title = "Welcome, hero!";
    welcome.content = "Welcome to the realm! Take this gold for your first steps, and good luck on your journey.";
    welcome.timeMs = nowMs;
    welcome.attachments = {{4, 0, 5000}, {7, 0, 1000}};
    role.mail.push_back(std::move(welcome));
}

}
