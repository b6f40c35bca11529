// Forwards events to the framework's analytics plug-in. With no such plug-in, which is the case while the framework
// is off, every operation does nothing.
#pragma once

#include "platform/ChannelSdk.h"

#include <cstdint>
#include <memory>
#include <string>

class ZAnalytics {
public:
    using Record = platform::Record;

    static ZAnalytics* getInstance();
    static void purge();

    /// Switches the plug-in's debug mode on, when there is a plug-in.
    ZAnalytics();

    void startSession();
    void stopSession();
    void setSessionContinueMillis(long millis);
    void setCaptureUncaughtException(bool on);
    void logError(const std::string& id, const std::string& message);
    void logEvent(const std::string& id);
    void logEvent(const std::string& id, const Record& record);
    void logTimedEventBegin(const std::string& id);
    void logTimedEventEnd(const std::string& id);

    // Each called by its own name, when the plug-in supports it.
    void startLevel(const Record& record);
    void failLevel(const Record& record);
    void startTask(const Record& record);
    void failTask(const Record& record);
    void onUse(const Record& record);
    void onPurchase(const Record& record);
    void onReward(const Record& record);
    void setAccount(const Record& record);
    void finishLevel(const std::string& levelId);
    /// With the record's "Task_Id" as the parameter.
    void finishTask(const Record& record);

    static std::string convertToString(int32_t value);
    static std::string convertToString(int64_t value);

private:
    static platform::AnalyticsPlugin* plugin();
    void callByName(const char* name, const Record& record);

    static inline std::unique_ptr<ZAnalytics> instance_;
};
