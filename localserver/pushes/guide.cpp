// The new-player guide's progress: the furthest step the client can resume from, after what the player has done.
#include "localserver/hub/GuideProgress.h"
#include "localserver/pushes/Push.h"

namespace localserver {

namespace {

bool writeGuideStep(const PushContext& c, ZByteBuffer& b)
{
    b.writeInt(guide::resumeStep(c.role));
    return true;
}

const Push::Register kWriter{push::kGuideStep, writeGuideStep};

}

}
