#include "localserver/hub/HubStart.h"

#include "localserver/db/Schema.h"
#include "localserver/hub/GuideProgress.h"
#include "localserver/hub/OnlineSteps.h"

namespace localserver {

namespace {

constexpr int64_t kDayMs = 24LL * 3600 * 1000;

}

void startHub(Database& db, Role& role, int64_t nowMs, bool veteran)
{
    startOnlineStep(role.rewards, 1);
    role.rewards.taskRefreshMs = nowMs + kDayMs;
    // A new player starts with the guide's two tasks only; a seasoned one has the day's tasks and a welcome mail to
    // try.
    if (!veteran) {
        guide::startTasks(role);
        return;
    }
    role.rewards.tasks = {{1, 3, 1}, {7, 0, 0}, {9, 0, 1}};
    Mail welcome;
    welcome.id = nextId(db, "mail");
    welcome.title = "Welcome, hero!";
    welcome.content = "Welcome to the realm! Take this gold for your first steps, and good luck on your journey.";
    welcome.timeMs = nowMs;
    welcome.attachments = {{4, 0, 5000}, {7, 0, 1000}};
    role.mail.push_back(std::move(welcome));
}

}
