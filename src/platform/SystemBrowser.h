#pragma once

#include <string>

// Hands an address to the system's browser. Callers check the address first.
namespace SystemBrowser {
bool Open(const std::string& address);
// Test hook: when set, addresses go here instead of the browser.
void SetOpener(bool (*opener)(const std::string&));
}  // namespace SystemBrowser
