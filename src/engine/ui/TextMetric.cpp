/*
 * Holds the one metric shared by all text measuring; the slot starts with the fixed-width rule and
 * is never null, so CurrentTextMetric can dereference it.
 */
#include "engine/ui/TextMetric.h"

namespace engine {

namespace {
std::shared_ptr<const TextMetric>& Installed() {
    static std::shared_ptr<const TextMetric> metric = std::make_shared<FixedWidthTextMetric>();
    return metric;
}
} // namespace

const TextMetric& CurrentTextMetric() { return *Installed(); }

void SetTextMetric(std::shared_ptr<const TextMetric> metric) {
    Installed() = metric ? std::move(metric) : std::make_shared<FixedWidthTextMetric>();
}

} // namespace engine
