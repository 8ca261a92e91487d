#include "BoardView.h"
