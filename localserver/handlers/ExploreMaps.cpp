/*
 * Charges the role's diamonds in place, or refuses the request and leaves the balance untouched
 * when it is short.
 */
#include "localserver/handlers/ExploreMaps.h"

namespace localserver::explore {

bool payDiamonds(Request& request, int64_t price)
{
    int64_t& diamonds = request.role().profile.diamonds;
    if (diamonds < price) {
        request.refuse(kRefused, "Not enough diamonds.");
        return false;
    }
    diamonds -= price;
    return true;
}

}
