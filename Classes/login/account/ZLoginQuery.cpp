/*
 * Joins a base address with keys and encoded values, and supplies the device fields that callers
 * can append.
 */
#include "login/account/ZLoginQuery.h"

#include "login/ZLoginText.h"
#include "login/sdk/ZGameDevice.h"

#include <algorithm>

namespace login {

std::string buildAddress(std::string_view base, const std::vector<QueryField>& fields, Blanks blanks)
{
    // Without a base there is no address: the request then fails instead of going somewhere else.
    if (base.empty())
        return {};
    std::string address(base);
    // The base has its blanks replaced too, not just the values.
    if (blanks == Blanks::ToUnderscore)
        std::replace(address.begin(), address.end(), ' ', '_');
    for (const auto& [key, value] : fields) {
        std::string text = value;
        if (blanks == Blanks::ToUnderscore)
            std::replace(text.begin(), text.end(), ' ', '_');
        // Keys go in raw because they carry the separators. The value "a b&c" becomes "a_b%26c"
        // with `ToUnderscore` and "a%20b%26c" with `Kept`.
        address += key;
        address += percentEncode(text);
    }
    return address;
}

std::vector<QueryField> deviceFields()
{
    return {
        {"&deviceType=", ZGameDevice::getDeviceType()},
        {"&deviceUid=", ZGameDevice::getDeviceUID()},
        {"&deviceName=", ZGameDevice::getDeviceName()},
        {"&deviceSystemInfo=", ZGameDevice::getDeviceSystemInfo()},
    };
}

}
