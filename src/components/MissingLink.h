#pragma once

#include <string_view>

class Component;

// Reports a missing link of a component ("Can't find " + what + the component's description) once, and
// again only after the link was seen in between, so a getter asked every physics step does not flood
// the log while its target stays missing.
class MissingLink {
public:
    void Report(const Component* owner, std::string_view what);
    void Found() { reported_ = false; }
    bool reported() const { return reported_; }

private:
    bool reported_ = false;
};
