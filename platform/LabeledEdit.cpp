#include "LabeledEdit.h"
