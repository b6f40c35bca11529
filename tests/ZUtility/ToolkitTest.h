// The fixture of the toolkit's tests: the packed sample content as the package, a record of what went missing, and
// no manager or cached picture left over afterwards.
#pragma once

#include "ZData/state/ZPlayerManager.h"
#include "ZData/tables/ZStaticTableManager.h"
#include "ZData/timer/ZTimerManager.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/caches/ZStringManager.h"
#include "ZUtility/caches/ZUIPositionManager.h"
#include "engine/animation/AnimationCache.h"
#include "engine/file/Files.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "tests/support/engine/MissingContentLog.h"

#include <gtest/gtest.h>

namespace toolkit {

class ToolkitTest : public ::testing::Test {
protected:
    ToolkitTest()
    {
        engine::files::setPackagePath(CONTENT_DIR);
        engine::files::setSearchPaths({});
    }

    ~ToolkitTest() override
    {
        engine::Director::instance().purge();
        ZSpriteManager::destroy();
        ZStringManager::destroy();
        ZUIPositionManager::destroy();
        ZPlayerManager::destroy();
        ZTimerManager::destroy();
        ZStaticTableManager::destroy();
        ZUtility::destroy();
        engine::AnimationCache::instance().purge();
        engine::FrameCache::instance().removeAll();
        engine::TextureCache::instance().removeAll();
    }

    /// The player of a fresh player manager.
    static ZPlayer& player() { return *ZPlayerManager::instance()->player; }

    support::MissingContentLog content;
};

}
