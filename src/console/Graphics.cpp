#include "console/Graphics.h"
