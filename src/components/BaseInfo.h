#pragma once

#include <string>

#include "core/MyBehaviour.h"

// Base of the kit's executors, float and transform getters and value components. `whatIsThis` is a free
// note for whoever assembles the templates; it does nothing at run time.
class BaseInfo : public MyBehaviour {
public:
    std::string whatIsThis;
};
