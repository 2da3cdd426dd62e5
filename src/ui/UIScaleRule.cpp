#include "ui/UIScaleRule.h"
