#include "board/VisualResHeart.h"
