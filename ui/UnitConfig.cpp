#include "UnitConfig.h"
