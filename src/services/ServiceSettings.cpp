/*
 * Keeps one process-wide copy of the service settings and decides which addresses reach the
 * system's browser. Get fills the copy on first use, Set overwrites it, and OpenWebPage passes an
 * address on only after IsWebAddress accepts it.
 */
#include "services/ServiceSettings.h"

#include <optional>

#include "platform/Assets.h"
#include "platform/JsonRecord.h"
#include "platform/Log.h"
#include "platform/SystemBrowser.h"

namespace {
std::optional<ServiceSettings>& Current() {
    static std::optional<ServiceSettings> settings;
    return settings;
}
}  // namespace

const ServiceSettings& ServiceSettings::Get() {
    auto& current = Current();
    if (!current) {
        ServiceSettings loaded;
        std::string text;
        if (!Assets::ReadText("config/services.json", text))
            Log::Line("Can't find config/services.json: no store or social page is configured");
        else if (!JsonRecord::Read(text, loaded, "services.json"))
            Log::Line("config/services.json is not valid: no store or social page is configured");
        // Stored even when reading failed, so the failure is logged once and the file is not tried
        // again.
        current = loaded;
    }
    return *current;
}

void ServiceSettings::Set(const ServiceSettings& settings) {
    // When this runs before the first Get, the file is not read at all.
    Current() = settings;
}

bool ServiceSettings::IsWebAddress(const std::string& address) {
    size_t hostStart;
    // The scheme must stand at position 0 and in lower case.
    if (address.rfind("https://", 0) == 0)
        hostStart = 8;
    else if (address.rfind("http://", 0) == 0)
        hostStart = 7;
    else
        return false;
    if (address.size() > 2048) return false;
    // Unsigned, so that bytes from 0x80 up pass instead of comparing as negative numbers.
    for (unsigned char c : address)
        if (c <= ' ' || c == 0x7f || c == '"' || c == '\\' || c == '`') return false;
    size_t hostEnd = address.find_first_of("/?#", hostStart);
    std::string host =
        address.substr(hostStart, hostEnd == std::string::npos ? std::string::npos : hostEnd - hostStart);
    // A host, without credentials in front of it.
    return !host.empty() && host.find('@') == std::string::npos && host[0] != ':' && host[0] != '.';
}

bool ServiceSettings::OpenWebPage(const std::string& address, const char* what) {
    if (!IsWebAddress(address)) {
        Log::Line(std::string("Not opening the ") + what + ": \"" + address.substr(0, 200) +
                  "\" is not an http(s) address");
        return false;
    }
    Log::Line(std::string("Opening the ") + what + ": " + address);
    return SystemBrowser::Open(address);
}
