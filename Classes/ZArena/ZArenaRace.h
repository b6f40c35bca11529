// The race page of the arena hall: the player's arena teams with their power, the grade and score bar, honour,
// today's attempts with the countdown to the next free one, the rules and the start button that seeks an
// opponent. It also holds the look-ups of the arena bands, which other screens use without a page.
#pragma once

#include "engine/scene/Node.h"

#include <string>

class ZButton;
class ZByteBuffer;
struct ZAreanTable;

namespace engine {
class Label;
}

class ZArenaRaceContainer : public engine::Node {
public:
    static ZArenaRaceContainer* create();
    ~ZArenaRaceContainer() override;

    void refreshHonor();
    void refreshLastTimes();
    void refreshAddTimesLastTime(float dt);
    /// The page's part of the reply to buying attempts.
    void buyTimesServerMsgFunc(ZByteBuffer* reply);

    void startExplorerCallBack(engine::Node* sender);
    void buyCallBack(engine::Node* sender);
    void helpCallBack(engine::Node* sender);
    void headTickCallBack(engine::Node* sender);
    void seekEnemyServerMsgFunc(ZByteBuffer* reply);
    /// The receivers registered with the network manager: each calls the member of the same name on its target.
    static void S_seekEnemyServerMsgFunc(engine::Object* target, ZByteBuffer* reply);

    // Band look-ups: the first band, in ascending id, whose range holds the value (low end included, high end
    // excluded). Empty texts, or 0, when none does.
    static const ZAreanTable* bandOf(float value);
    static std::string queryGridImgFromTable(float value);
    static std::string queryGridBkImgFromTable(float value);
    static std::string queryGridNameFromTable(float value);
    /// The grid picture with "l" before its extension: the lit grade.
    static std::string queryGridLitImgFromTable(float value);
    /// The score ceiling at or above it, otherwise the high end of the band that holds the value.
    static int queryRightIntervalFromTable(float value);
    /// The score bar's fraction of a scaled score; an empty bar when no band gives a right end.
    static float scoreFraction(float scaled);
    /// Reads a band's "low-high".
    static bool bandRange(const ZAreanTable& band, int64_t& low, int64_t& high);

    /// Opens the arena formation screen against the matched opponent.
    static void openMatchFormation();

protected:
    void onEnter() override;
    void onExit() override;

private:
    void init();
    void addTeams();
    void addGrade();
    void addStartButton(bool attemptsLeft);

    engine::Label* honour_ = nullptr;
    engine::Label* attempts_ = nullptr;
    engine::Label* countdown_ = nullptr;
    ZButton* start_ = nullptr;
};
