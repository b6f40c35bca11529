// The back-navigation stack and its replay: the screen of the top record is built again inside the main layer.
#include "ZUtility/ZUtility.h"

#include "ZUtility/back/ZBackTable.h"
#include "engine/core/Log.h"

namespace {

using back::Flow;
using back::Record;
using back::Row;
using Hooks = ZScreenHooks::Hooks;

// No type has more stages than this; a replay that runs on is a bug, and stopping it keeps the game usable.
constexpr int kMostStages = 32;

const Hooks& hooks()
{
    return ZScreenHooks::hooks();
}

void closeWait()
{
    ZScreenHooks::call(hooks().closeWait);
}

/// Takes the main layer, making the main scene when there is none, and clears its current screen.
void clearMainLayer()
{
    ZScreenHooks::call(hooks().mainLayer.layer);
    ZScreenHooks::call(hooks().mainLayer.removeCurShowNode);
}

void setWidgets(HomeWidgets widgets)
{
    ZScreenHooks::call(hooks().mainLayer.setViewVisiableState, widgets);
}

void showScreen(engine::Node* screen, int z)
{
    ZScreenHooks::call(hooks().mainLayer.showScreen, screen, z);
}

HomeWidgets widgetsOf(const Row& row, const Record& record)
{
    if (!row.widgetsFromParams)
        return row.widgets;
    const auto on = [&record](size_t index) { return back::intParam(record, index) != 0; };
    return {on(0), on(1), on(2), on(3), on(4), on(5)};
}

}

void ZUtility::addUiBackInfo(SZUBackUIInfo record)
{
    uiBackInfos.push_back(std::move(record));
}

ZUtility::SZUBackUIInfo ZUtility::getUiBackInfo() const
{
    return uiBackInfos.empty() ? SZUBackUIInfo() : uiBackInfos.back();
}

void ZUtility::removeLastUiBackInfo()
{
    if (!uiBackInfos.empty())
        uiBackInfos.pop_back();
}

void ZUtility::removeBackInfo(EZU_BackType type)
{
    if (!uiBackInfos.empty() && uiBackInfos.back().backType == type)
        uiBackInfos.pop_back();
}

void ZUtility::clearUiBackInfo()
{
    uiBackInfos.clear();
}

void ZUtility::jumpToBeforeUI()
{
    backStep = 0;
    backIndex = static_cast<int32_t>(uiBackInfos.size()) - 1;
    backNode.reset();
    // The screens being built would otherwise sound their clicks and effects.
    const int32_t sound = soundOn;
    soundOn = 0;
    int stages = 0;
    do {
        uiBackUpdateFunc(0);
    } while (backStep != 0 && ++stages < kMostStages);
    if (backStep != 0) {
        engine::logError("back navigation stopped after {} stages", stages);
        backStep = 0;
        backNode.reset();
    }
    soundOn = sound;
}

void ZUtility::uiBackUpdateFunc(float)
{
    if (backIndex < 0 || backIndex >= static_cast<int32_t>(uiBackInfos.size())) {
        backStep = 0;
        clearMainLayer();
        setWidgets(HomeWidgets::all());
        closeWait();
        return;
    }
    // A copy: building the screen may push records of its own.
    const SZUBackUIInfo record = uiBackInfos[static_cast<size_t>(backIndex)];
    const Row* row = back::findRow(record.backType);
    const auto& screens = hooks().screens;

    if (row && row->flow == Flow::Staged) {
        if (backStep == 0) {
            backNode = row->create(record, screens);
            if (backNode) {
                backStep = 1;
                return;
            }
        } else if (backNode && backStep < row->stageCount() - 1) {
            if (row->stage)
                ZScreenHooks::call(screens.*(row->stage), *backNode, row->steps[static_cast<size_t>(backStep - 1)]);
            ++backStep;
            return;
        } else if (backNode) {
            const engine::Ref<engine::Node> screen = std::move(backNode);
            if (row->beforeShowing)
                row->beforeShowing(*screen, record, screens);
            clearMainLayer();
            setWidgets(row->widgets);
            showScreen(screen, row->z);
            if (row->afterShowing)
                row->afterShowing(screen, record, hooks());
            removeBackInfo(row->type);
            backStep = 0;
            backIndex = -1;
            closeWait();
            return;
        }
    } else if (row && row->flow == Flow::Home) {
        clearMainLayer();
        setWidgets(widgetsOf(*row, record));
        if (row->afterShowing)
            row->afterShowing(nullptr, record, hooks());
        removeBackInfo(row->type);
        if (row->type == EZU_BackType::Home) {
            backStep = 0;
            backIndex = -1;
            closeWait();
        }
        return;
    } else if (row) {
        const engine::Ref<engine::Node> screen = row->create(record, screens);
        if (screen) {
            clearMainLayer();
            setWidgets(row->widgets);
            showScreen(screen, row->z);
            if (row->afterShowing)
                row->afterShowing(screen, record, hooks());
            removeBackInfo(row->type);
            return;
        }
    }

    // A type the game does not rebuild, or a screen that could not be built: the home view, with the stack gone.
    backNode.reset();
    clearMainLayer();
    setWidgets(HomeWidgets::all());
    clearUiBackInfo();
    closeWait();
    ++backStep;
}
