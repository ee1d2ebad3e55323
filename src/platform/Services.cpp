/*
 * Keeps the one Services record that every caller of services() reads and may replace.
 */
#include "platform/Services.h"

namespace platform {

Services& services() {
    static Services current;
    return current;
}

} // namespace platform
