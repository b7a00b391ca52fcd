/*
 * Sorts the exception in flight by rethrowing it, so call only inside a handler.
 */
#include "engine/core/fault.h"

#include "engine/core/log.h"

namespace engine {

void ReportFault() {
    try {
        throw;
    } catch (const FatalError&) {
        throw;
    } catch (const std::exception& fault) {
        log::Error("{}", fault.what());
    }
}

} // namespace engine
