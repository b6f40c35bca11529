// Throwaway stand-in for the utility singleton, with only the members that the sign-in services use, until the real
// one is on the main line. Nothing outside the sign-in tests builds against it.
#pragma once

#include "ZUtility/ZSingleton.h"

#include <cstdint>
#include <string>
#include <string_view>

class ZUtility : public ZSingleton<ZUtility> {
public:
    ZUtility();

    std::string serverListUrl;
    std::string ucLoginUrl;
    std::string anySdkLoginUrl;
    std::string registerUrl;
    std::string passwordChangeUrl;
    std::string resBaseUrl;
    std::string crcBriefFile = "crc2.txt";
    std::string crcFullFile = "crc.txt";
    std::string accountFile = "gameInfo.dat";
    std::string updateResPath;
    std::string versionInfoUrl;
    std::string preDownloadUrl;

    int32_t musicOn = 1;
    int32_t soundOn = 1;
    int32_t battleMusicOn = 1;
    int32_t battleSoundOn = 1;
    int32_t versionMajor = 1;
    int32_t versionMinor = 0;
    int32_t versionPatch = 0;

    std::string newPackUrl;
    int32_t newPackSize = 0;

    void setLoginBase(std::string_view base);
    const std::string& loginBase() const { return loginBase_; }

    static int64_t getCurTime();
    static int createPath(const std::string& path);
    static int deleteFile(const std::string& path);
    static void exitGame();

private:
    std::string loginBase_;
};
