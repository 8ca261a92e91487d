#include "Daruzive.h"
