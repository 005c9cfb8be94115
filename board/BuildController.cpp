#include "board/BuildController.h"
