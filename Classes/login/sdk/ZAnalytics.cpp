/*
 * Passes analytics calls on to the analytics plugin of the plugin framework, through one shared
 * instance made on first use. The plugin is asked for on each call, and without one the call does
 * nothing. Session, error and event calls use the plugin's own methods, while level, task, item
 * and account calls go by function name and need the plugin to support that name.
 */
#include "login/sdk/ZAnalytics.h"

ZAnalytics* ZAnalytics::getInstance()
{
    if (!instance_)
        instance_ = std::make_unique<ZAnalytics>();
    return instance_.get();
}

void ZAnalytics::purge()
{
    // Pointers from getInstance are invalid after this. The next getInstance makes a new instance
    // and runs the constructor again.
    instance_.reset();
}

ZAnalytics::ZAnalytics()
{
    if (auto* analytics = plugin())
        analytics->setDebugMode(true);
}

platform::AnalyticsPlugin* ZAnalytics::plugin()
{
    return platform::pluginFramework().analyticsPlugin();
}

void ZAnalytics::startSession()
{
    if (auto* analytics = plugin())
        analytics->startSession();
}

void ZAnalytics::stopSession()
{
    if (auto* analytics = plugin())
        analytics->stopSession();
}

void ZAnalytics::setSessionContinueMillis(long millis)
{
    if (auto* analytics = plugin())
        analytics->setSessionContinueMillis(millis);
}

void ZAnalytics::setCaptureUncaughtException(bool on)
{
    if (auto* analytics = plugin())
        analytics->setCaptureUncaughtException(on);
}

void ZAnalytics::logError(const std::string& id, const std::string& message)
{
    if (auto* analytics = plugin())
        analytics->logError(id, message);
}

void ZAnalytics::logEvent(const std::string& id)
{
    // The null pointer stands for an event without a record; the overload below passes the address
    // of one.
    if (auto* analytics = plugin())
        analytics->logEvent(id, nullptr);
}

void ZAnalytics::logEvent(const std::string& id, const Record& record)
{
    if (auto* analytics = plugin())
        analytics->logEvent(id, &record);
}

void ZAnalytics::logTimedEventBegin(const std::string& id)
{
    if (auto* analytics = plugin())
        analytics->logTimedEventBegin(id);
}

void ZAnalytics::logTimedEventEnd(const std::string& id)
{
    if (auto* analytics = plugin())
        analytics->logTimedEventEnd(id);
}

void ZAnalytics::callByName(const char* name, const Record& record)
{
    // A name that the plugin does not support is dropped without any report to the caller.
    if (auto* analytics = plugin(); analytics && analytics->isFunctionSupported(name))
        analytics->callFunction(name, record);
}

void ZAnalytics::startLevel(const Record& record)
{
    callByName("startLevel", record);
}

void ZAnalytics::failLevel(const Record& record)
{
    callByName("failLevel", record);
}

void ZAnalytics::startTask(const Record& record)
{
    callByName("startTask", record);
}

void ZAnalytics::failTask(const Record& record)
{
    callByName("failTask", record);
}

void ZAnalytics::onUse(const Record& record)
{
    callByName("onUse", record);
}

void ZAnalytics::onPurchase(const Record& record)
{
    callByName("onPurchase", record);
}

void ZAnalytics::onReward(const Record& record)
{
    callByName("onReward", record);
}

void ZAnalytics::setAccount(const Record& record)
{
    callByName("setAccount", record);
}

// Sends a plain string instead of a record, so it cannot go through callByName and repeats its
// check.
void ZAnalytics::finishLevel(const std::string& levelId)
{
    if (auto* analytics = plugin(); analytics && analytics->isFunctionSupported("finishLevel"))
        analytics->callFunction("finishLevel", levelId);
}

void ZAnalytics::finishTask(const Record& record)
{
    // Just the Task_Id value is sent: a record with Task_Id "7" and other entries sends "7".
    // Without that key the call is still made, with an empty string.
    const auto task = record.find("Task_Id");
    if (auto* analytics = plugin(); analytics && analytics->isFunctionSupported("finishTask"))
        analytics->callFunction("finishTask", task != record.end() ? task->second : std::string());
}

std::string ZAnalytics::convertToString(int32_t value)
{
    return std::to_string(value);
}

// A separate overload for 64 bits, so that large values are not cut to 32.
std::string ZAnalytics::convertToString(int64_t value)
{
    return std::to_string(value);
}
