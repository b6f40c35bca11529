// Purchases: the product list, the order and the receipt. The diamonds come with the payment's notice, never with
// what the client says.
#include "localserver/handlers/Handler.h"
#include "localserver/login/Orders.h"

namespace localserver {
namespace {

constexpr MessageId kProductList{12, 1};
constexpr MessageId kOrder{12, 3};
constexpr MessageId kReceipt{12, 5};

constexpr int32_t kUnknownProduct = 1;
constexpr int32_t kNotPaid = 2;

// Writes the number of products as a short, then four fields for each product. The text goes
// before the name, and the reader depends on that order.
void productList(Request& request)
{
    ZByteBuffer out;
    out.writeShort(static_cast<int16_t>(products().size()));
    for (const auto& product : products()) {
        out.writeInt(product.id);
        out.writeString(product.text);
        out.writeString(product.name);
        out.writeString(product.price);
    }
    request.reply(out.bytes());
}

void order(Request& request)
{
    const int32_t productId = request.body.readInt();
    const Product* product = findProduct(productId);
    // The product is checked before the order is opened, so an unknown id leaves no order behind.
    if (!product)
        return request.refuse(kUnknownProduct, "That offer is no longer sold.");
    const std::string orderId =
        Orders(request.db(), request.roles(), request.nowMs()).open(request.accountId(), productId);
    // The reply repeats the product id that was asked for and adds the new order's id and the
    // product's text.
    ZByteBuffer out;
    out.writeInt(productId);
    out.writeString(orderId);
    out.writeString(product->text);
    request.reply(out.bytes());
}

// Only looks the order up and answers; no diamonds are credited here, so asking again for the same
// order changes nothing.
void receipt(Request& request)
{
    // The leading number is not used, but it must be read to reach the order id.
    static_cast<void>(request.body.readInt());
    const std::string orderId = request.body.readString();
    const auto found = Orders(request.db(), request.roles(), request.nowMs()).find(orderId);
    // An unknown order, another account's order and an order not yet credited all get the same
    // refusal, so the answer does not tell them apart. The first test also guards the two reads
    // after it.
    if (!found || found->accountId != request.accountId() || !found->credited)
        return request.refuse(kNotPaid, "The payment has not arrived yet.");
    request.reply();
}

const Handler::Register kProductListRegister{kProductList, Access::Role, StatusWidth::Short, productList};
const Handler::Register kOrderRegister{kOrder, Access::Role, StatusWidth::Int, order};
const Handler::Register kReceiptRegister{kReceipt, Access::Role, StatusWidth::Int, receipt};

}
}
