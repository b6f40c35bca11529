// The payment side of the sign-in server: the now-pay signing, and the notices with which the payment stand-ins
// report a finished payment. Each notice is checked, and credits its order once.
#include "localserver/core/Core.h"
#include "localserver/login/ChannelAccounts.h"
#include "localserver/login/LoginServer.h"
#include "localserver/login/Orders.h"
#include "localserver/login/SignInTexts.h"

#include <httplib.h>

namespace localserver {
namespace {

using Method = LoginRoute::Method;

constexpr std::string_view kSignatureKey = "&mhtSignature=";

/// The order text signed with the key of this run.
void sign(LoginRequest& request)
{
    const std::string& order = request.http.body;
    request.answer(order + std::string(kSignatureKey) + keyedHash(request.login.signingKey(), order));
}

/// The now-pay notice: the signed order as a form body. Only an order that this server signed is credited.
void nowPayNotice(LoginRequest& request)
{
    const std::string& body = request.http.body;
    const size_t mark = body.rfind(kSignatureKey);
    if (mark == std::string::npos || !sameText(body.substr(mark + kSignatureKey.size()),
                                               keyedHash(request.login.signingKey(), body.substr(0, mark))))
        return request.answer("success=N&reason=signature");
    httplib::Params fields;
    httplib::detail::parse_query_text(body.substr(0, mark), fields);
    const auto orderNo = fields.find("mhtOrderNo");
    if (orderNo == fields.end() || !creditAndPush(request.login.game(), orderNo->second))
        return request.answer("success=N&reason=order");
    request.answer("success=Y");
}

/// A channel stand-in's notice: its session, which must be the order's own account, and the game's order id.
void channelNotice(LoginRequest& request, const char* channel, const std::string& session, const std::string& orderId)
{
    bool owned = false;
    request.login.game().transact([&](Core& core) {
        const auto account = ChannelAccounts(core).accountOfSession(channel, session);
        const auto order = Orders(core.db(), core.roles(), core.clock().nowMs()).find(orderId);
        owned = account && order && order->accountId == *account;
    });
    if (!owned || !creditAndPush(request.login.game(), orderId))
        return request.answer("1;unknown order");
    request.answer("0");
}

void ucNotice(LoginRequest& request)
{
    channelNotice(request, "uc", request.value("sid"), request.value("order"));
}

void frameworkNotice(LoginRequest& request)
{
    channelNotice(request, "anysdk", request.value("uid"), request.value("order"));
}

const LoginRoute::Register kSign{Method::Post, "/ZLoginServer1/xianzai/Sign.jsp", sign};
const LoginRoute::Register kNowPay{Method::Post, "/ZLoginServer1/xianzai/getReceiptData.jsp", nowPayNotice};
const LoginRoute::Register kUc{Method::Post, "/ZLoginServer1/uc/payNotify.jsp", ucNotice};
const LoginRoute::Register kFramework{Method::Post, "/ZLoginServer1/anysdk/payNotify.jsp", frameworkNotice};

}
}
