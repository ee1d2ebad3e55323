#include "Mqb744Fixture.h"
