/*
 * Forwards one static call to the platform's device, without its arguments.
 */
#include "ZUtility/dormant/VideoPlatform.h"

#include "platform/Device.h"

void VideoPlatform::playVideo(const std::string& /*path*/, engine::Node* /*layer*/)
{
    platform::device().playCgVideo();
}
