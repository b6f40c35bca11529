// The new-player guide's progress: the last step the client reported finished.
#include "localserver/pushes/Push.h"

namespace localserver {

namespace {

bool writeGuideStep(const PushContext& c, ZByteBuffer& b)
{
    b.writeInt(c.role.profile.guideStep);
    return true;
}

const Push::Register kWriter{push::kGuideStep, writeGuideStep};

}

}
