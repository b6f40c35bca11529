// The step a restarted client resumes the guide from: the furthest point that what the player has done allows, as
// the client can only pick the guide up at those points.
#include "localserver/hub/GuideProgress.h"
#include "localserver/state/NewRole.h"

#include <gtest/gtest.h>

#include <functional>

namespace testing_server {
namespace {

using localserver::Role;
namespace guide = localserver::guide;

/// A new role: the starting hero in the middle of the first team and the guide's two tasks.
Role newRole()
{
    Role role;
    role.heroes.push_back({.id = 1, .code = 101});
    role.formations.resize(1);
    role.formations[0].heroes[1] = 1;
    role.dungeons.stars.push_back({localserver::kFirstStage, 0});
    guide::startTasks(role);
    return role;
}

// What each part of the guide leaves in the role, in play order.
void diamondDraw(Role& r)
{
    r.heroes.push_back({.id = 2, .code = 105});
}
void goldDraw(Role& r)
{
    r.items.push_back({.id = 1, .code = 1301, .count = 10});
}
void recruit(Role& r)
{
    r.items.clear();
    r.heroes.push_back({.id = 3, .code = 109});
}
void saveTeam(Role& r)
{
    r.formations[0].heroes = {2, 1, 3};
}
void winStage1(Role& r)
{
    r.dungeons.stars[0].value = 3;
    r.dungeons.stars.push_back({guide::kSecondStage, 0});
}
void claimA(Role& r)
{
    std::erase_if(r.rewards.tasks, [](const auto& t) { return t.id == guide::kTaskA; });
}
void feed(Role& /*r*/) {}
void evolve(Role& r)
{
    r.heroes[0].values[0] = 1;
}
void winStage2(Role& r)
{
    r.dungeons.stars[1].value = 2;
}
void claimB(Role& r)
{
    std::erase_if(r.rewards.tasks, [](const auto& t) { return t.id == guide::kTaskB; });
}
void advance(Role& r)
{
    r.heroes[0].values[1] = 1;
}

struct Case {
    const char* done;
    void (*change)(Role&);
    /// The step the client reports once that is done, and the one it resumes from then.
    int32_t reported;
    int32_t resume;
};

const Case kCases[] = {
    {"diamond draw", diamondDraw, 6, 6}, {"gold draw", goldDraw, 10, 10},    {"recruited", recruit, 14, 13},
    {"team saved", saveTeam, 18, 18},    {"stage 1 won", winStage1, 36, 36}, {"task A claimed", claimA, 39, 39},
    {"fed to the cap", feed, 44, 44},    {"evolved", evolve, 47, 47},        {"stage 2 won", winStage2, 62, 62},
    {"task B claimed", claimB, 66, 66},  {"advanced", advance, 71, 71},
};

TEST(GuideResume, EachPartDoneResumesAfterItAndNothingDoneFromTheStart)
{
    Role role = newRole();
    EXPECT_EQ(guide::resumeStep(role), 0);
    int32_t before = 0;
    for (const Case& c : kCases) {
        c.change(role);
        // Reported a step too early: the request may never have been answered, so it counts once the work stands.
        role.profile.guideStep = c.reported;
        EXPECT_EQ(guide::resumeStep(role), c.resume) << c.done;
        EXPECT_GE(c.resume, before);
        before = c.resume;
    }
}

TEST(GuideResume, WorkNotYetStoredResumesAtThePointBefore)
{
    Role role = newRole();
    diamondDraw(role);
    goldDraw(role);
    recruit(role);
    // Heroes placed but the team not saved: the placement is lost, so never 16 or 17.
    for (const int32_t reported : {15, 16, 17}) {
        role.profile.guideStep = reported;
        EXPECT_EQ(guide::resumeStep(role), 13) << reported;
    }
    // The draw reported but not done on the server: the shop again from the start.
    Role fresh = newRole();
    fresh.profile.guideStep = 3;
    EXPECT_EQ(guide::resumeStep(fresh), 0);
    // The battle started but not won.
    saveTeam(role);
    role.profile.guideStep = 34;
    EXPECT_EQ(guide::resumeStep(role), 18);
    // Evolution asked for but not answered.
    winStage1(role);
    claimA(role);
    role.profile.guideStep = 46;
    EXPECT_EQ(guide::resumeStep(role), 44);
}

TEST(GuideResume, FromTheGuidesEndTheStoredStepStands)
{
    Role role = newRole();
    for (const int32_t stored : {72, 73, 80, localserver::kGuideFinished}) {
        role.profile.guideStep = stored;
        EXPECT_EQ(guide::resumeStep(role), stored);
    }
}

}
}
