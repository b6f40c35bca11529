/*
 * Collects an order's fields, joins them into form text, and posts the signed text it is then
 * given to the address named in the order. The fields stay in order_ between these calls, and the
 * outcome goes to the log alone.
 */
#include "engine/core/Log.h"
#include "engine/http/HttpClient.h"
#include "platform/desktop/ChannelStandIns.h"

namespace desktop {
namespace {

std::string formEncode(const std::string& value)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : value) {
        // Where char is signed, a byte above 0x7F would be negative and index outside kHex; as
        // unsigned, 0xE9 becomes "%E9".
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') ||
            byte == '-' || byte == '.' || byte == '_' || byte == '~') {
            encoded += c;
        } else {
            encoded += '%';
            encoded += kHex[byte >> 4];
            encoded += kHex[byte & 15];
        }
    }
    return encoded;
}

}

void StandInNowPay::setPreSign(const std::string& key, const std::string& value)
{
    // This key opens a new order, so it has to be set first: fields set before it are discarded.
    if (key == "payChannelType")
        order_.clear();
    order_.emplace_back(key, value);
}

std::string StandInNowPay::getPreMsg()
{
    std::string text;
    for (const auto& [key, value] : order_) {
        if (!text.empty())
            text += '&';
        // Fields keep the order they were set in, and keys go in unencoded: a = "1 2" and b = "3"
        // give "a=1%202&b=3".
        text += key + "=" + formEncode(value);
    }
    return text;
}

void StandInNowPay::postNowSdk(const std::string& signedText)
{
    std::string notice;
    // The address comes from the stored fields, where it is not encoded; the last "notifyUrl"
    // wins.
    for (const auto& [key, value] : order_)
        if (key == "notifyUrl")
            notice = value;
    engine::HttpRequest request;
    request.method = engine::HttpMethod::Post;
    request.url = notice;
    request.headers = {"Content-Type: application/x-www-form-urlencoded"};
    request.body = signedText;
    engine::http::send(std::move(request), {anchor_.get(), [](const engine::HttpResponse& reply) {
                                                if (reply.succeeded && reply.body == "success=Y")
                                                    engine::log("now-pay stand-in: the order is paid");
                                                else
                                                    engine::logError("now-pay stand-in: the payment was refused");
                                            }});
}

void StandInNowPay::showDialogX(const std::string& second, const std::string& first)
{
    engine::log("dialog: {} {}", first, second);
}

}
