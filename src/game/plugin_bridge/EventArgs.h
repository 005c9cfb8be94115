#pragma once
// The empty arguments of a sender-and-arguments event.

namespace zentrik::sdk {

struct EventArgs {};

} // namespace zentrik::sdk
